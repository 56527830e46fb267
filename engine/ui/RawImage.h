// A whole texture as an element: loaded images, or render textures showing 3D models in the interface.
#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

/// Draws `texture` (or its uvRect part) over the rectangle.
class RawImage : public Graphic {
public:
    /// Texture asset path (loaded on first draw); SetTexture takes precedence.
    std::string texturePath;
    /// Part of the texture shown: x, y, width, height in texture coordinates.
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    /// Shows `texture` (a Texture2D or a RenderTexture).
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    /// The texture shown (nullptr: a plain coloured rectangle).
    std::shared_ptr<Texture> GetTexture() const;

    /// Emits this element's quads.
    void PopulateMesh(UIMesh& mesh, const Rect& rect, float pixelsPerUnit) override;

private:
    std::shared_ptr<Texture> _texture;
    mutable std::shared_ptr<Texture> _loaded;
    mutable std::string _loadedPath;
};

}  // namespace Engine
