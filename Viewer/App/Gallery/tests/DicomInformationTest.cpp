#include "GalleryDicomFixtures.h"

#include "App/Gallery/DCMHelper.h"
#include "App/Gallery/OVLHelper.h"
#include "App/Gallery/OverlaysHelper.h"

#include "DicomFile/VantelFileDataAdapter.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

using namespace Gallery::Core;

namespace {

class ThumbnailDicomInfo : public OrvaneTest::DicomDumpTest {
protected:
    // Registration happens once for the suite, not before each test.
    static void SetUpTestSuite() {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    }
};

TEST_F(ThumbnailDicomInfo, AThreeFrameCtImageRepeatsItsOrientationForEachFrame) {
    // CtDump also writes Image Laterality L, so the checks below that no side is set prove that
    // the attribute is ignored for a CT.
    const std::string file = File("ct", GalleryTest::CtDump(3, "ANGULAR", "LATERAL"));
    DCMHelper helper(file);
    const DicomInfo& info = helper.GetDicomInfo();
    EXPECT_EQ(info.frameCount, 3);
    EXPECT_EQ(info.columns, 2);
    EXPECT_EQ(info.rows, 2);
    // Pixel Spacing stores the distance between rows first, so 0.25\0.5 must come back as Y 0.25
    // and X 0.5.
    EXPECT_DOUBLE_EQ(info.spacingX, 0.5);
    EXPECT_DOUBLE_EQ(info.spacingY, 0.25);
    EXPECT_EQ(info.seriesUid, GalleryTest::SeriesUid);
    EXPECT_EQ(info.instanceUid, "1.2.826.0.1.3680043.2.1143.123.14");
    ASSERT_EQ(info.orientations.size(), 3u);
    // The dump states a single orientation for the whole file, 1\0\0\0\0\-1; each of the three
    // frames gets an equal copy.
    for (const OrientationVector& o : info.orientations)
        EXPECT_EQ(o.values, (std::array<double, 6>{1, 0, 0, 0, 0, -1}));
    // The Image Type ends in ANGULAR\LATERAL. LATERAL gives view kind 6 here, where CORONAL in the
    // next test gives 1.
    EXPECT_EQ(info.viewKind, 6);
    EXPECT_TRUE(info.isAngular);
    // A CT image carries no laterality or anatomy for the gallery, whatever its attributes.
    EXPECT_FALSE(info.isLeft);
    EXPECT_FALSE(info.isRight);
    EXPECT_FALSE(info.isEarOrTmj);
    // The values above were there without a call to ReadInfo; an explicit call afterwards still
    // succeeds.
    EXPECT_TRUE(helper.ReadInfo());
}

TEST_F(ThumbnailDicomInfo, AnXRay3DImageListsOnlyTheFramesThatHaveAnOrientation) {
    const std::string file = File("xray", GalleryTest::XRay3DDump(10, 8, "R", "CORONAL"));
    DCMHelper helper(file);
    const DicomInfo& info = helper.GetDicomInfo();
    EXPECT_EQ(info.frameCount, 10);
    // Ten frames but eight orientations: the list can be shorter than frameCount, so a frame
    // number must be checked against its size before it is used as an index.
    ASSERT_EQ(info.orientations.size(), 8u);
    // Frame 7 is written with cos = 1 - 7 / 100 = 0.93, the fifth of the six numbers.
    EXPECT_DOUBLE_EQ(info.orientations[7].values[4], 0.93);
    EXPECT_DOUBLE_EQ(info.spacingX, 0.5);
    EXPECT_DOUBLE_EQ(info.spacingY, 0.25);
    EXPECT_TRUE(info.isRight);
    EXPECT_FALSE(info.isLeft);
    EXPECT_TRUE(info.isEarOrTmj);
    EXPECT_EQ(info.viewKind, 1);
    EXPECT_TRUE(info.isAngular);
}

// An X-ray 3D image whose frames state each its own anatomy (the slices of both joints) gives each frame
// its own side, the image the last frame's and the region they state; frames of a shared anatomy state
// none of their own and take the image's.
TEST_F(ThumbnailDicomInfo, EachFrameTakesTheSideItsOwnAnatomyStatesElseTheImages) {
    // One letter in `side` writes a shared anatomy, several write one per frame. In "LRU" the last
    // frame states U, which is neither side, so both that frame and the image read "-".
    const struct {
        const char* side;
        const char* frames;
        const char* image;
    } cases[] = {{"L", "LLL", "L"}, {"RLR", "RLR", "R"}, {"LRU", "LR-", "-"}};
    const auto letter = [](bool left, bool right) { return std::string(left ? "L" : right ? "R" : "-"); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        DCMHelper helper(File("sides", GalleryTest::XRay3DDump(3, 3, c.side, "LATERAL")));
        const DicomInfo& info = helper.GetDicomInfo();
        std::string frames;
        for (int f = 0; f < 3; ++f)
            frames += letter(info.IsLeft(f), info.IsRight(f));
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(letter(info.isLeft, info.isRight), c.image);
        EXPECT_TRUE(info.isEarOrTmj);
    }
}

TEST_F(ThumbnailDicomInfo, TheRecordedSideOfTheScanGivesBuccalOrLingual) {
    struct Case {
        const char* stored;
        bool known, buccal;
    };
    const Case cases[] = {{"Lingual\\F", true, false}, {"Bucco\\H", true, true}, {"??", false, true}, {"", false, true}};
    for (const Case& c : cases) {
        // An empty string leaves the element out of the dump altogether, so the last case tests an
        // absent value, not an empty one.
        const std::string more = *c.stored ? OrvaneTest::CustomDataDump("PATIENT_ORIENTATION", c.stored) : "";
        DCMHelper helper(File("side", GalleryTest::XRay3DDump(1, 1, "L", "AXIAL", more)));
        EXPECT_EQ(helper.GetDicomInfo().sideKnown, c.known) << c.stored;
        EXPECT_EQ(helper.GetDicomInfo().buccal, c.buccal) << c.stored;
        EXPECT_TRUE(helper.GetDicomInfo().isLeft);
    }
}

// Neither a text file nor a missing one makes the constructor throw: the failure shows in the zero
// frame count and in the false that ReadInfo and GetFrame return.
TEST_F(ThumbnailDicomInfo, FilesThatAreNoImagesKeepTheDefaults) {
    OrvaneTest::WriteFile(dir.File("text.dcm"), "not a DICOM file at all");
    for (const std::string& path : {dir.File("text.dcm"), dir.File("missing.dcm")}) {
        DCMHelper helper(path);
        EXPECT_EQ(helper.GetDicomInfo().frameCount, 0) << path;
        EXPECT_EQ(helper.GetDicomInfo().viewKind, 10);
        EXPECT_FALSE(helper.ReadInfo());
        std::shared_ptr<wxImage> frame;
        EXPECT_FALSE(helper.GetFrame(0, frame));
    }
}

TEST_F(ThumbnailDicomInfo, EachFrameIsReadWindowedIntoAnImage) {
    // Window 1000 / 3000: stored 100 .. 400 map to (v + 500) / 3000 of the grey range.
    DCMHelper helper(File("frames", GalleryTest::XRay3DDump(2, 2, "L", "AXIAL")));
    std::shared_ptr<wxImage> frame;
    // Frame numbers start at 0, so this is the second frame, whose samples are 500 to 800. The
    // window starts at 1000 - 3000 / 2 = -500, which makes the first pixel 1000 * 255 / 3000 = 85
    // and the last 110.5.
    ASSERT_TRUE(helper.GetFrame(1, frame));
    ASSERT_TRUE(frame && frame->IsOk());
    EXPECT_EQ(frame->GetWidth(), 2);
    EXPECT_NEAR(frame->GetRed(0, 0), (500 + 500) * 255.0 / 3000, 1.0);
    EXPECT_NEAR(frame->GetRed(1, 1), (800 + 500) * 255.0 / 3000, 1.0);
    // With two frames, index 2 is one past the end and is refused.
    EXPECT_FALSE(helper.GetFrame(2, frame));
}

// Four overlays whose uids end in 0, 0, 5 and 7; the last uid has no dots and serves whole as its
// key.
const char* const SideFile = "<?xml version=\"1.0\"?>\n<velooverlays><overlays reference=\"1.2.3\">"
                             "<overlay uid=\"1.2.3.4.0\"><layers><a/></layers></overlay>"
                             "<overlay uid=\"1.2.3.9.0\"><second/></overlay>"
                             "<overlay uid=\"1.2.3.4.5\"><layers><b/></layers></overlay>"
                             "<overlay uid=\"7\"><plain/></overlay></overlays></velooverlays>\n";

TEST(ThumbnailOverlays, OverlaysAreKeyedByTheFrameNumberAndTheFirstOfAKeyStays) {
    const std::map<std::string, std::string> overlays = OverlaysHelper(SideFile).GetOverlays();
    // The uids 1.2.3.4.0 and 1.2.3.9.0 share the key "0", so four overlays leave three entries and
    // the <second/> content is dropped.
    ASSERT_EQ(overlays.size(), 3u);
    // The value is the overlay's content written out again, not the source text: <a/> comes back
    // as <a /> on a tabbed line of its own.
    EXPECT_EQ(overlays.at("0"), "<layers>\n\t<a />\n</layers>\n");
    EXPECT_EQ(overlays.at("5"), "<layers>\n\t<b />\n</layers>\n");
    EXPECT_EQ(overlays.at("7"), "<plain />\n");
}

TEST(ThumbnailOverlays, TextWithoutTheDeclarationIsTakenForAFilePath) {
    OrvaneTest::ScopedTempDir dir;
    OrvaneTest::WriteFile(dir.File("image.xml"), SideFile);
    OverlaysHelper fromFile(dir.File("image.xml"));
    EXPECT_EQ(fromFile.GetOverlays().size(), 3u);
    // Cuts the first line with its newline, so the same XML now begins at <velooverlays>.
    const std::string withoutDeclaration = std::string(SideFile).substr(std::string(SideFile).find('\n') + 1);
    OverlaysHelper helper("");
    EXPECT_FALSE(helper.Read(withoutDeclaration));
    EXPECT_TRUE(helper.GetOverlays().empty());
    // True here does not mean that the text could be parsed: it starts with the declaration, yet
    // yields no overlays.
    EXPECT_TRUE(helper.Read("<?xml version=\"1.0\"?><broken"));
    EXPECT_TRUE(helper.GetOverlays().empty());
}

TEST(ThumbnailOverlays, TheSideFilesReferenceIsReadOrEmpty) {
    OrvaneTest::ScopedTempDir dir;
    OrvaneTest::WriteFile(dir.File("a.xml"), SideFile);
    OrvaneTest::WriteFile(dir.File("b.xml"), "<?xml version=\"1.0\"?><velooverlays/>");
    OrvaneTest::WriteFile(dir.File("c.xml"), "<unclosed");
    // No overlays element, malformed XML and a missing file all give the same empty string, so a
    // caller cannot tell them apart.
    EXPECT_EQ(OVLHelper(dir.File("a.xml")).GetReference(), "1.2.3");
    EXPECT_EQ(OVLHelper(dir.File("b.xml")).GetReference(), "");
    EXPECT_EQ(OVLHelper(dir.File("c.xml")).GetReference(), "");
    EXPECT_EQ(OVLHelper(dir.File("none.xml")).GetReference(), "");
}

} // namespace
