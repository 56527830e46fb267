#include "engine/data/LoadContext.h"

namespace Engine {

std::string LoadContext::Pointer() const {
    std::string out;
    for (const std::string& p : _path) out += "/" + p;
    return out;
}

void LoadContext::RunFixups() {
    std::vector<Fixup> fixups;
    fixups.swap(_fixups);
    for (Fixup& f : fixups) {
        std::vector<std::string> saved = _path;
        _path = f.path;
        f.fn();
        _path = std::move(saved);
    }
}

}  // namespace Engine
