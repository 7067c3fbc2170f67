#include "DataTypes/ImageReferenceDataType.h"

namespace Orvane::DataModule {

ImageReferenceDataType::ImageReferenceDataType(const ImageReferenceDataType& other)
    : InstanceReferenceDataType(other), m_Purpose(other.m_Purpose) {}

ImageReferenceDataType& ImageReferenceDataType::operator=(const ImageReferenceDataType& other) {
    if (this != &other) {
        Clear();
        InstanceReferenceDataType::operator=(other);
        m_Purpose = other.m_Purpose;
    }
    return *this;
}

ImageReferenceDataType::~ImageReferenceDataType() = default;

bool ImageReferenceDataType::IsModified() const {
    return InstanceReferenceDataType::IsModified() && m_Purpose.m_CodeValue.IsModified();
}

void ImageReferenceDataType::SetModified(bool modified) {
    InstanceReferenceDataType::SetModified(modified);
    m_Purpose.SetModified(modified);
}

void ImageReferenceDataType::Clear() {
    InstanceReferenceDataType::Clear();
    m_Purpose.SetNull(true);
}

std::string ImageReferenceDataType::ToString() const {
    return InstanceReferenceDataType::ToString() + " " + m_Purpose.ToString();
}

} // namespace Orvane::DataModule
