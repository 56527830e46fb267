/*
 * Checks transforms against poses worked out by hand: composition under a parent, Euler angles in
 * degrees, and points taken between local and world space. Vectors are compared within a tolerance
 * because rotations bring rounding.
 */
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include "engine/core/World.h"

using namespace Engine;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps) << glm::to_string(a) << " vs " << glm::to_string(b);
    EXPECT_NEAR(a.y, b.y, eps) << glm::to_string(a) << " vs " << glm::to_string(b);
    EXPECT_NEAR(a.z, b.z, eps) << glm::to_string(a) << " vs " << glm::to_string(b);
}
}  // namespace

TEST(Transform, ParentingComposesAndKeepsWorldPoseWhenAsked) {
    World world;
    GameObject& parent = world.CreateGameObject("p");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale(glm::vec3(2));
    GameObject& child = world.CreateGameObject("c", &parent);
    child.GetTransform().SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +Z into +X; scale 2 doubles the offset.
    ExpectNear(child.GetTransform().GetPosition(), {12, 0, 0});
    ExpectNear(child.GetTransform().Forward(), {1, 0, 0});

    GameObject& other = world.CreateGameObject("o");
    other.GetTransform().SetPosition({0, 5, 0});
    // With true the world pose is kept and the local one recomputed: (12, 0, 0) less the new
    // parent's (0, 5, 0) gives (12, -5, 0). With false, further down, the local values stay and
    // the world pose moves.
    child.SetParent(&other, true);
    ExpectNear(child.GetTransform().GetPosition(), {12, 0, 0});
    ExpectNear(child.GetTransform().GetLocalPosition(), {12, -5, 0});
    ExpectNear(child.GetTransform().GetLossyScale(), {2, 2, 2});
    child.SetParent(&parent, false);
    ExpectNear(child.GetTransform().GetLocalPosition(), {12, -5, 0});
}

TEST(Transform, EulerAnglesRoundTripAndLookAt) {
    // The pitches stay clear of 90 and 270, where yaw and roll can't be told apart and a round
    // trip needn't return the same angles.
    struct Case {
        glm::vec3 euler;
    } cases[] = {{{0, 0, 0}}, {{30, 45, 60}}, {{10, 200, 350}}, {{300, 10, 90}}};
    for (const Case& c : cases) ExpectNear(Transform::ToEuler(Transform::FromEuler(c.euler)), c.euler, 1e-2f);

    World world;
    GameObject& eye = world.CreateGameObject("eye");
    eye.GetTransform().SetPosition({0, 0, 0});
    eye.GetTransform().LookAt({0, 10, 10});
    ExpectNear(eye.GetTransform().Forward(), glm::normalize(glm::vec3(0, 1, 1)));
    // Looking up is negative pitch, so 45 degrees upward reads as 360 - 45 = 315.
    ExpectNear(eye.GetTransform().GetEulerAngles(), {315, 0, 0}, 1e-2f);
    ExpectNear(Transform::LookRotation({1, 0, 0}) * glm::vec3(0, 1, 0), {0, 1, 0});
}

TEST(Transform, ConversionsBetweenSpaces) {
    World world;
    GameObject& o = world.CreateGameObject("o");
    o.GetTransform().SetPosition({1, 2, 3});
    o.GetTransform().SetEulerAngles({0, 0, 90});
    // Roll 90 turns +X into +Y, so the point lands at (1, 2, 3) + (0, 1, 0).
    glm::vec3 p = o.GetTransform().TransformPoint({1, 0, 0});
    ExpectNear(p, {1, 3, 3});
    ExpectNear(o.GetTransform().InverseTransformPoint(p), {1, 0, 0});
    uint64_t v = o.GetTransform().Version();
    // The false makes the move local: after the roll local +Y is world -X, which takes x from 1 to
    // 0.
    o.GetTransform().Translate({0, 1, 0}, false);
    EXPECT_GT(o.GetTransform().Version(), v);
    ExpectNear(o.GetTransform().GetPosition(), {0, 2, 3});
}
