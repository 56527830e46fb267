// The game's sounds and haptics over the real game manager, save manager, mixer and haptics service: which
// clips the controller starts at the game's events, the sounds and vibration switches, and the collapse rules
// that bound the rumbles and taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boosters/BoostersManager.h"
#include "boosters/PerksManager.h"
#include "boot/ApplicationEventsManager.h"
#include "common/sound/SoundPlayer.h"
#include "common/sound/SoundPlayerWithCrossfade.h"
#include "common/sound/SoundsConfig.h"
#include "common/sound/SoundsController.h"
#include "common/vibration/VibrationManager.h"
#include "destruction/DestructibleObjectElement.h"
#include "destruction/ExplosiveBarrel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/tween/TweenManager.h"
#include "game/GameManager.h"
#include "game/game/GameTestWorld.h"
#include "progression/CurrencyManager.h"
#include "shooting/BaseballInput.h"
#include "shooting/CannonBall.h"
#include "shooting/Trajectory.h"

namespace {

using namespace Corvane;

/// Records the clips it is asked to start (and plays them).
class RecordingPlayer : public Common::SoundPlayer {
public:
    // The base call still plays the clip, so the real voice handling runs under the recorder.
    std::vector<std::string> started;
    int PlayClip(const Clip& clip, float volume, float pitch, bool oneShot, bool looping) override {
        // The name is noted before the base player runs, so a request counts as started whatever
        // PlayClip returns. A null clip is listed as "(none)", so a missing config entry shows up
        // in the comparison instead of crashing here.
        started.push_back(clip ? clip->Name() : "(none)");
        return SoundPlayer::PlayClip(clip, volume, pitch, oneShot, looping);
    }
};

// 4800 mono samples at 48000 Hz make a clip of 0.1 s. The tests tell clips apart by name alone.
std::shared_ptr<Engine::AudioClip> Clip(const std::string& name) {
    return std::make_shared<Engine::AudioClip>(name, std::vector<float>(4800, 0.1f), 1, 48000);
}

/// One game scene with the game manager, the sounds controller on its three players and the vibration
/// service on a recording device.
struct SoundsWorld {
    GameTesting::GameTestWorld game;
    // These pointers don't own anything; the objects belong to the world inside `game`. `haptics`
    // is set in the constructor, the others stay null until Boot().
    Engine::Haptics* haptics = nullptr;
    GameManager* gm = nullptr;
    SoundsController* sounds = nullptr;
    VibrationManager* vibration = nullptr;
    RecordingPlayer* effects = nullptr;
    RecordingPlayer* ambience = nullptr;
    Common::SoundPlayerWithCrossfade* loops = nullptr;

    // The constructor only fills the configs and adds the engine systems. Boot() is a separate
    // step so that a test can change the save's switches before the controller and the vibration
    // service start.
    explicit SoundsWorld(bool hapticsSupported = true) {
        Engine::AudioSystemSettings audio;
        // The tests need no sound card: they look at sources, started clips and the mixer.
        audio.openDevice = false;
        game.world.AddSystem<Engine::AudioSystem>(audio);
        Engine::TweenManager::Of(game.world);
        auto device = std::make_unique<Engine::Haptics>(std::make_unique<Engine::RecordingHapticsBackend>(hapticsSupported));
        // The raw pointer has to be taken before the move below, which leaves `device` empty.
        haptics = device.get();
        game.world.AddSystem(std::move(device), typeid(Engine::Haptics));
        auto config = std::make_shared<SoundsConfig>();
        // Each single-clip field gets a clip with its own name through a pointer to member, so a
        // test can read from the recorded string which field the controller used.
        for (auto [field, name] : std::initializer_list<std::pair<SoundsConfig::Clip SoundsConfig::*, const char*>>{
                 {&SoundsConfig::aimingLoop, "aimingLoop"}, {&SoundsConfig::aimingOut, "aimingOut"},
                 {&SoundsConfig::hitCannonball, "hit"}, {&SoundsConfig::explosionCannonball, "explosion"},
                 {&SoundsConfig::explosionBoosterExplosion, "boosterExplosion"}, {&SoundsConfig::rumbleNormal, "rumble"},
                 {&SoundsConfig::explosionTntPerfect, "tntPerfect"}, {&SoundsConfig::rumblePerfectExplosion, "rumblePerfect"},
                 {&SoundsConfig::explosionTntTriggered, "tntChain"}, {&SoundsConfig::rumbleExplosion, "rumbleTnt"},
                 {&SoundsConfig::startGameJingle, "start"}, {&SoundsConfig::wonGameJingle, "won"},
                 {&SoundsConfig::lostGameJingle, "lost"}})
            (*config).*field = Clip(name);
        // With a single entry in the list, a rumble picked from it can only be "fall", whatever
        // way it is picked.
        config->singleRumbles = {Clip("fall")};
        config->ingameAmbientSounds = {Clip("sea"), Clip("wind")};
        game.config->soundsConfig = config;
        // The level content is the bare minimum: one castle root without pieces and an empty
        // island, put in place as templates under the paths that the levels config names below.
        GameTesting::GameTestWorld::PutTemplate("tests/sounds/castle", R"({"name": "Castle", "components": [{"type": "DestructibleObjectRoot", "minHealthTreshold": 0.5}]})");
        GameTesting::GameTestWorld::PutTemplate("tests/sounds/enviro", R"({"name": "Island"})");
        auto levels = std::make_shared<LevelsConfig>();
        levels->castles.push_back({"tests/sounds/castle", {{5, 4, 2}}});
        levels->enviros.push_back({"tests/sounds/enviro", false, nullptr});
        game.config->levelsConfig = levels;
    }

    // The order matters: bindings first, then the players assigned to the controller, then
    // Start(), and only then Resolve() and FinishBuilding() with the injection hook. The two
    // frames at the end let the components start before a test raises its first event.
    void Boot() {
        Engine::Container& c = game.scene;
        Engine::GameObject& root = game.world.BeginBuilding("Game", nullptr);
        c.Bind<LevelManager>().FromInstance(&root.AddComponent<LevelManager>());
        c.Bind<ApplicationEventsManager>().FromInstance(&root.AddComponent<ApplicationEventsManager>());
        c.Bind<CurrencyManager>().AsSingle().NonLazy();
        c.Bind<PerksManager>().AsSingle().NonLazy();
        c.Bind<BoostersManager>().AsSingle().NonLazy();
        c.Bind<GameManager>().AsSingle().NonLazy();
        c.Bind<VibrationManager>().AsSingle().NonLazy();
        Engine::GameObject& node = game.world.CreateGameObject("Sounds", &root);
        node.AddComponent<Engine::AudioSource>();
        node.AddComponent<Common::SoundPlayer>();
        sounds = &node.AddComponent<SoundsController>();
        node.AddComponent<SoundsControllerInstaller>().InstallBindings(c);
        // The recording players go in before Start(), so that the clips requested from then on are
        // captured.
        sounds->soundPlayer = effects = &AddPlayer<RecordingPlayer>(node, "Effects", 8);
        sounds->soundPlayerWithCrossfade = loops = &AddPlayer<Common::SoundPlayerWithCrossfade>(node, "Loops", 2);
        sounds->ambientSoundPlayer = ambience = &AddPlayer<RecordingPlayer>(node, "Ambience", 2);
        c.Start();
        gm = c.Resolve<GameManager>();
        vibration = c.Resolve<VibrationManager>();
        const Engine::Scene::Injector inject = c.InjectionHook();
        game.world.FinishBuilding(root, &inject);
        Frames(2);
    }
    // `voices` sets the player's buffer size while the root is still being built, ahead of
    // FinishBuilding() in Boot().
    template <class P>
    P& AddPlayer(Engine::GameObject& parent, const char* name, int voices) {
        Engine::GameObject& object = game.world.CreateGameObject(name, &parent);
        object.AddComponent<Engine::AudioSource>();
        P& player = object.AddComponent<P>();
        player.bufferSize = voices;
        return player;
    }
    // Steps are fixed at 1/60 s, so the frame counts in the tests are durations: 6 frames are 0.1
    // s and 60 are one second.
    void Frames(int n) { game.world.Run(n, 1.0f / 60.0f); }
    float MixerVolume() {
        // The start value is neither 0 nor -80, the two levels the tests expect, so a lookup that
        // left it untouched would fail the check.
        float db = 1.0f;
        game.world.GetSystem<Engine::AudioSystem>()->GetMixer().GetFloat("Volume", db);
        return db;
    }
    // Sets the field before raising the event, so a listener that reads the manager sees the new
    // state, as it does in the event's second argument. The manager's own transition logic is
    // bypassed.
    void EnterState(GameState state) {
        const GameState previous = gm->gameState;
        gm->gameState = state;
        gm->OnGameStateChanged.Raise(previous, state);
    }
    // Works like EnterState(): field first, then the event with the old and new round states.
    void EnterRound(RoundState state) {
        const RoundState previous = gm->roundState;
        gm->roundState = state;
        gm->OnRoundStateChanged.Raise(previous, state);
    }
    // All landings are raised in one go with no frame between them, so they share the same game
    // time. The element is null, since these tests need only the number of landings.
    void Land(int pieces) {
        for (int i = 0; i < pieces; ++i) DestructibleObjectElement::OnAnyElementHitGround.Raise(nullptr);
    }
    // Keeps only the requests the device played, in order; a refused request stays visible in
    // Requests() but not here.
    std::vector<Engine::HapticType> Played() const {
        std::vector<Engine::HapticType> out;
        for (const Engine::HapticRequest& r : haptics->Requests())
            if (r.played) out.push_back(r.type);
        return out;
    }
};

using Strings = std::vector<std::string>;

TEST(SoundsController, PlayStartsAmbienceJingleAndTheAimingLoop) {
    SoundsWorld w;
    w.Boot();
    EXPECT_FLOAT_EQ(w.MixerVolume(), 0.0f);
    EXPECT_FLOAT_EQ(w.ambience->FadeValue(), 0.0f);  // muted outside play
    w.EnterState(GameState::Gameplay);
    EXPECT_EQ(w.ambience->started, (Strings{"sea", "wind"}));
    EXPECT_EQ(w.effects->started, (Strings{"start"}));
    w.EnterRound(RoundState::Aiming);
    // The id is an index into the crossfade player's sources and -1 means no loop, so it must be
    // checked before it is used below.
    ASSERT_GE(w.sounds->AimingLoopSoundId(), 0);
    Engine::AudioSource* loop = w.loops->AudioList()[w.sounds->AimingLoopSoundId()];
    EXPECT_EQ(loop->clip->Name(), "aimingLoop");
    EXPECT_TRUE(loop->loop);
    BaseballInput::OnInputEnded.Raise();  // the last bar stopped: the loop ends with its out sound
    EXPECT_EQ(w.sounds->AimingLoopSoundId(), -1);
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(w.effects->started.back(), "aimingOut");

    w.EnterRound(RoundState::Aiming);
    w.EnterRound(RoundState::Simulation);  // a shot without the bars (tap mode): cancelled, no out sound
    EXPECT_EQ(w.sounds->AimingLoopSoundId(), -1);
    EXPECT_EQ(w.effects->started.back(), "aimingOut");
    // Still only "start" and "aimingOut": the second aiming round was cancelled without adding a
    // clip.
    EXPECT_EQ(w.effects->started.size(), 2u);

    Trajectory trajectory;
    CannonBall::OnTargetHit.Raise(nullptr, trajectory);
    // One hit starts three clips in this order, so the explosion sits third from the end; the
    // booster check below relies on that position.
    EXPECT_EQ(Strings(w.effects->started.end() - 3, w.effects->started.end()), (Strings{"explosion", "hit", "rumble"}));
    auto booster = std::make_shared<ExplosionBoosterItem>();
    // An active explosion booster replaces the explosion clip of the next hit.
    w.game.scene.Resolve<BoostersManager>()->SetActiveBooster(booster);
    CannonBall::OnTargetHit.Raise(nullptr, trajectory);
    EXPECT_EQ(w.effects->started[w.effects->started.size() - 3], "boosterExplosion");

    ExplosiveBarrel::OnPerfectExplosion.Raise();
    ExplosiveBarrel::OnTriggeredExplosion.Raise();
    EXPECT_EQ(Strings(w.effects->started.end() - 4, w.effects->started.end()),
              (Strings{"tntPerfect", "rumblePerfect", "tntChain", "rumbleTnt"}));

    // The two completions differ in the second to fourth arguments: 2, 80, 50 gives the winning
    // jingle and 0, 30, 0 the losing one.
    w.gm->OnLevelCompleted.Raise(1, 2, 80, 50, 0);
    EXPECT_EQ(w.effects->started.back(), "won");
    w.gm->OnLevelCompleted.Raise(1, 0, 30, 0, 0);
    EXPECT_EQ(w.effects->started.back(), "lost");
    w.EnterState(GameState::GameOver);
    // A third of a second is enough for the ambience to fade back to silence.
    w.Frames(20);
    EXPECT_FLOAT_EQ(w.ambience->FadeValue(), 0.0f);
}

TEST(SoundsController, ACollapseRumblesAtMostOncePerSecondUnlessAHundredPiecesLand) {
    SoundsWorld w;
    w.Boot();
    w.Frames(70);  // past the first second of game time
    w.EnterState(GameState::Gameplay);
    w.EnterRound(RoundState::Simulation);
    // Counted after the state changes, so the start jingle is left out of the differences below.
    const size_t before = w.effects->started.size();
    w.Land(150);  // within one frame
    // One rumble for the start of the collapse and one more because over a hundred pieces landed;
    // the other landings stay silent.
    EXPECT_EQ(w.effects->started.size() - before, 2u);
    // Half a second later the limit still holds, so a single landing adds nothing.
    w.Frames(30);
    w.Land(1);
    EXPECT_EQ(w.effects->started.size() - before, 2u);
    // Now 70 frames, about 1.17 s, have passed since the big collapse, so one landing rumbles
    // again.
    w.Frames(40);
    w.Land(1);
    EXPECT_EQ(w.effects->started.size() - before, 3u);
    w.EnterRound(RoundState::Aiming);
    // The wait rules out the one-second limit, leaving the round state as the reason for the
    // silence.
    w.Frames(70);
    w.Land(5);  // pieces settling outside the simulation make no sound
    EXPECT_EQ(w.effects->started.size() - before, 3u);
}

TEST(SoundsController, WithTheSoundsSwitchOffNothingIsHeard) {
    SoundsWorld w;
    // Switched off before Boot(), so the controller has to read the saved value when it starts.
    w.game.Save().SetSoundsEnabled(false);
    w.Boot();
    EXPECT_FLOAT_EQ(w.MixerVolume(), -80.0f);
    w.EnterState(GameState::Gameplay);
    EXPECT_EQ(w.ambience->started.size(), 2u);  // ambience still runs, below a silent mixer
    w.EnterRound(RoundState::Aiming);
    EXPECT_EQ(w.sounds->AimingLoopSoundId(), -1);
    const size_t before = w.effects->started.size();
    Trajectory trajectory;
    CannonBall::OnTargetHit.Raise(nullptr, trajectory);
    w.EnterRound(RoundState::Simulation);
    // 200 landings would pass the hundred-piece rule, so only the switch can keep this quiet.
    w.Land(200);
    EXPECT_EQ(w.effects->started.size(), before);
    w.game.Save().SetSoundsEnabled(true);
    // No frame runs after the switch, so the mixer must follow the save's change at once.
    EXPECT_FLOAT_EQ(w.MixerVolume(), 0.0f);
}

TEST(VibrationManager, ACollapseTapsLightlyAndFirmlyWhenManyPiecesLand) {
    SoundsWorld w;
    w.Boot();
    EXPECT_TRUE(w.vibration->hapticsSupported());
    // 10 frames are about 0.17 s, longer than the 0.1 s window between light taps.
    w.Frames(10);
    w.EnterRound(RoundState::Simulation);
    w.Land(1);  // the first landing after the window: a light tap
    EXPECT_EQ(w.Played(), std::vector<Engine::HapticType>{Engine::HapticType::LightImpact});
    w.Land(5);  // five more inside 0.1 s: the fifth gives a medium tap
    EXPECT_EQ(w.Played(), (std::vector<Engine::HapticType>{Engine::HapticType::LightImpact,
                                                            Engine::HapticType::MediumImpact}));
    // 7 frames are about 0.117 s, just past the window, so the next landing is a light tap again.
    w.Frames(7);
    w.Land(1);
    EXPECT_EQ(w.Played().back(), Engine::HapticType::LightImpact);
    EXPECT_EQ(w.Played().size(), 3u);
    w.EnterRound(RoundState::Aiming);
    // Past the window again, so only the round state can hold the taps back.
    w.Frames(10);
    w.Land(3);
    EXPECT_EQ(w.Played().size(), 3u);  // outside the simulation nothing moves
}

TEST(VibrationManager, TheSwitchAndTheDeviceDecide) {
    {
        // Each world has its own block, so the first is destroyed before the second boots. The
        // landing event is static and could otherwise reach both.
        SoundsWorld w;
        w.game.Save().SetVibrationsEnabled(false);
        w.Boot();
        w.Frames(10);
        w.EnterRound(RoundState::Simulation);
        w.Land(10);
        w.vibration->Haptic(Engine::HapticType::HeavyImpact);
        w.vibration->Vibrate();
        // Requests() also holds requests that were not played, so an empty list means the calls
        // stopped before the haptics service.
        EXPECT_TRUE(w.haptics->Requests().empty());
        w.game.Save().SetVibrationsEnabled(true);
        w.Land(1);  // the counter did not move while off: a light tap, not the fifth-piece medium one
        EXPECT_EQ(w.Played(), std::vector<Engine::HapticType>{Engine::HapticType::LightImpact});
    }
    {
        SoundsWorld w(false);  // a device without haptics
        w.Boot();
        EXPECT_FALSE(w.vibration->hapticsSupported());
        w.vibration->Haptic(Engine::HapticType::HeavyImpact);
        // Without haptics support a typed tap is dropped before it reaches the service, while the
        // plain vibration below is still sent on.
        EXPECT_TRUE(w.haptics->Requests().empty());
        w.vibration->Vibrate();
        ASSERT_EQ(w.haptics->Requests().size(), 1u);
        EXPECT_EQ(w.haptics->Requests()[0].kind, Engine::HapticRequest::Kind::Vibration);
    }
}

}  // namespace
