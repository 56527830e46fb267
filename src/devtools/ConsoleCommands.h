// The game's developer-console commands: level and castle loading, skins, A/B configurations, the developer
// reset, the level-complete screen and the cheat menu's opener.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class AttitudeController;
class LevelManager;
class OmbrixABManager;
class SaveManager;
class SkinManager;
struct OmbrixABConfigMap;
namespace Common {
class PersistentStorage;
}
namespace UI {
class GameCompletedViewManager;
}

/// Scene component of the game scene. When created it registers its commands with the developer console
/// (Engine::Console::Main()); they act on the one living instance. A command given a bad argument reports a
/// console error and changes nothing.
class ConsoleCommands : public Engine::Component, public Engine::Injectable {
public:
    /// Raised by ThereIsNoSpoon: opens the cheat menu.
    static Engine::Event<> OnCheatMenuCommandInput;
    /// The instance the commands act on (the latest created), or null.
    static ConsoleCommands* Instance() { return _instance; }
    /// Names of every command it registers.
    static const std::vector<std::string>& CommandNames();

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    // Commands (console name = function name).
    static void ShowLevelCompleteView(int stars);
    static void ResetGame();
    static void PickABTest(const std::string& name);
    static void GetCurrentABTestName();
    static void GetCurrentCastleName();
    static void GetCurrentEnviromentName();
    static void GetCurrentCannonName();
    static void GetCurrentLevelSetup();
    static void ThereIsNoSpoon();
    static void UnlockAllSkins();
    static void PickNextSkin();
    static void LoadCastle(const std::string& castleName, const std::string& enviromentName);
    static void LoadLevel(int level);
    static void PickCannon(int cannonId);
    static void DisplayAttitude();

    /// ResetGame on this instance: empties the store and quits (the quit saves the empty store).
    void ResetGameCommand();
    /// PickABTest on this instance: forces the named configuration (wipes the save and quits).
    void PickABTestCommand(const std::string& name);
    /// GetCurrentABTestName on this instance.
    void GetCurrentABTestNameCommand();

    /// Completion list of PickABTest: the names of the A/B map, in map order.
    std::vector<std::string> ABTestNames() const;
    /// Completion list of LoadCastle's first argument: castle file names of the current configuration.
    std::vector<std::string> CastleNames() const;
    /// Completion list of LoadCastle's second argument: terrain file names of the current configuration.
    std::vector<std::string> TerrainNames() const;

private:
    static ConsoleCommands& Require();
    void Register();

    UI::GameCompletedViewManager* _gameCompletedView = nullptr;
    Common::PersistentStorage* _storage = nullptr;
    OmbrixABManager* _abManager = nullptr;
    OmbrixABConfigMap* _configMap = nullptr;
    LevelManager* _levelManager = nullptr;
    SkinManager* _skinManager = nullptr;
    AttitudeController* _attitudeController = nullptr;
    SaveManager* _saveManager = nullptr;
    bool _registered = false;

    static ConsoleCommands* _instance;
};

}  // namespace Corvane
