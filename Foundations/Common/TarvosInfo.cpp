#include "Common/TarvosInfo.h"

#include <cctype>
#include <ctime>
#include <limits>

#include <wx/datetime.h>
#include <wx/filename.h>

#include "Common/NumberText.h"
#include "Common/WxUtf8.h"
#include "FileUtils/XmlStream.h"

using Foundations::Common::FromUtf8;
using Foundations::Common::ToUtf8;

namespace TarvosHelper {

namespace {

const char kDateTimeFormat[] = "%Y-%m-%dT%H:%M:%S";

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The "+hh:mm" or "-hh:mm" that ends the text, in minutes east of UTC. The minutes count: "+05:30" is
// five and a half hours.
bool ParseOffsetMinutes(const std::string& text, int& minutes) {
    if (text.size() < 6)
        return false;
    const char* s = text.data() + text.size() - 6;
    if ((s[0] != '+' && s[0] != '-') || !IsDigit(s[1]) || !IsDigit(s[2]) || s[3] != ':' || !IsDigit(s[4]) ||
        !IsDigit(s[5]))
        return false;
    const int hours = (s[1] - '0') * 10 + (s[2] - '0');
    const int mins = (s[4] - '0') * 10 + (s[5] - '0');
    if (hours > 23 || mins > 59)
        return false;
    minutes = (s[0] == '-' ? -1 : 1) * (hours * 60 + mins);
    return true;
}

// The wall-clock fields at the start of the text; the document's own format first, then the toolkit's
// free-form date parser.
bool ParseWallClock(const std::string& text, std::tm& fields) {
    std::tm parsed{};
    if (strptime(text.c_str(), kDateTimeFormat, &parsed) != nullptr) {
        // Refuse days that do not exist ("2014-02-30") instead of rolling them into the next month.
        std::tm check = parsed;
        const std::time_t t = timegm(&check);
        if (t != std::time_t(-1) && check.tm_year == parsed.tm_year && check.tm_mon == parsed.tm_mon &&
            check.tm_mday == parsed.tm_mday && check.tm_hour == parsed.tm_hour &&
            check.tm_min == parsed.tm_min && check.tm_sec == parsed.tm_sec) {
            fields = parsed;
            return true;
        }
        return false;
    }
    wxString wide;
    if (!FromUtf8(text, wide))
        return false;
    wxDateTime date;
    wxString::const_iterator end;
    if (!date.ParseDate(wide, &end) || !date.IsValid())
        return false;
    const wxDateTime::Tm tm = date.GetTm(wxDateTime::Local);
    fields = std::tm{};
    fields.tm_year = tm.year - 1900;
    fields.tm_mon = static_cast<int>(tm.mon);
    fields.tm_mday = tm.mday;
    fields.tm_hour = tm.hour;
    fields.tm_min = tm.min;
    fields.tm_sec = tm.sec;
    return true;
}

} // namespace

Info::Info(std::unique_ptr<ParameterTextStore> store) : m_Store(std::move(store)) {}

Info::~Info() = default;

std::string Info::GetText(const wxString& key) const {
    return m_Store->GetValue(ToUtf8(key));
}

bool Info::SetText(const wxString& key, const std::string& text) {
    return m_Store->SetValue(ToUtf8(key), text);
}

template <> bool Info::Get<bool>(const wxString& key, bool& value) const {
    const std::string text = GetText(key);
    if (text == "true")
        value = true;
    else if (text == "false")
        value = false;
    else
        return false;
    return true;
}

template <> bool Info::Get<wxString>(const wxString& key, wxString& value) const {
    const std::string text = GetText(key);
    return !text.empty() && FromUtf8(text, value);
}

template <> bool Info::Get<Portability::XmlStream>(const wxString& key, Portability::XmlStream& value) const {
    const std::string text = GetText(key);
    if (text.empty())
        return false;
    value = Portability::XmlStream(text);
    return true;
}

template <> bool Info::Get<wxFileName>(const wxString& key, wxFileName& value) const {
    const std::string text = GetText(key);
    wxString path;
    if (text.empty() || !FromUtf8(text, path))
        return false;
    value.Assign(path);
    return value.IsOk();
}

// The wall-clock time is taken at the offset of its suffix, whatever the local time zone: the moment is
// computed from the fields, so a wall-clock time in the local daylight-saving change cannot shift.
template <> bool Info::Get<wxDateTime>(const wxString& key, wxDateTime& value) const {
    const std::string text = GetText(key);
    std::tm fields{};
    int offsetMinutes = 0;
    if (text.empty() || !ParseWallClock(text, fields) || !ParseOffsetMinutes(text, offsetMinutes))
        return false;
    const std::time_t wallAsUtc = timegm(&fields);
    value = wxDateTime(static_cast<time_t>(wallAsUtc - std::time_t(offsetMinutes) * 60));
    return true;
}

// A text that does not read leaves the caller's value as it was.
template <> bool Info::Get<double>(const wxString& key, double& value) const {
    const std::string text = GetText(key);
    double read = 0.0;
    if (text.empty() || !Foundations::Common::StringToDouble(text, read) ||
        read == std::numeric_limits<double>::infinity())
        return false;
    value = read;
    return true;
}

template <> bool Info::Set<bool>(const wxString& key, const bool& value) {
    return SetText(key, value ? "true" : "false");
}

template <> bool Info::Set<wxString>(const wxString& key, const wxString& value) {
    return SetText(key, ToUtf8(value));
}

template <> bool Info::Set<Portability::XmlStream>(const wxString& key, const Portability::XmlStream& value) {
    return SetText(key, value.GetText());
}

template <> bool Info::Set<wxFileName>(const wxString& key, const wxFileName& value) {
    if (!value.IsOk())
        return false;
    return SetText(key, ToUtf8(value.GetFullPath()));
}

template <> bool Info::Set<wxDateTime>(const wxString& key, const wxDateTime& value) {
    if (!value.IsValid())
        return false;
    return SetText(key, ToUtf8(value.Format("%Y-%m-%dT%H:%M:%S+00:00", wxDateTime::UTC)));
}

template <> bool Info::Set<double>(const wxString& key, const double& value) {
    return SetText(key, Foundations::Common::DoubleToString(value, '.'));
}

} // namespace TarvosHelper
