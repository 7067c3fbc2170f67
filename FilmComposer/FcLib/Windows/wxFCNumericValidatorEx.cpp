/*
 * Lets a key into a decimal field only if the resulting text fits a pattern, and writes the value
 * with five decimals. The base class does the work; this class supplies the pattern and the
 * precision.
 */
#include "FcLib/Windows/wxFCNumericValidatorEx.h"

namespace FcLib {

wxIMPLEMENT_DYNAMIC_CLASS(wxFCNumericValidatorEx, wxNumericValidator);

wxBEGIN_EVENT_TABLE(wxFCNumericValidatorEx, wxNumericValidator)
    EVT_CHAR(wxFCNumericValidatorEx::OnChar)
wxEND_EVENT_TABLE()

wxFCNumericValidatorEx::wxFCNumericValidatorEx(double* value, double minimum, double maximum)
    : wxNumericValidator(value, minimum, maximum),
      m_Pattern("^[0-9]*$|^[0-9]*[\\.|,]$|^[0-9]*[\\.|,][0-9]{1,5}$") {}

wxFCNumericValidatorEx::wxFCNumericValidatorEx(const wxFCNumericValidatorEx& other)
    : wxNumericValidator(other), m_Pattern(other.m_Pattern) {}

bool wxFCNumericValidatorEx::TransferToWindow() {
    return TransferFixedToWindow(5);
}

bool wxFCNumericValidatorEx::IsValidNewText(const wxString& key) {
    return TypedTextMatches(key, m_Pattern);
}

void wxFCNumericValidatorEx::OnChar(wxKeyEvent& event) {
    // The test goes through the virtual IsValidNewText, so a derived class can change the rule
    // without handling keys itself.
    FilterPatternKey(event, [this](const wxString& key) { return IsValidNewText(key); });
}

} // namespace FcLib
