#include "DataTypes/PelagorFilterDataType.h"

namespace Orvane::DataModule {

PelagorFilterDataType::PelagorFilterDataType() {
    Clear();
}

PelagorFilterDataType::PelagorFilterDataType(const PelagorFilterDataType& other)
    : m_Class(other.m_Class), m_Type(other.m_Type), m_Strength(other.m_Strength) {}

PelagorFilterDataType& PelagorFilterDataType::operator=(const PelagorFilterDataType& other) {
    if (this != &other) {
        Clear();
        m_Class = other.m_Class;
        m_Type = other.m_Type;
        m_Strength = other.m_Strength;
    }
    return *this;
}

PelagorFilterDataType::~PelagorFilterDataType() = default;

bool PelagorFilterDataType::IsNull() const {
    return m_Class.IsNull() || m_Type.IsNull() || m_Strength.IsNull();
}

void PelagorFilterDataType::Clear() {
    m_Class.SetNull();
    m_Type.SetNull();
    m_Strength.SetNull();
}

std::string PelagorFilterDataType::ToString() const {
    return m_Class.ToString() + "(" + m_Type.ToDisplayString() + "," + m_Strength.ToDisplayString() + ")";
}

} // namespace Orvane::DataModule
