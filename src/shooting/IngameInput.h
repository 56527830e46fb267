// The in-game input panel: lets touches through to the aim input only while the player may aim.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class CanvasGroup;
}

namespace Corvane {

class GameManager;
enum class GameState;
enum class RoundState;

/// Shows and enables its canvas group while aiming during play; hides it and lets touches pass otherwise.
class IngameInput : public Engine::Component, public Engine::Injectable {
public:
    /// Alpha 1, interactable and catching touches when `active`; alpha 0 and touch-transparent otherwise.
    void SetActive(bool active);
    /// Activates the panel.
    void Init() { SetActive(true); }

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Awake() override;
    void OnDestroy() override;

private:
    GameManager* gameManager = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
