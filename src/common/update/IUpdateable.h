// Something that receives a per-frame call from a dispatcher without being a scene component itself.
#pragma once

namespace Corvane::Common {

/// A listener of UpdateManager or LateUpdateManager.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    /// Called once per dispatch.
    virtual void UpdateCallback() = 0;
};

}  // namespace Corvane::Common
