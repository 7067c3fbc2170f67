/*
 * Chooses a slicing result's spacing and count from the voxel size and volume sizes, first by mode
 * code and then by slice type, with the third axis as the default.
 */
#include "App/Views/VeloSlicingResultSlices.h"

#include <algorithm>
#include <cmath>

namespace {
// Slices 50 millimetres deep along a curve.
int CurveCount(double spacing) {
    // Rounded to the nearest whole: a spacing of 0.3 gives 166.67, hence 167 slices.
    return static_cast<int>(std::floor(50.0 / spacing + 0.5));
}
} // namespace

bool GetSlicingResultSlices(int modeCode, int sliceType, const double voxelSize[3], const int sizes[3],
                            double& spacing, int& count) {
    spacing = voxelSize[2];
    count = sizes[2];
    switch (modeCode) {
    case 4097:
        if (sliceType == 2) {
            spacing = voxelSize[0];
            count = sizes[1];
        } else if (sliceType == 3) {
            spacing = voxelSize[1];
            count = sizes[0];
        }
        break;
    case 4100:
        if (sliceType == 4 || sliceType == 5 || sliceType == 8) {
            spacing = voxelSize[0];
            count = CurveCount(spacing);
        }
        break;
    case 4102:
        if (sliceType == 9 || sliceType == 10 || sliceType == 11) {
            spacing = voxelSize[0];
            // The largest of the three sizes, so the count does not depend on the direction of the
            // cut.
            count = std::max({sizes[0], sizes[1], sizes[2]});
        }
        break;
    case 4104:
        if (sliceType == 6 || sliceType == 7) {
            spacing = voxelSize[0];
            count = CurveCount(spacing);
        }
        break;
    default:
        // The outputs already hold the third axis's values here, so callers must go by the result.
        return false;
    }
    return spacing > 0 && count > 0;
}
