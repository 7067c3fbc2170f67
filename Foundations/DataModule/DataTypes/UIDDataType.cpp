#include "DataTypes/UIDDataType.h"

namespace Orvane::DataModule {

UIDDataType& UIDDataType::operator=(const UIDDataType& other) {
    if (this != &other && !other.IsNull()) {
        CopyMembers(other);
    }
    return *this;
}

UIDDataType& UIDDataType::operator=(UIDDataType&& other) {
    if (this != &other && !other.IsNull()) {
        if (other.m_DefaultDeferred) {
            m_Type = other.m_Type;
            m_Suffix = other.m_Suffix;
        }
        TakeMembers(other);
    }
    return *this;
}

void UIDDataType::GenerateDefault(int32_t type, const std::string& suffix) {
    m_Type = type;
    m_Suffix = suffix;
    m_Default = UIDGenerator::NewUID(type, suffix);
    m_Value = m_Default;
    m_Null = true;
    m_DefaultDeferred = false;
}

void UIDDataType::UseDefault() {
    MakeDeferredDefault();
    m_Value = m_Default;
    m_Null = false;
}

std::string UIDDataType::MakeDefault() const {
    return UIDGenerator::NewUID(m_Type, m_Suffix);
}

} // namespace Orvane::DataModule
