/*
 * Checks the text helpers of the trace log: letter case, numbers, code page conversion, encoding
 * tests and time texts. Two tests change state of the whole process, the C locale and the time
 * source, and put it back before they end so that later tests are not affected.
 */
#include "TraceLog/TextRoutines.h"

#include <gtest/gtest.h>

#include <clocale>
#include <regex>
#include <string>

#include "Win32/LocalTime.h"

using namespace TraceLog;

TEST(TextRoutines, CaseAndNumberTexts) {
    EXPECT_EQ(Capitalize("NXBUFFER2DTOOLS"), "Nxbuffer2dtools");
    EXPECT_EQ(Capitalize(""), "");
    EXPECT_EQ(ToUpper("aB1"), "AB1");
    EXPECT_EQ(IntToText(-42), "-42");
    EXPECT_EQ(IntToText(7, 3, '0'), "007");
}

// Log level names and file names compare alike on every machine: a Latin-1 locale, where the C
// library would turn the byte of an umlaut, leaves every byte but the ASCII letters as it is.
TEST(TextRoutines, CaseChangesTouchAsciiLettersOnlyWhateverTheLocale) {
    // Copied into a string, because a later setlocale call may overwrite the text its result
    // points to.
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, "de_DE.ISO-8859-1") == nullptr && std::setlocale(LC_CTYPE, "de_DE") == nullptr)
        GTEST_SKIP() << "no Latin-1 locale is installed";
    const std::string lower = ToLower("\xC4Z\xE4");
    const std::string upper = ToUpper("\xE4z\xC4");
    // The literal is split because B and C are hex digits and would otherwise be read as part of
    // the escape.
    const std::string capitalized = Capitalize("\xE4" "BC");
    std::setlocale(LC_CTYPE, previous.c_str());
    EXPECT_EQ(lower, "\xC4z\xE4");
    EXPECT_EQ(upper, "\xE4Z\xC4");
    EXPECT_EQ(capitalized, "\xE4" "bc");
}

TEST(TextRoutines, CodePageConversionsCopyOrFailAsAWhole) {
    std::string out = "stale";
    EXPECT_TRUE(ConvertCodePage("", out, 65001, 0));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(AnsiToUtf8("Zahnb\xC3\xBCrste", out));
    EXPECT_EQ(out, "Zahnb\xC3\xBCrste");
    EXPECT_FALSE(Utf8ToAnsi("bad\xFF", out));
    EXPECT_EQ(out, "");
    EXPECT_EQ(Utf8ToOemOrInput("bad\xFF"), "bad\xFF");
    // Equal code pages mean a plain copy, so even the invalid byte passes, unlike in the
    // conversion above.
    EXPECT_TRUE(ConvertIfDifferent("bad\xFF", out, 65001, 65001));
    EXPECT_EQ(out, "bad\xFF");
    EXPECT_TRUE(IsUtf8(""));
    EXPECT_TRUE(IsUtf8("\xE4\xB8\xAD"));
    EXPECT_FALSE(IsUtf8("\xE4\xB8"));
    EXPECT_TRUE(IsAscii("abc"));
    EXPECT_FALSE(IsAscii("\xC3\xBC"));
}

TEST(TextRoutines, TimeTextsFollowTheInstalledClock) {
    Platform::Win32::SetTimeSource([] { return std::time_t(1419242400); }); // 2014-12-22 10:00:00 UTC
    EXPECT_EQ(GetUtcTimestamp(), "2014-12-22T10:00:00Z");
    // The last digit of the day is left open, since a time zone far to the east may turn this
    // moment into the 23rd.
    EXPECT_TRUE(std::regex_match(GetDateText(), std::regex(R"(2014-12-2\d)")));
    EXPECT_TRUE(std::regex_match(GetDateTimeText(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
    Platform::Win32::SetTimeSource(nullptr);
    EXPECT_NE(GetUtcTimestamp(), "2014-12-22T10:00:00Z");
}
