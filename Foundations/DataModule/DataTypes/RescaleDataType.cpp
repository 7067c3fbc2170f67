/*
 * Holds the copy, null and modified rules of the linear rescale; intercept and slope decide its
 * state, while the type is only carried along.
 */
#include "DataTypes/RescaleDataType.h"

namespace Orvane::DataModule {

RescaleDataType::RescaleDataType(const RescaleDataType& other)
    : m_Intercept(other.m_Intercept), m_Slope(other.m_Slope), m_Type(other.m_Type) {}

RescaleDataType& RescaleDataType::operator=(const RescaleDataType& other) {
    // On self-assignment SetNull would wipe the values before the copy.
    if (this != &other) {
        SetNull();
        m_Intercept = other.m_Intercept;
        m_Slope = other.m_Slope;
        m_Type = other.m_Type;
    }
    return *this;
}

RescaleDataType::~RescaleDataType() = default;

void RescaleDataType::SetNull() {
    m_Intercept.SetNull();
    m_Slope.SetNull();
    m_Type.SetNull();
}

bool RescaleDataType::IsNull() const {
    return m_Intercept.IsNull() || m_Slope.IsNull();
}

bool RescaleDataType::IsModified() const {
    return m_Slope.IsModified() && m_Intercept.IsModified();
}

void RescaleDataType::SetModified(bool modified) {
    // The type's own modified state is left alone here, and IsModified does not read it either.
    m_Slope.SetModified(modified);
    m_Intercept.SetModified(modified);
}

bool RescaleDataType::IsIdentity() const {
    // IsNull comes first, so the values are read only when both are present. The comparison is
    // exact: a slope of 1.0001 is no identity.
    return IsNull() || (m_Intercept.GetValue() == 0.0 && m_Slope.GetValue() == 1.0);
}

std::string RescaleDataType::ToString(const std::string& separator) const {
    return m_Intercept.ToString() + separator + m_Slope.ToString() + separator + m_Type.ToString();
}

} // namespace Orvane::DataModule
