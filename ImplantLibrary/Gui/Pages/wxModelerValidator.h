#pragma once

#include <wx/string.h>
#include <wx/validate.h>

namespace ImplantLibrary {

// Binds the selected name of a ModelerList to a text of the caller's (which may be absent). GUI thread.
class wxModelerValidator : public wxValidator {
public:
    explicit wxModelerValidator(wxString* text = nullptr) : m_Text(text) {}
    wxModelerValidator(const wxModelerValidator& other) : wxValidator(other), m_Text(other.m_Text) {}

    wxObject* Clone() const override { return new wxModelerValidator(*this); }
    // Whether the window is a ModelerList.
    bool Validate(wxWindow* parent) override;
    // Selects the bound name; false without a text or a list.
    bool TransferToWindow() override;
    // The selected name (empty when none) into the bound text. Always true.
    bool TransferFromWindow() override;

private:
    wxString* m_Text;

    wxDECLARE_DYNAMIC_CLASS(wxModelerValidator);
};

} // namespace ImplantLibrary
