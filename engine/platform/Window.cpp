#include "engine/platform/Window.h"

#include <cstdlib>
#include <string_view>

#include <SDL2/SDL.h>

#include "engine/render/GL.h"
#include "engine/render/Screen.h"

namespace Engine {

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& error) {
    // Offscreen wins over a desktop's SDL_VIDEODRIVER: screenshots must not open windows.
    if (options.mode == WindowMode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // a window after an offscreen run: back to the environment's choice
    // A phone game: keep running when the window loses focus on desktop, pause is reported instead.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    const std::string noDisplay = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY ";
    const std::string without = "); --headless or SDL_VIDEODRIVER=offscreen runs the game without one";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = noDisplay + "tried; " + SDL_GetError() + without;
        return nullptr;
    }
    if (options.mode == WindowMode::Windowed) {
        // With no display SDL falls back to a driver that shows nothing (offscreen, dummy): the game would run
        // invisibly on the software renderer. Only an explicit SDL_VIDEODRIVER may choose one of those.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        const bool invisible = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
        if (invisible && !(asked && *asked)) {
            error = noDisplay + "tried; SDL found only its \"" + driver + "\" driver" + without;
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return nullptr;
        }
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.mode == WindowMode::Offscreen) flags |= SDL_WINDOW_HIDDEN;
    else flags |= SDL_WINDOW_RESIZABLE;
    std::unique_ptr<Window> w(new Window());
    w->_mode = options.mode;
    w->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!w->_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    w->_context = SDL_GL_CreateContext(w->_window);
    if (!w->_context) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window and the subsystem
    }
    SDL_GL_MakeCurrent(w->_window, w->_context);
    SDL_GL_SetSwapInterval(options.vsync && options.mode == WindowMode::Windowed ? 1 : 0);
    SetGLContextAvailable(true);
    w->SyncScreenSize();
    return w;
}

Window::~Window() {
    if (_context) {
        SetGLContextAvailable(false);
        SDL_GL_DeleteContext(_context);
    }
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::Width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return h;
}

int Window::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int Window::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

float Window::PixelScale() const {
    const int w = Width();
    return w > 0 ? static_cast<float>(DrawableWidth()) / w : 1.0f;
}

void Window::SyncScreenSize() const { Screen::SetSize(DrawableWidth(), DrawableHeight(), PixelScale()); }

void Window::Swap() { SDL_GL_SwapWindow(_window); }

bool Window::ShowNotice(const std::string& title, const std::string& text) const {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), _window) == 0;
}

}  // namespace Engine
