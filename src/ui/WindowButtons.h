// Buttons that open or close a window, and a window that closes itself when created.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Corvane::UI {

class Window;

/// Its button's tap opens `window`.
class OpenWindowButton : public Engine::Component {
public:
    /// The window opened; nothing happens without one.
    Window* window = nullptr;
    void Awake() override;

private:
    Engine::Subscription _click;
};

/// Its button's tap closes `window`.
class CloseWindowButton : public Engine::Component {
public:
    /// The window closed; nothing happens without one.
    Window* window = nullptr;
    void Awake() override;

private:
    Engine::Subscription _click;
};

/// Closes the Window of its object when created.
class CloseWindowOnStart : public Engine::Component {
public:
    void Awake() override;
};

}  // namespace Corvane::UI
