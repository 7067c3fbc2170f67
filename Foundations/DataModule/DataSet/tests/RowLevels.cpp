/*
 * Gives a test, for one class of the row hierarchy at a time, the means to fill a row with known
 * values and then ask whether it still holds them, is null again or looks newly made. The lambdas
 * take a plain DataRow and cast it down to the class their level covers, so a row of a derived
 * class can be put through the levels of its bases as well as its own. No state is kept here: what
 * fill writes lives in the row, and holdsFill compares it with the same literals, so the two must
 * be changed together. StampOf works apart from the levels and finds the SOP class field of a row
 * whose class is not known beforehand.
 */
#include "RowLevels.h"

#include <string>

#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PresentationStateDataRow.h"
#include "DataSet/ScEquipmentDataRow.h"
#include "DataSet/ScSeriesDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"

namespace Orvane::DataModule::Testing {

namespace {

// A cast to a reference throws std::bad_cast when the row is not a RowT, so a level used on the
// wrong kind of row stops the test instead of reading members that are not there. The checks get
// this overload because their row is const, which also keeps them from changing what they inspect.
template <typename RowT> const RowT& As(const DataRow& row) {
    return dynamic_cast<const RowT&>(row);
}
// Overload resolution picks this one in fill, where the row is not const and its values have to be
// written. It throws on a mismatch just as the const overload does.
template <typename RowT> RowT& As(DataRow& row) {
    return dynamic_cast<RowT&>(row);
}

} // namespace

// The initializers go by position: name, fill, holdsFill, isNull and optionally isNew. The last
// three share one signature, so swapping them would still compile. Leaving isNew out makes it
// nullptr, which means that a new row should satisfy isNull. The header's extern declaration is
// what gives this const object external linkage; without it, a const at namespace scope is local
// to its file.
const Level kPatient = {
    "patient",
    [](DataRow& row) {
        auto& p = As<PatientDataRow>(row);
        p.m_PatientID.SetValue("P-7");
        p.m_PatientName.GetRepresentation(0)[PersonNameComponent::FamilyName].SetValue("Doe");
        // Index 1 is filled while index 0 is left alone, so holdsFill has to find the value at its
        // own position and not merely as the first entry.
        p.m_OtherPatientIDs[1].SetValue("other");
        p.m_PatientSize.SetValue(1.75);
        // Set through the numeric form, while holdsFill compares with the enumerator: 2 has to
        // come out as PossiblyPregnant.
        p.m_PregnancyStatus.FromNumber(2);
        p.m_Flag.SetValue(true);
    },
    [](const DataRow& row) {
        const auto& p = As<PatientDataRow>(row);
        // The name is only tested for not being null; the text "Doe" is not compared. The other
        // values are checked for exactly what fill wrote.
        return p.m_PatientID.ToString() == "P-7" && !p.m_PatientName.IsNull() &&
               p.m_OtherPatientIDs.GetValue(1).ToString() == "other" && p.m_PatientSize == 1.75 &&
               p.m_PregnancyStatus == PregnancyStatus::PossiblyPregnant && p.m_Flag == true;
    },
    [](const DataRow& row) {
        const auto& p = As<PatientDataRow>(row);
        // Being null is not enough for the size and the pregnancy status: GetValue must also fall
        // back to 0.0 and Unknown. A row that was marked null but kept 1.75 underneath would fail
        // here.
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
        // Indexing the empty sequence creates item 0, so this one statement both adds an item and
        // sets a value inside it. The check then reads the nested code value, and isNull expects
        // the whole sequence to be empty again.
        s.m_ProcedureCodeSequence[0].m_CodeValue.SetValue("PROC");
    },
    [](const DataRow& row) {
        const auto& s = As<StudyDataRow>(row);
        return s.m_StudyInstanceUID == std::string("1.2.3") && s.m_StudyID.ToString() == "S-1" &&
               s.m_ProcedureCodeSequence.GetValue(0).m_CodeValue.ToString() == "PROC";
    },
    [](const DataRow& row) {
        const auto& s = As<StudyDataRow>(row);
        return s.m_StudyInstanceUID.IsNull() && s.m_StudyID.IsNull() &&
               s.m_ProcedureCodeSequence.Count() == 0;
    },
};

const Level kSeries = {
    "series",
    [](DataRow& row) {
        auto& s = As<SeriesDataRow>(row);
        // Replaces whatever modality a subclass has preset, which lets holdsFill expect PR on any
        // series row.
        s.m_Modality.SetValue(Modality::PR);
        s.m_SeriesInstanceUID.SetValue("1.2.3.4");
        s.m_SeriesNumber.SetValue(12);
        s.m_SeriesDescription.SetValue("pano");
        s.m_OperatorsName[0].GetRepresentation(0)[PersonNameComponent::FamilyName].SetValue("Op");
    },
    [](const DataRow& row) {
        const auto& s = As<SeriesDataRow>(row);
        // For the operators only the number of entries counts, so a changed name inside entry 0
        // would not be noticed here.
        return s.m_Modality == Modality::PR && s.m_SeriesInstanceUID == std::string("1.2.3.4") &&
               s.m_SeriesNumber == 12 && s.m_SeriesDescription.ToString() == "pano" &&
               s.m_OperatorsName.Count() == 1;
    },
    [](const DataRow& row) {
        const auto& s = As<SeriesDataRow>(row);
        // Demands a null modality even of subclasses that start with one: a cleared row must lose
        // its preset and read as Unknown. The series number must likewise read as 0, not as the 12
        // set by fill.
        return s.m_Modality.IsNull() && s.m_Modality.GetValue() == Modality::Unknown &&
               s.m_SeriesInstanceUID.IsNull() && s.m_SeriesNumber.IsNull() &&
               s.m_SeriesNumber.GetValue() == 0 && s.m_SeriesDescription.IsNull() &&
               s.m_OperatorsName.Count() == 0;
    },
    // The subclasses preset their modality.
    [](const DataRow& row) {
        const auto& s = As<SeriesDataRow>(row);
        // Leaves m_Modality out, so the check passes with or without a preset. It also looks at
        // the related series sequence, which neither fill nor isNull touches.
        return s.m_SeriesInstanceUID.IsNull() && s.m_SeriesNumber.IsNull() &&
               s.m_SeriesDescription.IsNull() && s.m_OperatorsName.Count() == 0 &&
               s.m_RelatedSeriesSequence.Count() == 0;
    },
};

// Covers just what the DX class adds to a series; the values inherited from SeriesDataRow belong
// to kSeries. A DX row therefore needs both levels to be covered.
const Level kDxSeries = {
    "DX series",
    [](DataRow& row) {
        auto& s = As<DxSeriesDataRow>(row);
        // Parsed from text, and holdsFill asks only that the result is not null. It shows that the
        // text was accepted, not which enumerator it became.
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

// The header only declares the template, so other source files can link to just the instantiations
// listed here. Using it for a further series class needs another line, or the link fails with an
// undefined symbol.
template Level FrameOfReferenceLevel<CtSeriesDataRow>();
template Level FrameOfReferenceLevel<ScSeriesDataRow>();
template Level FrameOfReferenceLevel<XRay3DCraniofacialSeriesDataRow>();

const Level kCrSeries = {
    "CR series",
    [](DataRow& row) {
        auto& s = As<CrSeriesDataRow>(row);
        // Given as text like the DX intent type, and likewise checked only for not being null. The
        // filter and plate types are compared in full.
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
        // Custom data is looked up by a string key, and the check reads the bytes back under the
        // same key. A count alone would not show that key and value stayed together.
        i.m_CustomData["KEY"] = PointerDataType(std::string("value"));
        i.m_SourceFile.SetValue("/data/a.dcm");
        i.m_FileMetaInformation.TransferSyntaxUID.SetValue(TransferSyntax::ExplicitVRLittleEndian);
        // Success is used because a null status already reads as New. Filling with New would leave
        // GetValue unable to tell a kept value from a cleared one.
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
        // Expects no character set at all and a null transfer status. The status still reads as
        // New through GetValue, so IsNull is the part that tells null from set.
        return i.m_SOPInstanceUID.IsNull() && i.m_InstanceNumber.IsNull() && i.m_CustomData.Count() == 0 &&
               i.m_SpecificCharacterSet.Count() == 0 && i.m_SourceFile.IsNull() &&
               i.m_FileMetaInformation.TransferSyntaxUID.IsNull() && i.m_TransferStatus.IsNull() &&
               i.m_TransferStatus.GetValue() == TransferStatus::New && i.m_TransferErrorText.IsNull();
    },
    // New for transfer, in the default repertoire.
    [](const DataRow& row) {
        const auto& i = As<InstanceDataRow>(row);
        // Differs from isNull in two places: the character set has one entry instead of none, and
        // the transfer status is really set to New instead of just reading as New. A row that has
        // been cleared therefore does not pass as a new one.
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
        // The C++ literal holds a single backslash, which separates values: the text splits into
        // "a##1" and "b##2". Hence the check expects two entries, with "b##2" at index 1 and the
        // number signs left as they were.
        e.m_SoftwareVersions.FromString("a##1\\b##2");
        // A negative number shows that the sign survives; a value kept as unsigned would not
        // compare equal to -2000.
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
        return e.m_Manufacturer.IsNull() && e.m_StationName.IsNull() && e.m_SoftwareVersions.Count() == 0 &&
               e.m_PixelPaddingValue.IsNull() && e.m_PixelPaddingValue.GetValue() == 0;
    },
};

const Level kDxEquipment = {
    "DX equipment",
    [](DataRow& row) {
        auto& e = As<DxEquipmentDataRow>(row);
        // Only the column axis is set. The check reads that axis by its enumerator, so a value
        // that landed on the other axis would not be accepted.
        e.m_ImagerPixelSpacing[PixelAxes::Column].SetValue(0.02);
        e.m_FieldOfViewHorizontalFlip.SetValue(true);
        // Entries 0 and 2 are set and 1 is skipped. The collection counts entries that exist and
        // not the highest index plus one, so holdsFill expects 2, not 3, and still finds 32.0 at
        // index 2.
        e.m_DetectorTemperatures[0].SetValue(30.5);
        e.m_DetectorTemperatures[2].SetValue(32.0);
        e.m_DetectorVoltages[0].SetValue(3.3);
        e.m_DetectorTemperature.SetValue(31.0);
        e.m_PixelSpacingCalibrationDescription.SetValue("ruler");
    },
    [](const DataRow& row) {
        const auto& e = As<DxEquipmentDataRow>(row);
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
        // Applies to encapsulated PDF equipment too: once cleared, its conversion type must be
        // null and read as Unknown, with the preset gone.
        return e.m_ConversionType.IsNull() && e.m_ConversionType.GetValue() == ConversionType::Unknown &&
               e.m_SecondaryCaptureDeviceID.IsNull() &&
               e.m_SecondaryCaptureDeviceSoftwareVersions.Count() == 0;
    },
    // The encapsulated PDF equipment presets its conversion type.
    [](const DataRow& row) {
        const auto& e = As<ScEquipmentDataRow>(row);
        const bool preset = row.GetRowType() == DataRowType::EncapsulatedPDFEquipment;
        // The inequality works as an exclusive or. For PDF equipment preset is true, so IsNull
        // must be false and the value WSD; for other rows preset is false, so IsNull must be true
        // and the value Unknown.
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
        // One backslash after C++ escaping, so "L" and "P" become two entries. The image type in
        // the next line splits the same way, and both are checked by count alone.
        i.m_PatientOrientation.FromString("L\\P");
        i.m_ImageType.FromString("ORIGINAL\\PRIMARY");
        i.m_ImageComments.SetValue("tooth 36");
        i.m_QualityControlImage.SetValue(true);
        i.m_LossyImageCompression.SetValue(true);
        i.m_NumberOfFrames.SetValue(12);
        i.m_ImagePixel.m_Rows.SetValue(512);
        // Sixteen bytes of 'p', which the check compares by content, so it does not matter whether
        // the row holds the same buffer or a copy.
        i.m_ImagePixel.m_PixelData = PointerDataType(std::string(16, 'p'));
        i.m_IconImage.m_Rows.SetValue(64);
        i.m_ReferencedImageSequence[0].m_SOPInstanceUID.SetValue("1.2.3");
        i.m_Brightness.SetValue(7);
        i.m_InverseVideo.SetValue(true);
        i.m_PelagorFilters[0].m_Strength.SetValue(3);
        i.m_NewLUT.SetValue(2);
    },
    [](const DataRow& row) {
        const auto& i = As<ImageDataRow>(row);
        // m_Icon has to be present here and in isNull alike. Clearing an image empties the icon's
        // values, such as m_Rows going from 64 to null, but must not take away the icon object
        // itself.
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
        // False is a real value and differs from null: holdsFill expects false, while isNull
        // expects that no answer is stored.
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
        // The document must be null and also report a size of 0, so the eight bytes set by fill
        // may not linger in the size.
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
        // The family name is written into representation 0 of the name, and the checks then look
        // only at whether the name as a whole is null.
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

// Series, equipment and instance rows each have their own m_SOPClassUID, so the row's class must
// be found before the field can be reached. The casts are to pointers, which give null on a
// mismatch where As would throw, so the next class can be tried. The result points into the row:
// the caller does not own it, can change the stamp through it, and must not use it after the row
// is gone.
CodedStringDataType<SOPClass::Enum>* StampOf(DataRow& row) {
    if (auto* series = dynamic_cast<SeriesDataRow*>(&row)) {
        return &series->m_SOPClassUID;
    }
    if (auto* equipment = dynamic_cast<EquipmentDataRow*>(&row)) {
        return &equipment->m_SOPClassUID;
    }
    if (auto* instance = dynamic_cast<InstanceDataRow*>(&row)) {
        return &instance->m_SOPClassUID;
    }
    return nullptr;
}

} // namespace Orvane::DataModule::Testing
