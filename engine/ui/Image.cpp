/*
 * Turns a sprite and a rectangle into coloured geometry in a UIMesh. PopulateMesh resolves the
 * sprite, may shrink the rectangle to the sprite's proportions, then emits nine-slice quads, one
 * full quad, a trimmed quad for straight fills or a triangle fan for radial ones. Fills cut
 * positions and texture coordinates by the same share, so a partial fill reveals the picture
 * instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/data/Reflection.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"

BB_ENUM(Engine::ImageType, Simple, Sliced, Filled);
BB_ENUM(Engine::FillMethod, Horizontal, Vertical, Radial360);

BB_REFLECT(Engine::Image) {
    t.Base<Engine::Graphic>();
    t.Field("sprite", &Engine::Image::sprite);
    t.Field("atlas", &Engine::Image::atlas);
    t.Field("imageType", &Engine::Image::type);
    t.Field("fillMethod", &Engine::Image::fillMethod);
    t.Field("fillOrigin", &Engine::Image::fillOrigin);
    t.Field("fillClockwise", &Engine::Image::fillClockwise);
    t.Field("fillAmount", &Engine::Image::fillAmount);
    t.Field("preserveAspect", &Engine::Image::preserveAspect);
    t.Field("pixelsPerUnitMultiplier", &Engine::Image::pixelsPerUnitMultiplier);
}

namespace Engine {

const Sprite* Image::ResolvedSprite() const {
    if (sprite.empty()) return nullptr;
    auto a = atlas.empty() ? SpriteAtlas::Default() : SpriteAtlas::Load(atlas);
    // Null is kept for an empty sprite name; an atlas that could not be obtained gives the
    // placeholder instead, so callers can tell the two apart.
    return a ? &a->Resolve(sprite) : &SpriteAtlas::Placeholder();
}

glm::vec2 Image::NativeSize() const {
    const Sprite* s = ResolvedSprite();
    return s ? s->size : GetRectTransform().Size();
}

namespace {

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

void AddTriangle(UIChunk& c, const UIVertex& a, const UIVertex& b, const UIVertex& d) {
    // Indices count from the start of the chunk, so they are offset by the vertices it already
    // holds.
    const uint32_t base = static_cast<uint32_t>(c.vertices.size());
    c.vertices.insert(c.vertices.end(), {a, b, d});
    c.indices.insert(c.indices.end(), {base, base + 1, base + 2});
}

}  // namespace

void Image::PopulateMesh(UIMesh& mesh, const Rect& rectIn, float) {
    const Sprite* s = ResolvedSprite();
    const std::shared_ptr<Texture> tex = s ? std::static_pointer_cast<Texture>(s->texture) : nullptr;
    const glm::vec2 uv0 = s ? s->uvMin : glm::vec2(0.0f), uv1 = s ? s->uvMax : glm::vec2(1.0f);
    const glm::vec4 c = DrawColor();
    Rect rect = rectIn;
    if (preserveAspect && s && type != ImageType::Sliced && s->size.x > 0 && s->size.y > 0) {
        const float aspect = s->size.x / s->size.y;
        glm::vec2 size = rect.size;
        // A 200x100 sprite in a 300x100 rectangle compares 3 with 2, so the width drops to 200 and
        // 50 units stay free on either side.
        if (size.x / std::max(size.y, 1e-4f) > aspect) size.x = size.y * aspect;
        else size.y = size.x / aspect;
        // Shrinks towards the pivot-independent centre of the rectangle.
        rect.min = rect.center() - size * 0.5f;
        rect.size = size;
    }
    if (type == ImageType::Sliced && s && s->border != glm::vec4(0.0f)) {
        const float ppu = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
        glm::vec4 b = s->border / ppu;  // l, b, r, t in units
        // Borders larger than the rectangle shrink together so the corners never overlap.
        const float sx = b.x + b.z > rect.size.x && b.x + b.z > 0 ? rect.size.x / (b.x + b.z) : 1.0f;
        // With borders of 30 + 30 in a height of 40 the factor is 2/3: both become 20 and no
        // middle row is left.
        const float sy = b.y + b.w > rect.size.y && b.y + b.w > 0 ? rect.size.y / (b.y + b.w) : 1.0f;
        b.x *= sx;
        b.z *= sx;
        b.y *= sy;
        b.w *= sy;
        const glm::vec2 du = (uv1 - uv0) / s->size;  // uv per sprite pixel
        const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.max().x - b.z, rect.max().x};
        const float ys[4] = {rect.min.y, rect.min.y + b.y, rect.max().y - b.w, rect.max().y};
        // Uses the unscaled border, because the cut in the texture stays put however small the
        // corners are drawn.
        const float us[4] = {uv0.x, uv0.x + s->border.x * du.x, uv1.x - s->border.z * du.x, uv1.x};
        const float vs[4] = {uv0.y, uv0.y + s->border.y * du.y, uv1.y - s->border.w * du.y, uv1.y};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                // A side without a border makes an empty strip, which gets no quad.
                if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
                mesh.AddQuad(tex, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
            }
        return;
    }
    // Sliced images without a sprite or without a border also end here, as one stretched quad.
    if (type != ImageType::Filled || fillAmount >= 1.0f) {
        mesh.AddQuad(tex, rect.min, rect.max(), uv0, uv1, c);
        return;
    }
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    if (fillMethod != FillMethod::Radial360) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 p0 = rect.min, p1 = rect.max(), t0 = uv0, t1 = uv1;
        if (fillOrigin == 0) {
            p1[axis] = p0[axis] + rect.size[axis] * fill;
            t1[axis] = t0[axis] + (uv1[axis] - uv0[axis]) * fill;
        } else {
            // Filling from the far side: a span of 0 to 200 at 0.25 keeps 150 to 200 and the last
            // quarter of the texture.
            p0[axis] = p1[axis] - rect.size[axis] * fill;
            t0[axis] = t1[axis] - (uv1[axis] - uv0[axis]) * fill;
        }
        mesh.AddQuad(tex, p0, p1, t0, t1, c);
        return;
    }
    // Radial: a fan from the centre, sweeping from the origin side by fill * 360 degrees.
    constexpr float kPi = 3.14159265358979f;
    const float startAngles[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};  // bottom, right, top, left
    const float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    const float sweep = fill * 2.0f * kPi * (fillClockwise ? -1.0f : 1.0f);
    const glm::vec2 centre = rect.center();
    const glm::vec2 half = rect.size * 0.5f;
    // Follows a ray from the centre until it meets the rectangle's outline, taking the nearer of
    // the vertical and horizontal edges. A direction almost parallel to one pair gets a huge
    // distance there, so the other pair decides and nothing is divided by zero.
    auto boundary = [&](float a) {
        const glm::vec2 d(std::cos(a), std::sin(a));
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    auto vertex = [&](glm::vec2 p) {
        const glm::vec2 t = (p - rect.min) / glm::max(rect.size, glm::vec2(1e-6f));
        return UIVertex{{p.x, p.y, 0}, c, Lerp(uv0, uv1, t)};
    };
    // Split the sweep at the rectangle's corners so every boundary point is exact.
    std::vector<float> angles{start};
    const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x), std::atan2(-half.y, -half.x),
                                   std::atan2(-half.y, half.x)};
    // Corner angles lie within half a turn of zero, while a sweep can reach from -2.5 pi to 3 pi,
    // so copies shifted by whole turns are tested too. A square filled to 0.25 clockwise from the
    // bottom runs from -90 to -180 degrees and picks up the corner at -135, which makes two
    // triangles.
    for (int turn = -2; turn <= 2; ++turn)
        for (float ca : cornerAngles) {
            const float a = ca + turn * 2.0f * kPi;
            const bool inside = sweep < 0 ? (a < start && a > start + sweep) : (a > start && a < start + sweep);
            if (inside) angles.push_back(a);
        }
    // The start angle stays first; the corners must follow in sweep order, or the fan would fold
    // over itself.
    std::sort(angles.begin() + 1, angles.end(), [&](float x, float y) { return sweep < 0 ? x > y : x < y; });
    angles.push_back(start + sweep);
    UIChunk& chunk = mesh.ChunkFor(tex);
    const UIVertex mid = vertex(centre);
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        AddTriangle(chunk, mid, vertex(boundary(angles[i])), vertex(boundary(angles[i + 1])));
}

}  // namespace Engine
