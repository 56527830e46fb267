// Frame-rate measurement for developer builds, the counter's scene installer and the developer-object marker.
#pragma once

#include "common/update/IUpdateable.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Installer.h"

namespace Corvane {

class GameManager;
namespace Common {
class UpdateManager;
}

/// Marks developer-only objects (it does nothing itself).
class DevTools : public Engine::Component {};

/// Scene component: counts frames through the update dispatcher and, every `updateInterval` seconds of real
/// time, sets the current rate and folds it into the running average of all windows.
class FPSCounter : public Engine::Component, public Engine::Injectable, public Common::IUpdateable {
public:
    /// Seconds of real time per measuring window.
    float updateInterval = 0.5f;
    /// Rates below this are rated poor.
    int minFPStoRate = 20;
    /// Windows folded into the average so far.
    int averageFPSsamples = 0;
    /// Real time (seconds) at the start of the current window.
    double lastInterval = 0.0;
    /// Frames counted in the current window.
    int frames = 0;

    /// Frames per second of the last window.
    float currentFPS() const { return _currentFPS; }
    /// Average of every window's rate.
    float averageFPS() const { return _averageFPS; }

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;
    /// Counts the frame at the world's real time.
    void UpdateCallback() override;
    /// Counts a frame seen at `now` seconds of real time.
    void CountFrame(double now);

private:
    Common::UpdateManager* updateManager = nullptr;
    GameManager* gameManager = nullptr;
    Engine::Subscription _stateChanged;
    float _currentFPS = 0.0f;
    float _averageFPS = 0.0f;
};

/// Binds the FPSCounter of its own object.
class FPSCounterInstaller : public Engine::Component, public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
