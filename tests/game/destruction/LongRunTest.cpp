// Level after level: a castle that is unloaded leaves nothing behind in the services that outlive it.
#include "DestructionFixture.h"

namespace destruction_test {
namespace {

using LongRunTest = DestructionTest;

TEST_F(LongRunTest, UnloadedCastlesLeaveNoEntriesInTheContactGraphOrTheLookUpCache) {
    Ground();
    auto& lookUps = *container.Resolve<Common::ComponentCache>();
    size_t oneCastle = 0;
    for (int level = 0; level < 4; ++level) {
        Engine::GameObject* castle = Load("castles/keep");
        ASSERT_NE(castle, nullptr);
        Frames(1);
        const size_t pieces = castle->GetComponent<DestructibleObjectRoot>()->elements.size();
        ASSERT_GT(pieces, 900u);
        EXPECT_EQ(Cache().NodeCount(), pieces);
        EXPECT_GE(Cache().ColliderEntryCount(), pieces);
        if (level == 0) oneCastle = lookUps.ObjectCount();
        world.DestroyImmediate(*castle);
        EXPECT_EQ(Cache().NodeCount(), 0u) << level;
        EXPECT_EQ(Cache().ColliderEntryCount(), 0u) << level;
    }
    // Four castles' worth of pieces were looked up; the entries of the destroyed ones are dropped as the
    // cache grows, so it never holds much more than two castles.
    EXPECT_GT(oneCastle, 900u);
    EXPECT_LE(lookUps.ObjectCount(), 2 * oneCastle + 16);
}

}  // namespace
}  // namespace destruction_test
