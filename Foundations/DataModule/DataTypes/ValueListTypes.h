#pragma once

#include "DataTypes/AnatomicElementDataType.h"
#include "DataTypes/AnatomicRegion.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/ToothNumber.h"
#include "DataTypes/ValuePositions.h"

namespace Orvane::DataModule {

// The value lists that the rows of several image and object kinds hold alike.

// Decimal and integer values by position.
using DecimalListDataType = MultiCodedStringDataType<NumberDataType<double>, unsigned int>;
using IntegerListDataType = MultiCodedStringDataType<NumberDataType<int>, unsigned int>;

// Pixel Spacing and Imager Pixel Spacing (row, then column), Image Position (Patient) and Image
// Orientation (Patient).
using PixelSpacingDataType = MultiCodedStringDataType<NumberDataType<double>, PixelAxes::Enum>;
using ImagePositionDataType = MultiCodedStringDataType<NumberDataType<double>, PositionCoordinates::Enum>;
using ImageOrientationDataType = MultiCodedStringDataType<NumberDataType<double>, DirectionCosines::Enum>;

// Image to Equipment Mapping Matrix, row by row.
using MappingMatrixDataType = MatrixDataType<NumberDataType<double>, 4, 4>;

// The item of the Anatomic Region Sequence with its modifiers, and the teeth of the Primary
// Anatomic Structure Sequence, one item each.
using AnatomicRegionDataType = AnatomicElementDataType<AnatomicRegion>;
using ToothListDataType =
    CoreMultiCodedStringDataType<AnatomicElementDataType<ToothCodeSequenceTable>, unsigned int>;

} // namespace Orvane::DataModule
