// The world's tween system: creates tweens, sequences and delayed calls, and advances them every frame.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/System.h"
#include "engine/tween/Tween.h"

namespace Engine {

class World;

/// Owns every tween of a world and ticks them after the components' Update (scaled or unscaled time per
/// tween). Callbacks may create, kill, restart or retarget any tween, themselves included, at any point:
/// tweens created during a tick first advance on the next one, and killed ones are freed only when no tween
/// code is running. Start a tween:
///   auto& tweens = TweenManager::Of(GetWorld());
///   tweens.To([this] { return _alpha; }, [this](float a) { SetAlpha(a); }, 1.0f, 0.4f)
///       .SetEase(Ease::OutSine).SetTarget(this).SetLink(*this).OnComplete([this] { OnShown(); });
/// A tween whose functions capture a component must die with it: SetLink(*component), or Kill(this) in
/// OnDestroy. Inside a sequence only the sequence's own link is checked.
///   tweens.DelayedCall(1.0f, [this] { Show(); }).SetTarget(this).SetId("Show");   // KillById(this, "Show")
///   tweens.Kill(this);   // every tween of this object (do it in OnDestroy)
class TweenManager final : public System {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The world's manager, added to the world on first use.
    static TweenManager& Of(World& world);

    /// Tweens what `getter` reads to `end` over `duration` seconds, writing through `setter`. The start is
    /// read when the tween first plays. Value types: float, int, glm::vec2/3/4 (colours), glm::quat.
    template <class Getter, class Setter>
    Tween To(Getter getter, Setter setter, const std::decay_t<std::invoke_result_t<Getter&>>& end,
             float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        auto tween = std::make_unique<detail::ValueTween<T>>(std::move(getter), std::move(setter), end);
        return Tween(_registry, Add(std::move(tween), duration));
    }
    /// Turns an orientation (read and written through the two functions) to the Euler angles `endEuler`
    /// (degrees), the shortest way or through every degree given.
    Tween Rotate(std::function<glm::quat()> getter, std::function<void(const glm::quat&)> setter,
                 const glm::vec3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
    /// An empty sequence, to be filled before it first plays.
    Sequence NewSequence();
    /// Calls `fn` after `seconds` (game time unless SetUpdate(true)); kill it by handle, target or id to
    /// cancel.
    Tween DelayedCall(float seconds, std::function<void()> fn);

    /// Advances every playing tween by its clock's delta.
    void Tick(float scaledDeltaTime, float unscaledDeltaTime);
    /// Ticks after the components' Update.
    void AfterUpdate(World& world, const Time& time) override;

    /// Kills every top-level tween whose target is `target` (jumping them to their end first when
    /// `complete`); returns how many.
    int Kill(const void* target, bool complete = false);
    /// Kills the tweens of `target` that carry `id` (a named delayed call, for instance).
    int KillById(const void* target, std::string_view id, bool complete = false);
    /// Kills every tween that carries `id`, whatever its target.
    int KillById(std::string_view id, bool complete = false);
    /// Kills every tween.
    int KillAll(bool complete = false);
    /// Pauses the tweens of `target`; returns how many.
    int Pause(const void* target);
    /// Resumes the tweens of `target`; returns how many.
    int Play(const void* target);
    /// True when a live tween of `target` is playing (optionally only those carrying `id`).
    bool IsTweening(const void* target, std::string_view id = {}) const;
    /// Number of live top-level tweens (sequences count once).
    int Count() const;

private:
    detail::TweenCore& Add(std::unique_ptr<detail::TweenCore> tween, float duration);
    template <class Match, class Action>
    int ForEach(Match&& match, Action&& action);

    std::shared_ptr<detail::TweenRegistry> _registry;
    uint32_t _ticks = 0;
};

}  // namespace Engine
