/*
 * Collects event properties in _dictCache and hands them to the SDK with an event name.
 * AddNewEvent only fills the map and Send empties it, so whatever was added since the last
 * clearing travels together. Inject subscribes to gameManager's level events, so InjectFields must
 * run first.
 */
#include "publisher/analytics/OmbrixAnalyticsManager.h"

#include "engine/di/Injector.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "publisher/OmbrixSdk.h"

namespace Corvane {

void OmbrixAnalyticsManager::InjectFields(Engine::Injector& in) {
    in.Get(gameManager);
    in.Get(m_LevelManager);
    in.Get(_sdk);
}

void OmbrixAnalyticsManager::Inject() {
    _subscriptions += gameManager->OnLevelStarted.Subscribe([this](int level) { onLevelStarted(level); });
    _subscriptions += gameManager->OnLevelCompleted.Subscribe(
        [this](int level, int stars, int destruction, int coins, int perfect) {
            onLevelCompleted(level, stars, destruction, coins, perfect);
        });
}

void OmbrixAnalyticsManager::AddNewEvent(const std::string& _Key, AnalyticsValue _Value) {
    // A repeated key overwrites: the last value added before the send wins.
    _dictCache[_Key] = std::move(_Value);
}

void OmbrixAnalyticsManager::Send(const char* name) {
    _sdk->TrackCustomEvent(name, _dictCache);
    _dictCache.clear();
}

void OmbrixAnalyticsManager::SendRVChanceEvent() { Send("RV Chance"); }
void OmbrixAnalyticsManager::SendRVStartedEvent() { Send("RV Started"); }
void OmbrixAnalyticsManager::SendRVWatchedEvent() { Send("RV Watched"); }
void OmbrixAnalyticsManager::SendRVSkippedEvent() { Send("RV Skipped"); }
void OmbrixAnalyticsManager::SendEvent(const std::string& name) { Send(name.c_str()); }
void OmbrixAnalyticsManager::ClearEventDictionnary() { _dictCache.clear(); }

void OmbrixAnalyticsManager::onLevelStarted(int /*level*/) { _sdk->GameStarted(); }

void OmbrixAnalyticsManager::onLevelCompleted(int /*level*/, int stars, int /*destructionValue*/, int /*coinsScore*/,
                                              int perfectHits) {
    _sdk->GameFinished(stars > 0, static_cast<float>(perfectHits));
    // Drops properties that were added but not sent, so "Level End" carries just the two below. If
    // "RV Chance" for Frenzy comes next, it holds both plus "placement", and the "RV Started"
    // after it just "placement".
    _dictCache.clear();
    AddNewEvent("level number", m_LevelManager->loadedLevel);
    AddNewEvent("level passed", stars > 0);
    // Left pending on purpose: the two values also travel with the next rewarded-video event.
    _sdk->TrackCustomEvent("Level End", _dictCache);
}

}  // namespace Corvane
