/*
 * Runs one chest opening as a small timed sequence. Open pays for the chest, builds its model,
 * draws the reward and calls Show, which starts the claim countdown; Update ends that countdown
 * with ClaimReward, and the continue button then leads to Complete. A watched doubling video goes
 * back through Show with the same reward instead of drawing again. The two countdowns double as
 * state: while either is non-negative, Complete refuses to close the window.
 */
#include "progression/ChestAwardWindow.h"

#include <utility>

#include "boosters/ItemsManager.h"
#include "boosters/ItemType.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "game/LevelManager.h"
#include "progression/RewardParticles.h"
#include "progression/SaveManager.h"
#include "publisher/OmbrixAdsManager.h"
#include "ui/ModelRenderTextureMaker.h"

BB_REFLECT(Corvane::ChestAwardWindow) {
    using W = Corvane::ChestAwardWindow;
    t.Base<Corvane::UI::Window>();
    t.Field("raw", &W::raw).Field("coinText", &W::coinText).Field("tapToContinue", &W::tapToContinue);
    t.Field("doubleButton", &W::doubleButton).Field("continueButton", &W::continueButton);
}

namespace Corvane {

void ChestAwardWindow::InjectFields(Engine::Injector& in) {
    in.Get(_chestManager);
    in.Get(_itemsManager);
    in.Get(_saveManager);
    in.Get(_levelManager);
    in.Get(_ombrixAds);
    in.Get(_renderMaker);
}

void ChestAwardWindow::Awake() {
    Window::Awake();
    if (continueButton) _continueClick = continueButton->onClick.Subscribe([this] { Complete(); });
    if (doubleButton) _doubleClick = doubleButton->onClick.Subscribe([this] { OnDoubleClick(); });
    // The chest stays on screen while the window fades out (its lid closes meanwhile), then goes back.
    _closed = OnClosed.Subscribe([this] { ReleaseChest(); });
    Close(true);
}

// The three handlers capture this window, so they are dropped before the base class tears down.
void ChestAwardWindow::OnDestroy() {
    _continueClick = {};
    _doubleClick = {};
    _closed = {};
    Window::OnDestroy();
}

std::string ChestAwardWindow::RewardText(const RewardData& reward) {
    return "+" + std::to_string(reward.amount) + "<sprite name=\"" + RewardSpriteName(reward.type) + "\">";
}

bool ChestAwardWindow::Open(ECHESTTYPE type, std::function<void()> onClosed) {
    // ConsumeChest takes the stars as a side effect, so it runs only for a star chest and only
    // after its configuration is known to exist. The menu chest costs nothing here.
    const bool available = type == ECHESTTYPE::STARS ? _chestManager->starsConfig() && _chestManager->ConsumeChest()
                                                     : _chestManager->rvChestConfig() != nullptr;
    // A chest whose stars were not there (or whose kind is not configured) gives nothing.
    if (!available) {
        // The callback runs on refusal too, so a caller can put its next step there and need not
        // test the result.
        if (onClosed) onClosed();
        return false;
    }
    // The model comes before the reward, because the view that is told the reward is found inside
    // the model.
    CreateCorrectChest(type);
    _reward = _chestManager->DrawRandomReward(type);
    if (_rewardChestView) _rewardChestView->SetReward(_reward);
    _isDoubled = false;
    _closeCallback = std::move(onClosed);
    Show();
    return true;
}

void ChestAwardWindow::CreateCorrectChest(ECHESTTYPE type) {
    ReleaseChest();  // a chest still shown (a window opened again before it completed) goes first
    const bool stars = type == ECHESTTYPE::STARS;
    const std::shared_ptr<Engine::Template>& model =
        stars ? _chestManager->starsConfig()->chestTemplate : _chestManager->rvChestConfig()->m_Chest;
    // Without a model the texture stays null and the animation calls are skipped, but the reward
    // is still granted.
    if (!model) return;
    const CameraSetting& setting =
        stars ? _chestManager->starsConfig()->m_CameraSetting : _chestManager->rvChestConfig()->m_CameraSettings;
    Engine::GameObject* instance = nullptr;
    _rt = _renderMaker->GetRenderTexture(*model, setting, instance, 1024, 1024);
    _rewardChestView = instance ? instance->GetComponentInChildren<RewardChest3DViewBehaviour>(true) : nullptr;
    // A pooled model may come back mid-animation: it starts closed.
    _chestAnimator = instance ? instance->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    if (_chestAnimator) _chestAnimator->Rebind();
    if (raw) raw->SetTexture(_rt);
}

// The texture marks whether a chest is held, so a second call does nothing. It is reset only after
// the maker's calls, which need it to identify the chest.
void ChestAwardWindow::ReleaseChest() {
    if (!_rt) return;
    if (_rewardChestView) _rewardChestView->StopParticles();
    _rewardChestView = nullptr;
    _chestAnimator = nullptr;
    _renderMaker->SetCameraActive(false, _rt);
    _renderMaker->RemoveTexture(_rt);
    _rt.reset();
    if (raw) raw->SetTexture(nullptr);
}

// Serves both the first opening and the doubled replay. Setting the claim countdown makes
// IsClaiming true, so both click handlers refuse until the grant.
void ChestAwardWindow::Show() {
    _replayIn = -1.0f;
    _claimIn = claimDelay;
    SetDoubleOffer(false);
    if (continueButton) continueButton->SetInteractable(false);
    if (tapToContinue) tapToContinue->SetActive(false);
    if (coinText) coinText->GetGameObject().SetActive(false);
    if (_rt) {
        _renderMaker->SetCameraActive(true, _rt);
        _renderMaker->PlayAnimation(_rt, "ChestOpening");  // the chest pops in and wiggles, lid shut
    }
    Window::Open(false, 1.0f);
}

void ChestAwardWindow::SetDoubleOffer(bool offered) {
    if (!doubleButton) return;
    doubleButton->GetGameObject().SetActive(offered);
    doubleButton->SetInteractable(offered);
}

void ChestAwardWindow::Update() {
    const float dt = GetWorld().GetTime().unscaledDeltaTime;
    // Each countdown fires once, on the frame that takes it below zero: 0.01 left and a step of
    // 0.016 gives -0.006, and the called method puts it back to -1. Unscaled time keeps the window
    // running when game time is slowed or stopped.
    if (_replayIn >= 0.0f && (_replayIn -= dt) < 0.0f) Show();
    if (_claimIn >= 0.0f && (_claimIn -= dt) < 0.0f) ClaimReward();
}

void ChestAwardWindow::ClaimReward() {
    // Clearing the countdown first also keeps a direct call from being followed by a second, timed
    // grant.
    _claimIn = -1.0f;
    if (continueButton) continueButton->SetInteractable(true);
    if (tapToContinue) tapToContinue->SetActive(true);
    // The replay finds _isDoubled set and makes no further offer, so one opening pays at most
    // twice.
    SetDoubleOffer(!_isDoubled && _ombrixAds->IsRewardedAvailable());
    // The replay adds the same reward again: a draw of 50 pays 50 at each grant, and the line
    // shows +50 both times.
    _itemsManager->AddReward(_reward);
    // The lid flies open; its clip bursts the reward particles (one per booster, a shower of coins). A model
    // without an animator bursts them at once.
    if (_chestAnimator)
        _renderMaker->PlayAnimation(_rt, "ChestOpen");
    else if (_rewardChestView)
        _rewardChestView->PlayRewardParticle();
    if (coinText) {
        coinText->SetText(RewardText(_reward));
        coinText->GetGameObject().SetActive(true);
    }
    const int level = _levelManager->loadedLevel;
    // This is the mark ChestManager tests before it places or pays the level's own chest.
    _saveManager->SetLevelChest(level);
    _saveManager->SetLevelPassed(level);
}

void ChestAwardWindow::OnDoubleClick() {
    if (_isDoubled || IsClaiming()) return;
    SetDoubleOffer(false);
    _ombrixAds->ShowRewarded([this](bool watched) {
        // An unwatched video changes nothing more: the offer stays hidden and the continue button
        // stays usable.
        if (!watched) return;
        if (continueButton) continueButton->SetInteractable(false);
        if (tapToContinue) tapToContinue->SetActive(false);
        _isDoubled = true;
        // From here Complete is blocked for the one second in which the lid shuts; Show then
        // blocks it for two more, until the second grant.
        _replayIn = doubleReplayDelay;
        if (_rt) _renderMaker->PlayAnimation(_rt, "ChestClosing");
    });
}

void ChestAwardWindow::Complete() {
    if (IsClaiming() || _replayIn >= 0.0f || !isOpen()) return;
    // The lid shuts while the window fades; the texture and model instance every opening takes go back
    // when the fade ends (OnClosed).
    if (_rt) _renderMaker->PlayAnimation(_rt, "ChestClosing");
    Close(false);
    // The member is emptied before the call, so the callback runs once and may open the window
    // again without its new callback being wiped.
    if (std::function<void()> callback = std::exchange(_closeCallback, nullptr)) callback();
}

}  // namespace Corvane
