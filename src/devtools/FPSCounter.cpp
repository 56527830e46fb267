/*
 * Measures the frame rate over windows of real time. Injection subscribes the counter to the
 * update manager, whose callback passes the world's real time to CountFrame; that closes a window
 * once it is longer than the interval.
 */
#include "devtools/FPSCounter.h"

#include "common/update/UpdateManager.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "game/GameManager.h"

BB_REFLECT(Corvane::DevTools) {}
BB_REFLECT(Corvane::FPSCounter) {
    t.Field("updateInterval", &Corvane::FPSCounter::updateInterval);
    t.Field("minFPStoRate", &Corvane::FPSCounter::minFPStoRate);
}
BB_REFLECT(Corvane::FPSCounterInstaller) {}

namespace Corvane {

void FPSCounter::InjectFields(Engine::Injector& in) {
    in.Get(updateManager);
    in.Optional(gameManager);
}

void FPSCounter::Inject() {
    updateManager->Subscribe(this);
    // Game-state changes are followed but change nothing in the measurement.
    if (gameManager) _stateChanged = gameManager->OnGameStateChanged.Subscribe([](GameState, GameState) {});
    // The first window starts here, so time spent before injection does not lower its rate.
    lastInterval = GetWorld().GetTime().realtimeSinceStartup;
}

void FPSCounter::OnDestroy() {
    if (updateManager) updateManager->UnSubscribe(this);
    _stateChanged = {};
}

void FPSCounter::UpdateCallback() { CountFrame(GetWorld().GetTime().realtimeSinceStartup); }

void FPSCounter::CountFrame(double now) {
    ++frames;
    const double elapsed = now - lastInterval;
    if (elapsed <= updateInterval) return;
    _currentFPS = static_cast<float>(frames / elapsed);
    // Each window weighs the same, whatever its length. With an average of 60 over 2 windows, a
    // new rate of 30 gives (60 * 2 + 30) / 3 = 50.
    _averageFPS = (_averageFPS * static_cast<float>(averageFPSsamples) + _currentFPS) / static_cast<float>(averageFPSsamples + 1);
    ++averageFPSsamples;
    frames = 0;
    lastInterval = now;
}

void FPSCounterInstaller::InstallBindings(Engine::Container& container) {
    if (auto* counter = GetGameObject().GetComponent<FPSCounter>()) container.Bind<FPSCounter>().FromInstance(counter);
}

}  // namespace Corvane
