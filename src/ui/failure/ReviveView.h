// The revive offer of the game-over screen: extra cannonballs for a watched video, offered for a few seconds.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "ui/Window.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Corvane {
class GameConfig;
class OmbrixABManager;
class RewardedVideoOffer;
namespace Common {
class LocalizationManager;
}
}  // namespace Corvane

namespace Corvane::UI {

class GameCompletedViewManager;
class GameOverViewManager;

/// A window inside the game-over screen. Show starts a countdown of `GameConfig.reviveTime` seconds drawn by
/// a radial image; the revive button stops it and shows a rewarded video. The decision reaches `adWatched`
/// exactly once: false when the offer expires or the video was skipped, true when it was watched.
class ReviveView : public Window, public Engine::Injectable {
public:
    /// Authored: the revive button.
    Engine::Button* revive = nullptr;
    /// Authored: shows the number of extra cannonballs.
    Engine::Label* text = nullptr;
    /// Authored: the radial countdown.
    Engine::Image* image = nullptr;
    /// Authored, optional: the offer's sentence ("LOC_REVIVE_OFFER" with the number of extra cannonballs).
    Engine::Label* offer = nullptr;

    /// Opens the offer and starts the countdown.
    void Show(std::function<void(bool)> adWatched);
    /// Stops the countdown (the window stays as it is); the decision is then the caller's.
    void Stop() {
        _running = false;
        _adWatched = nullptr;
    }
    /// The revive button: stops the countdown, closes, shows the video.
    void OnClick();
    /// True while the countdown runs.
    bool IsRunning() const { return _running; }
    /// Seconds left of the offer.
    float SecondsLeft() const { return _current; }

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Awake() override;
    void Update() override;

private:
    RewardedVideoOffer* _rewardedOffer = nullptr;
    GameOverViewManager* _overView = nullptr;
    GameCompletedViewManager* _staroverView = nullptr;
    OmbrixABManager* _ab = nullptr;
    Common::LocalizationManager* _localization = nullptr;
    std::function<void(bool)> _adWatched;
    bool _running = false;
    float _current = 0.0f;
    float _reviveTime = 5.0f;
    Engine::Subscription _click;
};

}  // namespace Corvane::UI
