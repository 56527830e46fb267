// The typed view of the player's progress: cached values written through to the persistent store.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/storage/PersistentStorage.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

/// Current level, stars, highscore, switches, skins and onboarding flags. Reads return the cache; writes
/// store the value and the properties that need it request a save. Per-level stars and chests live only in
/// the store. Created once, right after PersistentStorage, so every later service can read progress.
class SaveManager : public Engine::Injectable {
public:
    /// Highest level the progress can hold: far past any content (levels cycle) and far below the integer
    /// overflow of the level arithmetic. A stored level outside 1..kMaxLevel is clamped on load.
    static constexpr int kMaxLevel = 1'000'000;
    /// Most stars one level can give.
    static constexpr int kMaxLevelStars = 3;
    /// Best destruction percent.
    static constexpr int kMaxHighscore = 100;

    /// Raised on every assignment of CurrentLevel, also when the value is unchanged.
    Engine::Event<int> OnCurrentLevelChanged;
    /// Raised on every assignment of CurrentHighscore.
    Engine::Event<int> OnCurrentHighscoreChanged;
    /// Raised on every assignment of SoundsEnabled, before the value is stored.
    Engine::Event<bool> OnSoundsChanged;

    void InjectFields(Engine::Injector& in) override;
    /// Loads every value from the store through its property (writing defaults back for absent keys). Values
    /// outside their ranges (level 1..kMaxLevel, highscore 0..kMaxHighscore, stars not negative) are clamped
    /// with a warning naming the key.
    void Inject() override;

    /// Highest unlocked level (1-based), the level loaded at start.
    int CurrentLevel() const { return _currentLevel; }
    /// A real change of level first resets the highscore to 0. Limited to 1..kMaxLevel.
    void SetCurrentLevel(int value);
    /// Best destruction percent on the current level in lost attempts.
    int CurrentHighscore() const { return _currentHighscore; }
    void SetCurrentHighscore(int value);
    /// Stars gathered towards the next star chest.
    int StarsCollected() const { return _starsCollected; }
    void SetStarsCollected(int value);
    /// Adds `stars` to StarsCollected, saturating at the integer range instead of wrapping.
    void AddStarsCollected(int stars);
    bool SoundsEnabled() const { return _soundsEnabled; }
    void SetSoundsEnabled(bool value);
    bool VibrationsEnabled() const { return _vibrationsEnabled; }
    void SetVibrationsEnabled(bool value);
    bool FrenzyOnboardingCompleted() const { return _frenzyOnboardingCompleted; }
    void SetFrenzyOnboardingCompleted(bool value);
    bool PowerUpShowed() const { return m_PowerUpShowed; }
    /// Stores and saves.
    void SetPowerUpShowed(bool value);
    const std::string& EquippedCannonSkin() const { return _equipedCannonSkin; }
    /// Stores and saves.
    void SetEquippedCannonSkin(std::string value);
    /// Owned skin names in unlock order; null until the skin manager creates the list.
    const std::shared_ptr<Common::StringList>& SkinsOwned() const { return _skinsOwned; }
    /// Stores the list itself (later edits of it are stored too) and saves.
    void SetSkinsOwned(std::shared_ptr<Common::StringList> value);
    bool LevelMapOpened() const { return _levelMapOpened; }
    /// Stores and saves.
    void SetLevelMapOpened(bool value);

    /// CurrentLevel = max(level + 1, CurrentLevel), at most kMaxLevel: replays never lower it.
    void SetLevelPassed(int level);
    /// Best stars stored for `level` (0 for levels never won), clamped to 0..kMaxLevelStars.
    int GetLevelStars(int level) const;
    /// Best stars of the current level.
    int GetCurrentLevelStars() const { return GetLevelStars(_currentLevel); }
    /// Stores max(stars, stored), limited to 0..kMaxLevelStars, and saves: the stored value never decreases.
    void SetLevelStars(int level, int stars);
    /// Whether the chest of `level` was taken.
    bool GetLevelChest(int level) const;
    /// Marks the chest of `level` taken and saves.
    void SetLevelChest(int level);
    /// The stars key of `level`: prefix followed by the decimal level number.
    static std::string GetLevelSaveString(int level);
    /// The chest key of `level`.
    static std::string GetChestSaveString(int level);

    /// Player name from the engine's player settings, if one was typed.
    static std::optional<std::string> GetArmsName();
    /// Stores the player name in the engine's player settings and writes them.
    static void SetArmsName(const std::string& name);
    /// Text of the moment the menu video chest was last claimed, if ever.
    static std::optional<std::string> GetMenuRVChestClaim();
    /// Stores the claim moment in the engine's player settings and writes them.
    static void SetMenuRVChestClaim(const std::string& dateTimeText);

private:
    void RequestSave();

    Common::PersistentStorage* persistentStorage = nullptr;
    int _currentLevel = 0;
    int _currentHighscore = 0;
    int _starsCollected = 0;
    bool _soundsEnabled = false;
    bool _vibrationsEnabled = false;
    bool _frenzyOnboardingCompleted = false;
    bool m_PowerUpShowed = false;
    std::string _equipedCannonSkin;
    std::shared_ptr<Common::StringList> _skinsOwned;
    bool _levelMapOpened = false;
};

}  // namespace Corvane
