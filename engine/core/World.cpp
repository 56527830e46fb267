/*
 * Runs the frame loop over components, systems, coroutines and delayed calls, and owns the scenes
 * whose roots hold the object trees. Tick goes through fixed stages: pending starts, fixed steps,
 * update, due calls, routines, late update, render, then end-of-frame destruction. Activation
 * changes pass through RefreshTree and RefreshComponent, which keep the dispatch lists and start
 * queue in line with what is enabled. Callbacks may alter these collections mid-walk, so removed
 * entries are nulled or flagged, destroyed objects move to graveyards, and FreeDestroyed releases
 * their memory later.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
namespace {
World* g_current = nullptr;
// Index k means the same callback in this table, in _lists, in _slot and in _listsDirty, so the
// constants below must keep this order.
constexpr int kHookIndex[3] = {kHookUpdate, kHookFixedUpdate, kHookLateUpdate};
constexpr int kUpdate = 0, kFixed = 1, kLate = 2;
}  // namespace

World* World::Current() { return g_current; }

World::World() : _previousCurrent(g_current) { g_current = this; }

World::~World() {
    // Roots go first so OnDisable and OnDestroy can still reach routines, scenes and systems;
    // FreeDestroyed then releases the objects, and systems are popped last, from the back of the
    // priority order.
    for (auto& scene : _scenes) ClearRoots(*scene);
    for (Routine& r : _routines)
        if (r.handle) r.handle.destroy();
    _routines.clear();
    FreeDestroyed();
    _scenes.clear();
    while (!_systems.empty()) _systems.pop_back();
    if (g_current == this) g_current = _previousCurrent;
}

// ---------------------------------------------------------------- frame

void World::Tick(float realDeltaSeconds) {
    World* previous = g_current;
    g_current = this;
    ++_time.frameCount;
    // Negative deltas count as zero and long ones are capped, so with the default cap a 2 second
    // hitch simulates a third of a second, while the realtime clock still takes the raw value.
    double dt = std::min<double>(std::max(realDeltaSeconds, 0.0f), _time.maximumDeltaTime);
    _time.realtimeSinceStartup += realDeltaSeconds;
    _time.unscaledDeltaTime = static_cast<float>(dt);
    _time.deltaTime = static_cast<float>(dt * _time.timeScale);
    _time.unscaledTime += dt;

    _stage = Stage::BeginFrame;
    ForEachSystem([&](System& s) { s.BeginFrame(*this); });
    RunStarts();

    // Fixed steps: game time advances step by step, so fixed-step code sees a consistent clock.
    _stage = Stage::FixedStep;
    const double frameStartTime = _time.time;
    _fixedAccumulator += _time.deltaTime;
    const double fixed = _time.fixedDeltaTime;
    int steps = 0;
    const float frameDelta = _time.deltaTime;
    // Each pass spends one step and the remainder carries over: at 0.02 per step, 0.05 gives two
    // steps and leaves 0.01. The small tolerance keeps rounding from delaying a step.
    while (fixed > 0.0 && _fixedAccumulator + 1e-9 >= fixed && steps < _time.maxFixedStepsPerFrame) {
        _fixedAccumulator -= fixed;
        ++steps;
        _time.inFixedStep = true;
        _time.deltaTime = _time.fixedDeltaTime;
        _time.fixedTime += fixed;
        _time.time = _time.fixedTime;
        RunStarts();
        Dispatch(kFixed);
        ForEachSystem([&](System& s) { s.FixedStep(*this, _time.fixedDeltaTime); });
        StepRoutines(Wait::Kind::FixedStep);
        _time.inFixedStep = false;
    }
    // At the step cap the backlog is cut to at most one step. With the default settings, a frame
    // of 0.333 seconds runs 8 steps, uses 0.16 and cuts the remaining 0.173 to 0.02 instead of
    // carrying it into later frames.
    if (steps == _time.maxFixedStepsPerFrame) _fixedAccumulator = std::min(_fixedAccumulator, fixed);
    // The fixed steps overwrote both clocks, so the frame's own values are put back before Update.
    _time.deltaTime = frameDelta;
    _time.time = frameStartTime + frameDelta;

    _stage = Stage::Update;
    RunStarts();
    Dispatch(kUpdate);

    _stage = Stage::AfterUpdate;
    RunDelayedCalls();
    ForEachSystem([&](System& s) { s.AfterUpdate(*this, _time); });

    _stage = Stage::Routines;
    StepRoutines(Wait::Kind::NextFrame);

    _stage = Stage::LateUpdate;
    Dispatch(kLate);
    ForEachSystem([&](System& s) { s.AfterLateUpdate(*this); });

    _stage = Stage::Render;
    ForEachSystem([&](System& s) { s.Render(*this); });

    _stage = Stage::EndOfFrame;
    StepRoutines(Wait::Kind::EndOfFrame);
    for (auto it = _delayedDestroys.begin(); it != _delayedDestroys.end();) {
        if (_time.time >= it->due) {
            _endOfFrameDestroys.push_back(it->objectId);
            it = _delayedDestroys.erase(it);
        } else {
            ++it;
        }
    }
    // Destroys requested by OnDestroy handlers run in the same pass.
    for (size_t i = 0; i < _endOfFrameDestroys.size(); ++i) {
        // Ids rather than pointers are queued, so an object queued twice or already destroyed is
        // skipped here.
        Object* o = Object::FindById(_endOfFrameDestroys[i]);
        if (!o || !o->IsAlive()) continue;
        if (auto* go = dynamic_cast<GameObject*>(o))
            DestroyImmediate(*go);
        else if (auto* c = dynamic_cast<Component*>(o))
            DestroyImmediate(*c);
    }
    _endOfFrameDestroys.clear();
    FreeDestroyed();
    ForEachSystem([&](System& s) { s.EndOfFrame(*this); });
    _stage = Stage::Idle;
    g_current = previous;
}

void World::Run(int frames, float dt) {
    for (int i = 0; i < frames && !_quitRequested; ++i) Tick(dt);
}

template <class F>
void World::ForEachSystem(F&& f) {
    for (size_t i = 0; i < _systems.size(); ++i) f(*_systems[i].system);
}

void World::AddSystem(std::unique_ptr<System> system, std::type_index type) {
    _systems.push_back({std::move(system), type});
    // A stable sort keeps systems of equal priority in the order they were added.
    std::stable_sort(_systems.begin(), _systems.end(), [](const SystemEntry& a, const SystemEntry& b) {
        return a.system->Priority() < b.system->Priority();
    });
}

// ---------------------------------------------------------------- dispatch

void World::Register(Component& c) {
    for (int k = 0; k < 3; ++k)
        if ((c._hooks & kHookIndex[k]) && c._slot[k] < 0) {
            c._slot[k] = static_cast<int>(_lists[k].size());
            _lists[k].push_back(&c);
        }
}

void World::Unregister(Component& c) {
    for (int k = 0; k < 3; ++k)
        if (c._slot[k] >= 0) {
            // The entry is nulled rather than erased because Dispatch may be walking this list by
            // index.
            _lists[k][c._slot[k]] = nullptr;
            c._slot[k] = -1;
            _listsDirty[k] = true;
        }
}

void World::CompactLists() {
    // Packing during a dispatch would shift entries under the walking index; the depth counter
    // holds it off until the outermost Dispatch returns.
    if (_dispatching) return;
    for (int k = 0; k < 3; ++k) {
        if (!_listsDirty[k]) continue;
        auto& list = _lists[k];
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r)
            if (list[r]) {
                // Slots follow the moved entries: A, null, C packs to A, C, and C's slot goes from
                // 2 to 1.
                list[r]->_slot[k] = static_cast<int>(w);
                list[w++] = list[r];
            }
        list.resize(w);
        _listsDirty[k] = false;
    }
}

void World::Dispatch(int k) {
    ++_dispatching;
    auto& list = _lists[k];
    // The size is fixed up front, so a component registered by a callback is not called in this
    // pass; one removed ahead of the index reads as null.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->_started) continue;
        switch (k) {
            case kUpdate: c->Update(); break;
            case kFixed: c->FixedUpdate(); break;
            default: c->LateUpdate(); break;
        }
    }
    --_dispatching;
    CompactLists();
}

// Counts slots, so entries nulled since the last packing are included.
size_t World::UpdateListSize() const { return _lists[kUpdate].size(); }

void World::RunStarts() {
    while (!_pendingStarts.empty()) {
        std::vector<Component*> batch;
        // Swapping leaves an empty queue for components enabled by Start itself; the outer loop
        // then runs those too before returning.
        batch.swap(_pendingStarts);
        for (Component* c : batch) {
            c->_startQueued = false;
            if (c->_destroying || !c->_enabledCalled || c->_started) continue;
            c->_started = true;
            c->Start();
        }
    }
}

// ---------------------------------------------------------------- activation

void World::RefreshComponent(Component& c) {
    GameObject& go = *c._gameObject;
    const bool objectActive = go.ActiveInHierarchy();
    const bool want = !c._destroying && c._enabled && c._awoken && objectActive;
    // _enabledCalled holds the last state reported to the component. Comparing it with the wanted
    // state makes OnEnable and OnDisable alternate, and setting it before the callback keeps a
    // nested refresh from reporting twice.
    if (want == c._enabledCalled) return;
    c._enabledCalled = want;
    if (want) {
        Register(c);
        if (!c._started && !c._startQueued) {
            c._startQueued = true;
            _pendingStarts.push_back(&c);
        }
        c.OnEnable();
    } else {
        Unregister(c);
        // Switching off just the component leaves its coroutines running; an inactive object or
        // destruction ends them.
        if (!objectActive || c._destroying) StopCoroutines(c);
        c.OnDisable();
    }
}

void World::RefreshTree(GameObject& object) {
    const bool active = object.ActiveInHierarchy();
    // Indexing tolerates components added by callbacks. Each component gets Awake at most once,
    // then OnEnable if it is enabled, before the next is visited; activity is read again because
    // an earlier callback may have switched the object off.
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component* c = object._components[i].get();
        if (active && !c->_awoken && !c->_destroying && object.ActiveInHierarchy()) {
            c->_awoken = true;
            c->Awake();
        }
        RefreshComponent(*c);
    }
    // Callbacks may re-parent or destroy children: walk a snapshot and re-check each one.
    std::vector<int> ids;
    ids.reserve(object._children.size());
    for (const auto& child : object._children) ids.push_back(child->GetInstanceID());
    for (int id : ids) {
        auto* child = dynamic_cast<GameObject*>(Object::FindById(id));
        if (child && child->IsAlive() && child->_parent == &object) RefreshTree(*child);
    }
}

// ---------------------------------------------------------------- scenes and objects

Scene& World::CreateScene(const std::string& name, const std::string& path) {
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(name, path, _nextSceneHandle++)));
    Scene& s = *_scenes.back();
    s._loaded = true;
    if (!_activeScene) _activeScene = &s;
    return s;
}

std::vector<Scene*> World::GetScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : _scenes) out.push_back(s.get());
    return out;
}

Scene* World::FindScene(const std::string& name) const {
    for (const auto& s : _scenes)
        if (s->_name == name) return s.get();
    return nullptr;
}

void World::ClearRoots(Scene& scene) {
    while (!scene._roots.empty()) {
        GameObject* root = scene._roots.back().get();
        DestroyImmediate(*root);
        if (!scene._roots.empty() && scene._roots.back().get() == root) {
            _graveyard.push_back(std::move(scene._roots.back()));
            scene._roots.pop_back();
        }
    }
}

void World::UnloadScene(Scene& scene) {
    ClearRoots(scene);
    scene._loaded = false;
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == _scenes.end()) return;
    std::unique_ptr<Scene> keep = std::move(*it);
    _scenes.erase(it);
    if (_activeScene == &scene) _activeScene = _scenes.empty() ? nullptr : _scenes.front().get();
}

GameObject& World::BeginBuilding(const std::string& name, GameObject* parent, Scene* scene) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, name));
    GameObject& ref = *object;
    ref._building = true;
    if (parent) {
        ref._parent = parent;
        parent->_children.push_back(std::move(object));
    } else {
        // A parent takes precedence over a given scene. Without either, the active scene is used,
        // and if there is none a new one is created, which also becomes active.
        Scene* target = scene ? scene : _activeScene;
        if (!target) target = &CreateScene("Untitled");
        ref._scene = target;
        target->_roots.push_back(std::move(object));
    }
    return ref;
}

void World::FinishBuilding(GameObject& root, const Scene::Injector* injector) {
    // An explicit injector replaces the scene's own. Injection comes before RefreshTree so that it
    // has run by the time Awake does.
    if (injector && *injector)
        (*injector)(root);
    else if (Scene* scene = root.GetScene(); scene && scene->GetInjector())
        scene->GetInjector()(root);
    root._building = false;
    RefreshTree(root);
}

GameObject& World::CreateGameObject(const std::string& name, GameObject* parent) {
    GameObject& go = BeginBuilding(name, parent);
    go._building = false;
    return go;
}

void World::MoveToScene(GameObject& root, Scene& scene) {
    if (root._parent) {
        Log::Error("MoveToScene: '" + root._name + "' is not a root object");
        return;
    }
    // Detach finds the owning list through _scene and then clears it, so the new scene is assigned
    // afterwards.
    std::unique_ptr<GameObject> self = Detach(root);
    root._scene = &scene;
    scene._roots.push_back(std::move(self));
}

GameObject* World::Find(const std::string& name) const {
    std::vector<const GameObject*> stack;
    for (const auto& s : _scenes)
        for (auto it = s->_roots.rbegin(); it != s->_roots.rend(); ++it) stack.push_back(it->get());
    std::reverse(stack.begin(), stack.end());
    // Breadth of the search does not matter; depth-first in hierarchy order is what callers expect.
    std::function<GameObject*(const GameObject&)> visit = [&](const GameObject& o) -> GameObject* {
        // An inactive object hides its whole subtree from the search.
        if (!o.ActiveInHierarchy()) return nullptr;
        if (o._name == name) return const_cast<GameObject*>(&o);
        for (const auto& c : o._children)
            if (GameObject* f = visit(*c)) return f;
        return nullptr;
    };
    for (const auto& s : _scenes)
        for (const auto& r : s->_roots)
            if (GameObject* f = visit(*r)) return f;
    return nullptr;
}

std::unique_ptr<GameObject> World::Detach(GameObject& object) {
    // The object must be listed under its parent or, without one, in its scene's roots. The caller
    // takes ownership of the returned pointer.
    auto& list = object._parent ? object._parent->_children : object._scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    object._parent = nullptr;
    object._scene = nullptr;
    return self;
}

// ---------------------------------------------------------------- destruction

void World::Destroy(GameObject& object, float delay) {
    // Delays run on game time, so a zero time scale holds them. Without a delay the object stays
    // alive until the next end-of-frame stage.
    if (delay > 0.0f)
        _delayedDestroys.push_back({object.GetInstanceID(), _time.time + delay});
    else
        _endOfFrameDestroys.push_back(object.GetInstanceID());
}

void World::Destroy(Component& component) { _endOfFrameDestroys.push_back(component.GetInstanceID()); }

void World::DestroyTree(GameObject& object) {
    object._destroying = true;
    // Components are torn down before children, and the object is marked destroyed last, so weak
    // references to it still resolve inside those OnDestroy calls.
    for (size_t i = 0; i < object._components.size(); ++i) DestroyComponentNow(*object._components[i]);
    for (size_t i = 0; i < object._children.size(); ++i) DestroyTree(*object._children[i]);
    object.MarkDestroyed();
}

void World::DestroyImmediate(GameObject& object) {
    if (!object.IsAlive() || object._destroying) return;
    // Disable the whole tree first (children see their parent going away), then tear it down.
    object._destroying = true;
    // Switching the root off makes RefreshTree send OnDisable through the tree before the first
    // OnDestroy.
    object._activeSelf = false;
    RefreshTree(object);
    DestroyTree(object);
    if (object._parent || object._scene) _graveyard.push_back(Detach(object));
}

void World::DestroyComponentNow(Component& c) {
    if (c._destroying) return;
    // The flag makes RefreshComponent treat the component as unwanted, which delivers OnDisable
    // ahead of OnDestroy. Coroutines are stopped again below because that refresh returns early
    // for a component that was already disabled.
    c._destroying = true;
    c._gameObject->ForgetLookups();
    RefreshComponent(c);
    StopCoroutines(c);
    CancelInvoke(c, nullptr);
    if (c._awoken) c.OnDestroy();
    c.MarkDestroyed();
}

void World::DestroyImmediate(Component& component) {
    if (!component.IsAlive()) return;
    DestroyComponentNow(component);
    _objectsWithDeadComponents.push_back(component.GetGameObject().GetInstanceID());
}

void World::FreeDestroyed() {
    // Components destroyed on their own are removed from their (still live) objects.
    for (int id : _objectsWithDeadComponents) {
        auto* o = dynamic_cast<GameObject*>(Object::FindById(id));
        if (!o) continue;
        auto& comps = o->_components;
        for (auto it = comps.begin(); it != comps.end();) {
            if ((*it)->_destroying) {
                o->ForgetLookups();
                _componentGraveyard.push_back(std::move(*it));
                it = comps.erase(it);
            } else {
                ++it;
            }
        }
    }
    _objectsWithDeadComponents.clear();
    // The start queue holds raw pointers, so entries for dying components must leave it before
    // their memory is freed.
    if (!_componentGraveyard.empty() || !_graveyard.empty())
        std::erase_if(_pendingStarts, [](Component* c) { return c->_destroying; });
    _componentGraveyard.clear();
    while (!_graveyard.empty()) {
        // Moving the list out lets destructors add to the graveyard without touching the vector
        // being cleared; the loop repeats until nothing is added.
        auto dead = std::move(_graveyard);
        dead.clear();
    }
}

// ---------------------------------------------------------------- application events

void World::BroadcastToComponents(const std::function<void(Component&)>& fn) {
    // State is checked again for each component, since an earlier handler may have disabled or
    // destroyed it.
    for (Component* c : FindObjectsOfType<Component>(false))
        if (c->IsAlive() && c->_enabledCalled) fn(*c);
}

void World::BroadcastApplicationPause(bool paused) {
    BroadcastToComponents([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastApplicationFocus(bool focused) {
    BroadcastToComponents([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::BroadcastApplicationQuit() {
    // Quit handlers run once however often this is called; the request flag also ends Run before
    // its next frame.
    if (_quitBroadcast) return;
    _quitBroadcast = true;
    _quitRequested = true;
    BroadcastToComponents([](Component& c) { c.OnApplicationQuit(); });
}

// ---------------------------------------------------------------- routines and delayed calls

CoroutineId World::StartCoroutine(Component& owner, Coroutine routine) {
    Coroutine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner.GetGameObject().ActiveInHierarchy() || owner._destroying) {
        Log::Warning("StartCoroutine on inactive object '" + owner.GetName() + "' ignored");
        h.destroy();
        return {};
    }
    World* previous = g_current;
    g_current = this;
    const uint64_t id = _nextRoutineId++;
    _routines.push_back({id, owner.GetInstanceID(), h});
    const uint64_t outer = _runningRoutine;
    _runningRoutine = id;
    // Runs the body at once up to its first suspension. The running id is saved around it because
    // a coroutine may start another.
    h.resume();
    _runningRoutine = outer;
    g_current = previous;
    // Looked up by id because the resume may have grown the vector. A routine that already ended
    // yields an empty id, and StepRoutines erases its entry later.
    for (Routine& r : _routines)
        if (r.id == id && (r.stop || h.done())) {
            h.destroy();
            r.handle = {};
            r.stop = false;
            return {};
        }
    return CoroutineId{id};
}

void World::KillRoutine(Routine& r) {
    if (!r.handle) return;
    if (r.id == _runningRoutine) {
        r.stop = true;  // destroyed once it returns control
        return;
    }
    r.handle.destroy();
    r.handle = {};
}

void World::StopCoroutine(CoroutineId id) {
    for (Routine& r : _routines)
        if (r.id == id.value) KillRoutine(r);
}

void World::StopCoroutines(const Component& owner) {
    for (Routine& r : _routines)
        if (r.ownerId == owner.GetInstanceID()) KillRoutine(r);
}

bool World::ResumeRoutine(size_t index, Wait::Kind phase) {
    Coroutine::Handle top = _routines[index].handle;
    // Follow the child links to the innermost routine, whose wait decides when the chain resumes.
    Coroutine::Handle h = top;
    while (h.promise().child) h = h.promise().child;
    const Wait& w = h.promise().wait;
    bool ready = false;
    switch (w.kind) {
        // A wait stamped with frame 10 becomes ready in frame 11. Seconds below follows scaled
        // game time and RealSeconds the unscaled clock, so at time scale 0 just the latter
        // advances.
        case Wait::Kind::NextFrame: ready = phase == Wait::Kind::NextFrame && w.frame < _time.frameCount; break;
        case Wait::Kind::Seconds: ready = phase == Wait::Kind::NextFrame && _time.time + 1e-9 >= w.until; break;
        case Wait::Kind::RealSeconds:
            ready = phase == Wait::Kind::NextFrame && _time.unscaledTime + 1e-9 >= w.until;
            break;
        case Wait::Kind::EndOfFrame: ready = phase == Wait::Kind::EndOfFrame; break;
        case Wait::Kind::FixedStep: ready = phase == Wait::Kind::FixedStep; break;
        case Wait::Kind::Until: ready = phase == Wait::Kind::NextFrame && w.condition && w.condition(); break;
        case Wait::Kind::Child: break;
    }
    if (!ready) return false;
    const uint64_t previous = _runningRoutine;
    _runningRoutine = _routines[index].id;
    h.resume();
    // A finished inner routine hands control back to the one awaiting it.
    while (h.done() && h.promise().parent && !_routines[index].stop) {
        // Clearing the child link lets later passes judge the parent by its own wait. A stop
        // request ends the climb, so the awaiting routine is not resumed.
        Coroutine::Handle parent = h.promise().parent;
        parent.promise().child = {};
        h = parent;
        h.resume();
    }
    _runningRoutine = previous;
    return top.done();
}

void World::StepRoutines(Wait::Kind phase) {
    // Routines started meanwhile are appended and wait for the next pass; nothing is erased until the end.
    const size_t n = _routines.size();
    for (size_t i = 0; i < n; ++i) {
        if (!_routines[i].handle || _routines[i].stop) continue;
        Object* owner = Object::FindById(_routines[i].ownerId);
        // A dead owner ends the routine without another resume, because the resume comes last in
        // this test.
        bool finished = !owner || !owner->IsAlive() || ResumeRoutine(i, phase);
        if (finished || _routines[i].stop) {
            _routines[i].handle.destroy();
            _routines[i].handle = {};
        }
    }
    std::erase_if(_routines, [](const Routine& r) { return !r.handle; });
}

void World::Invoke(Component& owner, const std::string& name, float delay, float rate, std::function<void()> fn) {
    _calls.push_back({owner.GetInstanceID(), name, _time.time + std::max(0.0f, delay), rate, std::move(fn)});
}

void World::CancelInvoke(const Component& owner, const std::string* name) {
    // Entries are flagged, not erased, because RunDelayedCalls may be iterating; a null name
    // matches every call of the owner.
    for (DelayedCall& c : _calls)
        if (c.ownerId == owner.GetInstanceID() && (!name || c.name == *name)) c.cancelled = true;
}

bool World::IsInvoking(const Component& owner, const std::string& name) const {
    for (const DelayedCall& c : _calls)
        if (!c.cancelled && c.ownerId == owner.GetInstanceID() && c.name == name) return true;
    return false;
}

void World::RunDelayedCalls() {
    // Calls added while this runs wait for the next frame, even with no delay.
    const size_t n = _calls.size();
    for (size_t i = 0; i < n; ++i) {
        if (_calls[i].cancelled || _time.time + 1e-9 < _calls[i].due) continue;
        Object* owner = Object::FindById(_calls[i].ownerId);
        if (!owner || !owner->IsAlive()) {
            _calls[i].cancelled = true;
            continue;
        }
        std::function<void()> fn = _calls[i].fn;  // the list may grow while it runs
        // Rescheduling before the call lets a cancel from inside it stick. Adding to the due time
        // avoids drift: due at 1.0 with rate 0.5 and run at 1.02, the next is due at 1.5.
        if (_calls[i].rate > 0.0f)
            _calls[i].due += _calls[i].rate;
        else
            _calls[i].cancelled = true;
        fn();
    }
    std::erase_if(_calls, [](const DelayedCall& c) { return c.cancelled; });
}

}  // namespace Engine
