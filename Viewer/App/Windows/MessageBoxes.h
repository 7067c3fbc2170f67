#pragma once

#include <wx/string.h>

#include <functional>

class wxWindow;

namespace Velo {

// The viewer's own message boxes: the toolkit's modal message dialog, centred, with an OK button. GUI
// thread.
// The warning box of start-up: no parent, the translated caption "Warning", the exclamation icon.
void ShowWarningBox(const wxString& text);
// A box with a caption and icon of the caller's (wxICON_ERROR, wxICON_INFORMATION...).
void ShowMessageBox(wxWindow* parent, const wxString& text, const wxString& caption, long icon);

// The text with a line break put into each word (a run without blank) wider than `width` as `extent`
// measures it: after the last "/" or backslash of the piece that fits (a path), else after its last character
// that does. The rest stays as it is, for the box to wrap at its blanks.
wxString WrapToWidth(const wxString& text, int width, const std::function<int(const wxString&)>& extent);
// The text as a box shows it whole within the screen the window is on (the first screen without one):
// the toolkit's box wraps a text at its blanks only, and lays a longer word (a path) out on one line as
// wide as it is.
wxString FitToScreen(const wxString& text, const wxWindow* window);

} // namespace Velo
