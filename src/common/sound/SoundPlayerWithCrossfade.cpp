/*
 * Fades between voices with a single tweened value that runs from 0 to 1. PlayClip resets it, lets
 * SoundPlayer start the clip and restarts the tween, while VoiceWeight turns the value into a
 * weight per voice.
 */
#include "common/sound/SoundPlayerWithCrossfade.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::Common::SoundPlayerWithCrossfade) {
    t.Base<Corvane::Common::SoundPlayer>();
}

namespace Corvane::Common {

void SoundPlayerWithCrossfade::Awake() {
    SoundPlayer::Awake();
    _crossfadeTween = MakeVolumeTween(_crossfadeTweenValue);
}

void SoundPlayerWithCrossfade::OnDestroy() {
    // The tween drives a member of this object, so it is stopped before the base is torn down.
    _crossfadeTween.Kill();
    SoundPlayer::OnDestroy();
}

void SoundPlayerWithCrossfade::SetFadeTime(float time) { _crossfadeTime = time; }

void SoundPlayerWithCrossfade::FadeSounds() { _crossfadeTween.ChangeValues(0.0f, 1.0f, _crossfadeTime).Restart(false); }

// At 0.25 the current voice weighs 0.25 and another voice 0.75.
float SoundPlayerWithCrossfade::VoiceWeight(int index) const {
    return index == _currentAudioIdx ? _crossfadeTweenValue : 1.0f - _crossfadeTweenValue;
}

int SoundPlayerWithCrossfade::PlayClip(const Clip& clip, float volume, float pitch, bool oneShot, bool looping) {
    _crossfadeTweenValue = 0.0f;  // the new voice starts silent, the others from where they are heard
    const int index = SoundPlayer::PlayClip(clip, volume, pitch, oneShot, looping);
    FadeSounds();
    return index;
}

}  // namespace Corvane::Common
