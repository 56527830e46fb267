// A curve of keyframes with Hermite tangents: custom eases, blend curves, animated values.
#pragma once

#include <vector>

namespace Engine {

/// One key of a curve. An infinite tangent makes the segment a step (holds the value until the next key).
struct Keyframe {
    /// Position of the key on the curve's time axis.
    float time = 0.0f;
    /// Value at that time.
    float value = 0.0f;
    /// Slope arriving at the key.
    float inTangent = 0.0f;
    /// Slope leaving the key.
    float outTangent = 0.0f;
};

/// Keys sorted by time; Evaluate interpolates between neighbours (cubic Hermite) and holds the first and
/// last values outside the keyed range. An empty curve evaluates to 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// A curve through `keys` (sorted here).
    explicit AnimationCurve(std::vector<Keyframe> keys);
    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// An S-curve from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// The curve's value at `time`.
    float Evaluate(float time) const;
    /// Adds a key, keeping the keys sorted; returns its index.
    int AddKey(const Keyframe& key);
    /// The keys, in time order.
    const std::vector<Keyframe>& Keys() const { return _keys; }
    /// Time of the first key (0 when empty).
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    /// Time of the last key (0 when empty).
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
