#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Registry.h"

namespace Engine {

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    _boundsMesh = nullptr;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

Material& MeshRenderer::GetMaterial() {
    if (!_ownsMaterial) {
        _material = _material ? std::make_shared<Material>(*_material)
                              : std::make_shared<Material>(Shader::Find("toon"), "Default");
        _ownsMaterial = true;
    }
    return *_material;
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
    if (version != _boundsVersion || _boundsMesh != _mesh.get()) {
        _bounds = _mesh ? _mesh->GetBounds().Transformed(LocalToWorld()) : Bounds{GetTransform().GetPosition(), {}};
        _boundsVersion = version;
        _boundsMesh = _mesh.get();
    }
    return _bounds;
}

void MeshRenderer::OnEnable() { Registry<MeshRenderer>::Add(this, _slot); }
void MeshRenderer::OnDisable() { Registry<MeshRenderer>::Remove(_slot); }

}  // namespace Engine
