// The real program's slicing tabs on the test's own X server, driven with xdotool: each tab shows a
// layout of its own; the Curved Slicing tab unrolls the arch drawn in its axial view or computed for the
// phantom, its cross-section follows the marker dragged along the panoramic view and its split
// cross-section view reopens at its zoom; the 4 Views tab's axial slice is kept across a visit to every
// other tab, and the scout tool cancelled leaves the axial slices where the user left them.
#include "PhantomVolume.h"

#include "GuiTest.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using ViewerTest::ArchAroundTheHead;
using ViewerTest::ArchScanner;
using ViewerTest::ChangedPixels;
using ViewerTest::ClickAt;
using ViewerTest::ClickUntilGone;
using ViewerTest::CurvedSlicingViews;
using ViewerTest::CurvedStart;
using ViewerTest::CurvedViews;
using ViewerTest::DifferentShare;
using ViewerTest::DrawWithTheSecondRowTool;
using ViewerTest::Ending;
using ViewerTest::ExpectTheScrolledFourViewsAxialSliceStored;
using ViewerTest::LitPhantom;
using ViewerTest::MeanDifference;
using ViewerTest::PixelOf;
using ViewerTest::PointerAway;
using ViewerTest::PointerTo;
using ViewerTest::Program;
using ViewerTest::RedLinePixels;
using ViewerTest::SecondRowFirstTool;
using ViewerTest::ShowCuts;
using ViewerTest::ShowsACut;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

// Each slicing tab of the header clicked with xdotool shows a layout of its own: the views' area of
// Curved, Custom and Oblique Slicing differs from the 4 Views tab's and from each other's.
TEST_F(Program, EachSlicingTabClickedShowsALayoutOfItsOwn) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-tab-4-views");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const ViewAreas& areas = lit.areas;
    const wxImage& fourViews = lit.shot;
    const wxRect notebook = lit.geometry.SizerRect();

    // The views' area of a picture, and the share of its pixels that differ between two pictures.
    const wxRect views = areas.canvas;
    const auto differing = [&views](const wxImage& a, const wxImage& b) {
        return static_cast<double>(ChangedPixels(a, b, views)) / (views.width * views.height);
    };
    // The header's tabs, about 200 pixels apart from the strip's left end: 4 Views first.
    const struct {
        int index;
        const char* name;
    } tabs[] = {{1, "curved"}, {2, "custom"}, {3, "oblique"}};
    std::vector<wxImage> shots;
    for (const auto& tab : tabs) {
        ClickTab(frame, notebook, tab.index);
        // The new layout's views drawn.
        wxImage shot = GrabSettled(frame, notebook);
        OrvaneTest::SaveScreenshot(shot, std::string("viewer-tab-") + tab.name);
        EXPECT_GT(differing(fourViews, shot), 0.05) << tab.name << " shows the 4 Views layout";
        for (size_t i = 0; i < shots.size(); ++i)
            EXPECT_GT(differing(shots[i], shot), 0.05) << tab.name << " looks like " << tabs[i].name;
        shots.push_back(shot);
    }
}

namespace {

// Whether the slider under the axial view shows: a grey line across more than half the view in its
// bottom rows, where nothing else is drawn but the zoom's and the side's letters.
bool ShowsTheAxialSlider(const wxImage& shot, const wxRect& axial) {
    for (int y = std::max(axial.y, axial.GetBottom() - 30); y <= axial.GetBottom(); ++y) {
        int grey = 0;
        for (int x = axial.x; x <= axial.GetRight(); ++x) {
            const int r = shot.GetRed(x, y);
            grey += r >= 90 && r == shot.GetGreen(x, y) && r == shot.GetBlue(x, y) ? 1 : 0;
        }
        if (grey * 2 > axial.width)
            return true;
    }
    return false;
}

} // namespace

// An arch drawn with xdotool in the Curved Slicing tab's axial view (the Tools panel's arch mode, points
// clicked around the head, a double click on the last): the panoramic view unrolls the phantom along it
// and the cross-sections cut it, both black before. The slider under the axial view, with which the
// teeth are found before the arch is drawn, shows while the tab has no arch and goes once it has one.
TEST_F(Program, TheCurvedSlicingTabUnrollsTheArchDrawnInItsAxialView) {
    const CurvedStart start = StartOnTheCurvedSlicingTab("viewer-curved-before-arch");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const CurvedViews& views = start.views;
    const wxImage& tab = start.tab;
    const wxRect notebook = lit.geometry.SizerRect();
    OrvaneTest::SaveScreenshot(tab, "viewer-curved-no-arch");
    ASSERT_GT(ViewerTest::ShownSlice(tab.GetSubImage(views.axial)).middleMean, 0.0) << "no axial view";
    EXPECT_FALSE(ShowsACut(tab, views.panoramic)) << "a panoramic image without an arch";
    EXPECT_FALSE(ShowsACut(tab, views.crossSection)) << "cross-sections without an arch";
    EXPECT_EQ(RedLinePixels(tab, views.axial), 0) << "an arch before one was drawn";
    EXPECT_TRUE(ShowsTheAxialSlider(tab, views.axial)) << "no slider under the axial view without an arch";

    // The arch around the head, in front of the axial view's middle.
    DrawWithTheSecondRowTool(frame, notebook, views.axial, ArchAroundTheHead, Ending::DoubleClickOnTheLastPoint);

    // The cuts come before the views have taken the new object in whole: the picture with both, once
    // the slider has gone.
    const wxImage arch = WaitForPicture(frame, [&views](const wxImage& shot) {
        return ShowCuts(shot, {views.panoramic, views.crossSection}) &&
               RedLinePixels(shot, views.axial) > 100 && !ShowsTheAxialSlider(shot, views.axial);
    });
    OrvaneTest::SaveScreenshot(arch, "viewer-curved-drawn-arch");
    EXPECT_TRUE(ShowsACut(arch, views.panoramic)) << "no panoramic image along the drawn arch";
    EXPECT_TRUE(ShowsACut(arch, views.crossSection)) << "no cross-section of the drawn arch";
    EXPECT_GT(RedLinePixels(arch, views.axial), 100) << "no arch in the axial view";
    EXPECT_FALSE(ShowsTheAxialSlider(arch, views.axial))
        << "the slider under the axial view stays with an arch";

    // Without it, the wheel over the axial view moves its slice: the position at its top left changes.
    const wxRect position(views.axial.x, views.axial.y, 90, 30);
    const wxImage settled = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(settled, "viewer-curved-arch-settled");
    PointerTo(frame, wxPoint(views.axial.x + views.axial.width / 2, views.axial.y + views.axial.height / 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XDoTool({"click", "--repeat", "3", "--delay", "200", "4"});
    PointerAway(frame);
    const wxImage wheeled = WaitForPicture(
        frame, [&](const wxImage& shot) { return ChangedPixels(shot, settled, position) > 10; });
    OrvaneTest::SaveScreenshot(wheeled, "viewer-curved-arch-wheeled");
    EXPECT_GT(ChangedPixels(wheeled, settled, position), 10) << "the wheel left the axial view's slice";

    // The arch's creation was answered by the view that owns the volume's objects: no report that came
    // from nowhere.
    CloseAndExpectStatusZero(frame, lit.geometry);
    EXPECT_EQ(LogText(LogFolder()).find("unknown source type"), std::string::npos)
        << "the arch's creation was logged as coming from no source";
}

namespace {

// The cross-section line's end marker at the top of the panoramic view, a blue triangle: the middle of
// its blue pixels in the view's first rows; (-1, -1) when there is none.
wxPoint CrossSectionMarker(const wxImage& shot, const wxRect& panoramic) {
    long sumX = 0, sumY = 0, count = 0;
    for (int y = panoramic.y; y < panoramic.y + 24; ++y)
        for (int x = panoramic.x; x < panoramic.GetRight(); ++x)
            if (shot.GetBlue(x, y) > 200 && shot.GetRed(x, y) < 40 && shot.GetGreen(x, y) > 90 && shot.GetGreen(x, y) < 170) {
                sumX += x;
                sumY += y;
                ++count;
            }
    return count > 10 ? wxPoint(static_cast<int>(sumX / count), static_cast<int>(sumY / count)) : wxPoint(-1, -1);
}

} // namespace

// The cross-section line's end marker, its triangle, dragged along the panoramic view with the left
// button, as the axial view's marker is dragged along the arch: the cross-section moves to where it was
// dropped, the cross-section view showing another cut; a middle click elsewhere in the view moves it
// there.
TEST_F(Program, TheCrossSectionMarkerDraggedInThePanoramicViewMovesTheCrossSection) {
    const CurvedStart start = StartOnTheCurvedSlicingTab("viewer-curved-marker-before-arch");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const CurvedViews& views = start.views;
    DrawWithTheSecondRowTool(frame, lit.geometry.SizerRect(), views.axial, ArchAroundTheHead,
                             Ending::DoubleClickOnTheLastPoint);
    WaitForPicture(frame, [&views](const wxImage& shot) {
        return ShowCuts(shot, {views.panoramic, views.crossSection}) && CrossSectionMarker(shot, views.panoramic).x >= 0;
    });
    const wxImage before = GrabSettled(frame, lit.geometry.SizerRect());
    OrvaneTest::SaveScreenshot(before, "viewer-curved-marker-before");
    const wxPoint marker = CrossSectionMarker(before, views.panoramic);
    ASSERT_GE(marker.x, 0) << "no cross-section marker in the panoramic view";

    // Pressed on the triangle, dragged a fifth of the view to the left in steps, released.
    const wxPoint from = frame.GetPosition() + marker;
    const int drop = marker.x - views.panoramic.width / 5;
    PointerTo(from);
    XDoTool({"mousedown", "1"});
    for (int step = 1; step <= 5; ++step)
        PointerTo(from - wxPoint((marker.x - drop) * step / 5, 0));
    XDoTool({"mouseup", "1"});
    PointerAway(frame);
    const auto moved = [&](const wxImage& shot) { return std::abs(CrossSectionMarker(shot, views.panoramic).x - drop) <= 6; };
    WaitForPicture(frame, moved);
    const wxImage after = GrabSettled(frame, lit.geometry.SizerRect());
    OrvaneTest::SaveScreenshot(after, "viewer-curved-marker-after");
    EXPECT_NEAR(CrossSectionMarker(after, views.panoramic).x, drop, 6) << "the marker stayed at " << marker.x;
    int changed = 0;
    for (int y = views.crossSection.y; y < views.crossSection.GetBottom(); y += 2)
        for (int x = views.crossSection.x; x < views.crossSection.GetRight(); x += 2)
            changed += PixelOf(after, x, y) != PixelOf(before, x, y) ? 1 : 0;
    EXPECT_GT(changed, 500) << "the cross-section view shows the same cut";

    const int clicked = marker.x + views.panoramic.width / 5;
    PointerTo(frame, wxPoint(clicked, views.panoramic.y + views.panoramic.height / 2));
    XDoTool({"click", "2"});
    PointerAway(frame);
    const wxImage middle = WaitForPicture(
        frame, [&](const wxImage& shot) { return std::abs(CrossSectionMarker(shot, views.panoramic).x - clicked) <= 6; });
    OrvaneTest::SaveScreenshot(middle, "viewer-curved-marker-middle-click");
    EXPECT_NEAR(CrossSectionMarker(middle, views.panoramic).x, clicked, 6) << "a middle click moved nothing";
}

// A phantom of a scanner for which the automatic arch line is offered: with the automatic arch left on
// (the default), the Curved Slicing tab computes the phantom's arch as it opens; with it off, the Tools
// panel's Auto-Arch entry computes it. Either way the panoramic view unrolls the jaw and the
// cross-sections cut it.
class ProgramAutomaticArch : public Program, public ::testing::WithParamInterface<bool> {};

TEST_P(ProgramAutomaticArch, TheCurvedSlicingTabUnrollsThePhantomsArchOnceTheAutomaticArchRuns) {
    const bool onOpening = GetParam();
    if (!onOpening)
        Put(true, "Tessaly/MPR/AutoComputeArch", "false");
    const LitPhantom lit = StartOnTheLitPhantom("viewer-automatic-arch-four-views", ArchScanner());
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const CurvedViews views = CurvedSlicingViews(lit.areas);
    ClickTab(frame, notebook, 1);
    if (!onOpening) {
        const wxImage tab = GrabSettled(frame, notebook);
        OrvaneTest::SaveScreenshot(tab, "viewer-automatic-arch-not-yet");
        EXPECT_FALSE(ShowsACut(tab, views.panoramic)) << "an arch before the Auto-Arch entry was chosen";
        // The arch button's menu (the arrow under it) and its second entry, Auto-Arch.
        const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
        ClickAt(side + SecondRowFirstTool + wxPoint(0, 22));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame), "viewer-automatic-arch-menu");
        ClickAt(side + SecondRowFirstTool + wxPoint(15, 111));
        PointerAway(frame);
    }
    const wxImage arch = WaitForPicture(frame, [&views](const wxImage& shot) {
        return ShowCuts(shot, {views.panoramic, views.crossSection}) && RedLinePixels(shot, views.axial) > 100;
    });
    OrvaneTest::SaveScreenshot(arch, onOpening ? "viewer-automatic-arch-on-opening" : "viewer-automatic-arch-button");
    EXPECT_TRUE(ShowsACut(arch, views.panoramic)) << "no panoramic image along the automatic arch";
    EXPECT_TRUE(ShowsACut(arch, views.crossSection)) << "no cross-section of the automatic arch";
    EXPECT_GT(RedLinePixels(arch, views.axial), 100) << "no arch in the axial view";
}

INSTANTIATE_TEST_SUITE_P(OnOpeningOrFromTheButton, ProgramAutomaticArch, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OnOpening" : "FromTheAutoArchEntry";
                         });

// The 4 Views tab, its axial view scrolled off the middle slice, left for each other slicing tab and for
// the Review tab and taken again with xdotool, with and without the phantom's arch computed as the Curved
// Slicing tab opens: its axial view shows the slice it showed before, not the volume's first slice
// (black), the analysis keeps that slice for the layout, and the volume opened again shows it.
class ProgramTabRoundTrip : public Program, public ::testing::WithParamInterface<bool> {};

TEST_P(ProgramTabRoundTrip, TheFourViewsAxialSliceIsKeptAcrossAVisitToEachSlicingTabAndWithTheAnalysis) {
    const bool arch = GetParam();
    const LitPhantom lit = StartOnTheLitPhantom("viewer-tabs-four-views", arch ? ArchScanner() : PhantomVolume::Device());
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    // The axial view scrolled away from the middle slice it opens on.
    PointerTo(frame, wxPoint(axial.x + axial.width / 2, axial.y + axial.height / 2));
    XDoTool({"click", "--repeat", "43", "--delay", "30", "5"});
    PointerAway(frame);
    const wxImage scrolled = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(scrolled, "viewer-tabs-scrolled");
    const double before = ViewerTest::ShownSlice(scrolled.GetSubImage(axial)).middleMean;
    ASSERT_GT(before, 0.0) << "no axial view";
    const auto meanOf = [&axial](const wxImage& shot) { return ViewerTest::ShownSlice(shot.GetSubImage(axial)).middleMean; };
    const auto sameSlice = [&](const wxImage& shot) { return std::abs(meanOf(shot) - before) <= 3.0 + 0.03 * before; };

    const char* const names[] = {"", "curved", "custom", "oblique", "review"};
    for (int tab = 1; tab <= 4; ++tab) {
        SCOPED_TRACE(names[tab]);
        ClickTab(frame, notebook, tab);
        OrvaneTest::SaveScreenshot(GrabSettled(frame, notebook), std::string("viewer-tabs-") + names[tab]);
        ClickTab(frame, notebook, 0);
        const wxImage back = GrabSettled(frame, notebook);
        OrvaneTest::SaveScreenshot(back, std::string("viewer-tabs-back-from-") + names[tab]);
        EXPECT_TRUE(sameSlice(back)) << "the axial view's mean grey " << meanOf(back) << " after the visit, " << before << " before";
    }
    CloseAndExpectStatusZero(frame, lit.geometry);

    const std::string analyses = std::filesystem::path(m_Phantom).parent_path().string() + "/Analyses";
    const std::vector<std::string> files = OrvaneTest::FileNames(analyses);
    ASSERT_EQ(files.size(), 1u) << "one analysis of the volume";
    ExpectTheScrolledFourViewsAxialSliceStored(OrvaneTest::ReadFile(analyses + "/" + files.front()));

    const wxRect again = StartAgainAndWaitForFrame(m_Phantom);
    ASSERT_FALSE(again.IsEmpty());
    const LitPhantom reopened = LightUp(again, "viewer-tabs-reopened");
    ASSERT_FALSE(reopened.frame.IsEmpty());
    EXPECT_TRUE(sameSlice(reopened.shot)) << "the reopened analysis shows the axial view's mean grey " << meanOf(reopened.shot);
    CloseAndExpectStatusZero(reopened.frame, reopened.geometry);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAnArch, ProgramTabRoundTrip, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithTheAutomaticArch" : "WithoutAnArch";
                         });

// The scout tool of the Curved Slicing tab, opened from the Display panel's fourth button and cancelled:
// the tab's axial view still shows the slice it was scrolled to (not the volume's first slice, black at
// 0.0 mm), position text included, the 4 Views tab's axial view its own, and the analysis written at the
// close keeps that one.
TEST_F(Program, TheScoutToolCancelledLeavesTheAxialSlicesWhereTheUserLeftThem) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-scout-four-views", ArchScanner());
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxRect fourAxial = ViewAreas::View(lit.areas.Quarter(0, 0));
    const CurvedViews views = CurvedSlicingViews(lit.areas);
    const auto scroll = [&frame](const wxRect& view, int clicks) {
        PointerTo(frame, wxPoint(view.x + view.width / 2, view.y + view.height / 2));
        XDoTool({"click", "--repeat", std::to_string(clicks), "--delay", "30", "5"});
        PointerAway(frame);
    };
    scroll(fourAxial, 43);
    const wxImage fourBefore = GrabSettled(frame, notebook);
    ASSERT_GT(ViewerTest::ShownSlice(fourBefore.GetSubImage(fourAxial)).middleMean, 0.0) << "no axial view";

    ClickTab(frame, notebook, 1);
    WaitForPicture(frame, [&views](const wxImage& shot) {
        return ShowsACut(shot, views.crossSection) && RedLinePixels(shot, views.axial) > 100;
    });
    scroll(views.axial, 20);
    const wxImage before = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(before, "viewer-scout-before");
    ASSERT_GT(ViewerTest::ShownSlice(before.GetSubImage(views.axial)).middleMean, 0.0) << "no curved axial view";

    // The Display panel's fourth button, enabled by the arch; then the dialog's Cancel, the middle one of
    // the three buttons centred under it.
    const wxPoint side(notebook.x, notebook.y + 35);
    ClickAt(frame, side + wxPoint(39, 114));
    const wxRect dialog = ViewerTest::WaitForWindow("^Scout Tool$");
    ASSERT_FALSE(dialog.IsEmpty()) << "no scout dialog within half a minute of the click";
    std::this_thread::sleep_for(std::chrono::seconds(2));
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame), "viewer-scout-dialog");
    ASSERT_TRUE(ClickUntilGone("^Scout Tool$", dialog, wxPoint(dialog.width / 2 + 3, dialog.height - 31)))
        << "the scout dialog stays after Cancel";
    PointerAway(frame);
    const wxImage after = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(after, "viewer-scout-cancelled");
    EXPECT_LT(DifferentShare(before, after, views.axial), 0.002) << "the curved axial view moved off its slice";

    ClickTab(frame, notebook, 0);
    const wxImage fourAfter = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(fourAfter, "viewer-scout-four-views-after");
    EXPECT_LT(DifferentShare(fourBefore, fourAfter, fourAxial), 0.002) << "the 4 Views axial view moved off its slice";
    CloseAndExpectStatusZero(frame, lit.geometry);

    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    ExpectTheScrolledFourViewsAxialSliceStored(OrvaneTest::ReadFile(analysis));
}

namespace {

// The split button of the Curved Slicing tab's cross-section view's strip, then an item of its menu
// (1x1, 3x3, 5x5, 1x3, 3x1, 1x5, 5x1 from the top, about 19 pixels apart) clicked, the pointer then
// off the views. The strip's controls are greyed while the arch is drawn and enabled a moment after its
// end: the button is clicked until its menu shows under it.
void SplitTheCrossSectionView(const wxRect& frame, const CurvedViews& views, int item) {
    const wxPoint split = frame.GetPosition() + wxPoint(views.crossSection.x + 111, views.crossSection.y - 14);
    const wxRect menu(views.crossSection.x + 81, views.crossSection.y + 6, 60, 120);
    const wxImage closed = OrvaneTest::GrabScreen(frame);
    ViewerTest::ClickUntil(split, [&] { return ChangedPixels(OrvaneTest::GrabScreen(frame), closed, menu) > 100; });
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    ClickAt(split + wxPoint(0, 21 + item * 96 / 5));
    PointerAway(frame);
}

// Whether every one of that many equal cells across the cross-section view shows a cut.
bool CutsInCells(const wxImage& shot, const wxRect& view, int cells) {
    for (int i = 0; i < cells; ++i) {
        const wxRect cell(view.x + view.width * i / cells, view.y, view.width / cells, view.height);
        if (ViewerTest::ShownSlice(shot.GetSubImage(cell)).box.height < 30)
            return false;
    }
    return true;
}

// On the program started on the Curved Slicing tab: an arch drawn around the head, then the
// cross-section view split by the item of its menu into that many cells; whether the view showed a
// cut once the arch was drawn.
bool SplitTheCrossSectionsOfADrawnArch(const CurvedStart& start, int item) {
    const wxRect& frame = start.lit.frame;
    const CurvedViews& views = start.views;
    DrawWithTheSecondRowTool(frame, start.lit.geometry.SizerRect(), views.axial, ArchAroundTheHead,
                             Ending::DoubleClickOnTheLastPoint);
    const wxImage cut = WaitForPicture(frame, [&](const wxImage& shot) { return ShowsACut(shot, views.crossSection); });
    if (!ShowsACut(cut, views.crossSection))
        return false;
    SplitTheCrossSectionView(frame, views, item);
    return true;
}

} // namespace

// An arch drawn on the Curved Slicing tab and its cross-section view split 1x5 from its strip's split
// menu: closed and opened again, the view shows the five cross-sections as it did (the picture alike),
// and the analysis keeps the view's zoom as a multiple of its fit zoom. It had reopened at four times
// the zoom, showing the tops of the teeth only.
TEST_F(Program, ASplitCrossSectionViewReopensAtTheZoomItWasLeftAt) {
    const CurvedStart start = StartOnTheCurvedSlicingTab("viewer-split-zoom-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const CurvedViews& views = start.views;
    // "1x5", the sixth item of the split menu: five cells, the cuts' grey in each fifth of the view.
    ASSERT_TRUE(SplitTheCrossSectionsOfADrawnArch(start, 5)) << "no cross-section once the arch is drawn";
    const auto fiveCuts = [&views](const wxImage& shot) { return CutsInCells(shot, views.crossSection, 5); };
    WaitForPicture(frame, fiveCuts);
    const wxImage left = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(left, "viewer-split-zoom-left");
    ASSERT_TRUE(fiveCuts(left)) << "the cross-section view is not split into five";
    CloseAndExpectStatusZero(frame, lit.geometry);
    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    EXPECT_NE(OrvaneTest::ReadFile(analysis).find("format=\"LYT_FMT_1x5\""), std::string::npos)
        << "the split is not kept in the analysis";

    const LitPhantom again = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-split-zoom-reopened");
    ASSERT_FALSE(again.frame.IsEmpty());
    ClickTab(again.frame, notebook, 1);
    WaitForPicture(again.frame, fiveCuts);
    const wxImage reopened = GrabSettled(again.frame, notebook);
    OrvaneTest::SaveScreenshot(reopened, "viewer-split-zoom-reopened-tab");
    EXPECT_TRUE(fiveCuts(reopened)) << "the reopened view does not show its five cross-sections";
    EXPECT_LT(MeanDifference(left, reopened, views.crossSection), 3.0) << "the reopened cross-sections are shown otherwise";
    CloseAndExpectStatusZero(again.frame, again.geometry);
}

namespace {

// The slice numbers of a stored picture's frames, as its overlay file's "index" layers hold them and
// the gallery's thumbnail shows them, frame by frame.
std::vector<int> StoredNumbers(const std::string& picture) {
    const std::string overlays = OrvaneTest::ReadFile(std::filesystem::path(picture).replace_extension(".xml").string());
    std::vector<int> numbers;
    for (std::size_t at = overlays.find("name=\"index\""); at != std::string::npos;
         at = overlays.find("name=\"index\"", at + 1)) {
        const std::size_t value = overlays.find("value=\"", overlays.find("type=\"text\"", at));
        if (value != std::string::npos)
            numbers.push_back(std::atoi(overlays.c_str() + value + 7));
    }
    return numbers;
}

} // namespace

// The cross-section view of the Curved Slicing tab split 1x3 (it comes after the axial and the
// panoramic views, which the layout numbers 1 and 2), its snapshot taken and reviewed, the Review
// printed: the README's rule numbers the picture's three images 1, 2 and 3 in its file (which the
// gallery's thumbnail draws) and on the paper, and -1, 0 and 1 on the Review, centred on 0. The
// picture had been numbered 3, 4 and 5, on after the layout's other views, though it holds its own
// three images alone.
TEST_F(Program, ASplitViewsSnapshotIsNumberedFromOneAndOnTheReviewCentredOnZero) {
    if (!OrvaneTest::HaveTool("pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string printed = ReadyThePrintApplication();
    const CurvedStart start = StartToPrintOnTheCurvedSlicingTab(printed, "viewer-split-numbers-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const CurvedViews& views = start.views;
    ASSERT_TRUE(SplitTheCrossSectionsOfADrawnArch(start, 3)) << "no cross-section once the arch is drawn";
    const wxImage split = WaitForPicture(frame, [&](const wxImage& shot) { return CutsInCells(shot, views.crossSection, 3); });
    OrvaneTest::SaveScreenshot(split, "viewer-split-numbers-split");
    ASSERT_TRUE(CutsInCells(split, views.crossSection, 3)) << "the cross-section view is not split into three";

    const wxRect strip(views.crossSection.x - 2, views.crossSection.y - 26, views.crossSection.width + 4, 24);
    const std::string stored = ViewerTest::TakeSnapshot(frame, strip, Captures());
    ASSERT_FALSE(stored.empty()) << "no snapshot";
    EXPECT_EQ(StoredNumbers(stored), (std::vector<int>{1, 2, 3})) << "the numbers the file and the thumbnail show";

    const wxRect thumbnails(0, frame.height - 180, 140, 160);
    ViewerTest::ClickTheGalleryArrow(frame, notebook);
    const wxImage gallery = WaitForPicture(frame, [&thumbnails](const wxImage& shot) {
        return ViewerTest::FindMeasureOnHead(shot, thumbnails).skull.height > 30;
    });
    ASSERT_TRUE(ViewerTest::ReviewTheThumbnail(frame, notebook, ViewerTest::FindMeasureOnHead(gallery, thumbnails).skull))
        << "the double click opened no review";
    // The Review's numbers, yellow at the top left of its three cells, side by side along its top: the
    // first, "-1", is wider than the last, "1", by its minus.
    const wxRect review = ViewerTest::ReviewArea(lit.areas, thumbnails);
    const wxRect numbersRow(review.x, review.y - 20, review.width, 30);
    const auto numbers = [&numbersRow](const wxImage& shot) {
        std::vector<std::pair<int, int>> runs;
        for (int x = numbersRow.x; x < numbersRow.GetRight(); ++x) {
            bool yellow = false;
            for (int y = numbersRow.y; y < numbersRow.GetBottom() && !yellow; ++y)
                yellow = ViewerTest::NoteYellow(shot, x, y);
            if (!yellow)
                continue;
            if (runs.empty() || x > runs.back().second + 6)
                runs.emplace_back(x, x);
            runs.back().second = x;
        }
        return runs;
    };
    const wxImage reviewed = WaitForPicture(frame, [&](const wxImage& shot) { return numbers(shot).size() == 3; });
    OrvaneTest::SaveScreenshot(reviewed, "viewer-split-numbers-reviewed");
    const std::vector<std::pair<int, int>> shown = numbers(reviewed);
    ASSERT_EQ(shown.size(), 3u) << "the Review does not number three images";
    EXPECT_GT(shown.front().second - shown.front().first, shown.back().second - shown.back().first + 2)
        << "the Review's first number has no minus: not centred on 0";

    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    ASSERT_FALSE(ViewerTest::PrintTheReview(frame, side, printed, "viewer-split-numbers-print").empty());
    CloseAndExpectStatusZero(frame, lit.geometry);
    std::vector<int> onPaper;
    for (const ViewerTest::PrintedWord& word : ViewerTest::PrintedWords(printed + "/output.pdf", 1)) {
        char* end = nullptr;
        const long number = std::strtol(word.text.c_str(), &end, 10);
        if (end != word.text.c_str() && *end == '\0' && word.yMin > ViewerTest::SlicesFrameTop)
            onPaper.push_back(static_cast<int>(number));
    }
    std::sort(onPaper.begin(), onPaper.end());
    EXPECT_EQ(onPaper, (std::vector<int>{1, 2, 3})) << "the numbers printed in the slices' frame";
}
