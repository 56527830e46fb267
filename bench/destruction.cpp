// Castle destruction cost, for the configuration the game ships (read from the asset the game loads) and for
// the code's defaults: a 6000-piece castle at rest, a shot that wakes about 600 of its pieces, and the full
// collapse of the keep, the boss palace and the 6000-piece castle. Every frame time is also given as a ratio
// to one step of plain Bullet with 1200 dynamic bricks, measured in the same run.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "BrickCastle.h"
#include "CastleServices.h"
#include "Figures.h"
#include "common/pools/ComponentCache.h"
#include "common/storage/PersistentStorage.h"
#include "common/update/UpdateManager.h"
#include "destruction/DestructibleCache.h"
#include "destruction/DestructibleObjectElement.h"
#include "destruction/DestructibleObjectRoot.h"
#include "destruction/DestructibleWakeQueue.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "shooting/Blast.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kKnockback = 300.0f;
/// Frames a loaded castle runs before it is hit.
constexpr int kSettleFrames = 3;

double MillisSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

/// A configuration under test and the suffix of its figures.
struct Setup {
    std::string name;
    std::shared_ptr<Corvane::GameConfig> config;
};

/// The values the code falls back to: no optimisation, break and destroy damage 1 and 6.
Setup DefaultsSetup() {
    auto config = std::make_shared<Corvane::GameConfig>();
    config->physicsConfig = std::make_shared<Corvane::PhysicsConfig>();
    config->brickBreakDamageThreshold = 1.0f;
    config->brickDestroyDamageThreshold = 6.0f;
    config->minBrickDamageAfterUnfreezing = 0.5f;
    return {"defaults", config};
}

/// The configuration the game loads.
Setup ShippedSetup() {
    std::string error;
    auto config = Engine::Resources::Load<Corvane::GameConfig>("configs/GameConfig", &error);
    if (!config) {
        std::fprintf(stderr, "cannot load configs/GameConfig: %s\n", error.c_str());
        std::exit(1);
    }
    return {"shipped", config};
}

/// Times the physics step of every fixed step: one probe runs before physics, one after.
struct StepProbe final : Engine::System {
    int priority;
    Clock::time_point* start;
    std::vector<double>* samples;
    StepProbe(int p, Clock::time_point* s, std::vector<double>* out) : priority(p), start(s), samples(out) {}
    int Priority() const override { return priority; }
    void FixedStep(Engine::World&, float) override {
        if (!samples) *start = Clock::now();
        else samples->push_back(MillisSince(*start));
    }
};

/// The game's services around one loaded castle, as the level scene has them.
struct CastleScene {
    Engine::World world;
    Corvane::OmbrixABConfigMap map;
    Engine::Container container{"Bench"};
    Corvane::Common::UpdateManager* updates = nullptr;
    Corvane::DestructibleObjectRoot* root = nullptr;
    Clock::time_point stepStart;
    std::vector<double> steps;

    CastleScene(const char* castle, const Setup& setup) {
        Engine::Random::InitState(1);
        map.configs.push_back(Corvane::ABTestConfigData{"default", setup.config});
        updates = &world.CreateGameObject("Updates").AddComponent<Corvane::Common::UpdateManager>();
        Bench::BindCastleServices(container, map, updates);
        container.Start();
        Engine::GameObject& ground = world.CreateGameObject("Ground");
        ground.SetLayer(Engine::Layers::NameToLayer("Ground"));
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<Engine::BoxCollider>().SetSize({300, 1, 300});
        std::string error;
        Engine::GameObject* go = container.Instantiate(world, castle, {}, &error);
        if (!go) {
            std::fprintf(stderr, "cannot load %s: %s\n", castle, error.c_str());
            std::exit(1);
        }
        root = go->GetComponent<Corvane::DestructibleObjectRoot>();
        world.AddSystem<StepProbe>(-200, &stepStart, nullptr);
        world.AddSystem<StepProbe>(-50, &stepStart, &steps);
        // Pieces start (freeze, register their contacts); the broadphase then takes two steps to move the
        // resting castle into its tree of still objects. A player needs seconds to aim, so a shot never
        // meets a castle that has not settled there.
        for (int i = 0; i < kSettleFrames; ++i) Frame();
        steps.clear();
    }
    ~CastleScene() {
        // Objects go before the services they were injected with.
        for (Engine::Scene* s : world.GetScenes()) world.UnloadScene(*s);
    }
    /// One frame of one fixed step (the configuration's physics rate).
    void Frame() { world.Tick(world.GetTime().fixedDeltaTime); }

    /// A cannonball's blast (flat fall-off, as without perks), flying towards +z.
    void Blast(glm::vec3 centre, float radius, float damage) {
        Corvane::Blast::Explode(Engine::PhysicsWorld::Of(world), centre, radius, damage, {0, 0, 50}, kKnockback, false,
                                Engine::Layers::GetMask({"Destructible"}));
    }
    /// Every piece takes one hit just above its break threshold (below its destroy threshold), pushed away from
    /// the castle's centre: the whole castle breaks at once. Optimised, about 4 in 10 pieces vanish on the spot.
    void BreakEverything() {
        glm::vec3 centre(0.0f);
        for (auto* e : root->elements) centre += e->transformCached().GetPosition();
        centre /= static_cast<float>(std::max<size_t>(1, root->elements.size()));
        centre.y = 0.0f;
        for (auto* e : root->elements) {
            const glm::vec3 p = e->transformCached().GetPosition();
            const glm::vec3 away = glm::length(p - centre) > 1e-4f ? glm::normalize(p - centre) : glm::vec3(0, 1, 0);
            e->DealDamage(e->BreakDamage() * 1.05f, p, away, kKnockback, true);
        }
        Corvane::DestructibleObjectRoot::UnFreezeAll();
    }
    int Awake() const {
        int n = 0;
        for (auto* e : root->elements) n += !e->isFrozen;
        return n;
    }
    /// Marks the pieces moving now in `woken` (one flag a piece); returns how many are marked.
    int MarkWoken(std::vector<char>& woken) const {
        woken.resize(root->elements.size());
        int n = 0;
        for (size_t i = 0; i < woken.size(); ++i) n += woken[i] |= !root->elements[i]->isFrozen;
        return n;
    }
    /// Pieces still waiting for their turn to wake (a long chain wakes over several steps).
    size_t WakesPending() { return Corvane::DestructibleWakeQueue::Of(world).Pending(); }
};

/// Worst and median of a run of frames.
struct FrameRun {
    std::vector<double> frames;
    double Worst() const { return frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()); }
    /// Index of the worst frame (0: the frame right after the hit).
    double WorstIndex() const {
        return static_cast<double>(std::max_element(frames.begin(), frames.end()) - frames.begin());
    }
    double Median() const {
        if (frames.empty()) return 0.0;
        std::vector<double> sorted = frames;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

/// Mean milliseconds of one step of plain Bullet with 1200 dynamic bricks kept awake.
double PlainBullet1200Step() {
    Bench::AwakeScope awake;
    Bench::PlainCastle plain(1200);
    for (int i = 0; i < 5; ++i) plain.Step();  // let contacts form
    const auto t0 = Clock::now();
    constexpr int kSteps = 40;
    for (int i = 0; i < kSteps; ++i) plain.Step();
    return MillisSince(t0) / kSteps;
}

/// Prints a frame time and its ratio to the plain-Bullet yardstick.
void FrameFigure(const std::string& name, double ms, double yardstick) {
    Bench::Figure(name.c_str(), ms, "ms");
    Bench::Figure((name + "_vs_plain_bullet_1200").c_str(), ms / yardstick, "ratio");
}

std::unique_ptr<CastleScene> g_rest;

void BM_FrozenCastleFrame(benchmark::State& state) {
    for (auto _ : state) g_rest->Frame();
}
BENCHMARK(BM_FrozenCastleFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainBulletDynamicStep(benchmark::State& state) {
    Bench::AwakeScope awake;
    Bench::PlainCastle plain(1200);
    for (auto _ : state) plain.Step();
}
BENCHMARK(BM_PlainBulletDynamicStep)->Unit(benchmark::kMillisecond)->Iterations(40);

/// A blast against the middle tower's front wall of the 6000-piece castle, placed as high as still wakes
/// about 600 pieces (the chain climbs the tower and the walls above the blast), followed for five seconds.
void ShotFigures(const Setup& setup, double yardstick) {
    auto blastAt = [](CastleScene& scene, float height) {
        glm::vec3 front(0.0f, 0.0f, 1e9f);  // the middle tower's front face
        for (auto* e : scene.root->elements) {
            const glm::vec3 p = e->transformCached().GetPosition();
            if (std::abs(p.x) < 0.6f && p.y < 1.0f && std::abs(p.z) < 6.0f && p.z < front.z) front = p;
        }
        scene.Blast(glm::vec3(front.x, height, front.z - 0.8f), 3.0f, 4.0f);
    };
    // Woken pieces count every piece the shot set moving, also those whose turn came steps later.
    float height = 9.0f;
    for (; height > 1.0f; height -= 0.5f) {
        CastleScene probe("castles/bench_6000", setup);
        blastAt(probe, height);
        std::vector<char> woken;
        int count = probe.MarkWoken(woken);
        while (probe.WakesPending() > 0) {
            probe.Frame();
            count = probe.MarkWoken(woken);
        }
        if (count >= 550) break;
    }
    CastleScene shot("castles/bench_6000", setup);
    blastAt(shot, height);
    std::vector<char> wokenFlags;
    int woken = shot.MarkWoken(wokenFlags);
    const std::string s = "_" + setup.name;
    // BB_PROFILE=shot_first_shipped records the frame after the hit, shot_rest_shipped the frames after it.
    Bench::PerfWindow first(("shot_first" + s).c_str()), rest(("shot_rest" + s).c_str());
    FrameRun run;
    for (int i = 0; i < 250; ++i) {
        Bench::PerfWindow& window = i == 0 ? first : rest;
        const bool waking = shot.WakesPending() > 0;  // this frame's step wakes the chain's next pieces
        window.Enable();
        const auto t0 = Clock::now();
        shot.Frame();
        run.frames.push_back(MillisSince(t0));
        window.Disable();
        if (waking) woken = shot.MarkWoken(wokenFlags);
    }
    Bench::Figure(("shot_6000_blast_height" + s).c_str(), height, "m");
    Bench::Figure(("shot_6000_woken_pieces" + s).c_str(), woken, "pieces");
    Bench::Figure(("shot_6000_awake_after_5s" + s).c_str(), shot.Awake(), "pieces");
    Bench::Figure(("shot_6000_worst_physics_step" + s).c_str(), *std::max_element(shot.steps.begin(), shot.steps.end()), "ms");
    FrameFigure("shot_6000_worst_frame" + s, run.Worst(), yardstick);
    Bench::Figure(("shot_6000_worst_frame_index" + s).c_str(), run.WorstIndex(), "frame");
    FrameFigure("shot_6000_median_frame" + s, run.Median(), yardstick);
}

/// The whole castle breaks in one frame and collapses; followed for `seconds`. Memory is the peak resident
/// size during the collapse against the resident size with the castle loaded and at rest.
void CollapseFigures(const char* castle, const char* label, const Setup& setup, double yardstick, float seconds) {
    CastleScene scene(castle, setup);
    const double rest = Bench::ResidentMegabytes();
    double peak = rest;
    FrameRun run;
    scene.BreakEverything();
    const int frames = static_cast<int>(seconds / scene.world.GetTime().fixedDeltaTime);
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        scene.Frame();
        run.frames.push_back(MillisSince(t0));
        peak = std::max(peak, Bench::ResidentMegabytes());
    }
    const std::string name = std::string("collapse_") + label;
    const std::string s = "_" + setup.name;
    Bench::Figure((name + "_total" + s).c_str(), MillisSince(start) / 1000.0, "s");
    FrameFigure(name + "_worst_frame" + s, run.Worst(), yardstick);
    Bench::Figure((name + "_worst_frame_index" + s).c_str(), run.WorstIndex(), "frame");
    FrameFigure(name + "_median_frame" + s, run.Median(), yardstick);
    Bench::Figure((name + "_memory_vs_rest" + s).c_str(), rest > 0.0 ? peak / rest : 0.0, "ratio");
    std::fflush(stdout);
}

/// True when the section `name` is to run: BB_BENCH_ONLY lists sections (rest, shot, keep, boss, 6000) by comma;
/// unset, every section runs.
bool Runs(const char* name) {
    const char* only = std::getenv("BB_BENCH_ONLY");
    if (!only || !*only) return true;
    const std::string list = std::string(",") + only + ",";
    return list.find(std::string(",") + name + ",") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::RegisterRenderTypes();
    std::string pattern = (std::filesystem::temp_directory_path() / "bb-bench-XXXXXX").string();
    const std::filesystem::path data = ::mkdtemp(pattern.data());
    Engine::Paths::SetDataDir(data);
    const Setup setups[] = {ShippedSetup(), DefaultsSetup()};

    benchmark::Initialize(&argc, argv);
    if (Runs("rest")) {
        g_rest = std::make_unique<CastleScene>("castles/bench_6000", setups[0]);
        benchmark::RunSpecifiedBenchmarks();
    }

    const double yardstick = PlainBullet1200Step();
    Bench::Figure("plain_bullet_1200_dynamic_step", yardstick, "ms");
    for (const Setup& setup : setups) {
        if (!Runs("rest")) break;
        CastleScene rest("castles/bench_6000", setup);
        const double frozen = Bench::MicrosPerCall([&] { rest.Frame(); }, 500) / 1000.0;
        FrameFigure("frozen_castle_6000_frame_" + setup.name, frozen, yardstick);
    }
    g_rest.reset();
    std::fflush(stdout);

    for (const Setup& setup : setups)
        if (Runs("shot")) ShotFigures(setup, yardstick);
    for (const Setup& setup : setups) {
        if (Runs("keep")) CollapseFigures("castles/keep", "keep_943", setup, yardstick, 5.0f);
        if (Runs("boss")) CollapseFigures("castles/boss_palace", "boss_palace_1518", setup, yardstick, 5.0f);
    }
    // The largest last: it shows whether a collapse of 6000 pieces completes at all.
    for (const Setup& setup : setups)
        if (Runs("6000")) CollapseFigures("castles/bench_6000", "6000", setup, yardstick, 5.0f);

    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return 0;
}
