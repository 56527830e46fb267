// Chooses the current GameConfig from the A/B map, applies its physics settings, and keeps cohorts and
// forced configurations for the developer tools.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Injectable.h"

namespace Corvane {

class GameConfig;
class OmbrixSdk;
struct OmbrixABConfigMap;
namespace Common {
class PersistentStorage;
}

/// Single service of the project context. Nothing is current until the first GetCurrentConfig, which picks
/// "default"; the record then stays current for the whole run.
class OmbrixABManager : public Engine::Injectable {
public:
    /// Store key of a configuration forced from the developer tools.
    static constexpr const char* ForcedConfigKey = "crv.ombrixab.forcedConfig";
    /// Store key of the player's cohort.
    static constexpr const char* CohortKey = "playerCohort";

    void InjectFields(Engine::Injector& in) override;
    /// Checks the run's configuration (see ForceForRun): throws std::runtime_error naming the known entries
    /// when the map has none of that name.
    void Inject() override;

    /// Makes every manager of this process pick `name` instead of "default" (the command line's --config);
    /// an empty name restores "default". Nothing is stored.
    static void ForceForRun(const std::string& name) { s_runConfigName = name; }
    /// The name forced for this run, empty when none.
    static const std::string& RunConfigName() { return s_runConfigName; }

    /// The current record, picking "default" (or the run's forced name) on first use; null while no entry of
    /// that name exists.
    const std::shared_ptr<GameConfig>& GetCurrentConfig();
    /// Makes the first entry whose name matches (ignoring case) current and applies it; logs an error and
    /// changes nothing when there is none.
    void PickConfig(const std::string& name);
    /// Applies the record's physics settings to the engine (solver, sleeping, fixed step).
    void InitConfig(const GameConfig& config);
    /// Index of the current record in the map, or -1.
    int GetCurrentConfigId() const;
    /// Name of the current test: empty until the first pick, then "default" (or the run's forced name).
    const std::string& CurrentTestName() const { return _currentTestName; }

    /// Wipes the store, remembers `name` as forced, saves and quits.
    void ForceConfig(const std::string& name);
    /// Wipes the store (forgetting a forced name), saves and quits.
    void ClearForcedConfig();
    /// The forced name, if one is stored.
    std::optional<std::string> GetForcedConfigName() const;

    /// The stored cohort, else the SDK's (which is then stored).
    std::string GetCohort();
    /// Stores the SDK's current cohort.
    void ChangeCohort();
    /// Whether the map has an entry of that name, ignoring case.
    bool DoesTestExist(const std::string& name) const;
    /// The map's entry names, in order.
    std::vector<std::string> TestNames() const;
    /// Logs "CURRENT AB TEST IS: " and the test name at error level.
    void LogCurrentTestName() const;
    /// Asks the running world to quit after this frame.
    static void QuitApplication();

private:
    void WipeSaveAndQuit();

    static inline std::string s_runConfigName;

    Common::PersistentStorage* _storage = nullptr;
    OmbrixABConfigMap* _configMap = nullptr;
    OmbrixSdk* _sdk = nullptr;
    std::string _currentTestName;
    std::shared_ptr<GameConfig> _currentConfig;
};

}  // namespace Corvane
