#include "DataTypes/DateTime.h"

#include "Win32/LocalTime.h"

namespace Orvane::DataModule {

date_time::date_time(int year, int month, int day, int hour, int minute, int second)
    : m_Second(second), m_Minute(minute), m_Hour(hour), m_Day(day), m_Month(month - 1), m_Year(year - 1900) {}

date_time::date_time(const std::tm& time) {
    *this = time;
}

date_time& date_time::operator=(const std::tm& time) {
    m_Second = time.tm_sec;
    m_Minute = time.tm_min;
    m_Hour = time.tm_hour;
    m_Day = time.tm_mday;
    m_Month = time.tm_mon;
    m_Year = time.tm_year;
    m_WeekDay = time.tm_wday;
    m_YearDay = time.tm_yday;
    m_DaylightSaving = time.tm_isdst;
    m_Fraction = 0;
    m_Offset = 0;
    return *this;
}

bool date_time::operator==(const date_time& other) const {
    return m_Second == other.m_Second && m_Minute == other.m_Minute && m_Hour == other.m_Hour &&
           m_Day == other.m_Day && m_Month == other.m_Month && m_Year == other.m_Year &&
           m_WeekDay == other.m_WeekDay && m_YearDay == other.m_YearDay &&
           m_DaylightSaving == other.m_DaylightSaving && m_Fraction == other.m_Fraction &&
           m_Offset == other.m_Offset;
}

std::tm date_time::ToTm() const {
    std::tm time{};
    time.tm_sec = m_Second;
    time.tm_min = m_Minute;
    time.tm_hour = m_Hour;
    time.tm_mday = m_Day;
    time.tm_mon = m_Month;
    time.tm_year = m_Year;
    time.tm_wday = m_WeekDay;
    time.tm_yday = m_YearDay;
    time.tm_isdst = m_DaylightSaving;
    return time;
}

void date_time::SetFraction(uint32_t microseconds) {
    if (microseconds < 1000000) {
        m_Fraction = microseconds;
        return;
    }
    std::tm time = ToTm();
    time.tm_sec += static_cast<int>(microseconds / 1000000);
    std::mktime(&time);
    const int16_t offset = m_Offset;
    *this = time;
    m_Offset = offset;
    m_Fraction = microseconds % 1000000;
}

date_time date_time::Now() {
    std::tm local{};
    if (!Platform::Win32::ToLocalTime(Platform::Win32::CurrentTime(), local)) {
        return date_time();
    }
    return date_time(local);
}

date_time date_time::Today() {
    date_time today = Now();
    today.m_Hour = today.m_Minute = today.m_Second = 0;
    return today;
}

bool date_time::IsValidDate() const {
    return m_Year >= -1900 && m_Year <= 8099 && m_Month >= 0 && m_Month <= 11 && m_Day >= 1 && m_Day <= 31;
}

bool date_time::IsValidTime() const {
    return m_Hour >= 0 && m_Hour <= 23 && m_Minute >= 0 && m_Minute <= 59 && m_Second >= 0 && m_Second <= 59;
}

bool date_time::IsCalendarDate() const {
    if (!IsValidDate()) {
        return false;
    }
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = m_Year + 1900;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return m_Day <= kDays[m_Month] + (m_Month == 1 && leap ? 1 : 0);
}

std::string date_time::Format(const std::string& pattern) const {
    if (!IsValid()) {
        return std::string();
    }
    const std::tm time = ToTm();
    char buffer[256];
    const std::size_t length = std::strftime(buffer, sizeof buffer, pattern.c_str(), &time);
    return std::string(buffer, length);
}

} // namespace Orvane::DataModule
