/*
 * Picks which texture to draw, an assigned one before one found by path, and emits it as a single
 * tinted quad cut to uvRect.
 */
#include "engine/ui/RawImage.h"

#include "engine/data/Reflection.h"
#include "engine/render/Texture.h"

BB_REFLECT(Engine::RawImage) {
    t.Base<Engine::Graphic>();
    t.Field("texture", &Engine::RawImage::texturePath);
    t.Field("uvRect", &Engine::RawImage::uvRect);
}

namespace Engine {

std::shared_ptr<Texture> RawImage::GetTexture() const {
    if (_texture || texturePath.empty()) return _texture;
    // The path is recorded before the lookup, so even a lookup that returns null is not repeated
    // until texturePath changes.
    if (_loadedPath != texturePath) {
        _loadedPath = texturePath;
        _loaded = Texture2D::Find(texturePath);
    }
    return _loaded;
}

void RawImage::PopulateMesh(UIMesh& mesh, const Rect& rect, float) {
    mesh.AddQuad(GetTexture(), rect.min, rect.max(), {uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w},
                 DrawColor());
}

}  // namespace Engine
