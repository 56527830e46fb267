// Physics step and query costs: a frozen castle through our layer against the same bricks all dynamic in
// plain Bullet, our layer's overhead on an all-dynamic castle, and sphere overlaps inside a large castle.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include <btBulletDynamicsCommon.h>

#include "BrickCastle.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace Engine;

namespace {

// Builds the same brick layout as engine components and as a plain Bullet world, then times fixed
// steps of each, plus sphere queries inside a 6000-brick castle. Each benchmark constructs its own
// castle and runs untimed steps before its loop. FigureReporter collects the times while the table
// prints, and main turns them into figures and into ratios against plain Bullet.
constexpr float kDt = 0.02f;  // 50 steps per second
using Bench::AlongZ;
using Bench::AwakeScope;
using Bench::CastleBricks;
using Bench::kBrick;
using Bench::PlainCastle;

// The same castle through our components.
struct OurCastle {
    World world;
    // Initialised from world, so world has to stay declared above it.
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    // Non-owning pointers in layout order; the components belong to objects in world.
    std::vector<Rigidbody*> bodies;
    OurCastle(int bricks, bool kinematic) {
        GameObject& ground = world.CreateGameObject("ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({200, 1, 200});
        const int length = Bench::CastleLength(bricks);
        for (const glm::vec3& p : CastleBricks(length, Bench::CastleCourses(bricks, length))) {
            GameObject& go = world.CreateGameObject("brick");
            go.GetTransform().SetPosition(p);
            // The turn is worked out from position and length, so AlongZ needs the same length
            // that CastleBricks was given.
            go.GetTransform().SetLocalEulerAngles({0, AlongZ(p, length) ? 90.0f : 0.0f, 0});
            auto& box = go.AddComponent<BoxCollider>();
            box.SetSize(kBrick);
            box.SetMaterial({0.5f, 0.5f, 0.0f});  // Bullet's default friction, as in the plain world
            auto& rb = go.AddComponent<Rigidbody>();
            // Matches Bullet's default angular damping of zero.
            rb.SetAngularDrag(0.0f);
            rb.SetKinematic(kinematic);
            bodies.push_back(&rb);
        }
        // One call after the last brick covers the ground and the whole castle before the first
        // step.
        physics.SyncTransforms();
    }
    // Steps physics alone, without a world tick, so other systems stay out of the time.
    void Step() { physics.FixedStep(world, kDt); }
};

void BM_FrozenCastleOurs(benchmark::State& state) {
    OurCastle castle(static_cast<int>(state.range(0)), true);
    for (int i = 0; i < 5; ++i) castle.Step();
    for (auto _ : state) castle.Step();
}

void BM_DynamicCastlePlainBullet(benchmark::State& state) {
    // Declared before the castle so that it covers building, warm-up and timing. Bricks that came
    // to rest could otherwise be deactivated by Bullet, and the loop would time a sleeping castle.
    AwakeScope awake;
    PlainCastle castle(static_cast<int>(state.range(0)));
    for (int i = 0; i < 5; ++i) castle.Step();
    for (auto _ : state) castle.Step();
}

void BM_DynamicCastleOurs(benchmark::State& state) {
    AwakeScope awake;
    OurCastle castle(static_cast<int>(state.range(0)), false);
    for (int i = 0; i < 5; ++i) castle.Step();
    for (auto _ : state) castle.Step();
}

void BM_OverlapSphereInCastle(benchmark::State& state) {
    OurCastle castle(6000, true);
    castle.Step();
    std::vector<Collider*> buffer(1000);
    std::mt19937 rng(7);
    // Both bounds are inclusive, hence the minus one. An empty castle would wrap it to a huge
    // index.
    std::uniform_int_distribution<size_t> pick(0, castle.bodies.size() - 1);
    std::vector<glm::vec3> centers;
    for (int i = 0; i < 256; ++i) centers.push_back(castle.bodies[pick(rng)]->GetPosition());
    size_t next = 0;
    int64_t found = 0;
    for (auto _ : state) {
        // The mask cycles through the 256 centres: query 256 gives 256 & 255 = 0. It works only
        // for a power of two, so change the count and the mask together.
        found += castle.physics.OverlapSphere(centers[next++ & 255], 4.0f, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    // Average number of colliders found per query.
    state.counters["colliders"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_FrozenCastleOurs)->Arg(1200)->Arg(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DynamicCastlePlainBullet)->Arg(1200)->Arg(6000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_DynamicCastleOurs)->Arg(1200)->Arg(6000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_OverlapSphereInCastle)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration so the headline figures can be printed after the table.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    // Keyed by benchmark name. The values are microseconds only because every benchmark above is
    // registered with kMicrosecond, as the adjusted time comes in the benchmark's own unit.
    std::map<std::string, double> microseconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        // Aggregates such as mean or median are skipped; with repetitions, the last one overwrites
        // the earlier ones.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) {
                std::string name = r.benchmark_name();
                // MinTime adds a suffix to the name, so "BM_DynamicCastleOurs/6000/min_time:1.000"
                // is cut to "BM_DynamicCastleOurs/6000", the key main looks up.
                if (auto cut = name.find("/min_time"); cut != std::string::npos) name.resize(cut);
                microseconds[name] = r.GetAdjustedRealTime();
            }
        // The base class prints the table, so without this call the console would show no results.
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.microseconds;
    auto figure = [](const char* name, double value, const char* unit) { std::printf("figure: %s %.4g %s\n", name, value, unit); };
    // A command-line filter can leave benchmarks out, so each figure is printed only if its inputs
    // ran. The count checks also come first because operator[] would insert a zero for an absent
    // name.
    for (const char* n : {"1200", "6000"}) {
        const std::string frozen = std::string("BM_FrozenCastleOurs/") + n;
        const std::string plain = std::string("BM_DynamicCastlePlainBullet/") + n;
        const std::string ours = std::string("BM_DynamicCastleOurs/") + n;
        if (t.count(frozen)) figure(("frozen_castle_step_" + std::string(n)).c_str(), t[frozen], "us");
        if (t.count(plain)) figure(("dynamic_castle_plain_bullet_step_" + std::string(n)).c_str(), t[plain], "us");
        // Below 1 means the frozen castle is cheaper: 50 us against 1000 us gives 0.05.
        if (t.count(frozen) && t.count(plain))
            figure(("frozen_vs_dynamic_step_" + std::string(n)).c_str(), t[frozen] / t[plain], "ratio");
        if (t.count(ours) && t.count(plain))
            figure(("dynamic_overhead_vs_plain_bullet_" + std::string(n)).c_str(), t[ours] / t[plain], "ratio");
    }
    if (t.count("BM_OverlapSphereInCastle")) figure("overlap_sphere_r4_castle_6000", t["BM_OverlapSphereInCastle"], "us");
    benchmark::Shutdown();
    return 0;
}
