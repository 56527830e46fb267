/*
 * Turns WAV or Ogg Vorbis bytes into a clip of float samples. Loading from a path reads the whole
 * file and hands it to the in-memory loader, which picks the decoder by the leading bytes and not
 * by the file extension. The failures handled here are logged under the clip's name and returned
 * as nullptr.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/VorbisDecoder.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

std::shared_ptr<AudioClip> Fail(const std::string& name, const std::string& why) {
    Log::Error("audio clip '" + name + "': " + why);
    return nullptr;
}

// SDL reads every common WAV encoding (PCM 8-32 bit, float, ADPCM); we then convert to float at the file's
// own rate and channel count, leaving resampling to the mixer.
std::shared_ptr<AudioClip> DecodeWav(std::span<const uint8_t> bytes, const std::string& name) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Fail(name, SDL_GetError());
    SDL_AudioSpec desc{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The argument 1 makes SDL close `rw`, on failure as well, so nothing here may close it again.
    if (!SDL_LoadWAV_RW(rw, 1, &desc, &buffer, &length))
        return Fail(name, std::string("bad WAV: ") + SDL_GetError());
    // Releases SDL's buffer on every return below, the failing ones included.
    struct Free {
        Uint8* p;
        ~Free() { SDL_FreeWAV(p); }
    } owner{buffer};
    if (desc.channels < 1 || desc.channels > 2)
        return Fail(name,
                    "has " + std::to_string(desc.channels) + " channels; only mono and stereo are supported");

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, desc.format, desc.channels, desc.freq, AUDIO_F32SYS, desc.channels,
                          desc.freq) < 0)
        return Fail(name, std::string("cannot convert: ") + SDL_GetError());
    // SDL converts in place, so the buffer must already have room for the largest stage, len_mult
    // times the input. 1000 bytes of 16-bit audio become 2000 bytes of floats.
    std::vector<uint8_t> work(static_cast<size_t>(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    if (length > 0) std::memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return Fail(name, std::string("cannot convert: ") + SDL_GetError());
    // A file already in native float needs no conversion; len_cvt is then not the result size, and
    // the input length stands.
    const size_t bytesOut = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;

    // Integer division drops a trailing partial frame: 28 bytes of stereo are 7 floats, and 7 / 2
    // * 2 keeps 6.
    const size_t count = bytesOut / sizeof(float) / desc.channels * desc.channels;
    if (count == 0) return Fail(name, "WAV has no audio");
    std::vector<float> samples(count);
    std::memcpy(samples.data(), work.data(), count * sizeof(float));
    return std::make_shared<AudioClip>(name, std::move(samples), desc.channels, desc.freq);
}

std::shared_ptr<AudioClip> DecodeOgg(std::span<const uint8_t> bytes, const std::string& name) {
    DecodedVorbis decoded = DecodeVorbis(bytes);
    if (!decoded.error.empty()) return Fail(name, decoded.error);
    if (decoded.channels < 1 || decoded.channels > 2)
        return Fail(name, "has " + std::to_string(decoded.channels) +
                              " channels; only mono and stereo are supported");
    return std::make_shared<AudioClip>(name, std::move(decoded.samples), decoded.channels,
                                       decoded.sampleRate);
}

}  // namespace

// Channels and rate are raised to at least 1, which keeps the frame division from dividing by
// zero. Members initialize in declaration order, so _samples and _channels must stay declared
// ahead of _frames.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _channels(channels < 1 ? 1 : channels),
      _sampleRate(sampleRate < 1 ? 1 : sampleRate),
      _frames(static_cast<int64_t>(_samples.size()) / _channels) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string name) {
    // An unnamed clip takes the file name without folder or extension: "sfx/shot.wav" becomes
    // "shot".
    if (name.empty()) name = path.stem().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(name, "cannot open " + path.string());
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadFromMemory(bytes, name);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::span<const uint8_t> bytes, std::string name) {
    if (LooksLikeOgg(bytes)) return DecodeOgg(bytes, name);
    // Bytes 4 to 7 of a RIFF header hold a size, so the form type is compared at offset 8. The
    // length test comes first to keep both compares inside the span.
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
        std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        return DecodeWav(bytes, name);
    return Fail(name, "neither WAV nor Ogg Vorbis");
}

}  // namespace Engine
