// The SDL2 window and its OpenGL ES 3.0 context (a hidden one on SDL's offscreen driver for screenshots).
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// How the window is shown.
enum class WindowMode { Windowed, Offscreen };

/// Window creation settings.
struct WindowOptions {
    std::string title = "Bastion Blast";  ///< title bar text
    int width = 540;                      ///< logical width (points)
    int height = 960;                     ///< logical height
    WindowMode mode = WindowMode::Windowed;  ///< on screen, or offscreen (no display needed)
    bool vsync = true;                    ///< wait for the display's refresh on Swap
};

/// A window with a current GL ES 3.0 context. Owns SDL's video subsystem while it lives.
class Window {
public:
    /// Opens the window and makes its context current; nullptr with `error` set when that fails.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Logical size in points.
    int Width() const;
    /// Logical height in points.
    int Height() const;
    /// Drawable width in pixels (larger than Width on high-density displays).
    int DrawableWidth() const;
    /// Drawable height in pixels.
    int DrawableHeight() const;
    /// Pixels per point.
    float PixelScale() const;
    /// Updates Screen after a resize.
    void SyncScreenSize() const;
    /// Presents the frame.
    void Swap();
    /// Shows a modal warning box over the window until the player dismisses it; false when the platform has no
    /// way to show one (an offscreen window).
    bool ShowNotice(const std::string& title, const std::string& text) const;
    /// The mode it was created in.
    WindowMode Mode() const { return _mode; }
    /// The SDL window (for the developer GUI back-end).
    SDL_Window* Handle() const { return _window; }
    /// The GL context (for the developer GUI back-end).
    void* Context() const { return _context; }

private:
    Window() = default;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    WindowMode _mode = WindowMode::Windowed;
};

}  // namespace Engine
