// A chest standing on a level's castle, played through the aiming bars: a shot's blast acquires it, it pays
// once, and the level's chest stays taken afterwards.
#include "ShootingFixture.h"

#include "engine/anim/Animator.h"
#include "engine/data/Resources.h"
#include "progression/ChestConfigs.h"
#include "progression/LevelChest.h"

namespace shooting_e2e {
namespace {

class LevelChestPlay : public ShootingGame {
protected:
    ChestManager* chests = nullptr;
    CurrencyManager* coins = nullptr;
    int acquired = 0;
    std::vector<RewardData> granted;
    Engine::SubscriptionSet subs;

    /// The shipped level chest, listed for `levels`.
    void BootWithChestOn(std::vector<int> levelsWithChest) {
        auto chestConfig = std::make_shared<ChestConfig>(*Engine::Resources::Load<ChestConfig>("configs/ChestConfig"));
        chestConfig->levels = std::move(levelsWithChest);
        config->chestConfig = chestConfig;
        // The tower's roof goes: its top course of bricks is the one level spot a chest fits on.
        Engine::Json& pieces = castle.root["children"];
        pieces.erase(pieces.size() - 1);
        Boot();
        chests = context->GetContainer().Resolve<ChestManager>();
        coins = context->GetContainer().Resolve<CurrencyManager>();
        subs += chests->ChestAquired.Subscribe([this] { ++acquired; });
        subs += chests->OnLevelChestGranted.Subscribe([this](const RewardData& r) { granted.push_back(r); });
    }
};

TEST_F(LevelChestPlay, AShotsBlastAcquiresTheChestOnTheCastleWhichPaysOnceAndStaysTaken) {
    BootWithChestOn({1});
    Frames(1);  // the chest finds its spot as it starts
    ChestSpawner* chest = chests->LevelChest();
    ASSERT_NE(chest, nullptr) << "level 1 is listed: its castle carries a chest";
    EXPECT_TRUE(chest->IsLive());
    const glm::vec3 spot = chest->GetTransform().GetPosition();
    EXPECT_NEAR(spot.y, 4.0f, 0.05f) << "on the top course of the tower (bricks up to y 4)";
    EXPECT_NEAR(spot.x, 0.0f, 0.3f);
    EXPECT_NEAR(spot.z, 0.0f, 0.3f);

    const int before = coins->currencyValue();
    TapButton(playButton);
    ASSERT_EQ(game->roundState, RoundState::Aiming);
    Seconds(1.0f);
    EXPECT_NEAR(chest->GetTransform().GetPosition().y, spot.y, 0.05f) << "the chest rests on the tower";
    EXPECT_FALSE(chest->IsAcquired());

    Shoot(BarsFor(chest->GetTransform().GetPosition() + glm::vec3(0.0f, 0.2f, 0.0f)));
    ASSERT_TRUE(RunUntil([&] { return acquired > 0; }, 10.0f)) << "the blast never reached the chest";
    EXPECT_TRUE(chest->IsAcquired());
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].type, ItemType::Coin);
    EXPECT_EQ(granted[0].amount, config->chestConfig->coinsForChest);
    EXPECT_GT(granted[0].amount, 0);
    EXPECT_GE(coins->currencyValue(), before + granted[0].amount);
    EXPECT_TRUE(save->GetLevelChest(1));
    auto* animator = chest->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsInState("Open") || animator->IsInState("Opened")) << "the lid flies open";

    // Another blast on it pays nothing more.
    const int afterGrant = coins->currencyValue();
    chest->AcquireChest();
    EXPECT_EQ(acquired, 1);
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_EQ(coins->currencyValue(), afterGrant);

    // The level comes again: its chest was taken, the castle stands bare.
    levels->LoadLevel(1);
    Frames(2);
    EXPECT_EQ(chests->LevelChest(), nullptr);
}

TEST_F(LevelChestPlay, OnlyTheListedLevelsPlaceAChest) {
    BootWithChestOn({2});
    EXPECT_EQ(chests->LevelChest(), nullptr) << "level 1 is not listed";
    levels->LoadLevel(2);
    Frames(2);
    ChestSpawner* chest = chests->LevelChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->IsLive());
    levels->LoadLevel(3);
    Frames(2);
    EXPECT_EQ(chests->LevelChest(), nullptr) << "the chest went with its level";
}

}  // namespace
}  // namespace shooting_e2e
