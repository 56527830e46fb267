/*
 * Converts between loudness and engine volume with a pair of inverse powers, for single sources
 * and for the listener.
 */
#include "common/sound/Loudness.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace Corvane::Common {

// `set` must be defined before `get`, which is computed from it at start-up.
const float Loudness::set = static_cast<float>(std::log(10.0) / std::log(4.0));
const float Loudness::get = 1.0f / Loudness::set;

float Loudness::ToVolume(float loudness) {
    if (!(loudness > 0.0f)) return 0.0f;  // also NaN
    return std::pow(std::min(loudness, 1.0f), set);
}

// Negative volumes are raised to 0, since a fractional power of them is NaN; volume 0.1 gives
// loudness 0.25.
float Loudness::GetLoudness(const Engine::AudioSource& source) { return std::pow(std::max(source.volume, 0.0f), get); }

float Loudness::SetLoudness(Engine::AudioSource& source, float value) {
    source.volume = ToVolume(value);
    return source.volume;
}

float Loudness::Listener() { return std::pow(Engine::AudioListener::Volume(), get); }

void Loudness::SetListener(float value) { Engine::AudioListener::SetVolume(ToVolume(value)); }

}  // namespace Corvane::Common
