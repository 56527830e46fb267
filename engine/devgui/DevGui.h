// The developer's immediate-mode pass (Dear ImGui) drawn over each frame: game code registers draw callbacks,
// and the developer console window (toggled with the back-quote key) runs Console::Main() commands.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Event.h"
#include "engine/core/System.h"

struct ImGuiContext;

namespace Engine {

class Console;
class World;

/// World system owning the ImGui context. Without a GL context (headless) it draws nothing and callbacks
/// do not run; the console's commands still work through Console::Main().
class DevGui : public System {
public:
    /// Creates it.
    DevGui();
    /// Releases what it owns.
    ~DevGui() override;
    /// Not copyable.
    DevGui(const DevGui&) = delete;
    /// Not copyable.
    DevGui& operator=(const DevGui&) = delete;

    /// The world's developer GUI, added when missing.
    static DevGui& Install(World& world);
    /// The world's developer GUI, or nullptr.
    static DevGui* Find(const World& world);

    /// After the interface (draws over everything).
    int Priority() const override { return 1200; }
    /// One ImGui frame: input, callbacks, the console window, drawing.
    void Render(World& world) override;

    /// Adds a callback that issues ImGui calls every frame; keep the subscription to keep it.
    [[nodiscard]] Subscription AddDrawCallback(std::function<void()> draw);
    /// True while the console window shows.
    bool ConsoleVisible() const { return _consoleVisible; }
    /// Shows or hides the console window.
    void SetConsoleVisible(bool visible);
    /// Size multiplier for the phone window (fonts and spacing), from the screen height.
    float Scale() const { return _scale; }
    /// True when the point (pixels, bottom-left origin) is on a developer window: touches there skip the game.
    bool Covers(glm::vec2 screen) const;
    /// Frames drawn (for tests).
    int FramesDrawn() const { return _frames; }

private:
    void Setup();
    void FeedInput(World& world);
    void DrawConsole();
    ImGuiContext* _context = nullptr;
    bool _backendReady = false;
    unsigned _generation = 0;
    bool _consoleVisible = false;
    bool _focusInput = false;
    int _historyPos = -1;
    float _scale = 1.0f;
    int _frames = 0;
    std::vector<glm::vec4> _windowRects;
    char _input[512] = {};
    Event<> _draw;
};

}  // namespace Engine
