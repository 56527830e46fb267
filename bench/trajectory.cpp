// Cost of deciding one shot: the trajectory search through a castle-sized physics world.
#include <benchmark/benchmark.h>

#include "Figures.h"

#include "destruction/GameLayers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "shooting/Ballistics.h"
#include "shooting/TrajectoryManager.h"

namespace {

/// A world with a castle of `bricks` frozen bricks 40 m in front of the cannon, plus the ground.
struct Scene {
    Engine::World world;
    // Points at a component created in `world`, so it is usable only while this scene exists.
    Corvane::TrajectoryManager* manager = nullptr;
    glm::vec3 start{0.0f, 2.0f, 0.0f};
    glm::vec3 hitVelocity{0.0f};
    glm::vec3 missVelocity{0.0f};

    explicit Scene(int bricks) {
        Engine::GameObject& ground = world.CreateGameObject("Ground");
        ground.SetLayer(Corvane::GameLayers::Ground);
        ground.AddComponent<Engine::BoxCollider>().SetSize({200, 1, 200});
        // The ground is 1 unit thick and centred at -0.5, which puts its top face at y = 0, where
        // the lowest bricks rest.
        ground.GetTransform().SetPosition({0, -0.5f, 40});
        Engine::GameObject& castle = world.CreateGameObject("Castle");
        const int perRow = 20, perLayer = 400;
        for (int i = 0; i < bricks; ++i) {
            // A layer is 20 rows of 20 bricks, and layers stack in depth. Brick 425 gets layer 1,
            // row 1, column 5, and so sits at (-5, 0.75, 40.5).
            const int layer = i / perLayer, row = (i % perLayer) / perRow, column = i % perRow;
            Engine::GameObject& brick = world.CreateGameObject("Brick", &castle);
            brick.SetLayer(Corvane::GameLayers::Destructible);
            // The steps equal the collider size set below, so neighbouring bricks touch without
            // gaps. Rows reach a top edge of y = 10.
            brick.GetTransform().SetPosition({column * 1.0f - 10.0f, row * 0.5f + 0.25f, 40.0f + layer * 0.5f});
            brick.AddComponent<Engine::Rigidbody>().SetKinematic(true);
            brick.AddComponent<Engine::BoxCollider>().SetSize({1.0f, 0.5f, 0.5f});
        }
        manager = &world.CreateGameObject("Trajectory").AddComponent<Corvane::TrajectoryManager>();
        const glm::vec3 gravity = Engine::PhysicsWorld::Of(world).GetGravity();
        // The hit target lies inside the front layer. The miss target is at the same depth but far
        // to the right of the wall and 20 units above its top.
        hitVelocity = Corvane::Ballistics::StartVelocity(start, {0.0f, 4.0f, 40.0f}, 50.0f, gravity);
        missVelocity = Corvane::Ballistics::StartVelocity(start, {60.0f, 30.0f, 40.0f}, 50.0f, gravity);
        // Nothing ticks this world, so the positions set above are handed to physics here, once,
        // before any search is timed.
        Engine::PhysicsWorld::Of(world).SyncTransforms();
    }
};

void BM_TrajectorySearchHit(benchmark::State& state) {
    // The castle is built outside the loop, so only the search is timed.
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(scene.manager->GetTrajectory(scene.start, scene.hitVelocity, 10.0f));
}
// The arguments are brick counts: 1200 gives 3 layers and 6000 gives 15. The front face stays the
// same and only the depth grows.
BENCHMARK(BM_TrajectorySearchHit)->Arg(1200)->Arg(6000);

void BM_TrajectorySearchMiss(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(scene.manager->GetTrajectory(scene.start, scene.missVelocity, 10.0f));
}
BENCHMARK(BM_TrajectorySearchMiss)->Arg(1200)->Arg(6000);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Headline: one aimed shot at a 1200-piece castle (the usual case), and a full 10 s miss.
    Scene scene(1200);
    // These figures are measured on their own scene, whichever benchmarks a command-line filter
    // selected above.
    const double hit = Bench::MicrosPerCall([&] { benchmark::DoNotOptimize(scene.manager->GetTrajectory(scene.start, scene.hitVelocity, 10.0f)); }, 2000);
    const double miss = Bench::MicrosPerCall([&] { benchmark::DoNotOptimize(scene.manager->GetTrajectory(scene.start, scene.missVelocity, 10.0f)); }, 500);
    Bench::Figure("trajectory_search", hit, "us");
    Bench::Figure("trajectory_search_miss", miss, "us");
    benchmark::Shutdown();
    return 0;
}
