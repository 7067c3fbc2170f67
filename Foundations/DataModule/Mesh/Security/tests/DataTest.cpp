#include "Security/Base64.h"
#include "Security/Data.h"

#include <gtest/gtest.h>

#include <string>

using Security::Data;

namespace {

Data Bytes(const std::string& text) {
    return Data(text);
}

TEST(SecurityData, Base64MatchesTheStandardVectorsBothWays) {
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(Bytes(c.plain).ToBase64(), c.encoded);
        if (*c.encoded != '\0') {
            Data decoded;
            EXPECT_TRUE(decoded.FromBase64(c.encoded));
            EXPECT_EQ(decoded.ToString(), c.plain);
        }
    }
    // Every byte value survives the trip.
    std::string all;
    for (int i = 0; i < 256; ++i) {
        all += static_cast<char>(i);
    }
    Data decoded;
    ASSERT_TRUE(decoded.FromBase64(Bytes(all).ToBase64()));
    EXPECT_EQ(decoded.ToString(), all);
}

TEST(SecurityData, Base64DecodingStopsAtPaddingOrAStrayCharacter) {
    const struct {
        const char* text;
        bool result;
        std::string decoded;
    } cases[] = {
        {"Zm9vYmFy", true, "foobar"},
        {"Zm9v YmFy", true, "foo"},    // a blank is outside the alphabet
        {"Zm9v\nYmFy", true, "foo"},   // so is a line break
        {"Zm9=YmFy", true, "fo"},      // the first "=" ends the text
        {"Zm9vY", true, "foo"},        // a last group of one character gives nothing
        {"Zm9vYm", true, "foob"},      // of two characters one byte
        {"Zm9vYmF", true, "fooba"},    // of three characters two bytes
        {"*Zm9v", false, ""},          // nothing decodable before the stray character
        {"=", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Data data(Bytes("previous"));
        EXPECT_EQ(data.FromBase64(c.text), c.result);
        EXPECT_EQ(data.ToString(), c.decoded);
    }
}

// The decoder stops early; the check that comes before it must see the whole text.
TEST(SecurityData, Base64WellFormedTextsAreDigitsWithAtMostTwoPaddings) {
    const struct {
        const char* text;
        bool wellFormed;
    } cases[] = {
        {"Zm9vYmFy", true}, {"Zm9vYg==", true}, {"Zm9vYmE=", true}, {"+/09", true},
        {"Zm9v YmFy", false}, {"Zm9v\nYmFy", false}, {"Zm9=YmFy", false}, {"Zm9vY===", false},
        {"", false}, {"==", false}, {"Zm9v\xC4", false}, {"Zm-_", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Security::Base64::IsWellFormed(c.text), c.wellFormed);
    }
}

TEST(SecurityData, Base64OfAnEmptyTextLeavesTheBufferAlone) {
    Data data(Bytes("kept"));
    EXPECT_FALSE(data.FromBase64(""));
    EXPECT_EQ(data.ToString(), "kept");
    EXPECT_EQ(Data().ToBase64(), "");
}

TEST(SecurityData, CompressionRoundTripsAndRefusesEmptyOrDamagedInput) {
    std::string plain;
    for (int i = 0; i < 5000; ++i) {
        plain += "mesh payload " + std::to_string(i % 17) + '\0';
    }
    Data data(plain);
    ASSERT_TRUE(data.Compress());
    EXPECT_LT(data.GetLength(), plain.size());
    const std::string compressed = data.ToString();
    ASSERT_TRUE(data.Uncompress());
    EXPECT_EQ(data.ToString(), plain);

    Data empty;
    EXPECT_FALSE(empty.Compress());
    EXPECT_FALSE(empty.Uncompress());

    // A cut stream and a stream whose header declares far more than it can describe are refused and
    // leave the content as it was.
    const std::string cut = compressed.substr(0, compressed.size() / 2);
    const std::string lying = std::string("\xff\xff\xff\xff\x0f", 5) + "\x00x";
    for (const std::string& bad : {cut, lying, std::string("\x05", 1)}) {
        Data damaged(bad);
        EXPECT_FALSE(damaged.Uncompress());
        EXPECT_EQ(damaged.ToString(), bad);
    }
}

TEST(SecurityData, SplitCutsAtThePositionOrChangesNothingPastTheEnd) {
    const Data data(Bytes("abcdef"));
    const struct {
        std::size_t position;
        const char* head;
        const char* tail;
    } cases[] = {{0, "", "abcdef"}, {2, "ab", "cdef"}, {6, "abcdef", ""}, {7, "old head", "old tail"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        Data head(Bytes("old head"));
        Data tail(Bytes("old tail"));
        data.Split(head, tail, c.position);
        EXPECT_EQ(head.ToString(), c.head);
        EXPECT_EQ(tail.ToString(), c.tail);
    }
}

TEST(SecurityData, DifferenceCountsLengthAndDifferingBytes) {
    const struct {
        const char* a;
        const char* b;
        std::size_t difference;
    } cases[] = {{"abc", "abc", 0}, {"abc", "abd", 1}, {"abc", "ab", 1}, {"abc", "xbcd", 2}, {"", "", 0}, {"", "ab", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(Data::Difference(Bytes(c.a), Bytes(c.b)), c.difference);
        EXPECT_EQ(Data::Difference(Bytes(c.b), Bytes(c.a)), c.difference);
    }
}

TEST(SecurityData, ChecksumIsTheStandardCrc32) {
    EXPECT_EQ(Data().Checksum(), 0u);
    EXPECT_EQ(Bytes("123456789").Checksum(), 0xCBF43926u);
}

TEST(SecurityData, WipingKeepsTheLengthAndReplacesTheBytes) {
    const std::string secret(64, 'S');
    Data data(secret);
    data.Wipe();
    EXPECT_EQ(data.GetLength(), secret.size());
    EXPECT_GT(Data::Difference(data, Data(secret)), 32u);
    data.Clear();
    EXPECT_TRUE(data.IsEmpty());
    data.SetRandom(16);
    EXPECT_EQ(data.GetLength(), 16u);
    // Two random buffers of 32 bytes practically never agree.
    EXPECT_GT(Data::Difference(Data(std::size_t{32}), Data(std::size_t{32})), 0u);
}

TEST(SecurityData, CopiesAppendsAndFixedSizeCopies) {
    Data a(Bytes("ab"));
    a += a;
    EXPECT_EQ(a.ToString(), "abab");
    a = a; // assignment to itself keeps the content
    EXPECT_EQ(a.ToString(), "abab");
    EXPECT_EQ((a + Bytes("c")).ToString(), "ababc");
    EXPECT_EQ(Bytes("xyz").Reversed().ToString(), "zyx");

    Data range(Bytes("kept"));
    range.AssignRange("0123456789", 8, 3);
    EXPECT_EQ(range.ToString(), "kept");
    range.AssignRange("0123456789", 7, 3);
    EXPECT_EQ(range.ToString(), "789");

    const char eight[] = "12345678";
    Data fixed;
    fixed.AssignFixed8(eight);
    EXPECT_EQ(fixed.ToString(), "12345678");
    char out[9] = "--------";
    Bytes("abc").CopyToFixed8(out);
    EXPECT_STREQ(out, "abc-----");
}

} // namespace
