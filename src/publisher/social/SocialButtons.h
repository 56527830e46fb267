// Buttons that open the social service's screens.
#pragma once

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Corvane::GameCenter {

class GameCenterManager;

/// On a button: a click opens the achievements screen.
class ShowAchievementsButtonBehaviour : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    /// Engine hook: listens to the button on its object.
    void Awake() override;

private:
    GameCenterManager* _centerManager = nullptr;
};

/// On a button: the leaderboard button is never shown, so it deactivates its object when created; a click
/// would open the leaderboards screen.
class ShowLeaderboardsButtonBehaviour : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    /// Engine hook: hides its object and listens to the button.
    void Awake() override;

private:
    GameCenterManager* _centerManager = nullptr;
};

}  // namespace Corvane::GameCenter
