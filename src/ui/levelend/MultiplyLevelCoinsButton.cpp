/*
 * Offers extra coins for a watched video after a level, and keeps the level number on a completion
 * label. Awake reads the multiplier and layout from the configuration and subscribes to level ends
 * and clicks. Each level end then resets the offer, a click starts the video, and its result
 * either pays or gives the offer back. These steps share the button's interactable flag, which
 * decides whether a click counts. The label class works on its own and rewrites its text at every
 * level end.
 */
#include "ui/levelend/MultiplyLevelCoinsButton.h"

#include <string>

#include "common/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/CurrencyManager.h"
#include "progression/EarnedCoinsLabel.h"
#include "progression/Price.h"
#include "publisher/OmbrixAdsManager.h"
#include "publisher/ads/RewardedVideoOffer.h"
#include "ui/levelend/NewStarLevelCompleteView.h"

BB_REFLECT(Corvane::UI::MultiplyLevelCoinsButton) {
    using B = Corvane::UI::MultiplyLevelCoinsButton;
    t.Field("earnedCoinsLabel", &B::earnedCoinsLabel).Field("m_StarLevelCompleteView", &B::m_StarLevelCompleteView);
}
BB_REFLECT(Corvane::UI::LevelCompletedLabelBehaviour) {}

namespace Corvane::UI {

void MultiplyLevelCoinsButton::InjectFields(Engine::Injector& in) {
    in.Get(_adsManager);
    in.Get(_rewardedOffer);
    in.Get(_gameManager);
    in.Get(_currencyManager);
    in.Get(_ombrixAbManager);
    in.Optional(_localization);
}

void MultiplyLevelCoinsButton::Awake() {
    // At wake-up: a button of the other layout never wakes, so it never sends offers of its own.
    const std::shared_ptr<GameConfig>& config = _ombrixAbManager->GetCurrentConfig();
    // Returning before the subscriptions means that level ends and clicks never reach this button.
    if (!config || !config->boostersConfig) {
        GetGameObject().SetActive(false);  // no coins are paid without boosters
        return;
    }
    _multiplier = config->rewardedVideoCoinMultipler;
    _newUI = config->shouldUseNewUI;
    _button = GetComponent<Engine::Button>();
    _image = GetComponent<Engine::Image>();
    _text = GetComponentInChildren<Engine::Label>(true);
    if (_text) {
        if (_newUI) {
            // The caption is upper-cased before the multiplier is put in; without localization the
            // text code itself is shown.
            const std::string caption = _localization ? Engine::Utf8::ToUpper(_localization->GetLocalizedText(kNewCaption))
                                                      : std::string(kNewCaption);
            _text->SetText(std::string(RewardedVideoPrice::c_NEW_AD_STRING_FORMAT) + " " +
                           FormatCoinText(caption, _multiplier));
        } else {
            _text->SetText(FormatCoinText("<sprite name=Coin> x{0}", _multiplier));
        }
    }
    _subscriptions += _gameManager->OnLevelEnded.Subscribe(
        [this](int level, int coins, bool success) { OnLevelEnded(level, coins, success); });
    if (_button) _subscriptions += _button->onClick.Subscribe([this] { OnClick(); });
}

// The subscriptions and the delayed call capture this object, so they must not outlive it.
void MultiplyLevelCoinsButton::OnDestroy() {
    _subscriptions.Clear();
    CancelInvoke();
}

void MultiplyLevelCoinsButton::OnLevelEnded(int, int, bool success) {
    // Cancelled by the name LaunchDelayedClose schedules it under; a continue left from the
    // previous level would otherwise act on the new screen.
    CancelInvoke("LaunchDelayedClose");
    _extraCoinsPaid = 0;
    // A lost level stops at the first test and never asks for a video chance, and only a real
    // offer is reported as shown.
    const bool available = success && _rewardedOffer->Chance(RewardedPlacements::MultiplyCoins);
    if (available) _adsManager->RewardedVideoButtonShown(RewardedPlacements::MultiplyCoins.placement);
    ChangeButtonState(available);
}

void MultiplyLevelCoinsButton::ChangeButtonState(bool active) {
    // A null material takes the grey one off again.
    if (_image) _image->SetMaterial(active ? nullptr : Engine::Graphic::GrayscaleMaterial());
    if (_button) _button->SetInteractable(active);
}

bool MultiplyLevelCoinsButton::IsActive() const { return _button && _button->IsInteractable() && !isInputDisabled; }

void MultiplyLevelCoinsButton::OnClick() {
    if (isInputDisabled || !_button || !_button->IsInteractable()) return;
    ChangeButtonState(false);  // one video per level, also while it plays
    _rewardedOffer->Show(RewardedPlacements::MultiplyCoins, [this](bool watched) { OnVideoResult(watched); });
}

void MultiplyLevelCoinsButton::OnVideoResult(bool watched) {
    if (!watched) {
        ChangeButtonState(true);  // a skipped video changes nothing: the offer stays
        return;
    }
    // With 40 coins and a multiplier of 3 the label receives the full 120, while the currency
    // grows by the additional 80, which ExtraCoinsPaid then reports.
    const int coins = _gameManager->coinsGained;
    if (earnedCoinsLabel) earnedCoinsLabel->OnCurrencyChanged(_multiplier * coins);
    _extraCoinsPaid = coins * (_multiplier - 1);
    _currencyManager->ChangeCurrency(_extraCoinsPaid);
    if (_newUI) LaunchDelayedClose();
}

void MultiplyLevelCoinsButton::LaunchDelayedClose() {
    Invoke("LaunchDelayedClose", kDelayedClose, [this] {
        if (m_StarLevelCompleteView) m_StarLevelCompleteView->OnButtonClicked();
    });
}

void LevelCompletedLabelBehaviour::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Optional(_localization);
}

void LevelCompletedLabelBehaviour::Inject() {
    _label = GetComponent<Engine::Label>();
    _subscription = _gameManager->OnLevelEnded.Subscribe([this](int level, int, bool) {
        if (!_label) return;
        // Without localization the text code serves as the text, with the level still passed to
        // the formatter.
        const std::string text = _localization ? _localization->GetLocalizedText(kCode) : std::string(kCode);
        _label->SetText(FormatCoinText(Engine::Utf8::ToUpper(text), level));
    });
}

void LevelCompletedLabelBehaviour::OnDestroy() { _subscription.Reset(); }

}  // namespace Corvane::UI
