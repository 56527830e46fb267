// Eases (endpoints and known midpoints) and animation curves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace {

using Engine::AnimationCurve;
using Engine::Ease;
using Engine::EaseValue;
using Engine::Keyframe;

// One row of the reference table. The name serves only to tell in a failure message which ease
// went wrong.
struct EaseCase {
    Ease ease;
    const char* name;
    float quarter;  // value at t = 0.25
    float half;     // value at t = 0.5
};

// Reference values evaluated independently from the usual closed forms (Penner's equations).
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InSine, "InSine", 0.0761205f, 0.2928932f},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InBack, "InBack", -0.0641366f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f},
    {Ease::InOutBack, "InOutBack", -0.0996818f, 0.5f},
    {Ease::InBounce, "InBounce", 0.0273438f, 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.4726562f, 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.1171875f, 0.5f},
    {Ease::InElastic, "InElastic", -0.0055243f, -0.015625f},
    {Ease::OutElastic, "OutElastic", 0.9116117f, 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.0119694f, 0.5f},
};

// The ends are compared exactly, while the inner values get a tolerance because the table is
// rounded. Clamping applies to the input time only: back and elastic eases may still leave the
// range 0 to 1 in between, as OutBack does with 1.0876975 at one half.
TEST(EaseTest, EveryEaseHitsItsEndpointsAndKnownValues) {
    for (const EaseCase& c : kCases) {
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f) << c.name;
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f) << c.name;
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f) << c.name << " clamps below 0";
        EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f) << c.name << " clamps above 1";
        EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 2e-5f) << c.name;
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 2e-5f) << c.name;
    }
}

TEST(EaseTest, OvershootTunesBackEases) {
    // With zero overshoot the formula is 1 + (t - 1)^3, which gives 1 - 0.125 = 0.875 at one half,
    // the same as OutCubic in the table.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f) << "no overshoot is a cubic out";
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f, 3.0f), EaseValue(Ease::OutBack, 0.8f));
}

TEST(AnimationCurveTest, InterpolatesBetweenKeysAndHoldsOutside) {
    // The arguments are start time and value, then end time and value: from 2 to 6 in two seconds,
    // so 2 + 2 * 1 = 4 at time 1.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 4.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 2.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(9.0f), 6.0f);

    const AnimationCurve s = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(s.Evaluate(0.5f), 0.5f);
    // 3t^2 - 2t^3 at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(s.Evaluate(0.25f), 0.15625f) << "smoothstep with flat ends";

    // Keys given out of order are sorted; a key in the middle shapes the curve; an infinite tangent steps.
    AnimationCurve peak({{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});
    // The result is the new key's index after sorting: time 0.5 falls between the keys at 0 and 1.
    EXPECT_EQ(peak.AddKey({0.5f, 1.0f, 0.0f, 0.0f}), 1);
    EXPECT_FLOAT_EQ(peak.Evaluate(0.5f), 1.0f);
    // Halfway between the values 1 and 0 with flat tangents on both sides, the curve passes
    // through 0.5.
    EXPECT_FLOAT_EQ(peak.Evaluate(0.75f), 0.5f);
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite tangents face each other across the segment, so the first value holds until
    // exactly the time of the second key.
    AnimationCurve step({{0.0f, 3.0f, 0.0f, inf}, {1.0f, 7.0f, inf, 0.0f}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 3.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 7.0f);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

}  // namespace
