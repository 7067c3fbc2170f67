// The canvas over the visualization library itself, on the head phantom and an X server of the test's
// own: the 4-views layout shows the volume in each of its views, a switch to the panoramic layout and
// back leaves the four views again, and a layout made from a stored context takes its maximum-intensity
// slabs only outside Easy Mode, a patient shown in the main frame keeps the window the library chose
// when the volume was loaded, the canvas's screenshot of the four views matches its reference picture
// (ImageMagick's compare), and the automatic arch shows in the axial and panoramic views. The
// screenshots stay beside the test for people to look at.
#include "App/Containers/VeloViewContainer.h"
#include "App/Views/ICanvasLibrary.h"
#include "App/Notifier/VeloVisuNotifier.h"
#include "App/Views/ISharedCanvas.h"
#include "App/Views/VeloViewServices.h"
#include "App/Views/VeloCanvas3D.h"
#include "App/Windows/MainFrame.h"

#include "Art/ArtProvider.h"
#include "Core/Access/AccessController.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloVisuNotificationHandler.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Realist/ArchAlgorithms.h"

#include "ConfigTestSupport.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "ViewerTestSupport.h"
#include "PhantomInLibrary.h"
#include "RenderingTestSupport.h"


#include "Image/NxImage.h"
#include "Png/NxImageCodecPng.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Layouts/VisuImageContainer.h"

#include <gtest/gtest.h>

#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <filesystem>
#include <memory>

namespace {

using RenderingTestSupport::PixelAt;

constexpr int Side = 64;

struct ViewOfLayout {
    int viewType;
    int pipelineType;
    const char* name;
};
const ViewOfLayout FourViews[] = {{0x100001, PipelineType::PL_3D, "3D"},
                                  {0x200001, PipelineType::PL_Z, "axial"},
                                  {0x200002, PipelineType::PL_Y, "coronal"},
                                  {0x200004, PipelineType::PL_X, "sagittal"}};

int Grey(const RenderingTestSupport::Rgb& rgb) {
    return (rgb[0] + rgb[1] + rgb[2]) / 3;
}

class PhantomLayout : public VeloTest::FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        if (!g_GuiAvailable || !OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        RenderingTestSupport::PinGraphicsDriver();
        library = std::make_unique<ViewTest::PhantomInLibrary>();
        frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(0, 0), wxSize(900, 700));
        frame->SetSizer(new wxBoxSizer(wxVERTICAL));
        frame->Show();
    }
    void TearDown() override {
        if (frame != nullptr)
            frame->Destroy();
        OrvaneTest::PumpEvents(50);
        library.reset();
        FreshStores::TearDown();
    }

    bool LoadPhantom() { return library->Load(File("series"), Side); }
    VeloCanvas3D* ShowCanvas() {
        auto* canvas = new VeloCanvas3D(frame);
        frame->GetSizer()->Add(canvas, 1, wxEXPAND);
        frame->Layout();
        OrvaneTest::PumpEvents(100);
        return canvas;
    }
    // The view's image as the library captures it; empty when it cannot.
    static std::shared_ptr<NxImage> Capture(VeloCanvas3D& canvas, int pipelineType) {
        auto image = std::make_shared<NxImage>();
        VisuImageContainer container;
        container.SetImage(image);
        if (TheCanvasLibrary().CaptureViewImage(canvas.GetLayoutKey(), container, pipelineType) != 0 ||
            image->width <= 0 || image->height <= 0)
            return nullptr;
        return image;
    }
    // The brightest grey among a 9 x 9 grid over the middle half of the image.
    static int MiddleBrightness(const NxImage& image) {
        int brightest = 0;
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                brightest = std::max(brightest, Grey(PixelAt(image, image.width / 4 + i * image.width / 16,
                                                              image.height / 4 + j * image.height / 16)));
        return brightest;
    }
    // Every view of the four shows the volume: its middle lit (the 3D view: off its background, the
    // corner pixel) and, for the plane views, its corner dark.
    void ExpectThePhantomInEachView(VeloCanvas3D& canvas, const std::string& shot) {
        // The views draw once the toolkit has run their deferred updates.
        OrvaneTest::PumpEventsUntil(
            [&canvas] {
                for (const ViewOfLayout& view : FourViews) {
                    const std::shared_ptr<NxImage> image = Capture(canvas, view.pipelineType);
                    if (image == nullptr || MiddleBrightness(*image) < 40)
                        return false;
                }
                return true;
            },
            20000);
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame->GetScreenRect()), shot);
        ASSERT_EQ(canvas.GetContainers().size(), 4u);
        for (const ViewOfLayout& view : FourViews) {
            SCOPED_TRACE(view.name);
            ASSERT_NE(canvas.FindContainer(view.viewType), nullptr);
            const std::shared_ptr<NxImage> image = Capture(canvas, view.pipelineType);
            ASSERT_NE(image, nullptr);
            const RenderingTestSupport::Rgb corner = PixelAt(*image, 1, 1);
            EXPECT_GE(MiddleBrightness(*image), 40) << "the middle of the view is dark";
            if (view.pipelineType == PipelineType::PL_3D) {
                bool differs = false;
                for (int i = 0; i < 9 && !differs; ++i)
                    for (int j = 0; j < 9 && !differs; ++j) {
                        const auto rgb = PixelAt(*image, image->width / 4 + i * image->width / 16,
                                                 image->height / 4 + j * image->height / 16);
                        differs = std::abs(rgb[0] - corner[0]) + std::abs(rgb[1] - corner[1]) +
                                      std::abs(rgb[2] - corner[2]) >
                                  30;
                    }
                EXPECT_TRUE(differs) << "the 3D view shows only its background";
            } else {
                EXPECT_LT(Grey(corner), 20) << "the plane view's corner is not the dark outside of the head";
            }
        }
    }

    std::unique_ptr<ViewTest::PhantomInLibrary> library;
    wxFrame* frame = nullptr;
};

TEST_F(PhantomLayout, TheFourViewsLayoutShowsThePhantomInEachViewAgainAfterThePanoramicLayout) {
    ASSERT_TRUE(LoadPhantom());
    VeloCanvas3D* canvas = ShowCanvas();
    canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, false);
    ASSERT_TRUE(canvas->HasLayout());
    ExpectThePhantomInEachView(*canvas, "canvas-phantom-four-views");

    canvas->SetLayoutSpec(4100, false, false, 0, false, true, true, false);
    ASSERT_TRUE(canvas->HasLayout());
    OrvaneTest::PumpEvents(500);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame->GetScreenRect()), "canvas-phantom-panoramic");
    EXPECT_NE(canvas->FindContainer(0x200008), nullptr) << "the panoramic view";
    EXPECT_EQ(canvas->FindContainer(0x200002), nullptr) << "no coronal view in the panoramic layout";

    canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, false);
    ASSERT_TRUE(canvas->HasLayout());
    ExpectThePhantomInEachView(*canvas, "canvas-phantom-four-views-again");
}

TEST_F(PhantomLayout, AStoredMaximumIntensitySlabIsRestoredOnlyOutsideEasyMode) {
    ASSERT_TRUE(LoadPhantom());
    std::string context;
    {
        VeloCanvas3D* canvas = ShowCanvas();
        canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, false);
        ASSERT_TRUE(canvas->HasLayout());
        canvas->SetViewIntegration(0x200001, 5, 1, true, true);
        ASSERT_EQ(canvas->GetViewTable().at(0x200001).GetIntegrationMode(), 1);
        context = canvas->GetLibraryLayoutContext();
        canvas->Destroy();
    }
    ASSERT_NE(context.find("MIP"), std::string::npos) << context;
    const struct {
        const char* easyMode;
        int restored;
    } cases[] = {{"1", 0}, {"0", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.easyMode);
        Put(false, "Tessaly/Application/Easy Mode", c.easyMode);
        VeloCanvas3D* canvas = ShowCanvas();
        canvas->SetContextRestore(true);
        canvas->SetLayoutContextText(context);
        canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, false);
        ASSERT_TRUE(canvas->HasLayout());
        EXPECT_EQ(canvas->GetViewTable().at(0x200001).GetIntegrationMode(), c.restored);
        canvas->Destroy();
    }
}

TEST_F(PhantomLayout, APatientShownInTheMainFrameKeepsTheWindowTheLibraryChoseForTheVolume) {
    // The library reports its window when the volume is loaded, before the main frame's tabs exist;
    // the tabs' views then start from the default image adjustment unless they hear the window again.
    // The library's reports reach the application's handler as start-up arranges; the tabs' views share
    // one canvas.
    Orvane::ServiceTokens services;
    VeloVisuListeners listeners;
    services.Add(VeloCore::Services::VisuListeners().Install(&listeners));
    services.Add(Velo::Services::SharedCanvas().Install(&VeloCanvas3D::SharedCanvases()));
    VeloVisuNotifier::GetInstance();
    ASSERT_TRUE(LoadPhantom());
    const Visualization::Core::LUTLevelWidth loaded = CVisuManager::Instance()->GetCurrentLevelWidth();
    const double level = loaded.GetLevel();
    const double width = loaded.GetWidth();
    ASSERT_GT(width, 1.0);

    VeloCore::AccessController::DestroyInstance();
    VeloCore::AccessController::GetInstance().Init(false, 0, false, false, false);
    auto* art = new VantelGUIFramework::Managers::ArtProvider();
    wxArtProvider::Push(art);
    auto* main = new Velo::MainFrame(nullptr, wxID_ANY, "Phantom", wxPoint(0, 0), wxSize(1200, 900));
    main->Show(true);
    // As the patient dialog shows a loaded volume: the tabs rebuilt, the volume announced to the views
    // that show none yet, then the shown tab's view built.
    main->ResetForPatient();
    VeloMediator::GetInstance().Request(nullptr, VeloNotificationId::MedicalObject,
                                        VeloParamMedicalObject("Phantom"));
    main->ActivateCurrentTab();
    OrvaneTest::PumpEvents(500);
    VeloCanvas3D* canvas = VeloCanvas3D::PeekSharedCanvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(canvas->HasLayout());
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(main->GetScreenRect()), "main-frame-phantom");
    const Visualization::Core::LUTLevelWidth shown = CVisuManager::Instance()->GetCurrentLevelWidth();
    EXPECT_NEAR(shown.GetLevel(), level, 1.0);
    EXPECT_NEAR(shown.GetWidth(), width, 1.0);
    main->Destroy();
    OrvaneTest::PumpEvents(100);
    VeloVisuNotificationHandler::DestroyInstance();
    VeloVisuNotifier::DestroyInstance();
    wxArtProvider::Delete(art);
    VeloCore::AccessController::DestroyInstance();
}

TEST_F(PhantomLayout, AScreenshotOfTheFourViewsMatchesTheReferencePicture) {
    if (!OrvaneTest::HaveTool("compare"))
        GTEST_SKIP() << "ImageMagick's compare is not installed";
    NxCodecPngRegister();
    ViewerTest::DialogAnswers dialogs;
    ASSERT_TRUE(LoadPhantom());
    VeloCanvas3D* canvas = ShowCanvas();
    canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, false);
    ASSERT_TRUE(canvas->HasLayout());
    ExpectThePhantomInEachView(*canvas, "canvas-phantom-screenshot-screen");
    const wxSize size = canvas->GetClientSize();
    const std::string shot = File("four-views.png");
    ASSERT_TRUE(canvas->CreateScreenShot(wxString::FromUTF8(shot), size.x, size.y, 0)) << ::testing::PrintToString(dialogs.Messages());
    if (const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR")) {
        std::filesystem::copy_file(shot, std::string(folder) + "/canvas-phantom-screenshot.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Made once by this test on Mesa's software renderer, and looked at: the 3D view's head beside
    // the three slices through it, each under its text band.
    const std::string reference = OrvaneTest::TestDataDir() + "/canvas-screenshots/four-views-phantom.png";
    ASSERT_TRUE(OrvaneTest::FileExists(reference)) << "no reference picture; the screenshot is " << shot;
    const double difference = OrvaneTest::PictureDifference(reference, shot);
    ASSERT_GE(difference, 0.0) << "compare could not judge " << shot << " against " << reference;
    EXPECT_LT(difference, 0.01) << shot;
}

TEST_F(PhantomLayout, TheAutomaticArchShowsInTheAxialViewAndUnrollsTheJawInThePanoramicView) {
    const Orvane::ServiceToken algorithms = AutoArch::InstallArchAlgorithms();
    ViewerTest::DialogAnswers dialogs;
    ASSERT_TRUE(LoadPhantom());
    VeloCanvas3D* canvas = ShowCanvas();
    canvas->SetLayoutSpec(4100, false, false, 0, false, true, true, false);
    ASSERT_TRUE(canvas->HasLayout());
    // The arch's curve is drawn in red in the axial view; the panoramic view shows the volume cut along it.
    const auto redPixels = [&canvas] {
        const std::shared_ptr<NxImage> image = Capture(*canvas, PipelineType::PL_Z);
        int red = 0;
        for (int y = 0; image != nullptr && y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                const RenderingTestSupport::Rgb rgb = PixelAt(*image, x, y);
                red += rgb[0] > 150 && rgb[1] < 90 && rgb[2] < 90;
            }
        return red;
    };
    const auto panoramicLit = [&canvas] {
        const std::shared_ptr<NxImage> image = Capture(*canvas, PipelineType::PL_PANO);
        return image != nullptr && MiddleBrightness(*image) >= 40;
    };
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return Capture(*canvas, PipelineType::PL_Z) != nullptr; }, 20000));
    OrvaneTest::PumpEvents(300);
    const int redBefore = redPixels();
    EXPECT_FALSE(panoramicLit()) << "no arch yet: nothing to unroll";

    EXPECT_FALSE(canvas->AutoCreatePanoramicLine(false, true)) << "without rendering nothing is made";
    EXPECT_FALSE(panoramicLit());
    // The template bent onto the jaw: tracing the arch takes more voxels than this small phantom has.
    ASSERT_TRUE(canvas->AutoCreatePanoramicLine(true, true));
    EXPECT_TRUE(OrvaneTest::PumpEventsUntil(panoramicLit, 20000)) << "the panoramic view shows the jaw unrolled";
    OrvaneTest::PumpEvents(300);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame->GetScreenRect()), "canvas-phantom-automatic-arch");
    EXPECT_GT(redPixels(), redBefore + 50) << "the arch's curve in the axial view";
    EXPECT_TRUE(dialogs.Messages().empty()) << "no failure told";
}

} // namespace
