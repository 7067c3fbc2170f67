#pragma once

#include <array>
#include <cstddef>

#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/ValueListTypes.h"

namespace Orvane::DataModule::DataAdapterModule {

// Where the slices of a volume lie: the volume's centre, the direction cosines of its rows and
// columns (Image Orientation (Patient)), the spacings and the slice count.
struct SliceGeometry {
    std::array<double, 3> centre{};
    // Row direction, then column direction.
    std::array<double, 6> orientation{1, 0, 0, 0, 1, 0};
    double rowSpacing = 0;    // between rows, along the column direction
    double columnSpacing = 0; // between columns, along the row direction
    double thickness = 0;
    int columns = 0;
    int rows = 0;
    int frames = 0;
};

// The normal of an orientation: row direction x column direction.
std::array<double, 3> SliceNormal(const std::array<double, 6>& orientation);

// The position of the first pixel of a slice: the centre moved back by half the volume along its
// rows, its columns and its normal, then forward by the slice's index along the normal.
std::array<double, 3> FirstPixelPosition(const SliceGeometry& geometry, unsigned int slice);

// The three values of a position (0 where one is missing).
template <typename Index> std::array<double, 3> PositionOf(const CoreMultiDataType<NumberDataType<double>, Index>& list) {
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < 3; ++i) {
        values[i] = list.GetValue(static_cast<Index>(i)).GetValue();
    }
    return values;
}

// The six values of an orientation; the axial orientation when the list does not hold six values.
template <typename Index>
std::array<double, 6> OrientationOf(const CoreMultiDataType<NumberDataType<double>, Index>& list) {
    std::array<double, 6> values{};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& element = list.GetValue(static_cast<Index>(i));
        if (element.IsNull()) {
            return {1, 0, 0, 0, 1, 0};
        }
        values[i] = element.GetValue();
    }
    return values;
}

// The sixteen numbers of a 4 x 4 matrix, row by row: the identity unless the matrix holds exactly
// sixteen elements, whose values are taken in index order (a null element gives the value it holds).
void GetMatrixValues(const MappingMatrixDataType& matrix, double values[16]);

} // namespace Orvane::DataModule::DataAdapterModule
