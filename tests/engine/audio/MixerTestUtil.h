// Helpers for mixer tests: synthetic clips and a renderer that collects whole buffers.
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace AudioTest {

inline std::shared_ptr<const Engine::AudioClip> Constant(float value, int frames, int rate = 48000) {
    return std::make_shared<const Engine::AudioClip>("constant", std::vector<float>(frames, value), 1, rate);
}

// A sine whose period divides the clip length, so a loop of it is seamless.
inline std::shared_ptr<const Engine::AudioClip> Sine(double hz, int frames, int rate = 48000,
                                                     float amp = 0.5f) {
    std::vector<float> s(frames);
    for (int i = 0; i < frames; ++i)
        s[i] = amp * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
    return std::make_shared<const Engine::AudioClip>("sine", std::move(s), 1, rate);
}

// Left channel of `frames` frames rendered in blocks of `block`; `between` runs before each block.
template <typename F>
std::vector<float> RenderLeft(Engine::Mixer& mixer, int frames, int block, F between) {
    std::vector<float> left;
    std::vector<float> buffer(2 * block);
    for (int done = 0; done < frames; done += block) {
        between(done);
        const int n = std::min(block, frames - done);
        mixer.Render(buffer.data(), n);
        for (int k = 0; k < n; ++k) left.push_back(buffer[2 * k]);
    }
    return left;
}

inline std::vector<float> RenderLeft(Engine::Mixer& mixer, int frames, int block = 256) {
    return RenderLeft(mixer, frames, block, [](int) {});
}

inline int FirstNonZero(const std::vector<float>& s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] != 0.0f) return static_cast<int>(i);
    return -1;
}

inline int LastNonZero(const std::vector<float>& s) {
    for (size_t i = s.size(); i-- > 0;)
        if (s[i] != 0.0f) return static_cast<int>(i);
    return -1;
}

inline float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

inline int RisingZeroCrossings(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    int n = 0;
    for (size_t i = from + 1; i < std::min(to, s.size()); ++i) n += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return n;
}

}  // namespace AudioTest
