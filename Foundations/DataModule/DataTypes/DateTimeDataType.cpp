/*
 * Turns the held date_time into DICOM DA, TM and DT texts and back. Writing composes fixed-width
 * digit groups from the value, while reading cuts the text by position after the separators of
 * older spellings are dropped. FromString works on a copy of the current value and stores it once
 * the whole result has passed the validity check, so a refused text changes nothing. Reading is
 * more lenient than writing: a day such as 31 February can be read but gives an empty text.
 */
#include "DataTypes/DateTimeDataType.h"

#include <cstdlib>

#include "Common/TextHelpers.h"
#include "DataTypes/StringToNumber.h"

namespace Orvane::DataModule {

namespace {

// The bounds check comes first because substr throws for a position past the end; such a position
// gives 0.
int NumberAt(const std::string& text, std::size_t position, std::size_t count) {
    int number = 0;
    if (position < text.size()) {
        StringToNumber(text.substr(position, count), number);
    }
    return number;
}

// The fraction after the period at `at`: one to six digits, read as a part of a second (".5" is
// half a second). False when no digit follows the period; `end` is the position after the digits.
bool ReadFraction(const std::string& text, std::size_t at, uint32_t& microseconds, std::size_t& end) {
    if (at >= text.size() || text[at] != '.') {
        return false;
    }
    uint32_t value = 0;
    std::size_t digits = 0;
    end = at + 1;
    while (end < text.size() && digits < 6 && text[end] >= '0' && text[end] <= '9') {
        value = value * 10 + static_cast<uint32_t>(text[end] - '0');
        ++digits;
        ++end;
    }
    if (digits == 0) {
        return false;
    }
    // Scales a short fraction up to microseconds: for ".5" the value 5 with one digit is
    // multiplied by ten five times, giving 500000. With six digits at most the result stays within
    // 999999, so SetFraction has no whole seconds to carry.
    for (; digits < 6; ++digits) {
        value *= 10;
    }
    microseconds = value;
    return true;
}

std::string Digits(int value, std::size_t width) {
    return PaddedIntToString(value, width);
}

} // namespace

// An offset of -530 is written as "-0530": the sign is put on separately so that the padding
// applies to the bare number. A zero fraction or offset is left out.
std::string DateTimeDataType::ToString(DateTimeKind kind) const {
    const date_time& value = m_Value;
    // A date the calendar does not have (31 February) may be read, but is never written.
    if (!value.IsValid() || (kind != DateTimeKind::Time && !value.IsCalendarDate())) {
        return std::string();
    }
    const std::string date = Digits(value.Year(), 4) + Digits(value.Month(), 2) + Digits(value.Day(), 2);
    const std::string time = Digits(value.Hour(), 2) + Digits(value.Minute(), 2) + Digits(value.Second(), 2);
    if (kind == DateTimeKind::Date) {
        return date;
    }
    if (kind != DateTimeKind::Time && kind != DateTimeKind::DateTime) {
        return date + time;
    }
    std::string text = kind == DateTimeKind::Time ? time : date + time;
    if (value.GetFraction() != 0) {
        text += "." + Digits(static_cast<int>(value.GetFraction()), 6);
    }
    if (kind == DateTimeKind::DateTime && value.GetOffset() != 0) {
        const int offset = value.GetOffset();
        text += (offset < 0 ? "-" : "+") + Digits(std::abs(offset), 4);
    }
    return text;
}

bool DateTimeDataType::FromString(const std::string& text, DateTimeKind kind) {
    date_time value = m_Value;
    if (kind != DateTimeKind::Date && kind != DateTimeKind::DateTime) {
        // Eight characters hold either "12:30:45" or "123045" with the start of a fraction; both
        // begin with the six digits needed once the colons are gone.
        const std::string head = RemoveChar(Left(text, 8), ':');
        if (head.size() < 6) {
            return false;
        }
        value.m_Hour = NumberAt(head, 0, 2);
        value.m_Minute = NumberAt(head, 2, 2);
        value.m_Second = NumberAt(head, 4, 2);
        // The colons are removed from the whole text as well, so that the period of "12:30:45.25"
        // lands at position 6.
        const std::string whole = RemoveChar(text, ':');
        uint32_t fraction = 0;
        std::size_t end = 0;
        if (ReadFraction(whole, 6, fraction, end)) {
            value.SetFraction(fraction);
        }
    } else {
        // Ten characters cover "2024.03.15", which becomes "20240315" and is stored as year 124,
        // month 2, day 15.
        const std::string head = RemoveChar(Left(text, 10), '.');
        if (head.size() < 8) {
            return false;
        }
        value.m_Year = NumberAt(head, 0, 4) - 1900;
        value.m_Month = NumberAt(head, 4, 2) - 1;
        value.m_Day = NumberAt(head, 6, 2);
        if (kind == DateTimeKind::DateTime && text.size() >= 14) {
            value.m_Hour = NumberAt(text, 8, 2);
            value.m_Minute = NumberAt(text, 10, 2);
            value.m_Second = NumberAt(text, 12, 2);
            // The fraction has one to six digits and the offset follows whatever it has, so
            // neither sits at a fixed position.
            uint32_t fraction = 0;
            std::size_t end = 14;
            if (ReadFraction(text, 14, fraction, end)) {
                value.SetFraction(fraction);
            }
            // The offset needs its sign and four more characters. In "20240315123045.5-0530" the
            // fraction ends at 16 and the offset -530 is read from there; without a fraction the
            // search stays at 14.
            if (end + 5 <= text.size() && (text[end] == '+' || text[end] == '-')) {
                short offset = 0;
                StringToNumber(text.substr(end, 5), offset);
                value.SetOffset(offset);
            }
        }
    }
    if (!value.IsValid()) {
        return false;
    }
    SetValue(value);
    return true;
}

} // namespace Orvane::DataModule
