// The boot scene's sequence: pick the interface variant, load the game scenes, fade the overlay, go away.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class GameObject;
class Image;
class SceneLoadOperation;
}  // namespace Engine

namespace Corvane {

class OmbrixABManager;
class SaveManager;

/// Scene component of the boot scene. Its first run picks the interface scene from
/// GameConfig::shouldUseNewUI, then a frame-stepped routine loads every scene additively while
/// OnProgressChanged reports the slowest load, fades the first canvas group of its object out over 0.4 s,
/// destroys its object and sets IsDone.
class BootStrapper : public Engine::Component, public Engine::Injectable {
public:
    /// Seconds of the overlay fade.
    static constexpr float kFadeSeconds = 0.4f;

    /// Scene names to load, in order (the interface scene is appended at run time).
    std::vector<std::string> scenes;
    /// Interface scene of the new layout.
    std::string m_NewUiSceneName;
    /// Interface scene of the previous layout.
    std::string m_LastUiSceneName;
    /// Loading picture of the previous layout.
    Engine::GameObject* m_BaseLoadingImage = nullptr;
    /// Loading picture of the new layout.
    Engine::GameObject* m_NewUILoadingImage = nullptr;

    /// Loading progress 0..1.
    Engine::Event<float> OnProgressChanged;

    /// False until a boot sequence has finished; set once, never reset.
    static bool IsDone() { return s_isDone; }

    /// Hides both pictures and appends the interface scene of the current configuration.
    void CheckUIVersion();

    void InjectFields(Engine::Injector& in) override;
    void Start() override;

private:
    Engine::Coroutine Load();
    void LoadScenes(const std::vector<std::string>& names);

    static inline bool s_isDone = false;
    SaveManager* _save = nullptr;
    OmbrixABManager* _abManager = nullptr;
    std::vector<std::shared_ptr<Engine::SceneLoadOperation>> _operations;
};

/// Under the boot object: writes every progress value into its image's fill amount.
class BootStrapperLoadingBar : public Engine::Component {
public:
    /// The bar's image (filled type).
    Engine::Image* fill = nullptr;

    void Awake() override;

private:
    Engine::Subscription _progress;
};

}  // namespace Corvane
