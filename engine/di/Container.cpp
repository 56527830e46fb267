/*
 * Turns requests for a type into shared objects, building and injecting them on demand. A request
 * climbs from the asking container through its parents; the first one with a matching binding runs
 * the factory if there is no object yet, then injects the object if it still needs it. Bindings
 * are recorded and indexed by contract type first; starting the container then checks them, closes
 * it to new ones and builds the eager singles. The build path lives on the root container, so
 * cycle and error messages can span the whole parent chain.
 */
#include "engine/di/Container.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/core/World.h"

namespace Engine {

namespace {

std::string ContractList(const detail::Binding& b) {
    std::string out;
    for (const auto& c : b.contracts) out += (out.empty() ? "" : ", ") + DemangledName(c.type);
    if (!b.id.empty()) out += " (id \"" + b.id + "\")";
    return out;
}

}  // namespace

void detail::RecordBuilt(Container& container, Binding& binding) {
    container._built.push_back(&binding);
}

void* Injector::Lookup(std::type_index type, std::string_view id, bool optional) {
    return _container.ResolveRaw(type, id, _requester, optional);
}

Container::Container(std::string name, Container* parent) : _name(std::move(name)), _parent(parent) {
    // "The container itself" is an ordinary collaborator (services that instantiate templates ask for it).
    Bind<Container>().FromInstance(this);
}

Container::~Container() {
    // Adopted instances are recorded while binding, singles once their factory returns. What a
    // factory resolved is therefore recorded before the object made from it and destroyed after
    // it, while collaborators first built during field injection are recorded after their owner
    // and destroyed before it.
    for (auto it = _built.rbegin(); it != _built.rend(); ++it) (*it)->owned.reset();
}

detail::Binding& Container::NewBinding(std::vector<std::type_index> types) {
    auto b = std::make_unique<detail::Binding>();
    for (std::type_index t : types) b->contracts.push_back({t, nullptr});
    if (_started)
        throw DiError("Bind<" + ContractList(*b) + "> on container \"" + _name + "\" after it started");
    detail::Binding& ref = *b;
    // The index holds raw pointers, which survive growth of _bindings because each binding is its
    // own heap allocation. The position picks the right cast later: for Bind<A, B>, B is stored
    // with 1.
    for (size_t i = 0; i < ref.contracts.size(); ++i)
        _index.emplace(ref.contracts[i].type, std::make_pair(&ref, i));
    _bindings.push_back(std::move(b));
    return ref;
}

Container::Match Container::Find(std::type_index type, std::string_view id, std::type_index requester) const {
    // A binding restricted to the requester's type is more specific than an open one and wins over it.
    Match conditional, open;
    // Counted apart so that open bindings cannot make a conditional match ambiguous: one
    // conditional and two open matches give a count of 1 and the conditional is returned, while
    // two open matches alone throw.
    int conditionalCount = 0, openCount = 0;
    auto [first, last] = _index.equal_range(type);
    for (auto it = first; it != last; ++it) {
        detail::Binding* b = it->second.first;
        if (b->id != id) continue;
        if (b->whenInto) {
            // Requests from code pass typeid(void) as requester, so restricted bindings are
            // skipped for them.
            if (*b->whenInto != requester) continue;
            conditional = {b, it->second.second};
            ++conditionalCount;
        } else {
            open = {b, it->second.second};
            ++openCount;
        }
    }
    const int count = conditionalCount ? conditionalCount : openCount;
    if (count > 1) {
        std::string what = DemangledName(type);
        if (!id.empty()) what += " with id \"" + std::string(id) + "\"";
        throw DiError("Ambiguous binding: " + std::to_string(count) + " bindings for " + what +
                      " in container \"" + _name + "\"");
    }
    return conditionalCount ? conditional : open;
}

void* Container::ResolveRaw(std::type_index type, std::string_view id, std::type_index requester,
                            bool optional) {
    for (Container* c = this; c; c = c->_parent) {
        Match m = c->Find(type, id, requester);
        // The container holding the binding provides it, so a parent's service finds its own
        // collaborators from that parent upwards, not in the child that asked. The nearest match
        // ends the walk, even if a parent has a more specific one.
        if (m.binding) return c->Provide(*m.binding, m.contract);
    }
    // Optional forgives just a missing binding; an ambiguous one or a failed build still throws.
    if (optional) return nullptr;
    std::string message = "No binding for " + DemangledName(type);
    if (!id.empty()) message += " with id \"" + std::string(id) + "\"";
    message += requester == typeid(void) ? ", asked by code" : ", asked by " + DemangledName(requester);
    message += ", in " + DescribeChain() + DescribeBuildPath();
    throw DiError(message);
}

void* Container::Provide(detail::Binding& b, size_t contract) {
    if (!b.object) Construct(b);
    if (b.asInjectable) {
        Injectable& injectable = *b.asInjectable(b.object);
        // An object in state Injecting is handed out as it is, which lets field cycles end: A's
        // fields need B, B's fields need A, and B receives A before A's Inject() has run.
        if (injectable._injectState == Injectable::State::Fresh) Inject(injectable);
    }
    // The object is stored as a void pointer to the implementation, so each contract needs its own
    // cast; with several bases the addresses can differ.
    return b.contracts[contract].cast(b.object);
}

void Container::Construct(detail::Binding& b) {
    Container& root = Root();
    if (b.constructing) {
        // The path may begin with unrelated outer builds, so the message starts at the first entry
        // for this type: with X > A > B on the path and A requested again, it reads A > B > A.
        auto from = std::find(root._buildPath.begin(), root._buildPath.end(), b.impl);
        std::string cycle;
        for (auto it = from; it != root._buildPath.end(); ++it) cycle += DemangledName(*it) + " > ";
        throw DiError("Circular dependency while constructing " + DemangledName(b.impl) + ": " + cycle +
                      DemangledName(b.impl));
    }
    // Start() makes the same checks, but a Resolve before it can get here first.
    if (b.source != detail::Binding::Source::Single || !b.factory)
        throw DiError("Cannot build " + ContractList(b) + " in container \"" + _name + "\"" +
                      DescribeBuildPath());
    b.constructing = true;
    root._buildPath.push_back(b.impl);
    detail::Owned made{nullptr, [](void*) {}};
    try {
        made = b.factory(*this);
    } catch (...) {
        // Clearing the flag and the path lets a later request try again without reporting a cycle
        // that does not exist.
        b.constructing = false;
        root._buildPath.pop_back();
        throw;
    }
    b.constructing = false;
    root._buildPath.pop_back();
    if (!made) throw DiError("The factory of " + ContractList(b) + " returned nothing");
    b.object = made.get();
    b.owned = std::move(made);
    _built.push_back(&b);
}

void Container::Start() {
    if (_started) return;
    // All bindings are checked before the first object is built, so a set-up mistake surfaces
    // before any eager constructor runs.
    for (const auto& b : _bindings) {
        if (b->source == detail::Binding::Source::None)
            throw DiError("Binding of " + ContractList(*b) + " in container \"" + _name +
                          "\" has no source: call AsSingle, FromInstance, FromComponent or FromMethod");
        if (b->source == detail::Binding::Source::Single && !b->factory)
            throw DiError(
                "Binding of " + ContractList(*b) + " in container \"" + _name +
                "\": " + DemangledName(b->impl) +
                " is abstract or has no default constructor: use To<T>, WithArguments or FromMethod");
        for (const auto& contract : b->contracts) {
            auto [first, last] = _index.equal_range(contract.type);
            // The count includes the binding itself, so 1 is normal. Bindings that differ in id or
            // in whenInto may share a contract.
            const auto same = std::count_if(first, last, [&](const auto& entry) {
                return entry.second.first->id == b->id && entry.second.first->whenInto == b->whenInto;
            });
            if (same > 1) {
                std::string what = DemangledName(contract.type);
                if (!b->id.empty()) what += " with id \"" + b->id + "\"";
                throw DiError("Ambiguous binding: " + std::to_string(same) + " bindings for " + what +
                              " in container \"" + _name + "\"");
            }
        }
    }
    // Set before building, so a factory that tries to bind gets an error and a nested Start()
    // returns at once.
    _started = true;
    // Index loop: building an object never adds bindings (Bind throws once started), but stay defensive.
    for (size_t i = 0; i < _bindings.size(); ++i) {
        detail::Binding& b = *_bindings[i];
        const bool eagerSingle = b.source == detail::Binding::Source::Single && b.eager;
        // Bound instances already have their object; they pass through here to be injected.
        // Contract 0 will do, as the returned pointer is not used.
        if (eagerSingle || b.source == detail::Binding::Source::Instance) Provide(b, 0);
    }
}

void Container::Inject(Injectable& object) {
    if (object._injectState != Injectable::State::Fresh) return;
    Container& root = Root();
    // Injectable is polymorphic, so this is the object's most derived type, the one
    // WhenInjectedInto is compared with.
    const std::type_index type = typeid(object);
    object._injectState = Injectable::State::Injecting;
    root._buildPath.push_back(type);
    try {
        Injector in(*this, type);
        object.InjectFields(in);
        object.Inject();
    } catch (...) {
        // Back to Fresh, so the next request repeats the injection from InjectFields.
        object._injectState = Injectable::State::Fresh;
        root._buildPath.pop_back();
        throw;
    }
    object._injectState = Injectable::State::Done;
    root._buildPath.pop_back();
}

void Container::InjectGameObject(GameObject& root) {
    // Inject() may add components or children; index loops see them, and skip ones destroyed meanwhile.
    const auto& components = root.GetComponents();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->IsAlive()) continue;
        // A cross-cast: Component and Injectable are separate bases of the same object, so only a
        // dynamic_cast gets from one to the other.
        if (auto* injectable = dynamic_cast<Injectable*>(c)) Inject(*injectable);
    }
    // Children are walked from a snapshot, so a child that moves among its siblings while being injected
    // (SetAsLastSibling) skips none of the others; children added meanwhile get a later pass.
    std::vector<GameObject*> pending;
    for (const auto& child : root.GetChildren()) pending.push_back(child.get());
    std::unordered_set<GameObject*> visited;
    while (!pending.empty()) {
        // Marking a child visited before testing it keeps dead ones from being queued again, so
        // the loop ends. If injecting A adds C beside A and B, the first pass handles A and B and
        // the second C.
        for (GameObject* child : pending)
            if (visited.insert(child).second && child->IsAlive()) InjectGameObject(*child);
        pending.clear();
        for (const auto& child : root.GetChildren())
            if (!visited.count(child.get())) pending.push_back(child.get());
    }
}

Scene::Injector Container::InjectionHook() {
    // The hook captures this container by pointer, so it must not be called after the container is
    // destroyed.
    return [this](GameObject& root) { InjectGameObject(root); };
}

GameObject* Container::Instantiate(World& world, const Template& tmpl, InstantiateParams params,
                                   std::string* error) {
    // Replaces any injector the caller put in params.
    params.injector = InjectionHook();
    return Engine::Instantiate(world, tmpl, params, error);
}

GameObject* Container::Instantiate(World& world, const std::string& assetPath, InstantiateParams params,
                                   std::string* error) {
    params.injector = InjectionHook();
    return Engine::Instantiate(world, assetPath, params, error);
}

Container& Container::Root() {
    Container* c = this;
    while (c->_parent) c = c->_parent;
    return *c;
}

std::string Container::DescribeChain() const {
    std::string out = "container \"" + _name + "\"";
    for (const Container* c = _parent; c; c = c->_parent) out += " > \"" + c->_name + "\"";
    return out;
}

std::string Container::DescribeBuildPath() {
    const auto& path = Root()._buildPath;
    if (path.empty()) return {};
    // Reads as a suffix to another message, for example "; while building A > B".
    std::string out = "; while building ";
    for (size_t i = 0; i < path.size(); ++i) out += (i ? " > " : "") + DemangledName(path[i]);
    return out;
}

}  // namespace Engine
