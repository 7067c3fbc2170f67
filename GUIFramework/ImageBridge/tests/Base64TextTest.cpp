/*
 * Pins down the Base64 encoder and decoder with known texts, a 300-byte pattern that is wrapped in
 * several ways, and malformed input. Both functions report success as a bool and fill an output
 * argument, so the tests check the two together.
 */
#include "ImageBridge/Base64Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VantelGUIFramework::Utils;

namespace {

std::vector<unsigned char> Bytes(const std::string& text) {
    return std::vector<unsigned char>(text.begin(), text.end());
}

// The factor 7 is odd, so the first 256 bytes take every value once; 300 bytes therefore cover
// them all.
std::vector<unsigned char> Counting(size_t count) {
    std::vector<unsigned char> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    return bytes;
}

} // namespace

TEST(Base64Text, EncodesWithPaddingAndWithoutLineBreaks) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // One to four bytes cover two, one and no padding signs, and the start of a second group.
    const Case cases[] = {{"A", "QQ=="}, {"AB", "QUI="}, {"ABC", "QUJD"}, {"ABCD", "QUJDRA=="}};
    for (const Case& c : cases) {
        std::string text;
        EXPECT_TRUE(Base64Encode(Bytes(c.bytes), text));
        EXPECT_EQ(text, c.text);
    }
    std::string text = "kept";
    EXPECT_FALSE(Base64Encode({}, text));
    std::string long_;
    ASSERT_TRUE(Base64Encode(Counting(300), long_));
    // 300 bytes make 400 characters, long enough for a wrapping encoder to show itself.
    EXPECT_EQ(long_.find_first_of("\r\n"), std::string::npos);
}

TEST(Base64Text, DecodesTextWrappedByOtherWritersWhole) {
    const std::vector<unsigned char> original = Counting(300);
    std::string text;
    ASSERT_TRUE(Base64Encode(original, text));
    struct Case {
        const char* name;
        std::string separator;
        size_t every;
    };
    const Case cases[] = {{"CR LF every 76", "\r\n", 76}, {"LF every 64", "\n", 64}, {"blanks and tabs", " \t", 10},
                          {"a break inside every group", "\n", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string wrapped;
        // The separator also follows the last piece, so trailing blanks are covered too.
        for (size_t i = 0; i < text.size(); i += c.every)
            wrapped += text.substr(i, c.every) + c.separator;
        std::vector<unsigned char> decoded;
        ASSERT_TRUE(Base64Decode(wrapped, decoded));
        EXPECT_EQ(decoded, original);
    }
}

TEST(Base64Text, RefusesCharactersOutsideTheAlphabet) {
    // The set includes the signs of the URL-safe alphabet, a control character and bytes above
    // 127, which are negative where char is signed.
    for (const char* text : {"QUJD*REVG", "QUJD-REVG", "QUJD_REVG", "QU\x01JD", "QUJD\xC3\xA9"}) {
        SCOPED_TRACE(text);
        // Starts filled, so the test sees that a refusal clears old content.
        std::vector<unsigned char> decoded = {1, 2, 3};
        EXPECT_FALSE(Base64Decode(text, decoded));
        EXPECT_TRUE(decoded.empty());
    }
}

TEST(Base64Text, StopsAtThePaddingAndAnswersWhetherBytesCameOut) {
    struct Case {
        std::string text;
        bool decoded;
        std::string bytes;
    };
    // Text after the padding is ignored, missing padding is accepted, and input that yields no
    // bytes counts as a failure.
    const Case cases[] = {
        {"QUI=QUJD", true, "AB"}, {"QUJD\n", true, "ABC"}, {"QQ", true, "A"},
        {"", false, ""},          {"=QUJD", false, ""},    {" \r\n", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<unsigned char> decoded;
        EXPECT_EQ(Base64Decode(c.text, decoded), c.decoded);
        EXPECT_EQ(decoded, Bytes(c.bytes));
    }
}
