/*
 * Lets the user pick a target folder in a directory tree and create new folders there. The
 * constructor builds the layout and binds the two buttons; SetVolumes then has to be called to
 * give the tree its drives. OK copies the tree's path into the selected path, while the new-folder
 * handler works on the disk first and then makes the tree catch up. The tree control holds the
 * current selection, and both handlers read it from there at the moment of the click.
 */
#include "App/Export/ChooseVolumeDialog.h"

#include "App/Look/DesignHelpers.h"
#include "App/Windows/MessageBoxes.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"

#include <climits>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

namespace VeloCore {

using VantelGUIFramework::Basics::Button2;

ChooseVolumeDialog::ChooseVolumeDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& position, const wxSize& size, const wxString& name)
    : ModalDialog(parent, id, title, position, size, 0, name) {
    auto* layout = new wxBoxSizer(wxVERTICAL);
    auto* caption = new VantelGUIFramework::Basics::StaticText(this, wxID_ANY, title, wxDefaultPosition,
                                                               wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    caption->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    caption->SetForegroundColour(*wxWHITE);
    layout->Add(caption, 0, wxALL | wxEXPAND, 5);
    layout->AddStretchSpacer(1);
    layout->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND);

    m_InnerSizer = new wxBoxSizer(wxVERTICAL);
    m_DirCtrl = new VolumeDirCtrl(this, wxID_ANY, wxSize(400, 200), wxDIRCTRL_DIR_ONLY | wxDIRCTRL_EDIT_LABELS,
                                  "treeCtrl");
    m_InnerSizer->Add(m_DirCtrl, 1, wxALL | wxEXPAND, 5);
    m_InnerSizer->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_NewFolderButton = new Button2(this, wxID_ANY, wxGetTranslation("New folder"));
    buttons->Add(m_NewFolderButton, 0, wxALL, 5);
    buttons->AddSpacer(0);
    buttons->Add(new Button2(this, wxID_CANCEL), 0, wxALL, 5);
    m_OkButton = new Button2(this, wxID_OK);
    buttons->Add(m_OkButton, 0, wxALL, 5);
    m_InnerSizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    layout->Add(m_InnerSizer, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    SetSizer(layout);
    // Fits the dialog to its contents and makes that its minimum size, so it has to come after the
    // last control is added.
    layout->SetSizeHints(this);
    Layout();

    m_OkButton->Bind(wxEVT_BUTTON, &ChooseVolumeDialog::OnOk, this);
    m_NewFolderButton->Bind(wxEVT_BUTTON, &ChooseVolumeDialog::OnNewFolder, this);
}

// The buttons are child windows and are deleted by the base class after this body has run.
// Unbinding here keeps them from calling into a dialog whose own members are already gone.
ChooseVolumeDialog::~ChooseVolumeDialog() {
    m_OkButton->Unbind(wxEVT_BUTTON, &ChooseVolumeDialog::OnOk, this);
    m_NewFolderButton->Unbind(wxEVT_BUTTON, &ChooseVolumeDialog::OnNewFolder, this);
}

void ChooseVolumeDialog::SetVolumes(const VolumeList& volumes) {
    m_AllowedRoots.clear();
    for (const auto& volume : volumes)
        m_AllowedRoots.push_back(volume.second);
    // The drives go in before a path is set, since the path selected below is one of their roots.
    // With an empty list no path is set.
    m_DirCtrl->SetDrives(volumes);
    if (!m_AllowedRoots.empty())
        m_DirCtrl->SetPath(m_AllowedRoots.front());
}

void ChooseVolumeDialog::OnOk(wxCommandEvent& event) {
    // Cleared first, so an empty tree path leaves no earlier choice behind. A path such as
    // "/media/stick" becomes "/media/stick/", and one that already ends with the separator stays
    // as it is.
    m_SelectedPath.clear();
    if (m_DirCtrl != nullptr) {
        m_SelectedPath = m_DirCtrl->GetPath();
        if (!m_SelectedPath.empty() && !m_SelectedPath.EndsWith("/"))
            m_SelectedPath += "/";
    }
    // The dialog's own handling ends it with OK.
    event.Skip();
}

void ChooseVolumeDialog::ShowError(const wxString& text) {
    Velo::ShowMessageBox(this, text, wxGetTranslation("Error while creating the new folder"), wxICON_EXCLAMATION);
}

void ChooseVolumeDialog::OnNewFolder(wxCommandEvent& event) {
    event.Skip();
    const wxString current = m_DirCtrl->GetPath();
    if (current.empty()) {
        ShowError(wxGetTranslation("Select a folder"));
        return;
    }
    // A drive root may already end with a separator, so one is added only where it is missing.
    const wxString base = (current.EndsWith("/") ? current : current + "/") + wxGetTranslation("New folder");
    wxString candidate = base;
    // The counter is raised before it is used, so the second folder is named "New folder (2)" and
    // the third "New folder (3)". A plain file of that name counts as taken too.
    for (int counter = 1; wxFileName::Exists(candidate) && counter < INT_MAX;) {
        ++counter;
        candidate = base + wxString::Format(" (%i)", counter);
    }
    m_DirCtrl->ExpandPath(current);
    // Reached with a taken name when the counter ran out, or when something else created the name
    // since the loop's last check.
    if (wxFileName::Exists(candidate)) {
        ShowError(candidate + " : " + wxGetTranslation("The folder already exist"));
        return;
    }
    if (!wxFileName::Mkdir(candidate, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
        ShowError(wxGetTranslation("Cannot create folder"));
        return;
    }
    // The folder's listing is read again, the new folder selected and its name opened for editing.
    m_DirCtrl->ReadAgain(current);
    // The new folder has to be in the tree before it can be selected, hence the reread above.
    // Label editing relies on the edit style given to the control in the constructor.
    m_DirCtrl->SetPath(candidate);
    wxTreeCtrl* tree = m_DirCtrl->GetTreeCtrl();
    const wxTreeItemId selected = tree->GetSelection();
    if (selected.IsOk())
        tree->EditLabel(selected);
}

} // namespace VeloCore
