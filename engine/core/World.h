// The running game world: scenes and objects, the frame loop, clocks, engine systems and deferred work.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace Engine {

/// One world per process in the game; tests may create several, one after the other.
/// Frame order: BeginFrame (input) -> starts -> fixed steps (FixedUpdate, physics, contacts, fixed waits)
/// -> Update -> systems' AfterUpdate (tweens, delayed calls) -> routines -> LateUpdate -> AfterLateUpdate
/// -> Render -> end of frame (end-of-frame waits, deferred destroys, freeing).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world most recently created and still alive (what static helpers such as waits use).
    static World* Current();

    // --- frame ---
    /// Runs one frame that took `realDeltaSeconds` of real time.
    void Tick(float realDeltaSeconds);
    /// Runs `frames` frames of `dt` seconds each.
    void Run(int frames, float dt);
    /// Clocks of the current frame.
    const Time& GetTime() const { return _time; }
    /// Clocks, writable (time scale, fixed step, catch-up limits).
    Time& GetTime() { return _time; }
    /// Which stage of the frame is running (for diagnostics and assertions).
    enum class Stage { Idle, BeginFrame, FixedStep, Update, AfterUpdate, Routines, LateUpdate, Render, EndOfFrame };
    /// The stage now running.
    Stage GetStage() const { return _stage; }

    // --- scenes and objects ---
    /// Creates an empty loaded scene (becomes active when it is the first).
    Scene& CreateScene(const std::string& name, const std::string& path = "");
    /// The scene new objects go to.
    Scene* GetActiveScene() const { return _activeScene; }
    /// Makes `scene` the target of new objects.
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    /// Loaded scenes in load order.
    std::vector<Scene*> GetScenes() const;
    /// Scene by name, or nullptr.
    Scene* FindScene(const std::string& name) const;
    /// Destroys every object of the scene now and removes it.
    void UnloadScene(Scene& scene);

    /// Creates an active object at the root of the active scene (or under `parent`).
    GameObject& CreateGameObject(const std::string& name = "GameObject", GameObject* parent = nullptr);
    /// Creates an object that stays inactive until FinishBuilding: for loaders that attach many components.
    GameObject& BeginBuilding(const std::string& name, GameObject* parent, Scene* scene = nullptr);
    /// Injects the tree (through `injector`, else its scene's injector), then wakes and enables it.
    void FinishBuilding(GameObject& root, const Scene::Injector* injector = nullptr);
    /// Moves a root object to another scene.
    void MoveToScene(GameObject& root, Scene& scene);

    /// Destroys an object (and its children) at the end of the frame, or after `delay` game seconds.
    void Destroy(GameObject& object, float delay = 0.0f);
    /// Destroys a component at the end of the frame.
    void Destroy(Component& component);
    /// Destroys now: OnDisable/OnDestroy run at once and the object disappears from the hierarchy;
    /// its memory is freed at the end of the frame so callers up the stack stay safe.
    void DestroyImmediate(GameObject& object);
    /// Destroys one component now (memory freed at the end of the frame).
    void DestroyImmediate(Component& component);
    /// Frees objects destroyed so far (the world calls this at the end of each frame).
    void FreeDestroyed();

    /// Every component of type T in loaded scenes (depth-first, scene order); inactive ones when asked.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : GetScenes())
            for (GameObject* root : s->GetRootGameObjects()) root->GetComponentsInChildren(out, includeInactive);
        return out;
    }
    /// First component of type T in loaded scenes, or nullptr.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    /// First object with this name in loaded scenes (active ones only), or nullptr.
    GameObject* Find(const std::string& name) const;

    // --- application events ---
    /// Tells every component the application paused (true) or resumed (false).
    void BroadcastApplicationPause(bool paused);
    /// Tells every component the window gained or lost focus.
    void BroadcastApplicationFocus(bool focused);
    /// Tells every component the application quits (once).
    void BroadcastApplicationQuit();
    /// True once a quit was requested (by the platform or by game code).
    bool QuitRequested() const { return _quitRequested; }
    /// Asks the main loop to stop after this frame.
    void RequestQuit() { _quitRequested = true; }

    // --- systems ---
    /// Adds an engine system owned by the world.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        AddSystem(std::move(s), typeid(T));
        return ref;
    }
    /// The system of type T, or nullptr.
    template <class T>
    T* GetSystem() const {
        for (const auto& e : _systems)
            if (e.type == typeid(T)) return static_cast<T*>(e.system.get());
        return nullptr;
    }
    /// Adds a system under a type key.
    void AddSystem(std::unique_ptr<System> system, std::type_index type);

    // --- routines (used by Component) ---
    /// Schedules a started routine owned by `owner`; returns its id (0 when it finished at once).
    CoroutineId StartCoroutine(Component& owner, Coroutine routine);
    /// Stops one routine.
    void StopCoroutine(CoroutineId id);
    /// Stops every routine of `owner`.
    void StopCoroutines(const Component& owner);
    /// Queues a named call of `owner` after `delay` seconds, repeating every `rate` seconds when rate > 0.
    void Invoke(Component& owner, const std::string& name, float delay, float rate, std::function<void()> fn);
    /// Cancels named calls of `owner` (every call when `name` is null).
    void CancelInvoke(const Component& owner, const std::string* name);
    /// True while `owner` has a pending call of `name`.
    bool IsInvoking(const Component& owner, const std::string& name) const;

    /// Number of components visited per frame by Update (for benchmarks and diagnostics).
    size_t UpdateListSize() const;

private:
    friend class GameObject;
    friend class Component;

    struct SystemEntry {
        std::unique_ptr<System> system;
        std::type_index type;
    };
    struct Routine {
        uint64_t id;
        int ownerId;
        Coroutine::Handle handle;
        bool stop = false;  ///< stop requested while it was running
    };
    struct DelayedCall {
        int ownerId;
        std::string name;
        double due;
        float rate;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        int objectId;
        double due;
    };

    void RefreshTree(GameObject& object);
    void RefreshComponent(Component& c);
    void Register(Component& c);
    void Unregister(Component& c);
    void RunStarts();
    void Dispatch(int hookIndex);
    void CompactLists();
    void StepRoutines(Wait::Kind phase);
    bool ResumeRoutine(size_t index, Wait::Kind phase);
    void KillRoutine(Routine& r);
    void ClearRoots(Scene& scene);
    void RunDelayedCalls();
    void DestroyTree(GameObject& object);
    void DestroyComponentNow(Component& c);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    template <class F>
    void ForEachSystem(F&& f);
    void BroadcastToComponents(const std::function<void(Component&)>& fn);

    Time _time;
    Stage _stage = Stage::Idle;
    double _fixedAccumulator = 0.0;
    bool _quitRequested = false;
    bool _quitBroadcast = false;
    int _nextSceneHandle = 0;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    std::vector<SystemEntry> _systems;
    std::vector<Component*> _lists[3];
    bool _listsDirty[3] = {false, false, false};
    int _dispatching = 0;
    std::vector<Component*> _pendingStarts;
    std::vector<Routine> _routines;
    uint64_t _nextRoutineId = 1;
    uint64_t _runningRoutine = 0;
    std::vector<DelayedCall> _calls;
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<int> _endOfFrameDestroys;
    std::vector<std::unique_ptr<GameObject>> _graveyard;
    std::vector<std::unique_ptr<Component>> _componentGraveyard;
    std::vector<int> _objectsWithDeadComponents;
    World* _previousCurrent = nullptr;
};

}  // namespace Engine
