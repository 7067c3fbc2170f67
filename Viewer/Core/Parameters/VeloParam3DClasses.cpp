/*
 * Holds a list of anatomic classes and can take it over from a general section reference.
 */
#include "Core/Parameters/VeloParam3DClasses.h"

namespace {
const wxString SectionName = wxS("VeloParam3DClasses");
}

VeloParam3DClasses::VeloParam3DClasses() : VeloParameter(SectionName) {}

VeloParam3DClasses::VeloParam3DClasses(const std::vector<AnatomicClassSetting>& classes)
    : VeloParameter(SectionName), m_Classes(classes) {}

VeloParam3DClasses::VeloParam3DClasses(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParam3DClasses*>(&other)) {
        // The base constructor has already copied the section part, so only the list is left to
        // take.
        m_Classes = same->m_Classes;
    }
}

void VeloParam3DClasses::SetDefaults() {
    m_Classes.clear();
}
