/*
 * Runs virtual cameras through real world ticks and checks what a CameraBrain puts on screen. The
 * fixture builds one object holding a render camera and a brain. Tests add virtual cameras, tick,
 * then read back the brain's transform, the lens and the logged events. A new camera has no effect
 * until the next tick, when the brain picks the live one, and the tick that starts a blend shows
 * it at time 0. Expected positions are therefore always one step behind the number of ticks since
 * a camera was added.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/TargetGroup.h"
#include "engine/vcam/VirtualCamera.h"

using namespace Engine;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The member order matters. The world comes first because the references below are initialised
// from it, and subs comes last so that it is destroyed first, ending the subscriptions while the
// two logs they write to and the world still exist.
class BrainTest : public ::testing::Test {
protected:
    World world;
    GameObject& main = world.CreateGameObject("Main Camera");
    Camera& lens = main.AddComponent<Camera>();
    CameraBrain& brain = main.AddComponent<CameraBrain>();
    std::vector<std::pair<std::string, std::string>> activations;
    std::vector<std::string> finished;
    SubscriptionSet subs;

    void SetUp() override {
        // The tests step by up to half a second at a time and expect blends to advance by that
        // full step, so the limit on a frame's length is raised well above it.
        world.GetTime().maximumDeltaTime = 10.0f;
        // Either side of a switch can be null, for example when nothing was live before, and it is
        // logged as "-". The handlers capture this lambda by value because it is local to SetUp.
        auto name = [](VirtualCamera* c) { return c ? c->GetName() : std::string("-"); };
        subs += brain.CameraActivated.Subscribe([this, name](VirtualCamera* in, VirtualCamera* out) {
            activations.emplace_back(name(in), name(out));
        });
        subs +=
            brain.BlendFinished.Subscribe([this, name](VirtualCamera* c) { finished.push_back(name(c)); });
    }
    // Adding the component enables the camera at once, so the order of Cam calls is the order of
    // recency that breaks ties. Priority and field of view are set afterwards, but still before
    // the next tick looks at them.
    VirtualCamera& Cam(const std::string& name, int priority, glm::vec3 position = {}, float fov = 60.0f) {
        GameObject& o = world.CreateGameObject(name);
        o.GetTransform().SetPosition(position);
        VirtualCamera& c = o.AddComponent<VirtualCamera>();
        c.priority = priority;
        c.fieldOfView = fov;
        return c;
    }
    std::string Live() const { return brain.ActiveCamera() ? brain.ActiveCamera()->GetName() : "-"; }
};

}  // namespace

TEST_F(BrainTest, LiveCameraIsTheHighestPriorityThenTheMostRecent) {
    // With no blend time each switch is a cut, so every activation should bring exactly one
    // finished event in the same frame.
    brain.defaultBlend.time = 0.0f;
    VirtualCamera& a = Cam("A", 10);
    VirtualCamera& b = Cam("B", 10);
    VirtualCamera& low = Cam("Low", 5);
    world.Tick(0.1f);
    EXPECT_EQ(Live(), "B") << "enabled after A";

    // A and B are both at 10, so only recency separates them. Prioritize makes A the recent one
    // without touching its priority.
    a.Prioritize();
    world.Tick(0.1f);
    EXPECT_EQ(Live(), "A");

    low.priority = 20;
    world.Tick(0.1f);
    EXPECT_EQ(Live(), "Low");
    low.priority = 0;
    world.Tick(0.1f);
    EXPECT_EQ(Live(), "A") << "lowering a priority does not make a camera recent";

    // Disabling and re-enabling in one frame (how a rig takes over) makes that camera the recent one.
    b.SetEnabled(false);
    b.SetEnabled(true);
    world.Tick(0.1f);
    EXPECT_EQ(Live(), "B");
    // Deactivating the whole object takes its camera out of the choice just as disabling the
    // component does. A at 10 then beats Low at 0.
    b.GetGameObject().SetActive(false);
    world.Tick(0.1f);
    EXPECT_EQ(Live(), "A");
    world.DestroyImmediate(a.GetGameObject());
    world.Tick(0.1f);
    EXPECT_EQ(Live(), "Low");

    // One pair per switch, incoming then outgoing. The first has no outgoing camera because
    // nothing was live yet, and the last has none because A was destroyed before the tick that
    // replaced it.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"B", "-"}, {"A", "B"}, {"Low", "A"}, {"A", "Low"}, {"B", "A"}, {"A", "B"}, {"Low", "-"}};
    EXPECT_EQ(activations, expected);
    EXPECT_EQ(finished.size(), expected.size()) << "every cut finishes at once";
    // Re-enabling the camera that is already live changes nothing.
    low.SetEnabled(false);
    // Low is the only usable camera by now, and the off and on both happen between two ticks, so
    // the brain finds the same camera live and raises no event.
    low.SetEnabled(true);
    world.Tick(0.1f);
    EXPECT_EQ(activations.size(), expected.size());
}

TEST_F(BrainTest, BlendsMovePositionRotationAndLensAlongEachStyle) {
    // Each style is paired with the weight it should give at progress p, from 0 to 1. HardIn at p
    // = 0.5 gives 0.125, which puts the view at x = 1 with a field of view of 45 and a yaw of
    // 11.25.
    struct Case {
        CameraBlendStyle style;
        float (*weight)(float);
    } cases[] = {
        {CameraBlendStyle::Linear, [](float p) { return p; }},
        {CameraBlendStyle::EaseInOut, [](float p) { return (1.0f - std::cos(kPi * p)) / 2.0f; }},
        {CameraBlendStyle::EaseIn, [](float p) { return std::sin(p * kPi / 2.0f); }},
        {CameraBlendStyle::EaseOut, [](float p) { return 1.0f - std::cos(p * kPi / 2.0f); }},
        {CameraBlendStyle::HardIn, [](float p) { return p * p * p; }},
        {CameraBlendStyle::HardOut, [](float p) { return 1.0f - (1.0f - p) * (1.0f - p) * (1.0f - p); }},
        {CameraBlendStyle::Custom, [](float p) { return p <= 0.5f ? 1.6f * p : 0.8f + 0.4f * (p - 0.5f); }},
        {CameraBlendStyle::Cut, [](float) { return 1.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        // A fresh world for each style keeps cameras and events of the previous case out of this
        // one. The fixture's own world is not ticked here.
        World w;
        GameObject& cam = w.CreateGameObject("Main");
        Camera& camera = cam.AddComponent<Camera>();
        CameraBrain& br = cam.AddComponent<CameraBrain>();
        // The curve is used by the Custom case. Its tangents equal the slopes between its keys,
        // 0.8 / 0.5 = 1.6 and 0.2 / 0.5 = 0.4, so each segment is a straight line and matches the
        // two-part formula in the table: p = 0.75 gives 0.8 + 0.4 * 0.25 = 0.9.
        br.defaultBlend = {
            c.style, 1.0f,
            AnimationCurve({{0, 0, 1.6f, 1.6f}, {0.5f, 0.8f, 1.6f, 0.4f}, {1, 1, 0.4f, 0.4f}})};
        int finishedCount = 0;
        Subscription s = br.BlendFinished.Subscribe([&](VirtualCamera*) { ++finishedCount; });

        GameObject& ao = w.CreateGameObject("A");
        VirtualCamera& a = ao.AddComponent<VirtualCamera>();
        a.fieldOfView = 40.0f;
        w.Tick(0.25f);
        // The first camera to go live has nothing to blend from and finishes at once. Clearing the
        // count leaves only B's finish to be counted.
        finishedCount = 0;
        GameObject& bo = w.CreateGameObject("B");
        bo.GetTransform().SetPosition({8, 0, 0});
        bo.GetTransform().SetEulerAngles({0, 90, 0});
        // B has the same default priority as A and wins by being enabled later.
        VirtualCamera& b = bo.AddComponent<VirtualCamera>();
        b.fieldOfView = 80.0f;
        // Five frames of a quarter second cover blend times 0, 0.25, 0.5, 0.75 and 1. The last one
        // lands exactly on the end, where the weight is 1 and the blend must already be over.
        for (int k = 0; k <= 4; ++k) {
            w.Tick(0.25f);  // B goes live in the first of these frames, at blend time 0
            const float weight = c.style == CameraBlendStyle::Cut ? 1.0f : c.weight(k * 0.25f);
            EXPECT_NEAR(cam.GetTransform().GetPosition().x, 8.0f * weight, 1e-4) << "frame " << k;
            EXPECT_NEAR(camera.fieldOfView, 40.0f + 40.0f * weight, 1e-3) << "frame " << k;
            const float yaw = cam.GetTransform().GetEulerAngles().y;
            // Euler angles may come back in the range 0 to 360, so a yaw a hair below zero would
            // read as almost 360. Folding the upper half down keeps the comparison near zero
            // meaningful.
            EXPECT_NEAR(yaw > 180.0f ? yaw - 360.0f : yaw, 90.0f * weight, 1e-2) << "frame " << k;
            EXPECT_EQ(br.IsBlending(), c.style != CameraBlendStyle::Cut && k < 4) << "frame " << k;
        }
        EXPECT_EQ(finishedCount, 1);
    }
}

TEST_F(BrainTest, TheOutgoingCameraKeepsMovingAndAnInterruptedBlendStartsFromTheScreen) {
    // A linear one-second blend makes each half-second tick worth a weight of 0.5, so expected
    // positions are plain midpoints.
    brain.defaultBlend = {CameraBlendStyle::Linear, 1.0f, {}};
    GameObject& ball = world.CreateGameObject("Ball");
    VirtualCamera& chase = Cam("Chase", 10);
    chase.SetFollow(&ball.GetTransform());
    world.Tick(0.5f);
    ASSERT_EQ(Live(), "Chase");

    VirtualCamera& crash = Cam("Crash", 10, {0, 0, 10});
    world.Tick(0.5f);  // blend starts at weight 0
    EXPECT_EQ(brain.BlendingFrom(), &chase);
    // The outgoing camera is still evaluated during the blend: Chase moves to (0, 4, 0), and
    // halfway to Crash at (0, 0, 10) is (0, 2, 5).
    ball.GetTransform().SetPosition({0, 4, 0});
    world.Tick(0.5f);  // weight 0.5 between the moved chase view and the crash view
    EXPECT_NEAR(glm::distance(main.GetTransform().GetPosition(), glm::vec3(0, 2, 5)), 0.0f, 1e-4);

    // A third camera cuts in: the new blend starts from this frame's view and ignores the old cameras.
    VirtualCamera& top = Cam("Top", 30, {0, 20, 0});
    world.Tick(0.5f);
    // The source is now a frozen view and not a camera, so there is none to report.
    EXPECT_EQ(brain.BlendingFrom(), nullptr);
    EXPECT_NEAR(glm::distance(main.GetTransform().GetPosition(), glm::vec3(0, 2, 5)), 0.0f, 1e-4);
    // Moving the ball would drag Chase far down if it still took part. The result stays halfway
    // between the frozen (0, 2, 5) and Top at (0, 20, 0), which is (0, 11, 2.5).
    ball.GetTransform().SetPosition({0, -50, 0});
    world.Tick(0.5f);
    EXPECT_NEAR(glm::distance(main.GetTransform().GetPosition(), glm::vec3(0, 11, 2.5f)), 0.0f, 1e-4);
    world.Tick(0.5f);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_NEAR(glm::distance(main.GetTransform().GetPosition(), top.GetTransform().GetPosition()), 0.0f,
                1e-5);
    // Crash is missing because its blend was interrupted before it completed. Chase is there
    // because the first camera finishes immediately.
    EXPECT_EQ(finished, std::vector<std::string>({"Chase", "Top"}));
    (void)crash;
}

TEST_F(BrainTest, BlendTimeFollowsTheGameClockUnlessToldOtherwise) {
    brain.defaultBlend = {CameraBlendStyle::Linear, 1.0f, {}};
    Cam("A", 10);
    world.Tick(0.1f);
    Cam("B", 10, {10, 0, 0});
    // B goes live here with an elapsed time of 0, so this frame's 0.1 seconds do not count towards
    // the blend.
    world.Tick(0.1f);
    world.GetTime().timeScale = 0.0f;
    world.Tick(0.5f);
    EXPECT_FLOAT_EQ(brain.BlendElapsed(), 0.0f);
    // The game clock is still stopped, so the half second that now counts can only come from
    // unscaled time. It brings B's x = 10 halfway, to 5.
    brain.ignoreTimeScale = true;
    world.Tick(0.5f);
    EXPECT_FLOAT_EQ(brain.BlendElapsed(), 0.5f);
    EXPECT_NEAR(main.GetTransform().GetPosition().x, 5.0f, 1e-4);
}

TEST_F(BrainTest, FollowOffsetLookAtAndDampingPlaceTheView) {
    brain.defaultBlend.time = 0.0f;
    GameObject& target = world.CreateGameObject("Target");
    target.GetTransform().SetPosition({1, 2, 3});
    GameObject& pivot = world.CreateGameObject("Pivot");
    pivot.GetTransform().SetPosition({1, 3.5f, 10});
    VirtualCamera& cam = Cam("Shoot", 10);
    cam.SetFollow(&target.GetTransform());
    cam.SetLookAt(&pivot.GetTransform());
    cam.followOffset = {0, 1.5f, -4};
    cam.fieldOfView = 50.0f;
    world.Tick(0.1f);
    // The target at (1, 2, 3) plus the offset (0, 1.5, -4) gives (1, 3.5, -1). The pivot shares
    // that x and y, so looking at it means looking straight along +Z.
    EXPECT_NEAR(glm::distance(main.GetTransform().GetPosition(), glm::vec3(1, 3.5f, -1)), 0.0f, 1e-5);
    EXPECT_NEAR(glm::distance(main.GetTransform().Forward(), glm::vec3(0, 0, 1)), 0.0f, 1e-5);
    EXPECT_FLOAT_EQ(lens.fieldOfView, 50.0f);
    EXPECT_NEAR(glm::distance(cam.GetTransform().GetPosition(), glm::vec3(1, 3.5f, -1)), 0.0f, 1e-5)
        << "the camera's own node moves with its view";

    // Clearing both targets leaves the camera where it is.
    cam.SetFollow(nullptr);
    cam.SetLookAt(nullptr);
    target.GetTransform().SetPosition({100, 0, 0});
    world.Tick(0.1f);
    EXPECT_NEAR(glm::distance(main.GetTransform().GetPosition(), glm::vec3(1, 3.5f, -1)), 0.0f, 1e-5);

    // With damping the view closes 1 - e^-(dt / damping) of the gap each frame.
    cam.SetFollow(&target.GetTransform());
    cam.followOffset = {};
    cam.followDamping = 0.5f;
    world.Tick(0.5f);
    // A step equal to the damping time closes 1 - e^-1, about 63%, of the gap, so x goes from 1 to
    // about 63.6 instead of reaching 100.
    const glm::vec3 start(1, 3.5f, -1), goal(100, 0, 0);
    EXPECT_NEAR(
        glm::distance(main.GetTransform().GetPosition(), start + (goal - start) * (1.0f - std::exp(-1.0f))),
        0.0f, 1e-3);
}

TEST_F(BrainTest, ABrainWithoutARenderCameraStillMovesItsTransform) {
    GameObject& bare = world.CreateGameObject("Bare");
    CameraBrain& other = bare.AddComponent<CameraBrain>();
    other.defaultBlend.time = 0.0f;
    Cam("A", 10, {3, 4, 5});
    world.Tick(0.1f);
    EXPECT_NEAR(glm::distance(bare.GetTransform().GetPosition(), glm::vec3(3, 4, 5)), 0.0f, 1e-6);
    // Both brains live in one world and choose from the same cameras, so they agree on the live
    // one.
    EXPECT_EQ(other.ActiveCamera(), brain.ActiveCamera());
}

TEST_F(BrainTest, BrainAndCamerasAreAuthoredInTemplates) {
    // References between nodes are written as names and become transforms when the rig is
    // instantiated. The Brain node is listed as a weightless member so that the centre check below
    // can show it has no pull.
    Template tmpl{"test/rig", Json::parse(R"({"name": "Rig", "children": [
        {"name": "Brain", "components": [{"type": "CameraBrain",
            "defaultBlend": {"style": "Custom", "time": 1.5, "curve": [[0, 0], [1, 1]]}}]},
        {"name": "Target", "position": [0, 0, 20]},
        {"name": "Group", "components": [{"type": "TargetGroup", "targets": [
            {"target": "Target", "weight": 1, "radius": 2}, {"target": "Brain", "weight": 0}]}]},
        {"name": "Cam", "position": [0, 5, 0], "components": [{"type": "VirtualCamera", "priority": 12,
            "lookAt": "Group", "fieldOfView": 70, "frameGroup": true, "groupFramingSize": 0.5}]}]})")};
    std::string error;
    GameObject* rig = Instantiate(world, tmpl, {}, &error);
    ASSERT_NE(rig, nullptr) << error;
    auto* authored = rig->Find("Brain")->GetComponent<CameraBrain>();
    EXPECT_EQ(authored->defaultBlend.style, CameraBlendStyle::Custom);
    EXPECT_FLOAT_EQ(authored->defaultBlend.time, 1.5f);
    EXPECT_EQ(authored->defaultBlend.curve.Keys().size(), 2u);
    auto* cam = rig->Find("Cam")->GetComponent<VirtualCamera>();
    EXPECT_EQ(cam->priority, 12);
    ASSERT_NE(cam->GetLookAt(), nullptr);
    EXPECT_EQ(&cam->GetLookAt()->GetGameObject(), rig->Find("Group"));
    const TargetGroup* group = rig->Find("Group")->GetComponent<TargetGroup>();
    EXPECT_EQ(group->MemberCount(), 2);
    EXPECT_NEAR(glm::distance(group->Centre(), glm::vec3(0, 0, 20)), 0.0f, 1e-6) << "weight 0 stays out";

    // State is read after a tick because the aim and the framed field of view are worked out
    // during the update.
    world.Tick(0.1f);
    // Framing: the group's sphere (radius 2 at distance sqrt(425)) fills half the view's height.
    const float distance = std::sqrt(25.0f + 400.0f);
    // The authored 70 degrees gives way to the framing result. Half the view height at distance
    // 20.6 must be 2 / 0.5 = 4 units, so the angle is 2 * atan(4 / 20.6), about 22 degrees.
    EXPECT_NEAR(cam->State().fieldOfView, glm::degrees(2.0f * std::atan(2.0f / (distance * 0.5f))), 1e-3);
    // The group's own node sits at the origin, so the view direction from (0, 5, 0) to (0, 0, 20)
    // shows that the camera aims at the members' centre. A dot product of 1 means the two unit
    // vectors coincide.
    EXPECT_NEAR(glm::dot(rig->Find("Cam")->GetTransform().Forward(), glm::normalize(glm::vec3(0, -5, 20))),
                1.0f, 1e-5);
}
