/*
 * Gives the current time as the device clock minus the offset cached in timeOffset. Instance
 * builds the component on demand and hands it its clocks and plugin; Awake and the application
 * events then drive the plugin's sessions. A clock change made after the last refresh of the
 * offset shows in Now until the next refresh.
 */
#include "common/time/UnbiasedTime.h"

#include "common/time/BootClockTimePlugin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"

BB_REFLECT(UnbiasedTime) {}

namespace {

// Set by Instance and cleared by OnDestroy, so a later call builds a new component.
UnbiasedTime* g_unbiasedTime = nullptr;

UnbiasedTime::Platform& ConfiguredUnbiasedTimePlatform() {
    static UnbiasedTime::Platform platform;
    return platform;
}

}  // namespace

void UnbiasedTime::SetPlatform(Platform platform) { ConfiguredUnbiasedTimePlatform() = std::move(platform); }

UnbiasedTime& UnbiasedTime::Instance() {
    if (g_unbiasedTime) return *g_unbiasedTime;
    Engine::World& world = *Engine::World::Current();
    Engine::Scene* scene = world.FindScene(SceneName);
    if (!scene) scene = &world.CreateScene(SceneName);
    Engine::GameObject& object = world.BeginBuilding(ObjectName, nullptr, scene);
    UnbiasedTime& time = object.AddComponent<UnbiasedTime>();
    // This is a copy, so defaults filled in below belong to this instance and the configured
    // platform keeps its empty fields.
    Platform platform = ConfiguredUnbiasedTimePlatform();
    if (!platform.clocks) platform.clocks = std::make_shared<Corvane::Common::SystemClocks>();
    // When only clocks were configured, the default plugin is built on those same clocks, so it
    // and Now read one source.
    if (!platform.plugin)
        platform.plugin = std::make_shared<Corvane::Common::BootClockTimePlugin>(
            platform.clocks, Engine::Paths::DataDir() / Corvane::Common::BootClockTimePlugin::RecordFileName);
    // Awake reaches the plugin through _platform, so this must be set before Awake runs.
    time._platform = std::move(platform);
    g_unbiasedTime = &time;
    world.FinishBuilding(object);
    return time;
}

Corvane::Common::Date UnbiasedTime::Now() const {
    // The offset passes through a 32-bit float, as the plugin reports it; the scaling to ticks is exact.
    const auto offset = std::chrono::duration<double>(static_cast<double>(static_cast<float>(timeOffset)));
    return _platform.clocks->Now() - std::chrono::round<Corvane::Common::Ticks>(offset);
}

void UnbiasedTime::UpdateTimeOffset() { timeOffset = _platform.plugin->TimestampOffset(); }

bool UnbiasedTime::IsUsingSystemTime() const { return _platform.plugin->UsingDeviceTime(); }

void UnbiasedTime::SessionStart() {
    _platform.plugin->OnSessionStart();
    timeOffset = _platform.plugin->TimestampOffset();
}

void UnbiasedTime::SessionEnd() { _platform.plugin->OnSessionEnd(); }

void UnbiasedTime::Awake() { SessionStart(); }

void UnbiasedTime::OnApplicationPause(bool paused) {
    if (paused)
        SessionEnd();
    else
        SessionStart();
}

void UnbiasedTime::OnApplicationQuit() { SessionEnd(); }

void UnbiasedTime::OnDestroy() {
    // Destroying a component that is not the registered one leaves the pointer alone.
    if (g_unbiasedTime == this) g_unbiasedTime = nullptr;
}
