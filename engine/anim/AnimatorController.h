// Animator controllers: parameters, states with clips and behaviours, and the transitions between them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/data/Json.h"

namespace Engine {

class LoadContext;

/// The id of a state or parameter name (32-bit FNV-1a); Animator::StringToHash returns the same.
constexpr int AnimatorHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int>(h);
}

/// Kinds of animator parameters.
enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

/// A named value transitions test.
struct AnimatorParameter {
    /// Name as used in code and conditions.
    std::string name;
    /// Animator::StringToHash(name).
    int hash = 0;
    /// Kind.
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    /// Initial value (floats; ints and bools are stored here too: 1 = true).
    float defaultValue = 0.0f;
};

/// How a condition compares its parameter.
enum class ConditionMode : uint8_t {
    If,        ///< bool true, or trigger set
    IfNot,     ///< bool false
    Greater,   ///< number above the threshold
    Less,      ///< number below the threshold
    Equals,    ///< int equal to the threshold
    NotEqual,  ///< int different from the threshold
};

/// One test of a transition.
struct AnimatorCondition {
    /// Index into the controller's parameters.
    int parameter = 0;
    /// Comparison.
    ConditionMode mode = ConditionMode::If;
    /// Value compared with.
    float threshold = 0.0f;
};

/// A move from one state (or from any state) to another, when every condition holds and, with an exit
/// time, once the source state's normalized time reaches it.
struct AnimatorTransition {
    /// Source state index, or kAnyState.
    int from = 0;
    /// Destination state index.
    int to = 0;
    /// All must hold.
    std::vector<AnimatorCondition> conditions;
    /// Whether the transition waits for `exitTime`.
    bool hasExitTime = false;
    /// Normalized time of the source state at which the transition may fire. In a looping state an exit
    /// time below 1 is tested at each pass through it; otherwise it holds from that time on.
    float exitTime = 1.0f;
    /// Any-state transitions only: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;

    /// Source index of transitions that apply in every state.
    static constexpr int kAnyState = -1;
};

/// A state: a clip played at a speed, with behaviours and outgoing transitions.
struct AnimatorState {
    /// Name, unique in the controller.
    std::string name;
    /// Animator::StringToHash(name).
    int hash = 0;
    /// The clip (nullptr: a state without motion, one second long for exit times).
    std::shared_ptr<AnimationClip> clip;
    /// Playback speed multiplier (>= 0).
    float speed = 1.0f;
    /// Behaviour entries ({"type": ..., fields}); each animator makes its own instances.
    std::vector<Json> behaviours;
    /// Indices of the transitions leaving this state, in authored order.
    std::vector<int> transitions;

    /// Seconds of one play of the state (the clip's length, 1 without a clip or for a zero-length clip).
    float Length() const { return clip && clip->Length() > 0.0f ? clip->Length() : 1.0f; }
    /// Whether the state loops (its clip's setting).
    bool Loops() const { return clip && clip->IsLooping(); }
};

/// A controller asset. File format (assets/animations/NAME.json):
///   {"parameters": [{"name": "Shoot", "type": "Trigger"}, {"name": "Idle", "type": "Int", "default": 0}],
///    "defaultState": "Idle",
///    "states": [{"name": "Idle", "clip": "animations/cannon/Idle",
///                "behaviours": [{"type": "SetRandomInt", "max": 3, "propertyName": "Idle"}]},
///               {"name": "Shoot", "clip": "animations/cannon/Shoot", "speed": 1.5},
///               {"name": "Empty"}],
///    "transitions": [{"from": "Idle", "to": "Shoot", "conditions": [{"parameter": "Shoot"}]},
///                    {"from": "Shoot", "to": "Idle", "exitTime": 1},
///                    {"from": "Any", "to": "Empty", "conditions": [{"parameter": "Idle", "mode": "Equals",
///                    "value": 2}]}]}
/// A state's "clip" is an asset path or an inline clip object. Parameter types: Float, Int, Bool, Trigger.
/// Condition modes: If (default for bools and triggers), IfNot, Greater, Less, Equals, NotEqual.
/// "defaultState" defaults to the first state. A transition needs conditions, an exit time, or both.
class AnimatorController {
public:
    /// Reads a controller; throws LoadError naming the JSON path of a fault.
    static std::shared_ptr<AnimatorController> FromJson(const Json& json, LoadContext& ctx);

    /// Parameters in authored order.
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    /// States in authored order.
    const std::vector<AnimatorState>& States() const { return _states; }
    /// Every transition; a state lists its own, AnyStateTransitions the rest.
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    /// Indices of the transitions that apply in every state.
    const std::vector<int>& AnyStateTransitions() const { return _anyState; }
    /// Index of the state the animator starts in.
    int DefaultState() const { return _defaultState; }
    /// Index of the state with this name hash, or -1.
    int FindState(int hash) const;
    /// Index of the parameter with this name hash, or -1.
    int FindParameter(int hash) const;

private:
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::vector<int> _anyState;
    int _defaultState = 0;
};

}  // namespace Engine
