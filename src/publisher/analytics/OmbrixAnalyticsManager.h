// The game's custom analytics events: the rewarded-video funnel, the level end, boosters, skins.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "publisher/analytics/AnalyticsEvent.h"

namespace Corvane {

class GameManager;
class LevelManager;
class OmbrixSdk;

/// Single service of the game scenes. A rewarded-video site adds its properties with AddNewEvent, then sends
/// one of the four funnel events, which empties the pending map. "Level End" leaves its two properties in
/// the map, so they also travel with the next funnel event.
class OmbrixAnalyticsManager : public Engine::Injectable {
public:
    /// First progression part.
    static constexpr const char* GAME = "GAME";
    /// Prefix of the second progression part.
    static constexpr const char* LEVEL = "LEVEL";

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

    /// Adds one property to the next custom event (each key at most once per event).
    void AddNewEvent(const std::string& _Key, AnalyticsValue _Value);
    /// Sends "RV Chance" with the pending properties and empties them.
    void SendRVChanceEvent();
    /// Sends "RV Started" with the pending properties and empties them.
    void SendRVStartedEvent();
    /// Sends "RV Watched" with the pending properties and empties them.
    void SendRVWatchedEvent();
    /// Sends "RV Skipped" with the pending properties and empties them.
    void SendRVSkippedEvent();
    /// Empties the pending properties.
    void ClearEventDictionnary();
    /// Sends `name` with the pending properties and empties them (boosters, skins, the player name).
    void SendEvent(const std::string& name);
    /// The pending properties.
    const AnalyticsProperties& PendingProperties() const { return _dictCache; }

    /// Tells the SDK a game started.
    void onLevelStarted(int level);
    /// Tells the SDK the game finished and sends "Level End".
    void onLevelCompleted(int level, int stars, int destructionValue, int coinsScore, int perfectHits);

private:
    void Send(const char* name);

    GameManager* gameManager = nullptr;
    LevelManager* m_LevelManager = nullptr;
    OmbrixSdk* _sdk = nullptr;
    AnalyticsProperties _dictCache;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
