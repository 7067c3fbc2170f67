#pragma once

#include <string>

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/ImageType.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PixelPresentation.h"
#include "DataTypes/ValuePositions.h"
#include "DataTypes/VolumeBasedCalculationTechnique.h"
#include "DataTypes/VolumetricProperties.h"

namespace Orvane::DataModule {

// The X-Ray 3D Frame Type macro.
class XRay3DFrameTypeDataType {
public:
    XRay3DFrameTypeDataType() = default;
    XRay3DFrameTypeDataType(const XRay3DFrameTypeDataType& other);
    XRay3DFrameTypeDataType& operator=(const XRay3DFrameTypeDataType& other);
    virtual ~XRay3DFrameTypeDataType();

    // Every member null; the item is no longer present.
    void SetNull();
    // Null when missing: FrameType, PixelPresentation, VolumetricProperties, VolumeBasedCalculationTechnique.
    bool IsNull() const;
    // The item was found in the source: written again even when null.
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }

    bool m_Present = false;
    MultiCodedStringDataType<CodedStringDataType<ImageType::Enum>, ImageTypeCharacteristics::Enum>
        m_FrameType;
    CodedStringDataType<PixelPresentation::Enum> m_PixelPresentation;
    CodedStringDataType<VolumetricProperties::Enum> m_VolumetricProperties;
    CodedStringDataType<VolumeBasedCalculationTechnique::Enum> m_VolumeBasedCalculationTechnique;
    NumberDataType<int> m_ReconstructionIndex;
};

} // namespace Orvane::DataModule
