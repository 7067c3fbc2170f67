/*
 * Shows whether a number field is valid, with the label's present colour as the only record of the
 * last state: if that already matches, the field's own colour is not touched.
 */
#include "Support/NumberFieldState.h"

#include <wx/window.h>

void ShowNumberFieldState(wxWindow* label, wxWindow* text, const wxString& labelText, bool valid,
                          const wxString& tip) {
    if (label == nullptr || text == nullptr)
        return;
    const wxColour labelColour = valid ? *wxWHITE : *wxRED;
    const wxColour textColour = valid ? *wxBLACK : *wxRED;
    label->SetToolTip(tip);
    text->SetToolTip(tip);
    if (label->GetForegroundColour() != labelColour) {
        label->SetForegroundColour(labelColour);
        label->SetLabel(labelText);
        label->Refresh();
        text->SetForegroundColour(textColour);
        text->Refresh();
    }
}
