// The real program's side bar on the test's own X server, driven with xdotool: the tab page shows it
// beside the views of the phantom, its panels fit its width on every tab and scroll downward beside it
// when both display sections are open, and the MPR section's brightness slider brightens the plane views
// at once and is kept with the analysis.
#include "Windows/FrameGeometry.h"

#include "GuiTest.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

using VantelGUIFramework::Basics::FrameGeometry;
using ViewerTest::ChangedPixels;
using ViewerTest::ClickAt;
using ViewerTest::Examine;
using ViewerTest::LitPhantom;
using ViewerTest::PixelOf;
using ViewerTest::PointerAway;
using ViewerTest::PointerTo;
using ViewerTest::Program;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

// The real program's tab page: its side bar beside the views of the phantom, and the Display panel's
// MPR section opened with a click on its toggle, its preset and sliders drawn.
TEST_F(Program, TheTabPageShowsItsSideBarBesideTheViewsAndOpensTheMprSection) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-tab-page");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const FrameGeometry& geometry = lit.geometry;
    const wxImage& before = lit.shot;
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    ASSERT_GT(ViewerTest::ShownSlice(before.GetSubImage(axial)).middleMean, 0.0) << "the views right of the side bar";

    const wxRect notebook = geometry.SizerRect();
    const wxRect section = MprSection(notebook);
    const wxImage opened = OpenTheMprSection(lit);
    OrvaneTest::SaveScreenshot(opened, "viewer-tab-page-mpr");
    EXPECT_GT(ChangedPixels(before, opened, section), section.width * section.height / 4)
        << "the section's rows where the Tools panel was";
    EXPECT_GT(Examine(opened, section, *wxBLACK).brightestGrey, 200) << "its texts and sliders";
    const wxImage viewsAfter = opened.GetSubImage(axial);
    EXPECT_GT(ViewerTest::ShownSlice(viewsAfter).middleMean, 0.0) << "the views stay where they were";
}

// The MPR section's brightness slider dragged with xdotool to the right: the plane views take the
// higher brightness at once, the axial view's slice brighter than before; the window is kept with the
// analysis, and the volume opened again shows its axial view as bright as it was left, not at the
// volume's own window.
TEST_F(Program, ABrightnessDragInTheMprSectionBrightensTheAxialViewAndIsShownAgainWhenTheVolumeIsReopened) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-brightness-before");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const FrameGeometry& geometry = lit.geometry;
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    const wxImage& before = lit.shot;
    const double meanBefore = ViewerTest::ShownSlice(before.GetSubImage(axial)).middleMean;
    ASSERT_GT(meanBefore, 0.0) << "the axial view shows nothing";

    const wxRect notebook = geometry.SizerRect();
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    OpenTheMprSection(lit);
    // The brightness thumb (64 on the track of the section's first slider) pulled 10 pixels right.
    const wxPoint thumb = side + wxPoint(117, 159);
    PointerTo(thumb);
    XDoTool({"mousedown", "1"});
    for (int step = 1; step <= 2; ++step)
        PointerTo(thumb + wxPoint(5 * step, 0));
    XDoTool({"mouseup", "1"});
    // Off the slider onto the Tools panel's empty corner, so that no tooltip covers the views.
    PointerTo(side + wxPoint(150, 440));

    // The views draw the change within a few seconds.
    double meanAfter = meanBefore;
    wxImage after;
    for (int i = 0; i < 50 && meanAfter < meanBefore + 10.0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        after = OrvaneTest::GrabScreen(frame);
        meanAfter = ViewerTest::ShownSlice(after.GetSubImage(axial)).middleMean;
    }
    OrvaneTest::SaveScreenshot(after, "viewer-brightness-after");
    std::printf("the axial view's mean grey: %.1f before the drag, %.1f after\n", meanBefore, meanAfter);
    ASSERT_GT(meanAfter, meanBefore + 10.0);
    CloseAndExpectStatusZero(frame, geometry);

    const wxRect again = StartAgainAndWaitForFrame(m_Phantom);
    ASSERT_FALSE(again.IsEmpty());
    const LitPhantom reopened = LightUp(again, "viewer-brightness-reopened");
    ASSERT_FALSE(reopened.frame.IsEmpty());
    const wxRect axialAgain = ViewAreas::View(reopened.areas.Quarter(0, 0));
    const auto meanIn = [&axialAgain](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(axialAgain)).middleMean;
    };
    const wxImage shown =
        WaitForPicture(reopened.frame, [&](const wxImage& shot) { return meanIn(shot) > meanBefore + 10.0; });
    OrvaneTest::SaveScreenshot(shown, "viewer-brightness-reopened-shown");
    std::printf("the axial view's mean grey once the volume is opened again: %.1f\n", meanIn(shown));
    EXPECT_NEAR(meanIn(shown), meanAfter, 5.0) << "the reopened analysis does not show the window it was left at";
    CloseAndExpectStatusZero(reopened.frame, reopened.geometry);
}

// The side bar's panels fit its 210 pixels on every tab (the Curved and Custom Slicing tabs' Display
// panels carry a fourth button, the scout tool's): right of the panels' frames and above the gallery
// bar, where a wider stack would be cut and get a horizontal scroll bar, only the side bar's background
// shows.
TEST_F(Program, TheSideBarsPanelsFitItsWidthOnEveryTab) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-side-bar-four-views");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const int top = notebook.y + 35;
    // The stack's last rows above the gallery bar, at the side bar's bottom.
    const wxRect belowPanels(notebook.x + 2, notebook.GetBottom() - 70, 206, 30);
    const wxRect rightOfPanels(notebook.x + 205, top, 4, belowPanels.GetBottom() - top);
    const char* const names[] = {"four-views", "curved", "custom", "oblique", "review"};
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(names[tab]);
        ClickTab(frame, notebook, tab);
        const wxImage shot = GrabSettled(frame, notebook);
        OrvaneTest::SaveScreenshot(shot, std::string("viewer-side-bar-") + names[tab]);
        // Left of the panels' frames: the side bar's own background.
        const wxColour background = PixelOf(shot, notebook.x + 2, top + 200);
        for (const wxRect& band : {rightOfPanels, belowPanels}) {
            int others = 0;
            for (int y = band.y; y <= band.GetBottom(); ++y)
                for (int x = band.x; x <= band.GetRight(); ++x)
                    others += PixelOf(shot, x, y) != background ? 1 : 0;
            EXPECT_EQ(others, 0) << "the side bar's stack is wider than the bar, at " << band.x << "," << band.y
                                 << " " << band.width << " x " << band.height;
        }
    }
}

// With the Advanced preference, the Display panel's MPR and 3D sections both open make the side bar's
// panels taller than the bar on this screen: the bar then scrolls downward only, its vertical scroll
// bar beside the panels, which keep at least their width, their frames' right edges showing with the
// bar's background beside them (the scroll bar had covered the edges and every value's last digit, the
// 3D opacity's "100" reading "10", and a horizontal bar had come).
TEST_F(Program, WithBothDisplaySectionsOpenTheSideBarScrollsDownwardBesideItsPanels) {
    Put(true, "Tessaly/Application/Easy Mode", "0");
    const LitPhantom lit = StartOnTheLitPhantom("viewer-side-bar-sections-closed");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const int top = notebook.y + 35;
    const wxImage closed = GrabSettled(frame, notebook);
    // A row of the Display panel under its title: its frame's right edge is the first pixel from the
    // bar's right that is not the side bar's own background.
    const wxColour background = PixelOf(closed, notebook.x + 2, top + 200);
    const int row = top + 40;
    int edge = notebook.x + 209;
    while (edge > notebook.x + 150 && PixelOf(closed, edge, row) == background)
        --edge;
    ASSERT_GT(edge, notebook.x + 150) << "no Display panel";
    const wxColour frameColour = PixelOf(closed, edge, row);

    // The MPR and 3D toggles, the first two of the Display panel's row.
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, top);
    for (const int x : {38, 104}) {
        ClickAt(side + wxPoint(x, 55));
    }
    PointerAway(frame);
    const wxRect tools(notebook.x, top + 300, 210, 300);
    WaitForPicture(frame, [&](const wxImage& shot) {
        int changed = 0;
        for (int y = tools.y; y < tools.GetBottom(); y += 2)
            for (int x = tools.x; x < tools.GetRight(); x += 2)
                changed += PixelOf(shot, x, y) != PixelOf(closed, x, y) ? 1 : 0;
        return changed > 2000;
    });
    const wxImage open = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(open, "viewer-side-bar-sections-open");
    OrvaneTest::SaveScreenshot(open.GetSubImage(wxRect(notebook.x, top, 240, 420)).Scale(480, 840, wxIMAGE_QUALITY_NEAREST),
                               "viewer-side-bar-sections-open-zoom");
    int shown = -1;
    for (int x = notebook.x + 150; x < notebook.x + 260; ++x)
        if (PixelOf(open, x, row) == frameColour)
            shown = x;
    EXPECT_GE(shown, edge) << "the Display panel's right edge is covered, or the panel narrower";
    EXPECT_EQ(PixelOf(open, shown + 1, row), background) << "no background beside the panel's right edge";
}
