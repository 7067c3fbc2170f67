/*
 * Copies, clears and tests one functional group, whose macros are reached through Item() of their
 * sequences. The shared flag changes what null means, while clearing leaves both flags of the
 * group as they were. Assignment therefore takes the flags from the source explicitly.
 */
#include "DataTypes/XRay3DCraniofacialFunctionalGroupsDataType.h"

namespace Orvane::DataModule {

XRay3DCraniofacialFunctionalGroupsDataType::XRay3DCraniofacialFunctionalGroupsDataType(
    const XRay3DCraniofacialFunctionalGroupsDataType& other)
    : m_Present(other.m_Present), m_Shared(other.m_Shared), m_PixelMeasures(other.m_PixelMeasures),
      m_FrameContent(other.m_FrameContent), m_PlanePosition(other.m_PlanePosition),
      m_PlaneOrientation(other.m_PlaneOrientation), m_FrameAnatomy(other.m_FrameAnatomy),
      m_PixelValueTransformation(other.m_PixelValueTransformation), m_FrameVOILUT(other.m_FrameVOILUT),
      m_XRay3DFrameType(other.m_XRay3DFrameType) {}

XRay3DCraniofacialFunctionalGroupsDataType& XRay3DCraniofacialFunctionalGroupsDataType::operator=(
    const XRay3DCraniofacialFunctionalGroupsDataType& other) {
    if (this != &other) {
        // Clears the macro items only; the flags are replaced by the two assignments that follow.
        // The self-check above keeps this from emptying the source.
        SetNull();
        m_Present = other.m_Present;
        m_Shared = other.m_Shared;
        m_PixelMeasures = other.m_PixelMeasures;
        m_FrameContent = other.m_FrameContent;
        m_PlanePosition = other.m_PlanePosition;
        m_PlaneOrientation = other.m_PlaneOrientation;
        m_FrameAnatomy = other.m_FrameAnatomy;
        m_PixelValueTransformation = other.m_PixelValueTransformation;
        m_FrameVOILUT = other.m_FrameVOILUT;
        m_XRay3DFrameType = other.m_XRay3DFrameType;
    }
    return *this;
}

XRay3DCraniofacialFunctionalGroupsDataType::~XRay3DCraniofacialFunctionalGroupsDataType() = default;

void XRay3DCraniofacialFunctionalGroupsDataType::SetNull() {
    m_PixelMeasures.Item().SetNull();
    // Cleared in a shared group too, although IsNull would not count it there.
    m_FrameContent.Item().SetNull();
    m_PlanePosition.Item().SetNull();
    m_PlaneOrientation.Item().SetNull();
    m_FrameAnatomy.Item().SetNull();
    m_PixelValueTransformation.Item().SetNull();
    m_FrameVOILUT.Item().SetNull();
    m_XRay3DFrameType.Item().SetNull();
}

bool XRay3DCraniofacialFunctionalGroupsDataType::IsNull() const {
    const bool macrosNull = m_PixelMeasures.Item().IsNull() && m_PlanePosition.Item().IsNull() &&
                            m_PlaneOrientation.Item().IsNull() && m_FrameAnatomy.Item().IsNull() &&
                            m_PixelValueTransformation.Item().IsNull() && m_FrameVOILUT.Item().IsNull() &&
                            m_XRay3DFrameType.Item().IsNull();
    // With only the frame content filled, a group with m_Shared true is null, and the same group
    // with m_Shared false is not. Changing the flag can thus change the result without any value
    // being touched.
    return macrosNull && (m_Shared || m_FrameContent.Item().IsNull());
}

} // namespace Orvane::DataModule
