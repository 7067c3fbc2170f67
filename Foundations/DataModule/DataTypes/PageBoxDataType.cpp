#include "DataTypes/PageBoxDataType.h"

namespace Orvane::DataModule {

PageBoxDataType::PageBoxDataType(const PageBoxDataType& other) : m_Kind(other.m_Kind), m_Flag(other.m_Flag) {
    m_Numbers = other.m_Numbers;
}

PageBoxDataType::~PageBoxDataType() {
    PageBoxDataType::Clear();
}

PageBoxDataType& PageBoxDataType::operator=(const PageBoxDataType& other) {
    if (this != &other) {
        Clear();
        m_Kind = other.m_Kind;
        m_Flag = other.m_Flag;
        m_Numbers = other.m_Numbers;
    }
    return *this;
}

void PageBoxDataType::Clear() {
    m_Kind = 0;
    m_Flag = false;
    m_Numbers.Clear();
}

bool PageBoxDataType::IsNull() const {
    return m_Numbers.IsNull();
}

} // namespace Orvane::DataModule
