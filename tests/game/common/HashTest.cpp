/*
 * These tests pin the integer hashes, the xorshift generator and the Perlin noise to exact values,
 * so a change in their arithmetic shows up at once. The hashes are checked against a library,
 * fixed numbers or a formula built from the mixing step, and their array forms against their
 * shortcut forms. Generator tests run two instances with the same seed in step, one giving the raw
 * number and the other the converted one.
 */
#include <gtest/gtest.h>

#include <xxhash.h>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "common/hash/PcgHash.h"
#include "common/hash/Perlin.h"
#include "common/hash/WangHash.h"
#include "common/hash/XXHash.h"
#include "common/hash/XorShift.h"

namespace {

TEST(XXHashTest, MatchesLibraryXXH32OfLittleEndianBytes) {
    const XXHash hash(4);
    const unsigned char seven[] = {0x07, 0x00, 0x00, 0x00};
    const int32_t one[] = {7};
    EXPECT_EQ(hash.GetHash(7), XXH32(seven, sizeof seven, 4));
    EXPECT_EQ(hash.GetHash(std::span<const int32_t>(one)), XXH32(seven, sizeof seven, 4));

    // Lengths on both sides of the 16-byte stripe, negative values, and the 2D/3D shortcuts.
    const std::vector<int32_t> values = {-1, 0x12345678, 3, -2147483647 - 1, 9, 10, 11};
    // The counts 0 to 7 give inputs of 0 to 28 bytes; four integers fill one 16-byte stripe, so
    // both the short and the striped path run, with and without a remainder.
    for (size_t n = 0; n <= values.size(); ++n) {
        std::vector<unsigned char> bytes;
        // Shifting out the bytes fixes the little-endian order whatever the host uses: 0x12345678
        // becomes 78 56 34 12.
        for (size_t i = 0; i < n; ++i)
            for (int b = 0; b < 4; ++b)
                bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(values[i]) >> (8 * b)));
        EXPECT_EQ(hash.GetHash(std::span<const int32_t>(values.data(), n)),
                  XXH32(bytes.data(), bytes.size(), 4))
            << n << " integers";
    }
    const int32_t xy[] = {-1, 0x12345678};
    const int32_t xyz[] = {-1, 0x12345678, 3};
    EXPECT_EQ(hash.GetHash(-1, 0x12345678), hash.GetHash(std::span<const int32_t>(xy)));
    EXPECT_EQ(hash.GetHash(-1, 0x12345678, 3), hash.GetHash(std::span<const int32_t>(xyz)));
    EXPECT_NE(XXHash(5).GetHash(7), hash.GetHash(7));
}

TEST(WangHashTest, SeedIsMixedAndArraysChainFromIt) {
    // Reference values worked out independently from the definition of the mix.
    EXPECT_EQ(WangMix(0), 0xC0A9496Au);
    EXPECT_EQ(WangMix(1), 0x27922C9Du);
    EXPECT_EQ(WangMix(0xDEADBEEFu), 0x572E7C2Du);
    // The constructor mixes the seed before storing it, so seed 0 becomes WangMix(0) and hashing 0
    // mixes that once more.
    EXPECT_EQ(WangHash(0).GetHash(0), WangMix(WangMix(0)));
    // This form leaves the seed out: the result for 5 is the same for a hash seeded with 9 or
    // anything else.
    EXPECT_EQ(WangHash(9).GetHashOfInt(5), WangMix(5));
    const int32_t data[] = {1, 2};
    const WangHash wang(9);
    // The running hash starts at the stored seed; a value is XORed in and the result mixed, so the
    // order of the elements matters.
    EXPECT_EQ(wang.GetHash(std::span<const int32_t>(data)), WangMix(WangMix(wang.seed ^ 1u) ^ 2u));
    EXPECT_EQ(wang.GetHash(1, 2), wang.GetHash(std::span<const int32_t>(data)));

    const WangDoubleHash twice(9);
    // The double variant applies the mix twice at each step, for the seed as well as for the
    // values.
    EXPECT_EQ(twice.seed, WangMix(WangMix(9)));
    EXPECT_EQ(twice.GetHash(5), WangMix(WangMix(5u ^ twice.seed)));
    EXPECT_EQ(twice.GetHash(std::span<const int32_t>(data)),
              WangMix(WangMix(WangMix(WangMix(twice.seed ^ 1u)) ^ 2u)));
}

TEST(PcgHashTest, MatchesReferenceValuesAndArrayForms) {
    const PcgHash pcg;
    EXPECT_EQ(pcg.GetHash(0, 0), 0xFF4C67CAu);
    EXPECT_EQ(pcg.GetHash(1, 0), 0x4F1626A0u);
    EXPECT_EQ(pcg.GetHash(-5, 123456), 0x8EF82514u);
    EXPECT_EQ(pcg.GetHash(1), pcg.GetHash(1, 0));
    const int32_t one[] = {1};
    const int32_t three[] = {-5, 123456, 99};
    EXPECT_EQ(pcg.GetHash(std::span<const int32_t>(one)), pcg.GetHash(1, 0));
    // The array form reads just the first two elements, so 99 has no effect here, whereas the
    // three-argument form below does depend on its third value.
    EXPECT_EQ(pcg.GetHash(std::span<const int32_t>(three)), pcg.GetHash(-5, 123456));
    EXPECT_NE(pcg.GetHash(-5, 123456, 99), pcg.GetHash(-5, 123456, 98));
    EXPECT_THROW(pcg.GetHash(std::span<const int32_t>()), std::invalid_argument);
}

TEST(XorShiftTest, FirstValuesAndZeroSeed) {
    XorShift rng(1);
    // The expected value follows from shifts by 13, 17 and 5: 1 becomes 8193, the right shift adds
    // nothing, and 8193 ^ (8193 << 5) is 270369.
    EXPECT_EQ(rng.Next(), 270369u);
    EXPECT_EQ(rng.state, 270369u);
    EXPECT_EQ(rng.Next(), 67634689u);
    XorShift zero(0);
    // Zero is a fixed point of xorshift: shifting and XORing zero gives zero, so the generator
    // never leaves it.
    EXPECT_EQ(zero.Next(), 0u);
    EXPECT_EQ(zero.Next(), 0u);
}

TEST(RandomNumberGeneratorTest, ConversionsStayInRange) {
    XorShift rng(2463534242u);
    // An empty range returns its minimum; a plain remainder would divide by zero here.
    EXPECT_EQ(rng.Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        const float v = rng.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const int up = rng.Range(-3, 4);
        ASSERT_GE(up, -3);
        // The integer upper bound is exclusive, while the float range below may return its
        // maximum.
        ASSERT_LT(up, 4);
        // A reversed range counts upwards from min: min + [0, |max - min| - 1].
        const int down = rng.Range(10, 7);
        ASSERT_GE(down, 10);
        ASSERT_LT(down, 13);
        const float f = rng.Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
    }
    // Range is exactly min + Next() % span on the same sequence.
    XorShift a(7), b(7);
    EXPECT_EQ(a.Range(100, 1100), 100 + static_cast<int>(b.Next() % 1000u));
    // The full 32-bit span does not overflow.
    XorShift c(7), d(7);
    // The span is 4294967295, too large for a signed 32-bit integer, so the expected value is
    // worked out in 64 bits and narrowed at the end.
    EXPECT_EQ(c.Range(-2147483647 - 1, 2147483647),
              static_cast<int32_t>(static_cast<int64_t>(d.Next()) % 4294967295LL - 2147483648LL));
}

TEST(PerlinTest, ReferenceValueLatticeZerosAndFbm) {
    // Ken Perlin's published check value of the reference implementation.
    EXPECT_NEAR(Perlin::Noise(3.14f, 42.0f, 7.0f), 0.136919958784, 1e-5);
    EXPECT_EQ(Perlin::perm.size(), 257u);
    // The extra entry repeats the first, so a look-up one past index 255 needs no wrap.
    EXPECT_EQ(Perlin::perm[256], Perlin::perm[0]);
    std::vector<bool> seen(256);
    for (int i = 0; i < 256; ++i) seen[Perlin::perm[i]] = true;
    // With 256 entries, all 256 flags can be set only if no value repeats, which proves the table
    // is a permutation.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 256);

    // Gradient noise is zero at integer coordinates. The steps run from -3 to 286, covering
    // negative cells and the wrap past 256.
    for (int x = -3; x <= 300; x += 17)
        for (int y = -2; y <= 5; ++y) {
            EXPECT_EQ(Perlin::Noise(float(x), float(y), float(x - y)), 0.0f);
            EXPECT_EQ(Perlin::Noise(float(x), float(y)), 0.0f);
            EXPECT_EQ(Perlin::Noise(float(y)), 0.0f);
        }
    float lo = 0, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        // The samples run from -20 to about 48.5 in steps that rarely meet an integer, where the
        // noise would vanish.
        const float t = i * 0.0137f - 20.0f;
        for (float n :
             {Perlin::Noise(t), Perlin::Noise(t, 1.3f * t), Perlin::Noise(glm::vec3(t, -t, 0.5f * t))}) {
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
    }
    EXPECT_GE(lo, -1.05f);
    EXPECT_LE(hi, 1.05f);
    EXPECT_LT(lo, -0.3f);  // not a flat field
    EXPECT_GT(hi, 0.3f);
    EXPECT_EQ(Perlin::Noise(glm::vec2(0.3f, 0.7f)), Perlin::Noise(0.3f, 0.7f));

    const glm::vec3 p(0.3f, 1.7f, -2.2f);
    EXPECT_EQ(Perlin::Fbm(p, 0), 0.0f);
    EXPECT_EQ(Perlin::Fbm(p, -2), 0.0f);
    // Octaves halve the amplitude and double the frequency, starting at 0.5, and the sum is not
    // normalised: two octaves weigh 0.75 in total.
    EXPECT_FLOAT_EQ(Perlin::Fbm(p, 2), 0.5f * Perlin::Noise(p) + 0.25f * Perlin::Noise(p * 2.0f));
    EXPECT_FLOAT_EQ(Perlin::Fbm(0.3f, 1), 0.5f * Perlin::Noise(0.3f));
    EXPECT_FLOAT_EQ(Perlin::Fbm(glm::vec2(0.3f, 0.9f), 1), 0.5f * Perlin::Noise(0.3f, 0.9f));
}

}  // namespace
