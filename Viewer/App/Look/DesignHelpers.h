#pragma once

#include <wx/bitmap.h>
#include <wx/defs.h>
#include <wx/string.h>

class wxBoxSizer;
class wxEraseEvent;
class wxPanel;
class wxTextCtrl;
class wxWindow;

// The small layout pieces of the viewer's tool panels. GUI thread.
namespace VeloDesign {

// A grey line one pixel thick (red, green and blue 114): of height 1 and free width when horizontal,
// of width 1 and free height otherwise.
wxPanel* CreateSeparator(wxWindow* parent, wxOrientation orientation);

// A row of a static image with its tooltip, made in the window's parent, followed by the window,
// which takes the rest of the row.
wxBoxSizer* CreateIconRow(wxWindow* window, const wxBitmap& image, const wxString& toolTip);

// The icon row of the control, ended by the label window in the application font and the grey of the
// separators, kept at its minimum size.
wxBoxSizer* CreateStyledIconRow(wxWindow* control, wxWindow* label, const wxBitmap& image, const wxString& toolTip);

// Lets a parent that provides the background paint it over the window; default erasing otherwise.
void DrawParentBackground(wxWindow* window, wxEraseEvent& event);

// The text without the characters that have a meaning in paths (\ / : * ? " < > |), which the names
// the user gives to volumes and regions cannot hold.
wxString WithoutPathCharacters(const wxString& text);

// A name field's text after the user typed or pasted into it: a path character is taken out again
// and a pasted line break made a space (the field holds one line) once the toolkit's change is over,
// the insertion point after the characters kept before it; the field's text so kept.
wxString KeepWithoutPathCharacters(wxTextCtrl& field);

// The field's background lit (35, 35, 35) while the pointer is over it or it has the focus, black
// otherwise.
void LightWhileActive(wxWindow& field);

} // namespace VeloDesign
