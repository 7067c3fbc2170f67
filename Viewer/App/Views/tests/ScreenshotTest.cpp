// A view's canvas on the head phantom: it builds the layout manager's description of each layout mode,
// its containers at the description's places. Screenshots of its four views: from a container's toolbar
// the image covers that one view, from notification 12 the whole layout; both are PNG files that an
// independent checker reads, stored as snapshots of the patient's analysis by the data source.
#include "App/Containers/VeloViewContainer.h"
#include "App/Containers/VeloViewContainerToolBar.h"
#include "Png/NxImageCodecPng.h"
#include "App/Export/ISnapshotManagerNotificationHandler.h"
#include "App/Export/SnapshotManager.h"
#include "App/Views/VeloCanvas3D.h"
#include "App/Views/VeloView3D.h"
#include "App/Volume/VeloMedicalObject3D.h"
#include "Core/Layouts/LayoutManager.h"

#include "ConfigTestSupport.h"
#include "ExternalTool.h"

#include "Core/Application/VeloCoreServices.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Parameters/VeloParamExport.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"

#include "DataSources/IOWrapperManager.h"
#include "DataSources/ObjectDescription.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "PhantomVolume.h"
#include "TarvosClient/PrivateTempFolder.h"
#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuWx/WxRenderWindows.h"
#include "VisuWx/WxWindowSystem.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/Layouts/RenderingViewFactory.h"
#include "VolumeLoading/DCMReader.h"

#include "GuiTest.h"
#include "PhantomInLibrary.h"
#include "ViewOnCanvas.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include <filesystem>

#include <wx/mstream.h>

namespace {

// The snapshots the manager announces.
class AddedSnapshots : public VeloCore::ISnapshotManagerNotificationHandler {
public:
    // Paths stay in the order the manager announces them. The screenshot test relies on that
    // order: index 0 must be the container's image and index 1 the layout's, matching the order in
    // which it asks for them.
    std::vector<std::string> files;
    void OnSnapshotAdded(const wxFileName& file, const Portability::XmlStream&) override {
        files.emplace_back(file.GetFullPath().utf8_str());
    }
    void OnFilesLinked(const wxFileName&, const wxFileName&) override {}
    void OnSnapshotRemoved(const wxFileName&) override {}
    void OnSnapshotsCleared() override {}
    void OnReview(const wxFileName&, const Portability::XmlStream&, const wxFileName&, const Portability::XmlStream&,
                  const wxFileName&, const Portability::XmlStream&) override {}
    void OnOverlayChanged(const wxFileName&, const Portability::XmlStream&) override {}
};

// Fixture for a view on the phantom in a real frame. A test first calls LoadPhantom, then
// OpenPatient if it needs an analysis, then ShowView. OpenPatient searches the series folder that
// LoadPhantom hands to the library, so it can't come first.
class PhantomCanvas : public VeloTest::FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        // A skip returns from SetUp at once, and TearDown still runs afterwards. In that case
        // library and frame are both null, so TearDown has to cope with a fixture that was not
        // fully set up.
        if (!g_GuiAvailable)
            GTEST_SKIP() << "needs a display";
        library = std::make_unique<ViewTest::PhantomInLibrary>();
        // The screenshots are written through the codecs, which the program registers at start.
        NxCodecPngRegister();
        VeloCore::SnapshotManager::GetInstance().Clear(false);
    }
    void TearDown() override {
        // The frame is null when the test was skipped or when its body has already destroyed the
        // frame and reset the pointer.
        if (frame != nullptr)
            frame->Destroy();
        // Destroying a top-level window in wxWidgets is deferred to the event loop. Pumping here
        // lets the frame really go while the snapshot manager, the data source and the library
        // still exist.
        OrvaneTest::PumpEvents(50);
        // The handler that the screenshot test installs is a local of its body and is gone by now,
        // so it is detached before Clear, which could otherwise notify it.
        VeloCore::SnapshotManager::GetInstance().SetNotificationHandler(nullptr);
        VeloCore::SnapshotManager::GetInstance().Clear(false);
        IOWrapperManager::Instance().Release();
        library.reset();
        FreshStores::TearDown();
    }

    bool LoadPhantom(int side) { return library->Load(File("series"), side); }
    // The phantom's series opened as the current data source with a new analysis, which the snapshot
    // manager lists.
    bool OpenPatient() {
        std::string first;
        // The order of a directory iterator is unspecified. Taking the smallest path opens the
        // same file on every run; an empty folder leaves the string empty and makes the function
        // return false below.
        for (const auto& entry : std::filesystem::directory_iterator(File("series")))
            if (first.empty() || entry.path().string() < first)
                first = entry.path().string();
        int32_t mode = IOWrapperManager::FileSystem;
        if (first.empty() || !IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(first), "V", "1"))
            return false;
        const std::string text = "<vantel><VeloContext Uid=\"c\"/></vantel>";
        // The stream reads the string's own buffer without copying it, so the text has to stay
        // alive and unchanged until the analysis has been created.
        wxMemoryInputStream content(text.data(), text.size());
        wxString analysis;
        if (!IOWrapperManager::Instance().GetWrapper()->CreateAnalysis3D(content, IOWrapper::ObjectDescription(),
                                                                         analysis))
            return false;
        return VeloCore::SnapshotManager::GetInstance().Load(analysis);
    }

    // A frame holding a view with its own canvas, shown, the view initialized on the phantom.
    VeloView3D* ShowView(VeloGraphicalObject& object, VeloCanvas3D*& canvas) {
        return ViewTest::ShowViewOnCanvas(frame, object, canvas);
    }

    std::unique_ptr<ViewTest::PhantomInLibrary> library;
    wxFrame* frame = nullptr;
};

// An unreadable file gives a size of 0 by 0, so a missing or broken image fails the size
// comparisons instead of ending the test with an error of its own.
wxSize PngSize(const std::string& path) {
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    return image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG) ? image.GetSize() : wxSize();
}

TEST_F(PhantomCanvas, EachLayoutModeIsBuiltFromItsDescriptionWithItsContainersInPlace) {
    ASSERT_TRUE(LoadPhantom(48));
    VeloGraphicalObject object;
    VeloCanvas3D* canvas = nullptr;
    VeloView3D* view = ShowView(object, canvas);
    const VeloCore::CanvasLayout::LayoutManager& layouts = VeloCore::CanvasLayout::LayoutManager::GetInstance();
    // The modes run on one canvas in turn, so this also covers the change from one layout to the
    // next. A mode without a description must leave no layout and no containers behind from the
    // mode before it.
    for (const int mode : {4100, 4097, 4102, 4101}) {
        const VeloParamMode3D layoutMode(mode, 0, false, false);
        view->OnMode3D(&layoutMode, true);
        OrvaneTest::PumpEvents(100);
        VeloCore::CanvasLayout::ViewRectMap rects;
        if (!layouts.GetViewRects(mode, rects)) {
            EXPECT_FALSE(canvas->HasLayout()) << mode << " has no description";
            EXPECT_TRUE(canvas->GetContainers().empty()) << mode;
            continue;
        }
        ASSERT_TRUE(canvas->HasLayout()) << mode;
        ASSERT_EQ(canvas->GetContainers().size(), rects.size()) << mode;
        const wxSize size = canvas->GetSize();
        // Rectangles are fractions of the canvas and are cut to whole pixels by truncation, not
        // rounding: a fraction of 0.5 on a canvas 801 pixels wide gives 400.
        for (const auto& [viewType, rect] : rects) {
            const VeloViewContainer* container = canvas->FindContainer(viewType);
            ASSERT_NE(container, nullptr) << mode << ": " << std::hex << viewType;
            EXPECT_EQ(container->GetRect(), wxRect(int(rect.x * size.x), int(rect.y * size.y),
                                                   int(rect.width * size.x), int(rect.height * size.y)))
                << mode << ": " << std::hex << viewType;
        }
    }
    // The view holds a pointer to the graphical object, a local of this body, so it is taken down
    // before the object leaves scope. TearDown then destroys the frame that is left.
    view->Uninitialize();
    view->Destroy();
}

TEST_F(PhantomCanvas, TheToolbarsScreenshotCoversItsViewAndNotificationTwelveTheLayout) {
    if (!OrvaneTest::HaveTool("pngcheck"))
        GTEST_SKIP() << "pngcheck is not installed";
    VeloParamExport exportSection;
    // The section is loaded before it is changed and saved, so the format is the one value that
    // differs from what the stores gave.
    exportSection.Load(wxString());
    exportSection.m_ScreenshotFormat = "png";
    exportSection.Save(wxString());
    ASSERT_TRUE(LoadPhantom(48));
    ASSERT_TRUE(OpenPatient());
    AddedSnapshots added;
    VeloCore::SnapshotManager::GetInstance().SetNotificationHandler(&added);
    VeloGraphicalObject object;
    VeloCanvas3D* canvas = nullptr;
    VeloView3D* view = ShowView(object, canvas);
    const VeloParamMode3D fourViews(4097, 0, false, false);
    view->OnMode3D(&fourViews, true);
    ASSERT_TRUE(canvas->HasLayout());
    OrvaneTest::PumpEvents(300);

    VeloViewContainer* axial = canvas->FindContainer(0x200001);
    ASSERT_NE(axial, nullptr);
    // The panel's size is noted before the screenshots, as the measure for both images: the first
    // must match its width, the second must be at least twice as large in both directions.
    const wxSize axialSize = axial->GetViewPanel()->GetClientSize();
    // Two methods whose names differ in one letter's case: this one takes a view type and covers
    // that view, the next is the notification's reaction and takes the own flag.
    view->OnScreenshot(0x200001);
    view->OnScreenShot(true);
    // Another view's notification takes no screenshot.
    view->OnScreenShot(false);

    const std::vector<std::string>& snapshots = added.files;
    // An assertion that ends the test, because both entries are read by index further down. The
    // count of two also shows that the call with the own flag false added nothing.
    ASSERT_EQ(snapshots.size(), 2u);
    for (const std::string& file : snapshots) {
        SCOPED_TRACE(file);
        // Stored beside the patient's series, taken out of the private folder.
        EXPECT_EQ(file.rfind(File("series"), 0), 0u);
        EXPECT_EQ(VeloCore::SnapshotManager::GetInstance().GetEntries().count(wxString::FromUTF8(file)), 1u);
        const std::string name = std::filesystem::path(file).filename().string();
        EXPECT_EQ(name.rfind("ScreenShot_", 0), 0u);
        EXPECT_EQ(std::filesystem::path(file).extension(), ".png");
        // The tool's verdict is compared as a prefix; its full output is printed when the check
        // fails.
        const std::string check = OrvaneTest::ToolOutput({"pngcheck", file});
        EXPECT_EQ(check.rfind("OK:", 0), 0u) << check;
    }
    // The view's text band above its image.
    EXPECT_EQ(PngSize(snapshots[0]), wxSize(axialSize.x, axialSize.y + axial->GetToolBar()->GetSize().y));
    const wxSize layout = PngSize(snapshots[1]);
    EXPECT_GE(layout.x, 2 * axialSize.x);
    EXPECT_GE(layout.y, 2 * axialSize.y);
    for (const std::string& file : snapshots)
        std::filesystem::remove(file);
    view->Uninitialize();
    view->Destroy();
    // The frame is destroyed here and the pointer reset, so that TearDown does not destroy it a
    // second time.
    frame->Destroy();
    frame = nullptr;
}

} // namespace
