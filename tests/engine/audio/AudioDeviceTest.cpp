// The SDL device drives the mixer from its own thread: the clock runs and the mixed samples come out.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "MixerTestUtil.h"
#include "engine/audio/AudioDevice.h"

using namespace Engine;

namespace {

// Waits (up to a few seconds of wall time) until the mixer clock reaches `seconds`.
bool WaitForClock(const Mixer& mixer, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer.ClockSeconds() < seconds) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() { _old.empty() ? unsetenv(_name) : setenv(_name, _old.c_str(), 1); }

private:
    const char* _name;
    std::string _old;
};

}  // namespace

TEST(AudioDevice, DummyDriverOpensAndTheClockAdvances) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioDevice device;
    ASSERT_TRUE(device.Open({.sampleRate = 48000, .bufferFrames = 512}));
    EXPECT_EQ(device.DriverName(), "dummy");
    EXPECT_GT(device.SampleRate(), 0);
    Mixer mixer(device.SampleRate());
    const AudioSourceId id = mixer.CreateSource();
    mixer.PlayScheduled(id, AudioTest::Constant(0.5f, device.SampleRate() / 10, device.SampleRate()), 0.05);
    device.Start(mixer);
    EXPECT_TRUE(device.IsRunning());
    ASSERT_TRUE(WaitForClock(mixer, 0.02));
    EXPECT_TRUE(mixer.IsPlaying(id));
    ASSERT_TRUE(WaitForClock(mixer, 0.3));
    EXPECT_FALSE(mixer.IsPlaying(id));

    device.SetPaused(true);
    EXPECT_FALSE(device.IsRunning());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // let a callback in flight finish
    const int64_t paused = mixer.ClockSamples();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(mixer.ClockSamples(), paused);
    device.Close();
    EXPECT_FALSE(device.IsOpen());
}

TEST(AudioDevice, DiskDriverWritesTheMixedSamples) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("bb_audio_disk_" + std::to_string(getpid()) + ".raw");
    std::filesystem::remove(file);
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
    ScopedEnv delay("SDL_DISKAUDIODELAY", "1");  // do not wait in real time between buffers
    int rate = 0;
    int64_t rendered = 0;
    {
        AudioDevice device;
        ASSERT_TRUE(device.Open({.sampleRate = 22050, .bufferFrames = 256}));
        rate = device.SampleRate();
        Mixer mixer(rate);
        const AudioSourceId id = mixer.CreateSource();
        mixer.PlayScheduled(id, AudioTest::Constant(0.5f, 1000, rate), 777.0 / rate);
        device.Start(mixer);
        ASSERT_TRUE(WaitForClock(mixer, 0.2));
        device.Close();
        rendered = mixer.ClockSamples();
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<float> frames;
    float lr[2];
    while (in.read(reinterpret_cast<char*>(lr), sizeof lr)) frames.push_back(lr[0]);
    std::filesystem::remove(file);
    // While the device was open but not yet started SDL wrote silence of its own; the mixer's output
    // follows it, frame for frame.
    ASSERT_GE(static_cast<int64_t>(frames.size()), rendered);
    const int64_t lead = static_cast<int64_t>(frames.size()) - rendered;
    EXPECT_EQ(AudioTest::FirstNonZero(frames), lead + 777);
    EXPECT_EQ(AudioTest::LastNonZero(frames), lead + 777 + 999);
    EXPECT_FLOAT_EQ(frames[lead + 1000], 0.5f);
}
