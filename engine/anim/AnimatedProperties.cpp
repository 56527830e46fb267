/*
 * Turns the type and property names of a clip track into a component and a pair of functions that
 * read and write the value. Add fills a process-wide table of accessors, and Resolve searches it
 * before it falls back on reflected fields. The accessors take their component at call time, so
 * Resolve hands back both, and the caller passes that component to them.
 */
#include "engine/anim/AnimatedProperties.h"

#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"

namespace Engine {
namespace {
struct Entry {
    std::string typeName, property;
    std::function<bool(Component&)> matches;
    FloatAccessor accessor;
};
// A function-local static is built on first use, so Add also works from static initialisers in
// other sources, whatever their order.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// Accepts the type itself or one derived from it. `info` describes the component's actual type
// even when `typeName` names a base, so the field lookup starts from the actual type.
bool HasReflectedType(Component& c, const std::string& typeName, const TypeInfo*& info) {
    info = Reflection::Find(typeid(c));
    if (!info) return false;
    if (info->Name() == typeName) return true;
    const TypeInfo* wanted = Reflection::Find(typeName);
    return wanted && info->IsA(*wanted);
}
}  // namespace

void AnimatedProperties::Add(std::string typeName, std::string property,
                             std::function<bool(Component&)> matches, FloatAccessor accessor) {
    // A repeated pair is replaced in place. Accessors that Resolve copied out earlier keep the old
    // functions.
    for (Entry& e : Entries())
        if (e.typeName == typeName && e.property == property) {
            e.matches = std::move(matches);
            e.accessor = std::move(accessor);
            return;
        }
    Entries().push_back({std::move(typeName), std::move(property), std::move(matches), std::move(accessor)});
}

bool AnimatedProperties::Resolve(GameObject& object, const std::string& typeName, const std::string& property,
                                 Component*& component, FloatAccessor& accessor, std::string& error) {
    for (const Entry& e : Entries()) {
        // An entry that matches by name but finds no live component is no error: the search goes
        // on to the reflected types.
        if (e.typeName != typeName || e.property != property) continue;
        for (const auto& c : object.GetComponents())
            if (c->IsAlive() && e.matches(*c)) {
                component = c.get();
                accessor = e.accessor;
                return true;
            }
    }
    // The first live component of the type decides. If its field is missing or of another kind,
    // the search ends with an error and later components are not tried.
    for (const auto& c : object.GetComponents()) {
        const TypeInfo* info = nullptr;
        if (!c->IsAlive() || !HasReflectedType(*c, typeName, info)) continue;
        const FieldInfo* field = info->FindField(property);
        if (!field) {
            error = typeName + " has no field '" + property + "'";
            return false;
        }
        const std::string kind = field->typeName;
        if (kind != "float" && kind != "int" && kind != "bool") {
            error = typeName + "." + property + " is a " + kind + ", not a number or flag";
            return false;
        }
        component = c.get();
        // Captures the type description, not the component, so `target` must be of the type
        // resolved here.
        accessor.get = [info, property](Component& target) {
            const Json v = info->GetField(info->ComponentData(target), property);
            return v.is_boolean() ? (v.get<bool>() ? 1.0f : 0.0f) : v.get<float>();
        };
        // Converts to the field's own kind before writing. lround takes halves away from zero, so
        // an int field gets 3 for 2.5 and -3 for -2.5.
        accessor.set = [info, property, kind](Component& target, float value) {
            Json v;
            if (kind == "bool")
                v = value >= 0.5f;
            else if (kind == "int")
                v = static_cast<int64_t>(std::lround(value));
            else
                v = value;
            info->SetField(info->ComponentData(target), property, v);
        };
        return true;
    }
    error = "no " + typeName + " component with '" + property + "'";
    return false;
}

}  // namespace Engine
