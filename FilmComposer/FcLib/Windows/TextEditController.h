#pragma once

#include <wx/string.h>

class wxWindow;

namespace FC_Utils {

// A decimal field of the film composer with its label and range: reads the field's number in either
// decimal separator, tests it against the range and shows the result (white label and black text
// when valid; red label and text, with a tip naming the range, when not). The windows are the
// caller's and must outlive the controller. GUI thread.
class TextEditController {
public:
    // The label's text now is the one it gets back whenever its colour changes.
    TextEditController(wxWindow* label, wxWindow* text, double minimum, double maximum, const wxString& unit);
    TextEditController(const TextEditController& other);
    TextEditController& operator=(const TextEditController&) = delete;
    virtual ~TextEditController() = default;

    void SetMinimum(double minimum) { m_Minimum = minimum; }
    void SetMaximum(double maximum) { m_Maximum = maximum; }
    double GetMinimum() const { return m_Minimum; }
    double GetMaximum() const { return m_Maximum; }
    // The field's whole text as a number, "." or "," as the decimal separator. False for an empty text
    // (the value untouched) and for a text that is not wholly a number.
    bool GetValue(double& value) const;
    // A number within the limits, both included.
    bool IsValid() const;
    // The valid or the error look; the tip is set each time, the colours only when they change.
    void ShowState(bool valid);
    // The range test, shown as valid when it passes or when quiet is set; answers the test.
    bool Check(bool quiet);

private:
    wxWindow* m_Label;
    wxWindow* m_Text;
    wxString m_InitialLabel;
    double m_Minimum;
    double m_Maximum;
    wxString m_Unit;
};

} // namespace FC_Utils
