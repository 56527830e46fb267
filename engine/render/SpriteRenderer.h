// Flat images in the 3D scene (icons over knights, coins, smoke puffs), usually turned to face the camera.
#pragma once

#include <memory>

#include "engine/render/DynamicRenderer.h"

namespace Engine {

class Texture;

/// A textured quad at its object's position.
class SpriteRenderer : public DynamicRenderer {
public:
    /// The image (the material's "_MainTex" when unset).
    std::shared_ptr<Texture> texture;
    /// Tint and opacity (alpha fades the sprite).
    glm::vec4 color{1.0f};
    /// Size in world units before the object's scale.
    glm::vec2 size{1.0f, 1.0f};
    /// Point of the image at the object's position (0..1; 0.5, 0.5 = centre).
    glm::vec2 pivot{0.5f, 0.5f};
    /// Part of the texture shown (x, y, width, height in 0..1).
    glm::vec4 uvRect{0, 0, 1, 1};
    /// Faces the camera; otherwise lies in the object's X/Y plane.
    bool billboard = true;
    /// Mirrors horizontally.
    bool flipX = false;
    /// Mirrors vertically.
    bool flipY = false;

    /// Appends this renderer's camera-facing geometry.
    void BuildGeometry(const ViewInfo& view, DynamicGeometry& out) override;
    /// World bounds of the drawn geometry.
    Bounds GetBounds() const override;
    /// True when there is nothing to draw.
    bool IsEmpty() const override { return color.a <= 0.0f; }
    /// The texture this sprite binds instead of the material's.
    Texture* OverrideTexture() const override { return texture.get(); }
};

}  // namespace Engine
