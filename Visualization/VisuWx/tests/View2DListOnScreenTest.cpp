// The 2D view list in a window of the toolkit, as a user meets it: nine axial slices of the head phantom
// in a 3 x 3 list of a frame on an X server of the test's own. What the screen shows in each cell is the
// slice as the toolkit's reslice cuts it, through the same grey-level table; the orientation letters and
// the zoom text are drawn over the images. A real wheel turn over the axial view zooms it one step about
// the current position, and the pointer on a voxel reads that voxel's value.
#include "VisuWx/VisuGLCanvas.h"
#include "VisuWx/WxRenderWindows.h"
#include "VisuWx/WxWindowSystem.h"

#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Layouts/LayoutImagesSource.h"
#include "VisuCore/Layouts/VisuImageContainer.h"
#include "Image/NxImage.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/Layouts/RenderingView2D.h"
#include "Visualization/Layouts/RenderingModel.h"
#include "Visualization/Layouts/RenderingView3D.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DManipulators.h"
#include "Visualization/Layouts/View2DPixelInfo.h"
#include "Visualization/Layouts/View2DRepresentations.h"
#include "Visualization/Layouts/View2DSlicer.h"
#include "Visualization/Layouts/View2DTransformation.h"
#include "Visualization/Layouts/ZoomTicker.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/AsyncVolume3DCharger.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeSetup.h"
#include "VisuCore/Events/FilterProgress.h"
#include "Volume/CVolumeBuffer.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "HeldProgress.h"
#include "OnScreenPhantom.h"
#include "PhantomVolume.h"

#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkSmartPointer.h>
#include <vtkVolume.h>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <algorithm>
#include <array>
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

// The head phantom, published as the loaded volume with its manager, its grey-level window set and the
// cut planes sized to it.
class LoadedPhantom {
public:
    LoadedPhantom() {
        EXPECT_TRUE(PublishPhantom(volume, Columns, Rows, Slices));
        EXPECT_TRUE(window.Init(volume.GetImageData(), 1.0, 0.0, 1500.0, 3000.0));
        CVisuManager::Create(volume, window);
        CutPlanes::Instance().SetVolumeExtent({{0, Columns - 1, 0, Rows - 1, 0, Slices - 1}}, 17);
    }
    ~LoadedPhantom() {
        CVisuManager::Release();
        CutPlanes::Instance().SetVolumeExtent({{0, 0, 0, 0, 0, 0}}, 17);
    }

    CVisuVolume volume;
    Visualization::Core::LUTLevelWidth window;
};

// The toolkit's reslice of the slicer's slice, through the table: the red of each pixel.
std::vector<double> ExpectedGreys(CutPlaneSlicer& slicer, vtkImageData* volume, vtkLookupTable* table) {
    vtkImageData* shown = slicer.GetOutput();
    int dimensions[3];
    shown->GetDimensions(dimensions);
    const Vector3d o = slicer.GetOrigin(), u = slicer.GetAxis1(), v = slicer.GetAxis2(),
                   n = slicer.GetNormal();
    const double a1[3] = {u.x, u.y, u.z}, a2[3] = {v.x, v.y, v.z}, normal[3] = {n.x, n.y, n.z};
    auto reslice = vtkSmartPointer<vtkImageReslice>::New();
    reslice->SetInputData(volume);
    reslice->SetOutputDimensionality(2);
    reslice->SetInterpolationModeToLinear();
    reslice->SetResliceAxesDirectionCosines(a1, a2, normal);
    reslice->SetResliceAxesOrigin(o.x, o.y, o.z);
    reslice->SetOutputOrigin(0, 0, 0);
    reslice->SetOutputSpacing(shown->GetSpacing()[0], shown->GetSpacing()[1], 1.0);
    reslice->SetOutputExtent(0, dimensions[0] - 1, 0, dimensions[1] - 1, 0, 0);
    reslice->Update();
    vtkImageData* cut = reslice->GetOutput();
    std::vector<double> greys;
    for (int y = 0; y < dimensions[1]; ++y)
        for (int x = 0; x < dimensions[0]; ++x)
            greys.push_back(table->MapValue(cut->GetScalarComponentAsDouble(x, y, 0, 0))[0]);
    return greys;
}

// The values the pixel read-out reports, in order.
class ReadValues : public VisuObject {
public:
    void OnValue(double value) { values.push_back(value); }
    std::vector<double> values;
};

// The number of pixels of the screen's row brighter than air: the width of the head across it.
int HeadWidth(const wxImage& screen, int row) {
    int width = 0;
    for (int x = 0; x < screen.GetWidth(); ++x)
        width += screen.GetRed(x, row) > 40 ? 1 : 0;
    return width;
}

class View2DListOnScreen : public testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable || !OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        tokens.Add(Visualization::CoreServices::WindowSystem().Install(&windowSystem));
        tokens.Add(Visualization::Services::RenderWindows().Install(&renderWindows));
        // The cut planes as the program installs them: the current position the views follow is theirs.
        Visualization::InstallCutPlanes(tokens);
        phantom = std::make_unique<LoadedPhantom>();
        frame = new wxFrame(nullptr, wxID_ANY, "2D view list", wxPoint(0, 0), wxDefaultSize, wxBORDER_NONE);
        canvas = new VisuWx::VisuGLCanvas(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(canvas, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->SetClientSize(wxSize(Side, Side));
        frame->Show();
        ASSERT_TRUE(PumpEventsUntil([this] { return canvas->IsShownOnScreen(); }));
        PumpEvents(100);
    }
    void TearDown() override {
        view.reset();
        representations.reset();
        slicer.reset();
        list.reset();
        if (frame != nullptr)
            frame->Destroy();
        PumpEvents(50);
        phantom.reset();
    }

    static constexpr int Side = 600;
    VisuWx::WxWindowSystem windowSystem;
    VisuWx::WxRenderWindows renderWindows;
    Orvane::ServiceTokens tokens;
    std::unique_ptr<LoadedPhantom> phantom;
    wxFrame* frame = nullptr;
    VisuWx::VisuGLCanvas* canvas = nullptr;
    std::unique_ptr<View2DList> list;
    std::unique_ptr<View2DSlicer> slicer;
    std::unique_ptr<View2DRepresentations> representations;
    std::unique_ptr<RenderingView2D> view;
};

TEST_F(View2DListOnScreen, NineAxialSlicesShowAsTheToolkitCutsThemWithTheirLettersAndZoom) {
    list = std::make_unique<View2DList>(View2DList::AxialKind, false, true, static_cast<wxWindow*>(canvas));
    ASSERT_EQ(list->GetRenderWindow(), canvas->GetRenderWindow());
    list->SetViewport(0, 0, Side, Side);
    list->SetLayout(3, 3, 9);
    list->SetSliceStep(8.0);
    list->Update();
    slicer = std::make_unique<View2DSlicer>(list.get());
    representations = std::make_unique<View2DRepresentations>(list.get(), PipelineType::PL_Z);
    // Right, left, posterior, anterior: what the 2D view's display orientation hands the list.
    list->SetSideCodes(0, 1, 3, 2);
    list->Update();
    list->Render();
    canvas->RenderNow();
    PumpEvents(200);
    const wxImage screen = OrvaneTest::GrabScreen(canvas->GetScreenRect());
    OrvaneTest::SaveScreenshot(screen, "view2d-list-3x3");
    ASSERT_EQ(screen.GetWidth(), Side);
    const auto grey = [&screen](int x, int y) { return screen.GetRed(x, y); };
    const auto coloured = [&screen](int x, int y) {
        const int r = screen.GetRed(x, y), g = screen.GetGreen(x, y), b = screen.GetBlue(x, y);
        return std::max({r, g, b}) - std::min({r, g, b}) > 60;
    };

    vtkLookupTable* table = phantom->window.GetLookupTable();
    for (int index = 0; index < 9; ++index) {
        SCOPED_TRACE("cell " + std::to_string(index));
        View2DListItem* item = list->GetItem(index);
        ASSERT_NE(item, nullptr);
        auto* cutter = dynamic_cast<CutPlaneSlicer*>(item->GetSlicer());
        ASSERT_NE(cutter, nullptr);
        vtkImageData* image = item->GetImage();
        ASSERT_NE(image, nullptr);
        const std::vector<double> greys = ExpectedGreys(*cutter, phantom->volume.GetImageData(), table);
        // The middle half of the image on the screen (window rows from the bottom, screen rows from the
        // top); each screen pixel against the reslice's pixels it shows, interpolated as the screen does.
        int extent[6];
        image->GetExtent(extent);
        const double* spacing = image->GetSpacing();
        const int columns = extent[1] + 1, rows = extent[3] + 1;
        double x0, y0, x1, y1;
        item->Convert(1, 3, columns / 4 * spacing[0], rows / 4 * spacing[1], 0.0, &x0, &y0, nullptr);
        item->Convert(1, 3, 3 * columns / 4 * spacing[0], 3 * rows / 4 * spacing[1], 0.0, &x1, &y1, nullptr);
        const int left = static_cast<int>(std::ceil(std::min(x0, x1)));
        const int right = static_cast<int>(std::floor(std::max(x0, x1)));
        const int top = Side - 1 - static_cast<int>(std::floor(std::max(y0, y1)));
        const int bottom = Side - 1 - static_cast<int>(std::ceil(std::min(y0, y1)));
        ASSERT_LT(left, right);
        ASSERT_LT(top, bottom);
        double sum = 0.0, expected = 0.0;
        int count = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x, ++count) {
                sum += grey(x, y);
                double sx, sy;
                item->Convert(3, 1, x + 0.5, Side - 1 - y + 0.5, 0.0, &sx, &sy, nullptr);
                const double fx = std::clamp(sx / spacing[0], 0.0, columns - 1.0);
                const double fy = std::clamp(sy / spacing[1], 0.0, rows - 1.0);
                const int ix = std::min(static_cast<int>(fx), columns - 2),
                          iy = std::min(static_cast<int>(fy), rows - 2);
                const double tx = fx - ix, ty = fy - iy;
                const auto at = [&](int cx, int cy) {
                    return greys[static_cast<std::size_t>(cy) * columns + cx];
                };
                expected += (1 - ty) * ((1 - tx) * at(ix, iy) + tx * at(ix + 1, iy)) +
                            ty * ((1 - tx) * at(ix, iy + 1) + tx * at(ix + 1, iy + 1));
            }
        expected /= count;
        EXPECT_NEAR(sum / count, expected, 3.0);
    }

    // The centre cell: its zoom text at the bottom left, its top letter in the middle of its top side.
    int x, y, width, height;
    list->GetItem(4)->GetRect(x, y, width, height);
    const int cellTop = Side - y;
    int zoomPixels = 0, letterPixels = 0;
    for (int row = cellTop + height - 22; row < cellTop + height - 2; ++row)
        for (int column = x + 2; column < x + 110; ++column)
            zoomPixels += coloured(column, row) ? 1 : 0;
    for (int row = cellTop + 2; row < cellTop + 24; ++row)
        for (int column = x + width / 2 - 2; column < x + width / 2 + 20; ++column)
            letterPixels += coloured(column, row) ? 1 : 0;
    EXPECT_GT(zoomPixels, 20) << "no zoom text";
    EXPECT_GT(letterPixels, 5) << "no top letter";
}

// A review's stack image of an axial slice whose rows run towards the patient's back (its stored column
// direction), its first rows bright, the others dark: the list lays the first row at the bottom, so seen
// from the feet it is turned upright (the bright rows on top, the front of the patient up) and lettered
// "A" on top, "R" on the left; seen from the head, as the preference turns it at once, it is not.
// The image lists had neither letters nor turn.
TEST_F(View2DListOnScreen, AReviewImageIsTurnedAndLetteredByItsStoredDirectionsAndTheViewOrientation) {
    constexpr int Width = 200, Height = 200, Bright = 50;
    auto picture = std::make_shared<NxImage>();
    ASSERT_TRUE(picture->Create(Width, Height, 1, 8));
    for (int y = 0; y < Height; ++y)
        std::memset(picture->GetPlane(0) + static_cast<std::ptrdiff_t>(y) * picture->GetPitch(), y < Bright ? 250 : 40,
                    Width);
    VisuImageContainer image;
    image.SetImage(picture);
    image.SetViewType(PipelineType::PL_STACK);
    image.SetStackPosition(0);
    image.SetGeometry(Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(0, 1, 0));
    LayoutImagesSource::Instance().SetImages({image});
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    const bool headToFeet = preferences.GetHeadToFeet();
    preferences.SetHeadToFeet(false);

    list = std::make_unique<View2DList>(View2DList::StackKind, false, true, static_cast<wxWindow*>(canvas));
    list->SetViewport(0, 0, Side, Side);
    list->Update();
    representations = std::make_unique<View2DRepresentations>(list.get(), PipelineType::PL_STACK);
    auto transformation = std::make_unique<View2DTransformation>(list.get());
    const auto shoot = [this](const std::string& name) {
        list->Update();
        list->Render();
        canvas->RenderNow();
        PumpEvents(200);
        const wxImage screen = OrvaneTest::GrabScreen(canvas->GetScreenRect());
        OrvaneTest::SaveScreenshot(screen, name);
        return screen;
    };
    // The mean grey of a band along the top or the bottom of the picture, which fills the view, away
    // from the letters.
    const auto band = [](const wxImage& screen, bool upper) {
        double sum = 0.0;
        int count = 0;
        const int top = upper ? 40 : Side - 80;
        for (int y = top; y < top + 40; ++y)
            for (int x = 60; x < 200; ++x, ++count)
                sum += screen.GetRed(x, y);
        return sum / count;
    };
    const auto letterPixels = [](const wxImage& screen, int x0, int y0, int x1, int y1) {
        int pixels = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const int r = screen.GetRed(x, y), g = screen.GetGreen(x, y), b = screen.GetBlue(x, y);
                pixels += std::max({r, g, b}) - std::min({r, g, b}) > 60 ? 1 : 0;
            }
        return pixels;
    };
    View2DListItem* item = list->GetItem(0);
    ASSERT_NE(item, nullptr);

    const wxImage fromTheFeet = shoot("view2d-review-image-from-the-feet");
    EXPECT_GT(band(fromTheFeet, true), band(fromTheFeet, false) + 10.0) << "the first rows are not on top";
    // The item's getters answer left, right, top, bottom: "R", "L", "A", "P".
    EXPECT_EQ(item->GetSideCode1(), 0);
    EXPECT_EQ(item->GetSideCode2(), 1);
    EXPECT_EQ(item->GetSideCode3(), 2);
    EXPECT_EQ(item->GetSideCode4(), 3);
    EXPECT_GT(letterPixels(fromTheFeet, Side / 2 - 15, 0, Side / 2 + 25, 30), 5) << "no top letter";
    EXPECT_GT(letterPixels(fromTheFeet, 0, Side / 2 - 15, 30, Side / 2 + 15), 5) << "no left letter";

    preferences.SetHeadToFeet(true);
    const wxImage fromTheHead = shoot("view2d-review-image-from-the-head");
    EXPECT_GT(band(fromTheHead, false), band(fromTheHead, true) + 10.0) << "the image did not turn with the preference";
    EXPECT_EQ(item->GetSideCode3(), 3) << "the top letter did not follow";

    transformation.reset();
    preferences.SetHeadToFeet(headToFeet);
    LayoutImagesSource::Instance().SetImages({});
}

// The review's lateral images, seen from the patient's side with the default view orientation (the front
// on the left) unless they say which side they show. A localizer of two frames, both at the list's one
// place, its second running the other way: the item shows the first and is lettered by it, "A" on the
// left of its mirrored picture (it had been lettered by its second frame, "P" over the front). A stack
// image of a segment that states the patient's right: seen from the right, as its segment view showed
// it, unmirrored, "P" on the left; the same image stating no side is mirrored, "A" on the left.
TEST_F(View2DListOnScreen, AReviewImageIsLetteredByItsOwnFrameAndSeenFromTheSideItStates) {
    constexpr int Width = 64, Height = 64;
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    ASSERT_TRUE(preferences.GetLeftToRight());
    // A lateral picture whose rows run to the patient's front (so, shown as stored, the back on the
    // left), or to the back; its first row at the bottom, the head upwards.
    const auto lateral = [](int kind, bool towardsTheFront, int side) {
        auto picture = std::make_shared<NxImage>();
        picture->Create(Width, Height, 1, 8);
        picture->Zero();
        VisuImageContainer image;
        image.SetImage(picture);
        image.SetViewType(kind);
        image.SetStackPosition(0);
        image.SetGeometry(Vector3d(0, 0, 0), Vector3d(0, towardsTheFront ? -1 : 1, 0), Vector3d(0, 0, 1));
        if (side != 0)
            image.SetIntegerPair(side, CutToolType::e_Segment);
        return image;
    };
    const struct {
        const char* name;
        int listKind;
        std::vector<VisuImageContainer> images;
        bool mirrored;
        int left; // the letter index of the left side: 2 "A", 3 "P"
    } cases[] = {
        {"a localizer of two frames", View2DList::Localizer2Kind,
         {lateral(PipelineType::PL_LOCALIZER2, true, 0), lateral(PipelineType::PL_LOCALIZER2, false, 0)}, true, 2},
        {"a segment's image of the right side", View2DList::StackKind, {lateral(PipelineType::PL_STACK, true, 1)}, false, 3},
        {"an image of no stated side", View2DList::StackKind, {lateral(PipelineType::PL_STACK, true, 0)}, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutImagesSource::Instance().SetImages(c.images);
        list = std::make_unique<View2DList>(c.listKind, false, true, static_cast<wxWindow*>(canvas));
        list->SetViewport(0, 0, Side, Side);
        list->Update();
        auto transformation = std::make_unique<View2DTransformation>(list.get());
        list->Update();
        View2DListItem* item = list->GetItem(0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(list->IsFlippedHorizontally(), c.mirrored);
        EXPECT_EQ(item->GetSideCode1(), c.left) << "the left letter";
        EXPECT_EQ(item->GetSideCode2(), 5 - c.left) << "the right letter";
        transformation.reset();
        list.reset();
    }
    LayoutImagesSource::Instance().SetImages({});
}

TEST_F(View2DListOnScreen, AWheelTurnZoomsOneStepAndThePointerOnAVoxelReadsItsValue) {
    if (!OrvaneTest::HaveTool("xdotool"))
        GTEST_SKIP() << "xdotool is not installed";
    Visualization::SetMouseWheel2DToZoom();
    // The 128-pixel slice fits the view at 3 screen pixels a pixel, within the zoom's limits.
    constexpr int side = 3 * Columns;
    frame->SetClientSize(wxSize(side, side));
    ASSERT_TRUE(PumpEventsUntil([this] { return canvas->GetClientSize() == wxSize(side, side); }));
    // The axial view of the orthogonal layout in the canvas, with its list's slicer, layers and tools.
    VisuViewInfo info(PipelineType::PL_Z, LayoutType::LYT_3DACS, false, 0.0f, 0.0f, 1.0f, 1.0f);
    info.SetWindowHandle(static_cast<wxWindow*>(canvas));
    view = std::make_unique<RenderingView2D>(info, nullptr);
    view->UpdateSize();
    View2DList* list = view->GetList();
    list->Update();
    ReadValues read;
    view->GetManipulators()->GetPixelInfo()->ValueShown.Connect(&read, &ReadValues::OnValue);
    // What the view's deferred update does after the input.
    const auto show = [this, list] {
        list->Update();
        list->Render();
        canvas->RenderNow();
        PumpEvents(200);
    };
    const auto xdotool = [](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        EXPECT_TRUE(OrvaneTest::RunTool(arguments).Succeeded());
        PumpEvents(50);
    };
    show();
    View2DListItem* item = list->GetItem(0);
    ASSERT_NE(item, nullptr);
    vtkImageData* image = item->GetImage();
    ASSERT_NE(image, nullptr);
    // The screen point of a point of the slice (window rows count from the bottom, the screen's from
    // the top).
    const auto onScreen = [&](double sliceX, double sliceY) {
        double x, y;
        item->Convert(1, 3, sliceX, sliceY, 0.0, &x, &y, nullptr);
        return canvas->GetScreenPosition() +
               wxPoint(static_cast<int>(std::lround(x)), side - 1 - static_cast<int>(std::lround(y)));
    };

    // The wheel zooms about the list's focus point, which the slicer manipulators keep on the current
    // 3D position: the volume's centre, in the middle of the view.
    double focusX = 0.0, focusY = 0.0, centreX = 0.0, centreY = 0.0;
    list->GetFocusPoint(focusX, focusY);
    const CutPlanesOrthoManager& ortho = CutPlanes::Instance().GetOrthoManager();
    list->GetItemFromCenter(0)->Convert(0, 2, ortho.GetPosition(0), ortho.GetPosition(1), ortho.GetPosition(2),
                                        &centreX, &centreY, nullptr);
    EXPECT_DOUBLE_EQ(focusX, centreX);
    EXPECT_DOUBLE_EQ(focusY, centreY);
    EXPECT_NEAR(focusX, side / 2.0, 2.0);
    // A backward turn in the middle of the view: one step in.
    const wxPoint middle = canvas->GetScreenPosition() + wxPoint(side / 2, side / 2);
    xdotool({"mousemove", std::to_string(middle.x), std::to_string(middle.y)});
    const double before = list->GetScale();
    ZoomTicker ticker;
    ticker.SetStopValue(list->GetDisplayScale());
    const wxImage beforeTurn = OrvaneTest::GrabScreen(canvas->GetScreenRect());
    OrvaneTest::SaveScreenshot(beforeTurn, "view2d-before-wheel");
    xdotool({"click", "5"});
    ASSERT_TRUE(PumpEventsUntil([&] { return list->GetScale() != before; })) << "the wheel did not zoom";
    EXPECT_NEAR(list->GetScale(), ticker.NextZoom(before), 1e-9) << "from " << before;
    show();
    const wxImage afterTurn = OrvaneTest::GrabScreen(canvas->GetScreenRect());
    OrvaneTest::SaveScreenshot(afterTurn, "view2d-after-wheel");
    // The head grows on the screen by the zoom's step.
    // A row clear of the coronal plane's line, which crosses the view at the current position.
    const int clearRow = side / 2 + 12;
    const int widthBefore = HeadWidth(beforeTurn, clearRow), widthAfter = HeadWidth(afterTurn, clearRow);
    ASSERT_GT(widthBefore, side / 4);
    ASSERT_LT(widthAfter, side - 2) << "the head must not fill the row";
    EXPECT_NEAR(static_cast<double>(widthAfter) / widthBefore, list->GetScale() / before, 0.01);

    // A pixel of the slice near the middle that differs from its four neighbours: the reading names it
    // and no other.
    const int* dimensions = image->GetDimensions();
    const double* spacing = image->GetSpacing();
    vtkDataArray* samples = image->GetPointData()->GetScalars();
    ASSERT_NE(samples, nullptr);
    const auto sample = [&](int i, int j) { return samples->GetComponent(i + j * dimensions[0], 0); };
    int column = -1, row = -1;
    for (int j = dimensions[1] / 2 - 10; j < dimensions[1] / 2 + 10 && column < 0; ++j)
        for (int i = dimensions[0] / 2 - 10; i < dimensions[0] / 2 + 10 && column < 0; ++i) {
            const double v = sample(i, j);
            if (std::abs(v - sample(i - 1, j)) > 4 && std::abs(v - sample(i + 1, j)) > 4 &&
                std::abs(v - sample(i, j - 1)) > 4 && std::abs(v - sample(i, j + 1)) > 4) {
                column = i;
                row = j;
            }
        }
    ASSERT_GE(column, 0) << "no distinct pixel near the middle";
    // The voxel under that pixel, and what the volume holds there (between two slices when the cut
    // lies between them).
    double volumePoint[3];
    item->Convert(1, 0, column * spacing[0], row * spacing[1], 0.0, &volumePoint[0], &volumePoint[1],
                  &volumePoint[2]);
    vtkImageData* volume = phantom->volume.GetImageData();
    double index[3];
    for (int axis = 0; axis < 3; ++axis)
        index[axis] = (volumePoint[axis] - volume->GetOrigin()[axis]) / volume->GetSpacing()[axis];
    const int vx = static_cast<int>(std::lround(index[0])), vy = static_cast<int>(std::lround(index[1]));
    ASSERT_NEAR(index[0], vx, 1e-6);
    ASSERT_NEAR(index[1], vy, 1e-6);
    const int below = static_cast<int>(std::floor(index[2]));
    const double fraction = index[2] - below;
    const double voxel =
        (1.0 - fraction) * volume->GetScalarComponentAsDouble(vx, vy, below, 0) +
        (fraction > 0.0 ? fraction * volume->GetScalarComponentAsDouble(vx, vy, below + 1, 0) : 0.0);

    const wxPoint target = onScreen(column * spacing[0], row * spacing[1]);
    read.values.clear();
    xdotool({"mousemove", std::to_string(target.x), std::to_string(target.y)});
    ASSERT_TRUE(PumpEventsUntil([&] {
        list->Update();
        return !read.values.empty();
    })) << "no value read under the pointer";
    EXPECT_NEAR(read.values.back(), voxel, 1.0) << "voxel " << vx << ", " << vy << ", " << index[2];
    EXPECT_NEAR(read.values.back(), sample(column, row), 1e-9);
    Visualization::SetMouseWheel2DToSlice();
}

// The pixels of a picture brighter than its background.
int LitPixels(const wxImage& picture) {
    int lit = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            lit += picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y) > 150 ? 1 : 0;
    return lit;
}

// The axial view and the 3D view side by side while the volume's 3D preparation is held back: the slice
// shows on the screen, the 3D view shows nothing of the volume yet; let go, the 3D view shows the volume
// as its own render of it.
TEST(ViewsOnScreen, TheSlicesShowWhileTheThreeDViewIsPreparedAndThenTheVolumeShowsAsItsRender) {
    if (!g_GuiAvailable || !OrvaneTest::HasPrivateDisplay())
        GTEST_SKIP() << "needs an X server of the test's own";
    if (!OrvaneTest::HaveTool("compare"))
        GTEST_SKIP() << "ImageMagick's compare is not installed";
    VisuWx::WxWindowSystem windowSystem;
    VisuWx::WxRenderWindows renderWindows;
    Orvane::ServiceTokens tokens;
    tokens.Add(Visualization::CoreServices::WindowSystem().Install(&windowSystem));
    tokens.Add(Visualization::Services::RenderWindows().Install(&renderWindows));
    BoneModel model;
    tokens.Add(Visualization::Services::RenderingModels().Install(&model));
    Visualization::InstallCutPlanes(tokens);
    // Large enough for the charge to halve it, slice by slice.
    constexpr int Edge = 256;
    CVisuVolume volume;
    ASSERT_TRUE(PublishPhantom(volume, Edge, Edge, Edge));
    HeldProgress held;
    auto* charger = dynamic_cast<AsyncVolume3DCharger*>(volume.GetCharger());
    ASSERT_NE(charger, nullptr) << "no background charge";
    charger->SetProgress(&held);
    VolumeSetup setup;
    setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = 0.25;
    ASSERT_TRUE(volume.Setup(setup));
    Visualization::Core::LUTLevelWidth window;
    ASSERT_TRUE(window.Init(volume.GetImageData(), 1.0, 0.0, 1500.0, 3000.0));
    CVisuManager::Create(volume, window);
    CutPlanes::Instance().SetVolumeExtent({{0, Edge - 1, 0, Edge - 1, 0, Edge - 1}}, 17);

    constexpr int Side = 300;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "views", wxPoint(0, 0), wxDefaultSize, wxBORDER_NONE);
    auto* axialCanvas = new VisuWx::VisuGLCanvas(frame);
    auto* canvas3D = new VisuWx::VisuGLCanvas(frame);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(axialCanvas, 1, wxEXPAND);
    sizer->Add(canvas3D, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->SetClientSize(wxSize(2 * Side, Side));
    frame->Show();
    ASSERT_TRUE(PumpEventsUntil([&] { return axialCanvas->IsShownOnScreen() && canvas3D->IsShownOnScreen(); }));
    PumpEvents(100);
    {
        VisuViewInfo axialInfo(PipelineType::PL_Z, LayoutType::LYT_3DACS, false, 0.0f, 0.0f, 1.0f, 1.0f);
        axialInfo.SetWindowHandle(static_cast<wxWindow*>(axialCanvas));
        RenderingView2D axial(axialInfo, nullptr);
        axial.UpdateSize();
        VisuViewInfo info3D(PipelineType::PL_3D, 0, false, 0, 0, 1, 1);
        info3D.SetWindowHandle(static_cast<wxWindow*>(canvas3D));
        info3D.SetWindowWidth(Side);
        info3D.SetWindowHeight(Side);
        RenderingView3D view3D(info3D, nullptr);
        view3D.UpdateSize();
        view3D.SetCameraAngles(-40, 60, 290);
        PumpEvents(500);
        ASSERT_TRUE(held.IsHeld());
        const wxImage held3D = OrvaneTest::GrabScreen(canvas3D->GetScreenRect());
        const wxImage heldAxial = OrvaneTest::GrabScreen(axialCanvas->GetScreenRect());
        OrvaneTest::SaveScreenshot(heldAxial, "views-axial-while-3d-prepares");
        OrvaneTest::SaveScreenshot(held3D, "views-3d-while-it-prepares");
        EXPECT_GT(HeadWidth(heldAxial, Side / 2), Side / 4) << "the slice does not show while the 3D view prepares";
        EXPECT_EQ(view3D.GetVolumeProp()->GetMapper(), nullptr);
        const int area = held3D.GetWidth() * held3D.GetHeight();
        EXPECT_LT(LitPixels(held3D), area / 100) << "the volume shows before it is ready";

        held.Release();
        ASSERT_TRUE(PumpEventsUntil([&] { return volume.GetRenderedImageData() != nullptr; }));
        PumpEvents(500);
        canvas3D->Refresh(false);
        PumpEvents(300);
        const wxImage ready3D = OrvaneTest::GrabScreen(canvas3D->GetScreenRect());
        const std::string screenPath = OrvaneTest::SaveScreenshot(ready3D, "views-3d-ready");
        ASSERT_NE(view3D.GetVolumeProp()->GetMapper(), nullptr);
        EXPECT_GT(LitPixels(ready3D), area / 20) << "the volume does not show once it is ready";
        const vtkSmartPointer<vtkImageData> reference = view3D.CaptureWindowImage();
        ASSERT_NE(reference, nullptr);
        int dimensions[3];
        reference->GetDimensions(dimensions);
        wxImage image(dimensions[0], dimensions[1]);
        for (int y = 0; y < dimensions[1]; ++y)
            std::memcpy(image.GetData() + static_cast<std::size_t>(dimensions[1] - 1 - y) * dimensions[0] * 3,
                        reference->GetScalarPointer(0, y, 0), static_cast<std::size_t>(dimensions[0]) * 3);
        const std::string referencePath = OrvaneTest::SaveScreenshot(image, "views-3d-ready-reference");
        const OrvaneTest::ToolResult compared = OrvaneTest::RunTool(
            {"compare", "-metric", "AE", "-fuzz", "8%", screenPath, referencePath, "null:"},
            OrvaneTest::ToolErrors::Capture);
        ASSERT_TRUE(compared.status == 0 || compared.status == 1) << compared.output;
        const double differing = std::atof(compared.output.c_str());
        EXPECT_LT(differing, 0.01 * dimensions[0] * dimensions[1]) << compared.output;
    }
    frame->Destroy();
    PumpEvents(50);
    CVisuManager::Release();
    CutPlanes::Instance().SetVolumeExtent({{0, 0, 0, 0, 0, 0}}, 17);
}

} // namespace
