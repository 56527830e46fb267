/*
 * Flips a boolean on a tap and mirrors it in the enabled state of a linked graphic.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Graphic.h"

BB_REFLECT(Engine::Toggle) {
    t.Base<Engine::Selectable>();
    t.Field("isOn", &Engine::Toggle::isOn);
    t.Field("graphic", &Engine::Toggle::graphic);
}

namespace Engine {

void Toggle::Start() { ShowGraphic(); }

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowGraphic();
}

// State and graphic change before the event, so a listener that sets the same value again returns
// at once.
void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn);
}

}  // namespace Engine
