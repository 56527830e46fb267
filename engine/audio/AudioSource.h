// A component that plays clips through the world's mixer: one main clip plus overlapping one-shots.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSystem;
template <class T>
class TypeBuilder;

/// Plays audio on its object. Field changes reach the mixer at the end of the frame, or at once when a
/// Play/Stop call follows them. Disabling the component stops it. In a world without an AudioSystem
/// it does nothing and never reports playing.
class AudioSource : public Component {
public:
    /// Clip that Play, PlayDelayed and PlayScheduled start.
    std::shared_ptr<AudioClip> clip;
    /// Linear volume in [0, 1] of everything this source plays.
    float volume = 1.0f;
    /// Playback speed: 2 plays an octave up in half the time; 0 freezes.
    float pitch = 1.0f;
    /// The main clip starts over when it ends.
    bool loop = false;
    /// Silenced while still playing.
    bool mute = false;
    /// Play the clip whenever the component becomes enabled.
    bool playOnAwake = false;
    /// Unaffected by the listener volume.
    bool ignoreListenerVolume = false;

    ~AudioSource() override;

    /// Starts `clip` now (restarting it if it was playing).
    void Play();
    /// Starts `clip` after `delay` seconds of audio time.
    void PlayDelayed(float delay);
    /// Starts `clip` exactly at `time` on the audio clock (AudioSystem::ClockSeconds).
    void PlayScheduled(double time);
    /// Plays `oneShot` once over whatever plays, at `volumeScale` times the source volume.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    /// Stops the main clip, the one-shots and scheduled starts.
    void Stop();
    /// True while anything of this source plays or is scheduled.
    bool IsPlaying() const;

    /// Pushes changed fields to the mixer now (the audio system does it every frame).
    void Sync();

    /// Declares the authored fields (used by the reflection registry).
    static void Describe(TypeBuilder<AudioSource>& t);

    /// Binds to the world's audio system.
    void Awake() override;
    /// Plays when `playOnAwake` is set.
    void OnEnable() override;
    /// Stops playback.
    void OnDisable() override;
    /// Frees the mixer source.
    void OnDestroy() override;

private:
    friend class AudioSystem;
    bool Bind();
    void Release();

    AudioSystem* _system = nullptr;
    AudioSourceId _id = 0;
    int _slot = -1;  // index in the system's sync list
    struct Sent {
        float volume = 1.0f, pitch = 1.0f;
        bool loop = false, mute = false, ignoreListenerVolume = false;
    } _sent;
};

}  // namespace Engine
