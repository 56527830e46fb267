// Nodes the camera rigs use: overview positions of a level, the crash view's nodes, the newer overview spot.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class CameraService;
class CannonController;
class LevelManager;
class OmbrixABManager;
struct Trajectory;

/// The default overview position of a level: sets itself as the overview position when injected, except
/// on a boss level whose castle has a king (BossCameraPositionView takes over there).
class OverviewCameraPositionView : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    CameraService* _cameraService = nullptr;
    OmbrixABManager* _abManager = nullptr;
    LevelManager* _levelManager = nullptr;
};

/// The overview position of a boss castle with a king: sets itself when the boss configuration has one.
class BossCameraPositionView : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    CameraService* _cameraService = nullptr;
    OmbrixABManager* _abManager = nullptr;
};

/// Marks the overview position under the cannon used by the configuration with the newer placement.
class NewOverviewCameraPosition : public Engine::Component {};

/// Moves its node to the crash view's look target on every shot.
class CrashCameraLookTarget : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    CannonController* _cannonController = nullptr;
    LevelManager* _levelManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

/// Moves its node to the crash view's position (`distanceXZ` back, `distanceY` up) on every shot.
class CrashCameraPosition : public Engine::Component, public Engine::Injectable {
public:
    /// Horizontal distance back from the impact.
    float distanceXZ = 60.0f;
    /// Height above the impact.
    float distanceY = 30.0f;

    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    CannonController* _cannonController = nullptr;
    LevelManager* _levelManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
