// The power perk through the real shot pipeline: the same aimed shot at the same castle deals more damage
// once a power level is bought.
#include "ShootingFixture.h"

#include "boosters/IncrementalConfig.h"
#include "destruction/DestructibleObjectElement.h"

namespace shooting_e2e {
namespace {

/// Plays one aimed shot at the castle's base and returns the damage its pieces carry a frame after the blast.
float DamageOfOneShot(bool buyPower) {
    GameHarness game;
    auto power = std::make_shared<PowerPerkConfig>();
    power->perkLevels = {{0, 0.0f}, {100, 50.0f}};
    game.config->incrementalConfig = std::make_shared<IncrementalConfig>();
    game.config->incrementalConfig->perks.push_back(power);
    game.Boot();
    if (buyPower) {
        PerksManager& perks = *game.context->GetContainer().Resolve<PerksManager>();
        EXPECT_TRUE(perks.UpgradePerk(*power));  // a new player's 100 coins pay it
        EXPECT_EQ(perks.GetPerkValue(*power), 50.0f);
    }
    int hits = 0;
    auto s = CannonBall::OnTargetHit.Subscribe([&](CannonBall*, const Trajectory&) { ++hits; });
    game.TapButton(game.playButton);
    const glm::vec3 base = game.levels->targetObject->GetTransform().GetPosition() + glm::vec3(0, 0.6f, 0);
    game.Shoot(game.BarsFor(base));
    EXPECT_TRUE(game.RunUntil([&] { return hits > 0; }, 10.0f));
    game.Frames(1);
    float damage = 0.0f;
    for (DestructibleObjectElement* element : game.levels->targetObject->elements)
        if (element) damage += element->CurrentDamage();
    return damage;
}

TEST(PerkShot, ABoughtPowerLevelMakesTheSameShotDealMoreDamage) {
    const float plain = DamageOfOneShot(false);
    const float powered = DamageOfOneShot(true);
    EXPECT_GT(plain, 0.0f);
    EXPECT_GT(powered, plain * 1.2f) << "plain " << plain << ", with +50 % power " << powered;
}

}  // namespace
}  // namespace shooting_e2e
