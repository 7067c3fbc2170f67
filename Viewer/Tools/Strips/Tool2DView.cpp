/*
 * Shows a plane position as a slider from 0 to 100 and reports the user's moves to a handler as a
 * fraction from 0 to 1. UpdateTool carries a position in, OnSliderChanged carries it out.
 */
#include "Tools/Strips/Tool2DView.h"

#include "App/Views/IIntegratedToolsNotificationHanlder.h"
#include "Core/Parameters/VeloParamPlanePosition.h"

#include "Controls/Slider.h"

#include <wx/sizer.h>

namespace Velo {

Tool2DView::Tool2DView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style, "panel") {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    m_Slider = new VantelGUIFramework::Basics::Slider(this, wxID_ANY, 50, 0, 100, wxDefaultPosition, wxDefaultSize,
                                                      wxSL_HORIZONTAL, wxDefaultValidator, "Slider");
    sizer->Add(m_Slider, 1, 0, 5);
    SetSizer(sizer);
    Layout();
    sizer->Fit(this);
    m_Slider->Bind(wxEVT_SCROLL_CHANGED, &Tool2DView::OnSliderChanged, this);
    // Thumb tracking reports the position during a drag, the changed event once it has settled.
    m_Slider->Bind(wxEVT_SCROLL_THUMBTRACK, &Tool2DView::OnSliderChanged, this);
}

Tool2DView::~Tool2DView() {
    m_Slider->Unbind(wxEVT_SCROLL_CHANGED, &Tool2DView::OnSliderChanged, this);
    m_Slider->Unbind(wxEVT_SCROLL_THUMBTRACK, &Tool2DView::OnSliderChanged, this);
}

void Tool2DView::UpdateTool(const VeloParameter& parameter) {
    // Other parameter types are ignored. Adding 0.5 rounds to the nearest step: 0.376 becomes 38.1
    // and then 38, where plain truncation would give 37.
    if (const auto* position = dynamic_cast<const VeloParamPlanePosition*>(&parameter))
        m_Slider->SetValue(static_cast<int>(position->m_Position * 100.0 + 0.5));
}

void Tool2DView::OnSliderChanged(wxScrollEvent& event) {
    // Skipped first, so other handlers get the event even without a tool handler.
    event.Skip();
    if (m_Handler == nullptr)
        return;
    // Passes true while dragging, before the position itself is sent.
    m_Handler->OnInteraction(event.GetEventType() == wxEVT_SCROLL_THUMBTRACK);
    m_Handler->OnPlanePositionChanged(VeloParamPlanePosition(m_PlaneId, m_Slider->GetValue() / 100.0));
}

} // namespace Velo
