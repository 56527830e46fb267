// The boot sequence over the real project context, boot scene and game scenes; and the sequence's edge cases
// with a boot object built in code.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "boot/BootStrapper.h"
#include "boot/ProjectContext.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/common/TempDataDir.h"
#include "game/game/GameTestWorld.h"

namespace {

using namespace Corvane;

// Searches the root objects only and returns null both for an unknown scene and for an unknown
// name; deeper objects are reached with Find and a path.
Engine::GameObject* FindInScene(Engine::World& world, const std::string& scene, const std::string& name) {
    Engine::Scene* s = world.FindScene(scene);
    if (!s) return nullptr;
    for (Engine::GameObject* root : s->GetRootGameObjects())
        if (root->GetName() == name) return root;
    return nullptr;
}

TEST(BootSequenceTest, LoadsTheGameScenesWhileTheBarFillsThenFadesAndRemovesItself) {
    Common::Testing::TempDataDir dir;
    // Registration has to come before the scene is loaded, since the loader must know a
    // component's type to create it.
    Engine::RegisterRenderTypes();
    Engine::World world;
    Engine::AudioSystemSettings audio;
    // The audio system runs without opening a sound device, so the test does not depend on the
    // machine having one.
    audio.openDevice = false;
    world.AddSystem<Engine::AudioSystem>(audio);
    // The project context exists before the Boot scene is loaded, so its services are there for
    // the boot object.
    ProjectContext project(world);
    ASSERT_NE(Engine::SceneLoader::Load(world, "scenes/Boot"), nullptr);

    Engine::GameObject* boot = FindInScene(world, "Boot", "Boot");
    ASSERT_NE(boot, nullptr);
    // This reference turns false when the object is destroyed. The raw pointers taken below do
    // not, so they may be used only while it holds.
    Engine::Ref<Engine::GameObject> bootRef(boot);
    BootStrapper* strapper = boot->GetComponent<BootStrapper>();
    Engine::Image* bar = boot->Find("Overlay/LoadingBar")->GetComponent<Engine::Image>();
    Engine::CanvasGroup* overlay = boot->Find("Overlay")->GetComponent<Engine::CanvasGroup>();
    Engine::GameObject* basePicture = boot->Find("Overlay/BaseLoading");
    Engine::GameObject* newPicture = boot->Find("Overlay/NewUILoading");
    std::vector<float> progress;
    auto sub = strapper->OnProgressChanged.Subscribe([&](float p) { progress.push_back(p); });

    float lowestAlpha = 1.0f;
    // At most 120 frames of 1/60 s, that is 2 s of game time; the loop ends earlier once the boot
    // object has gone.
    for (int frame = 0; frame < 120 && bootRef; ++frame) {
        world.Tick(1.0f / 60.0f);
        // Asked again after the tick, because the tick itself may have destroyed the object and
        // left overlay, bar and the pictures dangling.
        if (bootRef) {
            lowestAlpha = std::min(lowestAlpha, overlay->alpha);
            if (frame == 1) {
                EXPECT_TRUE(basePicture->ActiveSelf());  // the previous layout's picture for the default config
                EXPECT_FALSE(newPicture->ActiveSelf());
            }
            if (!progress.empty()) {
                // The bar takes the announced value unchanged, so an exact comparison of floats
                // holds.
                EXPECT_EQ(bar->fillAmount, progress.back());
            }
        }
    }
    // Tells removal from a loop that merely ran out of frames.
    EXPECT_FALSE(bootRef);
    EXPECT_TRUE(BootStrapper::IsDone());
    EXPECT_LT(lowestAlpha, 0.05f);  // it reaches 0 in the frame the boot object is destroyed
    // An assertion and not an expectation, because front() and back() below are undefined on an
    // empty vector.
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Some value strictly between the ends shows that the bar really filled and did not jump from
    // 0 to 1, as it does when each scene is already loaded.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0.0f && p < 1.0f; }));

    ASSERT_NE(world.FindScene("Game"), nullptr);
    ASSERT_NE(world.FindScene("UI"), nullptr);
    // Only one of the two interface scenes is loaded, and the default config chooses the previous
    // one.
    EXPECT_EQ(world.FindScene("UI_New"), nullptr);
    // The interface scene's context falls back to the game scene's services.
    Engine::SceneContext* ui = project.ContextOf(*world.FindScene("UI"));
    ASSERT_NE(ui, nullptr);
    // Resolved through the interface scene's own container, so finding the manager proves the
    // fallback; asking the project would not.
    GameManager* game = ui->GetContainer().TryResolve<GameManager>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->gameState, GameState::Menu);
    LevelManager* levels = project.FindService<LevelManager>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->loadedLevel, 1);
    EXPECT_NE(levels->currentBuilding(), nullptr);
}

/// A boot object built in code, over the project services of the game tests.
struct CodeBoot {
    // Declared first and so destroyed last: the subscription below ends before the world that
    // holds the boot object does.
    GameTesting::GameTestWorld game;
    BootStrapper* strapper = nullptr;
    Engine::CanvasGroup* overlay = nullptr;
    Engine::GameObject* basePicture = nullptr;
    Engine::GameObject* newPicture = nullptr;
    std::vector<float> progress;
    Engine::Subscription sub;

    // The project services start first. All that the strapper reads is then set between
    // BeginBuilding and FinishBuilding, before it is injected and begins its work. Scenes that
    // should count as already loaded must be created by the test beforehand.
    void Build(std::vector<std::string> scenes) {
        game.project.Start();
        Engine::GameObject& boot = game.world.BeginBuilding("Boot", nullptr);
        strapper = &boot.AddComponent<BootStrapper>();
        strapper->scenes = std::move(scenes);
        strapper->m_LastUiSceneName = "OldUI";
        strapper->m_NewUiSceneName = "NewUI";
        overlay = &game.world.CreateGameObject("Overlay", &boot).AddComponent<Engine::CanvasGroup>();
        basePicture = &game.world.CreateGameObject("Base", &boot);
        newPicture = &game.world.CreateGameObject("New", &boot);
        strapper->m_BaseLoadingImage = basePicture;
        strapper->m_NewUILoadingImage = newPicture;
        // Subscribed before FinishBuilding, so that the opening 0 is recorded too.
        sub = strapper->OnProgressChanged.Subscribe([this](float p) { progress.push_back(p); });
        const Engine::Scene::Injector inject = game.project.InjectionHook();
        game.world.FinishBuilding(boot, &inject);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game.world.Tick(1.0f / 60.0f);
    }
};

TEST(BootSequenceTest, TheNewLayoutLoadsTheNewInterfaceSceneWithItsPicture) {
    CodeBoot boot;
    boot.game.config->shouldUseNewUI = true;
    boot.game.world.CreateScene("NewUI");  // already loaded: nothing to wait for
    boot.Build({});
    boot.Frames(1);
    // The list was built empty, so its one entry was added by the strapper itself according to
    // shouldUseNewUI.
    EXPECT_EQ(boot.strapper->scenes, std::vector<std::string>{"NewUI"});
    EXPECT_TRUE(boot.newPicture->ActiveSelf());
    EXPECT_FALSE(boot.basePicture->ActiveSelf());
}

TEST(BootSequenceTest, WithEverySceneLoadedTheProgressJumpsToOneAndTheOverlayFadesAtOnce) {
    CodeBoot boot;
    boot.game.world.CreateScene("Game");
    // The interface scene has to exist as well, because the strapper adds it to the list;
    // otherwise there would still be a scene to load.
    boot.game.world.CreateScene("OldUI");
    boot.Build({"Game"});
    // Taken while the object is alive; the strapper pointer cannot be asked once the object has
    // been destroyed.
    Engine::Ref<Engine::GameObject> object(&boot.strapper->GetGameObject());
    // Three frames are 0.05 s, still inside the first step's wait of 0.1 s.
    boot.Frames(3);
    EXPECT_EQ(boot.progress, std::vector<float>{0.0f});  // the first step waits 0.1 s
    // Eight frames in all are about 0.13 s, just past that wait, so the progress has reached 1 and
    // the fade has begun but cannot have ended.
    boot.Frames(5);
    EXPECT_EQ(boot.progress, (std::vector<float>{0.0f, 1.0f, 1.0f}));
    EXPECT_LT(boot.overlay->alpha, 1.0f);  // fading already
    // Thirty more frames are 0.5 s, which covers the fade of 0.4 s with some to spare.
    boot.Frames(30);
    EXPECT_FALSE(object);  // 0.4 s later the boot object is gone
}

}  // namespace
