/*
 * Builds scenes from JSON, in one call or spread over frames, through the same three steps: Begin
 * parses the file and creates the scene, BuildNext makes one root object, and Finish resolves
 * references, runs the built hook and completes the roots. The state between steps lives in
 * PendingScene. An exception in a step goes to Fail, which logs it and unloads the partial scene.
 * Asynchronous loads wait in a queue, and only the front one advances.
 */
#include "engine/data/SceneLoader.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/data/AssetJson.h"
#include "engine/data/JsonReader.h"
#include "engine/data/Reflection.h"
#include "engine/data/Template.h"

namespace Engine {

/// Gives the loader system write access to an operation's state.
struct SceneLoadAccess {
    static float& Progress(SceneLoadOperation& op) { return op._progress; }
    static std::string& Error(SceneLoadOperation& op) { return op._error; }
    static void Done(SceneLoadOperation& op, Scene* scene) {
        op._progress = 1.0f;
        op._done = true;
        op._scene = scene;
    }
};

namespace {
std::function<void(Scene&)> g_builtHook;

/// One scene being read: the parsed file, the scene and the roots built so far.
struct PendingScene {
    std::string path;
    Json json;
    Scene* scene = nullptr;
    std::vector<GameObject*> roots;
    size_t next = 0;
    std::unique_ptr<LoadContext> ctx;
};

// Checks the top level before a scene is created, so a failure here leaves nothing to unload. The
// code relies on ctx.Fail throwing. This context only locates errors; Begin makes the one that
// collects fixups.
Json ParseScene(const std::string& assetPath) {
    Json json = ReadAssetJson(assetPath);
    LoadContext ctx(assetPath);
    if (!json.is_object()) ctx.Fail("expected a scene object");
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "name" && it.key() != "objects") {
            LoadContext::Scope s(ctx, it.key());
            ctx.Fail("unknown key '" + it.key() + "' in scene");
        }
    if (auto name = json.find("name"); name != json.end() && !name->is_string()) {
        LoadContext::Scope s(ctx, "name");
        ctx.Fail("expected the scene's name as a string, got " + detail::JsonKind(*name));
    }
    auto objects = json.find("objects");
    if (objects == json.end() || !objects->is_array()) ctx.Fail("scene needs an \"objects\" array");
    return json;
}

void Begin(World& world, PendingScene& p) {
    p.json = ParseScene(p.path);
    // Without a "name" the file's stem is used, so "scenes/Arena" becomes "Arena". ParseScene has
    // already rejected a name that is not a string.
    std::string name = p.json.value("name", std::filesystem::path(p.path).stem().string());
    p.scene = &world.CreateScene(name, p.path);
    p.ctx = std::make_unique<LoadContext>(p.path);
    Scene* scene = p.scene;
    // "Canvas/Panel" splits into the root name "Canvas" and the rest, "Panel", for Find; without a
    // slash the root itself is the answer. The first root with that name wins.
    p.ctx->resolveObject = [scene](const std::string& path) -> GameObject* {
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->GetName() == first) return slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
        return nullptr;
    };
}

void BuildNext(World& world, PendingScene& p) {
    const Json& objects = p.json["objects"];
    LoadContext::Scope s(*p.ctx, "objects");
    LoadContext::Scope si(*p.ctx, p.next);
    GameObject& root = world.BeginBuilding("GameObject", nullptr, p.scene);
    p.roots.push_back(&root);
    BuildObject(world, root, objects[p.next], *p.ctx);
    ++p.next;
}

// The order matters: fixups may name any root, so all must be built; the hook then sees resolved
// references; the roots are finished last. Roots no longer alive by then are skipped.
void Finish(World& world, PendingScene& p) {
    p.ctx->RunFixups();
    if (g_builtHook) g_builtHook(*p.scene);
    for (GameObject* root : p.roots)
        if (root->IsAlive()) world.FinishBuilding(*root);
}

// Called inside a catch block: any exception of the load becomes the scene's LoadError.
Scene* Fail(World& world, PendingScene& p, std::string* error) {
    std::string what;
    try {
        RethrowAsLoadError(p.path);
    } catch (const LoadError& e) {
        what = e.what();
    }
    Log::Error(what);
    if (error) *error = what;
    if (p.scene) world.UnloadScene(*p.scene);
    return nullptr;
}

/// Advances asynchronous loads, one root object per frame.
class SceneLoadSystem final : public System {
public:
    struct Job {
        PendingScene pending;
        std::shared_ptr<SceneLoadOperation> op;
        bool begun = false;
    };
    std::vector<std::unique_ptr<Job>> jobs;

    int Priority() const override { return -100; }
    // A scene with three roots takes five frames: one for Begin, three for the roots and one for
    // Finish.
    void BeginFrame(World& world) override {
        if (jobs.empty()) return;
        Job& job = *jobs.front();
        PendingScene& p = job.pending;
        bool done = false;
        try {
            if (!job.begun) {
                Begin(world, p);
                job.begun = true;
            } else if (p.next < p.json["objects"].size()) {
                BuildNext(world, p);
            } else {
                Finish(world, p);
                done = true;
            }
            size_t total = p.json["objects"].size();
            // With four roots, progress is 0.05 after Begin, 0.275 after the first root (0.05 +
            // 0.9 * 0.25) and 0.95 after the last; 1 is kept for Finish. An empty list counts as
            // fully built, which avoids dividing by zero.
            SetProgress(job, done ? 1.0f : 0.05f + 0.9f * (total ? float(p.next) / float(total) : 1.0f));
        } catch (...) {
            Fail(world, p, &SceneLoadAccess::Error(*job.op));
            // Fail has unloaded the scene, so its pointer must not reach Complete.
            p.scene = nullptr;
            done = true;
        }
        if (done) Complete(job);
    }

private:
    static void SetProgress(Job& job, float v) { SceneLoadAccess::Progress(*job.op) = v; }
    // Erasing the entry destroys `job`, so the operation and scene are copied out first. The
    // callback runs last, once the queue and the operation are up to date, so it may queue another
    // load.
    void Complete(Job& job) {
        std::shared_ptr<SceneLoadOperation> op = job.op;
        Scene* scene = job.pending.scene;
        jobs.erase(jobs.begin());
        SceneLoadAccess::Done(*op, scene);
        if (op->completed) op->completed(scene);
    }
};
}  // namespace

void SceneLoader::SetBuiltHook(std::function<void(Scene&)> hook) { g_builtHook = std::move(hook); }

Scene* SceneLoader::Load(World& world, const std::string& assetPath, std::string* error) {
    PendingScene p;
    p.path = assetPath;
    try {
        Begin(world, p);
        while (p.next < p.json["objects"].size()) BuildNext(world, p);
        Finish(world, p);
    } catch (...) {
        return Fail(world, p, error);
    }
    return p.scene;
}

// Only queues the job. The file is read in a later BeginFrame, so the caller can still set
// `completed`, and a missing file is reported through the operation.
std::shared_ptr<SceneLoadOperation> SceneLoader::LoadAsync(World& world, const std::string& assetPath) {
    auto* system = world.GetSystem<SceneLoadSystem>();
    if (!system) system = &world.AddSystem<SceneLoadSystem>();
    auto job = std::make_unique<SceneLoadSystem::Job>();
    job->pending.path = assetPath;
    job->op = std::make_shared<SceneLoadOperation>();
    auto op = job->op;
    system->jobs.push_back(std::move(job));
    return op;
}

}  // namespace Engine
