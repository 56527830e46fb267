// Procedural and JSON meshes: sizes, outward winding, and rejection of malformed data.
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"

namespace {

using Engine::Mesh;
using Engine::MeshFactory;

// Every triangle is clockwise seen from outside: its geometric normal agrees with the vertex normals,
// which point away from the shape's centre for these convex shapes.
void ExpectOutwardAndClosedBounds(const Mesh& m, glm::vec3 centre, const char* name) {
    // An empty mesh would pass the loop unchecked, and a count that is not a multiple of 3 would
    // read past the end. These asserts leave only this helper; the calling test carries on.
    ASSERT_FALSE(m.indices.empty()) << name;
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    // Counting gives one failure per shape instead of one per triangle. A triangle that fails both
    // checks counts twice.
    int bad = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        // For the corners (0,0,0), (0,1,0), (1,0,0), clockwise seen from -Z, this gives (0,0,-1),
        // which points at the viewer.
        const glm::vec3 face = glm::cross(b - a, c - a);
        // A triangle with practically no area has no usable direction and would fail the checks
        // below.
        if (glm::dot(face, face) < 1e-14f) continue;
        const glm::vec3 mid = (a + b + c) / 3.0f;
        if (glm::dot(face, mid - centre) <= 0.0f) ++bad;
        if (glm::dot(face, m.normals[m.indices[i]]) <= 0.0f) ++bad;
    }
    EXPECT_EQ(bad, 0) << name;
}

TEST(MeshFactory, ShapesHaveTheirSizeAndFaceOutwards) {
    // Sizes are full extents, so a box of width 2 spans -1 to 1. The barrel's bulge is relative to
    // its radius: 0.5 * (1 + 0.2) = 0.6. Cone, pyramid and gable stand on y = 0, so their centre
    // is raised to lie inside the solid.
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        glm::vec3 min, max, centre;
    } cases[] = {
        {"box", MeshFactory::Box({2, 1, 4}), {-1, -0.5f, -2}, {1, 0.5f, 2}, {0, 0, 0}},
        {"brick", MeshFactory::Brick({1, 0.5f, 0.5f}, 0.06f), {-0.5f, -0.25f, -0.25f}, {0.5f, 0.25f, 0.25f}, {0, 0, 0}},
        {"cylinder", MeshFactory::Cylinder(0.5f, 2, 32), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, {0, 0, 0}},
        {"barrel", MeshFactory::Barrel(0.5f, 1, 0.2f, 32), {-0.6f, -0.5f, -0.6f}, {0.6f, 0.5f, 0.6f}, {0, 0, 0}},
        {"cone", MeshFactory::Cone(1, 2, 32), {-1, 0, -1}, {1, 2, 1}, {0, 0.5f, 0}},
        {"pyramid", MeshFactory::Pyramid({2, 3}, 1.5f), {-1, 0, -1.5f}, {1, 1.5f, 1.5f}, {0, 0.4f, 0}},
        {"gable", MeshFactory::Gable({2, 3}, 1.5f), {-1, 0, -1.5f}, {1, 1.5f, 1.5f}, {0, 0.4f, 0}},
        {"sphere", MeshFactory::Sphere(1, 24, 12), {-1, -1, -1}, {1, 1, 1}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Engine::Bounds b = c.mesh->GetBounds();
        for (int i = 0; i < 3; ++i) {
            // The tolerance leaves room for round shapes built from segments. With 24 segments at
            // radius 1, an extreme that falls between two vertices is short by at most 1 -
            // cos(7.5°), about 0.009.
            EXPECT_NEAR(b.Min()[i], c.min[i], 0.02f) << c.name << " axis " << i;
            EXPECT_NEAR(b.Max()[i], c.max[i], 0.02f) << c.name << " axis " << i;
        }
        ExpectOutwardAndClosedBounds(*c.mesh, c.centre, c.name);
    }
}

TEST(MeshFactory, PlaneAndTerrainFaceUpAndFollowHeights) {
    auto plane = MeshFactory::Plane({10, 10}, 4);
    // Four cells per side make 5 * 5 = 25 vertices and 4 * 4 * 2 = 32 triangles.
    EXPECT_EQ(plane->positions.size(), 25u);
    EXPECT_EQ(plane->TriangleCount(), 32u);
    // A flat sheet has no inside, so the centre is put below it and outward comes to mean up.
    ExpectOutwardAndClosedBounds(*plane, {0, -1, 0}, "plane");
    const std::vector<float> heights = {0, 0, 0, 0, 2, 0, 0, 0, 0};
    // Bands pair a height with a colour. The corners at height 0 have passed -1 but not 1 and come
    // out mainly blue; the peak at 2 is past 1 and comes out mainly green.
    auto terrain = MeshFactory::Terrain({4, 4}, 3, heights, {{-1.0f, {0, 0, 1, 1}}, {1.0f, {0, 1, 0, 1}}});
    EXPECT_FLOAT_EQ(terrain->GetBounds().Max().y, 2.0f);
    EXPECT_FLOAT_EQ(terrain->positions[4].y, 2.0f);  // the middle sample
    ExpectOutwardAndClosedBounds(*terrain, {0, -5, 0}, "terrain");
    // The peak takes the high band's colour (darkened a little by its slope), the corners the low band's.
    EXPECT_GT(terrain->colors[4].g, terrain->colors[4].b);
    EXPECT_GT(terrain->colors[0].b, terrain->colors[0].g);
    const std::vector<float> island = MeshFactory::IslandHeights(33, {60, 60}, 15, 2, 5, 1);
    // With 33 samples per side, row 16 and column 16 are exactly the middle one.
    EXPECT_NEAR(island[16 * 33 + 16], 2.0f, 1e-4f);  // flat top at the centre
    EXPECT_LT(island[0], -4.0f);                      // sea floor in the corners
}

TEST(Mesh, FromJsonArraysAndShapes) {
    auto tri = Mesh::FromJson(nlohmann::json::parse(
        R"({"positions": [0,0,0, 0,1,0, 1,0,0], "uvs": [0,0, 0,1, 1,0], "indices": [0,1,2]})"));
    ASSERT_NE(tri, nullptr);
    // The JSON gives no normals, so one per vertex is worked out from the winding.
    EXPECT_EQ(tri->normals.size(), 3u);
    EXPECT_NEAR(tri->normals[0].z, -1.0f, 1e-6f);  // clockwise seen from -Z faces -Z
    auto brick = Mesh::Find(nlohmann::json::parse(R"({"shape": "brick", "size": [1, 0.5, 0.5], "bevel": 0.05})"));
    ASSERT_NE(brick, nullptr);
    // The description is parsed anew, so the same mesh comes back because the content matches, not
    // the JSON object.
    EXPECT_EQ(brick, Mesh::Find(nlohmann::json::parse(R"({"shape": "brick", "size": [1, 0.5, 0.5], "bevel": 0.05})")));

    // Each mesh below breaks one rule and must give null and an error: indices past the only
    // vertex, an index count that is not a multiple of 3, an unknown shape, and 2 heights where a
    // resolution of 3 needs 9.
    Engine::LogCapture log;
    EXPECT_EQ(Mesh::FromJson(nlohmann::json::parse(R"({"positions": [0,0,0], "indices": [0,1,2]})")), nullptr);
    EXPECT_EQ(Mesh::FromJson(nlohmann::json::parse(R"({"positions": [0,0,0, 1,0,0, 0,1,0], "indices": [0,1]})")), nullptr);
    EXPECT_EQ(Mesh::FromJson(nlohmann::json::parse(R"({"shape": "dodecahedron"})")), nullptr);
    EXPECT_EQ(Mesh::FromJson(nlohmann::json::parse(R"({"shape": "terrain", "resolution": 3, "heights": [1, 2]})")), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
}

TEST(Bounds, TransformedBoxHoldsTheRotatedCorners) {
    const Engine::Bounds b{{0, 0, 0}, {1, 0.5f, 0.25f}};
    // The rotation applies first, then the move. A quarter turn about Y swaps the X and Z extents,
    // so 1 and 0.25 change places while the centre just shifts to x = 10.
    const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1.0f), {10, 0, 0}), glm::radians(90.0f), {0, 1, 0});
    const Engine::Bounds t = b.Transformed(m);
    EXPECT_NEAR(t.center.x, 10.0f, 1e-5f);
    EXPECT_NEAR(t.extents.x, 0.25f, 1e-5f);
    EXPECT_NEAR(t.extents.z, 1.0f, 1e-5f);
}

}  // namespace
