/*
 * Connects button taps to a window's fading Open and Close, and closes a window from a sibling
 * component's Awake.
 */
#include "ui/WindowButtons.h"

#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "ui/Window.h"

BB_REFLECT(Corvane::UI::OpenWindowButton) { t.Field("window", &Corvane::UI::OpenWindowButton::window); }
BB_REFLECT(Corvane::UI::CloseWindowButton) { t.Field("window", &Corvane::UI::CloseWindowButton::window); }
BB_REFLECT(Corvane::UI::CloseWindowOnStart) {}

namespace Corvane::UI {

void OpenWindowButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        _click = button->onClick.Subscribe([this] {
            if (window) window->Open(false, 1.0f);
        });
}

void CloseWindowButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        _click = button->onClick.Subscribe([this] {
            if (window) window->Close(false);
        });
}

void CloseWindowOnStart::Awake() {
    // Doesn't depend on which Awake runs first, since Close fetches the canvas group and builds
    // the fade itself when needed.
    if (auto* window = GetComponent<Window>()) window->Close(false);
}

}  // namespace Corvane::UI
