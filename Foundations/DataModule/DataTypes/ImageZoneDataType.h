#pragma once

#include <string>

#include "DataTypes/NumberDataType.h"

namespace Orvane::DataModule {

// One zone of the private image-zone attribute: a position and a width.
class ImageZoneDataType {
public:
    ImageZoneDataType() = default;
    ImageZoneDataType(const ImageZoneDataType& other) = default;
    ImageZoneDataType& operator=(const ImageZoneDataType& other);
    virtual ~ImageZoneDataType();

    // Position or width missing.
    bool IsNull() const { return m_Position.IsNull() || m_Width.IsNull(); }
    void Clear();
    // "Position: <position>, Width: <width>".
    std::string ToString() const;
    std::string ToDisplayString() const { return ToString(); }

    NumberDataType<int> m_Position;
    NumberDataType<int> m_Width;
};

} // namespace Orvane::DataModule
