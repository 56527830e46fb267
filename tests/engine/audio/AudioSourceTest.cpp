// AudioSource on game objects: field sync, enable/disable, headless clock, listener and authored fields.
#include <gtest/gtest.h>

#include "MixerTestUtil.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/LoadError.h"
#include "engine/data/Reflection.h"

using namespace Engine;

namespace {

// Runs AudioSource components in a World whose AudioSystem opens no device, and checks what they
// make the mixer play. A component's fields reach the mixer when Play is called and again at the
// end of a world tick, so the tests change a field, tick, and then render a block themselves to
// hear it. The world's ticks also move the headless mixer's clock forward. The last two tests do
// without an audio system: one shows that a source is then inert, the other loads and saves its
// authored fields through reflection.
AudioSystemSettings Headless(int sources = 1024) {
    AudioSystemSettings settings;
    settings.openDevice = false;
    settings.limits.sources = sources;
    return settings;
}

// The member order matters: audio refers into world and mixer into audio, and members are
// initialised in the order they are declared.
struct AudioWorld : ::testing::Test {
    World world;
    AudioSystem& audio = world.AddSystem<AudioSystem>(Headless());
    Mixer& mixer = audio.GetMixer();

    // Uses the mixer's own rate, so at pitch 1 one clip frame fills one output frame.
    std::shared_ptr<AudioClip> Constant(float value, int frames) {
        return std::make_shared<AudioClip>("c", std::vector<float>(frames, value), 1, mixer.SampleRate());
    }
    AudioSource& MakeSource() { return world.CreateGameObject("speaker").AddComponent<AudioSource>(); }
    // One block rendered by the test itself (the world's own pump throws its output away).
    std::vector<float> Block(int frames = 512) { return AudioTest::RenderLeft(mixer, frames, frames); }
};

}  // namespace

TEST_F(AudioWorld, FieldsSetBeforePlayApplyFromTheFirstSample) {
    AudioSource& s = MakeSource();
    s.clip = Constant(0.8f, 48000);  // below the mixer's limiter ceiling
    s.volume = 0.25f;
    s.pitch = 2.0f;
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    const std::vector<float> out = Block();
    // 0.8 * 0.25 = 0.2 already at frame 0, so the volume is in place when the voice starts and is
    // not ramped in from 1.
    EXPECT_FLOAT_EQ(out[0], 0.2f);
    EXPECT_FLOAT_EQ(out[511], 0.2f);
}

TEST_F(AudioWorld, FieldChangesReachTheMixerAtTheEndOfTheFrame) {
    AudioSource& s = MakeSource();
    s.clip = Constant(0.8f, 48000);
    s.Play();
    // Gets the voice sounding first, so the volume change below acts on a running voice.
    Block();
    s.volume = 0.5f;
    s.mute = false;
    EXPECT_FLOAT_EQ(Block().back(), 0.8f);  // not sent yet
    world.Tick(0.0f);
    // 0.8 * 0.5 = 0.4. The last frame is read because a change is ramped over the start of the
    // block.
    EXPECT_FLOAT_EQ(Block().back(), 0.4f);
    s.mute = true;
    world.Tick(0.0f);
    EXPECT_EQ(AudioTest::Peak(Block(), Mixer::kRampFrames), 0.0f);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioWorld, DisablingStopsAndPlayOnAwakeStartsOnEveryEnable) {
    // Between BeginBuilding and FinishBuilding the object is not yet started, so clip, loop and
    // playOnAwake are all set before the enable that uses them.
    GameObject& o = world.BeginBuilding("ambience", nullptr);
    AudioSource& s = o.AddComponent<AudioSource>();
    s.clip = Constant(0.5f, 480);
    s.loop = true;
    s.playOnAwake = true;
    EXPECT_FALSE(s.IsPlaying());
    world.FinishBuilding(o);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_FLOAT_EQ(Block().back(), 0.5f);  // looping past its 480 frames
    o.SetActive(false);
    EXPECT_FALSE(s.IsPlaying());
    o.SetActive(true);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioWorld, HeadlessClockRunsOnUnscaledTimeAndEndsClips) {
    world.GetTime().timeScale = 0.0f;  // paused game: audio time still runs
    AudioSource& s = MakeSource();
    s.clip = Constant(0.5f, mixer.SampleRate() / 4);
    // The clip lasts a quarter of a second, so it sounds from 0.5 s to 0.75 s. The checks fall at
    // 30, 42 and 48 ticks of 1/60 s, which is 0.5, 0.7 and 0.8 s.
    s.PlayScheduled(audio.ClockSeconds() + 0.5);
    world.Run(30, 1.0f / 60.0f);
    EXPECT_NEAR(audio.ClockSeconds(), 0.5, 1.0 / mixer.SampleRate());
    EXPECT_TRUE(s.IsPlaying());
    world.Run(12, 1.0f / 60.0f);
    EXPECT_TRUE(s.IsPlaying());  // 0.7 s: inside the quarter second from 0.5
    world.Run(6, 1.0f / 60.0f);
    EXPECT_FALSE(s.IsPlaying());
    audio.SetPaused(true);
    world.Run(10, 1.0f / 60.0f);
    // The ten ticks made while paused add nothing, so the clock still reads 0.8 s.
    EXPECT_NEAR(audio.ClockSeconds(), 0.8, 1.0 / mixer.SampleRate());
}

TEST_F(AudioWorld, DestroyedSourcesGiveTheirMixerSlotBack) {
    World small;
    // With two slots for twenty objects, the loop soon fails if a destroyed source keeps its slot.
    AudioSystem& a = small.AddSystem<AudioSystem>(Headless(2));
    for (int i = 0; i < 20; ++i) {
        GameObject& o = small.CreateGameObject("shot");
        AudioSource& s = o.AddComponent<AudioSource>();
        s.clip = std::make_shared<AudioClip>("c", std::vector<float>(100, 0.1f), 1, 48000);
        s.Play();
        ASSERT_TRUE(s.IsPlaying()) << i;
        small.Destroy(o);
        // One tick has to be enough to finish the destruction and free the mixer slot for later
        // rounds.
        small.Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(a.GetMixer().ActiveVoices(), 0);
}

TEST_F(AudioWorld, ListenerVolumeIsTheCurrentWorlds) {
    AudioSource& s = MakeSource();
    s.clip = Constant(0.8f, 48000);
    s.Play();
    // Static call that reaches the current world's mixer without a tick, unlike the component
    // field set below, which needs one.
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.5f);
    EXPECT_FLOAT_EQ(Block().back(), 0.4f);
    s.ignoreListenerVolume = true;
    world.Tick(0.0f);
    EXPECT_FLOAT_EQ(Block().back(), 0.8f);
}

TEST(AudioSourceWithoutAudio, IsInertInAWorldWithoutAnAudioSystem) {
    World world;
    AudioSource& s = world.CreateGameObject("mute").AddComponent<AudioSource>();
    s.clip = std::make_shared<AudioClip>("c", std::vector<float>(100, 0.1f), 1, 48000);
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    // With no audio system to ask, the listener volume reads as full.
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
}

TEST(AudioSourceFields, AuthoredFieldsLoadClipsByAssetPath) {
    const TypeInfo* type = Reflection::Find("AudioSource");
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(type->IsComponent());
    World world;
    AudioSource& s = world.CreateGameObject("o").AddComponent<AudioSource>();
    LoadContext ctx("test-scene");
    type->ReadFields(&s, Json::parse(R"({"clip": "sounds/ui_click", "volume": 0.4, "loop": true})"), ctx);
    ASSERT_NE(s.clip, nullptr);
    EXPECT_EQ(s.clip->Name(), "sounds/ui_click");
    EXPECT_GT(s.clip->Frames(), 0);
    EXPECT_FLOAT_EQ(s.volume, 0.4f);
    EXPECT_TRUE(s.loop);
    // Saving writes the asset path, not the samples, so the written value can be read back in.
    EXPECT_EQ(type->WriteFields(&s)["clip"], "sounds/ui_click");
    // Compares pointers: loading the same path again must give the same clip object.
    EXPECT_EQ(LoadAudioClip("sounds/ui_click"), s.clip);  // one cached clip

    try {
        LoadContext bad("test-scene");
        type->ReadFields(&s, Json::parse(R"({"clip": "sounds/no_such_clip"})"), bad);
        // Reached only if ReadFields returns without throwing.
        FAIL() << "a missing clip must fail the load";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.File(), "test-scene");
        // The path points at the field inside the JSON, so the error leads to the exact entry in
        // the scene.
        EXPECT_EQ(e.JsonPath(), "/clip");
        EXPECT_NE(e.Message().find("no_such_clip"), std::string::npos);
    }
}
