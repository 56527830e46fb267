// What the castle's dwellers cost, with the configuration the game ships: the 1518-piece boss palace at rest
// with 12 knights (bubbles and reactions composed as in the game) and 6 barrels against the same castle
// without them, and a row of 6 barrels going off as a chain with the collapse it causes.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BrickCastle.h"
#include "CastleServices.h"
#include "Figures.h"
#include "boot/installers/EmoteInstaller.h"
#include "common/pools/ComponentCache.h"
#include "common/storage/PersistentStorage.h"
#include "common/update/UpdateManager.h"
#include "destruction/DestructibleCache.h"
#include "destruction/DestructibleObjectElement.h"
#include "destruction/DestructibleObjectRoot.h"
#include "destruction/ExplosiveBarrel.h"
#include "destruction/Knight.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderTypes.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"

namespace {

using Clock = std::chrono::steady_clock;
// Also the stem of the variants' names: the builders below derive "_bare", "_barrels" and "_chain"
// from it.
constexpr const char* kCastle = "castles/boss_palace";
// An upper limit, not a promise: PlaceKnights stops short when too few tops are free, so the
// number really placed is printed as a figure.
constexpr int kKnights = 12;
constexpr int kChainBarrels = 6;

double MillisSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// A config that fails to load ends the run with code 1, so no figure is ever taken with other
// settings than the loaded ones.
std::shared_ptr<Corvane::GameConfig> ShippedConfig() {
    std::string error;
    auto config = Engine::Resources::Load<Corvane::GameConfig>("configs/GameConfig", &error);
    if (!config) {
        std::fprintf(stderr, "cannot load configs/GameConfig: %s\n", error.c_str());
        std::exit(1);
    }
    return config;
}

// Decides by the template path's prefix (rfind from position 0 can only match at the start) or by
// a KnightSpawner among the node's own components. It does not descend into the node's children.
bool IsDweller(const Engine::Json& node) {
    const std::string tmpl = node.value("template", std::string());
    if (tmpl.rfind("templates/knights/", 0) == 0 || tmpl.rfind("templates/barrels/", 0) == 0) return true;
    if (node.contains("components"))
        for (const Engine::Json& c : node["components"])
            if (c.value("type", std::string()) == "KnightSpawner") return true;
    return false;
}

/// The castle without its barrels, knights, king and throne.
Engine::Template BareCastle() {
    // The dereference copies the template, so the changes to path and root are made on this
    // function's own object.
    Engine::Template castle = *Engine::Resources::LoadOrThrow<Engine::Template>(kCastle);
    // LifeScene prints the path when a castle cannot be built, so the suffix tells which variant
    // failed.
    castle.path += "_bare";
    Engine::Json& children = castle.root["children"];
    Engine::Json kept = Engine::Json::array();
    for (const Engine::Json& child : children)
        if (!IsDweller(child)) kept.push_back(child);
    // `children` is a reference into castle.root, so this assignment is what puts the filtered
    // list into the castle. Only direct children are filtered, and the ones kept stay in their
    // order.
    children = kept;
    return castle;
}

/// The castle's own barrels back in place (the authored six).
Engine::Template CastleWithItsBarrels() {
    // Starts from the stripped castle and reads the full one again for its barrels, so knights and
    // spawners stay out. The barrels end up after all other children, not at their authored places
    // in the list.
    Engine::Template castle = BareCastle();
    castle.path = kCastle + std::string("_barrels");
    for (const Engine::Json& child : Engine::Resources::LoadOrThrow<Engine::Template>(kCastle)->root["children"])
        if (child.value("template", std::string()).rfind("templates/barrels/", 0) == 0) castle.root["children"].push_back(child);
    return castle;
}

/// The game's services around one castle, as the level scene has them, with the reactions composed.
struct LifeScene {
    // Members are destroyed in reverse order, so the container goes before the map and the world
    // whose addresses it was given.
    Engine::World world;
    Corvane::OmbrixABConfigMap map;
    Engine::Container container{"Bench"};
    // These pointers and the ones below refer to components on objects of `world`; the scene never
    // deletes them itself.
    Corvane::Common::UpdateManager* updates = nullptr;
    Corvane::LevelManager* levels = nullptr;
    Corvane::DestructibleObjectRoot* root = nullptr;
    std::vector<Corvane::Knight*> knights;
    std::vector<Corvane::ExplosiveBarrel*> barrels;

    LifeScene(const Engine::Template& castle, int knightCount) {
        // Restarts the shared random generator for every scene; otherwise a scene would begin
        // wherever the one built before it left the sequence.
        Engine::Random::InitState(1);
        map.configs.push_back(Corvane::ABTestConfigData{"default", ShippedConfig()});
        updates = &world.CreateGameObject("Updates").AddComponent<Corvane::Common::UpdateManager>();
        Bench::BindCastleServices(container, map, updates);
        container.Bind<Corvane::SaveManager>().AsSingle();
        container.Bind<Corvane::OmbrixMarketingConfig>().AsSingle();
        Engine::Resources::LoadOrThrow<Corvane::EmoteInstaller>("configs/installers/EmoteInstaller")->InstallBindings(container);
        // The level manager only chooses the barrels here; it never loads a level.
        Engine::GameObject& level = world.BeginBuilding("Level", nullptr);
        level.SetActive(false);
        levels = &level.AddComponent<Corvane::LevelManager>();
        // The component must exist before it can be bound as an instance, and the binding must be
        // in place before the container starts. Only then does FinishBuilding inject the level
        // object through the container's hook.
        container.Bind<Corvane::LevelManager>().FromInstance(levels);
        container.Start();
        Engine::Scene::Injector inject = container.InjectionHook();
        world.FinishBuilding(level, &inject);

        Engine::GameObject& ground = world.CreateGameObject("Ground");
        ground.SetLayer(Engine::Layers::NameToLayer("Ground"));
        // A box one metre high centred at -0.5 has its top at y = 0, the height at which
        // ChainFigures sets its barrels.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<Engine::BoxCollider>().SetSize({300, 1, 300});
        std::string error;
        Engine::GameObject* go = container.Instantiate(world, castle, {}, &error);
        if (!go) {
            std::fprintf(stderr, "cannot build %s: %s\n", castle.path.c_str(), error.c_str());
            std::exit(1);
        }
        // PlaceKnights and Awake use this pointer unchecked, so the castle's top object must carry
        // the component.
        root = go->GetComponent<Corvane::DestructibleObjectRoot>();
        Frame();  // pieces start (freeze, register their contacts)
        levels->InitBarrels();
        // Collected after InitBarrels has made its choice and before PlaceKnights, which keeps its
        // distance from the barrels in this list.
        go->GetComponentsInChildren(barrels);
        PlaceKnights(knightCount);
        for (int i = 0; i < 150; ++i) Frame();  // knights land and settle
    }
    ~LifeScene() {
        // The destructor's body runs before any member is destroyed, so objects unloaded here can
        // still reach the container's services.
        for (Engine::Scene* s : world.GetScenes()) world.UnloadScene(*s);
    }
    // Simulated time advances by one fixed step a frame whatever the wall clock does, so a slow
    // machine plays the same number of steps as a fast one.
    void Frame() { world.Tick(world.GetTime().fixedDeltaTime); }

    /// Knights on the highest free piece tops, at least 2 m apart and clear of the barrels.
    void PlaceKnights(int count) {
        // Works in three passes: find free tops, pick spots greedily, then create the knights. All
        // rays are cast before the first knight exists, so no knight can hide a piece from them.
        auto& physics = Engine::PhysicsWorld::Of(world);
        struct Top {
            glm::vec3 point;
        };
        std::vector<Top> tops;
        for (Corvane::DestructibleObjectElement* e : root->elements) {
            const glm::vec3 p = e->transformCached().GetPosition();
            Engine::RaycastHit hit;
            // The ray drops over the piece's centre from y = 60 to y = -40, so a castle has to
            // stay below 60 m.
            if (!physics.Raycast({p.x, 60.0f, p.z}, {0, -1, 0}, hit, 100.0f)) continue;
            // The piece itself must be the first thing hit; a piece covered by another is dropped.
            // A normal with y of at least 0.9 allows a slope of about 25 degrees.
            if (!hit.collider || &hit.collider->GetGameObject() != &e->GetGameObject() || hit.normal.y < 0.9f) continue;
            tops.push_back({hit.point});
        }
        // Highest first, because the loop below takes the first spots that fit.
        std::sort(tops.begin(), tops.end(), [](const Top& a, const Top& b) { return a.point.y > b.point.y; });
        std::vector<glm::vec3> chosen;
        // Distances are measured in three dimensions, so two spots right above each other also
        // count as apart once their heights differ by 2 m.
        auto clear = [&](glm::vec3 p) {
            for (const glm::vec3& c : chosen)
                if (glm::length(c - p) < 2.0f) return false;
            for (Corvane::ExplosiveBarrel* b : barrels)
                if (glm::length(b->GetTransform().GetPosition() - p) < 1.5f) return false;
            return true;
        };
        for (const Top& t : tops)
            if (static_cast<int>(chosen.size()) < count && clear(t.point)) chosen.push_back(t.point);
        for (const glm::vec3& feet : chosen) {
            Engine::InstantiateParams params;
            // Starts the feet 2 cm above the surface rather than touching it; the settling frames
            // in the constructor let the knight drop.
            params.position = feet + glm::vec3(0, 0.02f, 0);
            params.parent = &root->GetGameObject();
            std::string error;
            // A knight that cannot be created is left out without a message; it shows only as a
            // lower count of placed knights.
            if (Engine::GameObject* k = container.Instantiate(world, "templates/knights/Knight", params, &error))
                knights.push_back(k->GetComponent<Corvane::Knight>());
        }
    }
    // Awake here means not frozen, as the piece's own flag says; Bullet's sleeping state is not
    // asked.
    int Awake() const {
        int n = 0;
        for (auto* e : root->elements) n += !e->isFrozen;
        return n;
    }
    // Reads the pointers gathered at placement, so it relies on dead knights keeping their objects
    // in the world.
    int Dead() const {
        int n = 0;
        for (auto* k : knights) n += k->IsDead();
        return n;
    }
};

/// Median of `v`.
double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    // `v` is a copy, so the caller's samples keep their order in time.
    std::sort(v.begin(), v.end());
    // With an even count this is the upper of the two middle values: for 250 frames it is index
    // 125, the 126th smallest.
    return v[v.size() / 2];
}

// Benchmark functions receive only their State, so they reach the scenes through these globals.
// main must fill them before the benchmarks and RestFigures run.
std::unique_ptr<LifeScene> g_bare, g_dwellers, g_knightsOnly, g_barrelsOnly;

void BM_RestFrameBare(benchmark::State& state) {
    // Every iteration advances the same scene, which is not rebuilt between runs; RestFigures
    // later goes on from the state left here.
    for (auto _ : state) g_bare->Frame();
}
BENCHMARK(BM_RestFrameBare)->Unit(benchmark::kMicrosecond);

void BM_RestFrameWithDwellers(benchmark::State& state) {
    for (auto _ : state) g_dwellers->Frame();
}
BENCHMARK(BM_RestFrameWithDwellers)->Unit(benchmark::kMicrosecond);

/// Rest frames of both castles, measured in alternating rounds so a shared machine's noise hits both alike.
void RestFigures() {
    // Each entry is the mean of 300 frames, turned from microseconds into milliseconds. The median
    // of the nine rounds then drops a round that the machine disturbed.
    std::vector<double> bare, dwellers, knights, barrels;
    for (int round = 0; round < 9; ++round) {
        bare.push_back(Bench::MicrosPerCall([] { g_bare->Frame(); }, 300) / 1000.0);
        dwellers.push_back(Bench::MicrosPerCall([] { g_dwellers->Frame(); }, 300) / 1000.0);
        knights.push_back(Bench::MicrosPerCall([] { g_knightsOnly->Frame(); }, 300) / 1000.0);
        barrels.push_back(Bench::MicrosPerCall([] { g_barrelsOnly->Frame(); }, 300) / 1000.0);
    }
    const double b = Median(bare), d = Median(dwellers);
    Bench::Figure("castle_life_knights_placed", static_cast<double>(g_dwellers->knights.size()), "knights");
    Bench::Figure("castle_life_barrels_shown", static_cast<double>(g_dwellers->barrels.size()), "barrels");
    int asleep = 0;
    for (Corvane::Knight* k : g_dwellers->knights) {
        auto* body = k->GetGameObject().GetComponent<Engine::Rigidbody>();
        // A knight counts once if it reports resting or if its body sleeps; one without a
        // Rigidbody can count only through IsResting.
        if (k->IsResting() || (body && body->IsSleeping())) ++asleep;
    }
    Bench::Figure("castle_life_knights_asleep_at_rest", asleep, "knights");
    int barrelsResting = 0;
    for (Corvane::ExplosiveBarrel* barrel : g_dwellers->barrels) barrelsResting += barrel->IsResting();
    Bench::Figure("castle_life_free_barrels_resting", barrelsResting, "barrels");
    // What Bullet still steps at rest besides the castle's own objects: pairs (each with its manifold) and
    // dynamic bodies.
    auto& physics = Engine::PhysicsWorld::Of(g_dwellers->world);
    Bench::Figure("castle_life_pairs_at_rest", physics.GetBulletWorld().getPairCache()->getNumOverlappingPairs(), "pairs");
    Bench::Figure("castle_life_dynamic_bodies_at_rest", physics.DynamicBodyCount(), "bodies");
    // Counted after the rest rounds, so a knight that died while landing or during the measured
    // frames is missing here.
    Bench::Figure("castle_life_knights_standing_at_rest",
                  static_cast<double>(g_dwellers->knights.size() - static_cast<size_t>(g_dwellers->Dead())), "knights");
    Bench::Figure("rest_frame_1518_bare", b, "ms");
    Bench::Figure("rest_frame_1518_12_knights_6_barrels", d, "ms");
    Bench::Figure("rest_frame_dwellers_vs_bare", b > 0.0 ? d / b : 0.0, "ratio");
    // Which of them costs what, each against the bare castle.
    Bench::Figure("rest_frame_12_knights_only_vs_bare", b > 0.0 ? Median(knights) / b : 0.0, "ratio");
    Bench::Figure("rest_frame_6_barrels_only_vs_bare", b > 0.0 ? Median(barrels) / b : 0.0, "ratio");
}

/// Six barrels in a row 2.5 m apart (inside each other's 3.5 m) along the palace's front wall; the first one
/// is shot and the chain and the collapse are followed for five seconds.
void ChainFigures(double yardstick) {
    Engine::Template castle = BareCastle();
    castle.path = kCastle + std::string("_chain");
    // Ends up as the smallest z among the piece positions, the wall facing -z. These are
    // positions, not surfaces, and the barrels go 0.9 m further out.
    float front = 1e9f;
    for (const Engine::Json& child : castle.root["children"])
        if (child.contains("position") && child.value("template", std::string()).rfind("templates/pieces/", 0) == 0)
            front = std::min(front, child["position"][2].get<float>());
    // The x values run from -6.25 to 6.25, centred on 0. A neighbour is 2.5 m away but the next
    // barrel 5 m, beyond the 3.5 m, so the chain has to pass from barrel to barrel.
    for (int i = 0; i < kChainBarrels; ++i)
        castle.root["children"].push_back(
            {{"template", "templates/barrels/ExplosiveBarrel"},
             {"position", {-6.25f + 2.5f * static_cast<float>(i), 0.0f, front - 0.9f}}});
    LifeScene scene(castle, kKnights);
    // The figure names say six barrels, so a scene showing another number ends the run instead of
    // printing figures under a wrong name.
    if (scene.barrels.size() != static_cast<size_t>(kChainBarrels)) {
        std::fprintf(stderr, "chain: %zu barrels instead of %d\n", scene.barrels.size(), kChainBarrels);
        std::exit(1);
    }
    std::vector<double> frames;
    const auto t0 = Clock::now();
    Corvane::ExplosiveBarrel* first = scene.barrels.front();
    // The vector points along +z, from the row towards the wall. The call is timed apart from the
    // frames, so work done inside it appears in the hit figure and not in the worst frame.
    first->DealDamage(10.0f, first->GetTransform().GetPosition(), {0, 0, 1}, 300.0f, true);
    const double hitMs = MillisSince(t0);
    for (int i = 0; i < 250; ++i) {
        const auto f0 = Clock::now();
        scene.Frame();
        frames.push_back(MillisSince(f0));
    }
    int exploded = 0;
    for (auto* b : scene.barrels) exploded += b->HasExploded();
    const double worst = *std::max_element(frames.begin(), frames.end());
    Bench::Figure("barrel_chain_6_exploded", exploded, "barrels");
    Bench::Figure("barrel_chain_6_knights_dead", scene.Dead(), "knights");
    Bench::Figure("barrel_chain_6_awake_pieces_after_5s", scene.Awake(), "pieces");
    Bench::Figure("barrel_chain_6_hit_call", hitMs, "ms");
    Bench::Figure("barrel_chain_6_worst_frame", worst, "ms");
    // Index 0 is the first frame after the shot. With 250 frames for five seconds, index 50 is the
    // frame that begins one second after it.
    Bench::Figure("barrel_chain_6_worst_frame_index",
                  static_cast<double>(std::max_element(frames.begin(), frames.end()) - frames.begin()), "frame");
    Bench::Figure("barrel_chain_6_median_frame", Median(frames), "ms");
    // Both times are in milliseconds, so the ratio has no unit and can be compared between
    // machines of different speed.
    Bench::Figure("barrel_chain_6_worst_frame_vs_plain_bullet_1200", worst / yardstick, "ratio");
    Bench::Figure("barrel_chain_6_median_frame_vs_plain_bullet_1200", Median(frames) / yardstick, "ratio");
}

// 1200 bricks give 15 a course and 1200 / (4 * 15) = 20 courses, so the castle has exactly 1200.
// The five steps before the clock starts keep the first contacts out of the mean.
double PlainBullet1200Step() {
    // Declared before the castle, so it outlives it. The flag is global to Bullet and must be
    // cleared again before ChainFigures, whose bodies have to be able to sleep.
    Bench::AwakeScope awake;
    Bench::PlainCastle plain(1200);
    for (int i = 0; i < 5; ++i) plain.Step();
    const auto t0 = Clock::now();
    for (int i = 0; i < 40; ++i) plain.Step();
    return MillisSince(t0) / 40.0;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::RegisterRenderTypes();
    // mkdtemp writes the directory's real name into this string, so it must be a modifiable
    // buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "bb-bench-XXXXXX").string();
    const std::filesystem::path data = ::mkdtemp(pattern.data());
    // Set before the first scene is built, since each one binds storage and a save manager; their
    // files then belong in the temporary directory.
    Engine::Paths::SetDataDir(data);

    // The four scenes cover each mix of with and without knights and barrels, so the cost of
    // either can be told from the cost of both.
    g_bare = std::make_unique<LifeScene>(BareCastle(), 0);
    g_dwellers = std::make_unique<LifeScene>(CastleWithItsBarrels(), kKnights);
    g_knightsOnly = std::make_unique<LifeScene>(BareCastle(), kKnights);
    g_barrelsOnly = std::make_unique<LifeScene>(CastleWithItsBarrels(), 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    RestFigures();
    // Frees all four worlds before the yardstick and the chain are timed, so neither shares memory
    // with them.
    g_bare.reset();
    g_dwellers.reset();
    g_knightsOnly.reset();
    g_barrelsOnly.reset();
    std::fflush(stdout);

    // Measured right before the chain that is divided by it, so both meet the machine under a
    // similar load.
    const double yardstick = PlainBullet1200Step();
    Bench::Figure("plain_bullet_1200_dynamic_step", yardstick, "ms");
    ChainFigures(yardstick);

    benchmark::Shutdown();
    std::error_code ec;
    // The error_code overload does not throw, so a directory that cannot be removed does not spoil
    // a finished run.
    std::filesystem::remove_all(data, ec);
    return 0;
}
