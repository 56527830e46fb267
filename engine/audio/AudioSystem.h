// The world's audio: owns the output device and the mixer, keeps sources in step once per frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/System.h"

namespace Engine {

class AudioSource;

/// How the audio system starts.
struct AudioSystemSettings {
    bool openDevice = true;          ///< false for headless runs: no device, the mixer renders each frame
    AudioDeviceSettings device;      ///< what to ask the device for
    int headlessSampleRate = 48000;  ///< mixer rate when there is no device
    MixerLimits limits;              ///< voice, source and command capacities
    /// With a device, every frame waits until the device has played up to the world's unscaled time, so a
    /// run that steps frames faster than real time (headless, recording through SDL's disk driver) is heard
    /// in step with its game time.
    bool paceToDevice = false;
};

/// Engine system owning the audio device and the mixer. With no device (headless, or none available, or
/// lost while running) it renders the mixer itself at the end of every frame for the frame's unscaled
/// time, so the audio clock, scheduled starts and IsPlaying behave the same as with sound output.
class AudioSystem : public System {
public:
    /// Opens the device when asked and possible, else runs without one.
    explicit AudioSystem(const AudioSystemSettings& settings = {});
    ~AudioSystem() override;

    /// The mixer (sources, listener volume, exposed "Volume" parameter, audio clock).
    Mixer& GetMixer() { return *_mixer; }
    /// The mixer, read-only.
    const Mixer& GetMixer() const { return *_mixer; }
    /// True while a device plays the mixer; false when this system renders it itself.
    bool HasDevice() const { return _device.IsOpen(); }
    /// Name of the SDL driver in use, empty without a device.
    const std::string& DriverName() const { return _device.DriverName(); }

    /// Audio clock in seconds (the time base of scheduled starts).
    double ClockSeconds() const { return _mixer->ClockSeconds(); }
    /// Global listener volume in [0, 1].
    float ListenerVolume() const { return _mixer->ListenerVolume(); }
    /// Sets the global listener volume.
    void SetListenerVolume(float volume) { _mixer->SetListenerVolume(volume); }

    /// Pauses all output while the application is in the background; the audio clock stops too.
    void SetPaused(bool paused);
    /// True while paused.
    bool IsPaused() const { return _paused; }

    /// Renders `seconds` of audio now when there is no device (tests and tools drive time this way).
    void Pump(double seconds);

    /// Late in the frame, after everything that may change a source.
    int Priority() const override { return 1000; }
    /// Sends changed source settings, flushes the command ring, renders when there is no device.
    void EndOfFrame(World& world) override;

    /// Called by AudioSource: keeps the source in the per-frame sync list.
    void Register(AudioSource& source);
    /// Called by AudioSource when it goes away.
    void Unregister(AudioSource& source);

private:
    void WaitForDevice(double unscaledTime);

    AudioDevice _device;
    std::unique_ptr<Mixer> _mixer;
    std::vector<AudioSource*> _sources;
    std::vector<float> _scratch;
    double _pendingFrames = 0.0;
    bool _paused = false;
    bool _paceToDevice = false;
    double _paceOrigin = -1.0;  // unscaled time minus audio clock at the first paced frame
};

}  // namespace Engine
