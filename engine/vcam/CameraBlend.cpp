/*
 * Turns blend progress into a camera view in two steps: the definition maps progress to a weight
 * according to its style, and the state interpolation uses that weight to mix two views. Weight()
 * knows nothing of seconds, so the caller divides elapsed time by the duration first.
 */
#include "engine/vcam/CameraBlend.h"

#include <algorithm>

#include "engine/data/Reflection.h"
#include "engine/tween/Ease.h"

namespace Engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float weight) {
    CameraState s;
    s.position = glm::mix(a.position, b.position, weight);
    // Normalizing after the slerp keeps rounding error out of the rotation.
    s.rotation = glm::normalize(glm::slerp(a.rotation, b.rotation, weight));
    s.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * weight;
    return s;
}

float CameraBlendDefinition::Weight(float progress) const {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    float w = t;
    switch (style) {
        case CameraBlendStyle::Cut:
            w = 1.0f;
            break;
        case CameraBlendStyle::EaseInOut:
            w = EaseValue(Ease::InOutSine, t);
            break;
        // The ease names look swapped because the style describes the incoming side: EaseIn slows
        // down on arrival, which is an "out" curve.
        case CameraBlendStyle::EaseIn:
            w = EaseValue(Ease::OutSine, t);
            break;
        case CameraBlendStyle::EaseOut:
            w = EaseValue(Ease::InSine, t);
            break;
        case CameraBlendStyle::HardIn:
            w = EaseValue(Ease::InCubic, t);
            break;
        case CameraBlendStyle::HardOut:
            w = EaseValue(Ease::OutCubic, t);
            break;
        case CameraBlendStyle::Linear:
            w = t;
            break;
        case CameraBlendStyle::Custom:
            w = curve.Keys().empty() ? t : curve.Evaluate(t);
            break;
    }
    // Custom curves may overshoot; a value of 1.2 becomes 1, so a blend stays between its two
    // views.
    return std::clamp(w, 0.0f, 1.0f);
}

}  // namespace Engine

BB_REFLECT(Engine::CameraBlendDefinition) {
    t.Field("style", &Engine::CameraBlendDefinition::style);
    t.Field("time", &Engine::CameraBlendDefinition::time);
    t.Field("curve", &Engine::CameraBlendDefinition::curve);
}
