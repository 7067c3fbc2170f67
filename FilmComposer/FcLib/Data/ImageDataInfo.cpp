#include "FcLib/Data/ImageDataInfo.h"

namespace FcLib {

ImageDataInfo::ImageDataInfo() {
    Reset();
}

ImageDataInfo::ImageDataInfo(const ImageSummary& summary) {
    Reset();
    m_PatientDisplayName = summary.m_DisplayName;
    m_StudyDate = summary.m_StudyDate;
    m_KiloVolts = summary.m_KiloVolts;
    m_ExposureTime = summary.m_ExposureTime;
    m_TubeCurrent = summary.m_TubeCurrent;
    m_Dose = summary.m_Dose;
}

void ImageDataInfo::Reset() {
    m_SourceName.clear();
    m_PatientDisplayName.clear();
    m_AccessionNumber.clear();
    m_PatientSex = "Unknown";
    m_StudyUid = "Unknown";
    m_BirthDate = wxInvalidDateTime;
    m_StudyDate = wxInvalidDateTime;
    m_KiloVolts = 0.0;
    m_ExposureTime = 0.0;
    m_TubeCurrent = 0.0;
    m_Dose = 0.0f;
    m_SliceThickness = 0.0;
    m_SliceDistance = 0.0;
    m_Manufacturer.clear();
    m_ModelName.clear();
    m_DoctorName.clear();
    m_InstitutionName.clear();
    m_ImageType = FcImageTypes::None;
    m_FrameImageTypes.clear();
    m_CephAcquisitionProgram = false;
    m_ComputedRadiography = 0;
    m_RescaleIntercept = 0.0;
    m_RescaleSlope = 1.0;
    m_WindowWidth = 4096.0;
    m_WindowCenter = 1024.0;
    m_SignedSamples = false;
    m_PixelSpacingX = 0.0;
    m_PixelSpacingY = 0.0;
    m_PixelSpacingKnown = false;
    m_Columns = 0;
    m_Rows = 0;
    m_Zoom = 1.0;
    m_FrameCount = 0;
    m_Treatment = 0;
    m_PixelRangeMax = 4096.0;
    m_PixelRangeMin = 0.0;
}

void ImageDataInfo::SetWindow(double centre, double width) {
    m_WindowCenter = centre;
    m_WindowWidth = width;
}

void ImageDataInfo::GetWindow(double& centre, double& width) const {
    centre = m_WindowCenter;
    width = m_WindowWidth;
}

void ImageDataInfo::SetFrameSize(int columns, int rows) {
    m_Columns = columns;
    m_Rows = rows;
}

void ImageDataInfo::SetPixelRange(double minimum, double maximum) {
    m_PixelRangeMin = minimum;
    m_PixelRangeMax = maximum;
}

void ImageDataInfo::SetViewOrigin(double x, double y) {
    m_ViewOriginX = x;
    m_ViewOriginY = y;
}

bool ImageDataInfo::GetPixelSpacing(double& x, double& y) const {
    x = m_PixelSpacingX;
    y = m_PixelSpacingY;
    return m_PixelSpacingKnown;
}

bool ImageDataInfo::IsXRayImageType() const {
    using namespace FcImageTypes;
    return m_ImageType >= IntraOral && m_ImageType <= TmjEarLateralRight && m_ImageType != Carpus &&
           m_ImageType != Volume3D;
}

bool ImageDataInfo::IsCalibrated() const {
    using namespace FcImageTypes;
    return IsXRayImageType() && m_PixelSpacingKnown && m_ImageType != Carpus && m_ImageType != VL &&
           m_ImageType != Volume3D && m_ImageType != SC;
}

bool ImageDataInfo::IsMeasurableType() const {
    using namespace FcImageTypes;
    return m_ImageType >= Pano && m_ImageType <= TmjEarLateralRight && m_ImageType != Carpus && m_ImageType != VL &&
           m_ImageType != Volume3D && m_ImageType != SC;
}

bool ImageDataInfo::ConventionsApply() const {
    using namespace FcImageTypes;
    if (!IsXRayImageType() || m_ComputedRadiography == 1)
        return false;
    const bool turned = m_ImageType == Pano || (m_ImageType >= Axial && m_ImageType <= ObliqueCoronal) ||
                        (m_ImageType >= TmjEarLateral && m_ImageType <= TmjEarLateralRight);
    return turned || (m_ImageType == Ceph && !m_CephAcquisitionProgram);
}

} // namespace FcLib
