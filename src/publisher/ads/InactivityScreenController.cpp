/*
 * Builds a dimmed overlay with a close button and opens it when touches stop. Start waits for the
 * SDK, after which ApplyConfig picks the remote record or the editor defaults and starts the idle
 * count. Update restarts that count while a touch is down and calls Show once the delay has passed
 * and a medium rectangle is available. Show and Hide switch the SDK's medium rectangle together
 * with the overlay and report the new state to the one stored callback.
 */
#include "publisher/ads/InactivityScreenController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/platform/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "publisher/OmbrixSdk.h"
#include "publisher/panels/PanelBuilder.h"

BB_REFLECT(Corvane::InactivityScreen::InactivityScreenController) {
    using C = Corvane::InactivityScreen::InactivityScreenController;
    t.Field("isForceDefaultValue", &C::isForceDefaultValue);
    t.Field("defaultIsInactivityEnabled", &C::defaultIsInactivityEnabled);
    t.Field("defaultShowDelayTimeInSeconds", &C::defaultShowDelayTimeInSeconds);
}

namespace Corvane {

std::string RemoteConfig::MRECInactivityAdsConfig::ToString() const {
    std::string delay = std::to_string(InactityScreenMrecDuration);
    delay.erase(delay.find_last_not_of('0') + 1);  // "12.500000" -> "12.5", "12.000000" -> "12."
    if (!delay.empty() && delay.back() == '.') delay.pop_back();
    return std::string("IsEnabled = ") + (IsEnabled ? "True" : "False") + ", ShowDelay = " + delay;
}

namespace InactivityScreen {

InactivityScreenController* InactivityScreenController::Instance = nullptr;

/// Draw order: below the ad canvas, whose medium rectangle shows over this screen's shade.
constexpr int kInactivitySortingOrder = 880;

void InactivityScreenController::InjectFields(Engine::Injector& in) { in.Get(_sdk); }

void InactivityScreenController::Awake() {
    // The first controller stays; a later one destroys its whole game object before building any
    // UI.
    if (Instance && Instance != this) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    Instance = this;
    using namespace PanelBuilder;
    Engine::GameObject& canvas = OverlayCanvas(GetGameObject(), "InactivityCanvas", kInactivitySortingOrder);
    Engine::GameObject& screen = Stretched(canvas, "InactivityScreen");
    AddImage(screen, "", {0.0f, 0.0f, 0.0f, 0.75f});
    _root = &screen.AddComponent<Engine::CanvasGroup>();
    // Just above the medium rectangle's top-right corner, so the ad never covers it.
    Engine::Button& close = AddButton(screen, "Close", "Close", {0.5f, 0.5f}, {130.0f, 130.0f}, {390.0f, 470.0f});
    close.onClick.Add([this] { Hide(); }, this);
    _button = &close.GetGameObject();
    SetScreen(0.0f, false, false);
}

void InactivityScreenController::OnDestroy() {
    _showSequence.Kill();
    _hideTween.Kill();
    // A duplicate being destroyed must not clear the pointer to the controller that stays.
    if (Instance == this) Instance = nullptr;
}

void InactivityScreenController::Start() {
    // Covers both orders: an SDK that is already initialized is used at once, otherwise its finish
    // event triggers the same step.
    if (_sdk->IsInitialized())
        OnSdkInitialized();
    else
        _initialized = _sdk->OnInitializationFinished.Subscribe([this] { OnSdkInitialized(); });
}

void InactivityScreenController::OnSdkInitialized() {
    _configFromOmbrixTune = _sdk->GetMrecInactivityConfig();
    ApplyConfig();
}

void InactivityScreenController::ApplyConfig() {
    // The defaults go in first and the remote record replaces both values together. With defaults
    // of false and 12 and a record of true and 20, the screen is active after 20 idle seconds, or
    // stays off when the defaults are forced.
    RemoteConfig::MRECInactivityAdsConfig config{defaultIsInactivityEnabled, defaultShowDelayTimeInSeconds};
    if (!isForceDefaultValue && _configFromOmbrixTune) config = *_configFromOmbrixTune;
    IsActive = config.IsEnabled;
    if (!IsActive) return;
    // Idle time counts from here, so Update cannot open the screen sooner than _showDelay seconds
    // after the configuration is applied.
    _time = GetWorld().GetTime().time;
    _showDelay = config.InactityScreenMrecDuration;
}

// Until the record has been fetched this gives the default, so the answer can change once the SDK
// has initialized.
bool InactivityScreenController::IsInactivityScreenEnabled() const {
    if (_configFromOmbrixTune && !isForceDefaultValue) return _configFromOmbrixTune->IsEnabled;
    return defaultIsInactivityEnabled;
}

void InactivityScreenController::SubscribeInactivityScreenShown(std::function<void(bool)> shownCallback) {
    // A second subscriber replaces the first.
    _shownCallback = std::move(shownCallback);
}

void InactivityScreenController::Update() {
    if (!IsActive) return;
    const double now = GetWorld().GetTime().time;
    if (Engine::Input::TouchCount() > 0) {
        _time = now;
        return;
    }
    // With the last touch at 100 and a delay of 12, the screen opens at 112, or on the first later
    // frame with an ad available. The test can stay true while the screen is up; Show then returns
    // at its own guard.
    if (now - _time >= _showDelay && _sdk->IsMrecAvailable()) Show();
}

void InactivityScreenController::SetScreen(float alpha, bool interactable, bool blocks) {
    _root->alpha = alpha;
    _root->interactable = interactable;
    _root->blocksRaycasts = blocks;
}

void InactivityScreenController::Show() {
    if (_isShowing) return;
    _isShowing = true;
    // A Hide that is still shrinking the button would otherwise complete during this Show and make
    // the screen invisible.
    _hideTween.Kill();
    // Touches are blocked from the first frame, but the group becomes interactable only when the
    // sequence completes, after a 0.25 s pause and a 0.25 s scale.
    SetScreen(1.0f, false, true);
    _sdk->SetMrecVisible(true);
    Engine::Transform& close = _button->GetTransform();
    close.SetLocalScale(glm::vec3(0.0f));
    Engine::TweenManager& tweens = Engine::TweenManager::Of(GetWorld());
    _showSequence = tweens.NewSequence()
                        .AppendInterval(0.25f)
                        .Append(Engine::Tweens::Scale(tweens, close, 1.0f, 0.25f).SetEase(Engine::Ease::OutBack))
                        .OnComplete([this] { _root->interactable = true; })
                        .SetLink(GetGameObject());
    if (_shownCallback) _shownCallback(_isShowing);
}

void InactivityScreenController::Hide() {
    if (!_isShowing) return;
    _isShowing = false;
    // If the screen closes within its half-second opening, the sequence must not run on and make
    // the group interactable again.
    _showSequence.Kill();
    // The shade stays visible and keeps blocking touches for the 0.15 s the button takes to
    // shrink; the completion below then clears both.
    SetScreen(1.0f, false, true);
    _sdk->SetMrecVisible(false);
    Engine::Transform& close = _button->GetTransform();
    _hideTween = Engine::Tweens::Scale(Engine::TweenManager::Of(GetWorld()), close, 0.0f, 0.15f)
                     .OnComplete([this, &close] {
                         close.SetLocalScale(glm::vec3(1.0f));
                         SetScreen(0.0f, false, false);
                     })
                     .SetLink(GetGameObject());
    if (_shownCallback) _shownCallback(_isShowing);
}

}  // namespace InactivityScreen
}  // namespace Corvane
