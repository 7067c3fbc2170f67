#pragma once

#include <string>

#include "DataTypes/FixedSizeMultiDataType.h"
#include "DataTypes/FrameAnatomyDataType.h"
#include "DataTypes/FrameContentDataType.h"
#include "DataTypes/FrameVOILUTDataType.h"
#include "DataTypes/PixelMeasuresDataType.h"
#include "DataTypes/PlaneOrientationDataType.h"
#include "DataTypes/PlanePositionDataType.h"
#include "DataTypes/RescaleDataType.h"
#include "DataTypes/XRay3DFrameTypeDataType.h"

namespace Orvane::DataModule {

// One functional group of a multi-frame X-ray 3D image: the shared group of all frames or the
// group of one frame, each macro in a one-item sequence.
class XRay3DCraniofacialFunctionalGroupsDataType {
public:
    XRay3DCraniofacialFunctionalGroupsDataType() = default;
    XRay3DCraniofacialFunctionalGroupsDataType(const XRay3DCraniofacialFunctionalGroupsDataType& other);
    XRay3DCraniofacialFunctionalGroupsDataType&
    operator=(const XRay3DCraniofacialFunctionalGroupsDataType& other);
    virtual ~XRay3DCraniofacialFunctionalGroupsDataType();

    // Nulls every macro; the two flags and the sequences' present flags stay.
    void SetNull();
    // Every macro null; a shared group does not look at its frame content, which belongs to the
    // frames.
    bool IsNull() const;
    bool IsShared() const { return m_Shared; }
    void SetShared(bool shared) { m_Shared = shared; }
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }
    std::string ToString() const { return "..."; }
    std::string ToDisplayString() const { return ToString(); }

    bool m_Present = false;
    bool m_Shared = false;
    SingleSequenceItemDataType<PixelMeasuresDataType> m_PixelMeasures;
    SingleSequenceItemDataType<FrameContentDataType> m_FrameContent;
    SingleSequenceItemDataType<PlanePositionDataType> m_PlanePosition;
    SingleSequenceItemDataType<PlaneOrientationDataType> m_PlaneOrientation;
    SingleSequenceItemDataType<FrameAnatomyDataType> m_FrameAnatomy;
    SingleSequenceItemDataType<RescaleDataType> m_PixelValueTransformation;
    SingleSequenceItemDataType<FrameVOILUTDataType> m_FrameVOILUT;
    SingleSequenceItemDataType<XRay3DFrameTypeDataType> m_XRay3DFrameType;
};

} // namespace Orvane::DataModule
