/*
 * Finds on which side of a stored cross-section the cheek lies, as 0 (unknown), 1 (left) or 2
 * (right). A frame is first asked for its own side, through the letters of its row direction; if
 * they do not tell, the search moves outwards to the nearest frame that does and carries that side
 * back step by step. Nothing is stored, so the result depends on the arguments alone.
 */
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
        // On a left picture 'L' runs outwards and gives 2, 'R' gives 1; on a right picture the two
        // change places.
        outwards = (rowLetters.front() == 'L') == left;
        break;
    default: return 0;
    }
    return outwards ? 2 : 1;
}

namespace {

// The side the frame tells by its own letters.
int ToldSide(const std::string& patientOrientationRow, int frame, const std::vector<std::array<double, 6>>& directions,
             bool left, bool right) {
    // A series of cross-sections runs along the arch from one side of the head to the other.
    const bool last = frame == static_cast<int>(directions.size()) - 1 || directions.empty();
    if (!last)
        left = right = false;
    if (frame == 0)
        return CheekSideOfRowLetters(patientOrientationRow, left, right);
    std::string row, column;
    const std::array<double, 6>& d = directions[static_cast<std::size_t>(frame)];
    if (!Dicom::DerivedVolumeRules::PatientOrientationFromCosines(&d[0], &d[3], row, column))
        return 0;
    return CheekSideOfRowLetters(row, left, right);
}

} // namespace

int StoredCrossSectionSide(bool transversal, const std::string& patientOrientationRow, int frame,
                           const std::vector<std::array<double, 6>>& directions, bool left, bool right) {
    const int count = static_cast<int>(directions.size());
    // Frame 0 is let through without directions, since its letters come from the file's own value.
    if (!transversal || patientOrientationRow.empty() || frame < 0 || (frame > 0 && frame >= count))
        return 0;
    if (const int told = ToldSide(patientOrientationRow, frame, directions, left, right))
        return told;
    // Reached only by frame 0 of a picture without directions, which has no neighbours to ask.
    if (frame >= count)
        return 0;
    for (int distance = 1; distance < count; ++distance) {
        // At equal distance the earlier frame is asked first.
        for (const int from : {frame - distance, frame + distance}) {
            if (from < 0 || from >= count)
                continue;
            int side = ToldSide(patientOrientationRow, from, directions, left, right);
            if (side == 0)
                continue;
            const int step = from < frame ? 1 : -1;
            for (int at = from; at != frame; at += step) {
                const std::array<double, 6>& a = directions[static_cast<std::size_t>(at)];
                const std::array<double, 6>& b = directions[static_cast<std::size_t>(at + step)];
                // A negative dot product means that the two rows run against each other, so 1
                // becomes 2 and 2 becomes 1. With frame 2 telling 2 and one such turn on the way
                // to frame 0, the answer is 1.
                if (a[0] * b[0] + a[1] * b[1] + a[2] * b[2] < 0.0)
                    side = 3 - side;
            }
            return side;
        }
    }
    return 0;
}

} // namespace VeloCore
