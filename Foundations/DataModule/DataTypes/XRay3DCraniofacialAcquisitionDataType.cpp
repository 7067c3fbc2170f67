/*
 * Gives one acquisition item its copying, clearing and null tests. The values and the present flag
 * are separate states: an item can be present and still hold no value, and the null tests never
 * look at the flag. Assignment is built on SetNull followed by a copy of the members. The member
 * list is written out by hand in the copy constructor, the assignment, SetNull and IsNull, so a
 * new member has to be added to all four.
 */
#include "DataTypes/XRay3DCraniofacialAcquisitionDataType.h"

namespace Orvane::DataModule {

// Copies the present flag along with the values, so the copy of an item that is present but empty
// is present too. A member left out of this list would compile and start as a default-constructed
// one in the copy. The list follows the declaration order in the class, which is the order in
// which C++ initializes members whatever the list says.
XRay3DCraniofacialAcquisitionDataType::XRay3DCraniofacialAcquisitionDataType(
    const XRay3DCraniofacialAcquisitionDataType& other)
    : m_Present(other.m_Present), m_KVP(other.m_KVP), m_ExposureTimeInMs(other.m_ExposureTimeInMs),
      m_XRayTubeCurrentInMA(other.m_XRayTubeCurrentInMA),
      m_ImageAreaDoseProduct(other.m_ImageAreaDoseProduct),
      m_StartAcquisitionDateTime(other.m_StartAcquisitionDateTime),
      m_AcquisitionNumber(other.m_AcquisitionNumber),
      m_AcquisitionProgramNumber(other.m_AcquisitionProgramNumber),
      m_AcquisitionProgramUID(other.m_AcquisitionProgramUID), m_DetectorType(other.m_DetectorType),
      m_DetectorID(other.m_DetectorID), m_DetectorManufacturerName(other.m_DetectorManufacturerName),
      m_DetectorManufacturerModelName(other.m_DetectorManufacturerModelName),
      m_DateOfLastDetectorCalibration(other.m_DateOfLastDetectorCalibration),
      m_DetectorBinning(other.m_DetectorBinning), m_DentalArchType(other.m_DentalArchType),
      m_DentalArchShape(other.m_DentalArchShape), m_ImageLayerPosition(other.m_ImageLayerPosition),
      m_TrajectoryVersion(other.m_TrajectoryVersion),
      m_DistanceSourceToDetector(other.m_DistanceSourceToDetector),
      m_DistanceSourceToPatient(other.m_DistanceSourceToPatient), m_PositionerType(other.m_PositionerType),
      m_CollimatorShape(other.m_CollimatorShape),
      m_CollimatorLeftVerticalEdge(other.m_CollimatorLeftVerticalEdge),
      m_CollimatorRightVerticalEdge(other.m_CollimatorRightVerticalEdge),
      m_CollimatorUpperHorizontalEdge(other.m_CollimatorUpperHorizontalEdge),
      m_CollimatorLowerHorizontalEdge(other.m_CollimatorLowerHorizontalEdge),
      m_ImagerPixelSpacing(other.m_ImagerPixelSpacing) {}

XRay3DCraniofacialAcquisitionDataType&
XRay3DCraniofacialAcquisitionDataType::operator=(const XRay3DCraniofacialAcquisitionDataType& other) {
    // SetNull below clears this object first. If other were the same object, its values would be
    // gone before the copy, and an item assigned to itself would end up null and not present.
    if (this != &other) {
        SetNull();
        // Has to come after SetNull, which sets the flag to false. Copied earlier, a present
        // source would give a target that is not present.
        m_Present = other.m_Present;
        m_KVP = other.m_KVP;
        m_ExposureTimeInMs = other.m_ExposureTimeInMs;
        m_XRayTubeCurrentInMA = other.m_XRayTubeCurrentInMA;
        m_ImageAreaDoseProduct = other.m_ImageAreaDoseProduct;
        m_StartAcquisitionDateTime = other.m_StartAcquisitionDateTime;
        m_AcquisitionNumber = other.m_AcquisitionNumber;
        m_AcquisitionProgramNumber = other.m_AcquisitionProgramNumber;
        m_AcquisitionProgramUID = other.m_AcquisitionProgramUID;
        m_DetectorType = other.m_DetectorType;
        m_DetectorID = other.m_DetectorID;
        m_DetectorManufacturerName = other.m_DetectorManufacturerName;
        m_DetectorManufacturerModelName = other.m_DetectorManufacturerModelName;
        m_DateOfLastDetectorCalibration = other.m_DateOfLastDetectorCalibration;
        m_DetectorBinning = other.m_DetectorBinning;
        m_DentalArchType = other.m_DentalArchType;
        m_DentalArchShape = other.m_DentalArchShape;
        m_ImageLayerPosition = other.m_ImageLayerPosition;
        m_TrajectoryVersion = other.m_TrajectoryVersion;
        m_DistanceSourceToDetector = other.m_DistanceSourceToDetector;
        m_DistanceSourceToPatient = other.m_DistanceSourceToPatient;
        m_PositionerType = other.m_PositionerType;
        m_CollimatorShape = other.m_CollimatorShape;
        m_CollimatorLeftVerticalEdge = other.m_CollimatorLeftVerticalEdge;
        m_CollimatorRightVerticalEdge = other.m_CollimatorRightVerticalEdge;
        m_CollimatorUpperHorizontalEdge = other.m_CollimatorUpperHorizontalEdge;
        m_CollimatorLowerHorizontalEdge = other.m_CollimatorLowerHorizontalEdge;
        m_ImagerPixelSpacing = other.m_ImagerPixelSpacing;
    }
    return *this;
}

XRay3DCraniofacialAcquisitionDataType::~XRay3DCraniofacialAcquisitionDataType() = default;

// Resets the item to hold no value and to count as not found. A caller that wants an empty item to
// stay present has to call SetPresent(true) afterwards, as the flag falls together with the
// values.
void XRay3DCraniofacialAcquisitionDataType::SetNull() {
    m_KVP.SetNull();
    m_ExposureTimeInMs.SetNull();
    m_XRayTubeCurrentInMA.SetNull();
    m_ImageAreaDoseProduct.SetNull();
    m_StartAcquisitionDateTime.SetNull();
    m_AcquisitionNumber.SetNull();
    m_AcquisitionProgramNumber.SetNull();
    m_AcquisitionProgramUID.SetNull();
    m_DetectorType.SetNull();
    m_DetectorID.SetNull();
    m_DetectorManufacturerName.SetNull();
    m_DetectorManufacturerModelName.SetNull();
    m_DateOfLastDetectorCalibration.SetNull();
    // The multi-valued members, here and further down the collimator shape and the imager pixel
    // spacing, are emptied with Clear; the single values take SetNull.
    m_DetectorBinning.Clear();
    m_DentalArchType.SetNull();
    m_DentalArchShape.SetNull();
    m_ImageLayerPosition.SetNull();
    m_TrajectoryVersion.SetNull();
    m_DistanceSourceToDetector.SetNull();
    m_DistanceSourceToPatient.SetNull();
    m_PositionerType.SetNull();
    m_CollimatorShape.Clear();
    m_CollimatorLeftVerticalEdge.SetNull();
    m_CollimatorRightVerticalEdge.SetNull();
    m_CollimatorUpperHorizontalEdge.SetNull();
    m_CollimatorLowerHorizontalEdge.SetNull();
    m_ImagerPixelSpacing.Clear();
    m_Present = false;
}

// One value anywhere is enough to make the item not null, and the private members count like the
// others. An item with only m_TrajectoryVersion set is therefore not null. m_Present is left out
// on purpose of the test: after SetPresent(true) on an empty item this still returns true, so a
// caller has to ask IsPresent as well.
bool XRay3DCraniofacialAcquisitionDataType::IsNull() const {
    return m_KVP.IsNull() && m_ExposureTimeInMs.IsNull() && m_XRayTubeCurrentInMA.IsNull() &&
           m_ImageAreaDoseProduct.IsNull() && m_StartAcquisitionDateTime.IsNull() &&
           m_AcquisitionNumber.IsNull() && m_AcquisitionProgramNumber.IsNull() &&
           m_AcquisitionProgramUID.IsNull() && m_DetectorType.IsNull() && m_DetectorID.IsNull() &&
           m_DetectorManufacturerName.IsNull() && m_DetectorManufacturerModelName.IsNull() &&
           m_DateOfLastDetectorCalibration.IsNull() && m_DetectorBinning.IsNull() &&
           m_DentalArchType.IsNull() && m_DentalArchShape.IsNull() && m_ImageLayerPosition.IsNull() &&
           m_TrajectoryVersion.IsNull() && m_DistanceSourceToDetector.IsNull() &&
           m_DistanceSourceToPatient.IsNull() && m_PositionerType.IsNull() && m_CollimatorShape.IsNull() &&
           m_CollimatorLeftVerticalEdge.IsNull() && m_CollimatorRightVerticalEdge.IsNull() &&
           m_CollimatorUpperHorizontalEdge.IsNull() && m_CollimatorLowerHorizontalEdge.IsNull() &&
           m_ImagerPixelSpacing.IsNull();
}

// Tests a subset of the members in IsNull, so a null item is also private-null, but not the
// reverse. With only m_KVP set to 90, IsNull is false and this is true; with only m_DentalArchType
// set, both are false. A new private member belongs in both tests.
bool XRay3DCraniofacialAcquisitionDataType::IsPrivateNull() const {
    return m_AcquisitionProgramNumber.IsNull() && m_AcquisitionProgramUID.IsNull() &&
           m_DentalArchType.IsNull() && m_DentalArchShape.IsNull() && m_ImageLayerPosition.IsNull() &&
           m_TrajectoryVersion.IsNull();
}

} // namespace Orvane::DataModule
