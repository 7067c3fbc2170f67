/*
 * Lays out a side-bar panel as a vertical main sizer whose first item is the title bar, and links
 * the optional arrow to the virtual ToggleCollapse. A click travels from the arrow to OnArrow and
 * on to the subclass's override, which calls back here for the tooltip. Subclass constructors rely
 * on the sizers and the tab kind being ready once this constructor has run.
 */
#include "Tools/Panels/ToolBase.h"

#include "App/Look/Arts.h"

#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

namespace VeloDesign {

ToolBase::ToolBase(wxWindow* parent, wxWindowID id, const int& tabKind, const wxString& title,
                   const bool& collapsible, const wxPoint& position, const wxSize& size, long style)
    : Panel(parent, id, position, size, style, "Panel") {
    const Arts& arts = Arts::GetInstance();
    SetBackgroundImage(arts.GetBlackPanelImage());

    m_MainSizer = new wxBoxSizer(wxVERTICAL);
    m_TitleBar = new wxBoxSizer(wxHORIZONTAL);

    m_Title = new VantelGUIFramework::Basics::StaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, 0,
                                                        "StaticText");
    arts.ApplyTextStyle(m_Title);
    m_TitleBar->Add(m_Title, 1, wxEXPAND | wxLEFT, 3);

    if (collapsible) {
        m_Arrow = new VantelGUIFramework::Basics::ToggleButton(this, wxID_ANY, "-", wxDefaultPosition, wxSize(16, 16),
                                                               0, wxDefaultValidator, "check");
        // The title takes the rest of the bar, so the arrow sits at its right end (wx 3.2 refuses a
        // horizontal alignment flag in a horizontal sizer).
        m_TitleBar->Add(m_Arrow, 0, wxALL, 0);
        m_Arrow->SetNormalBitmap(wxArtProvider::GetBitmap("wxART_ARROWDOWNN", "wxART_OTHER_C"));
        m_Arrow->SetSelectedBitmap(wxArtProvider::GetBitmap("wxART_ARROWUPN", "wxART_OTHER_C"));
        m_Arrow->SetToolTip(_("Expand"));
        // Bound on the panel and filtered by the arrow's id: the click reaches its parent as a
        // command event, and toggles that a subclass adds do not end up in OnArrow.
        Bind(wxEVT_TOGGLEBUTTON, &ToolBase::OnArrow, this, m_Arrow->GetId());
    }

    m_MainSizer->Add(m_TitleBar, 0, wxEXPAND | wxALL, 2);
    m_TabKind = tabKind;
    SetSizer(m_MainSizer);
    Layout();
}

// The arrow is a child that the window base destroys later, so its id can still be read to match
// the earlier Bind.
ToolBase::~ToolBase() {
    if (m_Arrow != nullptr) {
        Unbind(wxEVT_TOGGLEBUTTON, &ToolBase::OnArrow, this, m_Arrow->GetId());
    }
}

void ToolBase::ResetContent() {}

// The early return spares the side bar a new layout when the panel is already in the wanted state.
void ToolBase::ShowInLayout(bool show) {
    if (IsShown() == show)
        return;
    Show(show);
    if (GetParent() != nullptr)
        GetParent()->Layout();
}

void ToolBase::ToggleCollapse(wxCommandEvent&) {
    if (m_Arrow == nullptr) {
        return;
    }
    // The click has already changed the value when this runs, so a pressed arrow offers to
    // collapse.
    m_Arrow->SetToolTip(m_Arrow->GetValue() ? _("Collapse") : _("Expand"));
}

} // namespace VeloDesign
