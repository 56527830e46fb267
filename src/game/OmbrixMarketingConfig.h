// Run-time switches of the developer menus: camera placement, hidden layers, machine-gun firing, tap input.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Event.h"

namespace Corvane {

/// Plain single service; its values live for the run and are not stored. Setters that act on the view
/// change the main camera (the first active camera tagged "MainCamera"); without one they only store.
class OmbrixMarketingConfig {
public:
    /// Aim camera settings changed: depth behind the cannon, height, side offset.
    Engine::Event<float, float, float> OnCameraSettingChanged;
    /// The cannonball counter was hidden (true) or shown.
    Engine::Event<bool> OnCannonballsCounterStatusChanged;

    /// Forces tap aiming like GameConfig::tapInput.
    bool tapInput = false;
    /// Shots do not consume cannonballs and the round stays in aiming.
    bool machinegunMode = false;

    bool CameraStaysAfterShot() const { return _cameraStaysAfterShot; }
    void SetCameraStaysAfterShot(bool value) { _cameraStaysAfterShot = value; }
    bool AimingLinesDisabled() const { return _aimingLinesDisabled; }
    void SetAimingLinesDisabled(bool value) { _aimingLinesDisabled = value; }
    bool SkyboxDisabled() const { return _skyboxDisabled; }
    /// The main camera clears to its solid colour (true) or draws the skybox (false).
    void SetSkyboxDisabled(bool value);
    bool EnviromentDisabled() const { return _enviromentDisabled; }
    /// Removes (true) or adds (false) the layers "Objects" and "Ground" in the main camera's culling mask.
    void SetEnviromentDisabled(bool value);
    bool CastleDisabled() const { return _castleDisabled; }
    /// Removes (true) or adds (false) the layers "Destructible" and "Chest".
    void SetCastleDisabled(bool value);
    bool CannonballsCounterDisabled() const { return _cannonballsCounterDisabled; }
    /// Stores and raises OnCannonballsCounterStatusChanged.
    void SetCannonballsCounterDisabled(bool value);
    bool ParticlesDisabled() const { return _particlesDisabled; }
    void SetParticlesDisabled(bool value) { _particlesDisabled = value; }
    float CameraDepthPosition() const { return _cameraDepthPosition; }
    void SetCameraDepthPosition(float value);
    float CameraHeightPosition() const { return _cameraHeightPosition; }
    void SetCameraHeightPosition(float value);
    float CameraSidePosition() const { return _cameraSidePosition; }
    void SetCameraSidePosition(float value);
    /// The main camera's background colour (black without a main camera).
    glm::vec4 BackgroundColor() const;
    void SetBackgroundColor(const glm::vec4& color);

private:
    void RaiseCameraSetting() { OnCameraSettingChanged(_cameraDepthPosition, _cameraHeightPosition, _cameraSidePosition); }

    bool _cameraStaysAfterShot = false;
    bool _aimingLinesDisabled = false;
    bool _skyboxDisabled = false;
    bool _enviromentDisabled = false;
    bool _castleDisabled = false;
    bool _cannonballsCounterDisabled = false;
    bool _particlesDisabled = false;
    float _cameraDepthPosition = 15.0f;
    float _cameraHeightPosition = 4.0f;
    float _cameraSidePosition = 0.0f;
};

}  // namespace Corvane
