// Perceptual volume: a loudness from 0 to 1 maps onto an engine volume by a power law.
#pragma once

namespace Engine {
class AudioSource;
}

namespace Corvane::Common {

/// Loudness l is heard about twice as loud as l/2; the engine volume is l raised to `set` (so 0.5 is about
/// 0.316, some -10 dB).
class Loudness {
public:
    /// ln 10 / ln 4: loudness to engine volume.
    static const float set;
    /// 1 / set: engine volume to loudness.
    static const float get;

    /// The loudness of a source.
    static float GetLoudness(const Engine::AudioSource& source);
    /// Sets a source's volume from `value` (clamped to [0, 1]); returns the engine volume set.
    static float SetLoudness(Engine::AudioSource& source, float value);
    /// The loudness of the listener's global volume.
    static float Listener();
    /// Sets the listener's global volume from a loudness (clamped to [0, 1]).
    static void SetListener(float value);
    /// Engine volume of a loudness (clamped to [0, 1]).
    static float ToVolume(float loudness);
};

}  // namespace Corvane::Common
