#include "DataTypes/ImageZoneDataType.h"

namespace Orvane::DataModule {

ImageZoneDataType& ImageZoneDataType::operator=(const ImageZoneDataType& other) {
    if (this != &other) {
        Clear();
        m_Position = other.m_Position;
        m_Width = other.m_Width;
    }
    return *this;
}

ImageZoneDataType::~ImageZoneDataType() = default;

void ImageZoneDataType::Clear() {
    m_Position.SetNull();
    m_Width.SetNull();
}

std::string ImageZoneDataType::ToString() const {
    return "Position: " + m_Position.ToDisplayString() + ", Width: " + m_Width.ToDisplayString();
}

} // namespace Orvane::DataModule
