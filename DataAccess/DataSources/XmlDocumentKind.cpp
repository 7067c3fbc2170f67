/*
 * Looks up the root texts of a document kind and converts between instants and the access log's
 * UTC text. Formatting and parsing share one layout, which ends in a literal +0000.
 */
#include "DataSources/XmlDocumentKind.h"

#include "Win32/LocalTime.h"

#include <cstdio>

namespace Vantel {

bool GetDocumentKindTexts(int32_t kind, wxString& type, wxString& description) {
    struct Texts {
        const char* type;
        const char* description;
    };
    // The kind is the index, so the rows have to stay in the order of the XmlDocumentKind values:
    // 2 gives "filesmanager".
    static const Texts table[] = {
        {"velocontext", "Tessaly Software context file"},  {"velooverlays", "Tessaly Software overlay file"},
        {"filesmanager", "Files manager"},                 {"cuspmarkcontext", "Corvel Software context file"},
        {"ismerecontext", "Ismere Software context file"}, {"quarnelmanager", "Quarnel Software manager"},
    };
    type.clear();
    description.clear();
    if (kind < 0 || kind >= static_cast<int32_t>(sizeof table / sizeof table[0]))
        return false;
    type = table[kind].type;
    description = table[kind].description;
    return !type.empty() && !description.empty();
}

wxString FormatAccessTime() {
    return FormatAccessTime(Platform::Win32::CurrentTime());
}

wxString FormatAccessTime(std::time_t when) {
    std::tm utc{};
    if (!Platform::Win32::ToUtcTime(when, utc))
        return wxString();
    char text[64];
    // std::tm counts years from 1900 and months from 0, so 124 and 0 are written as 2024-01.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d+0000", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return wxString::FromAscii(text);
}

bool ParseAccessTime(const wxString& text, wxDateTime& date) {
    const std::string narrow = text.utf8_string();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    // The six fields can match although the +0000 is missing. Only when that suffix matched too
    // does %n set the count, so zero means a wrong ending.
    if (std::sscanf(narrow.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d+0000%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6 ||
        consumed == 0)
        return false;
    // A second of 60 passes; timegm carries it on, so 10:00:60 becomes 10:01:00.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 || year < 1601)
        return false;
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    utc.tm_sec = second;
    // timegm normalises the fields it is given: 2023-02-30 comes back as March 2, and the changed
    // day gives it away.
    const std::time_t instant = ::timegm(&utc);
    // A day past the month's end moves into the next month: not a time an access log holds.
    if (instant == static_cast<std::time_t>(-1) || utc.tm_mday != day)
        return false;
    date = wxDateTime(static_cast<time_t>(instant));
    return date.IsValid();
}

} // namespace Vantel
