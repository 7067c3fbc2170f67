#pragma once

#include <functional>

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
    // The number as the window gets it: six decimals (or as many as asked), '.'.
    static wxString FormatNumber(double value, int decimals = 6);

protected:
    void OnChar(wxKeyEvent& event);
    // The caller's value the validator is bound to (null when none).
    double* GetBoundValue() const { return m_Value; }

    // For validators that hold their field to a pattern, on top of this one's number characters.
    // Whether the field's text with `key` typed in (over the selection, else at the insertion point)
    // matches the extended regular expression; true while the field is empty (its first key is not
    // tested); false for a window that is not a text control and for an empty or broken pattern.
    bool TypedTextMatches(const wxString& key, const wxString& pattern) const;
    // The key handler of such a validator: editing and navigation keys (below 32, 127, above 300) and,
    // with the numeric filter, keys that cannot be part of a number pass on (the latter for this
    // class's own handler, next in the chain, to refuse); any other key passes only when `accepts`
    // takes its text, else it is dropped with a beep unless validators are silent.
    void FilterPatternKey(wxKeyEvent& event, const std::function<bool(const wxString& key)>& accepts);
    // The bound value with that many decimals into the window, which must be a text control, when it
    // lies in the range (any value without a range); false, the text left alone, otherwise or without
    // a bound value.
    bool TransferFixedToWindow(int decimals);

private:
    wxString WindowText();

    double* m_Value = nullptr;
    double m_Minimum = 0.0;
    double m_Maximum = 0.0;
    wxString m_ErrorMessage;

    wxDECLARE_DYNAMIC_CLASS(wxNumericValidator);
    wxDECLARE_EVENT_TABLE();
};
