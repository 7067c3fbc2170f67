#include "DataTypes/FrameAnatomyDataType.h"

namespace Orvane::DataModule {

FrameAnatomyDataType::FrameAnatomyDataType(const FrameAnatomyDataType& other)
    : m_Present(other.m_Present), m_FrameLaterality(other.m_FrameLaterality),
      m_AnatomicRegion(other.m_AnatomicRegion),
      m_PrimaryAnatomicStructures(other.m_PrimaryAnatomicStructures) {}

FrameAnatomyDataType& FrameAnatomyDataType::operator=(const FrameAnatomyDataType& other) {
    if (this != &other) {
        SetNull();
        m_Present = other.m_Present;
        m_FrameLaterality = other.m_FrameLaterality;
        m_AnatomicRegion = other.m_AnatomicRegion;
        m_PrimaryAnatomicStructures = other.m_PrimaryAnatomicStructures;
    }
    return *this;
}

FrameAnatomyDataType::~FrameAnatomyDataType() = default;

void FrameAnatomyDataType::SetNull() {
    m_FrameLaterality.SetNull();
    m_AnatomicRegion.Clear();
    m_PrimaryAnatomicStructures.Clear();
    m_Present = false;
}

bool FrameAnatomyDataType::IsNull() const {
    return m_FrameLaterality.IsNull() && m_AnatomicRegion.IsNull();
}

} // namespace Orvane::DataModule
