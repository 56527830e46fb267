// Cannon skins: which are owned (unlocked by the levels won), which is equipped, and the swap of the cannon.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "progression/SkinConfig.h"

namespace Corvane {

class GameManager;
class OmbrixABManager;
class SaveManager;

/// Single service of the game scenes. Ownership and the equipped skin live in the save.
class SkinManager : public Engine::Injectable {
public:
    /// Raised once per newly owned skin.
    Engine::Event<const SkinData&> OnSkinUnlocked;
    /// Raised by every EquipSkin with the skin to show; the cannon controller swaps the cannon.
    Engine::Event<const SkinData&> OnSkinEquipped;

    /// The configuration's skins, or null.
    const std::shared_ptr<SkinConfig>& skinConfig() const { return _skinConfig; }
    /// True when `skinName` is owned; the default skin becomes owned when nothing is.
    bool IsOwned(const std::string& skinName);
    bool IsOwned(const SkinData& skin) { return IsOwned(skin.name); }
    bool IsOwned(int index) { return IsOwned(_skinConfig->skins.at(static_cast<size_t>(index)).name); }
    /// The owned list becomes the default skin alone (saved at once).
    void InitDefaultSkin();
    /// The saved equipped name is `skinName`.
    bool IsEquipped(const std::string& skinName) const;
    bool IsEquipped(const SkinData& skin) const { return IsEquipped(skin.name); }
    bool IsEquipped(int index) const { return IsEquipped(_skinConfig->skins.at(static_cast<size_t>(index)).name); }
    /// Owns the skin called `skinName` (entry 0 for an unknown name) and raises OnSkinUnlocked; nothing when
    /// already owned.
    void TryToUnlock(const std::string& skinName);
    void TryToUnlock(const SkinData& skin) { TryToUnlock(skin.name); }
    /// Owns every skin, in order.
    void UnlockAll();
    /// The equipped skin: entry 0 for a single skin or an unknown saved name.
    const SkinData& GetEquipped() const;
    /// Saves `data` as equipped and raises OnSkinEquipped.
    void EquipSkin(const SkinData& data);
    /// Equips the skin called `skinName` (entry 0 for an unknown name), saving the name as given.
    void EquipSkin(const std::string& skinName);
    /// Equips entry `index`.
    void EquipSkin(int index) { EquipSkin(_skinConfig->skins.at(static_cast<size_t>(index))); }
    /// Equips the skin after the equipped one, wrapping to the first.
    void PickNext();

    void InjectFields(Engine::Injector& in) override;
    /// Caches the configuration's skins and listens for won levels.
    void Inject() override;

private:
    void OnLevelCompleted(int level, int stars);

    SaveManager* _saveManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    GameManager* _gameManager = nullptr;
    std::shared_ptr<SkinConfig> _skinConfig;
    Engine::Subscription _levelCompleted;
};

}  // namespace Corvane
