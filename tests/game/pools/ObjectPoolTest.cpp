// Pools over real templates in a real world: reuse, start-up re-run, prewarm counts, foreign objects.
#include <gtest/gtest.h>

#include "common/pools/ObjectPool.h"
#include "common/pools/ObjectPoolManager.h"
#include "common/pools/PrewarmConfig.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"

namespace PoolTesting {
/// Counts its start-ups and injections, so reuse can be told from a fresh copy.
class Probe : public Engine::Component, public Engine::Injectable {
public:
    int starts = 0;
    int injects = 0;
    void Start() override { ++starts; }
    void Inject() override { ++injects; }
};
}  // namespace PoolTesting

BB_REFLECT(PoolTesting::Probe) {}

namespace {

using Corvane::Common::ObjectPool;
using Corvane::Common::ObjectPoolManager;
using Corvane::Common::ObjectPoolService;
using PoolTesting::Probe;

// Builds a template in memory: a root with one Probe and a bare child. The name is pasted into the
// JSON unescaped, so it must hold no quote or backslash. "Spark" gives the path "templates/Spark",
// and its pool's node is later found as "Spark Pool".
Engine::Template MakeTemplate(const std::string& name) {
    Engine::Template t;
    t.path = "templates/" + name;
    t.root = Engine::Json::parse(R"({"name": ")" + name + R"(", "components": [{"type": "Probe"}],
                                     "children": [{"name": "Child"}]})");
    return t;
}

class ObjectPoolTest : public ::testing::Test {
protected:
    // Has to stand before root, whose initializer creates an object in it. Members are destroyed
    // in reverse order, so the container goes before the world.
    Engine::World world;
    Engine::GameObject& root = world.CreateGameObject("Pools");
    Engine::Container container{"Test"};
    // Not owned here: SetUp points it at the container's single instance.
    ObjectPoolManager* pools = nullptr;
    Engine::Template spark = MakeTemplate("Spark");
    Engine::Template smoke = MakeTemplate("Smoke");

    // The order matters: bind, start, then resolve. The binding is asked for by its service type,
    // and the static_cast holds only because the line above binds that service to
    // ObjectPoolManager. The transform of "Pools" is passed on as the parent for the pool nodes.
    void SetUp() override {
        container.Bind<ObjectPoolService>().To<ObjectPoolManager>().AsSingle().WithArguments(&root.GetTransform());
        container.Start();
        pools = static_cast<ObjectPoolManager*>(container.Resolve<ObjectPoolService>());
    }
    // Start counts are checked only after a tick like this one, because a copy's Start runs in the
    // frame and not inside Create.
    void Frame() { world.Tick(1.0f / 60.0f); }
};

TEST_F(ObjectPoolTest, FirstCreateMakesANamedPoolUnderTheRoot) {
    Engine::GameObject* copy = pools->Create(spark, {1, 2, 3}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    Engine::GameObject* node = root.Find("Spark Pool");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(copy->GetParent(), node);
    EXPECT_EQ(node->GetComponent<ObjectPool>(), pools->FindPool(spark));
    EXPECT_EQ(copy->GetTransform().GetPosition(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->GetComponent<Probe>()->injects, 1);
}

TEST_F(ObjectPoolTest, ReleasedCopyIsReusedAtTheNewPoseAndStartsAgainWithoutReinjection) {
    Engine::GameObject* first = pools->Create(spark);
    Frame();
    Probe* probe = first->GetComponent<Probe>();
    EXPECT_EQ(probe->starts, 1);
    pools->Destroy(*first);
    EXPECT_FALSE(first->ActiveSelf());
    // Count covers idle copies only, so it rises on release and would be zero while the copy is in
    // use.
    EXPECT_EQ(pools->FindPool(spark)->Count(), 1);
    Frame();

    Engine::GameObject* again = pools->Create(spark, {0, 5, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(again->GetTransform().GetPosition(), glm::vec3(0, 5, 0));
    Frame();
    // The same Probe has started twice but was injected once: reuse wakes the object again without
    // building it anew.
    EXPECT_EQ(probe->starts, 2);
    EXPECT_EQ(probe->injects, 1);
    EXPECT_EQ(pools->FindPool(spark)->HighWaterMark(), 1);
}

// The idle copies form a queue: a and b go back in that order and come out in that order. The
// third Create finds the queue empty and makes a third copy, which lifts the high-water mark from
// 2 to 3.
TEST_F(ObjectPoolTest, IdleCopiesAreReusedOldestFirst) {
    Engine::GameObject* a = pools->Create(spark);
    Engine::GameObject* b = pools->Create(spark);
    pools->Destroy(*a);
    pools->Destroy(*b);
    EXPECT_EQ(pools->Create(spark), a);
    EXPECT_EQ(pools->Create(spark), b);
    EXPECT_NE(pools->Create(spark), nullptr);  // no upper bound: an empty pool makes a new copy
    EXPECT_EQ(pools->FindPool(spark)->HighWaterMark(), 3);
}

TEST_F(ObjectPoolTest, PrewarmTopsUpOrTrimsTheIdleCopies) {
    pools->Prewarm(spark, 2);
    ObjectPool& pool = *pools->FindPool(spark);
    EXPECT_EQ(pool.Count(), 2);
    // The count is a target and not an addition: with 2 idle copies, asking for 5 makes 3 more.
    pools->Prewarm(spark, 5);
    EXPECT_EQ(pool.Count(), 5);
    EXPECT_EQ(pool.HighWaterMark(), 5);
    pools->Prewarm(spark, 7);
    Engine::GameObject* oldestKept = nullptr;
    {
        // Trimming 7 to 5 destroys the two oldest idle copies: the third oldest is the next one handed out.
        std::vector<Engine::GameObject*> order;
        // The children stand in the order the copies were made. That is also the idle order here,
        // because none has been handed out yet, so index 2 is the first to survive the trim.
        for (const auto& child : pool.GetGameObject().GetChildren()) order.push_back(child.get());
        oldestKept = order[2];
    }
    pools->Prewarm(spark, 5);
    EXPECT_EQ(pool.Count(), 5);
    // Trimming lowers the mark along with the idle count, from 7 back to 5.
    EXPECT_EQ(pool.HighWaterMark(), 5);
    EXPECT_EQ(pools->Create(spark), oldestKept);
    // Reserved copies wait idle and asleep; a handed-out one is awake.
    Frame();
    // Exactly one start: none was counted while the copy lay in reserve, and the frame after
    // Create ran the first.
    EXPECT_EQ(oldestKept->GetComponent<Probe>()->starts, 1);
}

TEST_F(ObjectPoolTest, PrewarmConfigClearsIdleCopiesOfUnlistedTemplatesOnly) {
    Engine::GameObject* inUse = pools->Create(smoke);
    // Smoke now has one copy in use and three idle ones; only the idle ones may go when a
    // configuration without smoke is applied.
    pools->Prewarm(smoke, 3);
    // The configuration holds shared templates, so the fixture's spark is copied. The pool is
    // looked up below with this same object.
    auto sparkShared = std::make_shared<Engine::Template>(spark);
    Corvane::Common::PrewarmConfig config;
    config.list.push_back({sparkShared, 4});
    pools->Prewarm(config);
    Frame();
    EXPECT_EQ(pools->FindPool(smoke)->Count(), 0);
    EXPECT_EQ(pools->FindPool(smoke)->HighWaterMark(), 0);
    EXPECT_TRUE(inUse->IsAlive());
    EXPECT_EQ(pools->FindPool(*sparkShared)->Count(), 4);
    // The handed-out copy still goes back to its pool.
    pools->Destroy(*inUse);
    EXPECT_EQ(pools->FindPool(smoke)->Count(), 1);
}

TEST_F(ObjectPoolTest, ReleasingAnObjectNoPoolHandedOutDestroysIt) {
    Engine::GameObject& stranger = world.CreateGameObject("Stranger");
    // The handle turns false once its object is gone, whereas the plain reference would dangle
    // after the frame.
    Engine::Ref<Engine::GameObject> ref(&stranger);
    pools->Destroy(stranger);
    Frame();
    EXPECT_FALSE(ref);
}

}  // namespace
