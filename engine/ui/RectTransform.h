// Interface layout: a rectangle placed relative to its parent's rectangle by anchors, pivot, anchored position
// and size delta, driving the object's Transform.
#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine {

/// An axis-aligned rectangle in a rect transform's local space.
struct Rect {
    glm::vec2 min{0.0f};   ///< bottom-left corner
    glm::vec2 size{0.0f};  ///< width and height

    /// Top-right corner.
    glm::vec2 max() const { return min + size; }
    /// Middle point.
    glm::vec2 center() const { return min + size * 0.5f; }
    /// True when `p` lies inside or on the edge.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

/// The layout part of an interface object. The Transform's local x/y is the pivot's place in the parent's
/// rectangle; `anchoredPosition` is that place measured from the anchors. Changing the fields directly takes
/// effect at the next layout pass (every frame) or at ForceUpdate(); the setters apply at once.
class RectTransform : public Component {
public:
    /// Lower-left anchor, as a fraction of the parent's rectangle.
    glm::vec2 anchorMin{0.5f, 0.5f};
    /// Upper-right anchor.
    glm::vec2 anchorMax{0.5f, 0.5f};
    /// Pivot inside this rectangle (0,0 bottom-left .. 1,1 top-right): what position and rotation refer to.
    glm::vec2 pivot{0.5f, 0.5f};
    /// Size beyond the anchors' span (the plain size when both anchors coincide).
    glm::vec2 sizeDelta{100.0f, 100.0f};
    /// Position of the pivot relative to the anchors' reference point.
    glm::vec2 anchoredPosition{0.0f, 0.0f};

    /// The rectangle in local space (pivot at the origin).
    Rect GetRect() const;
    /// The rectangle this one would have inside a parent rectangle of `parentSize`.
    Rect RectWithin(glm::vec2 parentSize) const;
    /// Width and height.
    glm::vec2 Size() const { return GetRect().size; }
    /// The parent's rect transform, or nullptr at a root.
    RectTransform* ParentRect() const;
    /// The parent's rectangle, or nothing when the parent has no rect transform.
    std::optional<Rect> ParentArea() const;

    /// Sets anchoredPosition and applies it.
    void SetAnchoredPosition(glm::vec2 p);
    /// Sets sizeDelta and applies it.
    void SetSizeDelta(glm::vec2 s);
    /// Sets both anchors.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// Sets the pivot, keeping the rectangle where it is (as an editor does).
    void SetPivot(glm::vec2 p);
    /// Makes the size along one axis (0 = x, 1 = y) exactly `size` whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Anchors at the parent's corners with no margin: the rectangle fills its parent.
    void Stretch();

    /// Reconciles the Transform with the fields now (the layout pass does this every frame).
    void ForceUpdate();
    /// ForceUpdate with the parent's rectangle already known (nullptr: the parent has no rect transform), so a
    /// pass walking down the tree does not recompute every ancestor for every object.
    void ForceUpdate(const Rect* parentRect);
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(glm::vec3 out[4]);
    /// Corners in local space, same order.
    void GetLocalCorners(glm::vec3 out[4]) const;

    /// Engine hook: completes the object when it wakes.
    void Awake() override;

private:
    glm::vec2 AnchorReference(const Rect* parentRect) const;
    glm::vec2 _lastAnchored{0.0f};
    glm::vec2 _lastLocal{0.0f};
    bool _synced = false;
};

}  // namespace Engine
