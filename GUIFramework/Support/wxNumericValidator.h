#pragma once

#include <wx/string.h>
#include <wx/valtext.h>

// Binds a text control to a number of the caller's: only characters that can make up a number can be
// typed (digits, '.', ',', 'e', 'E', '+', '-'); the text is read as a number whatever decimal separator
// was typed; an optional closed range is checked (none when minimum and maximum are equal). A failed
// validation keeps its message for the caller and shows nothing. Numbers are written with six
// decimals and '.'. GUI thread only.
class wxNumericValidator : public wxTextValidator {
public:
    // `value` is the caller's and may be null (nothing is transferred then).
    explicit wxNumericValidator(double* value = nullptr, double minimum = 0.0, double maximum = 0.0);
    wxNumericValidator(const wxNumericValidator& other);

    wxObject* Clone() const override { return new wxNumericValidator(*this); }
    bool Copy(const wxNumericValidator& other);

    // True for a disabled window. Otherwise false, with its message kept, for a text that is not made
    // of number characters or whose number lies outside the range (the range's message wins).
    bool Validate(wxWindow* parent) override;
    // The value with six decimals into the window; false, leaving the window alone, when out of range.
    bool TransferToWindow() override;
    // The window's number into the caller's value: the leading number when the text goes on after it
    // (0 when it has none); false then, true when the whole text was the number.
    bool TransferFromWindow() override;

    const wxString& GetErrorMessage() const { return m_ErrorMessage; }
    double GetMinimum() const { return m_Minimum; }
    double GetMaximum() const { return m_Maximum; }
    bool IsInRange(double value) const;
    // Only digits, '.', ',', 'e', 'E', '+' and '-' (the empty text passes).
    static bool IsNumericText(const wxString& text);
    // The text as a number, '.' or ',' as the decimal separator: the leading number in `value` (0 when
    // there is none); true when the whole text, after leading blanks, was that number.
    static bool ParseNumber(const wxString& text, double& value);
    // The number as the window gets it: six decimals, '.'.
    static wxString FormatNumber(double value);

protected:
    void OnChar(wxKeyEvent& event);
    // The caller's value the validator is bound to (null when none).
    double* GetBoundValue() const { return m_Value; }

private:
    wxString WindowText();

    double* m_Value = nullptr;
    double m_Minimum = 0.0;
    double m_Maximum = 0.0;
    wxString m_ErrorMessage;

    wxDECLARE_DYNAMIC_CLASS(wxNumericValidator);
    wxDECLARE_EVENT_TABLE();
};
