// A loaded scene: a named set of root objects that load and unload together.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class World;

/// A scene owned by the world. Root objects belong to exactly one scene; children follow their root.
class Scene {
public:
    /// Called for each object tree added to the scene before its components wake (dependency injection).
    using Injector = std::function<void(GameObject&)>;

    /// Scene name (file stem for loaded scenes).
    const std::string& GetName() const { return _name; }
    /// Asset path it was loaded from ("" for created scenes).
    const std::string& GetPath() const { return _path; }
    /// Number of the scene in load order.
    int GetHandle() const { return _handle; }
    /// True once loading finished and until it is unloaded.
    bool IsLoaded() const { return _loaded; }
    /// Root objects in order.
    std::vector<GameObject*> GetRootGameObjects() const;
    /// Sets the hook that injects every object tree created in or instantiated into this scene.
    void SetInjector(Injector injector) { _injector = std::move(injector); }
    /// The injection hook (may be empty).
    const Injector& GetInjector() const { return _injector; }

private:
    friend class World;
    friend class GameObject;
    Scene(std::string name, std::string path, int handle)
        : _name(std::move(name)), _path(std::move(path)), _handle(handle) {}

    std::string _name;
    std::string _path;
    int _handle;
    bool _loaded = false;
    Injector _injector;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Engine
