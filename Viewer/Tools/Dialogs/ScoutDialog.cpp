#include "Tools/Dialogs/ScoutDialog.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"
#include "App/Scout/ScoutPanel.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace Velo {

using VantelGUIFramework::Basics::Button2;
using VantelGUIFramework::Basics::StaticText;

ScoutDialog::ScoutDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                         const wxSize& size, const wxString& name) {
    if (!ModalDialog::Create(parent, id, title, position, size, 0, name))
        return;
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    SetBackgroundImage(arts.GetBlackPanelImage());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = new StaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    arts.ApplyTextStyle(heading);
    sizer->Add(heading, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND);
    m_Panel = new VeloCore::ScoutTool::ScoutPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                                  "ScoutPanel");
    sizer->Add(m_Panel, 1, wxEXPAND | wxALL, 5);
    sizer->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->SetMinSize(wxSize(-1, 50));
    m_Reset = new Button2(this, wxID_ANY, _("Reset"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                          "Button2");
    m_Cancel = new Button2(this, wxID_CANCEL, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                           "Button2");
    m_Ok = new Button2(this, wxID_OK, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                       "Button2");
    for (Button2* button : {m_Reset, m_Cancel, m_Ok})
        buttons->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    SetSizer(sizer);

    m_Ok->Bind(wxEVT_BUTTON, &ScoutDialog::OnOk, this);
    m_Reset->Bind(wxEVT_BUTTON, &ScoutDialog::OnReset, this);
}

ScoutDialog::~ScoutDialog() {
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
    event.Skip();
}

void ScoutDialog::OnReset(wxCommandEvent&) {
    if (m_Panel != nullptr)
        m_Panel->Reset();
}

} // namespace Velo
