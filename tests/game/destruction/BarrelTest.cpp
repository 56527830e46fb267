// Explosive barrels on a real Bullet world: chains, the perfect explosion, damage rules, pinning, the choice.
#include <set>

#include "DestructionFixture.h"
#include "destruction/BarrelsSetup.h"
#include "destruction/ExplosiveBarrel.h"
#include "game/LevelManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "progression/SaveManager.h"
#include "shooting/CannonSetup.h"

namespace destruction_test {
namespace {

class BarrelTest : public DestructionTest {
protected:
    BarrelTest() {
        config->barrelExplosionDamage = 6.0f;
        config->barrelExplosionRadius = 3.5f;
        config->perfectBarrelExplosionDamage = 8.0f;
        config->perfectBarrelExplosionRadius = 4.0f;
        config->knockbackMultiplier = 0.0f;
        container.Bind<SaveManager>().AsSingle();
        container.Bind<OmbrixMarketingConfig>().AsSingle();
        // The level manager stays inactive: it only chooses barrels here, it never loads a level.
        Engine::GameObject& level = world.BeginBuilding("Level", nullptr);
        level.SetActive(false);
        levels = &level.AddComponent<LevelManager>();
        placement = &level.AddComponent<CannonSetup>();
        levels->currentCannon = placement;
        container.Bind<LevelManager>().FromInstance(levels);
        Start();
        world.FinishBuilding(level, &_inject);
        counts.Add(ExplosiveBarrel::OnDirectExplosion.Subscribe([this] { ++direct; }));
        counts.Add(ExplosiveBarrel::OnTriggeredExplosion.Subscribe([this] { ++triggered; }));
        counts.Add(ExplosiveBarrel::OnPerfectExplosion.Subscribe([this] { ++perfect; }));
    }

    /// A barrel (hidden until chosen) with its base at `position`.
    ExplosiveBarrel& Barrel(glm::vec3 position, DestructibleObjectElement* parent = nullptr, float health = 1.0f) {
        Engine::GameObject& go = world.BeginBuilding("barrel", nullptr);
        go.SetLayer(Engine::Layers::NameToLayer("Destructible"));
        go.GetTransform().SetPosition(position);
        go.AddComponent<Engine::Rigidbody>();
        go.AddComponent<Engine::BoxCollider>().SetSize({0.56f, 0.8f, 0.56f});
        auto& barrel = go.AddComponent<ExplosiveBarrel>();
        barrel.parentObject = parent;
        barrel.maxHealth = health;
        world.FinishBuilding(go, &_inject);
        placement->availableBarrels.push_back(&barrel);
        return barrel;
    }

    /// Shows every barrel made so far, as the level start does.
    void ShowBarrels() { levels->InitBarrels(); }

    LevelManager* levels = nullptr;
    CannonSetup* placement = nullptr;
    int direct = 0, triggered = 0, perfect = 0;
    Engine::SubscriptionSet counts;

private:
    Engine::Scene::Injector _inject = container.InjectionHook();
};

TEST_F(BarrelTest, RowInsideEachOthersRadiusExplodesAsChainAndOneOutsideDoesNot) {
    config->brickBreakDamageThreshold = 100.0f;  // the pieces only count the damage they take
    config->brickDestroyDamageThreshold = 200.0f;
    Ground();
    ExplosiveBarrel& a = Barrel({0, 0.4f, 0});
    ExplosiveBarrel& b = Barrel({3, 0.4f, 0});
    ExplosiveBarrel& c = Barrel({6, 0.4f, 0});
    ExplosiveBarrel& far = Barrel({12, 0.4f, 0});  // 6 from c: outside its 3.5
    DestructibleObjectElement& between = Piece({1.5f, 0.25f, 2.0f});  // within a's and b's radius only
    DestructibleObjectElement& beyond = Piece({8.5f, 0.25f, 0});       // within c's radius only
    ShowBarrels();
    Frames(1);  // the pieces start (and read their thresholds)
    ASSERT_TRUE(a.GetGameObject().ActiveInHierarchy());

    EXPECT_TRUE(a.DealDamage(1.5f, {0, 0.4f, 0}, {0, 0, 0}, 0.0f, true));

    EXPECT_TRUE(a.HasExploded() && b.HasExploded() && c.HasExploded());
    EXPECT_FALSE(far.HasExploded());
    EXPECT_TRUE(far.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(direct, 3);  // barrel blasts count as direct hits
    EXPECT_EQ(triggered, 0);
    // Each barrel deals its own flat share (1 - 1/3.5) x 6 from its own centre, inside the outer loop.
    const float share = (1.0f - 1.0f / 3.5f) * 6.0f;
    EXPECT_NEAR(between.CurrentDamage(), 2.0f * share, 1e-3f);
    EXPECT_NEAR(beyond.CurrentDamage(), share, 1e-3f);
    EXPECT_FLOAT_EQ(far.Health(), 1.0f);
}

class PerfectNearestTest : public BarrelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PerfectNearestTest, PerfectHitSetsOffTheNearestBarrelWhenConfigured) {
    const bool explodeNearest = GetParam();
    config->perfectConfig = std::make_shared<PerfectConfig>();
    config->perfectConfig->explodeNearest = explodeNearest;
    Ground();
    // The nearest lies outside the hit barrel's reach; the far one farther still.
    ExplosiveBarrel& hit = Barrel({0, 0.4f, 0});
    ExplosiveBarrel& nearest = Barrel({0, 0.4f, 9});
    ExplosiveBarrel& far = Barrel({0, 0.4f, -20});
    // 3.7 from the hit barrel: only a perfect blast (radius 4) reaches it.
    DestructibleObjectElement& ring = Piece({-4.2f, 0.25f, 0});
    ShowBarrels();

    hit.PerfectExplode(true);

    EXPECT_TRUE(hit.HasExploded());
    EXPECT_EQ(nearest.HasExploded(), explodeNearest);
    EXPECT_FALSE(far.HasExploded());
    EXPECT_EQ(perfect, 1);  // only the barrel the cannonball reached raises it
    EXPECT_EQ(direct + triggered, 0);
    EXPECT_NEAR(ring.CurrentDamage(), (1.0f - 1.0f / 4.0f) * 8.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(ExplodeNearest, PerfectNearestTest, ::testing::Bool());

TEST_F(BarrelTest, NearestWithinReachKeepsThePerfectBlast) {
    // The neighbour's perfect blast reaches the hit barrel; the hit barrel must still explode as perfect.
    config->perfectConfig = std::make_shared<PerfectConfig>();
    config->perfectConfig->explodeNearest = true;
    Ground();
    ExplosiveBarrel& hit = Barrel({0, 0.4f, 0});
    ExplosiveBarrel& nearest = Barrel({3, 0.4f, 0});
    DestructibleObjectElement& ring = Piece({-4.2f, 0.25f, 0});  // 3.7 from hit, 6.7 from nearest
    ShowBarrels();

    hit.PerfectExplode(true);

    EXPECT_TRUE(nearest.HasExploded());
    EXPECT_EQ(direct, 0);  // not set off as an ordinary explosion by the neighbour
    EXPECT_EQ(perfect, 1);
    EXPECT_NEAR(ring.CurrentDamage(), 6.0f, 1e-3f);
}

TEST_F(BarrelTest, DamageRules) {
    Ground();
    ExplosiveBarrel& contact = Barrel({0, 0.4f, 0});
    ExplosiveBarrel& laser = Barrel({3, 0.4f, 0}, nullptr, 2.0f);
    ExplosiveBarrel& weak = Barrel({-8, 0.4f, 0}, nullptr, 2.0f);
    ShowBarrels();

    // Contact damage below the health only lowers it; reaching it explodes as a triggered explosion.
    contact.DealDamage(0.4f);
    EXPECT_FALSE(contact.HasExploded());
    EXPECT_NEAR(contact.Health(), 0.6f, 1e-6f);
    contact.DealDamage(0.6f);
    EXPECT_TRUE(contact.HasExploded());
    EXPECT_EQ(triggered, 1);
    // The contact blast (flat 4.29 at radius 3.5) reaches the 2-health barrel at 3: it is set off as direct.
    EXPECT_TRUE(laser.HasExploded());
    EXPECT_EQ(direct, 1);

    // A laser of 5 on 2 health explodes it (no event) and passes 3 on; an exploded barrel absorbs nothing.
    EXPECT_FLOAT_EQ(weak.LaserHit(5.0f, Engine::Ray{}), 3.0f);
    EXPECT_TRUE(weak.HasExploded());
    EXPECT_EQ(direct + triggered, 2);
    EXPECT_FLOAT_EQ(weak.LaserHit(5.0f, Engine::Ray{}), 0.0f);
    // Hidden barrels take no damage at all.
    EXPECT_FALSE(weak.DealDamage(10.0f, {}, {}, 0.0f, true));
}

TEST_F(BarrelTest, ExplodesOnlyOnPerfectWhenDirectHitsAreOff) {
    config->barrelExplodesOnDirectHit = true;
    Ground();
    ExplosiveBarrel& barrel = Barrel({0, 0.4f, 0});
    ShowBarrels();
    EXPECT_FALSE(barrel.DealDamage(1.5f, {}, {}, 0.0f, true));
    EXPECT_FALSE(barrel.HasExploded());
    EXPECT_NEAR(barrel.Health(), -0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(barrel.LaserHit(3.0f, Engine::Ray{}), 0.0f);
    EXPECT_FALSE(barrel.HasExploded());
    barrel.PerfectExplode(true);
    EXPECT_TRUE(barrel.HasExploded());
}

TEST_F(BarrelTest, PinnedUntilItsSupportBreaksThenFallsAndRestores) {
    Ground();
    DestructibleObjectElement& support = Piece({6, 0.25f, 0});
    ExplosiveBarrel& barrel = Barrel({0, 3.0f, 0}, &support);
    ShowBarrels();
    Frames(30);
    EXPECT_NEAR(barrel.GetTransform().GetPosition().y, 3.0f, 1e-4f);
    support.BreakObject();
    Frames(60);
    EXPECT_LT(barrel.GetTransform().GetPosition().y, 1.0f);

    barrel.RestorePosition();
    EXPECT_FALSE(barrel.GetGameObject().ActiveSelf());  // hidden until chosen again
    EXPECT_NEAR(barrel.GetTransform().GetPosition().y, 3.0f, 1e-4f);
    ShowBarrels();
    Frames(30);
    EXPECT_NEAR(barrel.GetTransform().GetPosition().y, 3.0f, 1e-4f);  // pinned again
}

TEST_F(BarrelTest, AFreeBarrelRestsUntilItsSupportGoesATouchOrABlastMovesIt) {
    Ground();
    DestructibleObjectElement& support = Piece({0, 0.75f, 0}, {1.0f, 0.5f, 1.0f});
    ExplosiveBarrel& onPiece = Barrel({0, 1.4f, 0});
    ExplosiveBarrel& touched = Barrel({6, 0.4f, 0});
    ExplosiveBarrel& blasted = Barrel({-6, 0.4f, 0});
    ShowBarrels();
    Frames(90);
    for (ExplosiveBarrel* b : {&onPiece, &touched, &blasted}) {
        EXPECT_TRUE(b->IsResting());
        EXPECT_TRUE(b->GetComponent<Engine::Rigidbody>()->IsKinematic());
    }
    EXPECT_NEAR(onPiece.GetTransform().GetPosition().y, 1.4f, 0.05f);

    // The piece goes where it stands: the barrel drops to the ground.
    support.DestroyObject();
    // Something moving runs into the second one (it meets a kinematic barrel: the touch wakes it, and only
    // what presses on afterwards pushes it).
    Engine::GameObject& ball = world.CreateGameObject("ball");
    ball.GetTransform().SetPosition({4.5f, 0.4f, 0});
    ball.AddComponent<Engine::Rigidbody>().SetVelocity({6, 0, 0});
    ball.AddComponent<Engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
    // A blast pushes the third one (from its left, below its middle).
    blasted.DealDamage(0.2f, blasted.GetTransform().GetPosition() + glm::vec3(-0.3f, 0.2f, 0), {1, 0, 0}, 400.0f, true);
    Frames(24);
    EXPECT_FALSE(touched.IsResting());
    EXPECT_FALSE(touched.GetComponent<Engine::Rigidbody>()->IsKinematic());
    Frames(36);
    EXPECT_LT(onPiece.GetTransform().GetPosition().y, 0.5f);
    EXPECT_GT(blasted.GetTransform().GetPosition().x, -5.9f);
    for (ExplosiveBarrel* b : {&onPiece, &touched, &blasted}) EXPECT_FALSE(b->HasExploded());
    Frames(120);  // and they come to rest again
    for (ExplosiveBarrel* b : {&onPiece, &touched, &blasted}) EXPECT_TRUE(b->IsResting());
}

TEST_F(BarrelTest, ExplodedBarrelIsRestoredWhole) {
    Ground();
    ExplosiveBarrel& barrel = Barrel({0, 0.4f, 0});
    ShowBarrels();
    barrel.DestroyObject();
    EXPECT_TRUE(barrel.HasExploded());
    barrel.DestroyObject();  // a second explosion is impossible
    barrel.RestorePosition();
    EXPECT_FALSE(barrel.HasExploded());
    EXPECT_FLOAT_EQ(barrel.Health(), 1.0f);
    ShowBarrels();
    EXPECT_TRUE(barrel.DealDamage(1.0f, {}, {}, 0.0f, true));
    EXPECT_EQ(direct, 1);
}

TEST_F(BarrelTest, ChoiceDrawsDistinctBarrelsOrTakesAll) {
    for (const int available : {14, 7}) {
        std::vector<ExplosiveBarrel*> all;
        for (int i = 0; i < available; ++i) all.push_back(&Barrel({i * 2.0f, 0.4f, 30}));
        std::vector<ExplosiveBarrel*> chosen;
        ChooseBarrels(all, LevelManager::kBarrelsCount, chosen);
        EXPECT_EQ(chosen.size(), static_cast<size_t>(std::min(available, 10)));
        EXPECT_EQ(std::set<ExplosiveBarrel*>(chosen.begin(), chosen.end()).size(), chosen.size());
    }
}

TEST(BarrelSight, SectorAroundTheAuthoredDirection) {
    struct Case {
        float direction, width, yaw;
        glm::vec3 cannon;
        bool seen;
    };
    const glm::vec3 barrel(0, 0, 0);
    for (const Case& c : {
             Case{-90, 200, 0, {0, 0, -30}, true},     // straight ahead of a front barrel
             Case{-90, 200, 0, {15, 0, -30}, true},    // a side placement
             Case{-90, 200, 0, {0, 0, 30}, false},     // behind it
             Case{90, 200, 0, {0, 0, -30}, false},     // a back barrel does not see a front cannon
             Case{0, 90, 90, {0, 0, -30}, true},       // turned by 90: its local +x points at world -z
             Case{170, 40, 0, {-30, 0, -1}, true},     // across the wrap at 180 / -180
         }) {
        EXPECT_EQ(ExplosiveBarrel::SightContains(c.direction, c.width, barrel, c.yaw, c.cannon), c.seen)
            << c.direction << " " << c.width << " " << c.yaw;
    }
}

}  // namespace
}  // namespace destruction_test
