// What a body at rest stands on: it tells the bodies resting there when it goes away without moving.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Corvane {

class RestSupport;

/// Something that rests without simulating (a standing knight, a barrel) and must move again when what it
/// stands on goes.
class IRestingOnSupport {
public:
    /// `support` was deactivated or destroyed; it has already forgotten this body.
    virtual void OnSupportLost(RestSupport& support) = 0;

protected:
    ~IRestingOnSupport() = default;
};

/// Put at run time on each object a resting body stands on (and kept there for later rests). A support that
/// starts moving touches what rests on it, which wakes that; one deactivated or destroyed where it lies
/// (destroyed, vanished) tells its resting bodies here instead, so nothing at rest needs a contact or a query
/// kept running to notice.
class RestSupport : public Engine::Component {
public:
    /// Registers `resting` on `support` (adding the component there once); returns it.
    static RestSupport& Hold(Engine::GameObject& support, IRestingOnSupport& resting);
    /// Forgets `resting`.
    void Release(IRestingOnSupport& resting);
    /// Tells every resting body, after forgetting them all.
    void OnDisable() override;

private:
    std::vector<IRestingOnSupport*> _resting;
};

/// The supports one resting body holds: registered together at rest, released together when it moves.
class HeldSupports {
public:
    /// Holds `support` for `resting` (once per object).
    void Hold(Engine::GameObject& support, IRestingOnSupport& resting);
    /// Releases every support held.
    void ReleaseAll(IRestingOnSupport& resting);
    /// Forgets `support` (it let go by itself).
    void Forget(RestSupport& support);
    /// True while at least one support is held.
    bool Any() const { return !_supports.empty(); }

private:
    std::vector<RestSupport*> _supports;
};

}  // namespace Corvane
