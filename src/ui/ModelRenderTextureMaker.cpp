/*
 * Renders pooled models into textures, one rig per request, with the rigs kept in a slot list.
 * GetRenderTexture builds a rig in the first free slot and returns its texture, which then serves
 * as the key: the calls that take a texture look the rig up through FindMRTO. RemoveTexture takes
 * the rig down and empties the slot without erasing it, and a null `rig` marks a slot as free. The
 * installer binds the maker found on its own object.
 */
#include "ui/ModelRenderTextureMaker.h"

#include <glm/gtc/quaternion.hpp>

#include "common/pools/ObjectPoolService.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/di/DiError.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

BB_REFLECT(Corvane::ModelRenderTextureMaker) {}
BB_REFLECT(Corvane::ModelRenderTextureMakerInstaller) {}

namespace Corvane {

void ModelRenderTextureMaker::InjectFields(Engine::Injector& in) { in.Get(_objectPoolService); }

std::shared_ptr<Engine::RenderTexture> ModelRenderTextureMaker::GetRenderTexture(
    const Engine::Template& modelTemplate, const CameraSetting& setting, Engine::GameObject*& instance, int width,
    int height, const std::string& animToPlay) {
    // With slots 0 to 2 and slot 1 freed, the search stops at 1; the list grows only when no slot
    // is free.
    size_t slot = 0;
    while (slot < _renderTextures.size() && _renderTextures[slot].rig) ++slot;
    if (slot == _renderTextures.size()) _renderTextures.emplace_back();
    // This reference, like the pointers FindMRTO returns, holds only until the list grows again.
    ModelRenderTextureObject& rig = _renderTextures[slot];

    Engine::World& world = GetWorld();
    rig.rig = &world.CreateGameObject("ModelRig" + std::to_string(slot), &GetGameObject());
    // Slot 2 stands at x = 2 * 15 = 30.
    rig.rig->GetTransform().SetLocalPosition(glm::vec3(static_cast<float>(slot) * _modelsPositionOffset, 0.0f, 0.0f));
    rig.rig->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
    rig.modelPosition = &world.CreateGameObject("Model", rig.rig);
    // Sets the world rotation, so the rig's half turn does not add to `objectRotation`; the camera
    // below is set in local terms and does turn with the rig.
    rig.modelPosition->GetTransform().SetEulerAngles(setting.objectRotation);

    rig.renderTexture = std::make_shared<Engine::RenderTexture>(width, height, 24);
    Engine::GameObject& cameraObject = world.CreateGameObject("Camera", rig.rig);
    rig.cam = &cameraObject.AddComponent<Engine::Camera>();
    rig.cam->orthographic = setting.orthgraphic;
    rig.cam->orthographicSize = setting.size;
    rig.cam->fieldOfView = setting.fieldOfView;
    rig.cam->nearClipPlane = 0.1f;
    rig.cam->farClipPlane = _modelsPositionOffset * 2.0f;
    rig.cam->depth = -10.0f;  // before the cameras of the screen
    rig.cam->clearFlags = Engine::CameraClearFlags::SolidColor;
    rig.cam->backgroundColor = glm::vec4(0.0f);
    rig.cam->targetTexture = rig.renderTexture;
    cameraObject.GetTransform().SetLocalPosition(setting.position);
    cameraObject.GetTransform().SetLocalEulerAngles(setting.rotation);

    rig.modelObject = _objectPoolService->Create(modelTemplate);
    if (rig.modelObject) {
        rig.modelObject->SetParent(rig.modelPosition, false);
        // A pooled model may carry the pose of its last use, so position and rotation are reset;
        // the quaternion is the identity, w first.
        rig.modelObject->GetTransform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        if (!animToPlay.empty())
            if (auto* animator = rig.modelObject->GetComponentInChildren<Engine::Animator>()) animator->Play(animToPlay);
    }
    // Null when the pool gave no model; the rig and its texture are still made.
    instance = rig.modelObject;
    return rig.renderTexture;
}

ModelRenderTextureObject* ModelRenderTextureMaker::FindMRTO(const std::shared_ptr<Engine::RenderTexture>& texture) {
    if (!texture) return nullptr;
    for (ModelRenderTextureObject& rig : _renderTextures)
        if (rig.rig && rig.renderTexture == texture) return &rig;
    return nullptr;
}

void ModelRenderTextureMaker::PlayAnimation(const std::shared_ptr<Engine::RenderTexture>& texture,
                                            const std::string& animToPlay) {
    ModelRenderTextureObject* rig = FindMRTO(texture);
    if (!rig || !rig->modelObject) return;
    if (auto* animator = rig->modelPosition->GetComponentInChildren<Engine::Animator>()) animator->SetTrigger(animToPlay);
}

void ModelRenderTextureMaker::SetCameraActive(bool active, const std::shared_ptr<Engine::RenderTexture>& texture) {
    if (ModelRenderTextureObject* rig = FindMRTO(texture)) rig->cam->GetGameObject().SetActive(active);
}

void ModelRenderTextureMaker::RemoveTexture(const std::shared_ptr<Engine::RenderTexture>& texture) {
    ModelRenderTextureObject* rig = FindMRTO(texture);
    if (!rig) return;
    // The model goes back first: it hangs under the rig and would be destroyed with it below.
    if (rig->modelObject) _objectPoolService->Destroy(*rig->modelObject);
    rig->cam->targetTexture = nullptr;
    rig->renderTexture->Release();
    GetWorld().Destroy(*rig->rig);
    *rig = ModelRenderTextureObject{};
}

int ModelRenderTextureMaker::ActiveTextureCount() const {
    int count = 0;
    // Freed slots stay in the list, so its size would count too many.
    for (const ModelRenderTextureObject& rig : _renderTextures) count += rig.rig ? 1 : 0;
    return count;
}

float ModelRenderTextureMaker::RigPosition(const std::shared_ptr<Engine::RenderTexture>& texture) {
    ModelRenderTextureObject* rig = FindMRTO(texture);
    // The first slot also stands at 0, so 0 alone does not tell an unknown texture apart.
    return rig ? rig->rig->GetTransform().GetLocalPosition().x : 0.0f;
}

void ModelRenderTextureMakerInstaller::InstallBindings(Engine::Container& container) {
    // The maker has to sit on the same object; otherwise installation fails with an error naming
    // that object.
    auto* maker = GetComponent<ModelRenderTextureMaker>();
    if (!maker) throw Engine::DiError("ModelRenderTextureMakerInstaller on '" + GetGameObject().GetName() + "' has no maker");
    container.Bind<ModelRenderTextureMaker>().FromInstance(maker).NonLazy();
}

}  // namespace Corvane
