// The real program on the test's own X server, driven with xdotool as a clinician keeps work in
// analyses: what is drawn in an analysis is in its document (read back through the data source) when the
// analyses dialog opens another one, and in its views when it is opened again, from each view it was
// drawn in; a reopened analysis lists its objects in the Tools panel.
#include "DataSources/IOFSWrapper.h"
#include "DataSources/VolumeFolderViewers.h"
#include "ExportTestSupport.h"
#include "ViewerProgram.h"
#include "PhantomVolume.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "ScopedVariable.h"
#include "SpawnChild.h"
#include "UnreadableFile.h"
#include "UnwritablePath.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/mstream.h>

using IOWrapper::VolumeFolderViewers;
using ViewerTest::ClickUntilGone;
using ViewerTest::Count;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

namespace {

constexpr int Side = 128;

// The program as the tests find it once it shows the volume whole; an empty frame when none showed.
using Lit = ViewerTest::ShownVolume;
using ViewerTest::ArchScanner;
using ViewerTest::ClickAt;
using ViewerTest::DoubleClickAt;
using ViewerTest::LayoutView;
using ViewerTest::PointerAway;
using ViewerTest::PixelsOf;
using ViewerTest::PointerTo;
using ViewerTest::CanalOrange;
using ViewerTest::MeasureGreen;
using ViewerTest::Settled;

using ViewerTest::PanelTops;

// A kind of object drawn with a tool of the Tools panel's grid (its row and column) and ended as its
// user ends it, and the colour it is drawn in.
struct Tool {
    const char* name;
    int row, column;
    bool doubleClickEnds;
    bool (*colour)(int r, int g, int b);
};

const Tool Length{"length", 0, 1, false, MeasureGreen};
const Tool Angle{"angle", 0, 2, false, MeasureGreen};
const Tool Canal{"canal", 1, 0, true, CanalOrange};
// A TMJ segment, on the Custom Slicing tab, in the red the axial view draws it with.
const Tool Tmj{"TMJ segment", 1, 0, false, ViewerTest::AxialLineRed};


using ViewerTest::StoredAnalyses;


class AnalysisProgram : public ViewerTest::ProgramInstallation {
protected:
    // The 128^3 phantom (of the scanner's) written into the patient's folder; its first file.
    void Phantom(const PhantomVolume::Device& device = PhantomVolume::Device()) {
        m_Phantom = WritePhantom(File("patient"), Side, Side, Side, device);
        ASSERT_FALSE(m_Phantom.empty());
    }

    // Starts the program on the phantom written last and waits for the frame to show it whole, the
    // picture kept under the name.
    // The words of `prefix` go before the program's.
    Lit Start(const std::string& shotName, const std::vector<std::string>& prefix = {}) {
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        // The phantom opens at once, without the reformat step.
        OfferReformat(false);
        return ViewerTest::StartOnTheVolume(ORVANE_VIEWER_PROGRAM, m_Phantom, m_Child, shotName, prefix);
    }

    // Clicks the frame's close button and expects the program to end with status 0 within half a
    // minute.
    void CloseAndExpectStatusZero(const Lit& lit) { ViewerTest::CloseAndExpectStatusZero(lit, m_Child); }

    // The top left corner of the tab page's side bar in the frame's picture.
    static wxPoint SideBar(const Lit& lit) {
        const wxRect notebook = lit.geometry.SizerRect();
        return wxPoint(notebook.x, notebook.y + 35);
    }

    // Where a panel of the side bar begins in the frame's picture as it shows now (0 Display, 1 Tools,
    // 2 Export); -1, with a failure, when the side bar does not show it.
    static int PanelTop(const Lit& lit, int panel) {
        const std::vector<int> tops = PanelTops(Settled(lit.frame), SideBar(lit));
        EXPECT_GT(tops.size(), static_cast<std::size_t>(panel))
            << "the side bar shows " << tops.size() << " panels";
        return tops.size() > static_cast<std::size_t>(panel) ? tops[panel] : -1;
    }

    // A tool's button of the Tools panel's grid on the screen, the panel beginning at that height.
    static wxPoint ToolButton(const Lit& lit, int toolsTop, const Tool& tool) {
        return lit.frame.GetPosition() +
               wxPoint(SideBar(lit).x + 38 + 66 * tool.column, toolsTop + 48 + 57 * tool.row);
    }

    // Whether the Tools panel beginning at that height shows its title greyed, as the side bar does from
    // an object's first point on until it is ended.
    static bool ToolsGreyed(const Lit& lit, const wxImage& shot, int toolsTop) {
        const wxRect title(SideBar(lit).x + 8, toolsTop + 3, 60, 12);
        int brightest = 0;
        for (int y = title.y; y <= title.GetBottom(); ++y)
            for (int x = title.x; x <= title.GetRight(); ++x)
                brightest = std::max(brightest, static_cast<int>(shot.GetRed(x, y)));
        return brightest < 200;
    }

    // Chooses the tool (its button drawn pressed once the views took its mode) and draws with it in the
    // view through the points (fractions of the view), ending as its user ends it; the frame's first
    // picture that shows more of the object's colour in the view than before, the object ended.
    static wxImage Draw(const Lit& lit, const Tool& tool, const wxRect& view,
                        const std::vector<wxRealPoint>& points) {
        const wxImage before = Settled(lit.frame);
        const int already = PixelsOf(before, view, tool.colour);
        const int toolsTop = PanelTop(lit, 1);
        const wxPoint button = ToolButton(lit, toolsTop, tool);
        ClickAt(button);
        const wxPoint pressed = button - lit.frame.GetPosition();
        WaitForPicture(lit.frame, [&pressed](const wxImage& shot) { return ViewerTest::ShowsPressed(shot, pressed); });
        const auto at = [&](const wxRealPoint& point) {
            return lit.frame.GetPosition() + wxPoint(view.x + static_cast<int>(view.width * point.x),
                                                     view.y + static_cast<int>(view.height * point.y));
        };
        // Into the view first: the view the pointer entered is the one that takes the clicks.
        PointerTo(at(wxRealPoint(0.5, 0.5)));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // The views take the tool's creation mode when they next draw, which on a busy machine comes
        // after the button shows pressed: the first point is clicked again until it was taken, as the
        // side bar greys or the rubber band from it follows the pointer to the next point (half-way there
        // the view's picture changes; the first line a view draws may take long).
        const wxPoint first = at(points[0]), next = at(points[1]);
        const wxPoint half = (first + next) / 2 - lit.frame.GetPosition();
        const wxRect halfWay(half.x - 4, half.y - 4, 9, 9);
        bool taken = false;
        for (int attempt = 0; attempt < 5 && !taken; ++attempt) {
            ClickAt(first);
            PointerTo(next);
            for (int look = 0; look < 25 && !taken; ++look) {
                const wxImage shot = OrvaneTest::GrabScreen(lit.frame);
                taken = shot.IsOk() &&
                        (ToolsGreyed(lit, shot, toolsTop) || ViewerTest::DifferingPixels(shot, before, halfWay, 90) >= 3);
                if (!taken)
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        }
        if (!taken)
            OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(lit.frame),
                                       std::string("analyses-untaken-") + tool.name);
        EXPECT_TRUE(taken) << "the " << tool.name << "'s first click was never taken";
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Apart from the click before by more than the toolkit's double-click time (400 ms), so that
            // two points are never taken for a double click.
            std::this_thread::sleep_for(std::chrono::milliseconds(450));
            if (i + 1 == points.size() && tool.doubleClickEnds)
                DoubleClickAt(at(points[i]));
            else
                ClickAt(at(points[i]));
        }
        PointerAway(lit.frame);
        // Ended: the side bar is given back.
        const auto drawn = [&](const wxImage& shot) {
            return PixelsOf(shot, view, tool.colour) > already + 40 && !ToolsGreyed(lit, shot, toolsTop);
        };
        const wxImage shown = WaitForPicture(lit.frame, drawn);
        EXPECT_TRUE(drawn(shown)) << "the " << tool.name << " is not drawn in its view";
        return shown;
    }

    // Export > Analyses: opens the analyses dialog and, when a name is given, creates an analysis of that
    // name ("Create", the name typed over the default, OK), its row the list's `row` (0 the first
    // analysis made); the dialog's place, empty (with a failure) when none showed.
    wxRect OpenAnalysesDialog(const Lit& lit, int row, const std::string& created,
                              const std::string& shotName) {
        PointerAway(lit.frame);
        ClickAt(lit.frame, wxPoint(SideBar(lit).x + 37, PanelTop(lit, 2) + 46));
        const wxRect dialog = ViewerTest::WaitForWindow("^Patient Analyses$");
        EXPECT_FALSE(dialog.IsEmpty()) << "no analyses dialog";
        if (dialog.IsEmpty())
            return dialog;
        if (!created.empty()) {
            // A click that reaches a button before it knows the pointer is over it is lost.
            ViewerTest::ClickUntil(dialog.GetPosition() + Create, [&] { return Grey(dialog, NameField, 63); });
            EXPECT_TRUE(Grey(dialog, NameField, 63)) << "no editor after Create";
            ClickAt(dialog, NameField);
            XDoTool({"key", "ctrl+a"});
            XDoTool({"type", created});
            const wxPoint newRow = RowAt(row);
            ViewerTest::ClickUntil(dialog.GetPosition() + Ok, [&] { return Grey(dialog, newRow, 38); });
            EXPECT_TRUE(Grey(dialog, newRow, 38)) << "no row for the analysis created";
        }
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(dialog), shotName + "-dialog");
        return dialog;
    }

    // Chooses the row of the analyses dialog and OK, until the dialog is gone.
    static void ChooseAnalysis(const Lit& lit, const wxRect& dialog, int row) {
        wxRect still;
        for (int attempt = 0; attempt < 5 && OrvaneTest::FindShownWindow("^Patient Analyses$", still);
             ++attempt) {
            ClickAt(dialog, RowAt(row));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ClickAt(dialog, Ok);
            for (int look = 0; look < 20 && OrvaneTest::FindShownWindow("^Patient Analyses$", still); ++look)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_FALSE(OrvaneTest::FindShownWindow("^Patient Analyses$", still))
            << "the analyses dialog stays after OK";
        PointerAway(lit.frame);
    }

    // Export > Analyses: opens the analyses dialog; when a name is given, creates an analysis of that
    // name; then opens the analysis of the list's row (0 the first analysis made) with OK, and waits for
    // the volume to show whole again under it, the picture kept under the name.
    Lit OpenAnalysis(const Lit& lit, int row, const std::string& created, const std::string& shotName) {
        const wxRect dialog = OpenAnalysesDialog(lit, row, created, shotName);
        if (dialog.IsEmpty())
            return Lit();
        ChooseAnalysis(lit, dialog, row);
        // The patient dialog loads the volume again, under the analysis chosen.
        return ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Child), shotName);
    }

    // The rows of the analyses dialog's list, 75 pixels apart on (38, 38, 38); the editor's fields on
    // (63, 63, 63); its buttons.
    static wxPoint RowAt(int index) { return wxPoint(150, 50 + 75 * index); }
    static inline const wxPoint NameField{300, 56};
    static inline const wxPoint Create{103, 235};
    static inline const wxPoint Ok{302, 235};
    static bool Grey(const wxRect& dialog, const wxPoint& at, int level) {
        const wxImage shot = OrvaneTest::GrabScreen(dialog);
        return shot.IsOk() && shot.GetRed(at.x, at.y) == level && shot.GetGreen(at.x, at.y) == level;
    }

    void TearDown() override {
        ViewerTest::StopProgram(m_Second);
        ViewerTest::ProgramInstallation::TearDown();
    }

    static void Raise(pid_t child) { ViewerTest::RaiseFrameOf(child); }
    static void ExpectShownAndDismiss(const std::string& title, const wxPoint& button,
                                      const std::string& shotName, const char* failure, pid_t child) {
        ViewerTest::ExpectShownAndDismiss(title, button, shotName, failure, child);
    }

    std::string m_Phantom;
    // A second program on the same folder.
    pid_t m_Second = -1;
};

// The measures (of every kind) of an analysis's document.
int Measures(const std::string& document) {
    return Count(document, "objecttype=\"e_Measure2D_");
}

} // namespace

// A length drawn in the analysis the volume opens with ("Analysis"); Export > Analyses, Create "Second",
// opened, an angle drawn in it; then "Analysis" opened again, and "Second" again. At each switch the
// document of the analysis left holds its object (read back through the data source: the documents
// written at a switch held the views' layout only, the volume's objects gone before they were stored),
// the other none, and the views show the object of the analysis opened, not the other's.
TEST_F(AnalysisProgram,
       EachAnalysisKeepsItsDrawingInItsDocumentAndItsViewsAcrossSwitchesOfTheAnalysesDialog) {
    Phantom();
    const Lit lit = Start("analyses-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    // The length across the upper part of the head, the angle in its lower part.
    const wxRect upper(axial.x, axial.y, axial.width, axial.height / 2);
    const wxRect lower(axial.x, axial.y + axial.height / 2, axial.width, axial.height / 2);
    const auto lengthShown = [&upper](const wxImage& shot) {
        return PixelsOf(shot, upper, MeasureGreen) > 40;
    };
    const auto angleShown = [&lower](const wxImage& shot) {
        return PixelsOf(shot, lower, MeasureGreen) > 40;
    };
    OrvaneTest::SaveScreenshot(Draw(lit, Length, axial, {{0.35, 0.3}, {0.65, 0.3}}), "analyses-length");

    const Lit second = OpenAnalysis(lit, 1, "Second", "analyses-second");
    ASSERT_FALSE(second.frame.IsEmpty());
    std::map<std::string, std::string> stored = StoredAnalyses(m_Phantom);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(Count(stored["Analysis"], "objecttype=\"e_Measure2D_Segment\""), 1)
        << "the length is not in its analysis once another is opened:\n"
        << stored["Analysis"];
    EXPECT_EQ(Measures(stored["Second"]), 0);
    EXPECT_FALSE(lengthShown(second.shot)) << "the new analysis shows the other's length";
    OrvaneTest::SaveScreenshot(Draw(second, Angle, axial, {{0.35, 0.8}, {0.5, 0.65}, {0.65, 0.8}}),
                               "analyses-angle");

    const Lit first = OpenAnalysis(second, 0, "", "analyses-first-again");
    ASSERT_FALSE(first.frame.IsEmpty());
    stored = StoredAnalyses(m_Phantom);
    EXPECT_EQ(Count(stored["Second"], "objecttype=\"e_Measure2D_Angle\""), 1)
        << "the angle is not in its analysis once another is opened:\n"
        << stored["Second"];
    EXPECT_EQ(Count(stored["Second"], "objecttype=\"e_Measure2D_Segment\""), 0);
    EXPECT_EQ(Count(stored["Analysis"], "objecttype=\"e_Measure2D_Segment\""), 1);
    const wxImage withTheLength = WaitForPicture(first.frame, lengthShown);
    OrvaneTest::SaveScreenshot(withTheLength, "analyses-first-again-drawn");
    EXPECT_TRUE(lengthShown(withTheLength)) << "the analysis opened again does not show its length";
    EXPECT_FALSE(angleShown(withTheLength)) << "it shows the other analysis's angle";

    const Lit secondAgain = OpenAnalysis(first, 1, "", "analyses-second-again");
    ASSERT_FALSE(secondAgain.frame.IsEmpty());
    const wxImage withTheAngle = WaitForPicture(secondAgain.frame, angleShown);
    OrvaneTest::SaveScreenshot(withTheAngle, "analyses-second-again-drawn");
    EXPECT_TRUE(angleShown(withTheAngle)) << "the analysis opened again does not show its angle";
    EXPECT_FALSE(lengthShown(withTheAngle)) << "it shows the other analysis's length";
    stored = StoredAnalyses(m_Phantom);
    EXPECT_EQ(Count(stored["Analysis"], "objecttype=\"e_Measure2D_Segment\""), 1)
        << "the length is lost from its analysis at the second switch:\n"
        << stored["Analysis"];
    CloseAndExpectStatusZero(secondAgain);
    stored = StoredAnalyses(m_Phantom);
    EXPECT_EQ(Count(stored["Second"], "objecttype=\"e_Measure2D_Angle\""), 1)
        << "the angle is not kept at the close";
    EXPECT_EQ(Measures(stored["Analysis"]), 1);
}

// The viewer run as a user who may read only what the files' modes allow (the superuser without the
// capabilities that pass over them), and a middle slice of the open volume made unreadable: Export >
// Analyses, Create "Second", opened, then the first analysis opened again. Each switch keeps the volume
// as it is loaded: no warning, the views show the volume under each analysis, the first one's length
// comes back with it, and the close ends with status 0. Each switch had read the volume again: the views
// went black, the warning named the readable first file without a cause, and its OK ended the viewer
// with status 1.
TEST_F(AnalysisProgram, ASliceThatStopsReadingTakesNothingFromTheOpenVolumeAcrossSwitchesOfAnalyses) {
    Phantom();
    const std::string key = File("usb-key");
    const ViewerTest::RemovableDrives drives(key);
    const Lit lit = Start("analyses-unreadable-start", OrvaneTest::UnreadableFile::ProgramPrefix());
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    const wxRect upper(axial.x, axial.y, axial.width, axial.height / 2);
    const auto lengthShown = [&upper](const wxImage& shot) { return PixelsOf(shot, upper, MeasureGreen) > 40; };
    OrvaneTest::SaveScreenshot(Draw(lit, Length, axial, {{0.35, 0.3}, {0.65, 0.3}}), "analyses-unreadable-length");
    const std::string middle =
        (std::filesystem::path(m_Phantom).parent_path() / ("ct" + std::to_string(Side / 2) + ".dcm")).string();
    ASSERT_TRUE(OrvaneTest::FileExists(middle));
    const OrvaneTest::UnreadableFile locked(middle);
    ASSERT_TRUE(locked.IsSet()) << locked.Failure();

    const auto noWarning = [this](const char* when) {
        wxRect box;
        EXPECT_FALSE(OrvaneTest::FindShownWindow("^(Warning|Patient|Error)$", box)) << "a warning " << when;
        int status = 0;
        EXPECT_FALSE(m_Child > 0 && ::waitpid(m_Child, &status, WNOHANG) == m_Child)
            << "the viewer ended " << when << " with status " << status;
    };
    const Lit second = OpenAnalysis(lit, 1, "Second", "analyses-unreadable-second");
    noWarning("at the switch to the new analysis");
    ASSERT_FALSE(second.frame.IsEmpty()) << "the views do not show the volume under the new analysis";
    EXPECT_FALSE(lengthShown(second.shot)) << "the new analysis shows the other's length";
    std::map<std::string, std::string> stored = StoredAnalyses(m_Phantom);
    EXPECT_EQ(Count(stored["Analysis"], "objecttype=\"e_Measure2D_Segment\""), 1) << stored["Analysis"];

    const Lit first = OpenAnalysis(second, 0, "", "analyses-unreadable-first-again");
    noWarning("at the switch back");
    ASSERT_FALSE(first.frame.IsEmpty()) << "the views do not show the volume under the first analysis again";
    const wxImage withTheLength = WaitForPicture(first.frame, lengthShown);
    OrvaneTest::SaveScreenshot(withTheLength, "analyses-unreadable-first-again-drawn");
    EXPECT_TRUE(lengthShown(withTheLength)) << "the analysis opened again does not show its length";

    // "Second" chosen once its file stopped reading (after the dialog listed it): told with the file and
    // the system's reason, and the viewer stays on the analysis it has, its length shown.
    const wxRect dialog = OpenAnalysesDialog(first, 1, "", "analyses-unreadable-choose");
    ASSERT_FALSE(dialog.IsEmpty());
    std::string secondFile;
    for (const std::string& name : OrvaneTest::FileNames((std::filesystem::path(m_Phantom).parent_path() / "Analyses").string())) {
        const std::string path = (std::filesystem::path(m_Phantom).parent_path() / "Analyses" / name).string();
        if (OrvaneTest::ReadFile(path).find("<Name>Second</Name>") != std::string::npos)
            secondFile = path;
    }
    ASSERT_FALSE(secondFile.empty()) << "no file of the analysis \"Second\"";
    {
        const OrvaneTest::UnreadableFile lockedAnalysis(secondFile);
        ASSERT_TRUE(lockedAnalysis.IsSet()) << lockedAnalysis.Failure();
        ChooseAnalysis(first, dialog, 1);
        ExpectShownAndDismiss("^Warning$", wxPoint(-100, -14), "analyses-unreadable-choose-told",
                              "no word of the analysis that cannot be read", m_Child);
    }
    const std::string told = LogText(LogFolder());
    EXPECT_NE(told.find("Impossible to open an analysis : Can't create or load analysis.\n" + secondFile +
                        ": Permission denied"),
              std::string::npos)
        << told;
    noWarning("after an analysis that cannot be read was chosen");
    const wxImage stayed = Settled(first.frame);
    OrvaneTest::SaveScreenshot(stayed, "analyses-unreadable-stayed");
    EXPECT_TRUE(lengthShown(stayed)) << "the viewer left the analysis it had";

    // The copy onto a USB key needs the slice: told as the volume's file that cannot be read, with the
    // file and the system's reason (it had read "Write access denied", as of a key that may not be
    // written), and the key left as it was.
    EXPECT_EQ(ViewerTest::ExportToTheKey(first.frame, "analyses-unreadable-usb",
                                         ViewerTest::UsbButtonWhereThePanelsLie(first)),
              "Error");
    const std::string log = LogText(LogFolder());
    EXPECT_NE(log.find("The USB export failed: The export was not made: a file of the open volume cannot be "
                       "read.\n\n" + middle +
                       " could not be read: Permission denied"),
              std::string::npos)
        << log;
    EXPECT_TRUE(OrvaneTest::FileNames(key).empty()) << "the export left something on the key";
    noWarning("after the export");
    CloseAndExpectStatusZero(first);
}

namespace {

// Where an object is drawn: the tab (0 the 4 Views tab), the view as the tab lays it out, the tool and
// the points (fractions of the view), and the words of the analysis's document that keep it.
struct Place {
    const char* name;
    int tab;
    wxRect (*view)(const ViewAreas& areas);
    const Tool* tool;
    std::vector<wxRealPoint> points;
    const char* stored;
};

const Place Places[] = {
    {"the 4 Views tab's axial view",
     0,
     [](const ViewAreas& a) { return ViewAreas::View(a.Quarter(0, 0)); },
     &Length,
     {{0.35, 0.4}, {0.65, 0.4}},
     "objecttype=\"e_Measure2D_Segment\" pipelinetype=\"PL_Z\""},
    {"the 4 Views tab's coronal view",
     0,
     [](const ViewAreas& a) { return ViewAreas::View(a.Quarter(0, 1)); },
     &Angle,
     {{0.35, 0.6}, {0.5, 0.45}, {0.65, 0.6}},
     "objecttype=\"e_Measure2D_Angle\" pipelinetype=\"PL_Y\""},
    {"the 4 Views tab's sagittal view",
     0,
     [](const ViewAreas& a) { return ViewAreas::View(a.Quarter(1, 1)); },
     &Canal,
     {{0.3, 0.62}, {0.5, 0.58}, {0.7, 0.62}},
     "<Canal objecttype=\"e_RootCanal\""},
    {"the panoramic view",
     1,
     [](const ViewAreas& a) { return LayoutView(a, 0.3, 0.0, 0.7, 0.5); },
     &Length,
     {{0.42, 0.6}, {0.58, 0.6}},
     "objecttype=\"e_Measure2D_Segment\" pipelinetype=\"PL_PANO\""},
    {"the cross-section view",
     1,
     [](const ViewAreas& a) { return LayoutView(a, 0.3, 0.5, 0.7, 0.5); },
     &Length,
     {{0.45, 0.4}, {0.6, 0.4}},
     "objecttype=\"e_Measure2D_Segment\" pipelinetype=\"PL_PATH\""},
    {"the Custom Slicing tab's axial view",
     2,
     [](const ViewAreas& a) { return LayoutView(a, 0.3, 0.0, 0.4, 0.5); },
     &Tmj,
     {{0.25, 0.35}, {0.39, 0.35}},
     "<Segment objecttype=\"e_Segment_Tmj\""},
    {"the Oblique Slicing tab's axial view",
     3,
     [](const ViewAreas& a) { return ViewAreas::View(a.Quarter(0, 0)); },
     &Length,
     {{0.4, 0.45}, {0.6, 0.45}},
     "objecttype=\"e_Measure2D_Segment\" pipelinetype=\"PL_O"},
};

// The box of the points (fractions of the view), 20 pixels wider on each side.
wxRect Around(const wxRect& view, const std::vector<wxRealPoint>& points) {
    wxRect box;
    for (const wxRealPoint& point : points) {
        const wxRect at(view.x + static_cast<int>(view.width * point.x),
                        view.y + static_cast<int>(view.height * point.y), 1, 1);
        box = box.IsEmpty() ? at : box.Union(at);
    }
    return box.Inflate(20).Intersect(view);
}

// The analysis holds the object of each place, and the arch the Curved Slicing tab computed.
void ExpectEveryPlaceStored(const std::string& document, const std::string& when) {
    for (const Place& place : Places)
        EXPECT_EQ(Count(document, place.stored), 1) << "what was drawn in " << place.name << ", " << when;
    EXPECT_EQ(Count(document, "<Resample objecttype=\"e_Resample_Arch\""), 1) << "the arch, " << when;
}

} // namespace

// On a scanner's phantom whose arch is computed as the Curved Slicing tab opens, an object drawn in
// each view it can be drawn in (a length in the axial view, an angle in the coronal one, a canal in the
// sagittal one of the 4 Views tab, a length in the panoramic and in the cross-section view of the Curved
// Slicing tab, a TMJ segment in the Custom Slicing tab's axial view, a length in the Oblique Slicing
// tab's axial view): each is in the analysis's document once the analyses dialog opens another one, is
// drawn in its view again when the analysis is opened again, and again after the viewer is closed and
// the volume opened anew.
TEST_F(AnalysisProgram, WhatIsDrawnInEachViewIsStoredAndComesBackInThatViewAfterASwitchAndAReopen) {
    Phantom(ArchScanner());
    const Lit lit = Start("analyses-views-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect notebook = lit.geometry.SizerRect();
    int tab = 0;
    const auto show = [&](const Lit& on, int wanted) {
        if (wanted != tab)
            ViewerTest::ClickTab(on.frame, notebook, wanted);
        tab = wanted;
    };
    for (const Place& place : Places) {
        SCOPED_TRACE(place.name);
        show(lit, place.tab);
        OrvaneTest::SaveScreenshot(Draw(lit, *place.tool, place.view(lit.areas), place.points),
                                   std::string("analyses-views-drawn-") + place.tool->name + "-" +
                                       std::to_string(&place - Places));
    }
    // Each view of a shown analysis draws its object again, where it was drawn (the view's letters and
    // marks left out).
    const auto expectEveryPlaceShown = [&](const Lit& on, const std::string& when) {
        for (const Place& place : Places) {
            SCOPED_TRACE(place.name);
            show(on, place.tab);
            const wxRect where = Around(place.view(on.areas), place.points);
            const auto drawn = [&](const wxImage& shot) {
                return PixelsOf(shot, where, place.tool->colour) > 40;
            };
            const wxImage shot = WaitForPicture(on.frame, drawn);
            OrvaneTest::SaveScreenshot(shot,
                                       "analyses-views-" + when + "-" + std::to_string(&place - Places));
            EXPECT_TRUE(drawn(shot)) << "the " << place.tool->name << " is not drawn in its view " << when;
        }
    };

    tab = 0;
    const Lit second = OpenAnalysis(lit, 1, "Second", "analyses-views-second");
    ASSERT_FALSE(second.frame.IsEmpty());
    tab = 0;
    ExpectEveryPlaceStored(StoredAnalyses(m_Phantom)["Analysis"], "once another analysis is opened");
    const Lit back = OpenAnalysis(second, 0, "", "analyses-views-back");
    ASSERT_FALSE(back.frame.IsEmpty());
    tab = 0;
    expectEveryPlaceShown(back, "back");
    CloseAndExpectStatusZero(back);
    ExpectEveryPlaceStored(StoredAnalyses(m_Phantom)["Analysis"], "at the close");

    const Lit reopened = Start("analyses-views-reopened");
    ASSERT_FALSE(reopened.frame.IsEmpty());
    tab = 0;
    expectEveryPlaceShown(reopened, "reopened");
    CloseAndExpectStatusZero(reopened);
    ExpectEveryPlaceStored(StoredAnalyses(m_Phantom)["Analysis"], "at the next close");
}

// A length, an angle and a canal drawn in the axial view, the viewer closed and the volume opened again:
// the selection mode shows the Tools panel's list of the reopened objects (none showed: the list to show
// was the one last shown, and no list had been), with a row for the length and one for the angle under
// Measurement, and a row for the canal under Canal, as when they were drawn.
TEST_F(AnalysisProgram, AReopenedAnalysisListsEachOfItsObjectsInTheToolsPanel) {
    Phantom();
    const Lit lit = Start("analyses-rows-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    Draw(lit, Length, axial, {{0.35, 0.3}, {0.65, 0.3}});
    Draw(lit, Angle, axial, {{0.35, 0.55}, {0.5, 0.45}, {0.65, 0.55}});
    OrvaneTest::SaveScreenshot(Draw(lit, Canal, axial, {{0.3, 0.75}, {0.5, 0.7}, {0.7, 0.75}}),
                               "analyses-rows-drawn");
    CloseAndExpectStatusZero(lit);

    const Lit reopened = Start("analyses-rows-reopened");
    ASSERT_FALSE(reopened.frame.IsEmpty());
    const int toolsTop = PanelTop(reopened, 1);
    const Tool selection{"selection", 0, 0, false, MeasureGreen};
    ClickAt(ToolButton(reopened, toolsTop, selection));
    PointerAway(reopened.frame);
    const wxPoint side = SideBar(reopened);
    // The rows' colour swatches, 30 pixels apart under the list's title with its kind chooser.
    const auto swatch = [&](int row) { return wxRect(side.x + 42, toolsTop + 242 + 30 * row, 7, 7); };
    const auto listed = [&](const wxImage& shot) { return PixelsOf(shot, swatch(0), MeasureGreen) > 10; };
    const wxImage measures = WaitForPicture(reopened.frame, listed);
    OrvaneTest::SaveScreenshot(measures, "analyses-rows-measurement");
    EXPECT_TRUE(listed(measures)) << "no row of the reopened length under Measurement";
    EXPECT_GT(PixelsOf(measures, swatch(1), MeasureGreen), 10)
        << "no row of the reopened angle under Measurement";
    EXPECT_EQ(PixelsOf(measures, swatch(2), [](int r, int g, int b) { return r + g + b > 120; }), 0)
        << "a third row under Measurement";

    // The list's kind chooser: Measurement, Implant, Canal.
    ClickAt(reopened.frame, wxPoint(side.x + 163, toolsTop + 211));
    ClickAt(reopened.frame, wxPoint(side.x + 62, toolsTop + 232 + 2 * 15));
    PointerAway(reopened.frame);
    const auto canalListed = [&](const wxImage& shot) { return PixelsOf(shot, swatch(0), CanalOrange) > 10; };
    const wxImage canals = WaitForPicture(reopened.frame, canalListed);
    OrvaneTest::SaveScreenshot(canals, "analyses-rows-canal");
    EXPECT_TRUE(canalListed(canals)) << "no row of the reopened canal under Canal";
    CloseAndExpectStatusZero(reopened);
}

// A length drawn in the analysis the volume opens with, its row listed under the Tools panel; the panel
// folded by its title's arrow (the Export panel moves up under its buttons) stays folded when the
// analyses dialog opens "Second", created there, when it opens the first analysis again with its length,
// when a tool is picked and when the viewer is started again on the volume. The selection mode each
// loaded object brings back, and a tool picked, had unfolded it.
TEST_F(AnalysisProgram, AToolsPanelTheUserFoldedStaysFoldedThroughSwitchesAToolPickedAndAReopen) {
    Phantom();
    const Lit lit = Start("analyses-folded-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    Draw(lit, Length, axial, {{0.35, 0.3}, {0.65, 0.3}});
    const int toolsTop = PanelTop(lit, 1);
    const int unfolded = PanelTop(lit, 2);
    ASSERT_GT(unfolded, toolsTop);
    // Folded, the Export panel begins under the Tools panel's buttons, well above where the list kept it.
    const auto folded = [&](const Lit& shown) {
        const std::vector<int> tops = PanelTops(OrvaneTest::GrabScreen(shown.frame), SideBar(shown));
        return tops.size() > 2 && tops[2] < unfolded - 100;
    };
    const auto waitFolded = [&](const Lit& shown, const std::string& name) {
        for (int look = 0; look < 50 && !folded(shown); ++look)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const wxImage shot = Settled(shown.frame);
        OrvaneTest::SaveScreenshot(shot, name);
        return folded(shown);
    };
    // A click that reaches the arrow before it knows the pointer is over it is lost.
    ViewerTest::ClickUntil(lit.frame.GetPosition() + wxPoint(SideBar(lit).x + 193, toolsTop + 8),
                           [&] { return folded(lit); });
    PointerAway(lit.frame);
    ASSERT_TRUE(waitFolded(lit, "analyses-folded")) << "the arrow does not fold the Tools panel";

    const Lit second = OpenAnalysis(lit, 1, "Second", "analyses-folded-second");
    ASSERT_FALSE(second.frame.IsEmpty());
    EXPECT_TRUE(waitFolded(second, "analyses-folded-second")) << "unfolded at the switch to a new analysis";
    const Lit first = OpenAnalysis(second, 0, "", "analyses-folded-first");
    ASSERT_FALSE(first.frame.IsEmpty());
    EXPECT_TRUE(waitFolded(first, "analyses-folded-first")) << "unfolded at the switch back to the length";
    ClickAt(ToolButton(first, toolsTop, Angle));
    PointerAway(first.frame);
    EXPECT_TRUE(waitFolded(first, "analyses-folded-tool")) << "unfolded by a tool picked";
    CloseAndExpectStatusZero(first);

    const Lit reopened = Start("analyses-folded-reopened");
    ASSERT_FALSE(reopened.frame.IsEmpty());
    EXPECT_TRUE(waitFolded(reopened, "analyses-folded-reopened")) << "unfolded at the reopen";
    // Unfolded by its arrow, the panel lists the length again.
    ViewerTest::ClickUntil(reopened.frame.GetPosition() + wxPoint(SideBar(reopened).x + 193, toolsTop + 8),
                           [&] { return !folded(reopened); });
    PointerAway(reopened.frame);
    EXPECT_EQ(PanelTop(reopened, 2), unfolded) << "the arrow does not show the list again";
    CloseAndExpectStatusZero(reopened);
}

// A length drawn in the analysis the volume opens with; Export > Analyses, "Second" created, then the
// analyses' folder made unwritable and "Second" chosen: the switch stops at "Unable to save analysis",
// which tells why (the file system's answer, in red) and offers Try again, Open without storing and
// Cancel. Cancel keeps the viewer on the analysis with its length, the volume not read again; once the
// folder can be written the close stores it. The switch had gone on, the length lost with a line of
// the log.
TEST_F(AnalysisProgram, AnAnalysisThatCannotBeStoredAtASwitchIsToldAndCancelKeepsItsDrawing) {
    Phantom();
    const Lit lit = Start("switch-unstored-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    const wxRect upper(axial.x, axial.y, axial.width, axial.height / 2);
    const auto lengthShown = [&upper](const wxImage& shot) {
        return PixelsOf(shot, upper, MeasureGreen) > 40;
    };
    OrvaneTest::SaveScreenshot(Draw(lit, Length, axial, {{0.35, 0.3}, {0.65, 0.3}}),
                               "switch-unstored-length");
    const wxRect analyses = OpenAnalysesDialog(lit, 1, "Second", "switch-unstored");
    ASSERT_FALSE(analyses.IsEmpty());
    {
        OrvaneTest::UnwritablePath locked(File("patient") + "/Analyses");
        if (!locked.IsSet())
            GTEST_SKIP() << locked.Failure();
        ChooseAnalysis(lit, analyses, 1);
        const wxRect dialog = ViewerTest::WaitForWindow("^Unable to save analysis$", 60);
        ASSERT_FALSE(dialog.IsEmpty()) << "no word of the analysis that cannot be stored at the switch";
        const wxRect whole(dialog.GetSize());
        wxImage asked;
        for (int i = 0;
             i < 100 && ViewerTest::WarningRedPixels(asked = OrvaneTest::GrabScreen(dialog), whole) <= 100;
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(lit.frame), "switch-unstored-asked");
        EXPECT_GT(ViewerTest::WarningRedPixels(asked, whole), 100)
            << "the dialog shows no answer of the file system";
        EXPECT_NE(LogText(LogFolder()).find("Unable to save analysis "), std::string::npos);
        // Cancel, the last third of the bottom row.
        ASSERT_TRUE(ClickUntilGone("^Unable to save analysis$", dialog,
                                   wxPoint(dialog.width * 5 / 6, dialog.height - 16)))
            << "the dialog stays after Cancel";
        PointerAway(lit.frame);
        const wxImage kept = WaitForPicture(lit.frame, lengthShown);
        OrvaneTest::SaveScreenshot(kept, "switch-unstored-kept");
        EXPECT_TRUE(lengthShown(kept)) << "the length is gone after Cancel";
        wxRect patient;
        EXPECT_FALSE(OrvaneTest::FindShownWindow("^Patient$", patient))
            << "the volume is read again after Cancel";
    }
    CloseAndExpectStatusZero(lit);
    std::map<std::string, std::string> stored = StoredAnalyses(m_Phantom);
    EXPECT_EQ(Count(stored["Analysis"], "objecttype=\"e_Measure2D_Segment\""), 1)
        << "the length kept by Cancel is not stored at the close:\n"
        << stored["Analysis"];
    EXPECT_EQ(Measures(stored["Second"]), 0);
}

// Two viewers (two users' homes) on one volume folder: the second is told that the first has it open;
// each draws a measure and takes a snapshot; the first closes, storing the analysis both opened; the
// second, whose analysis the first stored meanwhile, asks before replacing it ("Analysis changed in
// another viewer"), naming the first as its mark does (user, workstation and since when: the same user
// on the same workstation here), and "Store as another analysis" keeps both. The folder then holds each
// viewer's measure in an analysis of its own and lists both snapshots; neither viewer left its mark or a
// part of a write. Without a word, the second's close had replaced the first's measure, and its
// snapshot's save had dropped the first's snapshot from the folder's table; the question had then told
// of a viewer "on another workstation, or of another user".
TEST_F(AnalysisProgram, TwoViewersOnOneFolderLoseNeitherTheOthersMeasureNorItsSnapshot) {
    Phantom();
    const std::string patient = File("patient");
    const std::string captures = patient + "/Captures";
    const Lit first = Start("two-viewers-first");
    ASSERT_FALSE(first.frame.IsEmpty());
    const pid_t firstChild = m_Child;

    // The second viewer: another home, another user's settings (as the first's).
    m_Second = ViewerTest::StartAsAnotherUser(ORVANE_VIEWER_PROGRAM, m_Phantom, File("second"));
    ASSERT_GT(m_Second, 0);
    // The message box's OK, at its lower right.
    ExpectShownAndDismiss("^Volume open in another viewer$", wxPoint(-50, -25), "two-viewers-told",
                          "the second viewer does not tell that the volume is open in another", m_Second);
    const Lit second =
        ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Second), "two-viewers-second");
    ASSERT_FALSE(second.frame.IsEmpty());

    // Each viewer's measure and snapshot: a length in the second, an angle in the first.
    const wxRect axial = ViewAreas::View(second.areas.Quarter(0, 0));
    OrvaneTest::SaveScreenshot(Draw(second, Length, axial, {{0.35, 0.3}, {0.65, 0.3}}),
                               "two-viewers-second-length");
    const std::string secondSnapshot =
        ViewerTest::TakeSnapshot(second.frame, second.areas.Quarter(0, 0), captures);
    ASSERT_FALSE(secondSnapshot.empty()) << "no snapshot of the second viewer's";
    Raise(firstChild);
    OrvaneTest::SaveScreenshot(Draw(first, Angle, axial, {{0.35, 0.8}, {0.5, 0.65}, {0.65, 0.8}}),
                               "two-viewers-first-angle");
    const std::string firstSnapshot =
        ViewerTest::TakeSnapshot(first.frame, first.areas.Quarter(0, 0), captures);
    ASSERT_FALSE(firstSnapshot.empty()) << "no snapshot of the first viewer's";

    // The first closes: the analysis is stored, as nobody stored it since it was opened.
    ClickAt(ViewerTest::CloseButtonOnScreen(first.frame));
    int status = 0;
    ASSERT_TRUE(ViewerTest::WaitForProgramEnd(firstChild, status, 30)) << "the first viewer still runs";
    m_Child = -1;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Count(StoredAnalyses(m_Phantom)["Analysis"], "objecttype=\"e_Measure2D_Angle\""), 1);

    // The second closes: it asks.
    ClickAt(ViewerTest::CloseButtonOnScreen(second.frame));
    const wxRect asked = ViewerTest::WaitForWindow("^Analysis changed in another viewer$", 60, m_Second);
    EXPECT_FALSE(asked.IsEmpty()) << "the second viewer's close replaced the first's analysis without a word";
    if (!asked.IsEmpty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(second.frame), "two-viewers-asked");
        // The question as the second viewer logs it: the first named by its mark.
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        const std::string question = "Asked: Another viewer (" +
                                     std::string(::getpwuid(::geteuid())->pw_name) + " on " + host +
                                     ", since ";
        const std::string log = LogText(LogFolder());
        EXPECT_NE(log.find(question), std::string::npos) << log;
        EXPECT_NE(
            log.find(") stored this analysis since it was opened here. Storing the work made here in its "
                     "place loses what the other viewer stored."),
            std::string::npos)
            << log;
        EXPECT_EQ(log.find("another workstation"), std::string::npos) << log;
        // "Store as another analysis", the first third of the bottom row.
        EXPECT_TRUE(ClickUntilGone("^Analysis changed in another viewer$", asked,
                                   wxPoint(asked.width / 6, asked.height - 16)));
    }
    ASSERT_TRUE(ViewerTest::WaitForProgramEnd(m_Second, status, 30)) << "the second viewer still runs";
    m_Second = -1;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::map<std::string, std::string> stored = StoredAnalyses(m_Phantom);
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_EQ(Count(stored["Analysis"], "objecttype=\"e_Measure2D_Angle\""), 1)
        << "the first viewer's angle is lost";
    EXPECT_EQ(Count(stored["Analysis"], "objecttype=\"e_Measure2D_Segment\""), 0);
    EXPECT_EQ(Count(stored["Analysis (2)"], "objecttype=\"e_Measure2D_Segment\""), 1)
        << "the second viewer's length is not in an analysis of its own";
    EXPECT_EQ(Count(stored["Analysis (2)"], "objecttype=\"e_Measure2D_Angle\""), 0);

    IOWrapper::IOFSWrapper source(wxFileName(wxString::FromUTF8(m_Phantom)), "Lumetra Imaging", "3.5.7.0");
    IOWrapper::UidList analyses;
    ASSERT_TRUE(source.GetAnalysis3DUIDList(analyses));
    // A view's snapshot is stored as the slice it shows, with its overlay: a cross section of the analysis.
    std::vector<std::string> snapshots;
    for (const wxString& analysis : analyses) {
        IOWrapper::UidList below;
        source.GetSnapshotUIDList(analysis, below);
        source.GetCrossSectionUIDList(analysis, below);
        for (const wxString& snapshot : below) {
            wxFileName image;
            ASSERT_TRUE(source.GetObjectFileName(snapshot, image));
            snapshots.push_back(image.GetFullPath().utf8_string());
        }
    }
    std::sort(snapshots.begin(), snapshots.end());
    std::vector<std::string> taken{firstSnapshot, secondSnapshot};
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(snapshots, taken) << "a viewer's snapshot is no longer listed in the folder's table";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(patient)) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name.rfind(".Viewer.", 0), 0u) << "a viewer's mark is left: " << entry.path();
        EXPECT_NE(entry.path().extension(), ".part") << "a part of a write is left: " << entry.path();
    }
}

// What a viewer killed in the middle of its stores left (the one writer's ".part" files in the volume's
// folder, its "Analyses" and "Captures", as its record names them, its private temporary folder, its mark
// in the folder) goes when a viewer of the same user opens the volume again; what a viewer still running
// on the folder may be writing stays (its record names it), and so does a file of the same form that no
// record names. No start had removed any of it.
TEST_F(AnalysisProgram, AViewerOpeningAVolumeRemovesWhatAKilledViewerLeftAndNothingARunningOneWrites) {
    Phantom();
    const std::string patient = File("patient");
    const std::string temporary = File("temporary");
    std::filesystem::create_directories(temporary);
    std::filesystem::create_directories(patient + "/Analyses");
    std::filesystem::create_directories(patient + "/Captures");
    const auto ago = [](int seconds) {
        std::timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        now.tv_sec -= seconds;
        return now;
    };
    const auto written = [](const std::string& path, const std::timespec& time) {
        OrvaneTest::WriteFile(path, "<partial");
        const std::timespec times[2] = {time, time};
        EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
        return path;
    };
    // The killed viewer's writes, named in its record before they were made.
    const std::vector<std::string> left{patient + "/XMLTemp.AbC123.part", patient + "/Analyses/XMLTemp.Def456.part",
                                        patient + "/Captures/XMLTemp.Ghi789.part"};
    ViewerTest::LeftByAKilledStore(patient, "files",
                                   {{left[0], "<partial"}, {left[1], "<partial"}, {left[2], "<partial"}});
    // A file of the user's of the same form, which no record names.
    const std::string users = written(patient + "/Captures/XMLTemp.MyOwn1.part", ago(3600));
    // The killed viewer's private folder, held once, and its mark: its process is gone.
    const std::string deadFolder = temporary + "/orvane-Dead12";
    std::filesystem::create_directories(deadFolder);
    OrvaneTest::WriteFile(deadFolder + "/.held", "");
    OrvaneTest::WriteFile(deadFolder + "/thumbnail.png", "x");
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    int status = 0;
    ASSERT_EQ(::waitpid(gone, &status, 0), gone);
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    const std::string boot = OrvaneTest::ReadFile("/proc/sys/kernel/random/boot_id").substr(0, 36);
    VolumeFolderViewers::Viewer killed;
    killed.user = "root";
    killed.host = host;
    killed.process = gone;
    killed.started = ago(7200);
    const std::string deadMark = patient + "/.Viewer.Dead12.open";
    OrvaneTest::WriteFile(deadMark, VolumeFolderViewers::MarkText(killed, boot, 1));
    // A viewer of another workstation works on the folder, since half an hour: what was written since
    // may be its.
    VolumeFolderViewers::Viewer running;
    running.user = "anna";
    running.host = "desk-2";
    running.process = 4711;
    running.started = ago(1800);
    const std::string otherMark = patient + "/.Viewer.Other1.open";
    OrvaneTest::WriteFile(otherMark, VolumeFolderViewers::MarkText(running, "other", 5));
    const std::string recent = written(patient + "/Captures/XMLTemp.Rec012.part", ago(600));
    ViewerTest::OtherWorkstationsRecord(patient, "files", {recent});

    Put(true, "Tessaly/Advance/Unique Instance", "1");
    OfferReformat(false);
    const OrvaneTest::ScopedVariable tmp("TMPDIR", temporary.c_str());
    m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", m_Phantom}, -1, -1);
    ASSERT_GT(m_Child, 0);
    ExpectShownAndDismiss("^Volume open in another viewer$", wxPoint(-50, -25), "leftovers-told",
                          "the viewer does not tell of the one running on the folder", m_Child);
    const Lit lit = ViewerTest::ShowTheVolume(ViewerTest::WaitForLoadedFrame(m_Child), "leftovers-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    for (const std::string& path : left)
        EXPECT_FALSE(OrvaneTest::FileExists(path)) << "a killed write's leftover stays: " << path;
    EXPECT_FALSE(OrvaneTest::FileExists(deadFolder)) << "the killed viewer's temporary folder stays";
    EXPECT_FALSE(OrvaneTest::FileExists(deadMark)) << "the killed viewer's mark stays";
    EXPECT_TRUE(OrvaneTest::FileExists(recent)) << "a running viewer's write was removed";
    EXPECT_EQ(OrvaneTest::ReadFile(users), "<partial") << "a file no record names was removed";
    EXPECT_TRUE(OrvaneTest::FileExists(otherMark)) << "a running viewer's mark was removed";
    CloseAndExpectStatusZero(lit);
}
