// A 2D clip surface in the oblique slice views: the contour of the view with its handles and rubber
// band as props of layer 1, refreshed in place, and drawn into a window rendered off-screen.
#include "TestGraphicObjects.h"

#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include "ObjectViewTestSupport.h"
#include "RenderingTestSupport.h"

#include <vtkActor2D.h>
#include <vtkNew.h>
#include <vtkProperty2D.h>
#include <vtkUnsignedCharArray.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using namespace RenderingTestSupport;
using ObjectViewTestSupport::TestView;
using P = PipelineType;

// The side of the square view in pixels. Contour points are placed in the same units, so the
// drawing tests can look for them at the same column and row.
constexpr int Size = 200;

// The props of the surface in layer 1, by (item id, item type).
std::map<std::pair<int, int>, vtkActor2D*> PropsOf(const ClipSurface& surface, vtkRenderer* renderer) {
    // The line has the key (0, 0), the handles have (1, 1), (2, 1) and so on, and the rubber band
    // has (-1, -1). The pointers are borrowed from the renderer, so a map is good only as long as
    // the props it lists.
    std::map<std::pair<int, int>, vtkActor2D*> props;
    GraphicObjectPimpl& pimpl = surface.GetPimpl();
    for (vtkProp* prop : pimpl.CollectOwnProps(renderer))
        props[{pimpl.GetPropItemId(prop), pimpl.GetPropItemType(prop)}] = vtkActor2D::SafeDownCast(prop);
    return props;
}

vtkActor2D* Prop(const std::map<std::pair<int, int>, vtkActor2D*>& props, int itemId, int itemType) {
    const auto found = props.find({itemId, itemType});
    return found != props.end() ? found->second : nullptr;
}

// The map is sorted, so the keys come out ascending whatever the order of the props in the
// renderer; expected lists therefore start with the rubber band.
std::vector<std::pair<int, int>> KeysOf(const std::map<std::pair<int, int>, vtkActor2D*>& props) {
    std::vector<std::pair<int, int>> keys;
    for (const auto& entry : props)
        keys.push_back(entry.first);
    return keys;
}

// Adding 0.5 before the cast rounds to the nearest byte: a channel of 0.5 gives 127.5 and becomes
// 128, where the bare cast would give 127.
Rgb RgbOf(const Visualization::Entities::Color& color) {
    return Rgb{static_cast<int>(color.GetRed() * 255 + 0.5), static_cast<int>(color.GetGreen() * 255 + 0.5),
               static_cast<int>(color.GetBlue() * 255 + 0.5)};
}

// A right angle at (40, 40) with legs of 120 pixels. The first position of each point is where the
// drawing tests find it on screen; the second is a tenth of it.
ClipSurface OpenTriangle(int view = P::PL_O1) {
    ClipSurface surface(0);
    surface.AddContourPoint({40, 40, 0}, {4, 4, 0}, view);
    surface.AddContourPoint({160, 40, 0}, {16, 4, 0}, view);
    surface.AddContourPoint({40, 160, 0}, {4, 16, 0}, view);
    return surface;
}

ClipSurface ClosedTriangle(int view = P::PL_O1) {
    ClipSurface surface = OpenTriangle(view);
    // Closing adds no corner, so the closed triangle still has three handles.
    surface.CloseContour({0, 0, 1});
    return surface;
}

// The type states are shared beyond a single surface, so they are cleared on both sides of a test;
// a flag left behind could change what the next test sees.
class ClipContourDrawing : public ::testing::Test {
protected:
    ClipContourDrawing() { ClearTypeStates(); }
    ~ClipContourDrawing() override { ClearTypeStates(); }

    // Uses the same renderers for whatever pipeline type is passed, so a second call can either
    // refresh a view or turn it into another one.
    void Build(ClipSurface& surface, int pipelineType = P::PL_O1) {
        surface.GetPimpl().BuildActors(view.Describe(pipelineType));
    }

    TestView view{0, Size};
};

TEST_F(ClipContourDrawing, AClosedContourHasALineAndAPickableHandlePerCornerAndNoRubberBand) {
    ClipSurface surface = ClosedTriangle();
    Build(surface);
    const auto props = PropsOf(surface, view.layer1);
    // One line and three handles. An exact list also rules out a rubber band, whose key would come
    // first.
    EXPECT_EQ(KeysOf(props), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}, {3, 1}}));
    for (const auto& entry : props) {
        EXPECT_TRUE(entry.second->GetVisibility()) << entry.first.first;
        EXPECT_TRUE(entry.second->GetPickable()) << entry.first.first;
    }
    EXPECT_TRUE(PropsOf(surface, view.layer4).empty()) << "clip contours draw in layer 1";
}

TEST_F(ClipContourDrawing, WhatAContourShowsWhileItIsDrawnAndDragged) {
    // One point: nothing until the pointer moves, then the rubber band alone.
    ClipSurface started(0);
    started.AddContourPoint({40, 40, 0}, {}, P::PL_O2);
    Build(started, P::PL_O2);
    EXPECT_TRUE(PropsOf(started, view.layer1).empty());
    // The band needs both a last contour point and a pointer position; the single point alone gave
    // no prop above.
    started.SetRubberBandPoint({90, 60, 0}, P::PL_O2);
    Build(started, P::PL_O2);
    EXPECT_EQ(KeysOf(PropsOf(started, view.layer1)), (std::vector<std::pair<int, int>>{{-1, -1}}));

    // Three points: the line (not pickable), two hidden handles and the rubber band.
    ClipSurface drawn = OpenTriangle();
    drawn.SetRubberBandPoint({100, 100, 0}, P::PL_O1);
    Build(drawn);
    auto props = PropsOf(drawn, view.layer1);
    // Three points of an open contour give two handles, since the last point has none yet.
    EXPECT_EQ(KeysOf(props), (std::vector<std::pair<int, int>>{{-1, -1}, {0, 0}, {1, 1}, {2, 1}}));
    EXPECT_FALSE(Prop(props, 0, 0)->GetPickable());
    EXPECT_TRUE(Prop(props, 0, 0)->GetVisibility());
    EXPECT_FALSE(Prop(props, 1, 1)->GetVisibility());
    EXPECT_FALSE(Prop(props, 2, 1)->GetPickable());
    EXPECT_FALSE(Prop(props, -1, -1)->GetPickable());

    // Dragging the second handle hides it alone; dragging the whole contour hides every handle; in
    // another view nothing is hidden.
    ClipSurface closed = ClosedTriangle();
    // A handle is hidden only when three things agree: the surface is being manipulated, the drag
    // belongs to the view being built, and the item id names the handle or, with 0, the whole
    // contour.
    closed.SetDragPipeline(P::PL_O1);
    closed.GetState().SetManipulated(true);
    const struct {
        int item;
        std::vector<bool> shown;
    } drags[] = {{2, {true, false, true}}, {0, {false, false, false}}, {-1, {true, true, true}}};
    for (const auto& drag : drags) {
        closed.GetState().SetItemId(drag.item);
        Build(closed);
        props = PropsOf(closed, view.layer1);
        // Handles count from 1 and the expected flags from 0, so handle 2 reads the second flag.
        // For item 2 that is the only false one.
        for (int handle = 1; handle <= 3; ++handle)
            EXPECT_EQ(Prop(props, handle, 1)->GetVisibility() != 0, drag.shown[handle - 1])
                << "item " << drag.item << ", handle " << handle;
    }
    closed.GetState().SetItemId(0);
    // The item id 0 would hide every handle, as the second row showed, but the drag now belongs to
    // PL_O3 while PL_O1 is built, so all three stay visible.
    closed.SetDragPipeline(P::PL_O3);
    Build(closed);
    for (int handle = 1; handle <= 3; ++handle)
        EXPECT_TRUE(Prop(PropsOf(closed, view.layer1), handle, 1)->GetVisibility()) << handle;
}

TEST_F(ClipContourDrawing, ViewsWithoutTheirContourKeepNoPropOfTheSurface) {
    ClipSurface surface = ClosedTriangle(P::PL_O1);
    Build(surface, P::PL_O1);
    // The line and three handles. Asserted first, because an empty layer afterwards proves nothing
    // unless the props were there before.
    ASSERT_EQ(PropsOf(surface, view.layer1).size(), 4u);
    // The same renderer now shows another view: the props of PL_O1 go.
    Build(surface, P::PL_O3);
    EXPECT_TRUE(PropsOf(surface, view.layer1).empty());

    // The pipeline type matches the contour here; only the view index differs, so the index alone
    // keeps the contour out.
    TestView second(1, Size);
    surface.GetPimpl().BuildActors(second.Describe(P::PL_O1));
    EXPECT_TRUE(PropsOf(surface, second.layer1).empty()) << "a view of index 1";

    // Kind 1 holds cuts with a line and a normal instead of a contour drawn in one view.
    ClipSurface solid(1);
    solid.AddCut(Visualization::Entities::Line({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}), {0, 0, 1},
                 true);
    solid.GetPimpl().BuildActors(view.Describe(P::PL_O1));
    EXPECT_TRUE(PropsOf(solid, view.layer1).empty()) << "a 3D surface draws nothing itself";
}

class RenderedContour : public ClipContourDrawing {
protected:
    void Render(const char* screenshot) { view.RenderInto(pixels, screenshot); }
    Rgb At(int column, int row) const { return ObjectViewTestSupport::PixelAt(pixels, Size, column, row); }
    // Pixels of that colour (within 3 per channel) in the square of half-width `half` around the point.
    int CountNear(int column, int row, int half, const Rgb& colour) const {
        // Half 1 looks at 9 pixels and half 3 at 49. A small square rather than one pixel allows
        // for lines that land a pixel off.
        int count = 0;
        for (int c = column - half; c <= column + half; ++c)
            for (int r = row - half; r <= row + half; ++r) {
                // The square is cut off at the edge of the image: around (0, 0) with half 1 only
                // four pixels are read.
                if (c < 0 || c >= Size || r < 0 || r >= Size)
                    continue;
                const Rgb pixel = At(c, r);
                if (std::abs(pixel[0] - colour[0]) <= 3 && std::abs(pixel[1] - colour[1]) <= 3 &&
                    std::abs(pixel[2] - colour[2]) <= 3)
                    ++count;
            }
        return count;
    }

    // Whole byte values, divided by 255 when the renderer gets them, so an untouched pixel can be
    // compared exactly.
    const Rgb background{51, 51, 128};
    vtkNew<vtkUnsignedCharArray> pixels;
};

TEST_F(RenderedContour, TogglingTheSideRecoloursTheSamePropsOnScreen) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: drawing is not tested";
    view.layer1->SetBackground(background[0] / 255.0, background[1] / 255.0, background[2] / 255.0);
    const VisuPreferencesColor colors = CVisuPreferences::Instance().GetColors();
    const Rgb keep = RgbOf(colors.GetClipInsideColor());
    const Rgb remove = RgbOf(colors.GetClipOutsideColor());

    ClipSurface surface = ClosedTriangle();
    Build(surface);
    Render("ClipContourInside.png");
    EXPECT_GT(CountNear(100, 40, 1, keep), 0) << "the lower edge";
    // The slanted edge runs from (160, 40) to (40, 160), where column and row add up to 200; (100,
    // 100) is its middle.
    EXPECT_GT(CountNear(100, 100, 1, keep), 0) << "the slanted edge";
    EXPECT_GT(CountNear(40, 100, 1, keep), 0) << "the left edge";
    // Each corner has its handle: a disc of several pixels around it.
    for (const auto& corner : {std::pair<int, int>{40, 40}, {160, 40}, {40, 160}})
        EXPECT_GT(CountNear(corner.first, corner.second, 3, keep), 20)
            << corner.first << "," << corner.second;
    // The square reaches (110, 80) at most, which adds up to 190, and row 60 at the lowest, so it
    // touches neither the slanted nor the lower edge and sees only the inside.
    EXPECT_EQ(CountNear(100, 70, 10, keep), 0) << "the inside is not filled";
    EXPECT_EQ(At(100, 70), background);
    EXPECT_EQ(CountNear(100, 100, 60, Rgb{255, 255, 255}), 0) << "no rubber band";

    const auto before = PropsOf(surface, view.layer1);
    ASSERT_TRUE(surface.ToggleContourInside(P::PL_O1));
    Build(surface);
    // The maps compare keys and pointers, so props that had been removed and made again would fail
    // here even if they looked the same.
    EXPECT_EQ(PropsOf(surface, view.layer1), before) << "the same props, refreshed in place";
    Render("ClipContourOutside.png");
    EXPECT_GT(CountNear(100, 40, 1, remove), 0);
    EXPECT_GT(CountNear(100, 100, 1, remove), 0);
    EXPECT_GT(CountNear(160, 40, 3, remove), 20);
    // The square runs from 40 to 160 both ways and so covers the whole triangle; an edge that
    // missed the new colour would show up.
    EXPECT_EQ(CountNear(100, 100, 60, keep), 0) << "nothing left in the keeping colour";
}

TEST_F(RenderedContour, TheRubberBandRunsFromTheLastPointToThePointer) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: drawing is not tested";
    view.layer1->SetBackground(background[0] / 255.0, background[1] / 255.0, background[2] / 255.0);
    ClipSurface surface = OpenTriangle();
    surface.SetRubberBandPoint({160, 160, 0}, P::PL_O1);
    Build(surface);
    Render("ClipContourDrawn.png");
    const Rgb white{255, 255, 255};
    // The last point is (40, 160), so the band to the pointer is horizontal and (100, 160) is its
    // middle.
    EXPECT_GT(CountNear(100, 160, 1, white), 0) << "from (40, 160) to (160, 160)";
    // A band from the second point, (160, 40), to the pointer would pass through here.
    EXPECT_EQ(CountNear(160, 100, 4, white), 0);
    const Rgb keep = RgbOf(CVisuPreferences::Instance().GetColors().GetClipInsideColor());
    EXPECT_GT(CountNear(100, 40, 1, keep), 0) << "the contour so far";
    // The bend of the line alone leaves a few coloured pixels among the 49. A shown handle gives
    // more than 20, so 12 separates the two cases.
    EXPECT_LT(CountNear(160, 40, 3, keep), 12) << "handles show once the contour is closed";
}

} // namespace
