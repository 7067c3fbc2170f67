#include "Core/Images/StoredCrossSectionSide.h"

#include "VolumeLoading/DerivedVolumeRules.h"

namespace VeloCore {

int CheekSideOfRowLetters(const std::string& rowLetters, bool left, bool right) {
    if (rowLetters.empty())
        return 0;
    // Rows running outwards end at the cheek: the picture's right.
    bool outwards = false;
    switch (rowLetters.front()) {
    case 'A': outwards = true; break;
    case 'P': outwards = false; break;
    case 'L':
    case 'R':
        if (left == right)
            return 0;
        outwards = (rowLetters.front() == 'L') == left;
        break;
    default: return 0;
    }
    return outwards ? 2 : 1;
}

int StoredCrossSectionSide(bool transversal, const std::string& patientOrientationRow, int frame, int frameCount,
                           const std::array<double, 6>* directions, bool left, bool right) {
    if (!transversal || patientOrientationRow.empty() || frame < 0)
        return 0;
    // A series of cross-sections runs along the arch from one side of the head to the other.
    if (frame != frameCount - 1)
        left = right = false;
    if (frame == 0)
        return CheekSideOfRowLetters(patientOrientationRow, left, right);
    std::string row, column;
    if (directions == nullptr ||
        !Dicom::DerivedVolumeRules::PatientOrientationFromCosines(&(*directions)[0], &(*directions)[3], row, column))
        return 0;
    return CheekSideOfRowLetters(row, left, right);
}

} // namespace VeloCore
