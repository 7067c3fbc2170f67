#include "Common/TarvosInfo.h"

#include <cctype>
#include <ctime>
#include <limits>
#include <utility>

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

// Text to value, one overload per value form. An empty text never reads: a missing parameter and an
// empty one are the same.
bool ReadText(const std::string& text, bool& value) {
    if (text == "true")
        value = true;
    else if (text == "false")
        value = false;
    else
        return false;
    return true;
}

bool ReadText(const std::string& text, wxString& value) {
    return !text.empty() && FromUtf8(text, value);
}

bool ReadText(const std::string& text, Portability::XmlStream& value) {
    if (text.empty())
        return false;
    value = Portability::XmlStream(text);
    return true;
}

bool ReadText(const std::string& text, wxFileName& value) {
    wxString path;
    if (text.empty() || !FromUtf8(text, path))
        return false;
    value.Assign(path);
    return value.IsOk();
}

// The wall-clock time is taken at the offset of its suffix, whatever the local time zone: the moment is
// computed from the fields, so a wall-clock time in the local daylight-saving change cannot shift.
bool ReadText(const std::string& text, wxDateTime& value) {
    std::tm fields{};
    int offsetMinutes = 0;
    if (text.empty() || !ParseWallClock(text, fields) || !ParseOffsetMinutes(text, offsetMinutes))
        return false;
    const std::time_t wallAsUtc = timegm(&fields);
    value = wxDateTime(static_cast<time_t>(wallAsUtc - std::time_t(offsetMinutes) * 60));
    return true;
}

// A text that does not read leaves the caller's value as it was.
bool ReadText(const std::string& text, double& value) {
    double read = 0.0;
    if (text.empty() || !Foundations::Common::StringToDouble(text, read) ||
        read == std::numeric_limits<double>::infinity())
        return false;
    value = read;
    return true;
}

// Value to text; false when the value has no text form.
bool WriteText(bool value, std::string& text) {
    text = value ? "true" : "false";
    return true;
}

bool WriteText(const wxString& value, std::string& text) {
    text = ToUtf8(value);
    return true;
}

bool WriteText(const Portability::XmlStream& value, std::string& text) {
    text = value.GetText();
    return true;
}

bool WriteText(const wxFileName& value, std::string& text) {
    if (!value.IsOk())
        return false;
    text = ToUtf8(value.GetFullPath());
    return true;
}

bool WriteText(const wxDateTime& value, std::string& text) {
    if (!value.IsValid())
        return false;
    text = ToUtf8(value.Format("%Y-%m-%dT%H:%M:%S+00:00", wxDateTime::UTC));
    return true;
}

bool WriteText(double value, std::string& text) {
    text = Foundations::Common::DoubleToString(value, '.');
    return true;
}

template <typename T> bool ReadTexts(const std::vector<std::string>& texts, std::list<T>& values) {
    if (texts.empty())
        return false;
    for (const std::string& text : texts) {
        T value;
        if (!ReadText(text, value))
            return false;
        values.push_back(value);
    }
    return true;
}

// The entries before one without a text form are still written, but the list as a whole was not.
template <typename T>
bool WriteTexts(ParameterTextStore& store, const std::string& key, const std::list<T>& values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    bool complete = true;
    for (const T& value : values) {
        std::string text;
        if (!WriteText(value, text)) {
            complete = false;
            break;
        }
        texts.push_back(std::move(text));
    }
    return store.SetValueList(key, texts) && complete;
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

std::string Info::ToString() const {
    return m_Store->ToString();
}

void Info::FromString(const std::string& text) {
    m_Store->FromString(text);
}

#define TARVOS_INFO_VALUE_FORM(T)                                                                            \
    template <> bool Info::Get<T>(const wxString& key, T& value) const {                                     \
        return ReadText(GetText(key), value);                                                                \
    }                                                                                                        \
    template <> bool Info::Set<T>(const wxString& key, const T& value) {                                     \
        std::string text;                                                                                    \
        return WriteText(value, text) && SetText(key, text);                                                 \
    }

TARVOS_INFO_VALUE_FORM(bool)
TARVOS_INFO_VALUE_FORM(wxString)
TARVOS_INFO_VALUE_FORM(Portability::XmlStream)
TARVOS_INFO_VALUE_FORM(wxFileName)
TARVOS_INFO_VALUE_FORM(wxDateTime)
TARVOS_INFO_VALUE_FORM(double)

#define TARVOS_INFO_LIST_FORM(T)                                                                             \
    template <> bool Info::GetValueList<T>(const wxString& key, std::list<T>& values) const {                \
        return ReadTexts(m_Store->GetValueList(ToUtf8(key)), values);                                        \
    }                                                                                                        \
    template <> bool Info::SetValueList<T>(const wxString& key, const std::list<T>& values) {                \
        return WriteTexts(*m_Store, ToUtf8(key), values);                                                    \
    }

TARVOS_INFO_LIST_FORM(wxString)
TARVOS_INFO_LIST_FORM(wxFileName)
TARVOS_INFO_LIST_FORM(Portability::XmlStream)

} // namespace TarvosHelper
