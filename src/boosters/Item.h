// Item records of the catalogue: coins and the booster family (explosion, laser, multishot, random).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "boosters/ItemType.h"
#include "engine/data/Template.h"
#include "progression/Price.h"

namespace Corvane {

/// Base of the catalogue entries. Sprites are names in the interface atlas ("" for none).
struct Item {
    virtual ~Item() = default;
    /// Picture of the older interface.
    std::string image;
    /// Picture of the newer interface (`GameConfig.shouldUseNewUI` chooses).
    std::string m_NewUISprite;
};

/// Coins as an item.
struct CoinItem : Item {};

/// A booster of the inventory.
struct BoosterItem : Item {
    /// Inventory slot; "itemType" in files ("type" there names the record class).
    ItemType type = ItemType::Booster1;
    glm::vec4 color{1.0f};
    std::shared_ptr<Price> price;
    std::shared_ptr<Engine::Template> m_FreeButtonTemplate;
    std::shared_ptr<Engine::Template> m_OwnedButtonTemplate;
};

/// The explosive cannonball: its template, blast radius and damage replace the base ones for that shot.
struct ExplosionBoosterItem : BoosterItem {
    std::shared_ptr<Engine::Template> cannonballTemplate;
    float explosionRadius = 0.0f;
    float explosionDamage = 0.0f;
};

/// The laser beam fired instead of a cannonball.
struct LaserBoosterItem : BoosterItem {
    float radius = 0.0f;
    float dps = 0.0f;
    std::shared_ptr<Engine::Template> laserCannonBall;
};

/// A volley: this many aims are collected and fired together.
struct MultishotBoosterItem : BoosterItem {
    int cannonballs = 0;
};

/// An offer that turns into one of several boosters.
struct RandomBoosterItem : BoosterItem {
    std::vector<std::shared_ptr<BoosterItem>> possibleRandomBooster;

    /// One entry of possibleRandomBooster, drawn uniformly from the engine's random source (null when empty).
    std::shared_ptr<BoosterItem> GetRandomBooster() const;
};

}  // namespace Corvane
