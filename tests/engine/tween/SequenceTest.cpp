// Sequences: layout, inserted callbacks, kept timelines restarted on demand, loops, and interruption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace Engine;

// Each test gets its own manager and log and moves time by hand with Tick, so the expected values
// follow from the tick lengths alone.
class SequenceTest : public ::testing::Test {
protected:
    // The tween reads and writes the caller's float by reference, so that float must outlive every
    // tick that can still reach the tween. The linear ease makes the value proportional to time,
    // which lets the tests work out expected values by simple division.
    Tween Linear(float& target, float end, float duration) {
        return tweens.To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Returns a callback holding its own copy of the text, which it adds to the log when fired.
    // The order of the log is then the order of firing.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }

    TweenManager tweens;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, InsertedCallbacksFireOnceEachInTimeOrderWhenAFrameJumpsPastThem) {
    float alpha = 0.0f;
    Sequence s = tweens.NewSequence();
    // The tween fills 0 to 1 s, so the appended callback lands at 1 s. Inserted callbacks are
    // placed at absolute times and do not move what is appended after them.
    s.InsertCallback(0.0f, Note("0"))
        .Append(Linear(alpha, 1.0f, 1.0f))
        .InsertCallback(0.5f, Note("0.5a"))
        .AppendCallback(Note("end"))
        .InsertCallback(0.25f, Note("0.25"))  // added late, fires in time order
        .InsertCallback(0.5f, Note("0.5b"))   // same time: insertion order
        .OnComplete(Note("complete"));
    tweens.Tick(0.1f, 0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"0"});
    EXPECT_FLOAT_EQ(alpha, 0.1f);
    // One tick crosses all remaining callbacks at once; they must still come in time order, with
    // the completion last.
    tweens.Tick(5.0f, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "0.25", "0.5a", "0.5b", "end", "complete"}));
    EXPECT_EQ(alpha, 1.0f);
    // The sequence has finished and was not told to stay, so a further tick must add nothing to
    // the log.
    tweens.Tick(1.0f, 1.0f);
    EXPECT_EQ(log.size(), 6u);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KeptTimelineRestartsFromItsStartValuesEveryTime) {
    float scale = 0.0f, alpha = 0.0f;
    Sequence s = tweens.NewSequence();
    // The layout is: scale up from 0 to 0.7 s, scale down from 0.7 to 1.0 s with the fade from 0.7
    // to 0.8 s beside it, a pause until 1.5 s, then the callback.
    s.Append(Linear(scale, 1.2f, 0.7f))
        .Append(Linear(scale, 1.0f, 0.3f))  // animates the same value from where the first left it
        .Join(Linear(alpha, 1.0f, 0.1f))    // starts with the tween before it, at 0.7 s
        .AppendInterval(0.5f)
        .AppendCallback(Note("claim"))
        .SetAutoKill(false)
        .Pause();
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    // Two seconds would be enough to run the whole timeline if it were not paused.
    for (int i = 0; i < 20; ++i) tweens.Tick(0.1f, 0.1f);
    EXPECT_TRUE(log.empty()) << "built paused";
    EXPECT_EQ(scale, 0.0f);

    for (int run = 1; run <= 2; ++run) {
        // Restart writes the start values back at once, before the next tick. Two tweens share
        // scale, with starts 0 and 1.2, and the first one's 0 has to remain. On the second run
        // scale comes in as 7 and alpha as 0.3, so the checks below would notice a value left
        // alone.
        s.Restart();
        EXPECT_EQ(scale, 0.0f) << "run " << run << ": the earliest start value wins";
        EXPECT_EQ(alpha, 0.0f) << "run " << run;
        tweens.Tick(0.35f, 0.35f);
        // Half of the first step's 0.7 s has passed, so scale is half of 1.2.
        EXPECT_FLOAT_EQ(scale, 0.6f);
        EXPECT_EQ(alpha, 0.0f);
        tweens.Tick(0.4f, 0.4f);  // 0.75 s: second scale step and the fade are running
        // The second step is 0.05 s into its 0.3 s on the way from 1.2 to 1.0, and the fade is
        // 0.05 s into its 0.1 s.
        EXPECT_NEAR(scale, 1.2f - 0.2f * (0.05f / 0.3f), 1e-5f);
        EXPECT_NEAR(alpha, 0.5f, 1e-5f);
        tweens.Tick(0.35f, 0.35f);  // 1.1 s: both finished, the interval runs
        EXPECT_EQ(scale, 1.0f);
        EXPECT_EQ(alpha, 1.0f);
        alpha = 0.3f;  // something else fades it now: a finished child must not write again
        tweens.Tick(0.1f, 0.1f);
        EXPECT_EQ(alpha, 0.3f);
        tweens.Tick(1.0f, 1.0f);
        EXPECT_EQ(log.size(), static_cast<size_t>(run)) << "the callback fires once per run";
        // The handle can still be asked after the end because auto-kill is off.
        EXPECT_TRUE(s.IsComplete());
        scale = 7.0f;  // someone else moves the value between runs
    }
    // Rewind puts everything back and waits.
    s.Rewind();
    EXPECT_EQ(scale, 0.0f);
    tweens.Tick(1.0f, 1.0f);
    EXPECT_EQ(scale, 0.0f);
}

TEST_F(SequenceTest, LoopsReplayCallbacksEachLoopEvenWithinOneFrame) {
    Sequence restart = tweens.NewSequence();
    // The interval makes each loop one second long, so the single 5 s tick below covers all three
    // loops and the completion.
    restart.InsertCallback(0.0f, Note("start")).InsertCallback(0.25f, Note("quarter")).AppendInterval(1.0f);
    restart.SetLoops(3).OnComplete(Note("done"));
    tweens.Tick(5.0f, 5.0f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"start", "quarter", "start", "quarter", "start", "quarter", "done"}));

    // Yoyo plays the children backwards on odd loops; a callback is crossed on the way there and back.
    log.clear();
    float x = 0.0f;
    Sequence yoyo = tweens.NewSequence();
    yoyo.Append(Linear(x, 10.0f, 1.0f)).InsertCallback(0.8f, Note("near end"));
    // Two loops make two seconds: forward, then back. The callback at 0.8 s is crossed again at
    // 1.2 s, which is 0.8 s seen from the other direction.
    yoyo.SetLoops(2, LoopType::Yoyo);
    const float expected[] = {5.0f, 10.0f, 5.0f, 0.0f};
    for (float e : expected) {
        tweens.Tick(0.5f, 0.5f);
        EXPECT_FLOAT_EQ(x, e);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"near end", "near end"}));
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, CallbacksMayKillOrRestartTheirOwnSequence) {
    float v = 0.0f;
    // The handle is kept apart from the sequence so that the test can ask about the child after
    // its parent is killed.
    Tween child = Linear(v, 1.0f, 1.0f);
    Sequence killer = tweens.NewSequence();
    killer.Append(child)
        .InsertCallback(0.25f, Note("a"))
        .InsertCallback(0.5f,
                        [&] {
                            log.push_back("kill");
                            killer.Kill();
                        })
        .InsertCallback(0.75f, Note("never"))
        .OnComplete(Note("never complete"))
        .OnKill(Note("killed"));
    // This tick would reach the callback at 0.75 s and the end as well. The kill at 0.5 s has to
    // stop both, and only the kill callback still runs.
    tweens.Tick(2.0f, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "kill", "killed"}));
    EXPECT_FALSE(child.IsActive()) << "children die with their sequence";
    EXPECT_EQ(tweens.Count(), 0);

    log.clear();
    int restarts = 0;
    Sequence again = tweens.NewSequence();
    again.InsertCallback(0.0f, Note("0"))
        .InsertCallback(0.5f,
                        [&] {
                            log.push_back("0.5");
                            // Only the first pass restarts. Without the counter each pass would
                            // restart at 0.5 s and the callback at 1 s would never be reached.
                            if (restarts++ == 0) again.Restart();
                        })
        .InsertCallback(1.0f, Note("1"));
    tweens.Tick(2.0f, 2.0f);  // the restart drops the rest of this frame
    EXPECT_EQ(log, (std::vector<std::string>{"0", "0.5"}));
    // Time counts from zero again after the restart, so this tick plays the full timeline.
    tweens.Tick(2.0f, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "0.5", "0", "0.5", "1"}));
}

TEST_F(SequenceTest, CompleteJumpsToTheEndWithOrWithoutInnerCallbacks) {
    for (bool withCallbacks : {false, true}) {
        log.clear();
        float v = 0.0f;
        Sequence s = tweens.NewSequence();
        s.Append(Linear(v, 3.0f, 1.0f)).InsertCallback(0.5f, Note("inner")).OnComplete(Note("complete"));
        // Complete works at once, without a tick. The flag decides only whether callbacks inside
        // the timeline fire; the completion callback fires either way.
        s.Complete(withCallbacks);
        EXPECT_EQ(v, 3.0f);
        const std::vector<std::string> expected = withCallbacks
                                                      ? std::vector<std::string>{"inner", "complete"}
                                                      : std::vector<std::string>{"complete"};
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceTest, MisuseIsReportedAndIgnored) {
    LogCapture capture;
    float v = 0.0f;
    // This tween is ticked before the sequence exists, so it has already started when it is
    // appended. The nested one is created after the tick and is still fresh.
    Tween running = Linear(v, 1.0f, 1.0f);
    tweens.Tick(0.1f, 0.1f);
    Sequence s = tweens.NewSequence();
    Tween nested = Linear(v, 2.0f, 1.0f);
    // A refused append still returns the sequence, so the chain goes on and both later mistakes
    // are reported.
    s.Append(nested).Append(running).Append(s);
    EXPECT_TRUE(capture.Contains("the tween already started"));
    EXPECT_TRUE(capture.Contains("a sequence cannot contain itself"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f) << "only the valid child was added";

    // A child follows its parent's time, so pausing it alone is refused with a message.
    nested.Pause();
    EXPECT_TRUE(capture.Contains("belongs to a sequence"));
    EXPECT_TRUE(nested.IsNested());
    // The first tick starts the sequence and fixes its layout. The interval below would otherwise
    // have raised the duration from 1 to 2.
    tweens.Tick(0.1f, 0.1f);
    s.AppendInterval(1.0f);
    EXPECT_TRUE(capture.Contains("AppendInterval: the sequence already started"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
}

}  // namespace
