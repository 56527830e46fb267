/*
 * Keeps a ring of audio sources and an index marking the current one; the voice list and the clip
 * records grow together and share that index. Accessors initialise on demand, so calls before
 * Awake work. Cross-fades are stepped by Update and end by advancing the ring, while FadeOut runs
 * as a tween on one voice.
 */
#include "common/sound/Sound.h"

#include <algorithm>

#include "common/sound/Loudness.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/tween/TweenManager.h"

BB_REFLECT(Corvane::Common::Sound) {}

namespace Corvane::Common {

void Sound::Awake() { Initialize(); }

// The tween's setter holds a raw voice pointer, so it must not outlive this component.
void Sound::OnDestroy() { _fadeOut.Kill(); }

void Sound::Initialize() {
    if (_initialized) return;
    // Set before the rest because ApplyVolume calls Initialize again; a later assignment would
    // recurse without end.
    _initialized = true;
    Engine::AudioSource* voice = GetComponent<Engine::AudioSource>();
    if (!voice) voice = &GetGameObject().AddComponent<Engine::AudioSource>();
    _audioList = {voice};
    _currentClips = {CurrentClipData{}};
    _currentAudioIdx = 0;
    _currentVolume = Loudness::GetLoudness(*voice);
    ApplyVolume();
}

void Sound::ApplyVolume() {
    Initialize();
    for (Engine::AudioSource* voice : _audioList) Loudness::SetLoudness(*voice, _currentVolume);
}

Engine::AudioSource* Sound::AddAudioSource() {
    Initialize();
    const Engine::AudioSource& current = *Audio();
    Engine::AudioSource& voice = GetGameObject().AddComponent<Engine::AudioSource>();
    Loudness::SetLoudness(voice, Loudness::GetLoudness(current));
    voice.pitch = current.pitch;
    voice.ignoreListenerVolume = current.ignoreListenerVolume;
    _audioList.push_back(&voice);
    // One record per voice: ClipData indexes this list with the voice's index.
    _currentClips.push_back(CurrentClipData{});
    return &voice;
}

void Sound::MoveToNextAudio() { _currentAudioIdx = NextAudioIndex(); }

Engine::AudioSource* Sound::Audio() {
    Initialize();
    return _audioList[_currentAudioIdx];
}

Sound::CurrentClipData& Sound::ClipData() {
    Initialize();
    return _currentClips[_currentAudioIdx];
}

int Sound::NextAudioIndex() {
    Initialize();
    // With three voices, index 2 wraps to 0; with a single voice the next one is the current one
    // itself.
    return (_currentAudioIdx + 1) % static_cast<int>(_audioList.size());
}

Engine::AudioSource* Sound::NextAudio() { return _audioList[NextAudioIndex()]; }

const std::vector<Engine::AudioSource*>& Sound::AudioList() {
    Initialize();
    return _audioList;
}

float Sound::Volume() {
    Initialize();
    return _currentVolume;
}

void Sound::CrossFade(const Clip& clip, float time) {
    Initialize();
    // A blend needs two distinct voices, and with one the next voice would be the one fading out.
    if (_audioList.size() < 2) AddAudioSource();
    Engine::AudioSource& next = *NextAudio();
    next.clip = clip;
    next.loop = true;
    next.volume = 0.0f;
    next.mute = false;
    next.Play();
    _timeElapsed = 0.0f;
    // This is the engine volume, not a loudness, and is the level the new voice ends at.
    _crossFadeVolume = Audio()->volume;
    // A value of 0 or more starts the blend in Update; a negative `time` becomes 0 so that it is
    // not read as "none running".
    _crossFadeTime = std::max(time, 0.0f);
}

void Sound::Update() {
    if (_crossFadeTime < 0.0f) return;
    _timeElapsed += GetWorld().GetTime().unscaledDeltaTime;
    Engine::AudioSource& current = *Audio();
    Engine::AudioSource& next = *NextAudio();
    // Half a second into a 2 s blend, k is 0.25: the new voice has a quarter of the volume, the
    // old one three quarters. A time of 0 fails this test, so nothing is divided by zero and the
    // switch happens at once.
    if (_timeElapsed < _crossFadeTime) {
        const float k = std::clamp(_timeElapsed / _crossFadeTime, 0.0f, 1.0f);
        next.volume = _crossFadeVolume * k;
        current.volume = _crossFadeVolume * (1.0f - k);
        return;
    }
    current.mute = true;
    current.Stop();
    next.volume = _crossFadeVolume;
    // The ring moves only after both voices have their final state; from here the new voice is the
    // current one.
    MoveToNextAudio();
    _crossFadeTime = -1.0f;
}

void Sound::FadeOut(float time) {
    Engine::AudioSource* voice = Audio();
    _fadeOut.Kill();
    // The fade stays bound to the voice that was current when it began, even if the ring moves on.
    // That voice is left playing at volume 0.
    _fadeOut = Engine::TweenManager::Of(GetWorld())
                   .To([voice] { return voice->volume; }, [voice](float v) { voice->volume = v; }, 0.0f, time)
                   .SetEase(Engine::Ease::InOutCubic)
                   .SetUpdate(true)
                   .SetLink(*this);
}

void Sound::PlayLoop(const Clip& clip) { PlayLoop(clip, Volume()); }

void Sound::PlayLoop(const Clip& clip, float volume) {
    Engine::AudioSource& voice = *Audio();
    voice.clip = clip;
    voice.loop = true;
    voice.mute = false;
    Loudness::SetLoudness(voice, volume);
    // The neighbour is only muted, so it keeps running unheard.
    if (_audioList.size() > 1) NextAudio()->mute = true;
    voice.Play();
}

}  // namespace Corvane::Common
