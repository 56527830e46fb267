/*
 * Runs a row of booster buttons and the panel around them. A button's tap only asks
 * BoostersManager to pick; what the player sees comes back through events, with item counts
 * driving the label, grey state and interactability, and picks driving the opacity. The panel
 * opens and closes its Window from round, game state and aim events. Handlers capture raw this
 * pointers, so the subscriptions are cleared in OnDestroy.
 */
#include "ui/BoosterButtonsView.h"

#include <string>

#include "boosters/BoostersConfig.h"
#include "boosters/BoostersManager.h"
#include "boosters/ItemsManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "shooting/BaseballInput.h"
#include "ui/Window.h"

BB_REFLECT(Corvane::UI::UseBoosterButton) {
    using B = Corvane::UI::UseBoosterButton;
    // Only booster is required, because Awake and the handlers dereference it unchecked; image and
    // countLabel are tested before use.
    t.Field("booster", &B::booster).Required().Field("image", &B::image).Field("countLabel", &B::countLabel);
}
BB_REFLECT(Corvane::UI::BoosterButtonsView) {}

namespace Corvane::UI {

void UseBoosterButton::InjectFields(Engine::Injector& in) {
    in.Get(_itemsManager);
    in.Get(_boostersManager);
}

void UseBoosterButton::Awake() {
    if (image) image->SetSprite(booster->image);
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = &GetGameObject().AddComponent<Engine::CanvasGroup>();
    Engine::CanvasGroup* group = _canvasGroup;
    // One paused tween is built here and reused for every fade; with auto-kill off it outlives its
    // own completion, so OnBoosterPicked can retarget and restart it.
    _fadeTween = Engine::TweenManager::Of(GetWorld())
                     .To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, kFadeTime)
                     .SetEase(Engine::Ease::InOutSine)
                     .SetAutoKill(false)
                     .SetLink(*this)
                     .Pause();
    _subscriptions += _itemsManager->OnItemCountChanged.Subscribe([this](ItemType type, int count) {
        if (type == booster->type) Refresh(count);
    });
    _subscriptions += _boostersManager->OnBoosterPicked.Subscribe(
        [this](const std::shared_ptr<BoosterItem>& picked) { OnBoosterPicked(picked); });
    _button = GetComponent<Engine::Button>();
    if (_button) _subscriptions += _button->onClick.Subscribe([this] { OnClicked(); });
    // The event reports only later changes, so the first count is read here. It must follow the
    // _button lookup, since Refresh also sets the button's interactable flag.
    Refresh(_itemsManager->GetItemCount(booster->type));
}

void UseBoosterButton::OnDestroy() {
    _subscriptions.Clear();
    _fadeTween.Kill();
}

void UseBoosterButton::Refresh(int count) {
    if (countLabel) countLabel->SetText("x" + std::to_string(count));
    const bool owned = count > 0;
    if (image) image->SetMaterial(owned ? nullptr : Engine::Graphic::GrayscaleMaterial());
    if (_button) _button->interactable = owned;
}

void UseBoosterButton::OnBoosterPicked(const std::shared_ptr<BoosterItem>& picked) {
    // Buttons match by pointer, not by booster type, and a null pick returns every button to full
    // opacity.
    const float alpha = !picked || picked == booster ? 1.0f : 0.5f;
    // Starting from the current alpha keeps an interrupted fade smooth: a pick arriving at 0.7
    // carries on from 0.7.
    _fadeTween.ChangeValues(_canvasGroup->alpha, alpha, kFadeTime).Restart(false);
}

void UseBoosterButton::OnClicked() { _boostersManager->PickBooster(booster, *_itemsManager); }

void BoosterButtonsView::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_abManager);
}

void BoosterButtonsView::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (!config || !config->boostersConfig || config->shouldUseNewUI) {
        // Leaving before the subscriptions are made means no handler can run while _window is
        // still null.
        GetGameObject().SetActive(false);
        return;
    }
    _window = GetComponent<Window>();
    if (!_window) _window = &GetGameObject().AddComponent<Window>();
    _window->Close(true);
    _subscriptions += _gameManager->OnRoundStateChanged.Subscribe([this](RoundState, RoundState next) {
        if (next == RoundState::Aiming && _gameManager->gameState == GameState::Gameplay) _window->Open(false, kOpenAlpha);
    });
    _subscriptions += _gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState next) {
        if (next != GameState::Gameplay) _window->Close(false);
    });
    _subscriptions += BaseballInput::OnAimLocked.Subscribe([this] { _window->Close(false); });
}

void BoosterButtonsView::OnDestroy() { _subscriptions.Clear(); }

}  // namespace Corvane::UI
