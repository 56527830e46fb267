/*
 * Mixes many clips into one stereo float stream, with control and rendering on separate threads
 * joined by a command ring. Setters and play calls check an id and queue numbered commands; Render
 * drains them at the start of a block, mixes the voices, applies master gain and a limiter, then
 * publishes the clock and the last number applied. That number tells the control side when a slot
 * can be reused, when a clip can be released and when the voice count answers IsPlaying. Flush has
 * to run regularly, as it retries commands that did not fit and lets go of finished clips.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// An id holds slot + 1 in its low 20 bits and a 12-bit generation above them, so 0 never names a
// source. Slot 5 in generation 3 gives (3 << 20) | 6 = 3145734.
constexpr uint32_t kSlotBits = 20;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
constexpr double kFixedOne = 4294967296.0;  // 2^32

// 4-point, 3rd-order Hermite interpolation between x0 and x1 at t in [0, 1).
inline float Hermite(float xm1, float x0, float x1, float x2, float t) {
    // c is the slope at x0, taken from its two neighbours. The curve starts at x0 for t = 0 and
    // approaches x1 as t nears 1, so consecutive segments join without a step.
    const float c = (x1 - xm1) * 0.5f;
    const float v = x0 - x1;
    const float w = c + v;
    const float a = w + v + (x2 - x0) * 0.5f;
    const float b = w + a;
    return ((a * t - b) * t + c) * t + x0;
}

// Sample `i` of channel `c`, wrapping for a looping voice and silent outside a one-shot clip.
template <int C>
inline float EdgeSample(const float* s, int64_t n, int64_t i, int c, bool loop) {
    if (i >= 0 && i < n) return s[i * C + c];
    if (!loop) return 0.0f;
    // The remainder keeps the sign of i: -1 in a 100-frame clip stays -1 and needs n added to
    // reach frame 99.
    i %= n;
    if (i < 0) i += n;
    return s[i * C + c];
}

// Mixes frames [begin, end) of one voice into `out`. Gain ramps from g0 to g1 over the first `ramp` frames
// of the block (the same frames for every voice, so simultaneous changes stay in step). Returns true when a
// non-looping voice ran past its last frame.
template <int C>
bool MixFrames(const AudioClip& clip, double& position, double step, bool loop, float* out, int begin,
               int end, float g0, float g1, int ramp) {
    const float* s = clip.Samples();
    const int64_t n = clip.Frames();
    const double length = static_cast<double>(n);
    const float dg = ramp > 0 ? (g1 - g0) / static_cast<float>(ramp) : 0.0f;
    double pos = position;
    int k = begin;
    while (k < end) {
        // Fast run: every frame whose four taps lie inside the clip, with no wrap or end to check.
        // One frame of margin keeps rounding in `pos` from ever reaching past the last sample.
        if (pos >= 1.0 && step > 0.0) {
            // A frame at index i reads taps i - 1 to i + 2. With n = 100, pos = 10 and step = 1,
            // room is 88 and the run is at most 87 frames, so it stops at index 96, which reads up
            // to sample 98 while the last one is 99.
            const double room = static_cast<double>(n - 2) - pos;
            const int run =
                room > 0.0 ? static_cast<int>(std::min<double>(end - k, std::ceil(room / step) - 1.0)) : 0;
            // 32.32 fixed point: an integer add per frame instead of a dependent double add.
            uint64_t fixed = static_cast<uint64_t>(pos * kFixedOne);
            const uint64_t fixedStep = static_cast<uint64_t>(step * kFixedOne);
            for (const int stop = k + run; k < stop; ++k) {
                // Using k + 1 makes the ramp arrive at g1 on its last frame: 0 to 1 over 4 frames
                // gives 0.25, 0.5, 0.75, 1.
                const float g = k < ramp ? g0 + dg * static_cast<float>(k + 1) : g1;
                // The high 32 bits are the frame index and the low 32 bits the fraction between
                // two frames.
                const int64_t i = static_cast<int64_t>(fixed >> 32);
                const float t = static_cast<float>(fixed & 0xFFFFFFFFu) * (1.0f / kFixedOne);
                const float* p = s + (i - 1) * C;
                if constexpr (C == 1) {
                    const float x = Hermite(p[0], p[1], p[2], p[3], t) * g;
                    out[2 * k] += x;
                    out[2 * k + 1] += x;
                } else {
                    out[2 * k] += Hermite(p[0], p[2], p[4], p[6], t) * g;
                    out[2 * k + 1] += Hermite(p[1], p[3], p[5], p[7], t) * g;
                }
                fixed += fixedStep;
            }
            pos = static_cast<double>(fixed) / kFixedOne;
            if (k >= end) break;
        }
        // Edge frame: near the start or end of the clip, wrapping for loops.
        const float g = k < ramp ? g0 + dg * static_cast<float>(k + 1) : g1;
        // Pitch 0 also lands here, since the fast run needs a positive step. pos then stays put
        // and the same value repeats, so such a voice does not end by itself.
        const int64_t i = static_cast<int64_t>(pos);
        const float t = static_cast<float>(pos - static_cast<double>(i));
        float x[C];
        for (int c = 0; c < C; ++c)
            x[c] = Hermite(EdgeSample<C>(s, n, i - 1, c, loop), EdgeSample<C>(s, n, i, c, loop),
                           EdgeSample<C>(s, n, i + 1, c, loop), EdgeSample<C>(s, n, i + 2, c, loop), t);
        out[2 * k] += x[0] * g;
        out[2 * k + 1] += x[C - 1] * g;
        ++k;
        pos += step;
        if (pos >= length) {
            if (!loop) {
                position = pos;
                return true;
            }
            // The fraction survives the seam: 100.5 in a 100-frame clip becomes 0.5. fmod also
            // copes with a step longer than the whole clip.
            pos = std::fmod(pos, length);
        }
    }
    position = pos;
    return false;
}

}  // namespace

// Limits are raised to usable minimums, and the source count is capped so that slot + 1 fits the
// slot bits of an id.
Mixer::Mixer(int sampleRate, MixerLimits limits)
    : _sampleRate(std::max(sampleRate, 1)),
      _limits{std::max(limits.voices, 1), std::clamp(limits.sources, 1, static_cast<int>(kSlotMask) - 1),
              std::max(limits.commands, 16)},
      _records(_limits.sources),
      _commands(_limits.commands),
      _sourceVoices(std::make_unique<std::atomic<int>[]>(_limits.sources)),
      _sources(_limits.sources),
      _voices(std::make_unique<Voice[]>(_limits.voices)) {
    for (int i = 0; i < _limits.sources; ++i) _sourceVoices[i].store(0, std::memory_order_relaxed);
    // Share of the remaining gap to full gain that is recovered per frame; the gap shrinks to
    // about 37% after kLimiterReleaseSeconds at this sample rate.
    _limiterRelease = 1.0f - std::exp(-1.0f / (kLimiterReleaseSeconds * static_cast<float>(_sampleRate)));
}

Mixer::~Mixer() = default;

// ---------------------------------------------------------------------------------------------- main thread

int Mixer::SlotOf(AudioSourceId id) const {
    const int slot = static_cast<int>(id & kSlotMask) - 1;
    if (slot < 0 || slot >= _limits.sources) return -1;
    const SourceRecord& r = _records[slot];
    // An id kept after DestroySource fails because the slot is dead or, once reused, because its
    // generation has moved on. With 12 bits the generation repeats after 4096 reuses of a slot.
    return r.alive && r.generation == (id >> kSlotBits) ? slot : -1;
}

bool Mixer::IsValid(AudioSourceId id) const {
    return SlotOf(id) >= 0;
}

void Mixer::Send(Command command) {
    command.seq = ++_nextSeq;
    // Once something waits in the overflow list, later commands must queue behind it even if the
    // ring has room again. Otherwise they would overtake it, and the consumed number would cover
    // commands not yet applied.
    if (_overflow.empty() && _commands.TryPush(command)) return;
    _overflow.push_back(command);
}

AudioSourceId Mixer::CreateSource() {
    // Freed slots queue in order of destruction, so testing the front one is enough: if it is not
    // ready, those behind it are not either.
    int slot = -1;
    // A freed slot is reused only once the audio thread has applied its destruction, so its voice count
    // (which IsPlaying reads) already belongs to the new source.
    if (!_freedSlots.empty() &&
        _records[_freedSlots.front()].freedSeq <= _consumedSeq.load(std::memory_order_acquire)) {
        slot = _freedSlots.front();
        _freedSlots.pop_front();
    } else if (_nextUnusedSlot < _limits.sources) {
        slot = _nextUnusedSlot++;
    } else {
        Log::Error("audio: no free mixer source (limit " + std::to_string(_limits.sources) + ")");
        return 0;
    }
    SourceRecord& r = _records[slot];
    r.alive = true;
    r.generation = (r.generation + 1) & ((1u << (32 - kSlotBits)) - 1);
    r.lastStateSeq = 0;
    r.lastStateIsPlay = false;
    Send({.op = Op::Create, .slot = static_cast<uint32_t>(slot)});
    return (r.generation << kSlotBits) | static_cast<uint32_t>(slot + 1);
}

void Mixer::DestroySource(AudioSourceId id) {
    const int slot = SlotOf(id);
    if (slot < 0) return;
    Send({.op = Op::Destroy, .slot = static_cast<uint32_t>(slot)});
    SourceRecord& r = _records[slot];
    r.alive = false;
    // Send has just given the destroy command this number, so the slot becomes reusable once
    // Render reports it as applied.
    r.freedSeq = _nextSeq;
    _freedSlots.push_back(slot);
}

void Mixer::SetVolume(AudioSourceId id, float volume) {
    if (const int slot = SlotOf(id); slot >= 0)
        Send(
            {.op = Op::Volume, .slot = static_cast<uint32_t>(slot), .value = std::clamp(volume, 0.0f, 1.0f)});
}

void Mixer::SetPitch(AudioSourceId id, float pitch) {
    // The negated test turns NaN into 0 along with negative values.
    if (!(pitch >= 0.0f)) pitch = 0.0f;
    if (const int slot = SlotOf(id); slot >= 0)
        Send({.op = Op::Pitch, .slot = static_cast<uint32_t>(slot), .value = std::min(pitch, kMaxPitch)});
}

void Mixer::SetMute(AudioSourceId id, bool mute) {
    if (const int slot = SlotOf(id); slot >= 0)
        Send({.op = Op::Mute, .slot = static_cast<uint32_t>(slot), .value = mute ? 1.0f : 0.0f});
}

void Mixer::SetLoop(AudioSourceId id, bool loop) {
    if (const int slot = SlotOf(id); slot >= 0)
        Send({.op = Op::Loop, .slot = static_cast<uint32_t>(slot), .value = loop ? 1.0f : 0.0f});
}

void Mixer::SetIgnoreListenerVolume(AudioSourceId id, bool ignore) {
    if (const int slot = SlotOf(id); slot >= 0)
        Send({.op = Op::IgnoreListener, .slot = static_cast<uint32_t>(slot), .value = ignore ? 1.0f : 0.0f});
}

void Mixer::SendPlay(AudioSourceId id, Op op, std::shared_ptr<const AudioClip> clip, double seconds,
                     int64_t frame, float value) {
    const int slot = SlotOf(id);
    // A null or empty clip is ignored and leaves what already plays alone. Zero frames must not
    // get through, because wrapping in EdgeSample divides by the frame count.
    if (slot < 0 || !clip || clip->Frames() == 0) return;
    Send({.op = op,
          .slot = static_cast<uint32_t>(slot),
          .clip = clip.get(),
          .value = value,
          .seconds = seconds,
          .frame = frame});
    // The command carries a raw pointer, so a shared reference is kept here until Flush finds the
    // command applied and no voice using the clip. Playing the clip again raises lastSeq and
    // extends the hold.
    Retained& kept = _retained[clip.get()];
    kept.lastSeq = _nextSeq;
    if (!kept.clip) kept.clip = std::move(clip);
    SourceRecord& r = _records[slot];
    r.lastStateSeq = _nextSeq;
    r.lastStateIsPlay = true;
}

void Mixer::Play(AudioSourceId id, std::shared_ptr<const AudioClip> clip) {
    SendPlay(id, Op::Play, std::move(clip), 0.0, 0, 1.0f);
}

void Mixer::PlayDelayed(AudioSourceId id, std::shared_ptr<const AudioClip> clip, double delay) {
    // The delay travels in seconds and counts from the block that applies the command: 0.5 s at
    // 48000 Hz starts 24000 frames after that block begins.
    SendPlay(id, Op::PlayDelayed, std::move(clip), std::max(delay, 0.0), 0, 1.0f);
}

void Mixer::PlayScheduled(AudioSourceId id, std::shared_ptr<const AudioClip> clip, double time) {
    // Clock time becomes an absolute frame: 2 s at 48000 Hz is frame 96000. Apply moves a frame
    // that has already passed up to the current block.
    SendPlay(id, Op::PlayAt, std::move(clip), 0.0, std::llround(std::max(time, 0.0) * _sampleRate), 1.0f);
}

void Mixer::PlayOneShot(AudioSourceId id, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    SendPlay(id, Op::OneShot, std::move(clip), 0.0, 0, std::clamp(volumeScale, 0.0f, 1.0f));
}

void Mixer::Stop(AudioSourceId id) {
    const int slot = SlotOf(id);
    if (slot < 0) return;
    Send({.op = Op::Stop, .slot = static_cast<uint32_t>(slot)});
    _records[slot].lastStateSeq = _nextSeq;
    _records[slot].lastStateIsPlay = false;
}

bool Mixer::IsPlaying(AudioSourceId id) const {
    const int slot = SlotOf(id);
    if (slot < 0) return false;
    const SourceRecord& r = _records[slot];
    // While the last play or stop is still queued, its intent is the answer, so IsPlaying is true
    // straight after a successful Play. Afterwards the voice count decides, which is also how a
    // start dropped for lack of a voice comes to read as not playing.
    if (r.lastStateSeq > _consumedSeq.load(std::memory_order_acquire)) return r.lastStateIsPlay;
    return _sourceVoices[slot].load(std::memory_order_acquire) > 0;
}

void Mixer::SetListenerVolume(float volume) {
    _listenerVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    Send({.op = Op::Listener, .value = _listenerVolume});
}

bool Mixer::SetFloat(std::string_view name, float value) {
    if (name != kVolumeParameter) return false;
    _volumeDb = std::isnan(value) ? kSilenceDecibels : std::clamp(value, kSilenceDecibels, kMaxDecibels);
    Send({.op = Op::Master, .value = DecibelsToGain(_volumeDb)});
    return true;
}

bool Mixer::GetFloat(std::string_view name, float& value) const {
    if (name != kVolumeParameter) return false;
    value = _volumeDb;
    return true;
}

void Mixer::Flush() {
    while (!_overflow.empty() && _commands.TryPush(_overflow.front())) _overflow.pop_front();

    // A clip may go once every command naming it has been applied and no voice holds it. The consumed
    // sequence is read first: the audio thread stores a voice's clip before it publishes that sequence.
    const uint64_t consumed = _consumedSeq.load(std::memory_order_acquire);
    for (auto it = _retained.begin(); it != _retained.end();) {
        bool inUse = it->second.lastSeq > consumed;
        for (int v = 0; v < _limits.voices && !inUse; ++v)
            inUse = _voices[v].clip.load(std::memory_order_acquire) == it->first;
        // Erasing may drop the last reference, so sample memory is freed by the thread calling
        // Flush and not inside Render.
        it = inUse ? std::next(it) : _retained.erase(it);
    }
}

// ---------------------------------------------------------------------------------------------- audio thread

int Mixer::AllocateVoice() {
    for (int i = 0; i < _limits.voices; ++i)
        if (!_voices[i].clip.load(std::memory_order_relaxed)) return i;

    // Pool full: cut the oldest voice that will end on its own, one-shots before main voices.
    _droppedVoices.fetch_add(1, std::memory_order_relaxed);
    int victim = -1;
    bool victimIsMain = true;
    for (int i = 0; i < _limits.voices; ++i) {
        const Voice& v = _voices[i];
        const SourceState& src = _sources[v.slot];
        const bool isMain = src.mainVoice == i;
        // A looping main voice would not come back by itself, so it is spared. If the pool holds
        // nothing else, the result is -1 and the new start is dropped.
        if (isMain && src.loop) continue;
        // A one-shot with order 9 goes before a main voice with order 3; between two of a kind,
        // the lower order, meaning the earlier start, goes.
        const bool better = victim < 0 || (victimIsMain && !isMain) ||
                            (victimIsMain == isMain && v.order < _voices[victim].order);
        if (better) {
            victim = i;
            victimIsMain = isMain;
        }
    }
    if (victim >= 0) FreeVoice(victim);
    return victim;
}

void Mixer::FreeVoice(int index) {
    Voice& v = _voices[index];
    if (!v.clip.load(std::memory_order_relaxed)) return;
    // Without this the source would mistake whichever voice takes the index next for its own main
    // voice.
    if (_sources[v.slot].mainVoice == index) _sources[v.slot].mainVoice = -1;
    _sourceVoices[v.slot].fetch_sub(1, std::memory_order_release);
    // A null clip marks the voice as free and allows Flush to release the clip, so the clip must
    // not be read after this store.
    v.clip.store(nullptr, std::memory_order_release);
    --_activeVoices;
}

void Mixer::StartMain(const Command& command, int64_t startFrame, int64_t blockStart) {
    SourceState& src = _sources[command.slot];
    const int previous = src.mainVoice;
    const int index = AllocateVoice();
    if (index < 0) return;
    // The previous main voice hands over: faded out now for an immediate start, cut on the exact frame
    // for a scheduled one (so chained clips join without a gap), dropped if it would not have started yet.
    if (previous >= 0 && previous != index && _voices[previous].clip.load(std::memory_order_relaxed)) {
        Voice& old = _voices[previous];
        if (old.startFrame >= startFrame && old.startFrame > blockStart) {
            FreeVoice(previous);
        } else if (startFrame <= blockStart) {
            old.releasing = true;
        } else {
            old.stopFrame = std::min(old.stopFrame, startFrame);
        }
    }
    Voice& v = _voices[index];
    v.slot = command.slot;
    v.releasing = false;
    // The gain needs no reset here, because MixVoice sets it in the first block it mixes while
    // started is false.
    v.started = false;
    v.position = 0.0;
    v.volumeScale = 1.0f;
    v.startFrame = startFrame;
    v.stopFrame = kNever;
    v.order = ++_voiceOrder;
    v.clip.store(command.clip, std::memory_order_release);
    _sourceVoices[command.slot].fetch_add(1, std::memory_order_release);
    ++_activeVoices;
    src.mainVoice = index;
}

void Mixer::Apply(const Command& c, int64_t blockStart) {
    SourceState& src = _sources[c.slot];
    switch (c.op) {
        case Op::Create:
        case Op::Destroy:
            // Voices are cut at once without a fade, so the slot's voice count is back to 0 before
            // Render publishes the command's number.
            for (int i = 0; i < _limits.voices; ++i)
                if (_voices[i].clip.load(std::memory_order_relaxed) && _voices[i].slot == c.slot)
                    FreeVoice(i);
            src = SourceState{};
            break;
        case Op::Volume:
            src.volume = c.value;
            break;
        case Op::Pitch:
            src.pitch = c.value;
            break;
        case Op::Mute:
            src.mute = c.value != 0.0f;
            break;
        case Op::Loop:
            src.loop = c.value != 0.0f;
            break;
        case Op::IgnoreListener:
            src.ignoreListener = c.value != 0.0f;
            break;
        case Op::Play:
            StartMain(c, blockStart, blockStart);
            break;
        case Op::PlayDelayed:
            StartMain(c, blockStart + std::llround(c.seconds * _sampleRate), blockStart);
            break;
        case Op::PlayAt:
            StartMain(c, std::max(c.frame, blockStart), blockStart);
            break;
        case Op::OneShot: {
            // One-shots leave mainVoice alone, so they overlap the main clip, do not loop and are
            // cut first when the pool is full.
            const int index = AllocateVoice();
            if (index < 0) break;
            Voice& v = _voices[index];
            v.slot = c.slot;
            v.releasing = false;
            v.started = false;
            v.position = 0.0;
            v.volumeScale = c.value;
            v.startFrame = blockStart;
            v.stopFrame = kNever;
            v.order = ++_voiceOrder;
            v.clip.store(c.clip, std::memory_order_release);
            _sourceVoices[c.slot].fetch_add(1, std::memory_order_release);
            ++_activeVoices;
            break;
        }
        case Op::Stop:
            for (int i = 0; i < _limits.voices; ++i) {
                Voice& v = _voices[i];
                if (!v.clip.load(std::memory_order_relaxed) || v.slot != c.slot) continue;
                // A voice that has not begun is freed directly. MixVoice skips it until its start
                // frame, so marking it as releasing would keep it occupied until then.
                if (v.startFrame > blockStart)
                    FreeVoice(i);
                else
                    v.releasing = true;
            }
            // Detaching lets a Play in the same block start afresh while the stopped voice fades
            // out.
            src.mainVoice = -1;
            break;
        case Op::Listener:
            _listener = c.value;
            break;
        case Op::Master:
            _masterTarget = c.value;
            break;
    }
}

void Mixer::MixVoice(int index, float* out, int frames, int64_t blockStart) {
    Voice& v = _voices[index];
    const AudioClip& clip = *v.clip.load(std::memory_order_relaxed);
    const SourceState& src = _sources[v.slot];
    const int64_t blockEnd = blockStart + frames;
    if (v.startFrame >= blockEnd) return;  // scheduled for a later block

    // Offsets within the block: a start at frame 96000 in a block from 95744 gives 256, and a
    // voice whose stopFrame is 96000 ends at 256 too, so the two meet without gap or overlap.
    const int begin = static_cast<int>(std::max<int64_t>(v.startFrame - blockStart, 0));
    const int end = static_cast<int>(std::min<int64_t>(v.stopFrame, blockEnd) - blockStart);
    float target =
        src.mute || v.releasing ? 0.0f : src.volume * v.volumeScale * (src.ignoreListener ? 1.0f : _listener);
    if (!v.started) {
        v.gain = target;  // a voice starts at its level: its first frame is the clip's first sample
        v.started = true;
    }
    // The ramp is never longer than the block, so a releasing voice can reach zero within it
    // before being freed below.
    const int ramp = std::min(frames, kRampFrames);
    const bool loop = src.loop && src.mainVoice == index;
    // Clip frames advanced per output frame: a 44100 Hz clip at pitch 1 in a 48000 Hz mixer moves
    // by 0.91875.
    const double step = static_cast<double>(src.pitch) * clip.SampleRate() / _sampleRate;
    bool ended = false;
    if (end > begin) {
        ended = clip.Channels() == 1
                    ? MixFrames<1>(clip, v.position, step, loop, out, begin, end, v.gain, target, ramp)
                    : MixFrames<2>(clip, v.position, step, loop, out, begin, end, v.gain, target, ramp);
    }
    v.gain = target;
    if (ended || v.releasing || v.stopFrame <= blockEnd) FreeVoice(index);
}

void Mixer::Render(float* out, int frames) {
    if (frames <= 0) return;
    const int64_t blockStart = _clock;
    uint64_t lastSeq = 0;
    Command c;
    // Commands are drained before mixing, so a volume queued just ahead of a Play in the same
    // batch already holds for the clip's first sample.
    while (_commands.TryPop(c)) {
        Apply(c, blockStart);
        lastSeq = c.seq;
    }

    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    for (int i = 0; i < _limits.voices; ++i)
        if (_voices[i].clip.load(std::memory_order_relaxed)) MixVoice(i, out, frames, blockStart);

    const int ramp = std::min(frames, kRampFrames);
    const float g0 = _masterGain;
    const float g1 = _masterTarget;
    const float dg = (g1 - g0) / static_cast<float>(ramp);
    for (int k = 0; k < frames; ++k) {
        const float g = k < ramp ? g0 + dg * static_cast<float>(k + 1) : g1;
        const float left = out[2 * k] * g, right = out[2 * k + 1] * g;
        // Peak limiter: the gain drops at once to keep the sum under the ceiling, then recovers smoothly.
        const float peak = std::max(std::fabs(left), std::fabs(right));
        // One gain serves both sides, which keeps the stereo balance. A peak of 2 sets it to half
        // the ceiling, and it then climbs back toward 1 frame by frame.
        if (peak * _limiterGain > kLimiterCeiling) _limiterGain = kLimiterCeiling / peak;
        out[2 * k] = std::clamp(left * _limiterGain, -1.0f, 1.0f);
        out[2 * k + 1] = std::clamp(right * _limiterGain, -1.0f, 1.0f);
        _limiterGain += (1.0f - _limiterGain) * _limiterRelease;
    }
    _masterGain = g1;

    _clock += frames;
    _publishedVoices.store(_activeVoices, std::memory_order_relaxed);
    _publishedClock.store(_clock, std::memory_order_release);
    // Stored last with release order, so a thread that reads this number with acquire also sees
    // the voice counts and clip pointers behind it. A block without commands leaves the earlier
    // number in place.
    if (lastSeq) _consumedSeq.store(lastSeq, std::memory_order_release);
}

}  // namespace Engine
