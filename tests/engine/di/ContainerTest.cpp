// Container behaviour: build and injection order, identifiers, arguments, interfaces, contexts, errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"

namespace ditest {

using Engine::Container;
using Engine::DiError;
using Engine::Injectable;
using Engine::Injector;

// One list shared by all services of these tests, so its order shows how their lifetimes
// interleave. The fixture clears it before each test.
std::vector<std::string> g_log;

// A service that logs its construction, injection and destruction, and records whether its collaborator
// was already set (and injected) when its own Inject() ran.
template <class Dep>
struct Logged : Injectable {
    // The parameter hides the member of the same name and has been moved from by now, so the log
    // must read this->name.
    explicit Logged(std::string name) : name(std::move(name)) { g_log.push_back(this->name + " built"); }
    ~Logged() override { g_log.push_back(name + " destroyed"); }
    void InjectFields(Injector& in) override {
        // A service with Dep = void has no collaborator, and the request is not even compiled for
        // it.
        if constexpr (!std::is_void_v<Dep>) in.Get(dep);
    }
    void Inject() override {
        std::string state;
        // Tells apart three moments: pointer missing, pointer set but its target not injected yet,
        // and target fully injected. The tests compare this suffix to prove the injection order.
        if constexpr (!std::is_void_v<Dep>)
            state = dep ? (dep->IsInjected() ? " (dep ready)" : " (dep set)") : " (dep null)";
        g_log.push_back(name + " injected" + state);
    }
    std::string name;
    // With Dep = void this is an int pointer that stays null, because both places that use it are
    // compiled out.
    std::conditional_t<std::is_void_v<Dep>, int, Dep>* dep = nullptr;
};

struct SaveManager : Logged<void> {
    SaveManager() : Logged("SaveManager") {}
};
struct Storage : Logged<void> {
    Storage() : Logged("Storage") {}
};
// Together with Analytics this forms a chain: Analytics needs GameManager, which needs
// SaveManager.
struct GameManager : Logged<SaveManager> {
    GameManager() : Logged("GameManager") {}
};
struct Analytics : Logged<GameManager> {
    Analytics() : Logged("Analytics") {}
};

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
};

TEST_F(ContainerTest, EagerSinglesBuildAtStartInBindingOrderAndLazyOnesOnFirstUse) {
    {
        // The inner block ends the container's life before the last check, so that the destruction
        // lines are in the log by then.
        Container c("Game");
        c.Bind<GameManager>().AsSingle().NonLazy();  // needs SaveManager, bound later
        c.Bind<Analytics>().AsSingle();              // lazy
        c.Bind<SaveManager>().AsSingle().NonLazy();
        c.Bind<Storage>().AsSingle().NonLazy();
        EXPECT_TRUE(g_log.empty()) << "nothing is built before Start";
        c.Start();
        // GameManager is constructed first, and its field request then builds and injects
        // SaveManager before GameManager's own Inject() runs. When Start reaches the SaveManager
        // binding the object already exists, so only Storage is left to build.
        EXPECT_EQ(g_log, (std::vector<std::string>{"GameManager built", "SaveManager built",
                                                   "SaveManager injected", "GameManager injected (dep ready)",
                                                   "Storage built", "Storage injected"}));
        // Drops the startup lines so the next comparison shows only what the first use of the lazy
        // Analytics causes.
        g_log.clear();
        Analytics* a = c.Resolve<Analytics>();
        EXPECT_EQ(g_log, (std::vector<std::string>{"Analytics built", "Analytics injected (dep ready)"}));
        EXPECT_EQ(a, c.Resolve<Analytics>()) << "a single is built once";
        EXPECT_EQ(a->dep, c.Resolve<GameManager>());
        // Leaves only destructor lines for the check below. Construction ran GameManager,
        // SaveManager, Storage, Analytics, and teardown is the exact reverse. GameManager
        // therefore dies after the SaveManager its dep points to, so a destructor must not use
        // injected fields.
        g_log.clear();
    }
    // Destroyed in reverse order of building, so nothing outlives what it was built from.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Analytics destroyed", "Storage destroyed",
                                               "SaveManager destroyed", "GameManager destroyed"}));
}

struct Camera {
    std::string name;
};
struct Aim : Injectable {
    void InjectFields(Injector& in) override {
        in.Get(ui, "UI");
        in.Get(world, "World");
        in.Optional(missing, "None");
    }
    Camera* ui = nullptr;
    Camera* world = nullptr;
    // Points at itself merely to have a recognisable value that is not null, and is never
    // dereferenced. Starting from null would not show whether Optional had overwritten the field.
    Camera* missing = reinterpret_cast<Camera*>(&missing);  // Optional must leave it as it was
};

TEST_F(ContainerTest, IdentifiersSelectBindingsAndOnlyMatchWhenAskedFor) {
    // Declared before the container, which only borrows them, so they are destroyed after it.
    Camera ui{"ui"}, world{"world"};
    Container c;
    c.Bind<Camera>().WithId("UI").FromInstance(&ui);
    c.Bind<Camera>().WithId("World").FromInstance(&world);
    c.Bind<Aim>().AsSingle();
    c.Start();
    Aim* aim = c.Resolve<Aim>();
    EXPECT_EQ(aim->ui, &ui);
    EXPECT_EQ(aim->world, &world);
    EXPECT_EQ(aim->missing, reinterpret_cast<Camera*>(&aim->missing));
    // TryResolve reports a missing binding with null, where Resolve throws a DiError.
    EXPECT_EQ(c.TryResolve<Camera>(), nullptr) << "an id binding is not an unnamed one";
    EXPECT_EQ(c.Resolve<Camera>("World"), &world);
}

// Takes its settings through the constructor and its collaborator through InjectFields, so both
// paths can be checked on one object.
struct MaterialService : Injectable {
    MaterialService(std::string material, int variants) : material(std::move(material)), variants(variants) {}
    void InjectFields(Injector& in) override { in.Get(save); }
    std::string material;
    int variants;
    SaveManager* save = nullptr;
};

TEST_F(ContainerTest, ConstructorArgumentsReachTheConstructorAndFieldsAreStillInjected) {
    Container c;
    c.Bind<SaveManager>().AsSingle();
    // The arguments are stored with the binding and given to the constructor at Start; save is not
    // among them and comes from the field request.
    c.Bind<MaterialService>().AsSingle().WithArguments(std::string("bricksActive"), 3).NonLazy();
    c.Start();
    auto* m = c.Resolve<MaterialService>();
    EXPECT_EQ(m->material, "bricksActive");
    EXPECT_EQ(m->variants, 3);
    EXPECT_EQ(m->save, c.Resolve<SaveManager>());
}

struct IGameCenter {
    virtual ~IGameCenter() = default;
    virtual std::string Who() const = 0;
};
struct IScores {
    virtual ~IScores() = default;
    virtual int Best() const = 0;
};
// With two polymorphic bases, the IScores part lies at a different address from the IGameCenter
// part of the same object.
struct LoggerGameCenter : IGameCenter, IScores, Injectable {
    std::string Who() const override { return "logger"; }
    int Best() const override { return 42; }
    void Inject() override { ++injections; }
    // Counts Inject() calls, to show that asking through two contracts does not inject twice.
    int injections = 0;
};

TEST_F(ContainerTest, InterfaceBindingsShareOneObjectAcrossSeveralContracts) {
    Container c;
    c.Bind<IGameCenter, IScores>().To<LoggerGameCenter>().AsSingle();
    c.Start();
    IGameCenter* center = c.Resolve<IGameCenter>();
    IScores* scores = c.Resolve<IScores>();
    ASSERT_NE(center, nullptr);
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(center->Who(), "logger");
    EXPECT_EQ(scores->Best(), 42) << "the second base needs its own pointer adjustment";
    // The two interface pointers have different types and addresses, so both are cast back to the
    // concrete class before they are compared.
    EXPECT_EQ(dynamic_cast<LoggerGameCenter*>(center), dynamic_cast<LoggerGameCenter*>(scores));
    EXPECT_EQ(dynamic_cast<LoggerGameCenter*>(center)->injections, 1);
    EXPECT_EQ(c.TryResolve<LoggerGameCenter>(), nullptr) << "only the listed contracts are bound";
}

struct UsesContainer : Injectable {
    void InjectFields(Injector& in) override {
        // No test binds Container: the container answers this request with itself.
        in.Get(container);
        in.Get(save);
    }
    Container* container = nullptr;
    SaveManager* save = nullptr;
};

TEST_F(ContainerTest, SceneContainersSeeTheProjectButNotTheOtherWayRound) {
    // Declared before its child containers, which keep a pointer to it as their parent, so it
    // outlives them.
    Container project("Project");
    project.Bind<SaveManager>().AsSingle().NonLazy();
    project.Start();
    Container scene("Game", &project);
    scene.Bind<GameManager>().AsSingle().NonLazy();
    scene.Bind<UsesContainer>().AsSingle();
    scene.Start();

    // The scene has no SaveManager binding, so the request goes up to the parent and yields the
    // project's single, not a second one.
    EXPECT_EQ(scene.Resolve<GameManager>()->dep, project.Resolve<SaveManager>());
    EXPECT_EQ(project.TryResolve<GameManager>(), nullptr);
    EXPECT_EQ(scene.Resolve<UsesContainer>()->container, &scene) << "the container itself is the nearest one";
    EXPECT_TRUE(scene.HasBinding<SaveManager>());
    EXPECT_FALSE(project.HasBinding<GameManager>());

    // A scene binding of the same type shadows the project's.
    Container other("Other", &project);
    // The lookup stops at the nearest container that has a binding, so two bindings at different
    // levels are not ambiguous, unlike two in the same container.
    other.Bind<SaveManager>().AsSingle();
    other.Start();
    EXPECT_NE(other.Resolve<SaveManager>(), project.Resolve<SaveManager>());
}

struct PoolRoot {};
struct PoolManager : Injectable {
    void InjectFields(Injector& in) override { in.Get(root); }
    PoolRoot* root = nullptr;
};
struct Bystander : Injectable {
    // Optional leaves the field null when no binding applies. Get would throw here, and the test
    // could not look at the result.
    void InjectFields(Injector& in) override { in.Optional(root); }
    PoolRoot* root = nullptr;
};

TEST_F(ContainerTest, ConditionalBindingsReachOnlyTheirTarget) {
    PoolRoot root;
    Container c;
    c.Bind<PoolRoot>().FromInstance(&root).WhenInjectedInto<PoolManager>();
    c.Bind<PoolManager>().AsSingle();
    c.Bind<Bystander>().AsSingle();
    c.Start();
    EXPECT_EQ(c.Resolve<PoolManager>()->root, &root);
    EXPECT_EQ(c.Resolve<Bystander>()->root, nullptr);
    // A direct request comes from code and not from a PoolManager, so the condition does not hold.
    EXPECT_EQ(c.TryResolve<PoolRoot>(), nullptr);
}

// Field cycles are how services meet (a manager and the level it drives know each other): both get wired.
struct Level;
struct Flow : Injectable {
    void InjectFields(Injector& in) override { in.Get(level); }
    void Inject() override { g_log.push_back("Flow injected"); }
    Level* level = nullptr;
};
struct Level : Injectable {
    void InjectFields(Injector& in) override { in.Get(flow); }
    void Inject() override { g_log.push_back("Level injected"); }
    Flow* flow = nullptr;
};

// Flow is built first and asks for Level, whose own request finds the Flow that already exists and
// takes its pointer. Level therefore finishes first, and its Inject() runs before Flow's, so it
// may store the pointer but must not count on Flow being ready.
TEST_F(ContainerTest, FieldCyclesAreWiredAndEachSideInjectedOnce) {
    Container c;
    c.Bind<Flow>().AsSingle().NonLazy();
    c.Bind<Level>().AsSingle().NonLazy();
    c.Start();
    EXPECT_EQ(c.Resolve<Flow>()->level, c.Resolve<Level>());
    EXPECT_EQ(c.Resolve<Level>()->flow, c.Resolve<Flow>());
    EXPECT_EQ(g_log, (std::vector<std::string>{"Level injected", "Flow injected"}));
}

struct Needy : Injectable {
    void InjectFields(Injector& in) override { in.Get(save); }
    SaveManager* save = nullptr;
};
struct Outer : Injectable {
    void InjectFields(Injector& in) override { in.Get(needy); }
    Needy* needy = nullptr;
};

// Outer needs Needy, which needs the unbound SaveManager. The message must name the missing type,
// who asked for it, the containers searched from child to parent, and the chain of objects being
// built.
TEST_F(ContainerTest, MissingBindingNamesTheTypeWhoAskedAndTheChain) {
    Container project("Project");
    project.Start();
    Container scene("Game", &project);
    scene.Bind<Outer>().AsSingle();
    scene.Bind<Needy>().AsSingle();
    // Start succeeds because both singles are lazy: the gap shows only when Outer is resolved.
    scene.Start();
    try {
        scene.Resolve<Outer>();
        FAIL() << "expected a DiError";
    } catch (const DiError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("No binding for ditest::SaveManager"), std::string::npos) << m;
        EXPECT_NE(m.find("asked by ditest::Needy"), std::string::npos) << m;
        EXPECT_NE(m.find("\"Game\" > \"Project\""), std::string::npos) << m;
        EXPECT_NE(m.find("while building ditest::Outer > ditest::Needy"), std::string::npos) << m;
    }
    // The failed build left no stale chain behind for the next error.
    try {
        // Asked directly, outside any build, so the exact text says "asked by code" and has no
        // "while building" part. A leftover chain would add one.
        scene.Resolve<Storage>();
        FAIL() << "expected a DiError";
    } catch (const DiError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "No binding for ditest::Storage, asked by code, in container \"Game\" > \"Project\"");
    }
}

struct Chicken {};
struct Egg {};

// Here each factory needs the other object before it can return its own, so there is no pointer to
// hand out early as there is with field cycles. The chain in the error starts and ends with
// Chicken.
TEST_F(ContainerTest, ConstructionCyclesAreReportedInsteadOfRecursingForever) {
    Container c("Farm");
    c.Bind<Chicken>().FromMethod([](Container& k) {
        k.Resolve<Egg>();
        return std::make_unique<Chicken>();
    });
    c.Bind<Egg>().FromMethod([](Container& k) {
        k.Resolve<Chicken>();
        return std::make_unique<Egg>();
    });
    c.Start();
    try {
        c.Resolve<Chicken>();
        FAIL() << "expected a DiError";
    } catch (const DiError& e) {
        EXPECT_STREQ(e.what(),
                     "Circular dependency while constructing ditest::Chicken: ditest::Chicken > "
                     "ditest::Egg > ditest::Chicken");
    }
}

struct Abstract {
    virtual ~Abstract() = default;
    virtual void F() = 0;
};

TEST_F(ContainerTest, MisconfiguredBindingsFailAtStartOrBindTime) {
    struct Case {
        const char* name;
        std::function<void(Container&)> setUp;
        const char* expected;
    };
    // Each row sets up one mistake in a new container, and the text is a part of the expected
    // error.
    const Case cases[] = {
        {"no source", [](Container& c) { c.Bind<SaveManager>(); }, "has no source"},
        {"abstract single", [](Container& c) { c.Bind<Abstract>().AsSingle(); }, "is abstract"},
        {"two unnamed",
         [](Container& c) {
             c.Bind<SaveManager>().AsSingle().NonLazy();
             c.Bind<SaveManager>().AsSingle();
         },
         "Ambiguous binding: 2 bindings for ditest::SaveManager"},
    };
    for (const Case& k : cases) {
        Container c("Bad");
        // Runs outside the try block: these mistakes must be accepted while binding and reported
        // by Start.
        k.setUp(c);
        try {
            c.Start();
            ADD_FAILURE() << k.name << ": expected a DiError";
        } catch (const DiError& e) {
            EXPECT_NE(std::string(e.what()).find(k.expected), std::string::npos)
                << k.name << ": " << e.what();
        }
    }
    Container started;
    started.Start();
    // Bindings are closed once Start has run, so even an otherwise valid Bind throws.
    EXPECT_THROW(started.Bind<SaveManager>(), DiError);
}

TEST_F(ContainerTest, InstancesAreInjectedOnceWhoeverAsksFirst) {
    // Both objects belong to the test and are declared before the container, which gets plain
    // pointers and does not delete them.
    GameManager manager;
    SaveManager save;
    Container c;
    c.Bind<GameManager>().FromInstance(&manager);
    c.Bind<SaveManager>().FromInstance(&save);
    c.Start();
    c.Inject(manager);  // a second request, e.g. from a scene pass
    EXPECT_EQ(manager.dep, &save);
    // The "(dep ready)" suffix also proves that SaveManager was injected before GameManager,
    // although it was bound after it.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "GameManager injected (dep ready)"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "SaveManager injected"), 1);
}

TEST_F(ContainerTest, OwnedInstancesDieWithTheContainer) {
    {
        Container c;
        // Passing a unique_ptr hands the object over, in contrast to the plain pointer form, so
        // the container destroys it.
        c.Bind<Storage>().FromInstance(std::make_unique<Storage>());
        c.Start();
        EXPECT_NE(c.Resolve<Storage>(), nullptr);
    }
    EXPECT_EQ(g_log.back(), "Storage destroyed");
}

}  // namespace ditest
