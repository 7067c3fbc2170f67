// The panoramic layout as a new user meets it: the facade builds an axial and a panoramic 2D view of the
// head phantom in canvases of a frame on an X server of the test's own. Five clicks and a double click
// in the axial view (xdotool) draw the dental arch; the panoramic view then shows the jaw unrolled along
// that arch, as the curved-cut builder cuts it; dragging a control point of the arch changes the
// panoramic image.
#include "VisuWx/VisuGLCanvas.h"
#include "VisuWx/WxRenderWindows.h"
#include "VisuWx/WxWindowSystem.h"

#include "VisuCore/Application/CVisuLayoutCallbackHandler.h"
#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/Layouts/RenderingView2D.h"
#include "Visualization/Layouts/RenderingViewFactory.h"
#include "Visualization/Layouts/SlicerManipulator2DSurfaceManipulator.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DManipulators.h"
#include "Visualization/Layouts/View2DSlicerManipulatorSurface.h"
#include "Visualization/Layouts/View2DSlicerManipulators.h"
#include "Visualization/Layouts/VisuLayout.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/Volume/VolumeSetup.h"
#include "Visualization/VolumeRendering/CurvedCutImage.h"
#include "Volume/CVolumeBuffer.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "OnScreenPhantom.h"
#include "PhantomVolume.h"

#include <vtkCoordinate.h>
#include <vtkImageData.h>
#include <vtkLookupTable.h>
#include <vtkPoints.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

// These are voxel counts, so the highest indices are 127, 127 and 95. LoadPhantom gives those to
// the cut planes as the extent, and the test scales the arch's points by Columns - 1 and Rows - 1.
constexpr int Columns = 128, Rows = 128, Slices = 96;
// Each view is a square of this many pixels: the frame's client area is 600 x 300 and the layout
// gives each view half of its width.
constexpr int Side = 300;

// The axial view on the left, the panoramic view on the right, in one group.
const char* const PanoramicLayout =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LayoutDescription version=\"1.000000\">\n"
    "  <LayoutType type=\"LYT_PANORAMIC\"/>\n"
    "  <Group>\n"
    "    <View type=\"PL_Z\" posX=\"0\" posY=\"0\" sizeX=\"0.5\" sizeY=\"1\"/>\n"
    "    <View type=\"PL_PANO\" posX=\"0.5\" posY=\"0\" sizeX=\"0.5\" sizeY=\"1\"/>\n"
    "  </Group>\n"
    "</LayoutDescription>\n";

// The application's side of the layout: one canvas for each view, placed in the frame as the description
// places the view.
class CanvasWindows : public CVisuLayoutCallbackHandler {
public:
    // The frame is borrowed and has to outlive this object's use, since it becomes the parent of
    // each canvas made here.
    explicit CanvasWindows(wxFrame* frame) : m_Frame(frame) {}

    bool CreateViewWindow(VisuViewInfo view, int) override {
        const wxSize client = m_Frame->GetClientSize();
        // Positions and sizes come as fractions of the client area. In a 600 x 300 frame the
        // panoramic view's posX of 0.5 and sizeX of 0.5 give a canvas at x = 300 that is 300 wide.
        const wxPoint at(static_cast<int>(std::lround(view.GetPositionX() * client.GetWidth())),
                         static_cast<int>(std::lround(view.GetPositionY() * client.GetHeight())));
        const wxSize size(static_cast<int>(std::lround(view.GetSizeX() * client.GetWidth())),
                          static_cast<int>(std::lround(view.GetSizeY() * client.GetHeight())));
        // The frame, as parent, owns the canvas and deletes it with itself, so the pointer kept in
        // the map must not be deleted and is dead once the frame is gone.
        auto* canvas = new VisuWx::VisuGLCanvas(m_Frame, wxID_ANY, at, size);
        view.SetWindowHandle(static_cast<wxWindow*>(canvas));
        // The key is the pipeline type, so a layout with two views of one type would keep just the
        // later canvas. This layout has one PL_Z and one PL_PANO view.
        canvases[view.GetPipelineType()] = canvas;
        return true;
    }

    std::map<int, VisuWx::VisuGLCanvas*> canvases;

private:
    wxFrame* m_Frame;
};

// SetUp installs the services, loads the volume, shows the frame and lets the context build the
// layout in it, in that order, because each step uses the one before. The helpers below turn
// volume points into mouse positions and compare the screenshot with an image built apart from the
// view.
class PanoramicLayoutOnScreen : public testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable || !OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        if (!OrvaneTest::HaveTool("xdotool"))
            GTEST_SKIP() << "xdotool is not installed";
        // The setting is global, so it is made before LoadPhantom calls the volume's Setup and is
        // undone in TearDown for the tests that follow.
        Visualization::SetVolumeChargingOff(true);
        // The installed services point at members of this fixture. The tokens hold the
        // registrations and are released only after the context, which uses the services, has been
        // destroyed.
        tokens.Add(Visualization::CoreServices::WindowSystem().Install(&windowSystem));
        tokens.Add(Visualization::Services::RenderWindows().Install(&renderWindows));
        tokens.Add(Visualization::Services::Views().Install(&factory));
        Visualization::InstallCutPlanes(tokens);
        LoadPhantom();

        frame = new wxFrame(nullptr, wxID_ANY, "Panoramic layout", wxPoint(0, 0), wxDefaultSize, wxBORDER_NONE);
        frame->SetClientSize(wxSize(2 * Side, Side));
        frame->Show();
        // CreateViewWindow measures the frame's client area, so the frame must have its final size
        // and be on the screen before the layout is created.
        ASSERT_TRUE(PumpEventsUntil([this] { return frame->IsShownOnScreen(); }));
        windows = std::make_unique<CanvasWindows>(frame);
        ASSERT_TRUE(VisuContext::Instance().CreateLayout(1, windows.get(), PanoramicLayout, "", VisuLayoutOptions()));
        VisuLayout* layout = VisuContext::Instance().GetLayout(1);
        ASSERT_NE(layout, nullptr);
        // The cast also yields null when the layout has no such view or one of another class, and
        // the assertions below then stop the test before it uses the pointer.
        axial = dynamic_cast<RenderingView2D*>(layout->GetView(PipelineType::PL_Z));
        panoramic = dynamic_cast<RenderingView2D*>(layout->GetView(PipelineType::PL_PANO));
        ASSERT_NE(axial, nullptr);
        ASSERT_NE(panoramic, nullptr);
        ASSERT_TRUE(PumpEventsUntil([this] {
            for (const auto& entry : windows->canvases)
                if (!entry.second->IsShownOnScreen())
                    return false;
            return true;
        }));
        VisuContext::Instance().UpdateSize(1);
        Settle();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after SetUp has skipped. The same conditions are therefore
        // tested again, so that a skipped test does not touch singletons it never set up.
        if (!g_GuiAvailable || !OrvaneTest::HasPrivateDisplay() || !OrvaneTest::HaveTool("xdotool"))
            return;
        // The context goes first, while the canvases its views draw into and the installed
        // services still exist.
        VisuContext::DestroyInstance();
        if (frame != nullptr)
            frame->Destroy();
        // Destroy on a top-level wxWidgets window only schedules the deletion; the event loop has
        // to run for it to happen.
        PumpEvents(50);
        // CutPlanes is a singleton that outlives the test, so its extent and shared range are
        // reset and the next test does not start with this volume's planes.
        CutPlanes::Instance().SetVolumeExtent({{0, 0, 0, 0, 0, 0}}, 17);
        CutPlanes::Instance().ClearSharedRange();
        tokens.Release();
        Visualization::SetVolumeChargingOff(false);
    }

    void LoadPhantom() {
        CVisuVolume& volume = VisuContext::Instance().GetVolume();
        ASSERT_TRUE(PublishPhantom(volume, Columns, Rows, Slices));
        VolumeSetup setup;
        setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = PhantomVolume::VoxelSize;
        setup.rendering.level = 1.0;
        setup.rendering.width = 0.0;
        // By the usual level and width arithmetic the window reaches from 1500 - 3000 / 2 = 0 to
        // 1500 + 3000 / 2 = 3000.
        setup.rendering.presetLevel = 1500.0;
        setup.rendering.presetWidth = 3000.0;
        ASSERT_TRUE(volume.Setup(setup));
        // The volume's extent, as its set-up hands it to the cut planes.
        CutPlanes::Instance().SetVolumeExtent({{0, Columns - 1, 0, Rows - 1, 0, Slices - 1}}, 17);
    }

    // Lets the posted updates of the views run and draw.
    void Settle() {
        // Events are pumped first so that updates already posted can run, then the lists are
        // updated and drawn, then the canvases are painted. The last pump gives the picture time
        // to reach the screen before a grab.
        PumpEvents(150);
        for (RenderingView2D* view : {axial, panoramic}) {
            // An update may leave another one pending, hence the repeated passes; the limit of
            // five keeps a list that never settles from hanging the test.
            for (int pass = 0; pass < 5 && view->GetList()->IsUpdatePending(); ++pass)
                view->GetList()->Update();
            view->GetList()->Render();
        }
        for (const auto& entry : windows->canvases)
            entry.second->RenderNow();
        PumpEvents(150);
    }
    void Xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        // The tool is a separate process whose input comes back through the X server, so the
        // application sees it only when events are pumped afterwards. A failed run is recorded but
        // does not stop the test.
        EXPECT_TRUE(OrvaneTest::RunTool(arguments).Succeeded());
        PumpEvents(60);
    }
    // The screen point of a volume point in the axial view.
    wxPoint AxialScreenPoint(double x, double y) {
        View2DListItem* item = axial->GetList()->GetItemFromCenter(0);
        double dx = 0.0, dy = 0.0;
        // The manager's axial position supplies z, so the point lies in the slice that the axial
        // view is showing.
        const double z = CutPlanes::Instance().GetPanoManager()->GetAxialPosition();
        // Here 0 selects volume coordinates and 3 window pixels. Window rows count from the bottom
        // and screen rows from the top, so the y value is flipped: in a canvas 300 high, dy = 0
        // becomes row 299 and dy = 299 becomes row 0.
        item->Convert(0, 3, x, y, z, &dx, &dy, nullptr);
        const wxRect rect = windows->canvases.at(PipelineType::PL_Z)->GetScreenRect();
        return wxPoint(rect.x + static_cast<int>(std::lround(dx)),
                       rect.y + rect.height - 1 - static_cast<int>(std::lround(dy)));
    }
    void ClickAt(const wxPoint& point) {
        Xdotool({"mousemove", std::to_string(point.x), std::to_string(point.y)});
        Xdotool({"click", "1"});
        // This longer wait sets the single clicks well apart, whereas the double click that ends
        // the arch has only 40 ms between its presses.
        PumpEvents(300);
    }

    // The mean difference, in grey levels, between what the panoramic view shows over the middle half of
    // its image and the expected image through the view's table.
    double PanoramicDifference(const wxImage& screen, vtkImageData* expected) {
        View2DListItem* item = panoramic->GetList()->GetItemFromCenter(0);
        vtkLookupTable* table = item->GetLevelWidthObject();
        vtkImageData* shown = item->GetImage();
        // A mean of 8-bit differences cannot exceed 255, so 1000 marks a comparison that could not
        // be made and fails the 2.55 limit.
        if (table == nullptr || shown == nullptr)
            return 1000.0;
        int extent[6], built[6];
        shown->GetExtent(extent);
        expected->GetExtent(built);
        // The same indices i and j address both images below, so the comparison is given up when
        // their upper bounds differ.
        if (extent[1] != built[1] || extent[3] != built[3])
            return 1000.0;
        const double* spacing = shown->GetSpacing();
        const wxRect rect = windows->canvases.at(PipelineType::PL_PANO)->GetScreenRect();
        const int width = extent[1] - extent[0] + 1, height = extent[3] - extent[2] + 1;
        double sum = 0.0;
        int count = 0;
        // Both ends are included: a height of 96 gives rows 24 to 72.
        for (int j = height / 4; j <= 3 * height / 4; ++j)
            for (int i = width / 4; i <= 3 * width / 4; ++i) {
                double dx = 0.0, dy = 0.0;
                item->Convert(1, 3, i * spacing[0], j * spacing[1], 0.0, &dx, &dy, nullptr);
                // The canvas rectangle is in screen coordinates but the screenshot starts at the
                // frame's corner, so frameOrigin is subtracted. It must hold the frame's position
                // before this method is called.
                const int sx = rect.x - frameOrigin.x + static_cast<int>(std::lround(dx));
                const int sy = rect.y - frameOrigin.y + rect.height - 1 - static_cast<int>(std::lround(dy));
                if (sx < 0 || sy < 0 || sx >= screen.GetWidth() || sy >= screen.GetHeight())
                    continue;
                const double value = expected->GetScalarComponentAsDouble(i, j, 0, 0);
                // The picture is grey, so red alone stands for the level on both sides. The
                // expected value passes through the view's own table, which leaves the image
                // content as the thing compared.
                sum += std::fabs(screen.GetRed(sx, sy) - static_cast<double>(table->MapValue(value)[0]));
                ++count;
            }
        return count > 0 ? sum / count : 1000.0;
    }

    // The curved-cut builder's image of the panoramic manager's curve: columns along the offset curve's
    // samples, rows the slices of the surface's span.
    vtkSmartPointer<vtkImageData> BuilderImage() {
        // The surface is read anew on each call, so a call after the drag builds the image of the
        // changed arch. The base curve's control points serve as reference and the offset curve's
        // samples as the columns.
        const Visualization::Core::CurvedSurface& surface = CutPlanes::Instance().GetPanoManager()->GetCurvedSurface();
        auto reference = vtkSmartPointer<vtkPoints>::New();
        for (const Vector2d& point : surface.GetBaseCurve().GetPoints())
            reference->InsertNextPoint(point.x, point.y, 0.0);
        auto curve = vtkSmartPointer<vtkPoints>::New();
        for (const Vector2d& sample : surface.GetOffsetCurve().GetSamples())
            curve->InsertNextPoint(sample.x, sample.y, 0.0);
        VtkExtensionsAPI::CurvedCutImageParameters parameters;
        // This rounds to the nearest slice, halves upwards: an elevation of 27.5 starts at slice
        // 28.
        parameters.ZStart = static_cast<std::int32_t>(std::floor(surface.GetElevation() + 0.5));
        // The extent is the distance between the first and last slice, so one is added to count
        // both: an extent of 95 gives 96 rows.
        parameters.RowCount = static_cast<std::uint32_t>(surface.GetExtent() + 1);
        auto image = vtkSmartPointer<vtkImageData>::New();
        EXPECT_TRUE(VtkExtensionsAPI::BuildCurvedCutImage(image, VisuContext::Instance().GetVolume().GetImageData(),
                                                          reference, curve, 0, {}, parameters, nullptr));
        return image;
    }

    VisuWx::WxWindowSystem windowSystem;
    VisuWx::WxRenderWindows renderWindows;
    RenderingViewFactory factory;
    // Members are destroyed in reverse order, so the tokens, declared after the three services,
    // let go of them while they still exist.
    Orvane::ServiceTokens tokens;
    wxFrame* frame = nullptr;
    wxPoint frameOrigin{0, 0};
    std::unique_ptr<CanvasWindows> windows;
    // Both views belong to the layout and are borrowed here; they must not be used after the
    // context is destroyed.
    RenderingView2D* axial = nullptr;
    RenderingView2D* panoramic = nullptr;
};

TEST_F(PanoramicLayoutOnScreen, AnArchDrawnInTheAxialViewUnrollsTheJawInThePanoramicView) {
    CutPlanesPanoManager* pano = CutPlanes::Instance().GetPanoManager();
    // The curve found later must come from the clicks, so there may be none at the start.
    ASSERT_FALSE(pano->HasCurve());
    // The user goes to a slice through the teeth and starts drawing the arch.
    pano->SetAxialPosition(28);
    pano->SetEditMode(1, ObjectType::e_Resample_Arch);
    Settle();
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame->GetScreenRect()), "panoramic-before");
    frameOrigin = frame->GetScreenRect().GetPosition();

    // Five points along the phantom's jaw (y = 0.225 + 0.55 x^2 of the half sizes, x from -0.5 to 0.5),
    // then a double click on the last one.
    std::vector<Vector2d> arch;
    // The first point has u = -0.5 and v = -0.275, which gives voxel (31.75, 46.0); the middle one
    // has u = 0 and v = -0.55, which gives (63.5, 28.6). The fifth mirrors the first at x = 95.25.
    for (int k = 0; k < 5; ++k) {
        const double u = -0.5 + 0.25 * k;
        const double v = -0.55 + 1.1 * u * u;
        arch.emplace_back((u + 1.0) / 2.0 * (Columns - 1), (v + 1.0) / 2.0 * (Rows - 1));
    }
    for (const Vector2d& point : arch)
        ClickAt(AxialScreenPoint(point.x, point.y));
    const wxPoint last = AxialScreenPoint(arch.back().x, arch.back().y);
    Xdotool({"mousemove", std::to_string(last.x), std::to_string(last.y)});
    Xdotool({"click", "--repeat", "2", "--delay", "40", "1"});
    PumpEvents(300);
    Settle();

    ASSERT_TRUE(pano->HasCurve()) << "the double click ended the arch";
    const Visualization::Core::CurvedCut& curve = pano->GetCurvedSurface().GetBaseCurve();
    // The double click falls on the fifth point, which a single click has already placed, and must
    // end the arch without adding a sixth.
    ASSERT_EQ(curve.GetNumberOfPoints(), 5);
    for (int k = 0; k < 5; ++k) {
        // Clicks land on whole screen pixels, so the points come back near the intended voxels and
        // not exactly on them.
        EXPECT_NEAR(curve.GetPoint(k).x, arch[k].x, 1.0) << "point " << k;
        EXPECT_NEAR(curve.GetPoint(k).y, arch[k].y, 1.0) << "point " << k;
    }

    // The panoramic view shows the builder's image of that arch.
    pano->SetEditMode(2, ObjectType::e_Resample_Arch);
    Settle();
    const wxImage drawn = OrvaneTest::GrabScreen(frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(drawn, "panoramic-arch");
    vtkSmartPointer<vtkImageData> expected = BuilderImage();
    EXPECT_LT(PanoramicDifference(drawn, expected), 2.55) << "within 1 % of the grey range";

    // The middle control point dragged towards the front moves it and changes the unrolled image.
    const Vector2d before = curve.GetPoint(2);
    const wxPoint handle = AxialScreenPoint(before.x, before.y);
    Xdotool({"mousemove", std::to_string(handle.x), std::to_string(handle.y)});
    Xdotool({"mousedown", "1"});
    // The pointer moves up 20 pixels in five steps of 4, so the view receives a run of motion
    // events with the button held, as in a real drag.
    for (int step = 1; step <= 5; ++step)
        Xdotool({"mousemove", std::to_string(handle.x), std::to_string(handle.y - 4 * step)});
    Xdotool({"mouseup", "1"});
    PumpEvents(200);
    Settle();
    const Vector2d after = pano->GetCurvedSurface().GetBaseCurve().GetPoint(2);
    EXPECT_GT(std::hypot(after.x - before.x, after.y - before.y), 3.0) << "the drag moved the control point";
    const wxImage dragged = OrvaneTest::GrabScreen(frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(dragged, "panoramic-dragged");
    // The two checks belong together: the first shows that the view follows the new arch, the
    // second that this image is not simply the old one, kept in expected from before the drag.
    EXPECT_LT(PanoramicDifference(dragged, BuilderImage()), 2.55);
    EXPECT_GT(PanoramicDifference(dragged, expected), 2.55) << "the unrolled image changed with the arch";
}

} // namespace
