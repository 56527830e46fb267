// Easing functions: how a tween's progress (0..1 of its time) maps to progress along its values.
#pragma once

#include <cstdint>

namespace Engine {

/// The standard ease set. In = slow start, Out = slow end, InOut = both. Back overshoots the end, Bounce
/// rebounds off it, Elastic oscillates around it. Custom means an AnimationCurve (Tween::SetEase(curve)).
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
    Custom,
};

/// How far a Back ease overshoots by default (10% past the end for OutBack).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Eased progress for time fraction `t` in 0..1 (0 gives 0 and 1 gives 1 for every ease; Back and Elastic
/// leave 0..1 in between). `overshoot` tunes Back eases. Custom evaluates as Linear here (the tween applies
/// its curve itself).
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace Engine
