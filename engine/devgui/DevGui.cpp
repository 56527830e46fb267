/*
 * Runs Dear ImGui on the engine's input, screen and OpenGL context, and draws the developer
 * console with it. Each Render makes sure the back-end is ready, feeds input, raises the draw
 * callbacks, adds the console if it is open and submits the result to the default framebuffer. It
 * then stores the window rectangles, which Covers uses to tell the UI system's pointer filter
 * whether a point lies on a developer window. ImGui works on one current context, so Render
 * switches to its own and puts back the previous one. Console lines go to Console::Main(), which
 * also supplies output, history and completions.
 */
#include "engine/devgui/DevGui.h"

#include <algorithm>
#include <cstring>

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_internal.h>

#include "engine/core/World.h"
#include "engine/devgui/Console.h"
#include "engine/platform/Input.h"
#include "engine/render/GL.h"
#include "engine/render/Screen.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

// Our own key slots in io.KeysDown, with the SDL keys they follow.
struct KeySlot {
    ImGuiKey key;
    SDL_Keycode sdl;
};
// The position in this table is the slot number: the constructor stores it in io.KeyMap and
// FeedInput fills io.KeysDown at the same index. Tab is slot 0 and the left arrow slot 1.
const KeySlot kKeys[] = {
    {ImGuiKey_Tab, SDLK_TAB},        {ImGuiKey_LeftArrow, SDLK_LEFT},  {ImGuiKey_RightArrow, SDLK_RIGHT},
    {ImGuiKey_UpArrow, SDLK_UP},     {ImGuiKey_DownArrow, SDLK_DOWN},  {ImGuiKey_PageUp, SDLK_PAGEUP},
    {ImGuiKey_PageDown, SDLK_PAGEDOWN}, {ImGuiKey_Home, SDLK_HOME},    {ImGuiKey_End, SDLK_END},
    {ImGuiKey_Insert, SDLK_INSERT},  {ImGuiKey_Delete, SDLK_DELETE},   {ImGuiKey_Backspace, SDLK_BACKSPACE},
    {ImGuiKey_Space, SDLK_SPACE},    {ImGuiKey_Enter, SDLK_RETURN},    {ImGuiKey_Escape, SDLK_ESCAPE},
    {ImGuiKey_KeyPadEnter, SDLK_KP_ENTER}, {ImGuiKey_A, SDLK_a},       {ImGuiKey_C, SDLK_c},
    {ImGuiKey_V, SDLK_v},            {ImGuiKey_X, SDLK_x},             {ImGuiKey_Y, SDLK_y},
    {ImGuiKey_Z, SDLK_z},
};

const char* ClipboardGet(void*) {
    // Static because ImGui reads the returned pointer after this function has ended; the text
    // stays valid until the next call.
    static std::string text;
    char* s = SDL_GetClipboardText();
    text = s ? s : "";
    SDL_free(s);
    return text.c_str();
}
void ClipboardSet(void*, const char* text) { SDL_SetClipboardText(text); }

}  // namespace

// Needs no OpenGL context. Fonts, style and the rendering back-end wait for Setup, which runs on
// the first Render that has one.
DevGui::DevGui() {
    IMGUI_CHECKVERSION();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // developer windows start where the code puts them
    io.BackendPlatformName = "bastion-blast";
    for (size_t i = 0; i < std::size(kKeys); ++i) io.KeyMap[kKeys[i].key] = static_cast<int>(i);
    io.GetClipboardTextFn = ClipboardGet;
    io.SetClipboardTextFn = ClipboardSet;
    // With no previous context, the new one stays current.
    if (previous) ImGui::SetCurrentContext(previous);
}

DevGui::~DevGui() {
    ImGui::SetCurrentContext(_context);
    // The back-end's OpenGL objects belong to the context generation they were made in, so they
    // are released only while that generation is still the live one.
    if (_backendReady && HasGLContext() && _generation == GLContextGeneration()) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(_context);
}

DevGui& DevGui::Install(World& world) {
    // A second call returns the existing system and does not set the pointer filter again.
    if (DevGui* d = world.GetSystem<DevGui>()) return *d;
    DevGui& d = world.AddSystem<DevGui>();
    DevGui* self = &d;
    // The filter holds a plain pointer, so this DevGui must exist for as long as the filter can be
    // called.
    UISystem::Install(world).SetPointerFilter([self](glm::vec2 p) { return self->Covers(p); });
    return d;
}

DevGui* DevGui::Find(const World& world) { return world.GetSystem<DevGui>(); }

Subscription DevGui::AddDrawCallback(std::function<void()> draw) { return _draw.Subscribe(std::move(draw)); }

void DevGui::SetConsoleVisible(bool visible) {
    _consoleVisible = visible;
    // Opening requests keyboard focus for the input field on the next DrawConsole; closing cancels
    // a pending request.
    _focusInput = visible;
}

bool DevGui::Covers(glm::vec2 screen) const {
    // Screen points count y from the bottom and ImGui from the top. On a screen 800 high, y 700
    // becomes 100. Rectangles hold x, y, width and height, and their edges count as inside.
    const float y = static_cast<float>(Screen::Height()) - screen.y;
    for (const glm::vec4& r : _windowRects)
        if (screen.x >= r.x && screen.x <= r.x + r.z && y >= r.y && y <= r.y + r.w) return true;
    return false;
}

// Does its work once per OpenGL context generation and returns early on other frames. Needs the
// own ImGui context to be current.
void DevGui::Setup() {
    ImGuiIO& io = ImGui::GetIO();
    // A new generation means that the font texture and shaders went with the old context, so the
    // setup below has to run again.
    if (_backendReady && _generation != GLContextGeneration()) {
        _backendReady = false;
        io.Fonts->Clear();
    }
    if (_backendReady) return;
    _generation = GLContextGeneration();
    // Laid out for a phone: sizes follow the screen so a 1080-pixel-wide window gets thumb-sized controls.
    _scale = std::clamp(static_cast<float>(std::min(Screen::Width(), Screen::Height())) / 400.0f, 1.0f, 4.0f);
    // ScaleAllSizes multiplies the current values, so the style starts from its defaults;
    // otherwise a repeated setup would scale sizes that were already scaled.
    ImGui::GetStyle() = ImGuiStyle();
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6.0f;
    style.FrameRounding = 4.0f;
    style.ScaleAllSizes(_scale);
    io.Fonts->Clear();
    if (auto path = FontLibrary::Get().Locate("NotoSans-Regular.ttf")) {
        // Pairs of first and last character, ended by 0. The array is static because ImGui keeps
        // the pointer and reads it when the atlas is built, after this block has ended.
        static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0100, 0x024F, 0x0400, 0x04FF, 0};
        // On a 1080 by 1920 screen the scale is 1080 / 400 = 2.7, which makes the font 40.5 pixels
        // high.
        io.Fonts->AddFontFromFileTTF(path->c_str(), 15.0f * _scale, nullptr, ranges);
    } else {
        // When the font file is not found, ImGui's built-in font keeps the windows readable.
        ImFontConfig cfg;
        cfg.SizePixels = 13.0f * _scale;
        io.Fonts->AddFontDefault(&cfg);
    }
    ImGui_ImplOpenGL3_Init("#version 300 es");
    _backendReady = true;
}

// Fills ImGui's input state for one frame and has to run before ImGui::NewFrame, which reads it.
void DevGui::FeedInput(World& world) {
    ImGuiIO& io = ImGui::GetIO();
    const float h = static_cast<float>(Screen::Height());
    io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), h);
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // ImGui asserts that the time step is positive, so a zero delta is raised to a tiny one.
    io.DeltaTime = std::max(world.GetTime().unscaledDeltaTime, 1e-4f);
    const glm::vec2 p = Input::PointerPosition();
    io.MousePos = ImVec2(p.x, h - p.y);
    bool down = false;
    // A finger that is down acts as the left mouse button. With several fingers, the last one in
    // the list sets the position.
    for (const Touch& t : Input::Touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            down = true;
            io.MousePos = ImVec2(t.position.x, h - t.position.y);
        }
    io.MouseDown[0] = down;
    io.MouseWheel = Input::ScrollDelta().y;
    io.MouseWheelH = Input::ScrollDelta().x;
    for (size_t i = 0; i < std::size(kKeys); ++i) io.KeysDown[i] = Input::GetKey(kKeys[i].sdl);
    io.KeyCtrl = Input::GetKey(SDLK_LCTRL) || Input::GetKey(SDLK_RCTRL);
    io.KeyShift = Input::GetKey(SDLK_LSHIFT) || Input::GetKey(SDLK_RSHIFT);
    io.KeyAlt = Input::GetKey(SDLK_LALT) || Input::GetKey(SDLK_RALT);
    std::string text = Input::InputString();
    // The back-quote opens and closes the console; it is not typed into it.
    std::erase(text, '`');
    if (!text.empty()) io.AddInputCharactersUTF8(text.c_str());
}

void DevGui::Render(World& world) {
    // Handled before the context check, so the console's state changes even when nothing can be
    // drawn.
    if (Input::GetKeyDown(SDLK_BACKQUOTE)) SetConsoleVisible(!_consoleVisible);
    if (!HasGLContext()) return;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(_context);
    Setup();
    FeedInput(world);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    // Subscribers may call ImGui here because the frame is open: after NewFrame and before
    // ImGui::Render.
    _draw.Raise();
    if (_consoleVisible) DrawConsole();
    ImGui::Render();
    // Binds the default framebuffer and the full viewport so the windows land on the screen,
    // whatever target was bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // Window rectangles of this frame decide which of the next frame's touches belong to developer windows.
    _windowRects.clear();
    // Child windows, such as the console's output area, are left out because they are clipped to
    // their parent, whose rectangle is already in the list.
    for (ImGuiWindow* w : _context->Windows)
        if (w->Active && !w->Hidden && !(w->Flags & ImGuiWindowFlags_ChildWindow))
            _windowRects.emplace_back(w->Pos.x, w->Pos.y, w->Size.x, w->Size.y);
    ++_frames;
    // The packaged back-end also saves and restores desktop-only state (polygon mode) that GL ES rejects as an
    // unknown enum; those errors are expected and dropped here so they do not land on the next check.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (previous) ImGui::SetCurrentContext(previous);
}

void DevGui::DrawConsole() {
    Console& console = Console::Main();
    const ImGuiIO& io = ImGui::GetIO();
    // Applied when the window appears, so it can be moved and resized while it stays open.
    ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x, io.DisplaySize.y * 0.45f), ImGuiCond_Appearing);
    bool open = true;
    // Begin returns false when the window is collapsed, and End is still required then. The close
    // button is checked on both paths.
    if (!ImGui::Begin("Console", &open)) {
        ImGui::End();
        if (!open) SetConsoleVisible(false);
        return;
    }
    // Height of the input row. As a negative child height it makes the output area stop that far
    // above the bottom.
    const float footer = ImGui::GetStyle().ItemSpacing.y + ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("output", ImVec2(0, -footer), false, ImGuiWindowFlags_HorizontalScrollbar);
    for (const ConsoleLine& line : console.Output()) {
        const ImVec4 color = line.kind == ConsoleLineKind::Error   ? ImVec4(1.0f, 0.45f, 0.4f, 1.0f)
                             : line.kind == ConsoleLineKind::Input ? ImVec4(0.6f, 0.8f, 1.0f, 1.0f)
                                                                   : ImVec4(0.92f, 0.92f, 0.92f, 1.0f);
        ImGui::PushStyleColor(ImGuiCol_Text, color);
        // Prints the text as it is, so a percent sign in a message is not taken as a format.
        ImGui::TextUnformatted(line.text.c_str());
        ImGui::PopStyleColor();
    }
    // Follows new output only when already at the bottom, so someone who scrolled up keeps their
    // place.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();

    // The callback is passed as a plain function pointer and cannot capture, so it gets what it
    // needs through this struct. A local is enough because InputText calls it before returning.
    struct Ctx {
        DevGui* self;
        Console* console;
    } ctx{this, &console};
    auto callback = [](ImGuiInputTextCallbackData* data) -> int {
        auto* c = static_cast<Ctx*>(data->UserData);
        if (data->EventFlag == ImGuiInputTextFlags_CallbackCompletion) {
            const std::string line(data->Buf, static_cast<size_t>(data->BufTextLen));
            const std::vector<std::string> candidates = c->console->Candidates(line);
            // The output area is already drawn at this point, so the printed list shows on the
            // next frame.
            if (candidates.size() > 1) {
                std::string list;
                for (const std::string& s : candidates) list += s + "  ";
                c->console->Print(list);
            }
            const std::string done = c->console->Complete(line);
            data->DeleteChars(0, data->BufTextLen);
            data->InsertChars(0, done.c_str());
        } else if (data->EventFlag == ImGuiInputTextFlags_CallbackHistory) {
            const auto& history = c->console->History();
            if (history.empty()) return 0;
            // An index into the history, or -1 for a fresh line. With three entries, Up goes to 2,
            // 1, 0 and stays there; Down from 2 returns to -1, which leaves the field empty.
            int& pos = c->self->_historyPos;
            if (data->EventKey == ImGuiKey_UpArrow) pos = pos < 0 ? static_cast<int>(history.size()) - 1 : std::max(pos - 1, 0);
            else if (data->EventKey == ImGuiKey_DownArrow && pos >= 0) pos = pos + 1 >= static_cast<int>(history.size()) ? -1 : pos + 1;
            data->DeleteChars(0, data->BufTextLen);
            if (pos >= 0) data->InsertChars(0, history[static_cast<size_t>(pos)].c_str());
        }
        return 0;
    };
    ImGui::PushItemWidth(-1);
    if (_focusInput) {
        // Focus goes to the next widget, so this has to come right before InputText.
        ImGui::SetKeyboardFocusHere();
        _focusInput = false;
    }
    const ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackCompletion |
                                      ImGuiInputTextFlags_CallbackHistory;
    if (ImGui::InputText("##command", _input, sizeof(_input), flags, callback, &ctx)) {
        // The result can be ignored because the console prints its own errors.
        if (_input[0]) console.Execute(_input);
        _input[0] = 0;
        _historyPos = -1;
        // Enter ends editing, so focus is requested again for the next command.
        _focusInput = true;
    }
    ImGui::PopItemWidth();
    ImGui::End();
    if (!open) SetConsoleVisible(false);
}

}  // namespace Engine
