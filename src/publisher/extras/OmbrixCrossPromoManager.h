// Switches the publisher's cross-promotion on in the menu and off everywhere else.
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "game/GameState.h"

namespace Corvane {

class GameManager;
class OmbrixSdk;

/// Single service of the game scenes. Shows the cross-promotion once when injected, then on every game-state
/// change shows it for Menu and hides it for any other state.
class OmbrixCrossPromoManager : public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

    /// Handler of GameManager.OnGameStateChanged.
    void OnGameStateChanged(GameState previous, GameState state);

private:
    GameManager* gameManager = nullptr;
    OmbrixSdk* _sdk = nullptr;
    Engine::Subscription _stateChanged;
};

}  // namespace Corvane
