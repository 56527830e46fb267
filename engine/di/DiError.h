// The error raised when the container cannot build what was asked of it.
#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// A composition failure: a missing or ambiguous binding, a construction cycle, a binding without a source.
/// The container throws it (from Resolve, Start and injection) instead of returning a half-wired program:
/// wiring mistakes are programming errors that must stop start-up with a message naming the type asked for
/// and who asked. Whoever composes the program (boot code, a test) catches it; game code below never does.
class DiError : public std::runtime_error {
public:
    /// An error with a complete, human-readable message.
    explicit DiError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
