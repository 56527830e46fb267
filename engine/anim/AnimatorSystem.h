// Steps every enabled animator of a world once per frame, after Update and before LateUpdate.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/System.h"

namespace Engine {

class Animator;

/// The world's animation pass. Animators join when enabled and leave when disabled; one enabled during the
/// pass starts with the next frame.
class AnimatorSystem final : public System {
public:
    /// The world's animator system, added on first use.
    static AnimatorSystem& Of(World& world);

    /// After tweens (priority 0), so a tween that sets a parameter is seen in the same frame.
    int Priority() const override { return 100; }
    /// Advances each animator by its clock's frame time.
    void AfterUpdate(World& world, const Time& time) override;

    /// Starts stepping `animator` (no-op when already listed).
    void Add(Animator& animator);
    /// Stops stepping `animator`.
    void Remove(Animator& animator);
    /// Number of animators stepped per frame.
    size_t Count() const;

private:
    std::vector<Animator*> _animators;
    bool _stepping = false;
    bool _dirty = false;
};

}  // namespace Engine
