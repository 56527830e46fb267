/*
 * Checks how a group turns its members into one centre and one enclosing radius, and how a virtual
 * camera uses that centre as its target. The first test changes the membership step by step on a
 * single group, so each block depends on the members left by the one before. The second goes
 * through a brain and world ticks to see the result on screen.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/TargetGroup.h"
#include "engine/vcam/VirtualCamera.h"

using namespace Engine;

TEST(TargetGroup, CentreIsTheWeightedAverageAndRadiusHoldsEveryMember) {
    World world;
    GameObject& groupObject = world.CreateGameObject("Group");
    groupObject.GetTransform().SetPosition({-3, -3, -3});
    TargetGroup& group = groupObject.AddComponent<TargetGroup>();
    EXPECT_TRUE(group.IsEmpty());
    EXPECT_EQ(group.Centre(), glm::vec3(-3, -3, -3)) << "an empty group stands where it is";
    EXPECT_FLOAT_EQ(group.Radius(), 0.0f);

    // The centre is (0 * 1 + 10 * 3) / 4 = 7.5 along X. The second member reaches only 2.5 + 2 =
    // 4.5 from there, so the first one decides the radius. The third, with weight 0, would need a
    // far larger radius and is left out of both values.
    struct Member {
        glm::vec3 position;
        float weight, radius;
    } members[] = {{{0, 0, 0}, 1, 1}, {{10, 0, 0}, 3, 2}, {{0, 50, 0}, 0, 9}};
    std::vector<GameObject*> objects;
    for (const Member& m : members) {
        GameObject& o = world.CreateGameObject("T");
        o.GetTransform().SetPosition(m.position);
        group.AddMember(o.GetTransform(), m.weight, m.radius);
        objects.push_back(&o);
    }
    EXPECT_EQ(group.MemberCount(), 3);
    EXPECT_NEAR(glm::distance(group.Centre(), glm::vec3(7.5f, 0, 0)), 0.0f, 1e-6) << "weight 0 stays out";
    EXPECT_FLOAT_EQ(group.Radius(), 8.5f);  // the first member: 7.5 away plus its radius 1

    // The centre stays at 7.5 because the weight is unchanged, so the new radius gives 7.5 + 4 =
    // 11.5.
    group.AddMember(objects[0]->GetTransform(), 1, 4);  // re-adding updates
    EXPECT_EQ(group.MemberCount(), 3);
    EXPECT_FLOAT_EQ(group.Radius(), 11.5f);

    // Destroying an object drops it from the group without a RemoveMember call. The first member
    // is then the only one with weight, so the centre falls on it and the radius is its own 4.
    world.DestroyImmediate(*objects[1]);
    EXPECT_EQ(group.MemberCount(), 2);
    EXPECT_EQ(group.Centre(), glm::vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(group.Radius(), 4.0f);

    EXPECT_TRUE(group.RemoveMember(objects[0]->GetTransform()));
    EXPECT_FALSE(group.RemoveMember(objects[0]->GetTransform()));
    // IsEmpty goes by weight and not by MemberCount, as the member with weight 0 is still
    // registered.
    EXPECT_TRUE(group.IsEmpty()) << "only a weightless member is left";

    GameObject& a = world.CreateGameObject("A");
    GameObject& b = world.CreateGameObject("B");
    a.GetTransform().SetPosition({0, 0, 4});
    b.GetTransform().SetPosition({0, 0, 8});
    // SetMembers replaces the old list, including the weightless leftover. Each new member is 2
    // from the centre, so a radius of 3 shows that members added this way get a radius of 1.
    group.SetMembers({&a.GetTransform(), &b.GetTransform()});
    EXPECT_EQ(group.MemberCount(), 2);
    EXPECT_EQ(group.Centre(), glm::vec3(0, 0, 6));
    EXPECT_FLOAT_EQ(group.Radius(), 3.0f);
}

TEST(TargetGroup, CamerasFollowAndLookAtTheGroupCentre) {
    World world;
    GameObject& main = world.CreateGameObject("Main");
    CameraBrain& brain = main.AddComponent<CameraBrain>();
    brain.defaultBlend.time = 0.0f;
    GameObject& groupObject = world.CreateGameObject("Group");
    TargetGroup& group = groupObject.AddComponent<TargetGroup>();
    GameObject& a = world.CreateGameObject("A");
    GameObject& b = world.CreateGameObject("B");
    a.GetTransform().SetPosition({-2, 0, 10});
    b.GetTransform().SetPosition({6, 0, 10});
    group.SetMembers({&a.GetTransform(), &b.GetTransform()});

    GameObject& camObject = world.CreateGameObject("Frenzy");
    VirtualCamera& cam = camObject.AddComponent<VirtualCamera>();
    cam.SetFollow(&groupObject.GetTransform());
    cam.followOffset = {0, 10, -10};
    cam.SetLookAt(&groupObject.GetTransform());
    world.Tick(0.1f);
    // The members' centre is (2, 0, 10), and the offset puts the camera at (2, 10, 0). From there
    // the centre lies 10 down and 10 ahead, hence the (0, -1, 1) direction.
    EXPECT_NEAR(glm::distance(main.GetTransform().GetPosition(), glm::vec3(2, 10, 0)), 0.0f, 1e-5);
    EXPECT_NEAR(glm::dot(main.GetTransform().Forward(), glm::normalize(glm::vec3(0, -1, 1))), 1.0f, 1e-5);

    b.GetTransform().SetPosition({2, 0, 30});  // the group moves with its members
    world.Tick(0.1f);
    // The new centre is (0, 0, 20), so the camera arrives at (0, 10, 10) within one tick, without
    // damping.
    EXPECT_NEAR(glm::distance(main.GetTransform().GetPosition(), glm::vec3(0, 10, 10)), 0.0f, 1e-5);
}
