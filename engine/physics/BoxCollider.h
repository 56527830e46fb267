// A box-shaped collider.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box of `size` around `center`, aligned with the object's axes.
class BoxCollider final : public Collider {
public:
    /// A unit box.
    BoxCollider() : Collider(ShapeType::Box) {}
    /// Full size of the box in local units.
    const glm::vec3& GetSize() const { return _size; }
    /// Resizes the box (local units).
    void SetSize(const glm::vec3& size) {
        _size = size;
        ShapeChanged();
    }
};

}  // namespace Engine
