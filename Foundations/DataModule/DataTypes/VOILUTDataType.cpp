#include "DataTypes/VOILUTDataType.h"

namespace Orvane::DataModule {

VOILUTDataType::VOILUTDataType(const VOILUTDataType& other)
    : m_LUTs(other.m_LUTs), m_Windows(other.m_Windows), m_Function(other.m_Function) {}

VOILUTDataType& VOILUTDataType::operator=(const VOILUTDataType& other) {
    if (this != &other) {
        SetNull();
        m_LUTs = other.m_LUTs;
        m_Windows = other.m_Windows;
        m_Function = other.m_Function;
    }
    return *this;
}

VOILUTDataType::~VOILUTDataType() = default;

void VOILUTDataType::SetNull() {
    m_LUTs.Clear();
    m_Windows.Clear();
    m_Function.SetNull();
}

bool VOILUTDataType::IsNull() const {
    return m_LUTs.IsNull() && m_Windows.IsNull();
}

} // namespace Orvane::DataModule
