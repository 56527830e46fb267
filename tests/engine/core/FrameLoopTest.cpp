/*
 * Drives a World through frames of a chosen length and checks what runs in which frame: fixed
 * steps, coroutine waits and delayed calls. The components here just count or log, so the
 * assertions read the engine's behaviour from plain members. A World is built afresh for each test
 * or table row. The last two tests need none and exercise events and the seeded random source
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {
struct StepCounter : Component {
    int fixed = 0, frames = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++frames; }
};

struct Routines : Component {
    std::vector<std::string> log;
    Coroutine Inner() {
        log.push_back("inner.begin");
        co_await WaitForSeconds(0.5f);
        log.push_back("inner.end");
    }
    // Passes through one wait of each kind and logs after each, so the last log entry tells which
    // wait is still pending.
    Coroutine Outer() {
        log.push_back("outer.begin");
        co_await NextFrame();
        log.push_back("outer.frame");
        co_await Inner();
        log.push_back("outer.after-inner");
        co_await WaitForFixedUpdate();
        log.push_back("outer.fixed");
        co_await WaitForEndOfFrame();
        log.push_back("outer.eof");
        co_await WaitForSecondsRealtime(1.0f);
        log.push_back("outer.real");
    }
};
}  // namespace

// One second of frames gives 50 steps, a fixed step of 0.02 s. The tolerance of one step allows
// for rounding in the summed frame times.
TEST(FrameLoop, FixedStepsAccumulateAtAnyFrameRate) {
    struct Case {
        float frameDt;
        int frames;
        int expectedFixed;
    } cases[] = {
        {1.0f / 60.0f, 60, 50},  // 1 s at 60 fps
        {1.0f / 30.0f, 30, 50},
        {0.02f, 50, 50},
        {0.1f, 10, 50},
        {1.0f, 3, 3 * 8},  // clamped frames and a catch-up cap of 8 steps
    };
    for (const Case& c : cases) {
        World world;
        StepCounter& s = world.CreateGameObject("s").AddComponent<StepCounter>();
        // With a whole second allowed per frame, 50 steps would fall due each time, so the
        // expected 24 over three frames comes from the cap of 8.
        if (c.frameDt == 1.0f) world.GetTime().maximumDeltaTime = 1.0f;
        world.Run(c.frames, c.frameDt);
        EXPECT_NEAR(s.fixed, c.expectedFixed, 1) << "frame dt " << c.frameDt;
        EXPECT_EQ(s.frames, c.frames);
    }
}

TEST(FrameLoop, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    World world;
    StepCounter& s = world.CreateGameObject("s").AddComponent<StepCounter>();
    world.GetTime().timeScale = 0.0f;
    world.Run(10, 0.1f);
    EXPECT_EQ(s.fixed, 0);
    EXPECT_EQ(world.GetTime().time, 0.0);
    EXPECT_NEAR(world.GetTime().unscaledTime, 1.0, 1e-6);
    EXPECT_EQ(world.GetTime().frameCount, 10);
}

TEST(FrameLoop, RoutinesResumeAtTheirWaits) {
    World world;
    Routines& r = world.CreateGameObject("r").AddComponent<Routines>();
    world.GetTime().timeScale = 0.5f;  // real-time waits ignore the scale
    // Starting runs the body up to its first wait at once, before any tick.
    r.StartCoroutine(r.Outer());
    EXPECT_EQ(r.log, (std::vector<std::string>{"outer.begin"}));
    world.Tick(0.1f);
    EXPECT_EQ(r.log.back(), "inner.begin");
    world.Run(9, 0.1f);  // 0.45 game s: inner still waiting
    EXPECT_EQ(r.log.back(), "inner.begin");
    // Two more ticks bring the inner wait to 0.55 game seconds, past its 0.5, and leave room for
    // the fixed-step and end-of-frame waits to pass too.
    world.Run(2, 0.1f);
    EXPECT_EQ(r.log.back(), "outer.eof");
    // Ten ticks cover the one real second. At half scale they hold just 0.5 game seconds, so a
    // scaled wait would still be pending here.
    world.Run(10, 0.1f);
    EXPECT_EQ(r.log.back(), "outer.real");
    EXPECT_EQ(r.log.size(), 8u);
}

TEST(FrameLoop, RoutinesStopWithTheirObject) {
    World world;
    GameObject& go = world.CreateGameObject("r");
    Routines& r = go.AddComponent<Routines>();
    r.StartCoroutine(r.Outer());
    world.Tick(0.1f);
    // The three seconds that follow far exceed the inner wait of 0.5 s, so an unchanged log means
    // the routine was stopped, not merely slow.
    go.SetActive(false);
    world.Run(30, 0.1f);
    EXPECT_EQ(r.log.back(), "inner.begin");
}

TEST(FrameLoop, DelayedCallsRunOnceCancelByNameAndRepeat) {
    World world;
    StepCounter& s = world.CreateGameObject("s").AddComponent<StepCounter>();
    int once = 0, cancelled = 0, repeats = 0;
    s.Invoke("once", 0.25f, [&] { ++once; });
    s.Invoke("never", 0.25f, [&] { ++cancelled; });
    // Due at 0.1, 0.2 and so on up to 1.0, which makes ten calls in ten frames, although each due
    // time lies on the edge of a frame.
    s.InvokeRepeating("tick", 0.1f, 0.1f, [&] { ++repeats; });
    EXPECT_TRUE(s.IsInvoking("never"));
    s.CancelInvoke("never");
    EXPECT_FALSE(s.IsInvoking("never"));
    world.Run(10, 0.1f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(repeats, 10);
}

TEST(Events, ListenersMayRemoveThemselvesAndOthersWhileRaised) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription second;
    // The listener captures both subscriptions by reference, so it may name them before they are
    // assigned; they are set by the time the event is raised.
    Subscription first = e.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        first.Reset();
        second.Reset();
    });
    second = e.Subscribe([&](int) { calls.push_back("second"); });
    int owner = 0;
    // The address of owner is just a key, which RemoveOwner later uses to find this listener.
    e.Add([&](int) { calls.push_back("owned"); }, &owner);
    e.Raise(1);
    e.Raise(2);
    e.RemoveOwner(&owner);
    e.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "owned", "owned"}));
    EXPECT_EQ(e.Count(), 0u);
    Event<> empty;
    empty.Raise();  // no listener: nothing happens
    {
        Event<> dying;
        Subscription s = dying.Subscribe([] {});
        // The subscription moves out of the block, so it is still held when its event is destroyed
        // at the closing brace.
        second = std::move(s);
    }
    EXPECT_FALSE(second.Connected()) << "a subscription outliving its event is harmless";
}

TEST(RandomSource, SameSeedSameSequenceAndRangesHold) {
    Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 100; ++i) a.push_back(Random::Range(0, 10));
    Random::InitState(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 10), a[i]);
    for (int v : a) EXPECT_TRUE(v >= 0 && v < 10);
    // With equal ends the half-open int range holds no value, and the lower bound is returned.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
    }
}
