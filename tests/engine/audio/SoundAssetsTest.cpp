// The committed sound clips: every manifest entry loads, sits at a sane level and loops without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Paths.h"
#include "engine/data/Json.h"

using namespace Engine;

namespace {
struct Entry {
    std::string name, file;
    bool loop;
    int rate;
    double seconds;
};

std::vector<Entry> Manifest() {
    std::ifstream in(Paths::AssetsDir() / "sounds" / "manifest.json");
    std::vector<Entry> out;
    if (!in) return out;
    const Json manifest = Json::parse(in);
    for (const Json& c : manifest["clips"])
        out.push_back({c["name"], c["file"], c["loop"], c["rate"], c["seconds"]});
    return out;
}

double Rms(const float* s, int64_t n) {
    double e = 0;
    for (int64_t i = 0; i < n; ++i) e += s[i] * s[i];
    return std::sqrt(e / std::max<int64_t>(n, 1));
}
}  // namespace

TEST(SoundAssets, EveryClipLoadsAtASaneLevel) {
    const std::vector<Entry> clips = Manifest();
    ASSERT_GE(clips.size(), 30u) << "manifest missing under " << Paths::AssetsDir();
    for (const Entry& e : clips) {
        SCOPED_TRACE(e.name);
        const auto clip = AudioClip::Load(Paths::AssetsDir() / "sounds" / e.file);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->SampleRate(), e.rate);
        EXPECT_NEAR(clip->Length(), e.seconds, 1e-3);
        const float* s = clip->Samples();
        const float peak = std::fabs(*std::max_element(
            s, s + clip->Frames(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
        EXPECT_LE(peak, 0.9f);
        EXPECT_GE(peak, 0.05f);
        if (!e.loop) {
            EXPECT_LT(std::fabs(s[clip->Frames() - 1]), 0.01f) << "one-shots end in silence";
        }
    }
}

TEST(SoundAssets, LoopsJoinWithoutASeam) {
    int loops = 0;
    for (const Entry& e : Manifest()) {
        if (!e.loop) continue;
        ++loops;
        SCOPED_TRACE(e.name);
        const auto clip = AudioClip::Load(Paths::AssetsDir() / "sounds" / e.file);
        ASSERT_NE(clip, nullptr);
        const float* s = clip->Samples();
        const int64_t n = clip->Frames();
        // The step from the last sample to the first must look like any other step of the clip.
        std::vector<float> steps;
        for (int64_t i = 1; i < n; ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const float p99 = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(s[0] - s[n - 1]), p99);
        // And the level must change across the join no more than it does between neighbouring windows
        // anywhere inside the clip.
        const int64_t w = clip->SampleRate() / 40;
        double inside = 0;
        for (int64_t i = 0; i + 2 * w <= n; i += w)
            inside = std::max(inside, std::fabs(20 * std::log10(Rms(s + i, w) / Rms(s + i + w, w))));
        const double join = std::fabs(20 * std::log10(Rms(s + n - w, w) / Rms(s, w)));
        EXPECT_LE(join, inside + 0.5);
    }
    EXPECT_GE(loops, 5);
}
