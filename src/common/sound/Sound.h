// A node's audio source turned into a small ring of voices with perceptual volume, fades and cross-fades.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Corvane::Common {

/// On a node with an AudioSource (voice 0); more voices are added on the same node as needed.
class Sound : public Engine::Component {
public:
    /// Volume (loudness) and pitch of the clip last started on a voice.
    struct CurrentClipData {
        float volume = 1.0f;
        float pitch = 1.0f;
    };
    using Clip = std::shared_ptr<Engine::AudioClip>;

    /// Takes the node's audio source as voice 0 and its loudness as the default volume (once).
    void Initialize();
    /// Sets every voice's loudness to the default volume.
    void ApplyVolume();
    /// Adds a voice with the current voice's settings.
    Engine::AudioSource* AddAudioSource();
    /// The next voice becomes current.
    void MoveToNextAudio();
    /// Starts `clip` looping on the next voice and blends into it over `time` seconds; the old voice then stops.
    void CrossFade(const Clip& clip, float time);
    /// Fades the current voice's volume to 0 over `time` seconds.
    void FadeOut(float time);
    /// Loops `clip` on the current voice at the default volume.
    void PlayLoop(const Clip& clip);
    /// Loops `clip` on the current voice at loudness `volume`; with several voices the next one is muted.
    void PlayLoop(const Clip& clip, float volume);

    /// The current voice.
    Engine::AudioSource* Audio();
    /// The record of the current voice.
    CurrentClipData& ClipData();
    /// Index of the voice after the current one.
    int NextAudioIndex();
    /// The voice after the current one.
    Engine::AudioSource* NextAudio();
    /// Every voice, voice 0 first.
    const std::vector<Engine::AudioSource*>& AudioList();
    /// Index of the current voice.
    int CurrentAudioIndex() const { return _currentAudioIdx; }
    /// The default loudness of started clips.
    float Volume();
    /// Sets the default loudness.
    void SetVolume(float volume) { _currentVolume = volume; }
    /// True once Initialize ran.
    bool IsInitialized() const { return _initialized; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    std::vector<Engine::AudioSource*> _audioList;
    std::vector<CurrentClipData> _currentClips;
    int _currentAudioIdx = 0;
    float _currentVolume = 1.0f;

private:
    float _timeElapsed = 0.0f;
    float _crossFadeTime = -1.0f;  // < 0: no cross-fade running
    float _crossFadeVolume = 1.0f;
    Engine::Tween _fadeOut;
    bool _initialized = false;
};

}  // namespace Corvane::Common
