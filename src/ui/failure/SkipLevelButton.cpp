/*
 * Runs the skip button from wake-up to payout. Awake builds the label and subscribes to round,
 * menu, game and level events, whose handlers decide whether the button and the dynamite show. A
 * press starts the purchase, and its callback reaches OnPaid, which skips the level or hands over
 * to the dynamite. The button's active flag is written both from the attempts value at level load
 * and from ad availability when play starts; the later write wins.
 */
#include "ui/failure/SkipLevelButton.h"

#include "common/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/Price.h"
#include "progression/PurchasingManager.h"
#include "publisher/OmbrixAdsManager.h"
#include "publisher/ads/RewardedVideoOffer.h"
#include "publisher/analytics/OmbrixAnalyticsManager.h"
#include "shooting/DynamiteBehaviour.h"

BB_REFLECT(Corvane::UI::SkipLevelButton) {
    using B = Corvane::UI::SkipLevelButton;
    t.Field("price", &B::price).Field("m_DynamiteBehaviour", &B::m_DynamiteBehaviour);
    t.Field("m_TargetRoundState", &B::m_TargetRoundState);
}

namespace Corvane::UI {

Engine::Event<> SkipLevelButton::OnSkipped;

void SkipLevelButton::InjectFields(Engine::Injector& in) {
    // The localization manager may be absent, and Awake then falls back to the raw code. The other
    // services are used without a null test.
    in.Optional(_localizationManager);
    in.Get(_levelManager);
    in.Get(_gameManager);
    in.Get(_purchasingManager);
    in.Get(_abManager);
    in.Get(_analyticsManager);
    in.Get(_rewardedOffer);
    in.Get(m_AdsManager);
}

void SkipLevelButton::Awake() {
    // At wake-up: a button of the other layout never wakes, so it never listens.
    _subscriptions += _gameManager->OnRoundStateChanged.Subscribe(
        [this](RoundState previous, RoundState next) { CheckRoundState(previous, next); });
    _subscriptions += _gameManager->OnMenuStateChanged.Subscribe(
        [this](MenuState previous, MenuState next) { OnMenuStateChanged(previous, next); });
    _subscriptions += _gameManager->OnGameStateChanged.Subscribe(
        [this](GameState previous, GameState next) { OnGameStateChanged(previous, next); });
    m_GameConfig = _abManager->GetCurrentConfig();
    const bool newUI = m_GameConfig && m_GameConfig->shouldUseNewUI;
    // Without a localization manager the raw code serves as the word, and a missing price gives an
    // empty tag. With neither, the text is "LOC_SKIP" followed by a space.
    const std::string word = _localizationManager ? _localizationManager->GetLocalizedText(_locCode) : _locCode;
    _labelText = word + " " + (price ? (newUI ? price->ToNewString() : price->ToString()) : std::string());
    _label = GetComponentInChildren<Engine::Label>(true);
    if (_label) _label->SetText(_labelText);
    _subscriptions += _levelManager->OnLevelLoaded.Subscribe([this](int) { SetCurrentAttempts(); });
    if (auto* button = GetComponent<Engine::Button>())
        _subscriptions += button->onClick.Subscribe([this] { OnButtonClicked(); });
    SetCurrentAttempts();
}

void SkipLevelButton::OnDestroy() {
    // The subscribed lambdas hold a bare `this`, so they are dropped here together with a delayed
    // dynamite call that may still be waiting.
    _subscriptions.Clear();
    CancelInvoke();
}

void SkipLevelButton::SetCurrentAttemptsValue(int value) {
    _currentAttempts = value;
    GetGameObject().SetActive(value >= 2);
}

void SkipLevelButton::SetCurrentAttempts() {
    // A value of 2 reaches the threshold in SetCurrentAttemptsValue and shows the button; 0 hides
    // it, which is also the result without a config.
    SetCurrentAttemptsValue(m_GameConfig && m_GameConfig->shouldUseNewUI ? 2 : 0);
}

void SkipLevelButton::CheckAdValidity() { GetGameObject().SetActive(m_AdsManager->IsRewardedAvailable()); }

void SkipLevelButton::OnGameStateChanged(GameState, GameState next) {
    if (next == GameState::Gameplay) CheckAdValidity();
}

void SkipLevelButton::ShowDynamite(bool shown) {
    if (m_DynamiteBehaviour) m_DynamiteBehaviour->ActivateDynamite(shown);
}

void SkipLevelButton::OnMenuStateChanged(MenuState, MenuState next) {
    ShowDynamite(next == MenuState::None || next == MenuState::SkipVideo);
}

void SkipLevelButton::CheckRoundState(RoundState, RoundState next) {
    // Dropping the pending call first keeps a round state that has already passed from showing the
    // dynamite: if the target state lasts 0.2 s, its 0.35 s call does not fire.
    CancelInvoke("ShowDynamite");
    if (_gameManager->gameState != GameState::Gameplay || next != m_TargetRoundState) {
        ShowDynamite(false);
        return;
    }
    Invoke("ShowDynamite", 0.35f, [this] { ShowDynamite(true); });
}

void SkipLevelButton::OnButtonClicked() {
    _rewardedOffer->AddProperties(RewardedPlacements::SkipLevel, RewardedPlacements::SkipLevel.started);
    _analyticsManager->SendRVStartedEvent();
    _purchasingManager->Purchase(price.get(), [this](bool paid) { OnPaid(paid); });
}

void SkipLevelButton::OnPaid(bool paymentSucceded) {
    _rewardedOffer->AddProperties(RewardedPlacements::SkipLevel, RvPlacement | RvBossLevel | RvNewUI);
    if (!paymentSucceded) {
        _analyticsManager->SendRVSkippedEvent();
        return;
    }
    _analyticsManager->SendRVWatchedEvent();
    if (!m_DynamiteBehaviour) {
        _gameManager->SkipLevel();
        return;
    }
    // SkipView opens on this menu state, so the overlay is requested before the dynamite starts.
    // SkipLevel is not called on this path.
    _gameManager->ChangeMenuState(MenuState::SkipVideo);
    m_DynamiteBehaviour->LaunchDynamiteBehaviour();
}

}  // namespace Corvane::UI
