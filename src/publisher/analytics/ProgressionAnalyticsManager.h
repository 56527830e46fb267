// Progression events (level start, completion, failure) for the progression-analytics service.
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class GameManager;
class OmbrixSdk;

/// Single service of the game scenes: Start at every level start, Complete (stars above 0) or Fail at every
/// completion, with the parts "GAME" and "LEVEL" + the level number.
class ProgressionAnalyticsManager : public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

    /// Sends the Start event.
    void onLevelStarted(int level);
    /// Sends Complete or Fail with the perfect hits as score.
    void onLevelCompleted(int level, int stars, int destructionValue, int coinsScore, int perfectHits);

private:
    GameManager* gameManager = nullptr;
    OmbrixSdk* _sdk = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
