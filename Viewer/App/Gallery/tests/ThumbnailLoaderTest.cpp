/*
 * Runs the loaders directly on the test's thread, without queue, loading threads or handler. The
 * tests cover how a file's kind is found, how a picture is reduced to thumbnail size, and what a
 * load leaves in the Thumbnail when it succeeds, fails or is stopped. A loader asks its aborter
 * again and again whether to go on, so one must be set before Load. The pixel tests compare two
 * ways of reducing the same picture byte by byte.
 */
#include "GalleryDicomFixtures.h"

#include "App/Gallery/DCMHelper.h"
#include "App/Gallery/Loader.h"
#include "App/Gallery/Thumbnail.h"
#include "MultiFrameDicom.h"

#include "DicomFile/VantelFileDataAdapter.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cstring>
#include <random>

using namespace Gallery::Core;

namespace {

class ThumbnailLoading : public OrvaneTest::DicomDumpTest {
protected:
    static void SetUpTestSuite() {
        // Done once for the suite, before any file is read. Without the image handlers wxImage
        // could neither write the PNG files made here nor read them back.
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        wxInitAllImageHandlers();
    }
    std::string Png(const std::string& name, int width, int height) {
        wxImage image(width, height);
        // One solid colour, so scaling can't change it and a test can expect exactly 200 in the
        // red channel afterwards.
        image.SetRGB(wxRect(0, 0, width, height), 200, 40, 10);
        const std::string path = dir.File(name);
        EXPECT_TRUE(image.SaveFile(wxString(path.c_str(), wxConvUTF8), wxBITMAP_TYPE_PNG));
        return path;
    }
};

// Answers "go on" a given number of times, then "abort".
class CountingAborter : public ILoaderAborter {
public:
    explicit CountingAborter(int allowed) : m_Allowed(allowed) {}
    // With 2 allowed, the calls answer false, false, true; the count then goes on below zero, so
    // the answer stays true.
    bool MustAbort() override { return m_Allowed-- <= 0; }

private:
    int m_Allowed;
};

TEST_F(ThumbnailLoading, TheKindOfAFileComesFromItsSignatureThenXmlThenItsExtension) {
    OrvaneTest::WriteFile(dir.File("photo.JPG"), "neither DICOM nor XML");
    OrvaneTest::WriteFile(dir.File("photo.jpe"), "neither DICOM nor XML");
    OrvaneTest::WriteFile(dir.File("notes.txt"), "<?xml version=\"1.0\"?><anything/>");
    OrvaneTest::WriteFile(dir.File("scan.tif"), "plain");
    const std::string dicomAsPng = dir.File("image.png");
    ASSERT_TRUE(OrvaneTest::WriteDicomFromDump(dicomAsPng, GalleryTest::CtDump(1, "ANGULAR", "AXIAL")));
    // The DICOM content of image.png wins over its extension, and the XML in notes.txt gives kind
    // 2. Files whose content tells nothing go by extension, in either case of letters: .JPG and
    // .tif give 0, and .jpe isn't recognised and gives 3. The absent file still gets 0 from its
    // name alone.
    const struct {
        std::string path;
        FileKind kind;
    } cases[] = {{dir.File("photo.JPG"), 0}, {dir.File("photo.jpe"), 3}, {dicomAsPng, 1},
                 {dir.File("notes.txt"), 2}, {dir.File("scan.tif"), 0}, {dir.File("absent.bmp"), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GetFileKind(wxString(c.path.c_str(), wxConvUTF8)), c.kind) << c.path;
}

TEST_F(ThumbnailLoading, TheLongerSideBecomesTheThumbnailSizeAndTheRatioIsKept) {
    const struct {
        // The short side is rounded to the nearest pixel: 300 x 500 gives 300 * 128 / 500 = 76.8,
        // so 77, and 1000 x 10 gives 1.28, so 1. The 100 x 100 case shows that smaller pictures
        // are enlarged.
        int w, h, expectedW, expectedH;
    } cases[] = {{100, 100, 128, 128}, {640, 480, 128, 96}, {300, 500, 77, 128}, {1000, 10, 128, 1}};
    for (const auto& c : cases) {
        auto image = std::make_shared<wxImage>(c.w, c.h);
        EXPECT_TRUE(Reduce(128, 128, 1).Process(image));
        EXPECT_EQ(image->GetWidth(), c.expectedW) << c.w << "x" << c.h;
        EXPECT_EQ(image->GetHeight(), c.expectedH) << c.w << "x" << c.h;
    }
    // With 0 as the last argument the ratio is dropped and both sides become 128.
    auto stretched = std::make_shared<wxImage>(640, 480);
    Reduce(128, 128, 0).Process(stretched);
    EXPECT_EQ(stretched->GetSize(), wxSize(128, 128));
    // Neither a null pointer nor an image without pixels can be reduced; both give false.
    std::shared_ptr<wxImage> none;
    EXPECT_FALSE(Reduce(128, 128, 1).Process(none));
    auto invalid = std::make_shared<wxImage>();
    EXPECT_FALSE(Reduce(128, 128, 1).Process(invalid));
}

TEST_F(ThumbnailLoading, AStandardImageGivesOneReducedFrame) {
    auto thumbnail = std::make_shared<Thumbnail>(Png("photo.png", 640, 480), "", 0);
    // An allowance far above the number of checks in this load, so it is never stopped.
    CountingAborter never(1000);
    std::shared_ptr<Loader> loader = CreateLoader(0);
    loader->SetAborter(&never);
    ASSERT_TRUE(loader->Load(thumbnail));
    ASSERT_EQ(thumbnail->GetFrameCount(), 1);
    EXPECT_EQ(thumbnail->GetFrames()[0]->GetSize(), wxSize(128, 96));
    EXPECT_EQ(thumbnail->GetFrames()[0]->GetRed(5, 5), 200);

    OrvaneTest::WriteFile(dir.File("broken.png"), "not a picture");
    auto broken = std::make_shared<Thumbnail>(dir.File("broken.png"), "", 0);
    EXPECT_FALSE(loader->Load(broken));
    EXPECT_EQ(broken->GetFrameCount(), 0);
    // Kinds 2 and 3 have no loader, so whoever calls CreateLoader must expect null.
    EXPECT_EQ(CreateLoader(2), nullptr);
    EXPECT_EQ(CreateLoader(3), nullptr);
}

TEST_F(ThumbnailLoading, ADicomFileGivesItsInformationOverlaysAndEveryFrame) {
    // Overlays for two of the three frames only, so the count of two below shows that a frame
    // without one gets no entry.
    const std::string side = "<?xml version=\"1.0\"?><velooverlays><overlays reference=\"x\">"
                             "<overlay uid=\"1.2.0\"><a/></overlay><overlay uid=\"1.2.2\"><c/></overlay></overlays></velooverlays>";
    auto thumbnail = std::make_shared<Thumbnail>(File("three", GalleryTest::XRay3DDump(3, 3, "L", "LATERAL")), side, 1);
    CountingAborter never(1000);
    LoaderDCM loader;
    loader.SetAborter(&never);
    ASSERT_TRUE(loader.Load(thumbnail));
    EXPECT_EQ(thumbnail->GetFrameCount(), 3);
    EXPECT_EQ(thumbnail->GetFrames()[2]->GetSize(), wxSize(128, 128));
    EXPECT_EQ(thumbnail->GetDicomInfo().frameCount, 3);
    EXPECT_EQ(thumbnail->GetDicomInfo().viewKind, 6);
    EXPECT_EQ(thumbnail->GetOverlays().size(), 2u);

    // A file without DICOM information loads successfully with no frames.
    OrvaneTest::WriteFile(dir.File("empty.dcm"), "nothing");
    auto empty = std::make_shared<Thumbnail>(dir.File("empty.dcm"), "", 1);
    EXPECT_TRUE(loader.Load(empty));
    EXPECT_EQ(empty->GetFrameCount(), 0);
}

TEST_F(ThumbnailLoading, ACancelledMultiFrameLoadKeepsTheFramesItAdded) {
    auto thumbnail = std::make_shared<Thumbnail>(File("ten", GalleryTest::XRay3DDump(10, 10, "L", "AXIAL")), "", 1);
    // Load's two checks, DoLoad's three before the frames, then two per frame: two frames, then stop.
    CountingAborter twoFrames(2 + 3 + 2 + 2);
    LoaderDCM loader;
    loader.SetAborter(&twoFrames);
    EXPECT_FALSE(loader.Load(thumbnail));
    // The allowance is 2 + 3 + 2 + 2 = 9, so the tenth check, the first for the third frame, stops
    // the load. A check added to or removed from the loader changes this sum.
    EXPECT_EQ(thumbnail->GetFrameCount(), 2);
    // Reset drops the frames and the DICOM information but keeps the kind, so the thumbnail can be
    // loaded again.
    thumbnail->Reset();
    EXPECT_EQ(thumbnail->GetFrameCount(), 0);
    EXPECT_EQ(thumbnail->GetDicomInfo().frameCount, 0);
    EXPECT_EQ(thumbnail->GetKind(), 1);
}

// The same size and bytes.
::testing::AssertionResult SamePixels(const wxImage& a, const wxImage& b) {
    // Must come first: the loop below indexes both buffers by the size of a.
    if (a.GetSize() != b.GetSize())
        return ::testing::AssertionFailure() << a.GetWidth() << "x" << a.GetHeight() << " against " << b.GetWidth()
                                             << "x" << b.GetHeight();
    const std::size_t bytes = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3;
    for (std::size_t i = 0; i < bytes; ++i)
        if (a.GetData()[i] != b.GetData()[i])
            return ::testing::AssertionFailure() << "byte " << i << ": " << int(a.GetData()[i]) << " against "
                                                 << int(b.GetData()[i]);
    return ::testing::AssertionSuccess();
}

TEST_F(ThumbnailLoading, AReducedPictureHasTheToolkitsScaledPixels) {
    // A fixed seed gives the same pixels on each run, so a mismatch can be reproduced.
    std::mt19937 random(7);
    // Whole factors 4, 5 and 2 on both sides, and sides that are no whole multiple.
    for (const wxSize size : {wxSize(512, 384), wxSize(640, 480), wxSize(256, 256), wxSize(500, 300)}) {
        // The false skips clearing the pixels, as each byte is filled just below.
        wxImage source(size.x, size.y, false);
        for (int i = 0; i < size.x * size.y * 3; ++i)
            source.GetData()[i] = static_cast<unsigned char>(random());
        // Plain copies of a wxImage share their pixel data; Copy gives Process an image of its own
        // and leaves source intact for Scale.
        auto reduced = std::make_shared<wxImage>(source.Copy());
        ASSERT_TRUE(Reduce(128, 128, 1).Process(reduced));
        const wxSize target = Reduce(128, 128, 1).GetTargetSize(size.x, size.y);
        EXPECT_TRUE(SamePixels(*reduced, source.Scale(target.x, target.y, wxIMAGE_QUALITY_NORMAL)))
            << size.x << "x" << size.y;
    }
}

TEST_F(ThumbnailLoading, AGreyFrameReducedWhileReadHasThePixelsOfTheWholeFrameReduced) {
    // 256 x 256 halves on both sides; 384 x 256 gives 128 x 85, no whole factor.
    for (const wxSize size : {wxSize(256, 256), wxSize(384, 256), wxSize(128, 128)}) {
        const std::string path = dir.File("frames" + std::to_string(size.x) + ".dcm");
        ASSERT_TRUE(FcTest::WriteMultiFrameDicom(path, 2, size.x, size.y));
        DCMHelper helper(path);
        for (int frame = 0; frame < 2; ++frame) {
            // Each frame is read twice: once whole and reduced afterwards, once with the reduction
            // passed to GetFrame. The 128 x 128 file already has the target size, so there both
            // must leave the pixels alone.
            std::shared_ptr<wxImage> whole, reduced;
            ASSERT_TRUE(helper.GetFrame(frame, whole));
            Reduce reduce(128, 128, 1);
            ASSERT_TRUE(helper.GetFrame(frame, reduced, &reduce));
            // Makes sure that the read without a reduction really returned the full frame;
            // otherwise the comparison would prove nothing.
            ASSERT_EQ(whole->GetSize(), size);
            reduce.Process(whole);
            EXPECT_TRUE(SamePixels(*reduced, *whole)) << size.x << "x" << size.y << " frame " << frame;
        }
    }
}

TEST_F(ThumbnailLoading, WithoutAnAborterALoaderCountsAsAborted) {
    auto thumbnail = std::make_shared<Thumbnail>(Png("photo.png", 10, 10), "", 0);
    // The file itself is good, so the missing SetAborter call alone makes this load fail.
    LoaderSTD loader;
    EXPECT_FALSE(loader.Load(thumbnail));
    EXPECT_EQ(thumbnail->GetFrameCount(), 0);
}

} // namespace
