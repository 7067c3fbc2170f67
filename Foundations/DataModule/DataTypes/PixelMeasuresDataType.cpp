/*
 * Copies, clears and null-tests a pixel measures item, keeping its present flag apart from its
 * values.
 */
#include "DataTypes/PixelMeasuresDataType.h"

namespace Orvane::DataModule {

PixelMeasuresDataType::PixelMeasuresDataType(const PixelMeasuresDataType& other)
    : m_Present(other.m_Present), m_PixelSpacing(other.m_PixelSpacing),
      m_SliceThickness(other.m_SliceThickness) {}

PixelMeasuresDataType& PixelMeasuresDataType::operator=(const PixelMeasuresDataType& other) {
    // Without this test SetNull would wipe the source of a self-assignment before it is copied.
    if (this != &other) {
        SetNull();
        m_Present = other.m_Present;
        m_PixelSpacing = other.m_PixelSpacing;
        m_SliceThickness = other.m_SliceThickness;
    }
    return *this;
}

PixelMeasuresDataType::~PixelMeasuresDataType() = default;

void PixelMeasuresDataType::SetNull() {
    m_PixelSpacing.Clear();
    m_SliceThickness.SetNull();
    m_Present = false;
}

bool PixelMeasuresDataType::IsNull() const {
    // m_Present is not consulted: an item found with empty values is null and present at once.
    return m_PixelSpacing.IsNull() && m_SliceThickness.IsNull();
}

} // namespace Orvane::DataModule
