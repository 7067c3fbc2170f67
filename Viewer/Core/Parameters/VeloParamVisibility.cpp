/*
 * Carries a map from object type to shown or hidden; the constructors copy the map, so later
 * changes to the source do not reach it.
 */
#include "Core/Parameters/VeloParamVisibility.h"

VeloParamVisibility::VeloParamVisibility() : VeloParameter(wxS("Visibility")) {}

VeloParamVisibility::VeloParamVisibility(const std::map<int, bool>& visibilities)
    : VeloParameter(wxS("Visibility")), m_Visibilities(visibilities) {}

VeloParamVisibility::VeloParamVisibility(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamVisibility*>(&other)) {
        *this = *same;
    }
}
