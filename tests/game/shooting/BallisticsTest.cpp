// Launch math: every target is reached at horizontal distance / speed, previews turn the straight shot.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "shooting/Ballistics.h"

namespace {

using Corvane::Ballistics::HorizontalLength;
using Corvane::Ballistics::OffsetVelocity;
using Corvane::Ballistics::StartVelocity;

const glm::vec3 kGravity{0.0f, -9.81f, 0.0f};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Ballistics, LaunchReachesTargetAfterHorizontalDistanceOverSpeed) {
    struct Case {
        glm::vec3 start, end;
        float speed;
    } cases[] = {
        {{0, 1, 0}, {0, 1, 40}, 50},      // level, straight ahead
        {{0, 1, 0}, {30, 12, 40}, 50},    // up and to the side
        {{5, 20, -3}, {-10, 2, 60}, 50},  // from a hill down to the shore
        {{0, 0, 0}, {0, 0, 200}, 25},     // far and slow: a high arc
    };
    for (const Case& c : cases) {
        const glm::vec3 v = StartVelocity(c.start, c.end, c.speed, kGravity);
        EXPECT_NEAR(HorizontalLength(v), c.speed, 1e-3f);
        const float t = HorizontalLength(c.end - c.start) / c.speed;
        ExpectNear(c.start + v * t + 0.5f * kGravity * t * t, c.end);
    }
}

TEST(Ballistics, TargetStraightAboveGivesZeroVelocity) {
    const glm::vec3 v = StartVelocity({1, 2, 3}, {1, 10, 3}, 50, kGravity);
    EXPECT_EQ(v, glm::vec3(0.0f));
    EXPECT_TRUE(std::isfinite(v.y));
}

TEST(Ballistics, OffsetsTurnAndTiltTheStraightShot) {
    const glm::vec3 straight = StartVelocity({0, 0, 0}, {0, 0, 50}, 50, kGravity);
    ExpectNear(OffsetVelocity(straight, 0, 0), straight);

    // 90 degrees of yaw turns a shot along +Z toward +X, keeping its height.
    const glm::vec3 turned = OffsetVelocity(straight, 90, 0);
    ExpectNear(turned, {straight.z, straight.y, 0.0f});

    // Pitch adds to the elevation angle and keeps the horizontal speed.
    const glm::vec3 raised = OffsetVelocity(straight, 0, 5);
    const float before = glm::degrees(std::atan2(straight.y, HorizontalLength(straight)));
    const float after = glm::degrees(std::atan2(raised.y, HorizontalLength(raised)));
    EXPECT_NEAR(after - before, 5.0f, 1e-3f);
    EXPECT_NEAR(HorizontalLength(raised), HorizontalLength(straight), 1e-3f);
}

}  // namespace
