/*
 * Ties a container to one scene, with the project container as its parent. The scene's injector
 * hook installs on first use and then injects each tree it is given. Starting does the same for
 * the root objects already present; objects injected earlier are left alone.
 */
#include "engine/di/SceneContext.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {

SceneContext::SceneContext(World& world, Scene& scene, Container* project)
    : _world(world), _scene(&scene), _container("Scene " + scene.GetName(), project) {
    scene.SetInjector([this](GameObject& root) {
        Install();
        _container.InjectGameObject(root);
    });
}

SceneContext::~SceneContext() {
    // The scene may be gone already; compare pointers only.
    std::vector<Scene*> scenes = _world.GetScenes();
    // The stored pointer is dereferenced only if the world still lists it; clearing the hook
    // matters because it captures this object.
    if (std::find(scenes.begin(), scenes.end(), _scene) != scenes.end()) _scene->SetInjector(nullptr);
}

void SceneContext::AddInstaller(Installer& installer) {
    if (_installed) throw DiError("SceneContext \"" + _scene->GetName() + "\": installer added after start");
    _installers.push_back(&installer);
}

void SceneContext::Install() {
    if (_installed) return;
    // Set first, so a hook call made during installation does not install twice.
    _installed = true;
    for (Installer* installer : _installers) _container.Install(*installer);
    std::vector<Installer*> sceneInstallers;
    for (GameObject* root : _scene->GetRootGameObjects())
        root->GetComponentsInChildren(sceneInstallers, true);
    // Scene installers bind after the added ones, so their eager singles are built later.
    for (Installer* installer : sceneInstallers) _container.Install(*installer);
    _container.Start();
}

void SceneContext::Start() {
    Install();
    for (GameObject* root : _scene->GetRootGameObjects()) _container.InjectGameObject(*root);
}

}  // namespace Engine
