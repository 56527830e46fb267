/*
 * Draws textures from JSON settings, entirely on the CPU. GenerateTexture picks one generator by
 * the key it finds, and that generator fills a fresh Texture2D texel by texel through SetPixel.
 * Bricks and Noise share one noise chain, in which Fbm sums octaves of ValueNoise and ValueNoise
 * blends Hash values at grid corners. Results depend only on the JSON, so the same seed gives the
 * same picture. A fresh texture already counts as changed, so no Apply call is needed before its
 * first upload.
 */
#include "engine/render/TextureGenerators.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/JsonValues.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Mixes the cell and seed into a repeatable value from 0 to 1, both ends included. The arithmetic
// is unsigned so that overflow and negative inputs wrap in a defined way.
float Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Only 24 bits are kept because a float holds integers of that size exactly.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Smooth value noise that tiles with `period` cells.
float ValueNoise(float x, float y, int period, int seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    // The second modulo brings negative cells into range: with period 8, cell -1 gives -1, then 7.
    // Cell 8 gives 0, so the last cell blends into the first and the noise tiles.
    auto at = [&](int ix, int iy) { return Hash(((ix % period) + period) % period, ((iy % period) + period) % period, seed); };
    // These weights have zero slope at both ends, which hides the cell borders that a linear blend
    // would show.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = glm::mix(at(x0, y0), at(x0 + 1, y0), sx);
    const float b = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx);
    return glm::mix(a, b, sy);
}

// Sums four octaves, each with twice the detail and half the strength of the one before. The
// weights 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375, and dividing by that sum brings the result
// back to 0..1.
float Fbm(float x, float y, int period, int seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < 4; ++o) {
        sum += amp * ValueNoise(x, y, period, seed + o * 17);
        norm += amp;
        x *= 2;
        y *= 2;
        // The period must double with the coordinates, or the finer octaves would repeat at the
        // wrong distance.
        period *= 2;
        amp *= 0.5f;
    }
    return sum / norm;
}

std::shared_ptr<Texture2D> Gradient(const nlohmann::json& desc) {
    const auto& stops = desc["gradient"];
    const int width = std::clamp(desc.value("width", 64), 2, 1024);
    const bool hard = desc.value("hard", false);
    const bool vertical = desc.value("vertical", false);
    if (!stops.is_array() || stops.empty()) {
        Log::Error("texture: a gradient needs stops [[t, colour], ...]");
        return nullptr;
    }
    std::vector<std::pair<float, glm::vec4>> s;
    for (const auto& stop : stops)
        if (stop.is_array() && stop.size() == 2) s.emplace_back(stop[0].get<float>(), ColorFromJson(stop[1]));
    // The search below needs ascending stops, so the JSON may list them in any order.
    std::sort(s.begin(), s.end(), [](auto& a, auto& b) { return a.first < b.first; });
    auto tex = vertical ? std::make_shared<Texture2D>(1, width, std::vector<uint8_t>{})
                        : std::make_shared<Texture2D>(width, 1, std::vector<uint8_t>{});
    for (int x = 0; x < width; ++x) {
        // Sampling at texel centres keeps t strictly between 0 and 1; with width 64 the first t is
        // about 0.008.
        const float t = (x + 0.5f) / width;
        // Texels before the first stop take its colour, and those past the last stop end with the
        // last colour. For stops at 0, 0.5 and 1, t = 0.75 skips the first pair and lands halfway
        // through the second. In hard mode it would take the colour of the stop at 0.5 unchanged.
        glm::vec4 c = s.front().second;
        for (size_t i = 0; i + 1 < s.size(); ++i) {
            if (t >= s[i].first && t <= s[i + 1].first) {
                // The minimum avoids a division by zero when two stops share a position.
                const float span = std::max(s[i + 1].first - s[i].first, 1e-5f);
                c = hard ? s[i].second : glm::mix(s[i].second, s[i + 1].second, (t - s[i].first) / span);
                break;
            }
            if (t > s[i + 1].first) c = s[i + 1].second;
        }
        if (vertical) tex->SetPixel(0, x, c);
        else tex->SetPixel(x, 0, c);
    }
    tex->wrap = TextureWrap::Clamp;
    tex->mipmaps = false;
    return tex;
}

// A grid of stone faces: each cell is one brick variant (tint, grain, chipped corners, cracks).
std::shared_ptr<Texture2D> Bricks(const nlohmann::json& b) {
    const glm::ivec2 grid = glm::ivec2(Vec2FromJson(b.value("grid", nlohmann::json::array({4, 4})), {4, 4}));
    const int cell = std::clamp(b.value("size", 64), 8, 256);
    const glm::vec4 base = ColorFromJson(b.value("base", nlohmann::json("#c8b89c")));
    const glm::vec4 edge = ColorFromJson(b.value("edge", nlohmann::json("#8c7a62")));
    const float variation = b.value("variation", 0.1f);
    const int seed = b.value("seed", 1);
    const int w = grid.x * cell, h = grid.y * cell;
    auto tex = std::make_shared<Texture2D>(w, h, std::vector<uint8_t>{});
    for (int fy = 0; fy < grid.y; ++fy) {
        for (int fx = 0; fx < grid.x; ++fx) {
            // Numbers the cells row by row from the bottom left: in a 4 by 4 grid, row 1, column 2
            // is frame 6. The number feeds the hashes, so each brick gets its own look.
            const int frame = fy * grid.x + fx;
            const float tint = (Hash(frame, 1, seed) - 0.5f) * 2.0f * variation;
            const float warm = (Hash(frame, 2, seed) - 0.5f) * variation;
            // About four bricks in ten pass this test and get a crack.
            const bool cracked = Hash(frame, 3, seed) > 0.6f;
            const float crackX = 0.25f + 0.5f * Hash(frame, 4, seed);
            for (int y = 0; y < cell; ++y) {
                for (int x = 0; x < cell; ++x) {
                    const float u = (x + 0.5f) / cell, v = (y + 0.5f) / cell;
                    // The offset by frame moves each brick to another stretch of noise. The huge
                    // period keeps the pattern from wrapping, and it still fits an int after Fbm
                    // doubles it four times.
                    const float grain = Fbm(u * 6 + frame * 7.3f, v * 6, 1 << 20, seed + frame);
                    glm::vec4 c = base * (1.0f + tint + (grain - 0.5f) * 0.22f);
                    c.r += warm;
                    c.b -= warm;
                    // Worn rim: faces darken towards their borders, stronger near the corners.
                    const float d = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
                    const float rim = glm::smoothstep(0.0f, 0.09f, d + (grain - 0.5f) * 0.04f);
                    // At least 35% of the face colour survives, even at the very border.
                    c = glm::mix(edge, c, 0.35f + 0.65f * rim);
                    if (cracked) {
                        const float path = crackX + 0.08f * std::sin(v * 9.0f + frame) + (grain - 0.5f) * 0.05f;
                        const float crack = 1.0f - glm::smoothstep(0.0f, 0.012f, std::abs(u - path));
                        // v counts from the bottom, so a crack runs down from the top and stops
                        // 35% above the lower edge.
                        if (v > 0.35f) c = glm::mix(c, edge * 0.7f, crack * 0.8f);
                    }
                    // The tint above scaled alpha along with the colour, so opacity is restored
                    // here.
                    c.a = 1.0f;
                    tex->SetPixel(fx * cell + x, fy * cell + y, c);
                }
            }
        }
    }
    return tex;
}

std::shared_ptr<Texture2D> Dots(const nlohmann::json& d) {
    const int size = std::clamp(d.value("size", 32), 4, 256);
    const float radius = d.value("radius", 0.3f);
    auto tex = std::make_shared<Texture2D>(size, size, std::vector<uint8_t>{});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size - 0.5f, dy = (y + 0.5f) / size - 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // The edge fades over three texels centred on the radius. With size 32 and radius 0.3,
            // alpha falls from 1 at about 0.253 to 0 at 0.347.
            const float a = 1.0f - glm::smoothstep(radius - 1.5f / size, radius + 1.5f / size, r);
            tex->SetPixel(x, y, {1, 1, 1, a});
        }
    return tex;
}

std::shared_ptr<Texture2D> Disc(const nlohmann::json& d) {
    const int size = std::clamp(d.value("size", 64), 4, 512);
    // The lower limit keeps the two smoothstep edges in Disc apart. At 0.5 the disc is solid out
    // to half its radius and then fades to nothing at the rim.
    const float softness = std::clamp(d.value("softness", 0.5f), 0.01f, 1.0f);
    auto tex = std::make_shared<Texture2D>(size, size, std::vector<uint8_t>{});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = 1.0f - glm::smoothstep(1.0f - softness, 1.0f, r);
            tex->SetPixel(x, y, {1, 1, 1, a});
        }
    tex->wrap = TextureWrap::Clamp;
    return tex;
}

std::shared_ptr<Texture2D> Noise(const nlohmann::json& n) {
    const int size = std::clamp(n.value("size", 128), 8, 1024);
    const glm::vec4 a = ColorFromJson(n.value("a", nlohmann::json("#808080")));
    const glm::vec4 b = ColorFromJson(n.value("b", nlohmann::json("#ffffff")));
    const int scale = std::clamp(n.value("scale", 8), 1, 256);
    const int seed = n.value("seed", 1);
    auto tex = std::make_shared<Texture2D>(size, size, std::vector<uint8_t>{});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Passing scale as both the cell count and the period makes opposite edges meet
            // without a seam. With size 128 and scale 8, each cell of the first octave spans 16
            // texels.
            const float t = Fbm(static_cast<float>(x) / size * scale, static_cast<float>(y) / size * scale, scale, seed);
            // Averaged octaves gather around 0.5, so the middle range is stretched to reach both
            // colours.
            tex->SetPixel(x, y, glm::mix(a, b, glm::smoothstep(0.25f, 0.75f, t)));
        }
    return tex;
}

}  // namespace

std::shared_ptr<Texture2D> GenerateTexture(const nlohmann::json& desc) {
    std::shared_ptr<Texture2D> tex;
    std::string kind;
    // The first matching key wins, so an object with both "gradient" and "noise" gives a gradient.
    if (desc.contains("gradient")) kind = "gradient", tex = Gradient(desc);
    else if (desc.contains("bricks")) kind = "bricks", tex = Bricks(desc["bricks"]);
    else if (desc.contains("dots")) kind = "dots", tex = Dots(desc["dots"]);
    else if (desc.contains("disc")) kind = "disc", tex = Disc(desc["disc"]);
    else if (desc.contains("noise")) kind = "noise", tex = Noise(desc["noise"]);
    else {
        Log::Error("texture: unknown generator " + desc.dump());
        return nullptr;
    }
    if (tex) {
        tex->SetName("generated:" + kind);
        // Filter and wrap are read from the outer object, beside the generator key, and applied
        // last so that they override what the generator set. Unrecognised names fall back to
        // Bilinear and Repeat.
        if (desc.contains("filter")) {
            const std::string f = desc["filter"].get<std::string>();
            tex->filter = f == "point" ? TextureFilter::Nearest : f == "trilinear" ? TextureFilter::Trilinear
                                                                                  : TextureFilter::Bilinear;
        }
        if (desc.contains("wrap"))
            tex->wrap = desc["wrap"].get<std::string>() == "clamp" ? TextureWrap::Clamp : TextureWrap::Repeat;
    }
    return tex;
}

}  // namespace Engine
