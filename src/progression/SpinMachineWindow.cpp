/*
 * Runs one opening of the spin machine window as a small state machine held in two flags,
 * _isSpinAvailable and _isSpinning. Open makes a pull available, a tap starts it, and the
 * machine's OnSpinEnded event brings back the rewards, which are granted and listed before a
 * second pull may be offered. With both flags off, the next tap closes the window. Awake has to
 * run first, since it finds the child widgets, builds the machine and subscribes to its event.
 */
#include "progression/SpinMachineWindow.h"

#include <utility>

#include "boosters/ItemsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/Template.h"
#include "engine/di/Injector.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "progression/SpinMachineBehaviour.h"
#include "publisher/OmbrixAdsManager.h"
#include "publisher/ads/RewardedVideoOffer.h"
#include "ui/CameraSetting.h"
#include "ui/ModelRenderTextureMaker.h"
#include "ui/Window.h"

BB_REFLECT(Corvane::SpinMachineWindow) {
    using W = Corvane::SpinMachineWindow;
    t.Field("tapToSpinText", &W::tapToSpinText).Field("tapToCloseText", &W::tapToCloseText);
    t.Field("earnText", &W::earnText).Field("spinMachineTemplate", &W::spinMachineTemplate);
}

namespace Corvane {

void SpinMachineWindow::InjectFields(Engine::Injector& in) {
    in.Get(_renderMaker);
    in.Get(_ombrixAds);
    in.Get(_itemsManager);
    in.Get(_rewardedOffer);
}

void SpinMachineWindow::Awake() {
    _audioSource = GetGameObject().GetComponentInChildren<Engine::AudioSource>(true);
    _doubleButton = GetGameObject().GetComponentInChildren<Engine::Button>(true);
    _window = GetGameObject().GetComponentInChildren<UI::Window>(true);
    _renderTextureImage = GetGameObject().GetComponentInChildren<Engine::RawImage>(true);
    if (_window) _window->Close(true);
    if (spinMachineTemplate) {
        // The machine is made once and kept for every opening.
        CameraSetting setting;
        setting.position = {0.0f, 2.0f, -10.0f};
        setting.fieldOfView = 55.0f;
        setting.size = 0.0f;
        Engine::GameObject* instance = nullptr;
        _renderTexture = _renderMaker->GetRenderTexture(*spinMachineTemplate, setting, instance, 1024, 1024);
        _spinMachine = instance ? instance->GetComponentInChildren<SpinMachineBehaviour>(true) : nullptr;
        // The machine's camera stays off except between Open and Close, so the model is not
        // rendered while the window is hidden.
        _renderMaker->SetCameraActive(false, _renderTexture);
    }
    if (_doubleButton) _doubleClick = _doubleButton->onClick.Subscribe([this] { OnDoubleClick(); });
    if (_spinMachine)
        _spinEnded =
            _spinMachine->OnSpinEnded.Subscribe([this](const std::vector<RewardData>& r) { OnSpinEnded(r); });
    if (_renderTextureImage) _renderTextureImage->SetTexture(_renderTexture);
    FadeEarnText(0.0f);
    DisableDoubleButton();
    SetSpinAvailable(false);
    if (tapToCloseText) tapToCloseText->SetActive(false);
}

void SpinMachineWindow::OnDestroy() {
    _spinEnded = {};
    _doubleClick = {};
    // Reaches the earn text fade, which names this component as its target and whose callbacks
    // capture this.
    Engine::TweenManager::Of(GetWorld()).Kill(this);
}

bool SpinMachineWindow::IsOpen() const {
    return _window && _window->isOpen();
}

void SpinMachineWindow::SetSpinAvailable(bool available) {
    _isSpinAvailable = available;
    if (tapToSpinText) tapToSpinText->SetActive(available);
}

void SpinMachineWindow::FadeEarnText(float alpha) {
    if (!earnText) return;
    // An earlier fade has to stop first, or two tweens would write the same alpha, for example
    // when a pull ends while the text is still fading out.
    _earnFade.Kill();
    _earnFade = Engine::TweenManager::Of(GetWorld())
                    .To([this] { return earnText->color.a; }, [this](float a) { earnText->color.a = a; },
                        alpha, earnFadeTime)
                    .SetUpdate(true)
                    .SetTarget(this)
                    .SetLink(*this);
}

void SpinMachineWindow::Open(std::function<void()> closeCallback) {
    _doubleSpinedUsed = false;
    _isSpinning = false;
    SetSpinAvailable(true);
    if (tapToCloseText) tapToCloseText->SetActive(false);
    if (earnText) earnText->SetText("");
    _closeCallback = std::move(closeCallback);
    if (_renderTexture) _renderMaker->SetCameraActive(true, _renderTexture);
    if (_window) _window->Open();
}

void SpinMachineWindow::Spin() {
    // Set before the branch below, because without a configured machine OnSpinEnded runs inside
    // this call and clears the flag. Set afterwards, it would stay true and taps would be ignored
    // for the rest of this opening.
    _isSpinning = true;
    SetSpinAvailable(false);
    if (_audioSource) _audioSource->Play();
    if (_spinMachine && _spinMachine->config()) {
        _spinMachine->PullLever();
    } else {
        OnSpinEnded({});  // no machine to turn: the pull gives nothing
    }
}

std::string SpinMachineWindow::RewardLine(const RewardData& reward) {
    return "+" + std::to_string(reward.amount) + "<sprite name=\"" + RewardSpriteName(reward.type) + "\">\n";
}

// Reached from the machine's event or directly from Spin with an empty list; the empty list grants
// nothing and leaves the text blank, but still leads to the close hint. The spinning flag is
// cleared before OnRewardsGranted, so listeners already see the pull as finished.
void SpinMachineWindow::OnSpinEnded(const std::vector<RewardData>& rewards) {
    std::string lines;
    for (const RewardData& reward : rewards) {
        _itemsManager->ChangeItemCount(reward.type, reward.amount);
        lines += RewardLine(reward);
    }
    if (earnText) earnText->SetText(lines);
    FadeEarnText(1.0f);
    _isSpinning = false;
    OnRewardsGranted(rewards);
    SetupNextSpin();
}

void SpinMachineWindow::SetupNextSpin() {
    if (tapToCloseText) tapToCloseText->SetActive(true);
    // The close hint is already on by now, so the window can be left whether or not a second pull
    // is offered. The checks run left to right: the offer's chance is asked only when the second
    // pull is unused and there is a button, and the button is reported as shown only after all
    // three pass.
    if (_doubleSpinedUsed || !_doubleButton || !_rewardedOffer->Chance(RewardedPlacements::Spin)) return;
    _ombrixAds->RewardedVideoButtonShown(RewardedPlacements::Spin.placement);
    _doubleButton->SetInteractable(true);
    _doubleScale.Kill();
    _doubleScale =
        Engine::Tweens::Scale(Engine::TweenManager::Of(GetWorld()), _doubleButton->GetTransform(), 1.0f, 0.5f)
            .SetEase(Engine::Ease::OutBack)
            .SetUpdate(true);
}

void SpinMachineWindow::DisableDoubleButton() {
    if (!_doubleButton) return;
    // A pop-in still under way would scale the button up again after it is set to zero.
    _doubleScale.Kill();
    _doubleButton->SetInteractable(false);
    _doubleButton->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

bool SpinMachineWindow::IsDoubleOffered() const {
    return _doubleButton && _doubleButton->interactable && !_doubleSpinedUsed;
}

// The button is disabled before the video is requested, so one offer cannot start two videos. The
// result arrives through a callback, and the window may have been closed by then, hence the second
// IsOpen check.
void SpinMachineWindow::OnDoubleClick() {
    if (_isSpinning || _doubleSpinedUsed || !IsOpen()) return;
    DisableDoubleButton();
    _rewardedOffer->Show(RewardedPlacements::Spin, [this](bool watched) {
        if (!watched || !IsOpen()) return;  // skipped: the single pull stands and the window may close
        FadeEarnText(0.0f);
        if (tapToCloseText) tapToCloseText->SetActive(false);
        // Makes SetupNextSpin stop after the close hint next time, which limits an opening to two
        // pulls. Open clears it again.
        _doubleSpinedUsed = true;
        SetSpinAvailable(true);
    });
}

void SpinMachineWindow::OnPointerDown(Engine::PointerEventData&) {
    if (!IsOpen()) return;
    // The order matters: while a pull is available _isSpinning is false too, so testing for
    // closing first would shut the window instead of pulling the lever.
    if (_isSpinAvailable)
        Spin();
    else if (!_isSpinning)
        Close();
}

void SpinMachineWindow::Close() {
    FadeEarnText(0.0f);
    if (_window) _window->Close();
    DisableDoubleButton();
    SetSpinAvailable(false);
    if (_renderTexture) _renderMaker->SetCameraActive(false, _renderTexture);
    // The callback is moved out before it runs, so a second Close does not run it again, and a
    // callback that calls Open can store a new one without losing it. It comes last, when the
    // window, button and camera are already reset.
    if (std::function<void()> callback = std::exchange(_closeCallback, nullptr)) callback();
}

}  // namespace Corvane
