/*
 * Decides which cannon skins the player owns and which one is equipped, keeping both in
 * SaveManager. A won level passes through OnLevelCompleted to TryToUnlock, which saves the longer
 * list and then raises OnSkinUnlocked; equipping saves the name and then raises OnSkinEquipped.
 * Listeners therefore find the new state already stored. Inject must run first, since it fetches
 * the skin configuration.
 */
#include "progression/SkinManager.h"

#include <algorithm>

#include "engine/di/Injector.h"
#include "game/GameManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"

namespace Corvane {

void SkinManager::InjectFields(Engine::Injector& in) {
    in.Get(_saveManager);
    in.Get(_abManager);
    in.Get(_gameManager);
}

void SkinManager::Inject() {
    if (const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig()) _skinConfig = config->skinConfig;
    // An empty skin list is treated as no configuration, so a non-null _skinConfig holds at least
    // one skin, which front(), at(0) and the modulo in PickNext need.
    if (_skinConfig && _skinConfig->skins.empty()) _skinConfig.reset();
    _levelCompleted = _gameManager->OnLevelCompleted.Subscribe(
        [this](int level, int stars, int, int, int) { OnLevelCompleted(level, stars); });
}

void SkinManager::OnLevelCompleted(int level, int stars) {
    if (!_skinConfig || stars <= 0) return;
    for (const SkinData& skin : _skinConfig->skins)
        if (skin.requiredLevel <= level && !IsOwned(skin.name)) TryToUnlock(skin.name);
}

bool SkinManager::IsOwned(const std::string& skinName) {
    if (!_skinConfig) return false;
    const auto& owned = _saveManager->SkinsOwned();
    if (!owned || owned->empty()) InitDefaultSkin();
    const auto& list = *_saveManager->SkinsOwned();
    return std::find(list.begin(), list.end(), skinName) != list.end();
}

void SkinManager::InitDefaultSkin() {
    _saveManager->SetSkinsOwned(std::make_shared<Common::StringList>(Common::StringList{_skinConfig->skins.front().name}));
}

bool SkinManager::IsEquipped(const std::string& skinName) const { return _saveManager->EquippedCannonSkin() == skinName; }

void SkinManager::TryToUnlock(const std::string& skinName) {
    if (!_skinConfig || IsOwned(skinName)) return;
    const SkinData& skin = _skinConfig->GetSkin(skinName);
    if (IsOwned(skin.name)) return;  // an unknown name resolves to the default skin, owned already
    // IsOwned above has already created the list if it was missing, so it can be dereferenced; the
    // copy leaves the stored list unchanged until SetSkinsOwned.
    auto owned = std::make_shared<Common::StringList>(*_saveManager->SkinsOwned());
    owned->push_back(skin.name);
    _saveManager->SetSkinsOwned(std::move(owned));
    OnSkinUnlocked(skin);
}

void SkinManager::UnlockAll() {
    if (!_skinConfig) return;
    for (const SkinData& skin : _skinConfig->skins) TryToUnlock(skin.name);
}

const SkinData& SkinManager::GetEquipped() const {
    if (_skinConfig->IsSingleSkin()) return _skinConfig->GetSingleSkin();
    return _skinConfig->GetSkin(_saveManager->EquippedCannonSkin());
}

void SkinManager::EquipSkin(const SkinData& data) {
    _saveManager->SetEquippedCannonSkin(data.name);
    OnSkinEquipped(data);
}

void SkinManager::EquipSkin(const std::string& skinName) {
    _saveManager->SetEquippedCannonSkin(skinName);
    OnSkinEquipped(_skinConfig->GetSkin(skinName));
}

void SkinManager::PickNext() {
    // With four skins, index 3 gives (3 + 1) % 4 = 0. An unknown saved name counts as index 0, so
    // entry 1 follows.
    const int next = (_skinConfig->GetSkinId(_saveManager->EquippedCannonSkin()) + 1) % static_cast<int>(_skinConfig->skins.size());
    EquipSkin(next);
}

}  // namespace Corvane
