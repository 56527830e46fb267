#include "engine/ui/Button.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Engine::Button) { t.Base<Engine::Selectable>(); }

namespace Engine {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace Engine
