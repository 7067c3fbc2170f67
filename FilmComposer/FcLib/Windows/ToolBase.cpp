/*
 * Builds a skinned panel whose vertical main sizer starts with the title row and leaves the space
 * below it for derived panels. A collapsible panel also gets a toggle whose clicks go to
 * OnCollapse. The destructor takes that binding back.
 */
#include "FcLib/Windows/ToolBase.h"

#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"
#include "App/Look/Arts.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

namespace FCDesign {

ToolBase::ToolBase(wxWindow* parent, wxWindowID id, const wxString& title, bool collapsible,
                   const wxPoint& position, const wxSize& size, long style)
    : Panel(parent, id, position, size, style, "Panel") {
    SetBackgroundImage(VeloDesign::Arts::GetInstance().GetBlackPanelImage());
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    m_Title = new VantelGUIFramework::Basics::StaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, 0,
                                                         "StaticText");
    m_Title->SetForegroundColour(*wxWHITE);
    // Proportion 1 gives the title all the spare width; the toggle, added with 0, keeps its 16
    // pixels.
    titleRow->Add(m_Title, 1, wxEXPAND | wxLEFT, 3);
    if (collapsible) {
        m_Collapse = new VantelGUIFramework::Basics::ToggleButton(this, wxID_ANY, "-", wxDefaultPosition,
                                                                  wxSize(16, 16), 0, wxDefaultValidator, "check");
        // The toggle closes the row, so it stands at its right end (a horizontal row takes no
        // horizontal alignment flag).
        titleRow->Add(m_Collapse, 0, 0, 0);
        m_Collapse->SetNormalBitmap(VeloDesign::OtherArt("wxART_COLLAPSEN"));
        m_Collapse->SetHoverBitmap(VeloDesign::OtherArt("wxART_COLLAPSEH"));
        m_Collapse->SetSelectedBitmap(VeloDesign::OtherArt("wxART_COLLAPSES"));
        // OnCollapse is virtual, so a click reaches a derived class's override through this same
        // pointer.
        m_Collapse->Bind(wxEVT_TOGGLEBUTTON, &ToolBase::OnCollapse, this, m_Collapse->GetId());
    }
    main->Add(titleRow, 0, wxEXPAND | wxALL, 2);
    SetSizer(main);
    Layout();
}

ToolBase::~ToolBase() {
    // The toggle is a child window, deleted only later by the base window's destructor, so it is
    // still usable here. Unbind must name the same event, method, object and id as Bind.
    if (m_Collapse != nullptr)
        m_Collapse->Unbind(wxEVT_TOGGLEBUTTON, &ToolBase::OnCollapse, this, m_Collapse->GetId());
}

void ToolBase::OnCollapse(wxCommandEvent&) {
    wxMessageBox("ToolBase::OnCollapse", "ToolBase::OnCollapse", wxOK, this);
}

} // namespace FCDesign
