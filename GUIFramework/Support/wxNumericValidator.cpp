/*
 * Guards a text field that holds a number, from the keystroke to the caller's double. OnChar
 * screens characters as they are typed, Validate tests the finished text against the character set
 * and the range, and the two transfer methods move the value between the field and the bound
 * pointer. Parsing and formatting are kept in static helpers, so checking, reading and writing
 * share one notion of a number. Derived validators add pattern checks through the protected
 * helpers, which rely on this class's key handler running after theirs.
 */
#include "Support/wxNumericValidator.h"

#include "Common/NumberText.h"

#include <algorithm>
#include <iomanip>
#include <locale>
#include <regex>
#include <sstream>

#include <wx/intl.h>
#include <wx/textctrl.h>
#include <wx/textentry.h>
#include <wx/utils.h>
#include <wx/window.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxNumericValidator, wxTextValidator);

// A key that OnChar skips goes on through wxTextValidator's table and then to the control; a key
// it does not skip ends here.
wxBEGIN_EVENT_TABLE(wxNumericValidator, wxTextValidator)
    EVT_CHAR(wxNumericValidator::OnChar)
wxEND_EVENT_TABLE()

namespace {

// This judges single characters and not their order: "e+-" passes here and is refused later by
// IsWholeNumber.
bool IsNumberCharacter(wxUniChar c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// The number syntax the reader accepts, after leading blanks: a sign, digits with a decimal point
// somewhere, an exponent.
bool IsWholeNumber(const std::string& text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' || text[i] == '\f' ||
                     text[i] == '\v'))
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++digits;
    }
    // One separator is taken, whichever it is. In "1,234.5" the comma serves as the decimal point,
    // the scan stops at the '.', and the text is not a whole number.
    if (i < n && (text[i] == '.' || text[i] == ',')) {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    // Digits are counted on both sides of the separator, so "5." and ".5" pass while "-" and "."
    // fail.
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        size_t exponent = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++exponent;
        }
        if (exponent == 0)
            return false;
    }
    // Anything left over fails the text, a trailing blank included.
    return i == n;
}

} // namespace

wxNumericValidator::wxNumericValidator(double* value, double minimum, double maximum)
    : wxTextValidator(wxFILTER_NUMERIC, nullptr), m_Value(value), m_Minimum(minimum), m_Maximum(maximum) {}

wxNumericValidator::wxNumericValidator(const wxNumericValidator& other) : wxTextValidator(other) {
    Copy(other);
}

// The copy points to the same double as the original, so that double must outlive both. The error
// message is not copied: a window keeps a clone of the validator it is given, and a failure's
// message must be read from that clone.
bool wxNumericValidator::Copy(const wxNumericValidator& other) {
    wxTextValidator::Copy(other);
    m_Value = other.m_Value;
    m_Minimum = other.m_Minimum;
    m_Maximum = other.m_Maximum;
    return true;
}

bool wxNumericValidator::IsInRange(double value) const {
    // Equal bounds switch the check off, as the constructor's default of 0 and 0 does. With a real
    // range NaN is refused, since its comparisons are false.
    if (m_Maximum == m_Minimum)
        return true;
    return m_Minimum <= value && value <= m_Maximum;
}

bool wxNumericValidator::IsNumericText(const wxString& text) {
    for (wxUniChar c : text)
        if (!IsNumberCharacter(c))
            return false;
    return true;
}

bool wxNumericValidator::ParseNumber(const wxString& text, double& value) {
    const std::string utf8 = text.ToStdString(wxConvUTF8);
    double read = 0.0;
    const bool leading = Foundations::Common::StringToDouble(utf8, read);
    value = leading ? read : 0.0;
    return leading && IsWholeNumber(utf8);
}

// The classic locale gives '.' and no digit grouping whatever the global locale: 1234.5 becomes
// "1234.500000".
wxString wxNumericValidator::FormatNumber(double value, int decimals) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::setprecision(decimals) << value;
    return wxString::FromUTF8(stream.str().c_str());
}

wxString wxNumericValidator::WindowText() {
    wxTextEntry* entry = GetTextEntry();
    return entry != nullptr ? entry->GetValue() : wxString();
}

bool wxNumericValidator::Validate(wxWindow*) {
    wxWindow* window = GetWindow();
    // A disabled or missing window passes, so a field the user cannot edit does not block its
    // dialog.
    if (window == nullptr || !window->IsEnabled())
        return true;
    const wxString text = WindowText();
    bool result = true;
    if (!IsNumericText(text)) {
        result = false;
        m_ErrorMessage = wxString::Format(wxGetTranslation("'%s' should be numeric."), text);
    }
    double value = 0.0;
    // The result is ignored because the range test needs a value in any case. An empty text counts
    // as 0: it passes without a range and fails for 1 to 10.
    ParseNumber(text, value);
    if (!IsInRange(value)) {
        result = false;
        // The bounds in the system's number form whatever the process's locale: the message's "%f"
        // places take them as text.
        wxString format = wxGetTranslation("'%s' must be comprise within the range of %f to %f.");
        format.Replace("%f", "%s");
        m_ErrorMessage = wxString::Format(format, text, FormatNumber(m_Minimum), FormatNumber(m_Maximum));
    }
    return result;
}

bool wxNumericValidator::TransferToWindow() {
    if (m_Value == nullptr)
        return true;
    if (!IsInRange(*m_Value))
        return false;
    if (wxTextEntry* entry = GetTextEntry())
        entry->SetValue(FormatNumber(*m_Value));
    return true;
}

bool wxNumericValidator::TransferFromWindow() {
    if (m_Value == nullptr)
        return true;
    double value = 0.0;
    // The bound value is overwritten even when the text is not a whole number: "12-3" stores 12
    // and returns false.
    const bool whole = ParseNumber(WindowText(), value);
    *m_Value = value;
    return whole;
}

void wxNumericValidator::OnChar(wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    // Codes below 32 (Backspace, Enter, Ctrl combinations), 127 (Delete) and those above 300
    // (arrows and the like) are not text and must pass for editing to work.
    if (GetWindow() != nullptr && code >= 32 && code <= 300 && code != 127 &&
        !IsNumberCharacter(static_cast<wxUniChar>(code))) {
        // Swallowed.
        if (!wxValidator::IsSilent())
            wxBell();
        return;
    }
    event.Skip();
}

bool wxNumericValidator::TypedTextMatches(const wxString& key, const wxString& pattern) const {
    auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
    if (text == nullptr)
        return false;
    wxString candidate = text->GetValue();
    if (candidate.empty())
        return true;
    long from = 0;
    long to = 0;
    text->GetSelection(&from, &to);
    // A selection is replaced as the control itself would do it: "1234" with positions 1 to 3
    // selected and '9' typed gives "194".
    if (to != 0 && to != from) {
        candidate.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    } else {
        from = text->GetInsertionPoint();
    }
    // The position is clamped to the text, since inserting beyond its end is an error.
    candidate.insert(std::min(static_cast<size_t>(std::max(from, 0L)), candidate.length()), key);
    if (pattern.empty())
        return false;
    try {
        const std::regex expression(pattern.utf8_string(), std::regex::extended | std::regex::nosubs);
        // The search succeeds on a match anywhere in the text; a pattern meant for the whole field
        // needs '^' and '$'.
        return std::regex_search(candidate.utf8_string(), expression);
    } catch (const std::regex_error&) {
        return false;
    }
}

void wxNumericValidator::FilterPatternKey(wxKeyEvent& event, const std::function<bool(const wxString&)>& accepts) {
    const int code = event.GetKeyCode();
    if (GetWindow() == nullptr || code < 32 || code == 127 || code > 300 ||
        (HasFlag(wxFILTER_NUMERIC) && !IsNumberCharacter(static_cast<wxUniChar>(code)))) {
        event.Skip();
        return;
    }
    if (!accepts(wxString(static_cast<wxUniChar>(code)))) {
        if (!wxValidator::IsSilent())
            wxBell();
        return;
    }
    event.Skip();
}

bool wxNumericValidator::TransferFixedToWindow(int decimals) {
    auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
    // Unlike TransferToWindow, a missing bound value is a failure here.
    if (text == nullptr || m_Value == nullptr || !IsInRange(*m_Value))
        return false;
    text->SetValue(FormatNumber(*m_Value, decimals));
    return true;
}
