/*
 * Shows the screenshot and snapshot export settings and writes what the user picks straight into a
 * section object the page owns. The section is created and loaded first, then the controls are
 * built, then filled from it. After that each handler changes the section and calls
 * UpdateControls, which redraws the page from the stored values. So the section is the one source
 * of truth, and a refused folder disappears from the page simply because it was never stored.
 */
#include "Tools/Settings/VeloSettingsPageExport.h"

#include "Core/Parameters/VeloParamExport.h"
#include "Core/Presets/PresetFileAccess.h"

#include "Controls/CheckBox.h"
#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"

#include <wx/filepicker.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

using VantelGUIFramework::Basics::CheckBox;
using VantelGUIFramework::Basics::RadioButton;

namespace {

// The three format ids must stay consecutive and in the order of Formats: Build makes the buttons'
// ids as TifId + index, and OnFormat subtracts TifId to get the index back.
enum { SameFolderId = 0, PickerId = 1, TifId = 2, JpgId = 3, PngId = 4, AskDescriptionId = 5 };

// The texts stored in the section, in the same order as the labels in Build and the buttons in
// m_Formats. Changing the order of one means changing all three.
const char* const Formats[] = {"tif", "jpg", "png"};

// The user's home folder as a folder name (ending in the separator).
wxString HomeFolder() {
    // The closing separator matters where the text is parsed by wxFileName: without it the last
    // folder of the path would be taken for a file name.
    return wxGetHomeDir() + wxFILE_SEP_PATH;
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(VeloSettingsPageExport, VeloSettingsPage);

// clang-format off
wxBEGIN_EVENT_TABLE(VeloSettingsPageExport, VeloSettingsPage)
    EVT_CHECKBOX(SameFolderId, VeloSettingsPageExport::OnSameFolder)
    EVT_CHECKBOX(AskDescriptionId, VeloSettingsPageExport::OnAskDescription)
    EVT_DIRPICKER_CHANGED(PickerId, VeloSettingsPageExport::OnFolderChosen)
    EVT_RADIOBUTTON(TifId, VeloSettingsPageExport::OnFormat)
    EVT_RADIOBUTTON(JpgId, VeloSettingsPageExport::OnFormat)
    EVT_RADIOBUTTON(PngId, VeloSettingsPageExport::OnFormat)
wxEND_EVENT_TABLE()
    // clang-format on

    VeloSettingsPageExport::VeloSettingsPageExport() = default;

VeloSettingsPageExport::VeloSettingsPageExport(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                               const wxSize& size, long style, const wxString& name) {
    // Called from this constructor's body, so virtual calls made by Create reach this class's
    // overrides.
    Create(parent, id, position, size, style, name);
}

// The page made the section and deletes it. The base part is destroyed after this body, so
// m_Parameter is cleared first and the base finds null there. On a default-constructed page that
// was never set up, m_Section is still null and the delete does nothing.
VeloSettingsPageExport::~VeloSettingsPageExport() {
    m_Parameter = nullptr;
    delete m_Section;
}

// The order is fixed: UpdateControls dereferences both the section and the controls, so it can run
// only after the section exists and Build has made every control.
void VeloSettingsPageExport::InitialisePage() {
    m_Section = new VeloParamExport();
    TakeSection(m_Section);
    Load(wxEmptyString);
    Build();
    UpdateControls();
}

void VeloSettingsPageExport::Build() {
    auto* block = new wxBoxSizer(wxVERTICAL);
    // The controls are children of the page, so wxWidgets destroys them with it; the members are
    // plain pointers that own nothing.
    m_SameFolder = new CheckBox(this, SameFolderId, _("Same folder for all screenshots."), wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, "CheckBox");
    block->Add(m_SameFolder, 0, wxEXPAND);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    // Read only, so a path can enter the section only through the picker and the checks in
    // OnFolderChosen.
    m_PathText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxTE_READONLY, wxDefaultValidator, "text");
    m_Picker = new wxDirPickerCtrl(this, PickerId, HomeFolder(),
                                   _("Select a folder where all screenshots will be copied."),
                                   wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "dirpicker");
    folderRow->Add(m_PathText, 3, wxEXPAND | wxALL, 4);
    folderRow->Add(m_Picker, 0, wxEXPAND | wxALL, 4);
    block->Add(folderRow, 0, wxEXPAND | wxTOP | wxLEFT, 12);
    block->Add(25, 25);
    auto* formats = new wxBoxSizer(wxVERTICAL);
    formats->Add(MakeText(_("Indicate screenshots format") + ":"));
    formats->Add(15, 15);
    const char* const labels[] = {"TIF", "JPG", "PNG"};
    // Index 1, for example, gives the button id 3 (JpgId), the label "JPG" and the stored text
    // "jpg". Only the first button carries wxRB_GROUP: it starts the group in which choosing one
    // button clears the others.
    for (int index = 0; index < 3; ++index) {
        m_Formats[index] =
            new RadioButton(this, TifId + index, wxGetTranslation(labels[index]), wxDefaultPosition,
                            wxDefaultSize, index == 0 ? wxRB_GROUP : 0, wxDefaultValidator, "RadioButton");
        m_Formats[index]->SetForegroundColour(*wxWHITE);
        formats->Add(m_Formats[index], 0, index == 0 ? wxLEFT : wxLEFT | wxTOP, ControlSpacing);
    }
    block->Add(formats, 0, wxEXPAND);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // This stretching spacer and its twin below the description box share the spare height, which
    // centres the settings and keeps the reset row at the bottom.
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(MakeTitle(_("Screenshot")), 0, wxALIGN_CENTER_HORIZONTAL, 0);
    sizer->Add(20, 20);
    // The block takes the middle half of the width.
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(0, 0, 1);
    middle->Add(block, 2, wxEXPAND);
    middle->Add(0, 0, 1);
    sizer->Add(middle, 0, wxEXPAND);
    sizer->Add(MakeSeparatorLine(), 0, wxEXPAND | wxALL, 20);
    sizer->Add(MakeTitle(_("Snapshot")), 0, wxALIGN_CENTER_HORIZONTAL, 0);
    sizer->Add(20, 20);
    m_AskDescription = new CheckBox(this, AskDescriptionId, _("Prompt user for description"),
                                    wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "CheckBox");
    sizer->Add(m_AskDescription, 0, wxALIGN_CENTER_HORIZONTAL);
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(CreateResetButtonSizer(), 0, wxEXPAND | wxALL, 0);
    SetSizer(sizer, true);
    Layout();
}

// Also called at the end of each handler, so it has to cope with any state of the section,
// including an empty folder or an unknown format.
void VeloSettingsPageExport::UpdateControls() {
    m_SameFolder->SetValue(m_Section->m_UseExportDirectory);
    m_AskDescription->SetValue(m_Section->m_AskSnapshotDescription);
    const bool used = m_Section->m_UseExportDirectory;
    m_Picker->Enable(used);
    m_PathText->Enable(used);
    const wxString folder = m_Section->m_ExportDirectory.GetFullPath();
    // ChangeValue, unlike SetValue, sends no text event.
    m_PathText->ChangeValue(folder);
    // After a refused choice the picker shows the stored folder again.
    m_Picker->SetPath(folder.empty() ? HomeFolder() : folder);
    // A stored "bmp", for example, matches no entry, so all three buttons are cleared; otherwise a
    // button set earlier would go on showing a format that is not stored.
    bool offered = false;
    for (int index = 0; index < 3; ++index)
        if (m_Section->m_ScreenshotFormat == Formats[index]) {
            m_Formats[index]->SetValue(true);
            offered = true;
        }
    if (!offered)
        for (RadioButton* radio : m_Formats)
            radio->SetValue(false);
}

void VeloSettingsPageExport::OnSameFolder(wxCommandEvent& event) {
    m_Section->m_UseExportDirectory = event.IsChecked();
    // The home folder fills in only for an empty path, so a folder chosen earlier survives
    // switching the box off and on.
    if (m_Section->m_ExportDirectory.GetFullPath().empty())
        m_Section->m_ExportDirectory = wxFileName(HomeFolder());
    // Needed to enable or disable the picker and the path text along with the box.
    UpdateControls();
}

void VeloSettingsPageExport::OnAskDescription(wxCommandEvent& event) {
    m_Section->m_AskSnapshotDescription = event.IsChecked();
    UpdateControls();
}

void VeloSettingsPageExport::OnFormat(wxCommandEvent& event) {
    // JpgId, for example, gives 3 - 2 = 1, hence "jpg". The range check keeps any other id from
    // indexing outside Formats.
    const int index = event.GetId() - TifId;
    if (index >= 0 && index < 3)
        m_Section->m_ScreenshotFormat = Formats[index];
    UpdateControls();
}

void VeloSettingsPageExport::OnFolderChosen(wxFileDirPickerEvent& event) {
    // DirName takes the whole text as a folder even without a closing separator, so the last part
    // of the path is not mistaken for a file name.
    const wxFileName chosen = wxFileName::DirName(event.GetPath());
    const std::string folder(chosen.GetPath().utf8_str());
    PresetFileAccess& files = PresetFileAccess::Current();
    // The empty test comes first, so the file checks never see an empty path. Existing and not
    // being a file together mean a folder.
    if (!folder.empty() && files.Exists(folder) && !files.IsFile(folder) && files.IsFolderWritable(folder)) {
        m_Section->m_ExportDirectory = chosen;
    } else {
        // Over the Preferences dialog: a box given the main frame (or left to find a parent) raises that
        // frame over the modal dialog where no window manager keeps the dialog above it.
        wxMessageBox(_("Invalid directory.") + "\n" + _("The directory must exist and must be writable."),
                     _("Warning"), wxOK | wxICON_EXCLAMATION | wxCENTRE, wxGetTopLevelParent(this));
    }
    // Runs for both outcomes: it shows the new folder after an accepted choice and puts the stored
    // one back into the picker after a refused one.
    UpdateControls();
}
