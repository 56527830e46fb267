// One kingdom of the level map: its castles in level order, the clouds over it until it is reached, and the
// burst of particles when it is completed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Corvane {

class LevelMapCastle;
class OmbrixABManager;

/// Authored under the map root, one per biome of the configuration, in map order.
class LevelMapBiome : public Engine::Component, public Engine::Injectable {
public:
    /// Seconds before the clouds of a newly reached biome start to fade.
    static constexpr float kUnlockDelay = 2.0f;
    /// Seconds between two castles blowing up on one opening.
    static constexpr float kBlowInterval = 1.5f;

    /// Authored: camera spot that shows the whole biome.
    Engine::GameObject* biomeCameraTransform = nullptr;
    /// Authored, optional: the cloud layer over the biome.
    Engine::GameObject* cloudsRoot = nullptr;
    /// Authored: the burst played when the biome is completed.
    Engine::ParticleSystem* explodeParticle = nullptr;

    void InjectFields(Engine::Injector& in) override;
    void OnDestroy() override;
    /// Collects castles and clouds, builds the unlock timeline and labels the castles from `level` on (it
    /// advances by one per castle); castles take the biome's map material.
    void InitVisuals(int biome, int& level);
    /// Clouds off once the biome is reached; castles before `currentLevel` (0-based) of the current biome,
    /// and every castle of earlier biomes, in ruins.
    void InitState(int currentBiome, int currentLevel);
    /// Blows up the `count` castles before `current` in turn, the most recent one last.
    void BlowUp(int current, int count, float delay);
    /// Every castle in ruins.
    void SetDestroyed();
    /// Every castle intact and the clouds back.
    void Restore();
    /// The completion burst, one second later.
    void BiomeCompleted();
    /// Fades the clouds away (after kUnlockDelay).
    void UnlockBiome();
    /// Castle `index` (0-based), or nullptr outside the biome.
    LevelMapCastle* GetCastle(int index) const;
    /// Plays the completion burst.
    void PlayExplode();

    /// Number of castles.
    int CastleCount() const { return static_cast<int>(_castles.size()); }
    /// True while the cloud layer is shown.
    bool CloudsShown() const;
    /// Index of the biome in the map.
    int Index() const { return _myBiome; }

private:
    void BuildUnlockSequence();

    OmbrixABManager* _abManager = nullptr;
    std::vector<LevelMapCastle*> _castles;
    std::vector<Engine::SpriteRenderer*> _clouds;
    Engine::Sequence _unlockSequence;
    int _myBiome = 0;
};

}  // namespace Corvane
