// The listener's global volume, as a static facade over the current world's audio system.
#pragma once

namespace Engine {

/// Global listener settings of the current world (World::Current()); without an audio system the volume
/// reads 1 and setting it does nothing.
class AudioListener {
public:
    /// Listener volume in [0, 1], applied to every source that does not ignore it.
    static float Volume();
    /// Sets the listener volume (clamped to [0, 1]).
    static void SetVolume(float volume);
};

}  // namespace Engine
