/*
 * Registers the game's developer commands with the console and carries them out on the loaded
 * scene. The console holds plain static functions, which reach the injected services through a
 * single static instance. Awake sets that instance and registers the commands, and OnDestroy takes
 * both back unless a newer instance has replaced it. A command checks its arguments and the
 * services it may lack first, reports a refusal by throwing CommandError, and only then acts.
 * Answers written to the log are copied to the console.
 */
#include "devtools/ConsoleCommands.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/storage/PersistentStorage.h"
#include "destruction/EmoteConfig.h"
#include "destruction/emotes/GameEventBus.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/devgui/Console.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"
#include "progression/SkinManager.h"
#include "ui/GameCompletedViewManager.h"

BB_REFLECT(Corvane::ConsoleCommands) {}

namespace Corvane {

// Static, so a listener can subscribe without having, or waiting for, a ConsoleCommands instance.
Engine::Event<> ConsoleCommands::OnCheatMenuCommandInput;
ConsoleCommands* ConsoleCommands::_instance = nullptr;

namespace {

/// The part of an asset path after its last "/".
std::string ConsoleFileName(const std::string& path) {
    // "castles/tower" gives "tower", a path without a slash is returned whole, and a file
    // extension is kept.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// Runs `body` with every log line it writes also shown in the console (the Get* commands log their answer).
template <class F>
void EchoLogToConsole(F&& body) {
    // Captured by reference because the sink it will hold is known only once SetSink returns. The
    // reference stays valid since the old sink is restored on both ways out of this function.
    Engine::Log::Sink previous;
    previous = Engine::Log::SetSink([&previous](Engine::LogLevel level, std::string_view line) {
        Engine::Console::Main().Print(std::string(line), level == Engine::LogLevel::Error ? Engine::ConsoleLineKind::Error
                                                                                           : Engine::ConsoleLineKind::Output);
        // The earlier sink still receives each line and its answer is passed on; with no earlier
        // sink the answer is true.
        return previous ? previous(level, line) : true;
    });
    try {
        body();
    } catch (...) {
        // Restored before rethrowing, or the log would keep a sink that refers to a local variable
        // that no longer exists.
        Engine::Log::SetSink(previous);
        throw;
    }
    Engine::Log::SetSink(previous);
}

// Builds the list for error messages: two names a and b give "a, b", and an empty list gives
// "none".
std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

}  // namespace

// OnDestroy unregisters by this list, so it must name the same commands as Register. A command
// missing here would stay in the console after the scene is gone.
const std::vector<std::string>& ConsoleCommands::CommandNames() {
    static const std::vector<std::string> names = {
        "ShowLevelCompleteView", "ResetGame",     "PickABTest",   "GetCurrentABTestName", "GetCurrentCastleName",
        "GetCurrentEnviromentName", "GetCurrentCannonName", "GetCurrentLevelSetup", "ThereIsNoSpoon",
        "UnlockAllSkins", "PickNextSkin", "LoadCastle", "LoadLevel", "PickCannon", "DisplayAttitude"};
    return names;
}

// The services taken with Optional may be null, so each command that uses one tests it first and
// throws CommandError if it is absent.
void ConsoleCommands::InjectFields(Engine::Injector& in) {
    in.Optional(_gameCompletedView);
    in.Get(_storage);
    in.Get(_abManager);
    in.Get(_configMap);
    in.Get(_levelManager);
    in.Optional(_skinManager);
    in.Optional(_attitudeController);
    in.Get(_saveManager);
}

// The latest instance to awake takes over the commands, even if an older one still exists.
void ConsoleCommands::Awake() {
    _instance = this;
    Register();
}

void ConsoleCommands::OnDestroy() {
    // When a new scene's instance awakes before the old one is destroyed, unregistering here would
    // remove the commands the new one has just added.
    if (_instance != this) return;  // a newer instance owns the commands now
    _instance = nullptr;
    Engine::Console& console = Engine::Console::Main();
    for (const std::string& name : CommandNames()) console.Unregister(name);
}

// The handlers are static functions and capture no object. The completion sources read _instance
// each time they are called, so they return an empty list, not a dangling access, when no instance
// is left.
void ConsoleCommands::Register() {
    Engine::Console& c = Engine::Console::Main();
    c.Add("ShowLevelCompleteView", &ShowLevelCompleteView, {"stars"}, "adds the stars to the saved count and shows the level-complete screen");
    c.Add("ResetGame", &ResetGame, {}, "empties the save and quits");
    c.Add("PickABTest", &PickABTest, {"name"}, "forces an A/B configuration: wipes the save and quits");
    c.SetCompletionSource("PickABTest", 0, [] { return _instance ? _instance->ABTestNames() : std::vector<std::string>{}; });
    c.Add("GetCurrentABTestName", &GetCurrentABTestName, {}, "logs the current A/B configuration");
    c.Add("GetCurrentCastleName", &GetCurrentCastleName, {}, "logs the loaded castle");
    c.Add("GetCurrentEnviromentName", &GetCurrentEnviromentName, {}, "logs the loaded terrain");
    c.Add("GetCurrentCannonName", &GetCurrentCannonName, {}, "logs the cannon placement");
    c.Add("GetCurrentLevelSetup", &GetCurrentLevelSetup, {}, "logs configuration, castle, terrain and cannon");
    c.Add("ThereIsNoSpoon", &ThereIsNoSpoon, {}, "opens the cheat menu");
    c.Add("UnlockAllSkins", &UnlockAllSkins, {}, "unlocks every cannon skin");
    c.Add("PickNextSkin", &PickNextSkin, {}, "equips the next cannon skin");
    c.Add("LoadCastle", &LoadCastle, {"castle", "terrain"}, "loads a castle on a terrain by file name");
    c.SetCompletionSource("LoadCastle", 0, [] { return _instance ? _instance->CastleNames() : std::vector<std::string>{}; });
    // The second argument has its own source: index 0 completes castles and index 1 terrains.
    c.SetCompletionSource("LoadCastle", 1, [] { return _instance ? _instance->TerrainNames() : std::vector<std::string>{}; });
    c.Add("LoadLevel", &LoadLevel, {"level"}, "loads a level by number");
    c.Add("PickCannon", &PickCannon, {"cannonId"}, "moves the cannon to a placement of the level");
    c.Add("DisplayAttitude", &DisplayAttitude, {}, "logs the knights' current attitude");
    _registered = true;
}

// Gives the static commands their instance, and turns a missing one into an error the person
// typing can understand.
ConsoleCommands& ConsoleCommands::Require() {
    if (!_instance) throw Engine::CommandError("the game scene is not loaded");
    return *_instance;
}

// ---------------------------------------------------------------- completion lists

std::vector<std::string> ConsoleCommands::ABTestNames() const {
    std::vector<std::string> names;
    if (_configMap)
        for (const ABTestConfigData& entry : _configMap->configs) names.push_back(entry.name);
    return names;
}

// Built from the current configuration on each call, so the names follow a change of
// configuration. A missing configuration or level list gives an empty result.
std::vector<std::string> ConsoleCommands::CastleNames() const {
    std::vector<std::string> names;
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (config && config->levelsConfig)
        for (const BuildingData& castle : config->levelsConfig->castles) names.push_back(ConsoleFileName(castle.buildingPath));
    return names;
}

std::vector<std::string> ConsoleCommands::TerrainNames() const {
    std::vector<std::string> names;
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (config && config->levelsConfig)
        for (const EnviroData& enviro : config->levelsConfig->enviros) names.push_back(ConsoleFileName(enviro.enviroPath));
    return names;
}

// ---------------------------------------------------------------- commands

void ConsoleCommands::ShowLevelCompleteView(int stars) {
    ConsoleCommands& self = Require();
    if (stars < 0 || stars > SaveManager::kMaxLevelStars)
        throw Engine::CommandError("stars must be 0 to " + std::to_string(SaveManager::kMaxLevelStars) + ", got " +
                                   std::to_string(stars));
    if (!self._gameCompletedView || !self._gameCompletedView->view)
        throw Engine::CommandError("no level-complete screen is loaded");
    self._saveManager->AddStarsCollected(stars);
    self._gameCompletedView->Show(nullptr, 1, false, stars);
}

void ConsoleCommands::ResetGame() { Require().ResetGameCommand(); }

// If the store cannot be emptied, the file system error becomes a CommandError and the quit below
// is not requested.
void ConsoleCommands::ResetGameCommand() {
    try {
        _storage->Clear();
    } catch (const std::filesystem::filesystem_error& e) {
        throw Engine::CommandError(std::string("the save could not be emptied: ") + e.what());
    }
    // The quit broadcast saves the emptied store, so the next start finds an empty save on disk.
    if (Engine::World* world = Engine::World::Current()) world->RequestQuit();
}

void ConsoleCommands::PickABTest(const std::string& name) { Require().PickABTestCommand(name); }

void ConsoleCommands::PickABTestCommand(const std::string& name) {
    const std::vector<std::string> names = ABTestNames();
    // The match is exact, including case. Checking here means that a mistyped name never reaches
    // ForceConfig, which wipes the save and quits; the error lists the valid names instead.
    if (std::find(names.begin(), names.end(), name) == names.end())
        throw Engine::CommandError("no A/B configuration is named '" + name + "' (known: " + JoinNames(names) + ")");
    _abManager->ForceConfig(name);
}

void ConsoleCommands::GetCurrentABTestName() { Require().GetCurrentABTestNameCommand(); }

void ConsoleCommands::GetCurrentABTestNameCommand() {
    // Logged at Error level, so EchoLogToConsole also prints it as an error line in the console.
    EchoLogToConsole([this] { Engine::Log::Error("CURRENT AB TEST IS: " + _abManager->CurrentTestName()); });
}

void ConsoleCommands::GetCurrentCastleName() {
    ConsoleCommands& self = Require();
    // The level manager only writes its answer to the log; the echo is what makes it appear in the
    // console.
    EchoLogToConsole([&] { self._levelManager->LogCurrentCastleName(); });
}

void ConsoleCommands::GetCurrentEnviromentName() {
    ConsoleCommands& self = Require();
    EchoLogToConsole([&] { self._levelManager->LogCurrentEnviromentName(); });
}

void ConsoleCommands::GetCurrentCannonName() {
    ConsoleCommands& self = Require();
    EchoLogToConsole([&] { self._levelManager->LogCurrentCannonName(); });
}

// Each call sets up and removes its own echo, so the four answers appear in this order and none is
// printed twice.
void ConsoleCommands::GetCurrentLevelSetup() {
    GetCurrentABTestName();
    GetCurrentCastleName();
    GetCurrentEnviromentName();
    GetCurrentCannonName();
}

// Needs no instance: it only raises the static event, and CheatMenuView does the opening.
void ConsoleCommands::ThereIsNoSpoon() { OnCheatMenuCommandInput(); }

// The skin manager is optional, so its absence is reported as a configuration without skins.
void ConsoleCommands::UnlockAllSkins() {
    ConsoleCommands& self = Require();
    if (!self._skinManager) throw Engine::CommandError("this configuration has no skins");
    self._skinManager->UnlockAll();
}

void ConsoleCommands::PickNextSkin() {
    ConsoleCommands& self = Require();
    if (!self._skinManager) throw Engine::CommandError("this configuration has no skins");
    self._skinManager->PickNext();
}

// Takes file names without folders, as CastleNames and TerrainNames list them. Both are checked
// before loading, so a valid castle with an unknown terrain leaves the current level in place.
void ConsoleCommands::LoadCastle(const std::string& castleName, const std::string& enviromentName) {
    ConsoleCommands& self = Require();
    const std::vector<std::string> castles = self.CastleNames();
    const std::vector<std::string> terrains = self.TerrainNames();
    if (std::find(castles.begin(), castles.end(), castleName) == castles.end())
        throw Engine::CommandError("no castle is named '" + castleName + "' (known: " + JoinNames(castles) + ")");
    if (std::find(terrains.begin(), terrains.end(), enviromentName) == terrains.end())
        throw Engine::CommandError("no terrain is named '" + enviromentName + "' (known: " + JoinNames(terrains) + ")");
    self._levelManager->LoadLevel(castleName, enviromentName);
}

void ConsoleCommands::LoadLevel(int level) {
    ConsoleCommands& self = Require();
    // Both ends of the range are allowed, and the error repeats the rejected number.
    if (level < 1 || level > SaveManager::kMaxLevel)
        throw Engine::CommandError("level must be 1 to " + std::to_string(SaveManager::kMaxLevel) + ", got " +
                                   std::to_string(level));
    self._levelManager->LoadLevel(level);
}

void ConsoleCommands::PickCannon(int cannonId) {
    ConsoleCommands& self = Require();
    if (cannonId < 0) throw Engine::CommandError("cannon id must be 0 or more, got " + std::to_string(cannonId));
    // The placements belong to a level, so a loaded building is required before one can be picked.
    if (!self._levelManager->currentBuilding()) throw Engine::CommandError("no level is loaded");
    self._levelManager->PickCannon(cannonId);
}

void ConsoleCommands::DisplayAttitude() {
    ConsoleCommands& self = Require();
    if (!self._attitudeController) throw Engine::CommandError("no attitude controller in this scene");
    const auto& attitude = self._attitudeController->CurrentAttitude();
    // Separates two empty cases: an attitude without a name shows as "unnamed", while no attitude
    // at all means that no level is loaded.
    const std::string text = attitude ? "attitude: " + (attitude->name.empty() ? std::string("unnamed") : attitude->name)
                                      : std::string("attitude: none (no level loaded)");
    Engine::Log::Info(text);
    // Printed directly, because this command does not run inside EchoLogToConsole.
    Engine::Console::Main().Print(text);
}

}  // namespace Corvane
