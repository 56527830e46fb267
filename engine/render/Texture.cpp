/*
 * Keeps RGBA8 images in CPU memory and turns them into GL textures only when Handle is called.
 * Pixels come from an image file, a solid colour or a JSON generator, and Find shares live
 * textures by asset path. SetPixel changes only the CPU copy; once a texture has been uploaded,
 * Apply must follow so that the next Handle call uploads it again. Handle needs a current GL
 * context and leaves the texture bound to the active unit.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/TextureGenerators.h"

namespace Engine {

void Texture::ApplySampling(bool hasMips) {
    const int f = static_cast<int>(filter), w = static_cast<int>(wrap);
    if (f == _appliedFilter && w == _appliedWrap) return;
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    // Mipmapped modes are chosen only when mip levels exist, because GL treats a texture that
    // lacks them as incomplete. Magnification has no mipmapped modes.
    if (filter == TextureFilter::Nearest) minFilter = magFilter = GL_NEAREST;
    else if (filter == TextureFilter::Trilinear && hasMips) minFilter = GL_LINEAR_MIPMAP_LINEAR;
    else if (filter == TextureFilter::Bilinear && hasMips) minFilter = GL_LINEAR_MIPMAP_NEAREST;
    const GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    _appliedFilter = f;
    _appliedWrap = w;
}

Texture2D::Texture2D(int width, int height, std::vector<uint8_t> rgba) : _pixels(std::move(rgba)) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    // Missing texels become opaque white and surplus bytes are dropped, so the buffer always
    // matches the size. Solid and the generators rely on this by passing an empty vector.
    _pixels.resize(static_cast<size_t>(_width) * _height * 4, 255);
}

Texture2D::~Texture2D() {
    // A name from an earlier context could belong to another texture in the current one, so it is
    // deleted only when the generations match.
    if (_texture && HasGLContext() && _generation == GLContextGeneration()) glDeleteTextures(1, &_texture);
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& file) {
    int w = 0, h = 0, n = 0;
    stbi_set_flip_vertically_on_load(1);
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 4);
    if (!data) {
        Log::Error("texture: cannot read " + file + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "?"));
        return nullptr;
    }
    std::vector<uint8_t> pixels(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    auto tex = std::make_shared<Texture2D>(w, h, std::move(pixels));
    tex->SetName(file);
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::Solid(glm::vec4 color) {
    auto tex = std::make_shared<Texture2D>(4, 4, std::vector<uint8_t>{});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, color);
    tex->mipmaps = false;
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::Find(const std::string& assetPath) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<Texture2D>> cache;
    // Held during the load too, so two threads asking for one path cannot both decode it.
    std::lock_guard lock(mutex);
    if (auto it = cache.find(assetPath); it != cache.end())
        if (auto tex = it->second.lock()) return tex;
    std::shared_ptr<Texture2D> tex;
    if (assetPath == "builtin:white") tex = Solid({1, 1, 1, 1});
    else if (assetPath == "builtin:black") tex = Solid({0, 0, 0, 1});
    else if (assetPath == "builtin:grey") tex = Solid({0.5f, 0.5f, 0.5f, 1});
    else if (assetPath == "builtin:clear") tex = Solid({0, 0, 0, 0});
    else if (assetPath.starts_with("builtin:")) {
        Log::Error("texture: unknown builtin " + assetPath);
        return nullptr;
    } else {
        tex = Load((Paths::AssetsDir() / assetPath).string());
    }
    if (!tex) return nullptr;
    tex->SetName(assetPath);
    // The weak entry lets the texture die with its last user; a later Find then loads it again.
    // Failures are not stored, so they are retried.
    cache[assetPath] = tex;
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::FromJson(const nlohmann::json& value) {
    if (value.is_string()) return Find(value.get<std::string>());
    if (value.is_object()) return GenerateTexture(value);
    Log::Error("texture: expected a path or a generator object, got " + value.dump());
    return nullptr;
}

glm::vec4 Texture2D::GetPixel(int x, int y) const {
    // Reads outside the image return the nearest edge texel, whereas SetPixel ignores such writes.
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture2D::SetPixel(int x, int y, glm::vec4 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, not 127.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(std::clamp(color[i], 0.0f, 1.0f) * 255.0f + 0.5f);
}

GLuint Texture2D::Handle() {
    if (_generation != GLContextGeneration()) {
        _texture = 0;
        _generation = GLContextGeneration();
    }
    if (!_texture) {
        // A new GL object starts with default sampling, so forgetting the applied values forces
        // ApplySampling to set them.
        _appliedFilter = _appliedWrap = -1;
        glGenTextures(1, &_texture);
        _dirty = true;
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (_dirty) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
        if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        _dirty = false;
    }
    ApplySampling(mipmaps);
    return _texture;
}

}  // namespace Engine
