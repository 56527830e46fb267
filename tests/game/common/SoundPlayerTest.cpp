// The sound players over the real mixer (no device: the audio system renders each frame itself): perceptual
// volume, the voice ring, fades, cross-fades and pitch that follows slow motion.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "common/sound/Loudness.h"
#include "common/sound/SoundPlayer.h"
#include "common/sound/SoundPlayerWithCrossfade.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace Corvane::Common;

// Builds a mono sine tone at half amplitude. The length follows from the rate, so 0.05 s gives
// 2400 samples, and a step of 0.05 radians per sample is about 382 Hz.
std::shared_ptr<Engine::AudioClip> Tone(const char* name, float seconds) {
    const int rate = 48000;
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
    return std::make_shared<Engine::AudioClip>(name, std::move(samples), 1, rate);
}

struct PlayerWorld {
    Engine::World world;
    std::shared_ptr<Engine::AudioClip> longClip = Tone("long", 5.0f);

    PlayerWorld() {
        Engine::AudioSystemSettings settings;
        settings.openDevice = false;
        world.AddSystem<Engine::AudioSystem>(settings);
        Engine::TweenManager::Of(world);
    }
    template <class P>
    P& Add(int bufferSize) {
        Engine::GameObject& object = world.BeginBuilding("Player", nullptr);  // authored before it wakes
        object.AddComponent<Engine::AudioSource>();
        P& player = object.AddComponent<P>();
        // Has to be set before the object wakes, since the number of voices follows from it.
        player.bufferSize = bufferSize;
        world.FinishBuilding(object);
        world.Run(1, 1.0f / 60.0f);
        return player;
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 0.1 s is 6 frames and 1.1 s is 66.
    void Seconds(float s) { world.Run(static_cast<int>(s * 60.0f + 0.5f), 1.0f / 60.0f); }
};

TEST(Loudness, PerceptualVolumeMapsOntoEngineVolume) {
    Engine::World world;
    Engine::AudioSource& source = world.CreateGameObject("S").AddComponent<Engine::AudioSource>();
    // Half loudness maps to a volume of about 0.3162, which is 10 dB down. Input outside 0 to 1 is
    // clamped, so 1.5 gives 1 and -0.2 gives 0.
    const std::pair<float, float> cases[] = {{0.5f, 0.3162f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& [loudness, volume] : cases) {
        EXPECT_NEAR(Loudness::SetLoudness(source, loudness), volume, 1e-4f) << loudness;
        EXPECT_NEAR(source.volume, volume, 1e-4f);
    }
    Loudness::SetLoudness(source, 0.25f);
    EXPECT_NEAR(Loudness::GetLoudness(source), 0.25f, 1e-5f);
    // NaN fails every comparison and could slip through a plain clamp, so it is checked that it
    // gives silence.
    EXPECT_FLOAT_EQ(Loudness::SetLoudness(source, std::nanf("")), 0.0f);
}

TEST(SoundPlayer, ClipsGoRoundTheRingOfVoices) {
    PlayerWorld w;
    SoundPlayer& player = w.Add<SoundPlayer>(3);
    ASSERT_EQ(player.AudioList().size(), 3u);
    std::vector<int> used;
    for (int i = 0; i < 4; ++i) used.push_back(player.PlayClip(w.longClip, 0.5f, 1.0f, false, false));
    // The ring moves on before it picks a voice, so the first clip gets voice 1. The fourth clip
    // wraps round to voice 1 and takes it over while its first clip is still running.
    EXPECT_EQ(used, (std::vector<int>{1, 2, 0, 1}));
    for (Engine::AudioSource* voice : player.AudioList()) {
        EXPECT_TRUE(voice->IsPlaying());
        EXPECT_NEAR(voice->volume, 0.3162f, 1e-3f);  // loudness 0.5
    }
}

TEST(SoundPlayer, AFadeOutStopsTheVoicesAndMuteKeepsThemPlaying) {
    PlayerWorld w;
    SoundPlayer& player = w.Add<SoundPlayer>(2);
    player.PlayClip(w.longClip, 1.0f, 1.0f, false, true);
    player.FadeOutSounds(0.2f);
    w.Seconds(0.1f);
    // Halfway through a fade of 0.2 s the value should be near the middle; the wide bounds leave
    // room for the shape of the curve and for whole frames.
    EXPECT_GT(player.FadeValue(), 0.2f);
    EXPECT_LT(player.FadeValue(), 0.8f);
    EXPECT_TRUE(player.IsPlaying());
    w.Seconds(0.2f);
    EXPECT_FLOAT_EQ(player.FadeValue(), 0.0f);
    for (Engine::AudioSource* voice : player.AudioList()) EXPECT_FALSE(voice->IsPlaying());

    // A clip started after the fade-out fades back in.
    const int voice = player.PlayClip(w.longClip, 1.0f, 1.0f, false, true);
    w.Seconds(0.3f);
    EXPECT_FLOAT_EQ(player.FadeValue(), 1.0f);
    EXPECT_FLOAT_EQ(player.AudioList()[voice]->volume, 1.0f);

    player.Mute();
    w.Seconds(0.1f);
    EXPECT_TRUE(player.AudioList()[voice]->IsPlaying());
    EXPECT_FLOAT_EQ(player.AudioList()[voice]->volume, 0.0f);
}

TEST(SoundPlayer, PitchFollowsSlowMotionAtOneUnitPerSecond) {
    PlayerWorld w;
    SoundPlayer& player = w.Add<SoundPlayer>(1);
    player.timeScaleDependency = 1.0f;
    const int voice = player.PlayClip(w.longClip, 1.0f, 1.2f, false, true);
    w.world.GetTime().timeScale = 0.5f;
    w.Seconds(0.25f);  // unscaled time: the speed moves 0.25 towards 0.5
    // At one unit per second, a frame moves the speed by 1/60, about 0.017, so the tolerance
    // covers being one frame off.
    EXPECT_NEAR(player.CurrentPlaybackSpeed(), 0.75f, 0.02f);
    // The pitch is the clip's own pitch times the playback speed, here 1.2 * 0.75 = 0.9, and 1.2 *
    // 0.5 = 0.6 once the speed has settled.
    EXPECT_NEAR(player.AudioList()[voice]->pitch, 1.2f * 0.75f, 0.03f);
    w.Seconds(1.0f);
    EXPECT_FLOAT_EQ(player.CurrentPlaybackSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(player.AudioList()[voice]->pitch, 0.6f);
    w.world.GetTime().timeScale = 1.0f;
    w.Seconds(1.0f);
    EXPECT_FLOAT_EQ(player.AudioList()[voice]->pitch, 1.2f);
}

TEST(SoundPlayer, RepetitionsStartOnTheAudioClock) {
    PlayerWorld w;
    SoundPlayer& player = w.Add<SoundPlayer>(2);
    player.sounds = {Tone("tick", 0.05f)};
    // The first start would come 0.2 s from now, closer than a period after the last start (at 0): it moves
    // one period later, to about 0.72 s, and is scheduled half a period ahead.
    player.Repeat(0.5, 0.2);
    w.Seconds(0.3f);
    // The clock is at about 0.32 s, before the start at 0.72 s is scheduled at about 0.47 s. The
    // next check, at 0.57 s, falls between scheduling and sounding.
    EXPECT_FALSE(player.AudioList()[0]->IsPlaying());
    w.Seconds(0.25f);
    EXPECT_TRUE(player.AudioList()[0]->IsPlaying());  // scheduled counts as playing
    w.Seconds(0.3f);
    // At about 0.87 s the tick that began at 0.72 s is over. The following start is scheduled at
    // about 0.97 s, just before the last check at 1.02 s.
    EXPECT_FALSE(player.AudioList()[0]->IsPlaying());  // the 50 ms tick has played
    w.Seconds(0.15f);
    EXPECT_TRUE(player.AudioList()[1]->IsPlaying());  // the next start (1.22 s) waits on the other voice
    player.StopRepeating();
}

TEST(SoundPlayerWithCrossfade, TheNewLoopFadesInWhileTheOldFadesOut) {
    PlayerWorld w;
    auto& player = w.Add<SoundPlayerWithCrossfade>(2);
    player.SetFadeTime(1.0f);
    const int first = player.PlayClip(w.longClip, 1.0f, 1.0f, false, true);
    // Runs past the fade time of 1 s, so the first loop is at full volume before the second one
    // starts.
    w.Seconds(1.1f);
    EXPECT_FLOAT_EQ(player.AudioList()[first]->volume, 1.0f);
    const int second = player.PlayClip(w.longClip, 1.0f, 1.0f, false, true);
    // Both loops need a voice of their own; on a shared voice the rising and falling volumes below
    // would be the same number.
    ASSERT_NE(first, second);
    w.Seconds(0.5f);
    const float rising = player.AudioList()[second]->volume, falling = player.AudioList()[first]->volume;
    EXPECT_GT(rising, 0.1f);
    EXPECT_LT(rising, 0.9f);
    EXPECT_GT(falling, 0.1f);
    w.Seconds(0.6f);
    EXPECT_FLOAT_EQ(player.AudioList()[second]->volume, 1.0f);
    EXPECT_FLOAT_EQ(player.AudioList()[first]->volume, 0.0f);
    EXPECT_TRUE(player.AudioList()[first]->IsPlaying());  // silent, still running
}

}  // namespace
