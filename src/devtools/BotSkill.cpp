/*
 * Models how well a bot plays and works out when a moving bar shows a wanted position. A skill
 * selects the numbers of an error model, and HumanError draws late or early taps and touch offsets
 * from it through a generator it does not own. The two phase functions keep no state: BarPhaseNear
 * turns a seen position back into a phase, and NextBarPhaseAt searches ahead from a phase.
 */
#include "devtools/BotSkill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shooting/QTEbar.h"

namespace Corvane {

HumanErrorModel HumanErrorModel::For(BotSkill skill) {
    // The casual player's numbers; a good player has half of each.
    constexpr double kLateness = 0.015, kTimingSpread = 0.065, kTapSpread = 2.5;
    switch (skill) {
        case BotSkill::Casual: return {kLateness, kTimingSpread, kTapSpread};
        case BotSkill::Good: return {kLateness / 2, kTimingSpread / 2, kTapSpread / 2};
        case BotSkill::Machine:
        case BotSkill::Perfect: break;
    }
    return {};
}

// Compares against BotSkillName, so the spelling lives in one place; a new skill must join this
// list to be parsed.
std::optional<BotSkill> ParseBotSkill(std::string_view name) {
    for (BotSkill skill : {BotSkill::Machine, BotSkill::Perfect, BotSkill::Good, BotSkill::Casual})
        if (name == BotSkillName(skill)) return skill;
    return std::nullopt;
}

const char* BotSkillName(BotSkill skill) {
    switch (skill) {
        case BotSkill::Perfect: return "perfect";
        case BotSkill::Good: return "good";
        case BotSkill::Casual: return "casual";
        case BotSkill::Machine: break;
    }
    return "machine";
}

float HumanError::Gaussian(Engine::Rng& rng) {
    // The floor keeps log away from zero and limits a draw to about 5.26 either way.
    const float u1 = std::max(rng.Value(), 1e-6f);
    const float u2 = rng.Value();
    return std::sqrt(-2.0f * std::log(u1)) * std::cos(2.0f * std::numbers::pi_v<float> * u2);
}

float HumanError::TimingError() {
    if (_model.timingSpread <= 0.0) return static_cast<float>(_model.timingMean);
    return static_cast<float>(_model.timingMean + _model.timingSpread * Gaussian(*_rng));
}

glm::vec2 HumanError::TapError(float screenWidth) {
    if (_model.tapSpread <= 0.0) return glm::vec2(0.0f);
    const float pixels = static_cast<float>(_model.tapSpread / HumanErrorModel::kScreenWidthMillimetres) * screenWidth;
    // Drawn in its own statement because argument evaluation order is unspecified, and a seeded
    // run must give x and y the same draws.
    const float x = Gaussian(*_rng);
    return glm::vec2(x, Gaussian(*_rng)) * pixels;
}

float BarPhaseNear(float position, float power, float estimate) {
    constexpr float kPi = std::numbers::pi_v<float>;
    const float p = std::clamp(std::fabs(position), 0.0f, 1.0f);
    const float a = std::asin(std::clamp(1.0f - std::pow(1.0f - p, 1.0f / power), 0.0f, 1.0f));
    // The bar passes each position twice per period, once going out and once coming back.
    const float candidates[2] = {position >= 0.0f ? a : kPi + a, position >= 0.0f ? kPi - a : 2.0f * kPi - a};
    float best = estimate, bestDistance = INFINITY;
    // The nearest phase may lie in a neighbouring turn: position 0 with estimate 6.2 has turns 0,
    // yet the answer is 2 pi, about 6.283, found at k = 1.
    const float turns = std::floor(estimate / (2.0f * kPi));
    for (float k = turns - 1.0f; k <= turns + 1.0f; k += 1.0f)
        for (float c : candidates) {
            const float t = c + 2.0f * kPi * k;
            if (std::fabs(t - estimate) < bestDistance) {
                bestDistance = std::fabs(t - estimate);
                best = t;
            }
        }
    return best;
}

float NextBarPhaseAt(float target, float power, float from) {
    constexpr float kStep = 0.002f, kPeriod = 2.0f * std::numbers::pi_v<float>;
    float previous = QTEbar::PositionAt(from, power);
    if (previous == target) return from;
    for (float t = from + kStep; t <= from + kPeriod + kStep; t += kStep) {
        const float current = QTEbar::PositionAt(t, power);
        // A sign change or an exact hit puts the crossing inside the last step.
        if ((previous - target) * (current - target) <= 0.0f) {
            float lo = t - kStep, hi = t;  // bisect to the crossing
            for (int i = 0; i < 30; ++i) {
                const float mid = 0.5f * (lo + hi);
                if ((QTEbar::PositionAt(lo, power) - target) * (QTEbar::PositionAt(mid, power) - target) <= 0.0f)
                    hi = mid;
                else
                    lo = mid;
            }
            return hi;
        }
        previous = current;
    }
    return from;  // a target outside the bar's reach: tap at once
}

}  // namespace Corvane
