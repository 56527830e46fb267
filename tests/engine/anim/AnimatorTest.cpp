/*
 * Exercises the Animator at run time with small controllers written inline as JSON: event timing,
 * triggers, conditions, exit times, replays, animated properties, behaviours and rebinding. A
 * fixture holds a World with one object carrying an Animator and a Recorder. A test assigns a
 * controller, sets parameters and ticks the world, then compares the state, the time in it and the
 * recorded events with values worked out by hand. Time moves only through world.Tick, so a
 * parameter set between ticks is acted on in the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Reflection.h"

using namespace Engine;

namespace {

// A mistake in the JSON throws out of here and fails the calling test, so a test never runs on a
// half-built controller.
std::shared_ptr<AnimatorController> Controller(const std::string& json) {
    LoadContext ctx("test controller");
    return AnimatorController::FromJson(Json::parse(json), ctx);
}

/// Records every event it receives with the state time at which it arrived.
struct Recorder : Component, AnimationEventReceiver {
    // Copies what the test needs out of the event and the animator, so a hit can be checked long
    // after the tick that produced it.
    struct Hit {
        std::string name;
        // Seconds since the state was entered. In a looping state it keeps growing past the clip's
        // length.
        float stateTime;
        int intArg;
        float floatArg;
        std::string stringArg;
    };
    std::vector<Hit> hits;
    // Optional extra reaction a test can install, such as disabling the animator in the middle of
    // a step. It runs after the hit is stored, so the event that triggers it is still counted.
    std::function<void(const AnimationEvent&)> also;
    Recorder() {
        // Only these names have a handler. A test that wants an event without a receiver must use
        // another name, as "Nobody" does below.
        for (const char* name : {"A", "B", "C", "D", "Shooted", "Emit"})
            AddAnimationEvent(name, [this](const AnimationEvent& e) {
                // Asks the animator while the event is being delivered, so this shows whether the
                // state time was moved to the event's own time instead of the end of the frame. It
                // needs an Animator on the same object.
                const AnimatorStateInfo s = GetComponent<Animator>()->GetCurrentStateInfo();
                hits.push_back({e.functionName, s.normalizedTime * s.length, e.intParameter, e.floatParameter,
                                e.stringParameter});
                if (also) also(e);
            });
    }
    int Count(const std::string& name) const {
        int n = 0;
        // The comparison yields 0 or 1, so adding it counts the matches.
        for (const Hit& h : hits) n += h.name == name;
        return n;
    }
};

/// A reflected component whose float field clips drive by name.
struct Glow : Component {
    float intensity = 0.0f;
    // An int and a bool next to the float show that a track's numeric value is converted to the
    // field's type.
    int level = 0;
    bool lit = false;
};

/// A component driven through a registered accessor instead of a field.
struct Dial : Component {
    float angle = 0.0f;
    // Counts calls to the registered setter, which lets a test tell a repeated write from no write
    // at all.
    int sets = 0;
};

/// Picks the next value of an int parameter each time its state is entered (the shape of a random picker).
struct CycleInt : StateMachineBehaviour {
    std::string propertyName;
    // The value cycles through 0 to modulo - 1. It must not be 0, because it is the divisor of a
    // remainder.
    int modulo = 3;
    int created = 0, entered = 0, exited = 0, updated = 0;
    void OnCreated(Animator&) override { ++created; }
    void OnStateEnter(Animator& a, const AnimatorStateInfo&) override {
        ++entered;
        // Writes the parameter while the state is being entered, so transitions out of that state
        // already see the new value in the same step. With modulo 3 and a start of 0, successive
        // entries give 1, 2, 0.
        a.SetInteger(propertyName, (a.GetInteger(propertyName) + 1) % modulo);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { ++updated; }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { ++exited; }
};

}  // namespace

// The strings are the names used from JSON, so "Glow.level" in a track finds the field through
// this table. Renaming a string here breaks the clips that use it.
BB_REFLECT(Glow) {
    t.Field("intensity", &Glow::intensity);
    t.Field("level", &Glow::level);
    t.Field("lit", &Glow::lit);
}
// These names are the keys a controller may give next to "type" in a behaviour entry, which is how
// "modulo": 3 reaches the instance.
BB_REFLECT(CycleInt) {
    t.Field("propertyName", &CycleInt::propertyName);
    t.Field("modulo", &CycleInt::modulo);
}
// Makes the type available under its name to the "behaviours" list of a state.
BB_STATE_BEHAVIOUR(CycleInt);

namespace {

// Members are initialised in the order they are declared, so the world must stay first and the
// object must come before its components. The other members are references to things the world
// created.
class AnimatorTest : public ::testing::Test {
protected:
    World world;
    GameObject& object = world.CreateGameObject("Cannon");
    Animator& animator = object.AddComponent<Animator>();
    Recorder& recorder = object.AddComponent<Recorder>();

    // Some tests tick by up to 5 s in one frame. The raised limit lets such a frame reach the
    // animator at full length.
    void SetUp() override { world.GetTime().maximumDeltaTime = 100.0f; }
    // Assigning a new controller starts its default state from time 0, even when the previous one
    // had already run to its end.
    void Use(const std::string& json) { animator.controller = Controller(json); }
    std::string State() const { return std::string(animator.GetCurrentStateInfo().name); }
    // Converts normalized time back to seconds. In a looping state the result counts all passes:
    // 1.5 in a clip of length 1 means halfway through the second.
    float StateTime() const {
        const AnimatorStateInfo s = animator.GetCurrentStateInfo();
        return s.normalizedTime * s.length;
    }
};

// A one-state controller whose clip has events at 0, 0.25, 0.5 and 1 (its end).
std::string EventClip(bool loop) {
    // The JSON is glued together around the loop flag, since a raw string literal cannot have a
    // value inserted.
    return std::string(R"({"states": [{"name": "S", "clip": {"length": 1, "loop": )") +
           (loop ? "true" : "false") +
           R"(, "events": [{"time": 0, "function": "A"}, {"time": 0.25, "function": "B"},
                           {"time": 0.5, "function": "C"}, {"time": 1, "function": "D"}]}}]})";
}

}  // namespace

// Runs the same clip with frames far shorter and far longer than the gaps between its events,
// because events must not be lost or doubled when a frame crosses several of them or a whole pass.
TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirTimeWhateverTheFrameStep) {
    struct Case {
        bool loop;
        float dt;
        int frames;
    } cases[] = {
        {false, 0.01f, 150}, {false, 0.3f, 5}, {false, 0.7f, 3}, {false, 5.0f, 1},
        {true, 0.01f, 250},  {true, 0.3f, 8},  {true, 0.7f, 5},  {true, 2.5f, 1},
    };
    for (const Case& c : cases) {
        Use(EventClip(c.loop));
        // The cases share one animator, so each starts from a rebound state and an empty hit list.
        animator.Rebind();
        recorder.hits.clear();
        for (int i = 0; i < c.frames; ++i) world.Tick(c.dt);
        const double total = static_cast<double>(c.dt) * c.frames;
        SCOPED_TRACE(testing::Message()
                     << (c.loop ? "loop" : "once") << " dt " << c.dt << " total " << total);
        const float times[] = {0.0f, 0.25f, 0.5f, 1.0f};
        const char* names[] = {"A", "B", "C", "D"};
        for (int e = 0; e < 4; ++e) {
            int expected = 1;
            // An event at time t in a clip of length 1 falls at t, t + 1, t + 2 and so on. For one
            // looping frame of 2.5 s that gives floor(2.5) + 1 = 3 calls of A and floor(1.5) + 1 =
            // 2 of D. Without a loop each fires once, as every such case runs past the end.
            if (c.loop) expected = static_cast<int>(std::floor((total - times[e]) + 1e-9)) + 1;
            EXPECT_EQ(recorder.Count(names[e]), expected) << names[e];
        }
        // Each call arrives with the state's time at the event's own time, in time order.
        double last = -1.0;
        for (size_t i = 0; i < recorder.hits.size(); ++i) {
            const auto& h = recorder.hits[i];
            const float local = h.name == "A" ? 0.0f : h.name == "B" ? 0.25f : h.name == "C" ? 0.5f : 1.0f;
            // State time in a loop counts on across passes, so the whole passes are removed before
            // comparing: B in the third pass arrives at 2.25 and is compared as 0.25.
            const double wrapped = c.loop ? std::fmod(h.stateTime, 1.0) : h.stateTime;
            // The end of one pass is also the start of the next. D arriving at 2.0 wraps to 0, so
            // for D a wrapped 0 is read as 1.
            EXPECT_NEAR(wrapped == 0.0 && local == 1.0f ? 1.0 : wrapped, local, 1e-4) << h.name << " #" << i;
            // Equal times are allowed, because D at the end of a pass and A at the start of the
            // next share one state time.
            EXPECT_GE(h.stateTime, last);
            last = h.stateTime;
        }
    }
}

// Checks that the arguments written in the clip arrive unchanged, and that a looping event nobody
// handles does not fill the log.
TEST_F(AnimatorTest, EventArgumentsReachTheHandlerAndMissingReceiversAreReportedOnce) {
    Use(R"({"states": [{"name": "S", "clip": {"length": 0.5, "loop": true, "events": [
        {"time": 0.1, "function": "Emit", "int": 2, "float": 0.5, "string": "smoke"},
        {"time": 0.2, "function": "Nobody"}]}}]})");
    LogCapture log;
    for (int i = 0; i < 30; ++i) world.Tick(0.1f);  // 3 s: six passes
    // An ASSERT, because the lines below read the first hit.
    ASSERT_EQ(recorder.Count("Emit"), 6);
    EXPECT_EQ(recorder.hits[0].intArg, 2);
    EXPECT_FLOAT_EQ(recorder.hits[0].floatArg, 0.5f);
    EXPECT_EQ(recorder.hits[0].stringArg, "smoke");
    int reports = 0;
    for (const std::string& line : log.Lines()) reports += line.find("'Nobody'") != std::string::npos;
    // The event comes due once in each of the six passes but is mentioned in a single log line.
    EXPECT_EQ(reports, 1);
}

// Follows a trigger through its life: cleared before use, spent by a transition, and kept while no
// transition can take it.
TEST_F(AnimatorTest, TriggersStaySetUntilUsedAndResetTriggerClearsThem) {
    Use(R"({"parameters": [{"name": "Shoot", "type": "Trigger"}, {"name": "Hold", "type": "Bool"}],
        "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
                   {"name": "Shoot", "clip": {"length": 0.5, "events": [{"time": 0.1, "function": "Shooted"}]}},
                   {"name": "Held", "clip": {"length": 1}}],
        "transitions": [{"from": "Idle", "to": "Shoot", "conditions": [{"parameter": "Shoot"}]},
                        {"from": "Idle", "to": "Held", "conditions": [{"parameter": "Hold"}]},
                        {"from": "Held", "to": "Idle", "conditions": [{"parameter": "Hold", "mode": "IfNot"}]},
                        {"from": "Shoot", "to": "Idle", "exitTime": 1}]})");
    world.Tick(0.1f);
    EXPECT_EQ(State(), "Idle");

    // A trigger reset before the animator sees it does nothing.
    animator.SetTrigger("Shoot");
    animator.ResetTrigger("Shoot");
    world.Tick(0.1f);
    EXPECT_EQ(State(), "Idle");

    // A trigger is used by the transition that takes it: one shot, then back to idle for good.
    animator.SetTrigger("Shoot");
    // The trigger is taken in the very next tick, however short that tick is.
    world.Tick(0.05f);
    EXPECT_EQ(State(), "Shoot");
    // One second in total, twice the length of Shoot. A trigger that stayed set would start a
    // second shot after the return to Idle and raise the count of "Shooted".
    for (int i = 0; i < 20; ++i) world.Tick(0.05f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(recorder.Count("Shooted"), 1);

    // Set where no transition takes it, it waits: leaving Held fires the shot at once.
    animator.SetBool("Hold", true);
    world.Tick(0.05f);
    ASSERT_EQ(State(), "Held");
    animator.SetTrigger("Shoot");
    world.Tick(0.05f);
    EXPECT_EQ(State(), "Held");
    animator.SetBool("Hold", false);
    // Two transitions run in this one tick: Held to Idle because Hold is now false, then Idle to
    // Shoot because the trigger was still waiting.
    world.Tick(0.05f);
    EXPECT_EQ(State(), "Shoot");

    // Unknown names and wrong types are reported, not applied.
    LogCapture log;
    animator.SetTrigger("Nope");
    animator.SetInteger("Hold", 3);
    // One warning for the unknown name and one for writing an integer to a Bool. Hold was set to
    // false above and still reads false, so the 3 was dropped.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_FALSE(animator.HasParameter("Nope"));
    EXPECT_FALSE(animator.GetBool("Hold"));
}

// Time not used up by a state that ends inside a frame goes on into the next state, so the result
// does not depend on how frames fall.
TEST_F(AnimatorTest, ExitTimeTransitionsCarryTheLeftoverTimeIntoTheNextState) {
    Use(R"({"parameters": [{"name": "Shoot", "type": "Trigger"}],
        "states": [{"name": "Idle", "clip": {"length": 1, "loop": true, "events": [{"time": 0.1, "function": "A"}]}},
                   {"name": "Shoot", "clip": {"length": 0.5, "events": [{"time": 0.2, "function": "Shooted"}]}}],
        "transitions": [{"from": "Idle", "to": "Shoot", "conditions": [{"parameter": "Shoot"}]},
                        {"from": "Shoot", "to": "Idle", "exitTime": 1}]})");
    animator.SetTrigger("Shoot");
    // Conditions are tested before time advances. Idle is left at its time 0, the whole 0.4 s goes
    // to Shoot, and Idle's event at 0.1 is not reached.
    world.Tick(0.4f);
    EXPECT_EQ(State(), "Shoot");
    EXPECT_NEAR(StateTime(), 0.4f, 1e-5);
    world.Tick(0.4f);  // 0.1 s to the end of Shoot, 0.3 s into Idle, past Idle's event at 0.1
    EXPECT_EQ(State(), "Idle");
    EXPECT_NEAR(StateTime(), 0.3f, 1e-5);
    EXPECT_EQ(recorder.Count("Shooted"), 1);
    // The single A comes from the return to Idle. The brief stay in Idle before the first shot
    // added none.
    EXPECT_EQ(recorder.Count("A"), 1);

    // One long frame runs the whole shot and its way back.
    recorder.hits.clear();
    animator.SetTrigger("Shoot");
    // The trigger is again taken at the start of the frame, so none of the 2 s is spent in the
    // Idle that was already running.
    world.Tick(2.0f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_NEAR(StateTime(), 1.5f, 1e-5);  // 2 s - 0.5 s of Shoot
    EXPECT_EQ(recorder.Count("Shooted"), 1);
    EXPECT_EQ(recorder.Count("A"), 2);  // Idle passed 0.1 and 1.1
}

// Covers the comparison modes, a transition with two conditions, and an exit time combined with a
// condition. Each clip here is 1 s long, so normalized exit times and seconds are the same number.
TEST_F(AnimatorTest, ConditionsOnNumbersAndFlagsAndExitTimesInLoops) {
    Use(R"({"parameters": [{"name": "Pick", "type": "Int", "default": 0},
                          {"name": "Power", "type": "Float", "default": 0},
                          {"name": "Go", "type": "Bool"}],
        "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
                   {"name": "Two", "clip": {"length": 1, "loop": true}},
                   {"name": "Strong", "clip": {"length": 1, "loop": true}},
                   {"name": "Late", "clip": {"length": 1}}],
        "transitions": [
            {"from": "Idle", "to": "Two", "conditions": [{"parameter": "Pick", "mode": "Equals", "value": 2}]},
            {"from": "Idle", "to": "Strong", "conditions": [{"parameter": "Power", "mode": "Greater", "value": 0.5},
                                                             {"parameter": "Go"}]},
            {"from": "Two", "to": "Idle", "conditions": [{"parameter": "Pick", "mode": "NotEqual", "value": 2}]},
            {"from": "Strong", "to": "Late", "exitTime": 0.5, "conditions": [{"parameter": "Go", "mode": "IfNot"}]},
            {"from": "Late", "to": "Idle", "conditions": [{"parameter": "Power", "mode": "Less", "value": 0}]}]})");
    animator.SetInteger("Pick", 1);
    world.Tick(0.1f);
    EXPECT_EQ(State(), "Idle");
    animator.SetInteger("Pick", 2);
    world.Tick(0.1f);
    EXPECT_EQ(State(), "Two");
    animator.SetInteger("Pick", 0);
    world.Tick(0.1f);
    EXPECT_EQ(State(), "Idle");

    animator.SetFloat("Power", 0.9f);
    world.Tick(0.1f);
    EXPECT_EQ(State(), "Idle") << "both conditions must hold";
    animator.SetBool("Go", true);
    world.Tick(0.1f);
    ASSERT_EQ(State(), "Strong");
    // The transition happened at the start of the tick, so all of its 0.1 s belongs to the new
    // state.
    EXPECT_NEAR(StateTime(), 0.1f, 1e-5);

    // In a looping state an exit time below 1 is tested each time the loop passes it.
    world.Tick(0.5f);  // passes 0.5 with Go still set: stays
    EXPECT_EQ(State(), "Strong");
    animator.SetBool("Go", false);
    // Go is clear by now, but the loop moves only from 0.6 to 0.9. Being past the exit time is not
    // enough; the frame has to cross it while the conditions hold.
    world.Tick(0.3f);  // at 0.9: no pass through 0.5 in this frame
    EXPECT_EQ(State(), "Strong");
    world.Tick(0.7f);  // passes 1.5: leaves exactly there, 0.1 s into Late
    EXPECT_EQ(State(), "Late");
    EXPECT_NEAR(StateTime(), 0.1f, 1e-5);
    // The way out of Late needs a Power below 0, so the value is made negative. That also keeps
    // Idle from leaving for Strong again.
    animator.SetFloat("Power", -1.0f);
    world.Tick(0.1f);
    EXPECT_EQ(State(), "Idle");
}

// Two transitions from "Any" lead to the same state, and only one of them may restart it while it
// is already playing.
TEST_F(AnimatorTest, AnyStateTransitionsRestartTheirTargetOnlyWhenAllowed) {
    Use(R"({"parameters": [{"name": "Blow", "type": "Trigger"}, {"name": "Again", "type": "Trigger"}],
        "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
                   {"name": "Blow", "clip": {"length": 2, "events": [{"time": 0, "function": "A"}]}}],
        "transitions": [{"from": "Any", "to": "Blow", "conditions": [{"parameter": "Blow"}]},
                        {"from": "Any", "to": "Blow", "canTransitionToSelf": true,
                         "conditions": [{"parameter": "Again"}]}]})");
    animator.SetTrigger("Blow");
    world.Tick(0.5f);
    EXPECT_EQ(State(), "Blow");
    // The event at time 0 fires on entry, so its count tells how often the state was started.
    EXPECT_EQ(recorder.Count("A"), 1);
    animator.SetTrigger("Blow");  // no restart: waits
    world.Tick(0.5f);
    // 0.5 + 0.5 shows that the state ran on undisturbed.
    EXPECT_NEAR(StateTime(), 1.0f, 1e-5);
    animator.SetTrigger("Again");  // restarts
    world.Tick(0.25f);
    // The restart put the state back to 0 before the tick's 0.25 s was added. Without it the time
    // would be 1.25.
    EXPECT_NEAR(StateTime(), 0.25f, 1e-5);
    EXPECT_EQ(recorder.Count("A"), 2);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndFiresEventsFromThatTimeOn) {
    Use(EventClip(false));
    world.Tick(0.1f);
    // Drops the event at time 0 that the first tick has already delivered, so that the counts
    // below belong to the jump alone.
    recorder.hits.clear();
    animator.Play("S", 0.5f);
    world.Tick(0.3f);
    EXPECT_EQ(recorder.Count("A"), 0);
    EXPECT_EQ(recorder.Count("B"), 0);
    EXPECT_EQ(recorder.Count("C"), 1) << "an event exactly at the start time fires";
    // 0.5 from the jump plus 0.3 from the tick, with nothing left over from the 0.1 s played
    // earlier.
    EXPECT_NEAR(StateTime(), 0.8f, 1e-5);

    LogCapture log;
    animator.Play("Missing");
    // A jump to an unknown state is logged with the name that was asked for, and the current state
    // is kept.
    EXPECT_TRUE(log.Contains("Missing"));
    EXPECT_TRUE(animator.IsInState("S"));
}

// Handlers run in the middle of a step and may change the animator. The step has to notice this
// after each event rather than finish the list it began with.
TEST_F(AnimatorTest, HandlersThatReplayOrDisableStopTheRestOfTheStep) {
    Use(EventClip(false));
    recorder.also = [&](const AnimationEvent& e) {
        if (e.functionName == "B") animator.SetEnabled(false);
    };
    world.Tick(0.9f);  // A, B, then disabled: C waits
    EXPECT_EQ(recorder.Count("C"), 0);
    // The clock stopped at the event that disabled the animator. The other 0.65 s of that frame is
    // dropped, not saved for later.
    EXPECT_NEAR(StateTime(), 0.25f, 1e-5);
    world.Tick(1.0f);  // disabled: nothing moves
    EXPECT_EQ(recorder.hits.size(), 2u);
    recorder.also = nullptr;
    animator.SetEnabled(true);
    // Runs from 0.25 to 1.25, crossing C and D. B lies exactly at the resume point and must not
    // fire a second time.
    world.Tick(1.0f);  // resumes from 0.25
    EXPECT_EQ(recorder.Count("B"), 1);
    EXPECT_EQ(recorder.Count("C"), 1);
    EXPECT_EQ(recorder.Count("D"), 1);

    // Two events at one time: the second still fires once after the first paused the animator.
    Use(R"({"states": [{"name": "S", "clip": {"length": 1, "events": [
        {"time": 0.5, "function": "B"}, {"time": 0.5, "function": "C"}]}}]})");
    recorder.hits.clear();
    recorder.also = [&](const AnimationEvent& e) {
        if (e.functionName == "B") animator.SetEnabled(false);
    };
    world.Tick(0.7f);
    // Both events were due at 0.5, and the first one disabled the animator before the second was
    // delivered.
    EXPECT_EQ(recorder.hits.size(), 1u);
    recorder.also = nullptr;
    animator.SetEnabled(true);
    // The first of these ticks delivers the waiting C. The second shows that neither event comes
    // again.
    world.Tick(0.1f);
    world.Tick(0.1f);
    EXPECT_EQ(recorder.Count("B"), 1);
    EXPECT_EQ(recorder.Count("C"), 1);

    // Play from a handler restarts at once; the old pass's later events do not fire.
    Use(EventClip(false));
    animator.Rebind();
    recorder.hits.clear();
    int replays = 0;
    recorder.also = [&](const AnimationEvent& e) {
        // The counter limits the handler to a single jump, so a replay that wrongly fired B again
        // would show up as a count of 2 rather than as another jump.
        if (e.functionName == "B" && replays++ == 0) animator.Play("S", 0.6f);
    };
    world.Tick(0.3f);  // A, B -> jump to 0.6
    world.Tick(0.5f);  // D at 1.0 (C at 0.5 lies before the jump target)
    EXPECT_EQ(recorder.Count("C"), 0);
    EXPECT_EQ(recorder.Count("D"), 1);
    EXPECT_EQ(recorder.Count("B"), 1);
}

// Plays one clip that writes a transform, an active flag, reflected fields and a registered
// accessor. Track paths are relative to the animator's object, so "Barrel/Flash" is a grandchild
// of the Cannon.
TEST_F(AnimatorTest, ClipsDriveTransformsActivationAndNamedFloats) {
    GameObject& barrel = world.CreateGameObject("Barrel", &object);
    GameObject& flash = world.CreateGameObject("Flash", &barrel);
    Glow& glow = flash.AddComponent<Glow>();
    Dial& dial = flash.AddComponent<Dial>();
    // Gives the clip a getter and a setter for "Dial.angle", as Dial has no reflected fields. The
    // getter supplies the present value; the setter also counts its calls.
    AnimatedProperties::Register<Dial>(
        "Dial", "angle", [](const Dial& d) { return d.angle; },
        [](Dial& d, float v) {
            d.angle = v;
            ++d.sets;
        });
    // A pose of its own that differs from the clip's first key, so the final check can tell a real
    // restore from a jump to time 0.
    barrel.GetTransform().SetLocalPosition({0, 1, 0});
    Use(R"({"states": [{"name": "S", "clip": {"length": 1, "tracks": [
        {"path": "Barrel", "property": "position", "keys": [[0, [0, 0, 0]], [1, [2, 4, -6]]]},
        {"path": "Barrel", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]},
        {"path": "Barrel", "property": "scale", "interpolation": "step", "keys": [[0, [1, 1, 1]], [0.5, [1, 1, 0.5]]]},
        {"path": "Barrel/Flash", "property": "active", "keys": [[0, 0], [0.4, 1], [0.6, 0]]},
        {"path": "Barrel/Flash", "property": "Glow.intensity", "keys": [[0, 0], [1, 10]]},
        {"path": "Barrel/Flash", "property": "Glow.level", "keys": [[0, 0], [1, 10]]},
        {"path": "Barrel/Flash", "property": "Glow.lit", "keys": [[0, 0], [1, 1]]},
        {"path": "Barrel/Flash", "property": "Dial.angle", "keys": [[0, 0], [1, 180]]}]}}]})");
    world.Tick(0.25f);
    Transform& t = barrel.GetTransform();
    // A quarter of the way from (0, 0, 0) to (2, 4, -6) is (0.5, 1, -1.5), and a quarter of 90
    // degrees is 22.5.
    EXPECT_NEAR(glm::distance(t.GetLocalPosition(), glm::vec3(0.5f, 1.0f, -1.5f)), 0.0f, 1e-5);
    EXPECT_NEAR(t.GetLocalEulerAngles().y, 22.5f, 1e-3);
    EXPECT_FLOAT_EQ(t.GetLocalScale().z, 1.0f);
    // Activation holds its last key instead of blending: at 0.25 the key at 0 still applies. The
    // two components on the inactive Flash are animated all the same, as the next checks show.
    EXPECT_FALSE(flash.ActiveSelf());
    EXPECT_FLOAT_EQ(glow.intensity, 2.5f);
    EXPECT_FLOAT_EQ(dial.angle, 45.0f);
    world.Tick(0.25f);  // 0.5
    EXPECT_FLOAT_EQ(t.GetLocalScale().z, 0.5f);
    EXPECT_TRUE(flash.ActiveSelf());
    // Halfway to 10 the int field reads 5, and the bool already reads true with its track halfway
    // from 0 to 1.
    EXPECT_EQ(glow.level, 5);
    EXPECT_TRUE(glow.lit);
    world.Tick(0.25f);  // 0.75
    EXPECT_FALSE(flash.ActiveSelf());
    world.Tick(1.0f);  // holds the last pose
    EXPECT_FLOAT_EQ(glow.intensity, 10.0f);
    // The clip has reached its end, so the pose no longer changes and the next tick should leave
    // the setter alone.
    const int sets = dial.sets;
    world.Tick(0.1f);
    EXPECT_EQ(dial.sets, sets) << "an unchanged value is not written again";

    // Rebind puts everything back as it was before the animator first moved it.
    animator.Rebind();
    // These checks come straight after Rebind with no tick between, so the restore is done by the
    // call itself. Flash is active again although the clip had last switched it off.
    EXPECT_NEAR(glm::distance(t.GetLocalPosition(), glm::vec3(0, 1, 0)), 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(t.GetLocalScale().z, 1.0f);
    EXPECT_TRUE(flash.ActiveSelf());
    EXPECT_FLOAT_EQ(glow.intensity, 0.0f);
    EXPECT_FALSE(glow.lit);
    EXPECT_FLOAT_EQ(dial.angle, 0.0f);
}

// One track names a child that does not exist and another a component the object lacks. Each is
// reported, and neither may stop the valid track beside them.
TEST_F(AnimatorTest, MissingTargetsAreReportedAndSkipped) {
    Use(R"({"states": [{"name": "S", "clip": {"length": 1, "tracks": [
        {"path": "Nowhere", "property": "position", "keys": [[0, [0, 0, 0]], [1, [1, 1, 1]]]},
        {"property": "Glow.intensity", "keys": [[0, 0], [1, 1]]},
        {"property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 2, 0]]]}]}}]})");
    LogCapture log;
    world.Tick(0.5f);
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_TRUE(log.Contains("Glow"));
    // Halfway from 0 to 2. This track has no path, so it moves the animator's own object.
    EXPECT_NEAR(object.GetTransform().GetLocalPosition().y, 1.0f, 1e-5) << "the other tracks still play";
}

// Rebind has to undo three things here: the changed parameter, the current state and a trigger
// nobody has used yet.
TEST_F(AnimatorTest, RebindResetsParametersAndStateAndEntersTheDefaultAgain) {
    Use(R"({"parameters": [{"name": "Go", "type": "Trigger"}, {"name": "N", "type": "Int", "default": 7}],
        "states": [{"name": "Idle", "clip": {"length": 1, "loop": true, "events": [{"time": 0, "function": "A"}]}},
                   {"name": "Run", "clip": {"length": 1, "loop": true}}],
        "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Go"}]}]})");
    EXPECT_EQ(animator.GetInteger("N"), 7) << "defaults read before the first step";
    world.Tick(0.5f);
    EXPECT_EQ(recorder.Count("A"), 1);
    animator.SetInteger("N", 1);
    animator.SetTrigger("Go");
    world.Tick(0.5f);
    EXPECT_EQ(State(), "Run");
    // Run has no transition that takes Go, so it stays set until Rebind. If it survived, the next
    // tick would leave Idle at once.
    animator.SetTrigger("Go");
    animator.Rebind();
    EXPECT_EQ(animator.GetInteger("N"), 7);
    // Idle is reported directly after Rebind, before another tick.
    EXPECT_EQ(State(), "Idle");
    world.Tick(0.5f);
    EXPECT_EQ(State(), "Idle") << "the pending trigger was cleared";
    EXPECT_EQ(recorder.Count("A"), 2) << "the default state's start events fire again";
}

// The factors multiply: 1 s x state speed 2 x animator speed 1.5 = 3 s of state time.
TEST_F(AnimatorTest, SpeedScalesTimeAndUnscaledAnimatorsIgnoreTheTimeScale) {
    Use(R"({"states": [{"name": "S", "speed": 2, "clip": {"length": 10}}]})");
    animator.speed = 1.5f;
    world.Tick(1.0f);
    EXPECT_NEAR(StateTime(), 3.0f, 1e-5);
    world.GetTime().timeScale = 0.0f;
    world.Tick(1.0f);
    // A time scale of 0 freezes the animator. With unscaledTime set it advances by another 3 s
    // although the scale is still 0.
    EXPECT_NEAR(StateTime(), 3.0f, 1e-5);
    animator.unscaledTime = true;
    world.Tick(1.0f);
    EXPECT_NEAR(StateTime(), 6.0f, 1e-5);
    animator.speed = 0.0f;
    world.Tick(1.0f);
    // A speed of 0 holds the state even on unscaled time.
    EXPECT_NEAR(StateTime(), 6.0f, 1e-5);
}

// The behaviour picks a variant on entering Pick, and the transitions out of Pick read it. The run
// goes through all three values of the cycle: 1 leads to V1, 2 to V2, and 0 to nowhere.
TEST_F(AnimatorTest, StateBehavioursRunOnEnterUpdateAndExit) {
    Use(R"({"parameters": [{"name": "Variant", "type": "Int"}, {"name": "Next", "type": "Trigger"}],
        "states": [{"name": "Pick", "clip": {"length": 1},
                    "behaviours": [{"type": "CycleInt", "propertyName": "Variant", "modulo": 3}]},
                   {"name": "V1", "clip": {"length": 1, "loop": true}},
                   {"name": "V2", "clip": {"length": 1, "loop": true}}],
        "transitions": [{"from": "Pick", "to": "V1", "conditions": [{"parameter": "Variant", "mode": "Equals", "value": 1}]},
                        {"from": "Pick", "to": "V2", "conditions": [{"parameter": "Variant", "mode": "Equals", "value": 2}]},
                        {"from": "Any", "to": "Pick", "conditions": [{"parameter": "Next"}]}]})");
    world.Tick(0.1f);
    // Entering Pick set Variant to 1 and its transition fired in the same step.
    EXPECT_EQ(State(), "V1");
    animator.SetTrigger("Next");
    world.Tick(0.1f);
    // Next returns to Pick, whose entry raises Variant from 1 to 2, and the way to V2 is taken in
    // the same tick.
    EXPECT_EQ(State(), "V2");
    animator.SetTrigger("Next");
    world.Tick(0.1f);
    EXPECT_EQ(State(), "Pick") << "Variant 0 has no way out";
    EXPECT_EQ(animator.GetInteger("Variant"), 0);
    world.Tick(0.1f);
    // A second animator has its own behaviour instances.
    GameObject& other = world.CreateGameObject("Other");
    Animator& second = other.AddComponent<Animator>();
    // Both animators share one controller object, so anything stored in it by one would be seen by
    // the other. Parameters have to live in the animator: the second starts from 0 and picks 1,
    // while the first keeps its 0.
    second.controller = animator.controller;
    world.Tick(0.1f);
    EXPECT_EQ(second.GetCurrentStateInfo().name, "V1");
    EXPECT_EQ(animator.GetInteger("Variant"), 0);
}

// Both transitions hold at all times and use up no time, so a step without a limit would never
// return. Getting past the tick is half of the test, the log entry the other half.
TEST_F(AnimatorTest, StatesThatLeadIntoEachOtherForeverAreStopped) {
    Use(R"({"parameters": [{"name": "Loop", "type": "Bool", "default": true}],
        "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Loop"}]},
                        {"from": "B", "to": "A", "conditions": [{"parameter": "Loop"}]}]})");
    LogCapture log;
    world.Tick(0.1f);
    EXPECT_TRUE(log.Contains("without end"));
}

// The system's count follows activation and destruction of the object, not just the creation of
// the component.
TEST_F(AnimatorTest, TheSystemStepsOnlyEnabledAnimators) {
    Use(EventClip(false));
    world.Tick(0.1f);
    AnimatorSystem* system = world.GetSystem<AnimatorSystem>();
    // An ASSERT, since the pointer is used right after it.
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Count(), 1u);
    object.SetActive(false);
    EXPECT_EQ(system->Count(), 0u);
    world.Tick(0.5f);
    object.SetActive(true);
    world.Tick(0.1f);
    // Only the two ticks of 0.1 s made while active count. The 0.5 s in between is neither played
    // nor caught up later, and the state is kept through the pause.
    EXPECT_NEAR(StateTime(), 0.2f, 1e-5);
    // The fixture's object, animator and recorder references must not be used after this line;
    // only the world and the system pointer are.
    world.DestroyImmediate(object);
    EXPECT_EQ(system->Count(), 0u);
    // One more tick with no animator left shows that the system copes with an empty list.
    world.Tick(0.1f);
}
