#include "Panels/wxILNumericValidatorEx.h"

#include "Panels/MeasureText.h"

#include <algorithm>
#include <regex>

#include <wx/textctrl.h>
#include <wx/utils.h>

namespace ImplantLibrary {

wxIMPLEMENT_DYNAMIC_CLASS(wxILNumericValidatorEx, wxNumericValidator);

wxBEGIN_EVENT_TABLE(wxILNumericValidatorEx, wxNumericValidator)
    EVT_CHAR(wxILNumericValidatorEx::OnChar)
wxEND_EVENT_TABLE()

namespace {

bool IsNumberKey(int code) {
    return (code >= '0' && code <= '9') || code == '+' || code == ',' || code == '-' || code == '.' || code == 'e' ||
           code == 'E';
}

} // namespace

wxILNumericValidatorEx::wxILNumericValidatorEx(double* value, double minimum, double maximum)
    : wxNumericValidator(value, minimum, maximum),
      m_Pattern("^[0-9]*$|^[0-9]*[\\.|,]$|^[0-9]*[\\.|,][0-9]{1,2}$") {}

wxILNumericValidatorEx::wxILNumericValidatorEx(const wxILNumericValidatorEx& other)
    : wxNumericValidator(other), m_Pattern(other.m_Pattern) {}

bool wxILNumericValidatorEx::TransferToWindow() {
    auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
    if (text == nullptr)
        return false;
    const double* value = GetBoundValue();
    if (value == nullptr || !IsInRange(*value))
        return false;
    text->SetValue(FixedText(*value, 2));
    return true;
}

bool wxILNumericValidatorEx::IsValidString(const wxString& key) {
    auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
    if (text == nullptr)
        return false;
    wxString candidate = text->GetValue();
    if (candidate.empty())
        return true;
    long from = 0;
    long to = 0;
    text->GetSelection(&from, &to);
    if (to != 0 && to != from) {
        candidate.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    } else {
        from = text->GetInsertionPoint();
    }
    candidate.insert(std::min(static_cast<size_t>(std::max(from, 0L)), candidate.length()), key);
    if (m_Pattern.empty())
        return false;
    try {
        const std::regex pattern(m_Pattern.utf8_string(), std::regex::extended | std::regex::nosubs);
        return std::regex_search(candidate.utf8_string(), pattern);
    } catch (const std::regex_error&) {
        return false;
    }
}

void wxILNumericValidatorEx::OnChar(wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    // Editing and navigation keys are never refused; keys that cannot be part of a number are the
    // framework validator's to refuse, next in the chain.
    if (GetWindow() == nullptr || code < 32 || code == 127 || code > 300 ||
        (HasFlag(wxFILTER_NUMERIC) && !IsNumberKey(code))) {
        event.Skip();
        return;
    }
    if (!IsValidString(wxString(static_cast<wxUniChar>(code)))) {
        if (!wxValidator::IsSilent())
            wxBell();
        return;
    }
    event.Skip();
}

} // namespace ImplantLibrary
