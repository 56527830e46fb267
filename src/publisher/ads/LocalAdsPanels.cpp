/*
 * Draws house adverts as in-game panels and simulates their loading and playing in unscaled time.
 * Awake builds everything hidden; after that the show calls, the close control and Update move
 * _mode between Hidden, Rewarded and Interstitial. Both full-screen kinds share one panel, so only
 * one can run at a time, and the banner gives way to it. Ready times are points on _clock, which
 * Update advances, and closing an ad pushes its own ready time forward.
 */
#include "publisher/ads/LocalAdsPanels.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "common/localization/LocalizationManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "publisher/panels/PanelBuilder.h"

BB_REFLECT(Corvane::LocalAdsPanels) {}

namespace Corvane {
namespace {
const glm::vec4 kAdShade{0.02f, 0.04f, 0.09f, 0.92f};
const glm::vec4 kAdGold{1.0f, 0.84f, 0.3f, 1.0f};
const glm::vec4 kAdWhite{1.0f, 1.0f, 1.0f, 1.0f};

/// The house advert's card: the game's name, its pitch and a few of its sprites.
Engine::GameObject& HouseAdvertCard(Engine::GameObject& parent, const std::string& name, glm::vec2 size, glm::vec2 pos,
                                    float scale, const Common::LocalizationManager* localization) {
    using namespace PanelBuilder;
    // Text widths follow the card's size, while heights and offsets follow `scale`. The medium
    // rectangle, 880 wide at 0.8, gets a title 792 wide and 120 high, offset 88 down from the top
    // edge.
    Engine::GameObject& card = Rect(parent, name, {0.5f, 0.5f}, size, pos);
    AddImage(card, "PanelWood", kAdWhite, true);
    Engine::GameObject& title = Rect(card, "Title", {0.5f, 1.0f}, {size.x * 0.9f, 150.0f * scale}, {0.0f, -110.0f * scale});
    AddLabel(title, Localized(localization, "LOC_GAME_TITLE"), 96.0f * scale, kAdGold).autoSize = true;
    Engine::GameObject& ball = Rect(card, "Cannonball", {0.5f, 0.5f}, glm::vec2(220.0f * scale), {-170.0f * scale, 20.0f * scale});
    AddImage(ball, "Cannonball", kAdWhite).preserveAspect = true;
    Engine::GameObject& chest = Rect(card, "Chest", {0.5f, 0.5f}, glm::vec2(240.0f * scale), {170.0f * scale, 20.0f * scale});
    AddImage(chest, "Chest", kAdWhite).preserveAspect = true;
    Engine::GameObject& pitch = Rect(card, "Pitch", {0.5f, 0.0f}, {size.x * 0.85f, 200.0f * scale}, {0.0f, 150.0f * scale});
    AddLabel(pitch, Localized(localization, "LOC_AD_PITCH"), 60.0f * scale, kAdWhite).autoSize = true;
    return card;
}
}  // namespace

// The manager is optional, so _localization may stay null and is passed on to Localized as it is.
void LocalAdsPanels::InjectFields(Engine::Injector& in) { in.Optional(_localization); }

void LocalAdsPanels::Awake() { Build(); }

void LocalAdsPanels::Build() {
    using namespace PanelBuilder;
    _canvas = &OverlayCanvas(GetGameObject(), "AdsCanvas", kSortingOrder);

    _banner = &Rect(*_canvas, "Banner", {0.5f, 0.0f}, {0.0f, 150.0f}, {0.0f, 75.0f});
    _banner->GetComponent<Engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});  // the screen's width
    AddImage(*_banner, "", kAdShade);
    Engine::GameObject& bannerBadge = Rect(*_banner, "AdBadge", {0.0f, 0.5f}, {110.0f, 110.0f}, {80.0f, 0.0f});
    AddImage(bannerBadge, "Ad", kAdWhite).preserveAspect = true;
    AddLabel(Rect(*_banner, "Pitch", {0.5f, 0.5f}, {700.0f, 130.0f}, {70.0f, 0.0f}),
             Localized(_localization, "LOC_AD_BANNER"), 46.0f, kAdGold).autoSize = true;
    _banner->SetActive(false);

    _mrec = &HouseAdvertCard(*_canvas, "MediumRectangle", {880.0f, 740.0f}, {0.0f, 0.0f}, 0.8f, _localization);
    _mrec->SetActive(false);

    _fullscreen = &Stretched(*_canvas, "Fullscreen");
    AddImage(*_fullscreen, "", kAdShade);  // blocks every touch meant for the game
    HouseAdvertCard(*_fullscreen, "Advert", {900.0f, 1040.0f}, {0.0f, 60.0f}, 1.0f, _localization);
    Engine::GameObject& headline = Rect(*_fullscreen, "Headline", {0.5f, 1.0f}, {760.0f, 160.0f}, {-60.0f, -150.0f});
    // Empty until ShowRewardedVideo or ShowInterstitial sets the text for its kind, just before
    // opening the panel.
    _headline = &AddLabel(headline, "", 56.0f, kAdWhite);
    _headline->autoSize = true;
    Engine::GameObject& timer = Rect(*_fullscreen, "Timer", {0.5f, 0.0f}, {220.0f, 220.0f}, {0.0f, 330.0f});
    _timerRoot = &timer;
    Engine::GameObject& timerBack = Stretched(timer, "Back");
    AddImage(timerBack, "Circle", {0.0f, 0.0f, 0.0f, 0.6f}).raycastTarget = false;
    Engine::GameObject& timerFill = Stretched(timer, "Fill");
    _timer = &AddImage(timerFill, "Circle", kAdGold);
    _timer->type = Engine::ImageType::Filled;
    _timer->fillMethod = Engine::FillMethod::Radial360;
    _timer->fillOrigin = 2;
    _timer->raycastTarget = false;
    Engine::GameObject& digits = Rect(timer, "Seconds", {0.5f, 0.5f}, {180.0f, 180.0f});
    AddImage(digits, "Circle", {0.1f, 0.1f, 0.16f, 1.0f}).raycastTarget = false;
    _countdown = &AddLabel(digits, "", 90.0f, kAdWhite);
    _close = &AddButton(*_fullscreen, "Close", "Close", {1.0f, 1.0f}, {130.0f, 130.0f}, {-100.0f, -150.0f});
    _close->onClick.Add([this] { OnClose(); }, this);
    _fullscreen->SetActive(false);
}

void LocalAdsPanels::ShowBanner() {
    _bannerWanted = true;
    // During a full-screen ad only the wish is recorded; CloseFullscreen then brings the strip up.
    _banner->SetActive(_mode == Mode::Hidden);
}
void LocalAdsPanels::HideBanner() {
    _bannerWanted = false;
    _banner->SetActive(false);
}
// Reports the request, so it stays true while a full-screen ad covers the strip.
bool LocalAdsPanels::IsBannerShown() const { return _bannerWanted; }

// _clock starts at 0 and the first ready time is 2, so the first rewarded video is available after
// two real seconds.
bool LocalAdsPanels::IsRewardedVideoAvailable() { return _mode == Mode::Hidden && _clock >= _rewardedReadyAt; }

void LocalAdsPanels::ShowRewardedVideo(std::function<void(bool)> onComplete) {
    // A refused request is answered inside this call and leaves the callback of an ad already on
    // screen untouched.
    if (!IsRewardedVideoAvailable()) {
        if (onComplete) onComplete(false);
        return;
    }
    _onRewarded = std::move(onComplete);
    _headline->text = PanelBuilder::Localized(_localization, "LOC_AD_WATCH_TO_END");
    OpenFullscreen(Mode::Rewarded, kRewardedSeconds);
}

bool LocalAdsPanels::IsInterstitialAvailable() { return _mode == Mode::Hidden && _clock >= _interstitialReadyAt; }

void LocalAdsPanels::ShowInterstitial(std::function<void()> onClosed) {
    if (!IsInterstitialAvailable()) {
        if (onClosed) onClosed();
        return;
    }
    _onInterstitial = std::move(onClosed);
    _headline->text = PanelBuilder::Localized(_localization, "LOC_AD");
    OpenFullscreen(Mode::Interstitial, kInterstitialCloseDelay);
}

// Unlike the full-screen kinds, this does not depend on _mode.
bool LocalAdsPanels::IsMrecAvailable() { return _clock >= _mrecReadyAt; }

void LocalAdsPanels::SetMrecVisible(bool visible) {
    // Only the change from shown to hidden starts a reload: hiding at 40 makes the next one ready
    // at 41, and further hide calls do not push that back.
    if (_mrec->ActiveSelf() && !visible) _mrecReadyAt = _clock + kOtherLoadSeconds;
    _mrec->SetActive(visible);
}

void LocalAdsPanels::OpenFullscreen(Mode mode, float seconds) {
    _mode = mode;
    _remaining = seconds;
    _banner->SetActive(false);  // a full-screen ad covers the banner's place too
    _fullscreen->SetActive(true);
    // Refreshed at once, so the panel does not open with the previous ad's digits or close
    // control.
    RefreshCountdown();
}

void LocalAdsPanels::RefreshCountdown() {
    const float total = _mode == Mode::Rewarded ? kRewardedSeconds : kInterstitialCloseDelay;
    // With 3.2 s left of a rewarded video the ring is filled to 0.64 and the digits read 4.
    // Rounding up keeps the digits at 1 or more until the time is over, and the clamp covers an
    // interstitial left open past its delay.
    _timer->fillAmount = total > 0.0f ? std::max(0.0f, _remaining) / total : 0.0f;
    _countdown->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, _remaining))));
    // An interstitial can be closed once its delay is over; a rewarded video always (closing early forfeits).
    _close->GetGameObject().SetActive(_mode == Mode::Rewarded || _remaining <= 0.0f);
    _timerRoot->SetActive(_remaining > 0.0f);
}

void LocalAdsPanels::CloseFullscreen() {
    // _mode must still name the closing ad here, since it selects which load restarts. Closing at
    // 30 makes a rewarded video ready again at 32 and an interstitial at 31.
    if (_mode == Mode::Rewarded) _rewardedReadyAt = _clock + kRewardedLoadSeconds;
    if (_mode == Mode::Interstitial) _interstitialReadyAt = _clock + kOtherLoadSeconds;
    _mode = Mode::Hidden;
    _fullscreen->SetActive(false);
    _banner->SetActive(_bannerWanted);
}

void LocalAdsPanels::OnClose() {
    if (_mode == Mode::Rewarded) {
        // The callback is moved out first and called last, when the state is settled. It may then
        // open an interstitial from inside the call if one is loaded, and the stored callback
        // cannot run twice.
        auto done = std::move(_onRewarded);
        CloseFullscreen();
        if (done) done(false);
    } else if (_mode == Mode::Interstitial && _remaining <= 0.0f) {
        auto done = std::move(_onInterstitial);
        CloseFullscreen();
        if (done) done();
    }
}

void LocalAdsPanels::Update() {
    const float dt = GetWorld().GetTime().unscaledDeltaTime;
    // The clock also advances while no ad is shown, because loading goes on then.
    _clock += dt;
    if (_mode == Mode::Hidden) return;
    _remaining -= dt;
    // Only a rewarded video ends by itself. An interstitial stays open, with _remaining running
    // below zero, until its close control is used.
    if (_mode == Mode::Rewarded && _remaining <= 0.0f) {
        auto done = std::move(_onRewarded);
        CloseFullscreen();
        if (done) done(true);
        // The callback may already have opened another ad, whose panel was refreshed as it opened,
        // so nothing is left to do in this frame.
        return;
    }
    RefreshCountdown();
}

}  // namespace Corvane
