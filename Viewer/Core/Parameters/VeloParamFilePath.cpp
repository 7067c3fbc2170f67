/*
 * Carries a single path as a section payload and recovers it from a base-class reference by
 * testing the runtime type; a section of another type leaves it empty.
 */
#include "Core/Parameters/VeloParamFilePath.h"

namespace {
const wxString SectionName = wxS("FilePath");
}

VeloParamFilePath::VeloParamFilePath() : VeloParameter(SectionName) {}

VeloParamFilePath::VeloParamFilePath(const std::string& path) : VeloParameter(SectionName), m_Path(path) {}

VeloParamFilePath::VeloParamFilePath(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamFilePath*>(&other)) {
        m_Path = same->m_Path;
    }
}

void VeloParamFilePath::SetDefaults() {
    m_Path.clear();
}
