// Base of renderers that rebuild their geometry for each camera (sprites, lines, trails, particles).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

namespace Engine {

class Material;
class Texture;

/// One vertex of camera-built geometry.
struct DynamicVertex {
    glm::vec3 position;  ///< world position
    glm::vec4 color;     ///< vertex colour (multiplies the material colour)
    glm::vec2 uv;        ///< texture coordinate
};

/// Vertices and triangles a dynamic renderer emits for one camera.
struct DynamicGeometry {
    std::vector<DynamicVertex> vertices;  ///< vertices
    std::vector<uint32_t> indices;        ///< three per triangle, clockwise seen from the camera

    /// Adds a quad from four corners given bottom-left, top-left, top-right, bottom-right as seen by the camera.
    void AddQuad(const DynamicVertex& bl, const DynamicVertex& tl, const DynamicVertex& tr, const DynamicVertex& br);
    /// Removes everything.
    void Clear() { vertices.clear(); indices.clear(); }
};

/// What a dynamic renderer needs to face the camera.
struct ViewInfo {
    glm::vec3 position;  ///< camera position
    glm::vec3 right;     ///< camera +X in world space
    glm::vec3 up;        ///< camera +Y
    glm::vec3 forward;   ///< camera +Z (view direction)
};

/// A component whose triangles are generated each frame. Drawn with the transparent objects, sorted by distance.
class DynamicRenderer : public Component {
public:
    /// The material; a default unlit transparent one is used when unset.
    std::shared_ptr<Material> sharedMaterial;
    /// The material as shared.
    const std::shared_ptr<Material>& GetSharedMaterial() const { return sharedMaterial; }
    /// Shares `material`.
    void SetSharedMaterial(std::shared_ptr<Material> material) { sharedMaterial = std::move(material); }
    /// This renderer's own copy of the material (made on first call).
    Material& GetMaterial();
    /// Appends this renderer's triangles for `view`.
    virtual void BuildGeometry(const ViewInfo& view, DynamicGeometry& out) = 0;
    /// World bounds of what BuildGeometry would emit (used for culling and sorting).
    virtual Bounds GetBounds() const = 0;
    /// True when there is nothing to draw (skips the renderer early).
    virtual bool IsEmpty() const { return false; }
    /// A texture bound as "_MainTex" instead of the material's (sprites); nullptr for the material's own.
    virtual Texture* OverrideTexture() const { return nullptr; }

    /// Registers with the renderer.
    void OnEnable() override;
    /// Leaves the renderer.
    void OnDisable() override;

protected:
    /// The default material for this kind of renderer.
    virtual std::shared_ptr<Material> DefaultMaterial() const;

private:
    std::shared_ptr<Material> _instance;
    int _slot = -1;
    friend class RenderSystem;
    /// The material to draw with, falling back to DefaultMaterial().
    Material* DrawMaterial() const;
};

}  // namespace Engine
