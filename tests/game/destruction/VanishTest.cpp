// Vanishing pieces, with the configuration the game ships: a piece that vanishes leaves physics before it is
// sent to the far point (every vanished piece goes to the same point, where anything still simulated would
// pile up with all the others), and the rebuild brings it back as it was.
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "DestructionFixture.h"

namespace destruction_test {
namespace {

class VanishTest : public DestructionTest {
protected:
    VanishTest() {
        std::string error;
        auto shipped = Engine::Resources::Load<GameConfig>("configs/GameConfig", &error);
        EXPECT_NE(shipped, nullptr) << error;
        if (shipped) *config = *shipped;
        // Every roll vanishes, so that the whole castle goes to the far point.
        config->BrickDisappearRandNeeded = config->BrickDisappearRandRange;
    }

    /// A wall `wide` bricks long and `high` courses tall, standing on the ground.
    DestructibleObjectRoot& Wall(int wide, int high) {
        Ground();
        DestructibleObjectRoot& root = Root();
        for (int course = 0; course < high; ++course)
            for (int i = 0; i < wide; ++i) Piece({i * 1.0f + (course % 2) * 0.5f, 0.25f + course * 0.5f, 0});
        FinishCastle();
        Frames(1);
        return root;
    }

    /// Bullet objects whose origin is near the far point.
    int ObjectsAtTheFarPoint() {
        auto& objects = Engine::PhysicsWorld::Of(world).GetBulletWorld().getCollisionObjectArray();
        int n = 0;
        for (int i = 0; i < objects.size(); ++i)
            n += objects[i]->getWorldTransform().getOrigin().y() < DestructibleObjectElement::c_DESTROY_POSITION / 2;
        return n;
    }
};

TEST_F(VanishTest, VanishedCastleLeavesPhysicsAndTheRebuildBringsEveryPieceBack) {
    ASSERT_TRUE(config->useOptimizationConfig);
    DestructibleObjectRoot& root = Wall(6, 6);
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(world);
    struct Before {
        glm::vec3 position;
        float mass;
        size_t touching;
        size_t colliders;
    };
    std::vector<Before> before;
    for (DestructibleObjectElement* e : root.elements)
        before.push_back({e->transformCached().GetPosition(), e->rigidbodyCached->GetMass(),
                          Cache().FindNode(*e)->TouchingCount(), e->rigidbodyCached->GetColliders().size()});

    // The castle falls loose (as after a win), then every piece is hit above its break threshold.
    DestructibleObjectRoot::UnFreezeAll();
    Frames(1);
    ASSERT_EQ(physics.DynamicBodyCount(), static_cast<int>(root.elements.size()));
    for (DestructibleObjectElement* e : root.elements)
        e->DealDamage(e->BreakDamage() * 1.05f, e->transformCached().GetPosition(), {0, 0, 1}, 300.0f, true);
    for (DestructibleObjectElement* e : root.elements)
        ASSERT_FLOAT_EQ(e->transformCached().GetPosition().y, DestructibleObjectElement::c_DESTROY_POSITION);

    // Steps before the pieces are hidden at the end of the frame: nothing of them is simulated.
    for (int i = 0; i < 3; ++i) physics.FixedStep(world, world.GetTime().fixedDeltaTime);
    EXPECT_EQ(ObjectsAtTheFarPoint(), 0);
    EXPECT_EQ(physics.DynamicBodyCount(), 0);
    EXPECT_EQ(physics.ActiveContactCount(), 0);
    Frames(1);
    for (DestructibleObjectElement* e : root.elements) EXPECT_FALSE(e->GetGameObject().ActiveSelf());
    EXPECT_EQ(physics.ActiveContactCount(), 0);

    root.StartCoroutine(root.Rebuild());
    Frames(2);
    for (size_t i = 0; i < root.elements.size(); ++i) {
        DestructibleObjectElement& e = *root.elements[i];
        Engine::Rigidbody& body = *e.rigidbodyCached;
        EXPECT_TRUE(e.GetGameObject().ActiveSelf()) << i;
        EXPECT_TRUE(e.isFrozen && !e.isBroken) << i;
        EXPECT_LT(glm::length(e.transformCached().GetPosition() - before[i].position), 1e-4f) << i;
        EXPECT_TRUE(body.IsInPhysics() && body.IsKinematic()) << i;
        EXPECT_FLOAT_EQ(body.GetMass(), before[i].mass) << i;
        EXPECT_EQ(body.GetColliders().size(), before[i].colliders) << i;
        for (Engine::Collider* c : body.GetColliders()) EXPECT_EQ(c->GetAttachedRigidbody(), &body) << i;
        EXPECT_EQ(Cache().FindNode(e)->TouchingCount(), before[i].touching) << i;
    }
    EXPECT_FLOAT_EQ(root.Health(), 1.0f);

    // The rebuilt wall is a castle again: woken from below it falls as bodies that collide.
    root.elements.front()->Unfreeze(true, false);
    DestructibleObjectRoot::UnFreezeAll();
    Frames(5);
    EXPECT_EQ(physics.DynamicBodyCount(), static_cast<int>(root.elements.size()));
    EXPECT_GT(physics.ActiveContactCount(), static_cast<int>(root.elements.size()) / 2);
}

}  // namespace
TEST_F(VanishTest, HiddenPieceReachedByAWakeStaysOutOfTheFrameCalls) {
    // A piece on top of another, hidden while frozen (as a vanished or destroyed piece is): a wake climbing
    // from below still reaches it through the contact graph.
    DestructibleObjectRoot& root = Root();
    DestructibleObjectElement& below = Piece({0, 0.25f, 0});
    DestructibleObjectElement& above = Piece({0, 0.75f, 0});
    FinishCastle();
    Frames(1);
    ASSERT_TRUE(Cache().FindNode(below)->IsTouching(above));
    above.GetGameObject().SetActive(false);
    below.Unfreeze(true, false);
    EXPECT_TRUE(below.Subscribed());
    EXPECT_FALSE(above.isFrozen);
    // Subscribed while hidden, it would stay in the per-frame list after its castle is destroyed.
    EXPECT_FALSE(above.Subscribed());
    world.DestroyImmediate(root.GetGameObject());
    Frames(2);  // the per-frame pass must not reach the destroyed pieces
}

}  // namespace destruction_test
