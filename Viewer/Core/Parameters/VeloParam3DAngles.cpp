/*
 * Holds the angles, view type and position text of a 3D view's camera, and can be rebuilt from a
 * general section reference or dumped as text.
 */
#include "Core/Parameters/VeloParam3DAngles.h"

#include "Core/Config/NumberForms.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

VeloParam3DAngles::VeloParam3DAngles() : VeloParameter(wxS("3DAngles")), m_ViewType(VeloViewType::View3D) {}

VeloParam3DAngles::VeloParam3DAngles(double alpha, double beta, double gamma, int viewType,
                                     const std::string& position3D)
    : VeloParameter(wxS("3DAngles")), m_ViewType(viewType), m_Alpha(alpha), m_Beta(beta), m_Gamma(gamma),
      m_Position3D(position3D) {}

// The view type has no initialiser in the class, so it is set here before the cast; otherwise a
// section of another type would leave it indeterminate.
VeloParam3DAngles::VeloParam3DAngles(const VeloParameter& other)
    : VeloParameter(other), m_ViewType(VeloViewType::View3D) {
    if (const auto* same = dynamic_cast<const VeloParam3DAngles*>(&other)) {
        *this = *same;
    }
}

wxString VeloParam3DAngles::ToString() const {
    using namespace VeloKeys::Angles3D;
    return TextEntry(ViewType, ViewTypeToString(m_ViewType)) + TextEntry(Alpha, FormatNumber(m_Alpha)) +
           TextEntry(Beta, FormatNumber(m_Beta)) + TextEntry(Gamma, FormatNumber(m_Gamma)) +
           TextEntry(Position3D, wxString::FromUTF8(m_Position3D));
}
