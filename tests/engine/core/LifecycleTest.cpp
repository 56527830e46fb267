/*
 * Follows game objects and components through their life in a World: the order of hooks, how
 * activation spreads down the hierarchy, when destroyed things vanish and what look-ups return.
 * The logging components append to the global g_log, and tests check its sequence, its counts or
 * its last entry. The log outlives each World, so a test that reads it clears it first.
 */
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
// The empty body is enough, because what counts for the hook mask is that the callback is
// overridden.
struct TriggerLeaver : Component {
    void OnTriggerExit(Collider&) override {}
};
}  // namespace

TEST(Lifecycle, OrderOfHooksOverOneObjectLife) {
    g_log.clear();
    World world;
    GameObject& go = world.CreateGameObject("a");
    go.AddComponent<Probe>("a");
    world.Tick(0.016f);
    // Toggling between ticks calls OnDisable and OnEnable at once, without a second Awake or
    // Start.
    go.SetActive(false);
    go.SetActive(true);
    // Destruction waits for the end of the next tick, so the object still gets one more Update
    // before OnDisable and OnDestroy.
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
    EXPECT_EQ(HooksOf<TriggerLeaver>(), kHookContacts);  // any one contact callback lists it for contacts
    // The object carries two components, but Quiet overrides no Update and so takes no place in
    // the update list, which is filled without waiting for a tick.
    EXPECT_EQ(world.UpdateListSize(), 1u);
}

namespace {
// Deactivates another object from inside its own OnEnable.
struct Toggler : Component {
    GameObject* victim = nullptr;
    void OnEnable() override {
        g_log.push_back("toggler.OnEnable");
        if (victim) victim->SetActive(false);
    }
};
}  // namespace

TEST(Lifecycle, ActivationFollowsHierarchyAndFiresOnlyOnEffectiveChanges) {
    g_log.clear();
    World world;
    GameObject& parent = world.CreateGameObject("parent");
    GameObject& child = world.CreateGameObject("child", &parent);
    child.AddComponent<Probe>("c");
    // Drops the Awake and OnEnable logged while the component was added to an active object,
    // leaving just the effects of the changes below.
    g_log.clear();

    parent.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    child.SetActive(false);  // already inactive in hierarchy: no callback
    parent.SetActive(true);  // child still inactive itself: no callback
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable"}));

    child.SetActive(true);
    child.GetComponent<Probe>()->SetEnabled(false);
    // Disabling twice must log one OnDisable, since the second call changes nothing.
    child.GetComponent<Probe>()->SetEnabled(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.OnDisable"}));
}

TEST(Lifecycle, ChangesMadeInsideCallbacksAreHonoured) {
    g_log.clear();
    World world;
    GameObject& root = world.CreateGameObject("root");
    // An inactive root lets both children be built without waking, so the later activation visits
    // them in a single pass.
    root.SetActive(false);
    GameObject& a = world.CreateGameObject("a", &root);
    GameObject& b = world.CreateGameObject("b", &root);
    a.AddComponent<Toggler>().victim = &b;
    b.AddComponent<Probe>("b");
    root.SetActive(true);  // a's OnEnable deactivates b before b is visited: b never becomes active
    EXPECT_EQ(g_log, (std::vector<std::string>{"toggler.OnEnable"}));
    // This is b's first real activation, so Awake comes now, ahead of OnEnable.
    b.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"toggler.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST(Lifecycle, AwakeWaitsForFirstActivationAndStartRunsAgainOnReuse) {
    g_log.clear();
    World world;
    GameObject& go = world.CreateGameObject("pooled");
    go.SetActive(false);
    go.AddComponent<Probe>("p");
    EXPECT_TRUE(g_log.empty());
    go.SetActive(true);
    world.Tick(0.02f);
    go.SetActive(false);
    // Makes Start due again for a reused object. Without it, reactivation would bring OnEnable but
    // no second Start.
    go.ResetStartInChildren();
    go.SetActive(true);
    world.Tick(0.02f);
    int starts = static_cast<int>(std::count(g_log.begin(), g_log.end(), "p.Start"));
    int awakes = static_cast<int>(std::count(g_log.begin(), g_log.end(), "p.Awake"));
    EXPECT_EQ(awakes, 1);
    EXPECT_EQ(starts, 2);
}

TEST(Lifecycle, DestroyIsDeferredAndImmediateIsNot) {
    g_log.clear();
    World world;
    GameObject& a = world.CreateGameObject("a");
    GameObject& kid = world.CreateGameObject("kid", &a);
    kid.AddComponent<Probe>("k");
    Ref<GameObject> ref(&a);
    // The object is just marked here: references and Find still reach it until the tick ends, and
    // then the Ref turns empty by itself.
    world.Destroy(a);
    EXPECT_TRUE(ref);
    EXPECT_EQ(world.Find("a"), &a);
    world.Tick(0.02f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.Find("a"), nullptr);
    // The Probe sits on the child, so this shows that destroying a parent takes its children
    // along.
    EXPECT_EQ(g_log.back(), "k.OnDestroy");

    GameObject& b = world.CreateGameObject("b");
    b.AddComponent<Probe>("b");
    world.DestroyImmediate(b);
    EXPECT_EQ(world.Find("b"), nullptr);
    EXPECT_EQ(g_log.back(), "b.OnDestroy");
}

TEST(Lifecycle, FindsComponentsInHierarchyIncludingInactive) {
    World world;
    GameObject& root = world.CreateGameObject("root");
    GameObject& mid = world.CreateGameObject("mid", &root);
    GameObject& leaf = world.CreateGameObject("leaf", &mid);
    Probe& p = leaf.AddComponent<Probe>();
    // Makes leaf inactive in the hierarchy though its own flag stays on. Searches then skip it
    // unless the argument true asks for inactive objects.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &p);
    EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 0u);
    EXPECT_EQ(world.FindObjectsOfType<Probe>(true).size(), 1u);
    EXPECT_EQ(leaf.GetComponentInParent<Probe>(true), &p);
    // Find takes a path below the object it is called on, while GetPath starts with the root's own
    // name.
    EXPECT_EQ(root.Find("mid/leaf"), &leaf);
    EXPECT_EQ(leaf.GetPath(), "root/mid/leaf");
}

namespace {
struct Shape : Component {
    virtual int Corners() const { return 0; }
};
struct Square : Shape {
    int Corners() const override { return 4; }
};
// Not a Component itself, so a look-up by this type has to cross from the component to another of
// its bases.
struct Named {
    virtual ~Named() = default;
    virtual std::string Label() const = 0;
};
struct Sized {
    virtual ~Sized() = default;
    virtual int Size() const = 0;
};
// Several bases, so a look-up as one of the interfaces must hand back an adjusted pointer.
struct Badge : Component, Named, Sized {
    int size = 7;
    std::string Label() const override { return "badge"; }
    int Size() const override { return size; }
};
// Empty but distinct types, each a separate look-up key, used to crowd out remembered answers.
struct A1 : Component {};
struct A2 : Component {};
struct A3 : Component {};
struct A4 : Component {};
struct A5 : Component {};
// Looks itself up while it wakes and while it is destroyed.
struct SelfFinder : Component {
    // These point at variables in the test, so what OnDestroy finds can still be read once the
    // component is gone.
    SelfFinder** seenAwake;
    SelfFinder** seenDestroy;
    SelfFinder(SelfFinder** awake, SelfFinder** destroy) : seenAwake(awake), seenDestroy(destroy) {}
    void Awake() override { *seenAwake = GetComponent<SelfFinder>(); }
    void OnDestroy() override { *seenDestroy = GetComponent<SelfFinder>(); }
};
}  // namespace

TEST(Lifecycle, RememberedComponentLookupsFollowAddsAndDestroys) {
    World world;
    GameObject& go = world.CreateGameObject("go");
    EXPECT_EQ(go.GetComponent<Shape>(), nullptr);  // a remembered "none"
    // Adding a Square must drop the remembered miss for its base Shape as well, or the next
    // look-up would still answer null.
    Square& first = go.AddComponent<Square>();
    EXPECT_EQ(go.GetComponent<Shape>(), &first);
    Square& second = go.AddComponent<Square>();
    EXPECT_EQ(go.GetComponent<Square>(), &first);

    // More types than are remembered at once: every answer stays right.
    go.AddComponent<A1>();
    go.AddComponent<A3>();
    // The first round fills the memory with hits and misses; the second asks again after later
    // look-ups may have displaced the earlier ones.
    for (int round = 0; round < 2; ++round) {
        EXPECT_NE(go.GetComponent<A1>(), nullptr);
        EXPECT_EQ(go.GetComponent<A2>(), nullptr);
        EXPECT_NE(go.GetComponent<A3>(), nullptr);
        EXPECT_EQ(go.GetComponent<A4>(), nullptr);
        EXPECT_EQ(go.GetComponent<A5>(), nullptr);
        EXPECT_EQ(go.GetComponent<Shape>(), &first);
    }

    // Destroyed at once: the next one answers before the frame ends; deferred: only once the frame ended.
    world.DestroyImmediate(first);
    EXPECT_EQ(go.GetComponent<Shape>(), &second);
    world.Destroy(second);
    EXPECT_EQ(go.GetComponent<Shape>(), &second);
    world.Tick(0.02f);
    EXPECT_EQ(go.GetComponent<Shape>(), nullptr);
    EXPECT_EQ(go.GetComponent<Square>(), nullptr);

    SelfFinder* inAwake = nullptr;
    SelfFinder* inDestroy = nullptr;
    // The object is active, so Awake runs inside AddComponent and inAwake is set by the time it
    // returns.
    SelfFinder& finder = go.AddComponent<SelfFinder>(&inAwake, &inDestroy);
    EXPECT_EQ(inAwake, &finder);
    // Starts from a non-null value, so the null found afterwards proves that OnDestroy ran and
    // that the dying component no longer finds itself.
    inDestroy = &finder;
    world.DestroyImmediate(finder);
    EXPECT_EQ(inDestroy, nullptr);
}

TEST(Lifecycle, InterfaceLookupsReturnTheInterface) {
    World world;
    GameObject& go = world.CreateGameObject("go");
    // Put first so that the search has to pass a component without the interfaces.
    go.AddComponent<A1>();
    Badge& badge = go.AddComponent<Badge>();
    for (int round = 0; round < 2; ++round) {  // found, then remembered
        Sized* sized = go.GetComponent<Sized>();
        // The cast yields the address of the Sized part inside Badge. An unadjusted pointer would
        // differ from it, and the virtual call below would go through the wrong table.
        ASSERT_EQ(sized, static_cast<Sized*>(&badge));
        EXPECT_EQ(sized->Size(), 7);
        Named* named = go.GetComponent<Named>();
        ASSERT_EQ(named, static_cast<Named*>(&badge));
        EXPECT_EQ(named->Label(), "badge");
    }
}
