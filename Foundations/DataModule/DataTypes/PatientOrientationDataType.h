#pragma once

#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/PatientOrientationSetDataType.h"

namespace Orvane::DataModule {

// Patient Orientation: the row direction, then the column direction ("L\P").
class PatientOrientationDataType
    : public MultiCodedStringDataType<PatientOrientationSetDataType, DirectionAxes::Enum> {
public:
    PatientOrientationDataType() = default;
    PatientOrientationDataType(const PatientOrientationDataType& other) = default;
    PatientOrientationDataType& operator=(const PatientOrientationDataType& other) = default;
    // A copy turned by quarter turns, or mirrored.
    PatientOrientationDataType(const PatientOrientationDataType& other, int quarterTurns);
    PatientOrientationDataType(const PatientOrientationDataType& other, bool horizontal);

    // Clockwise for a positive count; nothing for a null orientation.
    void RotateQuarterTurns(int count);
    // Left to right when horizontal, else top to bottom.
    void Flip(bool horizontal);
};

} // namespace Orvane::DataModule
