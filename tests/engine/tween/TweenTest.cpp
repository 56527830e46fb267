// Value tweens: start values, delays, loops, kept tweens and retargeting, clocks, callbacks and handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace Engine;

// Steps a TweenManager by hand and checks values, callbacks and handles after each step. Tick
// takes the scaled and the unscaled time step, Linear builds a tween that reads and writes the
// fixture's `value`, and Run repeats one step. Tweens reach test variables through lambdas that
// capture by reference, and handles are the means of commanding them later. The manager outlives
// the locals of a test body, so it must not be ticked once the body has ended. Expected numbers
// follow from the step sizes, so changing a step means working them out again.
class TweenTest : public ::testing::Test {
protected:
    /// A linear float tween of `value` (linear keeps expected numbers readable).
    Tween Linear(float end, float duration) {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    void Run(int frames, float dt) {
        // The same step goes to both clocks, so scaled and unscaled tweens advance alike here.
        for (int i = 0; i < frames; ++i) tweens.Tick(dt, dt);
    }

    TweenManager tweens;
    float value = 0.0f;
};

TEST_F(TweenTest, StartIsReadWhenPlayBeginsAndCreationWritesNothing) {
    value = 5.0f;
    Tween t = Linear(10.0f, 1.0f).SetDelay(0.5f);
    EXPECT_EQ(value, 5.0f);
    value = 2.0f;  // changed before the tween begins: this is the start
    tweens.Tick(0.25f, 0.25f);
    EXPECT_EQ(value, 2.0f) << "still waiting";
    // 0.75 s have passed and 0.5 s of them were delay, so a quarter of the way from 2 to 10 is
    // done: 2 + 8 * 0.25 = 4.
    tweens.Tick(0.5f, 0.5f);  // 0.25 s into the tween: the rest of the frame after the delay counts
    EXPECT_FLOAT_EQ(value, 4.0f);
    // The steps overshoot the 1 s duration, so the exact comparison below also checks that
    // progress is clamped at the end.
    Run(3, 0.5f);
    EXPECT_EQ(value, 10.0f) << "lands exactly on the end";
    EXPECT_FALSE(t.IsActive()) << "auto-killed after completing";
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCustomCurvesShapeProgress) {
    // No SetEase here, so the default curve applies. OutQuad at half time gives 1 - (1 - 0.5)^2 =
    // 0.75.
    tweens.To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    tweens.Tick(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);

    float curved = 0.0f;
    // Authored over 0..2 s: stretched over the tween's own second; reaches 1 at its middle, then back to 0.
    tweens.To([&] { return curved; }, [&](float v) { curved = v; }, 10.0f, 1.0f)
        .SetEase(
            AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f, 0.0f}}));
    tweens.Tick(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(curved, 10.0f);
    // Three quarters of the tween's second is 1.5 on the curve's own axis. That is midway between
    // keys 1 and 0 with flat tangents, so the curve gives 0.5 and the value is 5.
    tweens.Tick(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(curved, 5.0f);
}

struct LoopCase {
    const char* name;
    // -1 repeats without end.
    int loops;
    LoopType type;
    std::vector<float> samples;  // value after each 0.5 s step of a 0 -> 1, 1 s linear tween
    bool completes;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementWithOneCompletion) {
    // At a boundary with loops still to run, Restart already shows the next loop's start (0),
    // while the last loop stays on its end. Yoyo ends at 0 after an even count and at 1 after an
    // odd one. Incremental starts each loop where the previous one ended. Completing rows carry an
    // extra last sample to check that the value then stays put.
    const LoopCase cases[] = {
        {"restart x2", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, true},
        {"yoyo x2", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, true},
        {"yoyo x3", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, true},
        {"incremental x3", 3, LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.0f}, true},
        {"endless yoyo", -1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}, false},
    };
    for (const LoopCase& c : cases) {
        // Reset before the tween is built, because its start is read from `value` when it begins.
        value = 0.0f;
        int completions = 0;
        Tween t = Linear(1.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        for (size_t i = 0; i < c.samples.size(); ++i) {
            tweens.Tick(0.5f, 0.5f);
            EXPECT_NEAR(value, c.samples[i], 1e-6f) << c.name << " step " << i;
        }
        EXPECT_EQ(completions, c.completes ? 1 : 0) << c.name;
        // The endless row has 8 samples of 0.5 s, which is 4 s or four finished loops, and none of
        // them counts as a completion.
        if (c.completes)
            EXPECT_FALSE(t.IsActive()) << c.name;
        else
            EXPECT_EQ(t.CompletedLoops(), 4) << c.name;
        // Ends the endless tween. Left alive, it would go on writing `value` and keep a callback
        // that refers to this iteration's `completions`.
        t.Kill();
    }
    // A frame that jumps over several loops lands where the clock says, and completes once.
    value = 0.0f;
    int completions = 0;
    Linear(1.0f, 1.0f).SetLoops(4, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // 2.5 s is two whole loops and half of the third, which runs forward again, hence 0.5.
    tweens.Tick(2.5f, 2.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Far past the fourth loop. An even number of yoyo loops ends back at the start value.
    tweens.Tick(10.0f, 10.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KeptTweenIsPausedRestartedAndRetargeted) {
    value = 0.2f;
    int completions = 0;
    // SetAutoKill(false) keeps the tween usable after it completes, which the rest of this test
    // relies on. Pausing before the first tick means it never gets to begin.
    Tween fade = Linear(1.0f, 1.0f).SetAutoKill(false).Pause().OnComplete([&] { ++completions; });
    Run(4, 0.5f);
    EXPECT_EQ(value, 0.2f) << "paused from the start";

    fade.Play();
    Run(4, 0.5f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(fade.IsActive()) << "kept after completing";
    EXPECT_TRUE(fade.IsComplete());
    EXPECT_FALSE(fade.Play().IsPlaying()) << "a complete tween needs Restart";
    EXPECT_EQ(completions, 1);

    // Retarget from the current value, as a window does when it closes during its open fade.
    fade.ChangeValues(value, 0.0f, 2.0f).Play();
    // A quarter of the 2 s way from 1 down to 0.
    tweens.Tick(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    fade.Pause();
    // With the last argument true the start becomes the current 0.75, so half of the new 1 s
    // duration gives 0.625, midway to 0.5.
    fade.ChangeEndValue(0.5f, 1.0f, true).Play();  // from where it stands now
    tweens.Tick(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.625f);
    tweens.Tick(0.5f, 0.5f);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(completions, 2);

    // Restart writes the start value at once and plays again; Rewind does the same but stays paused.
    fade.Restart();
    // The start is the 0.75 taken over by ChangeEndValue, not the value the tween was first played
    // from.
    EXPECT_EQ(value, 0.75f);
    EXPECT_TRUE(fade.IsPlaying());
    tweens.Tick(1.0f, 1.0f);
    EXPECT_EQ(value, 0.5f);
    fade.ChangeStartValue(0, 1.0f);  // an int literal retargets a float tween
    // Writes the new start of 0 and leaves the tween paused, so the tick below changes neither the
    // value nor the completion count.
    fade.Rewind();
    EXPECT_EQ(value, 0.0f);
    tweens.Tick(1.0f, 1.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 3);
    {
        LogCapture log;
        fade.ChangeEndValue(glm::vec3(1.0f));
        EXPECT_TRUE(log.Contains("the value type does not match")) << "a wrong type is reported, not applied";
    }
    // The refused vec3 left the end at 0.5, so a quarter of the way from 0 is 0.125. Jumping does
    // not resume a paused tween.
    fade.Goto(0.25f);
    EXPECT_FLOAT_EQ(value, 0.125f);
    EXPECT_FALSE(fade.IsPlaying());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.0f, unscaled = 0.0f;
    tweens.To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    tweens.Tick(0.0f, 0.25f);  // game time frozen
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    // Each tween takes its own argument: the scaled one gains 0.5 s at once, the unscaled one
    // gains 0.25 s and reaches 0.5 s in total.
    tweens.Tick(0.5f, 0.25f);  // game time running double
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, ValueTypesInterpolateInTheirOwnWay) {
    int coins = 10;
    glm::vec4 colour(1, 0, 0, 1);
    glm::vec2 anchored(0.0f);
    // The w component comes first, so this is the identity rotation, and half way to 90 degrees
    // must be 45 degrees.
    glm::quat q(1, 0, 0, 0);
    tweens.To([&] { return coins; }, [&](int v) { coins = v; }, 15, 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(0, 1, 0, 0), 1.0f)
        .SetEase(Ease::Linear);
    tweens.To([&] { return anchored; }, [&](glm::vec2 v) { anchored = v; }, glm::vec2(230, -500), 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To([&] { return q; }, [&](glm::quat v) { q = v; },
            glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)), 1.0f)
        .SetEase(Ease::Linear);
    tweens.Tick(0.5f, 0.5f);
    EXPECT_EQ(coins, 13) << "12.5 rounds to 13";
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_FLOAT_EQ(anchored.y, -250.0f);
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 45.0f, 1e-3f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensWhileTheManagerTicks) {
    std::vector<std::string> log;
    // Kills itself from OnUpdate: no OnComplete, the handle goes quiet.
    Tween self;
    // The handle is declared first and assigned here because OnUpdate captures it by reference. It
    // must be filled before the first tick runs the callback.
    self = Linear(1.0f, 1.0f)
               .OnUpdate([&] {
                   log.push_back("self update");
                   self.Kill();
               })
               .OnComplete([&] { log.push_back("self complete"); })
               .OnKill([&] { log.push_back("self killed"); });
    // Kills a tween later in the tick order before it advances, and starts a new one.
    float other = 0.0f, spawned = 0.0f;
    // Declared ahead of the spawner so its lambda can capture it, but created after it, which puts
    // it later in the tick order.
    Tween victim;
    Tween spawner = tweens.DelayedCall(0.0f, [&] {
        log.push_back("spawner done");
        victim.Kill();
        tweens.To([&] { return spawned; }, [&](float v) { spawned = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    victim = tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);

    tweens.Tick(0.5f, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"self update", "self killed", "spawner done"}));
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(other, 0.0f) << "killed before its turn";
    EXPECT_EQ(spawned, 0.0f) << "a tween created during a tick starts on the next";
    tweens.Tick(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(spawned, 0.5f);
    EXPECT_EQ(log.size(), 3u);
    // What remains is the spawned tween, half done. The other three were killed or finished.
    EXPECT_EQ(tweens.Count(), 1);

    // A kept tween restarting itself from OnComplete loops by hand.
    int completions = 0;
    Tween again;
    // Each 0.5 s step completes one pass. The callback restarts the first two and leaves the third
    // complete, so the remaining steps of Run change nothing.
    again = Linear(2.0f, 0.5f).SetAutoKill(false).OnComplete([&] {
        if (++completions < 3) again.Restart();
    });
    Run(10, 0.5f);
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(again.IsComplete());
}

TEST_F(TweenTest, HandlesNeverReachAnotherTween) {
    Tween first = Linear(1.0f, 1.0f);
    first.Kill();
    tweens.Tick(0.1f, 0.1f);  // frees the slot
    float other = 0.0f;
    Tween second = tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);  // reuses it
    first.Pause();
    first.Kill();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsPlaying()) << "commands through a dead handle must not touch the slot's new tween";

    // Held on the heap so the manager can be destroyed while a handle to one of its tweens still
    // exists.
    auto manager = std::make_unique<TweenManager>();
    Tween orphan = manager->DelayedCall(1.0f, [] {});
    manager.reset();
    EXPECT_FALSE(orphan.IsActive());
    orphan.Kill();  // harmless
}

TEST_F(TweenTest, TargetsAndIdsSelectWhatToKill) {
    // Only the addresses matter: they serve as targets. The id "OpenWindow" is used under both to
    // show that KillById looks within one target.
    int panel = 0, other = 0;
    std::vector<std::string> fired;
    tweens.DelayedCall(1.0f, [&] { fired.push_back("open"); }).SetTarget(&panel).SetId("OpenWindow");
    tweens.DelayedCall(1.0f, [&] { fired.push_back("hide"); }).SetTarget(&panel).SetId("Hide");
    tweens.DelayedCall(1.0f, [&] { fired.push_back("other"); }).SetTarget(&other).SetId("OpenWindow");
    Linear(1.0f, 5.0f).SetTarget(&panel);
    EXPECT_TRUE(tweens.IsTweening(&panel, "OpenWindow"));

    EXPECT_EQ(tweens.KillById(&panel, "OpenWindow"), 1) << "cancels the named delayed call only";
    EXPECT_FALSE(tweens.IsTweening(&panel, "OpenWindow"));
    // The "Hide" call and the linear tween are left on the panel. Being paused, they sit out the
    // next tick while the other target's call fires.
    EXPECT_EQ(tweens.Pause(&panel), 2);
    tweens.Tick(1.0f, 1.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"other"});
    EXPECT_EQ(tweens.Play(&panel), 2);
    // Completing before killing fires the "Hide" call early and moves the linear tween to its end
    // value of 1.
    EXPECT_EQ(tweens.Kill(&panel, true), 2) << "completing first runs their OnComplete";
    EXPECT_EQ(fired, (std::vector<std::string>{"other", "hide"}));
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(tweens.Count(), 0);
}

}  // namespace
