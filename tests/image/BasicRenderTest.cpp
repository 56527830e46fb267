// Pixels of simple scenes: solid boxes where expected, background elsewhere, layer culling, render textures.
#include "RenderFixture.h"

namespace ImageTest {
namespace {

// Renders small scenes of unlit shapes and checks the result by reading pixels back. Each test
// adds cameras and meshes, renders a frame and compares a few chosen points, mostly the screen
// centre, with flat colours. Unlit materials keep the expected values exact, and the blue clear
// colour tells empty background from a black or missing picture.
const glm::vec4 kBlue{0.1f, 0.2f, 0.8f, 1.0f};
// kBlue in bytes: 0.1 * 255 = 25.5 rounds to 26, 0.2 gives 51 and 0.8 gives 204.
const glm::ivec3 kBlueRgb{26, 51, 204};

class BasicRender : public RenderFixture {};

TEST_F(BasicRender, RedBoxIsRedInTheMiddleAndBackgroundAtTheEdges) {
    AddCamera({0, 0, -5}, kBlue);
    AddMesh("Box", Engine::MeshFactory::Box(glm::vec3(1.0f)), Unlit({1, 0, 0, 1}));
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), {255, 0, 0})) << glm::to_string(Pixel(kWidth / 2, kHeight / 2));
    for (auto [x, y] : {std::pair{2, 2}, {kWidth - 3, 2}, {2, kHeight - 3}, {kWidth - 3, kHeight - 3}})
        EXPECT_TRUE(Near(Pixel(x, y), kBlueRgb)) << x << "," << y;
    // A 1-unit box at 5 units with a 60 degree vertical view spans about 1/5.77 of the height.
    int redRows = 0;
    for (int y = 0; y < kHeight; ++y) redRows += Near(Pixel(kWidth / 2, y), {255, 0, 0});
    // The front face is half a unit nearer than the centre, at 4.5. The view is 2 * 4.5 * 0.577 =
    // 5.2 units high there, so the box fills about 1/5.2 of the rows.
    EXPECT_NEAR(redRows, kHeight / (2 * 4.5f * std::tan(glm::radians(30.0f))), 3);
}

TEST_F(BasicRender, ObjectToTheRightAppearsOnTheRight) {
    // +X is right on screen for a camera looking along +Z: the left-handed convention of the content.
    AddCamera({0, 0, -6}, kBlue);
    // The box spans x from 0.7 to 1.3, wholly right of the middle, so not one green pixel may
    // appear on the left.
    AddMesh("Right", Engine::MeshFactory::Box(glm::vec3(0.6f)), Unlit({0, 1, 0, 1}), {1.0f, 0, 0});
    RenderFrame();
    int leftGreen = 0, rightGreen = 0;
    for (int x = 0; x < kWidth; ++x) (x < kWidth / 2 ? leftGreen : rightGreen) += Near(Pixel(x, kHeight / 2), {0, 255, 0});
    EXPECT_EQ(leftGreen, 0);
    EXPECT_GT(rightGreen, 3);
}

TEST_F(BasicRender, ObjectOnCulledLayerIsAbsent) {
    auto& cam = AddCamera({0, 0, -5}, kBlue);
    // All layers except 9.
    cam.cullingMask = Engine::LayerMask{~(1u << 9)};
    auto& hidden = AddMesh("Hidden", Engine::MeshFactory::Box(glm::vec3(1.0f)), Unlit({1, 0, 0, 1}));
    hidden.GetGameObject().SetLayer(9);
    // Placed from y 0.95 to 1.45, clear of the centre pixel, so it cannot hide the background
    // checked there.
    AddMesh("Shown", Engine::MeshFactory::Box(glm::vec3(0.5f)), Unlit({0, 1, 0, 1}), {0, 1.2f, 0});
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), kBlueRgb));
    EXPECT_EQ(app->Renderer()->Stats().visibleRenderers, 1);
    // Only the layer changes, which proves that the mask alone had hidden the box.
    hidden.GetGameObject().SetLayer(0);
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), {255, 0, 0}));
}

TEST_F(BasicRender, CamerasDrawInDepthOrder) {
    auto& back = AddCamera({0, 0, -5}, kBlue);
    back.depth = 0;
    auto& front = AddCamera({0, 0, -5}, {0, 0, 0, 1});
    front.depth = 1;
    front.clearFlags = Engine::CameraClearFlags::Depth;
    // The masks do not overlap, so each camera draws just one of the boxes.
    front.cullingMask = Engine::LayerMask::Of(5);
    back.cullingMask = Engine::LayerMask::Of(0);
    AddMesh("Back", Engine::MeshFactory::Box(glm::vec3(2.0f)), Unlit({1, 0, 0, 1}), {0, 0, 3});
    auto& overlay = AddMesh("Overlay", Engine::MeshFactory::Box(glm::vec3(0.5f)), Unlit({0, 1, 0, 1}), {0, 0, 6});
    overlay.GetGameObject().SetLayer(5);
    RenderFrame();
    // The overlay is farther away but its camera draws later after clearing depth only.
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), {0, 255, 0}));
    // The second camera's clear colour is black, so blue here shows that it left the colour buffer
    // alone.
    EXPECT_TRUE(Near(Pixel(2, 2), kBlueRgb));
}

TEST_F(BasicRender, RenderTextureHoldsItsModel) {
    auto target = std::make_shared<Engine::RenderTexture>(64, 64, 24);
    auto& rtCam = AddCamera({0, 0, -4}, {0, 0, 0, 1});
    rtCam.targetTexture = target;
    rtCam.cullingMask = Engine::LayerMask::Of(7);
    rtCam.GetGameObject().SetTag("Untagged");
    auto& model = AddMesh("Model", Engine::MeshFactory::Sphere(1.0f, 24, 12), Unlit({1, 1, 0, 1}), {0, 0, 0});
    model.GetGameObject().SetLayer(7);
    // The screen camera shows a quad textured with the render texture, not the model itself.
    AddCamera({0, 0, -5}, kBlue).cullingMask = Engine::LayerMask::Of(0);
    auto quadMat = Unlit({1, 1, 1, 1});
    quadMat->SetMainTexture(target);
    // Both faces are drawn, so the test does not depend on which side the rotation turns to the
    // camera.
    quadMat->cull = Engine::CullMode::Off;
    auto& quad = AddMesh("Quad", Engine::MeshFactory::Plane({2, 2}, 1), quadMat, {0, 0, 0});
    quad.GetGameObject().GetTransform().SetEulerAngles({-90, 0, 0});
    RenderFrame();
    const std::vector<uint8_t> texels = target->ReadPixels();
    ASSERT_EQ(texels.size(), 64u * 64u * 4u);
    // Rows of 64 texels with four bytes each: (32, 32) starts at byte (32 * 64 + 32) * 4 = 8320.
    auto texel = [&](int x, int y) { return glm::ivec3(texels[(y * 64 + x) * 4], texels[(y * 64 + x) * 4 + 1], texels[(y * 64 + x) * 4 + 2]); };
    EXPECT_EQ(texel(32, 32), glm::ivec3(255, 255, 0));
    EXPECT_EQ(texel(1, 1), glm::ivec3(0, 0, 0));
    // The quad's material is white, so yellow must come from the texture.
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), {255, 255, 0}));
    EXPECT_EQ(app->Renderer()->Stats().cameras, 2);
    target->Release();
    EXPECT_FALSE(target->IsCreated());
}

}  // namespace
}  // namespace ImageTest
