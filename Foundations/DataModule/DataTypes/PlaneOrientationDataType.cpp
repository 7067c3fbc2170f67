/*
 * Gives the plane orientation item its copying, clearing and null test; the present flag travels
 * with copies but plays no part in IsNull.
 */
#include "DataTypes/PlaneOrientationDataType.h"

namespace Orvane::DataModule {

PlaneOrientationDataType::PlaneOrientationDataType(const PlaneOrientationDataType& other)
    : m_Present(other.m_Present), m_ImageOrientation(other.m_ImageOrientation) {}

PlaneOrientationDataType& PlaneOrientationDataType::operator=(const PlaneOrientationDataType& other) {
    if (this != &other) {
        SetNull();
        m_Present = other.m_Present;
        m_ImageOrientation = other.m_ImageOrientation;
    }
    return *this;
}

PlaneOrientationDataType::~PlaneOrientationDataType() = default;

void PlaneOrientationDataType::SetNull() {
    m_ImageOrientation.Clear();
    // Clearing also drops the flag, so the item no longer counts as found in the source.
    m_Present = false;
}

bool PlaneOrientationDataType::IsNull() const {
    return m_ImageOrientation.IsNull();
}

} // namespace Orvane::DataModule
