/*
 * Turns game events into short notices on screen. The event-driven components look up their label
 * or window during injection, subscribe to the managers, and write text or open a window from the
 * callbacks. The perfect burst and the boss announcement each build one paused tween sequence up
 * front and restart it for every showing, so their setup must run before the first show. The burst
 * is started by call instead of by event: its view registers with PerfectViewManager, which
 * forwards Show and Close to it.
 */
#include "ui/hud/HudViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelConfigs.h"
#include "shooting/CannonController.h"
#include "shooting/FrenzyManager.h"
#include "shooting/Trajectory.h"

BB_REFLECT(Corvane::UI::BulletLimitView) {}
BB_REFLECT(Corvane::UI::ScoreView) {}
BB_REFLECT(Corvane::UI::MissedTextView) {}
BB_REFLECT(Corvane::UI::PerfectView) {
    t.Base<Corvane::UI::Window>();
    t.Field("perfectText", &Corvane::UI::PerfectView::perfectText).Field("particle", &Corvane::UI::PerfectView::particle);
}
BB_REFLECT(Corvane::UI::BossCastleLabel) {
    using L = Corvane::UI::BossCastleLabel;
    t.Field("content", &L::content).Field("label", &L::label).Field("particleSystem", &L::particleSystem);
}

namespace Corvane::UI {

// ---------------------------------------------------------------- counter and score

void BulletLimitView::InjectFields(Engine::Injector& in) {
    in.Get(gameManager);
    in.Get(marketingConfig);
}

void BulletLimitView::Inject() {
    _text = GetComponentInChildren<Engine::Label>(true);
    // The flag means "disabled", hence the negation here and in the callback. It is read once for
    // the starting state and then followed through the event.
    GetGameObject().SetActive(!marketingConfig->CannonballsCounterDisabled());
    _subscriptions += marketingConfig->OnCannonballsCounterStatusChanged.Subscribe(
        [this](bool isDisabled) { GetGameObject().SetActive(!isDisabled); });
    _subscriptions += gameManager->OnBulletCountChanged.Subscribe([this](int count) { SetBullets(count); });
}

void BulletLimitView::SetBullets(int count) {
    if (_text && GetGameObject().ActiveInHierarchy()) _text->SetText(std::to_string(count));
}

void BulletLimitView::OnDestroy() { _subscriptions.Clear(); }

void ScoreView::InjectFields(Engine::Injector& in) { in.Get(gameManager); }

void ScoreView::Inject() {
    _text = GetComponentInChildren<Engine::Label>(true);
    // The label is tested inside the callback, so a score object without one still subscribes but
    // writes nothing.
    _subscription = gameManager->OnScoreChanged.Subscribe([this](int score) {
        if (_text) _text->SetText(std::to_string(score));
    });
}

void ScoreView::OnDestroy() { _subscription.Reset(); }

// ---------------------------------------------------------------- missed notice

void MissedTextView::InjectFields(Engine::Injector& in) {
    in.Get(cannonController);
    in.Get(_abManager);
    in.Optional(_frenzyManager);
}

void MissedTextView::Inject() {
    _config = _abManager->GetCurrentConfig();
    _window = GetComponent<Window>();
    if (!_window) return;
    // The closing timer starts from the window's opened event, not from the Open call, so time
    // spent opening does not shorten the notice.
    _subscriptions += _window->OnOpened.Subscribe(
        [this] { Invoke("CloseNotice", kShownSeconds, [this] { _window->Close(false); }); });
    _subscriptions += cannonController->OnProjectileShoot.Subscribe([this](CannonBall*, const Trajectory& trajectory) {
        // Frenzy suppresses the notice only if the config has a frenzy section, the optional
        // manager exists and it reports frenzy as active. If one of these is lacking, a missed
        // shot opens the window.
        const bool frenzy = _config && _config->frenzyConfig && _frenzyManager && _frenzyManager->IsFrenzyActive();
        if (trajectory.IsMissed() && !frenzy) _window->Open(false, 1.0f);
    });
}

void MissedTextView::OnDestroy() { _subscriptions.Clear(); }

// ---------------------------------------------------------------- perfect burst

void PerfectViewManager::Show() {
    // Until a view has registered itself, showing and closing do nothing.
    if (_view) _view->Open();
}

void PerfectViewManager::Close() {
    if (_view) _view->Close(false);
}

void PerfectView::InjectFields(Engine::Injector& in) { in.Get(_perfectViewManager); }

void PerfectView::Awake() {
    Engine::CanvasGroup* group = GetCanvasGroup();
    _perfectViewManager->InitView(this);
    Engine::TweenManager& tweens = Engine::TweenManager::Of(GetWorld());
    // `fade` borrows the tween manager by reference and is called only within Awake. The getter
    // and setter it creates capture just the group pointer by value, so they stay usable after
    // Awake returns.
    auto fade = [&tweens, group](float to, float seconds) {
        return tweens.To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, seconds);
    };
    _showSequence = tweens.NewSequence();
    _showSequence.Insert(0.0f, fade(1.0f, 0.5f));
    if (perfectText) {
        _showSequence.Insert(0.0f, Engine::Tweens::Scale(tweens, perfectText->GetTransform(), 1.0f, 0.5f)
                                       .SetEase(Engine::Ease::OutBounce));
        _showSequence.Insert(0.5f, Engine::Tweens::Scale(tweens, perfectText->GetTransform(), 1.5f, 2.0f));
    }
    _showSequence.InsertCallback(0.0f, [this] {
        if (particle) particle->Play();
    });
    // The fade-out overlaps the slow growth to 1.5: both start at 0.5 s, when the fade-in and
    // bounce end, and run 2 s, so the whole burst takes 2.5 s.
    _showSequence.Insert(0.5f, fade(0.0f, 2.0f));
    // Auto-kill is off because Open restarts this same sequence each time; the pause keeps it from
    // playing at creation.
    _showSequence.SetAutoKill(false).SetLink(*this).Pause();
    Window::Awake();
}

void PerfectView::Open() {
    // A finished run leaves the text at scale 1.5, so it is set to zero before the restart and the
    // bounce grows from nothing.
    if (perfectText) perfectText->GetTransform().SetLocalScale(glm::vec3(0.0f));
    _showSequence.Restart();
}

void PerfectView::OnDestroy() {
    _showSequence.Kill();
    Window::OnDestroy();
}

// ---------------------------------------------------------------- boss announcement

void BossCastleLabel::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_levelManager);
    in.Get(_abManager);
}

void BossCastleLabel::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    // Without a boss config neither the sequence nor the subscription is made, so the start of
    // play announces nothing.
    if (!config || !config->bossConfig) return;
    _canvas = GetComponent<Window>();
    Engine::TweenManager& tweens = Engine::TweenManager::Of(GetWorld());
    _showSequence = tweens.NewSequence();
    _showSequence.InsertCallback(0.0f, [this] {
        if (_canvas) _canvas->Open(false, 1.0f);
    });
    // Both parts move in step: they bounce to full size by 0.5 s, hold until 1.5 s and are gone at
    // 2.0 s, the moment the window is closed.
    for (Engine::RectTransform* part : {content, label}) {
        if (!part) continue;
        _showSequence.Insert(0.0f, Engine::Tweens::Scale(tweens, part->GetTransform(), 1.0f, 0.5f).SetEase(Engine::Ease::OutBounce));
        _showSequence.Insert(1.5f, Engine::Tweens::Scale(tweens, part->GetTransform(), 0.0f, 0.5f).SetEase(Engine::Ease::InBack));
    }
    _showSequence.InsertCallback(0.3f, [this] {
        for (Engine::ParticleSystem* p : particleSystem)
            if (p) p->Play();
    });
    _showSequence.InsertCallback(2.0f, [this] {
        if (_canvas) _canvas->Close(false);
    });
    _showSequence.SetAutoKill(false).SetLink(*this).Pause();
    // The callback captures its own shared pointer, which keeps the boss config alive as long as
    // the subscription does.
    std::shared_ptr<BossConfig> boss = config->bossConfig;
    _subscriptions += _gameManager->OnGameStateChanged.Subscribe([this, boss](GameState, GameState next) {
        // The level is read when play starts, not at subscription, so the check follows whichever
        // level is loaded by then.
        if (next == GameState::Gameplay && boss->IsBossLevel(_levelManager->loadedLevel)) ShowBossLabel();
    });
}

void BossCastleLabel::ShowBossLabel() {
    for (Engine::RectTransform* part : {content, label})
        if (part) part->GetTransform().SetLocalScale(glm::vec3(0.0f));
    _showSequence.Restart();
}

void BossCastleLabel::OnDestroy() {
    _subscriptions.Clear();
    _showSequence.Kill();
}

}  // namespace Corvane::UI
