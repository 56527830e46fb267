// Castle destruction cost: a 6000-piece castle at rest against the same bricks all dynamic in plain Bullet,
// and the collapse that follows a shot waking about 500 pieces.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>

#include "common/pools/ComponentCache.h"
#include "common/storage/PersistentStorage.h"
#include "common/update/UpdateManager.h"
#include "destruction/DestructibleCache.h"
#include "destruction/DestructibleObjectElement.h"
#include "destruction/DestructibleObjectRoot.h"
#include "engine/core/Paths.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderTypes.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "shooting/Blast.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;

/// Times the physics step of every fixed step: one probe runs before physics, one after.
struct StepProbe final : Engine::System {
    int priority;
    Clock::time_point* start;
    std::vector<double>* samples;
    StepProbe(int p, Clock::time_point* s, std::vector<double>* out) : priority(p), start(s), samples(out) {}
    int Priority() const override { return priority; }
    void FixedStep(Engine::World&, float) override {
        if (!samples) *start = Clock::now();
        else samples->push_back(std::chrono::duration<double, std::milli>(Clock::now() - *start).count());
    }
};

/// The game's services around one loaded castle, as the level scene has them.
struct CastleScene {
    Engine::World world;
    std::shared_ptr<Corvane::GameConfig> config = std::make_shared<Corvane::GameConfig>();
    Corvane::OmbrixABConfigMap map;
    Engine::Container container{"Bench"};
    Corvane::Common::UpdateManager* updates = nullptr;
    Corvane::DestructibleObjectRoot* root = nullptr;
    Clock::time_point stepStart;
    std::vector<double> steps;

    explicit CastleScene(const char* castle) {
        config->physicsConfig = std::make_shared<Corvane::PhysicsConfig>();
        config->brickBreakDamageThreshold = 1.0f;
        config->brickDestroyDamageThreshold = 6.0f;
        config->minBrickDamageAfterUnfreezing = 0.5f;
        map.configs.push_back(Corvane::ABTestConfigData{"default", config});
        updates = &world.CreateGameObject("Updates").AddComponent<Corvane::Common::UpdateManager>();
        container.Bind<Corvane::Common::PersistentStorage>().AsSingle();
        container.Bind<Corvane::OmbrixABConfigMap>().FromInstance(&map);
        container.Bind<Corvane::OmbrixABManager>().AsSingle();
        container.Bind<Corvane::Common::ComponentCache>().AsSingle();
        container.Bind<Corvane::Common::UpdateManager>().FromInstance(updates);
        container.Bind<Corvane::DestructibleCache>().AsSingle();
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
        Frame();  // pieces start (freeze, register their contacts)
        steps.clear();
    }
    ~CastleScene() {
        // Objects go before the services they were injected with.
        for (Engine::Scene* s : world.GetScenes()) world.UnloadScene(*s);
    }
    void Frame() { world.Tick(kStep); }  // one fixed step per frame

    /// A cannonball's blast (flat fall-off, as without perks), flying towards +z.
    void Blast(glm::vec3 centre, float radius, float damage) {
        Corvane::Blast::Explode(Engine::PhysicsWorld::Of(world), centre, radius, damage, {0, 0, 50}, 300.0f, false,
                                Engine::Layers::GetMask({"Destructible"}));
    }
    int Awake() const {
        int n = 0;
        for (auto* e : root->elements) n += !e->isFrozen;
        return n;
    }
};

/// The same bricks as `scene`'s castle, each a dynamic box in a plain Bullet world kept awake.
struct PlainBullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> states;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit PlainBullet(const CastleScene& scene) {
        world.setGravity(btVector3(0, -9.81f, 0));
        Add(glm::vec3(0, -0.5f, 0), glm::quat(1, 0, 0, 0), glm::vec3(150, 0.5f, 150), 0.0f);
        for (auto* e : scene.root->elements) {
            std::vector<Engine::BoxCollider*> colliders;
            e->GetGameObject().GetComponents(colliders);
            for (Engine::BoxCollider* c : colliders) Add(c->GetWorldCenter(), c->GetWorldRotation(), c->GetWorldHalfExtents(), 1.0f);
        }
    }
    void Add(glm::vec3 p, glm::quat q, glm::vec3 half, float mass) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)));
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shapes.back()->calculateLocalInertia(mass, inertia);
        states.push_back(std::make_unique<btDefaultMotionState>(
            btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z))));
        bodies.push_back(std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, states.back().get(), shapes.back().get(), inertia)));
        if (mass > 0) bodies.back()->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(bodies.back().get());
    }
    ~PlainBullet() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
    void Step() { world.stepSimulation(kStep, 0, kStep); }
};

double MillisPerCall(const std::function<void()>& f, int reps) {
    const auto t0 = Clock::now();
    for (int i = 0; i < reps; ++i) f();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / reps;
}

std::unique_ptr<CastleScene> g_rest;

void BM_FrozenCastleFrame(benchmark::State& state) {
    for (auto _ : state) g_rest->Frame();
}
BENCHMARK(BM_FrozenCastleFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainBulletDynamicStep(benchmark::State& state) {
    PlainBullet plain(*g_rest);
    for (auto _ : state) plain.Step();
}
BENCHMARK(BM_PlainBulletDynamicStep)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    Engine::RegisterRenderTypes();
    std::string pattern = (std::filesystem::temp_directory_path() / "bb-bench-XXXXXX").string();
    const std::filesystem::path data = ::mkdtemp(pattern.data());
    Engine::Paths::SetDataDir(data);

    g_rest = std::make_unique<CastleScene>("castles/bench_6000");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Headline 1: one game frame with the castle at rest against one step of the same bricks, all dynamic.
    const double frozen = MillisPerCall([] { g_rest->Frame(); }, 500);
    double dynamic = 0.0;
    {
        PlainBullet plain(*g_rest);
        for (int i = 0; i < 5; ++i) plain.Step();  // let contacts form
        dynamic = MillisPerCall([&] { plain.Step(); }, 30);
    }
    std::printf("figure: frozen_castle_6000_frame %.4f ms\n", frozen);
    std::printf("figure: plain_bullet_6000_dynamic_step %.3f ms\n", dynamic);
    std::printf("figure: frozen_vs_dynamic_frame %.5f ratio\n", frozen / dynamic);
    g_rest.reset();

    // Headline 2: a blast against the middle tower's front wall, high enough to wake about 500 pieces (the
    // chain climbs the tower and the walls above the blast); the collapse is followed for five seconds.
    auto blastAt = [](CastleScene& scene, float height) {
        glm::vec3 front(0.0f, 0.0f, 1e9f);  // the middle tower's front face
        for (auto* e : scene.root->elements) {
            const glm::vec3 p = e->transformCached().GetPosition();
            if (std::abs(p.x) < 0.6f && p.y < 1.0f && std::abs(p.z) < 6.0f && p.z < front.z) front = p;
        }
        scene.Blast(glm::vec3(front.x, height, front.z - 0.8f), 3.0f, 4.0f);
        return scene.Awake();
    };
    float height = 9.0f;
    for (; height > 1.0f; height -= 0.5f) {
        CastleScene probe("castles/bench_6000");
        if (blastAt(probe, height) >= 450) break;
    }
    CastleScene shot("castles/bench_6000");
    const int woken = blastAt(shot, height);
    std::printf("figure: shot_blast_height %.1f m\n", height);
    std::vector<double> frames;
    shot.steps.clear();
    for (int i = 0; i < 250; ++i) {
        const auto t0 = Clock::now();
        shot.Frame();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::printf("figure: shot_woken_pieces %d pieces\n", woken);
    std::printf("figure: shot_woken_after_collapse %d pieces\n", shot.Awake());
    std::printf("figure: shot_worst_physics_step %.3f ms\n", *std::max_element(shot.steps.begin(), shot.steps.end()));
    std::printf("figure: shot_worst_frame %.3f ms\n", *std::max_element(frames.begin(), frames.end()));
    std::sort(frames.begin(), frames.end());
    std::printf("figure: shot_median_frame %.3f ms\n", frames[frames.size() / 2]);

    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return 0;
}
