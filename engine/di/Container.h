// The dependency-injection container: bindings, their resolution and the injection of objects and scene
// trees.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "engine/di/DiError.h"
#include "engine/di/Injectable.h"
#include "engine/di/Installer.h"
#include "engine/di/TypeName.h"

namespace Engine {

class Container;

namespace detail {

/// An object the container owns, with the deleter of its concrete type.
using Owned = std::unique_ptr<void, void (*)(void*)>;

template <class T>
Owned MakeOwned(std::unique_ptr<T> object) {
    return Owned(object.release(), [](void* p) { delete static_cast<T*>(p); });
}

/// One binding: the contract types it answers, where its object comes from, and the object once there.
struct Binding {
    enum class Source : uint8_t { None, Single, Instance };
    struct Contract {
        std::type_index type;
        void* (*cast)(void* impl);  ///< implementation pointer to contract pointer (multiple inheritance)
    };

    std::vector<Contract> contracts;
    std::string id;
    std::optional<std::type_index> whenInto;
    std::type_index impl = typeid(void);
    Injectable* (*asInjectable)(void*) = nullptr;
    Source source = Source::None;
    bool eager = false;
    bool constructing = false;
    std::function<Owned(Container&)> factory;
    void* object = nullptr;
    Owned owned{nullptr, [](void*) {}};
};

/// Notes an object the container now owns, so it is destroyed in order with the ones it builds.
void RecordBuilt(Container& container, Binding& binding);

}  // namespace detail

/// Fluent set-up of one binding, returned by Container::Bind. `Impl` is the type the container builds or
/// holds; `Contracts` are the types it answers to. Choose the implementation (To, From...) before options
/// that depend on it (WithArguments); everything must be set before the container starts:
///   c.Bind<SaveManager>().AsSingle().NonLazy();
///   c.Bind<IGameCenter>().To<LoggerGameCenter>().AsSingle();
///   c.Bind<Material>().WithId("grayScale").FromInstance(&grayscale);
///   c.Bind<BricksMaterialService>().AsSingle().WithArguments(activeMaterial).NonLazy();
///   c.Bind<IFoo, IBar>().To<FooBar>().AsSingle();      // one object, two interfaces
template <class Impl, class... Contracts>
class Binder {
    static_assert(sizeof...(Contracts) > 0);

public:
    /// Binds under a string identifier: only `Get(field, id)` with that id receives it.
    Binder& WithId(std::string id) {
        _b->id = std::move(id);
        return *this;
    }
    /// Offers the binding only to objects of exactly type R (for example a pool root for its pool).
    template <class R>
    Binder& WhenInjectedInto() {
        _b->whenInto = std::type_index(typeid(R));
        return *this;
    }
    /// Makes I the implementation built or held for the contracts.
    template <class I>
    Binder<I, Contracts...> To() {
        static_assert((std::is_convertible_v<I*, Contracts*> && ...),
                      "To<I>: I must derive from every contract");
        Binder<I, Contracts...>::UseImpl(*_b);
        return Binder<I, Contracts...>(*_c, *_b);
    }
    /// One object, built by the container on first request (or when it starts, with NonLazy).
    Binder& AsSingle() {
        RequireImpl();
        _b->source = detail::Binding::Source::Single;
        if (!_b->factory) {
            if constexpr (std::is_default_constructible_v<Impl>)
                _b->factory = [](Container&) { return detail::MakeOwned(std::make_unique<Impl>()); };
        }
        return *this;
    }
    /// Builds the single when the container starts (in binding order) instead of on first request.
    Binder& NonLazy() {
        _b->eager = true;
        return *this;
    }
    /// Builds the single with these constructor arguments (copied now, passed when it is built).
    template <class... Args>
    Binder& WithArguments(Args... args) {
        RequireImpl();
        if (_b->source != detail::Binding::Source::Single) AsSingle();
        _b->factory = [... args = std::move(args)](Container&) {
            return detail::MakeOwned(std::make_unique<Impl>(args...));
        };
        return *this;
    }
    /// Builds the single with `make(container)`, which returns std::unique_ptr<I> (it may resolve other
    /// types).
    template <class F>
    auto FromMethod(F make) {
        using I = typename std::invoke_result_t<F, Container&>::element_type;
        auto next = To<I>();
        next.Raw().factory = [make = std::move(make)](Container& c) { return detail::MakeOwned(make(c)); };
        next.Raw().source = detail::Binding::Source::Single;
        return next;
    }
    /// Binds an existing object the caller keeps alive (an authored asset, a scene object).
    template <class I>
    Binder<I, Contracts...> FromInstance(I* instance) {
        auto next = To<I>();
        next.SetInstance(instance);
        return next;
    }
    /// Binds an object the container takes over (destroyed with the container).
    template <class I>
    Binder<I, Contracts...> FromInstance(std::unique_ptr<I> instance) {
        auto next = To<I>();
        I* raw = instance.get();
        next.SetInstance(raw);
        next.Raw().owned = detail::MakeOwned(std::move(instance));
        detail::RecordBuilt(*_c, *_b);
        return next;
    }
    /// Binds the component of type I on `object` (an installer's own scene object); a DiError when absent.
    template <class I = Impl>
    Binder<I, Contracts...> FromComponent(const GameObject& object) {
        I* component = object.GetComponent<I>();
        if (!component)
            throw DiError("FromComponent: no " + TypeName() + " on object '" + object.GetPath() + "'");
        return FromInstance(component);
    }

    /// The binding being set up (for the container and the other Binder instantiations).
    detail::Binding& Raw() { return *_b; }

private:
    friend class Container;
    template <class, class...>
    friend class Binder;

    Binder(Container& c, detail::Binding& b) : _c(&c), _b(&b) {}

    static void UseImpl(detail::Binding& b) {
        if (b.impl == typeid(Impl)) return;
        b.impl = typeid(Impl);
        b.factory = nullptr;
        size_t i = 0;
        ((b.contracts[i++].cast = [](void* p) -> void* {
             return static_cast<Contracts*>(static_cast<Impl*>(p));
         }),
         ...);
        if constexpr (std::is_base_of_v<Injectable, Impl>)
            b.asInjectable = [](void* p) { return static_cast<Injectable*>(static_cast<Impl*>(p)); };
        else
            b.asInjectable = nullptr;
    }
    void RequireImpl() {
        static_assert((std::is_convertible_v<Impl*, Contracts*> && ...),
                      "binding several contracts needs To<Implementation>() first");
        UseImpl(*_b);
    }
    void SetInstance(Impl* instance) {
        if (!instance) throw DiError("FromInstance: null instance for " + TypeName());
        _b->source = detail::Binding::Source::Instance;
        _b->object = instance;
    }
    static std::string TypeName();

    Container* _c;
    detail::Binding* _b;
};

/// Builds and wires services. A project container is shared by every scene; each scene gets a child whose
/// look-ups fall back to the parent. Bindings are added by installers, then Start() builds the eager ones.
///
/// Injection order: an object is built, its fields are filled (which builds or injects its collaborators
/// first, depth first), then its Inject() runs. So a collaborator's Inject() has run before the object's own,
/// except inside a field cycle (A needs B, B needs A), which is legal: the object asked for while its own
/// fields are being filled is handed out as it is, and its Inject() runs when its own filling finishes.
/// Only construction cycles (factories that resolve each other) are errors.
///
/// Errors throw DiError (see DiError.h). Everything runs on the main thread. A child container must be
/// destroyed before its parent; a container destroys the objects it built in reverse order of building.
class Container {
public:
    /// A container named `name` (used in error messages) whose misses fall back to `parent`.
    explicit Container(std::string name = "Container", Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Starts a binding answering to every type in `Contracts` (the first is the default implementation).
    template <class First, class... Rest>
    Binder<First, First, Rest...> Bind() {
        detail::Binding& b = NewBinding({typeid(First), typeid(Rest)...});
        Binder<First, First, Rest...> binder(*this, b);
        if constexpr ((std::is_convertible_v<First*, Rest*> && ...))
            Binder<First, First, Rest...>::UseImpl(b);
        return binder;
    }
    /// Runs an installer's bindings now.
    void Install(Installer& installer) { installer.InstallBindings(*this); }
    /// End of installation: checks every binding, then builds eager singles and injects bound instances, in
    /// binding order. Binding afterwards is an error. Calling it again does nothing.
    void Start();
    /// True once Start() ran.
    bool IsStarted() const { return _started; }

    /// The object bound to T (under `id`), built and injected if needed; throws DiError when unbound.
    template <class T>
    T* Resolve(std::string_view id = {}) {
        return static_cast<T*>(ResolveRaw(typeid(T), id, typeid(void), false));
    }
    /// Same as Resolve, but nullptr when nothing is bound.
    template <class T>
    T* TryResolve(std::string_view id = {}) {
        return static_cast<T*>(ResolveRaw(typeid(T), id, typeid(void), true));
    }
    /// True when this container or a parent binds T under `id` (for code, unconditional bindings only).
    template <class T>
    bool HasBinding(std::string_view id = {}) const {
        for (const Container* c = this; c; c = c->_parent)
            if (c->Find(typeid(T), id, typeid(void)).binding) return true;
        return false;
    }

    /// Injects one object (fills its fields, then calls Inject()) unless it was injected before.
    void Inject(Injectable& object);
    /// Injects every Injectable component of `root` and its descendants, active or not: parents before
    /// children, components in attachment order. This is the per-scene hook run before objects wake.
    void InjectGameObject(GameObject& root);
    /// This container's injection pass as a hook (for Scene::SetInjector or InstantiateParams::injector).
    Scene::Injector InjectionHook();
    /// Instantiates a template that this container injects before it wakes, whatever scene it lands in;
    /// nullptr when the template is malformed (see Engine::Instantiate).
    GameObject* Instantiate(World& world, const Template& tmpl, InstantiateParams params = {},
                            std::string* error = nullptr);
    /// Same, for the template at `assetPath`.
    GameObject* Instantiate(World& world, const std::string& assetPath, InstantiateParams params = {},
                            std::string* error = nullptr);

    /// The parent container, or nullptr for the project container.
    Container* GetParent() const { return _parent; }
    /// The container's name.
    const std::string& GetName() const { return _name; }

private:
    friend class Injector;
    friend void detail::RecordBuilt(Container&, detail::Binding&);
    template <class, class...>
    friend class Binder;

    struct Match {
        detail::Binding* binding = nullptr;
        size_t contract = 0;
    };

    detail::Binding& NewBinding(std::vector<std::type_index> types);
    Match Find(std::type_index type, std::string_view id, std::type_index requester) const;
    void* ResolveRaw(std::type_index type, std::string_view id, std::type_index requester, bool optional);
    void* Provide(detail::Binding& b, size_t contract);
    void Construct(detail::Binding& b);
    void InjectAs(Injectable& object, std::type_index type);
    Container& Root();
    std::string DescribeChain() const;
    std::string DescribeBuildPath();

    std::string _name;
    Container* _parent;
    bool _started = false;
    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    std::unordered_multimap<std::type_index, std::pair<detail::Binding*, size_t>> _index;
    std::vector<detail::Binding*> _built;     ///< owned objects in order of building, destroyed in reverse
    std::vector<std::type_index> _buildPath;  ///< root only: objects being built or injected, outermost first
};

template <class Impl, class... Contracts>
std::string Binder<Impl, Contracts...>::TypeName() {
    return TypeNameOf<Impl>();
}

}  // namespace Engine
