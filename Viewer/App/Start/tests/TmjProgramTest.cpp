// The TMJ segments of the real program's Custom Slicing tab on the test's own X server, driven with
// xdotool: a segment drawn in the axial view is cut by the segment views at once, kept in the analysis
// until its row deletes it, and sliced by the tab's slicing dialog into series numbered on across both
// joints; the series of a one-joint layout opens on the Review tab with both its localizers.
#include "ExternalTool.h"
#include "GuiTest.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using ViewerTest::ClickAt;
using ViewerTest::ClickUntilGone;
using ViewerTest::DifferentShare;
using ViewerTest::DrawWithTheSecondRowTool;
using ViewerTest::Ending;
using ViewerTest::LayoutView;
using ViewerTest::LitPhantom;
using ViewerTest::MeanDifference;
using ViewerTest::PointerAway;
using ViewerTest::PointerTo;
using ViewerTest::Program;
using ViewerTest::RedLinePixels;
using ViewerTest::SecondRowFirstTool;
using ViewerTest::SegmentAxialView;
using ViewerTest::ShowCuts;
using ViewerTest::ShowsACut;
using ViewerTest::StoredPicturesWithOverlays;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

namespace {

// The pixels of the green line the axial view draws for the mirror of the first TMJ segment, and for
// the one segment of a layout of one joint.
int GreenLinePixels(const wxImage& shot, const wxRect& axial) {
    return ViewerTest::PixelsOf(shot, axial, [](int r, int g, int b) { return g > 150 && r < 90 && b < 90; });
}

// The views of the segment layout (the Custom Slicing tab): the first segment's view over its
// cross-sections at the left, the axial view in the middle over the two 3D views, the second segment's
// views at the right.
struct NamedView {
    wxRect view;
    const char* name;
};

std::vector<NamedView> SegmentSliceViews(const ViewAreas& areas) {
    return {{LayoutView(areas, 0.0, 0.0, 0.3, 0.5), "first segment"},
            {LayoutView(areas, 0.0, 0.5, 0.3, 0.5), "first segment's cross-sections"},
            {LayoutView(areas, 0.7, 0.0, 0.3, 0.5), "second segment"},
            {LayoutView(areas, 0.7, 0.5, 0.3, 0.5), "second segment's cross-sections"}};
}

std::vector<NamedView> Segment3DViews(const ViewAreas& areas) {
    return {{LayoutView(areas, 0.3, 0.5, 0.2, 0.5), "first 3D"}, {LayoutView(areas, 0.5, 0.5, 0.2, 0.5), "second 3D"}};
}

} // namespace

// A TMJ segment drawn with xdotool in the Custom Slicing tab's axial view (the Tools panel's TMJ mode,
// two clicks left of the middle): the tab's segment views, empty before, cut the phantom along the
// segment and its mirror on the other side, their cross-section views across them.
TEST_F(Program, TheCustomSlicingTabCutsThePhantomAlongATmjSegmentDrawnInItsAxialView) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-custom-before-segment");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const std::vector<NamedView> views = SegmentSliceViews(lit.areas);
    const wxRect axial = SegmentAxialView(lit.areas);
    const wxImage tab = ShowTheCustomSlicingTab(lit);
    OrvaneTest::SaveScreenshot(tab, "viewer-custom-no-segment");
    ASSERT_GT(ViewerTest::ShownSlice(tab.GetSubImage(axial)).middleMean, 0.0) << "no axial view";
    for (const auto& view : views)
        EXPECT_FALSE(ShowsACut(tab, view.view)) << "the " << view.name << " view shows a cut without a segment";

    DrawWithTheSecondRowTool(frame, notebook, axial, {{-0.5, -0.31}, {-0.22, -0.31}}, Ending::SecondClick);

    std::vector<wxRect> rects;
    for (const auto& view : views)
        rects.push_back(view.view);
    const wxImage cut = WaitForPicture(
        frame, [&](const wxImage& shot) { return ShowCuts(shot, rects) && RedLinePixels(shot, axial) > 20; });
    OrvaneTest::SaveScreenshot(cut, "viewer-custom-drawn-segment");
    for (const auto& view : views)
        EXPECT_TRUE(ShowsACut(cut, view.view)) << "the " << view.name << " view shows no cut along the segment";
    // The first segment drawn in red over the axial view, its mirror in green.
    EXPECT_GT(RedLinePixels(cut, axial), 20) << "no segment in the axial view";
    // Its creation was answered by the view that owns the volume's objects.
    CloseAndExpectStatusZero(frame, lit.geometry);
    EXPECT_EQ(LogText(LogFolder()).find("unknown source type"), std::string::npos)
        << "the segment's creation was logged as coming from no source";
}

// Right after a TMJ segment is drawn, with the pointer left where the second click ended it and nothing
// else done, every view of the segment layout whose content changed draws its new picture, the one the
// views show when the tab is shown again: the segment views cut along the segments, and the 3D views
// show the head's part within each segment's crop box, framed by their cameras (they showed the
// whole head, not cropped, until the layout was built again).
TEST_F(Program, TheSegmentLayoutsViewsDrawANewSegmentAtOnceAsTheTabShownAgainDrawsIt) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-segment-refresh-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    std::vector<NamedView> views = SegmentSliceViews(lit.areas);
    std::vector<wxRect> cuts;
    for (const NamedView& view : views)
        cuts.push_back(view.view);
    for (const NamedView& view : Segment3DViews(lit.areas))
        views.push_back(view);
    const wxRect axial = SegmentAxialView(lit.areas);
    ShowTheCustomSlicingTab(lit);
    const wxImage before = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(before, "viewer-segment-refresh-before");

    DrawWithTheSecondRowTool(frame, notebook, axial, {{-0.5, -0.31}, {-0.22, -0.31}}, Ending::SecondClick, true);
    WaitForPicture(frame, [&](const wxImage& shot) { return ShowCuts(shot, cuts) && RedLinePixels(shot, axial) > 20; });
    const wxImage drawn = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(drawn, "viewer-segment-refresh-drawn");

    // The layout built again for the tab shown again: its views drawn from what they show now.
    ClickTab(frame, notebook, 0);
    ClickTab(frame, notebook, 2);
    WaitForPicture(frame, [&](const wxImage& shot) { return ShowCuts(shot, cuts); });
    const wxImage again = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(again, "viewer-segment-refresh-shown-again");
    for (const NamedView& view : views) {
        EXPECT_GT(DifferentShare(before, drawn, view.view), 0.01) << "the " << view.name << " view kept its picture";
        EXPECT_LT(DifferentShare(drawn, again, view.view), 0.005)
            << "the " << view.name << " view drew other than when the tab is shown again";
    }
}

namespace {

// A stored segment tool's segment: its first end, direction and length in voxels, and the axial slice it
// was drawn on.
struct StoredSegment {
    double x = 0.0, y = 0.0, dx = 0.0, dy = 0.0, length = 0.0, slice = 0.0;
    bool found = false;
};

double NumberAttribute(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(" " + name + "=\"");
    return at == std::string::npos ? 0.0 : std::atof(text.c_str() + at + name.size() + 3);
}

// Segment `id` of the analysis's active segment tool.
StoredSegment ReadStoredSegment(const std::string& analysis, int id) {
    StoredSegment segment;
    const std::size_t tool = analysis.find("<SegmentsTool ");
    const std::size_t at = tool == std::string::npos
                               ? std::string::npos
                               : analysis.find("<Segment id=\"" + std::to_string(id) + "\"", tool);
    if (at == std::string::npos)
        return segment;
    const std::string element = analysis.substr(at, analysis.find("</Segment>", at) - at);
    const auto part = [&element](const std::string& name) {
        const std::size_t start = element.find("<" + name + " ");
        return start == std::string::npos ? std::string() : element.substr(start, element.find('>', start) - start);
    };
    segment.length = NumberAttribute(part("Plane"), "width");
    segment.x = NumberAttribute(part("Origin"), "x");
    segment.y = NumberAttribute(part("Origin"), "y");
    segment.dx = NumberAttribute(part("Axis1"), "x");
    segment.dy = NumberAttribute(part("Axis1"), "y");
    segment.slice = NumberAttribute(part("Point"), "z");
    segment.found = !part("Plane").empty();
    return segment;
}

// The head's outer edges on the axial slice of a phantom, in voxels, and where a picture of the view
// shows them: the landmark from which the view's pixels are turned into voxels.
struct HeadLandmark {
    int left = -1, right = -1, top = -1, bottom = -1; // voxels
    wxRect shown;                                     // pixels of the picture
    bool Found() const { return left >= 0 && !shown.IsEmpty(); }
    // The voxel under the pixel: each edge voxel covers the pixels from the shown edge on.
    wxRealPoint Voxel(const wxPoint& pixel) const {
        const double sx = double(shown.width) / (right - left + 1), sy = double(shown.height) / (bottom - top + 1);
        return {left - 0.5 + (pixel.x + 0.5 - shown.x) / sx, top - 0.5 + (pixel.y + 0.5 - shown.y) / sy};
    }
    double PixelsPerVoxel() const { return double(shown.width) / (right - left + 1); }
};

// The head's edges in the phantom's voxels, and where the picture shows them: the outermost grey pixels
// of the view, or with `dense` (a printed picture, with its rulers beside it) the box of the rows and
// columns holding much of the head's grey.
HeadLandmark FindTheHead(const PhantomVolume& phantom, int side, int slice, const wxImage& shot, const wxRect& view,
                         bool dense = false) {
    HeadLandmark head;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (phantom.At(x, y, slice) > 500) {
                head.left = head.left < 0 ? x : std::min(head.left, x);
                head.right = std::max(head.right, x);
                head.top = head.top < 0 ? y : std::min(head.top, y);
                head.bottom = std::max(head.bottom, y);
            }
    int left = view.GetRight(), right = view.x, top = view.GetBottom(), bottom = view.y;
    for (int y = view.y; y <= view.GetBottom(); ++y)
        for (int x = view.x; x <= view.GetRight(); ++x) {
            const int r = shot.GetRed(x, y);
            if (r > 30 && r == shot.GetGreen(x, y) && r == shot.GetBlue(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    // A head touching the view's edges is cut by them: no landmark.
    if (left > view.x + 2 && right < view.GetRight() - 2 && top > view.y + 2 && bottom < view.GetBottom() - 2)
        head.shown = wxRect(left, top, right - left + 1, bottom - top + 1);
    if (dense)
        head.shown = ViewerTest::DenseGreyBox(shot, view);
    return head;
}

} // namespace

// A TMJ segment drawn with xdotool in the Custom Slicing tab's axial view, at the zoom the view opens at
// and two wheel steps out: the red line the view draws runs between the two clicks, and the segment
// stored in the analysis starts and ends in the voxels under them (told by the head's edges, whose voxels
// the phantom gives). The view had centred its picture again as the slider under it went with the
// segment's creation: the segment stayed on the voxels of the clicks while they moved half the slider's
// height down under them, 15 pixels at any zoom.
TEST_F(Program, ATmjSegmentLiesUnderTheClicksThatDrewItAtEveryZoom) {
    Put(true, "Tessaly/MouseMode/Left", "Default");
    Put(true, "Tessaly/MouseMode/Right", "Pan");
    Put(true, "Tessaly/MouseMode/Wheel", "Zoom");
    constexpr int Side = 128;
    const PhantomVolume phantom(Side, Side, Side);
    for (const int steps : {0, 2}) {
        const std::string name = "viewer-tmj-clicks-" + std::to_string(steps);
        SCOPED_TRACE(name);
        // A volume of its own for each zoom, drawn on without a segment before.
        m_Phantom = WritePhantom(File("patient-" + std::to_string(steps)), Side, Side, Side);
        ASSERT_FALSE(m_Phantom.empty());
        const LitPhantom lit = LightUp(StartAgainAndWaitForFrame(m_Phantom), name + "-start");
        ASSERT_FALSE(lit.frame.IsEmpty());
        const wxRect& frame = lit.frame;
        const wxRect notebook = lit.geometry.SizerRect();
        const wxRect axial = SegmentAxialView(lit.areas);
        const wxImage tab = ShowTheCustomSlicingTab(lit);
        if (steps > 0) {
            // The wheel away from the view zooms out about the pointer.
            PointerTo(frame, wxPoint(axial.x + axial.width / 2, axial.y + axial.height / 2));
            for (int i = 0; i < steps; ++i)
                XDoTool({"click", "4"});
            PointerAway(frame);
            WaitForPicture(frame, [&](const wxImage& shot) { return MeanDifference(tab, shot, axial) > 2.0; });
        }
        const wxImage zoomed = GrabSettled(frame, notebook);
        OrvaneTest::SaveScreenshot(zoomed, name + "-zoomed");

        const std::vector<wxRealPoint> points = {{-0.45, -0.05}, {-0.2, -0.4}};
        const wxPoint middle(axial.x + axial.width / 2, axial.y + axial.height / 2);
        std::vector<wxPoint> clicks;
        for (const wxRealPoint& point : points)
            clicks.emplace_back(middle.x + static_cast<int>(point.x * axial.width / 2.0),
                                middle.y + static_cast<int>(point.y * axial.width / 2.0));
        DrawWithTheSecondRowTool(frame, notebook, axial, points, Ending::SecondClick);
        WaitForPicture(frame, [&](const wxImage& shot) { return RedLinePixels(shot, axial) > 20; });
        const wxImage drawn = GrabSettled(frame, notebook);
        OrvaneTest::SaveScreenshot(drawn, name + "-drawn");
        CloseAndExpectStatusZero(frame, lit.geometry);
        const std::string analysis = CheckedAnalysis();
        ASSERT_FALSE(analysis.empty());
        // The line left of the middle is the drawn one (segment 1), its mirror segment 0.
        const StoredSegment stored = ReadStoredSegment(OrvaneTest::ReadFile(analysis), 1);
        ASSERT_TRUE(stored.found) << "no segment in the analysis";
        const HeadLandmark head = FindTheHead(phantom, Side, static_cast<int>(stored.slice), drawn, axial);
        ASSERT_TRUE(head.Found()) << "the head is not whole in the axial view";
        const double voxel = head.PixelsPerVoxel();

        // The red line between the clicks: its pixels along the clicks' line, its end marks at them.
        const wxRealPoint a(clicks[0].x, clicks[0].y), b(clicks[1].x, clicks[1].y);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const wxRealPoint u((b.x - a.x) / length, (b.y - a.y) / length);
        double across = 0.0, first = length, last = 0.0;
        int red = 0;
        for (int y = axial.y; y <= axial.GetBottom(); ++y)
            for (int x = axial.x; x <= axial.GetRight(); ++x)
                if (ViewerTest::AxialLineRed(drawn.GetRed(x, y), drawn.GetGreen(x, y), drawn.GetBlue(x, y))) {
                    const double t = (x - a.x) * u.x + (y - a.y) * u.y;
                    across += (y - a.y) * u.x - (x - a.x) * u.y;
                    first = std::min(first, t);
                    last = std::max(last, t);
                    ++red;
                }
        ASSERT_GT(red, 20) << "no segment in the axial view";
        EXPECT_LT(std::abs(across / red), voxel) << "the line lies " << across / red << " pixels beside its clicks";
        // The end marks reach a few pixels beyond the ends.
        EXPECT_NEAR(first, 0.0, voxel + 5.0) << "the line's first end";
        EXPECT_NEAR(last, length, voxel + 5.0) << "the line's last end";

        // The stored ends in the voxels under the clicks.
        const wxRealPoint start = head.Voxel(clicks[0]), end = head.Voxel(clicks[1]);
        const wxRealPoint storedEnd(stored.x + stored.length * stored.dx, stored.y + stored.length * stored.dy);
        EXPECT_LT(std::hypot(stored.x - start.x, stored.y - start.y), 1.0)
            << "stored start (" << stored.x << ", " << stored.y << "), clicked on (" << start.x << ", " << start.y << ")";
        // The stored length is a whole number of voxels.
        EXPECT_LT(std::hypot(storedEnd.x - end.x, storedEnd.y - end.y), 1.5)
            << "stored end (" << storedEnd.x << ", " << storedEnd.y << "), clicked on (" << end.x << ", " << end.y << ")";
        if (HasFatalFailure())
            return;
    }
}

// The Custom Slicing tab's axial view zoomed out until the phantom's slice is less than half the view
// wide, then the Tools panel's TMJ mode and two clicks beyond the slice's upper corners, off it: a
// box "Warning" says that no TMJ was drawn, as the arch's does, and the segment views stay uncut. The two
// clicks had gone without a word, the creation still running.
TEST_F(Program, ATmjSegmentBothOfWhoseClicksFallOffTheVolumeIsToldAsNoneDrawn) {
    Put(true, "Tessaly/MouseMode/Left", "Default");
    Put(true, "Tessaly/MouseMode/Right", "Pan");
    Put(true, "Tessaly/MouseMode/Wheel", "Zoom");
    const LitPhantom lit = StartOnTheLitPhantom("viewer-tmj-outside-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxRect axial = SegmentAxialView(lit.areas);
    const wxImage tab = ShowTheCustomSlicingTab(lit);
    const wxPoint middle(axial.x + axial.width / 2, axial.y + axial.height / 2);
    PointerTo(frame, middle);
    for (int i = 0; i < 20; ++i)
        XDoTool({"click", "4"});
    PointerAway(frame);
    // The head's grey across the view's middle row, less than half the view wide: the square picture
    // round it (the head's width) leaves the view's corners bare.
    const auto headWidth = [&axial, &middle](const wxImage& shot) {
        int first = -1, last = -1;
        for (int x = axial.x; x <= axial.GetRight(); ++x) {
            const int r = shot.GetRed(x, middle.y);
            if (r > 40 && ViewerTest::Grey(r, shot.GetGreen(x, middle.y), shot.GetBlue(x, middle.y))) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return first >= 0 ? last - first : axial.width;
    };
    const auto shrunk = [&](const wxImage& shot) { return headWidth(shot) < axial.width / 2; };
    WaitForPicture(frame, shrunk);
    const wxImage zoomed = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(zoomed, "viewer-tmj-outside-zoomed");
    // The slice (a square picture round the head) shrunk about the middle.
    ASSERT_GT(ViewerTest::ShownSlice(zoomed.GetSubImage(axial)).middleMean, 0.0) << "no slice in the axial view";
    ASSERT_TRUE(shrunk(zoomed)) << "the slice still fills the view";
    // Above the picture's upper corners, a little off them.
    const int beyond = headWidth(zoomed) / 2 + 25;
    const wxPoint off[2] = {middle + wxPoint(-beyond, -beyond), middle + wxPoint(beyond, -beyond)};

    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    ClickAt(side + SecondRowFirstTool);
    WaitForPicture(frame, [&](const wxImage& shot) {
        return ViewerTest::ShowsPressed(shot, side - frame.GetPosition() + SecondRowFirstTool);
    });
    PointerTo(frame, middle);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The views take the tool's creation mode when they next draw, which on a busy machine comes after
    // the button shows pressed: a click before that is not taken, as a user's would not be. The clicks
    // go on, in turn at each corner, until the box shows.
    wxRect box;
    for (int click = 0; click < 8 && box.IsEmpty(); ++click) {
        ClickAt(frame, off[click % 2]);
        box = ViewerTest::WaitForWindow("^Warning$", click % 2 == 0 ? 1 : 10, m_Child);
    }
    if (box.IsEmpty())
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame), "viewer-tmj-outside-untold");
    ASSERT_FALSE(box.IsEmpty()) << "nothing told the clicks off the volume";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(box), "viewer-tmj-outside-told");
    // The text is as wide as the arch's, several times a short message's.
    EXPECT_GT(box.width, 300) << "a box too narrow for its words";
    EXPECT_TRUE(ClickUntilGone("^Warning$", box, wxPoint(box.width / 2, box.height - 15)));
    const wxImage after = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(after, "viewer-tmj-outside-after");
    for (const auto& view : SegmentSliceViews(lit.areas))
        EXPECT_FALSE(ShowsACut(after, view.view)) << "the " << view.name << " view shows a cut without a segment";
    int status = 0;
    ASSERT_FALSE(ViewerTest::Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
}

namespace {

// The delete button of the first row of the Tools panel's objects list, from the side bar's top left
// corner, on the slicing tabs.
const wxPoint FirstListRowDelete(185, 422);

// The stored analysis's active segment tools ("SegmentsTool" elements with active="1"); the segments
// graphic objects ("Segment" elements of an object type).
int ActiveSegmentTools(const std::string& analysis) {
    int count = 0;
    for (std::size_t at = analysis.find("<SegmentsTool "); at != std::string::npos;
         at = analysis.find("<SegmentsTool ", at + 1)) {
        const std::string tag = analysis.substr(at, analysis.find('>', at) - at);
        count += tag.find(" active=\"1\"") != std::string::npos ? 1 : 0;
    }
    return count;
}

int SegmentObjects(const std::string& analysis) {
    int count = 0;
    for (std::size_t at = analysis.find("<Segment objecttype="); at != std::string::npos;
         at = analysis.find("<Segment objecttype=", at + 1))
        ++count;
    return count;
}

// The Export panel's slicing tool button on the Custom Slicing tab once a TMJ segment is drawn (its list
// shown in the Tools panel above), from the side bar's top left corner.
const wxPoint TmjSlicingTool(170, 649);

// What the slicing tool stored of one sliced image file: its image type, the slice numbers its overlays
// show (one per frame) and the first numbers of the labelled position grids of its localizer frames,
// frame by frame.
struct StoredSlices {
    std::string imageType;
    std::string overlays;
    std::vector<int> labels;
    std::vector<std::vector<std::pair<int, int>>> grids; // per frame: first number and count
};

int IntAttribute(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(" " + name + "=\"");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + name.size() + 3);
}

// A labelled position grid of an overlay file: its numbers, its first tick's place and the step to the
// next tick, in the image's pixels.
struct PlacedGrid {
    int start = 0, count = 0;
    double x = 0.0, y = 0.0, stepX = 0.0, stepY = 0.0;
};

std::vector<PlacedGrid> LabelledGrids(const std::string& overlays) {
    std::vector<PlacedGrid> grids;
    for (std::size_t at = overlays.find("type=\"gridorient\""); at != std::string::npos;
         at = overlays.find("type=\"gridorient\"", at + 1)) {
        const std::size_t objectStart = overlays.rfind("<GraphicObject ", at);
        const std::string object = overlays.substr(objectStart, overlays.find('>', at) - objectStart);
        if (object.find("showlabels=\"true\"") == std::string::npos)
            continue;
        const std::size_t point = overlays.find("<Point ", at);
        const std::string place = overlays.substr(point, overlays.find('>', point) - point);
        PlacedGrid grid;
        grid.start = IntAttribute(object, "tickstart");
        grid.count = IntAttribute(object, "tickcount");
        const double spacing = std::atof(object.c_str() + object.find(" tickspacing=\"") + 14);
        grid.stepX = spacing * std::atof(object.c_str() + object.find(" directionx=\"") + 13);
        grid.stepY = spacing * std::atof(object.c_str() + object.find(" directiony=\"") + 13);
        grid.x = std::atof(place.c_str() + place.find(" x=\"") + 4);
        grid.y = std::atof(place.c_str() + place.find(" y=\"") + 4);
        grids.push_back(grid);
    }
    return grids;
}

StoredSlices ReadStoredSlices(const std::string& dicom) {
    StoredSlices stored;
    const std::string dump = OrvaneTest::ToolOutput({"dcmdump", "+L", "+P", "0008,0008", dicom});
    const std::size_t open = dump.find('['), close = dump.find(']');
    if (open != std::string::npos && close != std::string::npos && close > open)
        stored.imageType = dump.substr(open + 1, close - open - 1);
    const std::string overlays =
        OrvaneTest::ReadFile(std::filesystem::path(dicom).replace_extension(".xml").string());
    stored.overlays = overlays;
    std::size_t at = 0;
    while ((at = overlays.find("<overlay uid=", at)) != std::string::npos) {
        const std::size_t end = std::min(overlays.find("</overlay>", at), overlays.size());
        const std::string overlay = overlays.substr(at, end - at);
        const std::size_t index = overlay.find("name=\"index\"");
        if (index != std::string::npos) {
            const std::size_t value = overlay.find("value=\"", index);
            if (value != std::string::npos)
                stored.labels.push_back(std::atoi(overlay.c_str() + value + 7));
        }
        std::vector<std::pair<int, int>> grids;
        for (std::size_t grid = 0; (grid = overlay.find("type=\"gridorient\"", grid)) != std::string::npos; ++grid) {
            const std::size_t objectStart = overlay.rfind("<GraphicObject ", grid);
            const std::string object = overlay.substr(objectStart, overlay.find('>', grid) - objectStart);
            if (object.find("showlabels=\"true\"") != std::string::npos)
                grids.emplace_back(IntAttribute(object, "tickstart"), IntAttribute(object, "tickcount"));
        }
        stored.grids.push_back(grids);
        at = end;
    }
    return stored;
}

} // namespace

// A TMJ drawn on the Custom Slicing tab is kept in the analysis (judged by xmllint) and shown again when
// the volume is opened again; deleted by its row's button in the Tools panel's list, its segments go
// from every view at once (they stayed drawn, only recentred) and from the analysis, so that the volume
// opened once more shows none.
TEST_F(Program, ATmjIsKeptInTheAnalysisUntilItsRowDeletesItFromTheViewsAndTheAnalysis) {
    LitPhantom lit = StartOnTheLitPhantom("viewer-tmj-kept-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const std::vector<NamedView> views = SegmentSliceViews(lit.areas);
    std::vector<wxRect> cuts;
    for (const NamedView& view : views)
        cuts.push_back(view.view);
    const wxRect axial = SegmentAxialView(lit.areas);
    const auto segmentShown = [&](const wxImage& shot) { return ShowCuts(shot, cuts) && RedLinePixels(shot, axial) > 20; };
    ShowTheCustomSlicingTab(lit);
    DrawWithTheSecondRowTool(lit.frame, lit.geometry.SizerRect(), axial, {{-0.5, -0.31}, {-0.22, -0.31}}, Ending::SecondClick);
    ASSERT_TRUE(segmentShown(WaitForPicture(lit.frame, segmentShown))) << "no segment drawn";
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    EXPECT_EQ(ActiveSegmentTools(OrvaneTest::ReadFile(analysis)), 1) << "the segments are not in the analysis";
    EXPECT_EQ(SegmentObjects(OrvaneTest::ReadFile(analysis)), 1) << "the TMJ object is not in the analysis";

    // Opened again: the segments are where they were drawn.
    lit = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-tmj-kept-reopened");
    ASSERT_FALSE(lit.frame.IsEmpty());
    ShowTheCustomSlicingTab(lit);
    const wxImage reopened = WaitForPicture(lit.frame, segmentShown);
    OrvaneTest::SaveScreenshot(reopened, "viewer-tmj-kept-reopened-tab");
    for (const NamedView& view : views)
        EXPECT_TRUE(ShowsACut(reopened, view.view))
            << "the reopened " << view.name << " view shows no cut along the segment";
    EXPECT_GT(RedLinePixels(reopened, axial), 20) << "no reopened segment in the axial view";
    ASSERT_TRUE(segmentShown(reopened)) << "the reopened analysis does not show its segments";

    // A new TMJ drawn in place of the kept one (the question whether to replace it answered Yes, its
    // button right of the middle of the box centred on the frame): the new one's row in the Tools panel's
    // list, whose delete button takes the TMJ away.
    const wxPoint centre(lit.frame.x + lit.frame.width / 2, lit.frame.y + lit.frame.height / 2);
    const wxPoint side = lit.frame.GetPosition() + wxPoint(lit.geometry.SizerRect().x, lit.geometry.SizerRect().y + 35);
    ClickAt(side + SecondRowFirstTool);
    const auto asking = [&](const wxImage& shot) {
        const wxPoint in = centre - lit.frame.GetPosition() + wxPoint(0, -25);
        return shot.GetRed(in.x, in.y) > 200 && shot.GetRed(in.x - 100, in.y) > 200;
    };
    const wxImage asked = WaitForPicture(lit.frame, asking);
    OrvaneTest::SaveScreenshot(asked, "viewer-tmj-kept-question");
    ASSERT_TRUE(asking(asked)) << "no question before a new TMJ replaces the kept one";
    ClickAt(centre + wxPoint(65, 31));
    const wxImage answered = WaitForPicture(lit.frame, [&asking](const wxImage& shot) { return !asking(shot); });
    ASSERT_FALSE(asking(answered)) << "the question stays after its answer";
    DrawWithTheSecondRowTool(lit.frame, lit.geometry.SizerRect(), axial, {{-0.6, -0.2}, {-0.3, -0.35}}, Ending::SecondClick, false, false);
    ASSERT_TRUE(segmentShown(WaitForPicture(lit.frame, segmentShown))) << "no new segment drawn";
    ClickAt(side + FirstListRowDelete);
    PointerAway(lit.frame);
    const auto noSegment = [&](const wxImage& shot) {
        return std::none_of(cuts.begin(), cuts.end(), [&shot](const wxRect& view) { return ShowsACut(shot, view); }) &&
               RedLinePixels(shot, axial) == 0;
    };
    const wxImage deleted = WaitForPicture(lit.frame, noSegment);
    OrvaneTest::SaveScreenshot(deleted, "viewer-tmj-deleted");
    for (const NamedView& view : views)
        EXPECT_FALSE(ShowsACut(deleted, view.view)) << "the " << view.name << " view still cuts along the deleted TMJ";
    EXPECT_EQ(RedLinePixels(deleted, axial), 0) << "the deleted TMJ still drawn in the axial view";
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
    EXPECT_EQ(CheckedAnalysis(), analysis);
    EXPECT_EQ(ActiveSegmentTools(OrvaneTest::ReadFile(analysis)), 0) << "the deleted segments are kept active";
    EXPECT_EQ(SegmentObjects(OrvaneTest::ReadFile(analysis)), 0) << "the deleted TMJ object is kept";

    lit = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-tmj-deleted-reopened");
    ASSERT_FALSE(lit.frame.IsEmpty());
    ShowTheCustomSlicingTab(lit);
    const wxImage settled = GrabSettled(lit.frame, lit.geometry.SizerRect());
    OrvaneTest::SaveScreenshot(settled, "viewer-tmj-deleted-reopened-tab");
    for (const NamedView& view : views)
        EXPECT_FALSE(ShowsACut(settled, view.view)) << "the " << view.name << " view of the reopened volume cuts along the deleted TMJ";
}

// A TMJ drawn on the Custom Slicing tab, a length measured on its first segment's view, one on the second
// segment's cross-sections and one on the axial view: the TMJ tool chosen again asks whether the TMJ and
// the two measures of its views may go (it had said "This will delete previous TMJ." alone, and took
// them with it), the log keeping the question and its answer. No keeps the segments and the three
// measures. Yes takes nothing yet: a line given up by Escape after its first point and another tool
// chosen keep them; a new TMJ drawn takes the segments and the two
// measures, the axial one stays, in the views and in the analysis. Yes had taken them at once, for good
// when no new TMJ was drawn.
TEST_F(Program, ANewTmjAsksNamingTheMeasuresThatGoAndTakesThemOnlyOnceItIsDrawn) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-tmj-question-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    const std::vector<NamedView> views = SegmentSliceViews(lit.areas);
    std::vector<wxRect> cuts;
    for (const NamedView& view : views)
        cuts.push_back(view.view);
    const wxRect axial = SegmentAxialView(lit.areas);
    ShowTheCustomSlicingTab(lit);
    const std::vector<wxRealPoint> line{{-0.5, -0.31}, {-0.22, -0.31}};
    DrawWithTheSecondRowTool(frame, notebook, axial, line, Ending::SecondClick);
    const auto segmentShown = [&](const wxImage& shot) { return ShowCuts(shot, cuts) && RedLinePixels(shot, axial) > 20; };
    ASSERT_TRUE(segmentShown(WaitForPicture(frame, segmentShown))) << "no segment drawn";
    const wxRect& firstSegment = views[0].view;
    const wxRect& secondCrossSections = views[3].view;
    ViewerTest::MeasureAcrossTheView(frame, side, firstSegment, 0.5);
    ViewerTest::MeasureAcrossTheView(frame, side, secondCrossSections, 0.5);
    ViewerTest::MeasureAcrossTheView(frame, side, axial, 0.6);
    const wxImage measured = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(measured, "viewer-tmj-question-measured");
    const auto green = [](const wxImage& shot, const wxRect& view) { return ViewerTest::MeasureGreenPixels(shot, view); };
    std::vector<int> drawn;
    for (const wxRect& view : {firstSegment, secondCrossSections, axial}) {
        drawn.push_back(green(measured, view));
        ASSERT_GT(drawn.back(), 10) << "a measure is not drawn";
    }
    // The segments and the three measures as they were drawn (their handles left out of the count).
    const auto expectAllKept = [&](const wxImage& shot, const char* after) {
        EXPECT_TRUE(segmentShown(shot)) << after << " took the TMJ";
        EXPECT_GT(green(shot, firstSegment), drawn[0] / 2) << after << " took the first segment's measure";
        EXPECT_GT(green(shot, secondCrossSections), drawn[1] / 2) << after << " took the cross-section's measure";
        EXPECT_GT(green(shot, axial), drawn[2] / 2) << after << " took the axial view's measure";
        for (const wxRect& cut : cuts)
            EXPECT_LT(ViewerTest::DifferentShare(shot, measured, cut), 0.05) << after << " changed a segment's view";
    };

    const std::string question = "This will delete previous TMJ and the 2 measures drawn on its PA and lateral views.";
    const wxPoint tmjTool = side + SecondRowFirstTool;
    ASSERT_TRUE(ViewerTest::AnswerTheQuestion(tmjTool, false, "viewer-tmj-question-asked"));
    PointerAway(frame);
    const wxImage kept = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(kept, "viewer-tmj-question-no");
    expectAllKept(kept, "No");

    ASSERT_TRUE(ViewerTest::AnswerTheQuestion(tmjTool, true, "viewer-tmj-question-asked-again"));
    PointerAway(frame);
    const wxImage yes = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(yes, "viewer-tmj-question-yes");
    expectAllKept(yes, "Yes before a new TMJ");
    const std::string log = LogText(LogFolder());
    EXPECT_NE(log.find("Asked \"" + question + "\": No"), std::string::npos) << log;
    EXPECT_NE(log.find("Asked \"" + question + "\": Yes"), std::string::npos) << log;

    // Given up by Escape after its first point.
    DrawWithTheSecondRowTool(frame, notebook, axial, {line[0]}, Ending::SecondClick, true, false);
    ViewerTest::XDoTool({"key", "Escape"});
    PointerAway(frame);
    const wxImage escaped = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(escaped, "viewer-tmj-escape-kept");
    expectAllKept(escaped, "Escape");
    // Another tool chosen: the length's.
    ViewerTest::ChooseTool(frame, side, ViewerTest::SlicingLengthMeasureTool);
    PointerAway(frame);
    const wxImage other = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(other, "viewer-tmj-other-tool-kept");
    expectAllKept(other, "another tool chosen");

    ASSERT_TRUE(ViewerTest::AnswerTheQuestion(tmjTool, true, "viewer-tmj-question-asked-last"));
    DrawWithTheSecondRowTool(frame, notebook, axial, {{-0.5, -0.1}, {-0.22, -0.1}}, Ending::SecondClick, false, false);
    // Inside the views, off the marks of the segments' colours at their top and bottom.
    const auto inner = [](const wxRect& view) { return wxRect(view.x, view.y + 40, view.width, view.height - 80); };
    const wxImage replaced = WaitForPicture(frame, [&](const wxImage& shot) {
        return segmentShown(shot) && green(shot, inner(firstSegment)) == 0 && green(shot, inner(secondCrossSections)) == 0;
    });
    OrvaneTest::SaveScreenshot(replaced, "viewer-tmj-question-redrawn");
    EXPECT_TRUE(segmentShown(replaced)) << "no new TMJ";
    EXPECT_EQ(green(replaced, inner(firstSegment)), 0) << "the first segment's measure stays with the new TMJ";
    EXPECT_EQ(green(replaced, inner(secondCrossSections)), 0) << "the cross-section's measure stays with the new TMJ";
    EXPECT_GT(green(replaced, axial), drawn[2] / 2) << "the new TMJ took the axial view's measure too";
    CloseAndExpectStatusZero(frame, lit.geometry);
    const std::string analysis = OrvaneTest::ReadFile(CheckedAnalysis());
    EXPECT_EQ(ViewerTest::Count(analysis, "<Measure "), 1) << "the axial view's measure alone is kept";
    EXPECT_EQ(SegmentObjects(analysis), 1) << "not the new TMJ's object alone";
}

// The real program on a phantom outside the easy mode (the slicing tool is offered there), its Custom
// Slicing tab showing a TMJ segment drawn with xdotool in the axial view, and the tab's slicing dialog
// opened by the Export panel's slicing tool button.
class ProgramTmjSlicing : public Program {
protected:
    // A phantom's shape, where the Custom Slicing tab lays out its axial view and the drawn segment's
    // view (fractions of the canvas), the segment drawn from the axial view's middle (in units of half
    // its width) and the colour the axial view draws it in. The tests' 128^3 phantom lies across the
    // patient's middle: the tab lays out both joints, the axial view between them, and draws the segment
    // red (its mirror green). The viewer measures a volume across from its first column's centre to one
    // column past its last: 400 columns of 0.2 mm reach from -39.9 mm to 40.1 mm, past 40 mm on one side
    // only, which it takes for a volume of one joint (a column more, or two fewer, lays out both joints
    // again). The tab then lays out that joint alone, the axial view on the left beside the segment's
    // view over its cross-sections, and draws the segment green. Thin and low, that phantom loads at once.
    struct Fractions {
        double x, y, width, height;
    };
    struct TmjPhantom {
        int columns, rows, slices;
        Fractions axial, segment;
        std::vector<wxRealPoint> points;
        bool green;
    };
    static TmjPhantom BothJoints() {
        return {128, 128, 128, {0.3, 0.0, 0.4, 0.5}, {0.0, 0.0, 0.3, 0.5}, {{-0.6, -0.31}, {-0.2, -0.2}}, false};
    }
    static TmjPhantom OneJoint() {
        return {400, 64, 48, {0.0, 0.0, 0.33, 0.5}, {0.33, 0.0, 0.67, 0.5}, {{0.1, -0.04}, {0.6, 0.04}}, true};
    }
    static wxRect Laid(const LitPhantom& lit, const Fractions& at) {
        return LayoutView(lit.areas, at.x, at.y, at.width, at.height);
    }

    struct Opened {
        LitPhantom lit;
        wxRect dialog;
        // The tab once it cut the phantom along the drawn segment, before the dialog opened.
        wxImage tab;
    };
    // The screenshots go under the name followed by "-before" and "-segment"; an empty dialog (with a
    // failure) when it did not open. What is to be drawn on the tab before the dialog opens is drawn by
    // `draw` (on the tab as it is opened, the side bar's top left corner given); the tab kept is the tab
    // once drawn.
    using Drawing = std::function<void(const Opened& tab, const wxPoint& side)>;
    Opened OpenTheSlicingDialog(const std::string& shotName, const TmjPhantom& phantom = BothJoints(),
                                const Drawing& draw = {}) {
        Put(true, "Tessaly/Application/Easy Mode", "0");
        Opened opened;
        m_Phantom = WritePhantom(File("patient"), phantom.columns, phantom.rows, phantom.slices);
        if (m_Phantom.empty()) {
            ADD_FAILURE() << "no phantom";
            return opened;
        }
        opened.lit = LightUp(StartAgainAndWaitForFrame(m_Phantom), shotName + "-before");
        const wxRect& frame = opened.lit.frame;
        if (frame.IsEmpty()) {
            ADD_FAILURE() << "no frame";
            return opened;
        }
        const wxRect notebook = opened.lit.geometry.SizerRect();
        const wxRect axial = Laid(opened.lit, phantom.axial);
        const wxRect segment = Laid(opened.lit, phantom.segment);
        ClickTab(frame, notebook, 2);
        // Above the slider under the axial view, whose grey line would take the middle of a low head's
        // picture below the head.
        const wxRect slice(axial.x, axial.y, axial.width, axial.height - 30);
        WaitForPicture(frame, [&slice](const wxImage& shot) {
            return ViewerTest::ShownSlice(shot.GetSubImage(slice)).middleMean > 0.0;
        });
        DrawWithTheSecondRowTool(frame, notebook, axial, phantom.points, Ending::SecondClick);
        const auto line = [&phantom, &axial](const wxImage& shot) {
            return phantom.green ? GreenLinePixels(shot, axial) : RedLinePixels(shot, axial);
        };
        const wxImage cut =
            WaitForPicture(frame, [&](const wxImage& shot) { return ShowsACut(shot, segment) && line(shot) > 20; });
        OrvaneTest::SaveScreenshot(cut, shotName + "-segment");
        opened.tab = cut;
        if (line(cut) <= 20) {
            ADD_FAILURE() << "no segment in the axial view";
            return opened;
        }
        const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
        if (draw) {
            draw(opened, side);
            PointerAway(frame);
            opened.tab = ViewerTest::Settled(frame);
            OrvaneTest::SaveScreenshot(opened.tab, shotName + "-drawn");
        }
        ClickAt(side + TmjSlicingTool);
        opened.dialog = ViewerTest::WaitForWindow("^Slicing Tool$", 60);
        if (opened.dialog.IsEmpty())
            ADD_FAILURE() << "no slicing dialog";
        return opened;
    }
    // As OpenTheSlicingDialog, the program working in the folder where the print application's file
    // printer writes (ReadyThePrintApplication).
    Opened OpenTheSlicingDialogToPrint(const std::string& printed, const std::string& shotName,
                                       const Drawing& draw = {}) {
        const ViewerTest::WorkingFolder in(printed);
        return OpenTheSlicingDialog(shotName, BothJoints(), draw);
    }
};

// The slicing tool of the Custom Slicing tab, its dialog opened once a TMJ segment is drawn: chosen,
// each of its two slice types shows its own views under the axial one (the segments' views for "LA",
// where its slices are placed, the views across them for "PA"), and "LA" chosen again shows what it
// showed at first. The views left out for a slice type had gone on showing their last picture over
// the views laid out in their place: back on "LA", the dialog still showed "PA"'s views.
TEST_F(ProgramTmjSlicing, EachSliceTypeOfTheTmjSlicingDialogShowsItsOwnViewsWhenChosenAgain) {
    const Opened opened = OpenTheSlicingDialog("viewer-tmj-slice-types");
    const wxRect& frame = opened.lit.frame;
    wxRect dialog = opened.dialog;
    ASSERT_FALSE(dialog.IsEmpty());
    // The dialog's views under its axial view (frame-relative), right of the settings' column.
    const wxRect lower(dialog.x - frame.x + 320, dialog.y - frame.y + dialog.height / 2 + 40, dialog.width - 340,
                       dialog.height / 2 - 110);
    // The picture of the dialog once its lower views have stopped changing.
    const auto settled = [&frame, &lower]() {
        wxImage last = OrvaneTest::GrabScreen(frame);
        for (int i = 0, equal = 0; i < 300 && equal < 4; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const wxImage next = OrvaneTest::GrabScreen(frame);
            equal = MeanDifference(next, last, lower) < 0.05 ? equal + 1 : 0;
            last = next;
        }
        return last;
    };
    // The slice type radios at the top of the settings' column: "LA", then "PA".
    const auto choose = [&dialog](int row) {
        ClickAt(dialog, wxPoint(36, 65 + 25 * row));
        PointerTo(dialog, wxPoint(150, dialog.height - 100));
    };
    const wxImage first = settled();
    OrvaneTest::SaveScreenshot(first, "viewer-tmj-slice-types-la");
    choose(1);
    const wxImage across = settled();
    OrvaneTest::SaveScreenshot(across, "viewer-tmj-slice-types-pa");
    EXPECT_GT(MeanDifference(first, across, lower), 5.0) << "\"PA\" shows the views \"LA\" showed";
    choose(0);
    const wxImage again = settled();
    OrvaneTest::SaveScreenshot(again, "viewer-tmj-slice-types-la-again");
    EXPECT_LT(MeanDifference(first, again, lower), 1.0) << "\"LA\" chosen again does not show its views";
    EXPECT_GT(MeanDifference(across, again, lower), 5.0) << "\"LA\" chosen again still shows \"PA\"'s views";
    // Cancel, the first of the three buttons centred under the panel.
    ClickUntilGone("^Slicing Tool$", dialog, wxPoint(dialog.width / 2 - 69, dialog.height - 20));
    CloseAndExpectStatusZero(frame, opened.lit.geometry);
}

// Both TMJ segments sliced with the Custom Slicing tab's slicing tool (its Review button) are stored as
// one series numbered on from the first side's last slice, and the localizers' position grids carry the
// numbers of the slices they place: the second side's slices had been numbered on after the first
// side's localizers too, and their grids after the second side's slices as well (slices 9 to 14 shown
// as 15 to 20 on the localizers). The axial localizer places each side's slices once, along the segment
// stored in the analysis, as the series cut them: each side's grid had lain there twice, numbered from 1
// and numbered on, and ran from its first slice away from the others, across the head from them. The
// lateral localizer holds the two joints' middle slices, a frame a side, which number none: a joint's
// own lateral slice lies along its slices, and the other joint's, across the head from them, had been
// drawn with a grid of the other joint's slices, which placed none of them.
TEST_F(ProgramTmjSlicing, TheSlicesOfBothTmjSidesAreNumberedOnAndTheLocalizersNameThemAlike) {
    if (!OrvaneTest::HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (DCMTK) is not installed";
    const Opened opened = OpenTheSlicingDialog("viewer-tmj-slicing");
    const wxRect& frame = opened.lit.frame;
    const wxRect& dialog = opened.dialog;
    ASSERT_FALSE(dialog.IsEmpty());
    std::this_thread::sleep_for(std::chrono::seconds(2));
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame), "viewer-tmj-slicing-dialog");
    // Review, the last of the three buttons centred under the panel.
    const wxPoint review = dialog.GetPosition() + wxPoint(dialog.width / 2 + 69, dialog.height - 20);
    ClickAt(review);

    // The series and its localizers, each file with its overlays beside it.
    const std::filesystem::path captures = Captures();
    const std::vector<std::string> files = StoredPicturesWithOverlays(captures, 3);
    ASSERT_EQ(files.size(), 3u) << "the series, its axial localizer and its segment localizers under " << captures;
    std::vector<StoredSlices> localizers;
    StoredSlices series;
    for (const std::string& file : files) {
        StoredSlices stored = ReadStoredSlices(file);
        if (stored.imageType.find("LOCALIZER") != std::string::npos)
            localizers.push_back(stored);
        else
            series = stored;
    }
    const int count = static_cast<int>(series.labels.size());
    ASSERT_GE(count, 4) << "no series of slices on both sides: " << series.imageType;
    ASSERT_EQ(count % 2, 0) << "as many slices on either side";
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(series.labels[i], i + 1) << "slice " << i + 1 << " of " << count;

    ASSERT_EQ(localizers.size(), 2u);
    for (const StoredSlices& localizer : localizers) {
        for (const auto& frameGrids : localizer.grids)
            for (const auto& grid : frameGrids) {
                EXPECT_GE(grid.first, 1) << localizer.imageType;
                EXPECT_LE(grid.first + grid.second - 1, count)
                    << "a grid of the " << localizer.imageType << " localizer numbers slices " << grid.first
                    << " to " << grid.first + grid.second - 1 << " of " << count;
            }
        if (localizer.imageType.find("AXIAL") == std::string::npos) {
            ASSERT_EQ(localizer.grids.size(), 2u) << "a frame a joint: " << localizer.imageType;
            EXPECT_TRUE(localizer.grids[0].empty()) << "the lateral localizer's first frame numbers slices";
            EXPECT_TRUE(localizer.grids[1].empty()) << "the lateral localizer's second frame numbers slices";
        }
    }
    CloseAndExpectStatusZero(frame, opened.lit.geometry);

    // The axial localizer places each side's slices once, numbered as the series numbers them, along its
    // segment, the middle slice at the segment's middle, where the series' slices are cut.
    const auto axial = std::find_if(localizers.begin(), localizers.end(), [](const StoredSlices& localizer) {
        return localizer.imageType.find("AXIAL") != std::string::npos;
    });
    ASSERT_NE(axial, localizers.end());
    const std::vector<PlacedGrid> grids = LabelledGrids(axial->overlays);
    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    const std::string stored = OrvaneTest::ReadFile(analysis);
    // The localizer's pixels count their rows up from the image's bottom: the voxel (x, y) of the 128
    // rows is the pixel (x, 128 - y).
    struct Line {
        wxRealPoint from, along, middle;
    };
    std::vector<Line> segments;
    for (const int id : {0, 1}) {
        const StoredSegment segment = ReadStoredSegment(stored, id);
        ASSERT_TRUE(segment.found) << "segment " << id;
        const wxRealPoint from(segment.x, 128.0 - segment.y), along(segment.dx, -segment.dy);
        segments.push_back({from, along, from + along * (segment.length / 2.0)});
    }
    ASSERT_EQ(grids.size(), 2u) << "the axial localizer's labelled grids, one a side";
    std::vector<std::pair<int, int>> numbers;
    std::vector<bool> placed(2, false);
    for (const PlacedGrid& grid : grids) {
        numbers.emplace_back(grid.start, grid.count);
        const wxRealPoint first(grid.x, grid.y), step(grid.stepX, grid.stepY);
        const wxRealPoint middle = first + step * ((grid.count - 1) / 2.0);
        const auto distance = [](const wxRealPoint& a, const wxRealPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); };
        const int nearest = distance(middle, segments[0].middle) < distance(middle, segments[1].middle) ? 0 : 1;
        const Line& segment = segments[static_cast<std::size_t>(nearest)];
        placed[static_cast<std::size_t>(nearest)] = true;
        EXPECT_LT(distance(middle, segment.middle), 2.0)
            << "the middle slice of " << grid.start << " to " << grid.start + grid.count - 1 << " at (" << middle.x
            << ", " << middle.y << "), its segment's middle at (" << segment.middle.x << ", " << segment.middle.y << ")";
        for (int k = 0; k < grid.count; ++k) {
            const wxRealPoint tick = first + step * k;
            const wxRealPoint off = tick - segment.from;
            EXPECT_LT(std::abs(off.x * segment.along.y - off.y * segment.along.x), 1.5)
                << "slice " << grid.start + k << " at (" << tick.x << ", " << tick.y << "), off its segment";
        }
    }
    EXPECT_TRUE(placed[0] && placed[1]) << "both segments' slices placed";
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::pair<int, int>>{{1, count / 2}, {count / 2 + 1, count / 2}}));
}

// Both TMJ sides sliced and printed by the slicing dialog's "Print", through the print application and
// the templates the build installs beside the viewer (its file printer writes "output.pdf" into the
// viewer's working folder): every slice of both sides prints with its number in the slices' frame under
// the localizers, on as many sheets as they need, and the axial localizer shows each side's grid across
// its segment. The print had been one sheet of the localizers alone: the segment views' localizer, of
// two frames, had taken the slices' frame.
TEST_F(ProgramTmjSlicing, TheSlicingDialogsPrintOfBothTmjSidesPrintsEverySlice) {
    if (!OrvaneTest::HaveTool("pdfinfo") || !OrvaneTest::HaveTool("pdftotext"))
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    const Opened opened = OpenTheSlicingDialogToPrint(printed, "viewer-tmj-print");
    const wxRect& frame = opened.lit.frame;
    const wxRect& dialog = opened.dialog;
    ASSERT_FALSE(dialog.IsEmpty());
    OrvaneTest::SaveScreenshot(ViewerTest::Settled(frame), "viewer-tmj-print-dialog");
    // "Print", the middle one of the three buttons centred under the dialog.
    ClickAt(dialog.GetPosition() + wxPoint(dialog.width / 2 + 3, dialog.height - 20));
    const std::string info = ViewerTest::PrintIntoTheFile(printed, "viewer-tmj-print-print-dialog");
    ASSERT_FALSE(info.empty()) << "nothing printed";
    const std::string pdf = printed + "/output.pdf";
    int pages = 0;
    ASSERT_EQ(std::sscanf(info.substr(info.find("Pages:")).c_str(), "Pages: %d", &pages), 1) << info;

    // The series stored beside its localizers: the file whose overlays number most slices.
    const std::vector<std::string> files = StoredPicturesWithOverlays(Captures(), 3);
    int slices = 0;
    for (const std::string& file : files)
        slices = std::max(slices, static_cast<int>(ReadStoredSlices(file).labels.size()));
    ASSERT_GE(slices, 4) << "no series of both sides stored";
    std::multiset<int> numbers;
    for (int page = 1; page <= pages; ++page) {
        for (const ViewerTest::PrintedWord& word : ViewerTest::PrintedWords(pdf, page)) {
            char* end = nullptr;
            const long number = std::strtol(word.text.c_str(), &end, 10);
            if (end != word.text.c_str() && *end == '\0' && word.yMin > ViewerTest::SlicesFrameTop)
                numbers.insert(static_cast<int>(number));
        }
        ViewerTest::PrintedPage(pdf, page, 40, printed, "viewer-tmj-print-page-" + std::to_string(page));
    }
    for (int slice = 1; slice <= slices; ++slice)
        EXPECT_EQ(numbers.count(slice), 1u) << "slice " << slice << " of " << slices << " on the sheets";
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(slices)) << "the slices' frames hold other numbers";
    int status = 0;
    ASSERT_FALSE(ViewerTest::Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, opened.lit.geometry);

    // The printed axial localizer, in the frame left of the other one over the slices, shows each side's
    // grid across its segment's middle, where the series' middle slice was cut: the head's edges on the
    // sheet and in the phantom's voxels turn the stored segments into the sheet's pixels.
    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    const std::string stored = OrvaneTest::ReadFile(analysis);
    const wxImage sheet = ViewerTest::PrintedPage(pdf, 1, 100, printed, "viewer-tmj-print-localizers");
    ASSERT_TRUE(sheet.IsOk());
    const auto mm = [&sheet](double millimetres) { return static_cast<int>(millimetres * sheet.GetWidth() / 210.0); };
    const wxRect localizer(mm(10), mm(22), mm(94), mm(58));
    const StoredSegment first = ReadStoredSegment(stored, 0), second = ReadStoredSegment(stored, 1);
    ASSERT_TRUE(first.found && second.found);
    const PhantomVolume phantom(128, 128, 128);
    const HeadLandmark head = FindTheHead(phantom, 128, static_cast<int>(first.slice), sheet, localizer, true);
    ASSERT_TRUE(head.Found()) << "no head whole in the printed axial localizer";
    // The localizer fits its 128 rows into the frame's height; the head's box on the sheet, trimmed of its
    // thinnest rows and columns alike on either side, gives its middle.
    const double scale = localizer.height / 128.0;
    const auto onSheet = [&head, scale](const StoredSegment& segment) {
        const double x = segment.x + segment.dx * segment.length / 2.0, y = segment.y + segment.dy * segment.length / 2.0;
        return wxRealPoint(head.shown.x + (head.shown.width - 1) / 2.0 + (x - (head.left + head.right) / 2.0) * scale,
                           head.shown.y + (head.shown.height - 1) / 2.0 + (y - (head.top + head.bottom) / 2.0) * scale);
    };
    const std::vector<wxRealPoint> middles = {onSheet(first), onSheet(second)};
    // The two sides' grid colours, as the sheet prints them. Across the segments' row only the lines of
    // each grid's first and last slices, which reach across the head, cross it: their middle is where
    // the series' middle slice was cut.
    const auto blue = [](int r, int g, int b) { return b > 200 && r < 80 && g > 90 && g < 170; };
    const auto pink = [](int r, int g, int b) { return r > 200 && b > 200 && g > 90 && g < 170; };
    const int row = static_cast<int>(std::lround(middles[0].y));
    std::vector<bool> matched(2, false);
    for (const auto& colour : {std::function<bool(int, int, int)>(blue), std::function<bool(int, int, int)>(pink)}) {
        int left = localizer.GetRight(), right = localizer.x;
        for (int y = row - 1; y <= row + 1; ++y)
            for (int x = localizer.x; x < localizer.GetRight(); ++x)
                if (colour(sheet.GetRed(x, y), sheet.GetGreen(x, y), sheet.GetBlue(x, y)))
                    left = std::min(left, x), right = std::max(right, x);
        ASSERT_LT(left, right) << "a side's grid does not cross the printed axial localizer's segments' row " << row;
        const double middle = (left + right) / 2.0;
        const double to0 = std::abs(middle - middles[0].x), to1 = std::abs(middle - middles[1].x);
        matched[to0 < to1 ? 0 : 1] = true;
        EXPECT_LT(std::min(to0, to1), 5.0 * scale)
            << "a grid's middle slice printed at column " << middle << " of row " << row << ", the segments' middles at "
            << middles[0].x << " and " << middles[1].x;
    }
    EXPECT_TRUE(matched[0] && matched[1]) << "both sides' grids printed over their own segments";
}

// A series sliced along the one TMJ segment of a layout that holds one joint (a phantom reaching into
// one side only), made by the slicing dialog's "Review": the Review tab opens on it with both its
// localizers in the right column, the axial view's and the joint's segment view's, which places the
// series' slices, and the series is stored so: its file and the two localizers' files in Captures/, each
// with its overlays, and all three listed in the volume's table. With no view of the other side to place
// the slices, the series had its axial localizer alone: it went to the gallery unreviewed, and the tab
// stayed on Custom Slicing.
TEST_F(ProgramTmjSlicing, TheSeriesOfAOneJointLayoutOpensOnTheReviewTabAndIsStoredWithBothItsLocalizers) {
    if (!OrvaneTest::HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (DCMTK) is not installed";
    const Opened opened = OpenTheSlicingDialog("viewer-tmj-one-joint", OneJoint());
    const wxRect& frame = opened.lit.frame;
    const wxRect& dialog = opened.dialog;
    ASSERT_FALSE(dialog.IsEmpty());
    // The dialog once its views have drawn.
    OrvaneTest::SaveScreenshot(ViewerTest::Settled(frame), "viewer-tmj-one-joint-dialog");
    const wxRect notebook = opened.lit.geometry.SizerRect();
    // Review, the last of the three buttons centred under the panel.
    const wxPoint review = dialog.GetPosition() + wxPoint(dialog.width / 2 + 69, dialog.height - 20);
    XDoTool({"mousemove", std::to_string(review.x), std::to_string(review.y)});
    XDoTool({"click", "1"});
    PointerTo(frame, wxPoint(frame.width - 10, notebook.y + 20));

    // The Review tab (the fifth) drawn selected, the series' stack on the left and the two localizers in
    // the right column, one above the other.
    const wxPoint reviewTab(notebook.x + 105 + 200 * 4 + 60, notebook.y + 12);
    const wxRect canvas = opened.lit.areas.canvas;
    const wxRect upper(canvas.x + canvas.width * 3 / 4, canvas.y + 30, canvas.width / 4 - 10, canvas.height / 2 - 40);
    const wxRect lower(upper.x, canvas.y + canvas.height / 2 + 30, upper.width, upper.height);
    const auto reviewed = [&](const wxImage& shot) {
        return shot.IsOk() && shot.GetBlue(reviewTab.x, reviewTab.y) > shot.GetRed(reviewTab.x, reviewTab.y) + 60 &&
               ViewerTest::ShownSlice(shot.GetSubImage(upper)).box.height > 30 &&
               ViewerTest::ShownSlice(shot.GetSubImage(lower)).box.height > 30;
    };
    const wxImage shown = WaitForPicture(frame, reviewed);
    OrvaneTest::SaveScreenshot(shown, "viewer-tmj-one-joint-reviewed");
    EXPECT_TRUE(reviewed(shown)) << "the Review tab does not show the series with both its localizers";

    // The series and its localizers, each file with its overlays beside it.
    const std::filesystem::path volume = std::filesystem::path(m_Phantom).parent_path();
    const std::filesystem::path captures = Captures();
    const std::vector<std::string> files = StoredPicturesWithOverlays(captures, 3);
    ASSERT_EQ(files.size(), 3u) << "the series, its axial localizer and its segment localizer under " << captures;
    int axialLocalizers = 0, segmentLocalizers = 0, series = 0, slices = 0;
    std::vector<std::vector<std::pair<int, int>>> segmentGrids;
    for (const std::string& name : files) {
        const StoredSlices stored = ReadStoredSlices(name);
        if (stored.imageType.find("LOCALIZER") == std::string::npos) {
            ++series;
            slices = static_cast<int>(stored.labels.size());
        } else if (stored.imageType.find("AXIAL") != std::string::npos) {
            ++axialLocalizers;
        } else {
            ++segmentLocalizers;
            segmentGrids = stored.grids;
        }
    }
    EXPECT_EQ(series, 1);
    EXPECT_EQ(axialLocalizers, 1) << "no axial localizer";
    EXPECT_EQ(segmentLocalizers, 1) << "no localizer of the joint's segment view";
    ASSERT_GE(slices, 2) << "no series of slices";
    // The segment view's localizer places the one joint's slices, all of them.
    ASSERT_EQ(segmentGrids.size(), 1u) << "the segment localizer is not of one joint";
    ASSERT_EQ(segmentGrids.front().size(), 1u);
    EXPECT_EQ(segmentGrids.front().front(), std::make_pair(1, slices));

    // The volume's table lists the three files under the captures' folder.
    const std::string table = OrvaneTest::ReadFile((volume / "FilesManager.xml").string());
    for (const std::filesystem::path file : files)
        EXPECT_NE(table.find("Captures/" + file.filename().string()), std::string::npos)
            << file.filename() << " is not listed in the volume's table";
    CloseAndExpectStatusZero(frame, opened.lit.geometry);
}

namespace {

// Which side of the head the phantom's teeth lie on in a picture of it, its front: the solid white of the
// enamel, brighter than the skull (and, unlike a white text, a blob), against the middle of the head's
// box (its soft tissue's grey) in the rectangle; -1 left, 1 right, 0 without a head or teeth, or teeth
// about the middle.
int TeethSide(const wxImage& picture, const wxRect& area) {
    const wxRect head = ViewerTest::DenseGreyBox(picture, area);
    if (head.width < 20 || head.height < 20)
        return 0;
    const auto enamel = [&picture](int x, int y) {
        const int r = picture.GetRed(x, y);
        return r >= 245 && ViewerTest::Grey(r, picture.GetGreen(x, y), picture.GetBlue(x, y));
    };
    double sum = 0.0;
    int count = 0;
    for (int y = head.y + 2; y <= head.GetBottom() - 2; ++y)
        for (int x = head.x + 2; x <= head.GetRight() - 2; ++x) {
            bool solid = true;
            for (int dy = -2; dy <= 2 && solid; ++dy)
                for (int dx = -2; dx <= 2 && solid; ++dx)
                    solid = enamel(x + dx, y + dy);
            if (solid)
                sum += x, ++count;
        }
    if (count < 4)
        return 0;
    const double off = sum / count - (head.x + (head.width - 1) / 2.0);
    return std::abs(off) < head.width * 0.05 ? 0 : off < 0.0 ? -1 : 1;
}

// Which side of the head the phantom's teeth lie on in a thumbnail of a lateral slice, where the
// gallery's window shows the enamel no brighter than the skull: the bright grey in the lowest quarter of
// the head's box, where a lateral slice's skull has ended (the slice cuts the head open at its bottom)
// and only the teeth reach; -1 left, 1 right, 0 without a head or teeth, or teeth about the middle.
int ThumbnailTeethSide(const wxImage& picture, const wxRect& area) {
    const wxRect head = ViewerTest::DenseGreyBox(picture, area);
    if (head.width < 20 || head.height < 20)
        return 0;
    double sum = 0.0;
    int count = 0;
    for (int y = head.y + head.height * 3 / 4; y <= head.GetBottom(); ++y)
        for (int x = head.x; x <= head.GetRight(); ++x) {
            const int r = picture.GetRed(x, y);
            if (r >= 200 && ViewerTest::Grey(r, picture.GetGreen(x, y), picture.GetBlue(x, y)))
                sum += x, ++count;
        }
    if (count < 10)
        return 0;
    const double off = sum / count - (head.x + (head.width - 1) / 2.0);
    return std::abs(off) < head.width * 0.05 ? 0 : off < 0.0 ? -1 : 1;
}

// How far a letter differs from its mirror image: the share of its pixels (over their own box) whose
// mirrored place holds none. An "A" is nearly its own mirror image, a "P" far from it.
double MirrorDifference(const std::vector<wxPoint>& letter) {
    wxRect box;
    for (const wxPoint& pixel : letter)
        box = box.IsEmpty() ? wxRect(pixel, wxSize(1, 1)) : box.Union(wxRect(pixel, wxSize(1, 1)));
    int unmatched = 0;
    for (const wxPoint& pixel : letter) {
        const wxPoint mirrored(box.x + box.GetRight() - pixel.x, pixel.y);
        unmatched += std::find(letter.begin(), letter.end(), mirrored) == letter.end() ? 1 : 0;
    }
    return letter.empty() ? 1.0 : double(unmatched) / letter.size();
}

// Which side of a view the "A" of its left and right orientation letters ("A" and "P", at the middle of
// its height, where the image ends or at the view's edges) stands on: -1 left, 1 right, 0 when the two
// letters are not told apart. The line of another plane drawn across the view in the letters' orange
// is left out: its rows are the ones that the orange crosses from side to side.
int ScreenASide(const wxImage& shot, const wxRect& view) {
    const int middle = view.y + view.height / 2;
    std::vector<std::vector<wxPoint>> letters;
    std::vector<int> columns;
    for (int y = middle - 16; y <= middle + 16; ++y) {
        std::vector<int> row;
        for (int x = view.x; x <= view.GetRight(); ++x)
            if (ViewerTest::LetterOrange(shot, x, y))
                row.push_back(x);
        if (row.size() > 40)
            continue;
        for (const int x : row)
            columns.push_back(x);
    }
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    // The letters: the runs of columns that hold orange, apart by more than a few blank ones.
    std::vector<std::pair<int, int>> runs;
    for (const int x : columns) {
        if (runs.empty() || x > runs.back().second + 4)
            runs.emplace_back(x, x);
        runs.back().second = x;
    }
    if (runs.size() < 2)
        return 0;
    for (const auto& run : {runs.front(), runs.back()}) {
        std::vector<wxPoint> letter;
        for (int y = middle - 16; y <= middle + 16; ++y) {
            int across = 0;
            for (int x = view.x; x <= view.GetRight(); ++x)
                across += ViewerTest::LetterOrange(shot, x, y) ? 1 : 0;
            for (int x = run.first; x <= run.second && across <= 40; ++x)
                if (ViewerTest::LetterOrange(shot, x, y))
                    letter.emplace_back(x, y);
        }
        if (letter.size() < 10)
            return 0;
        letters.push_back(letter);
    }
    const double left = MirrorDifference(letters[0]), right = MirrorDifference(letters[1]);
    if (std::abs(left - right) < 0.15)
        return 0;
    return left < right ? -1 : 1;
}

// Which side of the printed head in the rectangle (pixels of a page printed at that resolution, the first
// unless another is given) its letter "A" is printed on: -1 left, 1 right, 0 without one beside the head.
int PrintedASide(const std::string& pdf, const wxImage& sheet, const wxRect& area, int dpi, int page = 1) {
    const wxRect head = ViewerTest::DenseGreyBox(sheet, area);
    for (const ViewerTest::PrintedWord& word : ViewerTest::PrintedWords(pdf, page)) {
        const wxPoint middle(static_cast<int>((word.xMin + word.xMax) / 2 * dpi / 72.0),
                             static_cast<int>((word.yMin + word.yMax) / 2 * dpi / 72.0));
        if (word.text == "A" && area.Contains(middle) && middle.y > head.y && middle.y < head.GetBottom())
            return middle.x < head.x + head.width / 2 ? -1 : 1;
    }
    return 0;
}

// The Review's print through the print application: the Export panel's print, over the Tools panel (which
// lists no object on a review of nothing drawn), once it shows; the first sheet at that resolution, kept
// under the name.
wxImage PrintTheReview(const wxRect& frame, const wxPoint& side, const std::string& printed, int dpi,
                       const std::string& shotName) {
    if (ViewerTest::PrintTheReview(frame, side, printed, shotName).empty())
        return wxImage();
    return ViewerTest::PrintedPage(printed + "/output.pdf", 1, dpi, printed, shotName + "-page");
}

// Where a sheet of the Review (the first unless another is given), printed at that resolution, shows
// the lateral localizer: of the two localizers' frames over the slices (10 to 104 or 106 to 200 mm
// across, 22 to 80 mm down), the one lettered "H" at its top, within its edges, which the sheet's white
// smooths into greys; empty when neither is.
wxRect PrintedLateralLocalizer(const std::string& pdf, int dpi, int page = 1) {
    const auto px = [dpi](double mm) { return static_cast<int>(mm * dpi / 25.4); };
    const std::vector<wxRect> frames = {wxRect(px(10), px(22), px(94), px(58)),
                                        wxRect(px(106), px(22), px(94), px(58))};
    const std::vector<ViewerTest::PrintedWord> words = ViewerTest::PrintedWords(pdf, page);
    for (const wxRect& localizer : frames) {
        const bool lettered =
            std::any_of(words.begin(), words.end(), [&](const ViewerTest::PrintedWord& word) {
                return word.text == "H" && localizer.Contains(wxPoint(
                                               static_cast<int>((word.xMin + word.xMax) / 2 * dpi / 72.0),
                                               static_cast<int>((word.yMin + word.yMax) / 2 * dpi / 72.0)));
            });
        if (lettered)
            return wxRect(localizer.x + px(2), localizer.y + px(2), localizer.width - px(4),
                          localizer.height - px(4));
    }
    return wxRect();
}

} // namespace

namespace {

// The numbers of the slices a sheet of the Review prints in its slices' frame, each with the place of
// its top left corner in the sheet's pixels at that resolution.
std::map<int, wxPoint> PrintedSliceNumbers(const std::string& pdf, int page, int dpi) {
    std::map<int, wxPoint> numbers;
    for (const ViewerTest::PrintedWord& word : ViewerTest::PrintedWords(pdf, page)) {
        char* end = nullptr;
        const long number = std::strtol(word.text.c_str(), &end, 10);
        if (end != word.text.c_str() && *end == '\0' && word.yMin > ViewerTest::SlicesFrameTop)
            numbers[static_cast<int>(number)] =
                wxPoint(static_cast<int>(word.xMin * dpi / 72.0), static_cast<int>(word.yMin * dpi / 72.0));
    }
    return numbers;
}

} // namespace

// Both TMJ sides sliced and reviewed by the slicing dialog's "Review", then the Review printed through
// the print application: the series' lateral localizer (the joints' middle slices, a frame a side, lower
// right) shows each frame with the phantom's teeth, its front, on the side its letter "A" names, the
// right joint's first, on the screen as on the paper, which prints each joint's frame the same way round
// with that joint's slices (the left joint's, numbered first, on the first sheet). The screen had
// lettered the localizer by the directions of its second frame, which runs the other way from the first
// it showed: "P" over the teeth.
TEST_F(ProgramTmjSlicing, TheLateralLocalizerOfATmjSeriesNamesTheFrontOnTheTeethAsThePaperDoes) {
    if (!OrvaneTest::HaveTool("pdftoppm") || !OrvaneTest::HaveTool("pdftotext"))
        GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    const Opened opened = OpenTheSlicingDialogToPrint(printed, "viewer-tmj-localizer");
    const wxRect& frame = opened.lit.frame;
    ASSERT_FALSE(opened.dialog.IsEmpty());
    const wxRect notebook = opened.lit.geometry.SizerRect();
    const std::vector<NamedView> views = SegmentSliceViews(opened.lit.areas);
    const int right = TeethSide(opened.tab, views[1].view), left = TeethSide(opened.tab, views[3].view);
    ASSERT_NE(right, 0) << "no teeth told on the right joint's view on the tab";
    ASSERT_EQ(left, -right) << "the tab shows the two joints the same way round";
    ViewerTest::ReviewFromTheSlicingDialog(frame, notebook, opened.dialog);
    const wxRect lateral = LayoutView(opened.lit.areas, 0.67, 0.5, 0.33, 0.5);
    const std::vector<wxRect> cells = {wxRect(lateral.x, lateral.y, lateral.width / 2, lateral.height),
                                       wxRect(lateral.x + lateral.width / 2, lateral.y, lateral.width / 2, lateral.height)};
    const auto reviewed = [&](const wxImage& shot) {
        return ViewerTest::TabDrawnSelected(shot, notebook, 4) && TeethSide(shot, cells[0]) != 0 &&
               ScreenASide(shot, cells[0]) != 0 && TeethSide(shot, cells[1]) != 0 && ScreenASide(shot, cells[1]) != 0;
    };
    WaitForPicture(frame, reviewed);
    const wxImage shown = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(shown, "viewer-tmj-localizer-reviewed");
    const int joints[2] = {right, left};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "the right joint's frame" : "the left joint's frame");
        EXPECT_EQ(TeethSide(shown, cells[i]), joints[i]) << "the screen shows the frame the other way round";
        EXPECT_EQ(ScreenASide(shown, cells[i]), joints[i]) << "the screen's \"A\" is not on the side of the teeth";
    }

    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    const std::string info = ViewerTest::PrintTheReview(frame, side, printed, "viewer-tmj-localizer-print");
    ASSERT_FALSE(info.empty()) << "nothing printed";
    CloseAndExpectStatusZero(frame, opened.lit.geometry);
    const std::string pdf = printed + "/output.pdf";
    constexpr int Dpi = 150;
    for (const int page : {1, 2}) {
        SCOPED_TRACE("sheet " + std::to_string(page));
        const wxImage sheet =
            ViewerTest::PrintedPage(pdf, page, Dpi, printed, "viewer-tmj-localizer-print-page-" + std::to_string(page));
        ASSERT_TRUE(sheet.IsOk());
        const std::map<int, wxPoint> numbers = PrintedSliceNumbers(pdf, page, Dpi);
        ASSERT_FALSE(numbers.empty()) << "no slices on the sheet";
        const int joint = numbers.begin()->first == 1 ? left : right;
        const wxRect inside = PrintedLateralLocalizer(pdf, Dpi, page);
        ASSERT_FALSE(inside.IsEmpty()) << "no lateral localizer printed";
        EXPECT_EQ(PrintedASide(pdf, sheet, inside, Dpi, page), joint)
            << "the paper prints the localizer's frame the other way round, or another joint's";
        // The ruler beside the picture widens the picture's box on paper: a joint's teeth near its middle
        // may not be told there.
        if (const int printedTeeth = TeethSide(sheet, inside); printedTeeth != 0) {
            EXPECT_EQ(printedTeeth, joint) << "the paper's \"A\" is not on the side of the teeth";
        }
    }
}

// A snapshot of a lateral TMJ slice (the first joint's view across its segment on the Custom Slicing
// tab) reviewed and printed: the Review shows it the way round the tab showed it and the paper prints
// it, the teeth on the same side, and letters it "A" there. The Review had turned it by the left-right
// setting alone, the mirror image of the tab and of its print, where the picture's stated side (the
// right joint's, seen from the right) turns it, as the gallery and the print turn it.
TEST_F(ProgramTmjSlicing, AReviewedTmjSliceSnapshotIsShownAsTheTabShowedItAndThePaperPrintsIt) {
    if (!OrvaneTest::HaveTool("pdftoppm") || !OrvaneTest::HaveTool("pdftotext"))
        GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    const ViewerTest::WorkingFolder in(printed);
    const LitPhantom lit = StartOnTheLitPhantom("viewer-tmj-snapshot-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const std::vector<NamedView> views = SegmentSliceViews(lit.areas);
    const wxRect axial = SegmentAxialView(lit.areas);
    ShowTheCustomSlicingTab(lit);
    DrawWithTheSecondRowTool(frame, notebook, axial, BothJoints().points, Ending::SecondClick);
    const wxRect& across = views[1].view;
    const auto cut = [&](const wxImage& shot) {
        return ShowsACut(shot, across) && RedLinePixels(shot, axial) > 20 && TeethSide(shot, across) != 0;
    };
    WaitForPicture(frame, cut);
    const wxImage tab = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(tab, "viewer-tmj-snapshot-tab");
    const int teeth = TeethSide(tab, across);
    ASSERT_NE(teeth, 0) << "no teeth told on the joint's view across its segment";

    const wxRect& canvas = lit.areas.canvas;
    const wxRect cell(canvas.x, canvas.y + canvas.height / 2, canvas.width * 3 / 10, canvas.height / 2);
    ASSERT_FALSE(ViewerTest::TakeSnapshot(frame, cell, Captures()).empty()) << "no snapshot";
    // The gallery opened by its bar's arrow; its thumbnail's cell, 128 pixels wide at its left over the
    // status bar.
    const wxRect thumbnails(0, frame.height - 180, 140, 160);
    const wxRect thumbnail(3, frame.height - 165, 122, 135);
    ViewerTest::ClickTheGalleryArrow(frame, notebook);
    const wxImage gallery =
        WaitForPicture(frame, [&thumbnail](const wxImage& shot) { return TeethSide(shot, thumbnail) != 0; });
    OrvaneTest::SaveScreenshot(gallery, "viewer-tmj-snapshot-gallery");
    wxRect head = ViewerTest::ShownSlice(gallery.GetSubImage(thumbnail)).box;
    ASSERT_GT(head.height, 30) << "no thumbnail in the gallery";
    head.Offset(thumbnail.GetPosition());
    EXPECT_EQ(TeethSide(gallery, thumbnail), teeth) << "the thumbnail shows the slice the other way round";
    ASSERT_TRUE(ViewerTest::ReviewTheThumbnail(frame, notebook, head)) << "the double click opened no review";
    // The review's view, and its picture left of the view's scroll bar.
    const wxRect review = ViewerTest::ReviewArea(lit.areas, thumbnails);
    const wxRect picture(review.x, review.y, review.width - 40, review.height);
    WaitForPicture(frame, [&](const wxImage& shot) { return TeethSide(shot, picture) != 0 && ScreenASide(shot, review) != 0; });
    const wxImage reviewed = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(reviewed, "viewer-tmj-snapshot-reviewed");
    EXPECT_EQ(TeethSide(reviewed, picture), teeth) << "the Review shows the slice the other way round from the tab";
    EXPECT_EQ(ScreenASide(reviewed, review), teeth) << "the Review's \"A\" is not on the side of the teeth";

    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    constexpr int Dpi = 200;
    const wxImage sheet = PrintTheReview(frame, side, printed, Dpi, "viewer-tmj-snapshot-print");
    ASSERT_TRUE(sheet.IsOk());
    CloseAndExpectStatusZero(frame, lit.geometry);
    // The picture alone on the sheet, within the slices' frame (10 to 200 mm across, 84 to 282 mm down)
    // under the localizers' empty ones.
    const auto px = [](double mm) { return static_cast<int>(mm * Dpi / 25.4); };
    const wxRect slices(px(12), px(86), px(186), px(194));
    EXPECT_EQ(TeethSide(sheet, slices), teeth) << "the paper prints the slice the other way round from the tab";
    EXPECT_EQ(PrintedASide(printed + "/output.pdf", sheet, slices, Dpi), teeth)
        << "the paper's \"A\" is not on the side of the teeth";
}

// Both TMJ sides sliced and reviewed by the slicing dialog's "Review", the Review printed, and the
// series' and lateral localizer's thumbnails shown in the gallery: each joint's slices face the way the
// Custom Slicing tab showed that joint, the teeth (the phantom's front) on the same side on the screen,
// on the thumbnail and on the paper, the right joint's with its front to the one side, the left joint's
// to the other, and so does the lateral localizer (the joints' middle slices, the right one's first). The
// series had
// stated one side for all its frames, its last frame's: the Review and the paper turned every slice by
// it, both joints the wrong way round, and the thumbnail turned the first joint's slices so.
TEST_F(ProgramTmjSlicing, EachJointOfASeriesOfBothIsShownThumbnailedAndPrintedAsTheTabShowedIt) {
    if (!OrvaneTest::HaveTool("pdftoppm") || !OrvaneTest::HaveTool("pdftotext"))
        GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    const Opened opened = OpenTheSlicingDialogToPrint(printed, "viewer-tmj-sides");
    const wxRect& frame = opened.lit.frame;
    ASSERT_FALSE(opened.dialog.IsEmpty());
    const wxRect notebook = opened.lit.geometry.SizerRect();
    // The tab's views across each segment: the drawn one's (the right joint's) and its mirror's.
    const std::vector<NamedView> views = SegmentSliceViews(opened.lit.areas);
    const int right = TeethSide(opened.tab, views[1].view), left = TeethSide(opened.tab, views[3].view);
    ASSERT_NE(right, 0) << "no teeth told on the right joint's view on the tab";
    ASSERT_EQ(left, -right) << "the tab shows the two joints the same way round";

    // The series' fourteen slices (seven of the left joint's, numbered first, then seven of the right's)
    // lie five across and three down in the Review's stack, left of its scroll bar, the localizers in
    // the right column; a slice far from the joint's middle cuts no teeth.
    ViewerTest::ReviewFromTheSlicingDialog(frame, notebook, opened.dialog);
    const wxRect stack = LayoutView(opened.lit.areas, 0.0, 0.0, 2.0 / 3.0, 1.0);
    const int cellWidth = (stack.width - 16) / 5, cellHeight = stack.height / 3;
    const auto cell = [&](int slice) {
        return wxRect(stack.x + (slice - 1) % 5 * cellWidth, stack.y + (slice - 1) / 5 * cellHeight,
                      cellWidth, cellHeight);
    };
    // The lateral localizer's two frames side by side, the right joint's first.
    const wxRect lateral = LayoutView(opened.lit.areas, 0.67, 0.5, 0.33, 0.5);
    const wxRect lateralRight(lateral.x, lateral.y, lateral.width / 2, lateral.height);
    const wxRect lateralLeft(lateral.x + lateral.width / 2, lateral.y, lateral.width / 2, lateral.height);
    const auto someTeeth = [&](const wxImage& shot, int first) {
        for (int slice = first; slice < first + 7; ++slice)
            if (TeethSide(shot, cell(slice)) != 0)
                return true;
        return false;
    };
    WaitForPicture(frame, [&](const wxImage& shot) {
        return ViewerTest::TabDrawnSelected(shot, notebook, 4) && someTeeth(shot, 1) && someTeeth(shot, 8) &&
               TeethSide(shot, lateralRight) != 0 && TeethSide(shot, lateralLeft) != 0;
    });
    const wxImage reviewed = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(reviewed, "viewer-tmj-sides-reviewed");
    // Each joint's slices that show the teeth, on a picture of the slices: how many face as the tab
    // showed that joint, and how many the other way.
    struct Faced {
        int asTheTab = 0, otherwise = 0;
    };
    const auto faced = [&](const std::function<int(int)>& teethOfSlice, int first) {
        Faced counted;
        for (int slice = first; slice < first + 7; ++slice) {
            const int teeth = teethOfSlice(slice);
            const int joint = slice <= 7 ? left : right;
            counted.asTheTab += teeth == joint ? 1 : 0;
            counted.otherwise += teeth == -joint ? 1 : 0;
        }
        return counted;
    };
    for (const int first : {1, 8}) {
        const Faced shown = faced([&](int slice) { return TeethSide(reviewed, cell(slice)); }, first);
        EXPECT_GT(shown.asTheTab, 0) << "the Review shows no slice " << first << " to " << first + 6
                                     << " as the tab";
        EXPECT_EQ(shown.otherwise, 0) << "the Review shows slices " << first << " to " << first + 6
                                      << " the other way round from the tab";
    }
    EXPECT_EQ(TeethSide(reviewed, lateralRight), right)
        << "the Review shows the lateral localizer's right frame the other way round";
    EXPECT_EQ(TeethSide(reviewed, lateralLeft), left)
        << "the Review shows the lateral localizer's left frame the other way round";

    // The paper, a sheet a joint: each slice's number over its picture's top left corner, its picture as
    // wide as the numbers lie apart; each sheet's lateral localizer the frame of its slices' joint,
    // lettered by the side it is seen from.
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    constexpr int Dpi = 100;
    const std::string pdf = printed + "/output.pdf";
    ASSERT_FALSE(ViewerTest::PrintTheReview(frame, side, printed, "viewer-tmj-sides-print").empty()) << "nothing printed";
    std::map<int, int> printedTeeth;
    for (const int page : {1, 2}) {
        SCOPED_TRACE("sheet " + std::to_string(page));
        const wxImage sheet =
            ViewerTest::PrintedPage(pdf, page, Dpi, printed, "viewer-tmj-sides-print-page-" + std::to_string(page));
        ASSERT_TRUE(sheet.IsOk());
        const std::map<int, wxPoint> numbers = PrintedSliceNumbers(pdf, page, Dpi);
        ASSERT_GE(numbers.size(), 2u) << "no slices numbered on the sheet";
        const int pitch = std::next(numbers.begin())->second.x - numbers.begin()->second.x;
        ASSERT_GT(pitch, 20);
        for (const auto& [slice, at] : numbers)
            printedTeeth[slice] = TeethSide(sheet, wxRect(at.x, at.y, pitch, pitch));
        const wxRect localizer = PrintedLateralLocalizer(pdf, Dpi, page);
        ASSERT_FALSE(localizer.IsEmpty()) << "no lateral localizer printed";
        EXPECT_EQ(PrintedASide(pdf, sheet, localizer, Dpi, page), numbers.begin()->first <= 7 ? left : right)
            << "the paper prints the lateral localizer the other way round, or another joint's";
    }
    const auto onPaper = [&](int slice) {
        const auto at = printedTeeth.find(slice);
        return at == printedTeeth.end() ? 0 : at->second;
    };
    for (const int first : {1, 8}) {
        const Faced paper = faced(onPaper, first);
        EXPECT_GT(paper.asTheTab, 0) << "the paper prints no slice " << first << " to " << first + 6
                                     << " as the tab";
        EXPECT_EQ(paper.otherwise, 0) << "the paper prints slices " << first << " to " << first + 6
                                      << " the other way round from the tab";
    }

    // The gallery's thumbnails, 134 pixels apart over the status bar: the series' first (its first frame,
    // the left joint's first slice), the lateral localizer's third. The wheel over a thumbnail steps its
    // frames: seven steps show the series' eighth frame, the right joint's first slice.
    ViewerTest::ClickTheGalleryArrow(frame, notebook);
    const auto thumbnail = [&frame](int place) {
        return wxRect(3 + 134 * place, frame.height - 165, 122, 135);
    };
    const wxImage gallery = WaitForPicture(frame, [&](const wxImage& shot) {
        return ThumbnailTeethSide(shot, thumbnail(0)) != 0 && ThumbnailTeethSide(shot, thumbnail(2)) != 0;
    });
    OrvaneTest::SaveScreenshot(gallery, "viewer-tmj-sides-gallery");
    EXPECT_EQ(ThumbnailTeethSide(gallery, thumbnail(0)), left)
        << "the thumbnail shows the left joint the other way round";
    EXPECT_EQ(ThumbnailTeethSide(gallery, thumbnail(2)), right)
        << "the thumbnail shows the lateral localizer the other way round";
    const wxRect series = thumbnail(0);
    PointerTo(frame, wxPoint(series.x + series.width / 2, series.y + series.height / 2));
    wxImage before = ViewerTest::Settled(frame);
    for (int step = 1; step <= 7; ++step) {
        XDoTool({"click", "4"});
        before = WaitForPicture(
            frame, [&](const wxImage& shot) { return MeanDifference(before, shot, series) > 0.2; });
    }
    const wxImage stepped = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(stepped, "viewer-tmj-sides-gallery-stepped");
    EXPECT_EQ(ThumbnailTeethSide(stepped, series), right)
        << "the thumbnail shows the right joint the other way round";
    CloseAndExpectStatusZero(frame, opened.lit.geometry);
}

namespace {

// Where a length measure lies on a joint's picture: its line's row in parts of the head's height (-1
// without one), and the head's box.
struct MeasurePlace {
    double row = -1.0;
    wxRect head;
};

MeasurePlace MeasureOn(const wxImage& picture, const wxRect& area) {
    MeasurePlace place;
    place.row = ViewerTest::MeasureDownTheHead(picture, area, place.head);
    return place;
}

// The measure's green on the head's rows about that part of its height (a tenth of the height each way).
int GreenAbout(const wxImage& picture, const MeasurePlace& place, double row) {
    const wxRect& head = place.head;
    const int middle = head.y + static_cast<int>(row * head.height), reach = head.height / 10;
    return ViewerTest::MeasureGreenPixels(picture, wxRect(head.x, middle - reach, head.width, 2 * reach));
}

} // namespace

// Both TMJ sides sliced by the slicing dialog with a length measured on each joint's lateral view (the
// views across the segments: the right joint's high on the head, the left joint's low), reviewed and
// printed. The series' lateral localizer holds the two joints' middle lateral slices, a frame a side: on
// the Review it shows both frames side by side, each as the tab showed its joint (its teeth on the same
// side) with the measure drawn on that joint alone, at its place; on the paper each joint's slices print
// on a sheet of their own, under the localizer's frame of their side with its measure. The Review had
// shown the first frame alone with the measures of both, the left joint's on the right joint's picture,
// and the paper had printed the slices of both joints under that frame. The gallery's thumbnail of the
// localizer steps from the one frame to the other as the wheel turns over it.
TEST_F(ProgramTmjSlicing, EachJointsSlicesAreReviewedAndPrintedWithTheLateralLocalizerOfTheirSideAndItsMeasure) {
    if (!OrvaneTest::HaveTool("pdftoppm") || !OrvaneTest::HaveTool("pdftotext"))
        GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    std::vector<NamedView> views;
    const Opened opened = OpenTheSlicingDialogToPrint(
        printed, "viewer-tmj-own-localizer", [&views](const Opened& tab, const wxPoint& side) {
            views = SegmentSliceViews(tab.lit.areas);
            ViewerTest::MeasureAcrossTheView(tab.lit.frame, side, views[1].view, 0.3);
            ViewerTest::MeasureAcrossTheView(tab.lit.frame, side, views[3].view, 0.7);
        });
    const wxRect& frame = opened.lit.frame;
    ASSERT_FALSE(opened.dialog.IsEmpty());
    ASSERT_EQ(views.size(), 4u);
    const wxRect notebook = opened.lit.geometry.SizerRect();
    // Each joint as the tab shows it across its segment: its teeth's side and its measure's place.
    struct Joint {
        const char* name;
        int teeth;
        double measure;
    };
    const std::vector<Joint> joints = {{"right", TeethSide(opened.tab, views[1].view), MeasureOn(opened.tab, views[1].view).row},
                                       {"left", TeethSide(opened.tab, views[3].view), MeasureOn(opened.tab, views[3].view).row}};
    ASSERT_NE(joints[0].teeth, 0) << "no teeth told on the right joint's view on the tab";
    ASSERT_EQ(joints[1].teeth, -joints[0].teeth) << "the tab shows the two joints the same way round";
    ASSERT_GT(joints[0].measure, 0.15) << "the right joint's measure on the tab";
    ASSERT_GT(joints[1].measure - joints[0].measure, 0.25) << "the left joint's measure lower on its head";
    // The joint whose picture faces so, else none.
    const auto jointFacing = [&joints](int teeth) -> const Joint* {
        for (const Joint& joint : joints)
            if (teeth != 0 && joint.teeth == teeth)
                return &joint;
        return nullptr;
    };
    // The picture of a joint shows the joint's own measure at its place, and none of the other's.
    const auto expectTheJointsOwnMeasure = [&](const wxImage& picture, const wxRect& area, const Joint& joint,
                                               const std::string& where) {
        const MeasurePlace place = MeasureOn(picture, area);
        EXPECT_NEAR(place.row, joint.measure, 0.08) << where << ": the " << joint.name << " joint's measure";
        const Joint& other = &joint == &joints[0] ? joints[1] : joints[0];
        if (!place.head.IsEmpty()) {
            EXPECT_EQ(GreenAbout(picture, place, other.measure), 0)
                << where << ": the " << other.name << " joint's measure over the " << joint.name << " joint";
        }
    };

    // The Review: the lateral localizer's two frames side by side in its view, the lower right one.
    ViewerTest::ReviewFromTheSlicingDialog(frame, notebook, opened.dialog);
    const wxRect lateral = LayoutView(opened.lit.areas, 0.67, 0.5, 0.33, 0.5);
    const std::vector<wxRect> cells = {wxRect(lateral.x, lateral.y, lateral.width / 2, lateral.height),
                                       wxRect(lateral.x + lateral.width / 2, lateral.y, lateral.width / 2, lateral.height)};
    WaitForPicture(frame, [&](const wxImage& shot) {
        return ViewerTest::TabDrawnSelected(shot, notebook, 4) && TeethSide(shot, cells[0]) != 0 &&
               TeethSide(shot, cells[1]) != 0;
    });
    const wxImage reviewed = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(reviewed, "viewer-tmj-own-localizer-reviewed");
    std::set<const Joint*> shown;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Joint* joint = jointFacing(TeethSide(reviewed, cells[i]));
        ASSERT_NE(joint, nullptr) << "the lateral localizer's frame " << i + 1 << " faces as no joint on the tab";
        shown.insert(joint);
        expectTheJointsOwnMeasure(reviewed, cells[i], *joint, "the Review's frame " + std::to_string(i + 1));
    }
    EXPECT_EQ(shown.size(), 2u) << "the Review's lateral localizer shows one joint twice";

    // The paper: a sheet for each joint's seven slices, its lateral localizer the frame of that joint.
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    const std::string info = ViewerTest::PrintTheReview(frame, side, printed, "viewer-tmj-own-localizer-print");
    ASSERT_FALSE(info.empty()) << "nothing printed";
    int pages = 0;
    ASSERT_EQ(std::sscanf(info.substr(info.find("Pages:")).c_str(), "Pages: %d", &pages), 1) << info;
    EXPECT_EQ(pages, 2) << "a sheet a joint";
    const std::string pdf = printed + "/output.pdf";
    constexpr int Dpi = 100;
    std::multiset<int> numbers;
    std::set<const Joint*> printedJoints;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE("sheet " + std::to_string(page));
        const wxImage sheet =
            ViewerTest::PrintedPage(pdf, page, Dpi, printed, "viewer-tmj-own-localizer-page-" + std::to_string(page));
        ASSERT_TRUE(sheet.IsOk());
        // The slices of the sheet: each number over its picture's top left corner, the pictures as wide
        // as the numbers lie apart.
        const std::map<int, wxPoint> placed = PrintedSliceNumbers(pdf, page, Dpi);
        ASSERT_GE(placed.size(), 2u) << "no slices on the sheet";
        const int pitch = std::next(placed.begin())->second.x - placed.begin()->second.x;
        ASSERT_GT(pitch, 20);
        std::map<const Joint*, int> facing;
        for (const auto& [number, at] : placed) {
            numbers.insert(number);
            if (const Joint* joint = jointFacing(TeethSide(sheet, wxRect(at.x, at.y, pitch, pitch))))
                ++facing[joint];
        }
        ASSERT_EQ(facing.size(), 1u) << "the sheet holds the slices of both joints, or of none that shows its teeth";
        const Joint& joint = *facing.begin()->first;
        printedJoints.insert(&joint);
        // The printed localizer's joint by the side its letter "A" names, that of the teeth (the ruler
        // beside its picture widens the picture's box on paper, and a joint's teeth lie near its middle).
        const wxRect localizer = PrintedLateralLocalizer(pdf, Dpi, page);
        ASSERT_FALSE(localizer.IsEmpty()) << "no lateral localizer printed";
        EXPECT_EQ(jointFacing(PrintedASide(pdf, sheet, localizer, Dpi, page)), &joint)
            << "the " << joint.name << " joint's slices printed under another joint's lateral localizer";
        expectTheJointsOwnMeasure(sheet, localizer, joint, "the printed lateral localizer");
    }
    EXPECT_EQ(printedJoints.size(), 2u) << "the sheets print one joint's slices twice";
    for (int slice = 1; slice <= 14; ++slice)
        EXPECT_EQ(numbers.count(slice), 1u) << "slice " << slice << " on the sheets";

    // The gallery's thumbnails, 134 pixels apart over the status bar, the lateral localizer's third: one
    // joint, then the other at a turn of the wheel over it.
    const wxRect thumbnail(3 + 134 * 2, frame.height - 165, 122, 135);
    const wxImage closed = ViewerTest::Settled(frame);
    ViewerTest::ClickTheGalleryArrow(frame, notebook);
    WaitForPicture(frame, [&](const wxImage& shot) {
        return MeanDifference(closed, shot, thumbnail) > 5.0 && ThumbnailTeethSide(shot, thumbnail) != 0;
    });
    const wxImage gallery = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(gallery, "viewer-tmj-own-localizer-gallery");
    const int first = ThumbnailTeethSide(gallery, thumbnail);
    EXPECT_NE(jointFacing(first), nullptr) << "the localizer's thumbnail faces as no joint on the tab";
    PointerTo(frame, wxPoint(thumbnail.x + thumbnail.width / 2, thumbnail.y + thumbnail.height / 2));
    const wxImage before = ViewerTest::Settled(frame);
    XDoTool({"click", "4"});
    WaitForPicture(frame, [&](const wxImage& shot) { return MeanDifference(before, shot, thumbnail) > 0.2; });
    const wxImage stepped = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(stepped, "viewer-tmj-own-localizer-gallery-stepped");
    EXPECT_EQ(ThumbnailTeethSide(stepped, thumbnail), -first) << "the thumbnail's other frame shows the same joint";
    CloseAndExpectStatusZero(frame, opened.lit.geometry);
}

// Both TMJ sides sliced and printed by the slicing dialog's "Print", then the series reviewed at once
// from its thumbnail in the gallery: every pane of the Review shows its pictures, the slices, the axial
// localizer and each frame of the lateral localizer, the first time as once drawn again. The lateral
// localizer's pane had kept a cell of its own black, a place of the series' frames that held no image,
// the frame it showed beside it.
TEST_F(ProgramTmjSlicing, TheFirstReviewOfASeriesTheSlicingDialogPrintedShowsEveryPane) {
    if (!OrvaneTest::HaveTool("pdfinfo"))
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    const std::string printed = ReadyThePrintApplication();
    const Opened opened = OpenTheSlicingDialogToPrint(printed, "viewer-tmj-printed-review");
    const wxRect& frame = opened.lit.frame;
    const wxRect& dialog = opened.dialog;
    ASSERT_FALSE(dialog.IsEmpty());
    const wxRect notebook = opened.lit.geometry.SizerRect();
    ViewerTest::Settled(frame);
    // "Print", the middle one of the three buttons centred under the dialog.
    ClickAt(dialog.GetPosition() + wxPoint(dialog.width / 2 + 3, dialog.height - 20));
    ASSERT_FALSE(ViewerTest::PrintIntoTheFile(printed, "viewer-tmj-printed-review-print").empty()) << "nothing printed";

    // The series' thumbnail, the first over the status bar, reviewed; the Review's views above the open
    // gallery: the slices at the left, the axial localizer at the upper right, the lateral localizer's
    // two frames side by side under it.
    ViewerTest::ClickTheGalleryArrow(frame, notebook);
    const wxRect thumbnail(3, frame.height - 165, 122, 135);
    WaitForPicture(frame, [&](const wxImage& shot) { return ThumbnailTeethSide(shot, thumbnail) != 0; });
    ASSERT_TRUE(ViewerTest::ReviewTheThumbnail(frame, notebook, thumbnail)) << "the double click opened no review";
    const wxRect review = ViewerTest::ReviewArea(opened.lit.areas, wxRect(0, frame.height - 180, 140, 160));
    const int column = review.width * 2 / 3, half = review.height / 2;
    const wxRect lateral(review.x + column, review.y + half, review.width - column, review.height - half);
    const std::vector<NamedView> panes = {
        {wxRect(review.x, review.y, column - 20, review.height), "slices"},
        {wxRect(review.x + column, review.y, review.width - column, half), "axial localizer"},
        {wxRect(lateral.x, lateral.y, lateral.width / 2, lateral.height), "lateral localizer's first frame"},
        {wxRect(lateral.x + lateral.width / 2, lateral.y, lateral.width / 2, lateral.height),
         "lateral localizer's second frame"}};
    const auto drawn = [&panes](const wxImage& shot, const NamedView& pane) {
        return !ViewerTest::HeadBox(shot, pane.view).IsEmpty();
    };
    WaitForPicture(frame, [&](const wxImage& shot) {
        return std::all_of(panes.begin(), panes.end(), [&](const NamedView& pane) { return drawn(shot, pane); });
    });
    const wxImage shown = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(shown, "viewer-tmj-printed-review");
    for (const NamedView& pane : panes)
        EXPECT_TRUE(drawn(shown, pane)) << "the Review's " << pane.name << " shows no picture";
    CloseAndExpectStatusZero(frame, opened.lit.geometry);
}
