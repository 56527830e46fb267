// One castle of the level map: intact or in ruins, crowned on boss levels, blown up when its level is won, with
// its level's number beside it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Engine {
class GameObject;
class Label;
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Corvane {

class OmbrixABManager;

/// Authored under a LevelMapBiome, one per level of the biome.
class LevelMapCastle : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the ruins model.
    Engine::GameObject* destroyed = nullptr;
    /// Authored: the intact model.
    Engine::GameObject* normal = nullptr;
    /// Authored: the crown of a boss castle.
    Engine::GameObject* crown = nullptr;
    /// Authored, optional: the label that shows the castle's level number.
    Engine::Label* number = nullptr;

    void InjectFields(Engine::Injector& in) override;
    void OnDestroy() override;
    /// Labels the castle with its level (also on its number label); the crown shows on boss levels.
    void InitLevel(int level);
    /// Collects the renderer and particles and gives the intact model the biome's map material.
    void InitVisuals(const std::shared_ptr<Engine::Material>& material);
    /// Intact when `isNormal`, in ruins otherwise.
    void InitState(bool isNormal);
    /// Blow() after `delay` seconds, or at once when `delay` <= 0.
    void BlowUp(float delay);
    /// Plays the castle's particles and leaves it in ruins.
    void Blow();
    /// In ruins.
    void SetAsDestro() { InitState(false); }
    /// Intact.
    void SetAsNew() { InitState(true); }

    /// The level this castle stands for.
    int Level() const { return _level; }
    /// True while the intact model shows.
    bool IsIntact() const;
    /// True while the crown shows.
    bool IsCrowned() const;

private:
    void Collect();

    OmbrixABManager* _abManager = nullptr;
    Engine::MeshRenderer* _normalCastleVisual = nullptr;
    std::vector<Engine::ParticleSystem*> _particleSystems;
    int _level = 0;
    bool _collected = false;
};

}  // namespace Corvane
