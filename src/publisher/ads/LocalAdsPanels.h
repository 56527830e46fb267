// The ad provider of runs with a screen: house adverts of the game itself, drawn as in-game panels.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "publisher/ads/AdsProvider.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Label;
}  // namespace Engine

namespace Corvane {
namespace Common {
class LocalizationManager;
}

/// Component of the publisher's object in the project scene. Each ad kind "loads" for a few real seconds
/// (at start-up and after each show) before it is available. A rewarded video is a full-screen panel that
/// counts down kRewardedSeconds with a close control: closing before the end reports not watched; reaching
/// the end reports watched and closes the panel. An interstitial is the same panel whose close control
/// appears after kInterstitialCloseDelay. The banner is a strip at the bottom of the screen; the medium
/// rectangle a card in the middle. Clocks are real (unscaled) time, so a paused game does not stop them.
class LocalAdsPanels final : public Engine::Component, public Engine::Injectable, public AdsProvider {
public:
    /// Real seconds a rewarded video runs.
    static constexpr float kRewardedSeconds = 5.0f;
    /// Real seconds before an interstitial can be closed.
    static constexpr float kInterstitialCloseDelay = 2.0f;
    /// Real seconds a rewarded video takes to load.
    static constexpr float kRewardedLoadSeconds = 2.0f;
    /// Real seconds an interstitial or medium rectangle takes to load.
    static constexpr float kOtherLoadSeconds = 1.0f;
    /// Draw order of the ad canvas, above every game canvas.
    static constexpr int kSortingOrder = 900;

    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShown() const override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(std::function<void(bool)> onComplete) override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitial(std::function<void()> onClosed) override;
    bool IsMrecAvailable() override;
    void SetMrecVisible(bool visible) override;
    bool IsShowingFullscreen() const override { return _mode != Mode::Hidden; }

    /// Real seconds left of the rewarded video on screen (0 when none).
    float RemainingSeconds() const { return _mode == Mode::Rewarded ? _remaining : 0.0f; }
    /// The full-screen panel's close control.
    Engine::Button* CloseButton() const { return _close; }
    /// The full-screen panel.
    Engine::GameObject* FullscreenPanel() const { return _fullscreen; }

    /// Engine hook: builds the panels, hidden.
    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    /// Engine hook: runs the countdown and the loads.
    void Update() override;

private:
    Common::LocalizationManager* _localization = nullptr;
    enum class Mode { Hidden, Rewarded, Interstitial };
    void Build();
    void OpenFullscreen(Mode mode, float seconds);
    void CloseFullscreen();
    void OnClose();
    void RefreshCountdown();

    Mode _mode = Mode::Hidden;
    float _remaining = 0.0f;
    bool _bannerWanted = false;
    float _clock = 0.0f;
    float _rewardedReadyAt = kRewardedLoadSeconds;
    float _interstitialReadyAt = kOtherLoadSeconds;
    float _mrecReadyAt = kOtherLoadSeconds;
    std::function<void(bool)> _onRewarded;
    std::function<void()> _onInterstitial;

    Engine::GameObject* _canvas = nullptr;
    Engine::GameObject* _banner = nullptr;
    Engine::GameObject* _mrec = nullptr;
    Engine::GameObject* _fullscreen = nullptr;
    Engine::Button* _close = nullptr;
    Engine::Label* _headline = nullptr;
    Engine::Label* _countdown = nullptr;
    Engine::Image* _timer = nullptr;
    Engine::GameObject* _timerRoot = nullptr;
};

}  // namespace Corvane
