// Internal: the Bullet objects behind one PhysicsWorld, with a dynamics world that keeps only dynamic
// bodies in its per-step lists (kinematic and static ones cost nothing until they move).
#pragma once

#include <cstring>
#include <memory>
#include <vector>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/physics/PhysicsObject.h"

namespace Engine::detail {

/// The record a Bullet collision object of ours points back to (its user pointer).
inline const PhysicsObject* RecordOf(const btCollisionObject* object) {
    return static_cast<const PhysicsObject*>(object->getUserPointer());
}

/// A discrete dynamics world whose per-step body list holds dynamic bodies only, with O(1) membership
/// changes (the body's list position lives in its user index 3).
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    /// Adds a body; only a dynamic one joins the per-step list.
    void addRigidBody(btRigidBody* body) override { addRigidBody(body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter); }
    /// Adds a body with explicit filter bits (we filter in our own callback, so they stay "all").
    void addRigidBody(btRigidBody* body, int group, int mask) override {
        body->setUserIndex3(-1);
        if (!body->isStaticOrKinematicObject()) SetSimulated(*body, true);
        else body->forceActivationState(ISLAND_SLEEPING);
        addCollisionObject(body, group, mask);
    }
    /// Removes a body and its list entry.
    void removeRigidBody(btRigidBody* body) override {
        SetSimulated(*body, false);
        btCollisionWorld::removeCollisionObject(body);
    }
    /// Kinematic bodies being moved, set before each step: only they take a velocity from their pose change.
    std::vector<btRigidBody*> movingKinematics;
    /// Bullet's own version visits every object of the world (a resting castle of thousands included) to find
    /// the awake kinematic ones; a kinematic body that is not being moved rests with zero velocity.
    void saveKinematicState(btScalar timeStep) override {
        for (btRigidBody* body : movingKinematics)
            if (body->isKinematicObject() && body->getActivationState() != ISLAND_SLEEPING) body->saveKinematicState(timeStep);
    }
    /// Puts a body into or out of the per-step list.
    void SetSimulated(btRigidBody& body, bool simulated) {
        const int index = body.getUserIndex3();
        if (simulated) {
            if (index >= 0) return;
            body.setUserIndex3(m_nonStaticRigidBodies.size());
            m_nonStaticRigidBodies.push_back(&body);
            return;
        }
        if (index < 0) return;
        btRigidBody* last = m_nonStaticRigidBodies[m_nonStaticRigidBodies.size() - 1];
        m_nonStaticRigidBodies[index] = last;
        last->setUserIndex3(index);
        m_nonStaticRigidBodies.pop_back();
        body.setUserIndex3(-1);
    }
};

/// The sequential-impulse solver with pools that can be grown ahead of need: the first step of a collapse
/// otherwise grows them one reallocation at a time and pays a page fault for every fresh page.
class Solver final : public btSequentialImpulseConstraintSolver {
public:
    /// Grows the pools to hold `bodies` bodies and `contacts` contact points and touches their memory.
    void Reserve(int bodies, int contacts) {
        Grow(m_tmpSolverBodyPool, bodies + 1);
        Grow(m_tmpSolverContactConstraintPool, contacts);
        Grow(m_tmpSolverContactFrictionConstraintPool, contacts);
        Grow(m_orderTmpConstraintPool, contacts);
        Grow(m_orderFrictionConstraintPool, contacts);
    }

private:
    template <class T>
    static void Grow(btAlignedObjectArray<T>& pool, int size) {
        if (size <= 0 || pool.capacity() >= size) return;
        pool.resizeNoInitialize(size);
        std::memset(static_cast<void*>(&pool[0]), 0, sizeof(T) * static_cast<size_t>(size));  // pages resident now
        pool.resizeNoInitialize(0);
    }
};

/// Owns the Bullet configuration, broadphase, solver and world of one PhysicsWorld.
struct BulletScene {
    btDefaultCollisionConfiguration configuration;                              ///< collision algorithms
    btCollisionDispatcher dispatcher{&configuration};                           ///< narrowphase and manifolds
    btDbvtBroadphase broadphase;                                                ///< pair finding
    Solver solver;                                                              ///< contact and joint solver
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};     ///< the simulated world
    btAlignedObjectArray<const btDbvtNode*> queryStack;  ///< reused by overlap queries (no allocation)
};

}  // namespace Engine::detail
