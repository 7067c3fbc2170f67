/*
 * Carries the mouse wheel's browse or zoom flag as plain data.
 */
#include "Core/Parameters/VeloParamWheelMode.h"

namespace {
const wxString SectionName = wxS("WheelMode");
}

VeloParamWheelMode::VeloParamWheelMode() : VeloParameter(SectionName) {}

VeloParamWheelMode::VeloParamWheelMode(bool browseSlices) : VeloParameter(SectionName), m_BrowseSlices(browseSlices) {}

VeloParamWheelMode::VeloParamWheelMode(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamWheelMode*>(&other)) {
        // Only the flag is copied, as the base part was already built from the other object.
        m_BrowseSlices = same->m_BrowseSlices;
    }
}
