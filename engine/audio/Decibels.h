// Conversions between linear gain and decibels, with -80 dB as the floor that means silence.
#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

/// Decibel value at or below which a gain is treated as silence.
inline constexpr float kSilenceDecibels = -80.0f;
/// Highest boost a decibel gain may ask for.
inline constexpr float kMaxDecibels = 20.0f;

/// Linear gain for `db` (0 dB = 1); -80 dB and below give exactly 0.
inline float DecibelsToGain(float db) {
    if (!(db > kSilenceDecibels)) return 0.0f;  // also catches NaN
    return std::pow(10.0f, std::min(db, kMaxDecibels) / 20.0f);
}

/// Decibels for a linear gain; 0 and below give -80 dB.
inline float GainToDecibels(float gain) {
    if (!(gain > 0.0f)) return kSilenceDecibels;
    return std::clamp(20.0f * std::log10(gain), kSilenceDecibels, kMaxDecibels);
}

}  // namespace Engine
