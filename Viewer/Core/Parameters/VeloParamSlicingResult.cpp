/*
 * Carries the outcome of a print or slicing request back to whoever asked, with its images, source
 * and view types.
 */
#include "Core/Parameters/VeloParamSlicingResult.h"

namespace {
const wxString SectionName = wxS("SlicingResult");
}

VeloParamSlicingResult::VeloParamSlicingResult() : VeloParameter(SectionName) {}

VeloParamSlicingResult::VeloParamSlicingResult(bool success) : VeloParameter(SectionName), m_Success(success) {}

VeloParamSlicingResult::VeloParamSlicingResult(const VeloParameter& other) : VeloParameter(other) {
    // Copied one by one because assigning the whole object would bring m_Name along too.
    if (const auto* same = dynamic_cast<const VeloParamSlicingResult*>(&other)) {
        m_Success = same->m_Success;
        m_Images = same->m_Images;
        m_Source = same->m_Source;
        m_ViewTypes = same->m_ViewTypes;
    }
}

void VeloParamSlicingResult::SetDefaults() {
    m_Success = true;
    m_Images.clear();
    m_Source = 2;
    m_ViewTypes.clear();
}
