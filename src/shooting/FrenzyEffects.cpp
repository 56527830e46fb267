/*
 * Plays one sky effect in two directions from outside events. A frenzy start or a picked booster
 * runs Begin, while a frenzy end or an empty pick runs End. Both kill and rebuild the shared
 * sequence, so the latest event wins. `_showing` tells whether the effect is in, and guards the
 * saved ambient light, which is global render state and must be handed back. Unloading a level
 * skips the animation and snaps everything to its resting state through Reset.
 */
#include "shooting/FrenzyEffects.h"

#include "boosters/BoostersManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "shooting/FrenzyManager.h"

BB_REFLECT(Corvane::FrenzyEffects) {
    using F = Corvane::FrenzyEffects;
    t.Field("frenzyAmbient", &F::frenzyAmbient)
        .Field("left", &F::left)
        .Field("right", &F::right)
        .Field("thunder", &F::thunder)
        .Field("tint", &F::tint)
        .Field("visuals", &F::visuals)
        .Field("cloudsDuration", &F::cloudsDuration)
        .Field("ambientDuration", &F::ambientDuration);
}

namespace Corvane {
namespace {
const glm::vec4 kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

void SetTint(Engine::MeshRenderer* tint, const char* property, const glm::vec4& colour) {
    if (tint) tint->propertyColors[property] = colour;
}
}  // namespace

void FrenzyEffects::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Optional(_frenzyManager);
    in.Get(_levelManager);
    in.Optional(_boostersManager);
}

void FrenzyEffects::Start() {
    if (visuals) visuals->SetActive(false);
    const GameConfig* config = _abManager->GetCurrentConfig().get();
    // With neither config nothing is subscribed, so the visuals hidden above are never shown by
    // this component.
    if (!config || (!config->frenzyConfig && !config->boostersConfig)) return;
    // The resting positions are recorded before any subscription can move the clouds; End and
    // Reset both return to them.
    if (left) _leftStart = left->GetTransform().GetLocalPosition();
    if (right) _rightStart = right->GetTransform().GetLocalPosition();
    _subscriptions += _levelManager->OnLevelUnloading.Subscribe([this] { Reset(); });
    if (_frenzyManager) {
        _subscriptions += _frenzyManager->OnFrenzyStarted.Subscribe([this] { Begin(glm::vec4(1.0f)); });
        _subscriptions += _frenzyManager->OnFrenzyEnded.Subscribe([this] { End(); });
    }
    if (_boostersManager)
        _subscriptions += _boostersManager->OnBoosterPicked.Subscribe([this](const std::shared_ptr<BoosterItem>& booster) {
            // A null booster means the pick was dropped, so the effect plays out.
            if (booster)
                Begin(booster->color);
            else
                End();
        });
}

void FrenzyEffects::OnDestroy() {
    _subscriptions.Clear();
    // The light is static and outlives this component. It is written back only while showing,
    // because before the first Begin `_levelAmbient` holds just its default white.
    if (_showing) Engine::RenderSettings::ambientLight = _levelAmbient;
}

Engine::Tween FrenzyEffects::Ambient(const glm::vec4& to) {
    return Engine::TweenManager::Of(GetWorld()).To([] { return Engine::RenderSettings::ambientLight; },
                                                   [](const glm::vec4& a) { Engine::RenderSettings::ambientLight = a; },
                                                   to, ambientDuration);
}

void FrenzyEffects::Begin(const glm::vec4& tintColor) {
    // Saved only on entry. Picking a second booster while the effect shows calls Begin again, and
    // saving then would record the darkened light as the level's own.
    if (!_showing) _levelAmbient = Engine::RenderSettings::ambientLight;
    _showing = true;
    // Without this, an unfinished sequence would go on driving the same clouds, tint and light
    // against the new one.
    _sequence.Kill();
    SetTint(tint, "_TintColor", tintColor);
    if (visuals) visuals->SetActive(true);
    if (thunder) thunder->SetActive(false);
    Engine::TweenManager& tweens = Engine::TweenManager::Of(GetWorld());
    _sequence = tweens.NewSequence();
    if (left) _sequence.Join(Engine::Tweens::LocalMoveAxis(tweens, left->GetTransform(), Engine::Axis::X, 0.0f, cloudsDuration));
    if (right) _sequence.Join(Engine::Tweens::LocalMoveAxis(tweens, right->GetTransform(), Engine::Axis::X, 0.0f, cloudsDuration));
    if (tint)
        _sequence.Join(tweens.To([this] { return tint->propertyColors["_Color"].a; },
                                 [this](float a) { tint->propertyColors["_Color"] = {1.0f, 1.0f, 1.0f, a}; }, 1.0f,
                                 cloudsDuration));
    _sequence.Join(Ambient(frenzyAmbient));
    // Placed at an absolute time in the sequence, so thunder waits for the clouds and not for the
    // light: with the defaults it shows at 0.8 s, while the light settles at 0.6 s.
    _sequence.InsertCallback(cloudsDuration, [this] {
        if (thunder) thunder->SetActive(true);
    });
    _sequence.SetLink(*this);
}

void FrenzyEffects::End() {
    // End can arrive with no effect in, for instance from an empty booster pick, and must not then
    // fade towards an unsaved ambient.
    if (!_showing) return;
    _showing = false;
    _sequence.Kill();
    if (thunder) thunder->SetActive(false);
    Engine::TweenManager& tweens = Engine::TweenManager::Of(GetWorld());
    _sequence = tweens.NewSequence();
    if (left) _sequence.Join(Engine::Tweens::LocalMoveAxis(tweens, left->GetTransform(), Engine::Axis::X, _leftStart.x, cloudsDuration));
    if (right)
        _sequence.Join(Engine::Tweens::LocalMoveAxis(tweens, right->GetTransform(), Engine::Axis::X, _rightStart.x, cloudsDuration));
    if (tint)
        _sequence.Join(tweens.To([this] { return tint->propertyColors["_Color"].a; },
                                 [this](float a) { tint->propertyColors["_Color"] = {1.0f, 1.0f, 1.0f, a}; }, 0.0f,
                                 cloudsDuration));
    _sequence.Join(Ambient(_levelAmbient));
    // Appended after the longest tween, so the visuals stay up until both the clouds and the light
    // have finished.
    _sequence.AppendCallback([this] {
        if (visuals && !_showing) visuals->SetActive(false);
    });
    _sequence.SetLink(*this);
}

void FrenzyEffects::Reset() {
    // Killed first, or a running tween would overwrite the values set below on its next step.
    _sequence.Kill();
    if (left) left->GetTransform().SetLocalPosition(_leftStart);
    if (right) right->GetTransform().SetLocalPosition(_rightStart);
    SetTint(tint, "_Color", kClearWhite);
    if (_showing) Engine::RenderSettings::ambientLight = _levelAmbient;
    _showing = false;
    if (thunder) thunder->SetActive(false);
    if (visuals) visuals->SetActive(false);
}

}  // namespace Corvane
