#pragma once

#include <wx/panel.h>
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

} // namespace VantelGUIFramework::Advanced
