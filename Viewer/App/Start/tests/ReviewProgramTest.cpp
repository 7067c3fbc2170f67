// The real program's Review tab on the test's own X server, driven with xdotool: it opens on the slices the
// slicing dialog made, shows a snapshot at the first double click on its thumbnail and no longer once
// the gallery erased it, the other tabs keep their slices while it shows a picture, and what is dragged on
// it is stored at another tab and at the close.
#include "GuiTest.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using ViewerTest::ChooseTool;
using ViewerTest::ClickAt;
using ViewerTest::ClickTheGalleryArrow;
using ViewerTest::ClickUntilGone;
using ViewerTest::CurvedSlicingViews;
using ViewerTest::CurvedStart;
using ViewerTest::DoubleClickAt;
using ViewerTest::Ended;
using ViewerTest::ExpectTheScrolledFourViewsAxialSliceStored;
using ViewerTest::FindMeasureOnHead;
using ViewerTest::GreyPicture;
using ViewerTest::LengthMeasureTool;
using ViewerTest::LitPhantom;
using ViewerTest::PointerAway;
using ViewerTest::PointerTo;
using ViewerTest::Program;
using ViewerTest::ReviewArea;
using ViewerTest::ReviewTheFirstSnapshot;
using ViewerTest::ReviewTheThumbnail;
using ViewerTest::ShowsACut;
using ViewerTest::TakeSnapshot;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

// In the advanced mode, an arch drawn on the Curved Slicing tab, then the slices made by the slicing
// tool's dialog and its "Review" button: the review tab opens on the new cross sections, and the program
// goes on (the dialog stored them and nothing showed them; opening the review then ended the program
// with an error of the X server, a context being made current again on a gone window). The series'
// axial localizer places the cross-sections on the arch they were cut across.
TEST_F(Program, TheSlicingDialogsReviewOpensTheNewSlicesInTheReviewTab) {
    Put(true, "Tessaly/Application/Easy Mode", "0");
    const CurvedStart start = StartOnTheCurvedSlicingTab("viewer-slicing-review-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    ASSERT_TRUE(ReviewTheSlicesOfADrawnArch(start, "viewer-slicing-review"));

    // The review tab (the fifth) drawn as the selected one, its view showing the slices.
    const wxRect canvas = lit.areas.canvas;
    const auto reviewed = [&notebook, &canvas](const wxImage& shot) {
        return ViewerTest::TabDrawnSelected(shot, notebook, 4) && ShowsACut(shot, canvas);
    };
    const wxImage shown = WaitForPicture(frame, reviewed);
    OrvaneTest::SaveScreenshot(shown, "viewer-slicing-review-shown");
    EXPECT_TRUE(reviewed(shown)) << "the review tab does not show the new slices";
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);

    // The axial localizer places the cross-sections where they cut the arch: its curved grid's points,
    // in its pixels (rows counted up from its bottom: the voxel (x, y) of the 128 rows is the pixel
    // (x, 128 - y)), lie along the arch the analysis keeps, in front of the head's middle.
    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    const std::string stored = OrvaneTest::ReadFile(analysis);
    const auto points = [](const std::string& text, std::size_t from, std::size_t to) {
        std::vector<wxRealPoint> found;
        for (std::size_t at = text.find("<Point ", from); at < to; at = text.find("<Point ", at + 1)) {
            const std::string point = text.substr(at, text.find('>', at) - at);
            found.emplace_back(std::atof(point.c_str() + point.find(" x=\"") + 4),
                               std::atof(point.c_str() + point.find(" y=\"") + 4));
        }
        return found;
    };
    const std::size_t surface = stored.find("<CurveSurface ");
    ASSERT_NE(surface, std::string::npos) << "no arch in the analysis";
    const std::vector<wxRealPoint> arch = points(stored, surface, stored.find("</CurveSurface>", surface));
    ASSERT_GE(arch.size(), 3u);
    std::vector<wxRealPoint> placed;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Captures(), error)) {
        const std::string overlays = OrvaneTest::ReadFile(entry.path().string());
        const std::size_t grid = overlays.find("type=\"gridcurved\"");
        if (entry.path().extension() == ".xml" && grid != std::string::npos)
            placed = points(overlays, grid, overlays.find("</GraphicObject>", grid));
    }
    ASSERT_GE(placed.size(), 3u) << "no cross-sections placed on the axial localizer";
    const auto toArch = [&arch](const wxRealPoint& p) {
        double nearest = 1e9;
        for (std::size_t i = 0; i + 1 < arch.size(); ++i) {
            const wxRealPoint a = arch[i], d = arch[i + 1] - arch[i];
            const double t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y), 0.0, 1.0);
            nearest = std::min(nearest, std::hypot(p.x - a.x - t * d.x, p.y - a.y - t * d.y));
        }
        return nearest;
    };
    for (const wxRealPoint& pixel : placed) {
        const wxRealPoint voxel(pixel.x, 128.0 - pixel.y);
        // The arch is drawn through its points, bending between them.
        EXPECT_LT(toArch(voxel), 6.0) << "a cross-section placed at the voxel (" << voxel.x << ", " << voxel.y
                                      << "), away from the arch";
        EXPECT_LT(voxel.y, 64.0) << "a cross-section placed behind the head's middle";
    }
}

namespace {

// The axial position the analysis keeps for the layout of that type ("LYT_PANORAMIC"...); -1 without.
int StoredAxialPosition(const std::string& analysis, const std::string& layoutType) {
    const std::size_t layout = analysis.find("<LayoutType type=\"" + layoutType + "\"/>");
    if (layout == std::string::npos)
        return -1;
    const std::size_t end = analysis.find("</VisuLayout>", layout);
    const std::size_t axialAt = analysis.find("<AxialPosition pos=\"", layout);
    if (axialAt == std::string::npos || axialAt > end)
        return -1;
    return std::atoi(analysis.c_str() + axialAt + std::strlen("<AxialPosition pos=\""));
}

} // namespace

// The 4 Views tab's and the Curved Slicing tab's axial views scrolled off their middle slices, then a
// snapshot shown on the Review tab by a double click on its thumbnail: each tab taken again shows the
// slice it showed before, and the analysis written at the close keeps both. The shared canvas, moved
// into a tab while it still held the review's layout, had stored the review's split as that tab's
// layout: the tab came back on the volume's first slice (0.0 mm), which the analysis kept.
TEST_F(Program, TheOtherTabsKeepTheirSlicesWhenAPictureIsShownOnTheReview) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-review-keeps-four-views");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    // The views over the open gallery, whose thumbnails lie in the rectangle.
    const wxRect thumbnail(0, frame.height - 180, 140, 160);
    ViewAreas overTheGallery = lit.areas;
    overTheGallery.canvas.height = thumbnail.y - 40 - overTheGallery.canvas.y;
    const wxRect fourViewsAxial = ViewAreas::View(overTheGallery.Quarter(0, 0));
    const wxRect curvedAxial = CurvedSlicingViews(overTheGallery).axial;
    const auto meanOf = [](const wxImage& shot, const wxRect& view) {
        return ViewerTest::ShownSlice(shot.GetSubImage(view)).middleMean;
    };
    const auto scroll = [&](const wxRect& view, int steps) {
        PointerTo(frame, wxPoint(view.x + view.width / 2, view.y + view.height / 2));
        XDoTool({"click", "--repeat", std::to_string(steps), "--delay", "30", "5"});
        PointerAway(frame);
        return GrabSettled(frame, notebook);
    };
    // The gallery opened first by its bar's arrow under the side bar, as the views keep their size from
    // then on.
    ClickTheGalleryArrow(frame, notebook);
    const double fourViewsBefore = meanOf(scroll(fourViewsAxial, 43), fourViewsAxial);
    ASSERT_GT(fourViewsBefore, 0.0) << "no axial view on the 4 Views tab";
    ClickTab(frame, notebook, 1);
    const wxImage curvedOpened = GrabSettled(frame, notebook);
    const wxImage curvedScrolled = scroll(curvedAxial, 20);
    OrvaneTest::SaveScreenshot(curvedScrolled, "viewer-review-keeps-curved-scrolled");
    const double curvedBefore = meanOf(curvedScrolled, curvedAxial);
    ASSERT_GT(curvedBefore, 0.0) << "no axial view on the Curved Slicing tab";
    ASSERT_GT(std::abs(curvedBefore - meanOf(curvedOpened, curvedAxial)), 3.0) << "the scroll changed no slice";

    ClickTab(frame, notebook, 0);
    GrabSettled(frame, notebook);
    const std::filesystem::path captures = Captures();
    ASSERT_FALSE(TakeSnapshot(frame, lit.areas.Quarter(0, 0), captures).empty()) << "no snapshot under " << captures;
    const wxImage gallery = WaitForPicture(frame, [&thumbnail](const wxImage& shot) {
        return FindMeasureOnHead(shot, thumbnail).skull.height > 30;
    });
    const wxRect head = FindMeasureOnHead(gallery, thumbnail).skull;
    ASSERT_GT(head.height, 30) << "no thumbnail in the gallery";

    const struct {
        int tab;
        const char* name;
        wxRect view;
        double before;
    } tabs[] = {{0, "four-views", fourViewsAxial, fourViewsBefore}, {1, "curved", curvedAxial, curvedBefore}};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.name);
        ASSERT_TRUE(ReviewTheThumbnail(frame, notebook, head)) << "the double click opened no review";
        OrvaneTest::SaveScreenshot(GrabSettled(frame, notebook), std::string("viewer-review-keeps-reviewed-") + tab.name);
        ClickTab(frame, notebook, tab.tab);
        const wxImage back = GrabSettled(frame, notebook);
        OrvaneTest::SaveScreenshot(back, std::string("viewer-review-keeps-back-on-") + tab.name);
        const double after = meanOf(back, tab.view);
        EXPECT_LE(std::abs(after - tab.before), 3.0 + 0.03 * tab.before)
            << "the axial view's mean grey " << after << " after the review, " << tab.before << " before";
    }
    CloseAndExpectStatusZero(frame, lit.geometry);

    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    const std::string document = OrvaneTest::ReadFile(analysis);
    ExpectTheScrolledFourViewsAxialSliceStored(document);
    const int curved = StoredAxialPosition(document, "LYT_PANORAMIC");
    EXPECT_GT(curved, 0) << "the analysis keeps the Curved Slicing tab's first slice, or none";
    EXPECT_LT(curved, 60) << "the analysis keeps the Curved Slicing tab's middle slice, not the one scrolled to";
}

// A snapshot taken, the Review tab chosen while it is still empty (it invites to a double click), then the
// snapshot's thumbnail double-clicked: the review shows the picture at once. Its new view had stayed
// black, though the library had taken the picture, until another tab was chosen and the review again.
TEST_F(Program, TheFirstDoubleClickOnTheEmptyReviewTabShowsThePicture) {
    const AxialStart start = StartOnTheAxialView("viewer-empty-review-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const std::filesystem::path captures = Captures();
    ASSERT_FALSE(TakeSnapshot(frame, lit.areas.Quarter(0, 0), captures).empty()) << "no snapshot";
    ClickTab(frame, lit.geometry.SizerRect(), 4);
    const wxRect thumbnails(0, frame.height - 180, 140, 160);
    const wxRect review = ReviewArea(lit.areas, thumbnails);
    const wxImage empty = OrvaneTest::GrabScreen(frame);
    OrvaneTest::SaveScreenshot(empty, "viewer-empty-review-tab");
    ASSERT_LT(ViewerTest::ShownSlice(empty.GetSubImage(review)).box.height, 30) << "the review tab is not empty";
    // The gallery opened by its bar's arrow, the thumbnail's head double-clicked once.
    ClickTheGalleryArrow(frame, lit.geometry.SizerRect());
    const wxImage gallery = WaitForPicture(frame, [&thumbnails](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(thumbnails)).box.height > 30;
    });
    const ViewerTest::GreyPicture small = ViewerTest::ShownSlice(gallery.GetSubImage(thumbnails));
    ASSERT_GT(small.box.height, 30) << "no thumbnail in the gallery";
    const wxPoint centre = frame.GetPosition() + thumbnails.GetPosition() + small.box.GetPosition() +
                           wxPoint(small.box.width / 2, small.box.height / 2);
    DoubleClickAt(centre);
    PointerAway(frame);
    const auto headShown = [&review](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(review)).box.height > 100;
    };
    wxImage shown = WaitForPicture(frame, headShown);
    // A double click that a busy program took as two clicks leaves the invitation's white text: given
    // once more then (the review that went black has no text).
    const wxRect invitation(review.x + review.width / 4, review.y + review.height / 3, review.width / 2, review.height / 3);
    const auto invites = [&invitation](const wxImage& shot) { return ViewerTest::WhitePixels(shot, invitation) > 50; };
    if (!headShown(shown) && invites(shown)) {
        DoubleClickAt(centre);
        PointerAway(frame);
        shown = WaitForPicture(frame, headShown);
    }
    OrvaneTest::SaveScreenshot(shown, "viewer-empty-review-shown");
    EXPECT_TRUE(headShown(shown)) << "the first double click left the review black";
    CloseAndExpectStatusZero(frame, lit.geometry);
}

// The snapshot shown on the review, a measure drawn on it there, then the snapshot erased from the
// gallery (selected, its Erase, and Yes to the question): the file goes, and the review tab no longer
// shows the picture nor lists its measure, so that nothing can be drawn on a picture no longer kept. The
// review had kept showing it with its rows, and a note drawn on it then was dropped without a word.
TEST_F(Program, ThePictureErasedFromTheGalleryLeavesTheReview) {
    const AxialStart start = StartOnTheAxialView("viewer-erased-review-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const std::filesystem::path captures = Captures();
    const std::string stored = TakeSnapshot(frame, lit.areas.Quarter(0, 0), captures);
    ASSERT_FALSE(stored.empty()) << "no snapshot";
    const wxRect review = ReviewTheFirstSnapshot(lit);
    if (HasFailure())
        return;
    ChooseTool(frame, start.side, LengthMeasureTool);
    const wxPoint middle(review.x + review.width / 2, review.y + review.height / 2);
    ViewerTest::ClickThrough(frame, middle + wxPoint(0, 40), {middle, middle + wxPoint(120, 0)}, 300);
    // The Tools panel's objects list under its tools, left of the side bar's scroll bar.
    const wxRect list(start.side.x - frame.x + 8, start.side.y - frame.y + 330, 180, 40);
    const wxImage measured = WaitForPicture(frame, [&](const wxImage& shot) {
        return ViewerTest::MeasureGreenPixels(shot, list) > 0 && ViewerTest::MeasureGreenPixels(shot, review) > 20;
    });
    OrvaneTest::SaveScreenshot(measured, "viewer-erased-review-measured");
    ASSERT_GT(ViewerTest::MeasureGreenPixels(measured, list), 0) << "no measure listed in the Tools panel";

    // Erase, the cross at the right end of the gallery's bar, asks "Are you Sure?" in its box, whose
    // second button is Yes; without a selected thumbnail its box says "Nothing to delete." over its one
    // button (the first click on the gallery after a drawing may only give it the focus): again then.
    const wxPoint thumbnail = frame.GetPosition() + wxPoint(66, frame.height - 92);
    const wxPoint erase = frame.GetPosition() + wxPoint(frame.width - 37, frame.height - 171);
    bool asked = false;
    for (int attempt = 0; attempt < 3 && std::filesystem::exists(stored); ++attempt) {
        for (int click = 0; click < 2; ++click) {
            ClickAt(thumbnail);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        ClickAt(erase);
        const wxRect box = ViewerTest::WaitForWindow("^Deleting files$", 5);
        if (box.IsEmpty())
            continue;
        asked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame), "viewer-erased-review-question");
        ClickUntilGone("^Deleting files$", box, wxPoint(box.width * 3 / 4, box.height - 18));
        for (int i = 0; i < 50 && std::filesystem::exists(stored); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(asked) << "the gallery's Erase asked nothing";
    ASSERT_FALSE(std::filesystem::exists(stored)) << "the erased snapshot is still on the disc";
    PointerAway(frame);
    const auto left = [&](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(review)).box.height < 30 &&
               ViewerTest::MeasureGreenPixels(shot, list) == 0;
    };
    const wxImage after = WaitForPicture(frame, left);
    OrvaneTest::SaveScreenshot(after, "viewer-erased-review-after");
    EXPECT_LT(ViewerTest::ShownSlice(after.GetSubImage(review)).box.height, 30) << "the review still shows the erased picture";
    EXPECT_EQ(ViewerTest::MeasureGreenPixels(after, review), 0) << "the review still shows the erased picture's measure";
    EXPECT_EQ(ViewerTest::MeasureGreenPixels(after, list), 0) << "the Tools panel still lists the erased picture's measure";
    CloseAndExpectStatusZero(frame, lit.geometry);
}

namespace {

// The "x,y" of the stored Point element that starts at the place.
std::string PointAt(const std::string& overlays, std::size_t point) {
    const std::size_t x = overlays.find("x=\"", point) + 3, y = overlays.find("y=\"", point) + 3;
    return overlays.substr(x, overlays.find('"', x) - x) + "," +
           overlays.substr(y, overlays.find('"', y) - y);
}

// The points of the first note of a stored overlay's "notes" layer (its arrow's, then its caption's), each
// "x,y"; empty without a note.
std::vector<std::string> StoredNotePoints(const std::string& overlays) {
    std::vector<std::string> points;
    const std::size_t layer = overlays.find("name=\"notes\"");
    const std::size_t note =
        overlays.find("type=\"note\"", layer == std::string::npos ? overlays.size() : layer);
    const std::size_t end = note == std::string::npos ? note : overlays.find("</GraphicObject>", note);
    for (std::size_t at = note == std::string::npos ? note : overlays.find("<Point ", note);
         at != std::string::npos && at < end; at = overlays.find("<Point ", at + 1))
        points.push_back(PointAt(overlays, at));
    return points;
}

// The place the measure's value dragged on the review is stored at, in the overlay's "measures" layer: the
// end of the dashed leader that carries the value, "x,y"; empty while the value keeps its own place.
std::string StoredValuePlace(const std::string& overlays) {
    const std::size_t layer = overlays.find("name=\"measures\"");
    if (layer == std::string::npos)
        return std::string();
    const std::size_t end = overlays.find("</Layer>", layer);
    for (std::size_t at = overlays.find("type=\"notepositioner\"", layer);
         at != std::string::npos && at < end; at = overlays.find("type=\"notepositioner\"", at + 1)) {
        const std::size_t element = overlays.find('>', at);
        if (overlays.substr(at, element - at).find(" label=\"") == std::string::npos)
            continue;
        return PointAt(overlays, overlays.find("<Point ", overlays.find("<Point ", at) + 1));
    }
    return std::string();
}

} // namespace

// A snapshot reviewed with a length and a note drawn on it, stored by another tab; then, as the only
// change, the note's caption and the length's value dragged elsewhere and another tab chosen: the
// snapshot's overlay file holds both at their new places; dragged again, as the only change, and the
// viewer closed (status 0): the file holds the third places, and the review reopened shows both there.
// A drag had been lost at the close and at another tab, without a word, unless something was added in
// the same spell. Every store keeps the file's creation, its first store's: each had written its own.
TEST_F(Program, ANoteAndAValueDraggedOnAReviewedSnapshotAsTheOnlyChangeAreStoredAndShownAtTheReopen) {
    const AxialStart start = StartOnTheAxialView("viewer-review-moves-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const std::string stored = TakeSnapshot(frame, lit.areas.Quarter(0, 0), Captures());
    ASSERT_FALSE(stored.empty()) << "no snapshot";
    const std::string overlays = std::filesystem::path(stored).replace_extension(".xml").string();
    // The overlay file's creation, its first store's, which every later store keeps.
    const auto creation = [](const std::string& text) {
        const std::size_t at = text.find("<creation datetime=\"");
        return at == std::string::npos ? std::string() : text.substr(at + 20, text.find('"', at + 20) - at - 20);
    };
    const std::string created = creation(OrvaneTest::ReadFile(overlays));
    ASSERT_FALSE(created.empty()) << "the snapshot's overlay file has no creation";
    const wxRect review = ReviewTheFirstSnapshot(lit);
    if (HasFailure())
        return;
    const wxPoint middle(review.x + review.width / 2, review.y + review.height / 2);
    const wxPoint from = middle + wxPoint(-60, -100), to = middle + wxPoint(60, -100);
    ChooseTool(frame, start.side, LengthMeasureTool);
    ViewerTest::ClickThrough(frame, middle, {from, to}, 300);
    const wxPoint tip = middle + wxPoint(0, 40);
    ViewerTest::PlaceANoteOnTheReview(frame, start.side, tip);
    if (HasFatalFailure())
        return;
    // Another tab stores the review, whose file then holds the note; the Review tab again.
    const auto storedWhen = [&overlays](const std::function<bool(const std::string&)>& done) {
        for (int i = 0; i < 300 && !done(OrvaneTest::ReadFile(overlays)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return OrvaneTest::ReadFile(overlays);
    };
    ClickTab(frame, notebook, 0);
    const std::string first =
        storedWhen([](const std::string& text) { return StoredNotePoints(text).size() == 2; });
    ASSERT_EQ(StoredNotePoints(first).size(), 2u) << "the note was not stored";
    EXPECT_EQ(creation(first), created) << "the review's store made the overlay file anew";

    // The value's place on the screen, left of the line's start: its green's middle.
    const wxRect valueArea(from.x - 90, from.y - 30, 86, 30);
    const auto valueOn = [](const wxImage& shot, const wxRect& area) {
        const wxRealPoint place = ViewerTest::MeasureGreenPlace(shot, area, 21);
        return place.x < 0.0 ? wxPoint() : wxPoint(static_cast<int>(place.x), static_cast<int>(place.y));
    };
    // Each turn: the caption's point (the box's corner) and the value dragged, as the only changes.
    wxPoint caption = tip + wxPoint(80, -60);
    wxPoint value;
    const struct {
        wxPoint captionTo, valueBy;
        bool close;
    } turns[] = {{middle + wxPoint(-160, 120), wxPoint(0, 60), false},
                 {middle + wxPoint(140, 150), wxPoint(40, 50), true}};
    std::string before = first;
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.close ? "the close" : "another tab");
        ClickTab(frame, notebook, 4);
        const wxImage shown = WaitForPicture(frame, [&](const wxImage& shot) {
            return ViewerTest::NoteYellowPixels(shot, wxRect(caption - wxPoint(30, 30), wxSize(60, 60))) > 10;
        });
        if (!ViewerTest::ShowsToolPressed(shown, frame, start.side, ViewerTest::SelectionTool))
            ChooseTool(frame, start.side, ViewerTest::SelectionTool);
        ViewerTest::DragIn(frame, caption, turn.captionTo, 20);
        caption = turn.captionTo;
        const wxPoint valueFrom = value == wxPoint() ? valueOn(shown, valueArea) : value;
        ASSERT_NE(valueFrom, wxPoint()) << "no value on the review";
        ViewerTest::DragIn(frame, valueFrom, valueFrom + turn.valueBy, 20);
        value = valueFrom + turn.valueBy;
        const wxImage moved = WaitForPicture(frame, [&](const wxImage& shot) {
            return ViewerTest::NoteYellowPixels(shot, wxRect(caption - wxPoint(30, 30), wxSize(60, 60))) >
                       10 &&
                   ViewerTest::MeasureGreenPixels(shot, wxRect(value - wxPoint(40, 15), wxSize(80, 30))) > 20;
        });
        OrvaneTest::SaveScreenshot(moved, std::string("viewer-review-moves-") +
                                              (turn.close ? "closing" : "switching"));
        ASSERT_GT(ViewerTest::NoteYellowPixels(moved, wxRect(caption - wxPoint(30, 30), wxSize(60, 60))), 10)
            << "the caption not dragged";
        ASSERT_GT(ViewerTest::MeasureGreenPixels(moved, wxRect(value - wxPoint(40, 15), wxSize(80, 30))), 20)
            << "the value not dragged";
        if (turn.close)
            CloseAndExpectStatusZero(frame, lit.geometry);
        else
            ClickTab(frame, notebook, 0);
        const std::vector<std::string> notePoints = StoredNotePoints(before);
        const std::string valuePlace = StoredValuePlace(before);
        const std::string after = storedWhen([&](const std::string& text) {
            return StoredNotePoints(text) != notePoints && StoredValuePlace(text) != valuePlace;
        });
        ASSERT_EQ(StoredNotePoints(after).size(), 2u);
        EXPECT_EQ(StoredNotePoints(after)[0], notePoints[0]) << "the note's tip moved";
        EXPECT_NE(StoredNotePoints(after)[1], notePoints[1]) << "the caption's drag was not stored";
        EXPECT_NE(StoredValuePlace(after), valuePlace) << "the value's drag was not stored";
        EXPECT_EQ(creation(after), created) << "the review's store made the overlay file anew";
        before = after;
    }

    // Reopened and reviewed: both where they were dragged last.
    const LitPhantom again = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-review-moves-reopened");
    ASSERT_FALSE(again.frame.IsEmpty());
    ASSERT_GT(ReviewTheFirstSnapshot(again).height, 0);
    const wxImage reopened = WaitForPicture(again.frame, [&](const wxImage& shot) {
        return ViewerTest::NoteYellowPixels(shot, wxRect(caption - wxPoint(30, 30), wxSize(60, 60))) > 10 &&
               ViewerTest::MeasureGreenPixels(shot, wxRect(value - wxPoint(40, 15), wxSize(80, 30))) > 20;
    });
    OrvaneTest::SaveScreenshot(reopened, "viewer-review-moves-reopened-review");
    EXPECT_GT(ViewerTest::NoteYellowPixels(reopened, wxRect(caption - wxPoint(30, 30), wxSize(60, 60))), 10)
        << "the caption is not where it was dragged";
    EXPECT_GT(ViewerTest::MeasureGreenPixels(reopened, wxRect(value - wxPoint(40, 15), wxSize(80, 30))), 20)
        << "the value is not where it was dragged";
    CloseAndExpectStatusZero(again.frame, again.geometry);
}

namespace {

// The width of the yellow number over the review list's first image (its slice's place along the
// series, "-12" wider than "-9"), in the list's upper left corner; 0 without.
int ListNumberWidth(const wxImage& shot, const wxRect& canvas) {
    int first = -1, last = -1;
    for (int x = canvas.x; x < canvas.x + 40; ++x)
        for (int y = canvas.y + 20; y < canvas.y + 40; ++y)
            if (shot.GetRed(x, y) > 200 && shot.GetGreen(x, y) > 200 && shot.GetBlue(x, y) < 80) {
                first = first < 0 ? x : first;
                last = x;
            }
    return first < 0 ? 0 : last - first + 1;
}

// The top row of the status bar along the frame's middle column: the first from the bottom over which
// the black of the notebook, or of the gallery's strip, begins.
int StatusBarTop(const wxImage& shot) {
    const int x = shot.GetWidth() / 2;
    int y = shot.GetHeight() - 2;
    while (y > 0 && !(shot.GetRed(x, y) == 0 && shot.GetGreen(x, y) == 0 && shot.GetBlue(x, y) == 0))
        --y;
    return y + 1;
}

// The top row of the gallery's strip while it shows, along the frame's middle column: its black (between
// its thumbnails) up from the status bar, then its header's dark greys; the header's top row.
int GalleryStripTop(const wxImage& shot) {
    const int x = shot.GetWidth() / 2;
    int y = StatusBarTop(shot) - 1;
    while (y > 0 && shot.GetRed(x, y) == 0)
        --y;
    while (y > 0 && shot.GetRed(x, y - 1) > 30 &&
           ViewerTest::Grey(shot.GetRed(x, y - 1), shot.GetGreen(x, y - 1), shot.GetBlue(x, y - 1)))
        --y;
    return y;
}

} // namespace

// The slices the slicing dialog reviewed, read in one column (its column chooser's "1") and scrolled by
// three wheel steps to the fourth, "-9": the gallery bar opened, then closed again, the list shows that
// slice each time, at both sizes of the view. It had gone back to its first slice, "-12", at each.
TEST_F(Program, ASeriesReadInOneColumnKeepsItsSliceAsTheGalleryOpensAndCloses) {
    Put(true, "Tessaly/Application/Easy Mode", "0");
    const CurvedStart start = StartOnTheCurvedSlicingTab("viewer-review-column-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    ASSERT_TRUE(ReviewTheSlicesOfADrawnArch(start, "viewer-review-column"));
    const wxRect canvas = lit.areas.canvas;
    WaitForPicture(frame, [&](const wxImage& shot) {
        return ViewerTest::TabDrawnSelected(shot, notebook, 4) && ShowsACut(shot, canvas);
    });
    // The column chooser at the left of the list's tool bar, then its first entry, "1".
    ClickAt(frame, wxPoint(canvas.x + 14, canvas.y + 9));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ClickAt(frame, wxPoint(canvas.x + 12, canvas.y + 34));
    // One slice fills the list's width (its left five eighths of the canvas): no number right of the
    // first, where the five columns had theirs.
    const wxRect list(canvas.x, canvas.y + 20, canvas.width * 5 / 8, canvas.height - 20);
    const auto oneColumn = [&](const wxImage& shot) {
        return ViewerTest::PixelsOf(shot, wxRect(canvas.x + 60, canvas.y + 20, list.width - 60, 20),
                                    [](int r, int g, int b) { return r > 200 && g > 200 && b < 80; }) == 0;
    };
    const wxImage one = WaitForPicture(frame, oneColumn);
    OrvaneTest::SaveScreenshot(one, "viewer-review-column-one");
    ASSERT_TRUE(oneColumn(one)) << "not one column";
    const int firstNumber = ListNumberWidth(ViewerTest::Settled(frame), canvas);
    ASSERT_GT(firstNumber, 0) << "no number over the list's first slice";
    ViewerTest::PointerTo(frame, wxPoint(list.x + list.width / 2, list.y + list.height / 2));
    for (int i = 0; i < 3; ++i) {
        ViewerTest::XDoTool({"click", "5"});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    ViewerTest::PointerAway(frame);
    const wxImage scrolled = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(scrolled, "viewer-review-column-scrolled");
    const int scrolledNumber = ListNumberWidth(scrolled, canvas);
    ASSERT_GT(scrolledNumber, 0);
    ASSERT_LT(scrolledNumber, firstNumber) << "the wheel did not scroll the list off its first slice";

    // The gallery bar's arrow stands as far above the gallery's strip, once it shows, as it stands above
    // the status bar while the gallery is hidden.
    const int arrowAbove = StatusBarTop(scrolled) - (frame.height - 46);
    for (const char* gallery : {"opened", "closed"}) {
        SCOPED_TRACE(std::string("the gallery ") + gallery);
        if (std::string(gallery) == "opened")
            ViewerTest::ClickTheGalleryArrow(frame, notebook);
        else
            ClickAt(frame, wxPoint(notebook.x + 190, GalleryStripTop(ViewerTest::Settled(frame)) - arrowAbove));
        ViewerTest::PointerAway(frame);
        const wxImage shown = ViewerTest::Settled(frame);
        OrvaneTest::SaveScreenshot(shown, std::string("viewer-review-column-gallery-") + gallery);
        // Shown, the gallery's strip stands over the status bar; hidden, the side bar's "Gallery" bar
        // (its white word) is back at the frame's bottom.
        const bool opened = std::string(gallery) == "opened";
        if (opened)
            EXPECT_GT(StatusBarTop(shown) - GalleryStripTop(shown), 100) << "the gallery did not open";
        else
            EXPECT_GT(ViewerTest::WhitePixels(shown, wxRect(notebook.x + 5, frame.height - 52, 60, 12)), 10)
                << "the gallery did not close";
        EXPECT_EQ(ListNumberWidth(shown, canvas), scrolledNumber) << "the list went back to its first slice";
    }
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
}
