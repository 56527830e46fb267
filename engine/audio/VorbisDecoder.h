// Ogg Vorbis decoding behind a small function, so the decoder's macros stay in one translation unit.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// Result of decoding a whole Ogg Vorbis stream.
struct DecodedVorbis {
    std::vector<float> samples;  ///< interleaved
    int channels = 0;            ///< channel count of the stream
    int sampleRate = 0;          ///< frames per second
    std::string error;           ///< empty on success
};

/// Decodes every frame of an Ogg Vorbis image in memory.
DecodedVorbis DecodeVorbis(std::span<const uint8_t> bytes);

/// True when the bytes start like an Ogg stream.
bool LooksLikeOgg(std::span<const uint8_t> bytes);

}  // namespace Engine
