#include "DataTypes/FrameVOILUTDataType.h"

namespace Orvane::DataModule {

FrameVOILUTDataType::FrameVOILUTDataType(const FrameVOILUTDataType& other)
    : m_Present(other.m_Present), m_Windows(other.m_Windows), m_Function(other.m_Function) {}

FrameVOILUTDataType& FrameVOILUTDataType::operator=(const FrameVOILUTDataType& other) {
    if (this != &other) {
        SetNull();
        m_Present = other.m_Present;
        m_Windows = other.m_Windows;
        m_Function = other.m_Function;
    }
    return *this;
}

FrameVOILUTDataType::~FrameVOILUTDataType() = default;

void FrameVOILUTDataType::SetNull() {
    m_Windows.Clear();
    m_Function.SetNull();
    m_Present = false;
}

bool FrameVOILUTDataType::IsNull() const {
    return m_Windows.IsNull();
}

} // namespace Orvane::DataModule
