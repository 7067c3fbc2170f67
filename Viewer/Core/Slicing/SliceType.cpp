#include "Core/Slicing/SliceType.h"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace VeloCore::SlicingTool {

namespace {
constexpr double IntegrationTolerance = 0.001;
}

bool SliceType::IsEqualEntry(const Integration& a, const Integration& b) {
    return std::fabs(a.thickness - b.thickness) < IntegrationTolerance && a.mode == b.mode;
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
    // A double beyond the step's range has no unsigned value: keep to the range's ends.
    const double rounded = std::trunc(value + 0.5);
    if (!(rounded > 0.0)) {
        m_AngleStep = 0;
    } else if (rounded >= static_cast<double>(std::numeric_limits<std::uint32_t>::max())) {
        m_AngleStep = std::numeric_limits<std::uint32_t>::max();
    } else {
        m_AngleStep = static_cast<std::uint32_t>(rounded);
    }
}

void SliceType::SetMode(int mode) {
    if (mode == m_SlicingMode) {
        return;
    }
    const int current = m_SliceCount;
    if (m_OtherModeCount != 0) {
        m_SliceCount = m_OtherModeCount;
    }
    m_OtherModeCount = current;
    m_SlicingMode = mode;
}

wxString SliceType::ToText() const {
    // Whatever the locale: the manager reads points.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "mode=" << m_SlicingMode << ";value=" << GetValue() << ";count=" << m_SliceCount
         << ";thickness=" << m_Integration.thickness << ";integration=" << m_Integration.mode;
    return wxString::FromUTF8(text.str());
}

} // namespace VeloCore::SlicingTool
