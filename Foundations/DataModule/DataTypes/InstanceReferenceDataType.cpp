#include "DataTypes/InstanceReferenceDataType.h"

namespace Orvane::DataModule {

InstanceReferenceDataType::InstanceReferenceDataType(const InstanceReferenceDataType& other)
    : m_SOPClass(other.m_SOPClass), m_SOPInstanceUID(other.m_SOPInstanceUID),
      m_FrameNumbers(other.m_FrameNumbers) {}

InstanceReferenceDataType& InstanceReferenceDataType::operator=(const InstanceReferenceDataType& other) {
    if (this != &other) {
        Clear();
        m_SOPClass = other.m_SOPClass;
        m_SOPInstanceUID = other.m_SOPInstanceUID;
        m_FrameNumbers = other.m_FrameNumbers;
    }
    return *this;
}

InstanceReferenceDataType::~InstanceReferenceDataType() = default;

bool InstanceReferenceDataType::IsNull() const {
    return m_SOPClass.IsNull() && m_SOPInstanceUID.IsNull();
}

bool InstanceReferenceDataType::IsModified() const {
    return m_SOPClass.IsModified() && m_SOPInstanceUID.IsModified();
}

void InstanceReferenceDataType::SetModified(bool modified) {
    m_SOPClass.SetModified(modified);
    m_SOPInstanceUID.SetModified(modified);
}

void InstanceReferenceDataType::Clear() {
    m_SOPClass.SetNull();
    m_SOPInstanceUID.SetNull();
    m_FrameNumbers.Clear();
}

bool InstanceReferenceDataType::ReferencesFrame(int frame) const {
    const auto count = static_cast<unsigned int>(m_FrameNumbers.Count());
    for (unsigned int i = 0; i < count; ++i) {
        const NumberDataType<unsigned int>& number = m_FrameNumbers.GetValue(i);
        if (!number.IsNull() && static_cast<long long>(number.GetValue()) == frame) {
            return true;
        }
    }
    return false;
}

} // namespace Orvane::DataModule
