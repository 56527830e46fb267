// An on/off control: a tap flips it, and its check graphic shows the state.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;

/// A toggle. onValueChanged is raised only when the value really changes.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Current state (authored initial value).
    bool isOn = false;
    /// Shown while on (a checkmark or knob), hidden while off.
    Graphic* graphic = nullptr;
    /// Raised with the new value.
    Event<bool> onValueChanged;

    /// Sets the value; raises onValueChanged when it changed.
    void SetIsOn(bool value);
    /// Sets the value without raising anything (restoring saved settings).
    void SetIsOnWithoutNotify(bool value);

    /// Touch handler, called by UISystem.
    void OnPointerClick(PointerEventData& e) override;
    /// Engine hook: shows the authored initial state.
    void Start() override;

private:
    void ShowGraphic();
};

}  // namespace Engine
