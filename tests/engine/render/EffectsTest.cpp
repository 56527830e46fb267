// Particle systems and trails simulated without a GPU: bursts, rates, lifetimes, stop/clear, children, reuse.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/DynamicRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace {

using Engine::ParticleSystem;

struct Fixture : ::testing::Test {
    Engine::World world;
    ParticleSystem& Add(const char* name, Engine::GameObject* parent = nullptr) {
        auto& ps = world.CreateGameObject(name, parent).AddComponent<ParticleSystem>();
        ps.rateOverTime = 0;
        ps.startLifetime = {1, 1};
        return ps;
    }
    void Frames(int n) { world.Run(n, 0.1f); }
};

TEST_F(Fixture, BurstsFireOncePerCycleAndParticlesDieAtTheirLifetime) {
    auto& ps = Add("Blast");
    ps.duration = 2.0f;
    // Each entry is a time and a count. With a lifetime of 1 s that gives 30 particles at 0.1 s,
    // 30 + 10 = 40 at 0.6 s, 10 at 1.1 s and none at 2.1 s, when the 2 s cycle is over too.
    ps.bursts = {{0.0f, 30}, {0.5f, 10}};
    ps.Play();
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 30);
    Frames(5);  // t = 0.6: second burst
    EXPECT_EQ(ps.ParticleCount(), 40);
    Frames(5);  // t = 1.1: the first burst's particles are gone
    EXPECT_EQ(ps.ParticleCount(), 10);
    Frames(10);  // past the end of a non-looping cycle
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsAlive());
    // Reusable: playing again re-arms the bursts.
    ps.Play();
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 30);
}

TEST_F(Fixture, ContinuousEmissionFollowsTheRateAndCanBeSwitchedOff) {
    auto& ps = Add("Smoke");
    ps.looping = true;
    ps.rateOverTime = 20.0f;
    // A lifetime of 10 s outlasts the whole test, so the count measures emission alone: 20 per
    // second for 1 s gives 20, give or take one for rounding over the steps.
    ps.startLifetime = {10, 10};
    ps.Play();
    Frames(10);  // 1 s
    EXPECT_NEAR(ps.ParticleCount(), 20, 1);
    // Unlike Stop, this flag halts emission while the system goes on playing.
    ps.emissionEnabled = false;
    Frames(10);
    EXPECT_NEAR(ps.ParticleCount(), 20, 1);
    EXPECT_TRUE(ps.IsPlaying());
}

TEST_F(Fixture, StopClearAndChildrenFollowTheParent) {
    auto& parent = Add("Explosion");
    auto& child = Add("Sparks", &parent.GetGameObject());
    parent.bursts = {{0, 5}};
    child.bursts = {{0, 8}};
    // Nothing may start by itself, so the child's 8 particles can only come from the parent's
    // Play.
    parent.playOnAwake = child.playOnAwake = false;
    parent.Stop();
    parent.Clear();
    parent.Play();  // children too
    Frames(1);
    EXPECT_EQ(parent.ParticleCount(), 5);
    EXPECT_EQ(child.ParticleCount(), 8);
    parent.Stop();  // emission stops, live particles stay
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 8);
    EXPECT_TRUE(parent.IsAlive());
    // Clearing takes effect at once, on the child too; no frame has to run before the counts drop.
    parent.Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(Fixture, GravityAndSimulationSpace) {
    auto& world_ = Add("World");
    world_.startSpeed = {0, 0};
    // Without speed and radius the particle starts exactly at the emitter, so any offset in the
    // bounds comes from gravity or from moving the emitter.
    world_.shapeRadius = 0;
    world_.gravityModifier = 1.0f;
    world_.Emit(1);
    auto& local = Add("Local");
    local.simulationSpace = Engine::ParticleSpace::Local;
    local.startSpeed = {0, 0};
    local.shapeRadius = 0;
    local.Emit(1);
    // Moving the emitters: world particles stay behind, local ones come along.
    world_.GetTransform().SetPosition({5, 0, 0});
    local.GetTransform().SetPosition({5, 0, 0});
    world_.Simulate(0.5f);
    local.Simulate(0.5f);
    const Engine::Bounds wb = world_.GetBounds(), lb = local.GetBounds();
    EXPECT_NEAR(wb.center.x, 0.0f, 1e-4f);
    // The expected value is -2.45. The exact fall of g t² / 2 would be -1.23, outside the
    // tolerance, so this pins the order of a step: velocity first, then position with the new
    // velocity.
    EXPECT_NEAR(wb.center.y, -9.81f * 0.25f, 0.2f);  // v = g t, stepped once: y = -g * 0.5 * 0.5
    EXPECT_NEAR(lb.center.x, 5.0f, 1e-4f);
    EXPECT_NEAR(lb.center.y, 0.0f, 1e-4f);
}

TEST_F(Fixture, SameSeedSameParticles) {
    // Each run has a World of its own and the same emission and step, which leaves the seed as the
    // only difference. The centre of the bounds stands in for comparing all 20 particles.
    auto run = [](uint32_t seed) {
        Engine::World w;
        auto& ps = w.CreateGameObject("P").AddComponent<ParticleSystem>();
        ps.randomSeed = seed;
        ps.rateOverTime = 0;
        ps.Emit(20);
        ps.Simulate(0.3f);
        return ps.GetBounds();
    };
    EXPECT_EQ(run(42).center, run(42).center);
    EXPECT_NE(run(42).center, run(43).center);
}

TEST_F(Fixture, TrailRecordsWhileEmittingAgesOutAndClears) {
    auto& go = world.CreateGameObject("Ball");
    auto& trail = go.AddComponent<Engine::TrailRenderer>();
    // Long enough for the first point to survive the four frames up to the second count, when it
    // is about 0.3 s old.
    trail.time = 0.35f;
    trail.minVertexDistance = 0.5f;
    for (int i = 0; i < 3; ++i) {
        go.GetTransform().SetPosition({i * 1.0f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(trail.PositionCount(), 3);
    // The last recorded point is at x = 2, so this one is only 0.2 away.
    go.GetTransform().SetPosition({2.2f, 0, 0});  // closer than minVertexDistance: not recorded
    Frames(1);
    EXPECT_EQ(trail.PositionCount(), 3);
    trail.emitting = false;
    Frames(3);  // 0.3 s later the oldest points are gone
    EXPECT_LT(trail.PositionCount(), 3);
    trail.Clear();
    EXPECT_TRUE(trail.IsEmpty());
}

TEST(LineRenderer, TextureScaleAndOffsetShiftTheUs) {
    Engine::World world;
    auto& line = world.CreateGameObject("Line").AddComponent<Engine::LineRenderer>();
    line.positions = {{0, 0, 0}, {4, 0, 0}};
    line.textureMode = Engine::LineTextureMode::Tile;
    line.textureScale = {0.5f, 1.0f};
    // In Tile mode u is the distance along the line times the scale plus the offset: 0.25 at the
    // start and 4 * 0.5 + 0.25 = 2.25 at the end.
    line.textureOffset = {0.25f, 0.0f};
    Engine::DynamicGeometry g;
    line.BuildGeometry({{2, 0, -10}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, g);
    // Each position gives two vertices, one per edge of the strip: 0 and 1 at the start, 2 and 3
    // at the end. The two triangles between them need six indices.
    ASSERT_EQ(g.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(g.vertices[0].uv.x, 0.25f);
    EXPECT_FLOAT_EQ(g.vertices[2].uv.x, 4 * 0.5f + 0.25f);
    // The strip faces the camera: its width is along y for a line along x seen from -z.
    EXPECT_NEAR(std::abs(g.vertices[0].position.y - g.vertices[1].position.y), 0.1f, 1e-5f);
    EXPECT_EQ(g.indices.size(), 6u);
}

}  // namespace
