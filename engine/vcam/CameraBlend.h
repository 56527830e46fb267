// Camera views and how the brain blends from one to another: pose plus lens, blend styles and durations.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/CurveJson.h"
#include "engine/data/FieldCodec.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {

/// What a camera shows: where it is, where it looks, its vertical field of view.
struct CameraState {
    /// World position.
    glm::vec3 position{0.0f};
    /// World rotation (the view looks along its +Z).
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;

    /// The view `weight` of the way from `a` to `b`: positions and lenses interpolate, rotations slerp.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float weight);
};

/// How a blend moves from the outgoing view to the incoming one (32-bit values, stable in files).
enum class CameraBlendStyle : int32_t {
    Cut = 0,        ///< no blend: the incoming view at once
    EaseInOut = 1,  ///< slow start, slow end
    EaseIn = 2,     ///< steady out of the outgoing view, slowing into the incoming one
    EaseOut = 3,    ///< slow out of the outgoing view, steady into the incoming one
    HardIn = 4,     ///< slow start, arriving fast
    HardOut = 5,    ///< leaving fast, slow end
    Linear = 6,     ///< constant speed
    Custom = 7,     ///< `curve` maps blend progress 0..1 to weight 0..1
};

/// A blend: style and duration (and the curve of the custom style).
struct CameraBlendDefinition {
    /// Shape of the blend.
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    /// Seconds; 0 is a cut whatever the style.
    float time = 2.0f;
    /// Weight over progress 0..1 for the custom style (an empty curve blends linearly).
    AnimationCurve curve;

    /// True when the blend is instantaneous.
    bool IsCut() const { return style == CameraBlendStyle::Cut || time <= 0.0f; }
    /// Weight of the incoming view at `progress` (0..1 of the duration), clamped to 0..1.
    float Weight(float progress) const;
};

}  // namespace Engine

/// Styles are authored by name ("EaseInOut") or by value.
BB_ENUM(Engine::CameraBlendStyle, Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom);
