/*
 * Plays clips by advancing the voice ring and recording each clip's volume and pitch. A voice's
 * loudness is its record's volume times a master fade and a weight, reapplied whenever the fade
 * tween steps. Update runs the cross-fade, then a pending end sound, the next scheduled repetition
 * and the slow-motion pitch. PlayClip moves the ring before starting a clip, whereas a repetition
 * moves it afterwards.
 */
#include "common/sound/SoundPlayer.h"

#include <algorithm>

#include "common/sound/Loudness.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/tween/TweenManager.h"

BB_REFLECT(Corvane::Common::SoundPlayer) { Corvane::Common::SoundPlayer::Describe(t); }

namespace Corvane::Common {

void SoundPlayer::Describe(Engine::TypeBuilder<SoundPlayer>& t) {
    t.Field("sounds", &SoundPlayer::sounds).Field("alternativeSounds", &SoundPlayer::alternativeSounds);
    t.Field("endSounds", &SoundPlayer::endSounds).Field("pitchVariation", &SoundPlayer::pitchVariation);
    t.Field("pitch", &SoundPlayer::pitch).Field("playOnStart", &SoundPlayer::playOnStart);
    t.Field("bufferSize", &SoundPlayer::bufferSize).Field("timeScaleDependency", &SoundPlayer::timeScaleDependency);
}

void SoundPlayer::Awake() {
    // Must run first: it creates voice 0 and reads the default volume, which the added voices and
    // the records take over.
    Sound::Awake();
    while (static_cast<int>(_audioList.size()) < bufferSize) AddAudioSource();
    for (CurrentClipData& record : _currentClips) record.volume = _currentVolume;
    // The same tween serves both directions, so its completion stops the voices only when it ended
    // at 0.
    _fadeTween = MakeVolumeTween(_fadeTweenValue).OnComplete([this] {
        if (_fadeTweenValue == 0.0f) StopAll();
    });
}

// `value` is captured by reference and must outlive the tween. Auto-kill is off because the fades
// restart this one tween with new end values.
Engine::Tween SoundPlayer::MakeVolumeTween(float& value) {
    return Engine::TweenManager::Of(GetWorld())
        .To([&value] { return value; },
            [this, &value](float v) {
                value = v;
                ApplyVoiceVolumes();
            },
            1.0f, 0.3f)
        .SetEase(Engine::Ease::Linear)
        .SetAutoKill(false)
        .SetUpdate(true)
        .SetLink(*this)
        .Pause();
}

void SoundPlayer::OnDestroy() {
    _fadeTween.Kill();
    Sound::OnDestroy();
}

void SoundPlayer::Start() {
    // A Repeat or End requested before this point is cancelled here.
    _ending = false;
    _isRepeating = false;
    if (playOnStart) Play(true);
}

double SoundPlayer::AudioTime() const {
    const Engine::AudioSystem* audio = GetWorld().GetSystem<Engine::AudioSystem>();
    return audio ? audio->ClockSeconds() : 0.0;
}

void SoundPlayer::ApplyVoiceVolume(int index) {
    // The factors are multiplied as loudness, before the power law: volume 0.8 at fade 0.5 and
    // weight 1 gives loudness 0.4, an engine volume of about 0.22.
    Loudness::SetLoudness(*_audioList[index], _currentClips[index].volume * _fadeTweenValue * VoiceWeight(index));
}

void SoundPlayer::ApplyVoiceVolumes() {
    for (int i = 0; i < static_cast<int>(_audioList.size()); ++i) ApplyVoiceVolume(i);
}

int SoundPlayer::PlayClip(const Clip& clip, float volume, float clipPitch, bool oneShot, bool looping) {
    MoveToNextAudio();
    const int index = _currentAudioIdx;
    // The record has to be written before ApplyVoiceVolume, which reads its volume.
    _currentClips[index] = {volume, clipPitch};
    Engine::AudioSource& voice = *_audioList[index];
    voice.pitch = clipPitch;
    // Started under the master fade, so a clip begun while fading in does not jump in at full volume.
    ApplyVoiceVolume(index);
    // Looping wins over `oneShot`, so a looping request takes the voice's own clip slot. A null
    // one-shot plays nothing, yet the ring has already moved.
    if (looping || !oneShot) {
        voice.loop = looping;
        voice.clip = clip;
        voice.mute = false;
        voice.Play();
    } else if (clip) {
        voice.PlayOneShot(clip);
    }
    // After StopAll or Mute the fade is 0, so the new clip starts silent and rises from there; a
    // fade-out in progress is turned round.
    CheckFade();
    return index;
}

int SoundPlayer::PlayClip(const Clip& clip, bool oneShot, bool looping) {
    return PlayClip(clip, Volume(), RandomPitch(), oneShot, looping);
}

int SoundPlayer::PlayClip(const Clip& clip, float volume, bool oneShot, bool looping) {
    return PlayClip(clip, volume, RandomPitch(), oneShot, looping);
}

int SoundPlayer::Play(bool oneShot) { return PlayClip(RandomClip(), Volume(), RandomPitch(), oneShot, false); }

int SoundPlayer::PlayAlternative() { return PlayClip(RandomOf(alternativeSounds), true, false); }

int SoundPlayer::PlayRandomClip(const std::vector<Clip>& list, bool oneShot, bool looping) {
    return PlayClip(RandomOf(list), oneShot, looping);
}

void SoundPlayer::PlayDelayed(float delay) {
    Engine::AudioSource& voice = *Audio();
    voice.clip = RandomClip();
    voice.PlayDelayed(delay);
}

void SoundPlayer::Repeat(double delay, double startDelay) {
    if (_isRepeating) return;
    _isRepeating = true;
    _repeatDelay = delay;
    _nextClipTime = AudioTime() + startDelay;
    // Update starts repetitions without going through PlayClip and sets no volume, so the voices
    // get the default one here.
    ApplyVolume();
    // Restarting soon after an earlier repetition adds one delay: with the last clip at 100, the
    // clock at 101, a delay of 3 and no start delay, the next moves from 101 to 104.
    if (_repeatDelay > _nextClipTime - _lastClipTime) _nextClipTime += _repeatDelay;
}

void SoundPlayer::End() {
    // Without end sounds the flag stays clear, and Update does not pick from an empty list.
    if (!endSounds.empty()) _ending = true;
}

void SoundPlayer::Stop(int audioPlayerId) {
    if (audioPlayerId >= 0 && audioPlayerId < static_cast<int>(AudioList().size())) _audioList[audioPlayerId]->Stop();
}

void SoundPlayer::Stop() { Audio()->Stop(); }

void SoundPlayer::StopAll() {
    for (Engine::AudioSource* voice : AudioList()) voice->Stop();
    // Only the value changes; it makes the next PlayClip fade in from silence.
    _fadeTweenValue = 0.0f;
}

// Starting from the present value avoids a jump when a fade is reversed halfway: a fade-out caught
// at 0.4 rises from 0.4 to 1.
void SoundPlayer::FadeInSounds(float time) { _fadeTween.ChangeValues(_fadeTweenValue, 1.0f, time).Restart(false); }

void SoundPlayer::FadeOutSounds(float time) { _fadeTween.ChangeValues(_fadeTweenValue, 0.0f, time).Restart(false); }

void SoundPlayer::Mute() {
    // Rewinding comes first, so that any value the tween restores is overwritten by the 0 below.
    _fadeTween.Rewind();
    _fadeTweenValue = 0.0f;
    ApplyVoiceVolumes();
}

void SoundPlayer::CheckFade() {
    if (_fadeTweenValue < 1.0f) FadeInSounds(0.2f);
}

bool SoundPlayer::IsPlaying() { return Audio()->IsPlaying(); }

SoundPlayer::Clip SoundPlayer::RandomOf(const std::vector<Clip>& list) {
    if (list.empty()) return nullptr;
    return list[_random.Range(0, static_cast<int>(list.size()))];
}

SoundPlayer::Clip SoundPlayer::RandomClip() { return RandomOf(sounds); }

// With pitch 1, variation 0.1 and a draw of 0.25 the result is 0.95.
float SoundPlayer::RandomPitch() { return pitch - pitchVariation + 2.0f * pitchVariation * _random.Value(); }

void SoundPlayer::Update() {
    Sound::Update();
    const Engine::Time& time = GetWorld().GetTime();
    if (_ending && !IsPlaying()) {
        PlayClip(RandomOf(endSounds), Volume(), RandomPitch(), true, false);
        _ending = false;
    }
    // Each clip is handed to the audio clock up to half an interval early, so frame timing does
    // not shift it: with a delay of 2 and the next clip at 10, this passes once the clock exceeds
    // 9.
    if (_isRepeating && _nextClipTime < AudioTime() + 0.5 * _repeatDelay) {
        Engine::AudioSource& voice = *Audio();
        voice.clip = RandomClip();
        voice.pitch = RandomPitch();
        ClipData().pitch = voice.pitch;
        voice.PlayScheduled(_nextClipTime);
        _lastClipTime = _nextClipTime;
        _nextClipTime += _repeatDelay;
        // Leaves the scheduled voice undisturbed; the current voice is now the one for the
        // following repetition.
        MoveToNextAudio();
    }
    if (timeScaleDependency > 0.0f) {
        const float step = time.unscaledDeltaTime;
        // The speed changes by at most the real time elapsed, so going from 1 to 0.2 takes 0.8 s.
        _currentPlaybackSpeed += std::clamp(time.timeScale - _currentPlaybackSpeed, -step, step);
        // With dependency 0.5 and speed 0.2 the factor is 0.6. It multiplies the recorded pitch,
        // not the voice's present one, so it does not build up from frame to frame.
        const float factor = 1.0f - timeScaleDependency * (1.0f - _currentPlaybackSpeed);
        for (int i = 0; i < static_cast<int>(_audioList.size()); ++i)
            if (_audioList[i]->IsPlaying()) _audioList[i]->pitch = _currentClips[i].pitch * factor;
    }
}

}  // namespace Corvane::Common
