// Mixer behaviour checked on rendered sample buffers: timing, levels, pitch, voices and clip lifetime.
#include <gtest/gtest.h>

#include "MixerTestUtil.h"
#include "engine/audio/Decibels.h"

using namespace Engine;
using namespace AudioTest;

namespace {
// Drives a Mixer with no device: each test builds its own, sends commands through source ids,
// renders on the test thread and checks samples by index. Commands are queued and take effect when
// a block is rendered, so where a call stands between renders decides the frame at which it is
// heard. A callback given to RenderLeft runs before each block with the number of frames done so
// far, which lets a test act on block boundaries. At 48000 frames a second, times convert easily:
// 0.01 s is 480 frames.
constexpr int kRate = 48000;
}

// Both target and expected count from the mixer's first rendered frame, not from the moment of the
// call.
struct ScheduleCase {
    int renderedBefore;  // frames rendered before the call
    int64_t target;      // requested start frame
    int64_t expected;    // first audible frame
};

class MixerSchedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(MixerSchedule, ClipStartsOnItsExactSample) {
    const ScheduleCase c = GetParam();
    Mixer mixer(kRate);
    const AudioSourceId id = mixer.CreateSource();
    std::vector<float> out;
    if (c.renderedBefore > 0) out = RenderLeft(mixer, c.renderedBefore);
    // Most frame numbers have no exact value in seconds, 4321 / 48000 among them, so the mixer has
    // to get back to the exact frame from a rounded double.
    mixer.PlayScheduled(id, Constant(0.5f, 1000), static_cast<double>(c.target) / kRate);
    EXPECT_TRUE(mixer.IsPlaying(id));  // scheduled counts as playing, before and after the command is applied
    const std::vector<float> rest = RenderLeft(mixer, 8192 - c.renderedBefore);
    // Joined to the frames rendered before the call, so an index into out is also a mixer clock
    // frame.
    out.insert(out.end(), rest.begin(), rest.end());
    EXPECT_EQ(FirstNonZero(out), c.expected);
    EXPECT_FLOAT_EQ(out[c.expected], 0.5f);
    EXPECT_EQ(LastNonZero(out), c.expected + 999);
}

// 255 and 256 lie on either side of a 256-frame boundary, and 4321 falls well inside a block.
INSTANTIATE_TEST_SUITE_P(Cases, MixerSchedule,
                         ::testing::Values(ScheduleCase{0, 0, 0}, ScheduleCase{0, 1, 1},
                                           ScheduleCase{0, 255, 255}, ScheduleCase{0, 256, 256},
                                           ScheduleCase{0, 4321, 4321}, ScheduleCase{1024, 3000, 3000},
                                           // a time already past starts with the next block
                                           ScheduleCase{1024, 10, 1024}));

TEST(Mixer, ScheduledClipTakesOverTheMainVoiceOnItsFrameWithoutGap) {
    Mixer mixer(kRate);
    const AudioSourceId id = mixer.CreateSource();
    mixer.Play(id, Constant(0.25f, 20000));
    mixer.PlayScheduled(id, Constant(0.5f, 20000), 3333.0 / kRate);
    const std::vector<float> out = RenderLeft(mixer, 6000);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[3332], 0.25f);
    // Exactly 0.5 shows that the old voice ends on this frame: a sum would give 0.75, and a
    // fade-out like the one after Play would leave the level above 0.5.
    EXPECT_FLOAT_EQ(out[3333], 0.5f);
    EXPECT_FLOAT_EQ(out[5999], 0.5f);
}

TEST(Mixer, PlayDelayedStartsAfterTheDelayFromTheNextBlock) {
    Mixer mixer(kRate);
    const AudioSourceId id = mixer.CreateSource();
    RenderLeft(mixer, 512);
    mixer.PlayDelayed(id, Constant(0.5f, 100), 0.01);
    std::vector<float> out = RenderLeft(mixer, 2048);
    // 0.01 s is 480 frames, counted from the next block. On the mixer clock that is frame 512 +
    // 480 = 992, but out begins at 512.
    EXPECT_EQ(FirstNonZero(out), 480);
}

// Gain is 10^(db / 20), so -20 dB gives 0.1. From -80 dB down the expected gain is exactly 0
// rather than a tiny remainder.
struct DecibelCase {
    float db;
    float gain;
};

class MixerVolume : public ::testing::TestWithParam<DecibelCase> {};

TEST_P(MixerVolume, ExposedVolumeScalesTheOutput) {
    const DecibelCase c = GetParam();
    Mixer mixer(kRate);
    const AudioSourceId id = mixer.CreateSource();
    // The clip is 480 frames long and the test renders 4608, so it has to loop to give a level to
    // measure.
    mixer.SetLoop(id, true);
    mixer.Play(id, Constant(0.8f, 480));
    ASSERT_FLOAT_EQ(RenderLeft(mixer, 512).back(), 0.8f);

    ASSERT_TRUE(mixer.SetFloat("Volume", c.db));
    const std::vector<float> out = RenderLeft(mixer, 4096);
    // The change is ramped over the first block's ramp, then exact.
    for (size_t i = Mixer::kRampFrames; i < out.size(); ++i) ASSERT_NEAR(out[i], 0.8f * c.gain, 1e-6f) << i;
    // Starts at a value that no case expects, so a GetFloat that left it alone would be noticed.
    float read = 1.0f;
    ASSERT_TRUE(mixer.GetFloat("Volume", read));
    // A setting below kSilenceDecibels is read back as kSilenceDecibels, not as the number passed
    // in.
    EXPECT_FLOAT_EQ(read, std::max(c.db, kSilenceDecibels));
    EXPECT_TRUE(mixer.IsPlaying(id));  // a silent mixer still plays its voices
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerVolume,
                         ::testing::Values(DecibelCase{0.0f, 1.0f}, DecibelCase{-6.0206f, 0.5f},
                                           DecibelCase{-20.0f, 0.1f}, DecibelCase{-79.9f, 1.0116e-4f},
                                           DecibelCase{-80.0f, 0.0f}, DecibelCase{-200.0f, 0.0f}));

TEST(Mixer, UnknownParameterIsRefused) {
    Mixer mixer(kRate);
    float value = 3.0f;
    EXPECT_FALSE(mixer.SetFloat("Pitch", 1.0f));
    // Names are matched by case: "volume" is not "Volume". A refused read leaves the caller's
    // value as it was.
    EXPECT_FALSE(mixer.GetFloat("volume", value));
    EXPECT_EQ(value, 3.0f);
}

// expectedFrames is 4800 * 48000 / clipRate / pitch. A 24000 Hz clip at pitch 2 gives 4800 again,
// and 44100 Hz gives 5224.49, which is why the test allows one frame either way.
struct PitchCase {
    float pitch;
    int clipRate;
    int expectedFrames;
};

class MixerPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(MixerPitch, PitchAndClipRateSetTheLength) {
    const PitchCase c = GetParam();
    Mixer mixer(kRate);
    const AudioSourceId id = mixer.CreateSource();
    mixer.SetPitch(id, c.pitch);
    mixer.Play(id, Constant(0.5f, 4800, c.clipRate));
    // Longer than the longest case, 9600 frames, so each clip has ended by the IsPlaying check.
    const std::vector<float> out = RenderLeft(mixer, 24000);
    EXPECT_EQ(FirstNonZero(out), 0);
    EXPECT_NEAR(LastNonZero(out) + 1, c.expectedFrames, 1);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerPitch,
                         ::testing::Values(PitchCase{1.0f, kRate, 4800}, PitchCase{2.0f, kRate, 2400},
                                           PitchCase{0.5f, kRate, 9600}, PitchCase{1.0f, 24000, 9600},
                                           PitchCase{2.0f, 24000, 4800}, PitchCase{1.0f, 44100, 5224}));

TEST(Mixer, PitchTwoDoublesTheFrequency) {
    Mixer mixer(kRate);
    const AudioSourceId a = mixer.CreateSource();
    mixer.SetLoop(a, true);
    // 4800 frames hold 30 whole periods of 300 Hz, so the loop point adds no extra crossing.
    // Rendering one second makes the crossing count equal to the frequency.
    mixer.Play(a, Sine(300.0, 4800));
    const int base = RisingZeroCrossings(RenderLeft(mixer, 48000));
    // Changes the pitch of a voice that is already playing, where the pitch cases set it before
    // Play.
    mixer.SetPitch(a, 2.0f);
    const int doubled = RisingZeroCrossings(RenderLeft(mixer, 48000));
    EXPECT_NEAR(base, 300, 1);
    EXPECT_NEAR(doubled, 600, 1);
}

// Both voices play the same clip in phase with gains 1 - t and t, which add up to 1, so the mix
// must equal a single voice at full volume. If the two gain ramps differed in shape, the sum would
// dip or swell inside a block.
TEST(Mixer, TwoVoicesCrossFadingKeepTheSumLevel) {
    const auto clip = Sine(250.0, 4800);
    Mixer reference(kRate);
    const AudioSourceId r = reference.CreateSource();
    reference.SetLoop(r, true);
    reference.Play(r, clip);
    const std::vector<float> expected = RenderLeft(reference, 24000);

    Mixer mixer(kRate);
    const AudioSourceId a = mixer.CreateSource();
    const AudioSourceId b = mixer.CreateSource();
    for (AudioSourceId id : {a, b}) mixer.SetLoop(id, true);
    // Set before Play so that the second voice starts silent instead of doubling the level.
    mixer.SetVolume(b, 0.0f);
    mixer.Play(a, clip);
    mixer.Play(b, clip);
    const int fadeFrames = 20000;
    const std::vector<float> out = RenderLeft(mixer, 24000, 256, [&](int done) {
        // done moves in steps of 256, so t rises by 0.0128 a block and reaches 1 at frame 20224,
        // the first block start past 20000. The rest of the render is the second voice alone.
        const float t = std::clamp(static_cast<float>(done) / fadeFrames, 0.0f, 1.0f);
        mixer.SetVolume(a, 1.0f - t);
        mixer.SetVolume(b, t);
    });
    for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], expected[i], 1e-5f) << "frame " << i;
    // Makes sure that the match above was not between two silent buffers.
    EXPECT_GT(Peak(out, 12000), 0.49f);
}

TEST(Mixer, OneShotsOnOneSourceOverlapWhilePlayReplaces) {
    Mixer mixer(kRate);
    const AudioSourceId id = mixer.CreateSource();
    const auto clip = Constant(0.25f, 1000);
    std::vector<float> out = RenderLeft(mixer, 3000, 256, [&](int done) {
        // The shots cover frames 0 to 999 and 256 to 1255, so they add up to 0.5 between 256 and
        // 999, and frame 1256 is silent.
        if (done == 0 || done == 256) mixer.PlayOneShot(id, clip);
        if (done == 2048) mixer.PlayOneShot(id, clip, 0.5f);
    });
    EXPECT_FLOAT_EQ(out[255], 0.25f);
    EXPECT_FLOAT_EQ(out[256], 0.5f);
    EXPECT_FLOAT_EQ(out[999], 0.5f);
    EXPECT_FLOAT_EQ(out[1000], 0.25f);
    EXPECT_EQ(out[1256], 0.0f);
    EXPECT_FLOAT_EQ(out[2048], 0.125f);  // volume scale of the third shot

    Mixer replacing(kRate);
    const AudioSourceId m = replacing.CreateSource();
    out = RenderLeft(replacing, 1500, 256, [&](int done) {
        if (done == 0 || done == 256) replacing.Play(m, clip);
    });
    EXPECT_FLOAT_EQ(out[255], 0.25f);
    EXPECT_GT(out[256], 0.25f);                             // the old voice fades out over the ramp...
    EXPECT_FLOAT_EQ(out[256 + Mixer::kRampFrames], 0.25f);  // ...then only the new one sounds
    EXPECT_FLOAT_EQ(out[900], 0.25f);
    // The second Play starts the clip again at frame 256, so its 1000 frames end at 1255.
    EXPECT_EQ(LastNonZero(out), 256 + 999);
}

TEST(Mixer, StopFadesOutAndReportsStoppedAtOnce) {
    Mixer mixer(kRate);
    const AudioSourceId id = mixer.CreateSource();
    mixer.SetLoop(id, true);
    mixer.Play(id, Constant(0.5f, 480));
    mixer.PlayOneShot(id, Constant(0.25f, 48000));
    RenderLeft(mixer, 512);
    ASSERT_TRUE(mixer.IsPlaying(id));
    mixer.Stop(id);
    // Playing state changes with the call itself, although the voices still have their fade-out to
    // render.
    EXPECT_FALSE(mixer.IsPlaying(id));
    const std::vector<float> out = RenderLeft(mixer, 512);
    EXPECT_GT(out[0], 0.0f);
    EXPECT_LT(out[Mixer::kRampFrames / 2], out[0]);
    EXPECT_EQ(LastNonZero(out), Mixer::kRampFrames - 2);  // the last ramp frame reaches exactly 0
    EXPECT_FALSE(mixer.IsPlaying(id));
    // Covers the one-shot too: Stop ends both voices of the source, and both are freed once the
    // ramp is over.
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(Mixer, LoopIsSeamlessAndEndsAtClipEndWhenSwitchedOff) {
    Mixer mixer(kRate);
    const AudioSourceId id = mixer.CreateSource();
    mixer.SetLoop(id, true);
    const auto clip = Sine(100.0, 960);  // two periods
    mixer.Play(id, clip);
    // 300 does not divide 960, so the loop point falls inside blocks as well as on their edges.
    const std::vector<float> out = RenderLeft(mixer, 9600, 300);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], clip->Samples()[i % 960]) << i;
    // Switching the loop off lets the current pass play out instead of cutting it.
    mixer.SetLoop(id, false);
    const std::vector<float> tail = RenderLeft(mixer, 2000, 300);
    EXPECT_EQ(LastNonZero(tail), 959);  // 9600 is a whole number of loops, so the clip ends 960 frames on
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST(Mixer, SourceAndListenerGains) {
    struct Case {
        float volume;
        bool mute;
        float listener;
        bool ignoreListener;
        float expected;
    };
    for (const Case c :
         {Case{1, false, 1, false, 0.5f}, Case{0.5f, false, 1, false, 0.25f}, Case{1, true, 1, false, 0.0f},
          Case{1, false, 0.5f, false, 0.25f}, Case{0.5f, false, 0.5f, false, 0.125f},
          Case{1, false, 0.5f, true, 0.5f}, Case{2, false, 2, false, 0.5f} /* both clamp to 1 */}) {
        Mixer mixer(kRate);
        const AudioSourceId id = mixer.CreateSource();
        mixer.SetVolume(id, c.volume);
        mixer.SetMute(id, c.mute);
        mixer.SetListenerVolume(c.listener);
        mixer.SetIgnoreListenerVolume(id, c.ignoreListener);
        mixer.SetLoop(id, true);
        mixer.Play(id, Constant(0.5f, 480));
        const std::vector<float> out = RenderLeft(mixer, 1024);
        // The gains multiply: 0.5 * 0.5 * 0.5 = 0.125 for the fifth case. Frame 0 already has the
        // final level because all settings were made before the first render.
        EXPECT_FLOAT_EQ(out[0], c.expected);
        EXPECT_FLOAT_EQ(out[1023], c.expected);
        EXPECT_TRUE(mixer.IsPlaying(id));  // muted still plays
    }
}

TEST(Mixer, StereoClipKeepsItsChannelsAndMonoGoesToBoth) {
    Mixer mixer(kRate);
    const AudioSourceId s = mixer.CreateSource();
    const AudioSourceId m = mixer.CreateSource();
    mixer.Play(
        s, std::make_shared<const AudioClip>("lr", std::vector<float>{0.25f, -0.5f, 0.25f, -0.5f}, 2, kRate));
    mixer.Play(m, Constant(0.125f, 2));
    // Four frames of interleaved left and right. Render is called directly because the right
    // channel is checked too.
    float out[8];
    mixer.Render(out, 4);
    // Left is 0.25 + 0.125 and right is -0.5 + 0.125. Both clips are two frames long, so out[4],
    // the left of the third frame, is silent.
    EXPECT_FLOAT_EQ(out[0], 0.375f);
    EXPECT_FLOAT_EQ(out[1], -0.375f);
    EXPECT_FLOAT_EQ(out[2], 0.375f);
    EXPECT_FLOAT_EQ(out[3], -0.375f);
    EXPECT_EQ(out[4], 0.0f);
}

TEST(Mixer, FullVoicePoolCutsTheOldestOneShotButNotALoop) {
    Mixer mixer(kRate, {.voices = 4});
    const AudioSourceId loop = mixer.CreateSource();
    const AudioSourceId shots = mixer.CreateSource();
    mixer.SetLoop(loop, true);
    mixer.Play(loop, Constant(0.01f, 480));
    const auto clip = Constant(0.1f, 48000);
    for (int i = 0; i < 5; ++i) {
        mixer.PlayOneShot(shots, clip);
        // Rendering after each shot starts them in separate blocks, which gives them different
        // ages.
        RenderLeft(mixer, 256);
    }
    EXPECT_EQ(mixer.ActiveVoices(), 4);
    // The loop and three shots fill the pool, so the fourth and fifth shots each cut the oldest
    // one. Three shots and the loop remain, 0.01 + 3 * 0.1 = 0.31.
    EXPECT_EQ(mixer.DroppedVoices(), 2);
    EXPECT_TRUE(mixer.IsPlaying(loop));
    const std::vector<float> out = RenderLeft(mixer, 256);
    EXPECT_NEAR(out[0], 0.01f + 3 * 0.1f, 1e-6f);
}

TEST(Mixer, ClipStaysAliveWhilePlayingAndIsReleasedAfterItEnds) {
    Mixer mixer(kRate);
    const AudioSourceId id = mixer.CreateSource();
    // Watches the clip without owning it; once the block below ends, only the mixer can keep it
    // alive.
    std::weak_ptr<const AudioClip> watch;
    {
        auto clip = Constant(0.5f, 1000);
        watch = clip;
        mixer.PlayScheduled(id, clip, 0.1);
    }
    mixer.Flush();
    ASSERT_FALSE(watch.expired());  // the command is still queued
    RenderLeft(mixer, 2048);
    mixer.Flush();
    ASSERT_FALSE(watch.expired());  // scheduled, not yet started
    // The start at 0.1 s is frame 4800 and the clip ends at 5800. With the 2048 frames before,
    // this reaches 8848, well past the end.
    RenderLeft(mixer, 4800 + 1000);
    mixer.Flush();
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_TRUE(watch.expired());
}

TEST(Mixer, CommandsBeyondTheRingWaitOnTheMainThreadInOrder) {
    Mixer mixer(kRate, {.commands = 16});
    const AudioSourceId id = mixer.CreateSource();
    mixer.SetLoop(id, true);
    mixer.Play(id, Constant(0.5f, 480));
    for (int i = 0; i < 100; ++i) mixer.SetVolume(id, i / 100.0f);
    // Sent last, so it must win: 0.5 * 0.5 = 0.25. If the order were lost, an earlier volume such
    // as 0.99 could remain.
    mixer.SetVolume(id, 0.5f);
    std::vector<float> out;
    // 103 calls do not fit in a ring of 16. Each round flushes waiting commands into the ring and
    // renders to use them up, so about seven rounds are needed and ten leave room.
    for (int i = 0; i < 10; ++i) {
        mixer.Flush();
        out = RenderLeft(mixer, 256);
    }
    EXPECT_FLOAT_EQ(out.back(), 0.25f);
}

TEST(Mixer, DestroyedSourceIsInvalidAndItsSlotComesBackClean) {
    Mixer mixer(kRate, {.sources = 1});
    const AudioSourceId first = mixer.CreateSource();
    mixer.SetLoop(first, true);
    mixer.Play(first, Constant(0.5f, 480));
    RenderLeft(mixer, 256);
    mixer.DestroySource(first);
    EXPECT_FALSE(mixer.IsValid(first));
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_EQ(mixer.CreateSource(), 0u);  // slot not reusable until the audio thread has let go of it
    RenderLeft(mixer, 256);
    const AudioSourceId second = mixer.CreateSource();
    ASSERT_NE(second, 0u);
    // The only slot is used again, yet the id differs, which is how the stale handle below can be
    // told from the new source.
    EXPECT_NE(second, first);
    EXPECT_FALSE(mixer.IsPlaying(second));
    mixer.Play(first, Constant(0.5f, 480));  // stale handle does nothing
    EXPECT_EQ(Peak(RenderLeft(mixer, 512)), 0.0f);
}

TEST(Mixer, ClockCountsRenderedFrames) {
    Mixer mixer(44100);
    EXPECT_EQ(mixer.ClockSamples(), 0);
    // 100 blocks of 441 frames make exactly one second at 44100 Hz.
    RenderLeft(mixer, 44100, 441);
    EXPECT_EQ(mixer.ClockSamples(), 44100);
    EXPECT_DOUBLE_EQ(mixer.ClockSeconds(), 1.0);
}

namespace {

TEST(Mixer, ThePeakLimiterKeepsSummedVoicesUnderTheCeilingAndRecovers) {
    Mixer mixer(kRate);
    const AudioSourceId a = mixer.CreateSource(), b = mixer.CreateSource(), quiet = mixer.CreateSource();
    mixer.PlayOneShot(a, Sine(375.0, kRate / 10, kRate, 0.8f));  // two 0.8 voices in phase: 1.6 peaks
    mixer.PlayOneShot(b, Sine(375.0, kRate / 10, kRate, 0.8f));
    mixer.SetLoop(quiet, true);
    // One period of 375 Hz is 128 frames, so 1280 frames loop without a jump and stay in phase
    // with the burst. With this voice the unlimited sum would peak at 1.9.
    mixer.Play(quiet, Sine(375.0, 1280, kRate, 0.3f));
    const std::vector<float> out = RenderLeft(mixer, kRate);
    float loudest = 0.0f;
    // Measures only the 4800 frames in which the two loud voices sound.
    for (size_t i = 0; i < static_cast<size_t>(kRate / 10); ++i) loudest = std::max(loudest, std::fabs(out[i]));
    EXPECT_LE(loudest, Mixer::kLimiterCeiling + 1e-6f);
    EXPECT_GT(loudest, 0.8f);  // limited, not squashed
    // A second after the loud burst the quiet loop plays at its own level again.
    float tail = 0.0f;
    // The last 1280 frames hold ten whole periods, so the loop's true peak is among them.
    for (size_t i = out.size() - 1280; i < out.size(); ++i) tail = std::max(tail, std::fabs(out[i]));
    EXPECT_NEAR(tail, 0.3f, 0.01f);
}

}  // namespace
