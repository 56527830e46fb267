// Animation clips: keyed local position, rotation, scale, activation and float properties, plus events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/data/Json.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {

class LoadContext;

/// What a track drives on its object.
enum class ClipProperty : uint8_t {
    Position,  ///< local position, curves x, y, z
    Rotation,  ///< local rotation as Euler degrees, curves x, y, z
    Scale,     ///< local scale, curves x, y, z
    Active,    ///< the object's active flag (value >= 0.5 is active; always stepped)
    Float,     ///< a named float of a component: `component`.`field`
};

/// One animated property of one object.
struct ClipTrack {
    /// Object path below the animated object ("" is the animated object itself, "Barrel/Tip" a descendant).
    std::string path;
    /// What is driven.
    ClipProperty property = ClipProperty::Position;
    /// Float tracks: the component's registered type name ("Light").
    std::string component;
    /// Float tracks: the property's name ("intensity").
    std::string field;
    /// Curves over clip time: x, y, z for vector properties; only the first for Active and Float.
    AnimationCurve curves[3];
};

/// A clip asset. File format (assets/animations/NAME.json):
///   {"length": 0.6, "loop": false,
///    "tracks": [{"path": "Barrel", "property": "position", "interpolation": "smooth",
///                "keys": [[0, [0, 0, 0]], [0.1, [0, 0, -0.3]], [0.6, [0, 0, 0]]]},
///               {"property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 360, 0]]]},
///               {"path": "Flash", "property": "active", "keys": [[0, 0], [0.1, 1], [0.2, 0]]},
///               {"path": "Flash", "property": "Light.intensity", "keys": [[0, 0], [0.1, 4]]}],
///    "events": [{"time": 0.1, "function": "Shooted"}, {"time": 0.3, "function": "Emit", "int": 1}]}
/// "property" is "position", "rotation" (Euler degrees), "scale", "active" or "Component.field".
/// "interpolation" is "linear" (default), "smooth" or "step"; a key may give its own tangents
/// [time, value, in, out]. "length" defaults to the last key or event time.
class AnimationClip {
public:
    /// Reads a clip from its JSON; throws LoadError naming the JSON path of a fault.
    static std::shared_ptr<AnimationClip> FromJson(const Json& json, LoadContext& ctx);

    /// Asset path or given name.
    const std::string& Name() const { return _name; }
    /// Sets the name.
    void SetName(std::string name) { _name = std::move(name); }
    /// Length in seconds (0 for a pose without duration).
    float Length() const { return _length; }
    /// Sets the length (negative values become 0).
    void SetLength(float seconds) { _length = seconds > 0.0f ? seconds : 0.0f; }
    /// Whether playback wraps to the start at the end.
    bool IsLooping() const { return _loop; }
    /// Sets looping.
    void SetLooping(bool loop) { _loop = loop; }
    /// Tracks in authored order.
    const std::vector<ClipTrack>& Tracks() const { return _tracks; }
    /// Adds a track.
    void AddTrack(ClipTrack track) { _tracks.push_back(std::move(track)); }
    /// Events sorted by time (authored order among equal times).
    const std::vector<AnimationEvent>& Events() const { return _events; }
    /// Adds an event, keeping the time order.
    void AddEvent(AnimationEvent event);

private:
    std::string _name;
    float _length = 0.0f;
    bool _loop = false;
    std::vector<ClipTrack> _tracks;
    std::vector<AnimationEvent> _events;
};

}  // namespace Engine
