/*
 * Turns shots and landing castle pieces into haptic effects, subject to the player's vibration
 * setting. Inject uses the pointers that InjectFields fetches, so it must run after it. Landings
 * are throttled by time and count, while shots go straight to Haptic.
 */
#include "common/vibration/VibrationManager.h"

#include "destruction/DestructibleObjectElement.h"
#include "engine/core/World.h"
#include "game/GameManager.h"
#include "progression/SaveManager.h"
#include "shooting/CannonController.h"

namespace Corvane {

VibrationManager::VibrationManager() : _world(Engine::World::Current()) {
    if (_world) _haptics = &Engine::Haptics::Of(*_world);
    _hapticsSupported = _haptics && _haptics->IsSupported();
}

float VibrationManager::Now() const { return _world ? static_cast<float>(_world->GetTime().time) : 0.0f; }

void VibrationManager::InjectFields(Engine::Injector& in) {
    in.Get(saveManager);
    in.Get(gameManager);
    in.Optional(cannonController);
}

void VibrationManager::Inject() {
    _subscriptions += DestructibleObjectElement::OnAnyElementHitGround.Subscribe(
        [this](DestructibleObjectElement*) { OnElementHitGround(); });
    if (cannonController)
        _subscriptions += cannonController->OnProjectileShoot.Subscribe(
            [this](CannonBall*, const Trajectory&) { Haptic(Engine::HapticType::MediumImpact); });
}

void VibrationManager::Haptic(Engine::HapticType type) {
    if (saveManager->VibrationsEnabled() && _hapticsSupported) _haptics->Play(type);
}

void VibrationManager::Vibrate() {
    // Needs only a haptics object, so unlike Haptic it also goes ahead when IsSupported returned
    // false.
    if (saveManager->VibrationsEnabled() && _haptics) _haptics->Vibrate();
}

bool VibrationManager::IsFallVibrationReady() const {
    // With the defaults, a tap is due once more than 0.1 s has passed or at the fifth landing,
    // whichever comes first.
    return lastVibrationTime + maxVibrationTimeDelay < Now() || objectsSinceLastVibration >= maxVibrationCountDelay;
}

void VibrationManager::OnElementHitGround() {
    if (!saveManager->VibrationsEnabled() || gameManager->roundState != RoundState::Simulation) return;
    ++objectsSinceLastVibration;
    if (!IsFallVibrationReady()) return;
    // Taken before the counter is reset below, because it picks the strength: by default the fifth
    // landing gives a medium impact, fewer a light one.
    const bool many = objectsSinceLastVibration >= maxVibrationCountDelay;
    lastVibrationTime = Now();
    objectsSinceLastVibration = 0;
    Haptic(many ? Engine::HapticType::MediumImpact : Engine::HapticType::LightImpact);
}

}  // namespace Corvane
