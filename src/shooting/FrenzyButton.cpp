/*
 * Drives the frenzy button: it shows the gauge, starts a frenzy when the gauge is full or a
 * rewarded video was watched, and guides the player through the first one. Start subscribes to the
 * frenzy and game events and builds paused looping tweens that the handlers restart and pause.
 * _starting blocks taps from the accepted tap until OnFrenzyStarted, and _eventSent remembers that
 * the video chance was already reported for the coming frenzy. The saved onboarding flag decides
 * between guidance and the video offer.
 */
#include "shooting/FrenzyButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/GameManager.h"
#include "publisher/ads/RewardedVideoOffer.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"
#include "shooting/FrenzyManager.h"
#include "shooting/Trajectory.h"

BB_REFLECT(Corvane::FrenzyButton) {
    using B = Corvane::FrenzyButton;
    t.Field("scaleTransform", &B::scaleTransform)
        .Field("frenzyHint", &B::frenzyHint)
        .Field("fillImage", &B::fillImage)
        .Field("iconImage", &B::iconImage)
        .Field("middleImage", &B::middleImage)
        .Field("onboardingObject", &B::onboardingObject)
        .Field("onboardingFinger", &B::onboardingFinger)
        .Field("targettingFinger", &B::targettingFinger)
        .Field("targetPositions", &B::targetPositions)
        .Field("frenzySprite", &B::frenzySprite)
        .Field("whiteFrenzySprite", &B::whiteFrenzySprite)
        .Field("adSprite", &B::adSprite)
        .Field("normalMiddleSprite", &B::normalMiddleSprite)
        .Field("frenzyMiddleSprite", &B::frenzyMiddleSprite)
        .Field("normalFillSprite", &B::normalFillSprite)
        .Field("frenzyFillSprite", &B::frenzyFillSprite);
}

namespace Corvane {
namespace {
constexpr float kFrenzyButtonStartDelay = 0.5f;
constexpr float kFrenzyButtonFadeTime = 0.5f;
constexpr float kFrenzyButtonStep = 0.15f;
constexpr float kFrenzyButtonLoopPause = 0.8f;

// The lambdas hold the image by reference, so it must live as long as the tween.
Engine::Tween FadeFrenzyImage(Engine::TweenManager& tweens, Engine::Image& image, float alpha, float time) {
    return tweens.To([&image] { return image.color.a; }, [&image](float a) { image.color.a = a; }, alpha, time);
}
}  // namespace

void FrenzyButton::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_frenzyManager);
    in.Get(_saveManager);
    in.Get(_gameManager);
    in.Get(_rewardedOffer);
}

void FrenzyButton::Start() {
    const GameConfig* config = _abManager->GetCurrentConfig().get();
    if (targettingFinger) targettingFinger->SetActive(false);  // shown while a first frenzy's targets are chosen
    // Without a frenzy config the button hides itself and returns before subscribing, so no
    // handler runs and no tween is built.
    if (!config || !config->frenzyConfig) {
        GetGameObject().SetActive(false);
        return;
    }
    if (onboardingObject) onboardingObject->SetActive(false);
    if (frenzyHint) frenzyHint->alpha = 0.0f;
    if (auto* button = GetComponent<Engine::Button>()) _subscriptions += button->onClick.Subscribe([this] { OnClick(); });
    _subscriptions += _frenzyManager->OnFrenzyProgress.Subscribe([this](float gauge) {
        if (fillImage) fillImage->fillAmount = gauge;
    });
    _subscriptions += _frenzyManager->OnFrenzyReady.Subscribe([this](bool ready) { OnFrenzyReady(ready); });
    _subscriptions += _frenzyManager->OnFrenzyStarted.Subscribe([this] { OnFrenzyStarted(); });
    _subscriptions += _frenzyManager->OnFrenzyShoot.Subscribe([this](const std::vector<Trajectory>&) { OnFrenzyShoot(); });
    _subscriptions += _frenzyManager->OnFrenzyTargetPicked.Subscribe([this] { OnTargetPicked(); });
    _subscriptions += _gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState state) {
        if (state == GameState::Gameplay) SendFrenzyChance();
    });
    _subscriptions += _gameManager->OnTargetDestroyed.Subscribe([this] {
        if (!_isOnboarding) return;
        EndOnboarding();
        if (targettingFinger) targettingFinger->SetActive(false);
    });
    BuildTweens();
    // The event reports only later changes, so the current gauge is read once here.
    if (fillImage) fillImage->fillAmount = _frenzyManager->FrenzyGauge();
    NormalLook();
}

void FrenzyButton::OnDestroy() { _subscriptions.Clear(); }

// Builds the sequences once. They loop without end and are not killed automatically, so the
// handlers can pause and restart them as often as needed; the link ties them to this component.
void FrenzyButton::BuildTweens() {
    Engine::TweenManager& tweens = Engine::TweenManager::Of(GetWorld());
    if (scaleTransform) {
        Engine::Transform& t = scaleTransform->GetTransform();
        _readySequence = tweens.NewSequence();
        // One round of the pulse takes 0.15 + 0.15 + 0.8 = 1.1 seconds.
        _readySequence.Append(Engine::Tweens::Scale(tweens, t, 1.2f, kFrenzyButtonStep))
            .Append(Engine::Tweens::Scale(tweens, t, 1.0f, kFrenzyButtonStep))
            .AppendInterval(kFrenzyButtonLoopPause)
            .SetLoops(-1)
            .SetAutoKill(false)
            .SetLink(*this)
            .Pause();
    }
    if (onboardingFinger) {
        Engine::Transform& t = onboardingFinger->GetTransform();
        _touchSequence = tweens.NewSequence();
        _touchSequence.Append(Engine::Tweens::LocalRotate(tweens, t, {0, 0, 30}, kFrenzyButtonStep))
            .Append(Engine::Tweens::LocalRotate(tweens, t, {0, 0, 10}, kFrenzyButtonStep))
            .AppendInterval(kFrenzyButtonLoopPause)
            .SetLoops(-1)
            .SetAutoKill(false)
            .SetLink(*this)
            .Pause();
    }
    auto* fingerImage = targettingFinger ? targettingFinger->GetComponent<Engine::Image>() : nullptr;
    if (fingerImage && !targetPositions.empty()) {
        Engine::Transform& t = targettingFinger->GetTransform();
        _targetSequence = tweens.NewSequence();
        for (Engine::GameObject* position : targetPositions) {
            if (!position) continue;
            // The position is read when the callback runs, not when the sequence is built, so the
            // finger follows targets that have moved since. Each target takes four steps of 0.15,
            // or 0.6 seconds; three targets and the pause make a round of 2.6 seconds.
            _targetSequence.AppendCallback([&t, position] { t.SetPosition(position->GetTransform().GetPosition()); })
                .Append(FadeFrenzyImage(tweens, *fingerImage, 1.0f, kFrenzyButtonStep))
                .Append(Engine::Tweens::LocalRotate(tweens, t, {0, 0, 30}, kFrenzyButtonStep))
                .Append(Engine::Tweens::LocalRotate(tweens, t, {0, 0, 10}, kFrenzyButtonStep))
                .Append(FadeFrenzyImage(tweens, *fingerImage, 0.0f, kFrenzyButtonStep));
        }
        _targetSequence.AppendInterval(kFrenzyButtonLoopPause).SetLoops(-1).SetAutoKill(false).SetLink(*this).Pause();
        // Starts transparent so that the finger first appears through the fade at the first
        // target.
        fingerImage->color.a = 0.0f;
    }
}

void FrenzyButton::SetSprite(Engine::Image* image, const std::string& sprite) {
    // An empty sprite name means that none was authored, and the image keeps what it shows.
    if (image && !sprite.empty()) image->SetSprite(sprite);
}

void FrenzyButton::FrenzyLook() {
    SetSprite(fillImage, frenzyFillSprite);
    SetSprite(middleImage, frenzyMiddleSprite);
    SetSprite(iconImage, frenzySprite);
}

void FrenzyButton::NormalLook() {
    SetSprite(fillImage, normalFillSprite);
    SetSprite(middleImage, normalMiddleSprite);
    // After onboarding a tap on an unfilled gauge offers a video, which the ad icon announces.
    // Before that OfferFrenzyVideo does nothing, so the plain icon is shown.
    SetSprite(iconImage, _saveManager->FrenzyOnboardingCompleted() ? adSprite : whiteFrenzySprite);
}

void FrenzyButton::FadeHint(float alpha) {
    if (!frenzyHint) return;
    // The hint fades in when the frenzy starts and out at the shot. If the first fade is still
    // running, both tweens would write alpha, so the old one is ended and the new one goes on from
    // the current value.
    _hintFade.Kill();
    Engine::CanvasGroup* hint = frenzyHint;
    _hintFade = Engine::TweenManager::Of(GetWorld())
                    .To([hint] { return hint->alpha; }, [hint](float a) { hint->alpha = a; }, alpha, kFrenzyButtonFadeTime)
                    .SetLink(*this);
}

void FrenzyButton::OnClick() {
    // A second tap while the frenzy is starting would start it twice.
    if (_starting || _frenzyManager->IsFrenzyActive()) return;
    if (!_frenzyManager->FrenzyReady()) {
        OfferFrenzyVideo();
        return;
    }
    // Stays set until OnFrenzyStarted, which covers the start delay, when IsFrenzyActive alone
    // might not yet stop another tap.
    _starting = true;
    if (_isOnboarding) EndOnboarding();
    // The pulse writes the same scale as the tween below, so it has to stop before the button is
    // eased back to 1.
    _readySequence.Pause();
    if (scaleTransform)
        Engine::Tweens::Scale(Engine::TweenManager::Of(GetWorld()), scaleTransform->GetTransform(), 1.0f, kFrenzyButtonFadeTime).SetLink(*this);
    _gameManager->ForceAiming();
    StartCoroutine(_frenzyManager->UseFrenzy(kFrenzyButtonStartDelay));
}

// Starts a frenzy without a full gauge in return for a watched video. Nothing happens before
// onboarding is completed or when the offer has no chance to show.
void FrenzyButton::OfferFrenzyVideo() {
    if (!_saveManager->FrenzyOnboardingCompleted()) return;
    // If SendFrenzyChance or an earlier tap already reported the chance, it is asked again with
    // RvNone instead of the default flags.
    if (_eventSent) {
        if (!_rewardedOffer->Chance(RewardedPlacements::Frenzy, RvNone)) return;
    } else if (!_rewardedOffer->Chance(RewardedPlacements::Frenzy)) {
        return;
    }
    _eventSent = true;
    // Set before Show so that taps during the video are ignored, and so that a callback arriving
    // at once can still clear it.
    _starting = true;
    _rewardedOffer->Show(RewardedPlacements::Frenzy, [this](bool watched) {
        if (!watched) {
            // No frenzy follows, so OnFrenzyStarted will not clear the flag; without this the
            // button would ignore further taps.
            _starting = false;
            return;
        }
        _gameManager->ForceAiming();
        StartCoroutine(_frenzyManager->UseFrenzy(kFrenzyButtonStartDelay));
    });
}

void FrenzyButton::SendFrenzyChance() {
    if (_eventSent || !_frenzyManager->FrenzyReady()) return;
    // Stores the result, so a refused chance is tried again at the next return to gameplay or the
    // next frenzy shot, while a granted one is not repeated until a frenzy has started.
    _eventSent = _rewardedOffer->Chance(RewardedPlacements::Frenzy);
}

void FrenzyButton::OnFrenzyReady(bool ready) {
    if (ready) {
        // The first frenzy brings the onboarding, which sets the frenzy look itself.
        if (!_saveManager->FrenzyOnboardingCompleted()) {
            Onboard();
        } else {
            FrenzyLook();
        }
        _readySequence.Restart();
        return;
    }
    // While a frenzy runs the button keeps its frenzy look although the gauge is no longer ready;
    // OnFrenzyShoot restores the normal one.
    if (!_frenzyManager->IsFrenzyActive()) NormalLook();
}

void FrenzyButton::OnFrenzyStarted() {
    _starting = false;
    // The chance reported so far belonged to this frenzy, so the next one may report its own.
    _eventSent = false;
    FadeHint(1.0f);
    if (!_saveManager->FrenzyOnboardingCompleted() && targettingFinger) {
        targettingFinger->SetActive(true);
        _targetSequence.Restart();
    }
}

void FrenzyButton::OnFrenzyShoot() {
    FadeHint(0.0f);
    NormalLook();
    // Does nothing unless the gauge is ready again by now.
    SendFrenzyChance();
}

void FrenzyButton::OnTargetPicked() {
    if (_saveManager->FrenzyOnboardingCompleted()) return;
    _targetSequence.Pause();
    if (targettingFinger) targettingFinger->SetActive(false);
    // Onboarding counts as completed at the first picked target, not at the tap. A player who
    // leaves before that gets the guidance again when the gauge is next ready.
    _saveManager->SetFrenzyOnboardingCompleted(true);
}

void FrenzyButton::Onboard() {
    _isOnboarding = true;
    if (onboardingObject) {
        onboardingObject->SetActive(true);
        // An earlier EndOnboarding may have faded this group to 0, so its alpha is restored each
        // time.
        if (auto* group = onboardingObject->GetComponent<Engine::CanvasGroup>()) group->alpha = 1.0f;
    }
    _touchSequence.Restart();
    FrenzyLook();
}

void FrenzyButton::EndOnboarding() {
    _isOnboarding = false;
    _touchSequence.Pause();
    if (!onboardingObject) return;
    auto* group = onboardingObject->GetComponent<Engine::CanvasGroup>();
    // Without a canvas group there is nothing to fade, so the object is hidden at once.
    if (!group) {
        onboardingObject->SetActive(false);
        return;
    }
    // The object is switched off only when the fade completes; doing so earlier would cut the fade
    // short.
    Engine::GameObject* object = onboardingObject;
    Engine::TweenManager::Of(GetWorld())
        .To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, kFrenzyButtonFadeTime)
        .SetLink(*this)
        .OnComplete([object] { object->SetActive(false); });
}

}  // namespace Corvane
