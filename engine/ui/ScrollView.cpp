/*
 * Moves the content's anchored position within the range by which it exceeds the viewport. Drags,
 * the wheel, coasting and SetNormalizedPosition all pass through Clamp, so none of them overshoots
 * an edge. A drag records its start in OnBeginDrag, follows the pointer and measures speed in
 * OnDrag, and leaves that speed for Update to spend after OnEndDrag. Touching down, turning the
 * wheel or setting a position stops the coasting.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

BB_REFLECT(Engine::ScrollView) {
    t.Field("content", &Engine::ScrollView::content);
    t.Field("viewport", &Engine::ScrollView::viewport);
    t.Field("horizontal", &Engine::ScrollView::horizontal);
    t.Field("vertical", &Engine::ScrollView::vertical);
    t.Field("inertia", &Engine::ScrollView::inertia);
    t.Field("decelerationRate", &Engine::ScrollView::decelerationRate);
    t.Field("scrollSensitivity", &Engine::ScrollView::scrollSensitivity);
}

namespace Engine {

RectTransform* ScrollView::View() { return viewport ? viewport : GetComponent<RectTransform>(); }

glm::vec2 ScrollView::Range() {
    RectTransform* v = View();
    if (!content || !v) return glm::vec2(0.0f);
    // Content smaller than the viewport gives 0 rather than a negative range, so that axis cannot
    // scroll and the bounds in Clamp stay in order.
    return glm::max(content->Size() - v->Size(), glm::vec2(0.0f));
}

// x runs from 0 (left edge shown) to -range.x; y from 0 (top shown) to +range.y.
glm::vec2 ScrollView::Clamp(glm::vec2 p) {
    // Callers must have checked `content`, which is read here for an axis that is switched off:
    // such an axis keeps its current position whatever was asked.
    const glm::vec2 r = Range();
    return {horizontal ? std::clamp(p.x, -r.x, 0.0f) : content->anchoredPosition.x,
            vertical ? std::clamp(p.y, 0.0f, r.y) : content->anchoredPosition.y};
}

glm::vec2 ScrollView::GetNormalizedPosition() {
    if (!content) return glm::vec2(0.0f);
    const glm::vec2 r = Range();
    const glm::vec2 p = content->anchoredPosition;
    // With a range of 300 and the content moved up by 75, y is 1 - 75 / 300 = 0.75. An axis with
    // nothing to scroll reports its start, x 0 or y 1.
    return {r.x > 0 ? -p.x / r.x : 0.0f, r.y > 0 ? 1.0f - p.y / r.y : 1.0f};
}

void ScrollView::SetNormalizedPosition(glm::vec2 n) {
    if (!content) return;
    const glm::vec2 r = Range();
    // The inverse of GetNormalizedPosition: n.y = 0.75 with a range of 300 gives 0.25 * 300 = 75.
    content->SetAnchoredPosition(Clamp({-std::clamp(n.x, 0.0f, 1.0f) * r.x, (1.0f - std::clamp(n.y, 0.0f, 1.0f)) * r.y}));
    _velocity = glm::vec2(0.0f);
}

bool ScrollView::LocalPoint(const PointerEventData& e, glm::vec2 screen, glm::vec2& out) {
    RectTransform* v = View();
    return v && RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, screen, e.eventCamera, out);
}

void ScrollView::OnPointerDown(PointerEventData&) { _velocity = glm::vec2(0.0f); }

void ScrollView::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    // Measured from where the finger went down, so the content stays under it once the drag threshold is passed.
    _dragging = LocalPoint(e, e.pressPosition, _startLocal);
    _startContent = _lastContent = content->anchoredPosition;
    _velocity = glm::vec2(0.0f);
}

void ScrollView::OnDrag(PointerEventData& e) {
    glm::vec2 local;
    if (!_dragging || !content || !LocalPoint(e, e.position, local)) return;
    // Offsets are added to the position at the start of the drag, not to the last frame's, so
    // rounding and clamping do not build up and the content meets the finger again after being
    // pushed past an edge.
    content->SetAnchoredPosition(Clamp(_startContent + (local - _startLocal)));
    // The floor of one millisecond keeps the division below finite when the frame time is zero.
    const float dt = std::max(GetWorld().GetTime().unscaledDeltaTime, 1e-3f);
    const glm::vec2 v = (content->anchoredPosition - _lastContent) / dt;
    // Blending evens out jittery pointer samples: an old speed of 100 and a new one of 200 give
    // 160. Speed comes from the clamped position, so pushing against an edge adds none.
    _velocity = glm::mix(_velocity, v, 0.6f);
    _lastContent = content->anchoredPosition;
}

void ScrollView::OnEndDrag(PointerEventData&) {
    _dragging = false;
    if (!inertia) _velocity = glm::vec2(0.0f);
}

void ScrollView::Update() {
    if (!content) return;
    const float dt = GetWorld().GetTime().unscaledDeltaTime;
    // Mouse wheel over the viewport.
    const glm::vec2 wheel = Input::ScrollDelta();
    if (wheel != glm::vec2(0.0f))
        if (RectTransform* v = View())
            if (UISystem* ui = UISystem::Find(GetWorld())) {
                const auto hits = ui->RaycastAll(GetWorld(), Input::PointerPosition());
                bool over = false;
                // The wheel counts when a graphic under the pointer is the viewport itself or sits
                // anywhere below it, found by climbing the parents of each hit.
                for (const UIRaycastHit& h : hits)
                    for (GameObject* o = &h.graphic->GetGameObject(); o && !over; o = o->GetParent()) over = o == &v->GetGameObject();
                if (over) {
                    // The sign is flipped because y grows as the content moves up: at a
                    // sensitivity of 60, a wheel step of -1 adds 60 and shows what lies further
                    // down.
                    content->SetAnchoredPosition(Clamp(content->anchoredPosition + glm::vec2(-wheel.x, -wheel.y) * scrollSensitivity));
                    _velocity = glm::vec2(0.0f);
                }
            }
    if (_dragging || _velocity == glm::vec2(0.0f) || dt <= 0.0f) return;
    const glm::vec2 before = content->anchoredPosition;
    content->SetAnchoredPosition(Clamp(before + _velocity * dt));
    // Raising the rate to the power dt makes the slowdown independent of frame rate: at 0.135, one
    // second leaves 13.5% of the speed however many frames it took.
    _velocity *= std::pow(decelerationRate, dt);
    // Stop at an edge or when the motion is too slow to see.
    if (content->anchoredPosition == before || glm::length(_velocity) < 1.0f) _velocity = glm::vec2(0.0f);
}

}  // namespace Engine
