/*
 * Shows the scout manager's graphical object in a view that fills the panel; the manager makes the
 * object first, and the view is then built on it and activated.
 */
#include "App/Scout/ScoutPanel.h"

#include "App/Look/DesignHelpers.h"
#include "App/Views/VeloCanvas3D.h"
#include "App/Views/VeloView3D.h"

#include <wx/sizer.h>

namespace VeloCore::ScoutTool {

wxIMPLEMENT_DYNAMIC_CLASS(ScoutPanel, wxPanel);

ScoutPanel::ScoutPanel() = default;

ScoutPanel::ScoutPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                       const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {
    SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The view's constructor needs the canvas, so it starts as the panel's child and moves under
    // the view before the view's sizer takes it.
    auto* canvas = new VeloCanvas3D(this);
    m_View = new VeloView3D(this, m_Manager.GetGraphicalObject(), canvas, 0, wxID_ANY, "panel");
    canvas->Reparent(m_View);
    m_View->GetSizer()->Add(canvas, 1, wxEXPAND);
    row->Add(m_View, 1, wxEXPAND | wxALL, 5);
    sizer->Add(row, 1, wxEXPAND);
    SetSizer(sizer);
    m_View->Activate();
    Bind(wxEVT_ERASE_BACKGROUND, &ScoutPanel::OnEraseBackground, this);
}

ScoutPanel::~ScoutPanel() {
    // Without a view the handler was never bound, so there is nothing to unbind.
    if (m_View != nullptr)
        Unbind(wxEVT_ERASE_BACKGROUND, &ScoutPanel::OnEraseBackground, this);
}

void ScoutPanel::OnEraseBackground(wxEraseEvent& event) {
    VeloDesign::DrawParentBackground(this, event);
}

} // namespace VeloCore::ScoutTool
