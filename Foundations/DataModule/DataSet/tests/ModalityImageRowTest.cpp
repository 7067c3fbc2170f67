/*
 * Describes seven image row classes for the shared checks in InstanceRowClasses and adds tests for
 * generated UIDs and for the functional groups of 3D volumes. Each description sets sample values,
 * recognises them again and recognises the cleared state; kImageClasses joins these with the base
 * class values, and INSTANTIATE_TEST_SUITE_P runs every check on every entry. The fill functions
 * mix typed setters, text parsing and indexed access, so the checks cover these ways of writing as
 * well as the copying and clearing of the rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataSet/CrImageDataRow.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/InstanceDataTable.h"
#include "DataSet/IoImageDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/VlImageDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "InstanceRowClassChecks.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::Testing;

namespace {

// Used by the DX, CT, secondary capture, visible-light and CR samples. HoldsAnatomy expects
// exactly one modifier and two teeth, so an entry added here changes the counts there.
void FillAnatomy(AnatomicRegionDataType& region, ToothListDataType& teeth) {
    region.SetValue(AnatomicRegion::Mandible);
    // Writing through the index creates the entry: the modifiers count 1 after this line, and the
    // two teeth below make a count of 2.
    region.m_Modifiers[0].SetValue(AnatomicModifier::Left);
    teeth[0].SetValue(ToothNumber::T_36);
    teeth[1].SetValue(ToothNumber::T_46);
}
bool HoldsAnatomy(const AnatomicRegionDataType& region, const ToothListDataType& teeth) {
    return region.GetEnum() == AnatomicRegion::Mandible && region.m_Modifiers.Count() == 1 &&
           teeth.Count() == 2 && teeth.GetValue(1).GetEnum() == ToothNumber::T_46;
}
bool AnatomyIsNull(const AnatomicRegionDataType& region, const ToothListDataType& teeth) {
    // The modifiers are counted separately, so a region whose code was cleared but whose modifiers
    // were left behind does not pass.
    return region.IsNull() && region.m_Modifiers.Count() == 0 && teeth.Count() == 0;
}

// These values serve two classes: DX rows, where they are the class's own, and intra-oral rows,
// where they belong to a base class and have to survive Clear(false).
const ClassValues kDx = {
    "DX image",
    [](InstanceDataRow& row) {
        auto& dx = As<DxImageDataRow>(row);
        dx.m_ImageLaterality.FromString("L");
        FillAnatomy(dx.m_AnatomicRegionSequence, dx.m_PrimaryAnatomicStructureSequence);
        // The number -1 stands for a real value here and reads back as Reverse. A null sign also
        // answers -1, but from GetCode and with the value Unknown, so only IsNull and GetValue
        // tell the two apart.
        dx.m_PixelIntensityRelationshipSign.FromNumber(-1);
        dx.m_CalibrationImage.SetValue(true);
        dx.m_KVP.SetValue(70.0);
        dx.m_ExposureTimeInMs.SetValue(12.0);
        dx.m_XRayTubeCurrentInuA.SetValue(7000.0);
        dx.m_DoseWidthProduct.SetValue(1.5);
        dx.m_CollimatorShape.FromString("RECTANGULAR");
        // In the source text two backslashes are one character, the separator DICOM uses between
        // multiple values. The string is therefore 1, 2, 3 and 4, which the check counts as four
        // values.
        dx.m_VerticesOfThePolygonalCollimator.FromString("1\\2\\3\\4");
        dx.m_AcquisitionProgramNumber.SetValue(12);
        dx.m_AcquisitionProgramUID.SetValue("1.2.826.0.1.5");
        // Both lines address index 0 and so complete one item, which later prints as "Position:
        // 10, Width: 90". A new item for each access would separate the two parts.
        dx.m_ImageZoneCoordinates[0].m_Position.SetValue(10);
        dx.m_ImageZoneCoordinates[0].m_Width.SetValue(90);
        dx.m_DentalArchSize.FromString("50\\60");
        dx.m_TrajectoryVersion.SetValue("2.1");
        // 40000 lies above 32767, the largest signed 16-bit number, so reading it back also shows
        // that the value is not squeezed into that type.
        dx.m_SensorVDarkValue.SetValue(40000);
        dx.m_SourceDetectorTiltMatrix.FromString("1\\0\\0\\0\\1\\0\\0\\0\\1");
        // Only the last cell of the 4 x 4 matrix is written. The check expects a count of 1,
        // because Count gives the cells that were set and not the 16 the matrix has room for.
        dx.m_ImageToEquipmentMappingMatrix[15].SetValue(1.0);
        dx.m_IsocenterProjectionPositionInDecimal.FromString("100.5\\200.5");
        dx.m_PanoContrastMode.SetValue(2);
    },
    [](const InstanceDataRow& row) {
        const auto& dx = As<DxImageDataRow>(row);
        // The values are read back in different forms: the calibration flag as the text "YES",
        // multiple values joined again with the separator, and the isocenter position by index,
        // where 1 is the second number, 200.5.
        return dx.m_ImageLaterality == Laterality::Left &&
               HoldsAnatomy(dx.m_AnatomicRegionSequence, dx.m_PrimaryAnatomicStructureSequence) &&
               dx.m_PixelIntensityRelationshipSign == PixelIntensityRelationshipSign::Reverse &&
               dx.m_CalibrationImage.ToString() == "YES" && dx.m_KVP == 70.0 && dx.m_ExposureTimeInMs == 12.0 &&
               dx.m_XRayTubeCurrentInuA == 7000.0 && dx.m_DoseWidthProduct == 1.5 &&
               dx.m_CollimatorShape.ToString("\\") == "RECTANGULAR" &&
               dx.m_VerticesOfThePolygonalCollimator.Count() == 4 && dx.m_AcquisitionProgramNumber == 12 &&
               dx.m_AcquisitionProgramUID == std::string("1.2.826.0.1.5") &&
               dx.m_ImageZoneCoordinates.GetValue(0).ToString() == "Position: 10, Width: 90" &&
               dx.m_DentalArchSize.ToString("\\") == "50\\60" && dx.m_TrajectoryVersion.ToString() == "2.1" &&
               dx.m_SensorVDarkValue == 40000 && dx.m_SourceDetectorTiltMatrix.Count() == 9 &&
               dx.m_SourceDetectorTiltMatrix.Rows() == 3 && dx.m_ImageToEquipmentMappingMatrix.Count() == 1 &&
               dx.m_IsocenterProjectionPositionInDecimal.GetValue(1) == 200.5 && dx.m_PanoContrastMode == 2;
    },
    [](const InstanceDataRow& row) {
        const auto& dx = As<DxImageDataRow>(row);
        // Null is more than having no value: enumerations must also fall back to Unknown, and an
        // emptied matrix must keep its shape. The tilt matrix still reports 3 rows and the mapping
        // matrix 4 columns while both count 0 values.
        return dx.m_ImageLaterality.IsNull() &&
               AnatomyIsNull(dx.m_AnatomicRegionSequence, dx.m_PrimaryAnatomicStructureSequence) &&
               dx.m_PixelIntensityRelationshipSign.IsNull() &&
               dx.m_PixelIntensityRelationshipSign.GetValue() == PixelIntensityRelationshipSign::Unknown &&
               dx.m_PixelIntensityRelationshipSign.GetCode() == -1 && dx.m_CalibrationImage.IsNull() &&
               dx.m_KVP.IsNull() && dx.m_ExposureTimeInMs.IsNull() && dx.m_XRayTubeCurrentInuA.IsNull() &&
               dx.m_DoseWidthProduct.IsNull() && dx.m_CollimatorShape.Count() == 0 &&
               dx.m_VerticesOfThePolygonalCollimator.Count() == 0 && dx.m_AcquisitionProgramNumber.IsNull() &&
               dx.m_AcquisitionProgramUID.IsNull() && dx.m_ImageZoneCoordinates.Count() == 0 &&
               dx.m_DentalArchSize.Count() == 0 && dx.m_TrajectoryVersion.IsNull() &&
               dx.m_SensorVDarkValue.IsNull() && dx.m_SourceDetectorTiltMatrix.Count() == 0 &&
               dx.m_SourceDetectorTiltMatrix.Rows() == 3 && dx.m_ImageToEquipmentMappingMatrix.Count() == 0 &&
               dx.m_ImageToEquipmentMappingMatrix.Columns() == 4 &&
               dx.m_IsocenterProjectionPositionInDecimal.Count() == 0 && dx.m_PanoContrastMode.IsNull();
    },
};

// Holds what intra-oral rows add to DX rows. It comes last in their list of values, after the DX
// entry.
const ClassValues kIo = {
    "intra-oral image",
    [](InstanceDataRow& row) {
        auto& io = As<IoImageDataRow>(row);
        // Six numbers fill the list exactly, as the check compares its count with ValueCount. The
        // last one is 6, so reading Value6 as 6.0 shows that the positions did not shift.
        io.m_SensaAimlokInformation.FromString("1\\2\\3\\4\\5\\6");
        io.m_EnhancedLUT.SetValue(3);
        io.m_RoundedDetectorCornerSize.FromString("4\\4");
    },
    [](const InstanceDataRow& row) {
        const auto& io = As<IoImageDataRow>(row);
        return io.m_SensaAimlokInformation.Count() == SensaAimlokInformation::ValueCount &&
               io.m_SensaAimlokInformation.GetValue(SensaAimlokInformation::Value6) == 6.0 &&
               io.m_EnhancedLUT == 3 && io.m_RoundedDetectorCornerSize.Count() == 2;
    },
    [](const InstanceDataRow& row) {
        const auto& io = As<IoImageDataRow>(row);
        return io.m_SensaAimlokInformation.Count() == 0 && io.m_EnhancedLUT.IsNull() &&
               io.m_RoundedDetectorCornerSize.Count() == 0;
    },
};

const ClassValues kCt = {
    "CT image",
    [](InstanceDataRow& row) {
        auto& ct = As<CtImageDataRow>(row);
        // The two spacings differ so that a swap would show: the check reads the entry for Column
        // and expects the second number, 0.25.
        ct.m_PixelSpacing.FromString("0.2\\0.25");
        ct.m_ImageOrientationPatient.FromString("1\\0\\0\\0\\1\\0");
        // The third number is the Z coordinate, read back as 30.0. Negative numbers in the first
        // two places take the parser through signs as well.
        ct.m_ImagePositionPatient.FromString("-10\\-20\\30");
        ct.m_SliceLocation.SetValue(30.0);
        ct.m_ExposureTime.SetValue(9000);
        ct.m_XRayTubeCurrentInuA.SetValue(2500.0);
        FillAnatomy(ct.m_AnatomicRegionSequence, ct.m_PrimaryAnatomicStructureSequence);
        // All 16 cells are given as one text, the identity matrix, so the count is 16 here, where
        // the DX sample with its single cell gives 1.
        ct.m_ImageToEquipmentMappingMatrix.FromString("1\\0\\0\\0\\0\\1\\0\\0\\0\\0\\1\\0\\0\\0\\0\\1");
        ct.m_AcquisitionProgramNumber.SetValue(5);
        ct.m_AcquisitionProgramUID.SetValue("1.2.826.0.1.6");
        ct.m_DetectorType.FromString("DIRECT");
        ct.m_DetectorManufacturerModelName.SetValue("flat panel");
        // The text holds a date without a time, so the kind is named when it is parsed and again
        // when it is written. Both sides have to use the same kind for the text to come back as
        // "20240102".
        ct.m_DateOfLastDetectorCalibration.FromString("20240102", DateTimeKind::Date);
    },
    [](const InstanceDataRow& row) {
        const auto& ct = As<CtImageDataRow>(row);
        return ct.m_PixelSpacing.GetValue(PixelAxes::Column) == 0.25 &&
               ct.m_ImageOrientationPatient.Count() == 6 &&
               ct.m_ImagePositionPatient.GetValue(PositionCoordinates::Z) == 30.0 && ct.m_SliceLocation == 30.0 &&
               ct.m_ExposureTime == 9000 && ct.m_XRayTubeCurrentInuA == 2500.0 &&
               HoldsAnatomy(ct.m_AnatomicRegionSequence, ct.m_PrimaryAnatomicStructureSequence) &&
               ct.m_ImageToEquipmentMappingMatrix.Count() == 16 && ct.m_AcquisitionProgramNumber == 5 &&
               ct.m_AcquisitionProgramUID == std::string("1.2.826.0.1.6") &&
               ct.m_DetectorType.ToString() == "DIRECT" &&
               ct.m_DetectorManufacturerModelName.ToString() == "flat panel" &&
               ct.m_DateOfLastDetectorCalibration.ToString(DateTimeKind::Date) == "20240102";
    },
    [](const InstanceDataRow& row) {
        const auto& ct = As<CtImageDataRow>(row);
        // Lists and matrices have no value of their own to be null, so they are judged by a count
        // of 0, and single values by IsNull.
        return ct.m_PixelSpacing.Count() == 0 && ct.m_ImageOrientationPatient.Count() == 0 &&
               ct.m_ImagePositionPatient.Count() == 0 && ct.m_SliceLocation.IsNull() &&
               ct.m_ExposureTime.IsNull() && ct.m_XRayTubeCurrentInuA.IsNull() &&
               AnatomyIsNull(ct.m_AnatomicRegionSequence, ct.m_PrimaryAnatomicStructureSequence) &&
               ct.m_ImageToEquipmentMappingMatrix.Count() == 0 && ct.m_AcquisitionProgramNumber.IsNull() &&
               ct.m_AcquisitionProgramUID.IsNull() && ct.m_DetectorType.IsNull() &&
               ct.m_DetectorManufacturerModelName.IsNull() && ct.m_DateOfLastDetectorCalibration.IsNull();
    },
};

const ClassValues kSc = {
    "secondary capture image",
    [](InstanceDataRow& row) {
        auto& sc = As<ScImageDataRow>(row);
        // Date and time stand in one text, year first and seconds last: 2 January 2024, 10:30:00.
        // It must come back in the same form.
        sc.m_DateTimeOfSecondaryCapture.FromString("20240102103000");
        FillAnatomy(sc.m_AnatomicRegionSequence, sc.m_PrimaryAnatomicStructureSequence);
        sc.m_ImagePositionPatient.FromString("1\\2\\3");
        sc.m_SliceThickness.SetValue(0.3);
        sc.m_ImageLaterality.FromString("R");
        sc.m_PixelSpacing.FromString("0.1\\0.1");
        // The enumerator goes in as a number, and the check compares it with the enumerator again,
        // so this covers the conversion from number to classification.
        sc.m_ImageClassification.FromNumber(VantelImageClassification::ExtraOral);
    },
    [](const InstanceDataRow& row) {
        const auto& sc = As<ScImageDataRow>(row);
        return sc.m_DateTimeOfSecondaryCapture.ToString() == "20240102103000" &&
               HoldsAnatomy(sc.m_AnatomicRegionSequence, sc.m_PrimaryAnatomicStructureSequence) &&
               sc.m_ImagePositionPatient.Count() == 3 && sc.m_SliceThickness == 0.3 &&
               sc.m_ImageLaterality == Laterality::Right && sc.m_PixelSpacing.Count() == 2 &&
               sc.m_ImageClassification == VantelImageClassification::ExtraOral;
    },
    [](const InstanceDataRow& row) {
        const auto& sc = As<ScImageDataRow>(row);
        // A cleared classification has to be null and also answer Unknown with code -1, so code
        // that reads it without asking for null does not see an old ExtraOral.
        return sc.m_DateTimeOfSecondaryCapture.IsNull() &&
               AnatomyIsNull(sc.m_AnatomicRegionSequence, sc.m_PrimaryAnatomicStructureSequence) &&
               sc.m_ImagePositionPatient.Count() == 0 && sc.m_SliceThickness.IsNull() &&
               sc.m_ImageLaterality.IsNull() && sc.m_PixelSpacing.Count() == 0 &&
               sc.m_ImageClassification.IsNull() &&
               sc.m_ImageClassification.GetValue() == VantelImageClassification::Unknown &&
               sc.m_ImageClassification.GetCode() == -1;
    },
};

const ClassValues kVl = {
    "visible-light image",
    [](InstanceDataRow& row) {
        auto& vl = As<VlImageDataRow>(row);
        FillAnatomy(vl.m_AnatomicRegionSequence, vl.m_PrimaryAnatomicStructureSequence);
        // IntraOral is used here and ExtraOral in the secondary capture sample, so between them
        // the two samples cover both classifications.
        vl.m_ImageClassification.FromNumber(VantelImageClassification::IntraOral);
    },
    [](const InstanceDataRow& row) {
        const auto& vl = As<VlImageDataRow>(row);
        return HoldsAnatomy(vl.m_AnatomicRegionSequence, vl.m_PrimaryAnatomicStructureSequence) &&
               vl.m_ImageClassification == VantelImageClassification::IntraOral;
    },
    [](const InstanceDataRow& row) {
        const auto& vl = As<VlImageDataRow>(row);
        return AnatomyIsNull(vl.m_AnatomicRegionSequence, vl.m_PrimaryAnatomicStructureSequence) &&
               vl.m_ImageClassification.IsNull() &&
               vl.m_ImageClassification.GetValue() == VantelImageClassification::Unknown;
    },
};

const ClassValues kCr = {
    "computed radiography image",
    [](InstanceDataRow& row) {
        auto& cr = As<CrImageDataRow>(row);
        cr.m_ImagerPixelSpacing.FromString("0.05\\0.05");
        // Exposure time is compared as the whole number 120, while the spacing above it is only
        // counted, two values from one text.
        cr.m_ExposureTime.SetValue(120);
        FillAnatomy(cr.m_AnatomicRegionSequence, cr.m_PrimaryAnatomicStructureSequence);
        cr.m_PixelSpacingCalibrationType.FromString("GEOMETRY");
        cr.m_PixelSpacingCalibrationDescription.SetValue("ruler");
        cr.m_HolderType.SetValue("bitewing");
        cr.m_HolderPosition.SetValue(2);
        cr.m_EnhancedLUT.SetValue(4);
        cr.m_PanoContrastMode.SetValue(1);
    },
    [](const InstanceDataRow& row) {
        const auto& cr = As<CrImageDataRow>(row);
        return cr.m_ImagerPixelSpacing.Count() == 2 && cr.m_ExposureTime == 120 &&
               HoldsAnatomy(cr.m_AnatomicRegionSequence, cr.m_PrimaryAnatomicStructureSequence) &&
               cr.m_PixelSpacingCalibrationType.ToString() == "GEOMETRY" &&
               cr.m_PixelSpacingCalibrationDescription.ToString() == "ruler" &&
               cr.m_HolderType.ToString() == "bitewing" && cr.m_HolderPosition == 2 && cr.m_EnhancedLUT == 4 &&
               cr.m_PanoContrastMode == 1;
    },
    [](const InstanceDataRow& row) {
        const auto& cr = As<CrImageDataRow>(row);
        // EnhancedLUT and PanoContrastMode also occur in the intra-oral and DX samples, but CR
        // rows list neither of those classes. They are values of the CR class itself and have to
        // be cleared by it.
        return cr.m_ImagerPixelSpacing.Count() == 0 && cr.m_ExposureTime.IsNull() &&
               AnatomyIsNull(cr.m_AnatomicRegionSequence, cr.m_PrimaryAnatomicStructureSequence) &&
               cr.m_PixelSpacingCalibrationType.IsNull() && cr.m_PixelSpacingCalibrationDescription.IsNull() &&
               cr.m_HolderType.IsNull() && cr.m_HolderPosition.IsNull() && cr.m_EnhancedLUT.IsNull() &&
               cr.m_PanoContrastMode.IsNull();
    },
};

// The one sample here with a fourth function: a new volume and a cleared one differ in whether the
// shared sequence is flagged as present.
const ClassValues kXRay3D = {
    "X-ray 3D craniofacial image",
    [](InstanceDataRow& row) {
        auto& volume = As<XRay3DCraniofacialImageDataRow>(row);
        volume.m_ImageToEquipmentMappingMatrix[0].SetValue(1.0);
        volume.m_EquipmentCoordinateSystemIdentification.FromString("ISOCENTER");
        volume.m_PixelPresentation.FromString("MONOCHROME");
        volume.m_ContentQualification.FromString("PRODUCT");
        volume.m_XRay3DReconstructionSequence[0].m_ApplicationName.SetValue("reconstructor");
        volume.m_SharedFunctionalGroupsSequence.Item().m_PixelMeasures.Item().m_SliceThickness.SetValue(0.2);
        // The present flag is set separately from the content. Filling the item in the line above
        // is not what the later check of IsPresent relies on.
        volume.m_SharedFunctionalGroupsSequence.SetPresent(true);
        volume.m_PerFrameFunctionalGroupsSequence[0].m_FrameContent.Item().m_FrameComments.SetValue("first");
        // The frames are entries under a key, not places in a dense list. Keys 0 and 5 give a
        // count of 2, and the check reads the comment of frame 5 by that key.
        volume.m_PerFrameFunctionalGroupsSequence[5].m_FrameContent.Item().m_FrameComments.SetValue("sixth");
        volume.m_RepresentativeFrameNumber.SetValue(3);
        volume.m_XRay3DAcquisitionSequence[0].m_KVP.SetValue(90.0);
    },
    [](const InstanceDataRow& row) {
        const auto& volume = As<XRay3DCraniofacialImageDataRow>(row);
        // Item returns the shared group by itself, and IsShared belongs to that group, while
        // IsPresent belongs to the sequence around it. The check needs both after a fill and after
        // an assignment.
        const auto& shared = volume.m_SharedFunctionalGroupsSequence.Item();
        return volume.m_ImageToEquipmentMappingMatrix.GetValue(0) == 1.0 &&
               volume.m_EquipmentCoordinateSystemIdentification.ToString() == "ISOCENTER" &&
               volume.m_PixelPresentation == PixelPresentation::Monochrome &&
               volume.m_ContentQualification == ContentQualification::Product &&
               volume.m_XRay3DReconstructionSequence.GetValue(0).m_ApplicationName.ToString() == "reconstructor" &&
               shared.m_PixelMeasures.Item().m_SliceThickness == 0.2 && shared.IsShared() &&
               volume.m_SharedFunctionalGroupsSequence.IsPresent() &&
               volume.m_PerFrameFunctionalGroupsSequence.Count() == 2 &&
               volume.GetPerFrameFunctionalGroups(5).m_FrameContent.Item().m_FrameComments.ToString() ==
                   "sixth" &&
               volume.m_RepresentativeFrameNumber == 3 &&
               volume.m_XRay3DAcquisitionSequence.GetValue(0).m_KVP == 90.0;
    },
    // Both flags of the shared group stay.
    [](const InstanceDataRow& row) {
        const auto& volume = As<XRay3DCraniofacialImageDataRow>(row);
        const auto& shared = volume.m_SharedFunctionalGroupsSequence.Item();
        // The fill marked the sequence as present, and clearing empties the group without taking
        // that mark back. A new row would therefore fail this check.
        return volume.m_ImageToEquipmentMappingMatrix.Count() == 0 &&
               volume.m_EquipmentCoordinateSystemIdentification.IsNull() && volume.m_PixelPresentation.IsNull() &&
               volume.m_ContentQualification.IsNull() && volume.m_XRay3DReconstructionSequence.Count() == 0 &&
               shared.IsNull() && shared.IsShared() && volume.m_SharedFunctionalGroupsSequence.IsPresent() &&
               volume.m_PerFrameFunctionalGroupsSequence.Count() == 0 &&
               volume.m_RepresentativeFrameNumber.IsNull() && volume.m_XRay3DAcquisitionSequence.Count() == 0;
    },
    // An empty 4 x 4 matrix and an empty shared group flagged as such; no sequence read yet.
    [](const InstanceDataRow& row) {
        const auto& volume = As<XRay3DCraniofacialImageDataRow>(row);
        const auto& shared = volume.m_SharedFunctionalGroupsSequence.Item();
        // Compared with the cleared state, IsPresent is expected to be false. The null frame
        // number must also read as 0.
        return volume.m_ImageToEquipmentMappingMatrix.Count() == 0 &&
               volume.m_ImageToEquipmentMappingMatrix.Rows() == 4 &&
               volume.m_ImageToEquipmentMappingMatrix.Columns() == 4 && volume.m_PixelPresentation.IsNull() &&
               volume.m_XRay3DReconstructionSequence.Count() == 0 && shared.IsNull() && shared.IsShared() &&
               !volume.m_SharedFunctionalGroupsSequence.IsPresent() &&
               volume.m_PerFrameFunctionalGroupsSequence.Count() == 0 &&
               volume.m_RepresentativeFrameNumber.IsNull() && volume.m_RepresentativeFrameNumber.GetValue() == 0 &&
               volume.m_XRay3DAcquisitionSequence.Count() == 0;
    },
};

// The order of the values matters: from the instance row down to the class itself, since the clear
// check takes the last `own` entries as the class's own. Intra-oral rows list the DX values before
// theirs for this reason. The assign function must name the same row class as the entry, because
// the checks call it on rows the table made for that SOP class. The entries copy kInstanceValues
// and kImageValues from another source file, so those two must stay constant-initialised;
// otherwise the order of start-up between the files would matter.
const InstanceRowClass kImageClasses[] = {
    {"Dx", SOPClass::DigitalXRayImageStorage_ForProcessing, DataRowType::DxImage, DataRowCategory::Image,
     {kInstanceValues, kImageValues, kDx}, 1, &InstanceDataTable::Assign<DxImageDataRow>},
    {"Io", SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation, DataRowType::IoImage,
     DataRowCategory::Image, {kInstanceValues, kImageValues, kDx, kIo}, 1,
     &InstanceDataTable::Assign<IoImageDataRow>},
    {"Ct", SOPClass::CTImageStorage, DataRowType::CtImage, DataRowCategory::Image,
     {kInstanceValues, kImageValues, kCt}, 1, &InstanceDataTable::Assign<CtImageDataRow>},
    {"Sc", SOPClass::SecondaryCaptureImageStorage, DataRowType::ScImage, DataRowCategory::Image,
     {kInstanceValues, kImageValues, kSc}, 1, &InstanceDataTable::Assign<ScImageDataRow>},
    {"Vl", SOPClass::VLEndoscopicImageStorage, DataRowType::VlImage, DataRowCategory::Image,
     {kInstanceValues, kImageValues, kVl}, 1, &InstanceDataTable::Assign<VlImageDataRow>},
    {"Cr", SOPClass::ComputedRadiographyImageStorage, DataRowType::CrImage, DataRowCategory::Image,
     {kInstanceValues, kImageValues, kCr}, 1, &InstanceDataTable::Assign<CrImageDataRow>},
    {"XRay3DCraniofacial", SOPClass::XRay3DCraniofacialImageStorage, DataRowType::XRay3DCraniofacialImage,
     DataRowCategory::Image, {kInstanceValues, kImageValues, kXRay3D}, 1,
     &InstanceDataTable::Assign<XRay3DCraniofacialImageDataRow>},
};

} // namespace

// The lambda turns the entry's name into the suffix of the test name. GoogleTest accepts only
// unique names of letters, digits and underscores here, so an entry called "X-Ray 3D" would be
// rejected.
INSTANTIATE_TEST_SUITE_P(ModalityImages, InstanceRowClasses, ::testing::ValuesIn(kImageClasses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratedRowUIDs, NewRowsReadOnesOfTheirKindWhileNull) {
    // Two rows of each class are made so that their generated UIDs can be compared. They stand
    // before the cases because Case holds references into them.
    DxImageDataRow dx;
    DxImageDataRow otherDx;
    CtImageDataRow ct;
    CtImageDataRow otherCt;
    RawDataDataRow raw;
    RawDataDataRow otherRaw;
    struct Case {
        const char* name;
        const InstanceDataRow& row;
        const UIDDataType& uid;
        const UIDDataType& other;
        int type;
    };
    // Each UID has its own kind although two of them share a name: the acquisition program is of
    // type Additional in DX rows and Default in CT rows.
    const Case cases[] = {
        {"DX acquisition program", dx, dx.m_AcquisitionProgramUID, otherDx.m_AcquisitionProgramUID,
         UIDGenerator::Additional},
        {"CT acquisition program", ct, ct.m_AcquisitionProgramUID, otherCt.m_AcquisitionProgramUID,
         UIDGenerator::Default},
        {"raw data creator version", raw, raw.m_CreatorVersionUID, otherRaw.m_CreatorVersionUID,
         UIDGenerator::FileMetaInformation},
    };
    const std::string root = UIDGenerator::DefaultRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.uid.IsNull());
        // The UID must begin with root, type and a closing dot. The dot keeps a type from matching
        // a longer number that starts with the same digits.
        EXPECT_EQ(c.uid.GetValue().rfind(root + "." + std::to_string(c.type) + ".", 0), 0u) << c.uid.GetValue();
        // The UID is null and yet readable: what GetValue returns is the default generated for
        // this row. Code that needs to know whether a UID was assigned has to ask IsNull.
        EXPECT_EQ(c.uid.GetDefault(), c.uid.GetValue());
        EXPECT_NE(c.uid.GetValue(), c.other.GetValue()) << "each row has its own";
        // The generated UID must also differ from what the same row returns for its SOP instance
        // UID.
        EXPECT_NE(c.uid.GetValue(), c.row.m_SOPInstanceUID.GetValue());
    }
}

TEST(XRay3DCraniofacialImageRow, EveryFrameReadsAFunctionalGroupOfItsOwnKind) {
    XRay3DCraniofacialImageDataRow row;
    // No frame 7 exists, so the row answers with an empty group that is not flagged as shared. The
    // count of 0 below shows that the lookup does not create an entry, unlike the index operator
    // used for writing.
    const auto& missing = row.GetPerFrameFunctionalGroups(7);
    EXPECT_FALSE(missing.IsShared());
    EXPECT_TRUE(missing.IsNull());
    EXPECT_EQ(row.m_PerFrameFunctionalGroupsSequence.Count(), 0u) << "reading a frame adds nothing";

    // Frame comments belong to the frames: they make a frame's group not empty, not the shared one.
    row.m_PerFrameFunctionalGroupsSequence[0].m_FrameContent.Item().m_FrameComments.SetValue("first");
    EXPECT_FALSE(row.GetPerFrameFunctionalGroups(0).IsNull());
    auto& shared = row.m_SharedFunctionalGroupsSequence.Item();
    // The same kind of comment that filled frame 0 leaves the shared group null. Only the plane
    // orientation set next, which can hold for all frames, makes it count as filled.
    shared.m_FrameContent.Item().m_FrameComments.SetValue("all");
    EXPECT_TRUE(shared.IsNull());
    shared.m_PlaneOrientation.Item().m_ImageOrientation.FromString("1\\0\\0\\0\\1\\0");
    EXPECT_FALSE(shared.IsNull());
}

TEST(XRay3DCraniofacialImageRow, AssignedVolumeKeepsItsFrameKeysAndAnEmptySharedSequence) {
    XRay3DCraniofacialImageDataRow source;
    // The keys leave a gap between 1 and 5. Each frame stores its own number as Z coordinate, for
    // example 0, 0, 5 for frame 5, so a frame moved to another key would be noticed.
    for (unsigned int frame : {0u, 1u, 5u}) {
        source.m_PerFrameFunctionalGroupsSequence[frame].m_PlanePosition.Item().m_ImagePosition.FromString(
            "0\\0\\" + std::to_string(frame));
    }
    source.m_SharedFunctionalGroupsSequence.SetPresent(true);
    XRay3DCraniofacialImageDataRow target;
    // The target starts with a frame 3 that the source lacks. Assignment has to replace the frames
    // as a whole; merging them would leave this key behind.
    target.m_PerFrameFunctionalGroupsSequence[3].m_FrameContent.Item().m_FrameComments.SetValue("old");
    target = source;

    std::string keys;
    // Joining the keys checks their number, values and order in one comparison: "0 1 5 " has no 3
    // and no renumbering to 0, 1, 2.
    for (const auto& entry : target.m_PerFrameFunctionalGroupsSequence.GetValues()) {
        keys += std::to_string(entry.first) + " ";
    }
    EXPECT_EQ(keys, "0 1 5 ");
    // Frames 2 to 4 lie in the gap and must read as empty groups, frame 3 included, whose old
    // comment went with the assignment.
    for (unsigned int frame = 2; frame <= 4; ++frame) {
        EXPECT_TRUE(target.GetPerFrameFunctionalGroups(frame).IsNull()) << frame;
    }
    EXPECT_EQ(target.GetPerFrameFunctionalGroups(5).m_PlanePosition.Item().m_ImagePosition.GetValue(
                  PositionCoordinates::Z),
              5.0);
    // The source set only the flag and put nothing into the shared group, so the flag has to be
    // copied by itself and cannot be derived from the content.
    EXPECT_TRUE(target.m_SharedFunctionalGroupsSequence.IsPresent())
        << "a sequence read without an item is written again";
    EXPECT_TRUE(target.m_SharedFunctionalGroupsSequence.Item().IsShared());
}
