/*
 * Reads, tests and marks a numeric text field. Check asks IsValid, which parses through GetValue,
 * and passes the outcome to ShowState for the look and the tip. The number is not kept: each test
 * reads the window's current text again.
 */
#include "FcLib/Windows/TextEditController.h"

#include "Support/NumberFieldState.h"
#include "Support/wxNumericValidator.h"

#include <wx/intl.h>
#include <wx/textentry.h>
#include <wx/window.h>

namespace FC_Utils {

TextEditController::TextEditController(wxWindow* label, wxWindow* text, double minimum, double maximum,
                                       const wxString& unit)
    : m_Label(label), m_Text(text), m_InitialLabel(label != nullptr ? label->GetLabel() : wxString()),
      m_Minimum(minimum), m_Maximum(maximum), m_Unit(unit) {}

// Delegating reads the label's text from the window again, so the copy's initial label is the text
// shown now, not the one the other controller stored.
TextEditController::TextEditController(const TextEditController& other)
    : TextEditController(other.m_Label, other.m_Text, other.m_Minimum, other.m_Maximum, other.m_Unit) {}

bool TextEditController::GetValue(double& value) const {
    const auto* entry = dynamic_cast<const wxTextEntry*>(m_Text);
    if (entry == nullptr)
        return false;
    const wxString text = entry->GetValue();
    if (text.empty())
        return false;
    double read = 0.0;
    const bool whole = wxNumericValidator::ParseNumber(text, read);
    // Written even when parsing fails, so a caller must test the result before using the value.
    value = read;
    return whole;
}

bool TextEditController::IsValid() const {
    double value = 0.0;
    return GetValue(value) && m_Minimum <= value && value <= m_Maximum;
}

void TextEditController::ShowState(bool valid) {
    if (m_Label == nullptr || m_Text == nullptr)
        return;
    wxString tip;
    if (!valid) {
        // The limits with one decimal and "." whatever the locale: the "%.1f" places take them as text.
        wxString format = wxGetTranslation("%s must be between %.1f %s and %.1f %s");
        // This leaves five "%s" places, so a translation has to keep the order label, minimum,
        // unit, maximum, unit.
        format.Replace("%.1f", "%s");
        tip = wxString::Format(format, m_Label->GetLabel(), wxNumericValidator::FormatNumber(m_Minimum, 1), m_Unit,
                               wxNumericValidator::FormatNumber(m_Maximum, 1), m_Unit);
    }
    ShowNumberFieldState(m_Label, m_Text, m_InitialLabel, valid, tip);
}

bool TextEditController::Check(bool quiet) {
    const bool valid = IsValid();
    ShowState(valid || quiet);
    return valid;
}

} // namespace FC_Utils
