#include "DataTypes/PatientOrientationDataType.h"

namespace Orvane::DataModule {

PatientOrientationDataType::PatientOrientationDataType(const PatientOrientationDataType& other,
                                                       int quarterTurns)
    : PatientOrientationDataType(other) {
    RotateQuarterTurns(quarterTurns);
}

PatientOrientationDataType::PatientOrientationDataType(const PatientOrientationDataType& other,
                                                       bool horizontal)
    : PatientOrientationDataType(other) {
    Flip(horizontal);
}

void PatientOrientationDataType::RotateQuarterTurns(int count) {
    if (IsNull()) {
        return;
    }
    const int turns = ((count % 4) + 4) % 4;
    const PatientOrientationSetDataType row = GetValue(DirectionAxes::Row);
    const PatientOrientationSetDataType column = GetValue(DirectionAxes::Column);
    switch (turns) {
    case 1:
        (*this)[DirectionAxes::Row] = column.GetOpposite();
        (*this)[DirectionAxes::Column] = row;
        break;
    case 2:
        (*this)[DirectionAxes::Row] = row.GetOpposite();
        (*this)[DirectionAxes::Column] = column.GetOpposite();
        break;
    case 3:
        (*this)[DirectionAxes::Row] = column;
        (*this)[DirectionAxes::Column] = row.GetOpposite();
        break;
    default:
        break;
    }
}

void PatientOrientationDataType::Flip(bool horizontal) {
    const DirectionAxes::Enum axis = horizontal ? DirectionAxes::Row : DirectionAxes::Column;
    const PatientOrientationSetDataType direction = GetValue(axis);
    (*this)[axis] = direction.GetOpposite();
}

} // namespace Orvane::DataModule
