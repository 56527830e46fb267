/*
 * Checks an integer that is held in memory as a key and a masked word, and the rules that choose
 * between a local and a remote value when merging. The integer tests read and overwrite the
 * object's raw bytes through a struct of the same size. The merger tests pass both values and both
 * versions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

#include "common/storage/Merger.h"
#include "common/storage/SecureInt.h"

namespace Corvane::Common {
namespace {

// The field order has to follow that of SecureInt, since the bytes are copied straight across.
struct Words {
    int32_t key;
    int32_t masked;
};

Words Raw(const SecureInt& s) {
    static_assert(sizeof(SecureInt) == sizeof(Words));
    Words w;
    std::memcpy(&w, &s, sizeof w);
    return w;
}

TEST(SecureIntTest, ValueIsHeldMaskedWithAFreshKeyPerInstance) {
    std::set<int32_t> keys;
    int plainInMemory = 0;
    for (int i = 0; i < 64; ++i) {
        const SecureInt coins(1000);
        const Words w = Raw(coins);
        EXPECT_GE(w.key, 0);
        EXPECT_EQ(w.key ^ w.masked, 1000);
        EXPECT_EQ(coins.Value(), 1000);
        keys.insert(w.key);
        // The masked word equals 1000 only when the key is 0, so one chance hit is tolerated
        // below.
        plainInMemory += w.masked == 1000;
    }
    EXPECT_GT(keys.size(), 60u);
    EXPECT_LE(plainInMemory, 1);

    SecureInt later;
    later.SetValue(-42);
    EXPECT_EQ(later.Value(), -42);
    EXPECT_EQ(static_cast<int32_t>(later), -42);
    EXPECT_EQ(later.ToString(), "-42");
}

TEST(SecureIntTest, TamperingWithTheMaskedWordChangesTheValue) {
    SecureInt coins(1000);
    Words w = Raw(coins);
    w.masked ^= 0x10;  // what a memory editor flipping a bit does
    std::memcpy(static_cast<void*>(&coins), &w, sizeof w);
    // A flipped bit passes straight through the XOR: 1000 ^ 16 is 1016.
    EXPECT_EQ(coins.Value(), 1000 ^ 0x10);
    // Writing the plain value over the masked word does not give that value back.
    w.masked = 5000;
    std::memcpy(static_cast<void*>(&coins), &w, sizeof w);
    EXPECT_EQ(coins.Value(), 5000 ^ w.key);
}

TEST(SecureIntTest, ArithmeticMakesNewInstancesAndWraps) {
    const SecureInt a(2147483647);
    const SecureInt sum = a + 1;
    // The sum wraps to the smallest value, where plain signed addition would be undefined
    // behaviour.
    EXPECT_EQ(sum.Value(), -2147483647 - 1);
    EXPECT_EQ((SecureInt(-2147483647 - 1) - 1).Value(), 2147483647);
    EXPECT_EQ((SecureInt(100) - 30 + 5).Value(), 75);
    EXPECT_EQ(a.Value(), 2147483647);
}

TEST(MergerTest, DefaultPrefersNewerMaxPrefersLarger) {
    const DefaultMerger byVersion;
    const MaxMerger byMax;
    EXPECT_EQ(byVersion.MergeInt(1, 2, 3, 4), 2);
    // Equal versions keep the local value; the remote one wins only when its version is higher.
    EXPECT_EQ(byVersion.MergeInt(1, 2, 4, 4), 1);
    EXPECT_EQ(byVersion.MergeFloat(1.0f, 2.0f, 5, 4), 1.0f);
    EXPECT_EQ(byVersion.MergeString("local", "remote", 0, 1), "remote");
    EXPECT_EQ(byMax.MergeInt(7, 2, 0, 9), 7);
    EXPECT_EQ(byMax.MergeInt(2, 7, 9, 0), 7);
    // -0.0f and 0.0f compare equal, so only the sign bit can tell which one was returned.
    EXPECT_TRUE(std::signbit(byMax.MergeFloat(-0.0f, 0.0f, 0, 0)));  // a tie keeps the local value
    EXPECT_EQ(byMax.MergeString("local", "remote", 2, 1), "local");
    const IMerger& asInterface = byMax;
    EXPECT_EQ(asInterface.MergeInt(1, 3, 0, 0), 3);
}

}  // namespace
}  // namespace Corvane::Common
