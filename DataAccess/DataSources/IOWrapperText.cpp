/*
 * Converts between wxString, UTF-8 text, numbers, booleans and dates, and files import results in
 * the shared report. The parsers accept a text only as a whole and otherwise hand back the
 * caller's default or an invalid date; numbers use "." in both directions whatever the locale.
 */
#include "DataSources/IOWrapperText.h"

#include "DataSources/TarvosLog.h"
#include "TarvosClient/StatusInfo.h"

#include <wx/mstream.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace IOWrapper {

std::string ToStdString(const wxString& text) {
    return text.utf8_string();
}

std::string ToAsciiStdString(const wxString& text) {
    std::string out;
    // Units of UTF-16: a character outside the basic plane stands for two units, so two '_'.
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUniChar::value_type c = (*it).GetValue();
        // For example "a", an accented letter and an emoji give "a___": one '_' for the letter,
        // two for the emoji.
        if (c < 128)
            out += static_cast<char>(c);
        else
            out.append(c > 0xFFFF ? 2 : 1, '_');
    }
    return out;
}

long ToInt(const wxString& text, long defaultValue) {
    const std::string narrow = text.utf8_string();
    if (narrow.empty())
        return defaultValue;
    char* end = nullptr;
    // strtol sets errno only on failure, so an old ERANGE would otherwise reject a good number.
    errno = 0;
    const long value = std::strtol(narrow.c_str(), &end, 10);
    // Stopping before the end means trailing characters: "12abc" and "12 " give the default, while
    // leading blanks and a sign are accepted.
    if (end != narrow.c_str() + narrow.size() || errno == ERANGE)
        return defaultValue;
    return value;
}

double ToDouble(const wxString& text, double defaultValue) {
    const std::string narrow = text.utf8_string();
    if (narrow.empty())
        return defaultValue;
    std::istringstream stream(narrow);
    stream.imbue(std::locale::classic());
    double value = 0.0;
    stream >> value;
    // Reaching the end of the stream proves that nothing follows the number, so "1.5mm" gives the
    // default.
    if (stream.fail() || !stream.eof() || !std::isfinite(value))
        return defaultValue;
    return value;
}

bool ToBool(const wxString& text, bool defaultValue) {
    if (text.CmpNoCase("true") == 0)
        return true;
    if (text.CmpNoCase("false") == 0)
        return false;
    // -1 doubles as the "not a number" mark, which is why the text "-1" also yields the default;
    // "2" is true and "0" false.
    const long value = ToInt(text, -1);
    if (value == -1)
        return defaultValue;
    return value != 0;
}

wxString ToWxString(const std::string& text) {
    return wxString::FromUTF8(text.data(), text.size());
}

wxString ToWxString(int32_t value) {
    return wxString::Format("%d", static_cast<int>(value));
}

wxString ToWxString(double value, int precision) {
    char buffer[64];
    // The precision counts significant digits, not decimals: 1234.5 with precision 3 becomes
    // "1.23e+03".
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    std::string text(buffer);
    // Numbers as text use "." whatever the locale.
    const char point = *std::localeconv()->decimal_point;
    if (point != '.')
        for (char& c : text)
            if (c == point)
                c = '.';
    return wxString::FromUTF8(text);
}

wxString ToWxString(uint8_t value) {
    // The cast prints the byte as a number: 65 gives "65", not "A".
    return wxString::Format("%d", static_cast<int>(value));
}

std::string MemoryText(const wxMemoryOutputStream& stream) {
    std::string text(stream.GetLength(), '\0');
    if (!text.empty())
        stream.CopyTo(&text[0], text.size());
    return text;
}

wxDateTime ToDateTime(const std::string& dicomDateTime) {
    // Cutting to fourteen characters drops a fraction of a second and a UTC offset, so the result
    // is the local time as written.
    const wxString text = ToWxString(dicomDateTime).Left(14);
    wxString::const_iterator end;
    wxDateTime date;
    if (!text.empty() && date.ParseFormat(text, "%Y%m%d%H%M%S", &end) && end == text.end())
        return date;
    return wxDateTime();
}

void ReportImportResult(int32_t type, const TarvosHelper::StatusInfo& status, const wxString& fullPath,
                        const wxString& instanceId) {
    TarvosLog::GetImportReport().Add(
        TarvosLogItem(type, wxString::Format("%d", status.GetCode()), status.GetMessage(), fullPath, instanceId));
}

} // namespace IOWrapper
