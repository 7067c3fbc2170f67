/*
 * Carries one filter strength as a section payload and recovers it by runtime type; equality is
 * exact, so even a tiny change of strength counts as different.
 */
#include "Core/Parameters/VeloParamImageFilter.h"

namespace {
const wxString SectionName = wxS("ImageFilter");
}

VeloParamImageFilter::VeloParamImageFilter() : VeloParameter(SectionName) {}

VeloParamImageFilter::VeloParamImageFilter(double filterValue)
    : VeloParameter(SectionName), m_FilterValue(filterValue) {}

VeloParamImageFilter::VeloParamImageFilter(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamImageFilter*>(&other)) {
        m_FilterValue = same->m_FilterValue;
    }
}
