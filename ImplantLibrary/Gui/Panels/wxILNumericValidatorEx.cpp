/*
 * Restricts typing in a numeric field by testing the text against a pattern that allows at most
 * two digits after the separator: "12.75" passes, "12.755" does not.
 */
#include "Panels/wxILNumericValidatorEx.h"

namespace ImplantLibrary {

wxIMPLEMENT_DYNAMIC_CLASS(wxILNumericValidatorEx, wxNumericValidator);

wxBEGIN_EVENT_TABLE(wxILNumericValidatorEx, wxNumericValidator)
    EVT_CHAR(wxILNumericValidatorEx::OnChar)
wxEND_EVENT_TABLE()

wxILNumericValidatorEx::wxILNumericValidatorEx(double* value, double minimum, double maximum)
    : wxNumericValidator(value, minimum, maximum),
      m_Pattern("^[0-9]*$|^[0-9]*[\\.|,]$|^[0-9]*[\\.|,][0-9]{1,2}$") {}

// The pattern has to be copied explicitly, because the base class copy knows nothing of it.
wxILNumericValidatorEx::wxILNumericValidatorEx(const wxILNumericValidatorEx& other)
    : wxNumericValidator(other), m_Pattern(other.m_Pattern) {}

bool wxILNumericValidatorEx::TransferToWindow() {
    return TransferFixedToWindow(2);
}

bool wxILNumericValidatorEx::IsValidString(const wxString& key) {
    return TypedTextMatches(key, m_Pattern);
}

void wxILNumericValidatorEx::OnChar(wxKeyEvent& event) {
    FilterPatternKey(event, [this](const wxString& key) { return IsValidString(key); });
}

} // namespace ImplantLibrary
