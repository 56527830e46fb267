// What the open level map costs: the real game (shipped configuration) in the menu with the map window open,
// each frame rendered with and without the map camera drawing the diorama into the window's texture. The
// figures are the difference per frame (CPU submit time, and wall time with the software rasteriser's work).
// The open frame is also measured with the play camera forced back on: what the frame cost while the play
// scene was still drawn under the window that covers it.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "Figures.h"
#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "common/storage/PersistentStorage.h"
#include "engine/core/Paths.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/RenderSystem.h"
#include "progression/SaveKeys.h"
#include "progression/map/LevelMapBehaviour.h"
#include "progression/map/LevelMapViews.h"
#include "ui/Window.h"

namespace {

using namespace Corvane;

struct MapGame {
    std::unique_ptr<GameRunner> runner;
    LevelMapWindow* window = nullptr;
    LevelMapBehaviour* map = nullptr;
    Engine::Camera* play = nullptr;  // the play scene's camera (off while the map covers the screen)

    MapGame() {
        const auto dir = std::filesystem::temp_directory_path() / "bb-bench-level-map";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Engine::Paths::SetDataDir(dir);
        {
            Common::PersistentStorage save;
            save.SetInt(SaveKeys::CurrentLevel, 14);  // kingdom 2, a few castles in ruins
            save.SetBool(SaveKeys::LevelMapOpened, true);
            save.Save();
        }
        CommandLine cl;
        cl.screenshot = (dir / "unused.png").string();  // offscreen rendering
        runner = std::make_unique<GameRunner>(cl);
        if (!runner->Start()) {
            std::fprintf(stderr, "bench_level_map: %s\n", runner->Error().c_str());
            std::exit(1);
        }
        Frames(600);
        window = World().FindObjectOfType<LevelMapWindow>(true);
        map = World().FindObjectOfType<LevelMapBehaviour>(true);
        play = Engine::Camera::Main(World());
        if (!window || !map || !play) {
            std::fprintf(stderr, "bench_level_map: no level map in the game\n");
            std::exit(1);
        }
    }
    Engine::World& World() { return runner->GetWorld(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) World().Tick(1.0f / 60.0f);
    }
    void SetOpen(bool open) {
        auto* w = window->GetComponent<UI::Window>();
        if (open) w->Open(true, 1.0f); else w->Close(true);
        Frames(open ? 300 : 30);  // the opening animation is over
    }
};

MapGame& Game() {
    static MapGame game;
    return game;
}

struct FrameCost {
    double cpu = 0.0, wall = 0.0;
    int drawCalls = 0;
};

FrameCost Measure(MapGame& g, int frames) {
    Engine::RenderSystem& renderer = *g.World().GetSystem<Engine::RenderSystem>();
    FrameCost cost;
    for (int i = 0; i < frames; ++i) {
        glFinish();
        const auto t0 = std::chrono::steady_clock::now();
        renderer.Render(g.World());
        glFinish();
        cost.wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        cost.cpu += renderer.Stats().cpuMilliseconds;
        cost.drawCalls = renderer.Stats().drawCalls;
    }
    cost.cpu /= frames;
    cost.wall /= frames;
    return cost;
}

void BM_LevelMapOpenFrame(benchmark::State& state) {
    MapGame& g = Game();
    g.SetOpen(true);
    // The same open frame with and without the map camera: the difference is what drawing the diorama into
    // the window's texture costs (the map light is on in both, so the play scene's passes are alike).
    const FrameCost open = Measure(g, 30);
    if (!g.window->HidesPlayScene()) {
        std::fprintf(stderr, "bench_level_map: the open map still draws the play scene\n");
        std::exit(1);
    }
    g.play->SetEnabled(true);
    const FrameCost playDrawn = Measure(g, 30);
    g.play->SetEnabled(false);
    g.map->cam->GetGameObject().SetActive(false);
    const FrameCost without = Measure(g, 30);
    g.map->cam->GetGameObject().SetActive(true);
    for (auto _ : state) {
        Engine::RenderSystem& renderer = *g.World().GetSystem<Engine::RenderSystem>();
        renderer.Render(g.World());
        glFinish();
    }
    state.counters["draw_calls_open"] = open.drawCalls;
    state.counters["draw_calls_without_map"] = without.drawCalls;
    static bool printed = false;
    if (!printed) {
        printed = true;
        Bench::Figure("level_map_render_texture_cpu", open.cpu - without.cpu, "ms");
        Bench::Figure("level_map_render_texture_wall", open.wall - without.wall, "ms");
        Bench::Figure("level_map_frame_wall", open.wall, "ms");
        Bench::Figure("level_map_frame_wall_play_scene_drawn", playDrawn.wall, "ms");
        Bench::Figure("level_map_frame_cpu", open.cpu, "ms");
        Bench::Figure("level_map_frame_cpu_play_scene_drawn", playDrawn.cpu, "ms");
        Bench::Figure("level_map_frame_draw_calls", open.drawCalls, "calls");
        Bench::Figure("level_map_frame_draw_calls_play_scene_drawn", playDrawn.drawCalls, "calls");
        Bench::Figure("level_map_draw_calls", open.drawCalls - without.drawCalls, "calls");
    }
}
BENCHMARK(BM_LevelMapOpenFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
