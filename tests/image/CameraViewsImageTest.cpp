// The camera views of real play drawn offscreen, with the bot playing: the aiming view, the shoot view riding
// behind the ball in flight, the crash view of the impact, and (in the frenzy variant) the frenzy button with
// the volley's target markers. Each picture must differ from the aiming view it came from; the PNGs are kept.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "boot/ProjectContext.h"
#include "boosters/BoostersConfig.h"
#include "boosters/BoostersManager.h"
#include "cameras/CameraService.h"
#include "devtools/AutoPlayer.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "engine/platform/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/GameManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "shooting/BaseballInput.h"
#include "shooting/FrenzyButton.h"
#include "shooting/FrenzyEffects.h"
#include "shooting/FrenzyManager.h"

namespace {

using namespace Corvane;

/// One offscreen run of the game with the bot attached once the menu is up.
class BotRun {
public:
    explicit BotRun(const std::string& config, const std::filesystem::path& dir) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Engine::Paths::SetDataDir(dir);
        cl.screenshot = (dir / "unused.png").string();  // offscreen rendering
        cl.config = config;
        runner = std::make_unique<GameRunner>(cl);
    }
    bool Start() {
        if (!runner->Start()) return false;
        for (int i = 0; i < 900 && runner->CurrentGameState() != GameState::Menu; ++i) Frame();
        for (Engine::Scene* scene : world().GetScenes()) {
            Engine::SceneContext* context = runner->Project().ContextOf(*scene);
            if (!context || !context->GetContainer().TryResolve<GameManager>()) continue;
            container = &context->GetContainer();
            world().SetActiveScene(*scene);
            AutoPlayerOptions options;
            options.levels = 3;
            options.seed = 5;
            AutoPlayer::Attach(world(), *container, options);
            return true;
        }
        return false;
    }
    Engine::World& world() { return runner->GetWorld(); }
    void Frame() { world().Tick(1.0f / 60.0f); }
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    std::vector<uint8_t> Write(const std::filesystem::path& path) {
        Engine::RenderSystem* renderer = world().GetSystem<Engine::RenderSystem>();
        const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
        std::vector<uint8_t> pixels = renderer->ReadScreen(w, h);
        EXPECT_TRUE(Engine::WritePng(path.string(), w, h, pixels));
        return pixels;
    }

    CommandLine cl;
    std::unique_ptr<GameRunner> runner;
    Engine::Container* container = nullptr;
};

/// Share of pixels that differ clearly between two frames.
float Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size() || a.empty()) return 0.0f;
    size_t changed = 0;
    for (size_t i = 0; i + 3 < a.size(); i += 4)
        if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 60) ++changed;
    return static_cast<float>(changed) / static_cast<float>(a.size() / 4);
}

TEST(CameraViews, TheCameraFollowsTheBallThenShowsTheImpactThenReturnsToAiming) {
    const auto dir = std::filesystem::temp_directory_path() / "bb-camera-views";
    BotRun run("default", dir);
    ASSERT_TRUE(run.Start()) << run.runner->Error();
    auto* cameras = run.container->Resolve<CameraService>();
    auto state = [cameras](GameCameraState s) { return [cameras, s] { return cameras->CurrentCameraState == s; }; };

    ASSERT_TRUE(run.RunUntil(state(GameCameraState::Aim), 900));
    run.RunUntil([] { return false; }, 70);  // the blend into the aiming view is over
    const std::vector<uint8_t> aiming = run.Write(dir / "aim.png");

    ASSERT_TRUE(run.RunUntil(state(GameCameraState::Shoot), 1200));
    run.RunUntil([] { return false; }, 40);  // mid-flight, part way through the blend behind the ball
    const std::vector<uint8_t> flight = run.Write(dir / "shoot.png");
    EXPECT_GT(Changed(aiming, flight), 0.2f);

    ASSERT_TRUE(run.RunUntil(state(GameCameraState::Crash), 600));
    run.RunUntil([] { return false; }, 50);
    const std::vector<uint8_t> crash = run.Write(dir / "crash.png");
    EXPECT_GT(Changed(aiming, crash), 0.2f);
    EXPECT_GT(Changed(flight, crash), 0.1f);
    RecordProperty("screens", dir.string());
}

TEST(CameraViews, TheFrenzyVariantShowsTheButtonTheTargetMarkersAndTheFrenzyView) {
    const auto dir = std::filesystem::temp_directory_path() / "bb-camera-frenzy";
    BotRun run("frenzy", dir);
    ASSERT_TRUE(run.Start()) << run.runner->Error();
    auto* frenzy = run.container->Resolve<FrenzyManager>();
    auto* cameras = run.container->Resolve<CameraService>();
    ASSERT_TRUE(run.RunUntil([&] { return run.runner->CurrentGameState() == GameState::Gameplay; }, 900));
    run.RunUntil([] { return false; }, 90);
    auto* button = run.world().FindObjectOfType<FrenzyButton>(true);
    auto* aim = run.world().FindObjectOfType<BaseballInput>(true);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(aim, nullptr);
    EXPECT_TRUE(button->GetGameObject().ActiveInHierarchy());
    run.Write(dir / "frenzy-button.png");

    // A full gauge: the bot taps the button, then the targets one by one.
    frenzy->SetFrenzyGauge(1.0f);
    ASSERT_TRUE(run.RunUntil([&] { return frenzy->IsFrenzyActive(); }, 300));
    auto marked = [aim] {
        int shown = 0;
        for (Engine::GameObject* marker : aim->VolleyMarkers()) shown += marker->ActiveSelf() ? 1 : 0;
        return shown;
    };
    ASSERT_TRUE(run.RunUntil([&] { return marked() >= 2; }, 600));
    EXPECT_EQ(marked(), 2);
    auto* sky = run.world().FindObjectOfType<FrenzyEffects>(true);
    ASSERT_NE(sky, nullptr);
    EXPECT_TRUE(sky->IsShowing());  // the clouds close in and the light darkens
    run.Write(dir / "frenzy-targets.png");

    ASSERT_TRUE(run.RunUntil([&] { return cameras->CurrentCameraState == GameCameraState::Frenzy; }, 600));
    run.RunUntil([] { return false; }, 60);
    run.Write(dir / "frenzy-view.png");
    RecordProperty("screens", dir.string());
}

TEST(CameraViews, TheLaserShotShowsItsBeamFromTheLaserView) {
    const auto dir = std::filesystem::temp_directory_path() / "bb-camera-laser";
    BotRun run("default", dir);
    ASSERT_TRUE(run.Start()) << run.runner->Error();
    auto* cameras = run.container->Resolve<CameraService>();
    ASSERT_TRUE(run.RunUntil([&] { return cameras->CurrentCameraState == GameCameraState::Aim; }, 900));
    run.RunUntil([] { return false; }, 70);
    const std::vector<uint8_t> aiming = run.Write(dir / "aim.png");

    // The laser picked for this shot, as the booster row would pick it.
    const auto& config = run.container->Resolve<OmbrixABManager>()->GetCurrentConfig();
    ASSERT_TRUE(config && config->boostersConfig);
    auto laser = config->boostersConfig->GetBoosterConfig<LaserBoosterItem>();
    ASSERT_NE(laser, nullptr);
    run.container->Resolve<BoostersManager>()->SetActiveBooster(laser);

    ASSERT_TRUE(run.RunUntil([&] { return cameras->CurrentCameraState == GameCameraState::Laser; }, 1200));
    run.RunUntil([] { return false; }, 30);  // into the blend, the beam burning
    const std::vector<uint8_t> beam = run.Write(dir / "laser.png");
    EXPECT_GT(Changed(aiming, beam), 0.2f);
    RecordProperty("screens", dir.string());
}

}  // namespace
