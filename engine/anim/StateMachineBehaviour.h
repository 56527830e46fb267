// Behaviours attached to animator states (hooks on enter, update and exit) and the registry that makes
// them from controller files by type name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/FieldCodec.h"
#include "engine/data/Json.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Reflection.h"

namespace Engine {

class Animator;

/// The state a behaviour is called for.
struct AnimatorStateInfo {
    /// State name.
    std::string_view name;
    /// Animator::StringToHash of the name.
    int nameHash = 0;
    /// Time in the state as a multiple of its length (1.5 = one and a half plays).
    float normalizedTime = 0.0f;
    /// Length of one play in seconds.
    float length = 0.0f;
    /// Whether the state's clip loops.
    bool loop = false;
};

/// Base of state behaviours. Each animator gets its own instances, made from the controller's
/// "behaviours" entries. Derive, reflect the fields with BB_REFLECT, and register with BB_STATE_BEHAVIOUR:
///   struct SetRandomInt : Engine::StateMachineBehaviour { int min = 0, max = 1; ... };
///   BB_REFLECT(SetRandomInt) { t.Field("min", &SetRandomInt::min).Field("max", &SetRandomInt::max); }
///   BB_STATE_BEHAVIOUR(SetRandomInt);
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    /// Once, when the animator has made its behaviours (look up parameter ids here).
    virtual void OnCreated(Animator& /*animator*/) {}
    /// The state was entered (its transitions are checked right after, in the same step).
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// Every animator step while the state is current, after the pose is applied.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// The state is being left by a transition or Play.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

/// Makes state behaviours by registered type name.
class StateBehaviours {
public:
    /// Makes one behaviour from its entry {"type": NAME, ...fields}; throws LoadError.
    using Factory =
        std::function<std::unique_ptr<StateMachineBehaviour>(const Json& entry, LoadContext& ctx)>;

    /// Registers T under `name`; its fields are read through T's reflection when T is reflected.
    template <class T>
    static bool Register(const char* name) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T> && std::is_default_constructible_v<T>);
        Add(name, [](const Json& entry, LoadContext& ctx) -> std::unique_ptr<StateMachineBehaviour> {
            auto made = std::make_unique<T>();
            if (const TypeInfo* info = Reflection::Of<T>())
                info->ReadFields(made.get(), entry, ctx, {"type"});
            else if (entry.size() > 1)
                ctx.Fail("this behaviour has no reflected fields");
            return made;
        });
        return true;
    }
    /// Registers a factory under `name` (replacing an earlier one).
    static void Add(std::string name, Factory factory);
    /// Makes the behaviour an entry describes; throws LoadError for an unknown type or bad fields.
    static std::unique_ptr<StateMachineBehaviour> Create(const Json& entry, LoadContext& ctx);
};

}  // namespace Engine

/// Registers a state behaviour type under its unqualified class name (at namespace scope in its .cpp).
#define BB_STATE_BEHAVIOUR(Type) BB_STATE_BEHAVIOUR_IMPL(Type, __COUNTER__)
#define BB_STATE_BEHAVIOUR_IMPL(Type, N) BB_STATE_BEHAVIOUR_IMPL2(Type, N)
#define BB_STATE_BEHAVIOUR_IMPL2(Type, N)                       \
    static const bool bb_state_behaviour_##N [[maybe_unused]] = \
        ::Engine::StateBehaviours::Register<Type>(::Engine::detail::ShortName(#Type))
