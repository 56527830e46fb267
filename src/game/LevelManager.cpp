/*
 * Chooses castle, environment, cannon placement, materials and sky from a level number, and
 * replaces the loaded level with the chosen one. The number is first mapped to a configuration
 * entry, with boss levels served from their own lists; the two templates are then loaded and
 * handed to the LoadLevel overload that destroys the old objects and spawns the environment, then
 * the castle. Cannons and castle root register through the Init methods, and the cannon is picked
 * once both are known. loadedLevel is shared by the cannon, budget, biome and sky lookups, so it
 * has to be set before the spawn.
 */
#include "game/LevelManager.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "destruction/BarrelsSetup.h"
#include "destruction/DestructibleObjectRoot.h"
#include "destruction/ExplosiveBarrel.h"
#include "environment/SharedTerrainMaterialSource.h"
#include "game/CastleSpawner.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"
#include "shooting/CannonSetup.h"
#include "shooting/CannonsSetup.h"

BB_REFLECT(Corvane::LevelManager) {}

namespace Corvane {
namespace {
const std::string& Stem(const Engine::GameObject* obj) {
    // Static because the function returns a reference, which a local string would leave dangling.
    static const std::string none = "(none)";
    return obj ? obj->GetName() : none;
}
bool EndsWith(const std::string& text, const std::string& suffix) {
    // The length test comes first because the sizes are unsigned: a suffix longer than the text
    // would make the subtraction wrap round to a huge offset. An empty suffix matches any text.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
std::shared_ptr<Engine::Template> LoadTemplate(const std::string& path, std::string& error) {
    return Engine::Resources::Load<Engine::Template>(path, &error);
}
}  // namespace

void LevelManager::InjectFields(Engine::Injector& in) {
    in.Get(_saveManager);
    in.Get(_abManager);
    in.Get(_container);
    in.Optional(_testLevelConfig);
}

void LevelManager::Inject() {
    loadedLevel = _saveManager->CurrentLevel();
    _config = _abManager->GetCurrentConfig();
    if (_config) starsConfig = _config->starsConfig;
}

void LevelManager::Start() {
    if (!_testLevelConfig) {
        LoadLevel(_saveManager->CurrentLevel());
        return;
    }
    if (_testLevelConfig->enviro && _testLevelConfig->building)
        LoadLevel(*_testLevelConfig->enviro, *_testLevelConfig->building);
    // Comes after the load so that the test cannon replaces a pick made by InitCannonsSetup or
    // InitTargetObject meanwhile. It has no effect until a cannons setup is registered.
    PickCannon(_testLevelConfig->cannon);
}

// ---------------------------------------------------------------- level content

int LevelManager::ContentLevel(int level) const {
    // Boss levels do not use up slots of the ordinary lists.
    const int interval = _config && _config->bossConfig ? _config->bossConfig->levelsInterval : 0;
    // Integer division counts the boss levels passed so far. With an interval of 5, level 4 stays
    // 4, level 6 becomes 6 - 1 = 5 and level 11 becomes 11 - 2 = 9. Callers handle boss levels
    // first, since level 5 would map to 4, the slot of level 4.
    return interval > 0 ? level - level / interval : level;
}

// A true result implies that _config and its bossConfig exist; GetCannonballsCount and PickCannon
// rely on this when they dereference both without a test of their own.
bool LevelManager::IsBossLevel(int level) const {
    return _config && _config->bossConfig && _config->bossConfig->IsBossLevel(level);
}

const BuildingData* LevelManager::GetBuildingData(int level) const {
    if (!_config) return nullptr;
    const LevelsConfig* lists = IsBossLevel(level) ? _config->bossConfig.get() : _config->levelsConfig.get();
    // The lookup below returns a reference and so cannot report "none"; an empty list has to be
    // caught here. The pointer handed out refers to configuration data the caller does not own.
    if (!lists || lists->castles.empty()) return nullptr;
    return &lists->GetBuildingData(IsBossLevel(level) ? level : ContentLevel(level));
}

const EnviroData* LevelManager::GetEnviromentData(int level) const {
    if (!_config) return nullptr;
    const LevelsConfig* lists = IsBossLevel(level) ? _config->bossConfig.get() : _config->levelsConfig.get();
    if (!lists || lists->castles.empty() || lists->enviros.empty()) return nullptr;
    return &lists->GetEnviromentData(IsBossLevel(level) ? level : ContentLevel(level));
}

CannonballsCount LevelManager::GetCannonballsCount() const {
    if (_testLevelConfig) return _testLevelConfig->cannonBalls;
    const BuildingData* building = GetBuildingData(loadedLevel);
    // A missing castle entry yields all zeros, so a level started this way has no cannonballs.
    if (!building || building->cannonballsCount.empty()) return {};
    if (IsBossLevel()) return _config->bossConfig->GetBossCannonballsForCannon(*building, loadedLevel);
    // The entry follows the level number itself, not the level less boss levels that the placement uses.
    return _config->levelsConfig->GetCannonballsForCannon(*building, loadedLevel);
}

std::shared_ptr<Engine::Material> LevelManager::GetBricksMaterial(int level) const {
    if (!_config || !_config->castleMaterialsConfig) return nullptr;
    const BossConfig* boss = _config->bossConfig.get();
    // Boss levels take up a slot in the castle materials unless they have a material of their own.
    // With an interval of 5, level 6 asks for material 6 without a boss material, and for 5 with
    // one.
    if (!boss || !boss->material) return _config->castleMaterialsConfig->GetBricksMaterial(level);
    if (IsBossLevel(level)) return boss->material;
    return _config->castleMaterialsConfig->GetBricksMaterial(ContentLevel(level));
}

int LevelManager::GetBiomeId() const {
    if (!_config || !_config->biomeConfig) return 0;
    const int per = _config->biomeConfig->castlesPerBiome;
    const int total = per * static_cast<int>(_config->biomeConfig->biomes.size());
    if (per <= 0 || total <= 0) return 0;
    // Levels count from 1 and the biomes repeat after the last one. With 3 castles per biome and 4
    // biomes, total is 12: level 7 stays 7 and gives 6 / 3 = biome 2, while level 13 wraps to 1
    // and gives biome 0.
    const int cycled = (loadedLevel - 1) % total + 1;
    return (cycled - 1) / per;
}

// ---------------------------------------------------------------- placement

CannonSetup* LevelManager::PickCannon() {
    if (!_cannonsSetup || !_config) return nullptr;
    int id = 0;
    if (IsBossLevel())
        id = _config->bossConfig->GetBossCannonId(loadedLevel);
    else if (_config->levelsConfig)
        id = _config->levelsConfig->GetCannonId(ContentLevel(loadedLevel));
    return PickCannon(id);
}

CannonSetup* LevelManager::PickCannon(int cannonId) {
    if (!_cannonsSetup) return nullptr;
    // The first bosses of several boss combinations get a negative id; they use the first placement.
    _currentCannonId = std::max(0, cannonId);
    const auto& placements = _cannonsSetup->Cannons();
    if (placements.empty()) return nullptr;
    // Ids beyond the list wrap round: id 7 with 5 placements uses index 2. _currentCannonId keeps
    // the unwrapped 7.
    currentCannon = placements[static_cast<size_t>(_currentCannonId) % placements.size()];
    OnCannonPicked(currentCannon);
    return currentCannon;
}

// ---------------------------------------------------------------- registration

void LevelManager::InitCannonsSetup(CannonsSetup* setup) {
    _cannonsSetup = setup;
    // Cannons and castle may register in either order. If the castle came first, the pick happens
    // here; otherwise InitTargetObject makes it, as its own PickCannon call returns null while no
    // setup is known.
    if (targetObject) PickCannon();
}

void LevelManager::InitTargetObject(DestructibleObjectRoot* root) {
    targetObject = root;
    // Assigning the new subscription replaces the one to the previous root, so health changes are
    // relayed from the current castle. A null root leaves an empty subscription.
    _healthRelay = root ? root->onHealthChanged.Subscribe([this](float health) { OnTargetObjectHealthChanged(health); })
                        : Engine::Subscription();
    PickCannon();
    OnTargetObjectChanged(root);
}

void LevelManager::SetUpFrenzyTargetGroup(const std::vector<Engine::Transform*>& targets) { OnFrenzyTargetGroup(targets); }

void LevelManager::SetTerrainMaterialChange(std::shared_ptr<Engine::Material> material) {
    sharedTerrainMaterial = std::move(material);
}

void LevelManager::InitBarrels() {
    if (!_config) return;
    // The presence of levelsConfig decides who supplies the barrels: the registered barrels setup
    // with it, the current cannon placement without it. GetNearestBarrel has to search the same
    // set.
    if (!_config->levelsConfig) {
        if (currentCannon) OnBarrelsInitialized(currentCannon->InitBarrels(kBarrelsCount));
    } else if (_barrelsSetup) {
        OnBarrelsInitialized(_barrelsSetup->InitBarrels(kBarrelsCount));
    }
}

ExplosiveBarrel* LevelManager::GetNearestBarrel(const ExplosiveBarrel* main) const {
    // The barrels chosen at level start: the castle's when it registered them, else the placement's.
    const std::vector<ExplosiveBarrel*>* chosen = nullptr;
    if (_config && _config->levelsConfig && _barrelsSetup)
        chosen = &_barrelsSetup->currentBarrels();
    else if (currentCannon)
        chosen = &currentCannon->currentBarels;
    if (!chosen || !main) return nullptr;
    const glm::vec3 from = main->GetTransform().GetPosition();
    ExplosiveBarrel* nearest = nullptr;
    float best = 0.0f;
    for (ExplosiveBarrel* barrel : *chosen) {
        if (barrel == main || !barrel->IsEnabled() || !barrel->GetGameObject().ActiveInHierarchy()) continue;
        const glm::vec3 d = barrel->GetTransform().GetPosition() - from;
        // Squared distance gives the same order without a square root: an offset of (3, 4, 0)
        // scores 25 and beats (0, 0, 6) with 36. On a tie the earlier barrel stays, and with no
        // other active barrel the result is null.
        const float distance = glm::dot(d, d);
        if (!nearest || distance < best) {
            nearest = barrel;
            best = distance;
        }
    }
    return nearest;
}

void LevelManager::SetLookAtObject(Engine::Transform* lookAt) {
    lookAtObject = lookAt;
    OnLookAtObjectChanged(lookAt);
}

// ---------------------------------------------------------------- loading

void LevelManager::LoadLevel(int level) {
    if (_testLevelConfig && _testLevelConfig->onlyOneLevel) {
        if (_testLevelConfig->testLevel) loadedLevel = _testLevelConfig->testedLevel;
        if (_testLevelConfig->enviro && _testLevelConfig->building)
            LoadLevel(*_testLevelConfig->enviro, *_testLevelConfig->building);
        return;
    }
    const EnviroData* enviro = GetEnviromentData(level);
    const BuildingData* building = GetBuildingData(level);
    if (!enviro || !building) {
        Engine::Log::Error("Level " + std::to_string(level) + " has no castle or environment to load");
        return;
    }
    std::string error;
    auto enviroTemplate = LoadTemplate(enviro->enviroPath, error);
    // The castle is not tried once the environment has failed, so error still describes the first
    // failure.
    auto buildingTemplate = enviroTemplate ? LoadTemplate(building->buildingPath, error) : nullptr;
    if (!enviroTemplate || !buildingTemplate) {
        OnLevelLoadFailed(error);  // the loader has logged which file and field failed
        return;
    }
    // Changed only after both templates have loaded, so a failure up to here leaves the old level
    // standing under its own number. It must precede the spawn, because a castle registering
    // itself makes PickCannon read loadedLevel, as do the sky setup and OnLevelLoaded.
    loadedLevel = level;
    LoadLevel(*enviroTemplate, *buildingTemplate);
}

void LevelManager::LoadLevel(int level, std::function<void()> onComplete) {
    // These point into the level about to be replaced and are dropped first, so new cannons and a
    // new castle root have to register again. onComplete runs after a failed load as well.
    _cannonsSetup = nullptr;
    currentCannon = nullptr;
    _healthRelay.Reset();
    targetObject = nullptr;
    LoadLevel(level);
    if (onComplete) onComplete();
}

void LevelManager::LoadLevel(const std::string& castleName, const std::string& enviromentName) {
    const LevelsConfig* lists = _config ? _config->levelsConfig.get() : nullptr;
    const BuildingData* castle = nullptr;
    const EnviroData* enviro = nullptr;
    if (lists) {
        // Names match as path endings and the first entry that fits wins, so "Fort" also finds a
        // path ending in "OldFort" if that is listed earlier. loadedLevel is left as it was.
        for (const BuildingData& b : lists->castles)
            if (!castle && EndsWith(b.buildingPath, castleName)) castle = &b;
        for (const EnviroData& e : lists->enviros)
            if (!enviro && EndsWith(e.enviroPath, enviromentName)) enviro = &e;
    }
    if (!castle) {
        Engine::Log::Error("Could Not Find Castle " + castleName);
        return;
    }
    if (!enviro) {
        Engine::Log::Error("Could Not Find Enviroment " + enviromentName);
        return;
    }
    std::string error;
    auto enviroTemplate = LoadTemplate(enviro->enviroPath, error);
    auto buildingTemplate = enviroTemplate ? LoadTemplate(castle->buildingPath, error) : nullptr;
    if (enviroTemplate && buildingTemplate)
        LoadLevel(*enviroTemplate, *buildingTemplate);
    else
        OnLevelLoadFailed(error);
}

void LevelManager::LoadCurrentLevel() {
    // Inject sets loadedLevel to the saved level, so this does nothing until the saved level and
    // the loaded one differ.
    if (_saveManager->CurrentLevel() != loadedLevel) LoadLevel(_saveManager->CurrentLevel());
}

Engine::GameObject* LevelManager::Spawn(const Engine::Template& tmpl, const Engine::GameObject* spawner,
                                        std::string* error) {
    Engine::InstantiateParams params;
    // Without a spawner the default placement of InstantiateParams applies. Only position and
    // rotation are taken over, so scaling the marker has no effect on the castle.
    if (spawner) {
        params.position = spawner->GetTransform().GetPosition();
        params.rotation = spawner->GetTransform().GetRotation();
    }
    return _container->Instantiate(GetWorld(), tmpl, params, error);
}

void LevelManager::LoadLevel(const Engine::Template& enviroTemplate, const Engine::Template& buildingTemplate,
                             std::function<void()> callback) {
    Engine::World& world = GetWorld();
    lookAtObject = nullptr;
    if (Engine::GameObject* castle = _currentBuilding.Get()) {
        // Raised while the old castle still exists, so that GameManager leaves Aiming before the
        // objects go. On the first load there is no castle and no event.
        OnLevelUnloading();
        _barrelsSetup = nullptr;
        world.DestroyImmediate(*castle);
    }
    _currentBuilding.Reset();
    if (Engine::GameObject* enviro = _currentEnviroment.Get()) world.DestroyImmediate(*enviro);
    _currentEnviroment.Reset();
    if (Engine::Scene* own = GetGameObject().GetScene()) world.SetActiveScene(*own);

    // The terrain material is known before the environment's components are injected, as they may read it.
    Engine::InstantiateParams enviroParams;
    enviroParams.injector = [this](Engine::GameObject& root) {
        if (auto* source = root.GetComponentInChildren<SharedTerrainMaterialSource>(true))
            if (auto* renderer = source->GetComponent<Engine::MeshRenderer>())
                sharedTerrainMaterial = renderer->GetSharedMaterial();
        // The environment is created with Engine::Instantiate and not through the container as the
        // castle is, so this hook has to inject its objects itself.
        _container->InjectGameObject(root);
    };
    std::string error;
    Engine::GameObject* enviro = Engine::Instantiate(world, enviroTemplate, enviroParams, &error);
    _currentEnviroment = enviro;
    if (!enviro) {
        OnLevelLoadFailed(error);  // the loader has logged the file and field
        return;
    }

    // The search includes inactive objects because a CastleSpawner switches its own object off in
    // Awake and would be missed otherwise.
    CastleSpawner* spawner = enviro->GetComponentInChildren<CastleSpawner>(true);
    if (spawner) spawner->GetGameObject().SetActive(false);
    Engine::GameObject* castle = Spawn(buildingTemplate, spawner ? &spawner->GetGameObject() : nullptr, &error);
    _currentBuilding = castle;
    ForgetPreviousCastleFile(buildingTemplate.path);
    if (!castle) {
        // No half level: the environment goes too, and the game is told so it can return to the menu.
        world.DestroyImmediate(*enviro);
        _currentEnviroment.Reset();
        OnLevelLoadFailed(error);
        return;
    }

    // The sky is set before OnLevelLoaded, so listeners find the level complete. GameManager
    // answers that event by going to the menu, and callback runs after it; the failure paths above
    // return without calling it.
    SetupCastleSkybox();
    OnLevelLoaded(loadedLevel);
    if (callback) callback();
}

void LevelManager::ForgetPreviousCastleFile(const std::string& loadedPath) {
    // A parsed castle file is several megabytes and a castle seldom returns soon: keeping every one seen
    // grew the game by about a megabyte a level until all had been played. A file can be read again; a
    // castle put into the cache by code cannot, so only files are forgotten.
    if (!_castleAssetPath.empty() && _castleAssetPath != loadedPath && Engine::Resources::Exists(_castleAssetPath))
        Engine::Resources::Unload(_castleAssetPath);
    // Recorded after the comparison, so reloading the same castle keeps its file cached and the
    // next different castle releases it.
    _castleAssetPath = loadedPath;
}

void LevelManager::SetupCastleSkybox() {
    if (!_config) return;
    if (_config->biomeConfig && !_config->biomeConfig->biomes.empty()) {
        const auto& biomes = _config->biomeConfig->biomes;
        Engine::RenderSettings::skybox = biomes[static_cast<size_t>(GetBiomeId()) % biomes.size()].skyMat;
        return;
    }
    const LevelsConfig* lists = _config->levelsConfig.get();
    if (!lists || lists->castles.empty() || lists->enviros.empty()) return;
    const auto& sky = lists->GetEnviromentData(loadedLevel).skyboxMaterial;
    // An environment without a sky of its own falls back to the shared default.
    Engine::RenderSettings::skybox = sky ? sky : lists->defaultSkyboxMaterial;
}

// ---------------------------------------------------------------- developer logs

void LevelManager::LogCurrentCastleName() const {
    Engine::Log::Info("CURRENT CASTLE IS: " + Stem(_currentBuilding.Get()));
}

void LevelManager::LogCurrentEnviromentName() const {
    Engine::Log::Info("CURRENT ENVIROMENT IS: " + Stem(_currentEnviroment.Get()));
}

void LevelManager::LogCurrentCannonName() const {
    const Engine::GameObject* placement = currentCannon ? &currentCannon->GetGameObject() : nullptr;
    // The id is logged before wrapping, so with 5 placements id 7 appears beside the name of the
    // placement at index 2.
    Engine::Log::Info("CURRENT CANNON ID: " + std::to_string(_currentCannonId) + ", NAME: " + Stem(placement));
}

}  // namespace Corvane
