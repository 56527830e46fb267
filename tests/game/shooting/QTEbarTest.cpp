// Timing bar: the position formula and the cursor's motion over a few swings.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "shooting/QTEbar.h"

namespace {

using Corvane::QTEbar;
constexpr float kPi = std::numbers::pi_v<float>;

TEST(QTEbar, PositionFormula) {
    struct Case {
        float time, power, expected;
    } cases[] = {
        {0.0f, 1.35f, 0.0f},                                       // centre; sign of 0 is +
        {kPi / 2, 1.35f, 1.0f},                                    // right end
        {3 * kPi / 2, 1.35f, -1.0f},                               // left end
        {kPi / 6, 1.35f, 1.0f - std::pow(0.5f, 1.35f)},            // sin = 0.5
        {kPi + kPi / 6, 1.35f, -(1.0f - std::pow(0.5f, 1.35f))},  // mirrored on the way back
        {kPi / 6, 1.0f, 0.5f},                                     // exponent 1 is the plain sine
    };
    for (const Case& c : cases) EXPECT_NEAR(QTEbar::PositionAt(c.time, c.power), c.expected, 1e-5f) << c.time;
    // The exponent makes the cursor linger near the ends: at a quarter of the way it is already past half.
    EXPECT_GT(QTEbar::PositionAt(kPi / 8, 1.35f), std::sin(kPi / 8));
}

TEST(QTEbar, CursorSwingsWithinTheBarAndStopsOnPause) {
    Engine::World world;
    Engine::GameObject& bar = world.CreateGameObject("Bar");
    bar.AddComponent<Engine::RectTransform>().sizeDelta = {400, 40};
    Engine::GameObject& cursorObject = world.CreateGameObject("Cursor", &bar);
    auto& cursor = cursorObject.AddComponent<Engine::RectTransform>();
    cursor.anchoredPosition = {0, 7};
    QTEbar& qte = bar.AddComponent<QTEbar>();
    qte.cursor = &cursor;
    ASSERT_FLOAT_EQ(qte.width(), 400.0f);

    qte.Init();
    float minX = 0, maxX = 0;
    for (int frame = 0; frame < 300; ++frame) {  // 5 s at 60 frames a second: more than one full swing
        world.Tick(1.0f / 60.0f);
        minX = std::min(minX, cursor.anchoredPosition.x);
        maxX = std::max(maxX, cursor.anchoredPosition.x);
        EXPECT_NEAR(cursor.anchoredPosition.x, 200.0f * qte.currentPosition(), 1e-3f);
        EXPECT_FLOAT_EQ(cursor.anchoredPosition.y, 7.0f);
    }
    EXPECT_GE(minX, -200.0f);
    EXPECT_LE(maxX, 200.0f);
    EXPECT_LT(minX, -195.0f);  // reached both ends
    EXPECT_GT(maxX, 195.0f);

    qte.Pause();
    const float stopped = qte.currentPosition();
    world.Run(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(qte.currentPosition(), stopped);

    // Init restarts from the centre: after 1/4 of a swing (speed 2) the cursor is at the right end.
    qte.Init();
    world.Run(15, 1.0f / 60.0f);  // 0.25 s: phase 0.5
    EXPECT_NEAR(qte.currentPosition(), QTEbar::PositionAt(0.5f, 1.35f), 1e-4f);
}

}  // namespace
