// The small in-game notices: the cannonball counter, the score, the missed-shot notice, the perfect-hit
// burst and the boss announcement.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"
#include "ui/Window.h"

namespace Engine {
class Label;
class ParticleSystem;
class RectTransform;
}  // namespace Engine

namespace Corvane {
class CannonController;
class FrenzyManager;
class GameConfig;
class GameManager;
class LevelManager;
class OmbrixABManager;
class OmbrixMarketingConfig;
namespace Common {
class LocalizationManager;
}
}  // namespace Corvane

namespace Corvane::UI {

/// The cannonballs left, in decimal; hidden while the developer switch turns the counter off.
class BulletLimitView : public Engine::Component, public Engine::Injectable {
public:
    /// Shows `count` when its object is active.
    void SetBullets(int count);

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    GameManager* gameManager = nullptr;
    OmbrixMarketingConfig* marketingConfig = nullptr;
    Engine::Label* _text = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

/// The value of GameManager.OnScoreChanged, in decimal.
class ScoreView : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    GameManager* gameManager = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Subscription _subscription;
};

/// A window that opens for a shot computed to hit nothing (not during frenzy) and closes 1 s after it is open.
class MissedTextView : public Engine::Component, public Engine::Injectable {
public:
    /// Seconds the notice stays fully shown.
    static constexpr float kShownSeconds = 1.0f;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    CannonController* cannonController = nullptr;
    OmbrixABManager* _abManager = nullptr;
    FrenzyManager* _frenzyManager = nullptr;
    std::shared_ptr<GameConfig> _config;
    Window* _window = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

class PerfectView;

/// Single service: the perfect-hit burst the cannon shows.
class PerfectViewManager : public Engine::Injectable {
public:
    /// Stores the view (it registers itself when created).
    void InitView(PerfectView* view) { _view = view; }
    /// Restarts the burst.
    void Show();
    /// Closes the burst's window.
    void Close();
    /// The registered view, or null.
    PerfectView* View() const { return _view; }

private:
    PerfectView* _view = nullptr;
};

/// The "perfect" burst: fades and bounces in, then grows and fades away over 2 s.
class PerfectView : public Window, public Engine::Injectable {
public:
    /// Authored: the text that bounces.
    Engine::RectTransform* perfectText = nullptr;
    /// Authored, optional: played with the burst.
    Engine::ParticleSystem* particle = nullptr;

    /// Restarts the burst.
    void Open();
    /// True while the burst plays.
    bool IsPlaying() const { return _showSequence.IsPlaying(); }

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    PerfectViewManager* _perfectViewManager = nullptr;
    Engine::Sequence _showSequence;
};

/// Announces a boss level as play starts: the label bounces in, particles play, and it shrinks away at 1.5 s.
class BossCastleLabel : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the parts that scale in and out.
    Engine::RectTransform* content = nullptr;
    Engine::RectTransform* label = nullptr;
    /// Authored, optional: played at 0.3 s.
    std::vector<Engine::ParticleSystem*> particleSystem;

    /// Restarts the announcement.
    void ShowBossLabel();
    /// True while it plays.
    bool IsPlaying() const { return _showSequence.IsPlaying(); }

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    GameManager* _gameManager = nullptr;
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Window* _canvas = nullptr;
    Engine::Sequence _showSequence;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
