// A window onto content larger than itself, dragged by touch (with inertia) or the mouse wheel.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/PointerEvents.h"

namespace Engine {

class RectTransform;

/// Scrolls `content` inside `viewport` (this object when unset; give it a RectMask to clip). The content is
/// expected anchored at the viewport's top-left (pivot 0,1), as lists and grids are.
class ScrollView : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler,
                   public IEndDragHandler {
public:
    /// What scrolls.
    RectTransform* content = nullptr;
    /// The visible window (this object when unset).
    RectTransform* viewport = nullptr;
    /// Scrolls sideways.
    bool horizontal = false;
    /// Scrolls up and down.
    bool vertical = true;
    /// Keeps moving after a flick.
    bool inertia = true;
    /// Share of the speed kept per second when coasting.
    float decelerationRate = 0.135f;
    /// Units per mouse-wheel step.
    float scrollSensitivity = 60.0f;

    /// 0..1 per axis: x 0 = left edge shown, y 1 = top edge shown.
    glm::vec2 GetNormalizedPosition();
    /// Scrolls to a normalized position.
    void SetNormalizedPosition(glm::vec2 p);
    /// Current coasting speed, units per second.
    glm::vec2 Velocity() const { return _velocity; }

    /// Touch handler, called by UISystem.
    void OnPointerDown(PointerEventData& e) override;
    /// Touch handler, called by UISystem.
    void OnBeginDrag(PointerEventData& e) override;
    /// Touch handler, called by UISystem.
    void OnDrag(PointerEventData& e) override;
    /// Touch handler, called by UISystem.
    void OnEndDrag(PointerEventData& e) override;
    /// Engine hook: per-frame work.
    void Update() override;

private:
    RectTransform* View();
    glm::vec2 Range();
    glm::vec2 Clamp(glm::vec2 p);
    bool LocalPoint(const PointerEventData& e, glm::vec2 screen, glm::vec2& out);
    glm::vec2 _startLocal{0.0f};
    glm::vec2 _startContent{0.0f};
    glm::vec2 _lastContent{0.0f};
    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
};

}  // namespace Engine
