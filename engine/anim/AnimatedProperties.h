// How clips reach the float properties of components: registered accessors, else reflected fields.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Engine {

class GameObject;

/// Reads and writes one float property of a component.
struct FloatAccessor {
    /// Current value.
    std::function<float(Component&)> get;
    /// Writes a value.
    std::function<void(Component&, float)> set;
};

/// The property names clip tracks use ("Light.intensity"). A registered accessor wins; otherwise a reflected
/// float, int (rounded) or bool (>= 0.5) field of that name on a component of that reflected type is used.
class AnimatedProperties {
public:
    /// Makes `typeName`.`property` drive T through `get` and `set` (for values that are not plain fields).
    template <class T>
    static void Register(std::string typeName, std::string property, std::function<float(const T&)> get,
                         std::function<void(T&, float)> set) {
        Add(
            std::move(typeName), std::move(property),
            [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; },
            FloatAccessor{[get](Component& c) { return get(dynamic_cast<T&>(c)); },
                          [set](Component& c, float v) { set(dynamic_cast<T&>(c), v); }});
    }
    /// Type-erased Register: `matches` says whether a component is of the registered type.
    static void Add(std::string typeName, std::string property, std::function<bool(Component&)> matches,
                    FloatAccessor accessor);
    /// Finds the first component of `object` that has `typeName`.`property`; false with `error` set when
    /// none.
    static bool Resolve(GameObject& object, const std::string& typeName, const std::string& property,
                        Component*& component, FloatAccessor& accessor, std::string& error);
};

}  // namespace Engine
