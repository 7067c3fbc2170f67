#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "DataTypes/DataTypeDefault.h"

namespace Orvane::DataModule {

// A calendar time as the C library breaks it down, with microseconds and a UTC offset written as
// the decimal number HHMM with its sign (+100 one hour east, -530 five and a half hours west;
// 0 for none).
class date_time {
public:
    date_time() = default;
    // Month 1..12.
    date_time(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    date_time(const std::tm& time);
    date_time& operator=(const std::tm& time);

    bool operator==(const date_time& other) const;
    bool operator!=(const date_time& other) const { return !(*this == other); }

    // Whole seconds beyond 999999 microseconds are carried into the time (normalised as local time).
    void SetFraction(uint32_t microseconds);
    uint32_t GetFraction() const { return m_Fraction; }
    void SetOffset(int16_t offset) { m_Offset = offset; }
    int16_t GetOffset() const { return m_Offset; }

    static date_time Now();
    static date_time Today();

    // Years 0..9999, any month accepts days up to 31.
    bool IsValidDate() const;
    bool IsValidTime() const;
    bool IsValid() const { return IsValidDate() && IsValidTime(); }
    // A day that exists in its month (leap years counted): only such dates are written.
    bool IsCalendarDate() const;

    // strftime of the value; empty for an invalid value or a result over 255 bytes.
    std::string Format(const std::string& pattern) const;

    std::tm ToTm() const;

    int Year() const { return m_Year + 1900; }
    int Month() const { return m_Month + 1; }
    int Day() const { return m_Day; }
    int Hour() const { return m_Hour; }
    int Minute() const { return m_Minute; }
    int Second() const { return m_Second; }

    // Fields in the order of the C library's record; kept open for the parser of the DICOM texts.
    int32_t m_Second = 0;
    int32_t m_Minute = 0;
    int32_t m_Hour = 0;
    int32_t m_Day = 0;
    int32_t m_Month = 0;
    int32_t m_Year = 0; // since 1900
    int32_t m_WeekDay = 0;
    int32_t m_YearDay = 0;
    int32_t m_DaylightSaving = 0;

private:
    uint32_t m_Fraction = 0;
    int16_t m_Offset = 0;
};

// Dates default to 1900-01-01 00:00:00.
template <> struct DataTypeDefault<date_time> {
    static date_time Value() { return date_time(1900, 1, 1); }
};

} // namespace Orvane::DataModule
