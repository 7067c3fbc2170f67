// The DICOM volume writer and the derived volume data set: new records and their defaults, the software
// history, slice geometry, the per-frame files and their names, the X-ray 3D multi-frame file, the
// icons of captures, the localizer references of the in-memory road; the files judged by dciodvfy,
// read by pydicom and decoded by DCMTK back to the voxels given.
#include "VolumeFixtures.h"
#include "VolumeLoadingTestSupport.h"

#include "DicomDump.h"

#include "VolumeLoading/DCMReader.h"
#include "VolumeLoading/DCMWriter.h"
#include "VolumeLoading/EffectiveSopClass.h"
#include "VolumeLoading/VolumeDataSet.h"
#include "Volume/SimpleAllDataSetHelper.h"
#include "Volume/SimpleVolumeDataSetHelper.h"

#include "DataSet/CtImageDataRow.h"
#include "DataSet/DataRowType.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/ScEquipmentDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/PatientDataSet.h"
#include "DataTypes/AnatomicModifier.h"
#include "DataTypes/AnatomicRegion.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "Image/NxImage.h"
#include "Mesh/MeshAcquisitionInformation.h"
#include "Volume/NxBuffer3D.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sstream>

using namespace VolumeLoadingTest;
using namespace VeloCore::Dicom;
using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using OrvaneTest::DciodvfyErrors;
using OrvaneTest::RunTool;
using OrvaneTest::ToolErrors;

namespace {

// A volume of 16-bit samples with 12 significant bits, each voxel its own value.
struct TestVolume {
    // Sizes are in voxels. They are declared before the vector and the buffer, so the initializer
    // list can size the samples from the constructor's arguments before the body fills them.
    int width, height, depth;
    std::vector<uint16_t> voxels;
    // Given a pointer into voxels by the constructor. The vector keeps its size after that, so the
    // address stays good for as long as the object lives.
    NxBuffer3D buffer;
    // The product is computed as std::size_t because the cast comes first, so a large volume
    // cannot overflow int. The buffer is described as w x h x d samples with 12 significant bits,
    // matching the mask used for the fill.
    TestVolume(int w, int h, int d)
        : width(w), height(h), depth(d), voxels(static_cast<std::size_t>(w) * h * d),
          buffer(w, h, d, 12, true, true) {
        // Since 37 is odd, the first 4096 samples all differ; the pattern then repeats. Sample 0
        // is 5, sample 1 is 42, sample 110 is 4075 and sample 111 wraps to 16. A swapped row or
        // slice in the small volumes used below therefore shows in a comparison.
        for (std::size_t i = 0; i < voxels.size(); ++i)
            voxels[i] = static_cast<uint16_t>((i * 37 + 5) & 0xFFF);
        // Bytes from one row to the next: two per sample and no padding, so 16 for a width of 8.
        // SliceBytes counts on this tight packing when it steps by width * height * 2.
        buffer.rowPitch = w * 2;
        buffer.SetData(reinterpret_cast<unsigned char*>(voxels.data()));
    }
    // The bytes of one slice as they lie in memory, two per sample. For an 8 x 6 volume a slice
    // has 96 bytes and slice 2 starts at byte 192. The index is not checked, so z must be below
    // depth.
    std::string SliceBytes(int z) const {
        const char* start = reinterpret_cast<const char*>(voxels.data()) + std::size_t(z) * width * height * 2;
        return std::string(start, std::size_t(width) * height * 2);
    }
};

// The scan description of a file as the file adapter reads it back; false when the file is unreadable.
bool ReadScanDescription(const std::string& file, MeshAcquisitionInformation& scan) {
    // Adapter, data set and rows are locals of this function, so everything the caller needs must
    // be copied into the scan description before it returns.
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, file);
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> rows;
    // Fill takes its options by address, so each needs a named variable that lives through the
    // call.
    const int32_t flags = 0, frame = 0, alignment = 1, planar = 0;
    const SOPClass::Enum fileClass = SOPClass::Unknown;
    // The order of the tests matters: the adapter is checked before it is used, and the first row
    // is looked at only after a successful fill. A file that fills without giving any row also
    // counts as unreadable.
    if (!adapter || !adapter->Fill(dataSet, rows, &flags, &frame, &alignment, &planar, &fileClass) ||
        rows.GetFirst() == nullptr)
        return false;
    // The description is first loaded through the adapter for this row and then read from the same
    // row; the answer of the second step is the function's answer.
    scan.LoadFromAdapter(*adapter, *rows.GetFirst());
    return scan.Read(*rows.GetFirst());
}

// Attribute values of a file as pydicom reads them, one expression per line.
std::vector<std::string> ReadWithPydicom(const std::string& file, const std::vector<std::string>& expressions) {
    // Each expression becomes one print statement of a small script, run in the order given. The
    // path travels as a program argument and not as script text, so quotes or blanks in it cannot
    // break the Python source.
    std::string script = "import sys, pydicom\nd = pydicom.dcmread(sys.argv[1])\n";
    for (const std::string& e : expressions)
        script += "print(" + e + ")\n";
    // With -c, Python puts the first argument after the script into sys.argv[1], which is where
    // the script looks for the file.
    const OrvaneTest::ToolResult run = RunTool({PydicomPython(), "-c", script, file}, ToolErrors::Capture);
    // A fatal assertion cannot be used in a function that returns a value, so a failed run is
    // recorded here and the function goes on. An expression that raises ends the script early,
    // which is why callers check the number of lines before they index them.
    EXPECT_TRUE(run.Succeeded()) << run.output;
    std::vector<std::string> lines;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The native pixel bytes of a file after DCMTK decoded it.
std::string DecodedByDcmtk(const std::string& file, const std::string& scratch) {
    // The decompressed copy goes to the scratch path, which callers may reuse from file to file.
    // On failure the returned text holds letters that are not hex digits, so it cannot match any
    // expected dump.
    if (!RunTool({"dcmdjpeg", file, scratch}, ToolErrors::Capture).Succeeded())
        return "dcmdjpeg failed";
    // Hex text passes through the line-based output unharmed, where raw pixel bytes could contain
    // line breaks.
    const std::vector<std::string> hex = ReadWithPydicom(scratch, {"d.PixelData.hex()"});
    return hex.empty() ? std::string() : hex[0];
}

// Lower case digits, two per byte, the form that Python's bytes.hex() prints, so the results can
// be compared as strings. The byte 0x4D becomes "4d".
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The loop variable is unsigned so that a byte of 0x80 or more gives an index from 8 to 15
    // after the shift and not a negative one.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Writes past the size stop with an error (EFBIG), as on a full medium, while it lives.
class FileSizeLimit {
public:
    // The default action of SIGXFSZ ends the process, so the signal is ignored in the initializer,
    // before the body lowers the limit; an oversized write then returns an error to its caller.
    // Limit and signal handling belong to the whole process, so other threads and any child
    // started meanwhile are held to them too.
    explicit FileSizeLimit(rlim_t bytes) : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Saved);
        rlimit limited = m_Saved;
        // Only the soft limit is lowered. The hard limit stays as it was, so that a process
        // without privileges can raise the soft one again in the destructor.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit goes back first and the signal handler second, the reverse of the constructor.
        // The other way round there would be a moment in which an oversized write could end the
        // process.
        setrlimit(RLIMIT_FSIZE, &m_Saved);
        std::signal(SIGXFSZ, m_Handler);
    }
    // A copy would restore the saved limit and handler a second time, perhaps while another limit
    // is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*m_Handler)(int);
    rlimit m_Saved{};
};

// GoogleTest builds a new fixture object for every test, so each one has its own folder and source
// series, and tests can use the same file names without meeting each other's output.
class VolumeWriter : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. ReadScanDescription asks for this kind of
    // adapter by its type, so the registration has to come before it.
    static void SetUpTestSuite() { DicomCodecModule::RegisterVantelFileDataAdapter(); }
    void SetUp() override {
        source = WriteSourceSeries(dir.Path());
        // A fatal failure in SetUp keeps the test body from running, so tests can take it that
        // source names a file.
        ASSERT_FALSE(source.empty());
        // The identity is static state of the writer and outlives a test. It is emptied here and
        // again in TearDown, so that a test which sets one does not change the software history
        // written by the next.
        DCMWriter::SetApplicationIdentity({});
    }
    void TearDown() override { DCMWriter::SetApplicationIdentity({}); }
    // The request that tests start from and then adjust. The class choice decides the road: 0
    // gives one X-ray 3D file, 1 secondary captures, and 2 one file per slice in the class of the
    // source, which is CT here. Positions, orientations and sides are left unset, for a test to
    // add with one entry per frame.
    DerivedVolumeRequest Request(int sopClassChoice, const std::string& target) const {
        DerivedVolumeRequest request;
        request.sourceFile = source;
        request.targetPath = target;
        request.sopClassChoice = sopClassChoice;
        request.derivationKind = 1;
        request.spacing = {0.3, 0.3, 0.3};
        request.windowCenter = 1000;
        request.windowWidth = 3000;
        request.seriesDescription = "Reformat";
        return request;
    }
    OrvaneTest::ScopedTempDir dir;
    std::string source;
};

// Builds data sets from nothing but a SOP class, with no source file and no volume, so every value
// checked here is a default set at construction.
TEST(DerivedVolumeDataSet, NewRecordsCarryTheDefaultsOfTheirKind) {
    VolumeDataSet ct(SOPClass::CTImageStorage);
    ASSERT_TRUE(ct.IsValid());
    ImageDataRow* image = nullptr;
    SeriesDataRow* series = nullptr;
    StudyDataRow* study = nullptr;
    // The frame index -1 asks for the record of the data set as a whole and not for that of one
    // frame. The && chain stops at the first row that cannot be had, so no null pointer is used
    // below.
    ASSERT_TRUE(ct.GetImageRow(image, -1) && ct.GetSeriesRow(series) && ct.GetStudyRow(study));
    // A cast to a reference throws std::bad_cast when the row is of another kind, so the line also
    // checks that a CT data set makes CT image rows.
    auto& ctImage = dynamic_cast<CtImageDataRow&>(*image);
    EXPECT_EQ(ctImage.m_ImageType.ToString("\\"), "ORIGINAL\\PRIMARY\\AXIAL");
    // With slope 1 and intercept -1024 a stored 1024 stands for 0 and a stored 0 for -1024. The
    // defaults go together with the signed pixel representation checked below.
    EXPECT_DOUBLE_EQ(ctImage.m_ImagePixel.m_ModalityLUT.m_Rescale.m_Intercept.GetValue(), -1024.0);
    EXPECT_DOUBLE_EQ(ctImage.m_ImagePixel.m_ModalityLUT.m_Rescale.m_Slope.GetValue(), 1.0);
    EXPECT_EQ(ctImage.m_ImagePixel.m_PixelRepresentation.GetValue(), PixelRepresentation::TwosComplement);
    EXPECT_EQ(series->m_SeriesNumber.GetValue(), 1);
    EXPECT_EQ(image->m_InstanceNumber.GetValue(), 1);
    UIDDataType frameOfReference;
    ct.GetFrameOfReferenceUid(frameOfReference);
    const std::vector<std::string> uids = {study->m_StudyInstanceUID.GetValue(), series->m_SeriesInstanceUID.GetValue(),
                                           frameOfReference.GetValue(), image->m_SOPInstanceUID.GetValue()};
    // Each identifier is compared with those before it, which covers the six pairs of the four.
    // Study, series, frame of reference and image sharing one UID would still be well formed, so
    // the inequality has to be asked for.
    for (std::size_t i = 0; i < uids.size(); ++i) {
        EXPECT_FALSE(uids[i].empty()) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(uids[i], uids[j]);
    }
    EXPECT_FALSE(image->m_ContentDateTime.IsNull());

    // A capture differs from the CT in what it leaves out: it has no rescale and no content time,
    // and carries the time of the capture instead.
    VolumeDataSet sc(SOPClass::SecondaryCaptureImageStorage);
    ASSERT_TRUE(sc.IsValid());
    EquipmentDataRow* equipment = nullptr;
    // The image pointer is reused and from here on points to the capture's row, no longer to the
    // CT's.
    ASSERT_TRUE(sc.GetEquipmentRow(equipment) && sc.GetImageRow(image, -1));
    EXPECT_EQ(dynamic_cast<ScEquipmentDataRow&>(*equipment).m_ConversionType.ToString(), "WSD");
    EXPECT_EQ(image->m_ImagePixel.m_PlanarConfiguration.GetValue(), PlanarConfiguration::ColorByPlane);
    EXPECT_TRUE(image->m_ImagePixel.m_ModalityLUT.m_Rescale.IsNull());
    EXPECT_TRUE(image->m_ContentDateTime.IsNull());
    EXPECT_FALSE(dynamic_cast<ScImageDataRow&>(*image).m_DateTimeOfSecondaryCapture.IsNull());
}

TEST(DerivedVolumeDataSet, ParsesTheSoftwareHistoryItAdds) {
    VolumeDataSet data(SOPClass::CTImageStorage);
    EquipmentDataRow* equipment = nullptr;
    ASSERT_TRUE(data.GetEquipmentRow(equipment));
    // Written straight into the value list in the form name##number##description, without a fourth
    // part. The parser has to accept such a short entry and give an empty platform for it.
    equipment->m_SoftwareVersions[1].SetValue(std::string("ProgA##2.1.0##x"));
    // The number uses a comma where the entry above uses dots; both must split into parts, "3,4"
    // into 3 and 4. No platform is passed, and the table below shows W32 for this entry, so it is
    // supplied on the way.
    ASSERT_TRUE(data.AddSoftwareVersion("ProgB", "3,4", "y"));
    SoftwareVersionTable table;
    ASSERT_TRUE(data.GetSoftwareVersionTable(table));
    // Asserted before the lookup because at() throws when the name is missing.
    ASSERT_EQ(table.count("ProgA"), 1u);
    const SoftwareVersionEntry& a = table.at("ProgA");
    ASSERT_EQ(a.GetNumberCount(), 3u);
    EXPECT_EQ(a.GetNumber(0), 2);
    EXPECT_EQ(a.GetNumber(1), 1);
    EXPECT_EQ(a.GetNumber(2), 0);
    EXPECT_EQ(a.GetDescription(), "x");
    EXPECT_EQ(a.GetPlatform(), "");
    const SoftwareVersionEntry& b = table.at("ProgB");
    ASSERT_EQ(b.GetNumberCount(), 2u);
    EXPECT_EQ(b.GetNumber(0), 3);
    EXPECT_EQ(b.GetNumber(1), 4);
    EXPECT_EQ(b.GetDescription(), "y");
    EXPECT_EQ(b.GetPlatform(), "W32");
}

// The position given is the centre of the volume, and each slice's own position is worked out from
// it, the spacing and the sizes. Volume, spacing and centre are therefore set before any frame row
// is created.
TEST(DerivedVolumeDataSet, PlacesSlicesAroundTheVolumeCentre) {
    TestVolume volume(4, 4, 100);
    VolumeDataSet data(SOPClass::CTImageStorage);
    ASSERT_TRUE(data.SetVolume(volume.buffer));
    VolumeDataSetHelper::SpacingList spacing;
    for (unsigned i = 0; i < 3; ++i)
        spacing[i].SetValue(0.3);
    data.SetVoxelSpacing(spacing);
    VolumeDataSetHelper::PositionList centre;
    // The centre is parsed from text with the backslash that DICOM puts between values.
    centre.FromString("0\\0\\0", "\\");
    data.SetImagePosition(centre);
    // With 100 slices the middle lies between slices 49 and 50, so slice n is at (n - 49.5) * 0.3:
    // -14.85 for 0, 0.15 for 50 and 14.85 for 99.
    const struct {
        unsigned slice;
        double z;
    } cases[] = {{0, -14.85}, {99, 14.85}, {50, 0.15}};
    for (const auto& c : cases) {
        ImageDataRow* row = nullptr;
        ASSERT_TRUE(data.CreateFrameRow(row, c.slice));
        const auto& position = dynamic_cast<CtImageDataRow&>(*row).m_ImagePositionPatient;
        EXPECT_NEAR(position.GetValue(PositionCoordinates::Enum(2)).GetValue(), c.z, 1e-9) << c.slice;
        // Across the slice the same rule gives (0 - 1.5) * 0.3 = -0.45 for the first of four
        // columns, the same for every slice: positions are those of the first voxel's centre, not
        // of its outer edge.
        EXPECT_NEAR(position.GetValue(PositionCoordinates::Enum(0)).GetValue(), -0.45, 1e-9) << c.slice;
    }
}

TEST(DerivedVolumeDataSet, ScalesCaptureIconsIntoThreeHundredSquare) {
    // The longer side becomes 300 and the other follows in proportion, for small images as well:
    // 100 x 50 grows to 300 x 150. The last case shows the rounding: 300 * 300 / 301 is 299.003,
    // stored as 299.
    const struct {
        int width, height, iconWidth, iconHeight;
    } cases[] = {{600, 200, 300, 100}, {200, 600, 100, 300}, {100, 50, 300, 150}, {301, 300, 300, 299}};
    for (const auto& c : cases) {
        NxImage image;
        ASSERT_TRUE(image.Create(NxBuffer2DInfo(c.width, c.height, 1, 8, true)));
        // A single value over the whole image stays the same under any averaging, so the icon's
        // samples can be checked exactly, whatever filter scales them.
        image.Fill(200);
        VolumeDataSet data(SOPClass::SecondaryCaptureImageStorage);
        ASSERT_TRUE(data.SetImages({&image}));
        ASSERT_EQ(data.GetIcons().size(), 1u);
        const VolumeDataSet::Icon& icon = data.GetIcons()[0];
        EXPECT_EQ(icon.width, c.iconWidth) << c.width << "x" << c.height;
        EXPECT_EQ(icon.height, c.iconHeight) << c.width << "x" << c.height;
        // One byte count per pixel with no row padding; it is asserted first because the samples
        // are indexed below.
        ASSERT_EQ(icon.grey.size(), std::size_t(c.iconWidth) * c.iconHeight);
        EXPECT_EQ(icon.grey[0], 200);
        EXPECT_EQ(icon.grey[icon.grey.size() / 2], 200);
    }
}

// Reads frames through the image row of a data set that has not been written anywhere, so the
// pixel record has to lead to the volume or the images it was given.
TEST(DerivedVolumeDataSet, ItsFramesReadInMemoryBeforeAnySave) {
    // A CT volume: each slice a frame of the volume's image record.
    TestVolume volume(6, 4, 3);
    VolumeDataSet ct(SOPClass::CTImageStorage);
    ASSERT_TRUE(ct.SetVolume(volume.buffer));
    ImageDataRow* image = nullptr;
    ASSERT_TRUE(ct.GetImageRow(image, -1));
    // The third argument of LoadFrame is the frame's index from zero, which for a volume is the
    // slice.
    for (unsigned z = 0; z < 3; ++z) {
        NxImage frame;
        ASSERT_TRUE(DicomImageLoader::LoadFrame(image->m_ImagePixel, frame, z)) << z;
        ASSERT_EQ(frame.width, 6);
        std::string rows;
        // Rows are gathered one at a time because the image may keep more bytes per row than the
        // 12 that six samples take. SliceBytes has no such gaps, so comparing the block as a whole
        // would go wrong.
        for (int y = 0; y < 4; ++y)
            rows.append(reinterpret_cast<const char*>(frame.GetPlane(0) + y * frame.GetPitch()), 6 * 2);
        EXPECT_EQ(rows, volume.SliceBytes(int(z)));
    }
    // A capture of colour images: each image a frame of the capture's record.
    NxImage first, second;
    ASSERT_TRUE(first.Create(NxBuffer2DInfo(5, 3, 3, 8, true)));
    ASSERT_TRUE(second.Create(NxBuffer2DInfo(5, 3, 3, 8, true)));
    // The two images get different values so that reading frame 1 proves the index was honoured:
    // 40 would mean that the first image came back.
    first.Fill(40);
    second.Fill(210);
    VolumeDataSet sc(SOPClass::SecondaryCaptureImageStorage);
    ASSERT_TRUE(sc.SetImages({&first, &second}));
    ASSERT_TRUE(sc.GetImageRow(image, -1));
    NxImage read;
    ASSERT_TRUE(DicomImageLoader::LoadFrame(image->m_ImagePixel, read, 1));
    EXPECT_EQ(read.channels, 3u);
    EXPECT_TRUE(read.IsFilledWith(210));
    // Two images give the frames 0 and 1; index 2 is just past the end and must be refused.
    EXPECT_FALSE(DicomImageLoader::LoadFrame(image->m_ImagePixel, read, 2));
}

TEST(DerivedVolumeDataSet, RefusesPerFrameValuesOfAnotherCount) {
    TestVolume volume(4, 4, 3);
    VolumeDataSet data(SOPClass::CTImageStorage);
    // The volume comes first because its three slices are the count that each list below is
    // measured against.
    ASSERT_TRUE(data.SetVolume(volume.buffer));
    // Too few and too many entries are both refused, even a single one that might have been meant
    // for every frame. The last call shows that the refusals leave the data set able to take a
    // list of the right length.
    EXPECT_FALSE(data.SetPositions({{0, 0, 0}, {0, 0, 1}}));
    EXPECT_FALSE(data.SetOrientations({{1, 0, 0, 0, 1, 0}}));
    EXPECT_FALSE(data.SetInstanceNumbers({1, 2, 3, 4}));
    EXPECT_FALSE(data.SetLateralities({"R"}));
    EXPECT_TRUE(data.SetPositions({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}));
}

TEST_F(VolumeWriter, ExportsACtVolumeAsNumberedFilesWithTheirProgress) {
    TestVolume volume(8, 6, 3);
    // Created before the export so that the messages sent during it are recorded; Take hands them
    // over afterwards.
    RecordingChannel channel;
    DerivedVolumeRequest request = Request(2, dir.File("vol.dcm"));
    // The z values 3, 4 and 5 differ from slice to slice, so the files read back show that each
    // got its own place.
    request.positions = {{1, 2, 3}, {1, 2, 4}, {1, 2, 5}};
    // The row direction is oblique, 0.8 towards the patient's left and 0.6 towards the back, and
    // the column runs to the feet. The orientation text names only the larger part of each, which
    // gives the L\F expected below.
    request.orientations = std::vector<std::array<double, 6>>(3, {0.8, 0.6, 0, 0, 0, -1});
    const std::string saved = DCMWriter::ExportVolume(volume.buffer, request);
    EXPECT_EQ(saved, dir.File("vol.dcm"));
    const std::vector<RecordingChannel::Entry> messages = channel.Take();
    // One message at 0.1 opens the export, then one comes before each file with the share already
    // done, 0, 1/3 and 2/3. An empty text with -1 closes it; there is no message at 1.
    const std::vector<std::pair<std::string, double>> expected = {
        {"Saving DICOM files", 0.1}, {"Saving DICOM files", 0.0}, {"Saving DICOM files", 1.0 / 3},
        {"Saving DICOM files", 2.0 / 3}, {"", -1.0}};
    ASSERT_EQ(messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(messages[i].text, expected[i].first) << i;
        EXPECT_NEAR(messages[i].progress, expected[i].second, 1e-12) << i;
        EXPECT_FALSE(messages[i].queued) << i;
    }
    // The names and the messages are checked before this point, so they are tested even on a
    // machine without pydicom. A failure found by then still counts as a failure.
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    // The first file keeps the name asked for. Later ones get their number, starting at 1, between
    // the stem and the extension.
    const std::vector<std::string> names = {"vol.dcm", "vol1.dcm", "vol2.dcm"};
    std::string firstUid;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::vector<std::string> values = ReadWithPydicom(
            dir.File(names[i]), {"d.SOPInstanceUID", "d.InstanceNumber", "'\\\\'.join(d.ImageType)", "d.PatientName",
                                 "d.ImagePositionPatient[2]", "'\\\\'.join(d.PatientOrientation)",
                                 "d.SeriesDescription", "d.file_meta.TransferSyntaxUID"});
        ASSERT_EQ(values.size(), 8u) << names[i];
        // The UID's last part is the slice number from one, so it runs one ahead of the number in
        // the file name: vol1.dcm ends in .2 and is instance 2.
        const std::string suffix = "." + std::to_string(i + 1);
        EXPECT_EQ(values[0].substr(values[0].size() - suffix.size()), suffix) << names[i];
        // Two characters are cut off, the ".1" of the first file. What is left is the stem that
        // the other files must share, each with its own ending.
        if (i == 0)
            firstUid = values[0].substr(0, values[0].size() - 2);
        EXPECT_EQ(values[0], firstUid + suffix);
        EXPECT_EQ(values[1], std::to_string(i + 1));
        // The CT IOD keeps three values of the four the writer sets.
        EXPECT_EQ(values[2], "DERIVED\\PRIMARY\\AXIAL");
        EXPECT_EQ(values[3], "Doe^Jane");
        EXPECT_EQ(std::stod(values[4]), 3.0 + i);
        EXPECT_EQ(values[5], "L\\F");
        EXPECT_EQ(values[6], "Reformat");
        // The UID of JPEG Lossless, first-order prediction: the pixel data is compressed without
        // loss.
        EXPECT_EQ(values[7], "1.2.840.10008.1.2.4.70");
    }
}

TEST_F(VolumeWriter, ExportedFilesPassTheIodCheckAndDecodeToTheVoxels) {
    // All three tools are needed for the comparison, so the test is skipped as a whole when one is
    // missing.
    if (!OrvaneTest::HaveTool("dciodvfy") || !OrvaneTest::HaveTool("dcmdjpeg") || PydicomPython().empty())
        GTEST_SKIP() << "dciodvfy, dcmdjpeg or pydicom is missing";
    TestVolume volume(8, 6, 3);
    const struct {
        const char* name;
        int sopClassChoice;
        std::vector<std::string> files;
    } cases[] = {{"ct", 2, {"ct.dcm", "ct1.dcm", "ct2.dcm"}}, {"x3d", 0, {"x3d.dcm"}}};
    for (const auto& c : cases) {
        DerivedVolumeRequest request = Request(c.sopClassChoice, dir.File(std::string(c.name) + ".dcm"));
        // The geometry a reformat gives its slices.
        request.orientations = std::vector<std::array<double, 6>>(3, {1, 0, 0, 0, 1, 0});
        // The steps of 0.3 agree with the slice spacing that Request sets, so position and spacing
        // in the files do not contradict each other.
        request.positions = {{0, 0, 0}, {0, 0, 0.3}, {0, 0, 0.6}};
        const std::string saved = DCMWriter::ExportVolume(volume.buffer, request);
        ASSERT_EQ(saved, dir.File(c.files[0])) << c.name;
        std::string decoded;
        // The decoded files are joined in the order of their names. One multi-frame file and three
        // single-frame files must give the same 288 bytes, so both cases share one expected text
        // built from the slices.
        for (const std::string& name : c.files) {
            EXPECT_EQ(DciodvfyErrors(dir.File(name)), "") << name;
            decoded += DecodedByDcmtk(dir.File(name), dir.File("native.dcm"));
        }
        std::string expected;
        for (int z = 0; z < volume.depth; ++z)
            expected += volume.SliceBytes(z);
        EXPECT_EQ(decoded, Hex(expected)) << c.name;
    }
}

// The series states a side only where the body part may be a paired structure and no image states
// it; a frame of an X-ray 3D volume always states one, unknown when the source has none.
TEST_F(VolumeWriter, EveryOutputOfALoadedSeriesPassesTheIodCheckWithOrWithoutASide) {
    if (!OrvaneTest::HaveTool("dciodvfy") || PydicomPython().empty())
        GTEST_SKIP() << "dciodvfy or pydicom is missing";
    struct Case {
        const char* name;
        const char* bodyPart;
        const char* side;
        // The series' Laterality of the CT slices and of captures without sides of their own ("-"
        // for none), and the X-ray 3D volume's frame laterality.
        const char* ctSide;
        const char* captureSide;
        const char* frameSide;
    };
    // An empty string means that the attribute is there without a value, "-" that it is missing
    // altogether. Head and jaw are not paired, so their series states no side even when the source
    // gave R, while the X-ray 3D frame still carries that R. With no body part known the structure
    // may be paired, and the attribute stays.
    const Case cases[] = {
        {"no body part, no side", "", "", "", "", "U"}, {"head", "HEAD", "", "-", "-", "U"},
        {"jaw with a side", "JAW", "R", "-", "-", "R"}, {"joint with a side", "TMJ", "L", "L", "", "L"},
        {"side alone", "", "R", "R", "", "R"},
    };
    TestVolume volume(8, 6, 3);
    NxImage image;
    ASSERT_TRUE(image.Create(NxBuffer2DInfo(64, 48, 1, 8, true)));
    image.Fill(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir.File(c.name);
        std::filesystem::create_directories(folder);
        const std::string loaded = WriteSourceSeries(folder, c.bodyPart, c.side);
        ASSERT_FALSE(loaded.empty());
        // Captures the case, its folder and its loaded source by reference, so it is only good
        // within this turn of the loop.
        const auto request = [&](int sopClassChoice, const std::string& name) {
            DerivedVolumeRequest r = Request(sopClassChoice, folder + "/" + name);
            r.sourceFile = loaded;
            // No side of their own: the frames take the source's.
            r.frameLateralities = {0, 0, 0};
            r.orientations = std::vector<std::array<double, 6>>(3, {1, 0, 0, 0, 1, 0});
            r.positions = {{0, 0, 0}, {0, 0, 0.3}, {0, 0, 0.6}};
            return r;
        };
        ASSERT_EQ(DCMWriter::ExportVolume(volume.buffer, request(2, "ct.dcm")), folder + "/ct.dcm");
        ASSERT_EQ(DCMWriter::ExportVolume(volume.buffer, request(0, "x3d.dcm")), folder + "/x3d.dcm");
        // Captures are made twice from the same source, first without sides and then with one per
        // image, to see the series' side give way to the images' own.
        for (const bool sides : {false, true}) {
            DerivedItem item;
            item.request = request(1, "");
            // The code 1 stands for right, 2 for left and 0 for no known side. An empty list says
            // nothing about sides at all, which is not the same as a list of zeros.
            item.request.frameLateralities = sides ? std::vector<int>{1, 0} : std::vector<int>{};
            // The shared request holds three entries per list for the volume's slices, while the
            // item has two images; the per-frame lists have to go.
            item.request.orientations.clear();
            item.request.positions.clear();
            item.images = {&image, &image};
            ASSERT_TRUE(DCMWriter::WriteSnapshotItem(item, "", {}));
            const std::string name = folder + (sides ? "/sided.dcm" : "/capture.dcm");
            // The item holds the data set that WriteSnapshotItem made, so it has to live until the
            // save has returned.
            ASSERT_EQ(DCMWriter::SaveVolumeAsDicom(item.dataSet.get(), name), name);
        }
        for (const char* name : {"ct.dcm", "ct1.dcm", "ct2.dcm", "x3d.dcm", "capture.dcm", "capture1.dcm",
                                 "sided.dcm", "sided1.dcm"})
            EXPECT_EQ(DciodvfyErrors(folder + "/" + name), "") << name;
        // The fallback "-" is what tells a missing attribute from an empty one, which would
        // otherwise both print as nothing.
        const std::string seriesSide = "d.get('Laterality', '-')";
        // The last slice is read, not the first, so that the series' side is seen to reach the
        // later files too.
        EXPECT_EQ(ReadWithPydicom(folder + "/ct2.dcm", {seriesSide}), std::vector<std::string>{c.ctSide});
        EXPECT_EQ(ReadWithPydicom(folder + "/capture1.dcm", {seriesSide}),
                  std::vector<std::string>{c.captureSide});
        // Once an image states a side the series must not, so Laterality is missing here in every
        // case, even where the source gave one.
        EXPECT_EQ(ReadWithPydicom(folder + "/sided.dcm", {seriesSide, "d.ImageLaterality"}),
                  (std::vector<std::string>{"-", "R"}));
        EXPECT_EQ(
            ReadWithPydicom(folder + "/x3d.dcm",
                            {"d.SharedFunctionalGroupsSequence[0].FrameAnatomySequence[0].FrameLaterality"}),
            std::vector<std::string>{c.frameSide});
    }
}

// An X-ray 3D series whose frames lie on two sides (the slices of both joints) states each frame's side
// in the frame anatomy of the frame's own group, with the joint's region, and no frame anatomy in the
// shared groups, which dciodvfy accepts; one whose frames lie on one side states it in the shared groups
// alone, as before.
TEST_F(VolumeWriter, AnXRay3DSeriesOfTwoSidesStatesEachFramesSideInItsOwnFrameAnatomy) {
    if (!OrvaneTest::HaveTool("dciodvfy") || PydicomPython().empty())
        GTEST_SKIP() << "dciodvfy or pydicom is missing";
    // For mixed sides the shared group shows "-" and each frame its own anatomy; for equal sides
    // it is the reverse. The anatomy must appear in one of the two places and not in both.
    const struct {
        const char* name;
        std::vector<int> sides;
        const char* shared;
        const char* frames;
    } cases[] = {
        {"both joints", {1, 1, 2}, "-", "R T-15290,R T-15290,L T-15290"},
        {"one joint", {2, 2, 2}, "L T-15290", "-,-,-"},
    };
    TestVolume volume(8, 6, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DerivedVolumeRequest request = Request(0, dir.File(std::string(c.name) + ".dcm"));
        // Selects the jaw joint, which shows below as region code T-15290.
        request.regionKind = 3;
        request.frameLateralities = c.sides;
        request.orientations = std::vector<std::array<double, 6>>(3, {0, 1, 0, 0, 0, -1});
        // Patient x grows towards the left, so -10 and -9 lie on the right side and 10 on the
        // left, in line with the sides 1, 1, 2 of the first case.
        request.positions = {{-10, 0, 0}, {-9, 0, 0}, {10, 0, 0}};
        const std::string saved = DCMWriter::ExportVolume(volume.buffer, request);
        ASSERT_EQ(saved, request.targetPath);
        EXPECT_EQ(DciodvfyErrors(saved), "");
        // A frame anatomy item as "side region", "-" where there is none.
        const std::string anatomy = "(lambda g: g.FrameAnatomySequence[0].FrameLaterality + ' ' + "
                                    "g.FrameAnatomySequence[0].AnatomicRegionSequence[0].CodeValue if "
                                    "'FrameAnatomySequence' in g else '-')";
        // Two lines come back: the shared group's anatomy, and the frames' anatomies joined with
        // commas in frame order.
        EXPECT_EQ(ReadWithPydicom(
                      saved, {anatomy + "(d.SharedFunctionalGroupsSequence[0])",
                              "','.join(" + anatomy + "(g) for g in d.PerFrameFunctionalGroupsSequence)"}),
                  (std::vector<std::string>{c.shared, c.frames}));
    }
}

// A scanner's CT names its device's serial number in its equipment and its body part alone, and leaves
// its rescale's type (Hounsfield units) unsaid: the X-ray 3D volume made of it keeps the serial number,
// takes its anatomic region from the body part and states the type, as the IOD asks. What a source
// does not give stays missing, and only that.
TEST_F(VolumeWriter, AnXRay3DExportOfAScannersCtLacksNoneOfTheAttributesItMustHave) {
    if (!OrvaneTest::HaveTool("dciodvfy") || PydicomPython().empty())
        GTEST_SKIP() << "dciodvfy or pydicom is missing";
    // The identity the viewer gives its exports: the equipment's software history names it.
    DCMWriter::SetApplicationIdentity({"Velo", "3.1.0.7", 22, 12, 2014});
    // The errors column is the exact text expected. The third source gives neither serial number
    // nor body part and must lead to just these two messages, so a further missing attribute would
    // fail the test.
    const struct {
        const char* name;
        std::vector<std::string> source;
        const char* regionCode;
        const char* errors;
    } cases[] = {
        {"head", {"--serial", "SN-7", "--body-part", "HEAD"}, "T-D1100", ""},
        {"jaw", {"--serial", "SN-7", "--body-part", "JAW"}, "T-D1213", ""},
        {"neither",
         {},
         "-",
         "Error - Missing attribute Type 1 Required Element=<DeviceSerialNumber> "
         "Module=<EnhancedGeneralEquipment>\n"
         "Error - Missing attribute Type 1 Required Element=<AnatomicRegionSequence> "
         "Module=<GeneralAnatomyMandatoryMacro>\n"},
    };
    TestVolume volume(8, 6, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own source series in a folder of its own. Its first file then
        // replaces the fixture's source in the request.
        const std::vector<std::string> ct = MakeVolumeFixture(dir.File(c.name), c.source);
        ASSERT_FALSE(ct.empty());
        DerivedVolumeRequest request = Request(0, dir.File(std::string(c.name) + ".dcm"));
        request.sourceFile = ct.front();
        request.orientations = std::vector<std::array<double, 6>>(4, {1, 0, 0, 0, 1, 0});
        request.positions = {{0, 0, 0}, {0, 0, 0.3}, {0, 0, 0.6}, {0, 0, 0.9}};
        const std::string saved = DCMWriter::ExportVolume(volume.buffer, request);
        ASSERT_EQ(saved, request.targetPath);
        EXPECT_EQ(DciodvfyErrors(saved), c.errors);
        const std::string shared = "d.SharedFunctionalGroupsSequence[0].";
        // Missing values are turned into "-" inside the expressions. Without that, reading an
        // absent region sequence would raise and end the script before its other lines are
        // printed. The rescale type is expected as HU in each case, including the source that was
        // given no options.
        EXPECT_EQ(ReadWithPydicom(saved, {"d.get('DeviceSerialNumber', '-')",
                                          "(lambda s: s[0].CodeValue if s else '-')(" + shared +
                                              "FrameAnatomySequence[0].get('AnatomicRegionSequence'))",
                                          shared + "PixelValueTransformationSequence[0].RescaleType"}),
                  (std::vector<std::string>{c.source.empty() ? "-" : "SN-7", c.regionCode, "HU"}));
    }
}

TEST_F(VolumeWriter, ExportsAnXRay3DVolumeAsOneMultiFrameFile) {
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    TestVolume volume(8, 6, 4);
    DCMWriter::SetApplicationIdentity({"Velo", "3.1.0.7", 22, 12, 2014});
    DerivedVolumeRequest request = Request(0, dir.File("x3d.dcm"));
    request.regionKind = 3;
    request.modifierKind = 1;
    const std::string saved = DCMWriter::ExportVolume(volume.buffer, request);
    ASSERT_EQ(saved, dir.File("x3d.dcm"));
    // Nothing may be written under the next numbered name: the four slices are frames of the one
    // file.
    EXPECT_FALSE(OrvaneTest::FileExists(dir.File("x3d1.dcm")));
    // The software history is read from its end because the writer's entry comes after those
    // already there.
    const std::vector<std::string> values = ReadWithPydicom(
        saved, {"d.SOPClassUID", "d.NumberOfFrames", "d.Modality", "d.SeriesNumber", "'\\\\'.join(d.ImageType)",
                "d.SoftwareVersions[-1]", "d.BodyPartExamined", "d.VolumetricProperties",
                "d.VolumeBasedCalculationTechnique", "d.PatientID",
                "d.SharedFunctionalGroupsSequence[0].PixelMeasuresSequence[0].SliceThickness"});
    ASSERT_EQ(values.size(), 11u);
    EXPECT_EQ(values[0], "1.2.840.10008.5.1.4.1.1.13.1.2");
    EXPECT_EQ(values[1], "4");
    EXPECT_EQ(values[2], "DX");
    EXPECT_EQ(values[3], "1");
    EXPECT_EQ(values[4], "DERIVED\\PRIMARY\\PARALLEL\\RESAMPLED\\AXIAL");
    EXPECT_EQ(values[5], "Velo##3.1.0.7##22/12/2014##W32");
    EXPECT_EQ(values[6], "TMJ");
    EXPECT_EQ(values[7], "VOLUME");
    EXPECT_EQ(values[8], "MPR");
    EXPECT_EQ(values[9], "P46");
    EXPECT_EQ(values[10], "0.3");
}

// A volume exported with the places its slices lie at (as a reformat gives them: from its first slice
// along its normal) is read back where it lay, its voxels in their slices: as one X-ray 3D file and as
// a CT series, from a volume read from a file whose frames run from the last place to the first.
TEST_F(VolumeWriter, AnExportedVolumeIsReadBackWhereItLay) {
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    // The tilt and the uneven origin keep the slice normal off the patient's axes, so a mistake in
    // sign or axis order would move the volume read back.
    const std::vector<std::string> slices = {"--slices", "8",     "--unsigned", "--bits", "12", "--tilt",
                                             "30",       "--origin", "-51.1", "-51.1",    "-39.9"};
    std::vector<std::string> frames = slices;
    // The same slices again as frames of one file, stored from the last place to the first. The
    // reader has to order them by place, which the position check below confirms.
    frames.insert(frames.end(), {"--multiframe", "--reverse-frames"});
    const std::vector<std::string> file = MakeVolumeFixture(dir.File("last place first"), frames);
    const std::vector<std::string> series = MakeVolumeFixture(dir.File("series"), slices);
    ASSERT_EQ(file.size(), 1u);
    ASSERT_EQ(series.size(), 8u);
    RecordingObject loaded;
    VeloCore::DCMReader reader;
    // The object receives description and voxels from the reader. Both are the reference for
    // everything below, hence the fatal assertion.
    ASSERT_TRUE(reader.Load(&loaded, file));
    const VeloVolumeDescription& d = loaded.description;
    ASSERT_NEAR(d.position[2], -39.9, 1e-9) << "the lowest frame's place";
    const RecordingObject::Allocation& size = loaded.allocation;
    // The buffer is laid over the loaded voxels, 12 bits as the fixture was asked for, with tight
    // rows of two bytes per sample. The loaded object has to stay alive and unchanged while
    // exports use it.
    NxBuffer3D buffer(size.width, size.height, size.depth, 12, true, true);
    buffer.rowPitch = size.width * 2;
    buffer.SetData(loaded.voxels.data());
    const double* o = d.orientation;
    // The cross product of row direction o[0..2] and column direction o[3..5], which points from
    // slice to slice. For an untilted volume, 1,0,0 and 0,1,0, it gives 0,0,1.
    const std::array<double, 3> normal = {o[1] * o[5] - o[2] * o[4], o[2] * o[3] - o[0] * o[5],
                                          o[0] * o[4] - o[1] * o[3]};
    // Both cases export the same loaded voxels; what differs is the class written and the source
    // whose header is used, the multi-frame file for the one and the slice series for the other.
    const struct {
        const char* name;
        int sopClassChoice;
        std::string source;
        std::vector<std::string> files;
    } cases[] = {{"x3d", 0, file.front(), {"x3d.dcm"}},
                 {"ct", 2, series.front(), {"ct.dcm", "ct1.dcm", "ct2.dcm", "ct3.dcm", "ct4.dcm", "ct5.dcm",
                                            "ct6.dcm", "ct7.dcm"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DerivedVolumeRequest request = Request(c.sopClassChoice, dir.File(c.files.front()));
        request.sourceFile = c.source;
        for (int z = 0; z < size.depth; ++z) {
            // Slice z lies z slice thicknesses along the normal from the first. The thickness
            // serves as the distance between slices here, so the volume must have no gaps or
            // overlaps.
            request.positions.push_back({d.position[0] + z * d.sliceThickness * normal[0],
                                         d.position[1] + z * d.sliceThickness * normal[1],
                                         d.position[2] + z * d.sliceThickness * normal[2]});
            request.orientations.push_back({o[0], o[1], o[2], o[3], o[4], o[5]});
        }
        ASSERT_EQ(DCMWriter::ExportVolume(buffer, request), request.targetPath);
        std::vector<std::string> written;
        for (const std::string& name : c.files)
            written.push_back(dir.File(name));
        // A new object and a new reader for each case, so that nothing from the first load can
        // stand in for data missing in the file.
        RecordingObject again;
        VeloCore::DCMReader rereader;
        ASSERT_TRUE(rereader.Load(&again, written)) << "status " << rereader.GetStatus();
        // The compression is lossless and the order of the slices must survive, so the voxels are
        // compared exactly.
        EXPECT_EQ(again.voxels, loaded.voxels);
        const VeloVolumeDescription& e = again.description;
        // Positions pass through decimal text in the file, whose length DICOM limits, so a small
        // difference is allowed for them and for the directions.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(e.position[i], d.position[i], 1e-5) << "origin " << i;
        // Asserted first, since the direction values mean nothing unless the reader marks them as
        // valid.
        ASSERT_TRUE(e.orientationValid);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(e.orientation[i], d.orientation[i], 1e-6) << "direction " << i;
        EXPECT_DOUBLE_EQ(e.sliceThickness, d.sliceThickness);
        EXPECT_DOUBLE_EQ(e.rowSpacing, d.rowSpacing);
        EXPECT_DOUBLE_EQ(e.columnSpacing, d.columnSpacing);
    }
}

TEST_F(VolumeWriter, ExportedVolumesKeepTheScanDescriptionOfTheirSource) {
    UIDDataType sourceSeries;
    ASSERT_TRUE(VolumeDataSetHelper::ReadSeriesInstanceUid(source, sourceSeries));
    TestVolume volume(8, 6, 2);
    // A CT keeps the source's orientation; an X-ray 3D volume takes the one its request selects.
    const struct {
        const char* name;
        int sopClassChoice, sourceKind, sourceSubKind;
        int orientation;
    } cases[] = {{"ct", 2, 7, 4, 1}, {"x3d-lingual-feet", 0, 7, 4, 4}, {"x3d-bucco-head", 0, 6, 5, 1},
                 {"x3d-unknown", 0, 0, 0, 0}};
    for (const auto& c : cases) {
        DerivedVolumeRequest request = Request(c.sopClassChoice, dir.File(std::string(c.name) + ".dcm"));
        request.sourceKind = c.sourceKind;
        request.sourceSubKind = c.sourceSubKind;
        const std::string saved = DCMWriter::ExportVolume(volume.buffer, request);
        ASSERT_EQ(saved, dir.File(std::string(c.name) + ".dcm")) << c.name;
        MeshAcquisitionInformation scan;
        ASSERT_TRUE(ReadScanDescription(saved, scan)) << c.name;
        // The reference is checked for a value before it is read; it must name the series of the
        // source, not the new one.
        ASSERT_FALSE(scan.GetReferencedSeriesUID().IsNull()) << c.name;
        EXPECT_EQ(scan.GetReferencedSeriesUID().GetValue(), sourceSeries.GetValue()) << c.name;
        // These three come from the source and are the same for each class and each requested
        // orientation.
        EXPECT_EQ(scan.GetScanObject(), 1) << c.name;
        EXPECT_EQ(scan.GetScanMode(), 2) << c.name;
        EXPECT_EQ(scan.GetVolumesToStitch(), 2) << c.name;
        EXPECT_EQ(scan.GetOrientation(), c.orientation) << c.name;
    }
}

TEST_F(VolumeWriter, ABusyOrUnreadableSourceIsRefused) {
    DCMWriter writer;
    // A writer takes one request. The second Init is refused even though the request is the same
    // and the source is readable.
    EXPECT_TRUE(writer.Init(Request(2, "")));
    EXPECT_FALSE(writer.Init(Request(2, "")));
    DCMWriter unreadable;
    DerivedVolumeRequest request = Request(2, "");
    request.sourceFile = dir.File("missing.dcm");
    EXPECT_FALSE(unreadable.Init(request));
    DCMWriter empty;
    // Filling without a successful Init before it has nothing to fill and must fail rather than
    // create a data set.
    EXPECT_FALSE(empty.FillFromSource(request, "", "", {}));
}

// The header kept as the volume opened serves its derived data once the source file is gone (a snapshot
// of the open volume): the same patient and study as from the file itself. A request naming another
// file reads that file; a header that cannot be kept leaves none, and the gone file is refused again.
TEST_F(VolumeWriter, TheKeptHeaderOfTheOpenVolumeServesItsDerivedDataOnceItsFileIsGone) {
    NxImage slice;
    ASSERT_TRUE(slice.Create(NxBuffer2DInfo(60, 40, 1, 12, true)));
    slice.Fill(300);
    // Makes a capture from the request and hands out the patient ID and study UID it carries. The
    // two outputs are written only on success, and copied as text because the rows go away with
    // the item.
    const auto identity = [&slice](const DerivedVolumeRequest& request, std::string& patientId, std::string& studyUid) {
        DerivedItem item;
        item.request = request;
        item.images = {&slice};
        if (!DCMWriter::WriteSnapshotItem(item, "", {}))
            return false;
        PatientDataRow* patient = nullptr;
        StudyDataRow* study = nullptr;
        if (!item.dataSet->GetPatientRow(patient) || !item.dataSet->GetStudyRow(study))
            return false;
        patientId = patient->m_PatientID.ToString();
        studyUid = study->m_StudyInstanceUID.ToString();
        return true;
    };
    std::string patientId, studyUid;
    // Taken while the file is still there and before any header is kept, so it shows what the file
    // itself gives.
    ASSERT_TRUE(identity(Request(1, ""), patientId, studyUid));
    ASSERT_FALSE(patientId.empty());

    ASSERT_TRUE(DCMWriter::KeepSourceHeader(source));
    const std::string aside = dir.File("aside.dcm");
    // Moved and not deleted, so that the source is gone under its own path but can be put back at
    // the end.
    std::filesystem::rename(source, aside);
    std::string keptPatient, keptStudy;
    EXPECT_TRUE(identity(Request(1, ""), keptPatient, keptStudy)) << "the kept header did not serve";
    EXPECT_EQ(keptPatient, patientId);
    EXPECT_EQ(keptStudy, studyUid);
    // The kept header belongs to one path. Serving it for any missing file would put one patient's
    // identity on another's data.
    DerivedVolumeRequest other = Request(1, "");
    other.sourceFile = dir.File("missing.dcm");
    EXPECT_FALSE(identity(other, keptPatient, keptStudy)) << "another file taken for the kept one";

    // A failed keep also drops the header kept before. The source is still moved aside, so the
    // next call can only succeed if the old header survived. It also leaves no kept header behind
    // for later tests.
    EXPECT_FALSE(DCMWriter::KeepSourceHeader(dir.File("missing.dcm")));
    EXPECT_FALSE(identity(Request(1, ""), keptPatient, keptStudy)) << "a header kept after a failed keep";
    std::filesystem::rename(aside, source);
}

TEST_F(VolumeWriter, PerFrameSavesNeedADotOrNameTheFileAfterItsUid) {
    TestVolume volume(8, 6, 2);
    // The number of a second file goes before the dot, so a name without one cannot be used for
    // several files. The export answers with an empty string and leaves neither name on disk.
    EXPECT_EQ(DCMWriter::ExportVolume(volume.buffer, Request(2, dir.File("nodot"))), "");
    EXPECT_FALSE(OrvaneTest::FileExists(dir.File("nodot1")));
    EXPECT_FALSE(OrvaneTest::FileExists(dir.File("nodot")));

    OrvaneTest::ScopedTempDir folder;
    DCMWriter writer;
    // The order of a manual export: Init opens the source, SetVolume gives the frames,
    // FillFromSource copies the header, and Save writes.
    ASSERT_TRUE(writer.Init(Request(2, folder.Path())));
    ASSERT_TRUE(writer.SetVolume(volume.buffer));
    ASSERT_TRUE(writer.FillFromSource(Request(2, folder.Path()), "", "", {}));
    const std::string uid = writer.GetDataSet()->GetSopInstanceUid();
    // A folder as target takes the data set's instance UID as the file's stem. Two slices give
    // uid.dcm and uid1.dcm, and uid2.dcm must not exist.
    EXPECT_EQ(writer.Save(folder.Path()), folder.File(uid + ".dcm"));
    EXPECT_TRUE(OrvaneTest::FileExists(folder.File(uid + "1.dcm")));
    EXPECT_FALSE(OrvaneTest::FileExists(folder.File(uid + "2.dcm")));
}

TEST_F(VolumeWriter, CreatesLocalizersFirstAndReferencesThem) {
    NxImage slice, localizer;
    ASSERT_TRUE(slice.Create(NxBuffer2DInfo(60, 40, 1, 12, true)));
    slice.Fill(300);
    ASSERT_TRUE(localizer.Create(NxBuffer2DInfo(30, 30, 3, 8, true)));
    localizer.Fill(90);
    std::vector<DerivedItem> items(3);
    for (int i = 0; i < 3; ++i) {
        // The identifiers are 10, 11 and 12, and the localizer is the middle one. The first item
        // therefore refers to something that stands after it in the list, so following the list
        // order would find no UID to refer to.
        items[i].identifier = 10 + i;
        items[i].request = Request(1, "");
        items[i].images = {&slice, &slice};
    }
    items[1].request.localizer = true;
    // One image only, so this item gets one frame reference where the others get two.
    items[1].images = {&localizer};
    items[0].localizers = {11};
    items[2].localizers = {11};
    const std::string related = DCMWriter::GenerateSeriesUID();
    ASSERT_TRUE(DCMWriter::CreateDataSets(items, related));
    const std::string localizerUid = items[1].dataSet->GetSopInstanceUid();
    // Both neighbours are checked, the one before the localizer in the list and the one after it.
    for (int i : {0, 2}) {
        ImageDataRow* image = nullptr;
        ASSERT_TRUE(items[i].dataSet->GetImageRow(image, -1));
        ASSERT_EQ(image->m_ReferencedImageSequence.Count(), 1u) << i;
        const ImageReferenceDataType& reference = image->m_ReferencedImageSequence[0];
        EXPECT_EQ(reference.m_SOPInstanceUID.GetValue(), localizerUid) << i;
        EXPECT_EQ(reference.m_Purpose.GetEnum(), PurposeOfReference::Localizer) << i;
        const std::string uid = items[i].dataSet->GetSopInstanceUid();
        // Frame names are the instance UID with a frame number from zero, unlike the UIDs of
        // per-slice files, whose numbers start at one.
        EXPECT_EQ(items[i].frameReferences, (std::vector<std::string>{uid + ".0", uid + ".1"}));
        SeriesDataRow* series = nullptr;
        ASSERT_TRUE(items[i].dataSet->GetSeriesRow(series));
        EXPECT_EQ(series->m_RelatedSeriesSequence[0].m_SeriesInstanceUID.GetValue(), related);
        EXPECT_EQ(series->m_Modality.ToString(), "DX");
    }
    EXPECT_EQ(items[1].frameReferences, std::vector<std::string>{localizerUid + ".0"});

    // A localizer nobody made stops the list: the items after it stay empty.
    std::vector<DerivedItem> broken(2);
    for (auto& item : broken) {
        item.request = Request(1, "");
        item.images = {&slice};
        item.localizers = {99};
    }
    EXPECT_FALSE(DCMWriter::CreateDataSets(broken, ""));
    EXPECT_FALSE(broken[0].dataSet);
    EXPECT_FALSE(broken[1].dataSet);
    // An empty list counts as a failure, not as a list done without work.
    std::vector<DerivedItem> none;
    EXPECT_FALSE(DCMWriter::CreateDataSets(none, ""));
}

TEST_F(VolumeWriter, SavedCapturesCarryTheirIconsAndPassTheIodCheck) {
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    NxImage wide;
    ASSERT_TRUE(wide.Create(NxBuffer2DInfo(600, 200, 1, 8, true)));
    wide.Fill(77);
    DerivedItem item;
    item.request = Request(1, "");
    // Two values that differ from the default count, so the 8 read from the second file can only
    // come from this list and not from its position.
    item.request.instanceNumbers = {7, 8};
    // The second image has no known side, and its file must say U rather than leave the value out.
    item.request.frameLateralities = {1, 0};
    item.images = {&wide, &wide};
    ASSERT_TRUE(DCMWriter::WriteSnapshotItem(item, "", {}));
    const std::string saved = DCMWriter::SaveVolumeAsDicom(item.dataSet.get(), dir.File("snap.dcm"));
    ASSERT_EQ(saved, dir.File("snap.dcm"));
    // The second file is read, so that the per-image values and the icon are seen to follow the
    // image's index. Its icon is 100 rows by 300 columns, the 600 x 200 picture halved.
    const std::vector<std::string> values =
        ReadWithPydicom(dir.File("snap1.dcm"), {"d.IconImageSequence[0].Rows", "d.IconImageSequence[0].Columns",
                                                "d.InstanceNumber", "d.ImageLaterality", "d.Rows", "d.Columns",
                                                "d.PixelData[:1].hex()", "d.ConversionType"});
    ASSERT_EQ(values.size(), 8u);
    EXPECT_EQ(values[0], "100");
    EXPECT_EQ(values[1], "300");
    EXPECT_EQ(values[2], "8");
    EXPECT_EQ(values[3], "U");
    EXPECT_EQ(values[4], "200");
    EXPECT_EQ(values[5], "600");
    // 77 is 4d in hex. It is the first byte of the pixel data itself, so the capture is stored
    // uncompressed.
    EXPECT_EQ(values[6], "4d");
    EXPECT_EQ(values[7], "WSD");
    if (OrvaneTest::HaveTool("dciodvfy")) {
        EXPECT_EQ(DciodvfyErrors(saved), "");
    }
}

// A colour capture (the 3D view's picture) saved as a secondary capture: its icon is one grey sample of
// 8 bits, the picture's luminance, as DICOM keeps icons to monochrome or palette colour; it had been RGB,
// which dciodvfy refused (samples per pixel, photometric interpretation, planar configuration).
TEST_F(VolumeWriter, AColourCapturesIconIsItsLuminanceInOneGreySampleThatTheIodCheckAccepts) {
    if (!OrvaneTest::HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (DCMTK) is not installed";
    NxImage colour;
    ASSERT_TRUE(colour.Create(NxBuffer2DInfo(60, 40, 3, 8, true)));
    // Planes are filled row by row with 60 bytes each, as the pitch may be larger than the width.
    // Plane 0 at 255 and the others at 0 give pure red, whose luminance is 0.299 * 255 = 76.2,
    // stored as 76 or 4c in hex.
    for (int plane = 0; plane < 3; ++plane)
        for (int y = 0; y < 40; ++y)
            std::memset(colour.GetPlane(plane) + y * colour.GetPitch(), plane == 0 ? 255 : 0, 60);
    DerivedItem item;
    item.request = Request(1, "");
    item.images = {&colour};
    ASSERT_TRUE(DCMWriter::WriteSnapshotItem(item, "", {}));
    const std::string saved = DCMWriter::SaveVolumeAsDicom(item.dataSet.get(), dir.File("view.dcm"));
    ASSERT_EQ(saved, dir.File("view.dcm"));
    // The option makes dcmdump print long values in full, so the start of the icon's pixel data is
    // not left out for its length.
    const std::string dump = OrvaneTest::ToolOutput({"dcmdump", "+L", saved});
    const std::size_t sequence = dump.find("(0088,0200)");
    ASSERT_NE(sequence, std::string::npos) << "no icon: " << dump;
    // Cuts the dump from the icon sequence to its end marker. The picture has the same tags as its
    // icon, so a search over the whole dump could find the wrong ones. Without an end marker the
    // rest of the dump is taken.
    const std::string icon = dump.substr(sequence, dump.find("(fffe,e0dd)", sequence) - sequence);
    EXPECT_NE(icon.find("(0028,0002) US 1 "), std::string::npos) << icon;
    EXPECT_NE(icon.find("(0028,0004) CS [MONOCHROME2]"), std::string::npos) << icon;
    // The 60 x 40 picture is enlarged five times, to 300 columns and 200 rows.
    EXPECT_NE(icon.find("(0028,0011) US 300 "), std::string::npos) << icon;
    EXPECT_NE(icon.find("(0028,0010) US 200 "), std::string::npos) << icon;
    EXPECT_EQ(icon.find("(0028,0006)"), std::string::npos) << "a planar configuration in a one-sample icon: " << icon;
    // Pure red: 0.299 of full scale.
    EXPECT_NE(icon.find("OB 4c\\4c\\4c"), std::string::npos) << icon;
    EXPECT_NE(dump.find("(0028,0004) CS [RGB]"), std::string::npos) << "the picture itself stays in colour";
    if (OrvaneTest::HaveTool("dciodvfy")) {
        EXPECT_EQ(DciodvfyErrors(saved), "");
    }
}

TEST_F(VolumeWriter, CapturesSavedUnderAFileNameTakeItThenNumberedNamesAndPassTheIodCheck) {
    NxImage image;
    ASSERT_TRUE(image.Create(NxBuffer2DInfo(64, 48, 1, 8, true)));
    image.Fill(40);
    DerivedItem item;
    item.request = Request(1, "");
    // Three different values, so that a swap shows: the first runs across the columns, the second
    // across the rows and the third is the depth. DICOM writes row spacing first, which makes the
    // pair 0.3, 0.2.
    item.request.spacing = {0.2, 0.3, 0.4};
    item.request.angular = true;
    item.request.sliceKind = 6;
    item.request.frameLateralities = {1, 2, 0};
    item.images = {&image, &image, &image};
    // A name already in the list before the call. The new frame names must come after it and not
    // replace it.
    item.frameReferences = {"kept"};
    ASSERT_TRUE(DCMWriter::WriteSnapshotItem(item, "", {}));
    ImageDataRow* row = nullptr;
    ASSERT_TRUE(item.dataSet->GetImageRow(row, -1));
    auto* capture = static_cast<ScImageDataRow*>(row);
    // The third value is empty, which gives the two separators in a row; the values after it keep
    // their places because of it.
    EXPECT_EQ(capture->m_ImageType.ToString("\\"), "DERIVED\\SECONDARY\\\\ANGULAR\\LATERAL");
    EXPECT_EQ(capture->m_PixelSpacing.GetValue(PixelAxes::Enum(0)).GetValue(), 0.3) << "row spacing first";
    EXPECT_EQ(capture->m_PixelSpacing.GetValue(PixelAxes::Enum(1)).GetValue(), 0.2);
    EXPECT_EQ(capture->m_SliceThickness.GetValue(), 0.4);
    const std::string uid = row->m_SOPInstanceUID.GetValue();
    EXPECT_EQ(item.frameReferences, (std::vector<std::string>{"kept", uid + ".0", uid + ".1", uid + ".2"}))
        << "frame names are appended";

    const std::string saved = DCMWriter::SaveVolumeAsDicom(item.dataSet.get(), dir.File("slice.dcm"));
    EXPECT_EQ(saved, dir.File("slice.dcm"));
    for (const char* name : {"slice.dcm", "slice1.dcm", "slice2.dcm"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir.File(name))) << name;
    // slice3 would mean a file too many. slice11 would mean that a number was added to the name
    // before it and not to the name first asked for.
    for (const char* name : {"slice3.dcm", "slice11.dcm"})
        EXPECT_FALSE(std::filesystem::exists(dir.File(name))) << name;
    if (OrvaneTest::HaveTool("dciodvfy")) {
        for (const char* name : {"slice.dcm", "slice2.dcm"})
            EXPECT_EQ(DciodvfyErrors(dir.File(name)), "") << name;
    }
}

TEST_F(VolumeWriter, SaveNamesAFolderTargetAfterTheUidAndRefusesOtherHelpers) {
    NxImage image;
    ASSERT_TRUE(image.Create(NxBuffer2DInfo(32, 32, 1, 8, true)));
    DerivedItem item;
    item.request = Request(1, "");
    item.images = {&image};
    ASSERT_TRUE(DCMWriter::WriteSnapshotItem(item, "", {}));
    const std::string uid = item.dataSet->GetSopInstanceUid();
    const OrvaneTest::ScopedTempDir folder;
    // With and without the closing slash the folder must lead to the same path, without a doubled
    // slash. The second save writes over the file of the first.
    for (const std::string& target : {folder.Path() + "/", folder.Path()}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(DCMWriter::SaveVolumeAsDicom(item.dataSet.get(), target), folder.Path() + "/" + uid + ".dcm");
    }
    // A helper of another kind has none of the frames the writer needs, so it gets an empty
    // answer, as a null pointer does, and no file appears.
    SimpleVolumeDataSetHelper plain(true, SOPClass::CTImageStorage);
    EXPECT_EQ(DCMWriter::SaveVolumeAsDicom(&plain, dir.File("plain.dcm")), "");
    EXPECT_EQ(DCMWriter::SaveVolumeAsDicom(nullptr, dir.File("plain.dcm")), "");
    EXPECT_FALSE(std::filesystem::exists(dir.File("plain.dcm")));
}

// Sides are set only with one per frame; the modifier only when sides and region were set; an ear
// either way.
TEST_F(VolumeWriter, AnatomyTakesPerFrameSidesOnlyWhenThereIsOnePerFrame) {
    // The volume has three slices, so two sides or none do not count as one per frame. Region
    // choice 1 keeps the region and body part passed in; choices 2 and 4 replace them with the
    // ear. The answer is true only where sides and region were both set.
    struct Case {
        std::vector<int> sides;
        int regionChoice;
        bool answer;
        const char* laterality;
        const char* bodyPart;
    };
    const Case cases[] = {
        {{1, 2, 2}, 2, true, "L", "EAR"},
        {{1, 2, 1}, 4, true, "R", "EAR"},
        {{1, 2}, 4, false, "", "EAR"},
        {{}, 1, false, "", "JAW"},
    };
    TestVolume volume(4, 4, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyPart + std::string(" ") + std::to_string(c.sides.size()));
        DCMWriter writer;
        // Init creates the data set that is dereferenced below, and SetVolume gives it the frame
        // count the sides are compared with.
        ASSERT_TRUE(writer.Init(Request(2, "")));
        ASSERT_TRUE(writer.SetVolume(volume.buffer));
        VolumeDataSet& target = *writer.GetDataSet();
        AnatomicRegionDataType region;
        // Region, modifier, side and body part as they would come from a source. The R passed here
        // does not reach the series in the cases without one side per frame, where the expected
        // side is empty.
        region.SetValue(AnatomicRegion::Enum(127));
        region.m_Modifiers[0].SetValue(AnatomicModifier::Enum(27));
        CodedStringDataType<Laterality::Enum> side;
        side.FromString("R");
        CodedStringDataType<BodyPart::Enum> bodyPart;
        bodyPart.FromString("JAW");
        EXPECT_EQ(DCMWriter::ApplyAnatomy(side, c.sides, target, region, bodyPart, 0, c.regionChoice), c.answer);
        SeriesDataRow* series = nullptr;
        ASSERT_TRUE(target.GetSeriesRow(series));
        EXPECT_EQ(series->m_Laterality.ToString(), c.laterality);
        EXPECT_EQ(series->m_BodyPartExamined.ToString(), c.bodyPart);
        AnatomicRegionDataType written;
        CodedStringDataType<Laterality::Enum> unused;
        ASSERT_TRUE(target.GetAnatomy(written, unused));
        // 127 is the region passed in, 10 the ear that replaces it.
        EXPECT_EQ(int(written.GetEnum()), c.regionChoice == 1 ? 127 : 10);
        VolumeDataSetHelper::RegionModifier modifier;
        ASSERT_TRUE(target.GetAnatomicRegionModifier(modifier));
        // With the region kept and no sides set, neither branch applies, and the modifier is left
        // unchecked for that case.
        if (c.answer) {
            EXPECT_EQ(int(modifier.GetEnum()), 34) << "axial";
        } else if (c.regionChoice != 1) {
            EXPECT_TRUE(modifier.IsNull()) << "a new region drops the source's modifiers";
        }
    }
}

} // namespace

// An export over an earlier one whose write fails (here: past the process's file size limit, as on a
// full medium) leaves the earlier file whole; once it can be written, it replaces it.
TEST_F(VolumeWriter, AFailedExportOverAnEarlierOneKeepsItAndALaterOneReplacesIt) {
    TestVolume volume(64, 64, 4);
    const struct {
        const char* name;
        int sopClassChoice;
    } cases[] = {{"x3d", 0}, {"ct", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = dir.File(std::string(c.name) + ".dcm");
        // At 900 bytes the earlier file fits below the limit of 1024. It is not DICOM, so any byte
        // of the new export in it would show in the comparison.
        const std::string earlier(900, 'e');
        OrvaneTest::WriteFile(target, earlier);
        DerivedVolumeRequest request = Request(c.sopClassChoice, target);
        request.orientations = std::vector<std::array<double, 6>>(4, {1, 0, 0, 0, 1, 0});
        request.positions = {{0, 0, 0}, {0, 0, 0.3}, {0, 0, 0.6}, {0, 0, 0.9}};
        std::string saved;
        {
            // Lives only for this block. The reads, the second export and the dciodvfy process,
            // which would inherit the limit, all come after it has been lifted.
            const FileSizeLimit limit(1024);
            saved = DCMWriter::ExportVolume(volume.buffer, request);
        }
        // The failure has to be reported as an empty name as well; an untouched old file alone
        // would look like a finished export.
        EXPECT_EQ(saved, "");
        EXPECT_EQ(OrvaneTest::ReadFile(target), earlier) << "the earlier export is kept whole";

        // The same request again, now without the limit: the failed attempt must leave nothing
        // behind that stops this one.
        EXPECT_EQ(DCMWriter::ExportVolume(volume.buffer, request), target);
        EXPECT_NE(OrvaneTest::ReadFile(target), earlier);
        if (OrvaneTest::HaveTool("dciodvfy")) {
            EXPECT_EQ(DciodvfyErrors(target), "");
        }
    }
}

// What the user typed as a derived series' description is what every file of it holds, read back by
// pydicom, by DCMTK and by the suite's own reader: in the source's character set where that holds it, else in one that does, the
// texts copied from the source (its patient's name) moving with it; a control character a space. Over
// a source in Latin-1 and one with no Specific Character Set (the default repertoire, which holds no
// "à"), for each road: the X-ray 3D volume, the capture (a snapshot's or a slicing series' colour
// images) and the planar reformat in the source's class.
TEST(DerivedVolumeDescription, IsStoredAsTypedInACharacterSetThatHoldsItWithTheSourcesTexts) {
    if (PydicomPython().empty() || !OrvaneTest::HaveTool("dcmdump"))
        GTEST_SKIP() << "python3-pydicom or dcmdump is missing";
    // The test has no fixture to register the adapter for it, so it does so itself and can run
    // alone.
    DicomCodecModule::RegisterVantelFileDataAdapter();
    const std::vector<SourceTexts> sources = {{"", "Doe^Jane"},
                                              {"ISO_IR 100", "M\xC3\xBCller^J\xC3\xBCrgen"}};
    // Whether a set holds a text: the default repertoire what ASCII does, Latin-1 the first 256 code points.
    const auto holds = [](const std::string& set, const std::string& utf8) {
        // Decodes the UTF-8 text and keeps its highest code point. The lead byte gives the length
        // and its low bits, then each following byte adds six. C3 A0 gives 3 << 6 | 0x20 = 0xE0,
        // which Latin-1 holds. The text must be well formed, as the following bytes are read
        // without a bounds check.
        unsigned highest = 0;
        for (std::size_t i = 0; i < utf8.size();) {
            const auto lead = static_cast<unsigned char>(utf8[i]);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            unsigned point = length == 1 ? lead : lead & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                point = point << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
            highest = std::max(highest, point);
            i += length;
        }
        return highest < 0x80 || (set == "ISO_IR 100" && highest < 0x100);
    };
    // The two differ only in the last entry below. Tab, line feed, DEL and U+0085 each become one
    // space, so the last two leave two spaces before "end", although U+0085 takes two bytes in
    // UTF-8.
    struct Description {
        std::string typed;
        std::string stored;
    };
    const std::vector<Description> descriptions = {
        {"tooth \xF0\x9F\xA6\xB7 x", "tooth \xF0\x9F\xA6\xB7 x"},
        {"z\u0105b", "z\u0105b"},
        {"\xD0\xB7\xD1\x83\xD0\xB1", "\xD0\xB7\xD1\x83\xD0\xB1"},
        {"\xCE\xB4\xCF\x8C\xCE\xBD\xCF\x84\xCE\xB9", "\xCE\xB4\xCF\x8C\xCE\xBD\xCF\x84\xCE\xB9"},
        {"\xC3\xA0 la carte", "\xC3\xA0 la carte"},
        {"plain words", "plain words"},
        {"pasted\tacross\nlines\x7F\u0085end", "pasted across lines  end"}};
    struct Written {
        std::string file, source, description, characterSet, patientName;
    };
    std::vector<Written> written;
    // Keeps the temporary folders alive until the files are read after the loops. Each sits behind
    // its own pointer, so a reference to one stays good when the vector grows.
    std::vector<std::unique_ptr<OrvaneTest::ScopedTempDir>> folders;
    for (const SourceTexts& source : sources) {
        folders.push_back(std::make_unique<OrvaneTest::ScopedTempDir>());
        const std::string sourceFile = WriteSourceSeries(folders.back()->Path(), "", "", source);
        ASSERT_FALSE(sourceFile.empty());
        for (const Description& description : descriptions) {
            for (const int choice : {0, 1, 2}) {
                SCOPED_TRACE("source set '" + source.characterSet + "', road " + std::to_string(choice) +
                             ", " + description.typed);
                folders.push_back(std::make_unique<OrvaneTest::ScopedTempDir>());
                // One new folder per combination, so that listing it gives the files of this
                // export and no others.
                const OrvaneTest::ScopedTempDir& out = *folders.back();
                DerivedVolumeRequest request;
                request.sourceFile = sourceFile;
                request.sopClassChoice = choice;
                // The planar reformat, choice 2, has a derivation kind of its own; the other two
                // roads use 1.
                request.derivationKind = choice == 2 ? 2 : 1;
                request.spacing = {0.3, 0.3, 0.3};
                request.seriesDescription = description.typed;
                std::string saved;
                if (choice == 1) {
                    NxImage image;
                    ASSERT_TRUE(image.Create(NxBuffer2DInfo(32, 24, 3, 8, true)));
                    DerivedItem item;
                    item.request = request;
                    item.images = {&image, &image, &image};
                    // The item is local to this branch, so the save happens inside it, while the
                    // data set still exists.
                    ASSERT_TRUE(DCMWriter::WriteSnapshotItem(item, "", {}));
                    saved = DCMWriter::SaveVolumeAsDicom(item.dataSet.get(), out.File("capture.dcm"));
                } else {
                    TestVolume volume(8, 6, 3);
                    request.targetPath = out.File("volume.dcm");
                    saved = DCMWriter::ExportVolume(volume.buffer, request);
                }
                ASSERT_FALSE(saved.empty());
                const std::vector<std::string> files = OrvaneTest::FileNames(out.Path());
                // Three frames make one X-ray 3D file, or three files on the other two roads. Over
                // two sources and seven descriptions that comes to 98 files.
                EXPECT_EQ(files.size(), choice == 0 ? 1u : 3u);
                // The source's set where it holds the text; a capture of a source without one starts from
                // its kind's own, Latin-1.
                const std::string start =
                    choice == 1 && source.characterSet.empty() ? "ISO_IR 100" : source.characterSet;
                // ISO_IR 192 is UTF-8. For a source without a set, "à la carte" needs it on the
                // volume roads, whose start is empty, but not for a capture, which starts from
                // Latin-1. The cleaned text is tested, not the typed one, so a removed control
                // character does not force a change.
                const std::string expectedSet = holds(start, description.stored) ? start : "ISO_IR 192";
                for (const std::string& name : files)
                    written.push_back({out.File(name), source.characterSet, description.stored, expectedSet,
                                       source.patientName});
            }
        }
    }

    // pydicom, all files in one run: set, description and name, each as UTF-8 hex.
    std::string script =
        "import sys, pydicom\nfor f in sys.argv[1:]:\n"
        "    d = pydicom.dcmread(f)\n"
        "    print(str(d.get('SpecificCharacterSet', '')) + '|' + str(d.SeriesDescription).encode().hex()"
        " + '|' + str(d.PatientName).encode().hex())\n";
    std::vector<std::string> command = {PydicomPython(), "-c", script};
    // The script prints one line per argument in this order, and the loop below relies on that to
    // match lines with files.
    for (const Written& file : written)
        command.push_back(file.file);
    const OrvaneTest::ToolResult run = RunTool(command, ToolErrors::Capture);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    std::istringstream lines(run.output);
    for (const Written& file : written) {
        SCOPED_TRACE(file.file + " of the source set '" + file.source + "'");
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        // Hex keeps the comparison free of the encoding that Python uses for its output. A file
        // without a character set gives an empty first field.
        EXPECT_EQ(line, file.characterSet + "|" + Hex(file.description) + "|" + Hex(file.patientName));
        // DCMTK, its values converted to UTF-8 as the file's set says.
        const OrvaneTest::ToolResult dump =
            RunTool({"dcmdump", "+U8", "+P", "0008,103e", "+P", "0010,0010", file.file}, ToolErrors::Capture);
        ASSERT_TRUE(dump.Succeeded()) << dump.output;
        // The brackets are part of the search, so a description with something added or cut off at
        // either end does not match.
        EXPECT_NE(dump.output.find("LO [" + file.description + "]"), std::string::npos) << dump.output;
        EXPECT_NE(dump.output.find("PN [" + file.patientName + "]"), std::string::npos) << dump.output;
        // The suite's own reader, as the print application and the gallery read a stored image.
        SimpleAllDataSetHelper read(GetEffectiveSopClass(file.file));
        // The helper is built for the class found in the file before it loads that same file.
        ASSERT_TRUE(read.Load(file.file));
        ASSERT_NE(read.GetSeriesRow(), nullptr);
        EXPECT_EQ(read.GetSeriesRow()->m_SeriesDescription.GetValue(Encoding::UTF8), file.description);
        std::string name = file.patientName;
        // The display form of a name shows spaces where the stored one has carets between its
        // parts, so the expected text is changed in the same way.
        std::replace(name.begin(), name.end(), '^', ' ');
        EXPECT_EQ(read.GetPatientRow()->m_PatientName.ToDisplayString(), name);
    }
}
