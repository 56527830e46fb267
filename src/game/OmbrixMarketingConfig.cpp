/*
 * Holds view and camera switches and passes them on in two ways: the skybox, layer and background
 * setters write straight to the main camera, while the counter and camera position setters raise
 * events for listeners. Each switch value is stored before it is passed on.
 */
#include "game/OmbrixMarketingConfig.h"

#include "engine/core/Layers.h"
#include "engine/render/Camera.h"

namespace Corvane {
namespace {
void ShowLayers(Engine::LayerMask hidden, bool hide) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // Only the given bits change: hiding 0110 in a mask of 1111 leaves 1001, and showing it again
    // restores 1111. Showing sets the bits even if the camera did not draw those layers before.
    if (hide)
        camera->cullingMask.bits &= ~hidden.bits;
    else
        camera->cullingMask.bits |= hidden.bits;
}
}  // namespace

void OmbrixMarketingConfig::SetSkyboxDisabled(bool value) {
    // Stored ahead of the camera test, so the getter reports the choice even when there is no main
    // camera.
    _skyboxDisabled = value;
    if (Engine::Camera* camera = Engine::Camera::Main())
        camera->clearFlags = value ? Engine::CameraClearFlags::SolidColor : Engine::CameraClearFlags::Skybox;
}

void OmbrixMarketingConfig::SetEnviromentDisabled(bool value) {
    _enviromentDisabled = value;
    ShowLayers(Engine::Layers::GetMask({"Objects", "Ground"}), value);
}

void OmbrixMarketingConfig::SetCastleDisabled(bool value) {
    _castleDisabled = value;
    ShowLayers(Engine::Layers::GetMask({"Destructible", "Chest"}), value);
}

void OmbrixMarketingConfig::SetCannonballsCounterDisabled(bool value) {
    _cannonballsCounterDisabled = value;
    OnCannonballsCounterStatusChanged(value);
}

void OmbrixMarketingConfig::SetCameraDepthPosition(float value) {
    _cameraDepthPosition = value;
    // Listeners get all three values whichever one changed: a depth of 20 set on the defaults
    // sends 20, 4, 0.
    RaiseCameraSetting();
}

void OmbrixMarketingConfig::SetCameraHeightPosition(float value) {
    _cameraHeightPosition = value;
    RaiseCameraSetting();
}

void OmbrixMarketingConfig::SetCameraSidePosition(float value) {
    _cameraSidePosition = value;
    RaiseCameraSetting();
}

glm::vec4 OmbrixMarketingConfig::BackgroundColor() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->backgroundColor : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
}

void OmbrixMarketingConfig::SetBackgroundColor(const glm::vec4& color) {
    if (Engine::Camera* camera = Engine::Camera::Main()) camera->backgroundColor = color;
}

}  // namespace Corvane
