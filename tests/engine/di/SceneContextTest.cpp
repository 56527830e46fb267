// Scene composition: installer components, component bindings and injection before the first frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/di/SceneContext.h"

namespace ditest_scene {

using namespace Engine;

std::vector<std::string> g_events;

struct Wallet : Injectable {};

struct LevelDirector : Component, Injectable {
    void InjectFields(Injector& in) override { in.Get(wallet); }
    void Inject() override { g_events.push_back("LevelDirector injected"); }
    void Awake() override { g_events.push_back("LevelDirector awake"); }
    Wallet* wallet = nullptr;
};

// The scene installer binds the component that sits next to it.
struct LevelInstaller : Component, Installer {
    void InstallBindings(Container& c) override { c.Bind<LevelDirector>().FromComponent(GetGameObject()); }
};

struct Hud : Component, Injectable {
    void InjectFields(Injector& in) override {
        in.Get(wallet);
        in.Get(director);
        in.Get(container);
    }
    void Inject() override { g_events.push_back(GetName() + " injected"); }
    void Awake() override { g_events.push_back(GetName() + " awake, wired " + (wallet && director ? "yes" : "no")); }
    void Update() override { ++updates; }
    Wallet* wallet = nullptr;
    LevelDirector* director = nullptr;
    Container* container = nullptr;
    int updates = 0;
};

struct ChartInstaller : Installer {
    void InstallBindings(Container& c) override { c.Bind<Wallet>().AsSingle().NonLazy(); }
};

class SceneContextTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
};

TEST_F(SceneContextTest, LoadedSceneIsInstalledFromItsComponentsAndInjectedBeforeItWakes) {
    World world;
    Container project("Project");
    ChartInstaller chart;
    project.Install(chart);
    project.Start();

    Scene& scene = world.CreateScene("Game");
    SceneContext context(world, scene, &project);

    // A loader builds every root first, then finishes them.
    GameObject& hudRoot = world.BeginBuilding("Hud", nullptr, &scene);
    hudRoot.AddComponent<Hud>();
    GameObject& inactive = world.CreateGameObject("HiddenHud", &hudRoot);
    inactive.SetActive(false);
    Hud& hidden = inactive.AddComponent<Hud>();
    GameObject& levelRoot = world.BeginBuilding("Level", nullptr, &scene);
    levelRoot.AddComponent<LevelInstaller>();
    auto& director = levelRoot.AddComponent<LevelDirector>();
    EXPECT_TRUE(g_events.empty());

    world.FinishBuilding(hudRoot);
    world.FinishBuilding(levelRoot);

    EXPECT_EQ(g_events, (std::vector<std::string>{"LevelDirector injected", "Hud injected", "HiddenHud injected",
                                                  "Hud awake, wired yes", "LevelDirector awake"}));
    EXPECT_EQ(director.wallet, project.Resolve<Wallet>());
    EXPECT_EQ(hidden.director, &director) << "inactive objects are injected too";
    EXPECT_EQ(hidden.container, &context.GetContainer());
    EXPECT_EQ(project.TryResolve<LevelDirector>(), nullptr);
}

TEST_F(SceneContextTest, TemplatesInstantiatedLaterAreInjectedBeforeTheirFirstFrame) {
    World world;
    Container project("Project");
    project.Bind<Wallet>().AsSingle();
    project.Start();
    Scene& scene = world.CreateScene("Game");
    SceneContext context(world, scene, &project);
    GameObject& levelRoot = world.BeginBuilding("Level", nullptr, &scene);
    levelRoot.AddComponent<LevelInstaller>();
    levelRoot.AddComponent<LevelDirector>();
    world.FinishBuilding(levelRoot);
    world.Tick(0.016f);
    g_events.clear();

    // Through the scene hook (what a template loader gets by finishing its tree) ...
    GameObject& viaScene = world.BeginBuilding("Popup", nullptr, &scene);
    Hud& a = viaScene.AddComponent<Hud>();
    world.FinishBuilding(viaScene);
    // ... and explicitly through the container.
    Hud* b = nullptr;
    context.GetContainer().Instantiate([&]() -> GameObject& {
        GameObject& go = world.BeginBuilding("Banner", nullptr, &scene);
        b = &go.AddComponent<Hud>();
        return go;
    });
    world.Tick(0.016f);

    EXPECT_EQ(g_events, (std::vector<std::string>{"Popup injected", "Popup awake, wired yes", "Banner injected",
                                                  "Banner awake, wired yes"}));
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b->updates, 1);
}

TEST_F(SceneContextTest, SceneBuiltInCodeIsInjectedByStart) {
    World world;
    Container project("Project");
    project.Bind<Wallet>().AsSingle();
    project.Start();
    Scene& scene = world.CreateScene("Menu");
    GameObject& root = world.CreateGameObject("Director");
    root.AddComponent<LevelInstaller>();
    auto& director = root.AddComponent<LevelDirector>();
    SceneContext context(world, scene, &project);
    context.Start();
    EXPECT_EQ(director.wallet, project.Resolve<Wallet>());
    EXPECT_EQ(context.GetContainer().Resolve<LevelDirector>(), &director);
}

}  // namespace ditest_scene
