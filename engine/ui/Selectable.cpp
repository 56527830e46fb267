/*
 * Turns the interactable switch, the canvas groups and the press flag into a tint and an optional
 * grey look. Every handler changes its flag first and then calls RefreshState, which works out the
 * whole look from the current state. Code that writes the public fields directly has to call
 * RefreshState itself to show the change.
 */
#include "engine/ui/Selectable.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

BB_ENUM(Engine::Transition, None, ColorTint);

BB_REFLECT(Engine::ColorBlock) {
    t.Field("normalColor", &Engine::ColorBlock::normalColor);
    t.Field("pressedColor", &Engine::ColorBlock::pressedColor);
    t.Field("disabledColor", &Engine::ColorBlock::disabledColor);
    t.Field("colorMultiplier", &Engine::ColorBlock::colorMultiplier);
}

BB_REFLECT(Engine::Selectable) {
    t.Field("interactable", &Engine::Selectable::interactable);
    t.Field("transition", &Engine::Selectable::transition);
    t.Field("targetGraphic", &Engine::Selectable::targetGraphic);
    t.Field("colors", &Engine::Selectable::colors);
    t.Field("grayscaleWhenDisabled", &Engine::Selectable::grayscaleWhenDisabled);
}

namespace Engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

void Selectable::SetInteractable(bool value) {
    interactable = value;
    // Drops a press in progress, so the control does not come back looking pressed when switched
    // on again.
    if (!value) _pressed = false;
    RefreshState();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshState(); }

void Selectable::OnDisable() {
    _pressed = false;
    RefreshState();
}

void Selectable::RefreshState() {
    const bool on = IsInteractable();
    if (targetGraphic && transition == Transition::ColorTint) {
        // Disabled outranks pressed, and pressed outranks normal. The multiplier scales alpha as
        // well as the colour.
        const glm::vec4 c = !on ? colors.disabledColor : _pressed ? colors.pressedColor : colors.normalColor;
        targetGraphic->tint = c * colors.colorMultiplier;
    }
    if (grayscaleWhenDisabled && targetGraphic) {
        std::vector<Graphic*> graphics;
        targetGraphic->GetGameObject().GetComponentsInChildren(graphics, true);
        // The material is set in both states, since passing null when interactable is what undoes
        // the grey.
        for (Graphic* g : graphics) g->SetMaterial(on ? nullptr : Graphic::GrayscaleMaterial());
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a control switched off by a canvas group during a
    // press still lets go.
    _pressed = false;
    RefreshState();
}

}  // namespace Engine
