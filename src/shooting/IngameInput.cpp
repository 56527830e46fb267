/*
 * Drives a canvas group from round and game state events, so the panel takes input when aiming
 * begins in gameplay or when gameplay itself starts.
 */
#include "shooting/IngameInput.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameManager.h"

BB_REFLECT(Corvane::IngameInput) {}

namespace Corvane {

void IngameInput::InjectFields(Engine::Injector& in) { in.Get(gameManager); }

void IngameInput::Awake() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    // A panel without a canvas group gets one, so SetActive can rely on it.
    if (!_canvasGroup) _canvasGroup = &GetGameObject().AddComponent<Engine::CanvasGroup>();
}

void IngameInput::Inject() {
    _subscriptions += gameManager->OnRoundStateChanged.Subscribe([this](RoundState, RoundState next) {
        // The round may return to aiming after the game has left play, hence both checks.
        SetActive(next == RoundState::Aiming && gameManager->gameState == GameState::Gameplay);
    });
    _subscriptions += gameManager->OnGameStateChanged.Subscribe(
        [this](GameState, GameState next) { SetActive(next == GameState::Gameplay); });
}

void IngameInput::OnDestroy() { _subscriptions.Clear(); }

void IngameInput::SetActive(bool active) {
    // SetActive may be called before Awake has run, so the group is fetched on demand.
    if (!_canvasGroup) Awake();
    _canvasGroup->alpha = active ? 1.0f : 0.0f;
    _canvasGroup->interactable = active;
    _canvasGroup->blocksRaycasts = active;
}

}  // namespace Corvane
