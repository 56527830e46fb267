// Animation curves in JSON: key lists with optional tangents, for clips, blend curves and reflected fields.
#pragma once

#include <vector>

#include "engine/data/FieldCodec.h"
#include "engine/data/Json.h"
#include "engine/data/LoadContext.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {

/// How keys without explicit tangents are joined to their neighbours.
enum class CurveInterpolation { Linear, Smooth, Step };

/// Reads "linear", "smooth" or "step".
CurveInterpolation ReadInterpolation(const Json& j, LoadContext& ctx);

/// Gives every key whose tangents were not authored (`authored[i]` false) the tangents of `mode`:
/// Linear joins keys with straight segments, Smooth uses Catmull-Rom slopes with flat ends, Step holds
/// each value until the next key.
void FillTangents(std::vector<Keyframe>& keys, const std::vector<bool>& authored, CurveInterpolation mode);

/// Reads a curve. Forms: an array of keys, or {"interpolation": "smooth", "keys": [...]}. A key is
/// [time, value], [time, value, inTangent, outTangent] or {"time", "value", "in", "out"}; a tangent may be
/// "inf" (a step). Keys must be in increasing time order.
AnimationCurve ReadCurve(const Json& j, LoadContext& ctx);

/// Writes a curve as [[time, value, inTangent, outTangent], ...] (ReadCurve reads it back exactly).
Json WriteCurve(const AnimationCurve& curve);

/// Reads a tangent: a number or "inf" / "-inf".
float ReadTangent(const Json& j, LoadContext& ctx);

/// Reflected AnimationCurve fields (custom blend curves, eases) use the ReadCurve format.
template <>
struct FieldCodec<AnimationCurve> {
    static constexpr bool kEditable = false;
    static std::string TypeName() { return "curve"; }
    static void Read(AnimationCurve& out, const Json& j, LoadContext& ctx) { out = ReadCurve(j, ctx); }
    static Json Write(const AnimationCurve& v) { return WriteCurve(v); }
};

}  // namespace Engine
