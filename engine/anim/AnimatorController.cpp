/*
 * Builds an animator controller from JSON and answers lookups by name hash. FromJson reads
 * parameters, then states, then the default state and the transitions, because the later parts
 * refer to the earlier ones by name and are resolved to indexes while reading. Faults go through
 * the LoadContext, whose nested scopes follow the position in the file, so a controller is
 * returned once all of it has passed the checks. The Animator can therefore use the stored indexes
 * without testing them again. A loader registered at startup connects this to Resources.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/data/AssetJson.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Resources.h"

namespace Engine {
namespace {

// Reads a required, non-empty string. Fail must not return, since the iterator is dereferenced
// right after it.
std::string ReadName(const Json& j, const char* key, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string() || it->get<std::string>().empty())
        ctx.Fail(std::string("needs a \"") + key + "\" name");
    return it->get<std::string>();
}

AnimatorParameterType ReadParameterType(const Json& j, LoadContext& ctx) {
    // The comparison is exact and case-sensitive. A value that is not a string equals none of
    // these and ends in the Fail below, which prints it.
    if (j == "Float") return AnimatorParameterType::Float;
    if (j == "Int") return AnimatorParameterType::Int;
    if (j == "Bool") return AnimatorParameterType::Bool;
    if (j == "Trigger") return AnimatorParameterType::Trigger;
    ctx.Fail("expected Float, Int, Bool or Trigger, got " + j.dump());
}

ConditionMode ReadMode(const Json& j, LoadContext& ctx) {
    static const std::pair<const char*, ConditionMode> modes[] = {
        {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},
        {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
        {"Equals", ConditionMode::Equals},   {"NotEqual", ConditionMode::NotEqual}};
    // A linear search is enough for six names. As with the parameter type, a value that is not a
    // string matches nothing.
    for (const auto& [name, mode] : modes)
        if (j == name) return mode;
    ctx.Fail("expected If, IfNot, Greater, Less, Equals or NotEqual, got " + j.dump());
}

}  // namespace

// Returns the position in _states, which is also the number the Animator uses as its current
// state, or -1. While FromJson is still reading, it sees the states added so far, which is what
// the duplicate check needs.
int AnimatorController::FindState(int hash) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// The index returned here is also the index into the Animator's values, so the order of
// _parameters must not change after loading.
int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, LoadContext& ctx) {
    ctx.CheckKeys(json, {"parameters", "defaultState", "states", "transitions"});
    auto c = std::make_shared<AnimatorController>();

    if (auto params = json.find("parameters"); params != json.end()) {
        LoadContext::Scope s(ctx, "parameters");
        if (!params->is_array()) ctx.Fail("expected an array of parameters");
        for (size_t i = 0; i < params->size(); ++i) {
            // Each scope object adds its step to the position for as long as it lives, so the
            // braces around the smaller blocks decide what a fault message points at.
            LoadContext::Scope is(ctx, i);
            const Json& pj = (*params)[i];
            ctx.CheckKeys(pj, {"name", "type", "default"});
            AnimatorParameter p;
            p.name = ReadName(pj, "name", ctx);
            p.hash = AnimatorHash(p.name);
            // Compared by hash, because all later lookups use the hash: two names that share one
            // could not be told apart.
            if (c->FindParameter(p.hash) >= 0)
                ctx.Fail("a parameter named \"" + p.name + "\" already exists");
            auto type = pj.find("type");
            if (type == pj.end()) ctx.Fail("a parameter needs a \"type\"");
            {
                LoadContext::Scope ts(ctx, "type");
                p.type = ReadParameterType(*type, ctx);
            }
            // Without a default, the initial value of AnimatorParameter stands. Whatever the type,
            // the value is kept as a float: true becomes 1 and an integer 3 becomes 3.0.
            if (auto d = pj.find("default"); d != pj.end()) {
                LoadContext::Scope ds(ctx, "default");
                switch (p.type) {
                    case AnimatorParameterType::Float:
                        if (!d->is_number()) ctx.Fail("expected a number");
                        p.defaultValue = d->get<float>();
                        break;
                    case AnimatorParameterType::Int:
                        // A number written as 3.0 counts as floating point in the JSON library and
                        // is refused here.
                        if (!d->is_number_integer()) ctx.Fail("expected an integer");
                        p.defaultValue = static_cast<float>(d->get<int>());
                        break;
                    case AnimatorParameterType::Bool:
                        if (!d->is_boolean()) ctx.Fail("expected true or false");
                        p.defaultValue = d->get<bool>() ? 1.0f : 0.0f;
                        break;
                    case AnimatorParameterType::Trigger:
                        // A trigger is a momentary signal that starts out unset, so even a default
                        // of false is refused.
                        ctx.Fail("triggers have no default");
                }
            }
            c->_parameters.push_back(std::move(p));
        }
    }

    auto states = json.find("states");
    // At least one state is required, because the Animator begins in the default state as soon as
    // it has a controller.
    if (states == json.end() || !states->is_array() || states->empty())
        ctx.Fail("needs a non-empty \"states\" array");
    {
        LoadContext::Scope s(ctx, "states");
        for (size_t i = 0; i < states->size(); ++i) {
            LoadContext::Scope is(ctx, i);
            const Json& sj = (*states)[i];
            ctx.CheckKeys(sj, {"name", "clip", "speed", "behaviours"});
            AnimatorState st;
            st.name = ReadName(sj, "name", ctx);
            // Transitions use this name as their source for any state, so a real state called the
            // same could not be addressed.
            if (st.name == "Any") ctx.Fail("\"Any\" is reserved for any-state transitions");
            st.hash = AnimatorHash(st.name);
            if (c->FindState(st.hash) >= 0) ctx.Fail("a state named \"" + st.name + "\" already exists");
            // A null clip is the same as none: the state has no tracks or events but still takes
            // part in transitions.
            if (auto clip = sj.find("clip"); clip != sj.end() && !clip->is_null()) {
                LoadContext::Scope cs(ctx, "clip");
                if (clip->is_string()) {
                    try {
                        st.clip = Resources::LoadOrThrow<AnimationClip>(clip->get<std::string>());
                    } catch (const LoadError& e) {
                        // Reported again through this context, so the message names the place in
                        // the controller that asked for the clip as well as the cause.
                        ctx.Fail("cannot load clip " + clip->dump() + ": " + e.what());
                    }
                } else if (clip->is_object()) {
                    st.clip = AnimationClip::FromJson(*clip, ctx);
                    // An inline clip has no asset path to be known by; the state's name identifies
                    // it in the Animator's warnings.
                    st.clip->SetName(st.name);
                } else {
                    ctx.Fail("expected a clip asset path or an inline clip object");
                }
            }
            if (auto speed = sj.find("speed"); speed != sj.end()) {
                LoadContext::Scope ss(ctx, "speed");
                // The type test comes first, so the conversion is not tried on something that is
                // no number. Speed 0 is allowed and holds the state's time still.
                if (!speed->is_number() || speed->get<float>() < 0.0f) ctx.Fail("expected a speed >= 0");
                st.speed = speed->get<float>();
            }
            if (auto behaviours = sj.find("behaviours"); behaviours != sj.end()) {
                LoadContext::Scope bs(ctx, "behaviours");
                if (!behaviours->is_array()) ctx.Fail("expected an array of behaviours");
                for (size_t b = 0; b < behaviours->size(); ++b) {
                    LoadContext::Scope ib(ctx, b);
                    StateBehaviours::Create((*behaviours)[b], ctx);  // faults surface when the file loads
                    // The JSON is kept, not the object just made: a controller can be shared, and
                    // each Animator creates its own instances from this entry.
                    st.behaviours.push_back((*behaviours)[b]);
                }
            }
            c->_states.push_back(std::move(st));
        }
    }

    if (auto d = json.find("defaultState"); d != json.end()) {
        LoadContext::Scope s(ctx, "defaultState");
        if (!d->is_string()) ctx.Fail("expected a state name");
        // Needs the finished state list, wherever the key stands in the file.
        c->_defaultState = c->FindState(AnimatorHash(d->get<std::string>()));
        if (c->_defaultState < 0) ctx.Fail("no state named " + d->dump());
    }

    if (auto transitions = json.find("transitions"); transitions != json.end()) {
        LoadContext::Scope s(ctx, "transitions");
        if (!transitions->is_array()) ctx.Fail("expected an array of transitions");
        for (size_t i = 0; i < transitions->size(); ++i) {
            LoadContext::Scope is(ctx, i);
            const Json& tj = (*transitions)[i];
            ctx.CheckKeys(tj, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"});
            AnimatorTransition t;
            const std::string from = ReadName(tj, "from", ctx);
            const std::string to = ReadName(tj, "to", ctx);
            t.from = from == "Any" ? AnimatorTransition::kAnyState : c->FindState(AnimatorHash(from));
            // The name is tested as well, so a source of Any cannot be mistaken for a failed
            // lookup.
            if (t.from == -1 && from != "Any") ctx.Fail("no state named \"" + from + "\"");
            t.to = c->FindState(AnimatorHash(to));
            if (t.to < 0) ctx.Fail("no state named \"" + to + "\"");
            if (auto e = tj.find("exitTime"); e != tj.end()) {
                LoadContext::Scope es(ctx, "exitTime");
                if (!e->is_number() || e->get<float>() < 0.0f) ctx.Fail("expected a normalized time >= 0");
                // An exit time is a multiple of the source state's length, and an any-state
                // transition has no single source to measure.
                if (t.from == AnimatorTransition::kAnyState)
                    ctx.Fail("any-state transitions have no exit time");
                t.hasExitTime = true;
                t.exitTime = e->get<float>();
            }
            if (auto self = tj.find("canTransitionToSelf"); self != tj.end()) {
                LoadContext::Scope ss(ctx, "canTransitionToSelf");
                if (!self->is_boolean()) ctx.Fail("expected true or false");
                t.canTransitionToSelf = self->get<bool>();
            }
            if (auto conds = tj.find("conditions"); conds != tj.end()) {
                LoadContext::Scope cs(ctx, "conditions");
                if (!conds->is_array()) ctx.Fail("expected an array of conditions");
                for (size_t k = 0; k < conds->size(); ++k) {
                    LoadContext::Scope ks(ctx, k);
                    const Json& cj = (*conds)[k];
                    ctx.CheckKeys(cj, {"parameter", "mode", "value"});
                    AnimatorCondition cond;
                    const std::string name = ReadName(cj, "parameter", ctx);
                    cond.parameter = c->FindParameter(AnimatorHash(name));
                    // Past this test the index is valid, which ConditionsHold relies on when it
                    // reads the value directly.
                    if (cond.parameter < 0) ctx.Fail("no parameter named \"" + name + "\"");
                    const AnimatorParameterType type = c->_parameters[cond.parameter].type;
                    const bool numeric =
                        type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
                    // A bool or trigger may leave the mode out and keeps the one AnimatorCondition
                    // starts with; a number has no sensible default comparison.
                    if (auto m = cj.find("mode"); m != cj.end()) {
                        LoadContext::Scope ms(ctx, "mode");
                        cond.mode = ReadMode(*m, ctx);
                    } else if (numeric) {
                        ctx.Fail("a condition on a number needs a \"mode\"");
                    }
                    const bool modeNumeric =
                        cond.mode != ConditionMode::If && cond.mode != ConditionMode::IfNot;
                    // Both sides must agree: a Bool with Greater is refused, and so is an Int with
                    // If.
                    if (numeric != modeNumeric) ctx.Fail("mode does not fit the parameter's type");
                    // A transition clears its triggers when it is taken, so a trigger can be
                    // waited for but not tested for being unset.
                    if (type == AnimatorParameterType::Trigger && cond.mode != ConditionMode::If)
                        ctx.Fail("a trigger condition can only be If");
                    // Equality on floats would depend on rounding, so just the ordered comparisons
                    // remain.
                    if (type == AnimatorParameterType::Float &&
                        (cond.mode == ConditionMode::Equals || cond.mode == ConditionMode::NotEqual))
                        ctx.Fail("float parameters compare with Greater or Less");
                    if (modeNumeric) {
                        auto v = cj.find("value");
                        if (v == cj.end() || !v->is_number())
                            ctx.Fail("a numeric condition needs a \"value\"");
                        // A fraction could not be matched by an int parameter: Equals 2.5 would
                        // never hold.
                        if (type == AnimatorParameterType::Int && !v->is_number_integer())
                            ctx.Fail("an int condition needs an integer \"value\"");
                        cond.threshold = v->get<float>();
                    } else if (cj.contains("value")) {
                        ctx.Fail("only numeric conditions take a \"value\"");
                    }
                    t.conditions.push_back(cond);
                }
            }
            // With neither, the empty condition list would hold at once and the state would be
            // left as soon as it was entered.
            if (t.conditions.empty() && !t.hasExitTime)
                ctx.Fail("a transition needs conditions or an exit time");
            // Taken before the push below, so it is the position this transition will have. The
            // lists store indexes because growing _transitions moves its elements. They fill in
            // file order, which is the priority in which the Animator tries them.
            const int index = static_cast<int>(c->_transitions.size());
            if (t.from == AnimatorTransition::kAnyState)
                c->_anyState.push_back(index);
            else
                c->_states[t.from].transitions.push_back(index);
            c->_transitions.push_back(std::move(t));
        }
    }
    return c;
}

namespace {
// The initializer runs during static initialization, so the loader is in place before the first
// controller is requested. The context starts with the asset path, which lets messages name the
// file.
[[maybe_unused]] const bool g_controllerLoader = [] {
    Resources::SetLoader<AnimatorController>([](const std::string& assetPath) {
        LoadContext ctx(assetPath);
        return AnimatorController::FromJson(ReadAssetJson(assetPath), ctx);
    });
    return true;
}();
}  // namespace

}  // namespace Engine
