/*
 * Builds procedural meshes by computing vertices and indices on the CPU. FromShape reads the shape
 * name and its parameters from JSON and calls the matching builder, which fills a new Mesh through
 * the small Add helpers and hands it to Finish. Builders may emit triangles in either winding,
 * because Finish turns each one to agree with its vertex normals before it calls Apply. This makes
 * correct normals on every vertex a requirement for each builder. Islands take one extra step:
 * IslandHeights makes a height grid that Terrain then turns into a mesh.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/JsonValues.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

constexpr float kPi = glm::pi<float>();

// Orients every triangle so that it is clockwise seen from the side its vertex normals point to.
void OrientTriangles(Mesh& m) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        uint32_t& a = m.indices[i];
        uint32_t& b = m.indices[i + 1];
        uint32_t& c = m.indices[i + 2];
        const glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        // Swapping two corners reverses the winding without touching the vertices, which other
        // triangles may share.
        if (glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]) < 0.0f) std::swap(b, c);
    }
}

// Pushes to three arrays together so that they keep equal lengths, and returns the index of the
// new vertex.
uint32_t AddVertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

// Takes the corners in order around the quad and splits it along the a-c diagonal. If two
// neighbouring corners coincide, as at a cone tip, one of the two triangles simply has no area.
void AddQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A flat-shaded convex polygon (fan) whose normal points away from `inside`.
void AddFlatFace(Mesh& m, const std::vector<glm::vec3>& pts, const std::vector<glm::vec2>& uvs, glm::vec3 inside) {
    glm::vec3 n = glm::normalize(glm::cross(pts[1] - pts[0], pts[2] - pts[0]));
    if (glm::dot(n, pts[0] - inside) < 0.0f) n = -n;
    const uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (size_t i = 0; i < pts.size(); ++i) AddVertex(m, pts[i], n, uvs[i]);
    for (uint32_t i = 1; i + 1 < pts.size(); ++i) m.indices.insert(m.indices.end(), {base, base + i, base + i + 1});
}

// `n` is the outward normal and `v` the direction of increasing V in the face. The third axis is
// derived as cross(n, v), so the two must be perpendicular unit vectors.
struct FaceAxes {
    glm::vec3 n, v;
};
const FaceAxes kBoxFaces[6] = {{{1, 0, 0}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},
                               {{0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}}};

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> m, const char* name) {
    OrientTriangles(*m);
    m->name = name;
    m->Apply();
    return m;
}

// Rotational surface from a profile of (radius, y) points, bottom to top; smooth around, creased between rows
// whose normals differ a lot (so barrel hoops and cone tips stay crisp).
void AddLathe(Mesh& m, const std::vector<glm::vec2>& profile, int segments, float vScale) {
    for (size_t r = 0; r + 1 < profile.size(); ++r) {
        const glm::vec2 a = profile[r], b = profile[r + 1];
        const glm::vec2 along = b - a;
        // Turns the profile direction by 90 degrees, away from the axis when the profile runs
        // upwards. A cone of radius 3 and height 4 has along = (-3, 4), giving outward = (0.8,
        // 0.6), so its side normals lean up.
        const glm::vec2 outward = glm::normalize(glm::vec2(along.y, -along.x));  // (radial, up)
        const uint32_t base = static_cast<uint32_t>(m.positions.size());
        // Runs to `segments` inclusive: the last column repeats the first position but has u = 1
        // instead of 0, so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float t = static_cast<float>(s) / segments, ang = t * 2 * kPi;
            const glm::vec3 dir(std::cos(ang), 0, std::sin(ang));
            const glm::vec3 n = glm::normalize(dir * outward.x + glm::vec3(0, outward.y, 0));
            AddVertex(m, dir * a.x + glm::vec3(0, a.y, 0), n, {t, a.y * vScale});
            AddVertex(m, dir * b.x + glm::vec3(0, b.y, 0), n, {t, b.y * vScale});
        }
        for (int s = 0; s < segments; ++s) {
            // Vertices alternate between lower and upper ring, so column s starts at base + 2s and
            // the next column is two further on.
            const uint32_t i = base + s * 2;
            AddQuad(m, i, i + 1, i + 3, i + 2);
        }
    }
}

// The rim has its own vertices with a vertical normal, which keeps the edge to the side wall
// sharp. The index order is the same for both directions; OrientTriangles flips the triangles of
// the upward disc.
void AddDisc(Mesh& m, float radius, float y, bool up, int segments) {
    const glm::vec3 n(0, up ? 1 : -1, 0);
    const uint32_t centre = AddVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float ang = static_cast<float>(s) / segments * 2 * kPi;
        AddVertex(m, {radius * std::cos(ang), y, radius * std::sin(ang)}, n,
                  {0.5f + 0.5f * std::cos(ang), 0.5f + 0.5f * std::sin(ang)});
    }
    for (int s = 0; s < segments; ++s) m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

// Repeatable pseudo-random value from 0 to 1 inclusive for a grid point. The arithmetic is
// unsigned, so overflow wraps in a defined way and negative coordinates work.
float Hash2(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(seed) * 83492791u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Blends the hashes of the four surrounding grid points. The weights have zero slope at the grid
// points, which hides creases between cells, and the result stays within 0 to 1.
float SmoothNoise(float x, float y, int seed) {
    // Floor rather than a plain cast keeps the fraction within 0 to 1 below zero: -0.25 gives cell
    // -1 and fraction 0.75, where a cast would give cell 0 and -0.25.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Hash2(ix, iy, seed) + (Hash2(ix + 1, iy, seed) - Hash2(ix, iy, seed)) * sx;
    const float b = Hash2(ix, iy + 1, seed) + (Hash2(ix + 1, iy + 1, seed) - Hash2(ix, iy + 1, seed)) * sx;
    return a + (b - a) * sy;
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::Box(glm::vec3 size) {
    auto m = std::make_shared<Mesh>();
    const glm::vec3 h = size * 0.5f;
    for (const FaceAxes& f : kBoxFaces) {
        const glm::vec3 u = glm::cross(f.n, f.v);
        // Multiplying by `h` per component picks the half extent along each axis. For size (2, 4,
        // 6) the +x face has its centre at (1, 0, 0), du = (0, 0, 3) and dv = (0, 2, 0).
        const glm::vec3 c = f.n * h, du = u * h, dv = f.v * h;
        const uint32_t a = AddVertex(*m, c - du - dv, f.n, {0, 0});
        const uint32_t b = AddVertex(*m, c - du + dv, f.n, {0, 1});
        const uint32_t cc = AddVertex(*m, c + du + dv, f.n, {1, 1});
        const uint32_t d = AddVertex(*m, c + du - dv, f.n, {1, 0});
        AddQuad(*m, a, b, cc, d);
    }
    return Finish(m, "Box");
}

// Each face is a 4×4 vertex grid whose outer ring is pulled in to round the edges. Neighbouring
// faces compute the same positions and normals along their common edge, so the shading runs on
// across it although the vertices are separate.
std::shared_ptr<Mesh> MeshFactory::Brick(glm::vec3 size, float bevel) {
    const glm::vec3 h = size * 0.5f;
    // Stopping at 95% of the smallest half extent keeps the inner box from collapsing: a unit cube
    // allows a bevel of at most 0.475.
    bevel = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.95f);
    // Without a bevel, the point and its clamped copy below would coincide and leave no direction
    // to normalise.
    if (bevel <= 1e-5f) return Box(size);
    auto m = std::make_shared<Mesh>();
    const glm::vec3 inner = h - glm::vec3(bevel);
    for (const FaceAxes& f : kBoxFaces) {
        const glm::vec3 u = glm::cross(f.n, f.v);
        const float hu = glm::abs(glm::dot(h, u)), hv = glm::abs(glm::dot(h, f.v)), hn = glm::abs(glm::dot(h, f.n));
        const float su[4] = {-hu, -hu + bevel, hu - bevel, hu};
        const float sv[4] = {-hv, -hv + bevel, hv - bevel, hv};
        const uint32_t base = static_cast<uint32_t>(m->positions.size());
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                const glm::vec3 p = f.n * hn + u * su[i] + f.v * sv[j];
                // The nearest point of the inner box is the centre of the rounding. For a unit
                // cube with bevel 0.05, the corner (0.5, 0.5, 0.5) clamps to 0.45 on each axis and
                // ends up at about 0.479. Points in the middle of a face move straight back onto
                // the face.
                const glm::vec3 core = glm::clamp(p, -inner, inner);
                const glm::vec3 dir = glm::normalize(p - core);
                // UVs come from the flat grid position rather than the rounded one, so every face
                // still spans exactly 0 to 1.
                AddVertex(*m, core + dir * bevel, dir, {(su[i] + hu) / (2 * hu), (sv[j] + hv) / (2 * hv)});
            }
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                const uint32_t a = base + j * 4 + i;
                AddQuad(*m, a, a + 4, a + 5, a + 1);
            }
    }
    return Finish(m, "Brick");
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    auto m = std::make_shared<Mesh>();
    // V is y divided by the height, so it runs from -0.5 to 0.5 up the side. The lower limit on
    // the height avoids a division by zero.
    AddLathe(*m, {{radius, -height / 2}, {radius, height / 2}}, segments, 1.0f / std::max(height, 1e-4f));
    AddDisc(*m, radius, height / 2, true, segments);
    AddDisc(*m, radius, -height / 2, false, segments);
    return Finish(m, "Cylinder");
}

std::shared_ptr<Mesh> MeshFactory::Barrel(float radius, float height, float bulge, int segments) {
    segments = std::max(segments, 3);
    auto m = std::make_shared<Mesh>();
    std::vector<glm::vec2> profile;
    const int rows = 8;
    for (int r = 0; r <= rows; ++r) {
        const float t = static_cast<float>(r) / rows;
        const float y = (t - 0.5f) * height;
        // The sine is zero at both ends and one halfway up, so the caps below fit with the plain
        // radius. Radius 0.5 and bulge 0.12 give 0.56 in the middle.
        profile.push_back({radius * (1.0f + bulge * std::sin(t * kPi)), y});
    }
    AddLathe(*m, profile, segments, 1.0f / std::max(height, 1e-4f));
    AddDisc(*m, radius, height / 2, true, segments);
    AddDisc(*m, radius, -height / 2, false, segments);
    return Finish(m, "Barrel");
}

std::shared_ptr<Mesh> MeshFactory::Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    auto m = std::make_shared<Mesh>();
    // The upper ring shrinks to a single point, but each column keeps its own tip vertex and
    // normal, so the shading stays smooth around the cone.
    AddLathe(*m, {{radius, 0}, {0.0f, height}}, segments, 1.0f / std::max(height, 1e-4f));
    AddDisc(*m, radius, 0, false, segments);
    return Finish(m, "Cone");
}

std::shared_ptr<Mesh> MeshFactory::Pyramid(glm::vec2 size, float height) {
    auto m = std::make_shared<Mesh>();
    const float x = size.x / 2, z = size.y / 2;
    // `inside` only has to lie within the solid; AddFlatFace uses it to tell which way is out.
    const glm::vec3 top(0, height, 0), inside(0, height * 0.25f, 0);
    const glm::vec3 c[4] = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
    for (int i = 0; i < 4; ++i) AddFlatFace(*m, {c[i], top, c[(i + 1) % 4]}, {{0, 0}, {0.5f, 1}, {1, 0}}, inside);
    AddFlatFace(*m, {c[0], c[1], c[2], c[3]}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, inside);
    return Finish(m, "Pyramid");
}

std::shared_ptr<Mesh> MeshFactory::Gable(glm::vec2 size, float height) {
    auto m = std::make_shared<Mesh>();
    const float x = size.x / 2, z = size.y / 2;
    const glm::vec3 r0(-x, height, 0), r1(x, height, 0), inside(0, height * 0.3f, 0);
    const glm::vec3 a(-x, 0, -z), b(x, 0, -z), c(x, 0, z), d(-x, 0, z);
    // Two sloping quads that meet at the ridge r0-r1, then the two triangular ends and the base.
    AddFlatFace(*m, {a, r0, r1, b}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, inside);
    AddFlatFace(*m, {c, r1, r0, d}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, inside);
    AddFlatFace(*m, {d, r0, a}, {{0, 0}, {0.5f, 1}, {1, 0}}, inside);
    AddFlatFace(*m, {b, r1, c}, {{0, 0}, {0.5f, 1}, {1, 0}}, inside);
    AddFlatFace(*m, {a, b, c, d}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, inside);
    return Finish(m, "Gable");
}

std::shared_ptr<Mesh> MeshFactory::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    auto m = std::make_shared<Mesh>();
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / rings, phi = v * kPi;
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments, th = u * 2 * kPi;
            // Rings go from the bottom pole (phi = 0, y = -1) to the top. On a sphere around the
            // origin the unit position is also the normal.
            const glm::vec3 n(std::sin(phi) * std::cos(th), -std::cos(phi), std::sin(phi) * std::sin(th));
            AddVertex(*m, n * radius, n, {u, v});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Each ring holds segments + 1 vertices because of the repeated seam column, so adding
            // that number moves one ring up.
            const uint32_t a = r * (segments + 1) + s;
            AddQuad(*m, a, a + segments + 1, a + segments + 2, a + 1);
        }
    return Finish(m, "Sphere");
}

std::shared_ptr<Mesh> MeshFactory::Plane(glm::vec2 size, int subdivisions, float uvScale) {
    // The upper limit keeps the grid to 1025 vertices per side, and the lower one prevents a
    // division by zero.
    subdivisions = std::clamp(subdivisions, 1, 1024);
    auto m = std::make_shared<Mesh>();
    for (int j = 0; j <= subdivisions; ++j)
        for (int i = 0; i <= subdivisions; ++i) {
            const float u = static_cast<float>(i) / subdivisions, v = static_cast<float>(j) / subdivisions;
            AddVertex(*m, {(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u * uvScale, v * uvScale});
        }
    const int row = subdivisions + 1;
    for (int j = 0; j < subdivisions; ++j)
        for (int i = 0; i < subdivisions; ++i) {
            const uint32_t a = j * row + i;
            AddQuad(*m, a, a + row, a + row + 1, a + 1);
        }
    return Finish(m, "Plane");
}

std::shared_ptr<Mesh> MeshFactory::Terrain(glm::vec2 size, int resolution, const std::vector<float>& heights,
                                           const std::vector<HeightBand>& bands) {
    resolution = std::max(resolution, 2);
    auto m = std::make_shared<Mesh>();
    // Coordinates outside the grid use the nearest edge sample, so the slope code needs no special
    // case at the border. Missing heights read as 0, which makes an empty list a flat terrain.
    auto height = [&](int i, int j) {
        i = std::clamp(i, 0, resolution - 1);
        j = std::clamp(j, 0, resolution - 1);
        const size_t k = static_cast<size_t>(j) * resolution + i;
        return k < heights.size() ? heights[k] : 0.0f;
    };
    // There is one cell fewer than samples per side, hence the minimum resolution of 2. A size of
    // 100 with 64 samples gives cells of about 1.59.
    const glm::vec2 cell = size / static_cast<float>(resolution - 1);
    for (int j = 0; j < resolution; ++j)
        for (int i = 0; i < resolution; ++i) {
            const float h = height(i, j);
            const glm::vec3 p((i * cell.x) - size.x / 2, h, (j * cell.y) - size.y / 2);
            // The slope is taken from the neighbours on both sides, and the normal leans towards
            // the lower one. A rise of 1 per unit along x gives (-0.71, 0.71, 0).
            const glm::vec3 n = glm::normalize(glm::vec3((height(i - 1, j) - height(i + 1, j)) / (2 * cell.x), 1.0f,
                                                         (height(i, j - 1) - height(i, j + 1)) / (2 * cell.y)));
            // UVs follow world units, one texture repeat per 4, so the texture density does not
            // depend on size or resolution.
            AddVertex(*m, p, n, {p.x / 4.0f, p.z / 4.0f});
            // Each band takes over around its start height, blended over a fifth of the band below it.
            glm::vec4 c = bands.empty() ? glm::vec4(1.0f) : bands[0].color;
            for (size_t b = 1; b < bands.size(); ++b) {
                // Half the width of the blend. Bands starting at 0 and 10 give w = 1, so the
                // colour changes from 9 to 11 and is an even mix at 10. The minimum avoids a
                // division by zero when two bands share a height.
                const float w = std::max((bands[b].height - bands[b - 1].height) * 0.1f, 1e-3f);
                c = glm::mix(c, bands[b].color, std::clamp((h - (bands[b].height - w)) / (2 * w), 0.0f, 1.0f));
            }
            // Steep slopes read as rock: darken them a little.
            c = glm::vec4(glm::vec3(c) * (0.75f + 0.25f * n.y), c.a);
            // Has to be pushed once per AddVertex call, so that colours and positions stay in
            // step.
            m->colors.push_back(c);
        }
    for (int j = 0; j + 1 < resolution; ++j)
        for (int i = 0; i + 1 < resolution; ++i) {
            const uint32_t a = j * resolution + i;
            AddQuad(*m, a, a + resolution, a + resolution + 1, a + 1);
        }
    return Finish(m, "Terrain");
}

std::vector<float> MeshFactory::IslandHeights(int resolution, glm::vec2 size, float radius, float height, float depth,
                                              int seed) {
    resolution = std::max(resolution, 2);
    std::vector<float> h(static_cast<size_t>(resolution) * resolution);
    for (int j = 0; j < resolution; ++j)
        for (int i = 0; i < resolution; ++i) {
            const float x = (static_cast<float>(i) / (resolution - 1) - 0.5f) * size.x;
            const float z = (static_cast<float>(j) / (resolution - 1) - 0.5f) * size.y;
            const float ang = std::atan2(z, x);
            // A wobbly coastline so the island does not look like a disc.
            const float wobble = 1.0f + 0.12f * (SmoothNoise(std::cos(ang) * 2 + 5, std::sin(ang) * 2 + 5, seed) - 0.5f) * 2;
            // Distance as a fraction of the local coast radius: 0 at the centre, 1 at the coast.
            const float r = std::sqrt(x * x + z * z) / (radius * wobble);
            // Flat top where the castle stands, rolling slopes, then a beach.
            const float plateau = 1.0f - glm::smoothstep(0.45f, 1.0f, r);
            const float hills = glm::smoothstep(0.35f, 0.7f, r) * (1.0f - glm::smoothstep(0.8f, 1.0f, r));
            // Bumps change the land height by at most 30% and fade out towards both the plateau
            // and the coast. The shifted seed makes them independent of the coastline noise.
            const float bumps = (SmoothNoise(x * 0.2f, z * 0.2f, seed + 7) - 0.5f) * 0.6f * hills;
            const float land = height * plateau * (1.0f + bumps);
            // The sea floor begins to sink just inside the coast and is level from r = 1.6 on.
            // With a depth of 6, the ground at r = 1 lies about 0.1 below zero.
            const float sea = -depth * glm::smoothstep(0.95f, 1.6f, r);
            h[static_cast<size_t>(j) * resolution + i] = land + sea;
        }
    return h;
}

std::shared_ptr<Mesh> MeshFactory::FromShape(const nlohmann::json& j) {
    const std::string shape = j.value("shape", std::string());
    // Authored numbers are range-checked before use, and counts clamped, so no file can ask for a mesh that
    // does not fit in memory.
    const auto number = [&j](const char* key, float fallback) {
        // Asking for a JSON value instead of a float keeps value() from throwing on a wrong type;
        // the converter gets whatever was there, or null if the key is missing.
        return FloatFromJson(j.value(key, nlohmann::json()), fallback);
    };
    const auto count = [&j](const char* key, int fallback, int min, int max) {
        return std::clamp(IntFromJson(j.value(key, nlohmann::json()), fallback), min, max);
    };
    const int segments = count("segments", 24, 3, 256);
    if (shape == "box") return Box(Vec3FromJson(j.value("size", nlohmann::json(1.0f)), glm::vec3(1.0f)));
    if (shape == "brick")
        return Brick(Vec3FromJson(j.value("size", nlohmann::json(1.0f)), glm::vec3(1.0f)), number("bevel", 0.05f));
    if (shape == "cylinder") return Cylinder(number("radius", 0.5f), number("height", 1.0f), segments);
    if (shape == "barrel")
        return Barrel(number("radius", 0.5f), number("height", 1.2f), number("bulge", 0.12f), segments);
    if (shape == "cone") return Cone(number("radius", 0.5f), number("height", 1.0f), segments);
    if (shape == "pyramid")
        return Pyramid(Vec2FromJson(j.value("size", nlohmann::json(1.0f)), glm::vec2(1.0f)), number("height", 1.0f));
    if (shape == "gable")
        return Gable(Vec2FromJson(j.value("size", nlohmann::json(1.0f)), glm::vec2(1.0f)), number("height", 1.0f));
    // Rings follow the segments unless given: the default 24 segments yield 12 rings, while 3
    // segments would yield 1 and are raised to 2.
    if (shape == "sphere") return Sphere(number("radius", 0.5f), segments, count("rings", segments / 2, 2, 256));
    if (shape == "plane")
        return Plane(Vec2FromJson(j.value("size", nlohmann::json(10.0f)), glm::vec2(10.0f)),
                     count("subdivisions", 1, 1, 1024), number("uvScale", 1.0f));
    if (shape == "terrain" || shape == "island") {
        const glm::vec2 size = Vec2FromJson(j.value("size", nlohmann::json(100.0f)), glm::vec2(100.0f));
        const int res = count("resolution", 64, 2, 1024);
        std::vector<float> heights;
        if (shape == "island") {
            heights = IslandHeights(res, size, number("radius", 30.0f), number("height", 3.0f), number("depth", 6.0f),
                                    IntFromJson(j.value("seed", nlohmann::json()), 1));
        } else if (j.contains("heights") && j["heights"].is_array()) {
            for (const auto& v : j["heights"]) heights.push_back(FloatFromJson(v, 0.0f));
            const float scale = number("heightScale", 1.0f);
            for (float& v : heights) v *= scale;
            if (heights.size() != static_cast<size_t>(res) * res) {
                Log::Error("mesh: terrain needs resolution² heights (" + std::to_string(res * res) + ")");
                return nullptr;
            }
        }
        std::vector<HeightBand> bands;
        if (j.contains("bands"))
            for (const auto& b : j["bands"])
                if (b.is_array() && b.size() == 2) bands.push_back({FloatFromJson(b[0], 0.0f), ColorFromJson(b[1])});
        // Terrain blends the bands one after another and takes w from the height difference, so it
        // relies on ascending order.
        std::sort(bands.begin(), bands.end(), [](auto& a, auto& b) { return a.height < b.height; });
        return Terrain(size, res, heights, bands);
    }
    Log::Error("mesh: unknown shape \"" + shape + "\"");
    return nullptr;
}

}  // namespace Engine
