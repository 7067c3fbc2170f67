// The canvas's layout images, sliced images, the text band of a view's screenshot and the automatic
// arch, against a recording of the library; the message boxes answered by the test.
#include "CanvasFixture.h"
#include "ViewerTestSupport.h"

#include "App/Containers/VeloViewContainer.h"
#include "App/Containers/VeloViewContainerToolBar.h"

#include "Core/Access/AccessController.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"
#include "Core/Parameters/VeloParamExport.h"
#include "ExternalTool.h"
#include "Image/NxImage.h"
#include "Png/NxImageCodecPng.h"
#include "ScopedTempDir.h"
#include "Tiff/NxImageCodecTiff.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

using CanvasTest::Canvas;
using namespace VeloViewType;
using Calls = std::vector<std::string>;

// Adds the message-box recorder and an image collection to the canvas fixture, so a test can check
// what the user was told next to the library calls and log lines.
class CanvasImages : public Canvas {
protected:
    ViewerTest::DialogAnswers dialogs;
    VisuImageCollection images;
};

// Slice type 8 selects the implant wording and type 2 the general one. The boxes are read back by
// position: 0 from type 8, 1 from type 2, 2 from GetLayoutImages, which uses the general wording
// too.
TEST_F(CanvasImages, TheAxialLocalizerBoxNamesImplantsOnlyForImplantSlicing) {
    VeloCanvas3D* canvas = FourViews();
    // With both answers false the canvas has to stop at the question and never reach the creating
    // call.
    library.canCreateSlicedImages = false;
    library.canCaptureLayoutImages = false;
    canvas->SetSliceMakerSliceType(8);
    EXPECT_FALSE(canvas->CreateSlicedImages(Axial, images));
    canvas->SetSliceMakerSliceType(2);
    EXPECT_FALSE(canvas->CreateSlicedImages(Axial, images));
    EXPECT_FALSE(canvas->GetLayoutImages(images, 0));
    ASSERT_EQ(dialogs.shown.size(), 3u);
    for (const ViewerTest::ShownDialog& shown : dialogs.shown)
        EXPECT_EQ(shown.title, "Unable to complete operation");
    EXPECT_NE(dialogs.shown[0].message.find("at least one implant slice does not intersect the axial plane."),
              std::string::npos);
    for (const std::size_t i : {1u, 2u}) {
        EXPECT_EQ(dialogs.shown[i].message, "Unable to create the axial localizer of the expected slices :\n"
                                            "there is no intersection between axial and oblique coronal planes.\n"
                                            "Please move the axial plane and try again.");
    }
    // The refusal is logged although the library was not asked to create anything, so the false in
    // the log is the canvas's own result.
    EXPECT_TRUE(library.Matching("CreateSlicedImages").empty());
    EXPECT_EQ(Logged("VisuContext::CreateSlicedImages"),
              (Calls{"VisuContext::CreateSlicedImages(Axial) returns=false",
                     "VisuContext::CreateSlicedImages(Axial) returns=false"}));
    EXPECT_EQ(Logged("VisuContext::GetLayoutImages"), Calls{"VisuContext::GetLayoutImages returns=false"});

    // Allowed, the library makes them; a view the layout lacks asks nothing.
    library.canCreateSlicedImages = library.canCaptureLayoutImages = true;
    // Drops the calls recorded so far, so the exact comparisons below see just the three requests
    // that follow.
    library.Clear();
    EXPECT_TRUE(canvas->CreateSlicedImages(Axial, images));
    EXPECT_TRUE(canvas->GetLayoutImages(images, 3));
    EXPECT_FALSE(canvas->CreateSlicedImages(Panoramic, images));
    // The library is addressed by pipeline type, not view type, hence the conversion. One entry
    // also shows that the Panoramic request was not forwarded, as the 4-views layout has no such
    // view.
    EXPECT_EQ(library.Matching("CreateSlicedImages"), Calls{"CreateSlicedImages " + std::to_string(ViewTypeToPipelineType(Axial))});
    EXPECT_EQ(library.Matching("GetLayoutImages"), Calls{"GetLayoutImages 3"});
    // Still the three boxes from above: a view missing from the layout is refused without a
    // message, unlike a failed intersection.
    EXPECT_EQ(dialogs.shown.size(), 3u);
}

TEST_F(CanvasImages, TheImageOfNoViewTypeIsRefusedSilently) {
    VeloCanvas3D* canvas = FourViews();
    // Making the layout may itself leave calls and log lines, so both recordings are emptied
    // before the refusal is measured.
    library.Clear();
    events.clear();
    EXPECT_FALSE(canvas->GetLayoutImage(0, images));
    EXPECT_TRUE(library.calls.empty());
    // Logged matches by prefix, so this would also catch a line of GetLayoutImages.
    EXPECT_TRUE(Logged("VisuContext::GetLayoutImage").empty());
    EXPECT_TRUE(canvas->GetLayoutImage(Coronal, images));
    EXPECT_EQ(Logged("VisuContext::GetLayoutImage"), Calls{"VisuContext::GetLayoutImage returns=true"});
}

TEST_F(CanvasImages, AViewWithoutTextsHasABlackTextBandOfItsToolbarsSize) {
    VeloCanvas3D* canvas = FourViews();
    VeloViewContainer* container = canvas->FindContainer(View3D);
    ASSERT_NE(container, nullptr);
    std::string spacing, integration, thickness;
    container->GetSplitSpacingText(spacing);
    container->GetIntegrationModeText(integration);
    container->GetThicknessText(thickness);
    // Precondition of the test: with any of the three texts present the band would have something
    // to draw and the black check would mean nothing.
    ASSERT_TRUE(spacing.empty() && integration.empty() && thickness.empty());
    NxImage band;
    ASSERT_TRUE(canvas->MakeViewInfoImage(View3D, band));
    const wxSize size = container->GetToolBar()->GetSize();
    EXPECT_EQ(band.width, size.x);
    EXPECT_EQ(band.height, size.y);
    int lit = 0;
    // The colours lie in separate planes. Row y starts at y times the pitch, which may exceed the
    // width, so x stops at the width and padding is not counted.
    for (unsigned plane = 0; plane < 3; ++plane)
        for (int y = 0; y < band.height; ++y)
            for (int x = 0; x < band.width; ++x)
                lit += band.GetPlane(plane)[y * band.GetPitch() + x] != 0 ? 1 : 0;
    EXPECT_EQ(lit, 0);
    EXPECT_FALSE(canvas->MakeViewInfoImage(Panoramic, band)) << "no such container";
}

TEST_F(CanvasImages, ABandsTextIsDrawnGreyOnBlackFromItsInsetAndTheRestOfTheBandStaysBlack) {
    // The views' toolbars as the viewer's tool access makes them, with a volume's voxel size.
    VeloCore::AccessController::DestroyInstance();
    // Done before FourViews, because the toolbars are made along with the layout and the slab
    // chooser has to exist by then.
    VeloCore::AccessController::GetInstance().Init(false, 0, false, false, false);
    VeloCanvas3D* canvas = FourViews();
    canvas->SetVoxelSize(0.2, 0.2, 0.2);
    canvas->UpdateObjectControls(true);
    VeloViewContainer* container = canvas->FindContainer(Axial);
    ASSERT_NE(container, nullptr);
    std::string thickness;
    container->GetThicknessText(thickness);
    // Without a thickness text the band would be blank, and the pixel checks below would fail for
    // an unrelated reason.
    ASSERT_FALSE(thickness.empty()) << "the axial view's slab chooser";
    NxImage band;
    ASSERT_TRUE(canvas->MakeViewInfoImage(Axial, band));
    const wxSize size = container->GetToolBar()->GetSize();
    ASSERT_EQ(band.width, size.x);
    ASSERT_EQ(band.height, size.y);
    // Over the non-black pixels, lit is their count, right the largest column and brightest the
    // highest red value; red is enough because grey bounds the other two planes.
    int lit = 0, right = 0, brightest = 0;
    bool grey = true, inset = true;
    for (int y = 0; y < band.height; ++y)
        for (int x = 0; x < band.width; ++x) {
            const int r = band.GetPlane(0)[y * band.GetPitch() + x], g = band.GetPlane(1)[y * band.GetPitch() + x],
                      b = band.GetPlane(2)[y * band.GetPitch() + x];
            // Background is skipped so that the colour and inset checks judge text pixels alone.
            if (r == 0 && g == 0 && b == 0)
                continue;
            ++lit;
            right = std::max(right, x);
            brightest = std::max(brightest, r);
            // Once false, both flags stay false, so one bad pixel fails the test. The tolerance of
            // 8 accepts (150, 156, 149), with differences 6 and 7, and rejects (150, 160, 150).
            grey = grey && std::abs(r - g) <= 8 && std::abs(g - b) <= 8;
            // Accepts columns and rows from 3 on, two pixels less than the nominal inset of 5, as
            // slack for glyph edges.
            inset = inset && x >= 3 && y >= 3;
        }
    EXPECT_GT(lit, 50) << "the text \"Slice thickness: " << thickness << ". \" is drawn";
    EXPECT_TRUE(grey);
    EXPECT_TRUE(inset) << "the text starts 5 pixels in";
    // Only the maximum is bounded, since smoothed glyph edges may be much darker than the text
    // colour.
    EXPECT_LE(brightest, 192);
    EXPECT_GE(brightest, 150);
    EXPECT_LT(right, band.width / 2) << "the rest of the band is black";
    // The controller is shared by the whole process, so it is dropped to keep this setup from
    // reaching later tests.
    VeloCore::AccessController::DestroyInstance();
}

TEST_F(CanvasImages, TheAutomaticArchWithoutRenderTouchesNothingAndAFailureTellsTheUser) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    events.clear();
    // A false first argument ends the call before the library, the log or a message box is
    // involved.
    EXPECT_FALSE(canvas->AutoCreatePanoramicLine(false, true));
    EXPECT_TRUE(library.calls.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(dialogs.shown.empty());
    library.archAnswer = false;
    EXPECT_FALSE(canvas->AutoCreatePanoramicLine(true, true));
    // Comparing the whole recording proves that a failed arch triggers no further library call.
    EXPECT_EQ(library.calls, Calls{"AutoCreatePanoramicLine true"});
    EXPECT_EQ(Logged("CVisuInterface::AutoCreatePanoramicLine"),
              Calls{"CVisuInterface::AutoCreatePanoramicLine : returned false"});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "AutoArch");
    EXPECT_EQ(dialogs.shown[0].message, "Unable to create arch automatically");
}

} // namespace

namespace {

// --- Screenshots -----------------------------------------------------------------------------------------

class CanvasScreenshots : public CanvasImages {
protected:
    // The base comes first because it creates the frame and panel. The codecs are registered for
    // the PNG and TIFF files the screenshots are saved as.
    void SetUp() override {
        CanvasImages::SetUp();
        NxCodecPngRegister();
        NxCodecTiffRegister();
    }
    // Reads the file back with wxWidgets rather than the codecs registered above, as an
    // independent check. Image handlers are global, so each is looked up before it is added. A
    // file that does not load gives the default size 0 by 0, which matches no expected size.
    static wxSize ImageSize(const std::string& path) {
        wxImage image;
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        if (wxImage::FindHandler(wxBITMAP_TYPE_TIFF) == nullptr)
            wxImage::AddHandler(new wxTIFFHandler);
        return image.LoadFile(path) ? image.GetSize() : wxSize();
    }
    // Loads the section before changing two fields, so saving keeps the other settings. It returns
    // void because ASSERT_TRUE needs that.
    void UseExportDirectory(const std::string& directory) {
        VeloParamExport exportSection;
        exportSection.Load(wxString());
        exportSection.m_ExportDirectory = wxFileName::DirName(wxString::FromUTF8(directory));
        exportSection.m_UseExportDirectory = true;
        ASSERT_TRUE(exportSection.Save(wxString()));
    }
    OrvaneTest::ScopedTempDir folder;
};

TEST_F(CanvasScreenshots, AViewsScreenshotHasItsCapturedWidthAndItsTextBandAbove) {
    VeloCanvas3D* canvas = FourViews();
    // Gives the recording a capture size for this view, keyed by pipeline type.
    library.captureSizes[ViewTypeToPipelineType(Axial)] = {320, 200};
    const std::string file = folder.File("axial.png");
    EXPECT_TRUE(canvas->TakeScreenshot(wxString::FromUTF8(file), 1000, 800, Axial));
    const int band = canvas->FindContainer(Axial)->GetToolBar()->GetSize().y;
    // The requested 1000 by 800 does not set the size of a single view's file: with a toolbar 30
    // pixels high the result would be 320 by 230.
    EXPECT_EQ(ImageSize(file), wxSize(320, 200 + band));
    EXPECT_TRUE(dialogs.shown.empty()) << "without the export folder nothing to tell";
    EXPECT_EQ(Logged("Screenshot successfully created in :"), Calls{"Screenshot successfully created in :\n" + file});
    // The skip comes last, so a machine without the tool has still run the checks above.
    if (!OrvaneTest::HaveTool("pngcheck"))
        GTEST_SKIP() << "pngcheck is not installed";
    EXPECT_TRUE(OrvaneTest::RunTool({"pngcheck", file}).Succeeded());
}

TEST_F(CanvasScreenshots, TheLayoutsScreenshotIsWrittenAsItsExtensionSaysAndCopiedToTheExportFolder) {
    VeloCanvas3D* canvas = FourViews();
    // View type 0 below asks for the whole layout, so all four of its views need a capture size.
    for (const int viewType : {View3D, Axial, Coronal, Sagittal})
        library.captureSizes[ViewTypeToPipelineType(viewType)] = {200, 150};
    OrvaneTest::ScopedTempDir exported;
    UseExportDirectory(exported.Path());
    const std::string file = folder.File("layout.tif");
    EXPECT_TRUE(canvas->TakeScreenshot(wxString::FromUTF8(file), 640, 480, 0));
    // Unlike a single view, the layout takes the requested size, whatever the 200 by 150 of its
    // parts.
    EXPECT_EQ(ImageSize(file), wxSize(640, 480));
    // Compared byte by byte: the export is a copy under the same file name, not a second encoding.
    EXPECT_EQ(OrvaneTest::ReadFile(exported.File("layout.tif")), OrvaneTest::ReadFile(file));
    EXPECT_TRUE(dialogs.shown.empty());
    if (!OrvaneTest::HaveTool("tiffinfo"))
        GTEST_SKIP() << "tiffinfo is not installed";
    EXPECT_TRUE(OrvaneTest::RunTool({"tiffinfo", file}).Succeeded());
}

TEST_F(CanvasScreenshots, AFailedCopyToTheExportFolderNamesTheFileAndTheReason) {
    VeloCanvas3D* canvas = FourViews();
    library.captureSizes[ViewTypeToPipelineType(Coronal)] = {100, 80};
    // The directory is never created, so the copy fails with ENOENT, whose system text is expected
    // in the message.
    UseExportDirectory(folder.File("missing"));
    const std::string file = folder.File("coronal.png");
    // Still true, because the screenshot itself was written and only the copy failed.
    EXPECT_TRUE(canvas->TakeScreenshot(wxString::FromUTF8(file), 640, 480, Coronal));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Screenshot");
    EXPECT_EQ(dialogs.shown[0].message, "Error while copying in export folder.\n" + folder.File("missing/coronal.png") +
                                            ": " + std::strerror(ENOENT));
}

TEST_F(CanvasScreenshots, AFailedCaptureIsOnlyLoggedAndAFailedSaveNamesTheFile) {
    VeloCanvas3D* canvas = FourViews();
    // No capture size is set for the axial view yet, so the capture fails. TakeScreenshot returns
    // true all the same; the log line and the absent file are what show the failure.
    EXPECT_TRUE(canvas->TakeScreenshot(wxString::FromUTF8(folder.File("none.png")), 640, 480, Axial));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Logged("Error while creating screenshot."), Calls{"Error while creating screenshot."});
    EXPECT_FALSE(std::ifstream(folder.File("none.png")).good());

    // With a size the capture now succeeds, which leaves the missing folder as the cause of the
    // next failure.
    library.captureSizes[ViewTypeToPipelineType(Axial)] = {64, 64};
    const std::string unwritable = folder.File("no/such/folder/shot.png");
    // CreateScreenShot is called directly here, and it reports the failed save through its result
    // as well as in a box.
    EXPECT_FALSE(canvas->CreateScreenShot(wxString::FromUTF8(unwritable), 640, 480, Axial));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Screenshot");
    EXPECT_NE(dialogs.shown[0].message.find(unwritable), std::string::npos);
}

} // namespace
