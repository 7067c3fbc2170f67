// The real program on the test's own X server, driven with xdotool, on a 128^3 phantom: a view's
// snapshot holds the measures the view shows and none of its other slices, in its overlay file and in
// its burned copy's pixels; a measure is drawn as soon as its last point is clicked, with no move of the
// pointer; a measure being drawn follows the pointer to where it rests and reads there what its click
// stores; and the objects an analysis brings are listed in the Tools panel once the volume is open.
#include "PhantomVolume.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

namespace {

constexpr int Side = 128;

// The sanitized program runs several times slower than as shipped: no test may count on its speed.
constexpr bool Sanitized = ViewerTest::ProgramSanitized;

using Lit = ViewerTest::ShownVolume;
using ViewerTest::PointerAway;
using ViewerTest::PointerTo;
using ViewerTest::Settled;
using ViewerTest::ShowsPressed;

using ViewerTest::LengthMeasureTool;

class SnapshotView : public ViewerTest::ProgramInstallation {
protected:
    // Starts the program on the phantom (written on the first start) and waits for the frame to show it
    // whole, the picture kept under the name.
    Lit Start(const std::string& shotName) {
        if (m_Phantom.empty())
            m_Phantom = WritePhantom(File("patient"), Side, Side, Side);
        EXPECT_FALSE(m_Phantom.empty());
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        OfferReformat(false);
        return ViewerTest::StartOnTheVolume(ORVANE_VIEWER_PROGRAM, m_Phantom, m_Child, shotName);
    }

    void Close(const Lit& lit) { ViewerTest::CloseAndExpectStatusZero(lit, m_Child); }

    std::filesystem::path Captures() const { return std::filesystem::path(m_Phantom).parent_path() / "Captures"; }

    // The side bar's top left corner in the frame.
    static wxPoint SideBar(const Lit& lit) {
        const wxRect notebook = lit.geometry.SizerRect();
        return wxPoint(notebook.x, notebook.y + 35);
    }

    // The length measure chosen in the Tools panel, waited for until its button shows pressed.
    static void ChooseLengthMeasure(const Lit& lit) {
        const wxPoint button = SideBar(lit) + LengthMeasureTool;
        PointerTo(lit.frame, button);
        XDoTool({"click", "1"});
        WaitForPicture(lit.frame, [&](const wxImage& shot) { return ShowsPressed(shot, button); });
    }

    // A length measure across the middle row of the view, from a third of its width to two thirds: the
    // pointer rests in the view first (the view it entered takes the clicks), then on each end before
    // its click; it stays on the last end.
    static void MeasureAcross(const Lit& lit, const wxRect& view) {
        const int row = view.y + view.height / 2;
        PointerTo(lit.frame, wxPoint(view.x + view.width / 2, row));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (const int x : {view.x + view.width / 3, view.x + view.width * 2 / 3}) {
            PointerTo(lit.frame, wxPoint(x, row));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            XDoTool({"click", "1"});
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    }

    // Whether the view draws a length measure across it: its green over a quarter of its width.
    static bool DrawsAMeasure(const wxImage& shot, const wxRect& view) {
        return ViewerTest::MeasureGreenPixels(shot, view) > view.width / 4;
    }

    // A length measured across the view with the length measure tool (MeasureAcross), the pointer then
    // off the views: the frame's picture once the view draws it (a minute at most), kept under the name.
    static wxImage Measure(const Lit& lit, const wxRect& view, const std::string& name) {
        ChooseLengthMeasure(lit);
        MeasureAcross(lit, view);
        PointerAway(lit.frame);
        const wxImage measured =
            WaitForPicture(lit.frame, [&](const wxImage& shot) { return DrawsAMeasure(shot, view); });
        OrvaneTest::SaveScreenshot(measured, name);
        return measured;
    }

    // That many wheel steps over the view's upper half (button 4 up, 5 down), the pointer then off the
    // views; the frame's picture once settled.
    static wxImage Wheel(const Lit& lit, const wxRect& view, int steps, const char* button) {
        PointerTo(lit.frame, wxPoint(view.x + view.width / 2, view.y + view.height / 4));
        XDoTool({"click", "--repeat", std::to_string(steps), "--delay", "30", button});
        PointerAway(lit.frame);
        return Settled(lit.frame);
    }

    std::string m_Phantom;
};

// The overlay file the data source stores beside a snapshot's image, once it is there (a minute at most).
std::string StoredOverlay(const std::string& image) {
    const std::filesystem::path overlay = std::filesystem::path(image).replace_extension(".xml");
    for (int i = 0; i < 600 && !std::filesystem::exists(overlay); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return OrvaneTest::ReadFile(overlay.string());
}

// Whether an overlay text holds a measure: a drawing in its measures layer.
bool HoldsAMeasure(const std::string& overlay) {
    const std::size_t layer = overlay.find("name=\"measures\"");
    if (layer == std::string::npos)
        return false;
    const std::size_t end = overlay.find("</Layer>", layer);
    return overlay.substr(layer, end == std::string::npos ? std::string::npos : end - layer).find("<GraphicObject ") !=
           std::string::npos;
}

// The burned copy of a snapshot (its image with its drawings, in the folder named after it) read by
// DCMTK's dcmj2pnm into a picture, once it is there (a minute at most); an empty one without.
wxImage BurnedCopy(const std::string& image, const std::string& png) {
    const std::filesystem::path folder = std::filesystem::path(image).replace_extension(".sc");
    std::string copy;
    for (int i = 0; i < 600 && copy.empty(); ++i) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".dcm")
                copy = entry.path().string();
        if (copy.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    wxImage picture;
    if (!copy.empty() && OrvaneTest::RunTool({"dcmj2pnm", "+on", copy, png}).Succeeded())
        picture.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG);
    return picture;
}

} // namespace

// A length measured across the 4 Views axial view's middle slice; twenty-five wheel steps away (5 mm)
// the view shows it no more, and its snapshot holds no measure, in its overlay file nor in the pixels of
// its burned copy; back on the measure's slice, the snapshot holds it in both. The snapshot away from the
// measure had held it, and its thumbnail, review and print drew it over anatomy it was never drawn on.
TEST_F(SnapshotView, ASnapshotHoldsTheMeasuresOfTheSliceItsViewShowsOnly) {
    if (!OrvaneTest::HaveTool("dcmj2pnm"))
        GTEST_SKIP() << "dcmj2pnm (DCMTK) is not installed";
    Put(true, "Tessaly/Advance/Cross Section Additional Output", "sc");
    const Lit lit = Start("viewer-snapshot-slice");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    ASSERT_TRUE(DrawsAMeasure(Measure(lit, axial, "viewer-snapshot-slice-measured"), axial))
        << "the measure is not drawn";

    const std::filesystem::path captures = Captures();
    struct Case {
        const char* name;
        int steps;
        const char* button;
        bool holds;
    };
    // Away from the measure first, then back on its slice.
    for (const Case& step : {Case{"away", 25, "5", false}, Case{"back", 25, "4", true}}) {
        SCOPED_TRACE(step.name);
        const wxImage shown = Wheel(lit, axial, step.steps, step.button);
        OrvaneTest::SaveScreenshot(shown, std::string("viewer-snapshot-slice-") + step.name);
        ASSERT_EQ(DrawsAMeasure(shown, axial), step.holds) << "the view shows the measure otherwise";
        const std::string stored = ViewerTest::TakeSnapshot(lit.frame, lit.areas.Quarter(0, 0), captures);
        ASSERT_FALSE(stored.empty()) << "no snapshot under " << captures;
        const std::string overlay = StoredOverlay(stored);
        ASSERT_FALSE(overlay.empty()) << "no overlay beside " << stored;
        EXPECT_EQ(HoldsAMeasure(overlay), step.holds) << overlay;
        const wxImage burned = BurnedCopy(stored, File(std::string("burned-") + step.name + ".png"));
        ASSERT_TRUE(burned.IsOk()) << "no burned copy of " << stored;
        OrvaneTest::SaveScreenshot(burned, std::string("viewer-snapshot-slice-burned-") + step.name);
        EXPECT_EQ(ViewerTest::MeasureGreenPixels(burned, wxRect(wxPoint(), burned.GetSize())) > 0, step.holds)
            << "the burned copy draws the measure otherwise";
    }
    Close(lit);
}

// A length measured on the 4 Views axial view is listed under the Tools panel's buttons; closed and
// opened again, the analysis brings the measure back drawn and listed alike, without a tool being
// picked. The list had stayed hidden until a tool was picked.
TEST_F(SnapshotView, TheObjectsOfAReopenedAnalysisAreListed) {
    const Lit lit = Start("viewer-listed-first");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    const wxImage measured = Measure(lit, axial, "viewer-listed-measured");
    ASSERT_TRUE(DrawsAMeasure(measured, axial)) << "the measure is not drawn";
    Close(lit);

    const Lit again = Start("viewer-listed-reopened");
    ASSERT_FALSE(again.frame.IsEmpty());
    // The side bar below the Tools panel's buttons: the measures list with the measure's row, as
    // before the close; without it the Export panel stands there.
    const wxPoint side = SideBar(lit);
    const wxRect listed(side.x, side.y + 190, 190, 300);
    const auto asListed = [&](const wxImage& shot) {
        return DrawsAMeasure(shot, axial) && ViewerTest::DifferingShare(measured, shot, listed) < 0.02;
    };
    WaitForPicture(again.frame, asListed);
    const wxImage reopened = Settled(again.frame);
    OrvaneTest::SaveScreenshot(reopened, "viewer-listed-reopened");
    EXPECT_TRUE(DrawsAMeasure(reopened, axial)) << "the measure is not drawn after the reopen";
    EXPECT_LT(ViewerTest::DifferingShare(measured, reopened, listed), 0.02)
        << "the Tools panel does not list the measure as it did before the close";
    Close(again);
}

// A length measured across the 4 Views axial view, the pointer left on its last point: the view draws
// the finished measure, its handles at both ends, with no move of the pointer. The view had drawn a
// finished measure only once the pointer moved over it again (the render it asked for was spent before
// its drawing was built).
TEST_F(SnapshotView, ACompletedMeasureIsDrawnWithoutAMoveOfThePointer) {
    const Lit lit = Start("viewer-drawn-at-once");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    const int row = axial.y + axial.height / 2;
    // A finished measure's handles: a dot across the row at each end, which neither the line nor the
    // rubber band of a measure in creation draws.
    const auto handles = [&](const wxImage& shot) {
        int ends = 0;
        for (const int x : {axial.x + axial.width / 3, axial.x + axial.width * 2 / 3})
            ends += ViewerTest::DotRows(shot, x, row - 12, row + 12, ViewerTest::MeasureGreen).empty() ? 0 : 1;
        return ends;
    };
    ChooseLengthMeasure(lit);
    MeasureAcross(lit, axial);
    const wxImage still = WaitForPicture(lit.frame, [&](const wxImage& shot) { return handles(shot) == 2; });
    OrvaneTest::SaveScreenshot(still, "viewer-drawn-at-once");
    EXPECT_EQ(handles(still), 2) << "the finished measure is not drawn before the pointer moves";
    EXPECT_TRUE(DrawsAMeasure(still, axial));
    Close(lit);
}

// A length measure begun across the 4 Views axial view, the pointer then moved 200 pixels along a row
// in steps of 25 pixels every 50 ms, and once more quickly (5 ms apart, faster than the view takes
// them), and left at rest: a picture within half a second of the last move draws the rubber band up to
// the pointer, no picture of the next second (one every 20 ms) draws it at an earlier place, and its
// value is the one the click there, with no further move, stores (the finished measure's label, drawn
// where the live one was, alike to the pixel). The band and its value had stayed at an earlier step for
// as long as the pointer rested (the toolkit held the last merged move back), then came back to an
// earlier step for a moment after the band had reached the pointer (a move the toolkit held back, passed
// on after the look at where the pointer rests), and the click had stored another value than the one
// shown. A sanitized program is too slow for the
// half second: it is to show the same without a further move. From the last click until the finished
// measure shows, every picture draws the line, the band or the measure's: the view had shown neither
// for about a third of a second, painted while the side bar laid out the new measure's row.
TEST_F(SnapshotView, AMeasureBeingDrawnFollowsThePointerToWhereItRestsAndReadsWhatItsClickStores) {
    const Lit lit = Start("viewer-live-measure");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    const struct {
        const char* name;
        const char* pace;
        int row;
    } sweeps[] = {{"steps", "0.05", axial.y + axial.height / 2},
                  {"quick", "0.005", axial.y + axial.height / 2 + 80}};
    for (const auto& sweep : sweeps) {
        SCOPED_TRACE(sweep.name);
        const std::string name = std::string("viewer-live-measure-") + sweep.name;
        const int row = sweep.row;
        const int from = axial.x + axial.width / 2 - 100, to = from + 200;
        // The rubber band's white along the row (a pixel above or below as well), from its first point to
        // the last column of its run: -1 without a band.
        const auto bandEnd = [&](const wxImage& shot) {
            const auto white = [&](int x) {
                for (int y = row - 1; y <= row + 1; ++y)
                    if (shot.GetRed(x, y) > 235 && shot.GetGreen(x, y) > 235 && shot.GetBlue(x, y) > 235)
                        return true;
                return false;
            };
            int end = -1;
            for (int x = from + 4, gap = 0; x < axial.GetRight() && gap <= 3; ++x) {
                gap = white(x) ? 0 : gap + 1;
                end = gap == 0 ? x : end;
            }
            return end;
        };
        // The value's label, written beside the first point on the side away from the second, and the same
        // for the live and the finished measure: its green pixels left of the first point's handle.
        const wxRect label(from - 150, row - 40, 142, 80);
        const auto labelDifference = [&](const wxImage& one, const wxImage& other) {
            int differing = 0;
            for (int y = label.y; y < label.GetBottom(); ++y)
                for (int x = label.x; x < label.GetRight(); ++x)
                    differing +=
                        ViewerTest::MeasureGreen(one.GetRed(x, y), one.GetGreen(x, y), one.GetBlue(x, y)) !=
                                ViewerTest::MeasureGreen(other.GetRed(x, y), other.GetGreen(x, y),
                                                         other.GetBlue(x, y))
                            ? 1
                            : 0;
            return differing;
        };

        ChooseLengthMeasure(lit);
        PointerTo(lit.frame, wxPoint(axial.x + axial.width / 2, row));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        PointerTo(lit.frame, wxPoint(from, row));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        XDoTool({"click", "1"});
        // The steps in one run of xdotool, so that they keep their pace; it returns with the last.
        std::vector<std::string> steps{"xdotool"};
        for (int x = from + 25; x <= to; x += 25) {
            const wxPoint at = lit.frame.GetPosition() + wxPoint(x, row);
            steps.insert(steps.end(), {"mousemove", std::to_string(at.x), std::to_string(at.y)});
            if (x < to)
                steps.insert(steps.end(), {"sleep", sweep.pace});
        }
        ASSERT_TRUE(OrvaneTest::RunTool(steps).Succeeded());
        const auto lastMove = std::chrono::steady_clock::now();
        const auto deadline =
            lastMove + (Sanitized ? std::chrono::milliseconds(60000) : std::chrono::milliseconds(600));
        wxImage live;
        auto shown = lastMove;
        int lastEnd = -1;
        while (std::chrono::steady_clock::now() < deadline) {
            const wxImage shot = OrvaneTest::GrabScreen(lit.frame);
            shown = std::chrono::steady_clock::now();
            lastEnd = shot.IsOk() ? bandEnd(shot) : -1;
            if (std::abs(lastEnd - to) <= 2) {
                live = shot;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_TRUE(live.IsOk()) << "the rubber band ends at " << lastEnd << ", the pointer rests at " << to;
        OrvaneTest::SaveScreenshot(live, name);
        const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(shown - lastMove).count();
        std::printf("%s: the rubber band showed at the pointer %lld ms after its last move\n", sweep.name,
                    static_cast<long long>(after));
        // Once a picture drew the band at the pointer at rest, none draws it at an earlier place: the
        // pictures of the next second, 20 ms apart.
        int earlier = 0;
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
             std::chrono::steady_clock::now() < until;
             std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
            const wxImage shot = OrvaneTest::GrabScreen(lit.frame);
            const int end = shot.IsOk() ? bandEnd(shot) : -1;
            if (end < 0 || std::abs(end - to) <= 2)
                continue;
            if (earlier++ == 0) {
                OrvaneTest::SaveScreenshot(shot, name + "-earlier");
                ADD_FAILURE() << "a picture after the one at the pointer draws the band to " << end
                              << ", the pointer rests at " << to;
            }
        }
        EXPECT_EQ(earlier, 0) << "pictures of an earlier place of the pointer after the one where it rests";
        // What the view shows while the pointer rests, looked at once more: the same value.
        const wxImage resting = Settled(lit.frame);
        EXPECT_LE(std::abs(bandEnd(resting) - to), 2) << "the rubber band leaves the pointer";
        EXPECT_LE(labelDifference(live, resting), 2) << "the value shown at first is not the one that stays";

        const auto handles = [&](const wxImage& shot) {
            int ends = 0;
            for (const int x : {from, to})
                ends += ViewerTest::DotRows(shot, x, row - 12, row + 12, ViewerTest::MeasureGreen).empty()
                            ? 0
                            : 1;
            return ends;
        };
        // The line between the ends, white for the band or green for the measure, at a quarter, the
        // middle and three quarters of the way.
        const auto drawsTheLine = [&](const wxImage& shot) {
            for (const int x : {from + 50, from + 100, from + 150}) {
                bool drawn = false;
                for (int y = row - 1; y <= row + 1 && !drawn; ++y) {
                    const unsigned char r = shot.GetRed(x, y), g = shot.GetGreen(x, y),
                                        b = shot.GetBlue(x, y);
                    drawn = (r > 235 && g > 235 && b > 235) || ViewerTest::MeasureGreen(r, g, b);
                }
                if (!drawn)
                    return false;
            }
            return true;
        };
        XDoTool({"click", "1"});
        // Every picture from the click until the finished measure shows draws the line, the band or the
        // measure's: a paint between the click and the views' pass had shown neither for a moment.
        wxImage finished;
        int blank = 0;
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
             std::chrono::steady_clock::now() < until;) {
            const wxImage shot = OrvaneTest::GrabScreen(lit.frame);
            if (!shot.IsOk())
                continue;
            if (!drawsTheLine(shot) && blank++ == 0)
                OrvaneTest::SaveScreenshot(shot, name + "-blank");
            if (handles(shot) == 2) {
                finished = shot;
                break;
            }
        }
        EXPECT_EQ(blank, 0) << "pictures after the last click draw neither the band nor the measure";
        ASSERT_TRUE(finished.IsOk()) << "the measure is not finished at the pointer";
        finished = WaitForPicture(lit.frame, [&](const wxImage& shot) { return handles(shot) == 2; });
        ASSERT_EQ(handles(finished), 2) << "the measure is not finished at the pointer";
        OrvaneTest::SaveScreenshot(finished, name + "-finished");
        EXPECT_GT(ViewerTest::MeasureGreenPixels(finished, label), 20)
            << "no value beside the finished measure";
        EXPECT_LE(labelDifference(live, finished), 2) << "the click stored another value than the one shown";
    }
    Close(lit);
}
