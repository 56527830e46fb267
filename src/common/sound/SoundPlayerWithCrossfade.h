// A SoundPlayer whose every new clip fades in while the clips of its other voices fade out (loops that
// take over from each other, such as the aiming and laser loops).
#pragma once

#include "common/sound/SoundPlayer.h"

namespace Corvane::Common {

/// The voices not started last keep running silently once the cross-fade has ended.
class SoundPlayerWithCrossfade : public SoundPlayer {
public:
    /// The cross-fade lasts `time` seconds (0.3 s until set).
    void SetFadeTime(float time);
    /// Restarts the cross-fade towards the current voice.
    void FadeSounds();
    /// Plays like SoundPlayer, then cross-fades to the voice it used.
    int PlayClip(const Clip& clip, float volume, float pitch, bool oneShot, bool looping) override;
    using SoundPlayer::PlayClip;

    /// The cross-fade's progress (0 .. 1).
    float CrossfadeValue() const { return _crossfadeTweenValue; }

    void Awake() override;
    void OnDestroy() override;

protected:
    /// The current voice at the cross-fade's value, every other voice at its complement.
    float VoiceWeight(int index) const override;

private:
    Engine::Tween _crossfadeTween;
    float _crossfadeTweenValue = 1.0f;  // 1 until the first cross-fade: the current voice at full volume
    float _crossfadeTime = 0.3f;
};

}  // namespace Corvane::Common
