/*
 * Builds the scout dialog around one scout panel and hands input, Reset and OK on to that panel,
 * which does the work. The constructor makes the panel and all three buttons or, when creation
 * fails, none of them, so the other methods test for null first. SetInput fills the panel after
 * construction, and OK applies what the panel then holds.
 */
#include "Tools/Dialogs/ScoutDialog.h"

#include "App/Scout/ScoutPanel.h"
#include "Tools/Dialogs/ToolDialogLayout.h"

#include "Controls/Button2.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace Velo {

using VantelGUIFramework::Basics::Button2;

ScoutDialog::ScoutDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                         const wxSize& size, const wxString& name) {
    if (!ModalDialog::Create(parent, id, title, position, size, 0, name))
        return;
    m_Panel = new VeloCore::ScoutTool::ScoutPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                                  "ScoutPanel");
    m_Reset = new Button2(this, wxID_ANY, _("Reset"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                          "Button2");
    m_Cancel = new Button2(this, wxID_CANCEL, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                           "Button2");
    m_Ok = new Button2(this, wxID_OK, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                       "Button2");
    LayOutToolDialog(*this, title, m_Panel, {m_Reset, m_Cancel, m_Ok}, 50);

    m_Ok->Bind(wxEVT_BUTTON, &ScoutDialog::OnOk, this);
    m_Reset->Bind(wxEVT_BUTTON, &ScoutDialog::OnReset, this);
}

ScoutDialog::~ScoutDialog() {
    // The buttons are made together, so testing one covers both; they are children and still exist
    // here, since the base destructor deletes them later.
    if (m_Ok == nullptr)
        return;
    m_Ok->Unbind(wxEVT_BUTTON, &ScoutDialog::OnOk, this);
    m_Reset->Unbind(wxEVT_BUTTON, &ScoutDialog::OnReset, this);
}

void ScoutDialog::SetInput(const VeloParameters& parameters, const VeloParamScoutTool& scout) {
    if (m_Panel != nullptr)
        m_Panel->SetInput(parameters, scout);
}

void ScoutDialog::OnOk(wxCommandEvent& event) {
    if (m_Panel != nullptr) {
        wxBusyCursor busy;
        m_Panel->Apply();
    }
    // Skip passes the click on to the dialog's own wxID_OK handling, which closes it after the
    // panel has applied the scout.
    event.Skip();
}

void ScoutDialog::OnReset(wxCommandEvent&) {
    if (m_Panel != nullptr)
        m_Panel->Reset();
}

} // namespace Velo
