// The generic DICOM image reader on files written by DCMTK's dump2dcm: per-frame geometry, anatomy and
// side, the display codes of the patient orientation, Image Type, the pixels of each frame, the refusal
// of other images, the frame names of a file and the skew check.
#include "Core/Images/DCMReaderGeneric.h"
#include "Core/Overlays/OverlaySideFile.h"

#include "DicomFixtures.h"

#include "DataTypes/ImageType.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "ExternalTool.h"
#include "Image/NxImage.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace VeloCore;
using namespace ImagesTest;
namespace ImageType = Orvane::DataModule::ImageType;

namespace {

class GenericReader : public OrvaneTest::DicomDumpTest {
protected:
    // Runs once before the first test of the suite, so the adapter is registered before any reader
    // opens a file.
    static void SetUpTestSuite() {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    }
};

// Reads one sample of a one-plane image that keeps two bytes per sample. The pitch counts bytes,
// not samples, so x is doubled and y is not: (1, 1) lies at pitch + 2. The copy through memcpy
// needs no alignment of the plane. Nothing is checked here, so the caller asserts a valid image
// first and stays within its width and height.
uint16_t Sample(const NxImage& image, int x, int y) {
    uint16_t value = 0;
    std::memcpy(&value, image.GetPlane(0) + y * image.GetPitch() + x * 2, 2);
    return value;
}

} // namespace

// Covers both ways a multi-frame file states its values: once for all frames in the shared groups,
// or in a frame's own group, which goes before the shared one.
TEST_F(GenericReader, AThreeFrameXRay3DImageGivesEachFramesGeometryAnatomyAndPixels) {
    DCMReaderGeneric reader;
    ASSERT_TRUE(reader.Read(File("volume", XRay3DDump())));
    EXPECT_EQ(reader.GetFrameCount(), 3u);
    double centre = 0, width = 0;
    EXPECT_TRUE(reader.GetWindow(centre, width));
    EXPECT_EQ(centre, 1000);
    EXPECT_EQ(width, 3000);

    const std::vector<ImagePosition> positions = reader.GetPositions();
    ASSERT_EQ(positions.size(), 3u);
    // Frames 0 and 2 take the shared position, frame 1 its own. The zeros of frame 2 also prove
    // that the position of frame 1 is not carried on to the frame after it.
    const double expected[3][3] = {{0, 0, 0}, {1, 2, 3}, {0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(positions[i].x, expected[i][0]);
        EXPECT_EQ(positions[i].y, expected[i][1]);
        EXPECT_EQ(positions[i].z, expected[i][2]);
    }
    const std::vector<ImageOrientation> orientations = reader.GetOrientations();
    ASSERT_EQ(orientations.size(), 3u);
    EXPECT_EQ(orientations[2].values, (std::array<double, 6>{1, 0, 0, 0, 1, 0}));

    EXPECT_TRUE(reader.IsEarOrTmj());
    EXPECT_TRUE(reader.IsLeft());
    EXPECT_FALSE(reader.IsRight());
    // The X-ray 3D image names its kind in the third value.
    EXPECT_TRUE(reader.IsAngular());
    EXPECT_EQ(reader.GetViewImageType(), ImageType::Axial);
    EXPECT_FALSE(reader.IsColor());
    // This file holds no patient orientation of the scan, and 8 is the code for that in both
    // directions.
    EXPECT_EQ(reader.GetRowOrientationCode(), 8);
    EXPECT_EQ(reader.GetColumnOrientationCode(), 8);

    const std::vector<NamedImage> images = reader.GetImages();
    ASSERT_EQ(images.size(), 3u);
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        // A frame's name is the image's instance UID, a dot and the frame's index counted from 0,
        // the same names GetFrameNames gives.
        EXPECT_EQ(images[f].key, std::string(XRay3DInstance) + "." + std::to_string(f));
        ASSERT_TRUE(images[f].image && images[f].image->IsValid());
        EXPECT_EQ(images[f].image->width, 2);
        // Twelve bits are in use of the sixteen stored for each sample, which is why Sample reads
        // two bytes.
        EXPECT_EQ(images[f].image->bits, 12u);
        // Frame f holds 100 (4f + 1) ... 100 (4f + 4).
        EXPECT_EQ(Sample(*images[f].image, 0, 0), 100 * (4 * f + 1));
        // The first and the fourth sample of a 2 by 2 frame together check the frame's offset and
        // the step from row to row: frame 1 must give 500 and 800.
        EXPECT_EQ(Sample(*images[f].image, 1, 1), 100 * (4 * f + 4));
    }
}

// An X-ray 3D image whose frames state each its own anatomy (the slices of both joints lie on two
// sides) gives each frame its own side, and the image the last frame's; the frames of one whose anatomy
// is shared all take the image's side.
TEST_F(GenericReader, EachFrameTakesTheSideItsOwnAnatomyStatesElseTheImages) {
    const struct {
        const char* name;
        // One letter per frame, written as the frame's laterality; an empty text leaves the one
        // shared anatomy, whose side is L.
        const char* frameSides;
        const char* sides;
        const char* imageSide;
    } cases[] = {
        {"shared", "", "LLL", "L"}, {"own", "RLU", "RL-", "-"}, {"own, last right", "LLR", "LLR", "R"}};
    // Left is asked first, and a frame with neither side gives "-", as the U of the second case
    // does.
    const auto letter = [](bool left, bool right) { return left ? "L" : right ? "R" : "-"; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DCMReaderGeneric reader;
        ASSERT_TRUE(reader.Read(File("volume", XRay3DDump(std::string(), c.frameSides))));
        std::string sides;
        // The calls with an index ask for one frame's side, those without one, further down, for
        // the image's.
        for (std::size_t f = 0; f < 3; ++f)
            sides += letter(reader.IsLeft(f), reader.IsRight(f));
        EXPECT_EQ(sides, c.sides);
        // The lambda returns a plain character pointer; the std::string on the other side makes
        // this a comparison of texts instead of addresses.
        EXPECT_EQ(letter(reader.IsLeft(), reader.IsRight()), std::string(c.imageSide));
        // The region the frames state is the image's.
        EXPECT_TRUE(reader.IsEarOrTmj());
        EXPECT_EQ(reader.GetImages().size(), 3u);
    }
}

TEST_F(GenericReader, ThePatientOrientationOfTheScanGivesTheDisplayCodes) {
    const struct {
        const char* orientation;
        int row, column;
    } cases[] = {{"Bucco\\H", 6, 5}, {"Bucco\\F", 6, 4}, {"Lingual\\H", 7, 5}, {"Lingual\\F", 7, 4}, {"??", 8, 8}};
    // Gives each case a file name of its own, scan0 to scan4.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        DCMReaderGeneric reader;
        ASSERT_TRUE(reader.Read(File("scan" + std::to_string(n++),
                                     XRay3DDump(OrvaneTest::CustomDataDump("PATIENT_ORIENTATION", c.orientation)))));
        EXPECT_EQ(reader.GetRowOrientationCode(), c.row);
        EXPECT_EQ(reader.GetColumnOrientationCode(), c.column);
    }
}

TEST_F(GenericReader, ACtSliceGivesOnePlaceAndReadsItsKindInTheFourthValue) {
    DCMReaderGeneric reader;
    // The laterality L is put in on purpose: the side must still come out as neither left nor
    // right below.
    ASSERT_TRUE(reader.Read(File("slice", CtDump(CtInstance, "(0020,0060) CS [L]\n"))));
    ASSERT_EQ(reader.GetPositions().size(), 1u);
    // The z of the slice's position 4\5\6, which a CT image states directly and not in a group of
    // a frame.
    EXPECT_EQ(reader.GetPositions()[0].z, 6);
    EXPECT_EQ(reader.GetOrientations().size(), 1u);
    EXPECT_TRUE(reader.IsAngular());
    EXPECT_EQ(reader.GetViewImageType(), ImageType::Coronal);
    // A CT image keeps no anatomy or side for the reader.
    EXPECT_FALSE(reader.IsEarOrTmj());
    EXPECT_FALSE(reader.IsLeft());
    EXPECT_FALSE(reader.IsRight());
    ASSERT_EQ(reader.GetImages().size(), 1u);
    EXPECT_EQ(reader.GetImages()[0].key, std::string(CtInstance) + ".0");

    // A second read appends.
    ASSERT_TRUE(reader.Read(File("volume", XRay3DDump())));
    // One place of the slice and three of the volume's frames: the lists grow over reads, so a
    // caller that wants one file's values alone needs a new reader.
    EXPECT_EQ(reader.GetPositions().size(), 4u);
    EXPECT_EQ(reader.GetImages().size(), 4u);
    // The single values, unlike the lists, follow the last file read. The volume is angular too
    // but axial, so the slice's pair of answers can no longer hold together.
    EXPECT_FALSE(reader.IsAngular() && reader.GetViewImageType() == ImageType::Coronal);
}

TEST_F(GenericReader, ASecondaryCaptureAnswersFalseWithItsWindowAndNoPixels) {
    DCMReaderGeneric reader;
    // A false answer does not mean an untouched reader: the window and the frame count are already
    // taken when the image is refused, while places and pixels are not.
    EXPECT_FALSE(reader.Read(File("capture", CaptureDump())));
    double centre = 0, width = 0;
    EXPECT_TRUE(reader.GetWindow(centre, width));
    EXPECT_EQ(centre, 700);
    EXPECT_EQ(width, 900);
    // The capture states no number of frames, which counts as one.
    EXPECT_EQ(reader.GetFrameCount(), 1u);
    EXPECT_TRUE(reader.GetImages().empty());
    EXPECT_TRUE(reader.GetPositions().empty());
}

TEST_F(GenericReader, FilesThatDoNotLoadOrHaveNoUidAreRefusedWithNothingRead) {
    const std::string text = dir.File("notes.txt");
    OrvaneTest::WriteFile(text, "no image");
    // Three ways to fail: a file that is not DICOM, a path with no file, and a CT slice written
    // without its instance UID, from which no frame name could be made.
    for (const std::string& path : {text, dir.File("missing.dcm"), File("nouid", CtDump(""))}) {
        SCOPED_TRACE(path);
        DCMReaderGeneric reader;
        EXPECT_FALSE(reader.Read(path));
        EXPECT_TRUE(reader.GetImages().empty());
        // The file without a UID does load, so only its images are checked. The other two must
        // leave the reader as it was made: no frames, no window, no places and both codes 8.
        if (path.find("nouid") == std::string::npos) {
            EXPECT_EQ(reader.GetFrameCount(), 0u);
            double centre = 0, width = 0;
            EXPECT_FALSE(reader.GetWindow(centre, width));
            EXPECT_TRUE(reader.GetPositions().empty());
            EXPECT_EQ(reader.GetRowOrientationCode(), 8);
            EXPECT_EQ(reader.GetColumnOrientationCode(), 8);
        }
    }
}

TEST_F(GenericReader, TheFrameNamesOfAFileAndItsSideFile) {
    const std::string path = File("volume", XRay3DDump());
    // A value no file holds, so that the check below proves the series was written.
    std::string series = "untouched";
    const std::vector<std::string> names = GetFrameNames(path, series);
    const std::string uid = XRay3DInstance;
    EXPECT_EQ(names, (std::vector<std::string>{uid + ".0", uid + ".1", uid + ".2"}));
    EXPECT_EQ(series, XRay3DSeries);

    Portability::XmlStream text;
    // Each of the three lists has one text per frame, here all empty.
    ASSERT_TRUE(WriteOverlayDocumentForDicom(path, text, {"", "", ""}, {"", "", ""}, {"", "", ""}));
    // The side file refers to the series by its UID and to each frame by its name; finding the
    // last frame's name shows the frames were gone through to the end.
    EXPECT_NE(text.GetText().find("reference=\"" + std::string(XRay3DSeries) + "\""), std::string::npos);
    EXPECT_NE(text.GetText().find("uid=\"" + uid + ".2\""), std::string::npos);
    // A file that yields no frame writes nothing.
    std::string kept = "kept";
    EXPECT_TRUE(GetFrameNames(dir.File("missing.dcm"), kept).empty());
    // On failure the series argument keeps what the caller had in it.
    EXPECT_EQ(kept, "kept");
    EXPECT_FALSE(WriteOverlayDocumentForDicom(dir.File("missing.dcm"), text, {""}, {""}, {""}));
}

TEST(OrientationSkew, ADeviationOfMoreThanADegreeIsASkew) {
    double deviation = -1;
    EXPECT_TRUE(IsOrientationSkewed({1, 0, 0}, {0.02, 1, 0}, deviation));
    // The deviation is how far the angle between the two directions is from 90 degrees: a column
    // leaning 0.02 along the row gives atan(0.02), about 1.146 degrees, and 0.01 gives half of
    // that, below the limit.
    EXPECT_NEAR(deviation, 1.1458, 0.001);
    EXPECT_FALSE(IsOrientationSkewed({1, 0, 0}, {0.01, 1, 0}, deviation));
    EXPECT_NEAR(deviation, 0.573, 0.001);
    // Put back to -1, a value no measured deviation above had, to show whether the next calls
    // write to it.
    deviation = -1;
    EXPECT_FALSE(IsOrientationSkewed({1, 0, 0}, {0, 0, 0}, deviation));
    EXPECT_EQ(deviation, -1);
    // These directions are exactly perpendicular, but a row of length 0.00005 counts as having
    // none. The -1 left in place tells this from a measured deviation of 0.
    EXPECT_FALSE(IsOrientationSkewed({0.00005, 0, 0}, {0, 1, 0}, deviation));
    EXPECT_EQ(deviation, -1);
}
