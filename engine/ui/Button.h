// A tappable control raising onClick.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A button: a tap on it while interactable raises onClick.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised on every tap.
    Event<> onClick;

    /// Raises onClick as a tap would (when interactable).
    void Press();
    /// Touch handler, called by UISystem.
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace Engine
