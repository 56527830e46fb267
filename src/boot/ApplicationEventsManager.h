// The application's pause, focus and quit as events that services can subscribe to.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Corvane {

/// Scene component of the project context: forwards the engine's application callbacks with their flags.
class ApplicationEventsManager : public Engine::Component {
public:
    /// The application went to the background (true) or came back (false).
    Engine::Event<bool> onApplicationPause;
    /// The window gained (true) or lost (false) focus.
    Engine::Event<bool> onApplicationFocus;
    /// The application is quitting.
    Engine::Event<> onApplicationQuit;

    void OnApplicationPause(bool paused) override { onApplicationPause(paused); }
    void OnApplicationFocus(bool focused) override { onApplicationFocus(focused); }
    void OnApplicationQuit() override { onApplicationQuit(); }
};

}  // namespace Corvane
