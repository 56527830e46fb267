// Renderer cost of a castle-sized scene: 6000 bricks in view sharing one material (per-brick atlas frames
// through property blocks). Reports draw calls and the CPU time to build and submit one frame.
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/render/GL.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace {

struct BrickScene {
    Engine::World world;
    std::unique_ptr<Engine::Application> app;

    BrickScene() {
        Engine::AppOptions options;
        options.mode = Engine::AppMode::Offscreen;
        app = std::make_unique<Engine::Application>(options);
        if (!app->Start(world)) {
            std::fprintf(stderr, "bench_render: %s\n", app->Error().c_str());
            std::exit(1);
        }
        auto& cam = world.CreateGameObject("Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 37.5f, -88});
        cam.GetTransform().LookAt({0, 37.5f, 0});
        cam.AddComponent<Engine::Camera>().fieldOfView = 50.0f;
        auto& sun = world.CreateGameObject("Sun");
        sun.GetTransform().SetEulerAngles({45, -30, 0});
        sun.AddComponent<Engine::Light>();
        auto mesh = Engine::MeshFactory::Brick({1.0f, 0.5f, 0.5f}, 0.06f);
        auto material = Engine::Material::Load("materials/BrickToon");
        // 40 x 150 bricks: a wall 40 units wide and 75 high, all inside the portrait view.
        for (int row = 0; row < 150; ++row)
            for (int col = 0; col < 40; ++col) {
                auto& go = world.CreateGameObject("Brick");
                go.GetTransform().SetPosition({col - 20.0f + (row % 2) * 0.5f, row * 0.5f + 0.25f, 0});
                auto& r = go.AddComponent<Engine::MeshRenderer>();
                r.SetMesh(mesh);
                r.SetSharedMaterial(material);
                Engine::MaterialPropertyBlock block;
                block.SetInt("_Frame", (row * 7 + col * 3) % 16);
                r.SetPropertyBlock(block);
            }
        world.Tick(1.0f / 60.0f);  // compile shaders, upload meshes and textures
        glFinish();
    }
};

BrickScene& Scene() {
    static BrickScene scene;
    return scene;
}

void BM_Render6000Bricks(benchmark::State& state) {
    BrickScene& s = Scene();
    Engine::RenderSystem& renderer = *s.app->Renderer();
    double cpu = 0.0, lists = 0.0;
    for (auto _ : state) {
        renderer.Render(s.world);
        cpu += renderer.Stats().cpuMilliseconds;
        lists += renderer.Stats().buildMilliseconds;
        state.PauseTiming();
        glFinish();  // keep the software rasteriser's work out of the next submission
        state.ResumeTiming();
    }
    const Engine::RenderStats& stats = renderer.Stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["visible"] = stats.visibleRenderers;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    static bool printed = false;
    if (!printed && state.iterations() > 1) {
        printed = true;
        std::printf("figure: render_6000_bricks_draw_calls %d calls\n", stats.drawCalls);
        std::printf("figure: render_6000_bricks_visible %d renderers\n", stats.visibleRenderers);
        std::printf("figure: render_6000_bricks_cpu_build_lists %.3f ms\n", lists / static_cast<double>(state.iterations()));
        // Includes the GL calls; on Mesa's software renderer that is also the vertex shading of ~1.6M triangles.
        std::printf("figure: render_6000_bricks_cpu_build_and_submit %.3f ms\n", cpu / static_cast<double>(state.iterations()));
    }
}
BENCHMARK(BM_Render6000Bricks)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Render6000BricksWithGpu(benchmark::State& state) {
    BrickScene& s = Scene();
    for (auto _ : state) {
        s.app->Renderer()->Render(s.world);
        glFinish();
    }
}
BENCHMARK(BM_Render6000BricksWithGpu)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
