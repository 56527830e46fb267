/*
 * Converts animation curves between JSON and keyframe lists. Reading checks the keys in turn,
 * notes which ones carry their own tangents, and derives the others from the interpolation mode
 * once all neighbours are known. Writing puts down both tangents of every key, so the mode isn't
 * stored and isn't needed to read the result back. Malformed input ends in ctx.Fail, with scopes
 * naming the part of the JSON at fault.
 */
#include "engine/anim/CurveJson.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace Engine {

CurveInterpolation ReadInterpolation(const Json& j, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s == "linear") return CurveInterpolation::Linear;
        if (s == "smooth") return CurveInterpolation::Smooth;
        if (s == "step") return CurveInterpolation::Step;
    }
    ctx.Fail("expected \"linear\", \"smooth\" or \"step\", got " + j.dump());
}

void FillTangents(std::vector<Keyframe>& keys, const std::vector<bool>& authored, CurveInterpolation mode) {
    const size_t n = keys.size();
    constexpr float inf = std::numeric_limits<float>::infinity();
    auto slope = [&](size_t a, size_t b) {
        const float dt = keys[b].time - keys[a].time;
        // Keys at the same time give a flat slope instead of a division by zero.
        return dt > 0.0f ? (keys[b].value - keys[a].value) / dt : 0.0f;
    };
    for (size_t i = 0; i < n; ++i) {
        // Indices past the end of `authored` count as not authored, so an empty vector fills every
        // key.
        if (i < authored.size() && authored[i]) continue;
        Keyframe& k = keys[i];
        switch (mode) {
            case CurveInterpolation::Linear:
                // The end keys have one neighbour, so they reuse that segment's slope on both
                // sides. Keys (0,0), (2,4), (3,4) get in/out tangents 2/2, 2/0 and 0/0; a lone key
                // gets 0/0.
                k.inTangent = i > 0 ? slope(i - 1, i) : (n > 1 ? slope(0, 1) : 0.0f);
                k.outTangent = i + 1 < n ? slope(i, i + 1) : k.inTangent;
                break;
            case CurveInterpolation::Smooth:
                // The slope runs between the two neighbours and ignores the key's own value: with
                // (0,0), (1,5), (2,2) the middle key gets (2 - 0) / (2 - 0) = 1.
                k.inTangent = k.outTangent = (i > 0 && i + 1 < n) ? slope(i - 1, i + 1) : 0.0f;
                break;
            case CurveInterpolation::Step:
                k.inTangent = k.outTangent = inf;
                break;
        }
    }
}

float ReadTangent(const Json& j, LoadContext& ctx) {
    if (j.is_number()) return j.get<float>();
    if (j == "inf") return std::numeric_limits<float>::infinity();
    if (j == "-inf") return -std::numeric_limits<float>::infinity();
    ctx.Fail("expected a tangent (a number or \"inf\"), got " + j.dump());
}

namespace {
Json TangentJson(float t) {
    // JSON numbers can't hold infinity, so step tangents are written as the strings ReadTangent
    // accepts.
    if (std::isfinite(t)) return t;
    return t > 0 ? "inf" : "-inf";
}
}  // namespace

AnimationCurve ReadCurve(const Json& j, LoadContext& ctx) {
    const Json* keysJson = &j;
    CurveInterpolation mode = CurveInterpolation::Linear;
    if (j.is_object()) {
        // Unknown keys are refused first, so a misspelt "interpolation" is reported instead of
        // quietly leaving the curve linear.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "keys" && it.key() != "interpolation") {
                LoadContext::Scope s(ctx, it.key());
                ctx.Fail("unknown key (expected \"keys\" or \"interpolation\")");
            }
        if (auto m = j.find("interpolation"); m != j.end()) {
            LoadContext::Scope s(ctx, "interpolation");
            mode = ReadInterpolation(*m, ctx);
        }
        auto k = j.find("keys");
        if (k == j.end()) ctx.Fail("a curve needs \"keys\"");
        keysJson = &*k;
    }
    // Held in an optional because only the object form has a "keys" level in its path. It lives to
    // the end of the function, so the index scopes of the loop nest inside it.
    std::optional<LoadContext::Scope> keysScope;
    if (j.is_object()) keysScope.emplace(ctx, "keys");
    if (!keysJson->is_array()) ctx.Fail("expected an array of keys, got " + detail::JsonKind(*keysJson));
    std::vector<Keyframe> keys;
    std::vector<bool> authored;
    for (size_t i = 0; i < keysJson->size(); ++i) {
        LoadContext::Scope s(ctx, i);
        const Json& kj = (*keysJson)[i];
        Keyframe k;
        bool hasTangents = false;
        const Json *t = nullptr, *v = nullptr, *in = nullptr, *out = nullptr;
        if (kj.is_array() && (kj.size() == 2 || kj.size() == 4)) {
            t = &kj[0];
            v = &kj[1];
            if (kj.size() == 4) in = &kj[2], out = &kj[3];
        } else if (kj.is_object()) {
            auto find = [&](const char* key) {
                auto it = kj.find(key);
                return it == kj.end() ? nullptr : &*it;
            };
            t = find("time");
            v = find("value");
            in = find("in");
            out = find("out");
            if (!t || !v) ctx.Fail("a key needs \"time\" and \"value\"");
            // Each `!` turns a pointer into a bool, so this is true when exactly one tangent is
            // given. The check below can then test `in` alone and still read `out`.
            if (!in != !out) ctx.Fail("give both tangents \"in\" and \"out\", or neither");
        } else {
            ctx.Fail("expected a key [time, value] or [time, value, in, out], got " + kj.dump());
        }
        if (!t->is_number() || !v->is_number()) ctx.Fail("key time and value must be numbers");
        k.time = t->get<float>();
        k.value = v->get<float>();
        if (in) {
            k.inTangent = ReadTangent(*in, ctx);
            k.outTangent = ReadTangent(*out, ctx);
            hasTangents = true;
        }
        // Equal times are refused too, so each segment handed to FillTangents has a positive
        // duration.
        if (!keys.empty() && k.time <= keys.back().time) ctx.Fail("key times must increase");
        keys.push_back(k);
        authored.push_back(hasTangents);
    }
    FillTangents(keys, authored, mode);
    return AnimationCurve(std::move(keys));
}

Json WriteCurve(const AnimationCurve& curve) {
    Json a = Json::array();
    for (const Keyframe& k : curve.Keys())
        a.push_back(Json::array({k.time, k.value, TangentJson(k.inTangent), TangentJson(k.outTangent)}));
    return a;
}

}  // namespace Engine
