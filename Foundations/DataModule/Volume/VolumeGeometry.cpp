/*
 * Turns a volume's centre, directions and spacings into the position of each slice's first pixel,
 * and flattens a matrix into sixteen plain doubles.
 */
#include "Volume/VolumeGeometry.h"

#include <cmath>

namespace Orvane::DataModule::DataAdapterModule {

std::array<double, 3> SliceNormal(const std::array<double, 6>& o) {
    return {o[1] * o[5] - o[2] * o[4], o[2] * o[3] - o[0] * o[5], o[0] * o[4] - o[1] * o[3]};
}

std::array<double, 3> FirstPixelPosition(const SliceGeometry& g, unsigned int slice) {
    const std::array<double, 3> normal = SliceNormal(g.orientation);
    const double alongRows = (g.columns - 1) * 0.5 * g.columnSpacing;
    const double alongColumns = (g.rows - 1) * 0.5 * g.rowSpacing;
    // Counts slices from the middle: with 5 frames, slice 0 gives 2 thicknesses back and slice 4
    // gives 2 forward. The subtraction is done in double, so the unsigned index cannot wrap.
    const double alongNormal = ((g.frames - 1) * 0.5 - slice) * g.thickness;
    std::array<double, 3> position{};
    for (std::size_t i = 0; i < 3; ++i) {
        position[i] = g.centre[i] - alongRows * g.orientation[i] - alongColumns * g.orientation[3 + i] -
                      alongNormal * normal[i];
    }
    return position;
}

void GetMatrixValues(const MappingMatrixDataType& matrix, double values[16]) {
    // Indices 0, 5, 10 and 15 are the diagonal. The identity goes in first so that the early
    // return below leaves it.
    for (int i = 0; i < 16; ++i) {
        values[i] = i % 5 == 0 ? 1.0 : 0.0;
    }
    if (matrix.Count() != 16) {
        return;
    }
    int i = 0;
    for (const auto& entry : matrix.GetValues()) {
        values[i++] = entry.second.GetValue();
    }
}

} // namespace Orvane::DataModule::DataAdapterModule
