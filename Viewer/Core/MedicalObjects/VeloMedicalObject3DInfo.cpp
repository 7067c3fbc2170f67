/*
 * Keeps the description of a 3D volume, its texts, codes, acquisition numbers and geometry,
 * without keeping voxels. A loader's description arrives through SetDescription, which clears the
 * old state, converts the maker and model texts to codes and copies the geometry with its validity
 * flags. The getters then answer from that state; before a description is taken, sizes and
 * positions are not meaningful.
 */
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"

#include "Core/MedicalObjects/MakerEquipmentTables.h"

#include "VolumeLoading/VeloVolumeDescription.h"

#include <algorithm>
#include <iterator>

VeloMedicalObject3DInfo::VeloMedicalObject3DInfo() = default;

// Only the base record is copied by its own constructor; the two other bases start fresh, and the
// geometry is copied by hand below. A new geometry member must be added here too, or copies lose
// it.
VeloMedicalObject3DInfo::VeloMedicalObject3DInfo(const VeloMedicalObject3DInfo& other)
    : VeloMedicalObject(other), VeloMedicalObject3DCallback(), VeloCore::MedicalObjectInfo() {
    // Must follow the base copy, which brings the region along. The copy therefore differs from a
    // source that has a region, and for maker 1 with equipment 4, 5 or 6 it no longer offers the
    // automatic arch.
    RegionCode().clear();
    std::copy(std::begin(other.m_VoxelSize), std::end(other.m_VoxelSize), m_VoxelSize);
    std::copy(std::begin(other.m_Orientation), std::end(other.m_Orientation), m_Orientation);
    std::copy(std::begin(other.m_Position), std::end(other.m_Position), m_Position);
    std::copy(std::begin(other.m_Matrix), std::end(other.m_Matrix), m_Matrix);
    m_MatrixValid = other.m_MatrixValid;
    m_OrientationValid = other.m_OrientationValid;
    m_VoxelSizeValid = other.m_VoxelSizeValid;
    m_ModalityUnsupported = other.m_ModalityUnsupported;
}

VeloMedicalObject3DInfo::~VeloMedicalObject3DInfo() = default;

// Reports success with nothing allocated, in keeping with HoldsVolume, which stays false.
bool VeloMedicalObject3DInfo::AllocateVolume(int, int, int, int, bool) {
    return true;
}

// The data pointer is never read, and the slice is dropped.
bool VeloMedicalObject3DInfo::SetSlice(int, const void*, int64_t) {
    return true;
}

bool VeloMedicalObject3DInfo::SetDescription(const VeloVolumeDescription& description) {
    TakeDescription(description);
    return true;
}

bool VeloMedicalObject3DInfo::Reset() {
    // The qualified name is needed: a plain Reset() here would call this method again without end.
    VeloMedicalObject::Reset();
    ResetGeometry();
    return true;
}

void VeloMedicalObject3DInfo::ResetGeometry() {
    std::fill(std::begin(m_VoxelSize), std::end(m_VoxelSize), 0.0);
    std::fill(std::begin(m_Orientation), std::end(m_Orientation), 0.0);
    std::fill(std::begin(m_Position), std::end(m_Position), 0.0);
    std::fill(std::begin(m_Matrix), std::end(m_Matrix), 0.0);
    // The diagonal of a 4x4 matrix, giving the identity, which reads the same by rows or by
    // columns. Its validity flag still goes to false, marking it as a default and not as a matrix
    // that was read.
    m_Matrix[0] = m_Matrix[5] = m_Matrix[10] = m_Matrix[15] = 1.0;
    m_MatrixValid = m_OrientationValid = m_VoxelSizeValid = m_ModalityUnsupported = false;
}

// Both parts are cleared first, so nothing of an earlier volume survives in a member that is not
// assigned below.
void VeloMedicalObject3DInfo::TakeDescription(const VeloVolumeDescription& d) {
    VeloMedicalObject::Reset();
    ResetGeometry();
    PatientName() = d.patientName;
    PatientId() = d.patientId;
    PhysicianName() = d.referringPhysician;
    AcquisitionDateTime() = d.acquisitionDateTime;
    StudyDateTime() = d.studyDateTime;
    StudyId() = d.studyId;
    StudyDescription() = d.studyDescription;
    SeriesUid() = d.seriesUid;
    // The codes are worked out once, here, and do not follow later changes to the texts. FromUTF8
    // gives an empty string for bytes that are not valid UTF-8, which leads to code 0 for maker
    // and equipment alike. The first text that is no keyword key also builds the lookup table and
    // may read the data-definition file.
    MakerCode() = MakerCodeFromText(wxString::FromUTF8(d.manufacturer));
    EquipmentCode() = EquipmentCodeFromText(wxString::FromUTF8(d.modelName));
    RegionCode() = d.anatomicRegion;
    TubeVoltage() = d.kvp;
    TubeCurrent() = d.tubeCurrent;
    ExposureTime() = d.exposureTime;
    Dose() = d.doseAreaProduct;
    WindowCenter() = d.windowCenter;
    WindowWidth() = d.windowWidth;
    RescaleIntercept() = d.rescaleIntercept;
    RescaleSlope() = d.rescaleSlope;
    // Pixel spacing gives the distance between columns along x and between rows along y.
    m_VoxelSize[0] = d.columnSpacing;
    m_VoxelSize[1] = d.rowSpacing;
    m_VoxelSize[2] = d.sliceThickness;
    std::copy(std::begin(d.orientation), std::end(d.orientation), m_Orientation);
    std::copy(std::begin(d.position), std::end(d.position), m_Position);
    std::copy(std::begin(d.matrix), std::end(d.matrix), m_Matrix);
    m_MatrixValid = d.matrixValid;
    m_OrientationValid = d.orientationValid;
    m_VoxelSizeValid = d.spacingValid;
    // The flag is kept inverted, so a reset object counts as recognised until a description says
    // otherwise.
    m_ModalityUnsupported = !d.volumeSeries;
}

bool VeloMedicalObject3DInfo::HoldsVolume() const {
    return false;
}

// Zeros rather than untouched values, so the caller's array is defined even though there is no
// volume.
void VeloMedicalObject3DInfo::GetVolumeDimensions(int dimensions[3]) const {
    dimensions[0] = dimensions[1] = dimensions[2] = 0;
}

// The flag alone is not enough, as the slice thickness may still be 0: sizes 0.2, 0.2 and 0 give
// false even with valid spacing. A NaN size fails its comparison and gives false too.
bool VeloMedicalObject3DInfo::IsCalibrated() const {
    return m_VoxelSizeValid && m_VoxelSize[0] > 0.0 && m_VoxelSize[1] > 0.0 && m_VoxelSize[2] > 0.0;
}

void VeloMedicalObject3DInfo::GetVoxelSize(double& x, double& y, double& z) const {
    x = m_VoxelSize[0];
    y = m_VoxelSize[1];
    z = m_VoxelSize[2];
}

// Copies six values whether or not they are valid; ask IsPatientOrientationValid first, since
// after a reset they are all 0.
void VeloMedicalObject3DInfo::GetOrientation(double orientation[6]) const {
    std::copy(std::begin(m_Orientation), std::end(m_Orientation), orientation);
}

void VeloMedicalObject3DInfo::GetPosition(double position[3]) const {
    std::copy(std::begin(m_Position), std::end(m_Position), position);
}

// This and the text getters below return copies, which stay usable after the object is reset or
// deleted, unlike the references the base accessors give.
std::string VeloMedicalObject3DInfo::GetPatientName() const {
    return PatientName();
}
std::string VeloMedicalObject3DInfo::GetPatientId() const {
    return PatientId();
}
std::string VeloMedicalObject3DInfo::GetPhysicianName() const {
    return PhysicianName();
}
std::string VeloMedicalObject3DInfo::GetAcquisitionDateTime() const {
    return AcquisitionDateTime();
}
std::string VeloMedicalObject3DInfo::GetStudyDateTime() const {
    return StudyDateTime();
}
std::string VeloMedicalObject3DInfo::GetStudyDescription() const {
    return StudyDescription();
}
double VeloMedicalObject3DInfo::GetTubeVoltage() const {
    return TubeVoltage();
}
double VeloMedicalObject3DInfo::GetTubeCurrent() const {
    return TubeCurrent();
}
double VeloMedicalObject3DInfo::GetExposureTime() const {
    return ExposureTime();
}
double VeloMedicalObject3DInfo::GetDose() const {
    return Dose();
}

bool VeloMedicalObject3DInfo::Is3DVolume() const {
    return true;
}

// The same three values as the overload with separate references, in the order x, y, z; the array
// must have room for three.
void VeloMedicalObject3DInfo::GetVoxelSize(double size[3]) const {
    std::copy(std::begin(m_VoxelSize), std::end(m_VoxelSize), size);
}

bool VeloMedicalObject3DInfo::IsPatientOrientationValid() const {
    return m_OrientationValid;
}

bool VeloMedicalObject3DInfo::IsModalityRecognised() const {
    return !m_ModalityUnsupported;
}
