// A Sound that plays clips on a ring of voices: random clip and pitch, a master fade, sample-accurate
// repetition and pitch that follows slow motion.
#pragma once

#include <vector>

#include "common/sound/Sound.h"
#include "engine/core/Random.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Corvane::Common {

/// Effects, loops and ambience players are SoundPlayers with their own authored settings.
class SoundPlayer : public Sound {
public:
    /// Authored: clips Play and Repeat choose from.
    std::vector<Clip> sounds;
    /// Authored: clips PlayAlternative chooses from.
    std::vector<Clip> alternativeSounds;
    /// Authored: one of these plays once the current voice has stopped after End().
    std::vector<Clip> endSounds;
    /// Authored: random pitch spread around `pitch`.
    float pitchVariation = 0.0f;
    /// Authored: base pitch.
    float pitch = 1.0f;
    /// Authored: play a random clip when started.
    bool playOnStart = false;
    /// Authored: voices in the ring.
    int bufferSize = 1;
    /// Authored: 0 keeps the pitch in slow motion; 1 lowers it in proportion to the time scale.
    float timeScaleDependency = 0.0f;

    /// Starts `clip` on the next voice at loudness `volume` and `pitch`; returns the voice index used. One-shots
    /// overlap what the voice plays; looping or non-one-shot clips replace it.
    virtual int PlayClip(const Clip& clip, float volume, float pitch, bool oneShot, bool looping);
    /// At the default volume and a random pitch.
    int PlayClip(const Clip& clip, bool oneShot, bool looping);
    /// At loudness `volume` and a random pitch.
    int PlayClip(const Clip& clip, float volume, bool oneShot, bool looping);
    /// A random clip of `sounds`, not looping.
    int Play(bool oneShot);
    /// A random clip of `alternativeSounds`, one-shot.
    int PlayAlternative();
    /// A random clip of `list`.
    int PlayRandomClip(const std::vector<Clip>& list, bool oneShot, bool looping);
    /// Starts a random clip on the current voice after `delay` seconds of audio time.
    void PlayDelayed(float delay);
    /// Plays a random clip every `delay` seconds of audio time, the first after `startDelay`; ignored while
    /// repeating.
    void Repeat(double delay, double startDelay);
    /// Stops scheduling repetitions.
    void StopRepeating() { _isRepeating = false; }
    /// Plays an end sound once the current voice has stopped.
    void End();
    /// Stops one voice.
    void Stop(int audioPlayerId);
    /// Stops the current voice.
    void Stop();
    /// Stops every voice and drops the master fade to 0.
    void StopAll();
    /// Fades every voice in to its clip's volume over `time` seconds.
    void FadeInSounds(float time);
    /// Fades every voice out over `time` seconds; they stop when it ends.
    void FadeOutSounds(float time);
    /// Silences every voice at once; they keep playing.
    void Mute();
    /// Fades in over 0.2 s when the master fade is below 1.
    void CheckFade();

    /// True while the current voice plays.
    bool IsPlaying();
    /// A uniform choice from `sounds` (null when empty).
    Clip RandomClip();
    /// `pitch` ± `pitchVariation`, uniform.
    float RandomPitch();
    /// The master fade value (0 silent .. 1 full).
    float FadeValue() const { return _fadeTweenValue; }
    /// Playback speed the pitch follows (moves towards the time scale).
    float CurrentPlaybackSpeed() const { return _currentPlaybackSpeed; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Declares the authored fields (reflection).
    static void Describe(Engine::TypeBuilder<SoundPlayer>& t);

protected:
    /// Gives voice `index` its record's volume under the master fade and the voice's weight.
    void ApplyVoiceVolume(int index);
    /// Applies ApplyVoiceVolume to every voice (the fades' step).
    void ApplyVoiceVolumes();
    /// A kept, paused 0.3 s linear tween on unscaled time that drives `value` from its current value to 1 and
    /// reapplies the voices' volumes at every step.
    Engine::Tween MakeVolumeTween(float& value);
    /// Share of its volume voice `index` plays at besides the master fade (1 here).
    virtual float VoiceWeight(int /*index*/) const { return 1.0f; }
    /// The audio clock (seconds), 0 without an audio system.
    double AudioTime() const;

private:
    Clip RandomOf(const std::vector<Clip>& list);

    bool _ending = false;
    bool _isRepeating = false;
    double _nextClipTime = 0.0;
    double _lastClipTime = 0.0;
    double _repeatDelay = 0.0;
    float _currentPlaybackSpeed = 1.0f;
    Engine::Tween _fadeTween;
    float _fadeTweenValue = 1.0f;
    // Variation draws from its own sequence, so sounds never shift the gameplay's random numbers.
    Engine::Rng _random{0x50D5EEDu};
};

}  // namespace Corvane::Common
