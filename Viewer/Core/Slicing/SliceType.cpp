/*
 * Keeps one slice type's settings consistent while mode, value and count change. The slicing mode
 * decides which member GetValue and SetValue work on, so the mode has to be right before a value
 * is set. Comparison and key text both read the value through GetValue and therefore ignore the
 * member not in use.
 */
#include "Core/Slicing/SliceType.h"

#include "Core/Parameters/SameFileEntry.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <sstream>

namespace VeloCore::SlicingTool {

namespace {

// Applies to thicknesses and to the slicing value alike, so 1.0 and 1.0004 count as equal.
constexpr double Tolerance = 0.001;

// "%g" whatever the locale.
std::string Number(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

} // namespace

SliceType::SliceType(int sliceType, bool selected, bool angularAllowed, bool countLocked, bool countLockAllowed,
                     double unitThickness, int maximumCount, int slicingMode, double value, int sliceCount,
                     const Integration& integration, const Localisers& localisers, const wxFileName& printTemplate,
                     int leftButtonAction, int wheelAction, bool virtualized)
    : m_SliceType(sliceType), m_Selected(selected), m_AngularAllowed(angularAllowed), m_CountLocked(countLocked),
      m_CountLockAllowed(countLockAllowed), m_UnitThickness(unitThickness), m_MaximumCount(maximumCount),
      m_SlicingMode(slicingMode), m_SliceCount(sliceCount), m_Integration(integration), m_Localisers(localisers),
      m_PrintTemplate(printTemplate), m_LeftButtonAction(leftButtonAction), m_WheelAction(wheelAction),
      m_Virtualized(virtualized) {
    // Runs in the body because it depends on the slicing mode, which the initialisers have set by
    // then.
    SetValue(value);
}

bool SliceType::IsSameIntegration(const Integration& a, const Integration& b) {
    return std::fabs(a.thickness - b.thickness) < Tolerance && a.mode == b.mode;
}

double SliceType::GetValue() const {
    if (m_SlicingMode == 0) {
        return m_Spacing;
    }
    return static_cast<double>(m_AngleStep);
}

void SliceType::SetValue(double value) {
    if (m_SlicingMode == 0) {
        m_Spacing = value;
        return;
    }
    // A double beyond the step's range has no integer value: keep to the range's ends.
    const double rounded = std::trunc(value + 0.5);
    // Written as a negation so that a value that is not a number also gives 0. In the normal case
    // 12.5 becomes 13 and 12.4 becomes 12.
    if (!(rounded > 0.0)) {
        m_AngleStep = 0;
    } else if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
        // Converting a double outside the range of int is undefined behaviour, so the limit is
        // tested before the cast.
        m_AngleStep = std::numeric_limits<int>::max();
    } else {
        m_AngleStep = static_cast<int>(rounded);
    }
}

void SliceType::SetMode(int mode) {
    if (mode == m_SlicingMode) {
        return;
    }
    const int current = m_SliceCount;
    // Starting with 25 in mode 0, a change to mode 3 keeps 25 in both. If the count is then set to
    // 40, going back to mode 0 restores 25 and keeps 40 for the next change.
    if (m_OtherModeCount != 0) {
        m_SliceCount = m_OtherModeCount;
    }
    m_OtherModeCount = current;
    m_SlicingMode = mode;
}

bool SliceType::operator==(const SliceType& other) const {
    if (m_SliceType != other.m_SliceType || m_Selected != other.m_Selected || m_SlicingMode != other.m_SlicingMode ||
        m_SliceCount != other.m_SliceCount || m_LeftButtonAction != other.m_LeftButtonAction ||
        m_WheelAction != other.m_WheelAction || m_Virtualized != other.m_Virtualized ||
        !(std::fabs(GetValue() - other.GetValue()) < Tolerance) ||
        !IsSameIntegration(m_Integration, other.m_Integration) || m_Localisers.size() != other.m_Localisers.size()) {
        return false;
    }
    // The sizes were compared above, so both iterators reach their ends together.
    for (auto a = m_Localisers.begin(), b = other.m_Localisers.begin(); a != m_Localisers.end(); ++a, ++b) {
        if (a->first != b->first || !IsSameIntegration(a->second, b->second)) {
            return false;
        }
    }
    return IsSameFileEntry(m_PrintTemplate, other.m_PrintTemplate);
}

wxString SliceType::GetKeyText() const {
    // The count is written as unsigned, so -1 would appear as 4294967295.
    std::string text = std::to_string(m_SliceType) + (m_Selected ? "1" : "0") + std::to_string(m_SlicingMode) +
                       Number(GetValue()) + std::to_string(static_cast<unsigned>(m_SliceCount)) +
                       Number(m_Integration.thickness) + std::to_string(m_Integration.mode);
    for (const auto& [viewType, integration] : m_Localisers) {
        text += std::to_string(viewType) + Number(integration.thickness) + std::to_string(integration.mode);
    }
    return wxString::FromUTF8(text);
}

void SliceType::SetLocaliser(int viewType, const Integration& integration) {
    // View type 0 never becomes a key through this method; SetLocalisers takes its map unchecked.
    if (viewType != 0) {
        m_Localisers[viewType] = integration;
    }
}

} // namespace VeloCore::SlicingTool
