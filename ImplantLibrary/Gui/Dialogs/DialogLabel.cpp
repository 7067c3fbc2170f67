/*
 * Makes the dialogs' centred white label; the parent window owns and deletes it, so callers must
 * not delete it.
 */
#include "Dialogs/DialogLabel.h"

#include <wx/stattext.h>

namespace ImplantLibrary {

wxStaticText* MakeWhiteLabel(wxWindow* parent, const wxString& text) {
    auto* label = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE,
                                   "staticText");
    label->SetForegroundColour(*wxWHITE);
    return label;
}

} // namespace ImplantLibrary
