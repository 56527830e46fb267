// ResourcesManager and its singleton base over real template files; the world-UI pool's single kind.
#include <gtest/gtest.h>

#include "common/pools/ComponentCache.h"
#include "common/pools/WorldUIPoolService.h"
#include "common/resources/ResourcesManager.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/render/Mesh.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using Corvane::Common::ResourcesManager;

// Exercises loading, mesh look-up and the one-instance rule of ResourcesManager, then the world-UI
// pool. The manager's calls are static but work through one component, so the tests that load add
// it to a fresh world first. Loads fill a cache by path that keeps failures as empty entries, and
// the queries and unloads act on those same entries. The last test gets its pool from a container,
// by the service type it is bound to.
TEST(ResourcesManagerTest, CachesLoadsIncludingFailuresAndUnloadsOnlyRealEntries) {
    Engine::World world;
    world.CreateGameObject("Resources").AddComponent<ResourcesManager>();
    EXPECT_FALSE(ResourcesManager::IsLoaded("templates/cannons/Cannon_01"));
    auto cannon = ResourcesManager::Load("templates/cannons/Cannon_01");
    ASSERT_NE(cannon, nullptr);
    EXPECT_TRUE(ResourcesManager::IsLoaded("templates/cannons/Cannon_01"));
    EXPECT_EQ(ResourcesManager::GetPath(cannon), "templates/cannons/Cannon_01");

    int calls = 0;
    // A loader that fails each time; the counter tells how often the manager really turned to it.
    auto counting = [&](const std::string&) -> ResourcesManager::Asset {
        ++calls;
        return nullptr;
    };
    EXPECT_EQ(ResourcesManager::Load("nothing/here", counting), nullptr);
    EXPECT_EQ(ResourcesManager::Load("nothing/here", counting), nullptr);
    EXPECT_EQ(calls, 1);  // the failure is cached
    // An entry exists for this path, but an empty one does not count as loaded.
    EXPECT_FALSE(ResourcesManager::IsLoaded("nothing/here"));
    ResourcesManager::Unload("nothing/here");  // an empty entry stays
    // Two entries: the cannon and the remembered failure, which Unload left in place.
    EXPECT_EQ(ResourcesManager::LoadedResourcesPaths().size(), 2u);

    // Unloading by asset instead of by path drops the entry that holds it, so only the failure is
    // left in the list.
    ResourcesManager::Unload(cannon);
    EXPECT_FALSE(ResourcesManager::IsLoaded("templates/cannons/Cannon_01"));
    EXPECT_EQ(ResourcesManager::LoadedResourcesPaths(), std::vector<std::string>{"nothing/here"});
}

TEST(ResourcesManagerTest, MeshPathsNameAChildOfATemplate) {
    Engine::World world;
    world.CreateGameObject("Resources").AddComponent<ResourcesManager>();
    auto t = std::make_shared<Engine::Template>();
    t->path = "tests/resources/Model";
    t->root = Engine::Json::parse(R"({"name": "Model", "children": [
        {"name": "Body", "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [1, 2, 3]}}]},
        {"name": "Empty"}]})");
    // Registers the template under its path, so the look-ups below need no file for it.
    Engine::Resources::Put("tests/resources/Model", t);
    EXPECT_EQ(ResourcesManager::LoadMesh("Body"), nullptr);  // no "/": no template to look in
    EXPECT_EQ(ResourcesManager::LoadMesh(""), nullptr);
    // The child exists but has no MeshRenderer, so there is no mesh to return.
    EXPECT_EQ(ResourcesManager::LoadMesh("tests/resources/Model/Empty"), nullptr);
    // The path splits into the template "tests/resources/Model" and the child "Body", whose
    // renderer supplies the box mesh.
    auto mesh = ResourcesManager::LoadMesh("tests/resources/Model/Body");
    ASSERT_NE(mesh, nullptr);
    EXPECT_FALSE(mesh->positions.empty());
    // The same pointer again: a repeated load shares the mesh and does not build a second one.
    EXPECT_EQ(ResourcesManager::LoadMesh("tests/resources/Model/Body"), mesh);

    std::shared_ptr<Engine::Mesh> async;
    ResourcesManager::MeshAllocatorAsync("tests/resources/Model/Body", [&](std::shared_ptr<Engine::Mesh> m) { async = m; });
    EXPECT_EQ(async, nullptr);  // the template arrives on the next frame
    world.Tick(0.02f);
    EXPECT_EQ(async, mesh);
    // Asking for a mesh also leaves its template in the cache, under the template's own path.
    EXPECT_TRUE(ResourcesManager::IsLoaded("tests/resources/Model"));
}

TEST(ResourcesManagerTest, ASecondInstanceRemovesItselfAndAMissingOneIsFoundLater) {
    Engine::World world;
    // With no component in the world the answer is null; asking does not create one.
    EXPECT_EQ(ResourcesManager::Instance(), nullptr);
    ResourcesManager& first = world.CreateGameObject("First").AddComponent<ResourcesManager>();
    Engine::GameObject& second = world.CreateGameObject("Second");
    second.AddComponent<ResourcesManager>();
    Engine::Ref<Engine::GameObject> secondRef(&second);
    // The second instance is gone after this tick, together with its whole game object and not
    // just the component.
    world.Tick(0.02f);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ResourcesManager::Instance(), &first);
    // Destroying the holder must clear the shared instance; otherwise Instance would return a dead
    // component and the later one could not take its place.
    world.DestroyImmediate(first.GetGameObject());
    EXPECT_FALSE(ResourcesManager::HasInstance());
    ResourcesManager& later = world.CreateGameObject("Later").AddComponent<ResourcesManager>();
    EXPECT_EQ(ResourcesManager::Instance(), &later);
}

TEST(WorldUIPoolServiceTest, ReleasedElementsAreFadedAndHandedOutWhateverTheTemplate) {
    Engine::World world;
    Engine::Container c;
    c.Bind<Corvane::Common::ComponentCache>().AsSingle();
    c.Bind<Corvane::Common::ObjectPoolService>().To<Corvane::Common::WorldUIPoolService>().AsSingle();
    c.Start();
    auto& pool = *static_cast<Corvane::Common::WorldUIPoolService*>(c.Resolve<Corvane::Common::ObjectPoolService>());
    Engine::Template label, other;
    label.root = Engine::Json::parse(R"({"name": "Label", "components": [{"type": "CanvasGroup"}]})");
    other.root = Engine::Json::parse(R"({"name": "Other", "components": [{"type": "CanvasGroup"}]})");

    pool.Prewarm(label, 2);
    EXPECT_EQ(pool.Count(), 2);
    // The template passed in is ignored while elements are queued: two Labels are waiting, so
    // asking for Other yields a Label.
    Engine::GameObject* first = pool.Create(other, {1, 2, 3}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "Label");  // a queued element of the first kind
    EXPECT_EQ(first->GetParent(), &pool.Root());
    EXPECT_EQ(first->GetComponent<Engine::CanvasGroup>()->alpha, 1.0f);
    pool.Destroy(*first);
    EXPECT_EQ(first->GetComponent<Engine::CanvasGroup>()->alpha, 0.0f);
    EXPECT_TRUE(first->ActiveSelf());  // hidden, never deactivated
    // With two elements already there, asking for one trims nothing, unlike ObjectPoolManager,
    // whose Prewarm destroys the surplus.
    pool.Prewarm(label, 1);
    EXPECT_EQ(pool.Count(), 2);  // the larger of the previous size and the count
}

}  // namespace
