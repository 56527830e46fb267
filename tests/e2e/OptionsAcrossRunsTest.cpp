// The options switches through the real program's scenes: a player taps the gear and both switches off, the
// game restarts on the same data folder, the switches still show off, and a level played then starts no
// sound and asks for no haptics. The first run, with the switches on, is the control: its level is heard and
// felt.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "boot/ProjectContext.h"
#include "devtools/AutoPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "progression/SaveManager.h"
#include "shooting/CannonController.h"
#include "ui/FadeManager.h"
#include "ui/TransitionToggle.h"
#include "ui/menus/MenuWindows.h"
#include "ui/menus/OptionsWindow.h"

namespace {

using namespace Corvane;

/// One headless run of the program on `data`, on a device with haptics.
class OptionsRun {
public:
    explicit OptionsRun(const std::filesystem::path& data) {
        Engine::Paths::SetDataDir(data);
        CommandLine cl;
        cl.headless = true;
        _runner = std::make_unique<GameRunner>(cl);
        // The world's first haptics service is the one the game asks: a phone that can vibrate.
        auto device = std::make_unique<Engine::Haptics>(std::make_unique<Engine::RecordingHapticsBackend>(true));
        haptics = device.get();
        _runner->GetWorld().AddSystem(std::move(device), typeid(Engine::Haptics));
        EXPECT_TRUE(_runner->Start()) << _runner->Error();
    }
    ~OptionsRun() { _runner->GetWorld().BroadcastApplicationQuit(); }  // the store saves, as on closing the game

    Engine::World& World() { return _runner->GetWorld(); }
    /// Ticks one frame and keeps the largest number of mixer voices heard so far.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            World().Tick(1.0f / 60.0f);
            if (auto* audio = World().GetSystem<Engine::AudioSystem>()) {
                float volume = 0.0f;
                const bool muted = audio->GetMixer().GetFloat("Volume", volume) && volume <= -80.0f;
                if (!muted) maxAudibleVoices = std::max(maxAudibleVoices, audio->GetMixer().ActiveVoices());
            }
        }
    }
    bool ToMenu() {
        for (int i = 0; i < 900 && _runner->CurrentGameState() != GameState::Menu; ++i) Frames(1);
        Frames(60);
        return _runner->CurrentGameState() == GameState::Menu;
    }
    /// A finger's tap on the middle of the control.
    void Tap(Engine::GameObject& control) {
        glm::vec3 c[4];
        control.GetComponent<Engine::RectTransform>()->GetWorldCorners(c);
        const glm::vec2 at = glm::vec2(c[0] + c[2]) * 0.5f;
        Engine::Input::PointerDown(0, at);
        Frames(2);
        Engine::Input::PointerUp(0, at);
        Frames(30);
    }
    UI::OptionsWindow& Options() { return *World().FindObjectOfType<UI::OptionsWindow>(true); }
    Engine::GameObject& Menu() { return World().FindObjectOfType<UI::MainMenu>(true)->GetGameObject(); }
    SaveManager& Save() { return *_runner->Project().FindService<SaveManager>(); }
    /// The bot plays one level through the same touches; true when it finished it.
    bool PlayOneLevel() {
        for (Engine::Scene* scene : World().GetScenes()) {
            Engine::SceneContext* context = _runner->Project().ContextOf(*scene);
            if (!context || !context->GetContainer().TryResolve<CannonController>()) continue;
            World().SetActiveScene(*scene);
            AutoPlayerOptions options;
            options.levels = 1;
            AutoPlayer& bot = AutoPlayer::Attach(World(), context->GetContainer(), options);
            for (int i = 0; i < 60 * 120 && bot.LevelsFinished() < 1 && !bot.Failed(); ++i) Frames(1);
            return bot.LevelsFinished() == 1;
        }
        return false;
    }

    Engine::Haptics* haptics = nullptr;
    int maxAudibleVoices = 0;

private:
    std::unique_ptr<GameRunner> _runner;
};

TEST(OptionsAcrossRuns, SwitchesTurnedOffByTouchStayOffAfterARestartAndSilenceTheGame) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bb-e2e-options-XXXXXX").string();
    const std::filesystem::path data = ::mkdtemp(pattern.data());
    {
        OptionsRun run(data);
        ASSERT_TRUE(run.ToMenu());
        ASSERT_TRUE(run.PlayOneLevel());
        EXPECT_GT(run.maxAudibleVoices, 0) << "the control level was not heard";
        EXPECT_GT(run.haptics->RequestCount(), 0u) << "the control level was not felt";
        ASSERT_TRUE(run.ToMenu());

        Engine::GameObject* gear = run.Menu().Find("OptionsButton");
        ASSERT_NE(gear, nullptr);
        run.Tap(*gear);
        ASSERT_TRUE(run.Options().isOpen());
        UI::OptionsWindow& options = run.Options();
        Engine::GameObject* sounds = options.GetGameObject().Find("Panel/Rows/Sounds");
        Engine::GameObject* vibrations = options.GetGameObject().Find("Panel/Rows/Vibrations");
        ASSERT_TRUE(sounds && sounds->ActiveInHierarchy());
        ASSERT_TRUE(vibrations && vibrations->ActiveInHierarchy()) << "a phone with haptics offers the switch";
        EXPECT_TRUE(options.soundsToggle->IsEnabled());
        run.Tap(*sounds);
        run.Tap(*vibrations);
        EXPECT_FALSE(run.Save().SoundsEnabled());
        EXPECT_FALSE(run.Save().VibrationsEnabled());
        run.Tap(*options.GetGameObject().Find("Panel/Close"));
        EXPECT_FALSE(run.Options().isOpen());
    }
    {
        OptionsRun run(data);
        ASSERT_TRUE(run.ToMenu());
        EXPECT_FALSE(run.Save().SoundsEnabled());
        EXPECT_FALSE(run.Save().VibrationsEnabled());
        run.Tap(*run.Menu().Find("OptionsButton"));
        EXPECT_FALSE(run.Options().soundsToggle->IsEnabled());
        EXPECT_FALSE(run.Options().vibrationToggle->IsEnabled());
        run.Tap(*run.Options().GetGameObject().Find("Panel/Close"));
        run.maxAudibleVoices = 0;
        run.haptics->ClearRequests();
        ASSERT_TRUE(run.PlayOneLevel());
        EXPECT_EQ(run.maxAudibleVoices, 0) << "a sound was heard with the sounds switch off";
        EXPECT_EQ(run.haptics->RequestCount(), 0u) << "a haptic was asked for with the vibrations switch off";
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

}  // namespace
