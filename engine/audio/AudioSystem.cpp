/*
 * Drives one mixer from either an output device or the frame loop. While a device is open, its
 * audio thread renders; otherwise EndOfFrame calls Pump, which renders into a scratch buffer
 * nobody hears so that the clock and voices still advance. A frame ends by syncing source fields,
 * then flushing commands, then rendering or pacing. Two threads must not render at once, so Pump
 * returns early while a device is open.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
constexpr int kPumpChunk = 1024;
}

AudioSystem::AudioSystem(const AudioSystemSettings& settings) : _paceToDevice(settings.paceToDevice) {
    int rate = settings.headlessSampleRate;
    // The device opens first because the mixer takes its rate at construction and must match what
    // the device granted.
    if (settings.openDevice && _device.Open(settings.device)) rate = _device.SampleRate();
    _mixer = std::make_unique<Mixer>(rate, settings.limits);
    if (_device.IsOpen()) _device.Start(*_mixer);
    _scratch.resize(2 * kPumpChunk);
}

AudioSystem::~AudioSystem() {
    _device.Close();  // the callback must be gone before the mixer is
    for (AudioSource* s : _sources) {
        s->_system = nullptr;
        s->_id = 0;
        s->_slot = -1;
    }
}

void AudioSystem::SetPaused(bool paused) {
    _paused = paused;
    _device.SetPaused(paused);
}

void AudioSystem::Pump(double seconds) {
    if (_device.IsOpen() || _paused || !(seconds > 0.0)) return;
    _pendingFrames += seconds * _mixer->SampleRate();
    auto frames = static_cast<int64_t>(std::floor(_pendingFrames));
    // The fraction carries over so the clock does not drift: 333.4 frames render 333 and leave 0.4
    // for the next call.
    _pendingFrames -= static_cast<double>(frames);
    while (frames > 0) {
        const int n = static_cast<int>(std::min<int64_t>(frames, kPumpChunk));
        _mixer->Render(_scratch.data(), n);
        _mixer->Flush();  // commands that waited for ring space go in before the next chunk
        frames -= n;
    }
}

void AudioSystem::EndOfFrame(World& world) {
    for (AudioSource* s : _sources) s->Sync();
    _mixer->Flush();
    if (_device.IsLost()) {
        Log::Warning("audio: output device lost; continuing without sound output");
        _device.Close();  // joins the audio thread, so rendering can move to this thread
    }
    if (!_device.IsOpen()) Pump(world.GetTime().unscaledDeltaTime);
    if (_paceToDevice && _device.IsRunning()) WaitForDevice(world.GetTime().unscaledTime);
}

void AudioSystem::WaitForDevice(double unscaledTime) {
    // The first paced frame fixes the offset between the two clocks. With offset 0.2 s, time 1.2 s
    // and a 480-frame buffer at 48000 Hz, the target is 0.99 s.
    if (_paceOrigin < 0.0) _paceOrigin = unscaledTime - ClockSeconds();
    // Stay at most one device buffer ahead of what has been played; a stalled device stops the wait after 1 s.
    const double target = unscaledTime - _paceOrigin - static_cast<double>(_device.BufferFrames()) / _device.SampleRate();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (ClockSeconds() < target && _device.IsRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void AudioSystem::Register(AudioSource& source) {
    if (source._slot >= 0) return;
    source._slot = static_cast<int>(_sources.size());
    _sources.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    if (source._slot < 0) return;
    AudioSource* last = _sources.back();
    // The last entry fills the gap. When the source is itself last, this rewrites its own slot, so
    // the reset to -1 has to come afterwards.
    _sources[source._slot] = last;
    last->_slot = source._slot;
    _sources.pop_back();
    source._slot = -1;
}

}  // namespace Engine
