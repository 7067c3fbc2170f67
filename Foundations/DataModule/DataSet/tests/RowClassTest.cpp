/*
 * Checks how each row class starts, what Clear empties and what assignment copies. A Level bundles
 * functions that fill and inspect the values one class declares, Traits lists the levels of a row
 * class from base to most derived, and the typed tests walk that list for each class in
 * RowClasses. The level functions take a plain DataRow and cast it to the class whose members they
 * use. The tests after that cover single behaviours: preset modalities, generated UIDs, shared
 * buffers, the annotation drawing, the icon flag and document files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DataTableInterface.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/EncapsulatedPDFEquipmentDataRow.h"
#include "DataSet/EncapsulatedPDFSeriesDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/IoSeriesDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PresentationStateDataRow.h"
#include "DataSet/PresentationStateSeriesDataRow.h"
#include "DataSet/ReportDataRow.h"
#include "DataSet/ScEquipmentDataRow.h"
#include "DataSet/ScSeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"
#include "DataTypes/UIDGenerator.h"
#include "RowFixtures.h"
#include "ScopedTempDir.h"

using namespace Orvane::DataModule;

namespace {

// The values one class of the hierarchy declares: how the test sets some of them, and whether
// they hold what was set, are all null again, or are as a new row has them (null unless told).
struct Level {
    // Printed when a check fails, as one test goes through several levels.
    const char* name;
    // A plain function pointer, so the lambdas assigned to it must not capture anything.
    void (*fill)(DataRow&);
    // Has to agree with fill: a value changed in one must be changed in the other, or the checks
    // for kept and copied values fail.
    bool (*holdsFill)(const DataRow&);
    // Describes the level after Clear, where presets are gone too.
    bool (*isNull)(const DataRow&);
    // Needed where a new row differs from a cleared one. Levels that leave it out get null here,
    // and the test uses isNull instead.
    bool (*isNew)(const DataRow&) = nullptr;
};

// A cast to a reference throws std::bad_cast when the row is of another class, so a level listed
// for the wrong class fails its test at once.
template <typename RowT> const RowT& As(const DataRow& row) {
    return dynamic_cast<const RowT&>(row);
}
// Chosen for rows that are not const, which is what the fill functions receive.
template <typename RowT> RowT& As(DataRow& row) {
    return dynamic_cast<RowT&>(row);
}

const Level kPatient = {
    "patient",
    [](DataRow& row) {
        auto& p = As<PatientDataRow>(row);
        p.m_PatientID.SetValue("P-7");
        p.m_PatientName.GetRepresentation(0)[PersonNameComponent::FamilyName].SetValue("Doe");
        // Fills position 1 and leaves position 0 alone; the check reads the same position back.
        p.m_OtherPatientIDs[1].SetValue("other");
        p.m_PatientSize.SetValue(1.75);
        // Set by number and checked by name: 2 has to come out as PossiblyPregnant.
        p.m_PregnancyStatus.FromNumber(2);
        p.m_Flag.SetValue(true);
    },
    [](const DataRow& row) {
        const auto& p = As<PatientDataRow>(row);
        // Reads list entries with GetValue, because the row is const and [] is the form that
        // creates entries. The name is only checked for not being null.
        return p.m_PatientID.ToString() == "P-7" && !p.m_PatientName.IsNull() &&
               p.m_OtherPatientIDs.GetValue(1).ToString() == "other" && p.m_PatientSize == 1.75 &&
               p.m_PregnancyStatus == PregnancyStatus::PossiblyPregnant && p.m_Flag == true;
    },
    [](const DataRow& row) {
        const auto& p = As<PatientDataRow>(row);
        // Null and the value read while null are checked separately: the size reads as 0.0 and the
        // pregnancy status as Unknown once cleared.
        return p.m_PatientID.IsNull() && p.m_PatientName.IsNull() && p.m_OtherPatientIDs.Count() == 0 &&
               p.m_PatientSize.IsNull() && p.m_PatientSize.GetValue() == 0.0 &&
               p.m_PregnancyStatus.IsNull() && p.m_PregnancyStatus.GetValue() == PregnancyStatus::Unknown &&
               p.m_Flag.IsNull();
    },
};

const Level kStudy = {
    "study",
    [](DataRow& row) {
        auto& s = As<StudyDataRow>(row);
        s.m_StudyInstanceUID.SetValue("1.2.3");
        s.m_StudyID.SetValue("S-1");
        // Indexing an empty sequence creates the item, so no separate call is needed to append it.
        s.m_ProcedureCodeSequence[0].m_CodeValue.SetValue("PROC");
    },
    [](const DataRow& row) {
        const auto& s = As<StudyDataRow>(row);
        return s.m_StudyInstanceUID == std::string("1.2.3") && s.m_StudyID.ToString() == "S-1" &&
               s.m_ProcedureCodeSequence.GetValue(0).m_CodeValue.ToString() == "PROC";
    },
    [](const DataRow& row) {
        const auto& s = As<StudyDataRow>(row);
        // The UID is asked for IsNull and not for an empty value, since a null study UID still
        // reads as a generated one.
        return s.m_StudyInstanceUID.IsNull() && s.m_StudyID.IsNull() &&
               s.m_ProcedureCodeSequence.Count() == 0;
    },
};

const Level kSeries = {
    "series",
    [](DataRow& row) {
        auto& s = As<SeriesDataRow>(row);
        s.m_Modality.SetValue(Modality::PR);
        s.m_SeriesInstanceUID.SetValue("1.2.3.4");
        s.m_SeriesNumber.SetValue(12);
        s.m_SeriesDescription.SetValue("pano");
        // Two steps deep: the first index creates the operator, the second selects a part of the
        // name. The check below only counts the operators.
        s.m_OperatorsName[0].GetRepresentation(0)[PersonNameComponent::FamilyName].SetValue("Op");
    },
    [](const DataRow& row) {
        const auto& s = As<SeriesDataRow>(row);
        return s.m_Modality == Modality::PR && s.m_SeriesInstanceUID == std::string("1.2.3.4") &&
               s.m_SeriesNumber == 12 && s.m_SeriesDescription.ToString() == "pano" &&
               s.m_OperatorsName.Count() == 1;
    },
    [](const DataRow& row) {
        const auto& s = As<SeriesDataRow>(row);
        // The modality reads as Unknown after Clear in the subclasses too, because their preset is
        // a value that Clear removes and not the default.
        return s.m_Modality.IsNull() && s.m_Modality.GetValue() == Modality::Unknown &&
               s.m_SeriesInstanceUID.IsNull() && s.m_SeriesNumber.IsNull() &&
               s.m_SeriesNumber.GetValue() == 0 && s.m_SeriesDescription.IsNull() &&
               s.m_OperatorsName.Count() == 0;
    },
    // The subclasses preset their modality.
    [](const DataRow& row) {
        // Serves the plain series, whose modality is null, and the subclasses, where it is not,
        // and so leaves the modality out. ModalityPresetsOfTheSeriesClasses checks it for each
        // class.
        const auto& s = As<SeriesDataRow>(row);
        return s.m_SeriesInstanceUID.IsNull() && s.m_SeriesNumber.IsNull() &&
               s.m_SeriesDescription.IsNull() && s.m_OperatorsName.Count() == 0 &&
               s.m_RelatedSeriesSequence.Count() == 0;
    },
};

const Level kDxSeries = {
    "DX series",
    [](DataRow& row) {
        auto& s = As<DxSeriesDataRow>(row);
        // Parsed from text, and afterwards only checked for being set, not for which value it
        // became.
        s.m_PresentationIntentType.FromString("FOR PRESENTATION");
        s.m_FrameOfReferenceUID.SetValue("1.2.9");
        s.m_PositionReferenceIndicator.SetValue("jaw");
    },
    [](const DataRow& row) {
        const auto& s = As<DxSeriesDataRow>(row);
        return !s.m_PresentationIntentType.IsNull() && s.m_FrameOfReferenceUID == std::string("1.2.9") &&
               s.m_PositionReferenceIndicator.ToString() == "jaw";
    },
    [](const DataRow& row) {
        const auto& s = As<DxSeriesDataRow>(row);
        return s.m_PresentationIntentType.IsNull() && s.m_FrameOfReferenceUID.IsNull() &&
               s.m_PositionReferenceIndicator.IsNull();
    },
};

// Builds the level for a class that declares these two values itself, such as CtSeriesDataRow. The
// cast has to name that class, hence the template; the lambdas use RowT without capturing, so they
// still convert to function pointers.
template <typename RowT> Level FrameOfReferenceLevel() {
    return {
        "frame of reference",
        [](DataRow& row) {
            auto& s = As<RowT>(row);
            s.m_FrameOfReferenceUID.SetValue("1.2.8");
            s.m_PositionReferenceIndicator.SetValue("nasion");
        },
        [](const DataRow& row) {
            const auto& s = As<RowT>(row);
            return s.m_FrameOfReferenceUID == std::string("1.2.8") &&
                   s.m_PositionReferenceIndicator.ToString() == "nasion";
        },
        [](const DataRow& row) {
            const auto& s = As<RowT>(row);
            return s.m_FrameOfReferenceUID.IsNull() && s.m_PositionReferenceIndicator.IsNull();
        },
    };
}

const Level kCrSeries = {
    "CR series",
    [](DataRow& row) {
        auto& s = As<CrSeriesDataRow>(row);
        // The view position is parsed from text and later only checked for not being null, while
        // filter and plate type are compared with their text.
        s.m_ViewPosition.FromString("AP");
        s.m_FilterType.SetValue("Cu");
        s.m_PlateType.SetValue("plate");
    },
    [](const DataRow& row) {
        const auto& s = As<CrSeriesDataRow>(row);
        return !s.m_ViewPosition.IsNull() && s.m_FilterType.ToString() == "Cu" &&
               s.m_PlateType.ToString() == "plate";
    },
    [](const DataRow& row) {
        const auto& s = As<CrSeriesDataRow>(row);
        return s.m_ViewPosition.IsNull() && s.m_FilterType.IsNull() && s.m_PlateType.IsNull();
    },
};

const Level kInstance = {
    "instance",
    [](DataRow& row) {
        auto& i = As<InstanceDataRow>(row);
        i.m_SOPInstanceUID.SetValue("1.2.3.4.5");
        i.m_InstanceNumber.SetValue(4);
        // Custom data is a map from key to buffer, and [] adds the key if it is absent. The check
        // reads it with GetValue, which does not add.
        i.m_CustomData["KEY"] = PointerDataType(std::string("value"));
        i.m_SourceFile.SetValue("/data/a.dcm");
        i.m_FileMetaInformation.TransferSyntaxUID.SetValue(TransferSyntax::ExplicitVRLittleEndian);
        i.m_TransferStatus.SetValue(TransferStatus::Success);
        i.m_TransferErrorText.SetValue("none");
    },
    [](const DataRow& row) {
        const auto& i = As<InstanceDataRow>(row);
        return i.m_SOPInstanceUID == std::string("1.2.3.4.5") && i.m_InstanceNumber == 4 &&
               i.m_CustomData.GetValue("KEY").GetBytes() == "value" &&
               i.m_SourceFile.ToString() == "/data/a.dcm" &&
               !i.m_FileMetaInformation.TransferSyntaxUID.IsNull() &&
               i.m_TransferStatus == TransferStatus::Success && i.m_TransferErrorText.ToString() == "none";
    },
    [](const DataRow& row) {
        const auto& i = As<InstanceDataRow>(row);
        // The character set is not touched by fill but is checked here, because a new row already
        // has one entry and Clear must remove it. The transfer status is null after Clear and
        // still reads as New.
        return i.m_SOPInstanceUID.IsNull() && i.m_InstanceNumber.IsNull() && i.m_CustomData.Count() == 0 &&
               i.m_SpecificCharacterSet.Count() == 0 && i.m_SourceFile.IsNull() &&
               i.m_FileMetaInformation.TransferSyntaxUID.IsNull() && i.m_TransferStatus.IsNull() &&
               i.m_TransferStatus.GetValue() == TransferStatus::New && i.m_TransferErrorText.IsNull();
    },
    // New for transfer, in the default repertoire.
    [](const DataRow& row) {
        // Differs from isNull in two places: one character set entry is present, and the transfer
        // status is a set value of New instead of a null that reads as New.
        const auto& i = As<InstanceDataRow>(row);
        return i.m_SOPInstanceUID.IsNull() && i.m_InstanceNumber.IsNull() && i.m_CustomData.Count() == 0 &&
               i.m_SpecificCharacterSet.Count() == 1 && i.m_SourceFile.IsNull() &&
               i.m_FileMetaInformation.TransferSyntaxUID.IsNull() && !i.m_TransferStatus.IsNull() &&
               i.m_TransferStatus.GetValue() == TransferStatus::New && i.m_TransferErrorText.IsNull();
    },
};

const Level kEquipment = {
    "equipment",
    [](DataRow& row) {
        auto& e = As<EquipmentDataRow>(row);
        e.m_Manufacturer.SetValue("maker");
        e.m_StationName.SetValue("station");
        // The C++ literal holds one backslash, which separates two values: "a##1" and "b##2". The
        // check expects a count of 2 and "b##2" at index 1, with the number signs kept.
        e.m_SoftwareVersions.FromString("a##1\\b##2");
        // A negative number, so the value has to be kept with its sign.
        e.m_PixelPaddingValue.SetValue(-2000);
    },
    [](const DataRow& row) {
        const auto& e = As<EquipmentDataRow>(row);
        return e.m_Manufacturer.ToString() == "maker" && e.m_StationName.ToString() == "station" &&
               e.m_SoftwareVersions.Count() == 2 && e.m_SoftwareVersions.GetValue(1).ToString() == "b##2" &&
               e.m_PixelPaddingValue == -2000;
    },
    [](const DataRow& row) {
        const auto& e = As<EquipmentDataRow>(row);
        // A cleared padding value is null and reads as 0, so IsNull is needed to tell it from a
        // padding of 0 that was set.
        return e.m_Manufacturer.IsNull() && e.m_StationName.IsNull() && e.m_SoftwareVersions.Count() == 0 &&
               e.m_PixelPaddingValue.IsNull() && e.m_PixelPaddingValue.GetValue() == 0;
    },
};

const Level kDxEquipment = {
    "DX equipment",
    [](DataRow& row) {
        auto& e = As<DxEquipmentDataRow>(row);
        e.m_ImagerPixelSpacing[PixelAxes::Column].SetValue(0.02);
        e.m_FieldOfViewHorizontalFlip.SetValue(true);
        // Positions 0 and 2 are set and 1 is skipped. The check expects a count of 2, so the count
        // covers existing entries and not the highest index plus one.
        e.m_DetectorTemperatures[0].SetValue(30.5);
        e.m_DetectorTemperatures[2].SetValue(32.0);
        e.m_DetectorVoltages[0].SetValue(3.3);
        // A single value beside the list with the similar name; both are filled and checked so
        // that neither can stand in for the other.
        e.m_DetectorTemperature.SetValue(31.0);
        e.m_PixelSpacingCalibrationDescription.SetValue("ruler");
    },
    [](const DataRow& row) {
        const auto& e = As<DxEquipmentDataRow>(row);
        // Comparing doubles with == works here because the same literal is stored and read back
        // without arithmetic.
        return e.m_ImagerPixelSpacing.GetValue(PixelAxes::Column) == 0.02 &&
               e.m_FieldOfViewHorizontalFlip == true && e.m_DetectorTemperatures.Count() == 2 &&
               e.m_DetectorTemperatures.GetValue(2) == 32.0 && e.m_DetectorVoltages.GetValue(0) == 3.3 &&
               e.m_DetectorTemperature == 31.0 &&
               e.m_PixelSpacingCalibrationDescription.ToString() == "ruler";
    },
    [](const DataRow& row) {
        const auto& e = As<DxEquipmentDataRow>(row);
        return e.m_ImagerPixelSpacing.Count() == 0 && e.m_FieldOfViewHorizontalFlip.IsNull() &&
               e.m_DetectorTemperatures.Count() == 0 && e.m_DetectorVoltages.Count() == 0 &&
               e.m_DetectorTemperature.IsNull() && e.m_PixelSpacingCalibrationDescription.IsNull();
    },
};

const Level kScEquipment = {
    "SC equipment",
    [](DataRow& row) {
        auto& e = As<ScEquipmentDataRow>(row);
        // DI differs from both the default Unknown and the WSD preset of the PDF equipment, so a
        // value that was not stored or copied is noticed.
        e.m_ConversionType.SetValue(ConversionType::DI);
        e.m_SecondaryCaptureDeviceID.SetValue("capture");
        e.m_SecondaryCaptureDeviceSoftwareVersions[0].SetValue("v1");
    },
    [](const DataRow& row) {
        const auto& e = As<ScEquipmentDataRow>(row);
        return e.m_ConversionType == ConversionType::DI &&
               e.m_SecondaryCaptureDeviceID.ToString() == "capture" &&
               e.m_SecondaryCaptureDeviceSoftwareVersions.Count() == 1;
    },
    [](const DataRow& row) {
        const auto& e = As<ScEquipmentDataRow>(row);
        // Applies to the PDF equipment as well: after Clear its conversion type is null and reads
        // as Unknown, and the preset does not come back.
        return e.m_ConversionType.IsNull() && e.m_ConversionType.GetValue() == ConversionType::Unknown &&
               e.m_SecondaryCaptureDeviceID.IsNull() &&
               e.m_SecondaryCaptureDeviceSoftwareVersions.Count() == 0;
    },
    // The encapsulated PDF equipment presets its conversion type.
    [](const DataRow& row) {
        const auto& e = As<ScEquipmentDataRow>(row);
        // One function serves two classes, so it asks the row for its type to know which start
        // value to expect.
        const bool preset = row.GetRowType() == DataRowType::EncapsulatedPDFEquipment;
        // The != acts as an exclusive or: with a preset IsNull must be false, without one it must
        // be true. The PDF equipment reads as WSD, the plain secondary capture equipment as
        // Unknown.
        return e.m_ConversionType.IsNull() != preset &&
               e.m_ConversionType.GetValue() == (preset ? ConversionType::WSD : ConversionType::Unknown) &&
               e.m_SecondaryCaptureDeviceID.IsNull() &&
               e.m_SecondaryCaptureDeviceSoftwareVersions.Count() == 0;
    },
};

const Level kImage = {
    "image",
    [](DataRow& row) {
        auto& i = As<ImageDataRow>(row);
        // Backslashes separate the values here too, so the orientation and the image type each get
        // two, as the counts in the check confirm.
        i.m_PatientOrientation.FromString("L\\P");
        i.m_ImageType.FromString("ORIGINAL\\PRIMARY");
        i.m_ImageComments.SetValue("tooth 36");
        i.m_QualityControlImage.SetValue(true);
        i.m_LossyImageCompression.SetValue(true);
        i.m_NumberOfFrames.SetValue(12);
        i.m_ImagePixel.m_Rows.SetValue(512);
        // Sixteen bytes of content that are compared byte for byte, while the row and column data
        // around them is not kept consistent with that size.
        i.m_ImagePixel.m_PixelData = PointerDataType(std::string(16, 'p'));
        // Set to 64 where the main image has 512, so values mixed up between icon and image would
        // show.
        i.m_IconImage.m_Rows.SetValue(64);
        i.m_ReferencedImageSequence[0].m_SOPInstanceUID.SetValue("1.2.3");
        i.m_Brightness.SetValue(7);
        i.m_InverseVideo.SetValue(true);
        i.m_PelagorFilters[0].m_Strength.SetValue(3);
        i.m_NewLUT.SetValue(2);
    },
    [](const DataRow& row) {
        const auto& i = As<ImageDataRow>(row);
        // Also asks for the icon flag, which fill does not set: filling the icon or assigning a
        // row must not lose it.
        return i.m_PatientOrientation.Count() == 2 && i.m_ImageType.Count() == 2 &&
               i.m_ImageComments.ToString() == "tooth 36" && i.m_QualityControlImage == true &&
               i.m_LossyImageCompression == true && i.m_NumberOfFrames == 12 &&
               i.m_ImagePixel.m_Rows == 512 &&
               i.m_ImagePixel.m_PixelData.GetBytes() == std::string(16, 'p') && i.m_IconImage.m_Rows == 64 &&
               i.m_IconImage.m_Icon && i.m_ReferencedImageSequence.Count() == 1 && i.m_Brightness == 7 &&
               i.m_InverseVideo == true && i.m_PelagorFilters.Count() == 1 && i.m_NewLUT == 2;
    },
    [](const DataRow& row) {
        const auto& i = As<ImageDataRow>(row);
        // The icon flag is the exception among these checks. It has to stay true while the icon's
        // values become null, since it marks the role of the object and is not data.
        return i.m_PatientOrientation.Count() == 0 && i.m_ImageType.Count() == 0 &&
               i.m_ImageComments.IsNull() && i.m_QualityControlImage.IsNull() &&
               i.m_LossyImageCompression.IsNull() && i.m_NumberOfFrames.IsNull() &&
               i.m_ImagePixel.m_Rows.IsNull() && i.m_ImagePixel.m_PixelData.IsNull() &&
               i.m_IconImage.m_Rows.IsNull() && i.m_IconImage.m_Icon &&
               i.m_ReferencedImageSequence.Count() == 0 && i.m_Brightness.IsNull() &&
               i.m_InverseVideo.IsNull() && i.m_PelagorFilters.Count() == 0 && i.m_NewLUT.IsNull();
    },
};

const Level kDocument = {
    "encapsulated document",
    [](DataRow& row) {
        auto& d = As<EncapsulatedDocumentDataRow>(row);
        d.m_DocumentTitle.SetValue("report");
        d.m_MIMETypeOfEncapsulatedDocument.SetValue("application/pdf");
        // False is a value that was set, different from null; after Clear the same member has to
        // be null.
        d.m_BurnedInAnnotation.SetValue(false);
        d.m_EncapsulatedDocument = PointerDataType(std::string("%PDF-1.4"));
    },
    [](const DataRow& row) {
        const auto& d = As<EncapsulatedDocumentDataRow>(row);
        return d.m_DocumentTitle.ToString() == "report" &&
               d.m_MIMETypeOfEncapsulatedDocument.ToString() == "application/pdf" &&
               d.m_BurnedInAnnotation == false && d.m_EncapsulatedDocument.GetBytes() == "%PDF-1.4";
    },
    [](const DataRow& row) {
        const auto& d = As<EncapsulatedDocumentDataRow>(row);
        // A cleared document is null and has size 0, so both ways of asking for emptiness agree.
        return d.m_DocumentTitle.IsNull() && d.m_MIMETypeOfEncapsulatedDocument.IsNull() &&
               d.m_BurnedInAnnotation.IsNull() && d.m_EncapsulatedDocument.IsNull() &&
               d.m_EncapsulatedDocument.GetSize() == 0;
    },
};

const Level kPresentationState = {
    "presentation state",
    [](DataRow& row) {
        auto& p = As<PresentationStateDataRow>(row);
        p.m_ContentLabel.SetValue("LABEL");
        p.m_ContentDescription.SetValue("view");
        // Filled through the family name alone, which is enough for the whole name to stop being
        // null.
        p.m_ContentCreatorName.GetRepresentation(0)[PersonNameComponent::FamilyName].SetValue("Smith");
    },
    [](const DataRow& row) {
        const auto& p = As<PresentationStateDataRow>(row);
        return p.m_ContentLabel.ToString() == "LABEL" && p.m_ContentDescription.ToString() == "view" &&
               !p.m_ContentCreatorName.IsNull();
    },
    [](const DataRow& row) {
        const auto& p = As<PresentationStateDataRow>(row);
        return p.m_ContentLabel.IsNull() && p.m_ContentDescription.IsNull() &&
               p.m_ContentCreatorName.IsNull();
    },
};

// The SOP class a table stamps on series, equipment and instance rows, or null for other rows.
CodedStringDataType<SOPClass::Enum>* StampOf(DataRow& row) {
    // Returns a pointer into the row, so it is valid only while the row lives. The casts go to the
    // family base classes, so subclasses such as DxSeriesDataRow are found as well.
    if (auto* series = dynamic_cast<SeriesDataRow*>(&row)) {
        return &series->m_SOPClassUID;
    }
    if (auto* equipment = dynamic_cast<EquipmentDataRow*>(&row)) {
        return &equipment->m_SOPClassUID;
    }
    if (auto* instance = dynamic_cast<InstanceDataRow*>(&row)) {
        return &instance->m_SOPClassUID;
    }
    // Reached by patient and study rows, for which the tests skip their stamp checks.
    return nullptr;
}

// Has no general definition, so a class added to RowClasses without traits does not compile.
template <typename RowT> struct Traits;

// The arguments after OwnV become the level list, ordered from base class to most derived, because
// own counts from its end. The specialization ends without a semicolon, which each use adds.
#define ORVANE_ROW_TRAITS(RowT, TypeV, CategoryV, OwnV, ...)                                                 \
    template <> struct Traits<RowT> {                                                                        \
        static constexpr int32_t type = TypeV;                                                               \
        static constexpr DataRowCategory::Enum category = CategoryV;                                         \
        /* How many of the last levels the class declares itself. */                                         \
        static constexpr std::size_t own = OwnV;                                                             \
        static std::vector<Level> Levels() { return {__VA_ARGS__}; }                                         \
    }

ORVANE_ROW_TRAITS(PatientDataRow, 1, DataRowCategory::Patient, 1, kPatient);
ORVANE_ROW_TRAITS(StudyDataRow, 2, DataRowCategory::Study, 1, kStudy);
ORVANE_ROW_TRAITS(SeriesDataRow, 3, DataRowCategory::Series, 1, kSeries);
ORVANE_ROW_TRAITS(DxSeriesDataRow, 4, DataRowCategory::Series, 1, kSeries, kDxSeries);
// Own is 0 although two levels are listed: both come from base classes, so Clear(false) may not
// empty either of them.
ORVANE_ROW_TRAITS(IoSeriesDataRow, 5, DataRowCategory::Series, 0, kSeries, kDxSeries);
// The parentheses matter: the entry calls the template and stores the Level it returns, while
// entries such as kSeries are copied from constants.
ORVANE_ROW_TRAITS(CtSeriesDataRow, 6, DataRowCategory::Series, 1, kSeries,
                  FrameOfReferenceLevel<CtSeriesDataRow>());
ORVANE_ROW_TRAITS(CrSeriesDataRow, 7, DataRowCategory::Series, 1, kSeries, kCrSeries);
ORVANE_ROW_TRAITS(ScSeriesDataRow, 8, DataRowCategory::Series, 1, kSeries,
                  FrameOfReferenceLevel<ScSeriesDataRow>());
ORVANE_ROW_TRAITS(XRay3DCraniofacialSeriesDataRow, 9, DataRowCategory::Series, 1, kSeries,
                  FrameOfReferenceLevel<XRay3DCraniofacialSeriesDataRow>());
ORVANE_ROW_TRAITS(PresentationStateSeriesDataRow, 10, DataRowCategory::Series, 0, kSeries);
ORVANE_ROW_TRAITS(EncapsulatedPDFSeriesDataRow, 11, DataRowCategory::Series, 0, kSeries);
ORVANE_ROW_TRAITS(EquipmentDataRow, 12, DataRowCategory::Equipment, 1, kEquipment);
ORVANE_ROW_TRAITS(DxEquipmentDataRow, 13, DataRowCategory::Equipment, 1, kEquipment, kDxEquipment);
ORVANE_ROW_TRAITS(ScEquipmentDataRow, 14, DataRowCategory::Equipment, 1, kEquipment, kScEquipment);
// Inherits both levels and declares nothing. Its preset conversion type is handled in the isNew
// function of kScEquipment.
ORVANE_ROW_TRAITS(EncapsulatedPDFEquipmentDataRow, 15, DataRowCategory::Equipment, 0, kEquipment,
                  kScEquipment);
ORVANE_ROW_TRAITS(InstanceDataRow, 16, DataRowCategory::Instance, 1, kInstance);
ORVANE_ROW_TRAITS(ImageDataRow, 17, DataRowCategory::Image, 1, kInstance, kImage);
// Type numbers are not consecutive among the instance classes, so they are written out and not
// derived from the position.
ORVANE_ROW_TRAITS(PresentationStateDataRow, 25, DataRowCategory::PresentationState, 1, kInstance,
                  kPresentationState);
ORVANE_ROW_TRAITS(EncapsulatedDocumentDataRow, 28, DataRowCategory::EncapsulatedDocument, 1, kInstance,
                  kDocument);
ORVANE_ROW_TRAITS(ReportDataRow, 33, DataRowCategory::Report, 0, kInstance);

template <typename RowT> class RowClass : public ::testing::Test {
protected:
    // Fills each level including the inherited ones. The tests call it through this->, as the
    // fixture is a dependent base class there and the name would not be found otherwise.
    void FillAll(DataRow& row) {
        for (const Level& level : Traits<RowT>::Levels()) {
            level.fill(row);
        }
    }
};

using RowClasses =
    ::testing::Types<PatientDataRow, StudyDataRow, SeriesDataRow, DxSeriesDataRow, IoSeriesDataRow,
                     CtSeriesDataRow, CrSeriesDataRow, ScSeriesDataRow, XRay3DCraniofacialSeriesDataRow,
                     PresentationStateSeriesDataRow, EncapsulatedPDFSeriesDataRow, EquipmentDataRow,
                     DxEquipmentDataRow, ScEquipmentDataRow, EncapsulatedPDFEquipmentDataRow, InstanceDataRow,
                     ImageDataRow, PresentationStateDataRow, EncapsulatedDocumentDataRow, ReportDataRow>;
// Runs each TYPED_TEST below once per class in the list, so a new row class needs an entry there
// and a Traits specialization.
TYPED_TEST_SUITE(RowClass, RowClasses);

} // namespace

TYPED_TEST(RowClass, NewRowHasItsTypeCategoryAndNullValues) {
    TypeParam row;
    EXPECT_EQ(row.GetRowType(), Traits<TypeParam>::type);
    EXPECT_EQ(row.GetCategory(), Traits<TypeParam>::category);
    // A row made directly, and not by a table, is Unset; New is the state of rows that a table or
    // data set hands out.
    EXPECT_EQ(row.GetState(), DataRowState::Unset);
    for (const Level& level : Traits<TypeParam>::Levels()) {
        // Takes isNew if the level has one, otherwise isNull. A new instance, for example, has its
        // transfer status set and would fail isNull.
        EXPECT_TRUE((level.isNew != nullptr ? level.isNew : level.isNull)(row)) << level.name;
    }
    if (auto* stamp = StampOf(row)) {
        EXPECT_TRUE(stamp->IsNull());
    }
}

// Clear(false) empties what the class itself declares and nothing else: base values, custom data
// and the SOP class stamp all stay.
TYPED_TEST(RowClass, ClearFalseNullsOnlyTheClassesOwnValues) {
    int deletions = 0;
    TypeParam row;
    row.SetCustomData(std::make_unique<Testing::CountedData>(deletions));
    this->FillAll(row);
    if (auto* stamp = StampOf(row)) {
        stamp->SetValue(SOPClass::CTImageStorage);
    }
    row.Clear(false);

    const auto levels = Traits<TypeParam>::Levels();
    // A DX series has two levels and own 1, giving 1: the series level must still hold its fill
    // and the DX level must be null. For a plain series it is 0, so its one level is cleared.
    const std::size_t firstOwn = levels.size() - Traits<TypeParam>::own;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i < firstOwn) {
            EXPECT_TRUE(levels[i].holdsFill(row)) << levels[i].name << " belongs to a base class";
        } else {
            EXPECT_TRUE(levels[i].isNull(row)) << levels[i].name;
        }
    }
    EXPECT_NE(row.GetCustomData(), nullptr);
    if (auto* stamp = StampOf(row)) {
        EXPECT_EQ(stamp->GetValue(), SOPClass::CTImageStorage) << "a row keeps the SOP class it was made for";
    }
}

TYPED_TEST(RowClass, ClearTrueNullsEverythingAndReleasesCustomData) {
    // Has to be declared before the row, because the custom data counts into it and may be
    // destroyed together with the row.
    int deletions = 0;
    TypeParam row;
    row.SetCustomData(std::make_unique<Testing::CountedData>(deletions));
    this->FillAll(row);
    // Without an argument Clear goes through the base classes too and releases the custom data,
    // which Clear(false) keeps.
    row.Clear();
    for (const Level& level : Traits<TypeParam>::Levels()) {
        EXPECT_TRUE(level.isNull(row)) << level.name;
    }
    EXPECT_EQ(row.GetCustomData(), nullptr);
    // The row still exists here, so the one deletion was made by Clear and not by the destructor.
    EXPECT_EQ(deletions, 1);
}

// Assignment copies the values of all levels, but the target keeps its table, state, custom data
// and SOP class stamp. Otherwise copying values into a row of a table would break the table's view
// of that row.
TYPED_TEST(RowClass, AssignmentCopiesValuesButNotTheRowsBookkeeping) {
    int deletions = 0;
    DataTableInterface<TypeParam> table("Rows");
    TypeParam* target = table.NewRow();
    ASSERT_TRUE(table.AddRow(target, false));
    // Succeeds on an added row without turning it into a modified one; the state is checked as
    // Added at the end.
    ASSERT_TRUE(target->SetModified());
    target->SetCustomData(std::make_unique<Testing::CountedData>(deletions));
    // Kept to show that the very same object is still attached later, not just some custom data.
    const DataRow::CustomData* customData = target->GetCustomData();
    if (auto* stamp = StampOf(*target)) {
        stamp->SetValue(SOPClass::DigitalXRayImageStorage_ForPresentation);
    }

    // Stands outside any table and has no custom data, so a copy of its bookkeeping would change
    // what the target reports.
    TypeParam source;
    this->FillAll(source);
    if (auto* stamp = StampOf(source)) {
        stamp->SetValue(SOPClass::CTImageStorage);
    }
    *target = source;

    for (const Level& level : Traits<TypeParam>::Levels()) {
        EXPECT_TRUE(level.holdsFill(*target)) << level.name;
    }
    EXPECT_EQ(target->GetRowType(), Traits<TypeParam>::type);
    EXPECT_EQ(target->GetTable(), &table);
    EXPECT_EQ(target->GetState(), DataRowState::Added);
    EXPECT_EQ(target->GetCustomData(), customData);
    EXPECT_EQ(deletions, 0);
    if (auto* stamp = StampOf(*target)) {
        // The source was stamped as CT, so the DX class shows that the stamp stayed with the
        // target.
        EXPECT_EQ(stamp->GetValue(), SOPClass::DigitalXRayImageStorage_ForPresentation);
    }
}

TEST(RowDefaults, ModalityPresetsOfTheSeriesClasses) {
    struct Case {
        std::unique_ptr<SeriesDataRow> row;
        Modality::Enum modality;
    };
    // Holds the rows by their base class, so that one loop can read the modality of each. Two of
    // the classes share DX, and the secondary capture series gets OT.
    Case cases[] = {
        {std::make_unique<DxSeriesDataRow>(), Modality::DX},
        {std::make_unique<IoSeriesDataRow>(), Modality::IO},
        {std::make_unique<CtSeriesDataRow>(), Modality::CT},
        {std::make_unique<CrSeriesDataRow>(), Modality::CR},
        {std::make_unique<ScSeriesDataRow>(), Modality::OT},
        {std::make_unique<XRay3DCraniofacialSeriesDataRow>(), Modality::DX},
        {std::make_unique<PresentationStateSeriesDataRow>(), Modality::PR},
        {std::make_unique<EncapsulatedPDFSeriesDataRow>(), Modality::DOC},
    };
    for (const Case& c : cases) {
        // Adds the row type to failure messages, as the loop alone would not tell which case
        // failed.
        SCOPED_TRACE(DataRowTypeToString(c.row->GetRowType()));
        EXPECT_FALSE(c.row->m_Modality.IsNull());
        EXPECT_EQ(c.row->m_Modality.GetValue(), c.modality);
        // The preset is a set value and the default remains Unknown. That is why a DX series reads
        // as Unknown after Clear, as checked below, and not as DX.
        EXPECT_EQ(c.row->m_Modality.GetDefault(), Modality::Unknown);
    }
    SeriesDataRow plain;
    EXPECT_TRUE(plain.m_Modality.IsNull());
    EXPECT_EQ(plain.m_Modality.GetValue(), Modality::Unknown);
    DxSeriesDataRow dx;
    dx.Clear();
    EXPECT_TRUE(dx.m_Modality.IsNull());
    EXPECT_EQ(dx.m_Modality.GetValue(), Modality::Unknown);
}

// A null UID still reads as a generated one, built from the root, a number for the kind of UID and
// a further part that differs between rows. IsNull is therefore the way to learn whether a UID was
// really set.
TEST(RowDefaults, NewRowsReadFreshUIDsOfTheirKindWhileNull) {
    const std::string root = UIDGenerator::DefaultRoot();
    SeriesDataRow series;
    SeriesDataRow otherSeries;
    StudyDataRow study;
    StudyDataRow otherStudy;
    InstanceDataRow instance;
    InstanceDataRow otherInstance;
    // Holds references into the rows above, which have to stay alive while the cases are used.
    struct Case {
        const UIDDataType& uid;
        const UIDDataType& other;
        int type;
    };
    const Case cases[] = {
        {series.m_SeriesInstanceUID, otherSeries.m_SeriesInstanceUID, UIDGenerator::Series},
        {study.m_StudyInstanceUID, otherStudy.m_StudyInstanceUID, UIDGenerator::Study},
        {instance.m_SOPInstanceUID, otherInstance.m_SOPInstanceUID, UIDGenerator::SOPInstance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_TRUE(c.uid.IsNull());
        // rfind with position 0 can match only at the start, so this is a test for the prefix. The
        // dot at the end keeps one kind number from matching a longer one that begins with the
        // same digits.
        EXPECT_EQ(c.uid.GetValue().rfind(root + "." + std::to_string(c.type) + ".", 0), 0u)
            << c.uid.GetValue();
        EXPECT_NE(c.uid.GetValue(), c.other.GetValue());
    }
    // The generated UID belongs to the row: reading it again, even after Clear, gives the same
    // text and not a new UID.
    const std::string generated = instance.m_SOPInstanceUID.GetValue();
    instance.Clear();
    EXPECT_EQ(instance.m_SOPInstanceUID.GetValue(), generated);
    EXPECT_EQ(instance.m_SOPInstanceUID.GetDefault(), generated);
}

// Assigning a null UID makes the target null but does not hand over the source's generated UID. If
// it did, two series would read as having the same UID.
TEST(RowDefaults, AssigningANullUIDKeepsTheTargetsOwnDefault) {
    SeriesDataRow source;
    SeriesDataRow target;
    target.m_SeriesInstanceUID.SetValue("1.2.3");
    // Read before the assignment, while the value "1.2.3" hides it, to prove that the default
    // existed already and is not replaced.
    const std::string targetDefault = target.m_SeriesInstanceUID.GetDefault();
    target = source;
    EXPECT_TRUE(target.m_SeriesInstanceUID.IsNull());
    EXPECT_EQ(target.m_SeriesInstanceUID.GetValue(), targetDefault);
    EXPECT_NE(target.m_SeriesInstanceUID.GetValue(), source.m_SeriesInstanceUID.GetValue());
}

TEST(RowDefaults, NewInstanceIsNewForTransferAndInTheDefaultRepertoire) {
    InstanceDataRow row;
    EXPECT_FALSE(row.m_TransferStatus.IsNull());
    EXPECT_EQ(row.m_TransferStatus.GetValue(), TransferStatus::New);
    ASSERT_EQ(row.m_SpecificCharacterSet.Count(), 1u);
    EXPECT_EQ(row.m_SpecificCharacterSet.GetValue(0).GetValue(), CharSet::DefaultRepertoire);
    // One entry is present, yet the default repertoire does not count as a specific character set.
    EXPECT_FALSE(row.m_SpecificCharacterSet.IsSpecific(true));
    row.Clear();
    // Before and after Clear the status reads as New; only IsNull tells the value a new row sets
    // from the default of a cleared one.
    EXPECT_TRUE(row.m_TransferStatus.IsNull());
    EXPECT_EQ(row.m_TransferStatus.GetValue(), TransferStatus::New);
}

// Assignment shares the bytes of a buffer and does not duplicate them, and the bytes live as long
// as some row refers to them. The map itself is replaced as a whole, including its modified flag.
TEST(InstanceCustomData, BuffersAreSharedByAssignmentAndOutliveTheSource) {
    const std::string bytes(1000, 'x');
    auto source = std::make_unique<InstanceDataRow>();
    source->m_CustomData["MESH_BUFFER_1"] = PointerDataType(bytes);
    source->m_CustomData.SetModified(true);
    InstanceDataRow target;
    // Present in the target alone, to show that assignment drops earlier keys and does not merge
    // the two maps.
    target.m_CustomData["OLD"] = PointerDataType(std::string("old"));
    target = *source;
    // The address is compared because equal bytes alone would not tell a shared buffer from a
    // copied one.
    const void* shared = source->m_CustomData.GetValue("MESH_BUFFER_1").GetData();
    EXPECT_EQ(target.m_CustomData.GetValue("MESH_BUFFER_1").GetData(), shared) << "shared, not copied";
    EXPECT_FALSE(target.m_CustomData.Contains("OLD"));
    EXPECT_TRUE(target.m_CustomData.IsModified());
    // Destroys the source row, so the read after it works only if the target has its own share in
    // the buffer.
    source.reset();
    EXPECT_EQ(target.m_CustomData.GetValue("MESH_BUFFER_1").GetBytes(), bytes);
}

TEST(InstanceCustomData, LookupWithoutInsertAndDisplayText) {
    InstanceDataRow row;
    // Looking up an absent key gives a null buffer and leaves the map as it was, as the count of 0
    // confirms.
    EXPECT_TRUE(row.m_CustomData.GetValue("ABSENT").IsNull());
    EXPECT_EQ(row.m_CustomData.Count(), 0u);
    // The bare [] is the point of this line: it inserts the key with a null buffer, just as a
    // std::map would insert a default value.
    row.m_CustomData["B"];
    EXPECT_EQ(row.m_CustomData.Count(), 1u);
    EXPECT_TRUE(row.m_CustomData.GetValue("B").IsNull());
    // Inserted after "B" but listed before it, so the text follows the order of the keys and not
    // that of insertion.
    row.m_CustomData["A"] = PointerDataType(std::string("abc"));
    const std::string text = row.m_CustomData.ToString("; ");
    // The text contains a memory address that changes from run to run, so only its beginning and
    // its last nine characters are compared. The null buffer of "B" shows as empty brackets.
    EXPECT_EQ(text.rfind("[A] [3 bytes @ 0x", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 9), "]; [B] []") << text;
}

// The drawing, its length and the file version are exceptions: a full Clear and an assignment both
// leave them alone, while the image comment follows the normal rules in the same row.
TEST(ImageRow, ClearAndAssignmentKeepTheAnnotationDrawing) {
    ImageDataRow row;
    row.m_DrawDataBuffer = PointerDataType(std::string("drawing"));
    // Matches the seven bytes of "drawing".
    row.m_DrawDataBufferLength.SetValue(7);
    row.m_ImageFileVersion.SetValue("6.0");
    row.m_ImageComments.SetValue("comment");
    row.Clear();
    EXPECT_EQ(row.m_DrawDataBuffer.GetBytes(), "drawing");
    EXPECT_EQ(row.m_DrawDataBufferLength.GetValue(), 7);
    EXPECT_EQ(row.m_ImageFileVersion.ToString(), "6.0");
    EXPECT_TRUE(row.m_ImageComments.IsNull());

    ImageDataRow source;
    // Given another drawing than the row, so that a copy made by the assignment would be seen.
    source.m_DrawDataBuffer = PointerDataType(std::string("other"));
    source.m_ImageComments.SetValue("from source");
    row = source;
    EXPECT_EQ(row.m_DrawDataBuffer.GetBytes(), "drawing");
    EXPECT_EQ(row.m_ImageFileVersion.ToString(), "6.0");
    EXPECT_EQ(row.m_ImageComments.ToString(), "from source");
}

// Icon and main image both carry the m_Icon flag, and only the icon has it set. Clear must reset
// the icon's values without resetting the flag.
TEST(ImageRow, IconStaysFlaggedAsIconAfterClear) {
    ImageDataRow row;
    ASSERT_TRUE(row.m_IconImage.m_Icon);
    EXPECT_FALSE(row.m_ImagePixel.m_Icon);
    row.m_IconImage.m_Rows.SetValue(64);
    row.Clear();
    EXPECT_TRUE(row.m_IconImage.m_Rows.IsNull());
    EXPECT_TRUE(row.m_IconImage.m_Icon)
        << "a row filled again must write its icon inside the Icon Image Sequence";
    EXPECT_FALSE(row.m_ImagePixel.m_Icon);
}

// The text for true belongs to the single value and not to the type: some members write "YES",
// others "01".
TEST(RowDefaults, BooleanValuesWriteTheirOwnCodeWords) {
    ImageDataRow image;
    DxEquipmentDataRow equipment;
    struct Case {
        // A reference, so that SetValue in the loop changes the member of the row and keeps the
        // code word it was built with.
        BooleanDataType& value;
        const char* yes;
    };
    Case cases[] = {
        {image.m_QualityControlImage, "YES"},  {image.m_BurnedInAnnotation, "YES"},
        {image.m_LossyImageCompression, "01"}, {image.m_MirrorEffect, "YES"},
        {image.m_InverseVideo, "01"},          {equipment.m_FieldOfViewHorizontalFlip, "YES"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.yes);
        EXPECT_TRUE(c.value.IsNull());
        c.value.SetValue(true);
        EXPECT_EQ(c.value.ToString(), c.yes);
    }
}

// The base presentation state refuses each form of the calls, whether the image is named by UIDs
// or by its row, and with several frames, one frame or none. Only the return value tells the
// caller that no reference was stored.
TEST(RowDefaults, APlainPresentationStateReferencesNothing) {
    PresentationStateDataRow state;
    InstanceDataRow image;
    UIDDataType series("1.2.3");
    UIDDataType instance("1.2.3.4");
    PresentationStateDataRow::FrameNumbers frames;
    // One frame is filled in, so the refusal cannot come from an empty list of frames.
    frames[0].SetValue(1);
    EXPECT_FALSE(state.AddReferencedImage(series, instance, SOPClass::CTImageStorage, frames));
    EXPECT_FALSE(state.AddReferencedImage(series, instance, SOPClass::CTImageStorage, 1u));
    EXPECT_FALSE(state.AddReferencedImage(series, instance, SOPClass::CTImageStorage));
    EXPECT_FALSE(state.AddReferencedImage(image, frames));
    EXPECT_FALSE(state.AddReferencedImage(image, 1u));
    EXPECT_FALSE(state.AddReferencedImage(image));
    EXPECT_FALSE(state.IsImageReferenced(instance, 1u));
    EXPECT_FALSE(state.IsImageReferenced(instance));
    EXPECT_FALSE(state.IsImageReferenced(image, 1u));
    EXPECT_FALSE(state.IsImageReferenced(image));
    EXPECT_EQ(DataRowTypeToString(ReportDataRow().GetRowType()), "Generam Report");
}

TEST(EncapsulatedDocument, BytesAreSharedByAssignmentAndGoThroughFiles) {
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("document.pdf");
    const std::string copyPath = folder.File("copy.pdf");
    EncapsulatedDocumentDataRow row;
    EXPECT_FALSE(row.LoadDocument(folder.File("missing.pdf")));
    // A failed load leaves the document null, which is the state the next check relies on.
    EXPECT_TRUE(row.m_EncapsulatedDocument.IsNull());
    // A null document is refused and not written as an empty file.
    EXPECT_FALSE(row.SaveDocument(path)) << "nothing to save";

    row.m_EncapsulatedDocument = PointerDataType(std::string("%PDF-1.4 body"));
    ASSERT_TRUE(row.SaveDocument(path));
    EncapsulatedDocumentDataRow loaded;
    ASSERT_TRUE(loaded.LoadDocument(path));
    EXPECT_EQ(loaded.m_EncapsulatedDocument.GetBytes(), "%PDF-1.4 body");

    EncapsulatedDocumentDataRow copy;
    copy = loaded;
    // The same address means that the copy shares the bytes of the loaded row, as custom data
    // does.
    EXPECT_EQ(copy.m_EncapsulatedDocument.GetData(), loaded.m_EncapsulatedDocument.GetData());
    // Saving from the copy and reading the file into a fourth row shows that the shared bytes are
    // complete and usable from either row.
    ASSERT_TRUE(copy.SaveDocument(copyPath));
    EncapsulatedDocumentDataRow reread;
    ASSERT_TRUE(reread.LoadDocument(copyPath));
    EXPECT_EQ(reread.m_EncapsulatedDocument.GetBytes(), "%PDF-1.4 body");
}
