// A sphere-shaped collider.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A sphere of `radius` around `center`; scaled by the largest axis of the object's lossy scale.
class SphereCollider final : public Collider {
public:
    /// A sphere of radius 0.5.
    SphereCollider() : Collider(ShapeType::Sphere) { _size = glm::vec3(0.5f); }
    /// Radius in local units.
    float GetRadius() const { return _size.x; }
    /// Sets the radius (local units).
    void SetRadius(float radius) {
        _size = glm::vec3(radius);
        ShapeChanged();
    }
};

}  // namespace Engine
