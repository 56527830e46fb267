/*
 * Binds the emote settings to their asset field names and forwards an event kind's listener calls
 * to one lazily made event. Removing or raising before anything was added does nothing.
 */
#include "destruction/EmoteConfig.h"

#include "engine/data/Reflection.h"

using namespace Corvane;

BB_REFLECT(GameEventType) { t.Field("priority", &GameEventType::priority); }
BB_REFLECT(SoldierAttitude) { t.Field("name", &SoldierAttitude::name); }
BB_REFLECT(EmoteConfigEntry) {
    t.Field("gameEvent", &EmoteConfigEntry::gameEvent).Field("soldierAttitude", &EmoteConfigEntry::soldierAttitude);
    t.Field("emotes", &EmoteConfigEntry::emotes);
}
BB_REFLECT(EmoteConfig) {
    t.Field("emoteDuration", &EmoteConfig::emoteDuration).Field("emoteDelay", &EmoteConfig::emoteDelay);
    t.Field("bigDamageTreshold", &EmoteConfig::bigDamageTreshold);
    t.Field("multipleMissTreshold", &EmoteConfig::multipleMissTreshold).Field("entries", &EmoteConfig::entries);
}

namespace Corvane {

void GameEventType::AddListener(const void* owner, Listener listener) {
    // Made by the first listener, so a copy of the record taken before that gets its own event,
    // while a copy taken afterwards shares this one.
    if (!_listeners) _listeners = std::make_shared<Engine::Event<const GameEventPayload&>>();
    _listeners->Add(std::move(listener), owner);
}

void GameEventType::RemoveListener(const void* owner) {
    if (_listeners) _listeners->RemoveOwner(owner);
}

void GameEventType::Raise(const GameEventPayload& payload) const {
    if (_listeners) _listeners->Raise(payload);
}

}  // namespace Corvane
