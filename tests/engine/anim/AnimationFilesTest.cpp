/*
 * Checks that animation JSON loads into working controllers, curves and clips, and that bad JSON
 * is refused with a message naming the place and the fault. Broken controllers go through a helper
 * that turns the thrown LoadError into text, while curves are read, sampled, written and read
 * again. The remaining tests load the project's own assets from the assets directory, then drive
 * the cannon and dynamite controllers through a World with triggers and fixed ticks. Those tests
 * clear Resources first, and they depend on the state names, trigger names and timings in the
 * asset files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/CurveJson.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"

using namespace Engine;

namespace {

// Returns the LoadError text, or an empty string when the controller loads. Only LoadError is
// caught, so another exception type escapes and fails the test that called this. The context name
// "c.json" is what appears at the front of the full message.
std::string ControllerError(const std::string& json) {
    LoadContext ctx("c.json");
    try {
        AnimatorController::FromJson(Json::parse(json), ctx);
    } catch (const LoadError& e) {
        return e.what();
    }
    return "";
}

// Notes the world time at which each "Shooted" event arrives. The clock is read inside the
// handler, so an entry is the time World reports during that tick, not the event's position in its
// clip.
struct Shots : Component, AnimationEventReceiver {
    std::vector<double> at;
    Shots() {
        AddAnimationEvent("Shooted", [this] { at.push_back(GetWorld().GetTime().time); });
    }
};

}  // namespace

// Each case pairs a controller holding one mistake with a piece of the message it must give. Paths
// count array entries from 0: with two states named "Idle" it is the second that is at fault,
// hence "/states/1". A new validation rule needs a new row here, and rewording a message means
// changing its row.
TEST(AnimationFiles, MalformedControllersNameTheFaultAndWhere) {
    const std::string state = R"({"name": "Idle", "clip": {"length": 1}})";
    // The expected text is a fragment, so most rows start at the JSON path and leave out the
    // "c.json" prefix.
    struct Case {
        std::string json;
        std::string expected;
    } cases[] = {
        {R"({"states": []})", "c.json: /: needs a non-empty \"states\" array"},
        {R"({"states": [)" + state + "," + state + "]}", "/states/1: a state named \"Idle\" already exists"},
        {R"({"states": [)" + state + R"(], "transitions": [{"from": "Idle", "to": "Run", "exitTime": 1}]})",
         "/transitions/0: no state named \"Run\""},
        {R"({"states": [)" + state + R"(], "transitions": [{"from": "Idle", "to": "Idle"}]})",
         "/transitions/0: a transition needs conditions or an exit time"},
        {R"({"parameters": [{"name": "N", "type": "Int"}], "states": [)" + state +
             R"(], "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "N"}]}]})",
         "/transitions/0/conditions/0: a condition on a number needs a \"mode\""},
        {R"({"parameters": [{"name": "T", "type": "Trigger"}], "states": [)" + state +
             R"(], "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "T", "mode": "IfNot"}]}]})",
         "a trigger condition can only be If"},
        {R"({"parameters": [{"name": "T", "type": "Number"}], "states": [)" + state + "]}",
         "/parameters/0/type: expected Float, Int, Bool or Trigger"},
        {R"({"states": [{"name": "Idle", "behaviours": [{"type": "NoSuchBehaviour"}]}]})",
         "/states/0/behaviours/0/type: no state behaviour registered as \"NoSuchBehaviour\""},
        {R"({"states": [{"name": "Idle", "clip": "animations/does-not-exist"}]})",
         "/states/0/clip: cannot load clip"},
        {R"({"states": [{"name": "Idle", "clip": {"tracks": [{"property": "tilt", "keys": [[0, 1]]}]}}]})",
         "/states/0/clip/tracks/0/property: expected position, rotation, scale, active or Component.field"},
        {R"({"states": [{"name": "Idle", "clip": {"tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [0, [1, 1, 1]]]}]}}]})",
         "/states/0/clip/tracks/0/keys/1: key times must increase"},
        {R"({"states": [{"name": "Idle", "clip": {"tracks": [{"property": "scale", "keys": [[0, 1]]}]}}]})",
         "/states/0/clip/tracks/0/keys/0: expected [x, y, z] for the key's value"},
        {R"({"states": [{"name": "Idle", "clip": {"length": 0.5, "events": [{"time": 1, "function": "Shooted"}]}}]})",
         "/states/0/clip/length: a key or event lies after the clip's length"},
        {R"({"states": [{"name": "Idle", "clip": {"events": [{"time": 0.1}]}}]})",
         "/states/0/clip/events/0: an event needs a \"function\" name"},
        {R"({"states": [)" + state + R"(], "stats": 1})", "/stats: unknown key"},
    };
    for (const Case& c : cases) {
        const std::string error = ControllerError(c.json);
        // A controller that wrongly loads gives an empty error, in which no expected fragment can
        // be found, so acceptance also fails the case.
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error << "\nfor: " << c.json;
    }
}

// Reads the accepted spellings of a curve: a bare array of keys, an object with "interpolation"
// and "keys", and keys written as objects or as longer arrays. Sampled values show that the
// tangents were derived as intended, and the round trip then shows that writing loses none of
// them.
TEST(AnimationFiles, CurvesReadTheirInterpolationAndWriteBackExactly) {
    LoadContext ctx("curve");
    const AnimationCurve linear = ReadCurve(Json::parse(R"([[0, 0], [1, 2], [3, 2]])"), ctx);
    // Without a named interpolation the keys are joined by straight lines: halfway from 0 to 2
    // gives 1, and between the two equal keys at 1 and 3 the value stays 2.
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(2.0f), 2.0f);
    const AnimationCurve step =
        ReadCurve(Json::parse(R"({"interpolation": "step", "keys": [[0, 0], [1, 5]]})"), ctx);
    // A step curve holds a key's value until the next key's own time, so 0.99 still reads 0 and
    // 1.0 already reads 5.
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 0.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
    const AnimationCurve smooth =
        ReadCurve(Json::parse(R"({"interpolation": "smooth", "keys": [[0, 0], [1, 1], [2, 0]]})"), ctx);
    EXPECT_FLOAT_EQ(smooth.Keys()[1].inTangent, 0.0f);  // a peak between two lower keys stays flat
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);       // flat ends and a flat peak: symmetric S
    // JSON has no literal for infinity, so an infinite tangent is spelled as the string "inf".
    const AnimationCurve custom = ReadCurve(Json::parse(R"([{"time": 0, "value": 0, "in": 0, "out": "inf"},
                                                             [1, 1, 2, 2]])"),
                                            ctx);
    EXPECT_EQ(custom.Keys()[0].outTangent, std::numeric_limits<float>::infinity());

    // The comparison is exact rather than within a tolerance. That also suits the infinite
    // tangent, since infinity equals itself while the difference of two infinities is NaN.
    for (const AnimationCurve* c : {&linear, &step, &smooth, &custom}) {
        const AnimationCurve back = ReadCurve(WriteCurve(*c), ctx);
        // Must be an ASSERT: it ends the test on a size mismatch, before the loop below indexes
        // both key lists with the same i.
        ASSERT_EQ(back.Keys().size(), c->Keys().size());
        for (size_t i = 0; i < back.Keys().size(); ++i) {
            EXPECT_EQ(back.Keys()[i].value, c->Keys()[i].value);
            EXPECT_EQ(back.Keys()[i].inTangent, c->Keys()[i].inTangent);
            EXPECT_EQ(back.Keys()[i].outTangent, c->Keys()[i].outTangent);
        }
    }
    // A key with a time but no value is refused, and so is an unknown interpolation name, even
    // when the key list is empty.
    EXPECT_THROW(ReadCurve(Json::parse(R"([[0, 0], [1]])"), ctx), LoadError);
    EXPECT_THROW(ReadCurve(Json::parse(R"({"interpolation": "cubic", "keys": []})"), ctx), LoadError);
}

// Walks the whole animations folder, so a newly added JSON file is covered without touching this
// test. Each .json file there must load either as a controller or as a clip.
TEST(AnimationFiles, EveryAuthoredControllerLoads) {
    Resources::Clear();
    int controllers = 0;
    const auto root = Paths::AssetsDir() / "animations";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // Builds the resource name from the file path: the part below the assets directory,
        // without extension and with forward slashes on every platform.
        // animations/cannon/Cannon.json becomes "animations/cannon/Cannon", the form templates
        // use.
        const auto rel =
            std::filesystem::relative(entry.path(), Paths::AssetsDir()).replace_extension().generic_string();
        std::ifstream in(entry.path());
        // A top-level "states" key decides how the file is loaded. A clip file must therefore not
        // have one.
        const bool isController = Json::parse(in).contains("states");
        std::string error;
        if (isController) {
            EXPECT_NE(Resources::Load<AnimatorController>(rel, &error), nullptr) << error;
            ++controllers;
        } else {
            EXPECT_NE(Resources::Load<AnimationClip>(rel, &error), nullptr) << error;
        }
    }
    // Guards against a pass that checked almost nothing, for example after the controllers were
    // moved out of this folder.
    EXPECT_GE(controllers, 3);
}

TEST(AnimationFiles, TheCannonFiresOnItsFiringFramesWhenBuiltFromATemplate) {
    Resources::Clear();
    World world;
    // Ticks of half a second are used below, so the limit on a frame's delta time is raised well
    // above them.
    world.GetTime().maximumDeltaTime = 10.0f;
    Template tmpl{"test/cannon", Json::parse(R"({"name": "CannonModel",
        "components": [{"type": "Animator", "controller": "animations/cannon/Cannon"}],
        "children": [{"name": "Barrel"}]})")};
    std::string error;
    GameObject* cannon = Instantiate(world, tmpl, {}, &error);
    ASSERT_NE(cannon, nullptr) << error;
    // Added after the template is built but before the first tick, so the receiver is in place
    // when the first event can fire.
    Shots& shots = cannon->AddComponent<Shots>();
    Animator* animator = cannon->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // Captures from here on, so the warning count at the end covers the ticks and triggers below,
    // not the building of the object.
    LogCapture log;
    world.Tick(0.5f);
    EXPECT_TRUE(animator->IsInState("Idle"));

    const double shootAt = world.GetTime().time;
    animator->SetTrigger("Shoot");
    // Ten ticks cover one second, long enough for the shot to play and return to Idle. Exactly one
    // entry shows that the trigger was spent and the event did not repeat.
    for (int i = 0; i < 10; ++i) world.Tick(0.1f);
    ASSERT_EQ(shots.at.size(), 1u);
    EXPECT_NEAR(shots.at[0] - shootAt, 0.1, 1e-6) << "the firing frame lands within the first frame";
    EXPECT_TRUE(animator->IsInState("Idle"));

    // The charged shot fires 2 s after its trigger, even in frames of half a second.
    const double perfectAt = world.GetTime().time;
    animator->SetTrigger("Perfect");
    // Six ticks cover three seconds. The shot is due at the end of the fourth, 4 x 0.5 = 2 s, and
    // the other two leave time to return to Idle.
    for (int i = 0; i < 6; ++i) world.Tick(0.5f);
    ASSERT_EQ(shots.at.size(), 2u);
    EXPECT_NEAR(shots.at[1] - perfectAt, 2.0, 1e-6);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // The list is checked for being empty before its first line is used in the failure message.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

TEST(AnimationFiles, TheDynamiteResetsToItsInitialState) {
    Resources::Clear();
    World world;
    GameObject& dynamite = world.CreateGameObject("Dynamite");
    Animator& animator = dynamite.AddComponent<Animator>();
    animator.controller = Resources::Load<AnimatorController>("animations/dynamite/Dynamite");
    ASSERT_NE(animator.controller, nullptr);
    world.Tick(0.1f);
    // The object starts at scale 1, so the 0 here was written by the default state's clip during
    // the first tick.
    EXPECT_FLOAT_EQ(dynamite.GetTransform().GetLocalScale().x, 0.0f) << "hidden until the skip";
    animator.SetTrigger("OnSkipClick");
    for (int i = 0; i < 10; ++i) world.Tick(0.1f);
    EXPECT_TRUE(animator.IsInState("Wait"));
    EXPECT_FLOAT_EQ(dynamite.GetTransform().GetLocalScale().x, 1.0f);
    animator.SetTrigger("OnDynamiteClick");
    world.Tick(0.1f);
    EXPECT_TRUE(animator.IsInState("Blow"));
    animator.Rebind();
    // Rebind restores the scale at once, without a tick. The hidden scale of 0 returns only when
    // the next tick plays the default state again.
    EXPECT_FLOAT_EQ(dynamite.GetTransform().GetLocalScale().x, 1.0f) << "the pose before the animator";
    world.Tick(0.1f);
    EXPECT_TRUE(animator.IsInState("Hidden"));
    EXPECT_FLOAT_EQ(dynamite.GetTransform().GetLocalScale().x, 0.0f);
}
