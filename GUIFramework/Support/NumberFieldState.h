#pragma once

#include <wx/string.h>

class wxWindow;

// The look of a number field beside its label after its value was checked: white label and black text
// when valid, both red when not. The tip is set on both each time; the colours, and the label's own
// text given back to it, only when the label's colour changes. Nothing without both windows. GUI
// thread only.
void ShowNumberFieldState(wxWindow* label, wxWindow* text, const wxString& labelText, bool valid,
                          const wxString& tip);
