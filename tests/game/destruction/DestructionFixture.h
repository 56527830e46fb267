// A real world with Bullet physics, the game's services bound in a container, and helpers that lay bricks.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "common/pools/ComponentCache.h"
#include "common/storage/PersistentStorage.h"
#include "common/update/UpdateManager.h"
#include "destruction/DestructibleCache.h"
#include "destruction/DestructibleObjectElement.h"
#include "destruction/DestructibleObjectRoot.h"
#include "destruction/FragileElement.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "environment/WaterLevel.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

namespace destruction_test {

using namespace Corvane;

/// Values that make damage arithmetic easy to follow.
inline std::shared_ptr<GameConfig> TestConfig() {
    auto config = std::make_shared<GameConfig>();
    config->physicsConfig = std::make_shared<PhysicsConfig>();
    config->brickBreakDamageThreshold = 2.0f;
    config->brickDestroyDamageThreshold = 5.0f;
    config->minBrickDamageAfterUnfreezing = 0.0f;
    config->baseDestructionViewTime = 3.0f;
    config->continousDestructionViewTime = 1.0f;
    return config;
}

/// World, container and services. Tests adjust `config` before the first element starts.
class DestructionTest : public ::testing::Test {
protected:
    DestructionTest() {
        Engine::RegisterRenderTypes();
        std::string pattern = (std::filesystem::temp_directory_path() / "bb-destruction-XXXXXX").string();
        _dataDir = ::mkdtemp(pattern.data());
        Engine::Paths::SetDataDir(_dataDir);
        Engine::Random::InitState(1234);
        Corvane::WaterLevel::waterLevel = -100.0f;  // far below unless a test floods
        map.configs.push_back(ABTestConfigData{"default", config});
        updates = &world.CreateGameObject("Updates").AddComponent<Common::UpdateManager>();
        container.Bind<Common::PersistentStorage>().AsSingle();
        container.Bind<OmbrixABConfigMap>().FromInstance(&map);
        container.Bind<OmbrixABManager>().AsSingle();
        container.Bind<Common::ComponentCache>().AsSingle();
        container.Bind<Common::UpdateManager>().FromInstance(updates);
        container.Bind<DestructibleCache>().AsSingle();
    }
    ~DestructionTest() override {
        for (Engine::Scene* s : world.GetScenes()) world.UnloadScene(*s);
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }

    void Start() {
        if (!container.IsStarted()) container.Start();
    }
    DestructibleCache& Cache() {
        Start();
        return *container.Resolve<DestructibleCache>();
    }

    /// A static ground slab (layer "Ground") whose top is at y = 0.
    Engine::GameObject& Ground(float size = 40.0f) {
        Engine::GameObject& go = world.CreateGameObject("Ground");
        go.SetLayer(Engine::Layers::NameToLayer("Ground"));
        go.GetTransform().SetPosition({0, -0.5f, 0});
        go.AddComponent<Engine::BoxCollider>().SetSize({size, 1, size});
        return go;
    }

    /// A castle root; pieces made with Piece(..., root) go under it.
    DestructibleObjectRoot& Root(float threshold = 0.6f) {
        Start();
        Engine::GameObject& go = world.BeginBuilding("Castle", nullptr);
        auto& root = go.AddComponent<DestructibleObjectRoot>();
        root.minHealthTreshold = threshold;
        _pendingRoot = &go;
        return root;
    }

    /// A brick-like piece with its centre at `position` (built inside the pending root when there is one).
    DestructibleObjectElement& Piece(glm::vec3 position, glm::vec3 size = {1, 0.5f, 0.5f}, bool body = true,
                                     bool fragile = false) {
        Start();
        // Inside a castle being built the piece wakes with the castle; alone it is built and woken here.
        Engine::GameObject& go =
            _pendingRoot ? world.CreateGameObject("piece", _pendingRoot) : world.BeginBuilding("piece", nullptr);
        go.SetLayer(Engine::Layers::NameToLayer("Destructible"));
        go.GetTransform().SetPosition(position);
        if (body) go.AddComponent<Engine::Rigidbody>().SetKinematic(true);
        go.AddComponent<Engine::BoxCollider>().SetSize(size);
        auto& element = go.AddComponent<DestructibleObjectElement>();
        if (fragile) {
            go.AddComponent<Engine::MeshRenderer>();
            go.AddComponent<FragileElement>();
        }
        if (!_pendingRoot) world.FinishBuilding(go, &_hook);
        return element;
    }

    /// Injects and wakes the pending castle.
    void FinishCastle() {
        ASSERT_NE(_pendingRoot, nullptr);
        Engine::GameObject* root = _pendingRoot;
        _pendingRoot = nullptr;
        world.FinishBuilding(*root, &_hook);
    }

    /// An instance of the template at `path` (tests/fixtures or assets), injected by the container.
    Engine::GameObject* Load(const std::string& path, std::string* error = nullptr) {
        Start();
        return container.Instantiate(world, path, {}, error);
    }

    /// This test's temporary folder (also the data folder).
    const std::filesystem::path& TempDir() const { return _dataDir; }

    /// Runs frames of one fixed step each (every frame runs exactly one physics step).
    void Frames(int n) { world.Run(n, world.GetTime().fixedDeltaTime); }

    Engine::World world;
    std::shared_ptr<GameConfig> config = TestConfig();
    OmbrixABConfigMap map;
    Engine::Container container{"Test"};
    Common::UpdateManager* updates = nullptr;

private:
    std::filesystem::path _dataDir;
    Engine::GameObject* _pendingRoot = nullptr;
    Engine::Scene::Injector _hook = container.InjectionHook();
};

}  // namespace destruction_test
