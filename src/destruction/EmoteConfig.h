// Knights' emote bubbles: event kinds, attitudes and the reaction table.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Corvane {

/// What an event carries: the knight for a knight's own death, nothing (empty) otherwise.
using GameEventPayload = std::any;

/// A kind of game event knights react to (one asset per kind); a higher priority is more important. The
/// assets are shared through the resource cache, so every listener must be removed by whoever added it.
struct GameEventType {
    using Listener = std::function<void(const GameEventPayload&)>;

    int priority = 0;

    /// Adds `listener` under `owner` (called in the order added).
    void AddListener(const void* owner, Listener listener);
    /// Removes every listener added under `owner`.
    void RemoveListener(const void* owner);
    /// Calls every listener with `payload`; nothing when there are none.
    void Raise(const GameEventPayload& payload = {}) const;
    /// Live listeners.
    size_t ListenerCount() const { return _listeners ? _listeners->Count() : 0; }

private:
    // Made on first use; shared so the asset stays a plain copyable record for the loaders and editors.
    std::shared_ptr<Engine::Event<const GameEventPayload&>> _listeners;
};

/// A knight's attitude: an identity used as a key of the reaction table.
struct SoldierAttitude {
    /// The attitude's name as testers read it ("Brave").
    std::string name;
};

/// Emotes a knight of an attitude shows for an event.
struct EmoteConfigEntry {
    std::shared_ptr<GameEventType> gameEvent;
    std::shared_ptr<SoldierAttitude> soldierAttitude;
    /// The emoji a bubble may show (each a short UTF-8 text drawn with the colour emoji font).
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
