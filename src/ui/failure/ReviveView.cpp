/*
 * Offers a revive for a rewarded video against a countdown. Show stores the caller's callback and
 * starts the clock; then either Update runs out and answers false, or a tap stops the clock, shows
 * the video and passes on whether it was watched. The _running flag decides between the two, so an
 * offer is settled by one of them.
 */
#include "ui/failure/ReviveView.h"

#include <string>

#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/Price.h"
#include "common/localization/LocalizationManager.h"
#include "publisher/ads/RewardedVideoOffer.h"
#include "ui/GameCompletedViewManager.h"
#include "ui/GameOverViewManager.h"

BB_REFLECT(Corvane::UI::ReviveView) {
    using V = Corvane::UI::ReviveView;
    t.Base<Corvane::UI::Window>();
    t.Field("revive", &V::revive).Field("text", &V::text).Field("image", &V::image).Field("offer", &V::offer);
}

namespace Corvane::UI {

void ReviveView::InjectFields(Engine::Injector& in) {
    in.Get(_rewardedOffer);
    in.Get(_overView);
    in.Optional(_staroverView);
    in.Get(_ab);
    in.Optional(_localization);
}

void ReviveView::Inject() {
    // Time and bullet count are read once, at injection; without a config the texts and the time
    // stay as they were.
    if (const std::shared_ptr<GameConfig>& config = _ab->GetCurrentConfig()) {
        _reviveTime = config->reviveTime;
        if (text) text->SetText("+" + std::to_string(config->bulletsForRewarded));
        if (offer) {
            const std::string sentence = _localization ? _localization->GetLocalizedText("LOC_REVIVE_OFFER") : "LOC_REVIVE_OFFER";
            offer->SetText(FormatCoinText(sentence, config->bulletsForRewarded));
        }
    }
}

void ReviveView::Awake() {
    Window::Awake();
    if (revive) _click = revive->onClick.Subscribe([this] { OnClick(); });
}

void ReviveView::Show(std::function<void(bool)> adWatched) {
    _rewardedOffer->Chance(RewardedPlacements::Revive);
    _adWatched = std::move(adWatched);
    _current = _reviveTime;
    if (image) image->fillAmount = 1.0f;
    Open(false, 1.0f);
    _running = true;
}

void ReviveView::Update() {
    if (!_running) return;
    const float dt = GetWorld().GetTime().deltaTime;
    if (_current - dt <= 0.0f) {
        _current = 0.0f;
        Close(false);
        _running = false;
        // The member is emptied before the call, so the callback runs once and may itself call
        // Show without its new callback being wiped.
        if (auto callback = std::exchange(_adWatched, nullptr)) callback(false);  // the offer expired
        return;
    }
    _current -= dt;
    // The picture drains with the time left: 2 of 5 seconds gives 0.4. The check avoids dividing
    // by a zero duration.
    if (image) image->fillAmount = _reviveTime > 0.0f ? _current / _reviveTime : 0.0f;
}

void ReviveView::OnClick() {
    // Only a running offer takes the tap: after a retry or the expiry the decision was already made.
    if (!_running) return;
    // Stops the countdown before the video starts; otherwise Update could expire the offer and
    // answer false while it plays.
    _running = false;
    Close(false);
    _rewardedOffer->Show(RewardedPlacements::Revive, [this](bool watched) {
        if (watched) {
            // The game-over views close before the callback runs, and only for a watched video;
            // otherwise they stay as they are.
            _overView->Close();
            if (_staroverView) _staroverView->Close();
        }
        if (auto callback = std::exchange(_adWatched, nullptr)) callback(watched);
    });
}

}  // namespace Corvane::UI
