// The top of a castle: health from broken pieces, the destroyed and movement-ended signals, rebuild in place.
#pragma once

#include <vector>

#include "destruction/IRestorable.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Transform;
}

namespace Corvane {

class DestructibleCache;
class DestructibleObjectElement;
class GameManager;
class LevelManager;
class OmbrixABManager;
enum class GameState;

/// One per castle. Health is the share of unbroken pieces above the castle's threshold, scaled to 0..1.
class DestructibleObjectRoot : public Engine::Component, public Engine::Injectable {
public:
    /// The most recently created castle root still alive (null when none).
    static DestructibleObjectRoot* Instance;

    /// Raised with Health whenever health is re-evaluated.
    Engine::Event<float> onHealthChanged;
    /// Raised once when Health reaches 0 (again only after a rebuild).
    static Engine::Event<DestructibleObjectRoot*> onObjectDestroyed;
    /// Raised when the destruction of a shot has come to rest.
    static Engine::Event<> onMovementEnded;

    /// Every active IRestorable in the castle (pieces, barrels, knights, throne), gathered at injection.
    std::vector<IRestorable*> restorableElements;
    /// Every active piece in the castle, gathered at injection.
    std::vector<DestructibleObjectElement*> elements;
    /// Fraction of unbroken pieces at which the castle counts as destroyed (authored per castle).
    float minHealthTreshold = 0.6f;
    /// onObjectDestroyed was raised since the last rebuild.
    bool IsDestroyed = false;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Number of pieces.
    float maxHealth() const { return _maxHealth; }
    /// Pieces not yet broken.
    float CurrentHealth() const { return _currentHealth; }
    /// 1 for an intact castle, 0 once the share of unbroken pieces has fallen to the effective threshold.
    float Health() const;
    /// The point cameras look at: the CameraLookAt marker's transform, else the root's own.
    Engine::Transform* pivot() const { return _pivot; }
    /// True while a shot's destruction is in progress.
    bool IsMoving() const { return _isMoving; }
    /// True opens (or, while moving, extends) the destruction window; false only clears the flag.
    void SetIsMoving(bool value);
    /// Game time at which the current destruction counts as over.
    double MovingEndTime() const { return _movingEndTime; }

    /// A hit that is not a cannonball (the laser): sets IsMoving.
    void Hit();
    /// Ends the destruction tracking silently (no onMovementEnded).
    void ForceAim();
    /// Unfreezes, with what rests on them, every active piece of the current castle.
    static void UnFreezeAll();
    /// A new "target" object at world (x, y, z), parented to the root.
    Engine::Transform* GetTargetTransform(float x, float y, float z);
    /// With frenzy configured: "target" objects at the castle's four corners, passed to the level manager.
    void CreteCastleBoundsTransforms();
    /// Puts the castle back: empties the contact sets, restores every pose, waits one physics step,
    /// re-registers the contacts and refills health.
    Engine::Coroutine Rebuild();
    /// Health full (once the pieces are gathered).
    void InitHealth();
    /// Re-evaluates health when it changed (or when forced) and raises the destroyed signal at 0.
    void UpdateHealth(bool forced);
    /// Relays breaks of this frame to the level manager and extends the destruction window.
    void UpdateHit();
    /// Ends the destruction window once its time has passed.
    void UpdateMovement();
    /// A piece broke.
    void OnElementDestroyed(DestructibleObjectElement* obj);
    /// Rebuilds on the return to the menu.
    void OnGameStateChanged(GameState previous, GameState current);

private:
    float EffectiveThreshold() const;

    GameManager* gameManager = nullptr;
    LevelManager* levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    DestructibleCache* _cache = nullptr;

    Engine::Transform* _pivot = nullptr;
    float _maxHealth = 0.0f;
    float _currentHealth = 0.0f;
    bool _gathered = false;
    bool _isHealthDirty = false;
    bool _isHitDirty = false;
    double _movingEndTime = 0.0;
    bool _isMoving = false;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
