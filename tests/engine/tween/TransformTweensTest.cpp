// Transform shortcuts driven by a real world: position, scale, rotation modes, links and time scale.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"

namespace {

using namespace Engine;

/// Angle in degrees between two orientations (sign of the quaternion ignored).
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    // The scalar part of a unit quaternion is the cosine of half the angle, hence the factor of
    // two. Rounding can push the dot product just above 1, where acos gives NaN, so it is capped
    // first.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// The members are initialised in the order they are declared, so the world must stay first: the
// manager, the object and its transform are all references obtained through it.
class TransformTweensTest : public ::testing::Test {
protected:
    World world;
    TweenManager& tweens = TweenManager::Of(world);
    GameObject& object = world.CreateGameObject("Barrel");
    Transform& transform = object.GetTransform();
};

TEST_F(TransformTweensTest, TheWorldTicksItsManagerAfterUpdate) {
    EXPECT_EQ(&TweenManager::Of(world), &tweens) << "one manager per world";
    GameObject& parent = world.CreateGameObject("Island");
    parent.GetTransform().SetPosition(glm::vec3(10, 0, 0));
    // With false the local position is kept instead of the world position, so the object moves
    // along with its parent to x = 10. The tween's target has the same x, which leaves only y to
    // change.
    transform.SetParent(&parent.GetTransform(), false);
    Tweens::Move(tweens, transform, glm::vec3(10, 4, 0), 0.5f).SetEase(Ease::Linear);
    Tweens::ScaleAxis(tweens, transform, Axis::Z, 0.75f, 0.1f)
        .SetLoops(2, LoopType::Yoyo)
        .SetEase(Ease::Linear);
    // Half of the 0.1 s loop has passed: scale goes from 1 towards 0.75 and stands at 0.875.
    world.Tick(0.05f);
    EXPECT_FLOAT_EQ(transform.GetLocalScale().z, 0.875f);
    EXPECT_EQ(transform.GetLocalScale().x, 1.0f) << "other axes untouched";
    world.Tick(0.05f);
    EXPECT_FLOAT_EQ(transform.GetLocalScale().z, 0.75f);
    // The total is now 0.2 s. The two scale loops are done, and the move is at 0.2 / 0.5 of its 4
    // units, which is 1.6.
    world.Tick(0.1f);
    EXPECT_FLOAT_EQ(transform.GetLocalScale().z, 1.0f) << "back after the second (return) loop";
    EXPECT_NEAR(transform.GetPosition().y, 1.6f, 1e-5f);
    EXPECT_NEAR(transform.GetLocalPosition().x, 0.0f, 1e-5f) << "world position tween under a moved parent";
}

TEST_F(TransformTweensTest, RotationModesTurnShortOrThroughEveryDegree) {
    GameObject& reel = world.CreateGameObject("Reel");
    // This mode keeps the full 720 degrees instead of reducing them to the same final orientation,
    // so the reel really makes two turns.
    Tweens::LocalRotate(tweens, reel.GetTransform(), glm::vec3(0, 0, 720), 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    Tweens::LocalRotate(tweens, transform, glm::vec3(0, 0, 270), 1.0f)
        .SetEase(Ease::Linear);  // shortest: -90
    // After a quarter of the time the reel has turned 180 degrees, and the other object a quarter
    // of -90, which is -22.5.
    tweens.Tick(0.25f, 0.25f);
    EXPECT_NEAR(DegreesBetween(reel.GetTransform().GetLocalRotation(), Transform::FromEuler({0, 0, 180})),
                0.0f, 0.05f);
    EXPECT_NEAR(DegreesBetween(transform.GetLocalRotation(), Transform::FromEuler({0, 0, -22.5f})), 0.0f,
                0.05f);
    tweens.Tick(0.5f, 0.5f);
    EXPECT_NEAR(DegreesBetween(reel.GetTransform().GetLocalRotation(), Transform::FromEuler({0, 0, 180})),
                0.0f, 0.05f)
        << "540 degrees in";
    tweens.Tick(0.25f, 0.25f);
    EXPECT_NEAR(DegreesBetween(reel.GetTransform().GetLocalRotation(), glm::quat(1, 0, 0, 0)), 0.0f, 0.05f);
    // Turning by -90 ends in the same orientation as 270, so the short way still meets the
    // requested angle.
    EXPECT_NEAR(DegreesBetween(transform.GetLocalRotation(), Transform::FromEuler({0, 0, 270})), 0.0f, 0.05f);
}

TEST_F(TransformTweensTest, IncrementalRotationKeepsTurningAndRetargetsFromTheCurrentAngle) {
    // Each incremental loop starts where the last one ended, so the object turns 90 degrees per
    // second without jumping back. Auto-kill is off because the same tween is given a new target
    // and restarted below.
    Tween spin = Tweens::LocalRotate(tweens, transform, glm::vec3(0, 0, 90), 1.0f, RotateMode::FastBeyond360)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Incremental)
                     .SetAutoKill(false);
    // 25 ticks of 0.1 s make 2.5 loops, and 2.5 * 90 = 225 degrees.
    for (int i = 0; i < 25; ++i) tweens.Tick(0.1f, 0.1f);
    EXPECT_NEAR(DegreesBetween(transform.GetLocalRotation(), Transform::FromEuler({0, 0, 225})), 0.0f, 0.05f);
    // 400 seconds add 36000 degrees, exactly 100 full turns, so the angle must be 225 again.
    for (int i = 0; i < 4000; ++i) tweens.Tick(0.1f, 0.1f);  // 400 more turns' worth of quarter turns
    EXPECT_NEAR(DegreesBetween(transform.GetLocalRotation(), Transform::FromEuler({0, 0, 225})), 0.0f, 0.05f)
        << "no drift over a long spin";

    // A reel's spin: from wherever it stands, whole turns plus the field angle, then it stops there.
    spin.SetLoops(1);
    // The last argument takes the current rotation as the new start. The end angle of 750 degrees
    // is two turns plus 30, so the final orientation is 30.
    spin.ChangeEndValue(glm::vec3(0, 0, 2 * 360 + 30), 2.0f, true);
    spin.Restart();
    tweens.Tick(2.0f, 2.0f);
    EXPECT_NEAR(DegreesBetween(transform.GetLocalRotation(), Transform::FromEuler({0, 0, 30})), 0.0f, 0.05f);
    EXPECT_TRUE(spin.IsComplete());
}

TEST_F(TransformTweensTest, TweensDieWithTheirObjectAndStopByTransform) {
    GameObject& doomed = world.CreateGameObject("Doomed");
    bool completed = false;
    // No link is set here: the transform shortcut alone ties the tween to its object. The end of
    // the object must not count as completion, so the callback stays silent.
    Tween t = Tweens::LocalMove(tweens, doomed.GetTransform(), glm::vec3(5), 1.0f).OnComplete([&] {
        completed = true;
    });
    world.Tick(0.1f);
    world.Destroy(doomed);
    world.Tick(0.1f);  // destroyed at the end of this frame
    world.Tick(0.1f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);

    // A kept, paused sequence costs its manager nothing per tick, yet dies with its object all the same: its
    // handle at once, its memory within the manager's idle sweep.
    GameObject& keeper = world.CreateGameObject("Keeper");
    // Taken after the first tween has died, so the count at the end shows whether both paused
    // sequences were freed.
    const int before = tweens.Count();
    Sequence kept = tweens.NewSequence();
    kept.Append(Tweens::LocalMove(tweens, keeper.GetTransform(), glm::vec3(1), 1.0f));
    kept.SetAutoKill(false).SetLink(keeper).Pause();
    world.Tick(0.1f);
    // While its object lives, a paused sequence stays active even though it does not advance.
    EXPECT_TRUE(kept.IsActive());
    world.Destroy(keeper);
    world.Tick(0.1f);
    EXPECT_FALSE(kept.IsActive());  // the handle looks at the link itself
    GameObject& brief = world.CreateGameObject("Brief");
    Sequence unseen = tweens.NewSequence();
    unseen.SetAutoKill(false).SetLink(brief).Pause();
    world.Destroy(brief);
    // The handle is not used in this loop, because asking it would notice the dead link by itself.
    // The many ticks give the idle sweep time to come round.
    for (int i = 0; i < 40; ++i) world.Tick(0.1f);
    EXPECT_EQ(tweens.Count(), before);  // freed by the sweep, its handle never asked

    Tween s = Tweens::Scale(tweens, transform, 2.0f, 1.0f);
    // Tweens are found by the address of the transform they move, and the result is the number
    // killed.
    EXPECT_EQ(tweens.Kill(&transform), 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TransformTweensTest, UnscaledTweensRunWhileTheGameIsFrozen) {
    // Scaled time stands still from here on, while the world tick still passes real time to tweens
    // that ask for it.
    world.GetTime().timeScale = 0.0f;
    GameObject& menu = world.CreateGameObject("Menu");
    Tweens::LocalMoveAxis(tweens, menu.GetTransform(), Axis::Y, 100.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Tweens::LocalMoveAxis(tweens, transform, Axis::Y, 100.0f, 1.0f).SetEase(Ease::Linear);
    // The menu tween was set to ignore the time scale, so it covers a quarter of its 100 units.
    // The other follows scaled time and does not move.
    world.Tick(0.25f);
    EXPECT_FLOAT_EQ(menu.GetTransform().GetLocalPosition().y, 25.0f);
    EXPECT_EQ(transform.GetLocalPosition().y, 0.0f);
}

}  // namespace
