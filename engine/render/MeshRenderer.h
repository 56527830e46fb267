// Draws a mesh with a material at its object's transform; the renderer batches equal mesh/material pairs.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/PropertySheet.h"

namespace Engine {

class Mesh;

/// A mesh renderer. Share one material between many renderers and vary them with property blocks:
/// blocks that set only "_Color" and "_Frame" keep the renderer in the instanced batch.
class MeshRenderer : public Component {
public:
    /// The mesh drawn (nothing is drawn without one).
    std::shared_ptr<Mesh> mesh;
    /// The material, usually shared with other renderers (nothing is drawn without one).
    std::shared_ptr<Material> sharedMaterial;
    /// Authored float overrides (e.g. "_Frame"), put into the property block when the renderer wakes.
    std::map<std::string, float> propertyFloats;
    /// Authored colour/vector overrides (e.g. "_Color"), put into the property block when the renderer wakes.
    std::map<std::string, glm::vec4> propertyColors;

    /// Sets the mesh.
    void SetMesh(std::shared_ptr<Mesh> m) { mesh = std::move(m); }
    /// The mesh drawn.
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    /// The material as shared with other renderers.
    const std::shared_ptr<Material>& GetSharedMaterial() const { return sharedMaterial; }
    /// Shares `material` (nullptr: the renderer draws nothing).
    void SetSharedMaterial(std::shared_ptr<Material> material) { sharedMaterial = std::move(material); }
    /// This renderer's own material: the first call copies the shared one and uses the copy from then on.
    Material& GetMaterial();
    /// Copies `block` as this renderer's overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    /// Copies the current overrides into `out` (empty when none).
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    /// Removes the overrides.
    void ClearPropertyBlock();
    /// True when overrides are set.
    bool HasPropertyBlock() const { return !_block.Empty(); }
    /// The overrides (empty when none).
    const MaterialPropertyBlock& PropertyBlock() const { return _block; }
    /// True when the overrides can ride in the instance data (only "_Color" and/or "_Frame").
    bool BlockIsInstanceable() const { return _blockInstanceable; }
    /// Casts into the shadow map.
    bool castShadows = true;
    /// Receives shadows.
    bool receiveShadows = true;
    /// World-space bounds of the mesh at the current pose.
    const Bounds& GetBounds() const;
    /// Local-to-world matrix used for drawing.
    const glm::mat4& LocalToWorld() const;

    /// Turns the authored property overrides into the property block.
    void Awake() override;
    /// Registers with the renderer.
    void OnEnable() override;
    /// Leaves the renderer.
    void OnDisable() override;

private:
    std::shared_ptr<Material> _instance;  ///< the copy GetMaterial made, while it is still the one in use
    MaterialPropertyBlock _block;
    bool _blockInstanceable = true;
    mutable Bounds _bounds;
    mutable uint64_t _boundsVersion = 0;
    mutable const Mesh* _boundsMesh = nullptr;
    mutable uint32_t _boundsMeshVersion = 0;
    int _slot = -1;
};

}  // namespace Engine
