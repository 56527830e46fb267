/*
 * Reports level starts and results to the SDK as progression events. Inject hooks both handlers to
 * gameManager, which InjectFields must have set before. Nothing is remembered between events, so a
 * result is sent whether or not a start came first.
 */
#include "publisher/analytics/ProgressionAnalyticsManager.h"

#include <string>

#include "engine/di/Injector.h"
#include "game/GameManager.h"
#include "publisher/OmbrixSdk.h"
#include "publisher/analytics/OmbrixAnalyticsManager.h"

namespace Corvane {
namespace {
// Level 7 gives "LEVEL7"; to_string returns a std::string, so + joins text.
std::string ProgressionLevelPart(int level) { return OmbrixAnalyticsManager::LEVEL + std::to_string(level); }
}  // namespace

void ProgressionAnalyticsManager::InjectFields(Engine::Injector& in) {
    in.Get(gameManager);
    in.Get(_sdk);
}

void ProgressionAnalyticsManager::Inject() {
    _subscriptions += gameManager->OnLevelStarted.Subscribe([this](int level) { onLevelStarted(level); });
    _subscriptions += gameManager->OnLevelCompleted.Subscribe(
        [this](int level, int stars, int destruction, int coins, int perfect) {
            onLevelCompleted(level, stars, destruction, coins, perfect);
        });
}

void ProgressionAnalyticsManager::onLevelStarted(int level) {
    _sdk->NewProgressionEvent("Start", OmbrixAnalyticsManager::GAME, ProgressionLevelPart(level));
}

void ProgressionAnalyticsManager::onLevelCompleted(int level, int stars, int /*destructionValue*/, int /*coinsScore*/,
                                                   int perfectHits) {
    // Zero stars on level 12 with 3 perfect hits sends "Fail", "GAME", "LEVEL12" and 3.
    _sdk->NewProgressionEvent(stars > 0 ? "Complete" : "Fail", OmbrixAnalyticsManager::GAME,
                              ProgressionLevelPart(level), perfectHits);
}

}  // namespace Corvane
