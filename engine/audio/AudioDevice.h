// The SDL audio output: opens a device and calls the mixer from SDL's audio thread.
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

class Mixer;

/// What to ask SDL for; the device may give another rate (the mixer is then built at that rate).
struct AudioDeviceSettings {
    int sampleRate = 48000;  ///< preferred frames per second
    int bufferFrames = 512;  ///< frames per callback (latency vs. cost)
};

/// One open SDL audio device, stereo float output. Owns SDL's audio subsystem while open.
class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens the default device of the current driver (SDL_AUDIODRIVER picks it), paused; false and a
    /// logged reason when there is none.
    bool Open(const AudioDeviceSettings& settings = {});
    /// Starts calling `mixer.Render` from the audio thread; the mixer must outlive the device or Close().
    void Start(Mixer& mixer);
    /// Pauses or resumes output (application background); the audio clock stops while paused.
    void SetPaused(bool paused);
    /// Stops the callback and closes the device; safe to call twice.
    void Close();

    /// True between a successful Open and Close.
    bool IsOpen() const { return _device != 0; }
    /// True while the device is open, started, not paused and not lost.
    bool IsRunning() const;
    /// True when the device was started, is not paused, and SDL stopped it (unplugged, server gone).
    bool IsLost() const;
    /// Frames per second the device really runs at.
    int SampleRate() const { return _sampleRate; }
    /// Frames per callback the device really uses.
    int BufferFrames() const { return _bufferFrames; }
    /// Name of the SDL audio driver in use ("pulseaudio", "dummy", "disk", ...).
    const std::string& DriverName() const { return _driver; }

private:
    static void Callback(void* user, uint8_t* stream, int length);

    uint32_t _device = 0;
    Mixer* _mixer = nullptr;
    int _sampleRate = 0;
    int _bufferFrames = 0;
    bool _paused = true;
    std::string _driver;
};

}  // namespace Engine
