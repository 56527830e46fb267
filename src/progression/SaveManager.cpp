/*
 * Keeps the player's progress in memory and mirrors it into the persistent store. Inject loads the
 * stored values, mostly through the setters, so level, highscore and sound listeners also hear the
 * loaded state. The setters write to the store, but only some call RequestSave; level, highscore,
 * total stars, sounds, vibrations and the frenzy flag wait for a later save. Stars and chests of
 * single levels have no field and are read from the store on demand. The player name and the menu
 * chest claim bypass the store and go to the engine's settings.
 */
#include "progression/SaveManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

#include "common/logging/CrvLogger.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/di/Injector.h"
#include "progression/SaveKeys.h"

namespace Corvane {

void SaveManager::InjectFields(Engine::Injector& in) { in.Get(persistentStorage); }

// Needs persistentStorage, so InjectFields has to run first.
void SaveManager::Inject() {
    Common::PersistentStorage& s = *persistentStorage;
    SetStarsCollected(s.GetIntInRange(SaveKeys::StarsCollected, 0, 0, std::numeric_limits<int>::max()));
    SetVibrationsEnabled(s.GetBool(SaveKeys::VibrationsEnabled, true));
    SetSoundsEnabled(s.GetBool(SaveKeys::SoundsEnabled, true));
    // Loading the stored level is not a level change: cache it first so the highscore read next survives.
    const int level = s.GetIntInRange(SaveKeys::CurrentLevel, 1, 1, kMaxLevel);
    _currentLevel = level;
    SetCurrentLevel(level);
    SetCurrentHighscore(s.GetIntInRange(SaveKeys::CurrentHighscore, 0, 0, kMaxHighscore));
    // This setter and those for the owned skins and the level map also request a save, so loading
    // can already write the file.
    SetEquippedCannonSkin(s.GetString(SaveKeys::SkinEquipped, "default"));
    SetSkinsOwned(s.GetStringList(SaveKeys::SkinsOwned));
    SetFrenzyOnboardingCompleted(s.GetBool(SaveKeys::FrenzyOnboardingCompleted, false));
    SetLevelMapOpened(s.GetBool(SaveKeys::LevelMapOpened, false));
    // Assigned directly, because SetPowerUpShowed would store the value again and request one more
    // save.
    m_PowerUpShowed = s.GetBool(SaveKeys::c_POWER_UP_SHOWED, false);
}

// Callers are not told of a failure; they carry on with the value in memory.
void SaveManager::RequestSave() {
    try {
        persistentStorage->Save();
    } catch (const std::exception& e) {
        // The value is kept in memory and reaches the file with the next successful save.
        Common::CrvLogger::LogError("SaveManager", std::string("save failed: ") + e.what());
    }
}

void SaveManager::SetCurrentLevel(int value) {
    value = std::clamp(value, 1, kMaxLevel);
    // The highscore belongs to the current level, so a real change resets it while setting the
    // same level keeps it. Highscore listeners run before _currentLevel is updated and still see
    // the old level.
    if (value != _currentLevel) SetCurrentHighscore(0);
    _currentLevel = value;
    persistentStorage->SetInt(SaveKeys::CurrentLevel, value);
    OnCurrentLevelChanged(value);
}

void SaveManager::AddStarsCollected(int stars) {
    // Added in 64 bits, because two ints can overflow: 2147483000 + 1000 is clamped to 2147483647.
    // A negative amount takes stars away, down to 0.
    const int64_t sum = static_cast<int64_t>(_starsCollected) + stars;
    SetStarsCollected(static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

void SaveManager::SetCurrentHighscore(int value) {
    _currentHighscore = value;
    persistentStorage->SetInt(SaveKeys::CurrentHighscore, value);
    OnCurrentHighscoreChanged(value);
}

void SaveManager::SetStarsCollected(int value) {
    _starsCollected = value;
    persistentStorage->SetInt(SaveKeys::StarsCollected, value);
}

void SaveManager::SetSoundsEnabled(bool value) {
    _soundsEnabled = value;
    OnSoundsChanged(value);
    persistentStorage->SetBool(SaveKeys::SoundsEnabled, value);
}

void SaveManager::SetVibrationsEnabled(bool value) {
    _vibrationsEnabled = value;
    persistentStorage->SetBool(SaveKeys::VibrationsEnabled, value);
}

void SaveManager::SetFrenzyOnboardingCompleted(bool value) {
    _frenzyOnboardingCompleted = value;
    persistentStorage->SetBool(SaveKeys::FrenzyOnboardingCompleted, value);
}

void SaveManager::SetPowerUpShowed(bool value) {
    m_PowerUpShowed = value;
    persistentStorage->SetBool(SaveKeys::c_POWER_UP_SHOWED, value);
    RequestSave();
}

void SaveManager::SetEquippedCannonSkin(std::string value) {
    _equipedCannonSkin = std::move(value);
    persistentStorage->SetString(SaveKeys::SkinEquipped, _equipedCannonSkin);
    RequestSave();
}

void SaveManager::SetSkinsOwned(std::shared_ptr<Common::StringList> value) {
    // The list is held by shared pointer, so an edit in place shows in this field but requests no
    // save; call the setter for that.
    _skinsOwned = std::move(value);
    persistentStorage->SetStringList(SaveKeys::SkinsOwned, _skinsOwned);
    RequestSave();
}

void SaveManager::SetLevelMapOpened(bool value) {
    _levelMapOpened = value;
    persistentStorage->SetBool(SaveKeys::LevelMapOpened, value);
    RequestSave();
}

void SaveManager::SetLevelPassed(int level) {
    // Passing level 5 while on 5 moves to 6; replaying 2 while on 6 gives max(3, 6) and stays on 6
    // with its highscore. Capping before the + 1 avoids overflow and ends at kMaxLevel.
    SetCurrentLevel(std::max(std::min(level, kMaxLevel - 1) + 1, _currentLevel));
}

int SaveManager::GetLevelStars(int level) const {
    return persistentStorage->GetIntInRange(GetLevelSaveString(level), 0, 0, kMaxLevelStars);
}

void SaveManager::SetLevelStars(int level, int stars) {
    // Keeps the best result: 0 stars after a stored 1 leaves 1.
    persistentStorage->SetInt(GetLevelSaveString(level), std::clamp(std::max(stars, GetLevelStars(level)), 0, kMaxLevelStars));
    RequestSave();
}

bool SaveManager::GetLevelChest(int level) const { return persistentStorage->GetBool(GetChestSaveString(level), false); }

void SaveManager::SetLevelChest(int level) {
    persistentStorage->SetBool(GetChestSaveString(level), true);
    RequestSave();
}

std::string SaveManager::GetLevelSaveString(int level) {
    // The level number is appended to the prefix, so level 12 is stored under
    // "crv.bastionBlast.starsLevel12".
    return std::string(SaveKeys::StarsLevel) + std::to_string(level);
}

std::string SaveManager::GetChestSaveString(int level) {
    return std::string(SaveKeys::ChestLevel) + std::to_string(level);
}

namespace {
std::optional<std::string> PlayerSetting(std::string_view key) {
    const std::string k(key);
    // Tells a setting that was never stored (nothing) from one stored as empty text.
    if (!Engine::PlayerPrefs::HasKey(k)) return std::nullopt;
    return Engine::PlayerPrefs::GetString(k);
}
void StorePlayerSetting(std::string_view key, const std::string& value) {
    Engine::PlayerPrefs::SetString(std::string(key), value);
    // Saved at once, since RequestSave covers only the persistent store.
    Engine::PlayerPrefs::Save();
}
}  // namespace

std::optional<std::string> SaveManager::GetArmsName() { return PlayerSetting(PlayerSettingsKeys::ArmsName); }
void SaveManager::SetArmsName(const std::string& name) { StorePlayerSetting(PlayerSettingsKeys::ArmsName, name); }
// Shares its key with RVMenuChest, so text stored here must have the form of
// RVMenuChest::FormatClaim; text that ParseClaim cannot read counts there as no claim.
std::optional<std::string> SaveManager::GetMenuRVChestClaim() { return PlayerSetting(PlayerSettingsKeys::MenuRVChest); }
void SaveManager::SetMenuRVChestClaim(const std::string& dateTimeText) {
    StorePlayerSetting(PlayerSettingsKeys::MenuRVChest, dateTimeText);
}

}  // namespace Corvane
