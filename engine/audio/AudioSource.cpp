/*
 * Mirrors a component's plain fields into a mixer source. Bind obtains that source from the
 * world's audio system and joins its per-frame sync list; the play calls run Bind, then Sync, then
 * the mixer, and do nothing if binding fails. Sync sends the fields that differ from the values
 * last sent. Release undoes Bind and may be reached from both OnDestroy and the destructor.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"

namespace Engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume);
}

namespace {
[[maybe_unused]] const bool g_AudioSourceRegistered =
    Reflection::Register<AudioSource>("AudioSource", &AudioSource::Describe);
}

AudioSource::~AudioSource() {
    Release();
}

bool AudioSource::Bind() {
    if (_system) return true;
    AudioSystem* system = GetWorld().GetSystem<AudioSystem>();
    if (!system) return false;
    _id = system->GetMixer().CreateSource();
    // CreateSource returns 0 when no slot is free; _system stays null, so the next play call tries
    // again.
    if (!_id) return false;
    _system = system;
    _system->Register(*this);
    // A new mixer source starts from the defaults; mark everything as changed so Sync sends it all.
    _sent = {.volume = -1.0f,
             .pitch = -1.0f,
             .loop = !loop,
             .mute = !mute,
             .ignoreListenerVolume = !ignoreListenerVolume};
    Sync();
    return true;
}

void AudioSource::Release() {
    // _system is also null when the audio system was destroyed first, and then there is no mixer
    // left to call.
    if (!_system) return;
    _system->GetMixer().DestroySource(_id);
    _system->Unregister(*this);
    _system = nullptr;
    _id = 0;
}

void AudioSource::Sync() {
    if (!_system) return;
    Mixer& m = _system->GetMixer();
    if (volume != _sent.volume) m.SetVolume(_id, _sent.volume = volume);
    if (pitch != _sent.pitch) m.SetPitch(_id, _sent.pitch = pitch);
    if (loop != _sent.loop) m.SetLoop(_id, _sent.loop = loop);
    if (mute != _sent.mute) m.SetMute(_id, _sent.mute = mute);
    if (ignoreListenerVolume != _sent.ignoreListenerVolume)
        m.SetIgnoreListenerVolume(_id, _sent.ignoreListenerVolume = ignoreListenerVolume);
}

void AudioSource::Play() {
    if (!Bind()) return;
    // Settings are queued ahead of the start because a voice takes its level from the source in
    // its first block; a volume arriving later could be heard as a ramp.
    Sync();
    _system->GetMixer().Play(_id, clip);
}

void AudioSource::PlayDelayed(float delay) {
    if (!Bind()) return;
    Sync();
    _system->GetMixer().PlayDelayed(_id, clip, delay);
}

void AudioSource::PlayScheduled(double time) {
    if (!Bind()) return;
    Sync();
    _system->GetMixer().PlayScheduled(_id, clip, time);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!Bind()) return;
    Sync();
    _system->GetMixer().PlayOneShot(_id, std::move(oneShot), volumeScale);
}

void AudioSource::Stop() {
    // Unlike the play calls this does not bind, as an unbound source has nothing to stop.
    if (_system) _system->GetMixer().Stop(_id);
}

bool AudioSource::IsPlaying() const {
    return _system && _system->GetMixer().IsPlaying(_id);
}

void AudioSource::Awake() {
    Bind();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Release();
}

}  // namespace Engine
