// ComponentCache: recorded absences stick, ancestor look-ups are answered from the cache the second time.
#include <gtest/gtest.h>

#include "common/pools/ComponentCache.h"
#include "engine/core/World.h"

namespace {

// Checks the component cache against a live world: each test builds a few objects, asks the cache
// for a component and compares the answer with that component's address. Marker is what the
// look-ups find, while Other is never added to an object, so a search for it has to fail. A stored
// answer, even an empty one, stands until an explicit refresh or until the component it points to
// is destroyed.
struct Marker : Engine::Component {};
struct Other : Engine::Component {};

TEST(ComponentCacheTest, RecordsAnAbsenceSoALaterComponentIsNotSeen) {
    Engine::World world;
    Engine::GameObject& obj = world.CreateGameObject("Ball");
    Corvane::Common::ComponentCache cache;
    EXPECT_EQ(cache.GetComponent<Marker>(obj), nullptr);
    Marker& added = obj.AddComponent<Marker>();
    EXPECT_EQ(cache.GetComponent<Marker>(obj), nullptr);
    EXPECT_EQ(cache.GetAndCacheComponent<Marker>(obj), &added);  // an explicit refresh sees it
    EXPECT_EQ(cache.GetComponent<Marker>(obj), &added);
}

TEST(ComponentCacheTest, ParentLookupFindsTheNearestAncestorAndIsCached) {
    Engine::World world;
    Engine::GameObject& castle = world.CreateGameObject("Castle");
    Marker& root = castle.AddComponent<Marker>();
    Engine::GameObject& tower = world.CreateGameObject("Tower", &castle);
    Engine::GameObject& brick = world.CreateGameObject("Brick", &tower);
    Corvane::Common::ComponentCache cache;
    EXPECT_EQ(cache.GetComponentInParent<Marker>(brick), &root);
    // Taken after the first climb from Brick over Tower to Castle, so an unchanged count proves
    // that the repeat made no further look-up.
    const int lookups = cache.LookupCount();
    EXPECT_EQ(cache.GetComponentInParent<Marker>(brick), &root);
    EXPECT_EQ(cache.LookupCount(), lookups);
    // The two kinds of look-up are cached apart: the brick itself has no Marker.
    EXPECT_EQ(cache.GetComponent<Marker>(brick), nullptr);
    EXPECT_EQ(cache.GetComponentInParent<Other>(brick), nullptr);
}

TEST(ComponentCacheTest, ADestroyedCachedComponentReadsAsAbsent) {
    Engine::World world;
    Engine::GameObject& obj = world.CreateGameObject("Ball");
    Marker& m = obj.AddComponent<Marker>();
    Corvane::Common::ComponentCache cache;
    EXPECT_EQ(cache.GetComponent<Marker>(obj), &m);
    // The cache is not told of this. Its stored entry must read as null by itself rather than as a
    // dangling pointer.
    world.DestroyImmediate(m);
    EXPECT_EQ(cache.GetComponent<Marker>(obj), nullptr);
}

}  // namespace
