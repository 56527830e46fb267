// Interface costs on the CPU: a HUD-sized canvas per frame (layout and touch routing), building its draw
// geometry, hit-testing a tap, and laying out text in every language.
#include <benchmark/benchmark.h>

#include "Figures.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/core/World.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"

namespace {

constexpr int kPanels = 60;  // each: a sliced panel, an icon, a label and a button = 240 elements + 60 labels

// Owns a world with a filled canvas and leaves it ticked once, so each benchmark starts from a HUD
// that has already been through a frame.
struct Hud {
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    Engine::Canvas* canvas = nullptr;
    Hud() {
        // Set before the canvas exists, so the first tick already sees this size. The raycasts aim
        // at (540, 960), half of each dimension, and must follow if it changes.
        Engine::Screen::SetSize(1080, 1920);
        world->AddSystem<Engine::InputSystem>();
        auto& root = world->CreateGameObject("Canvas");
        canvas = &root.AddComponent<Engine::Canvas>();
        root.AddComponent<Engine::CanvasScaler>();
        for (int i = 0; i < kPanels; ++i) {
            // Four columns 260 apart and fifteen rows 125 apart. Panel 5 is column 1, row 1, at
            // (-130, 775), and the last one, 59, is at (390, -850).
            auto& panel = Element("Panel", &root, {300, 120}, {-390.0f + (i % 4) * 260.0f, 900.0f - (i / 4) * 125.0f});
            auto& bg = panel.AddComponent<Engine::Image>();
            bg.sprite = "PanelWood";
            bg.type = Engine::ImageType::Sliced;
            Element("Icon", &panel, {80, 80}, {-100, 0}).AddComponent<Engine::Image>().sprite = "Coin";
            auto& label = Element("Label", &panel, {180, 80}, {40, 0}).AddComponent<Engine::Label>();
            // The number runs from 0 to 7375, so label lengths vary, and the tag adds an inline
            // sprite to each text.
            label.text = std::to_string(i * 125) + " <sprite name=Coin>";
            label.fontSize = 40;
            auto& button = Element("Button", &panel, {60, 60}, {120, 30});
            button.AddComponent<Engine::Image>().sprite = "ButtonGreen";
            button.AddComponent<Engine::Button>();
        }
        // Runs the first frame here, which keeps its one-time work out of the timed loops.
        world->Tick(1.0f / 60.0f);
    }
    // Creates a child with its RectTransform already placed, and the caller then adds the graphic.
    // The world owns the object, so the reference must not outlive it.
    Engine::GameObject& Element(const char* name, Engine::GameObject* parent, glm::vec2 size, glm::vec2 pos) {
        auto& go = world->CreateGameObject(name, parent);
        auto& rt = go.AddComponent<Engine::RectTransform>();
        rt.sizeDelta = size;
        rt.anchoredPosition = pos;
        return go;
    }
    // What the renderer does on the CPU before it talks to GL.
    size_t BuildGeometry() {
        // The lists and the mesh are local, so their allocations count towards every measured
        // call.
        std::vector<Engine::UIDrawItem> items;
        std::vector<Engine::RectTransform*> clips;
        Engine::UISystem::CollectDrawItems(*canvas, items, clips);
        Engine::UIMesh mesh;
        size_t vertices = 0;
        for (const Engine::UIDrawItem& it : items) {
            // One mesh serves all items. Without clearing it, the vertices of earlier items would
            // be counted again.
            mesh.Clear();
            it.graphic->PopulateMesh(mesh, it.graphic->GetRectTransform().GetRect(), canvas->PixelsPerUnit());
            vertices += mesh.VertexCount();
        }
        // The total depends on every mesh built, which gives the benchmark a result to keep alive.
        return vertices;
    }
};

void BM_UiHudFrame(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) hud.world->Tick(1.0f / 60.0f);
}
BENCHMARK(BM_UiHudFrame);

void BM_UiHudGeometry(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) benchmark::DoNotOptimize(hud.BuildGeometry());
}
BENCHMARK(BM_UiHudGeometry);

void BM_UiRaycast(benchmark::State& state) {
    Hud hud;
    // Looked up after the HUD is built, because the pointer is dereferenced at once and the system
    // must already be in the world.
    auto& ui = *Engine::UISystem::Find(*hud.world);
    for (auto _ : state) benchmark::DoNotOptimize(ui.RaycastAll(*hud.world, {540, 960}));
}
BENCHMARK(BM_UiRaycast);

// Twelve names in Latin, Cyrillic, Chinese, Japanese and Korean script. The figure printed in main
// has this count in its name.
const char* kNames[] = {"ENGLISH",  "POLSKI",   "DEUTSCH", "FRANÇAIS", "ESPAŃOL",  "PORTUGUÊS",
                        "中國傳統的", "한국어",    "Русский", "日本語",    "ITALIANO", "中文简体"};

// Parses and lays out every name afresh, so the cost covers both steps. The style holds only a
// pointer to the font, which must stay alive during the call.
size_t LayoutNames(const Engine::Font& font) {
    Engine::TextStyle style;
    style.font = &font;
    style.fontSize = 52;
    size_t quads = 0;
    for (const char* n : kNames) quads += Engine::LayoutText(Engine::ParseRichText(n), style, {800, 90}, {}).quads.size();
    return quads;
}

void BM_TextLayoutLanguageNames(benchmark::State& state) {
    auto font = Engine::FontLibrary::Get().DefaultFont();
    LayoutNames(*font);  // glyphs rasterised once, as in a running game
    for (auto _ : state) benchmark::DoNotOptimize(LayoutNames(*font));
}
BENCHMARK(BM_TextLayoutLanguageNames);


}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The benchmarks' own HUDs are gone by now, so the figures use one more, built before any
    // timing.
    Hud hud;
    auto& ui = *Engine::UISystem::Find(*hud.world);
    auto font = Engine::FontLibrary::Get().DefaultFont();
    // Repeated here because a command-line filter may have skipped the benchmark that warms the
    // glyphs.
    LayoutNames(*font);
    // The 300 in these names is fixed text: 60 panels times 4 elements, plus 60 labels. It does
    // not follow kPanels.
    std::printf("figure: ui_hud_300_elements_frame %.3f us\n", Bench::MicrosPerCall([&] { hud.world->Tick(1.0f / 60.0f); }, 500));
    std::printf("figure: ui_hud_300_elements_geometry %.3f us\n", Bench::MicrosPerCall([&] { hud.BuildGeometry(); }, 500));
    std::printf("figure: ui_tap_raycast_300_elements %.3f us\n",
                Bench::MicrosPerCall([&] { benchmark::DoNotOptimize(ui.RaycastAll(*hud.world, {540, 960})); }, 2000));
    std::printf("figure: text_layout_12_language_names %.3f us\n", Bench::MicrosPerCall([&] { LayoutNames(*font); }, 500));
    benchmark::Shutdown();
    return 0;
}
