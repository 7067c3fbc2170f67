// The description of DICOM images written by dump2dcm (read back with dcmdump): which pixel spacing
// is trusted for each device and classification, the slices of a CT series, the legacy quadrant flag
// by the application's version, and the fall-backs of an image the film composer does not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DataSet/CtImageDataRow.h"
#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DicomDump.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/InstanceClassification.h"
#include "ExternalTool.h"
#include "FcLib/Data/ConverterTools.h"
#include "FcLib/Data/DisplayConventions.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "Mesh/MeshAcquisitionInformation.h"
#include "Volume/SimpleImageDataSetHelper.h"

using namespace FcLib;
using namespace Orvane::DataModule;

namespace {

// The classification of a test image is the number its Acquisition Device Processing Code holds.
int CodeFromProcessingCode(const InstanceDataRow& row) {
    // Rows that are not DX images, and DX rows without the attribute, classify as 0; atoi also
    // gives 0 for text that does not start with a number.
    const auto* dx = dynamic_cast<const DxImageDataRow*>(&row);
    if (dx == nullptr || dx->m_AcquisitionDeviceProcessingCode.IsNull())
        return 0;
    return std::atoi(dx->m_AcquisitionDeviceProcessingCode.GetValue(Encoding::UTF8).c_str());
}

// The dump lines shared by the fixtures: identity, study and an unsigned 12-bit monochrome image
// of 8 rows by 10 columns. Callers append the modality and what their case needs. The patient's
// name has an empty middle component, which the text test relies on.
std::string Patient(const std::string& sopClass, const std::string& series, const std::string& instance) {
    return "(0008,0016) UI [" + sopClass + "]\n(0008,0018) UI [" + instance +
           "]\n(0010,0010) PN [Doe^^Jane]\n(0010,0020) LO [P135]\n"
           "(0020,000d) UI [1.2.826.0.1.3680043.2.1143.135.10]\n(0020,000e) UI [" + series + "]\n"
           "(0028,0002) US 1\n(0028,0004) CS [MONOCHROME2]\n(0028,0010) US 8\n(0028,0011) US 10\n"
           "(0028,0100) US 16\n(0028,0101) US 12\n(0028,0102) US 11\n(0028,0103) US 0\n";
}

// A panoramic or cephalometric radiograph of that classification with its spacings.
std::string Radiograph(int code, const std::string& spacings) {
    // The code goes into (0018,1401), the attribute CodeFromProcessingCode reads back, so a test
    // chooses the classification through the file itself.
    return Patient("1.2.840.10008.5.1.4.1.1.1.1", "1.2.826.0.1.3680043.2.1143.135.11",
                   "1.2.826.0.1.3680043.2.1143.135.12") +
           "(0008,0060) CS [DX]\n(0018,1401) LO [" + std::to_string(code) + "]\n" + spacings;
}

// Slice n gets an instance UID ending in 2 followed by n + 1: slice 1 ends in .22, which keeps it
// apart from the series UID ending in .21. The direction cosines are slightly tilted: their cross
// product is about (0.01, -0.10, 0.99), still mostly along z, so the plane has to be judged by its
// dominant axis and not by an exact match.
std::string CtSlice(int number, double z) {
    return Patient("1.2.840.10008.5.1.4.1.1.2", "1.2.826.0.1.3680043.2.1143.135.21",
                   "1.2.826.0.1.3680043.2.1143.135.2" + std::to_string(number + 1)) +
           "(0008,0060) CS [CT]\n(0020,0013) IS [" + std::to_string(number) + "]\n(0018,0050) DS [0.5]\n"
           "(0020,0032) DS [-10\\-12\\" + std::to_string(z) + "]\n(0020,0037) DS [0.99\\0.1\\0\\0\\0.995\\0.1]\n"
           "(0028,0030) DS [0.25\\0.25]\n";
}

class Conversion : public OrvaneTest::DicomDumpTest {
protected:
    // Both registrations act on state outside the fixture, so they are made once for the suite,
    // before the first file is read.
    static void SetUpTestSuite() {
        DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        DicomImageLoader::SetImageClassifier(&CodeFromProcessingCode);
    }
    // The classifier is process-wide; clearing it keeps tests of other suites from classifying by
    // this one's function.
    static void TearDownTestSuite() { DicomImageLoader::SetImageClassifier(nullptr); }

    // Writes the dump as a DICOM file, reads its description and checks the returned flag against
    // the expected one. The check does not stop the test, so the description comes back after a
    // failure too, for the caller to examine.
    ImageDataInfo Read(const std::string& name, const std::string& dump, bool expected = true) {
        const std::string path = File(name, dump);
        ImageDataInfo info;
        FrameCosinesList cosines;
        // No image has a size of -1, so a reader that leaves the outputs alone shows up in the
        // tests that compare the size.
        int columns = -1, rows = -1;
        EXPECT_EQ(ReadImageInfoFromFile(wxString::FromUTF8(path), info, cosines, columns, rows), expected) << name;
        m_Columns = columns;
        m_Rows = rows;
        return info;
    }
    // The size found by the latest Read; a further call overwrites it.
    int m_Columns = 0;
    int m_Rows = 0;
};

} // namespace

TEST_F(Conversion, TheTrustedPixelSpacingOfEachRadiograph) {
    struct Case {
        const char* name;
        int code;
        std::string spacings;
        double spacing;
        bool known;
    };
    // Imager spacing (0018,1164) of 0.0195 is replaced by 0.127 for code 3 but kept for code 2. A
    // pixel spacing (0028,0030) of 1 counts as absent, while 0.1 wins over the imager spacing. For
    // code 5 a zero spacing gives 0.104 / 1.27, about 0.0819. For code 6 the value 0.265 is passed
    // on but reported as not known.
    const Case cases[] = {
        {"ceph3", 3, "(0018,1164) DS [0.0195\\0.0195]\n", 0.127, true},
        {"ceph2", 2, "(0018,1164) DS [0.0195\\0.0195]\n", 0.0195, true},
        {"cephUnit", 3, "(0028,0030) DS [1\\1]\n(0018,1164) DS [0.0195\\0.0195]\n", 0.127, true},
        {"cephOwn", 3, "(0028,0030) DS [0.1\\0.1]\n(0018,1164) DS [0.0195\\0.0195]\n", 0.1, true},
        {"pano5", 5, "(0018,1164) DS [0\\0]\n", 0.104 / 1.27, true},
        {"pano6", 6, "(0018,1164) DS [0.265\\0.265]\n", 0.265, false},
    };
    for (const Case& c : cases) {
        // The case name is also the file name, which lets the check below find "cephUnit.dcm"
        // again.
        const ImageDataInfo info = Read(c.name, Radiograph(c.code, c.spacings));
        EXPECT_NEAR(info.m_PixelSpacingX, c.spacing, 1e-12) << c.name;
        EXPECT_NEAR(info.m_PixelSpacingY, c.spacing, 1e-12) << c.name;
        EXPECT_EQ(info.m_PixelSpacingKnown, c.known) << c.name;
        EXPECT_EQ(info.m_ImageType, c.code <= 4 ? FcImageTypes::Ceph : FcImageTypes::Pano) << c.name;
    }
    // The fixture holds what the cases say, as DCMTK reads it.
    const std::string dump = OrvaneTest::ToolOutput({"dcmdump", dir.File("cephUnit.dcm")});
    // Empty output is taken as a missing tool. The skip comes after the loop, so the spacing
    // checks have already run.
    if (dump.empty())
        GTEST_SKIP() << "dcmdump is missing";
    EXPECT_NE(dump.find("(0018,1164) DS [0.0195\\0.0195]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("(0028,0030) DS [1\\1]"), std::string::npos) << dump;
}

TEST_F(Conversion, TheTextsWindowAndSizeOfARadiograph) {
    const ImageDataInfo info =
        Read("texts", Radiograph(5, "(0018,1164) DS [0.1\\0.1]\n(0008,0080) LO [Clinic Nord]\n"
                                    "(0008,0090) PN [Who^^Doc]\n(0018,0060) DS [66]\n(0028,1050) DS [700]\n"
                                    "(0028,1051) DS [900]\n(0020,0020) CS [L\\F]\n"));
    // The name parts are joined by one blank; the empty middle part of the stored name does not
    // add a second one.
    EXPECT_EQ(info.m_PatientDisplayName.utf8_string(), "Doe Jane");
    EXPECT_EQ(info.m_PatientId, "P135");
    EXPECT_EQ(info.m_StudyUid, "1.2.826.0.1.3680043.2.1143.135.10");
    EXPECT_EQ(info.m_InstitutionName.utf8_string(), "Clinic Nord");
    EXPECT_EQ(info.m_DoctorName.utf8_string(), "Who Doc");
    EXPECT_DOUBLE_EQ(info.m_KiloVolts, 66.0);
    EXPECT_DOUBLE_EQ(info.m_WindowCenter, 700.0);
    EXPECT_DOUBLE_EQ(info.m_WindowWidth, 900.0);
    // Columns come from (0028,0011) and rows from (0028,0010). They differ in the fixture, 10 and
    // 8, so swapping them would be noticed.
    EXPECT_EQ(m_Columns, 10);
    EXPECT_EQ(m_Rows, 8);
    // The file gives the orientation only as the letters of (0020,0020), with no direction
    // cosines, so the letters must be the source.
    EXPECT_TRUE(info.m_Orientation.m_FromPatientOrientation);
}

TEST_F(Conversion, TheSlicesOfACtSeriesGiveTheirDistanceAndAxialPlane) {
    // The first slice read from its file; the second, 0.5 mm further, beside it in the same series.
    PatientDataSet slices;
    // Filling a data set through the adapter, instead of calling the file reader, leaves the rows
    // at hand so that a second slice can be added.
    std::unique_ptr<DataAdapterModule::DataAdapter> adapter = DataAdapterModule::CreateDataAdapter(
        DataAdapterModule::DataAdapterType::VantelFile, File("slice", CtSlice(1, 4.0)));
    ASSERT_TRUE(adapter);
    DataCollection<InstanceDataRow*> read;
    int32_t flags = 0;
    const int32_t frame = 0, option1 = 1, option2 = 0;
    SOPClass::Enum sopClass = SOPClass::Unknown;
    ASSERT_TRUE(adapter->Fill(slices, read, &flags, &frame, &option1, &option2, &sopClass));
    ASSERT_EQ(read.GetCount(), 1u);
    InstanceDataRow* first = read.GetFirst();
    SeriesDataRow* series = nullptr;
    ASSERT_TRUE(slices.GetSeries(first, series));
    // Cloning carries over the first slice's attributes, so only those that tell the two slices
    // apart are set below. The cast relies on the fixture being a CT image.
    auto* second = static_cast<CtImageDataRow*>(slices.CloneInstanceRow(first));
    ASSERT_NE(second, nullptr);
    // The new instance UID and number are set before the row is added to the series; otherwise two
    // rows would share one identity.
    second->m_SOPInstanceUID.SetValue("1.2.826.0.1.3680043.2.1143.135.23");
    second->m_InstanceNumber.SetValue(2);
    // Index 2 is the z coordinate. It moves from 4.0 to 4.5 while x and y stay, so the slices lie
    // 0.5 apart.
    second->m_ImagePositionPatient[static_cast<PositionCoordinates::Enum>(2)].SetValue(4.5);
    ASSERT_TRUE(slices.AddInstance(series, second));

    ImageDataInfo info;
    FrameCosinesList cosines;
    int columns = 0, rows = 0;
    ASSERT_TRUE(ReadImageInfoFromDataSet(&slices, "1.2.826.0.1.3680043.2.1143.135.21", info, cosines, columns, rows));
    // The tolerance matters: measured along the tilted normal of the slices, the distance would be
    // about 0.497 and fail. The expected value is the plain distance between the two positions.
    EXPECT_NEAR(info.m_SliceDistance, 0.5, 1e-9);
    EXPECT_EQ(info.m_ImageType, FcImageTypes::Axial);
    EXPECT_TRUE(info.m_Orientation.m_Known);
    // The normal is tilted but z still dominates it, so the slice counts as axial in the XY plane.
    EXPECT_EQ(info.m_Orientation.m_PlaneCode, ImageOrientation::PlaneXY);
    EXPECT_DOUBLE_EQ(info.m_SliceThickness, 0.5);
    EXPECT_EQ(info.m_SourceName.utf8_string(), "1.2.826.0.1.3680043.2.1143.135.21");

    // A series the data set does not hold: the fall-backs.
    ImageDataInfo missing;
    // An unknown series still returns true, with a size of 0. This differs from the file route,
    // where the fall-backs come with false and a size of 100 by 100.
    EXPECT_TRUE(ReadImageInfoFromDataSet(&slices, "1.2.3", missing, cosines, columns, rows));
    EXPECT_EQ(missing.m_PatientId, "Unknown");
    EXPECT_EQ(missing.m_ImageType, FcImageTypes::None);
    EXPECT_DOUBLE_EQ(missing.m_PixelSpacingX, 0.265);
    EXPECT_FALSE(missing.m_PixelSpacingKnown);
    EXPECT_EQ(columns, 0);
}

TEST_F(Conversion, ImagesOfTheApplicationBeforeVersion354AreLegacyForQuadrants) {
    // The software version text is split at "##". With the application's name in front, 3.5.3 is
    // legacy, and 3.5.4 is the first version that is not. For another name the number does not
    // help: 9.0 is legacy as well.
    const struct {
        const char* versions;
        bool legacy;
    } cases[] = {{"Tessaly##3.5.3##Viewer##W32", true},
                 {"Tessaly##3.5.4##Viewer##W32", false},
                 {"Tessaly##3.6.0##Viewer##W32", false},
                 {"Other##9.0##x##W32", true}};
    // The counter gives each case its own file name, since the version texts are poor file names.
    int n = 0;
    for (const auto& c : cases) {
        const ImageDataInfo info = Read("version" + std::to_string(n++),
                                        Radiograph(5, std::string("(0018,1020) LO [") + c.versions + "]\n"));
        EXPECT_EQ(info.m_Orientation.m_LegacyQuadrant, c.legacy) << c.versions;
    }
}

TEST_F(Conversion, AnImageOfAnotherClassGetsTheFallBacks) {
    // The last argument says that the read is expected to return false; the description must still
    // be filled with usable defaults.
    const ImageDataInfo info =
        Read("ultrasound", Patient("1.2.840.10008.5.1.4.1.1.6.1", "1.2.826.0.1.3680043.2.1143.135.31",
                                   "1.2.826.0.1.3680043.2.1143.135.32") + "(0008,0060) CS [US]\n", false);
    EXPECT_DOUBLE_EQ(info.m_PixelSpacingX, 0.265);
    EXPECT_DOUBLE_EQ(info.m_PixelSpacingY, 0.265);
    EXPECT_FALSE(info.m_PixelSpacingKnown);
    EXPECT_EQ(info.m_FrameCount, 1);
    // The file itself says 10 by 8, so 100 by 100 shows that the fall-back replaces the stored
    // size instead of mixing with it.
    EXPECT_EQ(m_Columns, 100);
    EXPECT_EQ(m_Rows, 100);
    ImageDataInfo absent;
    // Starting at 0 proves that the reader writes the fall-back size even when there is no file to
    // open.
    int columns = 0, rows = 0;
    EXPECT_FALSE(ReadImageInfo(wxString::FromUTF8(dir.File("none.dcm")), absent, columns, rows));
    EXPECT_EQ(columns, 100);
}

TEST(ConversionOfVolumes, AnXRay3DImageIsTypedByItsTechniqueThenItsRegionModifier) {
    struct Case {
        const char* technique;
        AnatomicModifier::Enum modifier;
        int type;
    };
    // The first two rows pair an axial modifier with a technique that decides alone, so the
    // modifier must be ignored. The MPR rows differ only in the modifier, and without one the type
    // falls back to ObliqueCoronal.
    const Case cases[] = {
        {"VOLUME_RENDER", AnatomicModifier::Axial, FcImageTypes::Volume3D},
        {"CURVED_MPR", AnatomicModifier::Axial, FcImageTypes::Curved},
        {"MPR", AnatomicModifier::Coronal, FcImageTypes::Coronal},
        {"MPR", AnatomicModifier::Sagittal, FcImageTypes::Sagittal},
        {"MPR", AnatomicModifier::Axial, FcImageTypes::Axial},
        {"MPR", AnatomicModifier::Unknown, FcImageTypes::ObliqueCoronal},
    };
    for (const Case& c : cases) {
        // The data set is built in memory, so these cases need neither dump2dcm nor a file.
        DataAdapterModule::SimpleImageDataSetHelper built;
        ASSERT_TRUE(built.Init(SOPClass::XRay3DCraniofacialImageStorage));
        auto& volume = *static_cast<XRay3DCraniofacialImageDataRow*>(built.GetInstanceRow());
        volume.m_VolumeBasedCalculationTechnique.FromString(c.technique);
        auto& region = volume.m_SharedFunctionalGroupsSequence.Item().m_FrameAnatomy.Item().m_AnatomicRegion;
        region.SetValue(AnatomicRegion::JawRegion);
        // Unknown stands for no modifier at all: nothing is written, so the reader meets an absent
        // entry and not a stored "unknown".
        if (c.modifier != AnatomicModifier::Unknown)
            region.m_Modifiers[0].SetValue(c.modifier);
        ImageDataInfo info;
        FrameCosinesList cosines;
        int columns = 0, rows = 0;
        ReadImageInfoFromDataSet(&built.GetDataSet(), built.GetSeriesRow()->m_SeriesInstanceUID.GetValue(), info,
                                 cosines, columns, rows);
        EXPECT_EQ(info.m_ImageType, c.type) << c.technique << " " << static_cast<int>(c.modifier);
    }
}

// The side on which the viewer stored a cross-section of the arch with its cheek (its scan orientation,
// "Bucco\\H" to "Lingual\\F") is the image's dental quadrant, whose sides the film composer letters B and L
// as the viewer does; an image stored without it has no quadrant.
TEST(ConversionOfVolumes, ACrossSectionsStoredCheekSideIsItsDentalQuadrant) {
    struct Case {
        int stored;
        int quadrant;
        const char* left;
    };
    // Stored sides 1 and 2 put the cheek on the left, letter B; 3 and 4 put the tongue there,
    // letter L. With 0 there is no quadrant, and the left letter comes from the direction cosines,
    // R.
    const Case cases[] = {{0, 0, "R"}, {1, 1, "B"}, {2, 2, "B"}, {3, 3, "L"}, {4, 4, "L"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        DataAdapterModule::SimpleImageDataSetHelper built;
        ASSERT_TRUE(built.Init(SOPClass::XRay3DCraniofacialImageStorage));
        auto& slice = *static_cast<XRay3DCraniofacialImageDataRow*>(built.GetInstanceRow());
        slice.m_VolumeBasedCalculationTechnique.FromString("CURVED_MPR");
        // The side is stored through the same class that keeps the scan's acquisition data in an
        // image, so the test covers what is really written and read back.
        MeshAcquisitionInformation scan;
        scan.SetOrientation(c.stored);
        ASSERT_TRUE(scan.Write(slice));
        ImageDataInfo info;
        FrameCosinesList cosines;
        int columns = 0, rows = 0;
        ReadImageInfoFromDataSet(&built.GetDataSet(), built.GetSeriesRow()->m_SeriesInstanceUID.GetValue(), info,
                                 cosines, columns, rows);
        bool legacy = false;
        // The quadrant must survive the way through the image row unchanged, including 0 for an
        // image without one.
        EXPECT_EQ(info.m_Orientation.GetQuadrant(legacy), c.quadrant);
        // A cross-section whose rows run from the patient's right to left.
        ImageOrientation orientation = info.m_Orientation;
        ImageOrientation::Cosines across;
        // The first three values are the row direction: +x points to the patient's left in DICOM,
        // so the image's left edge is the patient's right. The last three run the columns towards
        // the feet, which puts the head on top.
        const double values[6] = {1, 0, 0, 0, 0, -1};
        for (int i = 0; i < 6; ++i)
            across[static_cast<DirectionCosines::Enum>(i)].SetValue(values[i]);
        orientation.SetCosines(across);
        // The quadrant is set on top of the cosines, so B or L has to take precedence over the R
        // that the cosines alone would give.
        orientation.SetQuadrant(c.quadrant, false);
        const OrientationLabels letters = ComputeOrientationLabels(orientation);
        // Key 0 is the left side of the image. The count is asserted first because at() throws
        // when the label is missing.
        ASSERT_EQ(letters.count(0), 1u);
        EXPECT_EQ(letters.at(0), c.left);
    }
}

namespace {

// A one-frame X-ray 3D slice of that anatomic region (SRT code, none when empty) and frame laterality,
// with the fifth Image Type value (none when empty) and the frame's direction cosines; or, with a side
// letter per frame, as many frames of those cosines, each with its own anatomy of that region on its side
// and none shared.
std::string VolumeSlice(const std::string& region, const std::string& laterality, const std::string& view,
                        const std::string& cosines, const std::string& frameSides = std::string()) {
    // Items and sequences are written with undefined length, so each one opened must be closed by
    // its own delimiter, the inner ones first.
    const std::string item = "(fffe,e000) na (Item with undefined length)\n";
    const std::string itemEnd = "(fffe,e00d) na (ItemDelimitationItem)\n";
    const std::string sequenceEnd = "(fffe,e0dd) na (SequenceDelimitationItem)\n";
    const auto sequence = [](const char* tag) { return std::string(tag) + " SQ (Sequence with undefined length)\n"; };
    // Builds one frame anatomy group. An empty region or side leaves its element out altogether,
    // so the cases test an absent value and not an empty one.
    const auto anatomy = [&](const std::string& side) {
        std::string values;
        if (!region.empty())
            values += sequence("(0008,2218)") + item + "(0008,0100) SH [" + region +
                      "]\n(0008,0102) SH [SRT]\n" + itemEnd + sequenceEnd;
        if (!side.empty())
            values += "(0020,9072) CS [" + side + "]\n";
        return sequence("(0020,9071)") + item + values + itemEnd + sequenceEnd;
    };
    // DICOM allows a functional group to be either shared or per frame, not both, so the anatomy
    // is left out here when the frames bring their own. Slice thickness and pixel spacing are
    // shared in both forms.
    const std::string shared = (frameSides.empty() ? anatomy(laterality) : std::string()) +
                               sequence("(0028,9110)") + item +
                               "(0018,0050) DS [0.5]\n(0028,0030) DS [0.5\\0.5]\n" + itemEnd + sequenceEnd;
    std::string frames;
    // Without side letters there is still one frame, hence the maximum with 1. For "RL" there are
    // two: frame 0 takes "R" and frame 1 takes "L" through substr(f, 1). The frames share one
    // position and one set of cosines, so only their anatomy differs.
    for (std::size_t f = 0; f < std::max<std::size_t>(frameSides.size(), 1); ++f)
        frames += item + sequence("(0020,9113)") + item + "(0020,0032) DS [0\\0\\0]\n" + itemEnd +
                  sequenceEnd + sequence("(0020,9116)") + item + "(0020,0037) DS [" + cosines + "]\n" +
                  itemEnd + sequenceEnd +
                  (frameSides.empty() ? std::string() : anatomy(frameSides.substr(f, 1))) + itemEnd;
    // The number of frames in (0028,0008) is computed by the same expression as the loop bound, so
    // it agrees with the items written. The view is appended as the fifth Image Type value; when
    // it is empty, the attribute ends after four.
    return Patient("1.2.840.10008.5.1.4.1.1.13.1.2", "1.2.826.0.1.3680043.2.1143.135.41",
                   "1.2.826.0.1.3680043.2.1143.135.42") +
           "(0008,0060) CS [DX]\n(0008,0008) CS [ORIGINAL\\PRIMARY\\ANGULAR\\RESAMPLED" +
           (view.empty() ? "" : "\\" + view) + "]\n(0028,0008) IS [" +
           std::to_string(std::max<std::size_t>(frameSides.size(), 1)) + "]\n" + sequence("(5200,9229)") +
           item + shared + itemEnd + sequenceEnd + sequence("(5200,9230)") + frames + sequenceEnd;
}

} // namespace

TEST_F(Conversion, AJointOrEarSliceSeenFromTheFrontOrSideGetsItsTmjViewBySide) {
    const char* const frontal = "1\\0\\0\\0\\0\\-1"; // sides L / R, head on top
    const char* const lateral = "0\\1\\0\\0\\0\\-1"; // sides P / A, head on top
    const char* const axial = "1\\0\\0\\0\\1\\0";    // head neither on top nor at the bottom
    const char* const jaw = "T-D1213";
    const char* const joint = "T-15290";
    const char* const ear = "T-AB000";
    struct Case {
        const char* name;
        const char* region;
        const char* laterality;
        const char* view;
        const char* cosines;
        int type;
    };
    // Laterality L or R picks the sided type; B or an absent laterality gives the type without a
    // side. The jaw region needs a fifth value naming a view, while a joint or ear region needs
    // none. A fifth value of another kind, such as AXIAL, rules the view out even for a joint.
    const Case cases[] = {
        // A view named by the Image Type, whatever the region.
        {"apLeft", jaw, "L", "ANTEROPOSTERIOR", frontal, FcImageTypes::TmjEarAPLeft},
        {"apRight", jaw, "R", "ANTEROPOSTERIOR", frontal, FcImageTypes::TmjEarAPRight},
        {"apBoth", jaw, "B", "ANTEROPOSTERIOR", frontal, FcImageTypes::TmjEarAP},
        {"lateralLeft", jaw, "L", "LATERAL", lateral, FcImageTypes::TmjEarLateralLeft},
        {"lateralRight", jaw, "R", "LATERAL", lateral, FcImageTypes::TmjEarLateralRight},
        {"lateralNoSide", jaw, "", "LATERAL", lateral, FcImageTypes::TmjEarLateral},
        // The letters decide the view, not the value naming it.
        {"namedApSeenFromSide", jaw, "L", "ANTEROPOSTERIOR", lateral, FcImageTypes::TmjEarLateralLeft},
        // A joint or ear slice without a fifth value.
        {"jointLeft", joint, "L", "", frontal, FcImageTypes::TmjEarAPLeft},
        {"earRight", ear, "R", "", lateral, FcImageTypes::TmjEarLateralRight},
        // No view: the type of the slice's technique and modifier, none here.
        {"axialNamedAp", jaw, "L", "ANTEROPOSTERIOR", axial, FcImageTypes::ObliqueCoronal},
        {"axialJoint", joint, "R", "", axial, FcImageTypes::ObliqueCoronal},
        {"jointOtherValue", joint, "L", "AXIAL", frontal, FcImageTypes::ObliqueCoronal},
        {"jawWithoutValue", jaw, "L", "", frontal, FcImageTypes::ObliqueCoronal},
    };
    for (const Case& c : cases) {
        // No side letters are passed, so each file has one frame whose anatomy stands in the
        // shared group.
        const ImageDataInfo info = Read(c.name, VolumeSlice(c.region, c.laterality, c.view, c.cosines));
        EXPECT_EQ(info.m_ImageType, c.type) << c.name;
    }
    // The fixture holds what the cases say, as DCMTK reads it.
    const std::string dump = OrvaneTest::ToolOutput({"dcmdump", dir.File("earRight.dcm")});
    if (dump.empty())
        GTEST_SKIP() << "dcmdump is missing";
    EXPECT_NE(dump.find("(0008,0100) SH [T-AB000]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("(0020,9072) CS [R]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("(0020,0037) DS [0\\1\\0\\0\\0\\-1]"), std::string::npos) << dump;
    // The closing bracket directly after RESAMPLED proves that this file has no fifth value, so
    // its type comes from region, side and cosines.
    EXPECT_NE(dump.find("(0008,0008) CS [ORIGINAL\\PRIMARY\\ANGULAR\\RESAMPLED]"), std::string::npos) << dump;
}

// Lateral slices of both joints in one file, each frame's own anatomy stating its side (their rows run
// the same way here): each frame is a joint seen from its own side, and the print turns each so, the right
// one mirrored where the left one is not; the frames of a file of one shared side all take its type and
// its turn.
TEST_F(Conversion, EachFrameOfBothJointsIsTypedAndTurnedByTheSideItsOwnAnatomyStates) {
    // The conventions are global and could have been changed by an earlier test; fixing them first
    // makes the mirroring below depend on the files alone.
    SetGlobalDisplayConventions(false, false, false);
    const char* const lateral = "0\\1\\0\\0\\0\\-1";
    struct Case {
        const char* name;
        const char* shared;
        const char* frames;
        std::vector<FcImageType> types;
        std::vector<int> mirrored;
    };
    const FcImageType right = FcImageTypes::TmjEarLateralRight, left = FcImageTypes::TmjEarLateralLeft;
    // For "RL" the shared side is empty, and each frame gets its own type: right mirrored, left
    // not. The second file states R once for its single frame and must come out as the right frame
    // of the first file does.
    const Case cases[] = {
        {"bothJoints", "", "RL", {right, left}, {1, 0}},
        {"oneJoint", "R", "", {right}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = File(c.name, VolumeSlice("T-D1213", c.shared, "LATERAL", lateral, c.frames));
        ImageDataInfo info;
        FrameCosinesList cosines;
        int columns = 0, rows = 0;
        ASSERT_TRUE(ReadImageInfoFromFile(wxString::FromUTF8(path), info, cosines, columns, rows));
        // The list of types per frame is filled only when the frames state their own anatomy: two
        // entries for "RL", none for the file with a shared side, whose one type stands in
        // m_ImageType.
        EXPECT_EQ(info.m_FrameImageTypes.size(), std::string(c.frames).size());
        // The container is made from the path and not from the description above, so the types are
        // also checked where the frames are handed out.
        const ImageContainer container(wxString::FromUTF8(path), wxString(), 0, false);
        std::vector<FcImageType> types;
        std::vector<int> mirrored;
        for (int f = 0; f < container.GetSourceFrameCount(); ++f) {
            const ImageDataInfo& frame = container.GetFrameAt(f)->GetInfo();
            types.push_back(frame.m_ImageType);
            // The treatment is a set of flags. Only the mirror bit is tested and reduced to 0 or
            // 1, so other bits cannot disturb the comparison.
            mirrored.push_back((frame.m_Treatment & Treatments::Mirror) != 0 ? 1 : 0);
        }
        // Comparing whole vectors checks the number of frames and their order along with the
        // values.
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(mirrored, c.mirrored);
    }
}
