// The level map: a 3D diorama of the kingdoms, one castle per level, drawn by its own camera into a texture.
// It rebuilds the castles' states from the loaded level, counts the levels won while it is closed and plays
// them (ruins, cleared clouds, the camera's way to the current castle) the next time it opens.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
class GameObject;
class Light;
class RenderTexture;
class Transform;
}  // namespace Engine

namespace Corvane {

class GameManager;
class LevelManager;
class LevelMapBiome;
class LevelMapController;
class LightController;
class OmbrixABManager;
class SaveManager;
struct BiomeConfig;

namespace Common {
class PersistentStorage;
}

/// On the map root (templates/map/LevelMap).
class LevelMapBehaviour : public Engine::Component, public Engine::Injectable {
public:
    /// Store key of the number of levels won since the map was last opened.
    static constexpr const char* kLevelsPassedKey = "levelMap.levelsPassedWithoutMap";
    /// Store key of the flag "a biome was completed since the map was last opened".
    static constexpr const char* kBiomeUnlockedKey = "levelMap.biomeUnlocked";
    /// The level whose win unlocks the map.
    static constexpr int kUnlockLevel = 5;

    /// The map was unlocked.
    Engine::Event<> MapUnlocked;
    /// A biome was completed.
    Engine::Event<> BiomeUnlocked;
    /// The map began to open.
    Engine::Event<> Opening;
    /// The camera reached the current castle.
    Engine::Event<> Opened;
    /// The map closed.
    Engine::Event<> Closed;

    /// Authored: the map's own light.
    Engine::Light* mapLight = nullptr;
    /// Authored: the map camera.
    Engine::Camera* cam = nullptr;
    /// Authored: camera offset from a castle.
    glm::vec3 castleCamOffset{-8.0f, 10.0f, 0.0f};
    /// Authored: the marker over the current castle.
    Engine::GameObject* pointer = nullptr;
    /// Authored: the castles that bound the drag.
    std::vector<Engine::GameObject*> castles;

    void InjectFields(Engine::Injector& in) override;
    /// Attaches the map to the controller and follows the level ends.
    void Inject() override;
    /// Builds the map from the loaded level (or switches it off without biomes).
    void Awake() override;
    void OnDestroy() override;

    /// Plays the progress since the last visit and moves the camera to the current castle.
    void Open();
    /// Camera off; raises Closed.
    void Close();
    /// Camera spot of castle `castleInBiome` of the current biome.
    glm::vec3 GetCastleCameraPos(int castleInBiome) const;
    /// Camera spot that shows biome `biome` (0 for negative values).
    glm::vec3 SetBiomeCameraPos(int biome) const;
    /// Camera spot of the current castle.
    glm::vec3 GetCurrentCastleCamPos() const { return GetCastleCameraPos(_castleInBiome); }
    /// The camera draws into `texture`.
    void InitRenderTexture(const std::shared_ptr<Engine::RenderTexture>& texture);

    /// Lower drag bounds: x is world x, y is world z.
    glm::vec2 MinBounds{0.0f};
    /// Upper drag bounds: x is world x, y is world z.
    glm::vec2 MaxBounds{0.0f};
    /// True once the camera has arrived after an opening, until Close.
    bool IsOpened = false;

    /// Current biome (0-based).
    int CurrentBiome() const { return _currentBiome; }
    /// Index of the current castle in its biome (0-based).
    int CastleInBiome() const { return _castleInBiome; }
    /// Levels won since the map was last opened.
    int LevelsPassedWithoutMap() const { return _levelsPassedWithoutMap; }
    /// Whether a biome was completed since the map was last opened.
    bool IsBiomeUnlocked() const { return _biomeUnlocked; }
    /// The biomes in map order.
    const std::vector<LevelMapBiome*>& Biomes() const { return _biomes; }

private:
    void SetCurrentCastleAndBiome();
    void InitBiomes();
    void SetBounds();
    void OnLevelEnded(int level, int coins, bool succeeded);
    void StoreProgress();
    int MapSize() const;
    int MapPass() const;
    LevelMapBiome* Biome(int index) const;

    SaveManager* _saveManager = nullptr;
    GameManager* _gameManager = nullptr;
    LightController* _lightController = nullptr;
    OmbrixABManager* _ombrixAbManager = nullptr;
    LevelManager* _levelManager = nullptr;
    LevelMapController* _levelMapController = nullptr;
    Common::PersistentStorage* _storage = nullptr;

    Engine::Sequence _cameraSequence;
    std::vector<LevelMapBiome*> _biomes;
    int _currentBiome = 0;
    int _castlesPerBiome = 0;
    int _castleInBiome = 0;
    int _builtPass = -1;
    const BiomeConfig* _biomeConfig = nullptr;
    bool _biomeUnlocked = false;
    int _levelsPassedWithoutMap = 0;
    Engine::Subscription _levelEnded;
};

}  // namespace Corvane
