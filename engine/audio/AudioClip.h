// Decoded sound data (WAV or Ogg Vorbis) shared by every source that plays it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// Immutable interleaved float samples, mono or stereo, at the rate they were authored.
class AudioClip {
public:
    /// Wraps samples already in memory (`samples.size()` must be a multiple of `channels`).
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    /// Loads a WAV or Ogg Vorbis file (recognised by its content), named `name` or else the file's stem;
    /// logs and returns null on failure.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, std::string name = {});
    /// Decodes a WAV or Ogg Vorbis image held in memory; logs and returns null on failure.
    static std::shared_ptr<AudioClip> LoadFromMemory(std::span<const uint8_t> bytes, std::string name);

    /// Name given at load: the asset path for clips loaded as assets, the file stem for files.
    const std::string& Name() const { return _name; }
    /// 1 (mono) or 2 (stereo, left first).
    int Channels() const { return _channels; }
    /// Frames per second of the stored samples.
    int SampleRate() const { return _sampleRate; }
    /// Number of frames (one sample per channel each).
    int64_t Frames() const { return _frames; }
    /// Duration in seconds at pitch 1.
    double Length() const { return static_cast<double>(_frames) / _sampleRate; }
    /// Interleaved samples, `Frames() * Channels()` of them.
    const float* Samples() const { return _samples.data(); }

private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
    int _sampleRate;
    int64_t _frames;
};

}  // namespace Engine
