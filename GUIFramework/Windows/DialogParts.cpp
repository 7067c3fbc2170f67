#include "Windows/DialogParts.h"

#include "Controls/StaticText.h"

namespace VantelGUIFramework::Advanced {

const wxColour DialogLineColour(114, 114, 114);

namespace {

wxFont DialogFont() {
    return wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, wxEmptyString);
}

} // namespace

Basics::StaticText* MakeDialogTitle(wxWindow* parent, const wxString& title) {
    auto* text = new Basics::StaticText(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                                        wxALIGN_CENTRE, "StaticText");
    text->SetFont(DialogFont());
    text->SetForegroundColour(*wxWHITE);
    return text;
}

wxStaticText* MakeDialogText(wxWindow* parent, const wxString& text, const wxColour& colour, int wrapWidth) {
    auto* label = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE,
                                   "staticText");
    label->SetFont(DialogFont());
    label->SetForegroundColour(colour);
    label->Wrap(wrapWidth);
    return label;
}

wxPanel* MakeDialogLine(wxWindow* parent) {
    auto* line = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, 1), wxTAB_TRAVERSAL, "panel");
    line->SetBackgroundColour(DialogLineColour);
    return line;
}

} // namespace VantelGUIFramework::Advanced
