/*
 * Sets up the common path page for choosing an existing folder, with a typed or browsed path, and
 * marks the page valid again once the picker reports a folder that exists.
 */
#include "Wizard/ImportPanel.h"

#include <wx/filefn.h>
#include <wx/filepicker.h>
#include <wx/intl.h>

namespace ImplantLibrary {

ImportPanel::ImportPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                         long style)
    : PathPanel(parent, id, position, size, style, wxGetTranslation("Import your personal Library"),
                wxGetTranslation("Select a folder"),
                wxGetTranslation("Directory doesn't exist. Please choose an existing one.")) {
    SetPicker(new wxDirPickerCtrl(
        this, wxID_ANY, wxEmptyString, wxGetTranslation("Select a folder"), wxDefaultPosition, wxDefaultSize,
        wxDIRP_USE_TEXTCTRL | wxDIRP_DIR_MUST_EXIST, wxDefaultValidator, "dirpicker"));
    // A folder that exists, chosen or typed, takes back the complaint about the one before.
    Bind(wxEVT_DIRPICKER_CHANGED, [this](wxFileDirPickerEvent& event) {
        // Lets other handlers of the event run too; a folder that does not exist leaves the
        // validity unchanged here.
        event.Skip();
        if (wxDirExists(event.GetPath()))
            SetValid(true);
    });
}

} // namespace ImplantLibrary
