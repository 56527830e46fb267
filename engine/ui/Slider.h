// A value between two bounds picked by touching or dragging along a bar.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

/// Which way the value grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A slider. The fill rect's anchors and the handle rect's anchors follow the value.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    /// Lower bound.
    float minValue = 0.0f;
    /// Upper bound.
    float maxValue = 1.0f;
    /// Values snap to integers.
    bool wholeNumbers = false;
    /// Current value (authored initial value).
    float value = 0.0f;
    /// Which way the value grows.
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Stretched from the start to the value.
    RectTransform* fillRect = nullptr;
    /// Placed at the value.
    RectTransform* handleRect = nullptr;
    /// Raised with the new value when it changes.
    Event<float> onValueChanged;

    /// Sets the value (clamped, snapped); raises onValueChanged when it changed.
    void SetValue(float v);
    /// Sets the value without raising anything.
    void SetValueWithoutNotify(float v);
    /// Value as 0..1 between the bounds.
    float NormalizedValue() const;
    /// Sets the value from 0..1.
    void SetNormalizedValue(float t);

    /// Touch handler, called by UISystem.
    void OnPointerDown(PointerEventData& e) override;
    /// Touch handler, called by UISystem.
    void OnBeginDrag(PointerEventData& e) override;
    /// Touch handler, called by UISystem.
    void OnDrag(PointerEventData& e) override;
    /// Engine hook: shows the authored initial state.
    void Start() override;

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);
};

}  // namespace Engine
