/*
 * Copies, clears and null-tests the image position together with the flag for an item found in the
 * source.
 */
#include "DataTypes/PlanePositionDataType.h"

namespace Orvane::DataModule {

PlanePositionDataType::PlanePositionDataType(const PlanePositionDataType& other)
    : m_Present(other.m_Present), m_ImagePosition(other.m_ImagePosition) {}

PlanePositionDataType& PlanePositionDataType::operator=(const PlanePositionDataType& other) {
    if (this != &other) {
        SetNull();
        // Must follow SetNull, which resets the flag to false.
        m_Present = other.m_Present;
        m_ImagePosition = other.m_ImagePosition;
    }
    return *this;
}

PlanePositionDataType::~PlanePositionDataType() = default;

void PlanePositionDataType::SetNull() {
    m_ImagePosition.Clear();
    m_Present = false;
}

bool PlanePositionDataType::IsNull() const {
    return m_ImagePosition.IsNull();
}

} // namespace Orvane::DataModule
