// What a clinician draws in the real program's views on the test's own X server, driven with xdotool: a
// measured length is drawn, stored with the analysis and drawn again once reopened, and its label
// dragged by its text stays where it is dropped; a nerve canal's control point follows the pointer; a
// note's text shows beside its number, away from its arrow.
#include "PhantomVolume.h"

#include "GuiTest.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using ViewerTest::CanalOrangePixels;
using ViewerTest::CanalTool;
using ViewerTest::ChooseTool;
using ViewerTest::ClickAt;
using ViewerTest::ClickUntilGone;
using ViewerTest::DragIn;
using ViewerTest::FindWindow;
using ViewerTest::GreyPicture;
using ViewerTest::HeadWidthInVoxels;
using ViewerTest::LengthAcross;
using ViewerTest::LengthMeasureTool;
using ViewerTest::LitPhantom;
using ViewerTest::MeasureAcrossTheHead;
using ViewerTest::NoteTool;
using ViewerTest::NoteYellow;
using ViewerTest::NoteYellowPixels;
using ViewerTest::PointerAway;
using ViewerTest::Program;
using ViewerTest::ReviewTheFirstSnapshot;
using ViewerTest::SelectionTool;
using ViewerTest::ShowsToolPressed;
using ViewerTest::TakeSnapshot;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

namespace {

// The points of the measures (or the canals) in an analysis document, each object with its visibility
// flag.
struct StoredMeasure {
    bool visible = false;
    std::vector<wxRealPoint> points;
};

std::vector<StoredMeasure> StoredObjects(const std::string& document, const std::string& element = "Measure") {
    std::vector<StoredMeasure> objects;
    const std::string open = "<" + element + " ", close = "</" + element + ">";
    std::size_t at = 0;
    while ((at = document.find(open, at)) != std::string::npos) {
        const std::size_t end = document.find(close, at);
        const std::string text = document.substr(at, end == std::string::npos ? std::string::npos : end - at);
        StoredMeasure object;
        object.visible = text.find("visibility=\"1\"") != std::string::npos;
        std::size_t point = 0;
        while ((point = text.find("<Point x=\"", point)) != std::string::npos) {
            double x = 0.0, y = 0.0;
            if (std::sscanf(text.c_str() + point, "<Point x=\"%lf\" y=\"%lf\"", &x, &y) == 2)
                object.points.emplace_back(x, y);
            ++point;
        }
        objects.push_back(object);
        at = end == std::string::npos ? document.size() : end;
    }
    return objects;
}

} // namespace

// A length measured with xdotool across the axial view of a 128^3 phantom of 0.2 mm voxels: it is
// drawn where it was clicked, it measures what the head's known width gives for the pixels clicked,
// it is in the analysis (a well-formed document) once the program is closed, and it is drawn again when
// the volume is opened again.
TEST_F(Program, AMeasuredLengthIsDrawnStoredWithTheAnalysisAndShownAgainWhenTheVolumeIsReopened) {
    constexpr int Side = 128;
    const AxialStart start = StartOnTheAxialView("viewer-measure-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect& axial = start.axial;
    const GreyPicture& head = start.head;
    ASSERT_GT(head.middleMean, 0.0) << "no axial view";
    EXPECT_EQ(ViewerTest::MeasureGreenPixels(lit.shot, axial), 0) << "a measure before one was drawn";

    // The tool chosen (the button drawn pressed once the views took the creation mode), then the length
    // across the middle half of the head, along the view's middle row.
    const LengthAcross clicked = MeasureAcrossTheHead(frame, start.side, axial, head.box);
    const auto drawn = [&clicked](const wxImage& shot) { return clicked.DrawnIn(shot); };
    const wxImage measured = WaitForPicture(frame, drawn);
    OrvaneTest::SaveScreenshot(measured, "viewer-measure-drawn");
    EXPECT_TRUE(drawn(measured)) << "the measure is not drawn where it was clicked";
    CloseAndExpectStatusZero(frame, lit.geometry);

    // The analysis of the volume holds the measure, shown, as long as the pixels clicked across the
    // head make in voxels of 0.2 mm (its points are in voxels).
    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    const std::vector<StoredMeasure> measures = StoredObjects(OrvaneTest::ReadFile(analysis));
    ASSERT_EQ(measures.size(), 1u) << "the measure is not in the analysis";
    ASSERT_EQ(measures.front().points.size(), 2u);
    EXPECT_TRUE(measures.front().visible) << "the measure is stored hidden";
    const wxRealPoint stored = measures.front().points[1] - measures.front().points[0];
    const double length = std::hypot(stored.x, stored.y) * PhantomVolume::VoxelSize;
    const PhantomVolume phantom(Side, Side, Side);
    const double pixelsPerVoxel = static_cast<double>(head.box.width) / HeadWidthInVoxels(phantom, Side);
    const double expected = (clicked.to - clicked.from) / pixelsPerVoxel * PhantomVolume::VoxelSize;
    EXPECT_NEAR(length, expected, 0.03 * expected) << "mm between the stored points";

    // The same volume opened again: the measure is drawn where it was.
    const wxRect again = StartAgainAndWaitForFrame(m_Phantom);
    ASSERT_FALSE(again.IsEmpty());
    const LitPhantom reopened = LightUp(again, "viewer-measure-reopened");
    ASSERT_FALSE(reopened.frame.IsEmpty());
    const wxImage shown = WaitForPicture(reopened.frame, drawn);
    OrvaneTest::SaveScreenshot(shown, "viewer-measure-reopened-drawn");
    EXPECT_TRUE(drawn(shown)) << "the reopened analysis does not show its measure";
    CloseAndExpectStatusZero(reopened.frame, reopened.geometry);
    EXPECT_EQ(StoredObjects(OrvaneTest::ReadFile(analysis)).size(), 1u) << "the measure is kept at the next close";
}

// A nerve canal traced with xdotool through three points of the axial view, then its middle control
// point dragged in the selection mode: the point's marker follows the pointer (it stayed where it was:
// the held marker hides while dragged, so nothing of the canal lay under the pointer and no step moved
// it), and the analysis written at the close holds the moved point.
TEST_F(Program, ADraggedControlPointOfANerveCanalFollowsThePointerAndIsStoredWhereItWasDropped) {
    constexpr int Side = 128;
    const AxialStart start = StartOnTheAxialView("viewer-canal-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect& axial = start.axial;
    const GreyPicture& head = start.head;
    ASSERT_GT(head.middleMean, 0.0) << "no axial view";

    // Three points across the head's lower half, the last one ending the canal by a double click.
    ChooseTool(frame, start.side, CanalTool);
    const int middle = axial.x + head.box.x + head.box.width / 2;
    const int row = axial.y + head.box.y + head.box.height * 3 / 5;
    const wxPoint points[] = {wxPoint(middle - head.box.width / 4, row), wxPoint(middle, row),
                              wxPoint(middle + head.box.width / 4, row)};
    ViewerTest::ClickThrough(frame, wxPoint(middle, axial.y + axial.height / 2), {points[0], points[1], points[2]}, 300,
                             ViewerTest::LastClick::Double);
    const auto dotAt = [](const wxPoint& at) { return wxRect(at.x - 3, at.y - 3, 7, 7); };
    const wxImage traced =
        WaitForPicture(frame, [&](const wxImage& shot) { return CanalOrangePixels(shot, dotAt(points[1])) > 20; });
    OrvaneTest::SaveScreenshot(traced, "viewer-canal-traced");
    ASSERT_GT(CanalOrangePixels(traced, dotAt(points[1])), 20) << "no marker on the canal's middle point";

    // The canal's end gives the selection mode back, in which its points are edited: dragged in small
    // steps well below the tube's outline, the middle point's marker lands there.
    const auto selecting = [&](const wxImage& shot) {
        return ShowsToolPressed(shot, frame, start.side, SelectionTool);
    };
    EXPECT_TRUE(selecting(WaitForPicture(frame, selecting))) << "no selection mode";
    const wxPoint dropped = points[1] + wxPoint(0, head.box.height / 6);
    ASSERT_EQ(CanalOrangePixels(traced, wxRect(dropped.x - 10, dropped.y - 10, 21, 21)), 0)
        << "the drop lies on the canal already";
    DragIn(frame, points[1], wxPoint(points[1].x, dropped.y), 20);
    // The marker near the drop: the last steps of a drag may reach the program as one.
    const wxRect nearDrop(dropped.x - 10, dropped.y - 10, 21, 21);
    const wxImage moved =
        WaitForPicture(frame, [&](const wxImage& shot) { return CanalOrangePixels(shot, nearDrop) > 20; });
    OrvaneTest::SaveScreenshot(moved, "viewer-canal-dragged");
    EXPECT_GT(CanalOrangePixels(moved, nearDrop), 20) << "the dragged point's marker is not where it was dropped";
    CloseAndExpectStatusZero(frame, lit.geometry);

    // The analysis holds the canal with its middle point moved by the pixels dragged, in voxels.
    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    const std::vector<StoredMeasure> stored = StoredObjects(OrvaneTest::ReadFile(analysis), "Canal");
    ASSERT_EQ(stored.size(), 1u) << "the canal is not in the analysis";
    const std::vector<wxRealPoint>& canal = stored.front().points;
    ASSERT_EQ(canal.size(), 3u);
    const PhantomVolume phantom(Side, Side, Side);
    const double pixelsPerVoxel = static_cast<double>(head.box.width) / HeadWidthInVoxels(phantom, Side);
    const double expected = (dropped.y - points[1].y) / pixelsPerVoxel;
    // The image's rows go down the screen: the axial view shows the front of the head, its first rows, on top.
    EXPECT_NEAR(canal[1].y - canal[0].y, expected, 0.15 * expected) << "voxels the middle point moved";
    EXPECT_NEAR(canal[1].x, (canal[0].x + canal[2].x) / 2, 1.5) << "the middle point moved sideways";
}

// A length measured across the axial view, then its label dragged by its text in the selection mode
// that the measure's end gives back: the label shows where it was dropped (it could be grabbed only on
// the one-pixel edges of its invisible box, so it stayed beside its point), and the analysis written at
// the close keeps its place.
TEST_F(Program, AMeasuresLabelDraggedByItsTextStaysWhereItIsDroppedAndIsStoredThere) {
    const AxialStart start = StartOnTheAxialView("viewer-label-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect& axial = start.axial;
    const GreyPicture& head = start.head;
    ASSERT_GT(head.middleMean, 0.0) << "no axial view";
    ChooseTool(frame, start.side, LengthMeasureTool);
    // From the middle of the head's width to its right quarter, along the view's middle row: the label
    // goes left of the first point.
    const int row = axial.y + axial.height / 2;
    const int from = axial.x + head.box.x + head.box.width / 2;
    const int to = axial.x + head.box.x + head.box.width * 3 / 4;
    ViewerTest::ClickThrough(frame, wxPoint(axial.x + axial.width / 2, row + 40), {wxPoint(from, row), wxPoint(to, row)});
    const wxRect beside(from - 90, row - 15, 85, 30);
    const wxImage measured =
        WaitForPicture(frame, [&](const wxImage& shot) { return ViewerTest::MeasureGreenPixels(shot, beside) > 15; });
    OrvaneTest::SaveScreenshot(measured, "viewer-label-measured");
    // The label's text: the box of the green pixels left of the first point.
    int left = beside.GetRight(), right = beside.x, top = beside.GetBottom(), bottom = beside.y;
    for (int y = beside.y; y <= beside.GetBottom(); ++y)
        for (int x = beside.x; x <= beside.GetRight(); ++x)
            // (The count leaves out the rectangle's last row and column.)
            if (ViewerTest::MeasureGreenPixels(measured, wxRect(x, y, 2, 2)) > 0)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    ASSERT_LT(left, right) << "no label beside the measure's first point";
    const wxPoint label((left + right) / 2, (top + bottom) / 2);
    const wxRect labelBox(left - 2, top - 2, right - left + 5, bottom - top + 5);

    // Dragged up by its text in small steps, then released.
    const wxPoint dropped = label - wxPoint(0, head.box.height / 5);
    DragIn(frame, label, dropped, 15);
    const auto moved = [&](const wxImage& shot) {
        return ViewerTest::MeasureGreenPixels(shot, wxRect(dropped - wxPoint(40, 15), wxSize(80, 30))) > 15 &&
               ViewerTest::MeasureGreenPixels(shot, labelBox) == 0;
    };
    const wxImage shown = WaitForPicture(frame, moved);
    OrvaneTest::SaveScreenshot(shown, "viewer-label-dragged");
    EXPECT_TRUE(moved(shown)) << "the label is not where it was dropped, or still beside its point";
    CloseAndExpectStatusZero(frame, lit.geometry);

    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    const std::string document = OrvaneTest::ReadFile(analysis);
    EXPECT_NE(document.find("<LabelPositioner "), std::string::npos) << "the label's place is not stored";
}

namespace {

// The caption box of a note whose caption point was clicked right of and above its arrow's: the box
// stands on that point, its top the first row of a long yellow run (no letter has a run that long), its
// bottom the last row whose run is as long from the same column (the caption point's dot lengthens it);
// empty when there is none.
wxRect NoteCaptionBox(const wxImage& shot, const wxPoint& caption) {
    // The longest run of each row, its first column and its length.
    std::vector<std::pair<int, int>> runs;
    const int firstRow = caption.y - 40;
    for (int y = firstRow; y <= caption.y + 4; ++y) {
        std::pair<int, int> longest(0, 0);
        for (int x = caption.x - 10, run = 0; x <= caption.x + 60; ++x) {
            run = NoteYellow(shot, x, y) ? run + 1 : 0;
            if (run > longest.second)
                longest = {x - run + 1, run};
        }
        runs.push_back(longest);
    }
    const auto top =
        std::find_if(runs.begin(), runs.end(), [](const std::pair<int, int>& run) { return run.second >= 12; });
    if (top == runs.end())
        return wxRect();
    auto bottom = top;
    for (auto row = top + 1; row != runs.end(); ++row)
        if (row->second >= top->second - 2 && std::abs(row->first - top->first) <= 4)
            bottom = row;
    if (bottom == top)
        return wxRect();
    const int y = firstRow + static_cast<int>(top - runs.begin());
    return wxRect(top->first, y, top->second, static_cast<int>(bottom - top) + 1);
}

// Where a note's text shows or must not against its caption box: beside it right and left, level with
// its number, and above it.
struct NoteSides {
    int right = 0, left = 0, above = 0;
};

NoteSides NoteTextAround(const wxImage& shot, const wxRect& box) {
    NoteSides sides;
    sides.right = NoteYellowPixels(shot, wxRect(box.GetRight() + 3, box.y + 2, 120, box.height - 6));
    sides.left = NoteYellowPixels(shot, wxRect(box.x - 123, box.y + 2, 120, box.height - 6));
    sides.above = NoteYellowPixels(shot, wxRect(box.x, box.y - 30, box.width + 120, 26));
    return sides;
}

} // namespace

// A note drawn on a reviewed snapshot with the Review tab's note tool (a click for its arrow's point, one
// above and right of it for its caption box), its text typed into the caption dialog that then opens
// and taken by OK: the text shows on the image right of the numbered box, level with the number, away
// from the arrow, and so it does in the review of the same snapshot once the volume is opened again (the
// image showed the number alone).
TEST_F(Program, ANotesTextShowsBesideItsNumberAwayFromItsArrowAndAgainOnceReopened) {
    const AxialStart start = StartOnTheAxialView("viewer-note-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const std::filesystem::path captures = Captures();
    ASSERT_FALSE(TakeSnapshot(frame, lit.areas.Quarter(0, 0), captures).empty()) << "no snapshot";
    const wxRect review = ReviewTheFirstSnapshot(lit);
    if (HasFailure())
        return;

    ChooseTool(frame, start.side, NoteTool);
    const wxPoint arrow(review.x + review.width / 2, review.y + review.height / 2);
    const wxPoint caption = arrow + wxPoint(80, -60);
    ViewerTest::ClickThrough(frame, arrow + wxPoint(0, 40), {arrow, caption});
    wxRect dialog = ViewerTest::WaitForWindow("^Annotation properties$");
    ASSERT_FALSE(dialog.IsEmpty()) << "no caption dialog once the note is placed";
    const wxImage placed = WaitForPicture(frame, [&caption](const wxImage& shot) {
        return !NoteCaptionBox(shot, caption).IsEmpty();
    });
    OrvaneTest::SaveScreenshot(placed, "viewer-note-placed");
    const wxRect box = NoteCaptionBox(placed, caption);
    ASSERT_FALSE(box.IsEmpty()) << "no caption box drawn";
    EXPECT_EQ(NoteTextAround(placed, box).right, 0) << "a text beside the box before one is given";

    // The text field, the text typed, then OK, the second of the two buttons under it.
    ClickAt(dialog, wxPoint(dialog.width / 2, 100));
    XDoTool({"type", "--delay", "50", "Mesial root"});
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(dialog), "viewer-note-dialog");
    ClickUntilGone("^Annotation properties$", dialog, wxPoint(dialog.width / 2 + 39, dialog.height - 21));
    PointerAway(frame);
    const auto texted = [&box](const wxImage& shot) { return NoteTextAround(shot, box).right > 40; };
    const wxImage shown = WaitForPicture(frame, texted);
    OrvaneTest::SaveScreenshot(shown, "viewer-note-text");
    EXPECT_FALSE(FindWindow("^Annotation properties$", dialog)) << "the caption dialog stays after OK";
    const NoteSides sides = NoteTextAround(shown, box);
    EXPECT_GT(sides.right, 40) << "no text right of the caption box";
    EXPECT_EQ(sides.left, 0) << "a text on the arrow's side of the box";
    EXPECT_EQ(sides.above, 0) << "the text is not level with the number";
    CloseAndExpectStatusZero(frame, lit.geometry);

    const LitPhantom again = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-note-reopened");
    ASSERT_FALSE(again.frame.IsEmpty());
    ReviewTheFirstSnapshot(again);
    const wxImage reopened = WaitForPicture(again.frame, texted);
    OrvaneTest::SaveScreenshot(reopened, "viewer-note-reopened-text");
    EXPECT_TRUE(texted(reopened)) << "the reopened review shows the note without its text";
    EXPECT_EQ(NoteTextAround(reopened, box).left, 0) << "a text on the arrow's side of the box once reopened";
    CloseAndExpectStatusZero(again.frame, again.geometry);
}
