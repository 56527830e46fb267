/*
 * Runs a state machine over animation clips and writes the sampled values onto game objects.
 * Advance drives one step: Sync adopts an assigned controller, Bind looks up the animated
 * properties, a loop alternates between taking transitions and moving time while FireEvents sends
 * the events passed on the way, and ApplyPose writes the final pose. Event handlers and behaviour
 * hooks may call back into the animator in the middle of a step, so the step remembers _serial and
 * stops once Play or Reset has raised it. _values follows the active controller's parameter order;
 * _behaviours and _trackBindings follow its state order.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"

namespace Engine {
namespace {
// More transitions than this in one step means states that lead into each other at once forever.
constexpr int kMaxTransitionsPerStep = 16;
}  // namespace

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime);
}

namespace {
// Runs during static initialization, which registers the type before it is needed; the variable
// exists to carry that initializer.
[[maybe_unused]] const bool g_AnimatorRegistered = Reflection::Register<Animator>("Animator", &Animator::Describe);
}

Animator::~Animator() = default;

void Animator::OnEnable() {
    _system = &AnimatorSystem::Of(GetWorld());
    _system->Add(*this);
}

void Animator::OnDisable() {
    // _system is null until the first OnEnable. _serial is left alone, so state, time and a
    // pending enter survive until the component is enabled again.
    if (_system) _system->Remove(*this);
}

// Logs each distinct message once per animator, because the same lookup can fail again on every
// frame. _warnings is mutable so that the const getters can report too.
void Animator::Warn(const std::string& message) const {
    if (std::find(_warnings.begin(), _warnings.end(), message) != _warnings.end()) return;
    _warnings.push_back(message);
    Log::Warning("Animator on '" + GetGameObject().GetPath() + "': " + message);
}

// ---------------------------------------------------------------- controller and parameters

void Animator::Sync() {
    // The order matters: Restore needs the old bindings to put the old values back before Bind
    // records initial values for the new controller, and Reset fills _values before the OnCreated
    // hooks in MakeBehaviours may set parameters.
    if (controller == _active) return;
    Restore();
    _active = controller;
    Reset();
    MakeBehaviours();
}

// Raising _serial makes a step that is still running see itself as interrupted. The exit hooks of
// the state being dropped do not run. Without a controller _state stays -1, which Advance takes as
// nothing to do.
void Animator::Reset() {
    ++_serial;
    _values.clear();
    _state = -1;
    _entered = false;
    if (!_active) return;
    // All parameter types share one float array, in the controller's order; bools and triggers are
    // stored as 0 or 1.
    for (const AnimatorParameter& p : _active->Parameters()) _values.push_back(p.defaultValue);
    _state = _active->DefaultState();
    _time = 0.0;
    _inclusiveStart = true;
    _resumePass = -1;
    _enterPending = true;
}

void Animator::MakeBehaviours() {
    // Behaviours may be running (one of them may have changed the controller): free them later.
    for (auto& list : _behaviours) _retired.push_back(std::move(list));
    _behaviours.clear();
    if (!_active) return;
    const AnimatorController* made = _active.get();
    for (const AnimatorState& s : _active->States()) {
        // A state without behaviours still gets an empty list, so a state index is also a valid
        // index into _behaviours.
        auto& list = _behaviours.emplace_back();
        for (const Json& entry : s.behaviours) {
            LoadContext ctx("behaviour of state " + s.name);
            try {
                list.push_back(StateBehaviours::Create(entry, ctx));
            } catch (const LoadError& e) {
                Warn(e.what());
            }
        }
    }
    // The hooks run in a second pass, once every state has its list, because OnCreated may already
    // call Play or a setter on this animator.
    for (auto& list : _behaviours)
        for (auto& b : list) {
            b->OnCreated(*this);
            // By now a nested Sync has replaced _behaviours, so going on would use references into
            // lists that were moved away.
            if (_active.get() != made) return;  // it swapped the controller: these behaviours are retired
        }
}

// Turns an id into an index, or -1 with a warning when the id is unknown or has another type. It
// searches controller, not _active, so the index fits _values just when the two are the same; the
// setters call Sync first and the getters compare the pointers.
int Animator::Parameter(int id, AnimatorParameterType type, const char* what) const {
    const AnimatorController* c = controller.get();
    if (!c) return -1;
    const int index = c->FindParameter(id);
    if (index < 0) {
        Warn(std::string("no ") + what + " parameter with id " + std::to_string(id));
        return -1;
    }
    if (c->Parameters()[index].type != type) {
        Warn("parameter '" + c->Parameters()[index].name + "' is not a " + what);
        return -1;
    }
    return index;
}

void Animator::SetTrigger(int id) {
    // A newly assigned controller must become active before the write. Otherwise the value would
    // land in the old controller's array and be cleared by the next Reset.
    Sync();
    if (int i = Parameter(id, AnimatorParameterType::Trigger, "trigger"); i >= 0) _values[i] = 1.0f;
}
void Animator::ResetTrigger(int id) {
    Sync();
    if (int i = Parameter(id, AnimatorParameterType::Trigger, "trigger"); i >= 0) _values[i] = 0.0f;
}
void Animator::SetBool(int id, bool value) {
    Sync();
    if (int i = Parameter(id, AnimatorParameterType::Bool, "bool"); i >= 0) _values[i] = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    Sync();
    if (int i = Parameter(id, AnimatorParameterType::Int, "int"); i >= 0)
        _values[i] = static_cast<float>(value);
}
void Animator::SetFloat(int id, float value) {
    Sync();
    if (int i = Parameter(id, AnimatorParameterType::Float, "float"); i >= 0) _values[i] = value;
}

// Getters read the defaults of a controller that was assigned but not yet started.
bool Animator::GetBool(int id) const {
    // A const getter cannot call Sync, so it has to choose the source itself: _values belongs to
    // _active, and its length and order may not match a controller that is still waiting.
    const int i = Parameter(id, AnimatorParameterType::Bool, "bool");
    if (i < 0) return false;
    return (controller == _active ? _values[i] : controller->Parameters()[i].defaultValue) != 0.0f;
}
int Animator::GetInteger(int id) const {
    const int i = Parameter(id, AnimatorParameterType::Int, "int");
    if (i < 0) return 0;
    return static_cast<int>(controller == _active ? _values[i] : controller->Parameters()[i].defaultValue);
}
float Animator::GetFloat(int id) const {
    const int i = Parameter(id, AnimatorParameterType::Float, "float");
    if (i < 0) return 0.0f;
    return controller == _active ? _values[i] : controller->Parameters()[i].defaultValue;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller && controller->FindParameter(StringToHash(name)) >= 0;
}

// ---------------------------------------------------------------- states

void Animator::Play(std::string_view stateName, float normalizedTime) {
    Sync();
    if (!_active) return;
    const int index = _active->FindState(StringToHash(stateName));
    if (index < 0) {
        Warn("no state named '" + std::string(stateName) + "'");
        return;
    }
    // Stops a step that is running, and lets a nested Play made by an exit hook win: Exit then
    // reports a changed serial and this older call gives up. A state that was not entered yet gets
    // no exit hook, so two Play calls in a row leave just one pending enter.
    const uint64_t serial = ++_serial;
    if (_entered && !Exit(serial)) return;
    _state = index;
    // Normalized time becomes seconds: 0.5 in a state of length 2 starts at 1.0. Negative input
    // counts as 0.
    _time = std::max(0.0f, normalizedTime) * _active->States()[index].Length();
    _inclusiveStart = true;
    _resumePass = -1;
    _enterPending = true;
}

// Puts back the animated values and drops the bindings, so the next step records initial values
// afresh. The behaviours are kept, and no exit hooks run.
void Animator::Rebind() {
    Sync();
    Restore();
    Reset();
}

AnimatorStateInfo Animator::Info(int state, double time) const {
    AnimatorStateInfo info;
    if (!_active || state < 0) return info;
    const AnimatorState& s = _active->States()[state];
    info.name = s.name;
    info.nameHash = s.hash;
    info.length = s.Length();
    info.loop = s.Loops();
    // Not wrapped for loops: time 5 in a state of length 2 gives 2.5, the middle of the third
    // pass.
    info.normalizedTime = static_cast<float>(time / info.length);
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    if (controller != _active) {
        AnimatorStateInfo info;
        // The assigned controller has not started, so this describes the default state that the
        // next step will begin in. A controller that was set to null gives the empty info.
        if (controller) {
            const AnimatorState& s = controller->States()[controller->DefaultState()];
            info.name = s.name;
            info.nameHash = s.hash;
            info.length = s.Length();
            info.loop = s.Loops();
        }
        return info;
    }
    return Info(_state, _time);
}

bool Animator::IsInState(std::string_view stateName) const {
    // Without a controller the info is empty and its hash says nothing, hence the extra test.
    return GetCurrentStateInfo().nameHash == StringToHash(stateName) && controller;
}

// Asked after each call into foreign code. It is true after Play or Reset, after the component was
// disabled, and after a controller was assigned that Sync has not adopted yet.
bool Animator::Interrupted(uint64_t serial) const {
    return _serial != serial || !IsActiveAndEnabled() || controller != _active;
}

bool Animator::Enter(uint64_t serial) {
    // The flags change before the hooks run, so a hook that calls Play finds the state entered and
    // it gets its exit hooks.
    _enterPending = false;
    _entered = true;
    const int state = _state;
    for (auto& b : _behaviours[state]) {
        b->OnStateEnter(*this, Info(state, _time));
        // Has to come before the loop moves on, since a hook that swapped the controller may have
        // emptied _behaviours.
        if (Interrupted(serial)) return false;
    }
    return true;
}

bool Animator::Exit(uint64_t serial) {
    _entered = false;
    const int state = _state;
    for (auto& b : _behaviours[state]) {
        b->OnStateExit(*this, Info(state, _time));
        // Unlike Interrupted, this ignores a disabled component: once the old state has been left,
        // the caller still moves to the new one instead of staying in a state that already ran its
        // exit hooks.
        if (_serial != serial || controller != _active) return false;
    }
    return true;
}

// All conditions must hold. An empty list holds too, which is how a transition with just an exit
// time fires.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const float v = _values[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0.0f;
                break;
            case ConditionMode::IfNot:
                ok = v == 0.0f;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Transitions that may fire at the current time: condition-only ones, and exit-time ones whose time lies
// behind (a looping state's exit below 1 only counts at the moment of passing it, see NextExitCrossing).
const AnimatorTransition* Animator::ReadyTransition() const {
    const auto& all = _active->Transitions();
    // Any-state transitions come before the state's own. Within each list the first match in file
    // order wins.
    for (int i : _active->AnyStateTransitions()) {
        const AnimatorTransition& t = all[i];
        if (t.to == _state && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t)) return &t;
    }
    const AnimatorState& s = _active->States()[_state];
    for (int i : s.transitions) {
        const AnimatorTransition& t = all[i];
        if (t.hasExitTime) {
            if (s.Loops() && t.exitTime < 1.0f) continue;
            // Exit time 1.5 in a state of length 2 is ready from time 3.0 on and stays ready in
            // later steps until its conditions hold.
            if (_time < static_cast<double>(t.exitTime) * s.Length()) continue;
        }
        if (ConditionsHold(t)) return &t;
    }
    return nullptr;
}

// The earliest exit time passed in (from, to] ([from, to] on a state's first step).
const AnimatorTransition* Animator::NextExitCrossing(double from, double to, double& at) const {
    const AnimatorState& s = _active->States()[_state];
    const double length = s.Length();
    const AnimatorTransition* best = nullptr;
    for (int i : s.transitions) {
        const AnimatorTransition& t = _active->Transitions()[i];
        if (!t.hasExitTime) continue;
        const double e = t.exitTime;
        double x;
        if (s.Loops() && e < 1.0) {
            // k is the first pass whose exit lies at or after from. With length 2 and exit time
            // 0.25 the exits are 0.5, 2.5, 4.5: from 1.0 gives k = ceil(0.25) = 1 and x = 2.5.
            double k = std::max(0.0, std::ceil((from - e * length) / length));
            x = (k + e) * length;
            // An exit exactly at from was handled by the step that ended there, so the next pass
            // counts: from 2.5 moves on to 4.5. The x < from part covers rounding.
            if (x < from || (x == from && !_inclusiveStart)) x += length;
        } else {
            x = e * length;
            // This exit happens once and not per pass, so when it lies behind there is no later
            // one to look for.
            if (x < from || (x == from && !_inclusiveStart)) continue;
        }
        if (x > to) continue;
        if (!best || x < at) {
            best = &t;
            // Written just when a crossing is found; Advance presets it with the end of the step.
            // Conditions are not tested here but by the caller, after the events up to this time
            // have fired.
            at = x;
        }
    }
    return best;
}

bool Animator::Take(const AnimatorTransition& t, uint64_t serial) {
    // Triggers are used up before any hook runs, so one that an exit or enter hook sets again
    // stays set for a later transition.
    for (const AnimatorCondition& c : t.conditions)
        if (_active->Parameters()[c.parameter].type == AnimatorParameterType::Trigger)
            _values[c.parameter] = 0.0f;
    // When this fails the controller may have been swapped and t may refer to freed data, so
    // nothing may read t afterwards.
    if (_entered && !Exit(serial)) return false;
    _state = t.to;
    _time = 0.0;
    _inclusiveStart = true;
    _resumePass = -1;
    return Enter(serial);
}

// ---------------------------------------------------------------- events

void Animator::Dispatch(const AnimationEvent& e) {
    // Collected before the first call, so a handler that adds or removes components does not
    // disturb the walk over the component list.
    std::vector<AnimationEventReceiver*> receivers;
    for (const auto& c : GetGameObject().GetComponents())
        if (c->IsAlive() && c->IsEnabled())
            if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.push_back(r);
    bool handled = false;
    // The |= does not short-circuit: every receiver gets the event even after one has handled it.
    for (AnimationEventReceiver* r : receivers) handled |= r->ReceiveAnimationEvent(e);
    if (!handled) Warn("no receiver for animation event '" + e.functionName + "'");
}

bool Animator::FireEvents(double from, double to, uint64_t serial) {
    const AnimationClip* clip = _active->States()[_state].clip.get();
    if (!clip || clip->Events().empty() || to < from) return true;
    const AnimatorState& s = _active->States()[_state];
    const double length = s.Length();
    const bool loops = s.Loops();
    // Passes are counted from time 0. With length 2 and an event at 0.5, moving from 1.5 to 4.6
    // covers passes 0 to 2 and fires at 2.5 and 4.5.
    const long firstPass = loops ? static_cast<long>(std::floor(from / length)) : 0;
    const long lastPass = loops ? static_cast<long>(std::floor(to / length)) : 0;
    const auto& events = clip->Events();
    for (long pass = firstPass; pass <= lastPass; ++pass) {
        const double base = static_cast<double>(pass) * length;
        for (size_t i = 0; i < events.size(); ++i) {
            const double at = base + events[i].time;
            // Leaving the pass here relies on the clip's events being sorted by time.
            if (at > to) break;
            if (at < from) continue;
            if (at == from) {
                // The previous step included its own end, so an event exactly at from has fired
                // already unless this is a first step or a resumed one.
                if (!_inclusiveStart) continue;
                // Resuming at an event's time: the ones before it at that time already fired.
                if (_resumePass > pass || (_resumePass == pass && _resumeEvent >= static_cast<int>(i)))
                    continue;
            }
            // Handlers that ask for the current state see the time of the event, not the end of
            // the step.
            _time = at;
            Dispatch(events[i]);
            if (Interrupted(serial)) {
                // The handler paused the animator without changing its state. The next step starts
                // at this time inclusively: of three events at 1.0, if the second one paused, the
                // first two are skipped and the third fires. The rest of the interrupted step's
                // time is dropped.
                if (_serial == serial && _time == at) {
                    _inclusiveStart = true;
                    _resumePass = pass;
                    _resumeEvent = static_cast<int>(i);
                }
                return false;
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------- stepping

void Animator::Advance(float seconds) {
    Sync();
    if (!_active || _state < 0) return;
    // Behaviours replaced earlier are freed here at the start of a step, not at the swap, when one
    // of them could still be on the call stack.
    _retired.clear();
    Bind();
    // Taken after Sync, because adopting a controller raises _serial itself.
    const uint64_t serial = _serial;
    if (_enterPending && !Enter(serial)) return;

    // A step of zero seconds still enters the state, tests transitions, fires events at the start
    // time and writes the pose.
    double remaining = std::max(0.0f, seconds) * std::max(0.0f, speed);
    int transitions = 0;
    while (true) {
        // Whatever is ready at the current time goes first and uses up no time, so several states
        // can be passed in one step.
        if (const AnimatorTransition* t = ReadyTransition()) {
            if (++transitions > kMaxTransitionsPerStep) {
                Warn("states transition into each other without end; stopping this step");
                break;
            }
            if (!Take(*t, serial)) return;
            continue;
        }
        const double stateDelta = remaining * _active->States()[_state].speed;
        const double from = _time, to = _time + stateDelta;
        double crossingAt = to;
        const AnimatorTransition* crossing = NextExitCrossing(from, to, crossingAt);
        // Runs up to and including the crossing, so an event at the exit time still belongs to the
        // state being left.
        if (!FireEvents(from, crossingAt, serial)) return;
        _time = crossingAt;
        // From here on the current time counts as handled. Without this the same crossing would be
        // found again and the loop would not move on.
        _inclusiveStart = false;
        _resumePass = -1;
        if (!crossing) break;
        // Converts the unused part back from state time. With 1.0 remaining and state speed 2,
        // stateDelta is 2; a crossing 0.5 after from leaves 1.0 * 1.5 / 2 = 0.75. A state speed of
        // 0 would divide by zero, hence the test.
        remaining = stateDelta > 0.0 ? remaining * (to - crossingAt) / stateDelta : 0.0;
        if (ConditionsHold(*crossing)) {
            if (++transitions > kMaxTransitionsPerStep) {
                Warn("states transition into each other without end; stopping this step");
                break;
            }
            if (!Take(*crossing, serial)) return;
        }
    }
    ApplyPose();
    // Update hooks run once per step, for the state it ended in, and after the pose was written so
    // that they can adjust it.
    const int state = _state;
    for (auto& b : _behaviours[state]) {
        b->OnStateUpdate(*this, Info(state, _time));
        if (Interrupted(serial)) return;
    }
}

// ---------------------------------------------------------------- bindings and pose

void Animator::Bind() {
    // Done once per controller or Rebind, before the first pose is written, so the recorded
    // initial values are the ones from before the animation.
    if (_bound) return;
    _bound = true;
    _bindings.clear();
    _trackBindings.clear();
    for (const AnimatorState& s : _active->States()) {
        // Added before the clip test, so a state without a clip still has its row.
        auto& map = _trackBindings.emplace_back();
        if (!s.clip) continue;
        for (const ClipTrack& track : s.clip->Tracks()) {
            int index = -1;
            // Tracks of different states that drive the same property share one binding and so one
            // initial value, which Restore writes back once.
            for (size_t i = 0; i < _bindings.size(); ++i) {
                const Binding& b = _bindings[i];
                if (b.path == track.path && b.property == track.property && b.component == track.component &&
                    b.field == track.field)
                    index = static_cast<int>(i);
            }
            if (index < 0) {
                index = static_cast<int>(_bindings.size());
                Binding& b = _bindings.emplace_back();
                b.path = track.path;
                b.property = track.property;
                b.component = track.component;
                b.field = track.field;
                GameObject* object = track.path.empty() ? &GetGameObject() : GetGameObject().Find(track.path);
                if (!object) {
                    // The binding stays in the list with ok false: later tracks find it and do not
                    // repeat the search, and ApplyPose and Restore skip it.
                    Warn("clip '" + s.clip->Name() + "': no object at path '" + track.path + "'");
                } else {
                    b.object = object;
                    Transform& tr = object->GetTransform();
                    switch (track.property) {
                        case ClipProperty::Position:
                            b.initialVector = tr.GetLocalPosition();
                            b.ok = true;
                            break;
                        case ClipProperty::Rotation:
                            b.initialRotation = tr.GetLocalRotation();
                            b.ok = true;
                            break;
                        case ClipProperty::Scale:
                            b.initialVector = tr.GetLocalScale();
                            b.ok = true;
                            break;
                        case ClipProperty::Active:
                            b.initialValue = object->ActiveSelf() ? 1.0f : 0.0f;
                            b.ok = true;
                            break;
                        case ClipProperty::Float: {
                            Component* target = nullptr;
                            std::string error;
                            if (AnimatedProperties::Resolve(*object, track.component, track.field, target,
                                                            b.accessor, error)) {
                                b.target = target;
                                b.initialValue = b.accessor.get(*target);
                                b.ok = true;
                            } else {
                                Warn("clip '" + s.clip->Name() + "', object '" + track.path + "': " + error);
                            }
                            break;
                        }
                    }
                }
            }
            map.push_back(index);
        }
    }
}

// Objects and components that are gone are skipped. Clearing _bound makes the next Advance bind
// again; before the first step the list is empty and nothing happens.
void Animator::Restore() {
    for (Binding& b : _bindings) {
        if (!b.ok) continue;
        GameObject* object = b.object.Get();
        if (!object) continue;
        Transform& tr = object->GetTransform();
        switch (b.property) {
            case ClipProperty::Position:
                tr.SetLocalPosition(b.initialVector);
                break;
            case ClipProperty::Rotation:
                tr.SetLocalRotation(b.initialRotation);
                break;
            case ClipProperty::Scale:
                tr.SetLocalScale(b.initialVector);
                break;
            case ClipProperty::Active:
                object->SetActive(b.initialValue != 0.0f);
                break;
            case ClipProperty::Float:
                if (Component* c = b.target.Get()) b.accessor.set(*c, b.initialValue);
                break;
        }
    }
    _bindings.clear();
    _trackBindings.clear();
    _bound = false;
}

void Animator::ApplyPose() {
    const AnimatorState& s = _active->States()[_state];
    if (!s.clip) return;
    const float length = s.clip->Length();
    float t = 0.0f;
    // A loop wraps (time 4.6 in a clip of length 2 samples 0.6), other states hold their last
    // frame. A clip of length 0 samples at 0 and keeps fmod away from a zero divisor.
    if (length > 0.0f)
        t = s.Loops() ? static_cast<float>(std::fmod(_time, static_cast<double>(length)))
                      : static_cast<float>(std::min<double>(_time, length));
    const auto& tracks = s.clip->Tracks();
    const auto& map = _trackBindings[_state];
    for (size_t i = 0; i < tracks.size(); ++i) {
        Binding& b = _bindings[map[i]];
        if (!b.ok) continue;
        GameObject* object = b.object.Get();
        if (!object) continue;
        const ClipTrack& track = tracks[i];
        auto vec = [&] {
            return glm::vec3(track.curves[0].Evaluate(t), track.curves[1].Evaluate(t),
                             track.curves[2].Evaluate(t));
        };
        Transform& tr = object->GetTransform();
        switch (track.property) {
            case ClipProperty::Position:
                tr.SetLocalPosition(vec());
                break;
            case ClipProperty::Rotation:
                tr.SetLocalRotation(Transform::FromEuler(vec()));
                break;
            case ClipProperty::Scale:
                tr.SetLocalScale(vec());
                break;
            case ClipProperty::Active: {
                const bool active = track.curves[0].Evaluate(t) >= 0.5f;
                if (object->ActiveSelf() != active) object->SetActive(active);
                break;
            }
            case ClipProperty::Float: {
                Component* c = b.target.Get();
                const float v = track.curves[0].Evaluate(t);
                // Written when the sampled value changes, or the first time after binding. While a
                // curve stays constant, a value that other code gives the field is left alone,
                // unlike position, rotation and scale, which are written on every step.
                if (c && (!b.written || v != b.lastWritten)) {
                    b.accessor.set(*c, v);
                    b.lastWritten = v;
                    b.written = true;
                }
                break;
            }
        }
    }
}

}  // namespace Engine
