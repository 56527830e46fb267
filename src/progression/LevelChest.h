// Chests standing in levels: the chest that sparkles and bursts when a cannonball explodes next to it, and
// the chest icon that flies to the corner when one is acquired.
#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class PhysicsWorld;
class ParticleSystem;
class RectTransform;
}  // namespace Engine

namespace Corvane {

class ChestManager;
class GameManager;
class LevelManager;
class OmbrixABManager;
class SaveManager;
enum class GameState;
namespace UI {
class Window;
}

/// Half the width (and depth) of the room a level chest takes, its height, and half the side of the level
/// ground it needs under its middle (it may overhang a wall's top).
inline constexpr float kLevelChestHalfWidth = 0.4f;
/// Height of a level chest (lid shut).
inline constexpr float kLevelChestHeight = 0.7f;
/// Half the side of the level ground under a level chest's middle.
inline constexpr float kLevelChestSupport = 0.2f;

/// The level top of one of `castle`'s pieces nearest the castle's middle where a level chest fits and is in
/// sight of `viewpoint`, as the point the chest's base rests on; none when the castle has no such spot.
std::optional<glm::vec3> FindChestSpot(Engine::PhysicsWorld& physics, const Engine::GameObject& castle,
                                       const glm::vec3& viewpoint);

/// On a level's chest object (with its rigid body). Inert without a chest configuration or once the
/// level's chest is taken.
class ChestSpawner : public Engine::Component, public Engine::Injectable {
public:
    /// A blast reached the chest: the hit particles play, the shine stops, the lid flies open and the chest
    /// pays (ChestManager.GrantLevelChest, which raises ChestAquired), once.
    void AcquireChest();
    /// True once acquired in this round.
    bool IsAcquired() const { return _chestAcquired; }
    /// True while the chest listens for the round (configured and not taken).
    bool IsLive() const { return _live; }
    /// Before it starts: the chest moves to the spot FindChestSpot gives on `castle`, facing the cannon
    /// (and is destroyed when there is none).
    void StandOn(Engine::GameObject& castle);

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameState next);
    void Unsubscribe();

    OmbrixABManager* _abManager = nullptr;
    ChestManager* _chestManager = nullptr;
    GameManager* _gameManager = nullptr;
    LevelManager* _levelManager = nullptr;
    SaveManager* _saveManager = nullptr;
    Engine::ParticleSystem* hitParticle = nullptr;
    Engine::ParticleSystem* shineParticle = nullptr;
    Engine::Animator* _animator = nullptr;
    Engine::Ref<Engine::GameObject> _castle;
    bool _chestAcquired = false;
    bool _live = false;
    Engine::Subscription _stateChanged, _unloading;
};

/// A chest icon on a window: when a level chest is acquired it pops up, flies off and fades out.
class ChestView : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the icon's rect.
    Engine::RectTransform* imageRect = nullptr;
    /// Authored: the icon.
    Engine::Image* image = nullptr;

    /// Opens the window and plays the flight.
    void ChestAquired();
    /// Closes the window, hides the icon and puts it back at the origin.
    void Reset();

    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    ChestManager* _chestManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    UI::Window* _window = nullptr;
    Engine::Sequence _showSequence;
    Engine::Subscription _acquired;
};

}  // namespace Corvane
