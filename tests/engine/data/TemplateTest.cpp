/*
 * Writes small JSON files into a temporary assets folder and loads them back as templates, data
 * assets, scenes and player settings. The BB_REFLECT blocks tie members to JSON field names, and
 * reading, writing and editing by name all go through those declarations. The assets path and the
 * resource cache are global, so the fixture sets and clears them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
enum class Mood { Calm, Angry, Sleepy };

struct Health : Component {
    int hitPoints = 3;
    float armor = 0.5f;
    Mood mood = Mood::Calm;
    std::vector<glm::vec3> waypoints;
    // Left out of the reflected fields, so a true value can come from Awake alone.
    bool woke = false;
    void Awake() override { woke = true; }
};

// Covers both kinds of reference: a path in JSON becomes the object itself for target, and the
// Health found on that object for health.
struct Link : Component {
    GameObject* target = nullptr;
    Health* health = nullptr;
};

// Not a Component: it is loaded as a shared data asset and belongs to no object.
struct Tuning {
    int budget = 10;
    std::string title = "none";
    glm::vec4 tint{1.0f};
};
}  // namespace

BB_ENUM(Mood, Calm, Angry, Sleepy);
BB_REFLECT(Health) {
    // Leaving this field out refuses the whole template, while the others fall back to their
    // member initialisers.
    t.Field("hitPoints", &Health::hitPoints).Required();
    t.Field("armor", &Health::armor);
    t.Field("mood", &Health::mood);
    t.Field("waypoints", &Health::waypoints);
}
BB_REFLECT(Link) {
    t.Field("target", &Link::target);
    t.Field("health", &Link::health);
}
BB_REFLECT(Tuning) {
    t.Field("budget", &Tuning::budget);
    t.Field("title", &Tuning::title);
    t.Field("tint", &Tuning::tint);
}

class DataTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("bb-data-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir / "templates");
        Paths::SetAssetsDir(dir);
        Resources::Clear();
    }
    void TearDown() override {
        Resources::Clear();
        Paths::SetAssetsDir(BB_SOURCE_ASSETS);
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next line loads it. The folder must already exist.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
};

TEST_F(DataTest, TemplateBuildsTreeWithNestedTemplatesAndReferences) {
    Write("templates/Brick.json", R"({"name": "Brick", "tag": "Brick", "components": [{"type": "Health", "hitPoints": 2}]})");
    // An included template may reach a sibling of the object it becomes, even one built after it.
    Write("templates/Lever.json", R"({"name": "Lever", "components": [{"type": "Link", "target": "../Right", "health": "../Left"}]})");
    // Paths start at the root of the template that holds them. Brain belongs to Wall, so "Left" is
    // a child of Wall, while Lever is its own root and needs "../" to reach the same objects.
    Write("templates/Wall.json", R"({
        "name": "Wall", "position": [1, 2, 3],
        "children": [
            {"template": "templates/Brick", "name": "Left", "position": [-1, 0, 0],
             "components": [{"type": "Health", "hitPoints": 9, "mood": "Angry", "waypoints": [[1,2,3]]}]},
            {"template": "templates/Lever"},
            {"template": "templates/Brick", "name": "Right", "position": [1, 0, 0]},
            {"name": "Brain", "components": [{"type": "Link", "target": "Left", "health": "Right"}]}
        ]})");
    World world;
    GameObject* wall = Instantiate(world, "templates/Wall");
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->ChildCount(), 4);
    Health* left = wall->Find("Left")->GetComponent<Health>();
    Health* right = wall->Find("Right")->GetComponent<Health>();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(wall->Find("Left")->GetComponents().size(), 1u) << "an override edits, never duplicates";
    EXPECT_EQ(left->hitPoints, 9);
    EXPECT_EQ(left->mood, Mood::Angry);
    ASSERT_EQ(left->waypoints.size(), 1u);
    EXPECT_EQ(right->hitPoints, 2);
    EXPECT_EQ(right->armor, 0.5f) << "absent fields keep their declared default";
    // No tick has run yet, so Awake must have been called by the time Instantiate returned.
    EXPECT_TRUE(left->woke && right->woke);
    EXPECT_EQ(wall->Find("Left")->GetTag(), "Brick");
    Link* link = wall->Find("Brain")->GetComponent<Link>();
    EXPECT_EQ(link->target, wall->Find("Left"));
    EXPECT_EQ(link->health, right);
    Link* lever = wall->Find("Lever")->GetComponent<Link>();
    EXPECT_EQ(lever->target, wall->Find("Right"));
    EXPECT_EQ(lever->health, left);
    // The position is in world space: the wall's 1 plus the local -1.
    EXPECT_FLOAT_EQ(wall->Find("Left")->GetTransform().GetPosition().x, 0.0f);

    // Round trip through the field declarations.
    const TypeInfo* info = Reflection::Of<Health>();
    Json written = info->WriteFields(left);
    EXPECT_EQ(written["mood"], "Angry");
    // A bare component outside any World is enough here, since reading fields needs just the
    // object's address and its type information.
    Health copy;
    LoadContext ctx("memory");
    info->ReadFields(&copy, written, ctx);
    EXPECT_EQ(copy.hitPoints, 9);
    EXPECT_EQ(copy.waypoints, left->waypoints);
}

TEST_F(DataTest, MalformedTemplatesNameFileAndPathAndLeaveNothingBehind) {
    // The expected text is a part of the message, not the whole. The last row is a template that
    // includes itself, which must end in an error rather than nest without end.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"children": [{"components": [{"type": "Health", "hitPoints": "lots"}]}]})",
         "templates/Bad: /children/0/components/0/hitPoints: expected an integer"},
        {R"({"components": [{"type": "Health"}]})", "templates/Bad: /components/0: missing required field 'hitPoints'"},
        {R"({"components": [{"type": "Nope"}]})", "templates/Bad: /components/0/type: unknown component type 'Nope'"},
        {R"({"components": [{"type": "Health", "hitPoints": 1, "hp": 2}]})", "/components/0/hp: unknown field 'hp'"},
        {R"({"components": [{"type": "Link", "target": "Missing"}]})", "/components/0/target: no object at path"},
        {R"({"components": [{"type": "Link", "target": "../../Above"}]})", "no object at path '../../Above'"},
        {R"({"components": [{"type": "Health", "hitPoints": 1, "mood": "Happy"}]})", "unknown value \"Happy\""},
        {R"({"name": "x",)", "templates/Bad: /: malformed JSON"},
        {R"({"template": "templates/Bad"})", "templates/Bad"},
    };
    for (const Case& c : cases) {
        // The rows reuse one file name, so nothing remembered from the previous row may stand in
        // for the newly written text.
        Resources::Clear();
        Write("templates/Bad.json", c.text);
        World world;
        LogCapture log;
        std::string error;
        GameObject* made = Instantiate(world, "templates/Bad", {}, &error);
        EXPECT_EQ(made, nullptr) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
        // Objects built before the error was met may still await deferred destruction; this frees
        // them so that the search below sees what really remains.
        world.FreeDestroyed();
        EXPECT_TRUE(world.FindObjectsOfType<Health>(true).empty());
        EXPECT_GE(log.Count(LogLevel::Error), 1);
    }
    World world;
    std::string error;
    EXPECT_EQ(Instantiate(world, "templates/Missing", {}, &error), nullptr);
    EXPECT_NE(error.find("file not found"), std::string::npos);
}

TEST_F(DataTest, DataAssetsLoadOnceAndEditByFieldName) {
    Write("tuning.json", R"({"budget": 7, "tint": "#ff000080"})");
    auto a = Resources::Load<Tuning>("tuning");
    auto b = Resources::Load<Tuning>("tuning");
    ASSERT_NE(a, nullptr);
    // Both loads share one object, so an edit through one pointer, such as SetField below, shows
    // through the other.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->budget, 7);
    EXPECT_EQ(a->title, "none");
    // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(a->tint.a, 128 / 255.0f, 1e-6);
    const TypeInfo* info = Reflection::Of<Tuning>();
    std::vector<std::string> names;
    for (const FieldInfo& f : info->Fields()) names.push_back(f.name + ":" + f.typeName);
    // Fields are listed in the order in which the BB_REFLECT block declares them.
    EXPECT_EQ(names, (std::vector<std::string>{"budget:int", "title:string", "tint:vec4"}));
    std::string error;
    EXPECT_TRUE(info->SetField(a.get(), "budget", 12, &error));
    EXPECT_EQ(a->budget, 12);
    EXPECT_FALSE(info->SetField(a.get(), "budget", "x", &error));
    EXPECT_NE(error.find("expected an integer"), std::string::npos);
    EXPECT_FALSE(info->SetField(a.get(), "nope", 1, &error));
}

TEST_F(DataTest, ScenesLoadAdditivelyAndOverFrames) {
    Write("game.json", R"({"name": "Game", "objects": [
        {"name": "A", "components": [{"type": "Health", "hitPoints": 1}]},
        {"name": "B", "components": [{"type": "Link", "target": "A", "health": "A"}]}]})");
    World world;
    // Gives the World an active scene beforehand, to show that loading adds a scene without taking
    // over that role.
    world.CreateScene("Boot");
    Scene* game = SceneLoader::Load(world, "game");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(world.GetScenes().size(), 2u);
    EXPECT_EQ(world.GetActiveScene()->GetName(), "Boot");
    // In a scene file a path starts among the root objects, so "A" names the first of them.
    EXPECT_EQ(game->GetRootGameObjects()[1]->GetComponent<Link>()->target, game->GetRootGameObjects()[0]);

    // Loads the same file a second time, which makes three scenes with Boot; unloading the first
    // copy brings the count back to two.
    auto op = SceneLoader::LoadAsync(world, "game");
    std::vector<float> progress;
    bool completed = false;
    // Set after the call has returned but before the first tick, so the callback is in place when
    // the load finishes. A null scene would not count as completed.
    op->completed = [&](Scene* s) { completed = s != nullptr; };
    // The limit of ten ticks lets a load that never finishes fail the test instead of hanging it.
    for (int i = 0; i < 10 && !op->IsDone(); ++i) {
        world.Tick(0.016f);
        progress.push_back(op->Progress());
    }
    EXPECT_TRUE(completed);
    EXPECT_GE(progress.size(), 3u) << "an async load spreads over frames";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    world.UnloadScene(*game);
    EXPECT_EQ(world.GetScenes().size(), 2u);
}

TEST_F(DataTest, PlayerPrefsPersistAcrossReloads) {
    Paths::SetDataDir(dir / "data");
    // Drops values held from an earlier data folder, so the test begins with what the new one
    // contains.
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("ArmsName", 4);
    PlayerPrefs::SetString("name", "Sir");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Without this the getters could answer from memory and would prove nothing about the saved
    // file.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("ArmsName"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Sir");
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
    // Saving must leave no temporary file beside the finished one.
    EXPECT_FALSE(fs::exists(dir / "data" / "playerprefs.json.tmp"));
}
