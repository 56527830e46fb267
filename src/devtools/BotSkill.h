// How well the bot plays: the machine it always was, or a player with a human's timing and tapping error.
#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Random.h"

namespace Corvane {

/// The bot's skill. `Machine` is the historical bot (a small error on the planned bar positions, runs
/// repeat byte for byte); the others model a person stopping the bars.
enum class BotSkill {
    Machine,  ///< plans bar positions with a small fixed error and taps on the frame the bar crosses them
    Perfect,  ///< no error at all: the bar stops on the frame nearest the planned position
    Good,     ///< a practised player: half the casual player's errors
    Casual,   ///< a new player: human timing and tap errors
};

/// The human error model of one skill.
///
/// Timing: a player who sees the cursor coming taps at the moment it should reach the mark, give or take.
/// The tap lands `timingMean + timingSpread * z` seconds after that moment, z drawn from a standard
/// normal distribution (anticipation-timing studies put the spread of such taps at 50 to 80 ms; we use
/// 65 ms, with a slight lateness of 15 ms). At the bars' default speed (phase speed 2 per second, shaping
/// exponent 1.35) the cursor crosses the middle of the bar at 2.7 bar half-widths per second, so 65 ms is
/// about 0.18 of a half-width there and much less near the ends, where the cursor lingers. The bot's own
/// frame (1/60 s) quantises the tap time on top of this, as the screen's refresh does for a person.
///
/// Tapping (tap mode): the finger lands `tapSpread * (zx, zy)` millimetres from the aimed point, with a
/// phone screen taken as `kScreenWidthMillimetres` wide (touch studies give 2 to 3 mm for a deliberate tap).
struct HumanErrorModel {
    double timingMean = 0.0;      ///< seconds late on average (negative: early)
    double timingSpread = 0.0;    ///< standard deviation of the tap time, seconds
    double tapSpread = 0.0;       ///< standard deviation of a tap's position on each axis, millimetres

    /// Width of the phone screen the tap errors are measured on.
    static constexpr double kScreenWidthMillimetres = 68.0;

    /// The model of `skill` (all zero for Machine and Perfect).
    static HumanErrorModel For(BotSkill skill);
};

/// "machine", "perfect", "good" or "casual" → the skill; anything else → nullopt.
std::optional<BotSkill> ParseBotSkill(std::string_view name);
/// The name ParseBotSkill reads back.
const char* BotSkillName(BotSkill skill);

/// Seeded draws of a human player's errors.
class HumanError {
public:
    HumanError(BotSkill skill, Engine::Rng& rng) : _model(HumanErrorModel::For(skill)), _rng(&rng) {}

    /// A standard normal draw (Box-Muller).
    static float Gaussian(Engine::Rng& rng);
    /// Seconds between the moment the cursor reaches the mark and the tap (may be negative: early).
    float TimingError();
    /// Screen-pixel offset of a tap on a screen `screenWidth` pixels wide.
    glm::vec2 TapError(float screenWidth);
    /// The model drawn from.
    const HumanErrorModel& Model() const { return _model; }

private:
    HumanErrorModel _model;
    Engine::Rng* _rng;
};

/// Bar phase (the bar's `time`) that shows `position` and lies nearest `estimate`: the bar's position is
/// sign(sin t)(1 - (1 - |sin t|)^power), so the phase follows from the position up to its period and the
/// estimate (frames seen × phase per frame) picks the right one.
float BarPhaseNear(float position, float power, float estimate);
/// First phase after `from` (within one period) at which the bar reaches `target`; `from` when it is there.
float NextBarPhaseAt(float target, float power, float from);

}  // namespace Corvane
