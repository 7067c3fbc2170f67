#pragma once

#include <wx/string.h>

class wxWindow;

namespace ImplantLibrary {

// A number field of the implant library's forms with its label and range: reads the field's number in
// either decimal separator, tests it against the range and shows the result (white label and black
// text when valid; red label and text, with a tool tip naming the range, when not). The windows are
// the caller's and must outlive the controller. GUI thread.
class TextEditController {
public:
    // The label's text now is the one it gets back whenever its colour changes.
    TextEditController(wxWindow* label, wxWindow* text, double minimum, double maximum, const wxString& unit);
    virtual ~TextEditController() = default;

    void SetMin(double minimum) { m_Minimum = minimum; }
    void SetMax(double maximum) { m_Maximum = maximum; }
    // The field's whole text as a number, "." or "," as the decimal separator. False for an empty text
    // (the value untouched) and for a text that is not wholly a number (the value then holds what its
    // beginning read, 0 when nothing).
    bool GetValue(double& value) const;
    // A number within the limits, both included.
    bool IsInRange() const;
    // The range test, shown as valid when it passes or when quiet is set.
    bool Check(bool quiet);
    // The valid or the error look; the tool tip is set each time, the colours only when they change.
    void ShowState(bool ok);

private:
    wxWindow* m_Label;
    wxWindow* m_Text;
    wxString m_SavedLabel;
    double m_Minimum;
    double m_Maximum;
    wxString m_Unit;
};

} // namespace ImplantLibrary
