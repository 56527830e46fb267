// The cannonball's explosion against real colliders: fall-off values, directions, what is skipped.
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "destruction/GameLayers.h"
#include "destruction/IDestructible.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "shooting/Blast.h"

namespace {

using namespace Corvane;

/// Records the hits it takes.
class RecordingPiece : public Engine::Component, public IDestructible {
public:
    struct Hit {
        float damage;
        glm::vec3 point, dir;
        float knockback;
        bool direct;
    };
    std::vector<Hit> hits;
    bool DealDamage(float damage, glm::vec3 point, glm::vec3 dir, float knockback, bool direct) override {
        hits.push_back({damage, point, dir, knockback, direct});
        return false;
    }
    float LaserHit(float damage, Engine::Ray) override { return damage; }
    void DealRVDamage(Engine::Collider*, Engine::Transform*, float, float, float) override {}
};

class BlastTest : public ::testing::Test {
protected:
    Engine::World world;
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(world);
    const Engine::LayerMask mask{(1u << GameLayers::Destructible) | (1u << GameLayers::Ground)};

    /// A 1 m cube whose near face is `gap` metres along +X from the origin.
    RecordingPiece* Cube(float gap, bool withBody = true, bool withPiece = true, int layer = GameLayers::Destructible) {
        Engine::GameObject& o = world.CreateGameObject("Cube");
        o.SetLayer(layer);
        o.GetTransform().SetPosition({gap + 0.5f, 0.0f, 0.0f});
        RecordingPiece* piece = withPiece ? &o.AddComponent<RecordingPiece>() : nullptr;
        if (withBody) o.AddComponent<Engine::Rigidbody>().SetKinematic(true);
        o.AddComponent<Engine::BoxCollider>().SetSize({1, 1, 1});
        return piece;
    }
    int Explode(float radius, float damage, bool falloff, glm::vec3 velocity = {0, 0, 0}) {
        return Blast::Explode(physics, {0, 0, 0}, radius, damage, velocity, 300.0f, falloff, mask);
    }
};

TEST(BlastStrength, Values) {
    struct Case {
        float d2, radius;
        bool falloff;
        float expected;
    } cases[] = {
        {0.0f, 3.0f, true, 1.0f},        // touching: full damage
        {9.0f, 3.0f, true, 0.0f},        // at the edge: none
        {2.25f, 3.0f, true, 0.75f},      // half way: 1 - 1/4
        {0.0f, 3.0f, false, 2.0f / 3},   // flat rule, whatever the distance
        {8.9f, 3.0f, false, 2.0f / 3},
        {0.0f, 0.8f, false, 0.0f},       // flat rule below a radius of 1 would be negative
    };
    for (const Case& c : cases) EXPECT_NEAR(Blast::Strength(c.d2, c.radius, c.falloff), c.expected, 1e-5f);
}

TEST_F(BlastTest, FlatRuleGivesEveryPieceTheSameDamage) {
    RecordingPiece* near = Cube(0.5f);
    RecordingPiece* far = Cube(2.5f);
    EXPECT_EQ(Explode(3.0f, 4.0f, false), 2);
    ASSERT_EQ(near->hits.size(), 1u);
    ASSERT_EQ(far->hits.size(), 1u);
    EXPECT_NEAR(near->hits[0].damage, 2.6667f, 1e-3f);  // (1 - 1/3) * 4
    EXPECT_NEAR(far->hits[0].damage, 2.6667f, 1e-3f);
    EXPECT_TRUE(near->hits[0].direct);
    EXPECT_FLOAT_EQ(near->hits[0].knockback, 300.0f);
}

TEST_F(BlastTest, FalloffUsesTheClosestPointOfEachCollider) {
    RecordingPiece* touching = Cube(0.0f);
    RecordingPiece* middle = Cube(1.5f);
    RecordingPiece* edge = Cube(2.99f);
    Explode(3.0f, 4.0f, true, {0, 0, 20});
    ASSERT_EQ(touching->hits.size(), 1u);
    EXPECT_NEAR(touching->hits[0].damage, 4.0f, 1e-3f);
    EXPECT_NEAR(middle->hits[0].damage, (1.0f - 2.25f / 9.0f) * 4.0f, 1e-3f);
    EXPECT_NEAR(edge->hits[0].damage, (1.0f - 2.99f * 2.99f / 9.0f) * 4.0f, 1e-3f);  // next to nothing
    EXPECT_LT(edge->hits[0].damage, 0.03f);
    // The hit point is the collider's surface point nearest to the blast; the push is the mean of the
    // direction away from the blast and the ball's flight.
    EXPECT_NEAR(middle->hits[0].point.x, 1.5f, 1e-3f);
    const glm::vec3 dir = middle->hits[0].dir;
    EXPECT_NEAR(dir.x, 0.5f, 1e-3f);
    EXPECT_NEAR(dir.z, 0.5f, 1e-3f);
    // A blast centre inside a collider has no direction away from it: only the flight pushes.
    EXPECT_NEAR(glm::length(touching->hits[0].dir - glm::vec3(0, 0, 0.5f)), 0.0f, 1e-3f);
}

TEST_F(BlastTest, SkipsStaticCollidersBodiesWithoutPiecesAndOtherLayers) {
    Cube(0.5f, /*withBody=*/false);                       // static: no body
    Cube(1.0f, /*withBody=*/true, /*withPiece=*/false);   // a body that is not a castle object
    RecordingPiece* otherLayer = Cube(1.5f, true, true, 0);        // Default layer
    RecordingPiece* counted = Cube(2.0f, true, true, GameLayers::Ground);
    EXPECT_EQ(Explode(3.0f, 4.0f, true), 1);
    EXPECT_TRUE(otherLayer->hits.empty());
    EXPECT_EQ(counted->hits.size(), 1u);
}

TEST_F(BlastTest, APieceWithSeveralCollidersIsHitOncePerCollider) {
    Engine::GameObject& o = world.CreateGameObject("Wall");
    o.SetLayer(GameLayers::Destructible);
    o.GetTransform().SetPosition({1.5f, 0, 0});
    RecordingPiece& piece = o.AddComponent<RecordingPiece>();
    o.AddComponent<Engine::Rigidbody>().SetKinematic(true);
    for (float z : {-0.6f, 0.6f}) {
        Engine::GameObject& part = world.CreateGameObject("Part", &o);
        part.SetLayer(GameLayers::Destructible);
        part.GetTransform().SetLocalPosition({0, 0, z});
        part.AddComponent<Engine::BoxCollider>().SetSize({1, 1, 1});
    }
    EXPECT_EQ(Explode(3.0f, 4.0f, true), 2);
    EXPECT_EQ(piece.hits.size(), 2u);
}

}  // namespace
