// Castle styling: the brick look copies three textures, roofs switch models or materials per style.
#include <set>

#include "DestructionFixture.h"
#include "destruction/BricksMaterialService.h"
#include "destruction/RoofTopBehaviour.h"
#include "destruction/RoofTopStyleConfig.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace destruction_test {
namespace {

// A failed load is reported with the loader's reason but does not stop the calling test: EXPECT
// goes on, and the null pointer is returned.
std::shared_ptr<Engine::Material> StylingMaterial(const std::string& path) {
    std::string error;
    auto material = Engine::Resources::Load<Engine::Material>(path, &error);
    EXPECT_NE(material, nullptr) << error;
    return material;
}

TEST(BricksLook, CopiesTheThreeTexturesAndNothingElse) {
    // This test has no fixture and no world, so the render types are registered here, before the
    // first material is loaded.
    Engine::RegisterRenderTypes();
    // A copy, so that the service does not write into the loaded Sandstone, which is itself one of
    // the looks compared below.
    auto active = std::make_shared<Engine::Material>(*StylingMaterial("materials/bricks/Sandstone"));
    const glm::vec4 color = active->GetVector(Engine::PropertySheet::PropertyToID("_RimColor"));
    BricksMaterialService service(active);
    // Sandstone comes last although the active material starts as Sandstone: by then four other
    // looks have replaced its textures, so they must really be copied back.
    std::vector<std::string> looks = {"materials/bricks/Granite", "materials/bricks/RedClay", "materials/bricks/Chalk",
                                      "materials/bricks/Obsidian", "materials/bricks/Sandstone"};
    std::set<const Engine::Texture*> seen;
    for (const std::string& path : looks) {
        SCOPED_TRACE(path);
        auto look = StylingMaterial(path);
        service.SetMaterial(look.get());
        for (const char* name : {"_MainTex", "_Ramp", "_RimRamp"}) {
            const int id = Engine::PropertySheet::PropertyToID(name);
            // Without this check a texture missing on both sides would compare equal and pass.
            ASSERT_NE(look->GetTexture(id), nullptr) << name;
            EXPECT_EQ(active->GetTexture(id), look->GetTexture(id)) << name;
        }
        seen.insert(active->GetTexture(Engine::PropertySheet::PropertyToID("_MainTex")).get());
        EXPECT_EQ(active->GetVector(Engine::PropertySheet::PropertyToID("_RimColor")), color);  // untouched
    }
    // Counts texture objects by address, so two looks that share one main texture would make the
    // set smaller than the list.
    EXPECT_EQ(seen.size(), looks.size());  // five distinct brick looks
}

class RoofStyleTest : public DestructionTest {};

// The two styles are default-made and hold equal content, so a model can be matched only by which
// style object it points to, not by comparing fields.
TEST_F(RoofStyleTest, AlternativeModelsFollowTheStyle) {
    auto red = std::make_shared<RoofTopStyle>();
    auto blue = std::make_shared<RoofTopStyle>();
    Engine::GameObject& roofObject = world.CreateGameObject("Roof");
    auto& roof = roofObject.AddComponent<RoofTopBehaviour>();
    Engine::GameObject& a = world.CreateGameObject("Red", &roofObject);
    a.AddComponent<RoofTopStyleBehaviour>().style = red;
    Engine::GameObject& b = world.CreateGameObject("Blue", &roofObject);
    b.AddComponent<RoofTopStyleBehaviour>().style = blue;
    // Red starts on and blue off, so choosing blue has to change both models.
    b.SetActive(false);

    roof.SetRoofStyle(blue.get());
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_TRUE(b.ActiveSelf());
    const RoofTopStyle other;
    roof.SetRoofStyle(&other);  // a style none of the models names
    EXPECT_FALSE(a.ActiveSelf() || b.ActiveSelf());
    // The unknown style has left both models off; red goes on again so that DisableStyle has
    // something to switch off.
    roof.SetRoofStyle(red.get());
    roof.DisableStyle();
    EXPECT_FALSE(a.ActiveSelf() || b.ActiveSelf());
}

TEST_F(RoofStyleTest, RecolouredRoofTakesTheStyleMaterialOrItsOwnBack) {
    auto own = StylingMaterial("materials/RoofToon");
    auto wood = StylingMaterial("materials/WoodToon");
    Engine::GameObject& roofObject = world.CreateGameObject("Roof");
    auto& renderer = roofObject.AddComponent<Engine::MeshRenderer>();
    // Set before the roof component is added, so the authored material is already there whenever
    // the roof looks for the one to go back to.
    renderer.SetSharedMaterial(own);
    auto& roof = roofObject.AddComponent<RoofTopMaterialTargetBehaviour>();

    RoofTopStyle styled;
    styled.material = wood;
    roof.SetRoofStyle(&styled);
    EXPECT_EQ(renderer.GetSharedMaterial(), wood);
    const RoofTopStyle plain;  // no material: back to the authored one
    roof.SetRoofStyle(&plain);
    EXPECT_EQ(renderer.GetSharedMaterial(), own);
    // Styled once more, because after the plain style the roof already wears its own material and
    // DisableStyle would have nothing to undo.
    roof.SetRoofStyle(&styled);
    roof.DisableStyle();
    EXPECT_EQ(renderer.GetSharedMaterial(), own);
}

TEST_F(RoofStyleTest, ARoofTintedOnItsRendererWearsTheStyleColourAndGetsItsTintBack) {
    auto wood = StylingMaterial("materials/WoodToon");
    const int color = Engine::Material::ColorID();
    const glm::vec4 own(0.85f, 0.33f, 0.24f, 1.0f);
    // If the two colours were equal, the checks below could not tell the style's colour from the
    // roof's own.
    ASSERT_NE(wood->GetColor(color), own);
    // Between BeginBuilding and FinishBuilding the object does not wake, which leaves room to set
    // the style first.
    Engine::GameObject& roofObject = world.BeginBuilding("Roof", nullptr);
    auto& renderer = roofObject.AddComponent<Engine::MeshRenderer>();
    renderer.propertyColors["_Color"] = own;  // the castle's own roof colour, put in its overrides on waking
    auto& roof = roofObject.AddComponent<RoofTopMaterialTargetBehaviour>();
    RoofTopStyle styled;
    styled.material = wood;
    roof.SetRoofStyle(&styled);  // as the castle root does: before the roof wakes
    // Waking puts the roof's own colour in the overrides, yet the style chosen earlier must still
    // win, whichever component wakes first.
    world.FinishBuilding(roofObject);
    EXPECT_EQ(renderer.PropertyBlock().GetColor(color), wood->GetColor(color));
    roof.DisableStyle();
    // The tint must have been remembered even though the style was set before the roof woke.
    EXPECT_EQ(renderer.PropertyBlock().GetColor(color), own);
    roof.SetRoofStyle(&styled);  // awake: the overrides change in place
    EXPECT_EQ(renderer.PropertyBlock().GetColor(color), wood->GetColor(color));
    // Material and override have to change together: an override left at the roof's own tint would
    // hide the colour of the style's material.
    EXPECT_EQ(renderer.GetSharedMaterial(), wood);
}

}  // namespace
}  // namespace destruction_test
