// Scene composition: installer components, component bindings and injection before the first frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/di/SceneContext.h"

namespace ditest_scene {

using namespace Engine;

// Records injections and awakenings in one list, because these tests are about their order across
// objects. The fixture clears it before each test.
std::vector<std::string> g_events;

struct Wallet : Injectable {};

// Both a component living in the scene and an injection target, so it can be bound for others and
// also receives its own wallet.
struct LevelDirector : Component, Injectable {
    void InjectFields(Injector& in) override { in.Get(wallet); }
    void Inject() override { g_events.push_back("LevelDirector injected"); }
    void Awake() override { g_events.push_back("LevelDirector awake"); }
    Wallet* wallet = nullptr;
};

// The scene installer binds the component that sits next to it.
struct LevelInstaller : Component, Installer {
    // Binds the component found on the installer's own object, so a LevelDirector has to sit on
    // the same GameObject.
    void InstallBindings(Container& c) override { c.Bind<LevelDirector>().FromComponent(GetGameObject()); }
};

struct Hud : Component, Injectable {
    void InjectFields(Injector& in) override {
        in.Get(wallet);
        in.Get(director);
        in.Get(container);
    }
    void Inject() override { g_events.push_back(GetName() + " injected"); }
    void Awake() override {
        // Checks the pointers at the moment of waking: "yes" means that injection came first.
        g_events.push_back(GetName() + " awake, wired " + (wallet && director ? "yes" : "no"));
    }
    void Update() override { ++updates; }
    Wallet* wallet = nullptr;
    LevelDirector* director = nullptr;
    Container* container = nullptr;
    int updates = 0;
};

// Moves its object behind its siblings while it is injected, as a control that must draw on top does.
struct Jumper : Component, Injectable {
    void Inject() override {
        g_events.push_back(GetName() + " injected");
        // Changes the parent's child order while the injection pass is going through those
        // children.
        GetGameObject().SetAsLastSibling();
    }
};

// A plain installer, not a component: the tests pass it to the project container by hand.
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
    // Created before any object exists, so that it is in place when the first root is finished.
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

    // Finishing the first root already composes the whole scene. LevelInstaller sits on the second
    // root, yet its director must be bound and injected before Hud wakes.
    world.FinishBuilding(hudRoot);
    world.FinishBuilding(levelRoot);

    // HiddenHud has an injected line but no awake line, since its object is inactive.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"LevelDirector injected", "Hud injected", "HiddenHud injected",
                                        "Hud awake, wired yes", "LevelDirector awake"}));
    EXPECT_EQ(director.wallet, project.Resolve<Wallet>());
    EXPECT_EQ(hidden.director, &director) << "inactive objects are injected too";
    EXPECT_EQ(hidden.container, &context.GetContainer());
    EXPECT_EQ(project.TryResolve<LevelDirector>(), nullptr);
}

// The children start as First, Jumper, Coins, Options. When Jumper moves itself from index 1 to
// the end, Coins slides into index 1, and a walk that simply went on to index 2 would miss it.
TEST_F(SceneContextTest, AChildMovingAmongItsSiblingsWhileInjectedSkipsNoneOfThem) {
    World world;
    Container project("Project");
    ChartInstaller chart;
    project.Install(chart);
    project.Start();
    Scene& scene = world.CreateScene("Game");
    SceneContext context(world, scene, &project);
    GameObject& menu = world.BeginBuilding("Menu", nullptr, &scene);
    menu.AddComponent<LevelInstaller>();
    menu.AddComponent<LevelDirector>();
    world.CreateGameObject("First", &menu).AddComponent<Hud>();
    world.CreateGameObject("Jumper", &menu).AddComponent<Jumper>();
    world.CreateGameObject("Coins", &menu).AddComponent<Hud>();
    world.CreateGameObject("Options", &menu).AddComponent<Hud>();
    world.FinishBuilding(menu);
    for (const char* name : {"First", "Jumper", "Coins", "Options"})
        EXPECT_NE(std::find(g_events.begin(), g_events.end(), std::string(name) + " injected"), g_events.end()) << name;
}

TEST_F(SceneContextTest, LoadedSceneFilesAndTemplatesAreInjectedBeforeTheirFirstFrame) {
    // A real scene file, loaded the way the game loads its scenes: the built hook composes the scene.
    const std::filesystem::path previousAssets = Paths::AssetsDir();
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("di_scene_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(assets / "scenes");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader reads it.
    std::ofstream(assets / "scenes" / "Game.json") << R"({"name": "Game", "objects": [
        {"name": "Hud", "components": [{"type": "DiTestHud"}]},
        {"name": "Level", "components": [{"type": "DiTestLevelInstaller"}, {"type": "DiTestLevelDirector"}]}]})";
    Paths::SetAssetsDir(assets);

    World world;
    Container project("Project");
    project.Bind<Wallet>().AsSingle();
    project.Start();
    std::unique_ptr<SceneContext> context;
    // The hook is global and refers to locals of this test, so it is removed right after the load.
    SceneLoader::SetBuiltHook(
        [&](Scene& s) { context = std::make_unique<SceneContext>(world, s, &project); });
    Scene* scene = SceneLoader::Load(world, "scenes/Game");
    SceneLoader::SetBuiltHook(nullptr);
    Paths::SetAssetsDir(previousAssets);
    std::filesystem::remove_all(assets);
    // Checked only after the hook, the assets folder and the temporary files have been put back,
    // because a failed ASSERT leaves the test at once.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(g_events, (std::vector<std::string>{"LevelDirector injected", "Hud injected",
                                                  "Hud awake, wired yes", "LevelDirector awake"}));

    // Templates: through the scene's hook when placed in the scene, through the container anywhere.
    g_events.clear();
    Template popup{"templates/Popup",
                   Json::parse(R"({"name": "Popup", "components": [{"type": "DiTestHud"}]})")};
    // Popup goes into the composed scene, where the plain Instantiate call is enough to get it
    // injected.
    InstantiateParams inScene;
    inScene.scene = scene;
    GameObject* a = Instantiate(world, popup, inScene);
    InstantiateParams elsewhere;
    elsewhere.scene = &world.CreateScene("Overlay");  // a scene without a context
    // The same template is used again under another name so that the log can tell the two
    // instances apart.
    popup.root["name"] = "Banner";
    // The Overlay scene has no context, so injection has to come from the container that does the
    // instantiating.
    GameObject* b = context->GetContainer().Instantiate(world, popup, elsewhere);
    ASSERT_TRUE(a && b);
    world.Tick(0.016f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"Popup injected", "Popup awake, wired yes",
                                                  "Banner injected", "Banner awake, wired yes"}));
    // One Tick gives one Update, so Banner took part in the first frame after it was made.
    EXPECT_EQ(b->GetComponent<Hud>()->updates, 1);
    EXPECT_EQ(b->GetComponent<Hud>()->container, &context->GetContainer());
    // Unloads while the context is still alive, so its later destruction has to cope with a scene
    // that is already gone.
    world.UnloadScene(*scene);  // the scene goes before its context
}

// Here the objects exist before the context and no FinishBuilding call follows, so Start() has to
// trigger installing and injecting.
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
    // FromComponent hands out the component already in the scene and does not create another.
    EXPECT_EQ(context.GetContainer().Resolve<LevelDirector>(), &director);
}

}  // namespace ditest_scene

// These names are the "type" strings in the JSON of the scene file test, so both sides must change
// together.
BB_REFLECT_NAMED(ditest_scene::Hud, "DiTestHud") {}
BB_REFLECT_NAMED(ditest_scene::LevelDirector, "DiTestLevelDirector") {}
BB_REFLECT_NAMED(ditest_scene::LevelInstaller, "DiTestLevelInstaller") {}
