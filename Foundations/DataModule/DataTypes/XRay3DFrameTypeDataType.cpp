/*
 * Copies, clears and tests the frame type item, keeping its present flag apart from its values.
 */
#include "DataTypes/XRay3DFrameTypeDataType.h"

namespace Orvane::DataModule {

XRay3DFrameTypeDataType::XRay3DFrameTypeDataType(const XRay3DFrameTypeDataType& other)
    : m_Present(other.m_Present), m_FrameType(other.m_FrameType),
      m_PixelPresentation(other.m_PixelPresentation), m_VolumetricProperties(other.m_VolumetricProperties),
      m_VolumeBasedCalculationTechnique(other.m_VolumeBasedCalculationTechnique),
      m_ReconstructionIndex(other.m_ReconstructionIndex) {}

XRay3DFrameTypeDataType& XRay3DFrameTypeDataType::operator=(const XRay3DFrameTypeDataType& other) {
    if (this != &other) {
        SetNull();
        // Follows SetNull because that call resets the flag to false; the source's flag would be
        // lost the other way round.
        m_Present = other.m_Present;
        m_FrameType = other.m_FrameType;
        m_PixelPresentation = other.m_PixelPresentation;
        m_VolumetricProperties = other.m_VolumetricProperties;
        m_VolumeBasedCalculationTechnique = other.m_VolumeBasedCalculationTechnique;
        m_ReconstructionIndex = other.m_ReconstructionIndex;
    }
    return *this;
}

XRay3DFrameTypeDataType::~XRay3DFrameTypeDataType() = default;

void XRay3DFrameTypeDataType::SetNull() {
    m_FrameType.Clear();
    m_PixelPresentation.SetNull();
    m_VolumetricProperties.SetNull();
    m_VolumeBasedCalculationTechnique.SetNull();
    m_ReconstructionIndex.SetNull();
    m_Present = false;
}

bool XRay3DFrameTypeDataType::IsNull() const {
    // The reconstruction index does not count: an item holding only index 1 is null, though
    // SetNull clears the index and copies carry it. Code that needs the index has to test that
    // member itself.
    return m_FrameType.IsNull() && m_PixelPresentation.IsNull() && m_VolumetricProperties.IsNull() &&
           m_VolumeBasedCalculationTechnique.IsNull();
}

} // namespace Orvane::DataModule
