// How the real program's views show the volume on the test's own X server, driven with xdotool: the axial
// view detached into a floating window of its own and drawn again in the layout once that closes; the
// view orientation chosen in the preferences, and the letters of the slicing views and the side the
// cross-section shows the cheek on by the stored orientation.
#include "Windows/FrameGeometry.h"

#include "GuiTest.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using VantelGUIFramework::Basics::FrameGeometry;
using ViewerTest::ArchScanner;
using ViewerTest::ClickAt;
using ViewerTest::CurvedSlicingViews;
using ViewerTest::CurvedViews;
using ViewerTest::DrawWithTheSecondRowTool;
using ViewerTest::Ending;
using ViewerTest::FourLetters;
using ViewerTest::GreyPicture;
using ViewerTest::LayoutView;
using ViewerTest::LetterBoxes;
using ViewerTest::LetterOrange;
using ViewerTest::LettersAt;
using ViewerTest::LitPhantom;
using ViewerTest::PointerAway;
using ViewerTest::Program;
using ViewerTest::SagittalSeen;
using ViewerTest::SeenSagittal;
using ViewerTest::ShowCuts;
using ViewerTest::ShowsACut;
using ViewerTest::SideLetters;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;

// The axial view detached by its strip's dual-screen button: a floating window of its own shows the
// phantom's slice across its view (it stayed black, its canvas a speck in a corner or its views never
// drawn) through the grey levels the layout showed it with, and once that window is closed by its
// caption's button the layout's plane views show their slices as before the detach (the floating view's
// fresh state had windowed the volume anew, darkening every plane view for good), and the 3D view is
// drawn again where the window lay over it, as before the detach.
TEST_F(Program, TheDetachedAxialViewShowsThePhantomInItsFloatingWindowAndStaysDrawnInTheLayoutOnceThatCloses) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-detach-before");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect axialQuarter = lit.areas.Quarter(0, 0);
    const wxRect axial = ViewAreas::View(axialQuarter);
    // The plane views (axial, coronal, sagittal) and the grey of their slices before the detach.
    const wxRect planes[] = {axial, ViewAreas::View(lit.areas.Quarter(0, 1)), ViewAreas::View(lit.areas.Quarter(1, 1))};
    const char* const planeNames[] = {"axial", "coronal", "sagittal"};
    std::vector<GreyPicture> before;
    for (const wxRect& plane : planes)
        before.push_back(ViewerTest::ShownSlice(lit.shot.GetSubImage(plane)));
    for (std::size_t i = 0; i < before.size(); ++i)
        ASSERT_GT(before[i].middleMean, 20.0) << "no lit " << planeNames[i] << " view";

    // The strip's third control, after the snapshot and maximise buttons.
    const wxPoint button = frame.GetPosition() + axialQuarter.GetPosition() + wxPoint(65, 12);
    ClickAt(button);
    PointerAway(frame);
    const wxRect floating = ViewerTest::WaitForWindow("^Axial view$");
    ASSERT_FALSE(floating.IsEmpty()) << "no floating window within half a minute of the click";
    // The floating frame's own parts, not maximised; its view fills the frame's sizer area under the
    // 24-pixel strip of the view's tool bar.
    FrameGeometry floatingGeometry = MaximisedGeometry(floating);
    floatingGeometry.SetMaximised(false);
    const wxRect client = floatingGeometry.SizerRect();
    const wxRect view(client.x + 2, client.y + 26, client.width - 4, client.height - 28);
    // The slice fills a view across one side at least.
    const auto fills = [](const GreyPicture& slice, const wxRect& area) {
        return slice.box.width > area.width * 0.9 || slice.box.height > area.height * 0.9;
    };
    const wxImage detached = WaitForPicture(
        floating, [&](const wxImage& shot) { return fills(ViewerTest::ShownSlice(shot.GetSubImage(view)), view); });
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame.Union(floating)), "viewer-detach-floating");
    const GreyPicture shown = ViewerTest::ShownSlice(detached.GetSubImage(view));
    ASSERT_TRUE(fills(shown, view)) << "the floating window " << floating.width << " x " << floating.height
                                    << " shows " << shown.box.width << " x " << shown.box.height
                                    << " of the slice in its view's " << view.width << " x " << view.height;
    const auto sameGrey = [](const GreyPicture& slice, const GreyPicture& reference) {
        return std::abs(slice.middleMean - reference.middleMean) <= 3.0 + 0.03 * reference.middleMean;
    };
    EXPECT_TRUE(sameGrey(shown, before[0])) << "the floating view's slice: mean " << shown.middleMean
                                            << " against the layout's " << before[0].middleMean;

    // Closed by its caption's close button, the floating window goes; the layout's axial view shows the
    // slice as before.
    const wxRect close = floatingGeometry.GetButtonRect(FrameGeometry::Close);
    ASSERT_FALSE(close.IsEmpty());
    const wxPoint closeAt = floating.GetPosition() + close.GetPosition() + wxPoint(close.width / 2, close.height / 2);
    ClickAt(closeAt);
    PointerAway(frame);
    EXPECT_TRUE(ViewerTest::WaitForWindowGone("^Axial view$")) << "the floating window stays after its close button";
    // Where the window lay, each view of the layout shows what it showed before the detach (the same
    // slices, scene and camera), not what the window left on the screen; the plane views' slices keep
    // their grey levels.
    struct Uncovered {
        const char* name;
        wxRect area;
    };
    const wxRect window(floating.GetPosition() - frame.GetPosition(), floating.GetSize());
    std::vector<Uncovered> uncovered;
    for (std::size_t i = 0; i < before.size(); ++i)
        uncovered.push_back({planeNames[i], planes[i].Intersect(window)});
    uncovered.push_back({"3D", ViewAreas::View(lit.areas.Quarter(1, 0)).Intersect(window)});
    ASSERT_FALSE(uncovered.back().area.IsEmpty()) << "the floating window did not lie over the 3D view";
    const auto changedPixels = [&lit](const wxImage& shot, const wxRect& area) {
        int changed = 0;
        for (int y = area.y; y <= area.GetBottom(); ++y)
            for (int x = area.x; x <= area.GetRight(); ++x) {
                const int difference = std::abs(shot.GetRed(x, y) - lit.shot.GetRed(x, y)) +
                                       std::abs(shot.GetGreen(x, y) - lit.shot.GetGreen(x, y)) +
                                       std::abs(shot.GetBlue(x, y) - lit.shot.GetBlue(x, y));
                changed += difference > 30 ? 1 : 0;
            }
        return changed;
    };
    const auto asBefore = [&](const wxImage& shot, const Uncovered& part) {
        return changedPixels(shot, part.area) <= part.area.width * part.area.height / 100;
    };
    const auto layoutDrawn = [&](const wxImage& shot) {
        for (std::size_t i = 0; i < before.size(); ++i)
            if (!sameGrey(ViewerTest::ShownSlice(shot.GetSubImage(planes[i])), before[i]))
                return false;
        return std::all_of(uncovered.begin(), uncovered.end(),
                           [&](const Uncovered& part) { return asBefore(shot, part); });
    };
    const wxImage back = WaitForPicture(frame, layoutDrawn);
    OrvaneTest::SaveScreenshot(back, "viewer-detach-closed");
    for (std::size_t i = 0; i < before.size(); ++i) {
        const GreyPicture again = ViewerTest::ShownSlice(back.GetSubImage(planes[i]));
        EXPECT_TRUE(sameGrey(again, before[i]))
            << "the layout's " << planeNames[i] << " view after the floating window closed: mean "
            << again.middleMean << " against " << before[i].middleMean << " before the detach";
    }
    for (const Uncovered& part : uncovered)
        EXPECT_TRUE(asBefore(back, part))
            << "the " << part.name << " view where the floating window lay (" << part.area.x << ", " << part.area.y
            << ", " << part.area.width << " x " << part.area.height << ") differs from its picture before the "
            << "detach in " << changedPixels(back, part.area) << " pixels";
    const GreyPicture again = ViewerTest::ShownSlice(back.GetSubImage(axial));
    EXPECT_TRUE(fills(again, axial)) << "the slice shows " << again.box.width << " x " << again.box.height
                                     << " of the layout's axial view";
    CloseAndExpectStatusZero(frame, lit.geometry);
}

namespace {

// The mean column of the bright pixels (grey above 100: the skull and the phantom's block) of a view's
// picture, left of its middle when negative, away from the view's edges where the orientation letters
// and the plane marks are drawn; the skull is about symmetric, so the block decides the side.
double BrightSide(const wxImage& shot, const wxRect& view) {
    const int margin = 30;
    double sum = 0.0;
    long count = 0;
    for (int y = view.y + margin; y < view.GetBottom() - margin; ++y)
        for (int x = view.x + margin; x < view.GetRight() - margin; ++x) {
            const int r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
            if (r == g && g == b && r > 100) {
                sum += x - (view.x + view.width / 2.0);
                ++count;
            }
        }
    return count > 0 ? sum / count : 0.0;
}

// The letter in the rectangle as the rows of its orange pixels ('#'), cropped to them: two boxes show
// the same letter when their glyphs are alike.
std::vector<std::string> LetterGlyph(const wxImage& shot, const wxRect& area) {
    const wxRect inside = area.Intersect(wxRect(0, 0, shot.GetWidth(), shot.GetHeight()));
    int left = inside.GetRight(), right = inside.x - 1, top = inside.GetBottom(), bottom = inside.y - 1;
    for (int y = inside.y; y < inside.GetBottom(); ++y)
        for (int x = inside.x; x < inside.GetRight(); ++x)
            if (LetterOrange(shot, x, y))
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    std::vector<std::string> rows;
    for (int y = top; y <= bottom; ++y) {
        rows.emplace_back();
        for (int x = left; x <= right; ++x)
            rows.back() += LetterOrange(shot, x, y) ? '#' : '.';
    }
    return rows;
}

// Whether two glyphs are of one letter: the same size within a pixel and at most a tenth of the cells
// of the smaller one different.
bool SameLetter(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    if (first.empty() || second.empty() || std::abs(static_cast<int>(first.size()) - static_cast<int>(second.size())) > 1 ||
        std::abs(static_cast<int>(first[0].size()) - static_cast<int>(second[0].size())) > 1)
        return false;
    const std::size_t height = std::min(first.size(), second.size());
    const std::size_t width = std::min(first[0].size(), second[0].size());
    std::size_t different = 0;
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x)
            different += first[y][x] != second[y][x] ? 1 : 0;
    return different * 10 <= height * width;
}

// The wider letter ("R" or "B") on the left, an "L" on the right, or the other way.
bool WideLetterLeft(const SideLetters& letters) {
    return FourLetters(letters) && letters.left * 10 > letters.right * 13;
}

bool WideLetterRight(const SideLetters& letters) {
    return FourLetters(letters) && letters.right * 10 > letters.left * 13;
}

// The mean grey level of a view's right half less that of its left half (its edges left out): a cross-
// section of the arch shows the air in front of the cheek dark, the head's inside behind the tongue grey.
double RightHalfBrighter(const wxImage& shot, const wxRect& view) {
    const int margin = 40;
    double sums[2] = {0.0, 0.0};
    long counts[2] = {0, 0};
    for (int y = view.y + margin; y < view.GetBottom() - margin; ++y)
        for (int x = view.x + margin; x < view.GetRight() - margin; ++x) {
            const int half = x < view.x + view.width / 2 ? 0 : 1;
            sums[half] += shot.GetRed(x, y);
            ++counts[half];
        }
    return counts[0] > 0 && counts[1] > 0 ? sums[1] / counts[1] - sums[0] / counts[0] : 0.0;
}

// The mean difference of the grey levels of a view's middle (its letters and edge markers left out)
// in two pictures, the second one mirrored across the view's vertical middle when asked.
double MiddleDifference(const wxImage& first, const wxImage& second, const wxRect& view, bool mirrored) {
    const int margin = 40;
    double sum = 0.0;
    long count = 0;
    for (int y = view.y + margin; y < view.GetBottom() - margin; ++y)
        for (int x = view.x + margin; x < view.GetRight() - margin; ++x) {
            const int other = mirrored ? view.x + view.GetRight() - x : x;
            sum += std::abs(first.GetRed(x, y) - second.GetRed(other, y));
            ++count;
        }
    return count > 0 ? sum / count : 0.0;
}

} // namespace

// The view orientation page of the preferences: choosing "Right to left" and OK turns the sagittal view
// at once (the phantom's block, seen on the left, goes to the right), and the view opens so turned
// again after a restart (the choice was stored, but no view ever followed it).
TEST_F(Program, TheViewOrientationChosenInThePreferencesTurnsTheSagittalViewAtOnceAndAfterARestart) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-orientation-before");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect sagittal = ViewerTest::ViewAreas::View(lit.areas.Quarter(1, 1));
    ASSERT_LT(BrightSide(lit.shot, sagittal), -3.0) << "the phantom's block is not on the sagittal view's left";

    ChooseTheViewOrientation(frame, RightToLeft(), "viewer-orientation-page");
    const auto turned = [&sagittal](const wxImage& shot) { return BrightSide(shot, sagittal) > 3.0; };
    const wxImage after = WaitForPicture(frame, turned);
    OrvaneTest::SaveScreenshot(after, "viewer-orientation-right-to-left");
    EXPECT_GT(BrightSide(after, sagittal), 3.0) << "the sagittal view did not turn with the chosen orientation";
    CloseAndExpectStatusZero(frame, lit.geometry);

    const LitPhantom again = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-orientation-restarted");
    ASSERT_FALSE(again.frame.IsEmpty());
    EXPECT_GT(BrightSide(again.shot, sagittal), 3.0) << "the sagittal view opens unturned after a restart";
    CloseAndExpectStatusZero(again.frame, again.geometry);
}

// A TMJ segment drawn in the Custom Slicing tab's axial view (as the tab's cut test draws it): each of
// the four segment views is lettered, the same letter on top of each ("H"), another at the bottom; the
// segments' coronal planes keep the view orientation (the axial view's "R" on their left); each joint's
// side view is seen from its own side of the head: the jaw's block stands on the side of its "A" (the
// axial view's top letter), on the left for one joint and on the right for the other. The segment views
// had no letters.
TEST_F(Program, TheSegmentViewsAreLetteredAndEachJointIsSeenFromItsOwnSide) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-segment-letters-four-views");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    // The segment layout's views: its columns take about 0.33, 0.34 and 0.33 of the canvas's width on
    // this screen; the letters stand at their very edges (the last one's at the screen's edge).
    const wxRect planes[] = {LayoutView(lit.areas, 0.0, 0.0, 0.331, 0.5), LayoutView(lit.areas, 0.671, 0.0, 0.329, 0.5)};
    const wxRect sides[] = {LayoutView(lit.areas, 0.0, 0.5, 0.331, 0.5), LayoutView(lit.areas, 0.671, 0.5, 0.329, 0.5)};
    const wxRect axial = LayoutView(lit.areas, 0.331, 0.0, 0.34, 0.5);
    const auto boxes = [](const wxRect& view) { return LetterBoxes(wxRect(view.x, view.y, view.width + 3, view.height)); };
    ClickTab(frame, notebook, 2);
    WaitForPicture(frame, [&axial](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(axial)).middleMean > 0.0;
    });
    DrawWithTheSecondRowTool(frame, notebook, axial, {{-0.5, -0.31}, {-0.22, -0.31}}, Ending::SecondClick);
    const std::vector<wxRect> views = {planes[0], planes[1], sides[0], sides[1]};
    const wxImage cut = WaitForPicture(frame, [&views](const wxImage& shot) {
        return ShowCuts(shot, views) && std::all_of(views.begin(), views.end(), [&shot](const wxRect& view) {
                   return FourLetters(LettersAt(shot, view));
               });
    });
    OrvaneTest::SaveScreenshot(cut, "viewer-segment-letters");
    ASSERT_TRUE(ShowCuts(cut, views)) << "no cut along the segment";
    // The axial view keeps the room of the slider that went with the segment's creation (30 pixels under
    // it), so that its picture did not move under the clicks: its letters stand about its shorter middle.
    const std::array<wxRect, 4> axialBoxes = boxes(wxRect(axial.x, axial.y, axial.width, axial.height - 30));
    const std::vector<std::string> front = LetterGlyph(cut, axialBoxes[3]), right = LetterGlyph(cut, axialBoxes[0]);
    ASSERT_FALSE(front.empty() || right.empty()) << "the axial view has no letters";
    const std::vector<std::string> top = LetterGlyph(cut, boxes(views.front())[3]);
    for (const wxRect& view : views) {
        SCOPED_TRACE("the view at " + std::to_string(view.x) + ", " + std::to_string(view.y));
        ASSERT_TRUE(FourLetters(LettersAt(cut, view))) << LettersAt(cut, view);
        EXPECT_TRUE(SameLetter(LetterGlyph(cut, boxes(view)[3]), top)) << "not the first view's top letter";
        EXPECT_FALSE(SameLetter(LetterGlyph(cut, boxes(view)[2]), top)) << "the top letter at the bottom too";
    }
    for (const wxRect& view : planes)
        EXPECT_TRUE(SameLetter(LetterGlyph(cut, boxes(view)[0]), right))
            << "no \"R\" left of the coronal plane at " << view.x;
    int frontLeft = 0;
    for (const wxRect& view : sides) {
        SCOPED_TRACE("the side view at " + std::to_string(view.x));
        const bool aLeft = SameLetter(LetterGlyph(cut, boxes(view)[0]), front);
        const bool aRight = SameLetter(LetterGlyph(cut, boxes(view)[1]), front);
        EXPECT_NE(aLeft, aRight) << "not one \"A\" at a side";
        const SagittalSeen seen = SeenSagittal(cut, wxRect(view).Deflate(30));
        ASSERT_GT(seen.skull.height, 40) << "no head";
        EXPECT_EQ(seen.blockLeft > 0.0, aLeft) << "the jaw's block is not on the side of the \"A\": " << seen.blockLeft;
        frontLeft += aLeft ? 1 : 0;
    }
    EXPECT_EQ(frontLeft, 1) << "both joints are seen from the same side";
    CloseAndExpectStatusZero(frame, lit.geometry);
}

// The Curved Slicing tab on the phantom's automatic arch, as the view orientation of the preferences
// shows it (face to back, buccal to lingual): the panoramic view is lettered with the patient's right on
// the left and the head on top; the cross-section shows the cheek side of the arch (the head's wall in
// front of the front tooth) on its left with a "B", the tongue's side on the right with an "L". The cross-
// section's own axis points to the cheek there: it showed the cheek on the right, and neither view had
// letters. "Back to face" chosen in the preferences mirrors the panoramic view at once ("L" now on the
// left) and after a restart; the cross-section keeps its cheek on the left.
TEST_F(Program, TheCurvedSlicingViewsAreLetteredAndTurnWithTheViewOrientationChosenInThePreferences) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-curved-orientation-four-views", ArchScanner());
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const CurvedViews views = CurvedSlicingViews(lit.areas);
    ClickTab(frame, notebook, 1);
    const auto lettered = [&views](const wxImage& shot) {
        return ShowCuts(shot, {views.panoramic, views.crossSection}) && FourLetters(LettersAt(shot, views.panoramic)) &&
               FourLetters(LettersAt(shot, views.crossSection));
    };
    const wxImage shown = WaitForPicture(frame, lettered);
    OrvaneTest::SaveScreenshot(shown, "viewer-curved-orientation-face-to-back");
    ASSERT_TRUE(ShowCuts(shown, {views.panoramic, views.crossSection})) << "no cut along the automatic arch";
    EXPECT_TRUE(WideLetterLeft(LettersAt(shown, views.panoramic)))
        << "not R and L on the panoramic view's sides: " << LettersAt(shown, views.panoramic);
    EXPECT_TRUE(WideLetterLeft(LettersAt(shown, views.crossSection)))
        << "not B and L on the cross-section's sides: " << LettersAt(shown, views.crossSection);
    EXPECT_GT(RightHalfBrighter(shown, views.crossSection), 10.0) << "the cross-section's cheek side is not on its left";

    ChooseTheViewOrientation(frame, BackToFace(), "viewer-curved-orientation-page");
    const wxImage turned = WaitForPicture(
        frame, [&views](const wxImage& shot) { return WideLetterRight(LettersAt(shot, views.panoramic)); });
    OrvaneTest::SaveScreenshot(turned, "viewer-curved-orientation-back-to-face");
    EXPECT_TRUE(WideLetterRight(LettersAt(turned, views.panoramic)))
        << "the panoramic view's letters did not change sides: " << LettersAt(turned, views.panoramic);
    const double same = MiddleDifference(turned, shown, views.panoramic, false);
    const double mirrored = MiddleDifference(turned, shown, views.panoramic, true);
    EXPECT_LT(mirrored * 2.0, same) << "the panoramic picture is not mirrored: it differs by " << mirrored
                                    << " from the mirrored one before, by " << same << " from the one before";
    EXPECT_TRUE(WideLetterLeft(LettersAt(turned, views.crossSection)))
        << "the cross-section's letters moved: " << LettersAt(turned, views.crossSection);
    EXPECT_GT(RightHalfBrighter(turned, views.crossSection), 10.0) << "the cross-section turned with the face-to-back choice";
    CloseAndExpectStatusZero(frame, lit.geometry);

    const LitPhantom again = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-curved-orientation-restarted");
    ASSERT_FALSE(again.frame.IsEmpty());
    ClickTab(again.frame, again.geometry.SizerRect(), 1);
    const wxImage reopened = WaitForPicture(again.frame, lettered);
    OrvaneTest::SaveScreenshot(reopened, "viewer-curved-orientation-back-to-face-restarted");
    EXPECT_TRUE(WideLetterRight(LettersAt(reopened, views.panoramic)))
        << "the panoramic view opens unturned after a restart: " << LettersAt(reopened, views.panoramic);
    CloseAndExpectStatusZero(again.frame, again.geometry);
}

// The view orientation stored with lingual to buccal (a choice the preferences page keeps but does not
// offer): the cross-section of the phantom's arch shows the cheek side on its right, with the "B" there.
TEST_F(Program, TheCrossSectionShowsTheCheekSideOnTheRightWhenTheStoredOrientationIsLingualToBuccal) {
    Put(true, "Tessaly/ViewOrientation/FrontToBack", "1");
    Put(true, "Tessaly/ViewOrientation/HeadToFeet", "0");
    Put(true, "Tessaly/ViewOrientation/LeftToRight", "1");
    Put(true, "Tessaly/ViewOrientation/BuccalToLingual", "0");
    const LitPhantom lit = StartOnTheLitPhantom("viewer-lingual-to-buccal-four-views", ArchScanner());
    ASSERT_FALSE(lit.frame.IsEmpty());
    const CurvedViews views = CurvedSlicingViews(lit.areas);
    ClickTab(lit.frame, lit.geometry.SizerRect(), 1);
    const wxImage shown = WaitForPicture(lit.frame, [&views](const wxImage& shot) {
        return ShowsACut(shot, views.crossSection) && FourLetters(LettersAt(shot, views.crossSection));
    });
    OrvaneTest::SaveScreenshot(shown, "viewer-lingual-to-buccal");
    ASSERT_TRUE(ShowsACut(shown, views.crossSection)) << "no cross-section of the automatic arch";
    EXPECT_TRUE(WideLetterRight(LettersAt(shown, views.crossSection)))
        << "not L and B on the cross-section's sides: " << LettersAt(shown, views.crossSection);
    EXPECT_LT(RightHalfBrighter(shown, views.crossSection), -10.0) << "the cross-section's cheek side is not on its right";
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
}
