// The modules that follow the general image (by image type), and those of raw data and presentation
// states.
#include "DicomFile/DicomFileDataAdapter.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "DataSet/CrImageDataRow.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DataRowType.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/GrayscalePresentationStateDataRow.h"
#include "DataSet/IoImageDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/VlImageDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PresentationStateDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DicomCodec/DicomCodecValueTypes.h"
#include "DicomFile/DicomFileDataAdapterFields.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

namespace {

// A decimal of a file in the integer form of an IS attribute: truncated, and held to the int range
// (a value as large as DS allows has no int). NaN has no integer form and gives none.
bool ToInt(double value, int& whole) {
    // NaN has to be caught first: it compares false with both limits below and would fall through
    // to the cast. On this way out the output keeps the value it came in with, so callers must
    // test the result before using it.
    if (std::isnan(value)) {
        return false;
    }
    // The limits are tested before the cast because converting a double outside the int range is
    // undefined behaviour in C++. For example 3e9 gives 2147483647 and -3e9 gives -2147483648.
    if (value <= double(INT_MIN)) {
        whole = INT_MIN;
    } else if (value >= double(INT_MAX)) {
        whole = INT_MAX;
    } else {
        // The cast drops the fraction towards zero: 12.9 becomes 12 and -12.9 becomes -12. A
        // caller that wants rounding must round before calling, as WriteExposureTime does.
        whole = static_cast<int>(value);
    }
    return true;
}

// ---- Image types ----

// DX and intra-oral images. The private values go in groups, each with its private creator and only
// with what the group needs: the acquisition program and the panoramic description with a program
// number, the sensor calibration and the source geometry with any of their values. The older tags
// of the exposure time, the tube current and the isocentre projection are read when the current ones
// are missing; the current ones alone are written.
template <typename Fields, typename Row> bool DxImageFields(Fields& f, Row& row) {
    // The count is taken before any field is handled, so during a read it tells what the row held
    // on entry and not what the file holds.
    const std::size_t zones = row.m_ImageZoneCoordinates.Count();
    // The chain stops at the first step that fails, and the steps after it are not run. Order
    // matters where a step looks at the result of an earlier one: TubeCurrentFallBack tests
    // whether the microampere value has already been read, so it must come after the Value call
    // for XRayTubeCurrentInuA.
    const bool module =
        f.Value(Id::ImageLaterality, row.m_ImageLaterality) && f.Region(row.m_AnatomicRegionSequence) &&
        f.Sequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence) &&
        f.Value(Id::PixelIntensityRelationship, row.m_PixelIntensityRelationship) &&
        f.Value(Id::PixelIntensityRelationshipSign, row.m_PixelIntensityRelationshipSign) &&
        f.Value(Id::CalibrationImage, row.m_CalibrationImage) &&
        f.Value(Id::AcquisitionDeviceProcessingCode, row.m_AcquisitionDeviceProcessingCode) &&
        f.Value(Id::PositionerType, row.m_PositionerType) &&
        f.Value(Id::PositionerPrimaryAngle, row.m_PositionerPrimaryAngle) &&
        f.Value(Id::PositionerSecondaryAngle, row.m_PositionerSecondaryAngle) && f.Value(Id::KVP, row.m_KVP) &&
        f.ExposureTimeInMs(row.m_ExposureTimeInMs) &&
        f.Value(Id::ImageAndFluoroscopyAreaDoseProduct, row.m_ImageAndFluoroscopyAreaDoseProduct) &&
        f.Value(Id::XRayTubeCurrentInuA, row.m_XRayTubeCurrentInuA) && f.TubeCurrentFallBack(row.m_XRayTubeCurrentInuA) &&
        f.Value(Id::RelativeXRayExposure, row.m_RelativeXRayExposure) &&
        f.Value(Id::CollimatorShape, row.m_CollimatorShape) &&
        f.Value(Id::CollimatorLeftVerticalEdge, row.m_CollimatorLeftVerticalEdge) &&
        f.Value(Id::CollimatorRightVerticalEdge, row.m_CollimatorRightVerticalEdge) &&
        f.Value(Id::CollimatorUpperHorizontalEdge, row.m_CollimatorUpperHorizontalEdge) &&
        f.Value(Id::CollimatorLowerHorizontalEdge, row.m_CollimatorLowerHorizontalEdge) &&
        f.Value(Id::CenterOfCircularCollimator, row.m_CenterOfCircularCollimator) &&
        f.Value(Id::RadiusOfCircularCollimator, row.m_RadiusOfCircularCollimator) &&
        f.Value(Id::VerticesOfThePolygonalCollimator, row.m_VerticesOfThePolygonalCollimator) &&
        f.Private(!row.m_AcquisitionProgramNumber.IsNull(),
                  [&] {
                      // A field added to this group depends on the program number like the rest of
                      // it. A value that must be stored without a program number needs a group and
                      // a condition of its own.
                      return f.Value(Id::AcquisitionProgramNumber, row.m_AcquisitionProgramNumber) &&
                             f.Value(Id::AcquisitionProgramUniqueIdentifier, row.m_AcquisitionProgramUID) &&
                             f.WrittenIf(zones != 0,
                                         [&] {
                                             // The number of zones is not a member of the row. It
                                             // is derived from the coordinate list, so the two
                                             // attributes agree: a list with 4 entries gives the
                                             // number 4.
                                             return f.Computed(Id::NumberOfImagePixelZones,
                                                               NumberDataType<int>(int(zones))) &&
                                                    f.Value(Id::ImageZoneCoordinates, row.m_ImageZoneCoordinates);
                                         }) &&
                             f.Value(Id::PanoramicImageType, row.m_PanoramicImageType) &&
                             f.Value(Id::PanoramicAcquisitionMode, row.m_PanoramicAcquisitionMode) &&
                             f.Value(Id::DentalArchType, row.m_DentalArchType) &&
                             f.Value(Id::DentalArchSize, row.m_DentalArchSize) &&
                             f.Value(Id::DentalArchShape, row.m_DentalArchShape) &&
                             f.Value(Id::ImageLayerPosition, row.m_ImageLayerPosition) &&
                             f.Value(Id::TrajectoryVersion, row.m_TrajectoryVersion);
                  }) &&
        f.Private(!row.m_SensorVDarkValue.IsNull() || !row.m_SensorVSatValue.IsNull() ||
                      !row.m_PositionOfSourceProjection.IsNull() || !row.m_SourceDetectorTiltMatrix.IsNull(),
                  [&] {
                      // The condition above names the four values handled here. A value added to
                      // this group must be added to the condition too, or a row holding just that
                      // value would not bring the group about.
                      return f.ExtendedOrShort(Id::SensorVDarkValueExtended, Id::SensorVDarkValue,
                                               row.m_SensorVDarkValue) &&
                             f.ExtendedOrShort(Id::SensorVSatValueExtended, Id::SensorVSatValue, row.m_SensorVSatValue) &&
                             f.Value(Id::PositionOfSourceProjection, row.m_PositionOfSourceProjection) &&
                             f.Matrix(Id::SourceDetectorTiltMatrix, row.m_SourceDetectorTiltMatrix);
                  }) &&
        f.Value(Id::DistanceSourceToIsocenter, row.m_DistanceSourceToIsocenter) &&
        f.Value(Id::DistanceSourceToDetector, row.m_DistanceSourceToDetector) &&
        f.Value(Id::DistanceSourceToPatient, row.m_DistanceSourceToPatient) &&
        f.Private(!row.m_HeadClampRingPosition.IsNull(),
                  [&] { return f.Value(Id::HeadClampRingPosition, row.m_HeadClampRingPosition); }) &&
        f.Matrix(Id::ImageToEquipmentMappingMatrix, row.m_ImageToEquipmentMappingMatrix) &&
        f.IsocenterProjection(row.m_IsocenterProjectionPositionInDecimal) &&
        f.Value(Id::PositionerIsocenterDetectorRotationAngle, row.m_PositionerIsocenterDetectorRotationAngle) &&
        f.ReadOnly([&] {
            // These two values are taken over from files that have them but are not put into files
            // written here.
            return f.Value(Id::Pelagor6ImagePanoContrastModeDXCR, row.m_PanoContrastMode) &&
                   f.Value(Id::DoseWidthProductMGymm, row.m_DoseWidthProduct);
        }) &&
        f.EmptySequence(Id::AcquisitionContextSequence);
    // The intra-oral additions below are tried only when the whole common part has succeeded.
    if (!module) {
        return false;
    }
    // The pointer form of the cast yields null for a plain DX row, which is then complete.
    // SameConst carries the constness of Row over to the target type, because the row is mutable
    // when reading and const when writing, and dynamic_cast cannot remove const.
    auto* io = dynamic_cast<SameConst<Row, IoImageDataRow>*>(&row);
    // The private information counts only as a full set: its condition holds when the list has
    // exactly ValueCount entries, so a shorter or longer list does not meet it.
    return io == nullptr ||
           (f.Private(io->m_SensaAimlokInformation.Count() == SensaAimlokInformation::ValueCount,
                      [&] { return f.Value(Id::SensaAimlokInformation, io->m_SensaAimlokInformation); }) &&
            f.ReadOnly([&] {
                // Like the contrast mode of the common part, these are filled from a file and not
                // written back.
                return f.Value(Id::Pelagor6ImageEnhancedLUTIOCR, io->m_EnhancedLUT) &&
                       f.Value(Id::Pelagor6RoundedDetectorCornerSize, io->m_RoundedDetectorCornerSize);
            }));
}

// The microamperes of the tube current are written in whole milliamperes too.
template <typename Fields, typename Row> bool CtImageFields(Fields& f, Row& row) {
    // The one microampere member of the row serves two attributes. TubeCurrentInMilliampere
    // derives the whole milliamperes from it, the Value call handles the exact number, and
    // TubeCurrentFallBack comes last since it must see whether that exact number was found.
    return f.Value(Id::PixelSpacing, row.m_PixelSpacing) &&
           f.Value(Id::ImageOrientationPatient, row.m_ImageOrientationPatient) &&
           f.Value(Id::ImagePositionPatient, row.m_ImagePositionPatient) &&
           f.Value(Id::SliceThickness, row.m_SliceThickness) && f.Value(Id::SliceLocation, row.m_SliceLocation) &&
           f.Value(Id::KVP, row.m_KVP) && f.Value(Id::ExposureTime, row.m_ExposureTime) &&
           f.Value(Id::ImageAndFluoroscopyAreaDoseProduct, row.m_ImageAndFluoroscopyAreaDoseProduct) &&
           f.TubeCurrentInMilliampere(row.m_XRayTubeCurrentInuA) &&
           f.Value(Id::XRayTubeCurrentInuA, row.m_XRayTubeCurrentInuA) &&
           f.TubeCurrentFallBack(row.m_XRayTubeCurrentInuA) && f.Region(row.m_AnatomicRegionSequence) &&
           f.Sequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence) &&
           f.Matrix(Id::ImageToEquipmentMappingMatrix, row.m_ImageToEquipmentMappingMatrix) &&
           f.Private(!row.m_AcquisitionProgramNumber.IsNull(),
                     [&] {
                         // A CT image carries just the number and the identifier of the program,
                         // without the panoramic description that the DX module puts in the same
                         // kind of group.
                         return f.Value(Id::AcquisitionProgramNumber, row.m_AcquisitionProgramNumber) &&
                                f.Value(Id::AcquisitionProgramUniqueIdentifier, row.m_AcquisitionProgramUID);
                     }) &&
           f.Value(Id::DetectorType, row.m_DetectorType) && f.Value(Id::DetectorID, row.m_DetectorID) &&
           f.Value(Id::DetectorManufacturerName, row.m_DetectorManufacturerName) &&
           f.Value(Id::DetectorManufacturersModelName, row.m_DetectorManufacturerModelName) &&
           f.Value(Id::DateOfLastDetectorCalibration, row.m_DateOfLastDetectorCalibration);
}

// The anatomy of SC and VL images, with the private sequences older files hold it in (read only).
template <typename Fields, typename Row> bool ImageAnatomyFields(Fields& f, Row& row) {
    // Only the standard sequences are handled here. The callers run AnatomyFallBacks as a later
    // step, which fills in what is still null after this one.
    return f.Region(row.m_AnatomicRegionSequence) &&
           f.Sequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence);
}

// Shared by the SC and VL modules. The classification is a private value, so it goes through
// Private and its group depends on the value being there.
template <typename Fields, typename Row> bool ImageClassificationFields(Fields& f, Row& row) {
    return f.Private(!row.m_ImageClassification.IsNull(),
                     [&] { return f.Value(Id::ImageClassification, row.m_ImageClassification); });
}

// The module of secondary captures. AnatomyFallBacks has to stay behind ImageAnatomyFields: it
// looks at the two anatomy members to decide whether the older sequences are needed, and run
// earlier it would find them null even in files that have the standard ones.
template <typename Fields, typename Row> bool ScImageFields(Fields& f, Row& row) {
    return f.DateTime(Id::DateOfSecondaryCapture, Id::TimeOfSecondaryCapture, row.m_DateTimeOfSecondaryCapture) &&
           ImageAnatomyFields(f, row) && f.Value(Id::ImagePositionPatient, row.m_ImagePositionPatient) &&
           f.Value(Id::ImageOrientationPatient, row.m_ImageOrientationPatient) &&
           f.Value(Id::SliceThickness, row.m_SliceThickness) && f.Value(Id::ImageLaterality, row.m_ImageLaterality) &&
           f.Value(Id::PixelSpacing, row.m_PixelSpacing) && ImageClassificationFields(f, row) &&
           f.AnatomyFallBacks(row.m_AnatomicRegionSequence, row.m_PrimaryAnatomicStructureSequence);
}

// The module of visible light images: the anatomy and classification steps it shares with SC
// images, in the same order, and an empty acquisition context sequence. It has no geometry such as
// spacing or slice position.
template <typename Fields, typename Row> bool VlImageFields(Fields& f, Row& row) {
    return ImageAnatomyFields(f, row) && ImageClassificationFields(f, row) &&
           f.AnatomyFallBacks(row.m_AnatomicRegionSequence, row.m_PrimaryAnatomicStructureSequence) &&
           f.EmptySequence(Id::AcquisitionContextSequence);
}

// The holder of a CR plate goes in another maker's block, with its own creator; the spacing and its
// calibration are read from the older tags as well.
template <typename Fields, typename Row> bool CrImageFields(Fields& f, Row& row) {
    // Two steps here rest on earlier ones. TubeCurrentFallBack follows the microampere value, and
    // PixelSpacingFallBacks follows the spacing, its calibration type and its description, because
    // it turns to the older tags only for those of the three that are still null.
    return f.Value(Id::ImagerPixelSpacing, row.m_ImagerPixelSpacing) && f.Value(Id::KVP, row.m_KVP) &&
           f.Value(Id::ExposureTime, row.m_ExposureTime) && f.TubeCurrentInMilliampere(row.m_XRayTubeCurrentInuA) &&
           f.Value(Id::XRayTubeCurrentInuA, row.m_XRayTubeCurrentInuA) &&
           f.TubeCurrentFallBack(row.m_XRayTubeCurrentInuA) && f.Region(row.m_AnatomicRegionSequence) &&
           f.Sequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence) &&
           f.Value(Id::PixelSpacing, row.m_PixelSpacing) &&
           f.Value(Id::PixelSpacingCalibrationType, row.m_PixelSpacingCalibrationType) &&
           f.Value(Id::PixelSpacingCalibrationDescription, row.m_PixelSpacingCalibrationDescription) &&
           f.PixelSpacingFallBacks(row.m_PixelSpacing, row.m_PixelSpacingCalibrationType,
                                   row.m_PixelSpacingCalibrationDescription) &&
           f.PrivateOf("TabrinDentalPrivate", !row.m_HolderType.IsNull() || !row.m_HolderPosition.IsNull(),
                       [&] {
                           // Either of the two values is enough to bring the group about, so one
                           // of them may be null here.
                           return f.Value(Id::HolderType, row.m_HolderType) &&
                                  f.Value(Id::HolderPosition, row.m_HolderPosition);
                       }) &&
           f.ReadOnly([&] {
               // The lookup table and the contrast mode are read when a file has them and left out
               // on writing.
               return f.Value(Id::Pelagor6ImageEnhancedLUTIOCR, row.m_EnhancedLUT) &&
                      f.Value(Id::Pelagor6ImagePanoContrastModeDXCR, row.m_PanoContrastMode);
           });
}

// The module of the image's type.
template <typename Fields, typename Row> bool ImageTypeFields(Fields& f, Row& row) {
    // The row type picks the module, and the cast must agree with it: these are reference casts,
    // so a row whose type says one class while the object is another throws std::bad_cast instead
    // of returning false. A new image type needs a case here and a module function.
    switch (row.GetRowType()) {
    case DataRowType::DxImage:
    case DataRowType::IoImage:
        // Intra-oral rows come here too, since they can be used as DX rows. DxImageFields finds
        // out by itself whether the additional intra-oral values apply.
        return DxImageFields(f, dynamic_cast<SameConst<Row, DxImageDataRow>&>(row));
    case DataRowType::CtImage:
        return CtImageFields(f, dynamic_cast<SameConst<Row, CtImageDataRow>&>(row));
    case DataRowType::ScImage:
        return ScImageFields(f, dynamic_cast<SameConst<Row, ScImageDataRow>&>(row));
    case DataRowType::VlImage:
        return VlImageFields(f, dynamic_cast<SameConst<Row, VlImageDataRow>&>(row));
    case DataRowType::CrImage:
        return CrImageFields(f, dynamic_cast<SameConst<Row, CrImageDataRow>&>(row));
    case DataRowType::XRay3DCraniofacialImage:
        // This type has no field list in this source; the reader or writer handles the whole
        // volume itself.
        return f.XRay3DImage(dynamic_cast<SameConst<Row, XRay3DCraniofacialImageDataRow>&>(row));
    default:
        // An image of another type has nothing beyond the general image, which counts as success
        // and not as an error.
        return true;
    }
}

// ---- Raw data and presentation states ----

template <typename Fields, typename Row> bool RawDataFields(Fields& f, Row& row) {
    // The exposure time and the tube current go through plain Value calls here, without the
    // fallback steps that the DX module adds for both. The icon is not part of this list either:
    // ReadRawDataModule and WriteRawDataModule handle it after these fields.
    return f.DateTime(Id::ContentDate, Id::ContentTime, row.m_ContentDateTime) &&
           f.Value(Id::AcquisitionDateTime, row.m_AcquisitionDateTime) &&
           f.Value(Id::CreatorVersionUID, row.m_CreatorVersionUID) && f.Value(Id::KVP, row.m_KVP) &&
           f.Value(Id::ExposureTimeInMs, row.m_ExposureTimeInMs) &&
           f.Value(Id::XRayTubeCurrentInuA, row.m_XRayTubeCurrentInuA) &&
           f.Matrix(Id::ImageToEquipmentMappingMatrix, row.m_ImageToEquipmentMappingMatrix) &&
           f.Value(Id::ImagePositionPatient, row.m_ImagePositionPatient) &&
           f.Value(Id::ImageOrientationPatient, row.m_ImageOrientationPatient) &&
           f.Value(Id::PixelSpacing, row.m_PixelSpacing) && f.Value(Id::SliceThickness, row.m_SliceThickness) &&
           f.Region(row.m_AnatomicRegionSequence) &&
           f.Sequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence);
}

// The fields that presentation states have in common, followed by the series references, which
// belong to grayscale states alone.
template <typename Fields, typename Row> bool PresentationStateFields(Fields& f, Row& row) {
    const bool module =
        f.DateTime(Id::PresentationCreationDate, Id::PresentationCreationTime, row.m_PresentationCreationDateTime) &&
        f.Value(Id::ContentLabel, row.m_ContentLabel) && f.Value(Id::ContentDescription, row.m_ContentDescription) &&
        f.Value(Id::ContentCreatorsName, row.m_ContentCreatorName);
    // A failure in the common fields ends the module before the references are touched.
    if (!module) {
        return false;
    }
    // Null for a presentation state that is not grayscale; such a row is complete with the common
    // fields.
    auto* grayscale = dynamic_cast<SameConst<Row, GrayscalePresentationStateDataRow>*>(&row);
    return grayscale == nullptr || f.Sequence(Id::ReferencedSeriesSequence, grayscale->m_ReferencedSeriesSequence);
}

} // namespace

// Reading and writing share ImageTypeFields, so one list of fields defines both directions and a
// field added there is both read and written unless it is wrapped in ReadOnly. The read flags have
// no influence on this module, which is why the parameter has no name.
bool DicomFileDataAdapter::ReadImageTypeModule(ImageDataRow& row, const std::int32_t&) {
    // The reader works on this adapter and lives only for the call; what it reads ends up in the
    // row.
    ModuleReader fields(*this);
    return ImageTypeFields(fields, row);
}

// The counterpart of ReadImageTypeModule: the same field list run with a writer. The row is const
// here, which the casts in ImageTypeFields follow through SameConst.
bool DicomFileDataAdapter::WriteImageTypeModule(const ImageDataRow& row) {
    ModuleWriter fields(*this);
    return ImageTypeFields(fields, row);
}

// Older files hold the spacing and its calibration where a draft of the standard had them.
bool DicomFileDataAdapter::ReadPixelSpacingFallBacks(
    PixelSpacingDataType& spacing, CodedStringDataType<PixelSpacingCalibrationType::Enum>& calibrationType,
    WStringDataType& calibrationDescription) {
    // Each of the three values falls back on its own, so a file with a current spacing but an
    // older calibration type gets both. The test for null keeps a current value from being
    // replaced by an older one.
    return (!spacing.IsNull() || ReadElementValue(Id::CorrectedPatientPixelSpacing, spacing, nullptr)) &&
           (!calibrationType.IsNull() ||
            ReadElementValue(Id::WrongPixelSpacingCalibrationType, calibrationType, nullptr)) &&
           (!calibrationDescription.IsNull() ||
            ReadElementValue(Id::WrongPixelSpacingCalibrationDescription, calibrationDescription, nullptr));
}

// A current of the older milliampere attribute (an integer) in microamperes.
bool DicomFileDataAdapter::ReadTubeCurrentFallBack(NumberDataType<double>& microampere) {
    // IsModified tells that the microampere attribute has been read, even if it was empty. Such a
    // value stands, and the older attribute is not consulted.
    if (microampere.IsModified()) {
        return true;
    }
    // Read into a value of its own, so that a failure or a missing attribute leaves the caller's
    // microamperes untouched.
    NumberDataType<double> milliampere;
    if (!ReadElementValue(Id::XRayTubeCurrent, milliampere, nullptr)) {
        return false;
    }
    if (milliampere.IsModified()) {
        // The copy covers an older attribute that is present but empty: the microamperes then
        // become null as well. With a number the converted value replaces the copy, so 12 mA
        // becomes 12000.
        microampere = milliampere;
        if (!milliampere.IsNull()) {
            microampere.SetValue(milliampere.GetValue() * 1000.0);
        }
        // The value is marked as read just as if the current attribute had held it, whether it is
        // null or a number.
        microampere.SetModified(true);
    }
    return true;
}

// The milliampere attribute is an integer string: the microamperes truncated, then divided.
bool DicomFileDataAdapter::WriteTubeCurrentInMilliampere(const NumberDataType<double>& microampere) {
    // For example 12500.9 is truncated to 12500, and the integer division makes it 12 mA. Anything
    // below 1000 microamperes gives 0, so the exact current is found only in XRayTubeCurrentInuA,
    // which the modules calling this write as well.
    int whole = 0;
    // Without a current, or with NaN, no attribute is written, and that is a success: a false here
    // would stop the whole module.
    if (microampere.IsNull() || !ToInt(microampere.GetValue(), whole)) {
        return true;
    }
    return WriteElementValue(Id::XRayTubeCurrent, NumberDataType<int>(whole / 1000), nullptr);
}

// The integer isocentre projection stands for the centre of its pixel.
bool DicomFileDataAdapter::ModuleReader::IsocenterProjection(DecimalListDataType& projection) {
    // The decimal attribute is tried first because it keeps fractions that the integer one has
    // lost.
    if (!Value(Id::IsocenterProjectionPositionInDecimal, projection)) {
        return false;
    }
    // The test is for null and not for IsModified, so a decimal attribute that is present but
    // empty still lets the integer one fill in. The tube current fallback is stricter in this
    // respect.
    if (!projection.IsNull()) {
        return true;
    }
    IntegerListDataType whole;
    if (!Value(Id::PositionOfIsocenterProjection, whole)) {
        return false;
    }
    if (!whole.IsNull()) {
        // At most two entries are taken, and the loop ends at the first index the list does not
        // hold.
        for (unsigned int index = 0; index < 2 && whole.Contains(index); ++index) {
            const NumberDataType<int>& value = whole.GetValue(index);
            if (!value.IsNull()) {
                // A pixel index of 511 becomes 511.5. WriteIsocenterProjection truncates this to
                // 511 again, so the pair survives being written and read. A null entry is skipped
                // without moving the other one to a different index.
                projection[index].SetValue(value.GetValue() + 0.5);
            }
        }
        // Marked as read because the value comes from the file, though from another attribute than
        // the decimal one.
        projection.SetModified(true);
    }
    return true;
}

// The extended attribute wins when a file has both.
bool DicomFileDataAdapter::ReadExtendedOrShort(std::int32_t extendedId, std::int32_t shortId,
                                               NumberDataType<int>& value) {
    // False means that reading failed, not that the attribute is missing; a missing one shows in
    // IsModified below.
    if (!ReadElementValue(extendedId, value, nullptr)) {
        return false;
    }
    // An extended attribute that is present but empty also counts as found, and the short one is
    // then left alone.
    return value.IsModified() || ReadElementValue(shortId, value, nullptr);
}

// The sensor calibration: a value that does not fit the short attribute goes to the extended one.
bool DicomFileDataAdapter::ModuleWriter::ExtendedOrShort(std::int32_t extendedId, std::int32_t shortId,
                                                         const NumberDataType<int>& value) {
    // One attribute is chosen per value, by the range of a signed 16-bit integer: 32767 and -32768
    // still go to the short one, 32768 and 40000 to the extended one. ReadExtendedOrShort finds
    // the value in either place.
    const int v = value.GetValue();
    return Value(v >= INT16_MIN && v <= INT16_MAX ? shortId : extendedId, value);
}

// The decimal projection (private) and its integer form (standard).
bool DicomFileDataAdapter::WriteIsocenterProjection(const DecimalListDataType& projection) {
    // Nothing to write is a success, and not even the private creator is written then.
    if (projection.IsNull()) {
        return true;
    }
    // The integer form is built anew from the decimals. An entry that is null or NaN is passed
    // over, and the others keep their index: for 511.5 and 300.25 the list holds 511 and 300.
    IntegerListDataType whole;
    for (unsigned int index = 0; index < 2 && projection.Contains(index); ++index) {
        const NumberDataType<double>& value = projection.GetValue(index);
        int integer = 0;
        if (!value.IsNull() && ToInt(value.GetValue(), integer)) {
            whole[index].SetValue(integer);
        }
    }
    // The creator goes first because DICOM identifies a private element by the creator that
    // reserves its block. The standard integer form serves readers that do not know the private
    // one.
    return WritePrivateCreator(nullptr) &&
           WriteElementValue(Id::IsocenterProjectionPositionInDecimal, projection, nullptr) &&
           WriteElementValue(Id::PositionOfIsocenterProjection, whole, nullptr);
}

// Exposure Time is an integer string of milliseconds.
bool DicomFileDataAdapter::WriteExposureTime(const NumberDataType<double>& milliseconds) {
    int whole = 0;
    // Rounding comes before ToInt, which by itself would truncate: 12.6 ms is written as 13 and
    // not 12, and a half goes away from zero. A null time or NaN writes nothing and still
    // succeeds.
    if (milliseconds.IsNull() || !ToInt(std::round(milliseconds.GetValue()), whole)) {
        return true;
    }
    return WriteElementValue(Id::ExposureTime, NumberDataType<int>(whole), nullptr);
}

// Fills the region and the structures from the older private sequences, each independently of the
// other. It must run after the standard sequences have been read, because null members are what it
// takes as the sign that these gave nothing.
bool DicomFileDataAdapter::ReadAnatomyFallBacks(AnatomicRegionDataType& region, ToothListDataType& structures) {
    // Only a read that fails ends the method here. A region already known skips the read through
    // the short circuit.
    if (region.IsNull() && !ReadAnatomicRegion(Id::AnatomicRegionSequence_0009, region, nullptr)) {
        return false;
    }
    // The test for null also protects what is there: ReadSequence clears its target before it
    // looks for the sequence, so calling it regardless would lose structures read from the
    // standard one.
    return !structures.IsNull() || ReadSequence(Id::PrimaryAnatomicStructureSequence_0009, structures, nullptr);
}

// ---- Raw data ----

bool DicomFileDataAdapter::ReadRawDataModule(RawDataDataRow& row, const std::int32_t& readFlags) {
    // The plain fields come first, and if they fail the icon is not looked for.
    ModuleReader fields(*this);
    if (!RawDataFields(fields, row)) {
        return false;
    }
    // The thumbnail is always read as one frame, whatever the caller asked for: it is small and it is
    // all a raw-data instance shows. Its pixel data lie in an item, which is never encapsulated.
    std::unique_ptr<DicomDataElement> sequence = FindRootElement(Id::IconImageSequence);
    // The icon is optional. Without the sequence, or with one that has no items, the item is null
    // and the module is read successfully with no thumbnail. Only the first item is used.
    std::unique_ptr<DicomDataElement> item = sequence ? GetItem(sequence.get(), 0) : nullptr;
    return !item || ReadImagePixelModule(row.m_IconImage, readFlags | ReadIconFrame, 0, 1,
                                         TransferSyntax::ExplicitVRLittleEndian, item.get());
}

// The shared fields are followed by the icon and an empty acquisition context sequence. The latter
// stands here and not in RawDataFields, so that reading does not pass through it.
bool DicomFileDataAdapter::WriteRawDataModule(const RawDataDataRow& row) {
    ModuleWriter fields(*this);
    return RawDataFields(fields, row) && WriteIconImage(row.m_IconImage) &&
           fields.EmptySequence(Id::AcquisitionContextSequence);
}

// An icon with neither frames nor pixel data means that the file must have none: the sequence is
// removed, so a file being rewritten does not keep the thumbnail of its source.
bool DicomFileDataAdapter::WriteIconImage(const ImagePixelDataType& icon) {
    // Both tests are needed, since the image may be held as frames or as pixel data, and either
    // one is reason enough to write it.
    if (icon.m_Frames.GetFrameCount() == 0 && icon.m_PixelData.IsNull()) {
        RemoveElement(Id::IconImageSequence);
        return true;
    }
    return WriteImagePixelModule(icon);
}

// ---- Presentation states ----

bool DicomFileDataAdapter::ReadPresentationStateModule(PresentationStateDataRow& row) {
    ModuleReader fields(*this);
    return PresentationStateFields(fields, row);
}

// Runs the list that ReadPresentationStateModule uses, with a writer, so a field added to
// PresentationStateFields takes part in both directions.
bool DicomFileDataAdapter::WritePresentationStateModule(const PresentationStateDataRow& row) {
    ModuleWriter fields(*this);
    return PresentationStateFields(fields, row);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
