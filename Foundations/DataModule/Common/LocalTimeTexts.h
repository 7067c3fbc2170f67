#pragma once

#include <ctime>
#include <string>

// Local-time texts with the offset from UTC, as the data module writes them into documents and
// logs. Each takes an optional broken-down local time; without one it formats the current time.
namespace Orvane::DataModule {

// Now, local time minus UTC in seconds, daylight saving included.
int GetUtcOffsetSeconds();
// The offset as sign, two-digit hours and two-digit minutes: "+0100", "-0330".
std::string FormatUtcOffset();
// strftime of the time; "" when the result is empty or longer than 255 bytes. The format must be a
// literal of the caller's. With `withOffset` the UTC offset follows.
std::string FormatLocalTime(const char* format, const std::tm* time = nullptr, bool withOffset = false);
// "2014-12-22 @ 10:05:00".
std::string FormatTimeStamp(const std::tm* time = nullptr);
// "2014-12-22T10:05:00+0100".
std::string FormatIsoDateTime(const std::tm* time = nullptr);
// "Mon, 22 Dec 10:05:00 +0100".
std::string FormatHeaderDateTime(const std::tm* time = nullptr);

} // namespace Orvane::DataModule
