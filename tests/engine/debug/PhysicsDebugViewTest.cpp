/*
 * Checks that the collider wireframe exists only while the view is visible. One world is ticked
 * hidden, shown and hidden again, and after each tick it is searched for a DebugLinesRenderer.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/debug/DebugLinesRenderer.h"
#include "engine/debug/PhysicsDebugView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"

using namespace Engine;

TEST(PhysicsDebugView, KeyTogglesAWireframeOfEveryCollider) {
    World world;
    PhysicsWorld::Of(world);
    auto& view = world.AddSystem<PhysicsDebugView>(SDLK_F3);
    world.CreateGameObject("a").AddComponent<BoxCollider>();
    world.CreateGameObject("b").AddComponent<BoxCollider>();
    world.Tick(0.02f);
    EXPECT_EQ(view.LineCount(), 0u);
    EXPECT_EQ(world.FindObjectOfType<DebugLinesRenderer>(), nullptr);

    view.SetVisible(true);
    world.Tick(0.02f);
    // Two colliders times 12 edges give 24 lines, so a collider skipped or drawn twice would
    // change the count.
    EXPECT_EQ(view.LineCount(), 24u) << "twelve edges per box";
    auto* lines = world.FindObjectOfType<DebugLinesRenderer>();
    ASSERT_NE(lines, nullptr);
    DynamicGeometry geometry;
    lines->BuildGeometry(ViewInfo{{0, 0, -10}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, geometry);
    EXPECT_GT(geometry.indices.size(), 0u);

    view.SetVisible(false);
    // The renderer goes away during this tick, so the earlier pointer must not be used after it.
    world.Tick(0.02f);
    EXPECT_EQ(world.FindObjectOfType<DebugLinesRenderer>(), nullptr) << "hidden view draws nothing";
}
