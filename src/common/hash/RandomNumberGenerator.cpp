#include "common/hash/RandomNumberGenerator.h"

namespace {
constexpr float TwoToMinus32 = 0x1p-32f;
}

float RandomNumberGenerator::Value() {
    return static_cast<float>(Next()) * TwoToMinus32;
}

int32_t RandomNumberGenerator::Range(int32_t min, int32_t max) {
    if (max == min) return min;
    // The dividend is non-negative, so the remainder lies in [0, |max - min| - 1] for either sign of the
    // span.
    const int64_t span = static_cast<int64_t>(max) - min;
    return static_cast<int32_t>(min + static_cast<int64_t>(Next()) % span);
}

float RandomNumberGenerator::Range(float min, float max) {
    return (max - min) * static_cast<float>(Next()) * TwoToMinus32 + min;
}
