// Knights' emote bubbles: event kinds, attitudes and the reaction table.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Corvane {

/// A kind of game event knights react to (one asset per kind); a higher priority is more important.
struct GameEventType {
    int priority = 0;
};

/// A knight's attitude: an identity used as a key of the reaction table.
struct SoldierAttitude {};

/// Emotes a knight of an attitude shows for an event.
struct EmoteConfigEntry {
    std::shared_ptr<GameEventType> gameEvent;
    std::shared_ptr<SoldierAttitude> soldierAttitude;
    /// Sprite names.
    std::vector<std::string> emotes;
};

/// Configuration asset (`GameConfig.emoteConfig`); without it no bubble is ever shown.
struct EmoteConfig {
    /// Seconds a bubble stays before it fades.
    float emoteDuration = 0.0f;
    /// Upper bound of the random delays, seconds.
    float emoteDelay = 0.0f;
    /// Castle health (0..1) at or below which the big-damage event fires.
    float bigDamageTreshold = 0.0f;
    /// Consecutive misses that fire the multiple-miss event.
    int multipleMissTreshold = 0;
    std::vector<EmoteConfigEntry> entries;
};

}  // namespace Corvane
