/*
 * Carries a view type and a zoom factor as one value that can be copied, compared and dumped as
 * text, with no storage code of its own.
 */
#include "Core/Parameters/VeloParamZoom.h"

#include "Core/Config/NumberForms.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

VeloParamZoom::VeloParamZoom() : VeloParameter(wxS("ViewZoom")) {}

VeloParamZoom::VeloParamZoom(int viewType, double zoom)
    : VeloParameter(wxS("ViewZoom")), m_ViewType(viewType), m_Zoom(zoom) {}

VeloParamZoom::VeloParamZoom(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamZoom*>(&other)) {
        *this = *same;
    }
}

wxString VeloParamZoom::ToString() const {
    using namespace VeloKeys::Zoom;
    return TextEntry(ViewType, ViewTypeToString(m_ViewType)) + wxS("\n") +
           TextEntry(Zoom, FormatNumber(m_Zoom)) + wxS("\n");
}

bool VeloParamZoom::operator==(const VeloParamZoom& other) const {
    // Both parts must agree, so two views of different types differ even at the same zoom.
    return m_ViewType == other.m_ViewType && IsNearlyEqual(m_Zoom, other.m_Zoom);
}
