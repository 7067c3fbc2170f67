#pragma once

#include <string>

#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/ValuePositions.h"

namespace Orvane::DataModule {

// The Plane Orientation macro: Image Orientation (Patient).
class PlaneOrientationDataType {
public:
    PlaneOrientationDataType() = default;
    PlaneOrientationDataType(const PlaneOrientationDataType& other);
    PlaneOrientationDataType& operator=(const PlaneOrientationDataType& other);
    virtual ~PlaneOrientationDataType();

    // Every member null; the item is no longer present.
    void SetNull();
    // Null when every member missing.
    bool IsNull() const;
    // The item was found in the source: written again even when null.
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }

    bool m_Present = false;
    MultiCodedStringDataType<NumberDataType<double>, DirectionCosines::Enum> m_ImageOrientation;
};

} // namespace Orvane::DataModule
