// Biome dressing: trees and palms, ground and water (boss water on boss levels), terrain copies, brick
// variants (also given by the environment to a castle without its own), and the shipped kingdoms: which biome
// each level is in and what tells them apart.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "environment/BiomeConfig.h"
#include "environment/BiomeDressing.h"
#include "destruction/DestructibleObjectRoot.h"
#include "destruction/RoofTopStyleConfig.h"
#include "environment/UVPropertyBlockRandomizer.h"
#include "game/config/LevelConfigs.h"
#include "game/game/GameTestWorld.h"

namespace {

using namespace Corvane;
using GameTesting::GameTestWorld;

// Builds small environments in a test world, lets the dressing components run on them, and reads
// back the material, active state or property block each renderer ended up with. DressingWorld
// gives every kingdom numbered materials, so a name such as Ground1 tells which kingdom was
// applied, while Piece creates the objects to dress and MaterialName inspects them. The level must
// be set before an environment is built, because part of the dressing happens while the build is
// finished; the rest is triggered by calling OnLevelLoaded by hand. The last test loads the
// shipped configuration instead and checks it with rules computed from its own numbers.
std::shared_ptr<Engine::Material> Mat(const std::string& name) { return std::make_shared<Engine::Material>(nullptr, name); }

/// Three kingdoms of two levels each, a boss every third level; kingdom 1 has palms, the others trees.
struct DressingWorld {
    GameTestWorld game;
    LevelManager* levels = nullptr;
    std::shared_ptr<BiomeConfig> biomes = std::make_shared<BiomeConfig>();

    // Fills the configuration first and adds the level manager last, so the manager finds the
    // kingdoms and boss rules in place. With withBiomes false only biomeConfig stays unset; the
    // boss rules still apply.
    explicit DressingWorld(bool withBiomes = true) {
        // Two levels for each of three kingdoms make a cycle of six. Level 5 is in kingdom (5 - 1)
        // / 2 = 2, and level 7 gives 3, which wraps to kingdom 0.
        biomes->castlesPerBiome = 2;
        for (int b = 0; b < 3; ++b) {
            BiomeEntry e;
            const std::string n = std::to_string(b);
            e.groundMat = Mat("Ground" + n);
            e.waterMat = Mat("Water" + n);
            e.bossWaterMat = Mat("BossWater" + n);
            e.treeEnabled = b != 1;
            // The null override of kingdom 0 has a purpose: its trees are enabled, so they show
            // that a missing override leaves the authored material alone.
            e.treeOverrideMat = b == 2 ? Mat("SnowTree") : nullptr;
            e.palmEnabled = b == 1;
            // Kingdoms 0 and 2 get a palm material although their palms are off. A palm there that
            // still shows its authored material proves that the override is tied to the kind being
            // enabled.
            e.palmOverrideMat = Mat("Palm" + n);
            biomes->biomes.push_back(e);
        }
        if (withBiomes) game.config->biomeConfig = biomes;
        auto boss = std::make_shared<BossConfig>();
        // An interval of 3 makes level 3 a boss level and, with two levels per kingdom, also the
        // first level of kingdom 1, so one build can check both rules.
        boss->levelsInterval = 3;
        game.config->bossConfig = boss;
        levels = &game.AddLevelManager();
    }

    /// An environment loaded for `level`: injected like LevelManager injects one.
    Engine::GameObject& Build(int level, const std::function<void(Engine::World&, Engine::GameObject&)>& fill) {
        // Must come before the build: the components choose their kingdom from the loaded level
        // while the environment is being finished.
        levels->loadedLevel = level;
        Engine::GameObject& root = game.world.BeginBuilding("Environment", nullptr);
        // Runs while the root is still unfinished, so fields that fill sets after adding a
        // component, such as treeType or instantChange, take effect before the dressing does.
        fill(game.world, root);
        // Kept in a named local because FinishBuilding takes its address.
        const Engine::Scene::Injector inject = game.scene.InjectionHook();
        game.world.FinishBuilding(root, &inject);
        return root;
    }
};

/// A child with a renderer of `authored` and one component T.
template <class T>
T& Piece(Engine::World& world, Engine::GameObject& parent, const std::string& name, const std::shared_ptr<Engine::Material>& authored) {
    // The renderer gets its authored material before T is added, so T has something to dress. The
    // returned reference lets the caller set fields of T before the build is finished.
    Engine::GameObject& object = world.CreateGameObject(name, &parent);
    object.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(authored);
    return object.AddComponent<T>();
}

// The object must have a MeshRenderer with a shared material, as both are dereferenced here. Use
// it only on objects that were given a material or should have received one.
const std::string& MaterialName(const Engine::GameObject& object) {
    return object.GetComponent<Engine::MeshRenderer>()->GetSharedMaterial()->Name();
}

// Checks active state and material separately for one tree and one palm. At level 1 the palm is
// switched off and keeps AuthoredPalm even though Palm0 is configured; at level 3 it is on and
// wears Palm1.
TEST(BiomeDressingTest, TreesAndPalmsFollowTheKingdom) {
    struct Case {
        int level;
        bool tree, palm;
        const char* treeMat;
        const char* palmMat;
    } cases[] = {
        {1, true, false, "AuthoredTree", "AuthoredPalm"},  // no override: the authored material stays
        {3, false, true, "AuthoredTree", "Palm1"},
        {5, true, false, "SnowTree", "AuthoredPalm"},
        {7, true, false, "AuthoredTree", "AuthoredPalm"},  // the kingdoms start over
    };
    for (const Case& c : cases) {
        DressingWorld w;
        BiomeFooliageController *tree = nullptr, *palm = nullptr;
        w.Build(c.level, [&](Engine::World& world, Engine::GameObject& root) {
            tree = &Piece<BiomeFooliageController>(world, root, "Tree", Mat("AuthoredTree"));
            palm = &Piece<BiomeFooliageController>(world, root, "Palm", Mat("AuthoredPalm"));
            // Only the palm sets its type; the tree relies on the default value of treeType.
            palm->treeType = TreeType::Palm;
        });
        EXPECT_EQ(tree->GetGameObject().ActiveSelf(), c.tree) << c.level;
        EXPECT_EQ(palm->GetGameObject().ActiveSelf(), c.palm) << c.level;
        EXPECT_EQ(MaterialName(tree->GetGameObject()), c.treeMat) << c.level;
        EXPECT_EQ(MaterialName(palm->GetGameObject()), c.palmMat) << c.level;
    }
}

// The order of the pieces matters here. Every changer that dresses also replaces the level
// manager's shared terrain material: Sea puts BossWater1 there, Island then overwrites it with
// Ground1, and Rock, created last, copies what it finds. Creating Sea after Island would change
// what Rock is expected to show.
TEST(BiomeDressingTest, GroundAndWaterTakeTheKingdomsMaterialsAndBossWater) {
    DressingWorld w;
    BiomeMaterialChanger *ground = nullptr, *water = nullptr, *waitingWater = nullptr;
    SharedTerrainMaterialTarget* rock = nullptr;
    w.Build(3, [&](Engine::World& world, Engine::GameObject& root) {
        water = &Piece<BiomeMaterialChanger>(world, root, "Sea", Mat("AuthoredWater"));
        water->terrainPart = TerrainPart::Water;
        ground = &Piece<BiomeMaterialChanger>(world, root, "Island", Mat("AuthoredGround"));
        ground->isRecursive = true;
        // Beach has no material of its own, so the name checked on it later can only come from the
        // recursive changer on its parent.
        world.CreateGameObject("Beach", &ground->GetGameObject()).AddComponent<Engine::MeshRenderer>();
        waitingWater = &Piece<BiomeMaterialChanger>(world, root, "Lagoon", Mat("AuthoredWater"));
        waitingWater->terrainPart = TerrainPart::Water;
        // Turns off dressing during the build, so this changer acts only when OnLevelLoaded is
        // raised. It therefore never shows the boss water of level 3.
        waitingWater->instantChange = false;
        rock = &Piece<SharedTerrainMaterialTarget>(world, root, "Rock", Mat("AuthoredRock"));
    });
    // Level 3: a boss level in kingdom 1.
    EXPECT_EQ(MaterialName(water->GetGameObject()), "BossWater1");
    EXPECT_EQ(MaterialName(ground->GetGameObject()), "Ground1");
    EXPECT_EQ(MaterialName(*ground->GetGameObject().GetChild(0)), "Ground1");  // recursive
    EXPECT_EQ(MaterialName(waitingWater->GetGameObject()), "AuthoredWater");   // waits for the level load
    EXPECT_EQ(MaterialName(rock->GetGameObject()), "Ground1");  // the ground dressed last: the terrain copy follows
    EXPECT_EQ(w.levels->sharedTerrainMaterial->Name(), "Ground1");

    // Level 4 is still in kingdom 1, since (4 - 1) / 2 = 1, but it is no multiple of 3, so Lagoon
    // takes Water1 and not BossWater1.
    w.levels->loadedLevel = 4;  // the next ordinary level, same kingdom
    w.levels->OnLevelLoaded(4);
    EXPECT_EQ(MaterialName(waitingWater->GetGameObject()), "Water1");
    EXPECT_EQ(MaterialName(water->GetGameObject()), "BossWater1");  // instant changers dressed once
    EXPECT_EQ(MaterialName(rock->GetGameObject()), "Ground1");      // with biomes the first copy stands
    EXPECT_EQ(w.levels->sharedTerrainMaterial->Name(), "Water1");   // the last changer decides
}

// Without a biome configuration the changers touch neither the renderers nor the shared terrain
// material. The terrain copy still works: it takes the shared material during the build and again
// on each level load.
TEST(BiomeDressingTest, WithoutBiomesEverythingKeepsItsLookAndTerrainCopiesFollowEachLoad) {
    DressingWorld w(false);
    // Has to be set before the build, during which Rock copies it. Rock showing TerrainA
    // afterwards also proves that Island did not publish its authored ground as the shared
    // material.
    w.levels->sharedTerrainMaterial = Mat("TerrainA");
    BiomeFooliageController* palm = nullptr;
    BiomeMaterialChanger* ground = nullptr;
    SharedTerrainMaterialTarget* rock = nullptr;
    w.Build(3, [&](Engine::World& world, Engine::GameObject& root) {
        palm = &Piece<BiomeFooliageController>(world, root, "Palm", Mat("AuthoredPalm"));
        palm->treeType = TreeType::Palm;
        ground = &Piece<BiomeMaterialChanger>(world, root, "Island", Mat("AuthoredGround"));
        rock = &Piece<SharedTerrainMaterialTarget>(world, root, "Rock", Mat("AuthoredRock"));
        // Even with children excluded, the renderer on the object itself has to follow the
        // terrain.
        rock->withChildren = false;
    });
    EXPECT_TRUE(palm->GetGameObject().ActiveSelf());
    EXPECT_EQ(MaterialName(palm->GetGameObject()), "AuthoredPalm");
    EXPECT_EQ(MaterialName(ground->GetGameObject()), "AuthoredGround");
    EXPECT_EQ(MaterialName(rock->GetGameObject()), "TerrainA");
    // The manager now holds a different material object, so Rock has to read the field again on
    // load; a pointer remembered from the build would still give TerrainA.
    w.levels->sharedTerrainMaterial = Mat("TerrainB");
    w.levels->OnLevelLoaded(4);
    EXPECT_EQ(MaterialName(rock->GetGameObject()), "TerrainB");
}

// GetFrame turns a position and a frame count into an index from 0 to count - 1. Both noises must
// do so for any position and give the same answer each time, because the look of a brick is not
// stored but worked out again from where it stands.
TEST(BiomeDressingTest, BrickVariantsDependOnlyOnPositionAndStayInTheAtlas) {
    PerlinNoiseRandomizer perlin;
    perlin.origin = {0.3f, 1.7f, 2.9f};
    perlin.scale = 0.37f;
    WhiteNoiseRandomizer white;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Awkward inputs: both signs of zero, negative and very large coordinates, and a NaN.
    // Converting NaN to an integer is undefined in C++, so a noise has to deal with it before it
    // computes an index.
    const glm::vec3 points[] = {{0, 0, 0}, {-0.0f, 0.0f, -0.0f}, {1.5f, 2.25f, -3.75f}, {1e6f, -1e6f, 3.3f},
                                {nan, 1, 2}, {-7.25f, 0.5f, 11.0f}};
    std::set<int> whiteFrames;
    for (const glm::vec3& p : points)
        for (const UVRandomizerConfig* noise : {static_cast<const UVRandomizerConfig*>(&perlin), static_cast<const UVRandomizerConfig*>(&white)}) {
            const int frame = noise->GetFrame(p, 16);
            EXPECT_GE(frame, 0);
            EXPECT_LT(frame, 16);
            EXPECT_EQ(noise->GetFrame(p, 16), frame);  // the same brick in the same place keeps its look
        }
    // The two zeros compare equal but differ in their bits, so a hash over the raw bits would give
    // a brick at -0 another look than one at 0.
    EXPECT_EQ(white.GetFrame({0, 0, 0}, 16), white.GetFrame({-0.0f, 0.0f, -0.0f}, 16));  // both zeros hash alike
    // Walks x from 0 to 31.5 in half steps. An even hash would reach nearly all 16 frames with 64
    // samples, so asking for more than 8 leaves room for chance while still catching a noise that
    // hardly varies.
    for (int i = 0; i < 64; ++i) whiteFrames.insert(white.GetFrame({i * 0.5f, 0.25f, 1.0f}, 16));
    EXPECT_GT(whiteFrames.size(), 8u);  // neighbours differ
}

// Runs the same castle twice. In both runs the renderer without a material and the two named as
// bricks, in different letter case, change to the default material while the roof keeps its own.
// Frames are written only in the second run, where the randomizer's defaultColors is not the
// configuration in use.
TEST(BiomeDressingTest, CastleBricksTakeTheDefaultMaterialAndRerollOnlyForOtherColours) {
    for (bool sameColours : {true, false}) {
        DressingWorld w;
        auto colours = std::make_shared<CastleMaterialsConfig>();
        auto toon = std::make_shared<Engine::Shader>("toon", "");
        colours->defaultActiveMaterial = std::make_shared<Engine::Material>(toon, "BrickToon");
        w.game.config->castleMaterialsConfig = colours;
        UVPropertyBlockRandomizer* randomizer = nullptr;
        Engine::MeshRenderer *unstyled = nullptr, *brick = nullptr, *tinted = nullptr, *roof = nullptr;
        auto white = std::make_shared<WhiteNoiseRandomizer>();
        w.Build(1, [&](Engine::World& world, Engine::GameObject& root) {
            // Returns the renderer for the later checks. Each object gets its own position,
            // because the expected frame is computed from it.
            auto add = [&](const char* name, std::shared_ptr<Engine::Material> m, glm::vec3 p) {
                Engine::GameObject& o = world.CreateGameObject(name, &root);
                o.GetTransform().SetPosition(p);
                auto& r = o.AddComponent<Engine::MeshRenderer>();
                r.SetSharedMaterial(std::move(m));
                return &r;
            };
            unstyled = add("Unstyled", nullptr, {1, 0.25f, 0});
            brick = add("Brick", Mat("brickWall"), {2, 0.25f, 0});
            tinted = add("Tinted", Mat("BrickOld"), {3, 0.75f, 0});
            // Set before the randomizer runs. The tint has to be carried into the property block
            // together with the frame, or the brick would lose its colour when the block is
            // applied.
            tinted->propertyColors["_Color"] = {0.5f, 0.4f, 0.3f, 1.0f};
            // Shares the shader of the default material but is no brick by name, so it keeps its
            // material and still receives a frame in the second run.
            roof = add("Roof", std::make_shared<Engine::Material>(toon, "RoofToon"), {2, 3, 0});
            randomizer = &root.AddComponent<UVPropertyBlockRandomizer>();
            randomizer->config = white;
            // The new configuration is empty, yet it counts as other colours because it is a
            // different object from the one in the game configuration.
            randomizer->defaultColors = sameColours ? colours : std::make_shared<CastleMaterialsConfig>();
        });
        for (Engine::MeshRenderer* r : {unstyled, brick, tinted})
            EXPECT_EQ(r->GetSharedMaterial(), colours->defaultActiveMaterial) << r->GetGameObject().GetName();
        EXPECT_EQ(roof->GetSharedMaterial()->Name(), "RoofToon");
        // The fallback -1 lies outside 0 to 15, so a block without _Frame cannot be mistaken for a
        // valid frame.
        const auto frameOf = [](Engine::MeshRenderer* r) { return r->PropertyBlock().GetFloat("_Frame", -1.0f); };
        if (sameColours) {
            EXPECT_FALSE(brick->HasPropertyBlock()) << "authored variants stay";
            continue;
        }
        for (Engine::MeshRenderer* r : {unstyled, brick, tinted, roof})
            EXPECT_EQ(frameOf(r), white->GetFrame(r->GetTransform().GetPosition(), 16)) << r->GetGameObject().GetName();
        EXPECT_EQ(tinted->PropertyBlock().GetColor("_Color"), glm::vec4(0.5f, 0.4f, 0.3f, 1.0f));  // keeps its tint
        // Compares addresses, so the second call must return the cached block itself and not an
        // equal copy.
        EXPECT_EQ(&randomizer->GetBlockCached(3), &randomizer->GetBlockCached(3));  // one block per frame
    }
}

// CastleBrickVariants sits on the environment, while the bricks belong to a castle created
// separately. When a level has loaded, it looks at the level manager's targetObject and adds a
// randomizer with its own config, but only if the castle has none.
TEST(BiomeDressingTest, TheEnvironmentGivesTheLoadedCastleItsBrickVariantsOnce) {
    DressingWorld w;
    auto colours = std::make_shared<CastleMaterialsConfig>();
    auto toon = std::make_shared<Engine::Shader>("toon", "");
    colours->defaultActiveMaterial = std::make_shared<Engine::Material>(toon, "BrickToon");
    w.game.config->castleMaterialsConfig = colours;
    auto white = std::make_shared<WhiteNoiseRandomizer>();
    w.Build(1, [&](Engine::World&, Engine::GameObject& root) { root.AddComponent<CastleBrickVariants>().config = white; });
    // Two castles as castle files build them: one without a randomizer, one carrying its own.
    std::vector<Engine::MeshRenderer*> bricks;
    auto castle = [&](const char* name, bool ownRandomizer) -> DestructibleObjectRoot& {
        Engine::GameObject& root = w.game.world.CreateGameObject(name);
        for (int i = 0; i < 6; ++i) {
            Engine::GameObject& brick = w.game.world.CreateGameObject("Brick", &root);
            brick.GetTransform().SetPosition({i * 0.5f, 0.25f * i, 1.0f});
            bricks.push_back(&brick.AddComponent<Engine::MeshRenderer>());
            bricks.back()->SetSharedMaterial(Mat("Brick"));
        }
        // Left without a config, so that the null check at the end shows the environment did not
        // fill in a randomizer that was already there.
        if (ownRandomizer) root.AddComponent<UVPropertyBlockRandomizer>();
        return root.AddComponent<DestructibleObjectRoot>();
    };
    DestructibleObjectRoot& plain = castle("Plain", false);
    // Must be set before OnLevelLoaded, which is when the environment reads the castle to work on.
    w.levels->targetObject = &plain;
    w.levels->OnLevelLoaded(1);
    w.levels->OnLevelLoaded(1);  // a reload of the same castle adds nothing
    std::vector<UVPropertyBlockRandomizer*> added;
    plain.GetGameObject().GetComponents(added);
    ASSERT_EQ(added.size(), 1u);
    std::set<int> frames;
    // The vector collects the bricks of both castles, so indices 0 to 5 are those of the plain
    // one, which was built first.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(bricks[i]->GetSharedMaterial(), colours->defaultActiveMaterial);
        const int frame = static_cast<int>(bricks[i]->PropertyBlock().GetFloat("_Frame", -1.0f));
        EXPECT_EQ(frame, white->GetFrame(bricks[i]->GetTransform().GetPosition(), 16));
        frames.insert(frame);
    }
    // Needed besides the comparison above, which would also pass if every position gave the same
    // frame.
    EXPECT_GT(frames.size(), 1u);  // the wall does not repeat one look

    DestructibleObjectRoot& authored = castle("Authored", true);
    w.levels->targetObject = &authored;
    w.levels->OnLevelLoaded(2);
    // Emptied so that the count covers the second castle alone, whether or not GetComponents
    // appends.
    added.clear();
    authored.GetGameObject().GetComponents(added);
    EXPECT_EQ(added.size(), 1u);  // its own randomizer does the work
    EXPECT_EQ(added.front()->config, nullptr);
}

// Works from whatever castlesPerBiome and number of kingdoms are shipped, so changing these values
// does not break the test as long as at least four kingdoms remain.
TEST(BiomeDressingTest, ShippedKingdomsCycleByLevelAndLookApart) {
    // Comes before the load because the configuration brings materials with it.
    Engine::RegisterRenderTypes();
    auto config = Engine::Resources::Load<GameConfig>("configs/GameConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->biomeConfig, nullptr);
    const BiomeConfig& biomes = *config->biomeConfig;
    // The cases below expect kingdom 3 at level 3 * per + 1; with fewer kingdoms that level would
    // already have wrapped.
    ASSERT_GE(biomes.biomes.size(), 4u);
    GameTestWorld game;
    game.config = config;
    // The shipped configuration is also the only variant in the map, so both ways of reaching a
    // configuration lead to the same object.
    game.map.configs = {ABTestConfigData{"default", config}};
    LevelManager& levels = game.AddLevelManager();
    const int per = biomes.castlesPerBiome;
    const int kingdoms = static_cast<int>(biomes.biomes.size());
    // The levels sit on both sides of each change. With 10 castles per kingdom and 4 kingdoms, for
    // example, level 10 is still kingdom 0, 11 is kingdom 1, 40 is kingdom 3 and 41 is kingdom 0
    // again.
    struct Case {
        int level, biome;
    } cases[] = {{1, 0}, {per, 0}, {per + 1, 1}, {2 * per + 1, 2}, {3 * per + 1, 3}, {per * kingdoms, kingdoms - 1},
                 {per * kingdoms + 1, 0}};
    for (const Case& c : cases) {
        levels.loadedLevel = c.level;
        EXPECT_EQ(levels.GetBiomeId(), c.biome) << c.level;
    }
    // A player tells the kingdoms apart: each has its own ground, water, boss water, sky and map castles.
    std::set<const Engine::Material*> ground, water, sky, map;
    for (const BiomeEntry& e : biomes.biomes) {
        // Checked before the inserts, since a null pointer would count as one more distinct
        // material in the sets.
        for (const auto* m : {&e.groundMat, &e.waterMat, &e.bossWaterMat, &e.skyMat, &e.mapMat}) ASSERT_NE(*m, nullptr);
        ground.insert(e.groundMat.get());
        water.insert(e.waterMat.get());
        sky.insert(e.skyMat.get());
        map.insert(e.mapMat.get());
        // Boss water is compared only with the ordinary water of the same kingdom; no set is kept
        // for it across kingdoms.
        EXPECT_NE(e.waterMat, e.bossWaterMat);
    }
    // The sets hold pointers, so two kingdoms sharing one material make a set smaller than the
    // list. Two separate materials that look the same would still count as different.
    EXPECT_EQ(ground.size(), biomes.biomes.size());
    EXPECT_EQ(water.size(), biomes.biomes.size());
    EXPECT_EQ(sky.size(), biomes.biomes.size());
    EXPECT_EQ(map.size(), biomes.biomes.size());
    // ... and its own roofs: a roof style per kingdom, each of its own colour.
    ASSERT_NE(config->roofConfig, nullptr);
    const auto& roofs = config->roofConfig->roofStyles;
    // The style at index a belongs to kingdom a. More styles than kingdoms are allowed, and the
    // extra ones are not looked at.
    ASSERT_GE(roofs.size(), biomes.biomes.size());
    for (size_t a = 0; a < biomes.biomes.size(); ++a) {
        ASSERT_TRUE(roofs[a] && roofs[a]->material) << "kingdom " << a;
        // b stays below a, so each pair is compared once and both materials have already been
        // checked for null.
        for (size_t b = 0; b < a; ++b)
            EXPECT_NE(roofs[a]->material->GetColor("_Color"), roofs[b]->material->GetColor("_Color")) << a << " " << b;
    }
}

}  // namespace
