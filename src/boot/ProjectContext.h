// The composition of the program: the project container shared by every scene, and one context per scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"

namespace Engine {
class GameObject;
class Scene;
class World;
}  // namespace Engine

namespace Corvane {

/// Builds the project context from its template (a persistent "Project" scene whose object carries the
/// project installers), then gives every scene the loader builds its own context, a child of the project
/// container fed by the asset installers the scene lists and its installer components. Tear-down unloads
/// the scenes first, then drops the scene contexts, then the project container.
class ProjectContext {
public:
    /// Name of the scene holding the project context's objects.
    static constexpr const char* SceneName = "Project";

    /// Instantiates `templatePath` into the "Project" scene and starts the project container. Throws
    /// Engine::DiError when the composition is wrong and Engine::LoadError when the template cannot be read.
    ProjectContext(Engine::World& world, const std::string& templatePath = "templates/ProjectContext");
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    /// The project container.
    Engine::Container& GetContainer() { return *_container; }
    /// The context of a loaded scene, or null.
    Engine::SceneContext* ContextOf(const Engine::Scene& scene);
    /// The first binding of T in the scene contexts, then the project container; null when none binds it.
    template <class T>
    T* FindService() {
        for (auto& c : _scenes)
            if (T* t = c.context->GetContainer().TryResolve<T>()) return t;
        return _container->TryResolve<T>();
    }

private:
    void OnSceneBuilt(Engine::Scene& scene);

    struct SceneEntry {
        Engine::Scene* scene;
        std::unique_ptr<Engine::SceneContext> context;
    };
    Engine::World& _world;
    std::unique_ptr<Engine::Container> _container;
    std::vector<SceneEntry> _scenes;
};

}  // namespace Corvane
