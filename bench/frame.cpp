// Engine frame overhead: components with and without per-frame hooks, and event dispatch.
#include <benchmark/benchmark.h>

#include "Figures.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "common/update/UpdateManager.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace {
// Measures one World::Tick with no objects, with 6000 components that do nothing and with 6000
// that count, then the cost of calling 6000 event handlers and 6000 UpdateManager subscribers
// directly. Google Benchmark times these cases first. main then builds its own worlds, times them
// again and prints figure lines, using the empty world's time as the baseline for the two
// populated ones.
constexpr int kCount = 6000;

struct Idle : Engine::Component {};
struct Ticking : Engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

template <class T>
void Populate(Engine::World& world) {
    // Held by reference while 6000 children are created, so the world must not move its objects as
    // it grows. The root gets no T itself.
    Engine::GameObject& root = world.CreateGameObject("castle");
    for (int i = 0; i < kCount; ++i) world.CreateGameObject("brick", &root).AddComponent<T>();
}

void BM_FrameIdleComponents(benchmark::State& state) {
    Engine::World world;
    Populate<Idle>(world);
    for (auto _ : state) world.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_FrameIdleComponents);

void BM_FrameEmptyWorld(benchmark::State& state) {
    Engine::World world;
    for (auto _ : state) world.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_FrameEmptyWorld);

void BM_FrameTickingComponents(benchmark::State& state) {
    Engine::World world;
    Populate<Ticking>(world);
    for (auto _ : state) world.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_FrameTickingComponents);

void BM_EventRaise6000(benchmark::State& state) {
    Engine::Event<float> e;
    int calls = 0;
    // The handler captures calls by reference, so the counter has to outlive the last Raise.
    for (int i = 0; i < kCount; ++i) e.Add([&calls](float) { ++calls; }, nullptr);
    for (auto _ : state) e.Raise(0.016f);
    // Makes the count observable, so the compiler cannot drop the increments being timed.
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_EventRaise6000);

struct Piece final : Corvane::Common::IUpdateable {
    int calls = 0;
    void UpdateCallback() override { ++calls; }
};

// The game's per-frame dispatcher with 6000 castle pieces subscribed.
void BM_UpdateManager6000(benchmark::State& state) {
    Engine::World world;
    auto& manager = world.CreateGameObject("updates").AddComponent<Corvane::Common::UpdateManager>();
    // Sized once, because Subscribe takes element addresses and a reallocation would move the
    // pieces.
    std::vector<Piece> pieces(kCount);
    for (Piece& p : pieces) manager.Subscribe(&p);
    for (auto _ : state) manager.Update();
}
BENCHMARK(BM_UpdateManager6000);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Engine::World empty, idle, ticking;
    Populate<Idle>(idle);
    Populate<Ticking>(ticking);
    double e = Bench::MicrosPerCall([&] { empty.Tick(1.0f / 60.0f); }, 2000);
    double i = Bench::MicrosPerCall([&] { idle.Tick(1.0f / 60.0f); }, 2000);
    double t = Bench::MicrosPerCall([&] { ticking.Tick(1.0f / 60.0f); }, 2000);
    // The empty world has neither objects nor components, so the difference covers both: 50 us
    // against 2 us prints 48. Timer noise can push a tiny difference below zero.
    std::printf("figure: idle_6000_components_frame_overhead %.3f us\n", i - e);
    std::printf("figure: ticking_6000_components_frame %.3f us\n", t - e);
    Engine::World dispatch;
    auto& manager = dispatch.CreateGameObject("updates").AddComponent<Corvane::Common::UpdateManager>();
    std::vector<Piece> pieces(kCount);
    for (Piece& p : pieces) manager.Subscribe(&p);
    // No baseline is subtracted, since the manager is called directly and no world tick is
    // included.
    std::printf("figure: update_manager_6000_listeners %.3f us\n", Bench::MicrosPerCall([&] { manager.Update(); }, 2000));
    benchmark::Shutdown();
    return 0;
}
