#pragma once

#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/string.h>

namespace VantelGUIFramework::Basics {
class StaticText;
}

// The parts the framework's dialog frames share (settings dialog, wizard, about box). GUI thread only.
namespace VantelGUIFramework::Advanced {

// The colour of the dialogs' separator lines.
extern const wxColour DialogLineColour;

// The centred title: 8-point bold Swiss type in white.
Basics::StaticText* MakeDialogTitle(wxWindow* parent, const wxString& title);
// A separator line: a panel one pixel high in the line colour.
wxPanel* MakeDialogLine(wxWindow* parent);
// A centred message of the dialog in the title's type and the colour, its lines wrapped at the width.
wxStaticText* MakeDialogText(wxWindow* parent, const wxString& text, const wxColour& colour, int wrapWidth);

} // namespace VantelGUIFramework::Advanced
