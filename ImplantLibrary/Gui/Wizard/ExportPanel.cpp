/*
 * Sets up the common path page for saving: its texts and a file picker with a text field, offering
 * zip files. The picker is made in the body because it needs the constructed page as its parent.
 */
#include "Wizard/ExportPanel.h"

#include <wx/filepicker.h>
#include <wx/intl.h>

namespace ImplantLibrary {

ExportPanel::ExportPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                         long style)
    : PathPanel(parent, id, position, size, style, wxGetTranslation("Export your personal Library"),
                wxGetTranslation("Save your personal Library as"), wxGetTranslation("Incorrect filename")) {
    SetPicker(new wxFilePickerCtrl(this, wxID_ANY, wxEmptyString, wxGetTranslation("Save as"), "*.zip",
                                   wxDefaultPosition, wxDefaultSize, wxFLP_USE_TEXTCTRL | wxFLP_SAVE,
                                   wxDefaultValidator, "filepicker"));
}

} // namespace ImplantLibrary
