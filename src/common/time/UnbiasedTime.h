// The game's tamper-resistant "now": the device clock corrected by the offset a trusted-time plugin measures.
#pragma once

#include <cstdint>
#include <memory>

#include "common/storage/PersistentStorage.h"
#include "common/time/DeviceClocks.h"
#include "common/time/UnbiasedTimePlugin.h"
#include "engine/core/Component.h"

/// One per world, on an object that survives scene changes. The plugin's start step runs when the component
/// is created and whenever the application returns from the background; its end step when the application
/// goes to the background and when it quits.
class UnbiasedTime : public Engine::Component {
public:
    /// Name of the object that carries the instance.
    static constexpr const char* ObjectName = "UnbiasedTimeSingleton";
    /// The scene that object lives in; no level or interface load unloads it.
    static constexpr const char* SceneName = "DontDestroyOnLoad";

    /// The clocks and plugin an instance reads.
    struct Platform {
        std::shared_ptr<const Corvane::Common::DeviceClocks> clocks;
        std::shared_ptr<Corvane::Common::UnbiasedTimePlugin> plugin;
    };
    /// What instances created from now on use (tests give a hand-moved clock); by default the system clocks
    /// with the boot-clock plugin recording in the data folder.
    static void SetPlatform(Platform platform);
    /// The instance of the current world, created on first use.
    static UnbiasedTime& Instance();

    /// Device clock minus trusted clock, in seconds; 0 until measured.
    int64_t timeOffset = 0;

    /// The device clock minus timeOffset (applied as a 32-bit float: exact to the second up to 2^24 s).
    Corvane::Common::Date Now() const;
    /// Asks the plugin for the offset again.
    void UpdateTimeOffset();
    /// True when the plugin has no trusted time and Now() is the device clock.
    bool IsUsingSystemTime() const;
    /// The plugin's start step: begins a session and reads the offset.
    void SessionStart();
    /// The plugin's end step: ends the session (the plugin records its reference).
    void SessionEnd();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Platform _platform;
};
