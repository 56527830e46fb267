// A playable game in a headless world: the game's services composed as the game scenes compose them, a
// small island with one cannon placement, a castle, the game's interface canvas, and helpers that play
// through real touches.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "boosters/BoostersConfig.h"
#include "boosters/BoostersManager.h"
#include "boosters/ItemsManager.h"
#include "boosters/PerksManager.h"
#include "boot/ApplicationEventsManager.h"
#include "boot/SessionManager.h"
#include "boot/installers/DirectionLightMonoInstaller.h"
#include "boot/installers/LocalizationInstaller.h"
#include "boot/installers/SceneInstallers.h"
#include "cameras/CameraRigs.h"
#include "cameras/CameraService.h"
#include "common/pools/ComponentCache.h"
#include "common/storage/PersistentStorage.h"
#include "common/update/UpdateManager.h"
#include "destruction/DestructibleCache.h"
#include "destruction/DestructibleObjectRoot.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "environment/WaterLevel.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "progression/ChestConfigs.h"
#include "progression/CurrencyManager.h"
#include "progression/PurchasingManager.h"
#include "progression/map/LevelMapController.h"
#include "progression/ChestManager.h"
#include "ui/ModelRenderTextureMaker.h"
#include "publisher/PublisherInstallers.h"
#include "publisher/PublisherRunOptions.h"
#include "progression/SaveManager.h"
#include "progression/SkinManager.h"
#include "shooting/BaseballInput.h"
#include "shooting/CannonBall.h"
#include "shooting/CannonController.h"
#include "shooting/FrenzyManager.h"
#include "shooting/QTEbar.h"
#include "shooting/ShootingInstallers.h"
#include "shooting/TrajectoryManager.h"
#include "ui/FadeManager.h"
#include "ui/FadeView.h"
#include "ui/GameCompletedViewBehaviour.h"
#include "ui/GameCompletedViewManager.h"
#include "ui/GameOverView.h"
#include "ui/GameOverViewManager.h"
#include "ui/StateViews.h"
#include "ui/hud/HudViews.h"

namespace shooting_e2e {

using namespace Corvane;

/// The scene-level services of the game scenes.
class GameServices : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& c) override {
        c.Bind<Common::ComponentCache>().AsSingle().NonLazy();
        c.Bind<UI::FadeManager>().AsSingle().NonLazy();
        c.Bind<UI::GameOverViewManager>().AsSingle().NonLazy();
        c.Bind<UI::GameCompletedViewManager>().AsSingle().NonLazy();
        c.Bind<UI::PerfectViewManager>().AsSingle().NonLazy();
        c.Bind<DestructibleCache>().AsSingle().NonLazy();
        c.Bind<BoostersManager>().AsSingle().NonLazy();
        c.Bind<GameManager>().AsSingle().NonLazy();
        c.Bind<CurrencyManager>().AsSingle().NonLazy();
        c.Bind<ChestManager>().AsSingle().NonLazy();
        c.Bind<SkinManager>().AsSingle().NonLazy();
        c.Bind<PerksManager>().AsSingle().NonLazy();
        c.Bind<ItemsManager>().AsSingle().NonLazy();
        c.Bind<PurchasingManager>().AsSingle().NonLazy();
        c.Bind<SessionManager>().AsSingle().NonLazy();
        PublisherSceneInstaller publisher;
        c.Install(publisher);
        c.Bind<CameraService>().AsSingle().NonLazy();
        c.Bind<FrenzyManager>().AsSingle().NonLazy();
        c.Bind<LevelMapController>().AsSingle().NonLazy();
    }
};

/// A flat island with the castle spawn at the origin and one cannon placement 25 m south of it.
inline const char* kIsland = R"({
  "name": "TestIsland",
  "children": [
    {"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "size": [30, 1, 70]}]},
    {"name": "CastleSpawner", "components": [{"type": "CastleSpawner"}]},
    {"name": "CannonsSetup", "components": [{"type": "CannonsSetup"}],
     "children": [{"name": "Cannon0", "position": [0, 1, -25], "components": [{"type": "CannonSetup"}]}]}
  ]
})";

/// The game and its test level, built on demand (Boot).
class GameHarness {
public:
    Engine::World world;
    Engine::Container project{"Project"};
    std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();
    OmbrixABConfigMap map;
    /// The level list: one castle on one island, cycled.
    CannonballsCount budget{4, 3, 1};
    /// The cannon model the rig builds.
    std::string cannonModel = "templates/cannons/Cannon_01";
    Engine::Template island;
    Engine::Template castle;
    std::unique_ptr<Engine::SceneContext> context;
    GameServices services;
    /// Adds to the game scene before it is composed (installer components of more services); templates
    /// placed here would compose it early.
    std::function<void(Engine::GameObject& root)> extendScene;

    GameManager* game = nullptr;
    LevelManager* levels = nullptr;
    /// The aiming view's virtual camera.
    Engine::VirtualCamera* aimCamera = nullptr;
    SaveManager* save = nullptr;
    CannonController* cannon = nullptr;
    BaseballInput* aim = nullptr;
    UI::FadeManager* fades = nullptr;
    UI::GameOverView* gameOver = nullptr;
    /// The completion screen the game registered (the star screen when stars are configured).
    UI::IGameCompletedView* completed = nullptr;
    Engine::Button* playButton = nullptr;

    GameHarness() {
        Engine::RegisterRenderTypes();
        std::string pattern = (std::filesystem::temp_directory_path() / "bb-shooting-XXXXXX").string();
        _dataDir = ::mkdtemp(pattern.data());
        Engine::Paths::SetDataDir(_dataDir);
        Engine::Random::InitState(77);
        Engine::Input::Reset();
        Engine::Screen::SetSize(540, 960);
        WaterLevel::waterLevel = -3.0f;
        world.AddSystem<Engine::InputSystem>();

        config->physicsConfig = std::make_shared<PhysicsConfig>();
        config->starsConfig = std::make_shared<StarsConfig>();
        config->brickBreakDamageThreshold = 1.0f;
        config->brickDestroyDamageThreshold = 6.0f;
        map.configs.push_back(ABTestConfigData{"default", config});
        island.path = "TestIsland";
        island.root = Engine::Json::parse(kIsland);
        castle.path = "TestTower";
        castle.root = Engine::Json::parse(
            Engine::ReadFile(Engine::Paths::AssetsDir() / "../tests/fixtures/destruction/tower.json").value_or("{}"));
    }
    ~GameHarness() {
        for (Engine::Scene* s : world.GetScenes()) world.UnloadScene(*s);
        context.reset();
        Engine::Resources::Clear();  // cached assets (fonts among them) go while their libraries are still up
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }

    /// Builds the game scene and loads the test level; the game is then in the menu.
    void Boot() {
        Engine::Resources::Put("tests/TestTower", std::make_shared<Engine::Template>(castle));
        Engine::Resources::Put("tests/TestIsland", std::make_shared<Engine::Template>(island));
        config->levelsConfig = std::make_shared<LevelsConfig>();
        config->levelsConfig->castles.push_back(BuildingData{"tests/TestTower", {budget}});
        config->levelsConfig->enviros.push_back(EnviroData{"tests/TestIsland", false, nullptr});
        project.Bind<Common::PersistentStorage>().AsSingle().NonLazy();
        project.Bind<SaveManager>().AsSingle().NonLazy();
        project.Bind<OmbrixABConfigMap>().FromInstance(&map);
        project.Bind<OmbrixMarketingConfig>().AsSingle().NonLazy();
        project.Bind<OmbrixABManager>().AsSingle().NonLazy();
        world.CreateScene("Project");  // the first scene, active until the game scene exists
        Engine::GameObject& applicationEvents = world.CreateGameObject("ApplicationEvents");
        project.Bind<ApplicationEventsManager>().FromInstance(&applicationEvents.AddComponent<ApplicationEventsManager>());
        // The game's texts, as the project context binds them.
        auto texts = Engine::Resources::Load<LocalizationInstaller>("configs/installers/LocalizationInstaller");
        ASSERT_NE(texts, nullptr);
        project.Install(*texts);
        // The publisher's services answer every ad at once: every video is available and watched.
        PublisherRunOptions ads;
        ads.ads = AdsPolicy::Fill;
        ads.fixedClock = true;
        PublisherRunOptions::Set(ads);
        Engine::GameObject& publisher = world.BeginBuilding("Publisher", nullptr);
        project.Install(publisher.AddComponent<PublisherInstaller>());
        project.Start();
        const Engine::Scene::Injector injectProject = project.InjectionHook();
        world.FinishBuilding(publisher, &injectProject);

        Engine::Scene& scene = world.CreateScene("Game");
        world.SetActiveScene(scene);
        context = std::make_unique<Engine::SceneContext>(world, scene, &project);
        context->AddInstaller(services);

        Engine::GameObject& root = world.BeginBuilding("GameScene", nullptr, &scene);
        Engine::GameObject& updates = world.CreateGameObject("Updates", &root);
        auto& updateInstaller = updates.AddComponent<UpdateManagerInstaller>();
        updateInstaller.updateManager = &updates.AddComponent<Common::UpdateManager>();
        Engine::GameObject& pools = world.CreateGameObject("Pools", &root);
        pools.AddComponent<ObjectPoolInstaller>().objectPoolRoot = &pools;
        Engine::GameObject& camera = world.CreateGameObject("Main Camera", &root);
        camera.SetTag("MainCamera");
        camera.AddComponent<Engine::Camera>().fieldOfView = 50.0f;
        camera.AddComponent<Engine::CameraBrain>().defaultBlend.time = 0.0f;
        // The aiming view: the only rig, so the camera always shows it.
        Engine::GameObject& aimRig = world.CreateGameObject("AimCamera", &root);
        aimCamera = &aimRig.AddComponent<Engine::VirtualCamera>();
        aimCamera->fieldOfView = 50.0f;
        aimRig.AddComponent<AimCameraController>();
        // The play light, bound as the game scene binds it (the map switches it off while open).
        Engine::GameObject& sun = world.CreateGameObject("Directional Light", &root);
        auto& sunInstaller = sun.AddComponent<DirectionLightMonoInstaller>();
        sunInstaller.light = &sun.AddComponent<Engine::Light>();
        Engine::GameObject& level = world.CreateGameObject("Level", &root);
        levels = &level.AddComponent<LevelManager>();
        level.AddComponent<LevelInstaller>();
        Engine::GameObject& models = world.CreateGameObject("ModelRenderTextures", &root);
        models.GetTransform().SetLocalPosition(glm::vec3(0.0f, -2000.0f, 0.0f));
        models.AddComponent<ModelRenderTextureMaker>();
        models.AddComponent<ModelRenderTextureMakerInstaller>();
        if (extendScene) extendScene(root);
        // Placing a template finishes it, which composes the scene: it comes last, once every installer exists.
        Engine::InstantiateParams rig;
        rig.parent = &root;
        Engine::GameObject* cannonRig = Engine::Instantiate(world, "templates/cannons/CannonRig", rig);
        ASSERT_NE(cannonRig, nullptr);
        cannon = cannonRig->GetComponent<CannonController>();
        aimCamera->SetFollow(&cannon->aimCameraPosition->GetTransform());
        cannon->cannonTemplate = Engine::Resources::Load<Engine::Template>(cannonModel);
        world.FinishBuilding(root);

        Engine::InstantiateParams params;
        params.scene = &scene;
        ASSERT_NE(Engine::Instantiate(world, "templates/ui/GameCanvas", params), nullptr);
        Engine::Container& c = context->GetContainer();
        game = c.Resolve<GameManager>();
        save = c.Resolve<SaveManager>();
        fades = c.Resolve<UI::FadeManager>();
        aim = world.FindObjectOfType<BaseballInput>(true);
        // The screens of the configuration's layout are the ones that registered.
        gameOver = c.Resolve<UI::GameOverViewManager>()->view;
        completed = c.Resolve<UI::GameCompletedViewManager>()->view;
        for (UI::GameStateButton* b : world.FindObjectsOfType<UI::GameStateButton>(true))
            if (b->targetGameState == GameState::Gameplay) playButton = b->GetComponent<Engine::Button>();
        Frames(5);
        ASSERT_NE(levels->targetObject, nullptr) << "the test level did not load";
    }

    void Frames(int n) { world.Run(n, 1.0f / 60.0f); }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    /// Runs frames until `done` holds (false after `seconds`).
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    /// A finger press and release at `screen`, one frame apart.
    void Tap(glm::vec2 screen) {
        Engine::Input::PointerDown(3, screen);
        Frames(1);
        Engine::Input::PointerUp(3, screen);
        Frames(1);
    }
    void TapCentre() { Tap({Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f}); }
    /// Taps a button at its centre on screen.
    void TapButton(Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        glm::vec3 corners[4];
        button->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        Tap(glm::vec2((corners[0] + corners[2]) * 0.5f));
    }
    /// A fallen castle played to the level's end as a player does: the tap on the win prompt, then continue on
    /// the completion screen once its stars have flown in. False when the screen never came.
    bool ContinueAfterWin() {
        if (!RunUntil([&] { return fades->view->IsWaitingForTap() || (completed && completed->IsShown()); }, 30.0f))
            return false;
        if (!completed || !completed->IsShown()) TapCentre();
        if (!RunUntil([&] { return completed && completed->IsShown(); }, 5.0f)) return false;
        Seconds(2.5f);
        TapButton(completed->ContinueButton());
        return true;
    }

    /// Waits until `bar` passes `target`, then taps (the bar stops where it was when the tap lands).
    void StopBarAt(QTEbar* bar, float target) {
        float previous = bar->currentPosition();
        for (int i = 0; i < 600; ++i) {
            Frames(1);
            const float current = bar->currentPosition();
            if ((previous - target) * (current - target) <= 0.0f) break;
            previous = current;
        }
        TapCentre();
    }
    /// Bar positions whose confirmed point is the screen position of `world` point.
    glm::vec2 BarsFor(glm::vec3 point) const {
        const glm::vec2 wanted(Engine::Camera::Main(world)->WorldToScreenPoint(point));
        const glm::vec2 o = aim->ScreenPoint(0, 0);
        const glm::vec2 ax = aim->ScreenPoint(1, 0) - o, ay = aim->ScreenPoint(0, 1) - o;
        const glm::vec2 d = wanted - o;
        const float det = ax.x * ay.y - ax.y * ay.x;
        return {(d.x * ay.y - d.y * ay.x) / det, (ax.x * d.y - ax.y * d.x) / det};
    }
    /// Stops both bars so that the shot goes to `bars` (horizontal, vertical).
    void Shoot(glm::vec2 bars) {
        StopBarAt(aim->barHorizontal, bars.x);
        StopBarAt(aim->barVertical, bars.y);
    }

private:
    std::string _dataDir;
};

/// One harness per test.
class ShootingGame : public ::testing::Test, public GameHarness {};

}  // namespace shooting_e2e
