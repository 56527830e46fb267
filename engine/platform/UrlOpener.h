// Opening web addresses for the program. This build never hands an address to another program: each one is
// logged and recorded, so a caller can be checked and no outside text ever reaches a shell.
#pragma once

#include <string>
#include <vector>

namespace Engine {

/// The platform's way to open a web address.
class UrlOpener {
public:
    /// Opens `url`: logs it and records it (an empty address is ignored).
    static void Open(const std::string& url);
    /// The addresses opened so far, oldest first.
    static const std::vector<std::string>& Opened();
    /// Forgets the recorded addresses.
    static void Clear();
};

}  // namespace Engine
