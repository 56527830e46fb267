/*
 * Forwards listener volume reads and writes to the current world's audio system, looked up again
 * on each call so that a change of world takes effect at once.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
AudioSystem* CurrentAudio() {
    World* world = World::Current();
    return world ? world->GetSystem<AudioSystem>() : nullptr;
}
}  // namespace

float AudioListener::Volume() {
    AudioSystem* audio = CurrentAudio();
    return audio ? audio->ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* audio = CurrentAudio()) audio->SetListenerVolume(volume);
}

}  // namespace Engine
