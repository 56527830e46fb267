// The small boot services: launch counting, shadow quality, application events saving the store, prewarm.
#include <gtest/gtest.h>

#include "boot/ApplicationEventsManager.h"
#include "boot/PrewarmManager.h"
#include "boot/QualityManager.h"
#include "boot/SessionManager.h"
#include "boot/StorageApplicationEvents.h"
#include "common/pools/ObjectPool.h"
#include "common/pools/ObjectPoolManager.h"
#include "common/pools/PrewarmConfig.h"
#include "common/storage/PersistentStorage.h"
#include "engine/render/RenderSettings.h"
#include "game/game/GameTestWorld.h"

namespace {

using namespace Corvane;
using GameTesting::GameTestWorld;

// Starts small services in a dependency container, as the game would, and checks their effect on
// state outside them: the save folder, the global quality settings and the object pools. Services
// bound NonLazy do their work during Start(), so configuration has to be in place before that
// call. Where saving matters, the tests read the value back through a second store object, which
// shares nothing with the first but the data folder.
TEST(SessionManagerTest, CountsLaunchesThroughTheStore) {
    Common::Testing::TempDataDir dir;
    // One pass stands for one launch: container and services are new, while the folder outside the
    // loop persists, so the count reads 1, 2, 3.
    for (int launch = 1; launch <= 3; ++launch) {
        Engine::Container c;
        c.Bind<Common::PersistentStorage>().AsSingle().NonLazy();
        c.Bind<SessionManager>().AsSingle().NonLazy();
        c.Start();
        SessionManager& session = *c.Resolve<SessionManager>();
        EXPECT_EQ(session.GetCurrentSession(), launch);
        EXPECT_EQ(session.IsFirstSession(), launch == 1);
        // Hands this pass's count to the next one, whose store is a different object.
        c.Resolve<Common::PersistentStorage>()->Save();
    }
}

TEST(QualityManagerTest, ShadowsFollowTheConfigurationAcrossQualityLevels) {
    for (bool shadows : {true, false}) {
        GameTestWorld game;
        // Has to precede Start(), which creates the service; the check right after Start() runs
        // before anything resolves it.
        game.config->shadows = shadows;
        game.project.Bind<QualityManager>().AsSingle().NonLazy();
        game.project.Start();
        const auto expected = shadows ? Engine::ShadowQuality::HardOnly : Engine::ShadowQuality::Disable;
        EXPECT_EQ(Engine::QualitySettings::shadows, expected);
        QualityManager& quality = *game.project.Resolve<QualityManager>();
        for (int level : {0, 1, 2}) {
            quality.SetQualityLevel(level);
            EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), level);
            // Checked after each switch, because a level change must not replace the configured
            // shadow setting with one of its own.
            EXPECT_EQ(Engine::QualitySettings::shadows, expected) << "level " << level;
        }
    }
}

// World broadcasts reach the component, whose events lead to the bound store being saved. The
// marker is changed in memory before a broadcast, so the value on disk tells whether that
// broadcast caused a save.
TEST(ApplicationEventsTest, TheStoreSavesWhenSentToTheBackgroundAndOnQuitOnly) {
    Common::Testing::TempDataDir dir;
    Engine::World world;
    Engine::GameObject& object = world.CreateGameObject("Project");
    ApplicationEventsManager& events = object.AddComponent<ApplicationEventsManager>();
    Engine::Container c;
    c.Bind<ApplicationEventsManager>().FromInstance(&events);
    c.Bind<Common::PersistentStorage>().AsSingle().NonLazy();
    c.Bind<StorageApplicationEvents>().AsSingle().NonLazy();
    c.Start();
    Common::PersistentStorage& storage = *c.Resolve<Common::PersistentStorage>();
    // Records focus events, which proves the broadcast arrived; without it, an unchanged save
    // could simply mean that nothing was delivered.
    std::vector<bool> focus;
    auto sub = events.onApplicationFocus.Subscribe([&](bool f) { focus.push_back(f); });
    // A new store sees only what was written to the folder, not the value pending in `storage`; a
    // marker not yet saved reads as 0.
    auto stored = [] { return Common::PersistentStorage().GetInt("marker"); };

    storage.SetInt("marker", 1);
    world.BroadcastApplicationPause(false);  // coming back saves nothing
    EXPECT_EQ(stored(), 0);
    world.BroadcastApplicationPause(true);
    EXPECT_EQ(stored(), 1);
    // Differs from the saved 1, so losing focus must leave 1 on disk and quitting must bring it to
    // 2.
    storage.SetInt("marker", 2);
    world.BroadcastApplicationFocus(false);
    EXPECT_EQ(focus, std::vector<bool>{false});
    EXPECT_EQ(stored(), 1);
    world.BroadcastApplicationQuit();
    EXPECT_EQ(stored(), 2);
}

TEST(PrewarmManagerTest, FillsThePoolsWithItsConfigurationWhenInjected) {
    Engine::World world;
    Engine::GameObject& root = world.CreateGameObject("Pools");
    Engine::Container c;
    c.Bind<Common::ObjectPoolService>().To<Common::ObjectPoolManager>().AsSingle().WithArguments(&root.GetTransform());
    c.Start();
    auto tmpl = std::make_shared<Engine::Template>();
    tmpl->path = "tests/Spark";
    tmpl->root = Engine::Json::parse(R"({"name": "Spark"})");
    // The object stays under construction until FinishBuilding, which leaves room to set the
    // component's configuration before injection triggers the prewarm.
    Engine::GameObject& object = world.BeginBuilding("Prewarm", nullptr);
    PrewarmManager& prewarm = object.AddComponent<PrewarmManager>();
    prewarm.config = std::make_shared<Common::PrewarmConfig>();
    prewarm.config->list.push_back({tmpl, 4});
    const Engine::Scene::Injector inject = c.InjectionHook();
    world.FinishBuilding(object, &inject);
    // The cast relies on the binding above, which maps the service interface to ObjectPoolManager.
    auto* pools = static_cast<Common::ObjectPoolManager*>(c.Resolve<Common::ObjectPoolService>());
    ASSERT_NE(pools->FindPool(*tmpl), nullptr);
    EXPECT_EQ(pools->FindPool(*tmpl)->Count(), 4);
}

}  // namespace
