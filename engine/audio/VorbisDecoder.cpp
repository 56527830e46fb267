/*
 * Decodes an in-memory Ogg Vorbis stream to interleaved floats with stb_vorbis, reporting open
 * failures and empty streams through the result's error text.
 */
#include "engine/audio/VorbisDecoder.h"

#include <cstring>

#include <stb_vorbis.h>

namespace Engine {

bool LooksLikeOgg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

DecodedVorbis DecodeVorbis(std::span<const uint8_t> bytes) {
    DecodedVorbis result;
    int error = 0;
    stb_vorbis* vorbis =
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (!vorbis) {
        result.error = "not a readable Ogg Vorbis stream (decoder error " + std::to_string(error) + ")";
        return result;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    result.channels = info.channels;
    result.sampleRate = static_cast<int>(info.sample_rate);
    // Used only to reserve memory; the loop below decides how many samples are kept.
    const unsigned length = stb_vorbis_stream_length_in_samples(vorbis);
    result.samples.reserve(static_cast<size_t>(length) * info.channels);

    // Decode in chunks: the length in the stream header can be missing or short.
    std::vector<float> chunk(4096 * static_cast<size_t>(info.channels));
    for (;;) {
        // The last argument counts floats but the return value counts frames per channel: in
        // stereo, 8192 floats hold at most 4096 frames.
        const int frames = stb_vorbis_get_samples_float_interleaved(vorbis, info.channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        result.samples.insert(result.samples.end(), chunk.begin(), chunk.begin() + frames * info.channels);
    }
    stb_vorbis_close(vorbis);
    // Channels and sample rate are already filled in here, so success shows only in an empty
    // error.
    if (result.samples.empty()) result.error = "Ogg Vorbis stream has no audio";
    return result;
}

}  // namespace Engine
