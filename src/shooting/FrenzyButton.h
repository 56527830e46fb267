// The in-game frenzy button: the gauge, the ready pulse, the start of a frenzy, its onboarding hints.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace Engine

namespace Corvane {

class FrenzyManager;
class GameManager;
class RewardedVideoOffer;
class OmbrixABManager;
class SaveManager;

/// On the button of the frenzy panel (its Button's onClick calls OnClick). Hidden in configurations
/// without frenzy. The fill shows the gauge; a full gauge switches to the frenzy look and pulses; a tap
/// then forces aiming and starts the frenzy half a second later. The first time the gauge is full the
/// onboarding shows (a finger on the button); the first volley target the player picks completes it for
/// good (saved), and until then a second finger shows where to tap the targets.
class FrenzyButton : public Engine::Component, public Engine::Injectable {
public:
    /// Node scaled by the ready pulse.
    Engine::GameObject* scaleTransform = nullptr;
    /// The hint shown during a frenzy ("tap the targets").
    Engine::CanvasGroup* frenzyHint = nullptr;
    /// Filled image showing the gauge.
    Engine::Image* fillImage = nullptr;
    /// The icon.
    Engine::Image* iconImage = nullptr;
    /// The middle ring.
    Engine::Image* middleImage = nullptr;
    /// The onboarding (finger on the button), with a CanvasGroup.
    Engine::GameObject* onboardingObject = nullptr;
    /// The finger that taps the button.
    Engine::GameObject* onboardingFinger = nullptr;
    /// The finger that shows where to tap the targets.
    Engine::GameObject* targettingFinger = nullptr;
    /// Where the targeting finger taps, in order.
    std::vector<Engine::GameObject*> targetPositions;
    /// Pictures of the ordinary and the frenzy look.
    std::string frenzySprite, whiteFrenzySprite, adSprite, normalMiddleSprite, frenzyMiddleSprite, normalFillSprite,
        frenzyFillSprite;

    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    /// The button was tapped.
    void OnClick();
    /// Shows the onboarding.
    void Onboard();
    /// True while the onboarding shows.
    bool IsOnboarding() const { return _isOnboarding; }
    /// True from the tap that starts a frenzy until it has started.
    bool IsStarting() const { return _starting; }

private:
    void OnFrenzyReady(bool ready);
    void OnFrenzyStarted();
    void OnFrenzyShoot();
    void OnTargetPicked();
    /// A frenzy for a rewarded video while the gauge is not full (after the onboarding).
    void OfferFrenzyVideo();
    /// "RV Chance" for "frenzy" once until the next frenzy start, when a video is available and the gauge is full.
    void SendFrenzyChance();
    void EndOnboarding();
    void FrenzyLook();
    void NormalLook();
    void BuildTweens();
    static void SetSprite(Engine::Image* image, const std::string& sprite);
    void FadeHint(float alpha);

    OmbrixABManager* _abManager = nullptr;
    FrenzyManager* _frenzyManager = nullptr;
    SaveManager* _saveManager = nullptr;
    GameManager* _gameManager = nullptr;
    RewardedVideoOffer* _rewardedOffer = nullptr;
    bool _eventSent = false;
    bool _isOnboarding = false;
    bool _starting = false;
    Engine::Sequence _readySequence;
    Engine::Sequence _touchSequence;
    Engine::Sequence _targetSequence;
    Engine::Tween _hintFade;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
