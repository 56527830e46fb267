// A short level played through the input path with the game's own sounds template, recorded through SDL's
// disk audio driver in step with game time: the shot, the explosion and the win jingle are heard when they
// happen, the mix never reaches full scale, and the sounds switch off records silence. The same run checks
// the haptics of the shot, the hit and the collapse on a recording device, and none with the switch off.
#include "ShootingFixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <fstream>

#include "common/sound/SoundsConfig.h"
#include "common/vibration/VibrationManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/haptics/RecordingHapticsBackend.h"

namespace shooting_e2e {
namespace {

/// Binds the vibration service in the test's game scene (the core installer does it in the game).
class VibrationInstaller : public Engine::Component, public Engine::Installer {
public:
    void InstallBindings(Engine::Container& c) override { c.Bind<VibrationManager>().AsSingle().NonLazy(); }
};

struct Recording {
    std::vector<float> samples;  ///< interleaved stereo
    int rate = 0;
    double shot = -1, explosion = -1, won = -1;  ///< audio-clock seconds of the events
    std::vector<Engine::HapticType> haptics;
    bool wonWithStars = false;

    /// RMS of both channels over [from, from + seconds).
    double Rms(double from, double seconds) const {
        const size_t a = static_cast<size_t>(std::max(0.0, from) * rate) * 2;
        const size_t b = std::min(samples.size(), static_cast<size_t>((from + seconds) * rate) * 2);
        double sum = 0.0;
        for (size_t i = a; i < b; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0.0;
    }
    float Peak() const {
        float peak = 0.0f;
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        return peak;
    }
    /// The median of the 0.25 s windows in [from, to): the bed of ambience and loops of play that the
    /// events must stand out of.
    double Bed(double from, double to) const {
        std::vector<double> windows;
        for (double t = std::max(0.0, from); t + 0.25 < to; t += 0.25) windows.push_back(Rms(t, 0.25));
        if (windows.empty()) return 0.0;
        std::sort(windows.begin(), windows.end());
        return windows[windows.size() / 2];
    }
};

/// Plays the level with the sounds and vibration switches set to `switchesOn`, to its end or (`wholeLevel`
/// false) to a second after the first hit.
Recording PlayRecorded(bool switchesOn, bool wholeLevel, const std::filesystem::path& file) {
    Recording rec;
    std::filesystem::remove(file);
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);  // the driver takes buffers as fast as the game fills them
    {
        GameHarness game;
        Engine::AudioSystemSettings audio;
        audio.device.sampleRate = 48000;
        audio.paceToDevice = true;
        Engine::AudioSystem& system = game.world.AddSystem<Engine::AudioSystem>(audio);
        EXPECT_EQ(system.DriverName(), "disk");
        rec.rate = system.GetMixer().SampleRate();
        auto device = std::make_unique<Engine::Haptics>(std::make_unique<Engine::RecordingHapticsBackend>(true));
        Engine::Haptics& haptics = *device;
        game.world.AddSystem(std::move(device), typeid(Engine::Haptics));
        std::string error;
        game.config->soundsConfig = Engine::Resources::Load<SoundsConfig>("configs/SoundsConfig", &error);
        EXPECT_NE(game.config->soundsConfig, nullptr) << error;
        game.extendScene = [](Engine::GameObject& root) { root.AddComponent<VibrationInstaller>(); };
        game.Boot();
        // The game's own sounds template, injected by the composed game scene.
        Engine::InstantiateParams params;
        params.scene = game.world.FindScene("Game");
        EXPECT_NE(Engine::Instantiate(game.world, "templates/Sounds", params), nullptr);
        game.save->SetSoundsEnabled(switchesOn);
        game.save->SetVibrationsEnabled(switchesOn);

        Engine::SubscriptionSet subs;
        subs += game.cannon->OnProjectileShoot.Subscribe([&](CannonBall*, const Trajectory&) {
            if (rec.shot < 0) rec.shot = system.ClockSeconds();
        });
        subs += CannonBall::OnTargetHit.Subscribe([&](CannonBall*, const Trajectory&) {
            if (rec.explosion < 0) rec.explosion = system.ClockSeconds();
        });
        subs += game.game->OnLevelCompleted.Subscribe([&](int, int stars, int, int, int) {
            rec.won = system.ClockSeconds();
            rec.wonWithStars = stars > 0;
        });
        game.Seconds(0.5f);
        game.TapButton(game.playButton);
        const glm::vec3 base = game.levels->targetObject->GetTransform().GetPosition() + glm::vec3(0, 0.6f, 0);
        for (int shot = 0; shot < 4 && rec.won < 0 && (wholeLevel || rec.explosion < 0); ++shot) {
            game.RunUntil([&] { return game.game->roundState == RoundState::Aiming || rec.won >= 0 ||
                                       game.fades->view->IsWaitingForTap(); }, 30.0f);
            if (game.fades->view->IsWaitingForTap()) {
                game.Seconds(0.5f);
                game.TapCentre();
                game.Seconds(0.5f);
            }
            if (rec.won >= 0 || game.game->gameState != GameState::Gameplay) break;
            if (game.game->roundState != RoundState::Aiming) continue;
            game.Shoot(game.BarsFor(base));
            game.RunUntil([&] { return game.fades->view->IsWaitingForTap() || game.game->roundState == RoundState::Aiming; }, 30.0f);
        }
        if (wholeLevel && rec.won < 0 &&
            game.RunUntil([&] { return game.fades->view->IsWaitingForTap() || game.completed->IsShown(); }, 30.0f)) {
            if (!game.completed->IsShown()) game.TapCentre();
            // The star screen counts the stars; its continue completes the level.
            if (game.RunUntil([&] { return game.completed->IsShown(); }, 5.0f)) {
                game.Seconds(2.5f);
                game.TapButton(game.completed->ContinueButton());
            }
            game.RunUntil([&] { return rec.won >= 0; }, 5.0f);
        }
        game.Seconds(wholeLevel ? 2.5f : 1.0f);  // the jingle plays out
        for (const Engine::HapticRequest& r : haptics.Requests())
            if (r.played) rec.haptics.push_back(r.type);
    }  // the world closes the device: the file is complete
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rec.samples.resize(bytes.size() / sizeof(float));
    std::memcpy(rec.samples.data(), bytes.data(), rec.samples.size() * sizeof(float));
    return rec;
}

TEST(SoundMix, AWonLevelIsHeardAtItsEventsAndTheSwitchSilencesIt) {
    const auto dir = std::filesystem::temp_directory_path();
    const Recording on = PlayRecorded(true, true, dir / "bb-mix-on.raw");
    ASSERT_GT(on.rate, 0);
    ASSERT_GE(on.shot, 0.0) << "no shot was fired";
    ASSERT_GE(on.explosion, on.shot) << "the castle was not hit";
    ASSERT_GE(on.won, on.explosion) << "the level was not won";
    EXPECT_TRUE(on.wonWithStars);
    ASSERT_GT(on.samples.size(), static_cast<size_t>(on.won * on.rate * 2)) << "the recording stops early";

    const double bed = on.Bed(on.shot - 2.0, on.won);
    EXPECT_GT(bed, 0.001) << "no ambience under play";
    const double shot = on.Rms(on.shot, 0.3), explosion = on.Rms(on.explosion, 0.4), won = on.Rms(on.won, 1.0);
    RecordProperty("rms", ::testing::PrintToString(std::vector<double>{bed, shot, explosion, won}));
    RecordProperty("peak", std::to_string(on.Peak()));
    for (const auto& [name, rms] : {std::pair{"shot", shot}, std::pair{"explosion", explosion}, std::pair{"jingle", won}}) {
        EXPECT_GT(rms, 0.02) << name << " is not audible";  // about -34 dBFS
        EXPECT_GT(rms, 2.0 * bed) << name << " does not stand out of the ambience";
    }
    EXPECT_LT(on.Peak(), 0.99f) << "the mix clips";

    // Haptics: a medium knock per shot, a heavy one at the hit, light taps as the tower falls.
    using H = Engine::HapticType;
    EXPECT_NE(std::find(on.haptics.begin(), on.haptics.end(), H::MediumImpact), on.haptics.end());
    EXPECT_NE(std::find(on.haptics.begin(), on.haptics.end(), H::HeavyImpact), on.haptics.end());
    EXPECT_NE(std::find(on.haptics.begin(), on.haptics.end(), H::LightImpact), on.haptics.end());

    const Recording off = PlayRecorded(false, false, dir / "bb-mix-off.raw");
    ASSERT_GE(off.explosion, 0.0) << "the castle was not hit";
    ASSERT_GT(off.samples.size(), static_cast<size_t>(off.rate));
    EXPECT_EQ(off.Peak(), 0.0f) << "the sounds switch is off";
    EXPECT_TRUE(off.haptics.empty());
}

}  // namespace
}  // namespace shooting_e2e
