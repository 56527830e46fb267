#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

TweenManager::TweenManager() : _registry(std::make_shared<detail::TweenRegistry>()) {}

// Handles hold the registry weakly, so they go quiet the moment it dies with the manager.
TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Of(World& world) {
    if (TweenManager* existing = world.GetSystem<TweenManager>()) return *existing;
    return world.AddSystem<TweenManager>();
}

detail::TweenCore& TweenManager::Add(std::unique_ptr<detail::TweenCore> tween, float duration) {
    tween->duration = std::max(0.0f, duration);
    return _registry->Add(std::move(tween));
}

Tween TweenManager::Rotate(std::function<glm::quat()> getter, std::function<void(const glm::quat&)> setter,
                           const glm::vec3& endEuler, float duration, RotateMode mode) {
    auto tween = std::make_unique<detail::RotateTween>(std::move(getter), std::move(setter), endEuler, mode);
    return Tween(_registry, Add(std::move(tween), duration));
}

Sequence TweenManager::NewSequence() {
    auto& core = _registry->Add(std::make_unique<detail::SequenceCore>());
    return Sequence(_registry, core);
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> fn) {
    Tween call(_registry, Add(std::make_unique<detail::TweenCore>(), seconds));
    call.OnComplete(std::move(fn));
    return call;
}

void TweenManager::Tick(float scaledDeltaTime, float unscaledDeltaTime) {
    detail::BusyScope busy(_registry);
    auto& roots = _registry->roots;
    // By index and up to the count at the start: callbacks may append tweens (they start next tick).
    // Kept tweens that are paused or complete do nothing when advanced: they cost nothing per tick. Their links
    // are looked at every kIdleLinkSweepTicks ticks (freeing those of destroyed objects) and by their handles.
    constexpr uint32_t kIdleLinkSweepTicks = 32;
    const bool sweep = ++_ticks % kIdleLinkSweepTicks == 0;
    const size_t count = roots.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = roots[i];
        if (t->killed || t->parent) continue;
        if (!sweep && (!t->playing || t->complete)) continue;
        if (t->linkId) {
            const Object* linked = Object::FindById(t->linkId);
            if (!linked || !linked->IsAlive()) {
                t->Kill();
                continue;
            }
        }
        t->Advance(t->unscaled ? unscaledDeltaTime : scaledDeltaTime);
    }
}

void TweenManager::AfterUpdate(World&, const Time& time) {
    Tick(time.deltaTime, time.unscaledDeltaTime);
}

template <class Match, class Action>
int TweenManager::ForEach(Match&& match, Action&& action) {
    detail::BusyScope busy(_registry);
    int n = 0;
    auto& roots = _registry->roots;
    const size_t count = roots.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = roots[i];
        if (t->killed || t->parent || !match(*t)) continue;
        action(*t);
        ++n;
    }
    return n;
}

namespace {
void KillOne(detail::TweenCore& t, bool complete) {
    if (complete) t.Complete(false);
    t.Kill();
}
}  // namespace

int TweenManager::Kill(const void* target, bool complete) {
    return ForEach([&](const detail::TweenCore& t) { return t.target == target; },
                   [&](detail::TweenCore& t) { KillOne(t, complete); });
}

int TweenManager::KillById(const void* target, std::string_view id, bool complete) {
    return ForEach([&](const detail::TweenCore& t) { return t.target == target && t.id == id; },
                   [&](detail::TweenCore& t) { KillOne(t, complete); });
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return ForEach([&](const detail::TweenCore& t) { return t.id == id; },
                   [&](detail::TweenCore& t) { KillOne(t, complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEach([](const detail::TweenCore&) { return true; },
                   [&](detail::TweenCore& t) { KillOne(t, complete); });
}

int TweenManager::Pause(const void* target) {
    return ForEach([&](const detail::TweenCore& t) { return t.target == target; },
                   [](detail::TweenCore& t) { t.playing = false; });
}

int TweenManager::Play(const void* target) {
    return ForEach([&](const detail::TweenCore& t) { return t.target == target && !t.complete; },
                   [](detail::TweenCore& t) { t.playing = true; });
}

bool TweenManager::IsTweening(const void* target, std::string_view id) const {
    for (const detail::TweenCore* t : _registry->roots)
        if (!t->killed && !t->parent && t->target == target && (id.empty() || t->id == id) && t->playing &&
            !t->complete)
            return true;
    return false;
}

int TweenManager::Count() const {
    return static_cast<int>(
        std::count_if(_registry->roots.begin(), _registry->roots.end(),
                      [](const detail::TweenCore* t) { return !t->killed && !t->parent; }));
}

}  // namespace Engine
