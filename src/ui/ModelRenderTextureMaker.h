// 3D models shown inside interface panels: each request gets its own rig (a camera and a model anchor) that
// renders one model into its own texture. Rigs stand side by side, away from the play area.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/di/Installer.h"
#include "ui/CameraSetting.h"

namespace Engine {
class Camera;
class GameObject;
class RenderTexture;
class Template;
}  // namespace Engine

namespace Corvane {

namespace Common {
class ObjectPoolService;
}

/// One rig: its camera, model anchor, model instance and texture.
struct ModelRenderTextureObject {
    Engine::GameObject* rig = nullptr;
    Engine::Camera* cam = nullptr;
    Engine::GameObject* modelPosition = nullptr;
    Engine::GameObject* modelObject = nullptr;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
};

/// Scene component, bound for injection by ModelRenderTextureMakerInstaller.
class ModelRenderTextureMaker : public Engine::Component, public Engine::Injectable {
public:
    /// Spacing between rigs along x, in local units.
    static constexpr float _modelsPositionOffset = 15.0f;

    /// A new texture of `width` x `height` showing a pooled instance of `modelTemplate` framed by `setting`;
    /// `instance` receives the model. The rig takes the first free slot. `animToPlay`, when given, is played
    /// by the model's animator.
    std::shared_ptr<Engine::RenderTexture> GetRenderTexture(const Engine::Template& modelTemplate,
                                                            const CameraSetting& setting, Engine::GameObject*& instance,
                                                            int width, int height, const std::string& animToPlay = {});
    /// Sets the animator trigger `animToPlay` on the model rendered into `texture`; nothing for an unknown texture.
    void PlayAnimation(const std::shared_ptr<Engine::RenderTexture>& texture, const std::string& animToPlay);
    /// Switches the camera of `texture`'s rig on or off; nothing for an unknown texture.
    void SetCameraActive(bool active, const std::shared_ptr<Engine::RenderTexture>& texture);
    /// Returns the rig's model to the pool, frees the texture and the rig; its slot is reused.
    void RemoveTexture(const std::shared_ptr<Engine::RenderTexture>& texture);
    /// The rig rendering `texture`, or null.
    ModelRenderTextureObject* FindMRTO(const std::shared_ptr<Engine::RenderTexture>& texture);
    /// Rigs in use (textures alive).
    int ActiveTextureCount() const;
    /// Local x of the rig rendering `texture` (its slot times the spacing); 0 for an unknown texture.
    float RigPosition(const std::shared_ptr<Engine::RenderTexture>& texture);

    void InjectFields(Engine::Injector& in) override;

private:
    Common::ObjectPoolService* _objectPoolService = nullptr;
    std::vector<ModelRenderTextureObject> _renderTextures;
};

/// On the maker's object: binds the scene's ModelRenderTextureMaker.
class ModelRenderTextureMakerInstaller : public Engine::Component, public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
