// Image geometry: 9-slice corners keep their size, horizontal and radial fills cover the asked share.
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/SpriteAtlas.h"

namespace UiTest {
namespace {

using namespace Engine;

float Area(const UIMesh& mesh) {
    float a = 0.0f;
    for (const UIChunk& c : mesh.chunks)
        for (size_t i = 0; i + 2 < c.indices.size(); i += 3) {
            const glm::vec3 p = c.vertices[c.indices[i]].position, q = c.vertices[c.indices[i + 1]].position,
                            r = c.vertices[c.indices[i + 2]].position;
            a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        }
    return a;
}

class ImageMeshTest : public UiFixture {};

TEST_F(ImageMeshTest, SlicedCornersKeepTheirBorderSize) {
    auto& img = Element("Button", {400, 200}).AddComponent<Image>();
    img.sprite = "ButtonGold";
    img.type = ImageType::Sliced;
    const Sprite* s = SpriteAtlas::Default()->Find("ButtonGold");
    ASSERT_TRUE(s);
    UIMesh mesh;
    img.PopulateMesh(mesh, img.GetRectTransform().GetRect(), 1.0f);
    ASSERT_EQ(mesh.chunks.size(), 1u);
    ASSERT_EQ(mesh.chunks[0].vertices.size(), 9u * 4u);
    // First quad: bottom-left corner, exactly border.x by border.y units, mapped to the sprite's corner texels.
    const auto& v = mesh.chunks[0].vertices;
    EXPECT_EQ(glm::vec2(v[0].position), glm::vec2(-200, -100));
    EXPECT_EQ(glm::vec2(v[2].position), glm::vec2(-200 + s->border.x, -100 + s->border.y));
    EXPECT_NEAR(v[2].uv.x - v[0].uv.x, (s->uvMax.x - s->uvMin.x) * s->border.x / s->size.x, 1e-6f);
    EXPECT_NEAR(Area(mesh), 400.0f * 200.0f, 0.5f);
    // Squeezed smaller than its borders, the corners shrink together instead of overlapping.
    img.GetRectTransform().SetSizeDelta({60, 60});
    mesh.Clear();
    img.PopulateMesh(mesh, img.GetRectTransform().GetRect(), 1.0f);
    EXPECT_NEAR(Area(mesh), 3600.0f, 0.5f);
}

TEST_F(ImageMeshTest, FillsCoverTheirShare) {
    auto& img = Element("Fill", {200, 200}).AddComponent<Image>();
    img.sprite = "Coin";
    img.type = ImageType::Filled;
    const Rect r = img.GetRectTransform().GetRect();
    struct Case {
        FillMethod method;
        int origin;
        float amount;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f}, {FillMethod::Horizontal, 1, 0.6f}, {FillMethod::Vertical, 0, 0.5f},
        {FillMethod::Radial360, 0, 0.125f}, {FillMethod::Radial360, 0, 0.5f}, {FillMethod::Radial360, 2, 0.75f},
        {FillMethod::Radial360, 3, 0.375f}, {FillMethod::Radial360, 1, 1.0f}, {FillMethod::Radial360, 0, 0.0f},
    };
    for (const Case& c : cases) {
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        UIMesh mesh;
        img.PopulateMesh(mesh, r, 1.0f);
        EXPECT_NEAR(Area(mesh), 40000.0f * c.amount, 1.0f) << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
    }
    // Horizontal from the right: the shown part is the right end of the sprite.
    img.fillMethod = FillMethod::Horizontal;
    img.fillOrigin = 1;
    img.fillAmount = 0.5f;
    UIMesh mesh;
    img.PopulateMesh(mesh, r, 1.0f);
    EXPECT_EQ(mesh.chunks[0].vertices[0].position.x, 0.0f);
    EXPECT_NEAR(mesh.chunks[0].vertices[2].uv.x, SpriteAtlas::Default()->Find("Coin")->uvMax.x, 1e-6f);
    // Radial clockwise from the bottom: a quarter covers the bottom-left quadrant.
    img.fillMethod = FillMethod::Radial360;
    img.fillOrigin = 0;
    img.fillAmount = 0.25f;
    mesh.Clear();
    img.PopulateMesh(mesh, r, 1.0f);
    for (const UIVertex& v : mesh.chunks[0].vertices) {
        EXPECT_LE(v.position.x, 1e-3f);
        EXPECT_LE(v.position.y, 1e-3f);
    }
}

}  // namespace
}  // namespace UiTest
