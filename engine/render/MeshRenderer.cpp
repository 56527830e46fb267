/*
 * Keeps what one drawn mesh needs: its material, its property overrides and cached world bounds.
 * Enabling puts the component in the registry that the render loop walks, and disabling takes it
 * out through the slot index it was given. The loop reads the bounds for culling and the
 * instanceable flag for batching.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Registry.h"

namespace Engine {

Material& MeshRenderer::GetMaterial() {
    // A material assigned after the copy was made no longer matches `_instance`, so the next call
    // copies that one. Writing the copy back to `sharedMaterial` is what makes drawing use it.
    if (!_instance || _instance != sharedMaterial) {
        _instance = sharedMaterial ? std::make_shared<Material>(*sharedMaterial)
                                   : std::make_shared<Material>(Shader::Find("toon"), "Default");
        sharedMaterial = _instance;
    }
    return *_instance;
}

void MeshRenderer::Awake() {
    if (propertyFloats.empty() && propertyColors.empty()) return;
    // Starting from the current block keeps overrides set before waking, unless an authored one
    // has the same name.
    MaterialPropertyBlock block = _block;
    for (const auto& [name, v] : propertyFloats) block.SetFloat(name, v);
    for (const auto& [name, v] : propertyColors) block.SetVector(name, v);
    SetPropertyBlock(block);
}

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    _block = block;
    _blockInstanceable = true;
    for (const PropertyValue& v : _block.Values())
        if (v.id != Material::ColorID() && v.id != Material::FrameID()) _blockInstanceable = false;
}

void MeshRenderer::GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }

void MeshRenderer::ClearPropertyBlock() {
    _block.Clear();
    _blockInstanceable = true;
}

const glm::mat4& MeshRenderer::LocalToWorld() const { return GetTransform().GetLocalToWorldMatrix(); }

const Bounds& MeshRenderer::GetBounds() const {
    const uint64_t version = GetTransform().Version();
    const uint32_t meshVersion = mesh ? mesh->Version() : 0;
    // Three keys guard the cache: the transform's version, the mesh pointer and the mesh's own
    // version.
    if (version != _boundsVersion || _boundsMesh != mesh.get() || _boundsMeshVersion != meshVersion) {
        _bounds = mesh ? mesh->GetBounds().Transformed(LocalToWorld()) : Bounds{GetTransform().GetPosition(), {}};
        _boundsVersion = version;
        _boundsMesh = mesh.get();
        _boundsMeshVersion = meshVersion;
    }
    return _bounds;
}

void MeshRenderer::OnEnable() { Registry<MeshRenderer>::Add(this, _slot); }
void MeshRenderer::OnDisable() { Registry<MeshRenderer>::Remove(_slot); }

}  // namespace Engine
