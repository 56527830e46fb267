/*
 * Handles what renderers of camera-built triangles share: quads are appended to one indexed vertex
 * list, an unset sharedMaterial falls back to DefaultMaterial, and _slot links the component to
 * its registry entry from enable to disable.
 */
#include "engine/render/DynamicRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Registry.h"

namespace Engine {

void DynamicGeometry::AddQuad(const DynamicVertex& bl, const DynamicVertex& tl, const DynamicVertex& tr,
                              const DynamicVertex& br) {
    // Taken before the insert, so it is the index of bl: with 4 vertices present the triangles are
    // 4, 5, 6 and 4, 6, 7.
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {bl, tl, tr, br});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::shared_ptr<Material> DynamicRenderer::DefaultMaterial() const {
    static std::shared_ptr<Material> fallback = [] {
        auto m = std::make_shared<Material>(Shader::Find("sprite"), "Default-Sprite");
        return m;
    }();
    return fallback;
}

Material& DynamicRenderer::GetMaterial() {
    // The null test covers a renderer with no material at all, where both pointers are equal.
    // Assigning another sharedMaterial later makes the pointers differ, so the next call copies
    // again.
    if (!_instance || _instance != sharedMaterial) {
        _instance = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : *DefaultMaterial());
        sharedMaterial = _instance;
    }
    return *_instance;
}

// Only a raw pointer leaves here, so an override of DefaultMaterial must keep its own reference to
// what it returns.
Material* DynamicRenderer::DrawMaterial() const { return sharedMaterial ? sharedMaterial.get() : DefaultMaterial().get(); }

void DynamicRenderer::OnEnable() { Registry<DynamicRenderer>::Add(this, _slot); }
void DynamicRenderer::OnDisable() { Registry<DynamicRenderer>::Remove(_slot); }

}  // namespace Engine
