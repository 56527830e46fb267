// Components that place their children (grids, paging lists): the layout pass asks them before it reconciles
// the children's rect transforms.
#pragma once

namespace Engine {

/// Implemented by components that arrange the rect transforms of their object's children.
class LayoutController {
public:
    /// Sets the children's anchors, sizes and positions for the current size of this object.
    virtual void ApplyLayout() = 0;

protected:
    ~LayoutController() = default;
};

}  // namespace Engine
