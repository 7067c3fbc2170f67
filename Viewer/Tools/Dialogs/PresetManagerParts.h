#pragma once

#include <wx/string.h>

class VeloGraphicalObject;
class VeloView3D;
class wxPanel;
class wxSizer;
class wxTextCtrl;
class wxWindow;

namespace VantelGUIFramework::Advanced {
class PanelList;
}
namespace VantelGUIFramework::Basics {
class BlackComboBox;
class Button2;
class CheckBox;
class StaticText;
} // namespace VantelGUIFramework::Basics

// What the pages of the colour-set and windowing-preset managers share: their layouts on a black
// panel, the red status text of their failures and the message they show when the configuration
// cannot be written. GUI thread.
namespace Velo::PresetManagerParts {

// The translated "Cannot save the new configuration : Permission denied.".
wxString PermissionDeniedText();

// The controls of a selection page.
struct SelectionPage {
    VantelGUIFramework::Advanced::PanelList* list = nullptr;
    VantelGUIFramework::Basics::StaticText* status = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* combo = nullptr;
    VantelGUIFramework::Basics::Button2* save = nullptr;
    VantelGUIFramework::Basics::Button2* ok = nullptr;
    VantelGUIFramework::Basics::Button2* cancel = nullptr;
};
// Top to bottom: a separator, the list, the status text, the row of the default's label and combo, a
// separator, and the save, OK and Cancel buttons centred; the panel black. Texts are given translated.
SelectionPage BuildSelectionPage(wxPanel* panel, const wxString& defaultLabel, const wxString& saveLabel);

// The controls of an edition page.
struct EditionPage {
    wxTextCtrl* name = nullptr;
    VantelGUIFramework::Basics::CheckBox* favorite = nullptr;
    VantelGUIFramework::Basics::CheckBox* isDefault = nullptr;
    VeloView3D* preview = nullptr;
    VantelGUIFramework::Basics::StaticText* status = nullptr;
    VantelGUIFramework::Basics::Button2* ok = nullptr;
    VantelGUIFramework::Basics::Button2* cancel = nullptr;
    // Where the page's own controls go, between the name row and the check boxes.
    wxSizer* middle = nullptr;
};
// Top to bottom: a separator; a row of the left column (the palette icon and the name field, the
// page's own controls, "Favorite", "Default") beside the preview view (a 3D view of the given option
// on the graphical object, on a canvas of its own, named "panel"); the status text; a separator; OK
// and Cancel centred. The panel black.
EditionPage BuildEditionPage(wxPanel* panel, VeloGraphicalObject* object, int viewOption);

// "Default" ticked: "Favorite" ticked and disabled; unticked: "Favorite" enabled.
void FollowDefault(const EditionPage& page);
// OK enabled only while the name field is not empty.
void EnableOkForName(const EditionPage& page);
// The preview view goes (before the graphical object it shows); nothing when it is gone.
void ReleasePreview(EditionPage& page);

// The status text's message (laid out again when it changed).
void ShowStatus(VantelGUIFramework::Basics::StaticText* status, const wxString& text);

} // namespace Velo::PresetManagerParts
