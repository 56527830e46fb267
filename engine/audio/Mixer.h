// Software mixer: sources and voices controlled from the main thread, rendered on the audio thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SpscQueue.h"

namespace Engine {

/// Handle of a mixer source; 0 is "no source".
using AudioSourceId = uint32_t;

/// Sizes fixed when the mixer is built; nothing grows on the audio thread afterwards.
struct MixerLimits {
    int voices = 64;      ///< voices that can play or wait for their start at once
    int sources = 1024;   ///< sources alive at once
    int commands = 4096;  ///< commands the ring holds between two renders (more wait on the main thread)
};

/// The engine's mixer. The main thread creates sources and sends them commands through a lock-free ring;
/// `Render` (the audio device's callback, or the main thread when there is no device) applies them at the
/// start of each block and mixes every voice into a stereo float buffer. A source has one main voice
/// (Play, PlayDelayed, PlayScheduled) and any number of overlapping one-shot voices, all from a fixed pool.
/// Render never allocates, locks or logs. Every method except Render belongs to the main thread.
class Mixer {
public:
    /// Name of the exposed master volume parameter, in decibels (0 = unity, -80 = silent).
    static constexpr std::string_view kVolumeParameter = "Volume";
    /// Frames over which gain changes and stops are ramped, so they never click.
    static constexpr int kRampFrames = 128;
    /// Highest source pitch; lower bound is 0 (frozen).
    static constexpr float kMaxPitch = 8.0f;
    /// Highest output sample the peak limiter lets through (about -1 dBFS), so summed voices never clip.
    static constexpr float kLimiterCeiling = 0.89f;
    /// Seconds the limiter takes to recover most (1 - 1/e) of a gain reduction.
    static constexpr float kLimiterReleaseSeconds = 0.15f;

    /// Builds a mixer that renders at `sampleRate` frames per second.
    explicit Mixer(int sampleRate, MixerLimits limits = {});
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Output frames per second.
    int SampleRate() const { return _sampleRate; }
    /// Sizes this mixer was built with.
    const MixerLimits& Limits() const { return _limits; }

    /// Creates a source (volume 1, pitch 1, not looping, not muted); 0 when every slot is taken.
    AudioSourceId CreateSource();
    /// Stops the source's voices and frees it; the id becomes invalid.
    void DestroySource(AudioSourceId id);
    /// True for a live source id.
    bool IsValid(AudioSourceId id) const;

    /// Volume of every voice of the source, clamped to [0, 1]; ramps on voices already playing.
    void SetVolume(AudioSourceId id, float volume);
    /// Playback speed (resampled) of every voice of the source, clamped to [0, kMaxPitch].
    void SetPitch(AudioSourceId id, float pitch);
    /// Silences the source without stopping it.
    void SetMute(AudioSourceId id, bool mute);
    /// Whether the source's main voice loops; also affects a main voice already playing.
    void SetLoop(AudioSourceId id, bool loop);
    /// Makes the source ignore the listener volume (the master "Volume" still applies).
    void SetIgnoreListenerVolume(AudioSourceId id, bool ignore);

    /// Starts `clip` as the source's main voice now, replacing the previous main voice (faded out).
    void Play(AudioSourceId id, std::shared_ptr<const AudioClip> clip);
    /// Starts `clip` as the main voice `delay` seconds after the next render block begins.
    void PlayDelayed(AudioSourceId id, std::shared_ptr<const AudioClip> clip, double delay);
    /// Starts `clip` as the main voice exactly at `time` on the audio clock (seconds, rounded to a frame);
    /// the previous main voice plays on until then. A time already past starts at once.
    void PlayScheduled(AudioSourceId id, std::shared_ptr<const AudioClip> clip, double time);
    /// Plays `clip` once on top of whatever the source plays, scaled by `volumeScale` in [0, 1].
    void PlayOneShot(AudioSourceId id, std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    /// Stops every voice of the source (a short fade) and cancels scheduled starts.
    void Stop(AudioSourceId id);
    /// True while some voice of the source plays or waits for a scheduled start; reflects commands at once.
    bool IsPlaying(AudioSourceId id) const;

    /// Global listener volume in [0, 1], applied to every source that does not ignore it.
    void SetListenerVolume(float volume);
    /// Current listener volume.
    float ListenerVolume() const { return _listenerVolume; }

    /// Sets an exposed parameter ("Volume" in dB); false for an unknown name.
    bool SetFloat(std::string_view name, float value);
    /// Reads an exposed parameter into `value`; false for an unknown name.
    bool GetFloat(std::string_view name, float& value) const;

    /// Frames rendered so far: the audio clock in samples.
    int64_t ClockSamples() const { return _publishedClock.load(std::memory_order_acquire); }
    /// The audio clock in seconds.
    double ClockSeconds() const { return static_cast<double>(ClockSamples()) / _sampleRate; }

    /// Pushes commands that did not fit in the ring and releases clips no voice plays any more.
    /// The audio system calls it once per frame.
    void Flush();
    /// Voices playing or waiting after the last render.
    int ActiveVoices() const { return _publishedVoices.load(std::memory_order_relaxed); }
    /// Voice requests that found the pool full (an old voice was cut, or the request dropped).
    int64_t DroppedVoices() const { return _droppedVoices.load(std::memory_order_relaxed); }

    /// Audio thread (or main thread when there is no device): applies queued commands, then mixes
    /// `frames` stereo frames into `out` (interleaved left/right, overwritten) and advances the clock.
    void Render(float* out, int frames);

private:
    enum class Op : uint8_t {
        Create,
        Destroy,
        Volume,
        Pitch,
        Mute,
        Loop,
        IgnoreListener,
        Play,
        PlayDelayed,
        PlayAt,
        OneShot,
        Stop,
        Listener,
        Master
    };
    struct Command {
        Op op = Op::Create;
        uint32_t slot = 0;
        const AudioClip* clip = nullptr;
        float value = 0.0f;
        double seconds = 0.0;
        int64_t frame = 0;
        uint64_t seq = 0;
    };
    // Audio-thread view of a source.
    struct SourceState {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool mute = false;
        bool loop = false;
        bool ignoreListener = false;
        int mainVoice = -1;
    };
    // A playing (or scheduled) clip. `clip` is atomic because the main thread reads it to know when
    // a clip may be released; only the audio thread writes it.
    struct Voice {
        std::atomic<const AudioClip*> clip{nullptr};
        uint32_t slot = 0;
        bool releasing = false;
        bool started = false;
        double position = 0.0;
        float volumeScale = 1.0f;
        float gain = 0.0f;
        int64_t startFrame = 0;
        int64_t stopFrame = 0;
        uint64_t order = 0;
    };
    // Main-thread bookkeeping of a source slot.
    struct SourceRecord {
        bool alive = false;
        uint32_t generation = 0;
        uint64_t lastStateSeq = 0;  // last command that started or stopped playback
        bool lastStateIsPlay = false;
        uint64_t freedSeq = 0;
    };
    struct Retained {
        std::shared_ptr<const AudioClip> clip;
        uint64_t lastSeq = 0;
    };

    int SlotOf(AudioSourceId id) const;
    void Send(Command command);
    void SendPlay(AudioSourceId id, Op op, std::shared_ptr<const AudioClip> clip, double seconds,
                  int64_t frame, float value);

    void Apply(const Command& command, int64_t blockStart);
    void StartMain(const Command& command, int64_t startFrame, int64_t blockStart);
    int AllocateVoice();
    void FreeVoice(int index);
    void MixVoice(int index, float* out, int frames, int64_t blockStart);

    const int _sampleRate;
    const MixerLimits _limits;

    // Main thread.
    std::vector<SourceRecord> _records;
    std::deque<int> _freedSlots;
    int _nextUnusedSlot = 0;
    uint64_t _nextSeq = 0;
    std::deque<Command> _overflow;
    std::unordered_map<const AudioClip*, Retained> _retained;
    float _listenerVolume = 1.0f;
    float _volumeDb = 0.0f;

    // Shared.
    SpscQueue<Command> _commands;
    std::unique_ptr<std::atomic<int>[]> _sourceVoices;  // voices per source slot, written by the audio thread
    std::atomic<uint64_t> _consumedSeq{0};
    std::atomic<int64_t> _publishedClock{0};
    std::atomic<int> _publishedVoices{0};
    std::atomic<int64_t> _droppedVoices{0};

    // Audio thread.
    std::vector<SourceState> _sources;
    std::unique_ptr<Voice[]> _voices;
    int64_t _clock = 0;
    uint64_t _voiceOrder = 0;
    int _activeVoices = 0;
    float _listener = 1.0f;
    float _masterGain = 1.0f;
    float _masterTarget = 1.0f;
    float _limiterGain = 1.0f;
    float _limiterRelease = 0.0f;  // share of the gap to 1 the limiter recovers per frame
};

}  // namespace Engine
