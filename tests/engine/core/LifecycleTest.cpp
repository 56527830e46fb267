#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace Engine;

namespace {
std::vector<std::string> g_log;

struct Probe : Component {
    std::string tag;
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}
    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void Update() override { g_log.push_back(tag + ".Update"); }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
};

struct Quiet : Component {};
}  // namespace

TEST(Lifecycle, OrderOfHooksOverOneObjectLife) {
    g_log.clear();
    World world;
    GameObject& go = world.CreateGameObject("a");
    go.AddComponent<Probe>("a");
    world.Tick(0.016f);
    go.SetActive(false);
    go.SetActive(true);
    world.Destroy(go);
    world.Tick(0.016f);
    std::vector<std::string> expected = {"a.Awake",     "a.OnEnable", "a.Start",     "a.Update", "a.OnDisable",
                                         "a.OnEnable",  "a.Update",   "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(g_log, expected);
}

TEST(Lifecycle, OnlyOverriddenHooksAreVisited) {
    World world;
    GameObject& go = world.CreateGameObject("a");
    go.AddComponent<Quiet>();
    go.AddComponent<Probe>();
    EXPECT_EQ(HooksOf<Quiet>(), 0);
    EXPECT_EQ(world.UpdateListSize(), 1u);
}
