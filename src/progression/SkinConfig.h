// The cannon skins: models, effects, card picture and unlock level of each.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Template.h"

namespace Corvane {

/// One cannon skin. Equal when all fields are equal.
struct SkinData {
    /// Identity, stored in "ownedSkins" and "equippedSkin".
    std::string name;
    std::shared_ptr<Engine::Template> cannonTemplate;
    std::shared_ptr<Engine::Template> cannonBallView;
    std::shared_ptr<Engine::Template> perfectCannonBallView;
    std::shared_ptr<Engine::Template> destructionTemplate;
    std::shared_ptr<Engine::Template> perfectDestructionTemplate;
    /// Card picture (sprite name).
    std::string shopSprite;
    /// Level that unlocks the skin.
    int requiredLevel = 0;
    bool operator==(const SkinData&) const = default;
};

/// Configuration asset (`GameConfig.skinConfig`); entry 0 is the default skin.
struct SkinConfig {
    std::vector<SkinData> skins;
};

}  // namespace Corvane
