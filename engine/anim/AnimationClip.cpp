/*
 * Builds animation clips from JSON and registers that as the loader for clip assets. FromJson
 * reads the tracks and events, keeps the latest time it meets, and uses it as the default length
 * or to check a given one. Faults go through the context's Fail, which has to leave by throwing,
 * since the lines after a check use the value as valid. The Scope objects record where in the JSON
 * the reader is, so each must live as long as its part is being read.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <optional>

#include "engine/data/AssetJson.h"
#include "engine/anim/CurveJson.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Resources.h"

namespace Engine {
namespace {

// Splits each key into one Keyframe per dimension, then builds one curve per dimension. Scalar
// tracks fill only the first curve and leave the other two at their default.
ClipTrack ReadTrack(const Json& j, LoadContext& ctx) {
    ctx.CheckKeys(j, {"path", "property", "interpolation", "keys"});
    ClipTrack track;
    if (auto p = j.find("path"); p != j.end()) {
        LoadContext::Scope s(ctx, "path");
        if (!p->is_string()) ctx.Fail("expected an object path string");
        track.path = p->get<std::string>();
    }
    auto prop = j.find("property");
    if (prop == j.end() || !prop->is_string()) ctx.Fail("a track needs a \"property\" string");
    {
        LoadContext::Scope s(ctx, "property");
        const std::string name = prop->get<std::string>();
        if (name == "position")
            track.property = ClipProperty::Position;
        else if (name == "rotation")
            track.property = ClipProperty::Rotation;
        else if (name == "scale")
            track.property = ClipProperty::Scale;
        else if (name == "active")
            track.property = ClipProperty::Active;
        else {
            // Splits at the last dot, so "A.B.c" gives component "A.B" and field "c". A name with
            // no dot, or with nothing before or after it, is rejected.
            const size_t dot = name.rfind('.');
            if (dot == std::string::npos || dot == 0 || dot + 1 == name.size())
                ctx.Fail("expected position, rotation, scale, active or Component.field, got \"" + name +
                         "\"");
            track.property = ClipProperty::Float;
            track.component = name.substr(0, dot);
            track.field = name.substr(dot + 1);
        }
    }
    CurveInterpolation mode = CurveInterpolation::Linear;
    if (auto m = j.find("interpolation"); m != j.end()) {
        LoadContext::Scope s(ctx, "interpolation");
        mode = ReadInterpolation(*m, ctx);
    }
    // Overrides the file's choice, but only after it was read, so a bad interpolation is still
    // reported on an active track.
    if (track.property == ClipProperty::Active) mode = CurveInterpolation::Step;
    const int dims = track.property == ClipProperty::Position || track.property == ClipProperty::Rotation ||
                             track.property == ClipProperty::Scale
                         ? 3
                         : 1;
    auto keys = j.find("keys");
    if (keys == j.end()) ctx.Fail("a track needs \"keys\"");
    // Stays open to the end of the function, so faults in single keys are reported below "keys".
    LoadContext::Scope ks(ctx, "keys");
    if (!keys->is_array() || keys->empty()) ctx.Fail("expected a non-empty array of keys");
    // The three lists grow in step, and `authored` has one flag per key that holds for every
    // dimension.
    std::vector<Keyframe> k[3];
    std::vector<bool> authored;
    for (size_t i = 0; i < keys->size(); ++i) {
        LoadContext::Scope s(ctx, i);
        const Json& kj = (*keys)[i];
        // These point into the JSON and copy nothing. After the shape checks, `in` and `out` are
        // either both set or both null, so testing `in` is enough.
        const Json *t = nullptr, *v = nullptr, *in = nullptr, *out = nullptr;
        // An array of three entries fits neither form and ends in the error below, because it
        // would give one tangent without the other.
        if (kj.is_array() && (kj.size() == 2 || kj.size() == 4)) {
            t = &kj[0];
            v = &kj[1];
            if (kj.size() == 4) in = &kj[2], out = &kj[3];
        } else if (kj.is_object()) {
            ctx.CheckKeys(kj, {"time", "value", "in", "out"});
            auto find = [&](const char* key) {
                auto it = kj.find(key);
                return it == kj.end() ? nullptr : &*it;
            };
            t = find("time"), v = find("value"), in = find("in"), out = find("out");
            if (!t || !v) ctx.Fail("a key needs \"time\" and \"value\"");
            // Negating both pointers turns them into flags, so this is true when exactly one is
            // present.
            if (!in != !out) ctx.Fail("give both tangents \"in\" and \"out\", or neither");
        } else {
            ctx.Fail("expected a key [time, value] or [time, value, in, out], got " + kj.dump());
        }
        if (!t->is_number()) ctx.Fail("a key's time must be a number");
        const float time = t->get<float>();
        if (time < 0.0f) ctx.Fail("key times cannot be negative");
        // Times must strictly increase, so two keys at 0.1 are rejected. Looking at the first
        // dimension is enough, as every key adds to it.
        if (!k[0].empty() && time <= k[0].back().time) ctx.Fail("key times must increase");
        // A component of a vector value, or the value itself; tangents have the value's shape.
        auto part = [&](const Json& value, int d, const char* what) -> const Json& {
            if (dims == 1) {
                // The first letter of `what` tells values from tangents: only "value" starts with
                // 'v'. Tangents may also be strings, which ReadTangent interprets, so changing
                // these labels changes what is accepted.
                if (!value.is_number() && !(what[0] != 'v' && value.is_string()))
                    ctx.Fail(std::string("expected a number for the key's ") + what);
                return value;
            }
            if (!value.is_array() || value.size() != 3)
                ctx.Fail(std::string("expected [x, y, z] for the key's ") + what);
            // Checks only component `d`. The loop below asks for all three, so each one is still
            // checked.
            if (!value[d].is_number() && !(what[0] != 'v' && value[d].is_string()))
                ctx.Fail(std::string("expected numbers in the key's ") + what);
            return value[d];
        };
        for (int d = 0; d < dims; ++d) {
            Keyframe key;
            key.time = time;
            key.value = part(*v, d, "value").get<float>();
            if (in) {
                key.inTangent = ReadTangent(part(*in, d, "in tangent"), ctx);
                key.outTangent = ReadTangent(part(*out, d, "out tangent"), ctx);
            }
            k[d].push_back(key);
        }
        // Tangents given on an active track are marked as not authored, so they do not stand
        // against the forced step mode.
        authored.push_back(in != nullptr && track.property != ClipProperty::Active);
    }
    for (int d = 0; d < dims; ++d) {
        // Runs once all keys are in, with the flags matched to the keys by index. The list is
        // moved into its curve afterwards and must not be used again.
        FillTangents(k[d], authored, mode);
        track.curves[d] = AnimationCurve(std::move(k[d]));
    }
    return track;
}

// Time and function name are required. The three arguments are optional and keep the defaults of
// AnimationEvent when absent.
AnimationEvent ReadEvent(const Json& j, LoadContext& ctx) {
    ctx.CheckKeys(j, {"time", "function", "int", "float", "string"});
    AnimationEvent e;
    auto t = j.find("time");
    if (t == j.end() || !t->is_number() || t->get<float>() < 0.0f) ctx.Fail("an event needs a \"time\" >= 0");
    e.time = t->get<float>();
    auto f = j.find("function");
    if (f == j.end() || !f->is_string() || f->get<std::string>().empty())
        ctx.Fail("an event needs a \"function\" name");
    e.functionName = f->get<std::string>();
    if (auto i = j.find("int"); i != j.end()) {
        LoadContext::Scope s(ctx, "int");
        // A number written with a fraction is refused even if it is whole: 1 passes, 1.0 does not.
        if (!i->is_number_integer()) ctx.Fail("expected an integer");
        e.intParameter = i->get<int>();
    }
    if (auto x = j.find("float"); x != j.end()) {
        LoadContext::Scope s(ctx, "float");
        if (!x->is_number()) ctx.Fail("expected a number");
        e.floatParameter = x->get<float>();
    }
    if (auto x = j.find("string"); x != j.end()) {
        LoadContext::Scope s(ctx, "string");
        if (!x->is_string()) ctx.Fail("expected a string");
        e.stringParameter = x->get<std::string>();
    }
    return e;
}

}  // namespace

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound finds the first later event, so an equal time goes behind those already there.
    // With events at 0.1 and 0.3, another at 0.1 lands at index 1. The clip's length is not
    // touched.
    auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, std::move(event));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json, LoadContext& ctx) {
    ctx.CheckKeys(json, {"name", "length", "loop", "tracks", "events"});
    auto clip = std::make_shared<AnimationClip>();
    // The file is the fallback name and is replaced if the JSON gives one.
    clip->_name = ctx.File();
    if (auto n = json.find("name"); n != json.end()) {
        LoadContext::Scope s(ctx, "name");
        if (!n->is_string()) ctx.Fail("expected a string");
        clip->_name = n->get<std::string>();
    }
    if (auto l = json.find("loop"); l != json.end()) {
        LoadContext::Scope s(ctx, "loop");
        if (!l->is_boolean()) ctx.Fail("expected true or false");
        clip->_loop = l->get<bool>();
    }
    float lastTime = 0.0f;
    if (auto tracks = json.find("tracks"); tracks != json.end()) {
        LoadContext::Scope s(ctx, "tracks");
        if (!tracks->is_array()) ctx.Fail("expected an array of tracks");
        for (size_t i = 0; i < tracks->size(); ++i) {
            LoadContext::Scope is(ctx, i);
            clip->_tracks.push_back(ReadTrack((*tracks)[i], ctx));
            // All curves of a track share the same key times, so the first one gives the end for
            // all of them.
            lastTime = std::max(lastTime, clip->_tracks.back().curves[0].EndTime());
        }
    }
    if (auto events = json.find("events"); events != json.end()) {
        LoadContext::Scope s(ctx, "events");
        if (!events->is_array()) ctx.Fail("expected an array of events");
        for (size_t i = 0; i < events->size(); ++i) {
            LoadContext::Scope is(ctx, i);
            clip->AddEvent(ReadEvent((*events)[i], ctx));
            // The list is sorted, so back() is the latest event so far and not always the one just
            // added. The maximum comes out right either way.
            lastTime = std::max(lastTime, clip->_events.back().time);
        }
    }
    clip->_length = lastTime;
    if (auto l = json.find("length"); l != json.end()) {
        LoadContext::Scope s(ctx, "length");
        if (!l->is_number() || l->get<float>() < 0.0f) ctx.Fail("expected a length in seconds >= 0");
        clip->_length = l->get<float>();
        // A clip may run on past its last key but may not end before it. With a last key at 0.6, a
        // length of 1 is accepted and 0.5 fails.
        if (lastTime > clip->_length) ctx.Fail("a key or event lies after the clip's length");
    }
    return clip;
}

namespace {
// The flag exists only so that its initialiser runs at static initialisation and sets the loader
// without any explicit call.
[[maybe_unused]] const bool g_clipLoader = [] {
    Resources::SetLoader<AnimationClip>([](const std::string& assetPath) {
        LoadContext ctx(assetPath);
        return AnimationClip::FromJson(ReadAssetJson(assetPath), ctx);
    });
    return true;
}();
}  // namespace

}  // namespace Engine
