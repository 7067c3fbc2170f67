/*
 * Builds labels for the wizard's pages, taking their type from PageFont at its default weight, so
 * a change there reaches the labels made here too.
 */
#include "Wizard/WizardText.h"

#include <wx/stattext.h>

namespace ImplantLibrary::WizardText {

wxFont PageFont(wxFontWeight weight) {
    return wxFont(wxFontInfo(8).Family(wxFONTFAMILY_DEFAULT).Weight(weight).FaceName("Tahoma"));
}

wxStaticText* Label(wxWindow* parent, const wxString& text, long style) {
    // The parent window owns the label and deletes it with its other children.
    auto* label =
        new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style, "staticText");
    label->SetFont(PageFont());
    label->SetForegroundColour(*wxWHITE);
    return label;
}

} // namespace ImplantLibrary::WizardText
