/*
 * Keeps a value within two bounds and shows it by moving the anchors of the fill and handle rects.
 * Touches and drags become a fraction along the track, then a value, and end in SetValue, which
 * clamps, redraws and raises the event on a change. Start and SetValueWithoutNotify redraw without
 * raising it. Writing `value` directly moves nothing until one of these runs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

BB_ENUM(Engine::SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

BB_REFLECT(Engine::Slider) {
    t.Base<Engine::Selectable>();
    t.Field("minValue", &Engine::Slider::minValue);
    t.Field("maxValue", &Engine::Slider::maxValue);
    t.Field("wholeNumbers", &Engine::Slider::wholeNumbers);
    t.Field("value", &Engine::Slider::value);
    t.Field("direction", &Engine::Slider::direction);
    t.Field("fillRect", &Engine::Slider::fillRect);
    t.Field("handleRect", &Engine::Slider::handleRect);
}

namespace Engine {

float Slider::Clamp(float v) const {
    // The bounds may be given in reverse, and std::clamp requires the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero below; the slider then shows its start.
    if (maxValue == minValue) return 0.0f;
    // Reversed bounds work too: from 10 down to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float before = value;
    SetValueWithoutNotify(v);
    // Compared after clamping and snapping, so pushing past a bound already reached, or moving
    // within the same whole number, raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::Start() {
    value = Clamp(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    if (fillRect) {
        // Starts from the present anchors so that those across the slider's axis stay as authored.
        glm::vec2 lo = fillRect->anchorMin, hi = fillRect->anchorMax;
        // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        lo[axis] = reverse ? 1.0f - t : 0.0f;
        hi[axis] = reverse ? 1.0f : t;
        fillRect->SetAnchors(lo, hi);
    }
    if (handleRect) {
        glm::vec2 lo = handleRect->anchorMin, hi = handleRect->anchorMax;
        // Both anchors meet at one point, so the handle keeps its own size along the axis and only
        // its position follows the value.
        lo[axis] = hi[axis] = reverse ? 1.0f - t : t;
        handleRect->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // Checked on each pointer event, so a control disabled during a drag stops following it.
    if (!IsInteractable()) return;
    // The track is the fill's parent when there is one, else the slider itself.
    RectTransform* track = fillRect && fillRect->ParentRect() ? fillRect->ParentRect()
                         : handleRect && handleRect->ParentRect() ? handleRect->ParentRect()
                         : GetComponent<RectTransform>();
    if (!track) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, e.position, e.eventCamera, local)) return;
    const Rect r = track->GetRect();
    const int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    // Local points are measured from the pivot, hence the subtraction of min: on a track 200 wide
    // with pivot 0.5, a touch at 50 gives (50 + 100) / 200 = 0.75. Touches beyond the ends are
    // clamped by SetNormalizedValue.
    float t = r.size[axis] > 0 ? (local[axis] - r.min[axis]) / r.size[axis] : 0.0f;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // Marks the press first, so the pressed tint is already applied when value listeners run.
    Selectable::OnPointerDown(e);
    SetFromPointer(e);
}

void Slider::OnBeginDrag(PointerEventData& e) { SetFromPointer(e); }
void Slider::OnDrag(PointerEventData& e) { SetFromPointer(e); }

}  // namespace Engine
