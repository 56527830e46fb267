/*
 * Mirrors the game state into show and hide calls on the SDK, keeping no record of whether the
 * promotion is already up.
 */
#include "publisher/extras/OmbrixCrossPromoManager.h"

#include "engine/di/Injector.h"
#include "game/GameManager.h"
#include "publisher/OmbrixSdk.h"

namespace Corvane {

void OmbrixCrossPromoManager::InjectFields(Engine::Injector& in) {
    in.Get(gameManager);
    in.Get(_sdk);
}

void OmbrixCrossPromoManager::Inject() {
    _stateChanged = gameManager->OnGameStateChanged.Subscribe(
        [this](GameState previous, GameState state) { OnGameStateChanged(previous, state); });
    // Shows it right away, whatever the current state, instead of waiting for the first change.
    _sdk->ShowCrossPromo();
}

void OmbrixCrossPromoManager::OnGameStateChanged(GameState /*previous*/, GameState state) {
    if (state == GameState::Menu)
        _sdk->ShowCrossPromo();
    else
        _sdk->HideCrossPromo();
}

}  // namespace Corvane
