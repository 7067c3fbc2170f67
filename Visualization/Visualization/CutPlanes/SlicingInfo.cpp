/*
 * Derives from the raw slice record the values that need a choice: physical thickness, image
 * number and the axis of a direction class.
 */
#include "Visualization/CutPlanes/SlicingInfo.h"

namespace Slicing {

SlicingInfo::SlicingInfo() : m_Record(std::make_unique<Record>()) {}

SlicingInfo::~SlicingInfo() = default;

double SlicingInfo::GetThickness() const {
    // An unknown spacing of -1 fails this test; 3 slices at spacing 0.5 give 1.5.
    if (m_Record->Spacing[2] > 0.0)
        return m_Record->Thickness * m_Record->Spacing[2];
    return m_Record->Thickness;
}

int SlicingInfo::GetImageNumber(int runningNumber) const {
    if (m_Record->NumberBase != 0)
        return runningNumber + static_cast<int>(m_Record->NumberBase);
    return m_Record->Number;
}

int MainAxisOfDirection(int directionClass) {
    switch (directionClass) {
    case 0:
    case 1:
        return 2;
    case 2:
    case 3:
        return 1;
    case 4:
    case 5:
        return 0;
    default:
        return 10;
    }
}

} // namespace Slicing
