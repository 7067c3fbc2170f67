#include "DataTypes/FrameContentDataType.h"

namespace Orvane::DataModule {

FrameContentDataType::FrameContentDataType(const FrameContentDataType& other)
    : m_Present(other.m_Present), m_FrameComments(other.m_FrameComments) {}

FrameContentDataType& FrameContentDataType::operator=(const FrameContentDataType& other) {
    if (this != &other) {
        SetNull();
        m_Present = other.m_Present;
        m_FrameComments = other.m_FrameComments;
    }
    return *this;
}

FrameContentDataType::~FrameContentDataType() = default;

void FrameContentDataType::SetNull() {
    m_FrameComments.SetNull();
    m_Present = false;
}

bool FrameContentDataType::IsNull() const {
    return m_FrameComments.IsNull();
}

} // namespace Orvane::DataModule
