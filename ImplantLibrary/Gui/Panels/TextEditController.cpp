/*
 * Keeps the test of a number field apart from its display: IsInRange judges what GetValue reads,
 * and Check hands the result to ShowState, where quiet alters the look but not what Check returns.
 */
#include "Panels/TextEditController.h"

#include "Panels/MeasureText.h"
#include "Support/NumberFieldState.h"
#include "Support/wxNumericValidator.h"

#include <wx/intl.h>
#include <wx/textentry.h>
#include <wx/window.h>

namespace ImplantLibrary {

TextEditController::TextEditController(wxWindow* label, wxWindow* text, double minimum, double maximum,
                                       const wxString& unit)
    : m_Label(label), m_Text(text), m_SavedLabel(label != nullptr ? label->GetLabel() : wxString()),
      m_Minimum(minimum), m_Maximum(maximum), m_Unit(unit) {}

bool TextEditController::GetValue(double& value) const {
    // wxTextEntry is not derived from wxWindow, hence the dynamic cast across; a null window or
    // one without a text entry gives null.
    const auto* entry = dynamic_cast<const wxTextEntry*>(m_Text);
    if (entry == nullptr)
        return false;
    const wxString text = entry->GetValue();
    if (text.empty())
        return false;
    return wxNumericValidator::ParseNumber(text, value);
}

bool TextEditController::IsInRange() const {
    double value = 0.0;
    return GetValue(value) && m_Minimum <= value && value <= m_Maximum;
}

bool TextEditController::Check(bool quiet) {
    const bool inRange = IsInRange();
    // With limits 3 and 6, an entry of 7 under quiet looks valid, yet Check returns false.
    ShowState(inRange || quiet);
    return inRange;
}

void TextEditController::ShowState(bool ok) {
    if (m_Label == nullptr || m_Text == nullptr)
        return;
    wxString tip;
    if (!ok) {
        // The limits in the system's number form whatever the locale: the "%g" places take them as text.
        wxString format = wxGetTranslation("%s must be comprised between %g %s and %g %s\n");
        // All five places now take text, matching the arguments: label, minimum, unit, maximum,
        // unit.
        format.Replace("%g", "%s");
        tip = wxString::Format(format, m_Label->GetLabel(), GeneralText(m_Minimum), m_Unit, GeneralText(m_Maximum),
                               m_Unit);
    }
    ShowNumberFieldState(m_Label, m_Text, m_SavedLabel, ok, tip);
}

} // namespace ImplantLibrary
