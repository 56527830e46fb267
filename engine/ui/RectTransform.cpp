/*
 * Computes a rectangle from its parent's size, the anchors, the pivot and sizeDelta, and keeps the
 * Transform's local x/y in step with anchoredPosition. Sizes are worked out on demand by walking
 * up the parents, while positions pass through ForceUpdate, which compares the current values with
 * those of its last run to decide which side moved. The setters call it before and after their
 * change, so a direct move of the Transform is taken in first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"

BB_REFLECT(Engine::RectTransform) {
    t.Field("anchorMin", &Engine::RectTransform::anchorMin);
    t.Field("anchorMax", &Engine::RectTransform::anchorMax);
    t.Field("pivot", &Engine::RectTransform::pivot);
    t.Field("sizeDelta", &Engine::RectTransform::sizeDelta);
    t.Field("anchoredPosition", &Engine::RectTransform::anchoredPosition);
}

namespace Engine {

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().GetParent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::RectWithin(glm::vec2 parentSize) const {
    // With a parent 200 wide, anchors at 0.25 and 0.75 and sizeDelta 10, the width is 200 * 0.5 +
    // 10 = 110, and a pivot of 0.5 puts min at -55.
    const glm::vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    return Rect{-pivot * size, size};
}

Rect RectTransform::GetRect() const {
    // Without a parent rect the anchors' span adds nothing and the size is plain sizeDelta.
    glm::vec2 parentSize(0.0f);
    if (RectTransform* p = ParentRect()) parentSize = p->Size();
    return RectWithin(parentSize);
}

glm::vec2 RectTransform::AnchorReference(const Rect* parentRect) const {
    if (!parentRect) return glm::vec2(0.0f);
    // The reference point lies between the anchors at the pivot's fraction. Anchors 0 and 1 with
    // pivot 0.5 give a = 0.5, the middle of the parent.
    const glm::vec2 a = anchorMin + (anchorMax - anchorMin) * pivot;
    return parentRect->min + a * parentRect->size;
}

void RectTransform::Awake() { ForceUpdate(); }

std::optional<Rect> RectTransform::ParentArea() const {
    if (RectTransform* p = ParentRect()) return p->GetRect();
    return std::nullopt;
}

void RectTransform::ForceUpdate() {
    const std::optional<Rect> parent = ParentArea();
    ForceUpdate(parent ? &*parent : nullptr);
}

void RectTransform::ForceUpdate(const Rect* parentRect) {
    Transform& t = GetTransform();
    glm::vec3 local = t.GetLocalPosition();
    const glm::vec2 ref = AnchorReference(parentRect);
    const glm::vec2 xy(local.x, local.y);
    // The Transform wins only if it alone changed since the last run. On the first run, or when
    // anchoredPosition changed too, the fields win.
    if (_synced && anchoredPosition == _lastAnchored && xy != _lastLocal) {
        // The Transform was moved directly (tweens, game code): the anchored position follows it.
        anchoredPosition = xy - ref;
    } else {
        const glm::vec2 want = ref + anchoredPosition;
        if (want != xy) {
            local.x = want.x;
            local.y = want.y;
            t.SetLocalPosition(local);
        }
    }
    _lastAnchored = anchoredPosition;
    // Read back from the Transform, so the next comparison is against the value it really reports.
    _lastLocal = glm::vec2(t.GetLocalPosition());
    _synced = true;
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    ForceUpdate();
    anchoredPosition = p;
    ForceUpdate();
}

void RectTransform::SetSizeDelta(glm::vec2 s) {
    ForceUpdate();
    sizeDelta = s;
    ForceUpdate();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    ForceUpdate();
    anchorMin = min;
    anchorMax = max;
    ForceUpdate();
}

void RectTransform::SetPivot(glm::vec2 p) {
    // Takes in a pending direct move first; once anchoredPosition changes below, the fields would
    // win and that move would be lost.
    ForceUpdate();
    const glm::vec2 size = Size();
    // Moving the pivot inside the rectangle moves the anchored position by the same amount.
    anchoredPosition += (p - pivot) * size;
    pivot = p;
    ForceUpdate();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    ForceUpdate();
    glm::vec2 parentSize(0.0f);
    if (RectTransform* p = ParentRect()) parentSize = p->Size();
    // For a size of 150 in a parent 200 wide with anchors 0 and 1, sizeDelta becomes 150 - 200 =
    // -50.
    sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
    ForceUpdate();
}

void RectTransform::Stretch() {
    ForceUpdate();
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    sizeDelta = glm::vec2(0.0f);
    anchoredPosition = glm::vec2(0.0f);
    ForceUpdate();
}

void RectTransform::GetLocalCorners(glm::vec3 out[4]) const {
    const Rect r = GetRect();
    out[0] = {r.min.x, r.min.y, 0};
    out[1] = {r.min.x, r.max().y, 0};
    out[2] = {r.max().x, r.max().y, 0};
    out[3] = {r.max().x, r.min.y, 0};
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) {
    ForceUpdate();
    GetLocalCorners(out);
    const Transform& t = GetTransform();
    for (int i = 0; i < 4; ++i) out[i] = t.TransformPoint(out[i]);
}

}  // namespace Engine
