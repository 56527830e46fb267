// Turns a level number into the playable scene: castle, environment, cannon placement, skybox and budget.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/di/Injectable.h"
#include "game/CannonballsCount.h"

namespace Engine {
class Container;
class GameObject;
class Material;
class Transform;
struct Template;
}  // namespace Engine

namespace Corvane {

class BarrelsSetup;
class CannonSetup;
class CannonsSetup;
class DestructibleObjectRoot;
class ExplosiveBarrel;
class GameConfig;
class GameManager;
class OmbrixABManager;
class SaveManager;
struct BuildingData;
struct EnviroData;
struct StarsConfig;
struct TestLevelConfig;

/// Scene component bound by LevelInstaller. One environment and one castle are loaded at a time; each load
/// replaces both. Owner of the current castle root (`targetObject`) that the rest of the game talks to.
class LevelManager : public Engine::Component, public Engine::Injectable {
public:
    /// Barrels shown per level, for every level.
    static constexpr int kBarrelsCount = 10;

    // --- events (raising with no listener is harmless) ---
    /// A new level is about to replace a loaded castle, before the old castle is destroyed.
    Engine::Event<> OnLevelUnloading;
    /// The new environment and castle exist, are injected and the skybox is set.
    Engine::Event<int> OnLevelLoaded;
    /// A level's castle or environment could not be loaded (the error names the file and the field);
    /// nothing of it is left in the scene.
    Engine::Event<const std::string&> OnLevelLoadFailed;
    /// A cannon placement was chosen.
    Engine::Event<CannonSetup*> OnCannonPicked;
    /// A castle root registered itself (after the cannon was picked for it).
    Engine::Event<DestructibleObjectRoot*> OnTargetObjectChanged;
    /// The castle root's health (0..1) changed.
    Engine::Event<float> OnTargetObjectHealthChanged;
    /// InitBarrels chose this level's barrels.
    Engine::Event<const std::vector<ExplosiveBarrel*>&> OnBarrelsInitialized;
    /// The king of a boss castle names the node the cameras look at.
    Engine::Event<Engine::Transform*> OnLookAtObjectChanged;
    /// The castle root published its frenzy target points.
    Engine::Event<const std::vector<Engine::Transform*>&> OnFrenzyTargetGroup;
    /// The castle root took damage.
    Engine::Event<> OnTargetDamageDealt;
    /// The dynamite skip blows the castle up.
    Engine::Event<> OnCastleBlow;

    // --- state ---
    /// Level being played (1-based).
    int loadedLevel = 0;
    /// The chosen cannon placement.
    CannonSetup* currentCannon = nullptr;
    /// The castle root of the loaded castle.
    DestructibleObjectRoot* targetObject = nullptr;
    /// Material of the environment's terrain renderer (replaceable by SetTerrainMaterialChange).
    std::shared_ptr<Engine::Material> sharedTerrainMaterial;
    /// Node the cameras look at on a boss castle (set through SetLookAtObject).
    Engine::Transform* lookAtObject = nullptr;

    // --- loading ---
    /// Loads `level` (or the bound test level).
    void LoadLevel(int level);
    /// Forgets placements and castle, loads `level`, then runs `onComplete`.
    void LoadLevel(int level, std::function<void()> onComplete);
    /// Replaces environment and castle by copies of the two templates, then runs `callback`.
    void LoadLevel(const Engine::Template& enviroTemplate, const Engine::Template& buildingTemplate,
                   std::function<void()> callback = {});
    /// Developer load: the first castle and environment whose paths end with the names.
    void LoadLevel(const std::string& castleName, const std::string& enviromentName);
    /// Loads the saved current level unless it is the one loaded.
    void LoadCurrentLevel();

    // --- level content ---
    /// The castle of `level` (boss lists on boss levels); null when the lists are empty.
    const BuildingData* GetBuildingData(int level) const;
    /// The environment of `level`; null when the lists are empty.
    const EnviroData* GetEnviromentData(int level) const;
    /// The loaded level's cannonball budget and star limits.
    CannonballsCount GetCannonballsCount() const;
    /// True on boss levels (never without a BossConfig).
    bool IsBossLevel() const { return IsBossLevel(loadedLevel); }
    bool IsBossLevel(int level) const;
    /// Brick material of the loaded level.
    std::shared_ptr<Engine::Material> GetBricksMaterial() const { return GetBricksMaterial(loadedLevel); }
    std::shared_ptr<Engine::Material> GetBricksMaterial(int level) const;
    /// Biome of the loaded level, cycling through the biomes (0 without a BiomeConfig).
    int GetBiomeId() const;
    /// Barrels per level.
    int GetBarrelsCount() const { return kBarrelsCount; }
    int GetBarrelsCount(int /*level*/) const { return kBarrelsCount; }

    // --- cannon placement ---
    /// The placement of the loaded level; null when no placements registered.
    CannonSetup* PickCannon();
    /// Placement `cannonId` (cycling); raises OnCannonPicked.
    CannonSetup* PickCannon(int cannonId);

    // --- registration by the loaded level's components ---
    void InitCannonsSetup(CannonsSetup* setup);
    void InitTargetObject(DestructibleObjectRoot* root);
    void SetUpFrenzyTargetGroup(const std::vector<Engine::Transform*>& targets);
    void SetTerrainMaterialChange(std::shared_ptr<Engine::Material> material);
    /// The castle's barrels store themselves here when injected.
    void SetBarrelsSetup(BarrelsSetup* setup) { _barrelsSetup = setup; }
    /// The loaded castle's barrels (null when it has none).
    BarrelsSetup* GetBarrelsSetup() const { return _barrelsSetup; }
    /// Chooses the level's barrels (from the castle, or from the cannon placement without a LevelsConfig)
    /// and raises OnBarrelsInitialized with them.
    void InitBarrels();
    /// The nearest other shown barrel of the level's chosen barrels; null when there is none.
    ExplosiveBarrel* GetNearestBarrel(const ExplosiveBarrel* main) const;
    /// Remembers the look-at node and raises OnLookAtObjectChanged.
    void SetLookAtObject(Engine::Transform* lookAt);

    // --- developer logs ---
    void LogCurrentCastleName() const;
    void LogCurrentEnviromentName() const;
    void LogCurrentCannonName() const;

    /// The instantiated castle and environment.
    Engine::GameObject* currentBuilding() const { return _currentBuilding.Get(); }
    Engine::GameObject* currentEnviroment() const { return _currentEnviroment.Get(); }
    /// Placement id picked last.
    int CurrentCannonId() const { return _currentCannonId; }

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Start() override;

private:
    int ContentLevel(int level) const;
    void SetupCastleSkybox();
    /// Drops the previous castle file from the asset cache once `loadedPath` stands in its place.
    void ForgetPreviousCastleFile(const std::string& loadedPath);
    Engine::GameObject* Spawn(const Engine::Template& tmpl, const Engine::GameObject* spawner, std::string* error);

    GameManager* _gameManager = nullptr;
    SaveManager* _saveManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Engine::Container* _container = nullptr;
    TestLevelConfig* _testLevelConfig = nullptr;
    std::shared_ptr<GameConfig> _config;
    std::shared_ptr<StarsConfig> starsConfig;

    int _currentCannonId = 0;
    CannonsSetup* _cannonsSetup = nullptr;
    BarrelsSetup* _barrelsSetup = nullptr;
    Engine::Ref<Engine::GameObject> _currentBuilding;
    Engine::Ref<Engine::GameObject> _currentEnviroment;
    /// The castle file the standing castle came from: forgotten by the asset cache when another replaces it.
    std::string _castleAssetPath;
    Engine::Subscription _healthRelay;
};

}  // namespace Corvane
