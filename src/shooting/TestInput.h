// A touch probe: raises a static event on every press on its object (nothing in the game listens).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace Corvane {

/// Put on an interface element to see presses reach it, from a test or the developer console.
class TestInput : public Engine::Component, public Engine::IPointerDownHandler {
public:
    /// A press landed on a TestInput.
    static Engine::Event<> onInput;

    void OnPointerDown(Engine::PointerEventData&) override { onInput.Raise(); }
};

}  // namespace Corvane
