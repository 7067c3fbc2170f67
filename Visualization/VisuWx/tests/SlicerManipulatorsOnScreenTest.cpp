// The lines of the other cut planes in the 2D views, as a user meets them: an axial and a coronal list of
// the head phantom side by side in a frame on an X server of the test's own. The coronal plane's line in
// the axial list is dragged by its end marker with the real mouse (xdotool); the coronal list then shows
// the slice at the drop position, as the toolkit's reslice cuts it.
#include "VisuWx/VisuGLCanvas.h"
#include "VisuWx/WxRenderWindows.h"
#include "VisuWx/WxWindowSystem.h"

#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/Layouts/SlicerManipulator2DPlane.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DRepresentations.h"
#include "Visualization/Layouts/View2DSlicer.h"
#include "Visualization/Layouts/View2DSlicerManipulatorPlane.h"
#include "Visualization/Layouts/View2DSlicerManipulators.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Volume/CVolumeBuffer.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "OnScreenPhantom.h"
#include "PhantomVolume.h"

#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkLookupTable.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

constexpr int Columns = 128, Rows = 128, Slices = 96;

// The volume and its window are published through CVisuManager, and the cut planes are sized to
// them, for as long as this object lives. It has to exist before the lists are built and outlive
// them.
class LoadedPhantom {
public:
    LoadedPhantom() {
        EXPECT_TRUE(PublishPhantom(volume, Columns, Rows, Slices));
        // The window is initialised from the volume's image data, so the phantom must be published
        // first.
        EXPECT_TRUE(window.Init(volume.GetImageData(), 1.0, 0.0, 1500.0, 3000.0));
        CVisuManager::Create(volume, window);
        CutPlanes::Instance().SetVolumeExtent({{0, Columns - 1, 0, Rows - 1, 0, Slices - 1}}, 17);
    }
    ~LoadedPhantom() {
        // The manager was created on the two members below. They are destroyed only after this
        // body has run, so it is released while they still exist.
        CVisuManager::Release();
        CutPlanes::Instance().SetVolumeExtent({{0, 0, 0, 0, 0, 0}}, 17);
    }

    CVisuVolume volume;
    Visualization::Core::LUTLevelWidth window;
};

// One 2D view as its parts make it: the list in a canvas, its slicer manipulators, its slicer and its
// layers.
struct ListInCanvas {
    ListInCanvas(VisuWx::VisuGLCanvas* canvas, int kind, int pipelineType, int side) {
        // The list comes first because the other three parts are built on its pointer, and it
        // already has its viewport and a first update when they attach to it.
        list = std::make_unique<View2DList>(kind, false, true, static_cast<wxWindow*>(canvas));
        list->SetViewport(0, 0, side, side);
        list->Update();
        manipulators = std::make_unique<View2DSlicerManipulators>(list.get());
        slicer = std::make_unique<View2DSlicer>(list.get());
        representations = std::make_unique<View2DRepresentations>(list.get(), pipelineType);
    }
    ~ListInCanvas() {
        // The parts go in the reverse of their creation, and the list last, since the others were
        // given a plain pointer to it.
        representations.reset();
        slicer.reset();
        manipulators.reset();
        list.reset();
    }
    void Draw() {
        // One update can leave another pending; five passes bound the loop if the list never
        // settles.
        for (int pass = 0; pass < 5 && list->IsUpdatePending(); ++pass)
            list->Update();
        list->Render();
    }

    std::unique_ptr<View2DList> list;
    std::unique_ptr<View2DSlicerManipulators> manipulators;
    std::unique_ptr<View2DSlicer> slicer;
    std::unique_ptr<View2DRepresentations> representations;
};

// The mean grey of the middle half of the item's image as the toolkit's reslice of its slicer's plane
// gives it through the table.
double ExpectedMeanGrey(CutPlaneSlicer& slicer, vtkImageData* volume, vtkLookupTable* table) {
    // Only the size and spacing are taken from the slicer's own output. The pixels come from a
    // separate reslice of the volume, so an error in the slicer's picture cannot enter the
    // expected value.
    vtkImageData* shown = slicer.GetOutput();
    int dimensions[3];
    shown->GetDimensions(dimensions);
    const Vector3d o = slicer.GetOrigin(), u = slicer.GetAxis1(), v = slicer.GetAxis2(), n = slicer.GetNormal();
    const double a1[3] = {u.x, u.y, u.z}, a2[3] = {v.x, v.y, v.z}, normal[3] = {n.x, n.y, n.z};
    auto reslice = vtkSmartPointer<vtkImageReslice>::New();
    reslice->SetInputData(volume);
    reslice->SetOutputDimensionality(2);
    reslice->SetInterpolationModeToLinear();
    // The slicer's two axes become the output's x and y directions and its normal the third, while
    // the origin places output pixel (0, 0) on the plane.
    reslice->SetResliceAxesDirectionCosines(a1, a2, normal);
    reslice->SetResliceAxesOrigin(o.x, o.y, o.z);
    reslice->SetOutputOrigin(0, 0, 0);
    reslice->SetOutputSpacing(shown->GetSpacing()[0], shown->GetSpacing()[1], 1.0);
    reslice->SetOutputExtent(0, dimensions[0] - 1, 0, dimensions[1] - 1, 0, 0);
    reslice->Update();
    double sum = 0.0;
    int count = 0;
    // Both limits are included, so 128 columns give x = 32 to 96. Each value is mapped through the
    // table before averaging, because the screen too holds mapped greys and mapping the mean would
    // give another result where the table saturates.
    for (int y = dimensions[1] / 4; y <= 3 * dimensions[1] / 4; ++y)
        for (int x = dimensions[0] / 4; x <= 3 * dimensions[0] / 4; ++x, ++count)
            sum += table->MapValue(reslice->GetOutput()->GetScalarComponentAsDouble(x, y, 0, 0))[0];
    return sum / count;
}

// The mean red of the screen over the middle half of the item's image.
double ShownMeanGrey(const wxImage& screen, View2DListItem* item, int side) {
    vtkImageData* image = item->GetImage();
    int extent[6];
    image->GetExtent(extent);
    const double* spacing = image->GetSpacing();
    const int columns = extent[1] + 1, rows = extent[3] + 1;
    double x0, y0, x1, y1;
    // Two opposite corners of the middle half are converted from image coordinates (1) to window
    // pixels (3). Taking the minimum and maximum of them below makes the result independent of
    // whether the view mirrors the image.
    item->Convert(1, 3, columns / 4 * spacing[0], rows / 4 * spacing[1], 0.0, &x0, &y0, nullptr);
    item->Convert(1, 3, 3 * columns / 4 * spacing[0], 3 * rows / 4 * spacing[1], 0.0, &x1, &y1, nullptr);
    // Rounding inwards keeps pixels that lie partly outside the area out of the mean.
    const int left = static_cast<int>(std::ceil(std::min(x0, x1))), right = static_cast<int>(std::floor(std::max(x0, x1)));
    // Window rows count from the bottom, so the larger y gives the upper row: with a side of 300,
    // y = 224.6 becomes row 299 - 224 = 75.
    const int top = side - 1 - static_cast<int>(std::floor(std::max(y0, y1)));
    const int bottom = side - 1 - static_cast<int>(std::ceil(std::min(y0, y1)));
    double sum = 0.0;
    int count = 0;
    // Pixels are read without an offset, so the picture passed in must begin at the canvas's own
    // top left corner.
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x, ++count)
            sum += screen.GetRed(x, y);
    return count > 0 ? sum / count : -1.0;
}

class SlicerManipulatorsOnScreen : public testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable || !OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        if (!OrvaneTest::HaveTool("xdotool"))
            GTEST_SKIP() << "xdotool is not installed";
        tokens.Add(Visualization::CoreServices::WindowSystem().Install(&windowSystem));
        tokens.Add(Visualization::Services::RenderWindows().Install(&renderWindows));
        // The cut planes are installed before the phantom is made, because its constructor already
        // sets their extent.
        Visualization::InstallCutPlanes(tokens);
        phantom = std::make_unique<LoadedPhantom>();
        frame = new wxFrame(nullptr, wxID_ANY, "2D views", wxPoint(0, 0), wxDefaultSize, wxBORDER_NONE);
        axialCanvas = new VisuWx::VisuGLCanvas(frame);
        coronalCanvas = new VisuWx::VisuGLCanvas(frame);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        // Equal proportions share the client width of 600, so each canvas gets 300 x 300. The
        // lists' viewports and the drag's coordinates count on that size, which is why it is
        // asserted once the frame is shown.
        sizer->Add(axialCanvas, 1, wxEXPAND);
        sizer->Add(coronalCanvas, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->SetClientSize(wxSize(2 * Side, Side));
        frame->Show();
        ASSERT_TRUE(PumpEventsUntil([this] { return axialCanvas->IsShownOnScreen() && coronalCanvas->IsShownOnScreen(); }));
        PumpEvents(100);
        ASSERT_EQ(axialCanvas->GetSize().GetWidth(), Side);
    }
    void TearDown() override {
        // The lists go before the frame whose canvases they draw into, and the phantom goes last
        // because the lists show its volume. After a skipped SetUp the pointers are still null and
        // these steps do nothing to them.
        axial.reset();
        coronal.reset();
        if (frame != nullptr)
            frame->Destroy();
        PumpEvents(50);
        phantom.reset();
    }
    void DrawBoth() {
        // The two lists are synchronised, so work in one may leave the other with something to
        // update; further rounds let both settle before the canvases are painted.
        for (int round = 0; round < 3; ++round) {
            axial->Draw();
            coronal->Draw();
        }
        axialCanvas->RenderNow();
        coronalCanvas->RenderNow();
        PumpEvents(150);
    }
    void Xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        EXPECT_TRUE(OrvaneTest::RunTool(arguments).Succeeded());
        PumpEvents(40);
    }

    static constexpr int Side = 300;
    VisuWx::WxWindowSystem windowSystem;
    VisuWx::WxRenderWindows renderWindows;
    // Declared after the window system and the render windows, the tokens are destroyed before
    // them and never refer to a service that is gone.
    Orvane::ServiceTokens tokens;
    std::unique_ptr<LoadedPhantom> phantom;
    wxFrame* frame = nullptr;
    VisuWx::VisuGLCanvas* axialCanvas = nullptr;
    VisuWx::VisuGLCanvas* coronalCanvas = nullptr;
    std::unique_ptr<ListInCanvas> axial;
    std::unique_ptr<ListInCanvas> coronal;
};

TEST_F(SlicerManipulatorsOnScreen, DraggingTheCoronalLineInTheAxialViewShowsTheSliceAtTheDropInTheCoronalView) {
    axial = std::make_unique<ListInCanvas>(axialCanvas, View2DList::AxialKind, PipelineType::PL_Z, Side);
    coronal = std::make_unique<ListInCanvas>(coronalCanvas, View2DList::CoronalKind, PipelineType::PL_Y, Side);
    // The link is made in both directions, so each list knows the other.
    axial->list->AddSyncList(coronal->list.get());
    coronal->list->AddSyncList(axial->list.get());
    axial->list->SetSideCodes(0, 1, 3, 2);
    coronal->list->SetSideCodes(0, 1, 5, 4);
    DrawBoth();

    CutPlanesOrthoManager& ortho = CutPlanes::Instance().GetOrthoManager();
    // Index 1 is the coronal plane, the same number the binding reports as its plane id below. The
    // value is kept to prove later that the drag moved it.
    const int before = ortho.GetPosition(1);
    View2DSlicerManipulatorPlane* binding = axial->manipulators->GetPlaneLines().at(0);
    ASSERT_EQ(binding->GetPlaneId(), 1);
    SlicerManipulator2DPlane* line = binding->GetManipulator();
    View2DListItem* axialItem = axial->list->GetItemFromCenter(0);
    ASSERT_NE(axialItem, nullptr);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame->GetScreenRect()), "slicer-lines-before");

    // The end marker at the line's left end, a few pixels inside the view.
    const Vector2d origin = line->GetOrigin(), direction = line->GetDirection();
    // Only for a horizontal line is the origin's y also its row at the left border, where the drag
    // begins.
    ASSERT_NEAR(direction.y, 0.0, 1e-9) << "the coronal plane crosses the axial view horizontally";
    const double rowFromBottom = origin.y;
    const wxRect axialRect = axialCanvas->GetScreenRect();
    const int startX = axialRect.x + 4;
    // The row is flipped from counting upwards to counting downwards: a line at y = 150 in a view
    // 300 high lies on row 149.
    const int startY = axialRect.y + Side - 1 - static_cast<int>(std::lround(rowFromBottom));
    const int dropY = startY - 60;
    Xdotool({"mousemove", std::to_string(startX), std::to_string(startY)});
    Xdotool({"mousedown", "1"});
    // Six steps of 10 pixels up and 2 to the right end at (startX + 12, startY - 60), which is
    // dropY and the point converted back to the volume below.
    for (int step = 1; step <= 6; ++step)
        Xdotool({"mousemove", std::to_string(startX + 2 * step), std::to_string(startY - 10 * step)});
    Xdotool({"mouseup", "1"});
    PumpEvents(100);
    DrawBoth();

    // The plane stands where the pointer let go of it.
    double x, y, z;
    axialItem->Convert(3, 0, startX + 12 - axialRect.x, Side - 1 - (dropY - axialRect.y), 0.0, &x, &y, &z);
    // The position is a whole slice number, so the volume coordinate at the drop is rounded to the
    // nearest one, with halves going up.
    EXPECT_EQ(ortho.GetPosition(1), static_cast<int>(std::floor(y + 0.5)));
    // Without this a plane that had never moved could go unnoticed if the drop happened to convert
    // to its old position.
    EXPECT_GT(std::abs(ortho.GetPosition(1) - before), 10) << "the drag moved the coronal plane";
    // The plane stops on whole slices and the pointer on whole pixels, so the line may end a
    // little off the 60 pixels.
    EXPECT_NEAR(line->GetOrigin().y, rowFromBottom + 60, 1.5) << "the line followed";

    // The axial view's line stands there, in the coronal plane's colour; the axial view zooms about the
    // new position.
    const wxImage screen = OrvaneTest::GrabScreen(frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(screen, "slicer-lines-after");
    double rgb[3];
    line->GetColor().GetRGB(rgb);
    // A line between pixel rows lights the two: the nearest of the rows about the line's own.
    const auto lineNear = [&screen, &rgb](int column, int row) {
        // For each of five rows the largest deviation among the three channels counts, and the
        // smallest of these is returned. Against a colour of (255, 0, 0), a pixel of (230, 10, 0)
        // scores 25 and passes the limit of 40. The start value lies above any possible deviation.
        int nearest = 1000;
        for (int r = row - 2; r <= row + 2; ++r)
            nearest = std::min(nearest, std::max({std::abs(screen.GetRed(column, r) - int(255 * rgb[0])),
                                                  std::abs(screen.GetGreen(column, r) - int(255 * rgb[1])),
                                                  std::abs(screen.GetBlue(column, r) - int(255 * rgb[2]))}));
        return nearest;
    };
    const int newRow = Side - 1 - static_cast<int>(std::lround(line->GetOrigin().y));
    EXPECT_LT(lineNear(12, newRow), 40) << "the tick at the left border";
    // The old row is 60 pixels away, far beyond the two rows searched on either side, so the moved
    // line cannot be mistaken for a remnant.
    EXPECT_GT(lineNear(12, startY - axialRect.y), 100) << "nothing left at the old place";
    double focusX = 0.0, focusY = 0.0;
    axial->list->GetFocusPoint(focusX, focusY);
    double expectedX, expectedY;
    // The current position of all three planes is converted from volume coordinates (0) to the
    // system the focus point is kept in (2), so the comparison holds whatever the list's scale.
    axialItem->Convert(0, 2, ortho.GetPosition(0), ortho.GetPosition(1), ortho.GetPosition(2), &expectedX, &expectedY,
                       nullptr);
    EXPECT_NEAR(focusX, expectedX, 1e-6);
    EXPECT_NEAR(focusY, expectedY, 1e-6);

    // The coronal view shows the slice there.
    const wxImage coronalScreen = screen.GetSubImage(wxRect(Side, 0, Side, Side));
    View2DListItem* coronalItem = coronal->list->GetItemFromCenter(0);
    ASSERT_NE(coronalItem, nullptr);
    // The expected image needs the plane's origin and axes, so the item's slicer must really be a
    // CutPlaneSlicer; the cast gives null otherwise.
    auto* cutter = dynamic_cast<CutPlaneSlicer*>(coronalItem->GetSlicer());
    ASSERT_NE(cutter, nullptr);
    EXPECT_NEAR(cutter->GetOrigin().y, ortho.GetPosition(1), 1e-6);
    vtkLookupTable* table = phantom->window.GetLookupTable();
    const double expected = ExpectedMeanGrey(*cutter, phantom->volume.GetImageData(), table);
    // The screen interpolates between image pixels, so the means are compared with a tolerance of
    // three grey levels instead of pixel by pixel.
    EXPECT_NEAR(ShownMeanGrey(coronalScreen, coronalItem, Side), expected, 3.0);
}

} // namespace
