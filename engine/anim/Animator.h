// The animator component: plays a controller's states on its object, fires clip events, takes parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class AnimatorSystem;
template <class T>
class TypeBuilder;

/// Runs an AnimatorController on its object. Each frame (after Update, before LateUpdate) it advances the
/// current state's time, fires the clip events the time passed, takes transitions whose conditions hold
/// (and whose exit time was reached), then writes the clip's pose. An event fires once per pass over its
/// time, however long the frame: a frame that jumps past several events fires each of them, in time order,
/// also across the wrap of a looping clip; the first frame of a state includes events at its start time.
/// Transitions are immediate (no cross-fade). Disabling the component pauses it where it is; Rebind
/// returns it to its initial state. A changed `controller` takes effect at the next call or frame.
class Animator : public Component {
public:
    /// The controller asset ("animations/cannon/Cannon").
    std::shared_ptr<AnimatorController> controller;
    /// Playback speed of every state (>= 0).
    float speed = 1.0f;
    /// Advance with unscaled time (menus that animate while the game is paused).
    bool unscaledTime = false;

    ~Animator() override;

    /// The id of a state or parameter name, for the overloads taking an id.
    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    /// Sets a trigger: it stays set until a transition uses it or ResetTrigger clears it.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    /// SetTrigger by id.
    void SetTrigger(int id);
    /// Clears a trigger that no transition has used yet.
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    /// ResetTrigger by id.
    void ResetTrigger(int id);
    /// Sets a bool parameter.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    /// SetBool by id.
    void SetBool(int id, bool value);
    /// A bool parameter (false when unknown).
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    /// GetBool by id.
    bool GetBool(int id) const;
    /// Sets an int parameter.
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    /// SetInteger by id.
    void SetInteger(int id, int value);
    /// An int parameter (0 when unknown).
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    /// GetInteger by id.
    int GetInteger(int id) const;
    /// Sets a float parameter.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    /// SetFloat by id.
    void SetFloat(int id, float value);
    /// A float parameter (0 when unknown).
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    /// GetFloat by id.
    float GetFloat(int id) const;
    /// True when the controller has a parameter of this name.
    bool HasParameter(std::string_view name) const;

    /// Jumps to a state at `normalizedTime` (0 = its start); its enter hooks run and its events from that
    /// time on fire at the next step. Unknown names are logged and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    /// Puts every animated property back to the value it had before the animator first moved it, resets
    /// the parameters and returns to the default state (entered at the next step).
    void Rebind();

    /// The current state (empty name without a controller).
    AnimatorStateInfo GetCurrentStateInfo() const;
    /// True when the current state is `stateName`.
    bool IsInState(std::string_view stateName) const;

    /// Advances by `seconds` of this animator's clock (speed applies); the animator system calls it.
    void Advance(float seconds);

    /// Declares the authored fields (used by the reflection registry).
    static void Describe(TypeBuilder<Animator>& t);

    /// Joins the world's animator system.
    void OnEnable() override;
    /// Leaves the animator system (state and pose stay as they are).
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    struct Binding {
        std::string path;
        ClipProperty property = ClipProperty::Position;
        std::string component, field;
        Ref<GameObject> object;
        Ref<Component> target;
        FloatAccessor accessor;
        bool ok = false;
        glm::vec3 initialVector{0.0f};
        glm::quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
        float initialValue = 0.0f;
        float lastWritten = 0.0f;
        bool written = false;
    };

    void Sync();
    void Reset();
    void Bind();
    void Restore();
    void MakeBehaviours();
    int Parameter(int id, AnimatorParameterType type, const char* what) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    const AnimatorTransition* ReadyTransition() const;
    const AnimatorTransition* NextExitCrossing(double from, double to, double& at) const;
    bool Take(const AnimatorTransition& t, uint64_t serial);
    bool Enter(uint64_t serial);
    bool Exit(uint64_t serial);
    bool FireEvents(double from, double to, uint64_t serial);
    void Dispatch(const AnimationEvent& e);
    bool Interrupted(uint64_t serial) const;
    void ApplyPose();
    AnimatorStateInfo Info(int state, double time) const;
    void Warn(const std::string& message) const;

    std::shared_ptr<AnimatorController> _active;
    std::vector<float> _values;
    int _state = -1;
    double _time = 0.0;
    bool _inclusiveStart = true;
    long _resumePass = -1;  ///< with _resumeEvent: the last event fired at _time before a handler interrupted
    int _resumeEvent = -1;
    bool _enterPending = true;
    bool _entered = false;
    uint64_t _serial = 0;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> _behaviours;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> _retired;
    std::vector<Binding> _bindings;
    std::vector<std::vector<int>> _trackBindings;
    bool _bound = false;
    mutable std::vector<std::string> _warnings;
    AnimatorSystem* _system = nullptr;
    int _systemSlot = -1;
};

}  // namespace Engine
