// A headless world with the project services (store, save manager, A/B manager) and a game-scene container,
// over a temporary data folder: the set-up the game-flow tests share.
#pragma once

#include <memory>
#include <string>

#include "common/storage/PersistentStorage.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/render/RenderTypes.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "game/common/TempDataDir.h"
#include "progression/SaveManager.h"

namespace GameTesting {

using namespace Corvane;

/// Builds "default" from `config`, the project bindings and a scene container the test fills.
struct GameTestWorld {
    Corvane::Common::Testing::TempDataDir dir;
    Engine::World world;
    std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();
    OmbrixABConfigMap map;
    Engine::Container project{"Project"};
    Engine::Container scene{"Scene", &project};

    GameTestWorld() {
        Engine::RegisterRenderTypes();
        config->physicsConfig = std::make_shared<PhysicsConfig>();
        map.configs.push_back(ABTestConfigData{"default", config});
        project.Bind<Common::PersistentStorage>().AsSingle().NonLazy();
        project.Bind<SaveManager>().AsSingle().NonLazy();
        project.Bind<OmbrixABConfigMap>().FromInstance(&map);
        project.Bind<OmbrixMarketingConfig>().AsSingle().NonLazy();
        project.Bind<OmbrixABManager>().AsSingle().NonLazy();
    }
    ~GameTestWorld() {
        for (Engine::Scene* s : world.GetScenes()) world.UnloadScene(*s);
    }

    SaveManager& Save() { return *project.Resolve<SaveManager>(); }

    /// A "Level" object with the level manager, injected by the scene container; it loads on its first frame.
    LevelManager& AddLevelManager() {
        Engine::GameObject& object = world.BeginBuilding("Level", nullptr);
        LevelManager& levels = object.AddComponent<LevelManager>();
        scene.Bind<LevelManager>().FromInstance(&levels);
        scene.Start();
        const Engine::Scene::Injector inject = scene.InjectionHook();
        world.FinishBuilding(object, &inject);
        return levels;
    }

    /// Registers a template built from JSON text under `path`.
    static void PutTemplate(const std::string& path, const std::string& json) {
        auto t = std::make_shared<Engine::Template>();
        t->path = path;
        t->root = Engine::Json::parse(json);
        Engine::Resources::Put(path, t);
    }
};

}  // namespace GameTesting
