// Scenes from JSON files, loaded additively at once or over several frames with a progress value.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class World;
class Scene;
struct SceneLoadAccess;

/// Progress of an asynchronous scene load.
class SceneLoadOperation {
public:
    /// 0 when queued, 1 when done.
    float Progress() const { return _progress; }
    /// True once the scene is loaded (or failed).
    bool IsDone() const { return _done; }
    /// The loaded scene (nullptr until done, or on failure).
    Scene* GetScene() const { return _scene; }
    /// The error of a failed load ("" on success).
    const std::string& Error() const { return _error; }
    /// Called once when done, with the scene (nullptr on failure).
    std::function<void(Scene*)> completed;

private:
    friend struct SceneLoadAccess;
    float _progress = 0.0f;
    bool _done = false;
    Scene* _scene = nullptr;
    std::string _error;
};

/// Reads scene files: {"name": "Game", "objects": [ ...template nodes... ]}. References between objects are
/// paths whose first part is a root object's name ("Canvas/Panel").
class SceneLoader {
public:
    /// Runs after a scene's objects are built and before they wake: the game composes its services there
    /// (dependency injection) and may set the scene's injector.
    static void SetBuiltHook(std::function<void(Scene&)> hook);
    /// Loads a scene additively now; nullptr on error (logged and stored in `error`; nothing is left behind).
    static Scene* Load(World& world, const std::string& assetPath, std::string* error = nullptr);
    /// Loads a scene additively over the next frames (one root object per frame); the world must be ticking.
    static std::shared_ptr<SceneLoadOperation> LoadAsync(World& world, const std::string& assetPath);
};

}  // namespace Engine
