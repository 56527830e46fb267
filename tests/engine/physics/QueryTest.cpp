/*
 * Checks spatial queries against colliders at known positions: ray and sphere casts, sphere and
 * box overlaps, closest points, bounds and debug lines. The derived fixture lays out a row of
 * boxes, a trigger and a disabled box before each of its tests, and the expected distances and
 * counts follow from that layout. These query tests never step the world, so a query has to see a
 * collider as soon as it is created or changed. The last two tests use the plain fixture and do
 * step, to check that hinge and ragdoll joints hold.
 */
#include <array>

#include <glm/gtx/quaternion.hpp>

#include "PhysicsFixture.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Ragdoll.h"

namespace physics_test {

class QueryTest : public PhysicsTest {
protected:
    // GoogleTest runs this on a new fixture for each test, so a test may change settings or add
    // objects without affecting the next.
    void SetUp() override {
        // A row of boxes along +X on alternating layers 8 and 9, a trigger and a disabled box among them.
        for (int i = 0; i < 6; ++i) {
            // Boxes 2 and 5 (i % 3 == 2) are kinematic and the others static. Centres run from x =
            // 0 to 10 in steps of 2, which leaves gaps of 1 between unit boxes.
            GameObject& b = Box({i * 2.0f, 0, 0}, {1, 1, 1}, i % 3 == 2 ? 2 : 0, "row");
            b.SetLayer(8 + i % 2);
            row.push_back(&b);
        }
        trigger = &Box({-3, 0, 0}, {1, 1, 1}, 0, "trigger");
        trigger->GetComponent<BoxCollider>()->SetTrigger(true);
        disabled = &Box({0, 3, 0}, {1, 1, 1}, 0, "disabled");
        disabled->GetComponent<BoxCollider>()->SetEnabled(false);
    }
    std::vector<GameObject*> row;
    GameObject* trigger = nullptr;
    GameObject* disabled = nullptr;
};

TEST_F(QueryTest, RaycastNearestHitWithMaskAndTriggerPolicy) {
    RaycastHit hit;
    // Triggers are hit by default, and the one at x = -3 lies in front of the row.
    ASSERT_TRUE(physics.Raycast({-10, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "trigger");
    // The direction has length 2, yet the distance must come out in world units: 10 - 0.5 = 9.5 to
    // the near face of the box at 0.
    ASSERT_TRUE(physics.Raycast({-10, 0, 0}, {2, 0, 0}, hit, kInfiniteDistance, kDefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore));
    EXPECT_EQ(&hit.collider->GetGameObject(), row[0]);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_TRUE(physics.Raycast({-10, 0, 0}, {1, 0, 0}, hit, kInfiniteDistance, LayerMask::Of(9)));
    EXPECT_EQ(&hit.collider->GetGameObject(), row[1]);
    // The kinematic box on layer 8 (index 2) carries its body.
    ASSERT_TRUE(physics.Raycast({3, 5, 0}, {0.2f, -1, 0}, hit, kInfiniteDistance, LayerMask::Of(8)));
    // The ray above falls 4.5 to the top face at y = 0.5 and drifts 4.5 * 0.2 = 0.9, so it lands
    // at x = 3.9 on the box that spans 3.5 to 4.5.
    EXPECT_EQ(&hit.collider->GetGameObject(), row[2]);
    EXPECT_EQ(hit.rigidbody, row[2]->GetComponent<Rigidbody>());
    // The nearest solid face is 9.5 away, beyond the maximum distance of 5.
    EXPECT_FALSE(physics.Raycast({-10, 0, 0}, {1, 0, 0}, hit, 5.0f, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(physics.Raycast({0, 10, 0}, {0, 1, 0}, hit));
    // The disabled box is not there.
    ASSERT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), row[0]);
    // The world's setting decides what the default policy does, so the first ray of this test now
    // passes through the trigger.
    physics.SetQueriesHitTriggers(false);
    ASSERT_TRUE(physics.Raycast({-10, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), row[0]);
}

TEST_F(QueryTest, SphereCastNearestAndIntoBufferSorted) {
    RaycastHit hit;
    ASSERT_TRUE(physics.SphereCast({-10, 0.9f, 0}, 0.5f, {1, 0, 0}, hit, kInfiniteDistance, kDefaultRaycastLayers,
                                   QueryTriggerInteraction::Ignore));
    // The sphere's lowest point is at 0.9 - 0.5 = 0.4, below the top faces at 0.5, while its
    // centre passes above them.
    EXPECT_EQ(&hit.collider->GetGameObject(), row[0]);  // grazes the top edge: a ray would miss
    EXPECT_FALSE(physics.Raycast({-10, 0.9f, 0}, {1, 0, 0}, hit));
    // The path crosses seven enabled colliders but there is room for four, so the nearest must be
    // kept: the trigger, then boxes 0, 1 and 2.
    std::array<RaycastHit, 4> hits;
    const int n = physics.SphereCast({-10, 0, 0}, 0.3f, {1, 0, 0}, hits, kInfiniteDistance, LayerMask::All(),
                                     QueryTriggerInteraction::Collide);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(hits[0].collider->GetGameObject().GetName(), "trigger");
    for (int i = 1; i < n; ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
    EXPECT_EQ(&hits[3].collider->GetGameObject(), row[2]);
}

TEST_F(QueryTest, OverlapSphereFillsCallerBufferWithinMaskAndLimit) {
    std::array<Collider*, 1000> buffer{};
    int n = physics.OverlapSphere({5, 0, 0}, 3.0f, buffer);
    EXPECT_EQ(n, 4);  // boxes at x = 2, 4, 6 and 8: their near faces are 2.5 away
    n = physics.OverlapSphere({5, 0, 0}, 2.4f, buffer);
    EXPECT_EQ(n, 2);  // x = 4 and 6
    n = physics.OverlapSphere({5, 0, 0}, 10.0f, buffer, LayerMask::Of(9));
    // Layer 9 holds the boxes at x = 2, 6 and 10.
    EXPECT_EQ(n, 3);
    for (int i = 0; i < n; ++i) EXPECT_EQ(buffer[static_cast<size_t>(i)]->GetGameObject().GetLayer(), 9);
    std::array<Collider*, 2> small{};
    // Seven colliders are in reach; the result counts what was written to the buffer, not what was
    // found.
    EXPECT_EQ(physics.OverlapSphere({5, 0, 0}, 10.0f, small), 2);
    EXPECT_EQ(physics.OverlapSphere({-3, 0, 0}, 0.2f, buffer, LayerMask::All(), QueryTriggerInteraction::Ignore), 0);
    EXPECT_EQ(physics.OverlapSphere({-3, 0, 0}, 0.2f, buffer), 1);
    EXPECT_EQ(physics.OverlapSphere({0, 3, 0}, 0.2f, buffer), 0);  // the disabled box
    EXPECT_EQ(physics.OverlapSphere({5, 0, 0}, 10.0f).size(), 7u);
}

TEST_F(QueryTest, OverlapBoxIsOrientedAndTouchesFacesWithMargin) {
    std::array<Collider*, 16> buffer{};
    // A thin box between the boxes at 0 and 2: misses both unless turned to reach them.
    EXPECT_EQ(physics.OverlapBox({1, 0, 0}, {0.4f, 0.1f, 0.1f}, glm::quat(1, 0, 0, 0), buffer), 0);
    // A quarter turn about z swaps the x and y extents of the query box.
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    EXPECT_EQ(physics.OverlapBox({1, 0, 0}, {0.1f, 0.6f, 0.1f}, glm::quat(1, 0, 0, 0), buffer), 0);
    EXPECT_EQ(physics.OverlapBox({1, 0, 0}, {0.6f, 0.1f, 0.1f}, turned, buffer), 0);
    // Once turned, the half size of 0.6 lies along x, so the box spans 0.4 to 1.6 and crosses the
    // faces at 0.5 and 1.5. The call before it has only 0.1 along x and stays in the gap.
    EXPECT_EQ(physics.OverlapBox({1, 0, 0}, {0.1f, 0.6f, 0.1f}, turned, buffer), 2);
    // Probe like the contact graph: a brick's own half size plus 0.05 finds neighbours resting face to face.
    GameObject& a = Box({0, 10, 0}, {1, 0.5f, 1}, 0, "a");
    Box({0, 10.5f, 0}, {1, 0.5f, 1}, 0, "touching");
    Box({0, 11.06f + 0.25f, 0}, {1, 0.5f, 1}, 0, "apart");
    auto* box = a.GetComponent<BoxCollider>();
    // The query takes half sizes, hence * 0.5. The probe's top is at 10 + 0.25 + 0.05 = 10.3, past
    // the touching brick's bottom at 10.25.
    const int n = physics.OverlapBox(box->GetBounds().Center(), box->GetSize() * 0.5f + glm::vec3(0.05f),
                                     box->GetWorldRotation(), buffer);
    EXPECT_EQ(n, 2);  // itself and the touching brick, not the one 0.06 away
}

TEST_F(QueryTest, ClosestPointAndBounds) {
    GameObject& turned = Box({0, 20, 0}, {2, 1, 1}, 0, "turned");
    turned.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    auto* box = turned.GetComponent<BoxCollider>();
    const Aabb b = box->GetBounds();
    // A quarter turn about y lays the side of length 2 along z.
    EXPECT_NEAR(b.Size().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.Size().z, 2.0f, 1e-4f);
    const glm::vec3 p = box->ClosestPoint({0, 20, 10});
    EXPECT_NEAR(glm::distance(p, glm::vec3(0, 20, 1)), 0.0f, 1e-4f);
    // A point inside the box is its own closest point; it is not pushed out to the surface.
    EXPECT_LT(glm::distance(box->ClosestPoint({0.1f, 20.1f, 0.2f}), glm::vec3(0.1f, 20.1f, 0.2f)), 1e-5f);  // inside
    GameObject& ball = Sphere({5, 20, 0}, 1.0f, 0);
    ball.GetTransform().SetLocalScale({1, 2, 1});  // a sphere scales by its largest axis
    const glm::vec3 q = ball.GetComponent<SphereCollider>()->ClosestPoint({5, 30, 0});
    // Radius 1 times the largest scale 2 gives 2, so the top is at 20 + 2 = 22.
    EXPECT_NEAR(q.y, 22.0f, 1e-4f);
}

TEST_F(QueryTest, DebugLinesOutlineEveryColliderInPhysics) {
    std::vector<DebugLine> lines;
    physics.CollectDebugLines(lines);
    // Each box is drawn as its 12 edges; the sphere added below must bring 48 more lines.
    EXPECT_EQ(lines.size(), 7u * 12u);  // six boxes and the trigger, not the disabled box
    Sphere({0, 10, 0}, 1.0f, 1);
    lines.clear();
    physics.CollectDebugLines(lines);
    EXPECT_EQ(lines.size(), 7u * 12u + 48u);
}

TEST_F(PhysicsTest, HingeKeepsBodyOnItsAxisAndLimits) {
    GameObject& door = Box({0.5f, 5, 0}, {1, 2, 0.1f}, 1, "door");
    auto& hinge = door.AddComponent<HingeJoint>();
    // The anchor is local to the door: its centre at x = 0.5 less 0.5 puts the hinge line at world
    // x = 0, z = 0, and the centre must keep circling it at 0.5.
    hinge.SetAnchor({-0.5f, 0, 0});
    hinge.SetAxis({0, 1, 0});
    hinge.SetLimits(-45.0f, 45.0f);
    Step();
    // Pushes at the free edge, x = 1, as far from the hinge line as the door reaches, so the
    // impulse turns it.
    door.GetComponent<Rigidbody>()->AddForceAtPosition({0, 0, 50}, {1, 5, 0}, ForceMode::Impulse);
    Step(100);
    const glm::vec3 p = door.GetTransform().GetPosition();
    EXPECT_NEAR(p.y, 5.0f, 0.05f);  // hangs on the hinge instead of falling
    EXPECT_NEAR(glm::distance(glm::vec2(p.x, p.z), glm::vec2(0, 0)), 0.5f, 0.05f);
    // A positive turn about +y carries +x towards -z, hence the minus sign.
    const float angle = glm::degrees(std::atan2(-p.z, p.x));
    // Allows 5 degrees beyond the limit of 45 for give in the joint.
    EXPECT_LE(std::abs(angle), 50.0f);
}

TEST_F(PhysicsTest, RagdollBuildsConnectedBonesThatFallTogether) {
    Ground();
    GameObject& pelvis = world.CreateGameObject("pelvis");
    pelvis.GetTransform().SetPosition({0, 2, 0});
    GameObject& spine = world.CreateGameObject("spine", &pelvis);
    spine.GetTransform().SetLocalPosition({0, 0.5f, 0});
    GameObject& head = world.CreateGameObject("head", &spine);
    head.GetTransform().SetLocalPosition({0, 0.5f, 0});
    GameObject& leg = world.CreateGameObject("leg", &pelvis);
    leg.GetTransform().SetLocalPosition({0.2f, -0.8f, 0});
    world.CreateGameObject("weapon", &spine);
    RagdollSettings settings;
    settings.skip = {"weapon"};
    settings.kinematic = true;
    std::vector<Rigidbody*> bones = Ragdoll::Build(pelvis, settings);
    // Pelvis, spine, head and leg; the skipped weapon gets no body.
    ASSERT_EQ(bones.size(), 4u);
    EXPECT_EQ(spine.GetComponents().size(), 3u);  // collider, body, joint
    // The root has no parent bone to be joined to.
    EXPECT_EQ(pelvis.GetComponent<CharacterJoint>(), nullptr);
    Step(20);
    // The offsets add up to 2 + 0.5 + 0.5 = 3.
    EXPECT_NEAR(head.GetTransform().GetPosition().y, 3.0f, 1e-4f);  // kinematic: held in pose
    Ragdoll::SetLimp(bones, true);
    Step(150);
    EXPECT_LT(head.GetTransform().GetPosition().y, 1.5f);
    // Joints hold: each bone stays near its parent.
    EXPECT_LT(glm::distance(head.GetTransform().GetPosition(), spine.GetTransform().GetPosition()), 0.7f);
    // The bones were built 0.5 apart for the head and spine and about 0.82 for the leg and pelvis,
    // so both bounds leave about 0.2 for stretch.
    EXPECT_LT(glm::distance(leg.GetTransform().GetPosition(), pelvis.GetTransform().GetPosition()), 1.0f);
}

}  // namespace physics_test
