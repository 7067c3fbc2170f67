#pragma once

#include <string>

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/CollimatorShape.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/DentalArchShape.h"
#include "DataTypes/DentalArchType.h"
#include "DataTypes/DetectorType.h"
#include "DataTypes/ImageLayerPosition.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PositionerType.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/ValuePositions.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// One item of the X-Ray 3D Acquisition Sequence: exposure, detector, arch, collimation and geometry
// of one acquisition. Six members are private attributes of the suite.
class XRay3DCraniofacialAcquisitionDataType {
public:
    XRay3DCraniofacialAcquisitionDataType() = default;
    XRay3DCraniofacialAcquisitionDataType(const XRay3DCraniofacialAcquisitionDataType& other);
    XRay3DCraniofacialAcquisitionDataType& operator=(const XRay3DCraniofacialAcquisitionDataType& other);
    virtual ~XRay3DCraniofacialAcquisitionDataType();

    // Every member null; the item is no longer present.
    void SetNull();
    // Null when every member missing.
    bool IsNull() const;
    // The item was found in the source: written again even when null.
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }
    // The six private members all missing: the private block need not be written.
    bool IsPrivateNull() const;
    std::string ToString() const { return "..."; }
    std::string ToDisplayString() const { return ToString(); }

    bool m_Present = false;
    NumberDataType<double> m_KVP;
    NumberDataType<double> m_ExposureTimeInMs;
    NumberDataType<double> m_XRayTubeCurrentInMA;
    NumberDataType<double> m_ImageAreaDoseProduct;
    DateTimeDataType m_StartAcquisitionDateTime;
    NumberDataType<int> m_AcquisitionNumber;
    NumberDataType<int> m_AcquisitionProgramNumber;
    UIDDataType m_AcquisitionProgramUID;
    CodedStringDataType<DetectorType::Enum> m_DetectorType;
    WStringDataType m_DetectorID;
    WStringDataType m_DetectorManufacturerName;
    WStringDataType m_DetectorManufacturerModelName;
    DateTimeDataType m_DateOfLastDetectorCalibration;
    MultiCodedStringDataType<NumberDataType<double>, unsigned int> m_DetectorBinning;
    CodedStringDataType<DentalArchType::Enum> m_DentalArchType;
    CodedStringDataType<DentalArchShape::Enum> m_DentalArchShape;
    CodedStringDataType<ImageLayerPosition::Enum> m_ImageLayerPosition;
    WStringDataType m_TrajectoryVersion;
    NumberDataType<double> m_DistanceSourceToDetector;
    NumberDataType<double> m_DistanceSourceToPatient;
    CodedStringDataType<PositionerType::Enum> m_PositionerType;
    MultiCodedStringDataType<CodedStringDataType<CollimatorShape::Enum>, unsigned int> m_CollimatorShape;
    NumberDataType<int> m_CollimatorLeftVerticalEdge;
    NumberDataType<int> m_CollimatorRightVerticalEdge;
    NumberDataType<int> m_CollimatorUpperHorizontalEdge;
    NumberDataType<int> m_CollimatorLowerHorizontalEdge;
    MultiCodedStringDataType<NumberDataType<double>, PixelAxes::Enum> m_ImagerPixelSpacing;
};

} // namespace Orvane::DataModule
