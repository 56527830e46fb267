/*
 * Checks the text format of stored data and the scrambling around it. A StoredValue is written as
 * pure ASCII JSON, combined by XOR with a key derived from the caller's key, and read back by the
 * reverse steps. The JSON tests pin the exact text and the reader's type choices; the Util tests
 * pin the key handling, the byte layout and the failures. Stored files depend on these forms, so a
 * changed expectation here means a changed format.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/storage/StorageJson.h"
#include "common/storage/Util.h"

namespace Corvane::Common {
namespace {

StoredValue Text(std::string s) {
    return StoredValue{std::move(s)};
}

TEST(StorageJsonTest, StringsAreEscapedToPureAscii) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"plain / text ~", R"("plain / text ~")"},
        {"q\"b\\", R"("q\"b\\")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
        {std::string("a\0b", 3), R"("a\u0000b")"},
        {"\xc3\xa9", R"("\u00e9")"},                                          // é
        {"\xe2\x82\xac", R"("\u20ac")"},                                      // €
        {"\xf0\x9f\x98\x80", R"("\ud83d\ude00")"},                            // U+1F600 as a surrogate pair
        {"\xff|\xc3|\xe0\x80\x80", R"("\ufffd|\ufffd|\ufffd\ufffd\ufffd")"},  // malformed UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(WriteJson(Text(c.in)), c.out) << c.out;
}

TEST(StorageJsonTest, NumbersAndContainers) {
    struct Case {
        StoredValue value;
        std::string out;
    };
    // The smallest 64-bit value is spelled as a subtraction because 9223372036854775808 does not
    // fit a signed literal. Whole floats lose their decimal point, so 2.0 is written as "2", which
    // the reader returns as an integer.
    const Case cases[] = {
        {StoredValue{int32_t{-5}}, "-5"},
        {StoredValue{int64_t{-9223372036854775807LL - 1}}, "-9223372036854775808"},
        {StoredValue{0.1f}, "0.1"},  // shortest form of the float, not of the double it widens to
        {StoredValue{3.0f}, "3"},    // whole numbers have no decimal point
        {StoredValue{-2.5f}, "-2.5"},
        {StoredValue{16777216.0f}, "16777216"},
        {StoredValue{1e20f}, "1e+20"},
        {StoredValue{1.17549435e-38f}, "1.1754944e-38"},
        {StoredValue{std::numeric_limits<float>::quiet_NaN()}, "null"},  // JSON has no NaN or infinity
        {StoredValue{-std::numeric_limits<float>::infinity()}, "null"},
        {StoredValue{0.1}, "0.1"},
        {StoredValue{2.0}, "2"},
        {StoredValue{true}, "true"},
        {StoredValue{}, "null"},
        {StoredValue{std::make_shared<StringList>(StringList{"b", "a"})}, R"(["b","a"])"},
        {StoredValue{
             std::make_shared<ValueList>(ValueList{StoredValue{int64_t{1}}, Text("x"), StoredValue{}})},
         R"([1,"x",null])"},
        {StoredValue{std::make_shared<ValueMap>(ValueMap{{"z", StoredValue{false}}, {"a\n", Text("")}})},
         R"({"z":false,"a\n":""})"},  // members in insertion order
    };
    for (const Case& c : cases) EXPECT_EQ(WriteJson(c.value), c.out) << c.out;
}

TEST(StorageJsonTest, ReaderNumberRules) {
    // value() throws if the text is rejected. The returned temporary lives to the end of the full
    // expression, so the pointer from As() may be dereferenced there but not kept.
    auto read = [](const char* text) { return ReadJson(text).value(); };
    EXPECT_EQ(*read("5").As<int64_t>(), 5);
    // Minus zero without a point or exponent is an integer, so its sign is lost.
    EXPECT_EQ(*read("-0").As<int64_t>(), 0);
    EXPECT_EQ(*read("9223372036854775807").As<int64_t>(), 9223372036854775807LL);
    EXPECT_EQ(*read("9223372036854775808").As<double>(), 9223372036854775808.0);  // too big for 64 bits
    // A decimal point or an exponent makes the number a double, even when its value is whole.
    EXPECT_EQ(*read("5.0").As<double>(), 5.0);
    EXPECT_EQ(*read("1e3").As<double>(), 1000.0);
    EXPECT_EQ(*read(R"("\u00e9\ud83d\ude00")").As<std::string>(), "\xc3\xa9\xf0\x9f\x98\x80");

    // `doc` must stay alive, as `map` and `list` are references into it.
    const StoredValue doc = read(R"({"a":[1,"x",null,{"b":true}]})");
    const auto& map = **doc.As<std::shared_ptr<ValueMap>>();
    const auto& list = **FindMember(map, "a")->As<std::shared_ptr<ValueList>>();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(list[2].Is<std::monostate>());
    EXPECT_TRUE(*FindMember(**list[3].As<std::shared_ptr<ValueMap>>(), "b")->As<bool>());

    // The reader is strict: empty or cut-off text, trailing characters, a trailing comma, NaN,
    // single quotes and invalid UTF-8 are all refused. The writer, by contrast, replaces invalid
    // UTF-8.
    for (const char* bad : {"", "{", "{\"a\":1}x", "[1,]", "NaN", "{'a':1}", "\"\xff\""})
        EXPECT_FALSE(ReadJson(bad).has_value()) << bad;
}

TEST(UtilTest, XorCyclesTheKeyAndUndoesItself) {
    // The two-byte key alternates: 'A' (0x41) ^ 1 and 'B' (0x42) ^ 2 both give '@' (0x40), then
    // 'C' ^ 1 gives 'B', 'D' ^ 2 gives 'F' and 'E' ^ 1 gives 'D'.
    EXPECT_EQ(Util::XOREncryptOrDecrypt("ABCDE", std::string("\x01\x02", 2)), "@@BFD");
    const std::string text = "{\"__storage\":{}}";
    EXPECT_EQ(Util::XOREncryptOrDecrypt(Util::XOREncryptOrDecrypt(text, "k3y"), "k3y"), text);
    EXPECT_EQ(Util::XOREncryptOrDecrypt("", "k"), "");
    // An empty key has nothing to cycle through, so it throws rather than returning the text
    // unchanged.
    EXPECT_THROW(Util::XOREncryptOrDecrypt("abc", ""), std::invalid_argument);
}

TEST(UtilTest, EffectiveKeyMixesTheBuildSettings) {
    const std::string_view key = BB_STORAGE_KEY;
    const std::string_view mix = BB_KEY_MIX;
    const std::string effective = Util::EffectiveKey(key);
    ASSERT_EQ(effective.size(), 8u);
    for (size_t i = 0; i < effective.size(); ++i) {
        // The mix repeats every three characters, so the eight key positions use mix indices 0 1 2
        // 0 1 2 0 1.
        EXPECT_EQ(effective[i], static_cast<char>(key[i] ^ mix[i % 3]));
        // A key below 128 keeps ASCII text below 128 after the XOR, which the round trip test
        // relies on.
        EXPECT_LT(static_cast<unsigned char>(effective[i]), 128);
    }
}

TEST(UtilTest, SerializeAndEncryptRoundTripAndFailures) {
    const StoredValue doc{
        std::make_shared<ValueMap>(ValueMap{{"k", Text("v\xc3\xa9")}, {"n", StoredValue{int32_t{7}}}})};
    const std::string data = Util::SerializeAndEncrypt(doc, "abcdefgh");
    const std::string json = WriteJson(doc);
    ASSERT_EQ(data.size(), json.size());  // one byte per document character
    for (size_t i = 0; i < data.size(); ++i) {
        EXPECT_LT(static_cast<unsigned char>(data[i]), 128);
        EXPECT_EQ(data[i] ^ json[i], Util::EffectiveKey("abcdefgh")[i % 8]);
    }
    const std::optional<StoredValue> back = Util::DeserializeAndDecrypt(data, "abcdefgh");
    ASSERT_TRUE(back.has_value());
    const auto& map = **back->As<std::shared_ptr<ValueMap>>();
    EXPECT_EQ(*FindMember(map, "k")->As<std::string>(), "v\xc3\xa9");
    // Written from an int32_t but read back as int64_t: JSON text does not keep the width.
    EXPECT_EQ(*FindMember(map, "n")->As<int64_t>(), 7);

    EXPECT_FALSE(Util::DeserializeAndDecrypt("", "abcdefgh").has_value());
    // 'h' ^ 'X' is 0x30, so every eighth byte decodes wrongly. At index 15 the quote that opens
    // "n" turns into the control byte 0x12, and the parse fails.
    EXPECT_FALSE(Util::DeserializeAndDecrypt(data, "abcdefgX").has_value());
    // Losing the last byte removes the closing brace, so a truncated document is refused as a
    // whole.
    EXPECT_FALSE(Util::DeserializeAndDecrypt(data.substr(0, data.size() - 1), "abcdefgh").has_value());
}

TEST(UtilTest, Md5AndBytes) {
    EXPECT_EQ(Util::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Util::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The hash is taken over the UTF-8 bytes, so é counts as two.
    EXPECT_EQ(Util::Md5Sum("Bastion \xc3\xa9"), "e8d67a7f001426f738ad1a9f9a0afe21");
    const std::vector<uint8_t> bytes = Util::ToBytes("\xc3\xa9!");
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xC3, 0xA9, '!'}));
    EXPECT_EQ(Util::FromBytes(bytes), "\xc3\xa9!");
}

}  // namespace
}  // namespace Corvane::Common
