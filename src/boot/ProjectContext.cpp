/*
 * Composes the project container from a template, then hooks the scene loader so that scenes it
 * builds later get contexts of their own. The constructor's instantiation callback installs the
 * bindings, starts the container and injects the objects; after that, control comes back through
 * OnSceneBuilt. The "Project" scene gets no entry in _scenes, because it is built before the hook
 * is set.
 */
#include "boot/ProjectContext.h"

#include "boot/installers/AssetInstaller.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/LoadError.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"

namespace Corvane {
namespace {
std::vector<ContextInstallers*> InstallerLists(const Engine::Scene& scene) {
    std::vector<ContextInstallers*> lists;
    for (Engine::GameObject* root : scene.GetRootGameObjects()) root->GetComponentsInChildren(lists, true);
    return lists;
}
}  // namespace

ProjectContext::ProjectContext(Engine::World& world, const std::string& templatePath)
    : _world(world), _container(std::make_unique<Engine::Container>("Project")) {
    std::string error;
    auto tmpl = Engine::Resources::Load<Engine::Template>(templatePath, &error);
    if (!tmpl) throw Engine::LoadError(templatePath, "", error);

    Engine::Scene& scene = world.CreateScene(SceneName);
    Engine::InstantiateParams params;
    params.scene = &scene;
    // The template's installers compose the project container before any of its objects wake.
    params.injector = [this](Engine::GameObject& root) {
        std::vector<ContextInstallers*> lists;
        root.GetComponentsInChildren(lists, true);
        for (ContextInstallers* list : lists)
            for (const auto& installer : list->installers)
                if (installer) _container->Install(*installer);
        std::vector<Engine::Installer*> components;
        root.GetComponentsInChildren(components, true);
        for (Engine::Installer* installer : components) _container->Install(*installer);
        // Start comes after both installer passes, so the bindings are complete, and before
        // injection, which draws on them.
        _container->Start();
        _container->InjectGameObject(root);
    };
    if (!Engine::Instantiate(world, *tmpl, params, &error)) throw Engine::LoadError(templatePath, "", error);

    // Set last: the hook captures this, and a constructor that throws runs no destructor to clear
    // it.
    Engine::SceneLoader::SetBuiltHook([this](Engine::Scene& built) { OnSceneBuilt(built); });
}

void ProjectContext::OnSceneBuilt(Engine::Scene& scene) {
    const std::vector<ContextInstallers*> lists = InstallerLists(scene);
    // The project container is the fallback, kept when no list names a parent or the named scene
    // is not loaded. If several lists name loaded parents, the last one wins: "A" then "B" gives
    // B.
    Engine::Container* parent = _container.get();
    for (ContextInstallers* list : lists) {
        if (list->parentScene.empty()) continue;
        Engine::Scene* parentScene = _world.FindScene(list->parentScene);
        Engine::SceneContext* parentContext = parentScene ? ContextOf(*parentScene) : nullptr;
        if (parentContext)
            parent = &parentContext->GetContainer();
        else
            Engine::Log::Error("scene " + scene.GetName() + ": parent scene " + list->parentScene + " is not loaded");
    }
    auto context = std::make_unique<Engine::SceneContext>(_world, scene, parent);
    for (ContextInstallers* list : lists)
        for (const auto& installer : list->installers)
            if (installer) context->AddInstaller(*installer);
    // Appending keeps parents ahead of their children, which the newest-first teardown relies on.
    // The context sits behind a unique_ptr, so container addresses held by children survive growth
    // of the vector.
    _scenes.push_back({&scene, std::move(context)});
}

Engine::SceneContext* ProjectContext::ContextOf(const Engine::Scene& scene) {
    for (auto& e : _scenes)
        if (e.scene == &scene) return e.context.get();
    return nullptr;
}

ProjectContext::~ProjectContext() {
    // Cleared first, so no later scene load can call into this object.
    Engine::SceneLoader::SetBuiltHook(nullptr);
    // Components may still talk to services while they are destroyed: scenes go first, then their
    // contexts (newest first), then the project container.
    for (Engine::Scene* scene : _world.GetScenes()) _world.UnloadScene(*scene);
    while (!_scenes.empty()) _scenes.pop_back();
    _container.reset();
}

}  // namespace Corvane
