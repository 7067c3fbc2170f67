// The image collection of a layout: one record per group of images, the references of cross sections,
// the burned companions of 2D views, and the DICOM files written of them with their side files, judged
// by dciodvfy, dcmdump and xmllint and read back through the image loader.
#include "Core/Application/VeloCoreServices.h"
#include "Core/Images/ImageCollectionBuilder.h"
#include "Core/Images/TemporaryFolders.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "Core/Overlays/OverlaySideFile.h"
#include "Core/Parameters/VeloParamViewOrientation.h"

#include "AnnotationTesting.h"
#include "VolumeFixtures.h"
#include "AnnotationXmlTesting.h"
#include "DrawingTesting.h"
#include "GuiTest.h"
#include "LayoutImageFixture.h"

#include "DataSet/ImageDataRow.h"
#include "DataSources/IOWrapperManager.h"
#include "VolumeLoading/DCMWriter.h"
#include "DataTypes/UIDGenerator.h"
#include "DicomDump.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "ExternalTool.h"
#include "Image/NxImage.h"
#include "ScopedTempDir.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Documents/ReviewInfo.h"
#include "VolumeLoading/VolumeDataSet.h"

#include "Annotation/Shapes/GraphicObjectLine.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <utility>

using namespace VeloCore;
namespace fs = std::filesystem;
using P = PipelineType;

namespace {

constexpr int Axial = 0x200001, Coronal = 0x200002, Sagittal = 0x200004, View3D = 0x100001;
constexpr int Side = 24;

class LoadedVolume : public VeloMedicalObject3DInfo {
public:
    bool HoldsVolume() const override { return true; }
};

// A 12-bit slice whose samples rise along the rows.
std::shared_ptr<NxImage> Slice(int shift = 0) {
    auto image = std::make_shared<NxImage>();
    image->Create(NxBuffer2DInfo(Side, Side, 1, 12, true));
    for (int y = 0; y < Side; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(image->GetPlane(0) + y * image->GetPitch());
        for (int x = 0; x < Side; ++x)
            row[x] = static_cast<uint16_t>((x * 150 + y * 20 + shift) & 0xFFF);
    }
    return image;
}

// A rendering of a 3D view: 8-bit RGB.
std::shared_ptr<NxImage> Rendering() {
    auto image = std::make_shared<NxImage>();
    image->Create(Side, Side, 3, 8);
    for (int c = 0; c < 3; ++c)
        std::memset(image->GetPlane(c), 40 * (c + 1), static_cast<std::size_t>(image->GetPitch()) * Side);
    return image;
}

// The annotation layers document of one red line in pixel units, along row 6 (from the bottom).
std::string RedLine(float from = 4, float to = 18) {
    AnnotationTest::OwnedLayers layers;
    AnnotationTest::AddLayer(layers, 1, "measures")
        ->Add(new Annotation::GraphicObjectLine(AnnotationTest::PointAt(from, 6), AnnotationTest::PointAt(to, 6),
                                               Annotation::GraphicObjectUnitPixel,
                                               AnnotationTest::ModelColour(wxColour(255, 0, 0)), 1,
                                               Annotation::PenStyleSolid, Annotation::BrushStyleTransparent));
    return AnnotationTest::PrintNode(*AnnotationTest::WriteToElement(layers)->FirstChildElement("Layers"));
}

VisuImageContainer Image(int pipeline, int group, bool reference = false, const std::string& overlay = "",
                         std::shared_ptr<NxImage> pixels = Slice()) {
    return LayoutImage(std::move(pixels), pipeline, group, reference, overlay);
}

class ImageCollection : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    }
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        fs::create_directories(dir.File("patients/Doe/CT"));
        int32_t mode = IOWrapperManager::FileSystem;
        ASSERT_TRUE(IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(VolumeLoadingTest::WriteSourceSeries(dir.File("patients/Doe/CT"))), "Lumetra", "1.0"));
        token = Services::MedicalObjects().Install(&registry);
        ASSERT_NE(registry.GetOrCreate("Volume", 1), nullptr);
    }
    void TearDown() override { IOWrapperManager::Instance().Release(); }

    OrvaneTest::ScopedTempDir dir;
    VeloMedicalObjectRegistry registry{[] { return std::make_unique<LoadedVolume>(); }};
    Orvane::ServiceToken token;
};

// The frame uids and the processing contents of a side file.
struct SideFile {
    std::string reference;
    std::vector<std::string> uids;
    std::vector<bool> windows;
};

SideFile ReadSideFile(const Portability::XmlStream& text) {
    SideFile side;
    pugi::xml_document document;
    if (!document.load_string(text.GetText().c_str()))
        return side;
    side.reference = document.select_node("//processings").node().attribute("reference").value();
    for (const pugi::xpath_node& node : document.select_nodes("//processings/processing")) {
        side.uids.push_back(node.node().attribute("uid").value());
        side.windows.push_back(bool(node.node().child("voilut")));
    }
    return side;
}

std::vector<std::string> ReferencedUids(Dicom::VolumeDataSet& dataSet) {
    Orvane::DataModule::ImageDataRow* image = nullptr;
    std::vector<std::string> uids;
    if (!dataSet.GetImageRow(image, -1) || image == nullptr)
        return uids;
    for (unsigned i = 0; i < image->m_ReferencedImageSequence.Count(); ++i)
        uids.push_back(image->m_ReferencedImageSequence.GetValue(i).m_SOPInstanceUID.GetValue());
    return uids;
}

} // namespace

TEST_F(ImageCollection, ImagesOfOneGroupMakeOneRecordAndANewGroupNumberANewOne) {
    ImageCollectionBuilder builder(false);
    const VisuImageCollection collection = {Image(P::PL_Z, 1), Image(P::PL_Z, 1), Image(P::PL_Y, 2),
                                            Image(P::PL_Y, 3), Image(P::PL_Z, 4), Image(P::PL_X, 4, true)};
    std::vector<PrintImageRecord> records =
        builder.BuildDicomsAndOverlays("Volume", "Label", collection, 0, false, 0.5, 0.5, 0.5);
    ASSERT_EQ(records.size(), 4u);
    const std::vector<int> viewTypes = {Axial, Coronal, Coronal, Axial};
    const std::vector<unsigned> frames = {2, 1, 1, 2};
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(records[i].dataSet);
        EXPECT_EQ(records[i].dataSet->GetFrameCount(), frames[i]);
        EXPECT_EQ(records[i].entry.viewType, viewTypes[i]);
        EXPECT_FALSE(records[i].companion);
        const SideFile side = ReadSideFile(records[i].entry.overlay);
        EXPECT_EQ(side.reference, records[i].uid);
        ASSERT_EQ(side.uids.size(), frames[i]);
        EXPECT_EQ(side.uids.back(), records[i].dataSet->GetSopInstanceUid() + "." + std::to_string(frames[i] - 1));
        EXPECT_EQ(side.windows, std::vector<bool>(frames[i], true));
        // The picture states its directions (rows to the patient's left, columns to the back) in the
        // standard words too, by which a stored cross-section is told its cheek side.
        Orvane::DataModule::PatientOrientationDataType letters;
        ASSERT_TRUE(records[i].dataSet->GetPatientOrientation(letters));
        EXPECT_EQ(letters.ToString("\\"), "L\\P");
    }
    // A group's single values are its last image's, its view type its first one's.
    EXPECT_FALSE(records[0].entry.reference);
    EXPECT_TRUE(records[3].entry.reference);
    // Images of another volume, or none, make no record.
    EXPECT_TRUE(builder.BuildDicomsAndOverlays("Other", "", collection, 0, false, 1, 1, 1).empty());
    EXPECT_TRUE(builder.BuildDicomsAndOverlays("Volume", "", {}, 0, false, 1, 1, 1).empty());
}

TEST_F(ImageCollection, CrossSectionsReferTheAxialLocalizerAndTheirOwnOfTheOthers) {
    ImageCollectionBuilder builder(false);
    const VisuImageCollection sections = {Image(P::PL_Z, 1, true),  Image(P::PL_Y, 2, true),
                                          Image(P::PL_X, 3, true),  Image(P::PL_PATH1, 4),
                                          Image(P::PL_PATH1, 5)};
    std::vector<PrintImageRecord> records =
        builder.BuildDicomsAndOverlays("Volume", "", sections, 0, false, 0.5, 0.5, 0.5);
    ASSERT_EQ(records.size(), 5u);
    for (const PrintImageRecord& record : records)
        ASSERT_TRUE(record.dataSet);
    const std::string axial = records[0].dataSet->GetSopInstanceUid();
    EXPECT_EQ(ReferencedUids(*records[3].dataSet),
              (std::vector<std::string>{axial, records[1].dataSet->GetSopInstanceUid()}));
    EXPECT_EQ(ReferencedUids(*records[4].dataSet),
              (std::vector<std::string>{axial, records[2].dataSet->GetSopInstanceUid()}));
    EXPECT_TRUE(ReferencedUids(*records[0].dataSet).empty());

    // Without cross sections every slice refers to every localizer.
    const VisuImageCollection slices = {Image(P::PL_Z, 1, true), Image(P::PL_Y, 2, true), Image(P::PL_Z, 3)};
    records = builder.BuildDicomsAndOverlays("Volume", "", slices, 0, false, 0.5, 0.5, 0.5);
    ASSERT_EQ(records.size(), 3u);
    ASSERT_TRUE(records[2].dataSet);
    EXPECT_EQ(ReferencedUids(*records[2].dataSet),
              (std::vector<std::string>{records[0].dataSet->GetSopInstanceUid(),
                                        records[1].dataSet->GetSopInstanceUid()}));
}

TEST_F(ImageCollection, OnlyTwoDViewsGetACompanionAndOnlyWithTheOutputOn) {
    const VisuImageCollection collection = {Image(P::PL_3D, 1), Image(P::PL_Z, 2)};
    ImageCollectionBuilder on(true);
    std::vector<PrintImageRecord> records = on.BuildDicomsAndOverlays("Volume", "", collection, 0, false, 1, 1, 1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].entry.viewType, View3D);
    EXPECT_FALSE(records[0].companion);
    // A 3D view's frames carry no window.
    EXPECT_EQ(ReadSideFile(records[0].entry.overlay).windows, std::vector<bool>{false});
    ASSERT_TRUE(records[1].companion);
    EXPECT_EQ(records[1].companion->GetKind(), Dicom::VolumeDataSet::ImageKind::SecondaryCapture);

    ImageCollectionBuilder off(false);
    records = off.BuildDicomsAndOverlays("Volume", "", collection, 0, false, 1, 1, 1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FALSE(records[0].companion);
    EXPECT_FALSE(records[1].companion);
}

// The records take the patient's from the volume's file: once it is gone (and no header of it kept as
// the volume opened), nothing is written and the failure names the file with the system's reason.
TEST_F(ImageCollection, AVolumesFileThatCannotBeReadIsNamedWithItsReasonAndNothingIsWritten) {
    wxFileName volume;
    ASSERT_TRUE(IOWrapperManager::Instance().GetWrapper()->GetVolumeFileName(volume));
    const std::string source = volume.GetFullPath().utf8_string();
    ASSERT_FALSE(Dicom::DCMWriter::KeepSourceHeader(dir.File("none.dcm")));
    fs::rename(source, dir.File("aside.dcm"));
    const std::string folder = dir.File("written");
    fs::create_directories(folder);
    ImageCollectionBuilder builder(false);
    EXPECT_TRUE(builder.WriteImageFiles("Volume", "", folder, {Image(P::PL_Z, 1)}, false, 1, 1, 1).empty());
    EXPECT_EQ(builder.GetWriteFailure(),
              "A file of the open volume cannot be read\n" + source + " could not be read: No such file or directory");
    EXPECT_TRUE(fs::is_empty(folder));
    fs::rename(dir.File("aside.dcm"), source);
}

TEST_F(ImageCollection, AnEmptyCollectionWritesNothing) {
    ImageCollectionBuilder builder(true);
    EXPECT_TRUE(builder.WriteImageFiles("Volume", "", dir.Path(), {}, false, 1, 1, 1).empty());
    // The folder holds only the source volume's patient folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST_F(ImageCollection, BurnedCopiesAreNumberedInOrderAndAFailingOneKeepsTheNextOnesNumber) {
    // The second record's folder is taken before the call, under the name its UID will have: the
    // records' UIDs are the next ones of the process's generator. A clock that ticks between makes
    // another name; the attempt is then made again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::string folder = dir.File("print" + std::to_string(attempt));
        fs::create_directories(folder);
        const std::string probe = Orvane::DataModule::UIDGenerator::NewUID(Orvane::DataModule::UIDGenerator::Series);
        const std::string prefix = probe.substr(0, probe.rfind('.') + 1);
        const long counter = std::stol(probe.substr(probe.rfind('.') + 1));
        // The companions' series, then one UID per record.
        const std::string second = prefix + std::to_string(counter + 3);
        fs::create_directory(folder + "/" + second + ".1");

        ImageCollectionBuilder builder(true);
        const VisuImageCollection collection = {Image(P::PL_Z, 1), Image(P::PL_Y, 2), Image(P::PL_X, 3)};
        const PrintImageMap files = builder.WriteImageFiles("Volume", "", folder, collection, false, 1, 1, 1);
        ASSERT_EQ(files.size(), 3u);
        std::map<int, std::vector<std::string>> companions;
        for (const auto& [path, entry] : files) {
            EXPECT_EQ(fs::path(path).parent_path(), fs::path(folder));
            companions[entry.viewType] = entry.companionFiles;
        }
        if (!companions[Coronal].empty())
            continue;
        ASSERT_EQ(companions[Axial].size(), 1u);
        ASSERT_EQ(companions[Sagittal].size(), 1u);
        const std::string axialFolder = fs::path(companions[Axial][0]).parent_path().filename().string();
        const std::string sagittalFolder = fs::path(companions[Sagittal][0]).parent_path().filename().string();
        EXPECT_EQ(axialFolder.substr(axialFolder.size() - 2), ".0");
        EXPECT_EQ(sagittalFolder.substr(sagittalFolder.size() - 2), ".2");
        EXPECT_EQ(sagittalFolder, prefix + std::to_string(counter + 4) + ".2");
        EXPECT_TRUE(fs::is_empty(folder + "/" + second + ".1"));
        return;
    }
    FAIL() << "the second record's UID was never foreseen";
}

// A 3D view's colour rendering first, as in a layout: it does not keep the others from being written.
TEST_F(ImageCollection, WrittenFilesPassTheIodCheckAndTheDumpAndTheirSideFilesTheXmlCheck) {
    const std::string folder = TemporaryFolders::ScreenshotsFolder();
    ASSERT_FALSE(folder.empty());
    ImageCollectionBuilder builder(true);
    const VisuImageCollection collection = {Image(P::PL_Z, 1, true, RedLine()), Image(P::PL_Y, 2, false, RedLine()),
                                            Image(P::PL_Y, 2, false, "", Slice(7)), Image(P::PL_X, 3)};
    VisuImageCollection layout = {Image(P::PL_3D, 0, false, "", Rendering())};
    layout.insert(layout.end(), collection.begin(), collection.end());
    const PrintImageMap files = builder.WriteImageFiles("Volume", "Slices", folder, layout, true, 1, 1, 1);
    ASSERT_EQ(files.size(), 4u);
    std::vector<std::string> written;
    for (const auto& [path, entry] : files) {
        written.push_back(path);
        written.insert(written.end(), entry.companionFiles.begin(), entry.companionFiles.end());
        EXPECT_EQ(entry.companionFiles.size(), entry.viewType == Coronal ? 2u : entry.viewType == View3D ? 0u : 1u);
        std::string sideFile;
        ASSERT_TRUE(WriteOverlayTempFile(entry.overlay, folder, sideFile));
        if (OrvaneTest::HaveTool("xmllint")) {
            EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", sideFile}).Succeeded()) << sideFile;
        }
    }
    EXPECT_EQ(written.size(), 8u);
    for (const std::string& file : written) {
        SCOPED_TRACE(file);
        if (OrvaneTest::HaveTool("dcmdump")) {
            EXPECT_TRUE(OrvaneTest::RunTool({"dcmdump", "-q", "-E", file}).Succeeded());
        }
        if (OrvaneTest::HaveTool("dciodvfy")) {
            EXPECT_EQ(OrvaneTest::DciodvfyErrors(file), "");
        }
    }
    if (!OrvaneTest::HaveTool("dciodvfy") || !OrvaneTest::HaveTool("dcmdump"))
        std::printf("dciodvfy or dcmdump is missing: the files are not all judged\n");
}

TEST_F(ImageCollection, ABurnedCopyDiffersFromItsWindowedSourceOnlyWhereItsOverlayIsDrawn) {
    const std::shared_ptr<NxImage> source = Slice();
    ImageCollectionBuilder builder(true);
    const VisuImageCollection collection = {Image(P::PL_Z, 1, false, RedLine(), source),
                                            Image(P::PL_Z, 2, false, "", source)};
    const PrintImageMap files = builder.WriteImageFiles("Volume", "", dir.Path(), collection, false, 1, 1, 1);
    ASSERT_EQ(files.size(), 2u);
    std::vector<NxImage> burned(2);
    for (const auto& [path, entry] : files) {
        ASSERT_EQ(entry.companionFiles.size(), 1u);
        const bool withOverlay = entry.overlay.GetText().find("<Layers") != std::string::npos;
        ASSERT_TRUE(DicomImageLoader::LoadFile(entry.companionFiles[0], burned[withOverlay ? 0 : 1], 0, 0, false,
                                               nullptr));
    }
    // The windowed source as the image loader windows it.
    NxImage windowed;
    ASSERT_TRUE(windowed.Create(NxBuffer2DInfo(Side, Side, 1, 8, true)));
    ASSERT_TRUE(DicomImageLoader::ApplyRescaleAndWindow(*source, windowed, 1.0, 0.0, 1000, 2000, 0, false));
    int differing = 0;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            for (int c = 0; c < 3; ++c) {
                const int plain = burned[1].GetPlane(c)[y * burned[1].GetPitch() + x];
                const int drawn = burned[0].GetPlane(c)[y * burned[0].GetPitch() + x];
                const int expected = windowed.GetPlane(0)[y * windowed.GetPitch() + x];
                EXPECT_EQ(plain, expected) << x << "," << y;
                if (drawn == plain)
                    continue;
                ++differing;
                // The line runs from (4, 6) to (18, 6) of an image whose rows count up from the bottom.
                EXPECT_TRUE(x >= 3 && x <= 19 && std::abs(y - (Side - 1 - 6)) <= 1) << x << "," << y;
            }
    EXPECT_GT(differing, 0);
}

namespace {

// The numbers of the first value of the element (a tag such as "0020,0032") that dcmdump finds in the
// file, sequences searched too.
std::vector<double> Dumped(const std::string& path, const std::string& tag) {
    const std::string line = OrvaneTest::ToolOutput({"dcmdump", "+L", "-s", "+P", tag, path});
    std::vector<double> values;
    const std::size_t open = line.find('['), close = line.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return values;
    std::istringstream text(line.substr(open + 1, close - open - 1));
    std::string value;
    while (std::getline(text, value, '\\'))
        values.push_back(std::atof(value.c_str()));
    return values;
}

// Whether each pixel (x, y) of the image file is the library slice's pixel at from(x, y).
bool StoredPixelsAreTheSliceAt(const std::string& path,
                               const std::function<std::pair<int, int>(int, int)>& from) {
    NxImage stored;
    if (!DicomImageLoader::LoadFile(path, stored, 0, 0, false, nullptr))
        return false;
    const std::shared_ptr<NxImage> library = Slice();
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const auto [fromX, fromY] = from(x, y);
            if (reinterpret_cast<const uint16_t*>(stored.GetPlane(0) + y * stored.GetPitch())[x] !=
                reinterpret_cast<const uint16_t*>(library->GetPlane(0) + fromY * library->GetPitch())[fromX])
                return false;
        }
    return true;
}

std::string DumpedText(const std::string& path, const std::string& tag) {
    const std::string line = OrvaneTest::ToolOutput({"dcmdump", "+L", "-s", "+P", tag, path});
    const std::size_t open = line.find('['), close = line.find(']');
    return open == std::string::npos || close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
}

// The x of the points of every object in the side file's overlays (the measures' layer) and in its
// review information (the measures), in order.
std::vector<double> OverlayXs(const std::string& sideFile, bool review, const char* coordinate = "x") {
    std::vector<double> xs;
    pugi::xml_document document;
    if (!document.load_string(sideFile.c_str()))
        return xs;
    if (!review) {
        for (const pugi::xpath_node& point : document.select_nodes("//overlay//GraphicObject/Point"))
            xs.push_back(point.node().attribute(coordinate).as_double());
        return xs;
    }
    std::ostringstream info;
    document.select_node("//visualization/reviewInfo").node().print(info);
    std::string objects;
    pugi::xml_document read;
    if (!ReviewInfo::Read(info.str(), objects) || !read.load_string(objects.c_str()))
        return xs;
    for (const pugi::xpath_node& point : read.select_nodes("//Measure/Point"))
        xs.push_back(point.node().attribute(coordinate).as_double());
    return xs;
}

// The review information of one measure along row 6 from x 2 to x 8.
std::string MeasureReviewInfo() {
    return ReviewInfo::Write(
        R"(<GraphicObjects version="2"><Measures version="1.1"><Global visibility="1"/>)"
        R"(<Measure objecttype="e_Measure2D_Segment" pipelinetype="PL_PATH" active="1" visibility="1" R="0" G="1")"
        R"( B="0" viewindex="0"><Point x="2" y="6" z="0"/><Point x="8" y="6" z="0"/></Measure></Measures>)"
        R"(</GraphicObjects>)");
}

// The mean of the first picture rows over the first or the last four columns.
double EdgeMean(const NxImage& image, bool left, int plane = 0) {
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = left ? 0 : image.width - 4; x < (left ? 4 : image.width); ++x, ++count) {
            const std::uint8_t* row = image.GetPlane(plane) + static_cast<std::ptrdiff_t>(y) * image.GetPitch();
            sum += image.GetStorageBits() == 16 ? reinterpret_cast<const uint16_t*>(row)[x] : row[x];
        }
    return sum / count;
}

// The mean column of the plainly red pixels of a burned copy; -1 without any.
double RedColumn(const NxImage& image) {
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const auto at = [&](int c) { return image.GetPlane(c)[static_cast<std::ptrdiff_t>(y) * image.GetPitch() + x]; };
            if (at(0) > 150 && at(1) < 100 && at(2) < 100)
                sum += x, ++count;
        }
    return count > 0 ? sum / count : -1.0;
}

} // namespace

// A slice stored top row first as its view shows it. The library's sagittal image has its first row at
// the bottom of its view (its rows go up the head): stored, its rows come in the other order, the first
// pixel at the old last row and the columns running the other way, its measure where it was (the overlays
// count their rows from the picture's bottom). The axial view shows the library's image turned, its first
// row (the front) on top: the file keeps its rows and geometry, and the measure of row 6 from the
// library's bottom lies at 24 - 6 in the overlay and in the review information. The axial slice had been
// stored upside down against its view, its measure still counted from the other edge.
TEST_F(ImageCollection, ASliceIsStoredTopRowFirstAsItsViewShowsItWithItsMeasureOnTheSamePixels) {
    if (!OrvaneTest::HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump is missing";
    const struct {
        const char* name;
        int pipeline;
        Vector3d row, column;
        bool rowsTurned;
        std::vector<double> position, directions;
    } cases[] = {
        {"sagittal", P::PL_X, Vector3d(0, 1, 0), Vector3d(0, 0, 1), true, {0.0, 0.0, 12.5}, {0, 1, 0, 0, 0, -1}},
        {"axial", P::PL_Z, Vector3d(1, 0, 0), Vector3d(0, 1, 0), false, {0.0, 0.0, 1.0}, {1, 0, 0, 0, 1, 0}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        VisuImageContainer slice = Image(c.pipeline, 1, false, RedLine(2, 8));
        slice.SetGeometry(Vector3d(0, 0, 1), c.row, c.column);
        slice.SetThirdName(MeasureReviewInfo());
        ImageCollectionBuilder builder(false);
        builder.SetFirstRowOnTop(true);
        const std::string folder = dir.File("slice" + std::to_string(i));
        fs::create_directories(folder);
        const PrintImageMap files = builder.WriteImageFiles("Volume", "", folder, {slice}, false, 0.5, 0.5, 0.5);
        ASSERT_EQ(files.size(), 1u);
        const std::string& path = files.begin()->first;

        const bool turned = c.rowsTurned;
        EXPECT_TRUE(StoredPixelsAreTheSliceAt(path, [turned](int x, int y) {
            return std::make_pair(x, turned ? Side - 1 - y : y);
        })) << "the stored rows are not the library's " << (turned ? "turned" : "as they came");
        const std::vector<double> position = Dumped(path, "0020,0032"), directions = Dumped(path, "0020,0037");
        ASSERT_EQ(position.size(), 3u);
        ASSERT_EQ(directions.size(), 6u);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(position[k], c.position[k], 1e-6) << "position " << k;
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_NEAR(directions[k], c.directions[k], 1e-9) << "direction " << k;
        const std::vector<double> rows(2, c.rowsTurned ? 6.0 : 18.0);
        const std::string overlay = files.begin()->second.overlay.GetText();
        EXPECT_EQ(OverlayXs(overlay, false, "y"), rows) << "the overlay's measure";
        EXPECT_EQ(OverlayXs(overlay, true, "y"), rows) << "the review's measure";
        EXPECT_EQ(OverlayXs(overlay, true), (std::vector<double>{2.0, 8.0})) << "the review's measure";
    }
}

// A cross-section of the arch stored as its view shows it. The library's image of the cross-section shows
// the cheek on its right (arch side code 8) or left (7); the view shows it on the left with buccal to
// lingual, on the right with lingual to buccal. Where the two differ, the stored file holds the columns in
// the other order, its first pixel at the old last column and its rows running the other way (the same
// plane, every pixel where it lay: Image Position and Orientation, Patient Orientation "R\F" in place of
// "L\F"; the rows, going up the head in the library's image, are stored top row first), and its side file's measure in the overlay and in the review information at 24 - x. The burned
// copy shows it as the view does, its measure over the same pixels, whatever the stored file does (it had
// been turned by the left-right setting, as no side came with the view's image). Without the request, or
// without an arch side code, the file keeps the library's columns.
TEST_F(ImageCollection, ACrossSectionOfTheArchIsStoredAsItsViewShowsIt) {
    if (!OrvaneTest::HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump is missing";
    const struct {
        const char* name;
        bool buccalToLingual;
        int code;
        bool asShown;
        bool stored;
    } cases[] = {
        {"cheek right, shown left", true, 8, true, true},   {"cheek right, shown right", false, 8, true, false},
        {"cheek left, shown left", true, 7, true, false},   {"cheek left, shown right", false, 7, true, true},
        {"not asked", true, 8, false, false},               {"no arch side", true, 0, true, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        VeloParamViewOrientation orientation;
        orientation.Load(wxString());
        orientation.m_BuccalToLingual = c.buccalToLingual;
        orientation.Save(wxString());
        VisuImageContainer section = Image(P::PL_PATH, 1, false, RedLine(2, 8));
        // Across the arch, up the head.
        section.SetGeometry(Vector3d(0, 0, 1), Vector3d(1, 0, 0), Vector3d(0, 0, 1));
        section.SetThirdName(MeasureReviewInfo());
        section.SetFramePair(c.code, c.code != 0 ? 5 : 0);
        ImageCollectionBuilder builder(true);
        builder.SetFirstRowOnTop(true);
        builder.SetCrossSectionsAsShown(c.asShown);
        const std::string folder = dir.File("cross" + std::to_string(i));
        fs::create_directories(folder);
        const PrintImageMap files = builder.WriteImageFiles("Volume", "", folder, {section}, false, 0.5, 0.5, 0.5);
        ASSERT_EQ(files.size(), 1u);
        const std::string& path = files.begin()->first;
        const PrintImageEntry& entry = files.begin()->second;

        // Pixel (x, y) of the file is the library's (23 - x, 23 - y) when stored as shown, else (x, 23 - y).
        const bool mirroredColumns = c.stored;
        EXPECT_TRUE(StoredPixelsAreTheSliceAt(path, [mirroredColumns](int x, int y) {
            return std::make_pair(mirroredColumns ? Side - 1 - x : x, Side - 1 - y);
        })) << "the stored pixels are not the library's " << (mirroredColumns ? "mirrored" : "as they came");
        const std::vector<double> position = Dumped(path, "0020,0032"), directions = Dumped(path, "0020,0037");
        ASSERT_EQ(position.size(), 3u);
        ASSERT_EQ(directions.size(), 6u);
        EXPECT_NEAR(position[0], c.stored ? 11.5 : 0.0, 1e-6);
        EXPECT_NEAR(position[1], 0.0, 1e-6);
        EXPECT_NEAR(position[2], 12.5, 1e-6);
        EXPECT_NEAR(directions[0], c.stored ? -1.0 : 1.0, 1e-9);
        EXPECT_NEAR(directions[5], -1.0, 1e-9);
        EXPECT_EQ(DumpedText(path, "0020,0020"), c.stored ? "R\\F" : "L\\F");
        const std::vector<double> mirrored = {22.0, 16.0}, kept = {2.0, 8.0};
        EXPECT_EQ(OverlayXs(entry.overlay.GetText(), false), c.stored ? mirrored : kept) << "the overlay's measure";
        EXPECT_EQ(OverlayXs(entry.overlay.GetText(), true), c.stored ? mirrored : kept) << "the review's measure";

        // The burned copy as the view shows it: the library's dark left columns on the right when the
        // view mirrors them, its red measure on them.
        if (c.code == 0)
            continue;
        ASSERT_EQ(entry.companionFiles.size(), 1u);
        NxImage burned;
        ASSERT_TRUE(DicomImageLoader::LoadFile(entry.companionFiles[0], burned, 0, 0, false, nullptr));
        const bool viewMirrors = (c.code == 8) == c.buccalToLingual;
        EXPECT_EQ(EdgeMean(burned, true) > EdgeMean(burned, false), viewMirrors) << "the burned copy's columns";
        const double red = RedColumn(burned);
        EXPECT_NEAR(red, viewMirrors ? 18.5 : 4.5, 1.5) << "the burned measure";
    }
}
