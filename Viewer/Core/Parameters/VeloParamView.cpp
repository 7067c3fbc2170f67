/*
 * Carries a view's mode, type, column counts and scroll position as one value that can be copied,
 * compared and printed. The class has no loading or saving of its own, so its contents come from
 * the constructors, SetDefaults or direct assignment to the fields.
 */
#include "Core/Parameters/VeloParamView.h"

#include "Core/Config/NumberForms.h"
#include "Core/Vocabulary/ParameterKeys.h"

VeloParamView::VeloParamView() : VeloParameter(wxS("View")) {}

VeloParamView::VeloParamView(int viewMode, int viewType)
    : VeloParameter(wxS("View")), m_ViewMode(viewMode), m_ViewType(viewType) {}

// The first argument is the view type here but the view mode in the two-integer constructor, so a
// call changed from one form to the other must not keep it in place.
VeloParamView::VeloParamView(int viewType, int currentColumnCount, int maxAuthorizedColumnCount,
                             double positionInVirtualSize, double percentOfVirtualSize)
    : VeloParameter(wxS("View")), m_ViewType(viewType), m_CurrentColumnCount(currentColumnCount),
      m_MaxAuthorizedColumnCount(maxAuthorizedColumnCount), m_PositionInVirtualSize(positionInVirtualSize),
      m_PercentOfVirtualSize(percentOfVirtualSize) {}

VeloParamView::VeloParamView(const VeloParameter& other) : VeloParameter(other) {
    // The cast looks at the object's real type, so a view passed as a plain VeloParameter still
    // hands over its values.
    if (const auto* same = dynamic_cast<const VeloParamView*>(&other)) {
        *this = *same;
    }
}

// Views that differ only in mode or type give the same text, though operator== tells them apart.
wxString VeloParamView::ToString() const {
    using namespace VeloKeys::View;
    return TextEntry(CurrentColumnCount, FormatInteger(m_CurrentColumnCount)) + wxS("\n") +
           TextEntry(MaxAuthorizedColumnCount, FormatInteger(m_MaxAuthorizedColumnCount)) + wxS("\n") +
           TextEntry(PositionInVirtualSize, FormatNumber(m_PositionInVirtualSize)) + wxS("\n") +
           TextEntry(PercentOfVirtualSize, FormatNumber(m_PercentOfVirtualSize)) + wxS("\n");
}

void VeloParamView::SetDefaults() {
    m_ViewMode = 0;
    m_ViewType = 0;
    m_CurrentColumnCount = 0;
    m_MaxAuthorizedColumnCount = 0;
    m_PositionInVirtualSize = 0.0;
    m_PercentOfVirtualSize = 0.0;
}

bool VeloParamView::operator==(const VeloParamView& other) const {
    return m_ViewMode == other.m_ViewMode && m_ViewType == other.m_ViewType &&
           m_CurrentColumnCount == other.m_CurrentColumnCount &&
           m_MaxAuthorizedColumnCount == other.m_MaxAuthorizedColumnCount &&
           IsNearlyEqual(m_PositionInVirtualSize, other.m_PositionInVirtualSize) &&
           IsNearlyEqual(m_PercentOfVirtualSize, other.m_PercentOfVirtualSize);
}
