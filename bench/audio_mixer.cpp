// Mixer cost per audio callback (512 stereo frames at 48 kHz) with many voices resampling at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "engine/audio/Mixer.h"

namespace {
constexpr int kRate = 48000;
constexpr int kFrames = 512;

// A second of noisy tone at 44.1 kHz, so every voice resamples (the usual case for our clips).
std::shared_ptr<const Engine::AudioClip> TestClip() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-0.1f, 0.1f);
    std::vector<float> s(44100);
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * std::sin(0.05f * static_cast<float>(i)) + u(rng);
    return std::make_shared<const Engine::AudioClip>("bench", std::move(s), 1, 44100);
}

// `voices` looping sources with varied pitch and volume, each also changing volume every callback
// (as fades and cross-fades do).
struct Scene {
    Engine::Mixer mixer{kRate};
    std::vector<Engine::AudioSourceId> ids;
    std::vector<float> out = std::vector<float>(2 * kFrames);
    int tick = 0;

    explicit Scene(int voices) {
        const auto clip = TestClip();
        for (int i = 0; i < voices; ++i) {
            const Engine::AudioSourceId id = mixer.CreateSource();
            mixer.SetLoop(id, true);
            mixer.SetPitch(id, 0.8f + 0.4f * static_cast<float>(i) / voices);
            mixer.SetVolume(id, 0.02f);
            mixer.Play(id, clip);
            ids.push_back(id);
        }
        Callback();
    }
    void Callback() {
        ++tick;
        for (size_t i = 0; i < ids.size(); ++i)
            mixer.SetVolume(ids[i], 0.02f + 0.01f * static_cast<float>((tick + i) % 2));
        mixer.Render(out.data(), kFrames);
    }
};

void BM_MixerCallback(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.Callback();
        benchmark::DoNotOptimize(scene.out.data());
    }
    state.counters["voices"] = static_cast<double>(scene.mixer.ActiveVoices());
}
BENCHMARK(BM_MixerCallback)->Arg(1)->Arg(8)->Arg(32)->Arg(64);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    Scene scene(32);
    for (int i = 0; i < 200; ++i) scene.Callback();  // warm up
    const int reps = 4000;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; ++i) scene.Callback();
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / reps;
    const double budget = 1e6 * kFrames / kRate;
    std::printf("figure: mixer_callback_32_voices %.2f us\n", us);
    std::printf("figure: mixer_callback_32_voices_budget_share %.4f ratio\n", us / budget);
    benchmark::Shutdown();
    return 0;
}
