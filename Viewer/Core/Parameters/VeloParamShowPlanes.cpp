/*
 * Carries the two switches for the cut planes; converting from another kind of section leaves both
 * at true, as the class initialises them.
 */
#include "Core/Parameters/VeloParamShowPlanes.h"

VeloParamShowPlanes::VeloParamShowPlanes() : VeloParameter(wxS("ShowPlanes")) {}

VeloParamShowPlanes::VeloParamShowPlanes(bool enabled, bool show3DPlanes)
    : VeloParameter(wxS("ShowPlanes")), m_Enabled(enabled), m_Show3DPlanes(show3DPlanes) {}

VeloParamShowPlanes::VeloParamShowPlanes(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamShowPlanes*>(&other)) {
        *this = *same;
    }
}
