/*
 * Binds the fields of the item classes to their asset keys, each derived class naming its base
 * through Base(), and draws one booster from a random booster's list.
 */
#include "boosters/Item.h"

#include "engine/core/Random.h"
#include "engine/data/Reflection.h"

using namespace Corvane;

BB_REFLECT(Item) { t.Field("image", &Item::image).Field("m_NewUISprite", &Item::m_NewUISprite); }
BB_REFLECT(CoinItem) { t.Base<Item>(); }
BB_REFLECT(BoosterItem) {
    // The asset key is `itemType` although the member is `type`; the other keys here match their
    // members' names.
    t.Base<Item>().Field("itemType", &BoosterItem::type).Field("color", &BoosterItem::color);
    t.Field("price", &BoosterItem::price).Field("m_FreeButtonTemplate", &BoosterItem::m_FreeButtonTemplate);
    t.Field("m_OwnedButtonTemplate", &BoosterItem::m_OwnedButtonTemplate);
}
BB_REFLECT(ExplosionBoosterItem) {
    t.Base<BoosterItem>().Field("cannonballTemplate", &ExplosionBoosterItem::cannonballTemplate);
    t.Field("explosionRadius", &ExplosionBoosterItem::explosionRadius);
    t.Field("explosionDamage", &ExplosionBoosterItem::explosionDamage);
}
BB_REFLECT(LaserBoosterItem) {
    t.Base<BoosterItem>().Field("radius", &LaserBoosterItem::radius).Field("dps", &LaserBoosterItem::dps);
    t.Field("laserCannonBall", &LaserBoosterItem::laserCannonBall);
}
BB_REFLECT(MultishotBoosterItem) { t.Base<BoosterItem>().Field("cannonballs", &MultishotBoosterItem::cannonballs); }
BB_REFLECT(RandomBoosterItem) {
    t.Base<BoosterItem>().Field("possibleRandomBooster", &RandomBoosterItem::possibleRandomBooster);
}

std::shared_ptr<BoosterItem> RandomBoosterItem::GetRandomBooster() const {
    // An empty list gives null without drawing a number, so callers have to check the result.
    if (possibleRandomBooster.empty()) return nullptr;
    // The size is passed as the upper bound, so the index is valid only while Range leaves that
    // bound out: three entries need a draw from 0 to 2. The booster returned is shared with the
    // list, not a copy.
    return possibleRandomBooster[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(possibleRandomBooster.size())))];
}
