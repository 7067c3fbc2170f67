#pragma once

#include <string>

#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/ValuePositions.h"

namespace Orvane::DataModule {

// The Pixel Measures macro: pixel spacing (row, then column) and slice thickness.
class PixelMeasuresDataType {
public:
    PixelMeasuresDataType() = default;
    PixelMeasuresDataType(const PixelMeasuresDataType& other);
    PixelMeasuresDataType& operator=(const PixelMeasuresDataType& other);
    virtual ~PixelMeasuresDataType();

    // Every member null; the item is no longer present.
    void SetNull();
    // Null when every member missing.
    bool IsNull() const;
    // The item was found in the source: written again even when null.
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }

    bool m_Present = false;
    MultiCodedStringDataType<NumberDataType<double>, PixelAxes::Enum> m_PixelSpacing;
    NumberDataType<double> m_SliceThickness;
};

} // namespace Orvane::DataModule
