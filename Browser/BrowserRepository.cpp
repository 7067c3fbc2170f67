/*
 * Builds a modal dialog around a directory tree and passes the chosen path to the main frame. OK
 * is handled here: it stores the path first, then ends the dialog. Cancel has no handler of its
 * own and is left to the toolkit's dialog, so the frame is not touched. The controls belong to the
 * dialog, which destroys them with itself.
 */
#include "Browser/BrowserRepository.h"

#include "Browser/MainFrame.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"

#include <wx/dirctrl.h>
#include <wx/sizer.h>
#include <wx/translation.h>

namespace Glimmer {

using VantelGUIFramework::Basics::Button2;
using VantelGUIFramework::Basics::StaticText;

BrowserRepository::BrowserRepository(MainFrame* frame, wxWindowID id)
    : wxDialog(frame, id, wxGetTranslation("Choose Destination Repository for data files"), wxDefaultPosition,
               wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "BrowserRepository"),
      m_Frame(frame) {
    SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* prompt = new StaticText(this, 21, wxGetTranslation("Choose the destination directory :"),
                                  wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL,
                                  "StaticText");
    prompt->SetForegroundColour(*wxWHITE);
    sizer->Add(prompt, 0, wxEXPAND | wxALL, 5);
    // Proportion 1 in the sizer gives the tree all the height that the prompt and the buttons
    // leave.
    m_Tree = new wxGenericDirCtrl(this, 20, "/", wxDefaultPosition, wxDefaultSize,
                                  wxDIRCTRL_3D_INTERNAL | wxSUNKEN_BORDER, wxEmptyString, 0, "treeCtrl");
    m_Tree->ShowHidden(true);
    sizer->Add(m_Tree, 1, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_Ok = new Button2(this, wxID_OK, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                       "Button2");
    buttons->Add(m_Ok, 0, wxALL, 5);
    m_Cancel = new Button2(this, wxID_CANCEL, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                           wxDefaultValidator, "Button2");
    buttons->Add(m_Cancel, 0, wxALL, 5);
    sizer->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL, 0);
    // The dialog keeps the toolkit's default size, which leaves the tree its rows: fitted to the
    // sizer's minimum it showed a single row of folders.
    SetSizer(sizer);
    Layout();
    m_Ok->Bind(wxEVT_BUTTON, &BrowserRepository::OnOk, this);
}

BrowserRepository::~BrowserRepository() {
    // The button still exists here, as child windows are destroyed later, by the base class's
    // destructor.
    m_Ok->Unbind(wxEVT_BUTTON, &BrowserRepository::OnOk, this);
}

void BrowserRepository::OnOk(wxCommandEvent&) {
    // The path is read while the tree is alive; without a frame the dialog still ends with OK.
    if (m_Frame != nullptr)
        m_Frame->SetDestinationFolder(m_Tree->GetPath());
    // Works only for a dialog shown with ShowModal, whose return value this becomes.
    EndModal(wxID_OK);
}

} // namespace Glimmer
