// The inactivity screen: a medium-rectangle ad shown when the player has stopped touching the screen.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class GameObject;
}  // namespace Engine

namespace Corvane {

class OmbrixSdk;

namespace RemoteConfig {
/// Remote record of the inactivity screen.
struct MRECInactivityAdsConfig {
    /// Whether the inactivity screen is used.
    bool IsEnabled = false;
    /// Idle seconds before the screen is shown.
    float InactityScreenMrecDuration = 12.0f;
    /// "IsEnabled = True, ShowDelay = 12".
    std::string ToString() const;
};
}  // namespace RemoteConfig

namespace InactivityScreen {

/// Component of the publisher's object in the project scene (one per process). Once the SDK has finished
/// initializing it applies its configuration (the remote record unless forced to the defaults); while active,
/// game time without a touch resets nothing, and after `_showDelay` idle seconds with a medium rectangle
/// available the screen shows it over a dimmed game. Its close control hides it again.
class InactivityScreenController : public Engine::Component, public Engine::Injectable {
public:
    /// The one controller of the process (null before the first wakes).
    static InactivityScreenController* Instance;

    /// Editor setting: ignore the remote record.
    bool isForceDefaultValue = false;
    /// Editor setting: whether the screen is used without a remote record.
    bool defaultIsInactivityEnabled = false;
    /// Editor setting: idle seconds without a remote record.
    float defaultShowDelayTimeInSeconds = 12.0f;

    /// True once the configuration enabled the screen.
    bool IsActive = false;
    /// True while the screen is shown.
    bool IsShowing() const { return IsActive && _isShowing; }

    /// Stores the one callback told the new showing state after every Show and Hide.
    void SubscribeInactivityScreenShown(std::function<void(bool)> shownCallback);
    /// Whether the screen is enabled by the remote record (when fetched and not forced) or the default.
    bool IsInactivityScreenEnabled() const;
    /// Shows the screen (nothing when already shown).
    void Show();
    /// Hides the screen (nothing when hidden); the close control's action.
    void Hide();
    /// The close control.
    Engine::GameObject* CloseButton() const { return _button; }

    void InjectFields(Engine::Injector& in) override;
    /// Engine hook: builds the screen, hidden, or removes a second controller.
    void Awake() override;
    /// Engine hook: waits for the SDK's initialization.
    void Start() override;
    /// Engine hook: watches the touches.
    void Update() override;
    /// Engine hook: stops the animations.
    void OnDestroy() override;

private:
    void OnSdkInitialized();
    void ApplyConfig();
    void SetScreen(float alpha, bool interactable, bool blocks);

    OmbrixSdk* _sdk = nullptr;
    Engine::CanvasGroup* _root = nullptr;
    Engine::GameObject* _button = nullptr;
    std::optional<RemoteConfig::MRECInactivityAdsConfig> _configFromOmbrixTune;
    double _time = 0.0;
    float _showDelay = 12.0f;
    bool _isShowing = false;
    std::function<void(bool)> _shownCallback;
    Engine::Subscription _initialized;
    Engine::Tween _showSequence, _hideTween;
};

}  // namespace InactivityScreen
}  // namespace Corvane
