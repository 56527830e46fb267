/*
 * Connects SDL's audio output to a mixer. Open takes SDL's audio subsystem and a paused stereo
 * float device, Start stores the mixer pointer and resumes output, and from then on SDL's audio
 * thread runs Callback, which has the mixer render straight into SDL's buffer. That thread shares
 * the mixer pointer, so it is set under the device lock and cleared after the device has closed.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace Engine {

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open(const AudioDeviceSettings& settings) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no audio driver: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = settings.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(settings.bufferFrames);
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Rate and buffer size may differ from the request; format and channels are converted by SDL if needed,
    // so the mixer always writes stereo float.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
        nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0) {
        Log::Warning(std::string("audio: cannot open an output device: ") + SDL_GetError());
        // Gives back the subsystem taken above, because Close does nothing while _device is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    _device = device;
    _sampleRate = have.freq;
    _bufferFrames = have.samples;
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver ? driver : "";
    // SDL opens devices paused, so the flag matches the device until Start resumes it.
    _paused = true;
    Log::Info("audio: " + _driver + " device at " + std::to_string(_sampleRate) + " Hz, " +
              std::to_string(_bufferFrames) + " frames per buffer");
    return true;
}

void AudioDevice::Start(Mixer& mixer) {
    if (!_device) return;
    SDL_LockAudioDevice(_device);
    _mixer = &mixer;
    SDL_UnlockAudioDevice(_device);
    SetPaused(false);
}

void AudioDevice::SetPaused(bool paused) {
    if (!_device) return;
    _paused = paused;
    SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

bool AudioDevice::IsRunning() const {
    return _device && _mixer && !_paused && SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_PLAYING;
}

bool AudioDevice::IsLost() const {
    // Differs from IsRunning in the SDL status alone, so a paused or unstarted device counts as
    // neither running nor lost.
    return _device && _mixer && !_paused && SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_STOPPED;
}

void AudioDevice::Close() {
    if (!_device) return;
    SDL_CloseAudioDevice(_device);  // waits for a callback in progress
    _device = 0;
    _mixer = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Callback(void* user, uint8_t* stream, int length) {
    auto* self = static_cast<AudioDevice*>(user);
    // A stereo float frame takes 8 bytes, so 4096 bytes are 512 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    if (!self->_mixer) {
        std::memset(stream, 0, static_cast<size_t>(length));
        return;
    }
    self->_mixer->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace Engine
