// The key strings of the player's progress in the persistent store and in the engine's player settings.
#pragma once

#include <string_view>

namespace Corvane {

/// Keys of PersistentStorage values owned by SaveManager and the booster inventory.
struct SaveKeys {
    static constexpr std::string_view CurrentHighscore = "currentHighscore";
    static constexpr std::string_view CurrentLevel = "currentLevel";
    static constexpr std::string_view SoundsEnabled = "soundsEnabled";
    static constexpr std::string_view VibrationsEnabled = "vibrationsEnabled";
    static constexpr std::string_view StarsCollected = "starsCollected";
    static constexpr std::string_view FrenzyOnboardingCompleted = "frenzyOnboardingCompleted";
    static constexpr std::string_view SkinEquipped = "equippedSkin";
    static constexpr std::string_view SkinsOwned = "ownedSkins";
    static constexpr std::string_view LevelMapOpened = "levelMapOpened";
    static constexpr std::string_view StarsLevel = "crv.bastionBlast.starsLevel";
    static constexpr std::string_view ChestLevel = "crv.bastionBlast.chestLevel";
    static constexpr std::string_view Booster1Count = "crv.bastionBlast.booster1count";
    static constexpr std::string_view Booster2Count = "crv.bastionBlast.booster2count";
    static constexpr std::string_view Booster3Count = "crv.bastionBlast.booster3count";
    static constexpr std::string_view c_POWER_UP_SHOWED = "powerupshowed";
};

/// Keys kept in the engine's player settings (Engine::PlayerPrefs), outside the save file: a wipe of the
/// save leaves them alone.
struct PlayerSettingsKeys {
    /// Player name typed in the rank panel.
    static constexpr std::string_view ArmsName = "ArmsName";
    /// Moment the menu rewarded-video chest was last claimed, as date-time text.
    static constexpr std::string_view MenuRVChest = "Ombrix_MenuRVChest";
};

}  // namespace Corvane
