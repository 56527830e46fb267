// The options window and its two settings switches (sounds, vibrations), each kept in the save.
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "ui/Window.h"

namespace Corvane {
class OmbrixABManager;
class SaveManager;
class VibrationManager;
}  // namespace Corvane

namespace Corvane::UI {

class TransitionToggle;

/// Shows the saved sounds and vibrations settings on its switches and writes every flip back to the save.
class OptionsWindow : public Window, public Engine::Injectable {
public:
    /// Authored: the vibrations switch.
    TransitionToggle* vibrationToggle = nullptr;
    /// Authored: the sounds switch.
    TransitionToggle* soundsToggle = nullptr;

    void InjectFields(Engine::Injector& in) override;
    /// Shows the saved settings at once, then starts writing changes (showing them writes nothing).
    void Start() override;
    void OnDestroy() override;

private:
    SaveManager* saveManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
    bool _started = false;
};

/// A sounds row: its button flips the switch below it; the row shows only when the game has sounds.
class SoundsToggle : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    /// Hides the row when the configuration has no sounds.
    void Inject() override;
    void Awake() override;

private:
    OmbrixABManager* _abManager = nullptr;
    TransitionToggle* _toggle = nullptr;
    Engine::Subscription _click;
};

/// A vibrations row: its button flips the switch below it; the row shows only on devices with haptics.
class VibrationsToggle : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    /// Hides the row when the device has no haptics.
    void Inject() override;
    void Awake() override;

private:
    VibrationManager* _vibrationManager = nullptr;
    TransitionToggle* _toggle = nullptr;
    Engine::Subscription _click;
};

}  // namespace Corvane::UI
