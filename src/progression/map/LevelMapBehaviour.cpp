/*
 * Runs the level map from the loaded level and from two stored values, the count of won levels not
 * yet shown and a biome-completed flag. Awake turns the loaded level into a biome and castle index
 * and sets the biomes up to match. Wins reported by the game manager then update the stored
 * values. Open uses them to choose the camera's route and the castles to blow up, then clears and
 * stores them. Without a usable biome configuration `_biomeConfig` stays null, and opening and win
 * counting return early.
 */
#include "progression/map/LevelMapBehaviour.h"

#include <algorithm>
#include <limits>

#include "common/storage/PersistentStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "environment/BiomeConfig.h"
#include "environment/LightController.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"
#include "progression/map/LevelMapBiome.h"
#include "progression/map/LevelMapCastle.h"
#include "progression/map/LevelMapController.h"

BB_REFLECT(Corvane::LevelMapBehaviour) {
    using M = Corvane::LevelMapBehaviour;
    t.Field("mapLight", &M::mapLight).Field("cam", &M::cam).Field("castleCamOffset", &M::castleCamOffset);
    t.Field("pointer", &M::pointer).Field("castles", &M::castles);
}

namespace Corvane {

namespace {
/// Delay before the camera leaves its start spot on an opening with progress to show.
constexpr float kMapCameraDelay = 1.7f;
/// Delay of the last leg when the camera passes the previous castle first.
constexpr float kMapCameraSecondLegDelay = 2.9f;
/// Seconds of one camera leg.
constexpr float kMapCameraLeg = 1.0f;
/// Height of the marker above the current castle's top.
constexpr float kMapPointerHeight = 1.5f;
}  // namespace

void LevelMapBehaviour::InjectFields(Engine::Injector& in) {
    in.Get(_saveManager);
    in.Get(_gameManager);
    in.Get(_lightController);
    in.Get(_ombrixAbManager);
    in.Get(_levelManager);
    in.Get(_levelMapController);
    in.Get(_storage);
}

void LevelMapBehaviour::Inject() {
    // The controller gets its view before the configuration check, so it can reach the map and
    // pass on its events even when there are no biomes.
    _levelMapController->AttachView(*this);
    const auto& config = _ombrixAbManager->GetCurrentConfig();
    if (!config || !config->biomeConfig) return;
    // The callback captures `this`, so the subscription is held in a member and reset in
    // OnDestroy. A win that arrives before Awake has set `_biomeConfig` is ignored by
    // OnLevelEnded.
    _levelEnded = _gameManager->OnLevelEnded.Subscribe(
        [this](int level, int coins, bool succeeded) { OnLevelEnded(level, coins, succeeded); });
}

void LevelMapBehaviour::OnDestroy() {
    _levelEnded.Reset();
    _cameraSequence.Kill();
    // Tweens aimed at the camera's transform are killed apart from the sequence, so that none goes
    // on moving the camera once the map is gone.
    if (cam) Engine::TweenManager::Of(GetWorld()).Kill(&cam->GetTransform());
}

void LevelMapBehaviour::Awake() {
    const auto& config = _ombrixAbManager->GetCurrentConfig();
    // A positive castle count is required here because later code divides by it and takes
    // remainders with it.
    if (!config || !config->biomeConfig || config->biomeConfig->castlesPerBiome <= 0 ||
        config->biomeConfig->biomes.empty()) {
        Close();
        return;
    }
    // A borrowed pointer: the configuration keeps ownership and has to outlive this map.
    _biomeConfig = config->biomeConfig.get();
    if (mapLight) {
        _lightController->MapLight = mapLight;
        mapLight->GetGameObject().SetActive(false);  // the play light is on until the map opens
    }
    _castlesPerBiome = _biomeConfig->castlesPerBiome;
    // The progress not yet shown survives a restart (it used to live only in memory).
    _levelsPassedWithoutMap = std::max(0, _storage->GetInt(kLevelsPassedKey, 0));
    _biomeUnlocked = _storage->GetBool(kBiomeUnlockedKey, false);
    // The order matters: InitBiomes reads the current biome and castle computed here, as well as
    // the two stored values loaded just above.
    SetCurrentCastleAndBiome();
    InitBiomes();
    SetBounds();
    IsOpened = false;
}

// Number of levels in one full pass through the map, or 0 before Awake has accepted a
// configuration. Callers treat 0 as "no map".
int LevelMapBehaviour::MapSize() const {
    return _biomeConfig ? _castlesPerBiome * static_cast<int>(_biomeConfig->biomes.size()) : 0;
}

// Number of full passes finished before the loaded level. With 20 castles on the map, levels 1 to
// 20 give 0 and level 21 gives (21 - 1) / 20 = 1.
int LevelMapBehaviour::MapPass() const {
    const int total = MapSize();
    return total > 0 ? (std::max(1, _levelManager->loadedLevel) - 1) / total : 0;
}

LevelMapBiome* LevelMapBehaviour::Biome(int index) const {
    if (index < 0 || index >= static_cast<int>(_biomes.size())) return nullptr;
    return _biomes[static_cast<size_t>(index)];
}

void LevelMapBehaviour::SetCurrentCastleAndBiome() {
    const int total = MapSize();
    if (total <= 0) return;
    const int level = std::max(1, _levelManager->loadedLevel);
    // Levels beyond the map wrap round to its start. With 4 biomes of 5 castles, level 23 becomes
    // 22 % 20 + 1 = 3, which is biome 0, castle 2; level 20 stays 20 and gives biome 3, castle 4.
    const int cycled = (level - 1) % total + 1;
    _currentBiome = (cycled - 1) / _castlesPerBiome;
    _castleInBiome = cycled - 1 - _currentBiome * _castlesPerBiome;
}

void LevelMapBehaviour::InitBiomes() {
    _biomes.clear();
    GetGameObject().GetComponentsInChildren(_biomes, true);
    // Remembered so that Open can tell when the loaded level has moved to another pass and the
    // labels need rebuilding.
    _builtPass = MapPass();
    // Labels run on across passes: with 20 castles the second pass starts at 20 * 1 + 1 = 21.
    // InitVisuals takes `label` by reference and advances it, so the biomes have to be visited in
    // map order.
    int label = MapSize() * _builtPass + 1;
    for (size_t i = 0; i < _biomes.size(); ++i) {
        _biomes[i]->InitVisuals(static_cast<int>(i), label);
        _biomes[i]->InitState(_currentBiome, _castleInBiome);
    }
    // What the next opening will show is not shown yet (also after a restart): a newly reached kingdom keeps
    // its clouds, and castles won since the last visit stand until they blow up.
    if (LevelMapBiome* current = Biome(_currentBiome); current && _biomeUnlocked && _currentBiome > 0)
        current->InitState(_currentBiome - 1, 0);
    // With current castle 4 and 2 wins not yet shown, castles 2 and 3 are made intact again, the
    // same two that BlowUp brings down at the next opening. The start is held at 0 when the count
    // reaches back past the biome's first castle.
    if (LevelMapBiome* current = Biome(_currentBiome))
        for (int k = std::max(0, _castleInBiome - _levelsPassedWithoutMap); k < _castleInBiome; ++k)
            if (LevelMapCastle* castle = current->GetCastle(k)) castle->SetAsNew();
}

void LevelMapBehaviour::SetBounds() {
    if (castles.empty()) return;
    // Starting from the opposite extremes lets the first castle replace both corners. `lowest()`
    // is needed for the upper one, since `min()` of a float is a small positive number.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Engine::GameObject* castle : castles) {
        if (!castle) continue;
        const glm::vec3 p = castle->GetTransform().GetPosition();
        lo = glm::min(lo, glm::vec2(p.x, p.z));
        hi = glm::max(hi, glm::vec2(p.x, p.z));
    }
    const glm::vec2 offset(castleCamOffset.x, castleCamOffset.z);
    // The bounds limit the camera, not the castles, hence the offset. Castles from x = 0 to x = 40
    // with an x offset of -8 give camera bounds from -8 to 32.
    MinBounds = lo + offset;
    MaxBounds = hi + offset;
}

void LevelMapBehaviour::StoreProgress() {
    _storage->SetInt(kLevelsPassedKey, _levelsPassedWithoutMap);
    _storage->SetBool(kBiomeUnlockedKey, _biomeUnlocked);
}

// Counts a won level for the next opening. Lost levels, and wins without a usable configuration,
// change nothing.
void LevelMapBehaviour::OnLevelEnded(int level, int /*coins*/, bool succeeded) {
    if (!succeeded || !_biomeConfig) return;
    _levelsPassedWithoutMap += 1;
    if (level == MapSize())
        if (LevelMapBiome* biome = Biome(_currentBiome)) biome->Restore();
    // With five castles per biome, level 10 ends a biome (10 % 5 = 0). Its castles fall at once,
    // so the counter returns to 0 and leaves no castle of that biome for BlowUp. The values are
    // stored before BiomeUnlocked is raised, so listeners run with the progress already saved.
    if (level % _castlesPerBiome == 0) {
        _biomeUnlocked = true;
        if (LevelMapBiome* biome = Biome(_currentBiome)) biome->SetDestroyed();
        _levelsPassedWithoutMap = 0;
        StoreProgress();
        BiomeUnlocked();
    } else {
        StoreProgress();
    }
    if (level == kUnlockLevel) MapUnlocked();
}

// The height is taken from the map root, so the camera stays level over castles of different
// heights. With the default offset, a castle at (20, 3, 12) and a root at height 0 give (12, 10,
// 12). An index outside the biome is clamped, and a missing biome or castle falls back to the
// root's position.
glm::vec3 LevelMapBehaviour::GetCastleCameraPos(int castleInBiome) const {
    const glm::vec3 root = GetTransform().GetPosition();
    glm::vec3 castle = root;
    if (const LevelMapBiome* biome = Biome(_currentBiome))
        if (const LevelMapCastle* c = biome->GetCastle(std::clamp(castleInBiome, 0, std::max(0, biome->CastleCount() - 1))))
            castle = c->GetTransform().GetPosition();
    return {castleCamOffset.x + castle.x, castleCamOffset.y + root.y, castle.z};
}

// Only computes a position; the caller moves the camera. A biome that doesn't exist or has no
// authored camera spot gives the current castle's spot instead.
glm::vec3 LevelMapBehaviour::SetBiomeCameraPos(int biome) const {
    const LevelMapBiome* b = Biome(std::max(biome, 0));
    if (!b || !b->biomeCameraTransform) return GetCurrentCastleCamPos();
    return b->biomeCameraTransform->GetTransform().GetPosition();
}

void LevelMapBehaviour::InitRenderTexture(const std::shared_ptr<Engine::RenderTexture>& texture) {
    if (cam) cam->targetTexture = texture;
}

// Chooses the camera's route from the stored progress, places the marker and starts the
// explosions. The flag and the counter are cleared only after use, because a rebuild by InitBiomes
// reads them too.
void LevelMapBehaviour::Open() {
    if (!_biomeConfig || !cam) return;
    Opening();
    _saveManager->SetLevelMapOpened(true);
    SetCurrentCastleAndBiome();
    // A new pass through the map relabels the castles and rebuilds their states.
    if (MapPass() != _builtPass) InitBiomes();

    auto& tweens = Engine::TweenManager::Of(GetWorld());
    Engine::Transform& camera = cam->GetTransform();
    // An earlier opening may still be moving the camera; two moves at once would fight over its
    // position.
    tweens.Kill(&camera);
    _cameraSequence.Kill();
    _cameraSequence = tweens.NewSequence();
    const int n = _levelsPassedWithoutMap;
    const glm::vec3 target = GetCurrentCastleCamPos();
    // A completed biome takes precedence over the win counter for the route: the camera starts on
    // the previous biome and flies to the current castle. In biome 0, reached after a wrap, there
    // is no previous biome to celebrate, and the index -1 is read as 0.
    if (_biomeUnlocked) {
        if (_currentBiome > 0) {
            if (LevelMapBiome* previous = Biome(_currentBiome - 1)) previous->BiomeCompleted();
            if (LevelMapBiome* current = Biome(_currentBiome)) current->UnlockBiome();
        }
        camera.SetPosition(SetBiomeCameraPos(_currentBiome - 1));
        _cameraSequence.Insert(kMapCameraDelay, Engine::Tweens::Move(tweens, camera, target, kMapCameraLeg));
        _biomeUnlocked = false;
    } else {
        float lastLegDelay = 0.0f;
        // Without news the camera is already at its target, but the last move is still inserted.
        // The sequence therefore lasts one leg, and Opened is raised when it completes, as on the
        // other routes.
        if (n == 0) {
            camera.SetPosition(target);
        } else if (n == 1) {
            camera.SetPosition(GetCastleCameraPos(_castleInBiome - 1));
            lastLegDelay = kMapCameraDelay;
        } else {
            // With two or more wins the camera starts on the whole biome, moves to the last beaten
            // castle from 1.7 to 2.7 seconds, and goes on to the current one from 2.9 to 3.9
            // seconds.
            camera.SetPosition(SetBiomeCameraPos(_currentBiome));
            _cameraSequence.Insert(kMapCameraDelay, Engine::Tweens::Move(tweens, camera, GetCastleCameraPos(_castleInBiome - 1),
                                                                         kMapCameraLeg));
            lastLegDelay = kMapCameraSecondLegDelay;
        }
        _cameraSequence.Insert(lastLegDelay, Engine::Tweens::Move(tweens, camera, target, kMapCameraLeg));
    }
    _cameraSequence.OnComplete([this] {
        // Set before the event, so listeners to Opened already see the map as open.
        IsOpened = true;
        Opened();
    });
    _cameraSequence.SetLink(GetGameObject());

    if (pointer)
        if (const LevelMapBiome* biome = Biome(_currentBiome))
            if (const LevelMapCastle* castle = biome->GetCastle(_castleInBiome)) {
                glm::vec3 spot = castle->GetTransform().GetPosition();
                // Starting from the castle's own height gives a castle without renderers a marker
                // too. A renderer centred at height 2 with a vertical extent of 1 tops out at 3,
                // which puts the marker at 4.5.
                float top = spot.y;
                std::vector<Engine::MeshRenderer*> renderers;
                castle->GetGameObject().GetComponentsInChildren(renderers);
                for (const Engine::MeshRenderer* r : renderers) top = std::max(top, r->GetBounds().center.y + r->GetBounds().extents.y);
                spot.y = top + kMapPointerHeight;
                pointer->GetTransform().SetPosition(spot);
            }
    cam->GetGameObject().SetActive(true);
    // The last beaten castle falls later than the others: with one win after 1 second, with more
    // after 1 + 1.5 = 2.5 seconds, while the camera is on its way to it.
    if (n > 0)
        if (LevelMapBiome* current = Biome(_currentBiome)) current->BlowUp(_castleInBiome, n, 1.0f);
    // Cleared and stored as soon as the animations are started, so news that has begun to play
    // isn't counted again at the next opening.
    _levelsPassedWithoutMap = 0;
    StoreProgress();
}

void LevelMapBehaviour::Close() {
    if (cam) cam->GetGameObject().SetActive(false);
    IsOpened = false;
    Closed();
}

}  // namespace Corvane
