// Clip loading: WAV in the encodings SDL reads, Ogg Vorbis through stb_vorbis, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "MixerTestUtil.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

// Checks that clip loading turns file bytes into interleaved float samples, and that input it
// can't decode gives a null clip and a logged error. MakeWav builds WAV images in memory, so the
// parameterised test can compare the decoded samples with the ones it encoded, within a tolerance
// set per encoding. The refusal test uses the same builder for several of its bad inputs. DataFile
// finds the Ogg sample in the data directory beside this source, through __FILE__, so the source
// tree must be present where the tests run.
std::filesystem::path DataFile(const char* name) {
    return std::filesystem::path(__FILE__).parent_path() / "data" / name;
}

// WAV numbers are little-endian. Shifting out the low byte first gives that order on any host: 16
// becomes the bytes 10 00 00 00 in hex.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}

// A RIFF/WAVE image of `samples` (interleaved, in [-1, 1]) in the given encoding.
std::vector<uint8_t> MakeWav(const std::vector<float>& samples, int channels, int rate, int bits,
                             bool isFloat) {
    std::vector<uint8_t> data;
    for (float s : samples) {
        if (isFloat) {
            uint32_t u;
            std::memcpy(&u, &s, 4);
            Put32(data, u);
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, so 1.0 becomes 255, 0 becomes
            // 128 and -1.0 becomes 1.
            data.push_back(static_cast<uint8_t>(std::lround(s * 127.0f) + 128));
        } else if (bits == 16) {
            Put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0f))));
        } else {  // 24
            // For input in [-1, 1] the value fits in 24 bits, so the fourth byte holds only copies
            // of the sign and can be dropped.
            const int32_t v = static_cast<int32_t>(std::lround(s * 8388607.0f));
            for (int i = 0; i < 3; ++i) data.push_back((v >> (8 * i)) & 0xFF);
        }
    }
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own first 8 bytes: the 44 header bytes less 8 give 36.
    Put32(b, static_cast<uint32_t>(36 + data.size()));
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
    Put32(b, 16);
    // Tag 3 is IEEE float and 1 is integer PCM.
    Put16(b, isFloat ? 3 : 1);
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    // Bytes per second, for example 44100 * 2 * 16 / 8 = 176400; the next field is the size of one
    // frame, here 4 bytes.
    Put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(b, static_cast<uint16_t>(channels * bits / 8));
    Put16(b, static_cast<uint16_t>(bits));
    for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
    Put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

struct WavCase {
    int bits;
    bool isFloat;
    int channels;
    int rate;
    // Has to cover the rounding in MakeWav: half an 8-bit step is 0.5 / 127, about 0.004. Float
    // samples are stored bit for bit, so their case can ask for 0.
    float tolerance;
};

}  // namespace

class WavLoad : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavLoad, DecodesToFloatAtTheFilesRate) {
    const WavCase c = GetParam();
    std::vector<float> samples;
    // i counts interleaved samples, and the phase term differs per channel, so swapped or merged
    // channels would fail the comparison.
    for (int i = 0; i < 300 * c.channels; ++i)
        samples.push_back(0.9f * std::sin(0.05f * i + 0.3f * (i % c.channels)));
    const auto clip =
        AudioClip::LoadFromMemory(MakeWav(samples, c.channels, c.rate, c.bits, c.isFloat), "probe");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "probe");
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SampleRate(), c.rate);
    // Fatal on a mismatch, because the loop below indexes 300 * channels samples.
    ASSERT_EQ(clip->Frames(), 300);
    EXPECT_DOUBLE_EQ(clip->Length(), 300.0 / c.rate);
    for (size_t i = 0; i < samples.size(); ++i) ASSERT_NEAR(clip->Samples()[i], samples[i], c.tolerance) << i;
}

INSTANTIATE_TEST_SUITE_P(Encodings, WavLoad,
                         ::testing::Values(WavCase{16, false, 1, 22050, 1e-4f},
                                           WavCase{16, false, 2, 44100, 1e-4f},
                                           WavCase{8, false, 1, 11025, 2e-2f},
                                           WavCase{24, false, 1, 48000, 1e-6f},
                                           WavCase{32, true, 2, 48000, 0.0f}));

TEST(AudioClip, OggVorbisLoadsBothChannels) {
    const auto clip = AudioClip::Load(DataFile("tones.ogg"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "tones");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_EQ(clip->Frames(), 22050);
    std::vector<float> left, right;
    for (int64_t i = 0; i < clip->Frames(); ++i) {
        left.push_back(clip->Samples()[2 * i]);
        right.push_back(clip->Samples()[2 * i + 1]);
    }
    // 440 Hz and 660 Hz over half a second; lossy coding keeps pitch and level.
    EXPECT_NEAR(AudioTest::RisingZeroCrossings(left), 220, 2);
    EXPECT_NEAR(AudioTest::RisingZeroCrossings(right), 330, 2);
    EXPECT_NEAR(AudioTest::Peak(left), 0.5f, 0.05f);
}

TEST(AudioClip, BadInputIsRefusedWithAReason) {
    std::vector<uint8_t> wav = MakeWav(std::vector<float>(100, 0.1f), 1, 22050, 16, false);
    std::vector<uint8_t> truncatedOgg;
    {
        std::ifstream in(DataFile("tones.ogg"), std::ios::binary);
        truncatedOgg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        truncatedOgg.resize(60);
    }
    // 60 samples make 10 whole frames of 6 channels, so the sizes agree and the channel count is
    // what sets this input apart.
    std::vector<uint8_t> sixChannels = MakeWav(std::vector<float>(60, 0.1f), 6, 22050, 16, false);
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    std::vector<uint8_t> badFormat = wav;
    // The tag's low byte is at offset 20: "RIFF", the size, "WAVEfmt " and the chunk size take 4 +
    // 4 + 8 + 4 bytes.
    badFormat[20] = 0x55;  // format tag nobody decodes

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    for (const Case& c : {Case{"text", text}, Case{"empty", {}}, Case{"ogg", truncatedOgg},
                          Case{"channels", sixChannels}, Case{"format", badFormat}}) {
        // Made anew for each case, so the count of one error belongs to that case alone.
        LogCapture log;
        EXPECT_EQ(AudioClip::LoadFromMemory(c.bytes, c.name), nullptr) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(log.Contains(std::string("'") + c.name + "'")) << c.name;
    }
    LogCapture log;
    EXPECT_EQ(AudioClip::Load("/nonexistent/boom.wav"), nullptr);
    EXPECT_TRUE(log.Contains("boom"));
}
