/*
 * Moves one name between a caller's string and a ModelerList, looking up the validator's window
 * afresh at each call, so that on another kind of window nothing is transferred.
 */
#include "Pages/wxModelerValidator.h"

#include "Pages/ModelerList.h"

namespace ImplantLibrary {

wxIMPLEMENT_DYNAMIC_CLASS(wxModelerValidator, wxValidator);

bool wxModelerValidator::Validate(wxWindow*) {
    return dynamic_cast<ModelerList*>(GetWindow()) != nullptr;
}

bool wxModelerValidator::TransferToWindow() {
    auto* list = dynamic_cast<ModelerList*>(GetWindow());
    if (m_Text == nullptr || list == nullptr)
        return false;
    list->SelectByName(*m_Text);
    return true;
}

bool wxModelerValidator::TransferFromWindow() {
    if (auto* list = dynamic_cast<ModelerList*>(GetWindow())) {
        wxString name;
        list->GetSelectedName(name);
        if (m_Text != nullptr)
            *m_Text = name;
    }
    // A false here would make the dialog's whole transfer fail.
    return true;
}

} // namespace ImplantLibrary
