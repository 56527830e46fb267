// Materials and property blocks: values by name and id, shared versus instance materials, JSON assets.
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace {

using Engine::Material;

// Exercises property values, the materials that carry them and the mesh renderers that use both.
// Property names map to stable ids, and values can be set and read through either. A material
// takes its render state from its shader or from JSON. Renderers share it until GetMaterial makes
// a copy for one of them, while a property block adds values to a renderer without touching the
// material.
TEST(PropertySheet, ValuesByNameAndIdAndConversions) {
    Engine::MaterialPropertyBlock b;
    const int id = Engine::PropertySheet::PropertyToID("_UTime");
    EXPECT_EQ(id, Engine::PropertySheet::PropertyToID("_UTime"));
    EXPECT_EQ(Engine::PropertySheet::IDToName(id), "_UTime");
    b.SetFloat(id, 2.0f);
    EXPECT_FLOAT_EQ(b.GetFloat("_UTime"), 2.0f);
    b.SetInt("_Frame", 7);
    EXPECT_EQ(b.GetInt("_Frame"), 7);
    // A stored int converts when read as a float.
    EXPECT_FLOAT_EQ(b.GetFloat("_Frame"), 7.0f);
    b.SetColor("_Color", {1, 0, 0, 0.5f});
    EXPECT_EQ(b.GetColor("_Color"), glm::vec4(1, 0, 0, 0.5f));
    // Unset values fall back; a texture is not a number.
    EXPECT_EQ(b.GetColor("_Missing"), glm::vec4(1.0f));
    // A missing float returns the caller's fallback; a missing colour without one reads as white.
    EXPECT_FLOAT_EQ(b.GetFloat("_Missing", -1.0f), -1.0f);
    b.SetTexture("_MainTex", Engine::Texture2D::Solid({1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(b.GetFloat("_MainTex", 3.0f), 3.0f);
    // Overwriting keeps one entry per property.
    b.SetFloat("_UTime", 4.0f);
    // The four are _UTime, _Frame, _Color and _MainTex. _UTime was set by id and again by name,
    // and reading _Missing added nothing.
    EXPECT_EQ(b.Values().size(), 4u);
}

TEST(Material, InstanceIsACopyAndTheSharedAssetStaysUntouched) {
    Engine::World world;
    auto shared = Material::Load("materials/BrickToon");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared, Material::Load("materials/BrickToon"));  // assets are loaded once
    auto& a = world.CreateGameObject("A").AddComponent<Engine::MeshRenderer>();
    auto& b = world.CreateGameObject("B").AddComponent<Engine::MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    // The first call copies the shared material and puts the copy in its place, so from here
    // a.GetSharedMaterial returns the copy as well. The test needs its own pointer to reach the
    // asset.
    Material& own = a.GetMaterial();
    EXPECT_EQ(&own, &a.GetMaterial());  // copied once
    EXPECT_NE(&own, shared.get());
    EXPECT_EQ(a.GetSharedMaterial().get(), &own);
    own.SetMainColor({0, 1, 0, 1});
    // Still white: the green went into the copy only.
    EXPECT_EQ(shared->Color(), glm::vec4(1.0f));
    EXPECT_EQ(b.GetSharedMaterial(), shared);
    EXPECT_NE(own.sortKey, shared->sortKey);  // instances batch separately
    // Assigning another shared material drops the instance; the next GetMaterial copies that one.
    b.SetSharedMaterial(shared);
    a.SetSharedMaterial(shared);
    EXPECT_NE(&a.GetMaterial(), &own);
}

TEST(Material, PropertyBlocksOfOnlyColourAndFrameStayInstanceable) {
    Engine::World world;
    auto& r = world.CreateGameObject("R").AddComponent<Engine::MeshRenderer>();
    Engine::MaterialPropertyBlock block;
    block.SetInt("_Frame", 3);
    block.SetColor("_Color", {1, 0, 0, 1});
    r.SetPropertyBlock(block);
    EXPECT_TRUE(r.BlockIsInstanceable());
    // One property beyond _Frame and _Color is enough to rule out instancing for the whole block.
    block.SetFloat("_Glossiness", 0.5f);
    r.SetPropertyBlock(block);
    EXPECT_FALSE(r.BlockIsInstanceable());
    Engine::MaterialPropertyBlock copy;
    r.GetPropertyBlock(copy);
    EXPECT_EQ(copy.GetInt("_Frame"), 3);
    r.ClearPropertyBlock();
    EXPECT_FALSE(r.HasPropertyBlock());
    // A renderer without a block counts as instanceable.
    EXPECT_TRUE(r.BlockIsInstanceable());
}

TEST(Material, EveryAuthoredMaterialLoads) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Paths::AssetsDir() / "materials")) {
        if (entry.path().extension() != ".json") continue;
        // A fresh capture for each file keeps the error count, and the path in the message, tied
        // to that one material.
        Engine::LogCapture log;
        // Asset names carry no extension, so BrickToon.json is loaded as materials/BrickToon.
        auto m = Material::Load("materials/" + entry.path().stem().string());
        EXPECT_NE(m, nullptr) << entry.path();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << entry.path();
        ++count;
    }
    // Keeps the test from passing on a directory with few or no materials, where the loop would
    // check next to nothing.
    EXPECT_GE(count, 10);
}

TEST(Material, JsonFormAndItsErrors) {
    // The form of a value decides its type: an array becomes a vector, a plain number a float, an
    // object with "int" an int, a hex string a colour and a gradient a texture.
    const nlohmann::json water = nlohmann::json::parse(R"({"shader": "water", "queue": 2950, "blend": "additive",
        "zwrite": false, "cull": "off", "properties": {"_wavesSpeed": [1, 2, 3, 4], "_yScale": 0.5,
        "_Frame": {"int": 2}, "_Tint": "#ff000080", "_Ramp": {"gradient": [[0, "#000000"], [1, "#ffffff"]]}}})");
    auto m = Material::FromJson(water, "Test");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->renderQueue, 2950);
    EXPECT_TRUE(m->IsTransparent());
    EXPECT_EQ(m->blend, Engine::BlendMode::Additive);
    EXPECT_FALSE(m->zWrite);
    EXPECT_EQ(m->cull, Engine::CullMode::Off);
    EXPECT_EQ(m->GetVector("_wavesSpeed"), glm::vec4(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(m->GetFloat("_yScale"), 0.5f);
    // Checks the stored type, because GetFloat also reads ints and would hide a wrong one.
    EXPECT_EQ(m->Find(Engine::PropertySheet::PropertyToID("_Frame"))->type, Engine::PropertyType::Int);
    // The last two hex digits are alpha: 80 is 128, so about 0.502.
    EXPECT_NEAR(m->GetColor("_Tint").a, 128.0f / 255.0f, 1e-6f);
    ASSERT_NE(m->GetTexture("_Ramp"), nullptr);
    EXPECT_EQ(m->GetTexture("_Ramp")->Width(), 64);

    // Capturing starts after the valid material, so the three errors belong to the three failures
    // below: no shader given, an unknown shader and a missing asset.
    Engine::LogCapture log;
    EXPECT_EQ(Material::FromJson(nlohmann::json::parse(R"({"properties": {}})"), "NoShader"), nullptr);
    EXPECT_EQ(Material::FromJson(nlohmann::json::parse(R"({"shader": "no-such-shader"})"), "Bad"), nullptr);
    EXPECT_EQ(Material::Load("materials/DoesNotExist"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
}

TEST(Material, ShaderHeaderGivesRenderStateDefaults) {
    // Built straight from the shader with no JSON, so the state checked here can only be the
    // shader's defaults.
    auto sprite = Material(Engine::Shader::Find("sprite"));
    EXPECT_EQ(sprite.blend, Engine::BlendMode::Alpha);
    EXPECT_FALSE(sprite.zWrite);
    EXPECT_EQ(sprite.cull, Engine::CullMode::Off);
    EXPECT_TRUE(sprite.IsTransparent());
    auto toon = Material(Engine::Shader::Find("toon"));
    EXPECT_EQ(toon.blend, Engine::BlendMode::Opaque);
    EXPECT_FALSE(toon.IsTransparent());
    EXPECT_TRUE(toon.castShadows);
    toon.SetTextureScale("_MainTex", {2, 3});
    toon.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    // Scale and offset share one vector, scale in xy and offset in zw, so setting the offset must
    // leave the scale alone.
    EXPECT_EQ(toon.GetVector("_MainTex_ST"), glm::vec4(2, 3, 0.5f, 0.25f));
}

}  // namespace
