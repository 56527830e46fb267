// Procedural meshes for the game's building blocks: boxes, bevelled bricks, roofs, barrels, terrain and sea.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Mesh;

/// Height colour band for terrain: vertices at or above `height` take `color` (edges blend softly).
struct HeightBand {
    float height;     ///< lowest height of the band
    glm::vec4 color;  ///< band colour
};

/// Builders. Every mesh is centred on its origin except roofs (base at y = 0) and terrain (sea level at y = 0).
/// Triangles are clockwise seen from outside (the renderer's front faces).
class MeshFactory {
public:
    /// Box of `size`, one UV square per face.
    static std::shared_ptr<Mesh> Box(glm::vec3 size);
    /// Box with rounded edges of radius `bevel` (clamped to half the smallest side), smooth normals across
    /// the edges so the toon rim catches them; one UV square per face.
    static std::shared_ptr<Mesh> Brick(glm::vec3 size, float bevel);
    /// Upright cylinder with caps.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments);
    /// Barrel: a cylinder whose middle bulges by `bulge` (fraction of the radius).
    static std::shared_ptr<Mesh> Barrel(float radius, float height, float bulge, int segments);
    /// Conical roof (tower top) with a base cap.
    static std::shared_ptr<Mesh> Cone(float radius, float height, int segments);
    /// Four-sided pyramid roof over a `size.x` × `size.y` base, flat-shaded.
    static std::shared_ptr<Mesh> Pyramid(glm::vec2 size, float height);
    /// Gable (ridge along x) over a `size.x` × `size.y` base, flat-shaded.
    static std::shared_ptr<Mesh> Gable(glm::vec2 size, float height);
    /// UV sphere.
    static std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings);
    /// Horizontal plane facing +y, `subdivisions` quads per side, UVs 0..uvScale.
    static std::shared_ptr<Mesh> Plane(glm::vec2 size, int subdivisions, float uvScale = 1.0f);
    /// Heightmap grid of `resolution`×`resolution` samples (row-major, rows along +z) over `size`,
    /// coloured by `bands` (sorted by height).
    static std::shared_ptr<Mesh> Terrain(glm::vec2 size, int resolution, const std::vector<float>& heights,
                                         const std::vector<HeightBand>& bands);
    /// An island heightmap: a rounded hill of `height` and `radius` with a beach, falling to `-depth` at the edges.
    static std::vector<float> IslandHeights(int resolution, glm::vec2 size, float radius, float height, float depth,
                                            int seed);
    /// Shape from JSON ({"shape": "...", parameters}), see Mesh::FromJson.
    static std::shared_ptr<Mesh> FromShape(const nlohmann::json& json);
};

}  // namespace Engine
