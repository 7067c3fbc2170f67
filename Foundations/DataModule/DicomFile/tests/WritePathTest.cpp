// The write path of the file adapter through the own back end: files written in each byte order read
// back equal, the controller's repairs reach the file and its report but not the caller's rows,
// rewrites keep what the source had, and every image of a collection gets a file.
#include "WritePathTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ScopedTempDir.h"

#include "DataSet/CtImageDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DataCollection.h"
#include "DataSet/DataErrorKind.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/GrayscalePresentationStateDataRow.h"
#include "DataSet/RawDataDataRow.h"

#include <gtest/gtest.h>

namespace {

using namespace WriteTest;
using Kind = DataErrorKind::Enum;
using OrvaneTest::ScopedTempDir;

// A CT slice of 3 x 2 pixels, 16 bits allocated and 12 stored, with its geometry and rescale.
std::unique_ptr<InstanceRows> CtSlice() {
    auto rows = MakeRows(SOPClass::CTImageStorage);
    // As gives a reference into rows, so what is set through it is what a later write of these
    // rows sees.
    auto& image = rows->As<CtImageDataRow>();
    GreyPixels(image.m_ImagePixel, 2, 3, 16, 12);
    // Chosen to differ from -1024, the intercept the controller puts in when the rescale is
    // missing. A test can thus tell a kept value from a repaired one.
    image.m_ImagePixel.m_ModalityLUT.m_Rescale.m_Intercept.SetValue(-1000.0);
    image.m_ImagePixel.m_ModalityLUT.m_Rescale.m_Slope.SetValue(1.0);
    image.m_ImagePixel.m_ModalityLUT.m_Rescale.m_Type.SetValue(ModalityLUTType::HU);
    image.m_PixelSpacing.FromString("0.25\\0.25", "\\");
    image.m_ImagePositionPatient.FromString("1\\2\\3", "\\");
    image.m_ImageOrientationPatient.FromString("1\\0\\0\\0\\1\\0", "\\");
    image.m_ImageType.FromString("ORIGINAL\\PRIMARY\\AXIAL", "\\");
    rows->series->m_Modality.SetValue(Modality::CT);
    rows->SeriesAs<CtSeriesDataRow>().m_FrameOfReferenceUID.SetValue("1.2.826.0.1.3680043.10.543.7.4");
    return rows;
}

class WritePath : public ::testing::Test {
protected:
    // Runs before each test, so the registration is repeated when several tests share one process.
    void SetUp() override { RegisterVantelFileDataAdapter(); }
    ScopedTempDir dir;
};

TEST_F(WritePath, ACtSliceWrittenInEachByteOrderReadsBackEqual) {
    const TransferSyntax::Enum syntaxes[] = {TransferSyntax::ImplicitVRLittleEndian,
                                             TransferSyntax::ExplicitVRLittleEndian,
                                             TransferSyntax::ExplicitVRBigEndian};
    auto rows = CtSlice();
    const auto& written = rows->As<CtImageDataRow>();
    // Taken before the first write. The same rows are written three times, so a write that changed
    // them would show up as a difference in a later pass.
    const std::string pixels = PixelTest::AllRows(written.m_ImagePixel.m_Frames);
    for (const TransferSyntax::Enum syntax : syntaxes) {
        const std::string path = dir.File("ct-" + std::to_string(int(syntax)) + ".dcm");
        ASSERT_TRUE(Write(*rows, path, syntax)) << int(syntax);
        // The label is checked for each file, because reading back equal would not reveal a file
        // written in another syntax than the one asked for.
        EXPECT_EQ(Text(path, Id::TransferSyntaxUID), TransferSyntax::ToCode(syntax, "")) << int(syntax);
        PatientDataSet back;
        // The cast gives null both when nothing was read and when the row is of another type, so
        // the one check after it covers both.
        auto* image = dynamic_cast<CtImageDataRow*>(ReadBack(path, back));
        ASSERT_NE(image, nullptr) << int(syntax);
        // With 16 bits allocated, each pixel takes two bytes, whose order is reversed in the big
        // endian file. Equality here shows that writer and reader agree on the swap.
        EXPECT_EQ(PixelTest::AllRows(image->m_ImagePixel.m_Frames), pixels) << int(syntax);
        EXPECT_EQ(image->m_SOPInstanceUID.GetValue(), written.m_SOPInstanceUID.GetValue());
        // 0.25 is exact both in decimal text and in binary, so comparing for equality is sound.
        EXPECT_EQ(image->m_PixelSpacing.GetValue(PixelAxes::Column).GetValue(), 0.25) << int(syntax);
        EXPECT_EQ(image->m_ImagePositionPatient.ToString("\\"), written.m_ImagePositionPatient.ToString("\\"))
            << int(syntax);
        EXPECT_EQ(image->m_ImageType.ToString("\\"), "ORIGINAL\\PRIMARY\\AXIAL") << int(syntax);
        EXPECT_EQ(image->m_ImagePixel.m_ModalityLUT.m_Rescale.m_Intercept.GetValue(), -1000.0) << int(syntax);
        EXPECT_EQ(image->m_ImagePixel.m_BitsStored.GetValue(), 12) << int(syntax);
    }
}

TEST_F(WritePath, RepairsReachTheFileButNotTheCallersRows) {
    auto rows = CtSlice();
    auto& image = rows->As<CtImageDataRow>();
    // Three defects are planted: a CT image without rescale, a series that claims to be DX and a
    // patient without sex. Each is looked for in the file further down.
    image.m_ImagePixel.m_ModalityLUT.m_Rescale.SetNull();
    rows->series->m_Modality.SetValue(Modality::DX);
    rows->patient->m_PatientSex.SetNull();
    const std::string path = dir.File("ct.dcm");
    // The adapter is built by hand, as the test needs its controller after the write to see what
    // was reported.
    VantelFileDataAdapter adapter(path);
    const TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRLittleEndian;
    ASSERT_TRUE(adapter.WriteInstance(rows->instance, &syntax, 0));

    EXPECT_EQ(Number(path, Id::RescaleIntercept), -1024.0);
    EXPECT_EQ(Number(path, Id::RescaleSlope), 1.0);
    EXPECT_EQ(Text(path, Id::RescaleType), "HU");
    EXPECT_EQ(Text(path, Id::Modality), "CT");
    EXPECT_EQ(Text(path, Id::PatientsSex), "O");
    ASSERT_NE(adapter.GetController(), nullptr);
    const std::vector<ErrorSeen> seen = Errors(*adapter.GetController());
    // The expected text is built by the same ToString that joins intercept, slope and type with "
    // - ". The report holds the whole default rescale under the tag of the intercept.
    RescaleDataType hounsfield;
    hounsfield.m_Intercept.SetValue(-1024.0);
    hounsfield.m_Slope.SetValue(1.0);
    hounsfield.m_Type.SetValue(ModalityLUTType::HU);
    // Only the presence of this entry is required. Other repairs, such as the one to the patient's
    // sex, may add entries of their own in any order.
    EXPECT_NE(std::find(seen.begin(), seen.end(),
                        ErrorSeen{Kind::AttributeMissingDefaultUsed, Id::RescaleIntercept, hounsfield.ToString(" - ")}),
              seen.end());
    // The entry carries the value that was replaced, DX, and not the CT that went into the file.
    EXPECT_NE(std::find(seen.begin(), seen.end(), ErrorSeen{Kind::WrongValue, Id::Modality, "DX"}), seen.end());
    // The caller's rows are as they were.
    EXPECT_TRUE(image.m_ImagePixel.m_ModalityLUT.m_Rescale.IsNull());
    EXPECT_EQ(rows->series->m_Modality.GetValue(), Modality::DX);
    EXPECT_TRUE(rows->patient->m_PatientSex.IsNull());
}

TEST_F(WritePath, ADxSeriesCalledCtIsWrittenAsDx) {
    auto rows = MakeRows(SOPClass::DigitalXRayImageStorage_ForPresentation);
    auto& image = rows->As<DxImageDataRow>();
    GreyPixels(image.m_ImagePixel, 4, 4, 16, 12);
    // The reverse of the test before: the class of the image wins over what the series says,
    // whichever of the two is wrong.
    rows->series->m_Modality.SetValue(Modality::CT);
    const std::string path = dir.File("dx.dcm");
    VantelFileDataAdapter adapter(path);
    const TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRLittleEndian;
    ASSERT_TRUE(adapter.WriteInstance(rows->instance, &syntax, 0));
    EXPECT_EQ(Text(path, Id::Modality), "DX");
    const std::vector<ErrorSeen> seen = Errors(*adapter.GetController());
    EXPECT_NE(std::find(seen.begin(), seen.end(), ErrorSeen{Kind::WrongValue, Id::Modality, "CT"}), seen.end());
    // The window a DX image must carry: the whole range of its 12 bits.
    EXPECT_EQ(Number(path, Id::WindowCenter), 2048.0);
    EXPECT_EQ(Number(path, Id::WindowWidth), 4096.0);
}

TEST_F(WritePath, RawDataWithoutContentDateGetsTheMomentOfTheWrite) {
    const std::time_t moment = 1700000000; // 2023-11-14 22:13:20 UTC
    // The date is expected in local time, so it cannot be a fixed text: two hours east of UTC this
    // moment is already 00:13 on 15 November.
    std::tm local{};
    ASSERT_TRUE(Platform::Win32::ToLocalTime(moment, local));
    char expected[16];
    std::strftime(expected, sizeof expected, "%Y%m%d", &local);
    // Has to stand before the write and lasts until the end of the test, so that the writer sees
    // this moment as the present.
    FixedClock clock(moment);

    auto rows = MakeRows(SOPClass::RawDataStorage);
    auto& raw = rows->As<RawDataDataRow>();
    raw.m_ContentDateTime.SetNull();
    raw.m_KVP.SetValue(90.0);
    const std::string path = dir.File("raw.dcm");
    ASSERT_TRUE(Write(*rows, path));
    EXPECT_EQ(Text(path, Id::ContentDate), expected);
    EXPECT_EQ(Text(path, Id::Modality), "OT");
    EXPECT_EQ(Number(path, Id::KVP), 90.0);
    // Items tells two cases apart: -1 for a sequence that is not in the file and 0 for one that is
    // there without items. The icon is left out altogether, while the acquisition context is
    // written empty.
    EXPECT_EQ(Items(path, Id::IconImageSequence), -1);
    EXPECT_EQ(Items(path, Id::AcquisitionContextSequence), 0);
    // The test knows no fixed value for this UID, so it only requires that the element is there.
    EXPECT_NE(Text(path, Id::CreatorVersionUID), "<absent>");
}

TEST_F(WritePath, RawDataKeepsItsThumbnail) {
    auto rows = MakeRows(SOPClass::RawDataStorage);
    auto& raw = rows->As<RawDataDataRow>();
    GreyPixels(raw.m_IconImage, 2, 2, 8, 8);
    const std::string thumbnail = PixelTest::AllRows(raw.m_IconImage.m_Frames);
    const std::string path = dir.File("raw.dcm");
    // Baseline JPEG is asked for, yet the thumbnail is later compared pixel for pixel. The syntax
    // chosen for the file must therefore not alter the icon.
    ASSERT_TRUE(Write(*rows, path, TransferSyntax::JPEGBaseline_Process1));
    EXPECT_EQ(Items(path, Id::IconImageSequence), 1);
    PatientDataSet back;
    auto* read = dynamic_cast<RawDataDataRow*>(ReadBack(path, back, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(PixelTest::AllRows(read->m_IconImage.m_Frames), thumbnail);
}

TEST_F(WritePath, APdfOfAGeneralSeriesWritesNothing) {
    // The instance is a PDF while the series rows are made for raw data. The document and its MIME
    // type are filled in below, so that this mismatch is what the refusal rests on.
    auto rows = MakeRows(SOPClass::EncapsulatedPDFStorage, SOPClass::RawDataStorage);
    auto& document = rows->As<EncapsulatedDocumentDataRow>();
    document.m_EncapsulatedDocument.AssignBytes("%PDF-1.4\n%%EOF\n");
    document.m_MIMETypeOfEncapsulatedDocument.SetValue("application/pdf");
    const std::string path = dir.File("report.dcm");
    {
        // The inner block closes the stream, which puts "kept" on disk before the write is tried.
        std::ofstream old(path);
        old << "kept";
    }
    // Returning false is not enough: the old content must survive too, so the target may not be
    // truncated before the rows are found fit to write.
    EXPECT_FALSE(Write(*rows, path));
    std::ifstream kept(path);
    std::string content;
    kept >> content;
    EXPECT_EQ(content, "kept");
}

TEST_F(WritePath, APresentationStateNeedsNoPixelEncoder) {
    // The test gives these rows no frames. The write has to succeed without them and still carry
    // the attributes of the state.
    auto rows = MakeRows(SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass);
    auto& state = rows->As<PresentationStateDataRow>();
    state.m_ContentLabel.SetValue("MEASURES");
    const std::string path = dir.File("gsps.dcm");
    ASSERT_TRUE(Write(*rows, path));
    EXPECT_EQ(Text(path, Id::ContentLabel), "MEASURES");
}

// Pairs the syntax asked for with the one the file must state. The bit depth of the pixels decides
// whether the two differ.
struct SyntaxCase {
    TransferSyntax::Enum requested;
    unsigned allocated;
    unsigned stored;
    TransferSyntax::Enum labelled;
};

TEST_F(WritePath, LabelsTheFileWithTheSyntaxItsDataReallyHave) {
    // Baseline JPEG holds 8 bits per sample and Extended up to 12. So 12 stored bits move a
    // Baseline request to Extended, and 14 or 16 bits move either request to lossless. A request
    // for the deflated syntax gives a file labelled as plain explicit little endian.
    const SyntaxCase cases[] = {
        {TransferSyntax::DeflatedExplicitVRLittleEndian, 16, 12, TransferSyntax::ExplicitVRLittleEndian},
        {TransferSyntax::JPEGBaseline_Process1, 8, 8, TransferSyntax::JPEGBaseline_Process1},
        {TransferSyntax::JPEGBaseline_Process1, 16, 12, TransferSyntax::JPEGExtended_Process2_4},
        {TransferSyntax::JPEGBaseline_Process1, 16, 16,
         TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14},
        {TransferSyntax::JPEGExtended_Process2_4, 16, 14,
         TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14},
    };
    for (const SyntaxCase& c : cases) {
        auto rows = MakeRows(SOPClass::SecondaryCaptureImageStorage);
        auto& image = rows->As<ImageDataRow>();
        GreyPixels(image.m_ImagePixel, 8, 8, c.allocated, c.stored);
        const std::string path = dir.File("sc.dcm");
        ASSERT_TRUE(Write(*rows, path, c.requested)) << int(c.requested);
        EXPECT_EQ(Text(path, Id::TransferSyntaxUID), TransferSyntax::ToCode(c.labelled, "")) << int(c.requested);
        PatientDataSet back;
        // Only that the file can be read is checked, not its pixels, since the lossy syntaxes need
        // not return the same values.
        EXPECT_NE(ReadBack(path, back), nullptr) << int(c.requested);
    }
}

TEST_F(WritePath, WritesEveryImageOfACollection) {
    auto first = CtSlice();
    auto second = CtSlice();
    // CtSlice gives both slices the same UID. Without a new one the set below would shrink to one
    // entry and could not show that both were written.
    second->instance->m_SOPInstanceUID.SetValue("1.2.826.0.1.3680043.10.543.7.99");
    DataCollection<DataRow*> rows;
    rows.Add(first->instance);
    rows.Add(second->instance);
    // A series row is no image and must be passed over: it gets no file, which the check for
    // slice_2.dcm confirms, and it does not make the call fail.
    rows.Add(first->series);
    VantelFileDataAdapter adapter(dir.File("slice.dcm"));
    ASSERT_TRUE(adapter.WriteImages(rows));
    // The first file keeps the adapter's own name and the next gets _1 before the extension.
    // Comparing sets leaves open which image went into which file.
    std::set<std::string> written = {Text(dir.File("slice.dcm"), Id::SOPInstanceUID),
                                     Text(dir.File("slice_1.dcm"), Id::SOPInstanceUID)};
    const std::set<std::string> expected = {first->instance->m_SOPInstanceUID.GetValue(),
                                            second->instance->m_SOPInstanceUID.GetValue()};
    EXPECT_EQ(written, expected);
    EXPECT_FALSE(std::filesystem::exists(dir.File("slice_2.dcm")));
    DataCollection<DataRow*> none;
    // An empty collection counts as success, not as a failure to write.
    EXPECT_TRUE(adapter.WriteImages(none));
}

TEST_F(WritePath, ReportsRepairsBesideTheFileAndDropsAStaleReport) {
    const std::string path = dir.File("ct.dcm");
    const std::string report = path + ".log";
    // Turns on the report, which is written beside the file under its name plus ".log". It has to
    // be set before the write.
    setenv("DataModuleLogError", "1", 1);
    auto rows = CtSlice();
    rows->series->m_Modality.SetValue(Modality::DX);
    ASSERT_TRUE(Write(*rows, path));
    std::ifstream in(report);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Error     \tWrongValue"), std::string::npos) << text;
    EXPECT_NE(text.find("(0008,0060)\tModality"), std::string::npos) << text;

    // Sex is given, and birth date and study ID are marked as modified, so this write has nothing
    // to report. It goes to the same path, where the report of the first write still lies and must
    // be removed.
    auto clean = CtSlice();
    clean->patient->m_PatientSex.SetValue(Sex::Female);
    clean->patient->m_PatientBirthDate.SetModified(true);
    clean->study->m_StudyID.SetModified(true);
    ASSERT_TRUE(Write(*clean, path));
    // The environment is shared by all tests of the process, so the variable is cleared once both
    // writes are done.
    unsetenv("DataModuleLogError");
    EXPECT_FALSE(std::filesystem::exists(report));
}

// Shares folder and registration with WritePath and only gives the rewriting tests a suite name of
// their own.
class Rewrite : public WritePath {};

TEST_F(Rewrite, KeepsTheSourceSyntaxUnlessAnotherIsGiven) {
    auto rows = CtSlice();
    const std::string source = dir.File("source.dcm");
    // Big endian is used so that a kept syntax cannot be mistaken for one the writer would choose
    // by default.
    ASSERT_TRUE(Write(*rows, source, TransferSyntax::ExplicitVRBigEndian));
    const std::string target = dir.File("target.dcm");
    VantelFileDataAdapter adapter(target);
    // Set only after the source was written. The target must therefore show 7.5 from the row,
    // while the source must stay without the element.
    rows->As<CtImageDataRow>().m_SliceLocation.SetValue(7.5);
    ASSERT_TRUE(adapter.RewriteInstance(rows->instance, source, nullptr, nullptr));
    EXPECT_EQ(Text(target, Id::TransferSyntaxUID), "1.2.840.10008.1.2.2");
    EXPECT_EQ(Number(target, Id::SliceLocation), 7.5);
    EXPECT_EQ(Text(source, Id::SliceLocation), "<absent>");

    const TransferSyntax::Enum implicit = TransferSyntax::ImplicitVRLittleEndian;
    // The same adapter writes the same target again, so an adapter can be used for several
    // rewrites and a given syntax overrides that of the source.
    ASSERT_TRUE(adapter.RewriteInstance(rows->instance, source, &implicit, nullptr));
    EXPECT_EQ(Text(target, Id::TransferSyntaxUID), "1.2.840.10008.1.2");
}

TEST_F(Rewrite, KeepsNamesOutsideTheDefaultRepertoire) {
    const std::string muller = "M\xC3\xBCller^J\xC3\xB6rg";
    struct Case {
        const char* name;
        MultiCharSetDataType rowCharacterSet;
    };
    // The second row claims the default repertoire, which has neither ü nor ö. The name must still
    // survive, so the writer cannot simply encode it in the set the row states.
    const Case cases[] = {{"row in ISO_IR 100", MultiCharSetDataType(CharSet::ISO_IR_100)},
                          {"row without character set", MultiCharSetDataType(CharSet::DefaultRepertoire)}};
    for (const Case& c : cases) {
        auto rows = CtSlice();
        // The name is handed over as UTF-8 in both cases; only the character set stated by the
        // instance row varies.
        rows->patient->m_PatientName.FromCharSetString(MultiCharSetDataType(CharSet::ISO_IR_192), muller);
        rows->instance->m_SpecificCharacterSet = c.rowCharacterSet;
        const std::string source = dir.File("source.dcm");
        ASSERT_TRUE(Write(*rows, source)) << c.name;
        const std::string target = dir.File("target.dcm");
        VantelFileDataAdapter adapter(target);
        ASSERT_TRUE(adapter.RewriteInstance(rows->instance, source, nullptr, nullptr)) << c.name;
        for (const std::string& path : {source, target}) {
            PatientDataSet back;
            InstanceDataRow* read = ReadBack(path, back, 0);
            ASSERT_NE(read, nullptr) << c.name;
            PatientDataRow* patient = nullptr;
            ASSERT_TRUE(back.GetPatient(read, patient)) << c.name;
            // Comparing in UTF-8 makes the check independent of the character set the file ended
            // up with.
            EXPECT_EQ(patient->m_PatientName.ToCharSetString(MultiCharSetDataType(CharSet::ISO_IR_192)), muller)
                << c.name << " " << path;
        }
    }
}

TEST_F(Rewrite, ReplacesTheItemsOfSequencesInsteadOfAddingToThem) {
    auto rows = CtSlice();
    // One custom value gives one item in the file's custom data sequence, which is what gets
    // counted at the end.
    rows->instance->m_CustomData["volume"].AssignBytes("abc");
    auto& image = rows->As<CtImageDataRow>();
    image.m_ImagePixel.m_VOILUT.m_Windows[0].m_Center.SetValue(40.0);
    image.m_ImagePixel.m_VOILUT.m_Windows[0].m_Width.SetValue(400.0);
    const std::string source = dir.File("source.dcm");
    ASSERT_TRUE(Write(*rows, source));
    const std::string target = dir.File("target.dcm");
    VantelFileDataAdapter adapter(target);
    ASSERT_TRUE(adapter.RewriteInstance(rows->instance, source, nullptr, nullptr));
    // Here the target is its own source. If items were appended, the count would grow from 1 in
    // the source to 2 after the first rewrite and 3 after this one.
    ASSERT_TRUE(adapter.RewriteInstance(rows->instance, target, nullptr, nullptr));
    EXPECT_EQ(Items(target, Id::VantelCustomData), 1);
    EXPECT_EQ(Number(target, Id::WindowCenter), 40.0);
}

TEST_F(Rewrite, LeavesOutTheListedAttributes) {
    auto rows = CtSlice();
    rows->As<CtImageDataRow>().m_SliceLocation.SetValue(3.0);
    const std::string source = dir.File("source.dcm");
    ASSERT_TRUE(Write(*rows, source));
    // A row that no longer carries the value leaves the source's element, unless it is listed.
    rows->As<CtImageDataRow>().m_SliceLocation.SetNull();
    const std::string target = dir.File("target.dcm");
    VantelFileDataAdapter adapter(target);
    ASSERT_TRUE(adapter.RewriteInstance(rows->instance, source, nullptr, nullptr));
    EXPECT_EQ(Number(target, Id::SliceLocation), 3.0);
    // The row has no slice location either time, so the list alone makes the difference: without
    // it the source's 3.0 is carried over, with it the element is gone.
    const std::vector<std::int32_t> remove = {Id::SliceLocation};
    ASSERT_TRUE(adapter.RewriteInstance(rows->instance, source, nullptr, &remove));
    EXPECT_EQ(Text(target, Id::SliceLocation), "<absent>");
}

// The bytes of a file, as they are on disk.
std::string Bytes(const std::string& path) {
    // Binary mode keeps the platform from translating line ends, so the comparison sees the exact
    // bytes.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(Rewrite, ThatFailsLeavesTheTargetAsItWas) {
    auto rows = CtSlice();
    const std::string source = dir.File("source.dcm");
    ASSERT_TRUE(Write(*rows, source));
    const std::string target = dir.File("target.dcm");
    // Makes the target differ from the source, so a failed rewrite that left a copy of the source
    // behind would be noticed.
    rows->As<CtImageDataRow>().m_SliceLocation.SetValue(9.0);
    ASSERT_TRUE(Write(*rows, target));
    const std::string before = Bytes(target);
    ASSERT_FALSE(before.empty());
    // No encoder writes RLE: the write stops after the source was opened.
    const TransferSyntax::Enum rle = TransferSyntax::RLELossless;
    VantelFileDataAdapter adapter(target);
    EXPECT_FALSE(adapter.RewriteInstance(rows->instance, source, &rle, nullptr));
    EXPECT_EQ(Bytes(target), before);

    // The same failure where no target existed before: nothing may be left behind, not even an
    // empty or partial file.
    const std::string absent = dir.File("absent.dcm");
    VantelFileDataAdapter other(absent);
    EXPECT_FALSE(other.RewriteInstance(rows->instance, source, &rle, nullptr));
    EXPECT_FALSE(std::filesystem::exists(absent));
}

} // namespace
