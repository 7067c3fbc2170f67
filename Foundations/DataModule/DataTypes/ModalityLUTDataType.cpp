/*
 * Copies, clears and tests the modality transform, treating the look-up table and the rescale as
 * one value.
 */
#include "DataTypes/ModalityLUTDataType.h"

namespace Orvane::DataModule {

ModalityLUTDataType::ModalityLUTDataType(const ModalityLUTDataType& other)
    : m_LUT(other.m_LUT), m_Rescale(other.m_Rescale) {}

ModalityLUTDataType& ModalityLUTDataType::operator=(const ModalityLUTDataType& other) {
    // Without this check, self-assignment would clear the source before copying it.
    if (this != &other) {
        SetNull();
        m_LUT = other.m_LUT;
        m_Rescale = other.m_Rescale;
    }
    return *this;
}

ModalityLUTDataType::~ModalityLUTDataType() = default;

void ModalityLUTDataType::SetNull() {
    m_LUT.Clear();
    m_Rescale.SetNull();
}

bool ModalityLUTDataType::IsNull() const {
    // Only the table's data counts: other content of m_LUT does not make the transform non-null.
    return m_LUT.m_Data.IsNull() && m_Rescale.IsNull();
}

} // namespace Orvane::DataModule
