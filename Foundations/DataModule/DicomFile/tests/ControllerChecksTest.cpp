// The controllers of the write path checked on rows alone: which controller a SOP class gets, what
// the shared checks repair and report, the report line, the pixel modules that stop a write and the
// laterality the teeth shown give.
#include "WritePathTestSupport.h"

#include <algorithm>
#include <typeinfo>

#include "DataSet/DataErrorKind.h"
#include "DataSet/ImageDataRow.h"
#include "DataTypes/RelatedSeriesDataType.h"
#include "DicomFile/CrImageDicomFileDataController.h"
#include "DicomFile/CtImageDicomFileDataController.h"
#include "DicomFile/DicomFileDataControllerFactory.h"
#include "DicomFile/DxImageDicomFileDataController.h"
#include "DicomFile/EncapsulatedPDFDicomFileDataController.h"
#include "DicomFile/IoImageDicomFileDataController.h"
#include "DicomFile/RawDataDicomFileDataController.h"
#include "DicomFile/ScImageDicomFileDataController.h"
#include "DicomFile/VlImageDicomFileDataController.h"

#include <gtest/gtest.h>

namespace {

using namespace WriteTest;
using Kind = DataErrorKind::Enum;

// The type is held by reference, which is fine here because type_info objects live as long as the
// program.
struct FactoryCase {
    // A plain number, so the table can also hold 400, which belongs to no known class. It is cast
    // to the enum only for the call.
    int sopClass;
    const std::type_info& controller;
};

TEST(ControllerFactory, GivesEachSopClassItsControllerAndFallsBackByImageFlag) {
    const FactoryCase cases[] = {
        {46, typeid(DxImageDicomFileDataController)},
        {47, typeid(DxImageDicomFileDataController)},
        {50, typeid(IoImageDicomFileDataController)},
        {51, typeid(IoImageDicomFileDataController)},
        {52, typeid(CtImageDicomFileDataController)},
        {45, typeid(CrImageDicomFileDataController)},
        {62, typeid(ScImageDicomFileDataController)},
        {98, typeid(VlImageDicomFileDataController)},
        {103, typeid(VlImageDicomFileDataController)},
        {90, typeid(RawDataDicomFileDataController)},
        {121, typeid(EncapsulatedPDFDicomFileDataController)},
        // An image class without a controller of its own, a presentation state, a class outside the table.
        {48, typeid(GeneralImageDicomFileDataController)},
        {78, typeid(DicomFileDataController)},
        {400, typeid(DicomFileDataController)},
    };
    const DicomFileDataControllerFactory factory;
    // Classes without an entry of their own divide by kind: 48 is an image and gets the general
    // image controller, while 78 and 400 get the base controller. No number yields a null pointer.
    for (const FactoryCase& c : cases) {
        std::unique_ptr<DicomFileDataController> controller = factory.Create(SOPClass::Enum(c.sopClass));
        ASSERT_NE(controller, nullptr) << c.sopClass;
        // Compares the exact dynamic type. A class derived from the expected controller would not
        // pass, so the fallback cases cannot be met by a more specialised controller.
        EXPECT_EQ(typeid(*controller), c.controller) << c.sopClass;
        ASSERT_NE(controller->GetControllerErrors(), nullptr) << c.sopClass;
        // One controller type serves both 98 and 103, so it has to be told which class it was made
        // for. The cast gives null for the other controllers and skips the check.
        if (auto* vl = dynamic_cast<VlImageDicomFileDataController*>(controller.get())) {
            EXPECT_EQ(vl->GetSOPClass(), c.sopClass);
        }
    }
}

// The meta information is made to follow the instance row, not the other way round: the row's
// class replaces the one in the header, and the new instance UID replaces 1.2.3.
TEST(BaseControllerChecks, RepairTheInstanceAndFileMetaInformation) {
    auto rows = MakeRows(SOPClass::RawDataStorage);
    InstanceDataRow& instance = *rows->instance;
    instance.m_SOPInstanceUID.SetNull();
    instance.m_FileMetaInformation.MediaStorageSOPClassUID.SetValue(SOPClass::CTImageStorage);
    instance.m_FileMetaInformation.MediaStorageSOPInstanceUID.SetValue("1.2.3");
    DicomFileDataController controller;
    ASSERT_TRUE(controller.CheckInstance(instance));

    // Generated during the check, so its text is not known beforehand and has to be read from the
    // row before the expected list can be built.
    const std::string made = instance.m_SOPInstanceUID.GetValue();
    EXPECT_FALSE(instance.m_SOPInstanceUID.IsNull());
    EXPECT_FALSE(made.empty());
    // Order counts in this comparison. The instance UID is filled in before the header's copy is
    // compared with it. A wrong value is reported with the old text, a default with the text now
    // in use. The last entry is Explicit VR Little Endian, used when no transfer syntax is given.
    const std::vector<ErrorSeen> expected = {
        {Kind::WrongValue, Id::MediaStorageSOPClassUID, SOPClass::GetEntry(SOPClass::CTImageStorage).uid},
        {Kind::AttributeMissingDefaultUsed, Id::SOPInstanceUID, made},
        {Kind::WrongValue, Id::MediaStorageSOPInstanceUID, "1.2.3"},
        {Kind::AttributeMissingDefaultUsed, Id::TransferSyntaxUID, "1.2.840.10008.1.2.1"},
    };
    EXPECT_EQ(Errors(controller), expected);
    EXPECT_EQ(instance.m_FileMetaInformation.MediaStorageSOPClassUID.GetValue(), SOPClass::RawDataStorage);
    EXPECT_EQ(instance.m_FileMetaInformation.MediaStorageSOPInstanceUID.GetValue(), made);
}

TEST(BaseControllerChecks, GiveTheUnknownSexAndWriteRequiredPatientAndStudyValuesEmpty) {
    auto rows = MakeRows(SOPClass::RawDataStorage);
    rows->patient->m_PatientSex.SetNull();
    rows->patient->m_PatientBirthDate.SetNull();
    rows->study->m_StudyInstanceUID.SetNull();
    DicomFileDataController controller;
    // Both checks add to the error list of the same controller, so the patient's entry comes
    // before the study's.
    ASSERT_TRUE(controller.CheckPatient(*rows->patient));
    ASSERT_TRUE(controller.CheckStudy(*rows->study));
    const std::vector<ErrorSeen> seen = Errors(controller);
    // Fatal, because the lines below index the list. It also shows that the empty birth date,
    // study date and accession number caused no report.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (ErrorSeen{Kind::AttributeMissingDefaultUsed, Id::PatientsSex, "O"}));
    EXPECT_EQ(seen[1].attribute, Id::StudyInstanceUID);
    // The UID is generated, so the reported text is compared with what the row now holds instead
    // of a fixed string.
    EXPECT_EQ(seen[1].text, rows->study->m_StudyInstanceUID.GetValue());
    EXPECT_EQ(rows->patient->m_PatientSex.GetValue(), Sex::Other);
    // Written empty, without an error: the birth date, the study date and the accession number.
    EXPECT_TRUE(rows->patient->m_PatientBirthDate.IsModified());
    EXPECT_TRUE(rows->study->m_StudyDateTime.IsModified());
    EXPECT_TRUE(rows->study->m_AccessionNumber.IsModified());
}

TEST(BaseControllerChecks, NameTheSequenceOfARelatedSeriesWithoutStudy) {
    auto rows = MakeRows(SOPClass::RawDataStorage);
    // Given a value so that the related series is the only thing left for the check to report.
    rows->series->m_Modality.SetValue(Modality::OT);
    RelatedSeriesDataType& related = rows->series->m_RelatedSeriesSequence[0];
    related.m_SeriesInstanceUID.SetValue("1.2.3.4");
    DicomFileDataController controller;
    ASSERT_TRUE(controller.CheckSeries(*rows->series));
    // The study UID exists both in the study and inside the sequence item. The text names the
    // enclosing sequence so that a reader of the report can tell which one is meant.
    const std::vector<ErrorSeen> expected = {
        {Kind::AttributeMissingEmptyUsed, Id::StudyInstanceUID, "(within (0008,1250) RelatedSeriesSequence)"}};
    EXPECT_EQ(Errors(controller), expected);
    // The item itself is marked as modified as well; the error is not the only trace of the
    // missing UID.
    EXPECT_TRUE(rows->series->m_RelatedSeriesSequence[0].m_StudyInstanceUID.IsModified());
}

TEST(ControllerReportLine, FitsTheKindAndKeywordColumns) {
    // Severity is padded to 10 characters, kind to 30 and keyword to 50. RelatedSeriesSequence has
    // 21 letters and gets 29 spaces. With an empty text the line ends there, with no further
    // separator.
    const DicomDataControllerError missing(1, DataErrorKind::AttributeMissingEmptyUsed, Id::RelatedSeriesSequence, "");
    EXPECT_EQ(missing.ToString("\t"), "Error     \tAttributeMissingEmptyUsed     \t(0008,1250)\tRelatedSeriesSequence" +
                                          std::string(50 - 21, ' '));
    // This keyword is longer than its column: the first 47 characters are kept and three dots
    // bring it to exactly 50. The text 12 follows in quotes as a column of its own.
    const DicomDataControllerError longName(2, DataErrorKind::WrongValue,
                                            Id::OffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity, "12");
    EXPECT_EQ(longName.ToString("|"), "Warning   |WrongValue" + std::string(20, ' ') +
                                          "|(0004,1200)|OffsetOfTheFirstDirectoryRecordOfTheRootDirecto...|\"12\"");
}

struct PixelRefusal {
    const char* name;
    // Changes one thing in a module that is otherwise complete, so a refusal can be put down to
    // that change.
    std::function<void(ImageDataRow&)> spoil;
    bool accepted;
};

TEST(GeneralImageChecks, StopTheWriteOfPixelModulesThatCannotBeWritten) {
    // The untouched module comes first and must pass, or the refusals after it would prove
    // nothing. The null icon is accepted: it does not stop the write as a null pixel module does.
    const PixelRefusal cases[] = {
        {"whole module", [](ImageDataRow&) {}, true},
        {"no pixel data", [](ImageDataRow& image) { image.m_ImagePixel.SetNull(); }, false},
        {"three samples called MONOCHROME2",
         [](ImageDataRow& image) { image.m_ImagePixel.m_SamplesPerPixel.SetValue(3); }, false},
        {"no photometric interpretation",
         [](ImageDataRow& image) { image.m_ImagePixel.m_PhotometricInterpretation.SetNull(); }, false},
        {"an empty icon", [](ImageDataRow& image) { image.m_IconImage.SetNull(); }, true},
    };
    for (const PixelRefusal& c : cases) {
        // Rows are made anew for each case, so the damage done by one does not reach the next.
        auto rows = MakeRows(SOPClass::DigitalMammographyXRayImageStorage_ForPresentation);
        auto& image = rows->As<ImageDataRow>();
        GreyPixels(image.m_ImagePixel, 2, 2, 8, 8);
        // Has to come after GreyPixels, which would otherwise fill in again what the case has
        // removed.
        c.spoil(image);
        GeneralImageDicomFileDataController controller;
        EXPECT_EQ(controller.CheckInstance(image), c.accepted) << c.name;
    }
}

TEST(GeneralImageChecks, WriteAMissingPhotometricInterpretationOrBitDepthEmptyWithAnError) {
    auto rows = MakeRows(SOPClass::CTImageStorage);
    auto& image = rows->As<ImageDataRow>();
    GreyPixels(image.m_ImagePixel, 2, 2, 16, 12);
    image.m_ImagePixel.m_PhotometricInterpretation.SetNull();
    image.m_ImagePixel.m_BitsStored.SetNull();
    CtImageDicomFileDataController controller;
    // The result is left unchecked on purpose of this test's scope: what counts is that both gaps
    // are reported and marked, whatever the verdict on the write.
    controller.CheckInstance(image);
    const std::vector<ErrorSeen> seen = Errors(controller);
    // Counts each expected entry instead of comparing whole lists, so other reports about the CT
    // image do not matter. A count of 1 also rules out the same gap being reported twice.
    for (const ErrorSeen& missing : {ErrorSeen{Kind::AttributeMissingEmptyUsed, Id::PhotometricInterpretation, ""},
                                     ErrorSeen{Kind::AttributeMissingEmptyUsed, Id::BitsStored, ""}})
        EXPECT_EQ(std::count(seen.begin(), seen.end(), missing), 1) << missing;
    // The attributes are marked as modified along with the report, which is how these tests
    // recognise a value that is written empty.
    EXPECT_TRUE(image.m_ImagePixel.m_PhotometricInterpretation.IsModified());
    EXPECT_TRUE(image.m_ImagePixel.m_BitsStored.IsModified());
}

TEST(GeneralImageChecks, GiveAColourImageWithoutPlanarConfigurationInterleavedPixels) {
    auto rows = MakeRows(SOPClass::DigitalMammographyXRayImageStorage_ForPresentation);
    auto& image = rows->As<ImageDataRow>();
    // One row of two RGB pixels, which makes the 6 bytes added to the frame. The configuration is
    // cleared only afterwards, so the samples are interleaved but nothing in the module says so.
    PixelTest::Describe(image.m_ImagePixel, PixelTest::Rgb(1, 2), Interlacing::Interlaced);
    PixelTest::AddFrame(image.m_ImagePixel.m_Frames, 0, std::string(6, '\x10'));
    image.m_ImagePixel.m_PlanarConfiguration.SetNull();
    GeneralImageDicomFileDataController controller;
    ASSERT_TRUE(controller.CheckInstance(image));
    EXPECT_EQ(image.m_ImagePixel.m_PlanarConfiguration.GetValue(), PlanarConfiguration::ColorByPixel);
    // Checked apart from the value, so that a getter returning a default for a null attribute
    // could not satisfy the test.
    EXPECT_FALSE(image.m_ImagePixel.m_PlanarConfiguration.IsNull());
}

struct OrientationCase {
    const char* text;
    std::size_t errors;
    // True when the check clears the value, so that the attribute goes out without one.
    bool writtenEmpty;
};

TEST(GeneralImageChecks, ReportPatientOrientationsWithoutTwoDistinctDirections) {
    // Two different directions pass. Two equal ones are reported but kept, while a single one is
    // reported and cleared. The doubled backslash is C++ escaping: the text is L\P, with one
    // backslash as the separator.
    const OrientationCase cases[] = {{"L\\P", 0, false}, {"A\\A", 1, false}, {"A", 1, true}};
    for (const OrientationCase& c : cases) {
        auto rows = MakeRows(SOPClass::DigitalMammographyXRayImageStorage_ForPresentation);
        auto& image = rows->As<ImageDataRow>();
        GreyPixels(image.m_ImagePixel, 2, 2, 8, 8);
        image.m_PatientOrientation.FromString(c.text, "\\");
        GeneralImageDicomFileDataController controller;
        // None of the three orientations stops the write; a bad one is only reported.
        ASSERT_TRUE(controller.CheckInstance(image));
        // Only wrong-value reports on this attribute are counted, so anything else the check finds
        // in the row has no effect.
        std::size_t orientationErrors = 0;
        for (const ErrorSeen& error : Errors(controller))
            orientationErrors += error.attribute == Id::PatientOrientation && error.kind == Kind::WrongValue;
        EXPECT_EQ(orientationErrors, c.errors) << c.text;
        EXPECT_EQ(image.m_PatientOrientation.IsNull(), c.writtenEmpty) << c.text;
        // Applies only to a cleared value, which must also be marked as modified. For a value that
        // was kept it is true in any case.
        EXPECT_TRUE(image.m_PatientOrientation.IsNull() ? image.m_PatientOrientation.IsModified() : true) << c.text;
    }
}

struct LateralityCase {
    std::vector<int> teeth; // ISO numbers; 0 for a structure that is no tooth
    Laterality::Enum expected;
};

TEST(DerivedLaterality, FollowsTheSidesOfTheTeethShown) {
    // The first digit is the quadrant: 1, 4 and 5 lie on the patient's right, 2 and 3 on the left.
    // So 55 and 48 together give Right, and 11 with 21 gives Both. A structure that is no tooth
    // changes the outcome: 11 alone is Right, but 11 with such a structure is Unpaired, and one
    // with 21 is Both.
    const LateralityCase cases[] = {
        {{11, 21}, Laterality::Both},  {{36, 37}, Laterality::Left},  {{11}, Laterality::Right},
        {{11, 0}, Laterality::Unpaired}, {{}, Laterality::Unpaired},   {{0}, Laterality::Unpaired},
        {{55, 48}, Laterality::Right}, {{0, 21}, Laterality::Both},
    };
    for (const LateralityCase& c : cases) {
        // A new list for each case. For the case without teeth it stays empty, which must give
        // Unpaired.
        ToothListDataType teeth;
        unsigned index = 0;
        for (const int tooth : c.teeth) {
            // Indexing one past the last item adds a new one, so the list grows with the loop and
            // keeps the order of the case. An entry of 0 becomes an item with only a code value
            // that is no tooth number.
            auto& item = teeth[index++];
            if (tooth != 0)
                item.SetValue(ToothNumber::FromIsoNumber(tooth));
            else
                item.m_CodeValue.SetValue("T-D1213");
        }
        EXPECT_EQ(GeneralImageDicomFileDataController::DeriveLaterality(teeth), c.expected)
            << ::testing::PrintToString(c.teeth);
    }
}

} // namespace
