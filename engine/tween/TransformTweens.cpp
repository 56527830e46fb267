/*
 * Creates tweens that drive a transform's position, scale or rotation. The vector and single-axis
 * shortcuts hand a getter and a setter to Bound, while the rotation ones pick world or local space
 * for Rotation. Both helpers create the tween on the given manager, then mark the transform as its
 * target and the owning object as its link. Afterwards every read and write finds the transform
 * again through the object, so the transform reference itself is not kept by the getter or setter.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"

namespace Engine::Tweens {
namespace {

// The getter and setter go through a weak reference: inside a sequence the object may die before the
// sequence does, and then the transform must not be touched.
template <class Get, class Set>
Tween Bound(TweenManager& tweens, Transform& transform, const decltype(std::declval<Get>()(transform))& end,
            float duration, Get get, Set set) {
    using T = std::decay_t<decltype(get(transform))>;
    Ref<GameObject> object(&transform.GetGameObject());
    Tween t = tweens.To(
        [object, get] {
            // Once the object is gone the getter still has to return something, so it yields a
            // value-initialised T, and the setter skips its write.
            GameObject* go = object.Get();
            return go ? get(go->GetTransform()) : T{};
        },
        [object, set](const T& value) {
            if (GameObject* go = object.Get()) set(go->GetTransform(), value);
        },
        end, duration);
    return t.SetTarget(&transform).SetLink(transform.GetGameObject());
}

Tween Rotation(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration,
               RotateMode mode, bool local) {
    Ref<GameObject> object(&transform.GetGameObject());
    // Rotate is used instead of To because the end is given in Euler degrees while the getter and
    // setter exchange quaternions.
    Tween t = tweens.Rotate(
        [object, local] {
            GameObject* go = object.Get();
            // The identity rotation; glm's constructor takes w first.
            if (!go) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
            return local ? go->GetTransform().GetLocalRotation() : go->GetTransform().GetRotation();
        },
        [object, local](const glm::quat& q) {
            if (GameObject* go = object.Get()) {
                if (local)
                    go->GetTransform().SetLocalRotation(q);
                else
                    go->GetTransform().SetRotation(q);
            }
        },
        end, duration, mode);
    return t.SetTarget(&transform).SetLink(transform.GetGameObject());
}

}  // namespace

Tween Move(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration) {
    return Bound(
        tweens, transform, end, duration, [](Transform& t) { return t.GetPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetPosition(v); });
}

Tween LocalMove(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration) {
    return Bound(
        tweens, transform, end, duration, [](Transform& t) { return t.GetLocalPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); });
}

Tween LocalMoveAxis(TweenManager& tweens, Transform& transform, Axis axis, float end, float duration) {
    // X, Y and Z number 0, 1 and 2, which are also glm's component indices.
    const int i = static_cast<int>(axis);
    return Bound(
        tweens, transform, end, duration, [i](Transform& t) { return t.GetLocalPosition()[i]; },
        [i](Transform& t, const float& v) {
            // The whole vector is read afresh on each write and only one coordinate replaced, so
            // tweens on different axes can run side by side. With (1, 2, 3), axis Y and value 5,
            // the result is (1, 5, 3).
            glm::vec3 p = t.GetLocalPosition();
            p[i] = v;
            t.SetLocalPosition(p);
        });
}

Tween Scale(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration) {
    return Bound(
        tweens, transform, end, duration, [](Transform& t) { return t.GetLocalScale(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); });
}

Tween Scale(TweenManager& tweens, Transform& transform, float end, float duration) {
    // Each axis travels from its own start: going from (1, 2, 1) to 2 moves X and Z and leaves Y
    // where it is.
    return Scale(tweens, transform, glm::vec3(end), duration);
}

Tween ScaleAxis(TweenManager& tweens, Transform& transform, Axis axis, float end, float duration) {
    const int i = static_cast<int>(axis);
    return Bound(
        tweens, transform, end, duration, [i](Transform& t) { return t.GetLocalScale()[i]; },
        [i](Transform& t, const float& v) {
            // As in LocalMoveAxis, the other two components are taken from the current scale, not
            // from the one at the start.
            glm::vec3 s = t.GetLocalScale();
            s[i] = v;
            t.SetLocalScale(s);
        });
}

Tween Rotate(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration,
             RotateMode mode) {
    return Rotation(tweens, transform, end, duration, mode, false);
}

Tween LocalRotate(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration,
                  RotateMode mode) {
    return Rotation(tweens, transform, end, duration, mode, true);
}

}  // namespace Engine::Tweens
