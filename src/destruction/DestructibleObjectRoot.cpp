/*
 * Tracks how much of a castle still stands and turns that into health, destruction and movement
 * signals. Injection gathers the active pieces and subscribes to their breaks; a break only lowers
 * a counter and sets flags, which the per-frame update then turns into events and level manager
 * calls. A separate timer keeps the destruction window open after a hit, and breaks extend it
 * while it is open. Returning to the menu starts a coroutine that restores the pieces and refills
 * health.
 */
#include "destruction/DestructibleObjectRoot.h"

#include <algorithm>
#include <limits>

#include "destruction/CameraLookAt.h"
#include "destruction/DestructibleCache.h"
#include "destruction/DestructibleObjectElement.h"
#include "destruction/GroundObjectElement.h"
#include "destruction/IRoofTopDependent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameManager.h"
#include "game/GameState.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::DestructibleObjectRoot) {
    t.Field("minHealthTreshold", &Corvane::DestructibleObjectRoot::minHealthTreshold).Required();
}

namespace Corvane {

DestructibleObjectRoot* DestructibleObjectRoot::Instance = nullptr;
Engine::Event<DestructibleObjectRoot*> DestructibleObjectRoot::onObjectDestroyed;
Engine::Event<> DestructibleObjectRoot::onMovementEnded;

namespace {

// Injection runs while the castle is still being built (nothing is active in the hierarchy yet), so
// "active" means: the object and every ancestor up to the root have their own active flag set.
bool ActiveBelow(const Engine::GameObject& object, const Engine::GameObject& root) {
    for (const Engine::GameObject* o = &object; o; o = o->GetParent()) {
        if (!o->ActiveSelf()) return false;
        if (o == &root) return true;
    }
    // Reached only when the parents run out without meeting the root; every object on the way had
    // its flag set.
    return true;
}

// T may be an interface such as IRestorable, which has no enabled flag or object of its own, so
// each hit is cross-cast to Component before it is tested.
template <class T>
std::vector<T*> ActiveInCastle(const Engine::GameObject& root) {
    std::vector<T*> all;
    root.GetComponentsInChildren(all, true);
    std::vector<T*> active;
    active.reserve(all.size());
    for (T* c : all) {
        auto* component = dynamic_cast<Engine::Component*>(c);
        if (component && component->IsEnabled() && ActiveBelow(component->GetGameObject(), root)) active.push_back(c);
    }
    return active;
}

}  // namespace

// All four are optional, so each use in this class tests the pointer first.
void DestructibleObjectRoot::InjectFields(Engine::Injector& in) {
    in.Optional(gameManager);
    in.Optional(levelManager);
    in.Optional(_abManager);
    in.Optional(_cache);
}

void DestructibleObjectRoot::Awake() { Instance = this; }

void DestructibleObjectRoot::Inject() {
    Engine::GameObject& self = GetGameObject();
    const auto& configRef = _abManager ? _abManager->GetCurrentConfig() : nullptr;
    const GameConfig* config = configRef ? &*configRef : nullptr;

    if (config) {
        const std::vector<IRoofTopDependent*> roofs = ActiveInCastle<IRoofTopDependent>(self);
        // Without a roof configuration the roofs lose their style. With one, the biome id indexes
        // the style list: given 3 styles, biome 2 takes the last, while biome 3, a negative id or
        // an empty slot leaves the roofs as they are.
        if (!config->roofConfig) {
            for (IRoofTopDependent* roof : roofs) roof->DisableStyle();
        } else if (config->biomeConfig && levelManager) {
            const int biome = levelManager->GetBiomeId();
            const auto& styles = config->roofConfig->roofStyles;
            if (biome >= 0 && biome < static_cast<int>(styles.size()) && styles[static_cast<size_t>(biome)])
                for (IRoofTopDependent* roof : roofs) roof->SetRoofStyle(styles[static_cast<size_t>(biome)].get());
        }
    }

    elements = ActiveInCastle<DestructibleObjectElement>(self);
    restorableElements = ActiveInCastle<IRestorable>(self);
    // Must be set before InitHealth, which does nothing until then; this keeps an early OnEnable
    // from taking an empty list as the piece count.
    _gathered = true;
    for (DestructibleObjectElement* e : elements)
        _subscriptions += e->OnElementBroken.Subscribe([this](DestructibleObjectElement* broken) { OnElementDestroyed(broken); });
    InitHealth();

    std::vector<CameraLookAt*> markers;
    self.GetComponentsInChildren(markers, true);
    // The first marker found wins. Unlike the pieces, markers are not filtered by their active
    // flags.
    _pivot = markers.empty() ? &GetTransform() : &markers.front()->GetTransform();

    if (gameManager) {
        _subscriptions += gameManager->ForceAim.Subscribe([this] { ForceAim(); });
        _subscriptions += gameManager->OnGameStateChanged.Subscribe(
            [this](GameState previous, GameState current) { OnGameStateChanged(previous, current); });
    }
    // Handed over only after pieces, health and pivot are set, so the level manager can read them
    // at once.
    if (levelManager) levelManager->InitTargetObject(this);
    onHealthChanged(Health());

    if (config && config->useOptimizationConfig) {
        const int ground = Engine::Layers::NameToLayer("Ground");
        for (Engine::Collider* c : ActiveInCastle<Engine::Collider>(self)) {
            Engine::GameObject& object = c->GetGameObject();
            // Objects that already carry the component are skipped, so none gets a second one.
            if (object.GetLayer() == ground && !object.GetComponent<GroundObjectElement>())
                object.AddComponent<GroundObjectElement>();
        }
        if (_cache) _cache->UseOptimisation = true;
    }
}

void DestructibleObjectRoot::OnEnable() { InitHealth(); }

void DestructibleObjectRoot::Start() {
    for (DestructibleObjectElement* e : elements) e->Freeze();
    CreteCastleBoundsTransforms();
    // Every piece may end up moving at once: the solver grows its pools now rather than in that frame.
    Engine::PhysicsWorld::Of(GetWorld()).ReserveSolver(static_cast<int>(elements.size()));
}

void DestructibleObjectRoot::OnDestroy() {
    // The handlers capture this root, so they must not outlive it.
    _subscriptions.Clear();
    // A castle that is gone must not stay reachable through Instance (the console's unfreeze, the laser).
    if (Instance == this) Instance = nullptr;
}

void DestructibleObjectRoot::InitHealth() {
    if (!_gathered) return;
    _maxHealth = static_cast<float>(elements.size());
    _currentHealth = _maxHealth;
}

// A multiplier above 1 lowers the threshold, one below 1 raises it towards 1. With 0.6 authored, 2
// gives 0.3 (70% must break) and 0.5 gives 1 + (-0.4 * 0.5) = 0.8 (20% is enough). Both formulas
// give 0.6 at 1, so there is no jump.
float DestructibleObjectRoot::EffectiveThreshold() const {
    const auto& configRef = _abManager ? _abManager->GetCurrentConfig() : nullptr;
    if (!configRef) return minHealthTreshold;
    const float m = configRef->healthMultiplier;
    if (m >= 1.0f) return minHealthTreshold / m;
    return 1.0f + (minHealthTreshold - 1.0f) * std::clamp(m, 0.0f, 1.0f);
}

float DestructibleObjectRoot::Health() const {
    const float t = EffectiveThreshold();
    // Guards both divisions: a threshold of 1 or a castle without pieces counts as health 0.
    if (t == 1.0f || _maxHealth <= 0.0f) return 0.0f;
    // With 100 pieces and a threshold of 0.6, 80 left give (0.8 - 0.6) / 0.4 = 0.5, and 60 or
    // fewer give 0.
    return std::clamp((_currentHealth / _maxHealth - t) / (1.0f - t), 0.0f, 1.0f);
}

// Only marks the change, so many breaks in one frame lead to a single health event and a single
// hit report.
void DestructibleObjectRoot::OnElementDestroyed(DestructibleObjectElement* /*obj*/) {
    _currentHealth -= 1.0f;
    _isHealthDirty = true;
    _isHitDirty = true;
}

void DestructibleObjectRoot::Update() {
    UpdateMovement();
    UpdateHealth(false);
    UpdateHit();
}

void DestructibleObjectRoot::UpdateMovement() {
    if (_isMoving && GetWorld().GetTime().time > _movingEndTime) {
        // Cleared before the event, so a handler that opens a new window does not have it closed
        // again here.
        _isMoving = false;
        onMovementEnded();
    }
}

void DestructibleObjectRoot::UpdateHealth(bool forced) {
    if (!_isHealthDirty && !forced) return;
    _isHealthDirty = false;
    const float health = Health();
    onHealthChanged(health);
    if (IsDestroyed || health > 0.0f) return;
    // Set before the event and the unfreezing, so later breaks still publish health but cannot
    // raise the destroyed signal again.
    IsDestroyed = true;
    onObjectDestroyed(this);
    const auto& configRef = _abManager ? _abManager->GetCurrentConfig() : nullptr;
    if (configRef && configRef->unfreezeAllOnWin)
        for (DestructibleObjectElement* e : elements) e->Unfreeze(true, false);
}

void DestructibleObjectRoot::UpdateHit() {
    if (!_isHitDirty) return;
    _isHitDirty = false;
    if (levelManager) levelManager->OnTargetDamageDealt();
    // Breaks extend an open window but never open one; that takes a call to SetIsMoving(true) from
    // elsewhere, such as Hit.
    if (_isMoving) SetIsMoving(true);
}

void DestructibleObjectRoot::SetIsMoving(bool value) {
    if (value) {
        const auto& configRef = _abManager ? _abManager->GetCurrentConfig() : nullptr;
        const float base = configRef ? configRef->baseDestructionViewTime : 3.0f;
        const float continuous = configRef ? configRef->continousDestructionViewTime : 1.0f;
        const double candidate = GetWorld().GetTime().time + (_isMoving ? continuous : base);
        // The end never moves earlier. With times of 3 and 1, a window opened at 10 ends at 13; a
        // break at 11 offers 12 and changes nothing, one at 12.5 moves the end to 13.5.
        _movingEndTime = std::max(_movingEndTime, candidate);
    }
    _isMoving = value;
}

void DestructibleObjectRoot::Hit() { SetIsMoving(true); }

void DestructibleObjectRoot::ForceAim() { _isMoving = false; }

void DestructibleObjectRoot::UnFreezeAll() {
    if (!Instance) return;
    // Pieces that were destroyed are deactivated, so they are passed over.
    for (DestructibleObjectElement* e : Instance->elements)
        if (e->GetGameObject().ActiveInHierarchy()) e->Unfreeze(true, false);
}

Engine::Transform* DestructibleObjectRoot::GetTargetTransform(float x, float y, float z) {
    Engine::GameObject& target = GetWorld().CreateGameObject("target");
    target.GetTransform().SetPosition(glm::vec3(x, y, z));
    target.SetParent(&GetGameObject(), true);
    return &target.GetTransform();
}

void DestructibleObjectRoot::CreteCastleBoundsTransforms() {
    const auto& configRef = _abManager ? _abManager->GetCurrentConfig() : nullptr;
    if (!configRef || !configRef->frenzyConfig || elements.empty()) return;
    // Inverted start values let the first piece set both bounds; the early return for an empty
    // list keeps them from reaching the corners.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (DestructibleObjectElement* e : elements) {
        const glm::vec3 p = e->transformCached().GetPosition();
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Bounds come from piece positions, not their extents. All corners share the middle height,
    // and they are listed in order around the rectangle.
    const float h = (lo.y + hi.y) * 0.5f;
    std::vector<Engine::Transform*> corners{GetTargetTransform(lo.x, h, lo.z), GetTargetTransform(hi.x, h, lo.z),
                                            GetTargetTransform(hi.x, h, hi.z), GetTargetTransform(lo.x, h, hi.z)};
    if (levelManager) levelManager->SetUpFrenzyTargetGroup(corners);
}

void DestructibleObjectRoot::OnGameStateChanged(GameState /*previous*/, GameState current) {
    if (current == GameState::Menu && GetGameObject().ActiveInHierarchy()) StartCoroutine(Rebuild());
}

// Runs in two passes because contacts may only be registered again once every piece is back in its
// pose and physics has stepped with those poses.
Engine::Coroutine DestructibleObjectRoot::Rebuild() {
    if (_cache) _cache->Prewarm();
    for (IRestorable* r : restorableElements) r->RestorePosition();
    co_await Engine::WaitForFixedUpdate();
    for (IRestorable* r : restorableElements) r->RestoreConnections();
    IsDestroyed = false;
    // Set after the wait, so breaks counted during it are discarded too.
    _currentHealth = _maxHealth;
    // Forced because a rebuild sets no dirty flag; IsDestroyed is already cleared, so the castle
    // can be destroyed again.
    UpdateHealth(true);
}

}  // namespace Corvane
