#pragma once

#include <string>

#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/ValuePositions.h"

namespace Orvane::DataModule {

// The Plane Position macro: Image Position (Patient).
class PlanePositionDataType {
public:
    PlanePositionDataType() = default;
    PlanePositionDataType(const PlanePositionDataType& other);
    PlanePositionDataType& operator=(const PlanePositionDataType& other);
    virtual ~PlanePositionDataType();

    // Every member null; the item is no longer present.
    void SetNull();
    // Null when every member missing.
    bool IsNull() const;
    // The item was found in the source: written again even when null.
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }

    bool m_Present = false;
    MultiCodedStringDataType<NumberDataType<double>, PositionCoordinates::Enum> m_ImagePosition;
};

} // namespace Orvane::DataModule
