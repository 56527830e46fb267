// Base of touchable controls: the interactable switch (combined with canvas groups) and the colour tint
// that shows normal, pressed and disabled states on a target graphic.
#pragma once

#include <glm/vec4.hpp>

#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;

/// How a control shows its state.
enum class Transition { None, ColorTint };

/// Tint colours per state.
struct ColorBlock {
    glm::vec4 normalColor{1.0f};                          ///< idle
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};    ///< held down
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 1.0f};   ///< not interactable
    float colorMultiplier = 1.0f;                         ///< scales every tint
};

/// A control that reacts to touches.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Whether the control reacts (canvas groups above may still switch it off).
    bool interactable = true;
    /// How the state is shown.
    Transition transition = Transition::ColorTint;
    /// Graphic the tint applies to (the first graphic on the object when unset).
    Graphic* targetGraphic = nullptr;
    /// Tints.
    ColorBlock colors;
    /// Draws the target graphic (and the graphics below it) in greys while not interactable.
    bool grayscaleWhenDisabled = false;

    /// True when the control and every canvas group above it allow interaction.
    bool IsInteractable() const;
    /// Sets `interactable` and shows the new state.
    void SetInteractable(bool value);
    /// True while a touch holds the control down.
    bool IsPressed() const { return _pressed; }
    /// Applies the tint and grey look of the current state.
    void RefreshState();

    /// Touch handler, called by UISystem.
    void OnPointerDown(PointerEventData& e) override;
    /// Touch handler, called by UISystem.
    void OnPointerUp(PointerEventData& e) override;
    /// Engine hook: completes the object when it wakes.
    void Awake() override;
    /// Engine hook: starts taking part (registers, shows its state).
    void OnEnable() override;
    /// Engine hook: stops taking part (unregisters, drops presses and edits).
    void OnDisable() override;

private:
    bool _pressed = false;
};

}  // namespace Engine
