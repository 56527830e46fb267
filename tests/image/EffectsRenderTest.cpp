// Pixels of the material and effect features: grayscale sprites, shadows, particles, lines, trails, skybox,
// property-block tints that stay in one instanced batch, and frustum culling.
#include "RenderFixture.h"

#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

namespace ImageTest {
namespace {

// Builds a small scene in each test, draws it through the fixture and compares chosen pixels or
// the renderer's counters with values worked out from the camera geometry. The references returned
// by AddComponent stay in use after the first frame, so several tests change one setting and
// render again to show that this setting made the difference. Pixel rows count upwards from the
// bottom of the image. Counters are read after RenderFrame because they describe the frame just
// drawn.
const glm::vec4 kBlack{0, 0, 0, 1};

class EffectsRender : public RenderFixture {};

TEST_F(EffectsRender, GrayscaleMaterialGreysAColouredSprite) {
    AddCamera({0, 0, -5}, kBlack);
    auto sprite = [&](float x, const char* material) -> Engine::SpriteRenderer& {
        auto& go = world->CreateGameObject("Sprite");
        go.GetTransform().SetPosition({x, 0, 0});
        auto& s = go.AddComponent<Engine::SpriteRenderer>();
        s.texture = Engine::Texture2D::Solid({1.0f, 0.2f, 0.1f, 1.0f});
        s.size = {1.2f, 1.2f};
        s.SetSharedMaterial(Engine::Material::Load(material));
        return s;
    };
    sprite(-0.8f, "materials/Sprite");
    sprite(0.8f, "materials/GrayScale");
    RenderFrame();
    // Screen x of world x = ±0.8 at distance 5: 0.8 / (5 * tan30 * aspect) of the half width.
    const int dx = static_cast<int>(0.8f / (5.0f * std::tan(glm::radians(30.0f)) * kWidth / kHeight) * kWidth / 2);
    const glm::ivec4 colour = Pixel(kWidth / 2 - dx, kHeight / 2), grey = Pixel(kWidth / 2 + dx, kHeight / 2);
    EXPECT_TRUE(Near(colour, {255, 51, 26})) << glm::to_string(colour);
    // Luminance of (1, 0.2, 0.1): 0.299 + 0.1174 + 0.0114 = 0.428 -> 109.
    EXPECT_TRUE(Near(grey, {109, 109, 109}, 4)) << glm::to_string(grey);
}

TEST_F(EffectsRender, SpriteAlphaBlendsOverTheBackground) {
    AddCamera({0, 0, -5}, {0, 0, 1, 1});
    auto& s = world->CreateGameObject("Sprite").AddComponent<Engine::SpriteRenderer>();
    // Half-transparent red over the blue clear colour gives 0.5 * 255 = 127.5 in both red and
    // blue, hence the expected 128, 0, 127 with a small tolerance for rounding.
    s.color = {1, 0, 0, 0.5f};
    s.SetSharedMaterial(Engine::Material::Load("materials/Sprite"));
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), {128, 0, 127}, 3));
    s.color.a = 0.0f;  // fully faded sprites are skipped
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), {0, 0, 255}, 1));
    // The pixel alone can't prove the skip, since blending with zero alpha would leave the same
    // blue; the counter shows that the sprite was not submitted.
    EXPECT_EQ(app->Renderer()->Stats().visibleRenderers, 0);
}

TEST_F(EffectsRender, QualityLevelSwitchesTheShadowPass) {
    // The camera stands almost straight above the origin. The small z offset keeps its view
    // direction off the exact vertical, where a look-at rotation has no unique up.
    AddCamera({0, 12, -0.01f}, kBlack);
    world->CreateGameObject("Sun").AddComponent<Engine::Light>().GetTransform().SetEulerAngles({90, 0, 0});
    AddMesh("Ground", Engine::MeshFactory::Plane({30, 30}, 1), Engine::Material::Load("materials/GroundToon"));
    // Under a vertical sun this box shades only x 2 to 4, so the ground at the screen centre stays
    // lit and can be sampled below.
    AddMesh("Caster", Engine::MeshFactory::Box({2, 0.2f, 2}), Unlit({0, 0, 0, 1}), {3, 4, 0});
    RenderFrame();
    EXPECT_EQ(app->Renderer()->Stats().shadowDrawCalls, 2);  // one per mesh
    EXPECT_GT(Pixel(kWidth / 2, kHeight / 2).g, 120);        // lit ground under a vertical sun
    Engine::QualitySettings::SetQualityLevel(0);
    RenderFrame();
    EXPECT_EQ(app->Renderer()->Stats().shadowDrawCalls, 0);
    // The level is set through a static call and can outlast this test, so it is raised again for
    // tests that need shadows. The checks above are EXPECTs, so a failure there still reaches this
    // line.
    Engine::QualitySettings::SetQualityLevel(2);
}

TEST_F(EffectsRender, ShadowDarkensTheGroundBesideACaster) {
    AddCamera({0, 14, -0.01f}, kBlack);
    auto& sun = world->CreateGameObject("Sun");
    sun.GetTransform().SetEulerAngles({60, 90, 0});  // slanting down towards +X
    auto& light = sun.AddComponent<Engine::Light>();
    light.shadowStrength = 1.0f;
    AddMesh("Ground", Engine::MeshFactory::Plane({40, 40}, 1), Engine::Material::Load("materials/GroundToon"));
    // The pillar is 6 high and the light falls at 60 degrees, so the shadow runs 6 / tan60 = 3.46
    // beyond the pillar's edge, from x 0.5 to about 3.96. The sample at x 2.5 lies inside it, and
    // from the camera's height the pillar itself hides the ground only to about x 0.9.
    AddMesh("Pillar", Engine::MeshFactory::Box({1, 6, 1}), Engine::Material::Load("materials/GroundToon"), {0, 3, 0});
    RenderFrame();
    auto brightness = [&](float worldX, float worldZ) {
        const glm::vec3 s = Engine::Camera::Main(*world)->WorldToScreenPoint({worldX, 0, worldZ});
        const glm::ivec4 p = Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
        return p.r + p.g + p.b;
    };
    // The shadow falls on the +X side of the pillar; the -X side is lit.
    EXPECT_LT(brightness(2.5f, 0), brightness(-2.5f, 0) - 60);
    light.shadows = Engine::LightShadows::None;
    RenderFrame();
    // With shadows off the two sides must nearly match, which shows that the earlier difference
    // came from the shadow and not from uneven shading.
    EXPECT_NEAR(brightness(2.5f, 0), brightness(-2.5f, 0), 25);
}

TEST_F(EffectsRender, ParticleBurstLineAndTrailAllDraw) {
    AddCamera({0, 0, -8}, kBlack);
    auto& ps = world->CreateGameObject("Burst").AddComponent<Engine::ParticleSystem>();
    ps.GetTransform().SetPosition({0, 1.5f, 0});
    ps.rateOverTime = 0;
    ps.bursts = {{0.0f, 40}};
    ps.startSpeed = {0.5f, 1.0f};
    // Five seconds outlasts the 11 ticks below (about 0.18 s), so none of the 40 particles expires
    // before the count. At a speed of at most 1 they also stay close to their start.
    ps.startLifetime = {5, 5};
    ps.startSize = {0.5f, 0.5f};
    ps.colorOverLifetimeEnd = glm::vec4(1.0f);
    ps.Play();
    auto& line = world->CreateGameObject("Line").AddComponent<Engine::LineRenderer>();
    line.positions = {{-2, 0, 0}, {2, 0, 0}};
    line.startWidth = line.endWidth = 0.4f;
    line.startColor = line.endColor = {0, 1, 0, 1};
    auto& trailGo = world->CreateGameObject("Trail");
    auto& trail = trailGo.AddComponent<Engine::TrailRenderer>();
    trail.time = 10.0f;
    trail.startWidth = trail.endWidth = 0.4f;
    trail.startColor = trail.endColor = {0, 0, 1, 1};
    for (int i = 0; i <= 10; ++i) {
        // Moving before each tick gives the trail a new position to record every frame. The path
        // runs from x -2 to x 2 in 11 steps, crossing the screen's centre column.
        trailGo.GetTransform().SetPosition({-2.0f + 0.4f * i, -1.5f, 0});
        world->Tick(1.0f / 60.0f);
    }
    RenderFrame();
    EXPECT_EQ(ps.ParticleCount(), 40);
    EXPECT_GT(trail.PositionCount(), 5);
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), {0, 255, 0})) << glm::to_string(Pixel(kWidth / 2, kHeight / 2));
    // 1.5 / (8 * tan30) = 0.325 of the half height, subtracted because the trail lies below the
    // centre.
    const int trailY = static_cast<int>(kHeight / 2 - 1.5f / (8.0f * std::tan(glm::radians(30.0f))) * kHeight / 2);
    EXPECT_TRUE(Near(Pixel(kWidth / 2, trailY), {0, 0, 255})) << glm::to_string(Pixel(kWidth / 2, trailY));
    int white = 0;
    // Starts above the green line, so the white pixels counted here come from the burst at y 1.5.
    for (int y = kHeight / 2 + 4; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) white += Near(Pixel(x, y), {255, 255, 255}, 40);
    EXPECT_GT(white, 50);
    ps.Clear();
    line.positions.clear();
    trail.Clear();
    // Clearing alone would let the trail record points again in the next frame and count as
    // visible.
    trail.emitting = false;
    RenderFrame();
    EXPECT_EQ(app->Renderer()->Stats().visibleRenderers, 0);
}

TEST_F(EffectsRender, SkyboxGradientFillsTheBackground) {
    // Magenta is a clear colour the sky should not contain, so finding it at the horizon would
    // mean the skybox was not drawn.
    auto& cam = AddCamera({0, 0, 0}, {1, 0, 1, 1});
    cam.GetTransform().SetEulerAngles({0, 0, 0});
    cam.clearFlags = Engine::CameraClearFlags::Skybox;
    Engine::RenderSettings::skybox = Engine::Material::Load("materials/Sky");
    RenderFrame();
    const glm::ivec4 top = Pixel(kWidth / 2, kHeight - 2), horizon = Pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(top.b, top.r + 60) << glm::to_string(top);
    EXPECT_GT(horizon.r + horizon.g, top.r + top.g) << "the horizon is lighter than the zenith";
    EXPECT_FALSE(Near(horizon, {255, 0, 255}, 40));
}

TEST_F(EffectsRender, TintedBricksShareOneInstancedDraw) {
    AddCamera({0, 0, -12}, kBlack);
    auto mesh = Engine::MeshFactory::Brick({1, 0.5f, 0.5f}, 0.05f);
    auto mat = Unlit({1, 1, 1, 1});
    const glm::vec4 tints[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (int i = 0; i < 30; ++i) {
        // Six columns by five rows: i = 8 gives column 2, row 1, so x -0.5, y -0.6 and the blue
        // tint. The mesh and material are shared and only the property block differs, which is
        // what lets the bricks form one batch.
        auto& r = AddMesh("Brick", mesh, mat, {(i % 6) - 2.5f, (i / 6) * 0.6f - 1.2f, 0});
        Engine::MaterialPropertyBlock block;
        block.SetColor("_Color", tints[i % 3]);
        r.SetPropertyBlock(block);
    }
    // One far-away brick outside the view is culled.
    AddMesh("Offscreen", mesh, mat, {100, 0, 0});
    RenderFrame();
    EXPECT_EQ(app->Renderer()->Stats().drawCalls, 1);
    EXPECT_EQ(app->Renderer()->Stats().visibleRenderers, 30);
    // Centre of the front face of brick 0, which has the red tint; the brick is 0.5 deep, so the
    // face towards the camera is at z -0.25.
    const glm::vec3 s = Engine::Camera::Main(*world)->WorldToScreenPoint({-2.5f, -1.2f, -0.25f});
    EXPECT_TRUE(Near(Pixel(static_cast<int>(s.x), static_cast<int>(s.y)), {255, 0, 0}));
}

}  // namespace
}  // namespace ImageTest
