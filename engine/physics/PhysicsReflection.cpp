// Authored fields of the physics components, so templates and scenes can carry bodies and colliders.
#include "engine/data/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

BB_ENUM(Engine::CollisionDetectionMode, Discrete, Continuous);
BB_ENUM(Engine::PhysicMaterialCombine, Average, Minimum, Multiply, Maximum);

BB_REFLECT(Engine::PhysicMaterial) {
    using M = Engine::PhysicMaterial;
    t.Field("dynamicFriction", &M::dynamicFriction).Field("staticFriction", &M::staticFriction);
    t.Field("bounciness", &M::bounciness).Field("frictionCombine", &M::frictionCombine);
    t.Field("bounceCombine", &M::bounceCombine);
}

namespace Engine {

/// Friend of the components: reads files straight into their members. Files are read while the object is
/// being built (inactive), before the components enter the physics world, so no setter work is skipped.
struct PhysicsReflection {
    static void Rigidbody(TypeBuilder<Engine::Rigidbody>& t) {
        using R = Engine::Rigidbody;
        t.Field("mass", &R::_mass).Field("drag", &R::_drag).Field("angularDrag", &R::_angularDrag);
        t.Field("isKinematic", &R::_kinematic).Field("useGravity", &R::_useGravity);
        // Constraint flags combine, so they are authored as the integer of RigidbodyConstraints.
        t.Field("constraints", &R::_constraints).Field("collisionDetectionMode", &R::_detection);
    }
    static void Collider(TypeBuilder<Engine::Collider>& t) {
        using C = Engine::Collider;
        t.Field("isTrigger", &C::_trigger).Field("center", &C::_center).Field("material", &C::_material);
    }
    static void BoxCollider(TypeBuilder<Engine::BoxCollider>& t) {
        t.Base<Engine::Collider>();
        t.Field("size", static_cast<glm::vec3 Engine::BoxCollider::*>(&Engine::Collider::_size));
    }
    static void SphereCollider(TypeBuilder<Engine::SphereCollider>& t) {
        // The radius lives on every axis of a vec3 and has no float member to point at: a sphere is sized
        // by its object's scale in files (radius 0.5 at scale 1).
        t.Base<Engine::Collider>();
    }
};

}  // namespace Engine

static const bool bb_physics_registered [[maybe_unused]] =
    Engine::Reflection::Register<Engine::Rigidbody>("Rigidbody", &Engine::PhysicsReflection::Rigidbody) &&
    Engine::Reflection::Register<Engine::Collider>("Collider", &Engine::PhysicsReflection::Collider) &&
    Engine::Reflection::Register<Engine::BoxCollider>("BoxCollider", &Engine::PhysicsReflection::BoxCollider) &&
    Engine::Reflection::Register<Engine::SphereCollider>("SphereCollider", &Engine::PhysicsReflection::SphereCollider);
