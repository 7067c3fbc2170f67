/*
 * Turns broken-down times into text with strftime and can append the UTC offset. The fixed formats
 * all pass through FormatLocalTime, which fetches the current time when given none. The offset is
 * measured afresh from the system clock at each call, and nothing is cached.
 */
#include "Common/LocalTimeTexts.h"

#include "Win32/LocalTime.h"

#include <cstdio>
#include <cstdlib>

namespace Orvane::DataModule {

int GetUtcOffsetSeconds() {
    const std::time_t now = Platform::Win32::CurrentTime();
    std::tm local{};
    std::tm utc{};
    if (!Platform::Win32::ToLocalTime(now, local) || !Platform::Win32::ToUtcTime(now, utc))
        return 0;
    // Both read back as local times: their difference is the offset, with daylight saving resolved
    // by the system for each.
    local.tm_isdst = -1;
    utc.tm_isdst = -1;
    const std::time_t localSeconds = std::mktime(&local);
    const std::time_t utcSeconds = std::mktime(&utc);
    if (localSeconds == static_cast<std::time_t>(-1) || utcSeconds == static_cast<std::time_t>(-1))
        return 0;
    // At 12:00 in a zone two hours ahead, utc holds 10:00, so the difference is 7200.
    return static_cast<int>(std::difftime(localSeconds, utcSeconds));
}

std::string FormatUtcOffset() {
    const int seconds = GetUtcOffsetSeconds();
    const int hours = seconds / 3600;
    const int minutes = std::abs(seconds % 3600) / 60;
    char text[16];
    // The sign is taken from the seconds because the hours lose it below one hour: -1800 has hours
    // 0 and minutes 30, giving "-0030".
    std::snprintf(text, sizeof text, "%c%02d%02d", seconds < 0 ? '-' : '+', std::abs(hours), minutes);
    return text;
}

std::string FormatLocalTime(const char* format, const std::tm* time, bool withOffset) {
    std::tm now{};
    if (!time) {
        if (!Platform::Win32::ToLocalTime(Platform::Win32::CurrentTime(), now))
            return std::string();
        time = &now;
    }
    char buffer[256];
    // strftime returns 0 when the text does not fit, and the buffer's content is then unspecified.
    const size_t length = format ? std::strftime(buffer, sizeof buffer, format, time) : 0;
    if (length == 0)
        return std::string();
    std::string text(buffer, length);
    if (withOffset)
        text += FormatUtcOffset();
    return text;
}

std::string FormatTimeStamp(const std::tm* time) {
    return FormatLocalTime("%Y-%m-%d @ %H:%M:%S", time, false);
}

std::string FormatIsoDateTime(const std::tm* time) {
    return FormatLocalTime("%Y-%m-%dT%H:%M:%S", time, true);
}

std::string FormatHeaderDateTime(const std::tm* time) {
    // The format's last space separates the time from the offset; %a and %b follow the C locale.
    return FormatLocalTime("%a, %d %b %H:%M:%S ", time, true);
}

} // namespace Orvane::DataModule
