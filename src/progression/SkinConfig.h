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

    /// Exactly one skin.
    bool IsSingleSkin() const { return skins.size() == 1; }
    /// Entry 0 (the configuration must hold a skin).
    const SkinData& GetSingleSkin() const { return skins.at(0); }
    /// The first skin called `name`, or entry 0 when none is.
    const SkinData& GetSkin(const std::string& name) const { return skins.at(static_cast<size_t>(GetSkinId(name))); }
    /// Index of the first skin called `name`, or 0 when none is.
    int GetSkinId(const std::string& name) const {
        for (size_t i = 0; i < skins.size(); ++i)
            if (skins[i].name == name) return static_cast<int>(i);
        return 0;
    }
};

}  // namespace Corvane
