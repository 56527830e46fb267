// What a service sees while the container fills its fields: typed look-ups of its collaborators.
#pragma once

#include <string_view>
#include <typeindex>

namespace Engine {

class Container;

/// Passed to Injectable::InjectFields. Each Get fills one field from the container that injects the object
/// (its own bindings first, then its parents'). Only valid during that call.
class Injector {
public:
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    /// Fills `field` with the object bound to T (under `id` when given); throws DiError when nothing is
    /// bound.
    template <class T>
    void Get(T*& field, std::string_view id = {}) {
        field = static_cast<T*>(Lookup(typeid(T), id, false));
    }
    /// Fills `field` when T is bound (under `id`); otherwise leaves it unchanged.
    template <class T>
    void Optional(T*& field, std::string_view id = {}) {
        if (void* found = Lookup(typeid(T), id, true)) field = static_cast<T*>(found);
    }
    /// The container doing the injection (the same object `Get(Container*&)` gives).
    Container& GetContainer() const { return _container; }
    /// Type of the object being injected (what `WhenInjectedInto` bindings are matched against).
    std::type_index Requester() const { return _requester; }

private:
    friend class Container;
    Injector(Container& container, std::type_index requester)
        : _container(container), _requester(requester) {}
    void* Lookup(std::type_index type, std::string_view id, bool optional);

    Container& _container;
    std::type_index _requester;
};

}  // namespace Engine
