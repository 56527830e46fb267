/*
 * Finds a GameConfig record by name in the config map and pushes its physics values into the
 * current world. The pick is lazy: the first GetCurrentConfig settles the name, PickConfig finds
 * the record and InitConfig applies it, after which later calls return the same pointer. Apart
 * from that, a cohort and a forced configuration name are kept in the persistent store; forcing or
 * clearing a name empties that store, saves it and asks the world to quit.
 */
#include "game/OmbrixABManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <system_error>

#include "common/logging/CrvLogger.h"
#include "common/storage/PersistentStorage.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/Injector.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/config/GameConfig.h"
#include "publisher/OmbrixSdk.h"

namespace Corvane {
namespace {
std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can become.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void OmbrixABManager::InjectFields(Engine::Injector& in) {
    in.Get(_storage);
    in.Get(_configMap);
    // The SDK may be missing, so _sdk can stay null and is tested before each use.
    in.Optional(_sdk);
}

void OmbrixABManager::Inject() {
    // An empty run name passes unchecked: a map without "default" shows up only at the first
    // GetCurrentConfig, as a logged error and a null record.
    if (s_runConfigName.empty() || DoesTestExist(s_runConfigName)) return;
    std::string known;
    for (const std::string& name : TestNames()) known += (known.empty() ? "" : ", ") + name;
    throw std::runtime_error("unknown configuration '" + s_runConfigName + "' (known: " + known + ")");
}

const std::shared_ptr<GameConfig>& OmbrixABManager::GetCurrentConfig() {
    // A failed pick leaves the pointer null, so the next call searches, and logs, again.
    if (!_currentConfig) {
        _currentTestName = s_runConfigName.empty() ? "default" : s_runConfigName;
        PickConfig(_currentTestName);
    }
    return _currentConfig;
}

void OmbrixABManager::PickConfig(const std::string& name) {
    const std::string wanted = Lower(name);
    for (const ABTestConfigData& entry : _configMap->configs) {
        if (Lower(entry.name) != wanted) continue;
        // Ends the whole search, so a later entry of the same name is not tried and the error
        // below is logged.
        if (!entry.config) break;  // an entry without a record cannot be played
        _currentConfig = entry.config;
        InitConfig(*_currentConfig);
        return;
    }
    Engine::Log::Error("CONFIG " + name + " NOT FOUND");
}

void OmbrixABManager::InitConfig(const GameConfig& config) {
    if (!config.physicsConfig) {
        Engine::Log::Error("CONFIG HAS NO PHYSICS SETTINGS");
        return;
    }
    const PhysicsConfig& physics = *config.physicsConfig;
    Engine::World* world = Engine::World::Current();
    if (!world) return;
    // 50 steps per second give a fixed step of 0.02 s. Zero or less keeps the world's present step
    // and avoids dividing by zero.
    if (physics.physicsFPS > 0) world->GetTime().fixedDeltaTime = 1.0f / static_cast<float>(physics.physicsFPS);
    Engine::PhysicsWorld& bullet = Engine::PhysicsWorld::Of(*world);
    // Out-of-range values are raised to the lowest one allowed: -3 becomes 1 solver iteration
    // here, and 0 for the two settings below.
    bullet.SetSolverIterations(std::max(1, physics.defaultSolverIterations));
    bullet.SetSleepThreshold(std::max(0.0f, physics.sleepThreshold));
    bullet.SetSolverVelocityIterations(std::max(0, physics.defaultSolverVelocityIterations));
}

int OmbrixABManager::GetCurrentConfigId() const {
    if (!_currentConfig) return -1;
    const auto& configs = _configMap->configs;
    // Compares record pointers, not names, so two entries sharing one record both give the index
    // of the first.
    for (size_t i = 0; i < configs.size(); ++i)
        if (configs[i].config == _currentConfig) return static_cast<int>(i);
    return -1;
}

void OmbrixABManager::WipeSaveAndQuit() {
    try {
        _storage->Save();
    } catch (const std::system_error& e) {
        Common::CrvLogger::LogError("OmbrixABManager", std::string("save failed: ") + e.what());
    }
    QuitApplication();
}

void OmbrixABManager::ForceConfig(const std::string& name) {
    // Clearing must come first, or it would erase the name stored next. It takes the stored cohort
    // with it.
    _storage->Clear();
    _storage->SetString(ForcedConfigKey, name);
    WipeSaveAndQuit();
}

void OmbrixABManager::ClearForcedConfig() {
    _storage->Clear();
    WipeSaveAndQuit();
}

std::optional<std::string> OmbrixABManager::GetForcedConfigName() const {
    if (!_storage->HasKey(ForcedConfigKey)) return std::nullopt;
    return _storage->GetString(ForcedConfigKey);
}

std::string OmbrixABManager::GetCohort() {
    std::string cohort = _storage->GetString(CohortKey);
    // An empty stored cohort counts as none, so the SDK is asked again on the next call for as
    // long as the result stays empty.
    if (cohort.empty() && _sdk) cohort = _sdk->GetPlayerCohort();
    _storage->SetString(CohortKey, cohort);
    return cohort;
}

void OmbrixABManager::ChangeCohort() {
    if (_sdk) _storage->SetString(CohortKey, _sdk->GetPlayerCohort());
}

bool OmbrixABManager::DoesTestExist(const std::string& name) const {
    const std::string wanted = Lower(name);
    return std::any_of(_configMap->configs.begin(), _configMap->configs.end(),
                       [&](const ABTestConfigData& e) { return Lower(e.name) == wanted; });
}

std::vector<std::string> OmbrixABManager::TestNames() const {
    std::vector<std::string> names;
    for (const ABTestConfigData& entry : _configMap->configs) names.push_back(entry.name);
    return names;
}

void OmbrixABManager::LogCurrentTestName() const { Engine::Log::Error("CURRENT AB TEST IS: " + _currentTestName); }

void OmbrixABManager::QuitApplication() {
    if (Engine::World* world = Engine::World::Current()) world->RequestQuit();
}

}  // namespace Corvane
