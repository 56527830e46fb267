// Camera conversions against values worked out by hand.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

using Engine::CameraMath;

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

CameraMath Lens(bool ortho, glm::vec3 position = glm::vec3(0.0f), float yawDegrees = 0.0f) {
    CameraMath m;
    m.projection.orthographic = ortho;
    m.projection.fieldOfView = 90.0f;  // tan(45°) = 1 keeps the hand arithmetic simple
    m.projection.orthographicSize = 5.0f;
    m.projection.nearClipPlane = 0.5f;
    m.projection.farClipPlane = 100.0f;
    m.projection.aspect = 2.0f;
    m.pixelRect = {0, 0, 200, 100};
    m.cameraToWorld = glm::translate(glm::mat4(1.0f), position) *
                      glm::mat4_cast(Engine::Transform::FromEuler({0, yawDegrees, 0}));
    return m;
}

TEST(CameraMath, PerspectiveScreenToWorldAndBack) {
    const CameraMath m = Lens(false);
    struct Case {
        glm::vec3 screen, world;
    } cases[] = {
        {{100, 50, 10}, {0, 0, 10}},      // centre: straight ahead
        {{150, 50, 10}, {10, 0, 10}},     // half way right: x = 0.5 * tan45 * aspect 2 * 10
        {{200, 100, 4}, {8, 4, 4}},       // top-right corner at distance 4
        {{0, 0, 1}, {-2, -1, 1}},         // bottom-left corner (origin of screen pixels)
    };
    for (const Case& c : cases) {
        ExpectNear(m.ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(m.WorldToScreenPoint(c.world), c.screen);
    }
}

TEST(CameraMath, OrthographicScreenToWorldAndBack) {
    const CameraMath m = Lens(true);
    // Half height 5, half width 10, whatever the distance.
    ExpectNear(m.ScreenToWorldPoint({200, 100, 3}), {10, 5, 3});
    ExpectNear(m.ScreenToWorldPoint({50, 25, 7}), {-5, -2.5f, 7});
    ExpectNear(m.WorldToScreenPoint({-5, -2.5f, 7}), {50, 25, 7});
}

TEST(CameraMath, PoseMovesAndTurnsTheConversion) {
    // Yaw 90° turns +Z forward into +X; the camera's right becomes -Z.
    const CameraMath m = Lens(false, {0, 0, -10}, 90.0f);
    ExpectNear(m.ScreenToWorldPoint({100, 50, 5}), {5, 0, -10});
    ExpectNear(m.ScreenToWorldPoint({150, 50, 5}), {5, 0, -15});
    // Behind the camera the distance comes out negative.
    EXPECT_LT(m.WorldToScreenPoint({-3, 0, -10}).z, 0.0f);
}

TEST(CameraMath, RaysStartOnTheNearPlane) {
    const CameraMath persp = Lens(false);
    Engine::Ray r = persp.ScreenPointToRay({100, 50});
    ExpectNear(r.origin, {0, 0, 0.5f});
    ExpectNear(r.direction, {0, 0, 1});
    r = persp.ScreenPointToRay({200, 100});
    ExpectNear(r.origin, {1, 0.5f, 0.5f});
    ExpectNear(r.direction, glm::normalize(glm::vec3(2, 1, 1)));
    const Engine::Ray o = Lens(true).ScreenPointToRay({200, 0});
    ExpectNear(o.origin, {10, -5, 0.5f});
    ExpectNear(o.direction, {0, 0, 1});
}

TEST(CameraMath, ProjectionPutsNearAndFarAtTheEndsOfClipDepth) {
    for (bool ortho : {false, true}) {
        const CameraMath m = Lens(ortho);
        const glm::mat4 p = m.projection.ProjectionMatrix();
        const glm::vec4 nearPoint = p * glm::vec4(0, 0, 0.5f, 1), farPoint = p * glm::vec4(0, 0, 100, 1);
        EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f) << ortho;
        EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f) << ortho;
        // Right of the camera lands right in clip space (no mirror).
        const glm::vec4 right = p * glm::vec4(1, 0, 5, 1);
        EXPECT_GT(right.x / right.w, 0.0f);
    }
}

TEST(Camera, ComponentUsesViewportRectOfTheScreen) {
    Engine::World world;
    Engine::Screen::SetSize(540, 960);
    auto& go = world.CreateGameObject("Cam");
    go.SetTag("MainCamera");
    auto& cam = go.AddComponent<Engine::Camera>();
    cam.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_EQ(cam.PixelRect(), glm::vec4(270, 0, 270, 960));
    EXPECT_FLOAT_EQ(cam.Aspect(), 270.0f / 960.0f);
    // The centre of the right half is straight ahead.
    ExpectNear(cam.ScreenToWorldPoint({405, 480, 3}), {0, 0, 3});
    ExpectNear(cam.ViewportToWorldPoint({0.5f, 0.5f, 3}), {0, 0, 3});
    EXPECT_EQ(Engine::Camera::Main(world), &cam);
    go.SetActive(false);
    EXPECT_EQ(Engine::Camera::Main(world), nullptr);
}

}  // namespace
