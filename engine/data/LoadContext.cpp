/*
 * Tracks the position inside a JSON document for error messages and runs work that was postponed
 * until the tree is complete.
 */
#include "engine/data/LoadContext.h"

#include "engine/data/FieldCodec.h"

namespace Engine {

std::string LoadContext::Pointer() const {
    std::string out;
    for (const std::string& p : _path) out += "/" + p;
    return out;
}

void LoadContext::CheckKeys(const Json& json, std::initializer_list<const char*> allowed) {
    if (!json.is_object()) Fail("expected an object, got " + detail::JsonKind(json));
    for (auto it = json.begin(); it != json.end(); ++it) {
        bool known = false;
        for (const char* key : allowed) known |= it.key() == key;
        if (!known) {
            // Entering the key first makes the reported path end at the unknown key instead of its
            // parent.
            Scope scope(*this, it.key());
            Fail("unknown key");
        }
    }
}

void LoadContext::RunFixups() {
    std::vector<Fixup> fixups;
    // Emptying the queue first means a fixup that defers more work cannot disturb this loop.
    fixups.swap(_fixups);
    for (Fixup& f : fixups) {
        std::vector<std::string> saved = _path;
        _path = f.path;
        f.fn();
        _path = std::move(saved);
    }
}

}  // namespace Engine
