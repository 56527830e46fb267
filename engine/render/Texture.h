// Textures: the common base the materials bind, and plain 2D textures kept on the CPU until first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/GL.h"

namespace Engine {

/// How a texture is sampled between texels.
enum class TextureFilter { Nearest, Bilinear, Trilinear };
/// What a texture does outside 0..1.
enum class TextureWrap { Repeat, Clamp };

/// Anything a material can sample. GPU objects are made lazily so headless runs never touch GL.
class Texture {
public:
    virtual ~Texture() = default;
    /// Width in texels.
    int Width() const { return _width; }
    /// Height in texels.
    int Height() const { return _height; }
    /// Name for logs and the material editor (an asset path or a generator name).
    const std::string& Name() const { return _name; }
    /// Renames the texture.
    void SetName(std::string name) { _name = std::move(name); }
    /// Sampling filter; takes effect at the next bind.
    TextureFilter filter = TextureFilter::Bilinear;
    /// Wrap mode; takes effect at the next bind.
    TextureWrap wrap = TextureWrap::Repeat;
    /// The GL texture object, created or refreshed on demand (needs a context).
    virtual GLuint Handle() = 0;

protected:
    /// Applies `filter`/`wrap` to the bound texture when they changed.
    void ApplySampling(bool hasMips);
    int _width = 0;
    int _height = 0;
    std::string _name;

private:
    friend class Texture2D;
    friend class RenderTexture;
    int _appliedFilter = -1;
    int _appliedWrap = -1;
};

/// An RGBA8 image kept in memory; uploaded when first bound and again after Apply().
class Texture2D : public Texture {
public:
    /// Makes a texture from `width`×`height` RGBA8 texels, rows bottom-up (GL order).
    Texture2D(int width, int height, std::vector<uint8_t> rgba);
    ~Texture2D() override;
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    /// Loads a PNG/JPEG file; nullptr (and a logged error) when it cannot be read.
    static std::shared_ptr<Texture2D> Load(const std::string& file);
    /// Cached lookup of "builtin:white|black|grey|clear" or an asset path ("sprites/coin.png").
    static std::shared_ptr<Texture2D> Find(const std::string& assetPath);
    /// A texture from material JSON: a path/builtin string, or a generator object
    /// ({"gradient": [[t, "#rrggbb"], ...], "width": n} or {"bricks": {...}}, see TextureGenerators.h).
    static std::shared_ptr<Texture2D> FromJson(const nlohmann::json& value);
    /// A single-colour texture.
    static std::shared_ptr<Texture2D> Solid(glm::vec4 color);

    /// Texel at (x, y), y from the bottom, as 0..1 colour.
    glm::vec4 GetPixel(int x, int y) const;
    /// Sets a texel; call Apply() to upload.
    void SetPixel(int x, int y, glm::vec4 color);
    /// Marks the pixels changed so the next bind uploads them.
    void Apply() { _dirty = true; }
    /// The raw texels.
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    /// Whether mipmaps are built on upload.
    bool mipmaps = true;

    /// The GL texture, created or refreshed when needed.
    GLuint Handle() override;

private:
    std::vector<uint8_t> _pixels;
    GLuint _texture = 0;
    unsigned _generation = 0;
    bool _dirty = true;
};

}  // namespace Engine
