/*
 * Drives DateTimeDataType and date_time through reading, writing, normalising and the current
 * time, and StringToNumber on its own. Reading goes text to FromString to GetValue, writing goes
 * SetValue to ToString, and the round-trip tests join the two. Reading is looser than writing: a
 * day such as 31 February can be read in, but its date is not written out. The clock test replaces
 * a process-wide time source and has to put it back before other code asks for the time.
 */
#include <gtest/gtest.h>

#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/StringToNumber.h"
#include "Win32/LocalTime.h"

using namespace Orvane::DataModule;

namespace {
DateTimeDataType At(int y, int mo, int d, int h, int mi, int s) {
    return DateTimeDataType(date_time(y, mo, d, h, mi, s));
}
} // namespace

// A text replaces just the parts it holds, so the date "20141222" leaves 08:09:10, fraction 7 and
// offset 100 as they were. "101530." has a point but no digits after it and keeps the old fraction
// too. "1015" is refused because seconds are missing, and month 13 and hour 24 are out of range.
TEST(DateTime, ReadsDicomTexts) {
    struct Case {
        const char* text;
        DateTimeKind kind;
        bool ok;
        date_time expected; // from a start of 2000-01-01 08:09:10, fraction 7, offset +100
        uint32_t fraction;
        int16_t offset;
    };
    const Case cases[] = {
        {"20141222", DateTimeKind::Date, true, date_time(2014, 12, 22, 8, 9, 10), 7, 100},
        {"2014.12.22", DateTimeKind::Date, true, date_time(2014, 12, 22, 8, 9, 10), 7, 100},
        {"101530", DateTimeKind::Time, true, date_time(2000, 1, 1, 10, 15, 30), 7, 100},
        {"10:15:30", DateTimeKind::Time, true, date_time(2000, 1, 1, 10, 15, 30), 7, 100},
        {"101530.000500", DateTimeKind::Time, true, date_time(2000, 1, 1, 10, 15, 30), 500, 100},
        {"101530.5", DateTimeKind::Time, true, date_time(2000, 1, 1, 10, 15, 30), 500000, 100},
        {"101530.", DateTimeKind::Time, true, date_time(2000, 1, 1, 10, 15, 30), 7, 100},
        {"1015", DateTimeKind::Time, false, date_time(2000, 1, 1, 8, 9, 10), 7, 100},
        {"20141222101530.000500-0530", DateTimeKind::DateTime, true, date_time(2014, 12, 22, 10, 15, 30), 500,
         -530},
        {"20141222101530", DateTimeKind::DateTime, true, date_time(2014, 12, 22, 10, 15, 30), 7, 100},
        {"20141222", DateTimeKind::DateTime, true, date_time(2014, 12, 22, 8, 9, 10), 7, 100},
        {"20141322", DateTimeKind::Date, false, date_time(2000, 1, 1, 8, 9, 10), 7, 100},
        {"20140231", DateTimeKind::Date, true, date_time(2014, 2, 31, 8, 9, 10), 7, 100},
        {"2014122", DateTimeKind::Date, false, date_time(2000, 1, 1, 8, 9, 10), 7, 100},
        {"20141222241530", DateTimeKind::DateTime, false, date_time(2000, 1, 1, 8, 9, 10), 7, 100},
    };
    for (const Case& c : cases) {
        // Each part of the start value is non-zero and differs from what the texts hold, so a part
        // that is wrongly reset or overwritten shows up in the comparison.
        date_time start(2000, 1, 1, 8, 9, 10);
        start.SetFraction(7);
        start.SetOffset(100);
        DateTimeDataType value(start);
        // EXPECT lets the case go on after a mismatch, and the refused texts need the comparison
        // below as well: a failed read must leave the whole start value in place, without a
        // half-applied date.
        EXPECT_EQ(value.FromString(c.text, c.kind), c.ok) << c.text;
        date_time expected = c.expected;
        expected.SetFraction(c.fraction);
        expected.SetOffset(c.offset);
        EXPECT_TRUE(value.GetValue() == expected) << c.text << " gave " << value.ToString();
    }
}

TEST(DateTime, AFailedReadLeavesANullValueNull) {
    DateTimeDataType value;
    EXPECT_FALSE(value.FromString("20141322", DateTimeKind::Date));
    EXPECT_TRUE(value.IsNull());
    EXPECT_TRUE(DateTimeDataType(std::string("garbage")).IsNull());
}

// The kind chooses the parts written. A full DateTime adds the fraction and offset when they are
// set, Time adds the fraction but no offset, and Date has neither.
TEST(DateTime, WritesDicomTexts) {
    DateTimeDataType value = At(2014, 12, 22, 10, 15, 30);
    date_time withParts = value.GetValue();
    withParts.SetFraction(500);
    withParts.SetOffset(-530);
    value.SetValue(withParts);
    EXPECT_EQ(value.ToString(), "20141222101530.000500-0530");
    EXPECT_EQ(value.ToString(DateTimeKind::Time), "101530.000500");
    EXPECT_EQ(value.ToString(DateTimeKind::Date), "20141222");
    // A kind outside the enumeration falls back to the plain 14 digits, dropping the fraction 500
    // and the offset -530 that the value still holds.
    EXPECT_EQ(value.ToString(static_cast<DateTimeKind>(9)), "20141222101530");
    EXPECT_EQ(At(2014, 12, 22, 10, 15, 30).ToString(), "20141222101530");
    EXPECT_EQ(At(5, 1, 2, 0, 0, 0).ToString(DateTimeKind::Date), "00050102"); // four year digits

    // A null value is written as the start of 1900, so the text alone cannot tell null from a real
    // 1900-01-01; callers have to ask IsNull.
    DateTimeDataType empty;
    EXPECT_EQ(empty.ToString(DateTimeKind::Date), "19000101");
    EXPECT_EQ(empty.ToDisplayString(), "1900-01-01 @ 00:00:00");
}

TEST(DateTime, ADateTimeWithFractionAndOffsetRoundTrips) {
    const std::string text = "20141222101530.123456+0100";
    // 14 digits of date and time, a point, 6 fraction digits and 5 characters of offset make 26.
    ASSERT_EQ(text.size(), 26u);
    DateTimeDataType value;
    ASSERT_TRUE(value.FromString(text));
    EXPECT_EQ(value.ToString(), text);
    DateTimeDataType again;
    ASSERT_TRUE(again.FromString(value.ToString()));
    EXPECT_TRUE(again.GetValue() == value.GetValue());
}

// Fraction digits are decimal places of a second, not a plain count: "5" means 500000 millionths
// and "123" means 123000. Writing pads to six digits, so the text may grow while the value stays
// the same. The offset is kept as a signed hhmm number, "-0530" as -530, and can follow the
// seconds directly when there is no fraction.
TEST(DateTime, ShortFractionsAndOffsetsWithoutFractionSurviveARoundTrip) {
    struct Case {
        const char* text;
        DateTimeKind kind;
        uint32_t fraction;
        int16_t offset;
        const char* written;
    };
    const Case cases[] = {
        {"101530.5", DateTimeKind::Time, 500000, 0, "101530.500000"},
        {"10:15:30.123", DateTimeKind::Time, 123000, 0, "101530.123000"},
        {"20141222101530.5+0100", DateTimeKind::DateTime, 500000, 100, "20141222101530.500000+0100"},
        {"20141222101530.123-0530", DateTimeKind::DateTime, 123000, -530, "20141222101530.123000-0530"},
        {"20141222101530-0530", DateTimeKind::DateTime, 0, -530, "20141222101530-0530"},
    };
    for (const Case& c : cases) {
        DateTimeDataType value(date_time(2000, 1, 1, 0, 0, 0));
        ASSERT_TRUE(value.FromString(c.text, c.kind)) << c.text;
        EXPECT_EQ(value.GetValue().GetFraction(), c.fraction) << c.text;
        EXPECT_EQ(value.GetValue().GetOffset(), c.offset) << c.text;
        EXPECT_EQ(value.ToString(c.kind), c.written) << c.text;
    }
}

// The calendar check sits in the writer. A value read from 31 February is not null, yet its Date
// and DateTime texts are empty, while the Time text is unaffected. The leap rule covers centuries:
// 1900 divides by 100 but not by 400, so 29 February is refused, whereas 2000 divides by 400 and
// has that day.
TEST(DateTime, DaysTheCalendarDoesNotHaveAreNeverWritten) {
    DateTimeDataType value;
    ASSERT_TRUE(value.FromString("20140231", DateTimeKind::Date)); // read as any month takes 31 days
    EXPECT_FALSE(value.IsNull());
    EXPECT_EQ(value.ToString(DateTimeKind::Date), "");
    EXPECT_EQ(value.ToString(), "");
    EXPECT_EQ(value.ToString(DateTimeKind::Time), "000000");
    EXPECT_EQ(At(2016, 2, 29, 0, 0, 0).ToString(DateTimeKind::Date), "20160229");
    EXPECT_EQ(At(1900, 2, 29, 0, 0, 0).ToString(DateTimeKind::Date), "");
    EXPECT_EQ(At(2000, 2, 29, 0, 0, 0).ToString(DateTimeKind::Date), "20000229");
}

TEST(DateTime, FractionsBeyondASecondCarryIntoTheTime) {
    date_time value(2014, 12, 22, 10, 15, 30);
    // 2500000 millionths are 2 whole seconds and 500000 left over, so second 30 becomes 32 and the
    // stored fraction stays below one million.
    value.SetFraction(2500000);
    EXPECT_EQ(value.Second(), 32);
    EXPECT_EQ(value.GetFraction(), 500000u);
}

TEST(DateTime, NowComesFromTheClock) {
    Platform::Win32::SetTimeSource([] { return std::time_t(1419243330); }); // 2014-12-22 10:15:30 UTC
    const date_time now = date_time::Now();
    const date_time today = date_time::Today();
    // The source is reset before the ASSERT below, which would leave the test early on failure and
    // let the fixed time leak into later tests.
    Platform::Win32::SetTimeSource({});
    std::tm local{};
    // The expected parts come from the same instant turned into local time, so the test holds in
    // whatever time zone the machine uses.
    ASSERT_TRUE(Platform::Win32::ToLocalTime(1419243330, local));
    EXPECT_EQ(now.Year(), local.tm_year + 1900);
    EXPECT_EQ(now.Second(), local.tm_sec);
    EXPECT_EQ(today.Hour(), 0);
    EXPECT_EQ(today.Day(), local.tm_mday);
}

TEST(DateTime, StringToNumberReadsLikeAStream) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {" 42x", 42}, {"-7", -7}, {"+5", 5}, {"x1", 0}, {"", 0}, {"--1", 0}, {"99999999999", INT32_MAX}};
    for (const Case& c : cases) {
        // Starting from 13 proves that the value is written even when no digit is found: "x1" and
        // "--1" give 0, and the result is still true. The return value therefore does not tell a
        // caller whether there was a number. Too large a number stops at the limit of the type.
        int value = 13;
        EXPECT_TRUE(StringToNumber(c.text, value));
        EXPECT_EQ(value, c.expected) << c.text;
    }
    short offset = 0;
    // The leading zero does not switch to octal, which would give -344; offsets such as "-0530"
    // rely on this.
    StringToNumber("-0530", offset);
    EXPECT_EQ(offset, -530);
    unsigned int unsignedValue = 9;
    // A negative text becomes 0 for an unsigned target instead of wrapping round to a huge number.
    StringToNumber("-3", unsignedValue);
    EXPECT_EQ(unsignedValue, 0u);
}
