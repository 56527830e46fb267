// The world's virtual cameras and brains: keeps the enabled cameras with their recency, runs the brains
// after LateUpdate.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/System.h"

namespace Engine {

class CameraBrain;
class VirtualCamera;

/// Added to a world when its first virtual camera or brain is enabled.
class VirtualCameraSystem final : public System {
public:
    /// The world's system, added on first use.
    static VirtualCameraSystem& Of(World& world);

    /// Updates every enabled brain, after the components' LateUpdate (rigs have placed their targets).
    void AfterLateUpdate(World& world) override;

    /// The camera a brain should show: highest priority, then most recent; nullptr when none is enabled.
    VirtualCamera* Best() const;
    /// Enabled cameras (in no particular order).
    const std::vector<VirtualCamera*>& Cameras() const { return _cameras; }
    /// Enabled brains.
    const std::vector<CameraBrain*>& Brains() const { return _brains; }

    /// Lists an enabled camera and makes it the most recent.
    void Add(VirtualCamera& camera);
    /// Unlists a camera.
    void Remove(VirtualCamera& camera);
    /// Lists an enabled brain.
    void Add(CameraBrain& brain);
    /// Unlists a brain.
    void Remove(CameraBrain& brain);
    /// A recency stamp larger than every one given before.
    uint64_t NextOrder() { return ++_order; }

private:
    std::vector<VirtualCamera*> _cameras;
    std::vector<CameraBrain*> _brains;
    uint64_t _order = 0;
};

}  // namespace Engine
