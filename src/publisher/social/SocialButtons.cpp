/*
 * Connects two interface buttons to the social service. Each component receives the manager by
 * injection and adds a click listener to the Button on its own object in Awake.
 */
#include "publisher/social/SocialButtons.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "publisher/social/GameCenterManager.h"

BB_REFLECT(Corvane::GameCenter::ShowAchievementsButtonBehaviour) {}
BB_REFLECT(Corvane::GameCenter::ShowLeaderboardsButtonBehaviour) {}

namespace Corvane::GameCenter {

void ShowAchievementsButtonBehaviour::InjectFields(Engine::Injector& in) { in.Get(_centerManager); }

void ShowAchievementsButtonBehaviour::Awake() {
    // Without a Button on the object nothing is attached. The handler reads _centerManager at the
    // click, so the pointer must be injected by then.
    if (auto* button = GetGameObject().GetComponent<Engine::Button>())
        button->onClick.Add([this] { _centerManager->ShowAchievementsWindow(); }, this);
}

void ShowLeaderboardsButtonBehaviour::InjectFields(Engine::Injector& in) { in.Get(_centerManager); }

void ShowLeaderboardsButtonBehaviour::Awake() {
    // Hides the whole object, not just the button component; the listener is still attached
    // afterwards.
    GetGameObject().SetActive(false);
    if (auto* button = GetGameObject().GetComponent<Engine::Button>())
        button->onClick.Add([this] { _centerManager->ShowLeaderboardWindow(); }, this);
}

}  // namespace Corvane::GameCenter
