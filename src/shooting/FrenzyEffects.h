// The sky of a frenzy (and, tinted, of a picked booster): clouds closing in, a darker light, thunder.
#pragma once

#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class MeshRenderer;
}  // namespace Engine

namespace Corvane {

class BoostersManager;
class FrenzyManager;
class LevelManager;
class OmbrixABManager;
struct BoosterItem;

/// On the sky-effect node. In configurations with frenzy or boosters: when a frenzy starts (or a booster is
/// picked, tinted with the booster's colour) the clouds slide in over `cloudsDuration`, the tint turns opaque,
/// the ambient light moves to `frenzyAmbient` over `ambientDuration` and the thunder shows; the frenzy's end
/// (or dropping the booster) plays it back. The ambient returns to the level's own, the one in use when the
/// effect began. Leaving a level resets everything at once.
class FrenzyEffects : public Engine::Component, public Engine::Injectable {
public:
    /// Ambient light during the effect.
    glm::vec4 frenzyAmbient{0.25f, 0.25f, 0.35f, 1.0f};
    /// The clouds, slid to local x = 0 while the effect shows.
    Engine::GameObject* left = nullptr;
    Engine::GameObject* right = nullptr;
    /// Shown once the clouds are in.
    Engine::GameObject* thunder = nullptr;
    /// Renderer tinted by "_Color" (fades in) and "_TintColor" (white, or the booster's colour).
    Engine::MeshRenderer* tint = nullptr;
    /// The node shown while the effect plays.
    Engine::GameObject* visuals = nullptr;
    /// Seconds the clouds take.
    float cloudsDuration = 0.8f;
    /// Seconds the light takes.
    float ambientDuration = 0.6f;

    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    /// True while the effect is in (or coming in).
    bool IsShowing() const { return _showing; }

private:
    void Begin(const glm::vec4& tintColor);
    void End();
    void Reset();
    Engine::Tween Ambient(const glm::vec4& to);

    OmbrixABManager* _abManager = nullptr;
    FrenzyManager* _frenzyManager = nullptr;
    LevelManager* _levelManager = nullptr;
    BoostersManager* _boostersManager = nullptr;
    glm::vec3 _leftStart{0.0f}, _rightStart{0.0f};
    glm::vec4 _levelAmbient{1.0f};
    bool _showing = false;
    Engine::Sequence _sequence;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
