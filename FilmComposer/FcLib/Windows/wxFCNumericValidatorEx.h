#pragma once

#include "Support/wxNumericValidator.h"

#include <wx/event.h>
#include <wx/string.h>

namespace FcLib {

// The validator of the film composer's decimal fields (the magnifier's zoom percentage): on top of the
// framework's numeric validator, a key is let through only when the text it would make is a plain
// decimal number with at most five decimals, "." or "," as the separator (the first key into an
// empty field is not tested); the bound value is written with five decimals. Editing and navigation
// keys always pass. GUI thread.
class wxFCNumericValidatorEx : public wxNumericValidator {
public:
    explicit wxFCNumericValidatorEx(double* value = nullptr, double minimum = 0.0, double maximum = 0.0);
    wxFCNumericValidatorEx(const wxFCNumericValidatorEx& other);

    wxObject* Clone() const override { return new wxFCNumericValidatorEx(*this); }

    // False when the window is not a text control. The bound value with five decimals into the window
    // when it lies in the range (any value without a range); false, the text left alone, otherwise or
    // without a bound value.
    bool TransferToWindow() override;
    // Whether the field's text with the key's text typed in (over the selection, else at the insertion
    // point) still matches the pattern; true for an empty field.
    virtual bool IsValidNewText(const wxString& key);

protected:
    virtual void OnChar(wxKeyEvent& event);

private:
    wxString m_Pattern;

    wxDECLARE_DYNAMIC_CLASS(wxFCNumericValidatorEx);
    wxDECLARE_EVENT_TABLE();
};

} // namespace FcLib
