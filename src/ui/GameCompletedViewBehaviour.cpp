/*
 * Serves the level-completion screen when the configuration has no stars. Awake registers the
 * view, builds the paused opening sequence and hooks up the buttons; Open then fills in the panel
 * through Show, plays the sequence and reports `false` to the game. OnContinue covers the screen,
 * OnScreenFaded loads the level that Show stored, and the panel closes when that load calls back.
 * `_continuing` spans this whole path, so that it runs once per showing.
 */
#include "ui/GameCompletedViewBehaviour.h"

#include "common/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Utf8.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/Price.h"
#include "progression/SpinMachineWindow.h"
#include "ui/FadeManager.h"
#include "ui/levelend/LevelEndFlow.h"

BB_REFLECT(Corvane::UI::GameCompletedViewBehaviour) {
    using V = Corvane::UI::GameCompletedViewBehaviour;
    t.Base<Corvane::UI::Window>();
    t.Field("levelText", &V::levelText).Field("levelFormat", &V::levelFormat).Field("card", &V::card);
    t.Field("continueButton", &V::continueButton).Field("reapeatButton", &V::reapeatButton);
    t.Field("buttomGroup", &V::buttomGroup).Field("rayGroup", &V::rayGroup).Field("ray1", &V::ray1);
    t.Field("ray2", &V::ray2).Field("fade", &V::fade).Field("particleSystem", &V::particleSystem);
    t.Field("topBar", &V::topBar).Field("mainMenu", &V::mainMenu).Field("spinMachineWindow", &V::spinMachineWindow);
}

namespace Corvane::UI {

void GameCompletedViewBehaviour::InjectFields(Engine::Injector& in) {
    in.Get(_completedViews);
    in.Optional(_localization);
    in.Get(_fadeManager);
    in.Get(_levelManager);
    in.Get(_abManager);
}

void GameCompletedViewBehaviour::Awake() {
    Window::Awake();
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    // Leaves before registration, so with a stars configuration this view has no tweens and no
    // button handlers. A null configuration counts as one without stars.
    if (config && config->starsConfig) return;  // the star view serves
    _registered = true;
    _completedViews->InitView(this);
    BuildAnimations();
    if (continueButton) _subscriptions += continueButton->onClick.Subscribe([this] { OnContinue(); });
    if (reapeatButton)
        _subscriptions += reapeatButton->onClick.Subscribe([this] {
            if (topBar) topBar->Open(false, 1.0f);
            if (mainMenu) mainMenu->Open(false, 1.0f);
        });
}

void GameCompletedViewBehaviour::BuildAnimations() {
    Engine::TweenManager& tweens = Engine::TweenManager::Of(GetWorld());
    auto spin = [&](Engine::RectTransform* ray, float degrees, float seconds) {
        if (!ray) return Engine::Tween();
        // The getter returns a fixed 0, and incremental loops add the turn again each time, so the
        // ray turns on without snapping back.
        return tweens
            .To([] { return 0.0f; },
                [ray](float angle) { ray->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, angle)); }, degrees,
                seconds)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Incremental)
            .SetLink(*this);
    };
    // 90 degrees in 5 s is 18 degrees a second; `ray2` turns the other way at 90 / 1.5 = 60.
    _ray1Spin = spin(ray1, 90.0f, 5.0f);
    _ray2Spin = spin(ray2, -90.0f, 1.5f);
    // The card moves and scales from 0 to 0.2 s, the particles and the ray fade start at 0.2 s,
    // and the buttons fade in from 1.0 to 1.2 s.
    _openAnimation = tweens.NewSequence();
    if (card) {
        Engine::RectTransform* rect = card;
        _openAnimation.Insert(0.0f, tweens.To([rect] { return rect->anchoredPosition.y; },
                                              [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition.x, y}); },
                                              250.0f, 0.2f)
                                        .SetEase(Engine::Ease::OutBack));
        _openAnimation.Insert(0.0f, Engine::Tweens::Scale(tweens, card->GetTransform(), 1.0f, 0.2f).SetEase(Engine::Ease::OutBack));
    }
    _openAnimation.InsertCallback(0.2f, [this] {
        if (topBar) topBar->Close(false);
        for (Engine::ParticleSystem* p : particleSystem)
            if (p) p->Play();
    });
    if (rayGroup) {
        Engine::CanvasGroup* group = rayGroup;
        _openAnimation.Insert(0.2f, tweens.To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, 0.2f));
    }
    if (buttomGroup) {
        Engine::CanvasGroup* group = buttomGroup;
        _openAnimation.Insert(1.0f, tweens.To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, 0.2f));
    }
    // Without auto-kill the finished sequence stays alive, which Rewind in Show and Restart in
    // Open rely on for later levels.
    _openAnimation.SetAutoKill(false).SetLink(*this).Pause();
}

void GameCompletedViewBehaviour::OnDestroy() {
    _subscriptions.Clear();
    _openAnimation.Kill();
    _ray1Spin.Kill();
    _ray2Spin.Kill();
    Window::OnDestroy();
}

void GameCompletedViewBehaviour::Open(std::function<void(bool)> callback, int level, bool, int) {
    OpenAfterSpinMachine(_abManager, _levelManager, spinMachineWindow, GetWorld(), level,
                         [this, callback = std::move(callback), level] {
                             // Show rewinds the sequence, so it has to run before Restart; the
                             // other way round would undo the start of the animation.
                             Show(level);
                             _openAnimation.Restart();
                             // No rewarded continue is offered: the level is complete at once.
                             if (callback) callback(false);
                         });
}

void GameCompletedViewBehaviour::Show(int level) {
    if (fade) fade->raycastTarget = false;
    // For level 7 this stores 8, which OnScreenFaded later loads.
    _unlockedLevel = level + 1;
    _continuing = false;
    _openAnimation.Rewind();
    if (levelText) {
        // Only localized text is upper-cased; without the service `levelFormat` is used as
        // written.
        const std::string text = _localization ? Engine::Utf8::ToUpper(_localization->GetLocalizedText(levelFormat)) : levelFormat;
        levelText->SetText(FormatCoinText(text, level));
    }
    Window::Open(false, 1.0f);
}

void GameCompletedViewBehaviour::Closed() {
    if (topBar) topBar->Open(false, 1.0f);
    if (isOpen()) Close(true);
}

void GameCompletedViewBehaviour::OnContinue() {
    // A second tap during the fade or the load is ignored; only Show clears the flag.
    if (_continuing || !isOpen()) return;
    _continuing = true;
    if (topBar) topBar->Open(false, 1.0f);
    if (!_fadeManager->view) {
        OnScreenFaded();
        return;
    }
    _fadeManager->FadeOutIn([this] { OnScreenFaded(); }, nullptr, 1.0f, 0.3f);
}

void GameCompletedViewBehaviour::OnScreenFaded() {
    // The close waits for the loader's callback, so the panel stays open while the level loads.
    _levelManager->LoadLevel(_unlockedLevel, [this] { Close(true); });
}

}  // namespace Corvane::UI
