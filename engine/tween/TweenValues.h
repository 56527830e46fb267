// How each animatable value type interpolates: the set of types a value tween accepts.
#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace Engine {

/// Interpolation of T for tweens: At(start, end, eased, loop) is the value at eased progress `eased` in
/// loop `loop` of an incremental tween (loop 0 otherwise), where each loop continues from the previous end.
/// Supported: float, int (rounded), glm::vec2/3/4 (vec4 also serves colours), glm::quat (shortest arc).
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float At(float a, float b, float eased, double loop) {
        return static_cast<float>(a + (static_cast<double>(b) - a) * (eased + loop));
    }
};

template <>
struct TweenValue<int> {
    static int At(int a, int b, float eased, double loop) {
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * (eased + loop)));
    }
};

template <glm::length_t N>
struct TweenValue<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static V At(const V& a, const V& b, float eased, double loop) {
        return a + (b - a) * static_cast<float>(eased + loop);
    }
};

template <>
struct TweenValue<glm::quat> {
    static glm::quat At(const glm::quat& a, const glm::quat& b, float eased, double loop) {
        glm::quat q = glm::slerp(a, b, eased);
        if (loop != 0.0) {
            const glm::quat delta = b * glm::inverse(a);
            const float angle = glm::angle(delta);
            // A quaternion turns back on itself every 4 pi: reduce so long spins keep their precision.
            const double turned = std::fmod(angle * loop, 4.0 * std::numbers::pi);
            if (angle > 1e-6f) q = glm::angleAxis(static_cast<float>(turned), glm::axis(delta)) * q;
        }
        return q;
    }
};

}  // namespace Engine
