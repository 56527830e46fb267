/*
 * Serves assets by path from a list kept on the singleton manager, found anew through TheManager
 * on each static call. A miss runs an allocator and appends its result, null included, so a failed
 * path stays cached as an empty entry. Meshes share that list under "template/child" keys, which
 * the mesh allocator splits to search the template's JSON. The asynchronous route defers a miss by
 * one frame and checks the cache again before loading.
 */
#include "common/resources/ResourcesManager.h"

#include <algorithm>

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/Mesh.h"

BB_REFLECT(Corvane::Common::ResourcesManager) {}

namespace Corvane::Common {
namespace {
// Null with a logged error when no manager exists, so callers test the result and fall back to
// null, false or an empty list.
ResourcesManager* TheManager() {
    ResourcesManager* manager = ResourcesManager::Instance();
    if (!manager) Engine::Log::Error("ResourcesManager: no instance in the loaded scenes");
    return manager;
}

ResourcesManager::Asset LoadTemplate(const std::string& path) { return Engine::Resources::Load<Engine::Template>(path); }

/// "the/template/Child" -> the template path and the child's name; false without a "/".
bool SplitMeshPath(const std::string& path, std::string& templatePath, std::string& child) {
    const size_t slash = path.rfind('/');
    // "ui/Panel/Icon" splits at the last slash into "ui/Panel" and "Icon"; slashes inside the
    // template path are kept.
    if (path.empty() || slash == std::string::npos) return false;
    templatePath = path.substr(0, slash);
    child = path.substr(slash + 1);
    return true;
}

/// The mesh of the mesh renderer on the direct child `child` of the template's root.
std::shared_ptr<Engine::Mesh> MeshOfChild(const Engine::Template& tmpl, const std::string& child) {
    auto children = tmpl.root.find("children");
    if (children == tmpl.root.end() || !children->is_array()) return nullptr;
    for (const Engine::Json& node : *children) {
        // The first child with this name decides: if it has no mesh renderer with a mesh, the
        // search ends with null, even when a later sibling has the same name.
        if (node.value("name", std::string()) != child) continue;
        auto components = node.find("components");
        if (components == node.end() || !components->is_array()) return nullptr;
        // The mesh description passes through text to become the plain nlohmann::json handed to
        // Mesh::Find.
        for (const Engine::Json& c : *components)
            if (c.value("type", std::string()) == "MeshRenderer" && c.contains("mesh"))
                return Engine::Mesh::Find(nlohmann::json::parse(c["mesh"].dump()));
        return nullptr;
    }
    return nullptr;
}
}  // namespace

// The pointer refers into the vector, so it is valid only until an entry is added or erased;
// callers use it at once.
ResourcesManager::Entry* ResourcesManager::Find(const std::string& path) {
    for (Entry& e : _resourceCache)
        if (e.path == path) return &e;
    return nullptr;
}

ResourcesManager::Asset ResourcesManager::Load(const std::string& path) { return Load(path, LoadTemplate); }

ResourcesManager::Asset ResourcesManager::Load(const std::string& path, const Allocator& allocator) {
    ResourcesManager* manager = TheManager();
    if (!manager) return nullptr;
    // A hit returns whatever was stored first and ignores `allocator`, so one path must stay with
    // one kind of asset.
    if (Entry* cached = manager->Find(path)) return cached->asset;
    Asset asset = allocator(path);
    manager->_resourceCache.push_back({path, asset});
    return asset;
}

// The path is taken by value because the coroutine resumes after the caller's string may be gone.
Engine::Coroutine ResourcesManager::LoadLater(std::string path, std::function<void(Asset)> callback) {
    co_await Engine::NextFrame();
    Asset asset;
    // Two requests for one path in the same frame both get here; this second look-up lets the
    // later one reuse the entry instead of adding a duplicate.
    if (Entry* cached = Find(path)) {
        asset = cached->asset;  // another request loaded it meanwhile
    } else {
        asset = LoadTemplate(path);
        _resourceCache.push_back({path, asset});
    }
    if (callback) callback(asset);
}

void ResourcesManager::LoadAsync(const std::string& path, std::function<void(Asset)> callback) {
    ResourcesManager* manager = TheManager();
    if (!manager) return;
    if (Entry* cached = manager->Find(path)) {
        // On a hit the callback runs before LoadAsync returns, so callers must be ready for it
        // immediately.
        if (callback) callback(cached->asset);
        return;
    }
    manager->StartCoroutine(manager->LoadLater(path, std::move(callback)));
}

ResourcesManager::Asset ResourcesManager::MeshAllocator(const std::string& path) {
    std::string templatePath, child;
    if (!SplitMeshPath(path, templatePath, child)) return nullptr;
    auto tmpl = Engine::Resources::Load<Engine::Template>(templatePath);
    return tmpl ? MeshOfChild(*tmpl, child) : nullptr;
}

std::shared_ptr<Engine::Mesh> ResourcesManager::LoadMesh(const std::string& path) {
    if (path.empty()) return nullptr;
    // The cast is unchecked: it relies on this path having been cached through MeshAllocator, not
    // as a template.
    return std::static_pointer_cast<Engine::Mesh>(Load(path, MeshAllocator));
}

void ResourcesManager::MeshAllocatorAsync(const std::string& path,
                                          std::function<void(std::shared_ptr<Engine::Mesh>)> callback) {
    std::string templatePath, child;
    if (path.empty()) return;
    if (!SplitMeshPath(path, templatePath, child)) return;
    // `child` and the callback are captured by value, as the lambda may run a frame later. Only
    // the template enters the cache; the mesh is looked up again on each call.
    LoadAsync(templatePath, [child, callback = std::move(callback)](Asset asset) {
        if (!asset) return;
        auto mesh = MeshOfChild(*std::static_pointer_cast<Engine::Template>(asset), child);
        if (mesh && callback) callback(mesh);
    });
}

bool ResourcesManager::IsLoaded(const std::string& path) {
    ResourcesManager* manager = TheManager();
    Entry* e = manager ? manager->Find(path) : nullptr;
    // A cached failure counts as not loaded, although Load will return its null without trying
    // again.
    return e && e->asset;
}

std::vector<std::string> ResourcesManager::LoadedResourcesPaths() {
    std::vector<std::string> paths;
    if (ResourcesManager* manager = TheManager())
        for (const Entry& e : manager->_resourceCache) paths.push_back(e.path);
    return paths;
}

void ResourcesManager::Unload(const std::string& path) {
    ResourcesManager* manager = TheManager();
    Entry* e = manager ? manager->Find(path) : nullptr;
    // Empty entries are left in place, so unloading a failed path does not make it loadable again.
    if (!e || !e->asset) return;
    Engine::Resources::Unload(path);
    std::erase_if(manager->_resourceCache, [&](const Entry& entry) { return entry.path == path; });
}

void ResourcesManager::Unload(const Asset& resource) {
    // GetPath returns a copy, which stays valid while the entry holding the original string is
    // erased.
    const std::string path = GetPath(resource);
    if (!path.empty()) Unload(path);
}

std::string ResourcesManager::GetPath(const Asset& resource) {
    if (ResourcesManager* manager = TheManager())
        for (const Entry& e : manager->_resourceCache)
            if (e.asset && e.asset == resource) return e.path;
    return {};
}

void ResourcesManager::Preload(const std::vector<std::string>& paths) { Preload(LoadTemplate, paths); }

void ResourcesManager::Preload(const Allocator& allocator, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) Load(path, allocator);
}

}  // namespace Corvane::Common
