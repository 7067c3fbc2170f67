#include "Windows/DialogParts.h"

#include "Controls/StaticText.h"

namespace VantelGUIFramework::Advanced {

const wxColour DialogLineColour(114, 114, 114);

Basics::StaticText* MakeDialogTitle(wxWindow* parent, const wxString& title) {
    auto* text = new Basics::StaticText(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                                        wxALIGN_CENTRE, "StaticText");
    text->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, wxEmptyString));
    text->SetForegroundColour(*wxWHITE);
    return text;
}

wxPanel* MakeDialogLine(wxWindow* parent) {
    auto* line = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, 1), wxTAB_TRAVERSAL, "panel");
    line->SetBackgroundColour(DialogLineColour);
    return line;
}

} // namespace VantelGUIFramework::Advanced
