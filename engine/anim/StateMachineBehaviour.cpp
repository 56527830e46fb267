/*
 * Keeps one table of factories by type name, shared by the whole program, and makes behaviours by
 * looking up an entry's "type" in it. A name must be added before an entry using it is created.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <map>

namespace Engine {
namespace {
std::map<std::string, StateBehaviours::Factory, std::less<>>& Factories() {
    // Built on the first call, so registrations that run during static initialization of other
    // source files find a constructed map.
    static std::map<std::string, StateBehaviours::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void StateBehaviours::Add(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateBehaviours::Create(const Json& entry, LoadContext& ctx) {
    if (!entry.is_object())
        ctx.Fail("expected a behaviour object {\"type\": ...}, got " + detail::JsonKind(entry));
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) ctx.Fail("a behaviour needs a \"type\" name");
    auto it = Factories().find(type->get<std::string>());
    if (it == Factories().end()) {
        LoadContext::Scope s(ctx, "type");
        ctx.Fail("no state behaviour registered as " + type->dump());
    }
    return it->second(entry, ctx);
}

}  // namespace Engine
