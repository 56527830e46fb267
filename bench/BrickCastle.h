// A plain-Bullet brick castle every suite can step as its yardstick: the same world on every machine, so a
// figure divided by its step cancels most of the noise of a shared machine.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/vec3.hpp>

namespace Bench {

/// Size of one brick of the yardstick castles.
inline const glm::vec3 kBrick(1.0f, 0.5f, 0.5f);

/// Four walls of running-bond bricks around a courtyard: `length` bricks a course, `courses` high.
inline std::vector<glm::vec3> CastleBricks(int length, int courses) {
    std::vector<glm::vec3> out;
    const float side = static_cast<float>(length) * kBrick.x;
    for (int wall = 0; wall < 4; ++wall)
        for (int c = 0; c < courses; ++c)
            for (int i = 0; i < length; ++i) {
                const float along = (static_cast<float>(i) + (c % 2 ? 0.75f : 0.25f)) * kBrick.x - side * 0.5f;
                const float y = (static_cast<float>(c) + 0.5f) * kBrick.y;
                const float away = side * 0.5f + 1.0f;
                switch (wall) {
                    case 0: out.push_back({along, y, -away}); break;
                    case 1: out.push_back({along, y, away}); break;
                    case 2: out.push_back({-away, y, along}); break;
                    default: out.push_back({away, y, along}); break;
                }
            }
    return out;
}

/// Bricks per course of a yardstick castle of `bricks` bricks.
inline int CastleLength(int bricks) { return bricks >= 6000 ? 30 : 15; }
/// Courses of a yardstick castle of `bricks` bricks.
inline int CastleCourses(int bricks, int length) { return bricks / (4 * length); }
/// True when the brick at `p` lies in a side wall (turned a quarter about y).
inline bool AlongZ(const glm::vec3& p, int length) {
    return std::abs(p.x) > std::abs(p.z) && std::abs(std::abs(p.x) - (static_cast<float>(length) * 0.5f + 1.0f)) < 1e-3f;
}

/// Keeps every dynamic body awake while alive (a castle that is not frozen never rests long in play).
struct AwakeScope {
    AwakeScope() { gDisableDeactivation = true; }
    ~AwakeScope() { gDisableDeactivation = false; }
};

/// The yardstick castle in plain Bullet, every brick dynamic, on a static ground.
struct PlainCastle {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{btVector3(100, 0.5f, 100)};
    btBoxShape brickShape{btVector3(kBrick.x, kBrick.y, kBrick.z) * 0.5f};
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    /// `bricks` bricks, solved with `iterations` solver iterations a step.
    explicit PlainCastle(int bricks, int iterations = 7) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getSolverInfo().m_numIterations = iterations;
        bodies.push_back(std::make_unique<btRigidBody>(0.0f, nullptr, &groundShape));
        bodies.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        world.addRigidBody(bodies.back().get());
        btVector3 inertia;
        brickShape.calculateLocalInertia(1.0f, inertia);
        const int length = CastleLength(bricks);
        for (const glm::vec3& p : CastleBricks(length, CastleCourses(bricks, length))) {
            btTransform t(btQuaternion(btVector3(0, 1, 0), AlongZ(p, length) ? SIMD_HALF_PI : 0.0f), btVector3(p.x, p.y, p.z));
            bodies.push_back(std::make_unique<btRigidBody>(1.0f, nullptr, &brickShape, inertia));
            bodies.back()->setWorldTransform(t);
            bodies.back()->setSleepingThresholds(0.1f, 0.1f);
            world.addRigidBody(bodies.back().get());
        }
    }
    ~PlainCastle() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
    /// One step of `dt` seconds.
    void Step(float dt = 0.02f) { world.stepSimulation(dt, 0, dt); }
};

}  // namespace Bench
