#pragma once

#include <wx/string.h>

class wxWindow;

namespace Velo {

// The viewer's own message boxes: the toolkit's modal message dialog, centred, with an OK button. GUI
// thread.
// The warning box of start-up: no parent, the translated caption "Warning", the exclamation icon.
void ShowWarningBox(const wxString& text);
// A box with a caption and icon of the caller's (wxICON_ERROR, wxICON_INFORMATION...).
void ShowMessageBox(wxWindow* parent, const wxString& text, const wxString& caption, long icon);

} // namespace Velo
