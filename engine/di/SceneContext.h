// One scene's composition: a child container of the project context fed by the scene's installers, and the
// scene hook that injects the scene's objects before they wake.
#pragma once

#include <string>
#include <vector>

#include "engine/di/Container.h"

namespace Engine {

class Scene;
class World;

/// Attach one to a scene before its objects are finished (SceneLoader's built hook is the place for loaded
/// scenes). The first object tree the world finishes in the scene triggers installation: the installers
/// added here run in order, then every Installer component of the scene's objects (hierarchy order, inactive
/// ones too), then the container starts; after that each finished tree (a template placed in the scene, say)
/// is injected before its components wake. This relies on loaders building all of a scene's roots before
/// finishing the first. Lifetime: unload the scene first (its components may still talk to services in
/// OnDestroy), then destroy the context (before the world itself); the project container must outlive every
/// scene context.
class SceneContext {
public:
    /// A context for `scene` whose container falls back to `project` (may be null in tests).
    SceneContext(World& world, Scene& scene, Container* project);
    ~SceneContext();
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;

    /// Adds an asset installer; they run in the order added, before the scene's installer components.
    void AddInstaller(Installer& installer);
    /// Installs and starts now, then injects every object already in the scene (for scenes built in code).
    void Start();
    /// The scene's container.
    Container& GetContainer() { return _container; }

private:
    void Install();

    World& _world;
    Scene* _scene;
    Container _container;
    std::vector<Installer*> _installers;
    bool _installed = false;
};

}  // namespace Engine
