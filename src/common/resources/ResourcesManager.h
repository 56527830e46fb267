// A path-keyed cache over the engine's resource loading, with mesh look-ups inside object templates.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/resources/Manager.h"

namespace Engine {
class Mesh;
}

namespace Corvane::Common {

/// Singleton scene component. Assets are type-erased; the default loader reads object templates. A failed
/// load is cached as an empty entry, so later loads of that path do not ask the engine again.
class ResourcesManager : public Manager<ResourcesManager> {
public:
    /// An asset (or null).
    using Asset = std::shared_ptr<void>;
    /// Loads one asset by path.
    using Allocator = std::function<Asset(const std::string& path)>;

    /// The object template at `path`, cached.
    static Asset Load(const std::string& path);
    /// The cached entry (also an empty one), else `allocator`'s result, stored under `path`.
    static Asset Load(const std::string& path, const Allocator& allocator);
    /// Calls back with the cached entry at once, else loads on the manager's next frame and calls back then.
    static void LoadAsync(const std::string& path, std::function<void(Asset)> callback);
    /// The mesh of "template/child": nothing for an empty path; cached.
    static std::shared_ptr<Engine::Mesh> LoadMesh(const std::string& path);
    /// Reads "template/child" without the cache: the mesh renderer's mesh of that child of the template.
    static Asset MeshAllocator(const std::string& path);
    /// MeshAllocator, with the template loaded (and cached) asynchronously; calls back only with a mesh.
    static void MeshAllocatorAsync(const std::string& path, std::function<void(std::shared_ptr<Engine::Mesh>)> callback);
    /// True when a non-empty entry is cached for `path`.
    static bool IsLoaded(const std::string& path);
    /// Every cached path.
    static std::vector<std::string> LoadedResourcesPaths();
    /// Drops a non-empty entry and the engine's copy of it.
    static void Unload(const std::string& path);
    /// Unloads whatever path holds `resource`.
    static void Unload(const Asset& resource);
    /// The first cached path holding `resource`, or "".
    static std::string GetPath(const Asset& resource);
    /// Loads each path in order.
    static void Preload(const std::vector<std::string>& paths);
    static void Preload(const Allocator& allocator, const std::vector<std::string>& paths);

private:
    struct Entry {
        std::string path;
        Asset asset;
    };
    Entry* Find(const std::string& path);
    Engine::Coroutine LoadLater(std::string path, std::function<void(Asset)> callback);

    std::vector<Entry> _resourceCache;
};

}  // namespace Corvane::Common
