/*
 * Drives the viewer as a child process through the screen: it clicks and types as a user would,
 * then judges the result from the pixels of screenshots or from what was stored with the volume.
 * The starting methods return the frame's rectangle and the layout of its views, and the later
 * steps build on these; an empty frame means that the start failed, and callers stop there. Views
 * are given relative to the frame, as in a screenshot, so the frame's position is added where a
 * screen point is needed. A wait may end without its condition met, which is why many checks are
 * repeated on the picture it returns.
 */
#include "ViewerProgram.h"

#include "PhantomVolume.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include "DataSources/IOFSWrapper.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

#include <wx/filename.h>
#include <wx/mstream.h>

namespace ViewerTest {

// The process id goes to the caller through child, even when the volume is not shown, so that the
// caller can still end the process. The message has to be dismissed before the loaded frame is
// waited for.
ShownVolume StartAlongsideAsAnotherUser(const std::string& file, const std::string& folder, pid_t& child,
                                        const std::string& shotName) {
    child = StartAsAnotherUser(ORVANE_VIEWER_PROGRAM, file, folder);
    if (child <= 0)
        return ShownVolume();
    // The message box's OK, at its lower right.
    ExpectShownAndDismiss("^Volume open in another viewer$", wxPoint(-50, -25), shotName + "-told",
                          "the second viewer does not tell that the volume is open in another", child);
    return ShowTheVolume(WaitForLoadedFrame(child), shotName);
}

// Reads a single column of the side bar downwards. A panel's top is a row of grey 84 directly
// above a row of grey 62, so of several 84 rows in succession just the last one counts. The rows
// returned are the screenshot's, not counted from side.
std::vector<int> PanelTops(const wxImage& shot, const wxPoint& side) {
    std::vector<int> tops;
    const int x = side.x + 148;
    // The loop stops one row early because the row below is read too.
    for (int y = side.y; y + 1 < shot.GetHeight(); ++y)
        if (shot.GetRed(x, y) == 84 && shot.GetGreen(x, y) == 84 && shot.GetBlue(x, y) == 84 &&
            shot.GetRed(x, y + 1) == 62 && shot.GetBlue(x, y + 1) == 62)
            tops.push_back(y);
    return tops;
}

// Starts from the third panel's actual top, so the button is found whatever the height of the
// panels above it. With that top at row 400 the point is 400 + 46 + 57 = 503 below the frame's
// top.
wxPoint UsbButtonWhereThePanelsLie(const ShownVolume& shown) {
    const wxRect notebook = shown.geometry.SizerRect();
    const wxPoint side(notebook.x, notebook.y + 35);
    const std::vector<int> tops = PanelTops(Settled(shown.frame), side);
    EXPECT_GE(tops.size(), 3u) << "the side bar shows " << tops.size() << " panels";
    // With fewer than three panels the failure is already recorded; 0 then stands in for the top,
    // so that the vector is not read past its end.
    return shown.frame.GetPosition() + wxPoint(side.x + 105, (tops.size() >= 3 ? tops[2] : 0) + 46 + 57);
}

namespace {

// The name in an analysis's header; empty without one.
std::string AnalysisName(const std::string& document) {
    // The 6 is the length of the opening tag. In "<Name>Plan</Name>" the tags are at 0 and 10,
    // which leaves 10 - 0 - 6 = 4 characters: Plan.
    const std::size_t name = document.find("<Name>"), end = document.find("</Name>");
    return name != std::string::npos && end != std::string::npos ? document.substr(name + 6, end - name - 6)
                                                                  : std::string();
}

// Each analysis of the volume as the data source reads it, by its UID.
std::map<wxString, std::string> AnalysesByUid(IOWrapper::IOFSWrapper& source) {
    // Keyed by UID and not by name, so that two analyses of the same name both stay in the map.
    std::map<wxString, std::string> documents;
    IOWrapper::UidList analyses;
    EXPECT_TRUE(source.GetAnalysis3DUIDList(analyses)) << "the data source lists no analysis";
    for (const wxString& uid : analyses) {
        wxMemoryOutputStream content;
        IOWrapper::ObjectDescription description;
        EXPECT_TRUE(source.GetAnalysis3DContents(uid, content, description)) << uid.utf8_str().data();
        // Sized before the copy, as CopyTo fills a buffer that must already exist.
        std::string text(content.GetLength(), '\0');
        content.CopyTo(text.data(), text.size());
        EXPECT_FALSE(AnalysisName(text).empty()) << "an analysis without its name:\n" << text;
        documents[uid] = text;
    }
    return documents;
}

} // namespace

// Opens the volume with a data source of the test's own, apart from the viewer. An analysis
// without a name is left out, its failure having been recorded while reading, and of two with the
// same name the one with the later UID remains.
std::map<std::string, std::string> StoredAnalyses(const std::string& volumeFile) {
    IOWrapper::IOFSWrapper source(wxFileName(wxString::FromUTF8(volumeFile)), "Lumetra Imaging", "3.5.7.0");
    std::map<std::string, std::string> documents;
    for (const auto& [uid, text] : AnalysesByUid(source))
        if (!AnalysisName(text).empty())
            documents[AnalysisName(text)] = text;
    return documents;
}

std::map<std::string, std::vector<std::string>> StoredPictures(const std::string& volumeFile) {
    IOWrapper::IOFSWrapper source(wxFileName(wxString::FromUTF8(volumeFile)), "Lumetra Imaging", "3.5.7.0");
    std::map<std::string, std::vector<std::string>> pictures;
    for (const auto& [analysis, text] : AnalysesByUid(source)) {
        // The entry is made before any picture is looked for, so an analysis without pictures
        // appears with an empty list. Analyses of the same name share one list.
        std::vector<std::string>& listed = pictures[AnalysisName(text)];
        IOWrapper::UidList below;
        source.GetSnapshotUIDList(analysis, below);
        source.GetCrossSectionUIDList(analysis, below);
        for (const wxString& picture : below) {
            wxFileName image;
            EXPECT_TRUE(source.GetObjectFileName(picture, image)) << picture.utf8_str().data();
            listed.push_back(image.GetFullPath().utf8_string());
        }
        // Sorted by path, so that a comparison does not depend on the order in which the source
        // lists the pictures.
        std::sort(listed.begin(), listed.end());
    }
    return pictures;
}

bool FindWindow(const std::string& name, wxRect& rect) {
    return OrvaneTest::FindShownWindow(name, rect);
}

// Does not block: waitpid gives 0 while the child runs, and status is then not meaningful. A true
// result also reaps the child, so a second call for the same child gives false.
bool Ended(pid_t child, int& status) {
    return ::waitpid(child, &status, WNOHANG) == child;
}

wxColour PixelOf(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The colour has to match exactly, and black does not count as a grey, so a wholly black cell
// leaves brightestGrey as it was constructed. The rectangle must lie inside the image, as nothing
// clips it.
Cell Examine(const wxImage& image, const wxRect& rect, const wxColour& colour) {
    Cell cell;
    // GetBottom() is the last row inside the rectangle; the + 1 makes the loop include it.
    for (int y = rect.y; y < rect.GetBottom() + 1; ++y)
        for (int x = rect.x; x < rect.GetRight() + 1; ++x) {
            const wxColour pixel = PixelOf(image, x, y);
            cell.hasColour = cell.hasColour || pixel == colour;
            if (pixel.Red() == pixel.Green() && pixel.Green() == pixel.Blue() && pixel.Red() > 0)
                cell.brightestGrey = std::max(cell.brightestGrey, static_cast<int>(pixel.Red()));
        }
    return cell;
}

int ChangedPixels(const wxImage& one, const wxImage& other, const wxRect& rect) {
    return ViewerTest::DifferingPixels(one, other, rect, 0);
}

// Looks along one row, 20 pixels below the notebook's top, for the last pixel with a channel above
// 20; -1 means that the whole row is dark.
int TabsRightEnd(const wxImage& shot, const wxRect& notebook) {
    const int y = notebook.y + 20;
    int end = -1;
    // Leaves out the last 5 * 32 + 60 = 220 pixels of the bar: in a notebook 1000 wide at x = 0
    // the last column read is 779.
    for (int x = notebook.x; x < notebook.GetRight() + 1 - 5 * 32 - 60; ++x) {
        const wxColour pixel = PixelOf(shot, x, y);
        if (pixel.Red() > 20 || pixel.Green() > 20 || pixel.Blue() > 20)
            end = x;
    }
    return end;
}

LitPhantom Program::StartOnTheLitPhantom(const std::string& shotName, const PhantomVolume::Device& device) {
    std::string first;
    return LightUp(StartAndWaitForFrame(first, 128, device), shotName);
}

Program::AxialStart Program::StartOnTheAxialView(const std::string& shotName) {
    AxialStart start;
    start.lit = StartOnTheLitPhantom(shotName);
    // The steps below cut pieces out of the shot, which needs a lit frame. The caller recognises
    // the failure by the same empty rectangle.
    if (start.lit.frame.IsEmpty())
        return start;
    const wxRect notebook = start.lit.geometry.SizerRect();
    start.axial = ViewAreas::View(start.lit.areas.Quarter(0, 0));
    // Measured in a piece cut out of the shot, so its coordinates count from the view's corner and
    // not from the frame's.
    start.head = ViewerTest::ShownSlice(start.lit.shot.GetSubImage(start.axial));
    // A screen point, unlike the view above, because it is used for clicks.
    start.side = start.lit.frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    return start;
}

LitPhantom Program::LightUp(const wxRect& frame, const std::string& shotName) {
    return ViewerTest::ShowTheVolume(frame, shotName);
}

wxImage Program::OpenTheMprSection(const LitPhantom& lit) {
    const wxRect notebook = lit.geometry.SizerRect();
    ClickAt(lit.frame, wxPoint(notebook.x, notebook.y + 35) + ViewerTest::MprToggle);
    const wxRect section = MprSection(notebook);
    // Both conditions are needed: more than a quarter of the section must differ from the shot
    // before the click, and a grey above 200 must show in it. A panel that has opened but is still
    // empty meets just the first. For a section of 300 x 400 the first asks for more than 30000
    // changed pixels.
    return WaitForPicture(lit.frame, [&](const wxImage& shot) {
        return ChangedPixels(lit.shot, shot, section) > section.width * section.height / 4 &&
               Examine(shot, section, *wxBLACK).brightestGrey > 200;
    });
}

// The numbers are left, top, width and height as shares of the canvas: one view at the left of the
// upper half, and two of 0.7 of the width one above the other beside it. They fill CurvedViews by
// position, so their order matters.
CurvedViews CurvedSlicingViews(const ViewAreas& areas) {
    return {LayoutView(areas, 0.0, 0.0, 0.3, 0.5), LayoutView(areas, 0.3, 0.0, 0.7, 0.5),
            LayoutView(areas, 0.3, 0.5, 0.7, 0.5)};
}

CurvedStart Program::StartOnTheCurvedSlicingTab(const std::string& shotName, const PhantomVolume::Device& device) {
    CurvedStart start;
    start.lit = StartOnTheLitPhantom(shotName, device);
    if (start.lit.frame.IsEmpty())
        return start;
    start.views = CurvedSlicingViews(start.lit.areas);
    ClickTab(start.lit.frame, start.lit.geometry.SizerRect(), 1);
    // Grabbed after the click, so tab shows the curved slicing tab, while lit.shot still shows the
    // tab the program started on.
    start.tab = GrabSettled(start.lit.frame, start.lit.geometry.SizerRect());
    return start;
}

// The points are offsets from the view's middle in units of half its width, on both axes, so a
// drawn shape keeps its proportions in a view that is not square. With a width of 400 and the
// middle at 600, 300 the point (0.5, -0.25) lands on 700, 250.
void DrawWithTheSecondRowTool(const wxRect& frame, const wxRect& notebook, const wxRect& view,
                              const std::vector<wxRealPoint>& points, Ending ending, bool pointerStays,
                              bool chooseTheTool) {
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    if (chooseTheTool) {
        ClickAt(side + SecondRowFirstTool);
    }
    // The button shows pressed once the tool took the click: its blue square around the icon, a minute at
    // most.
    const wxPoint button = side - frame.GetPosition() + SecondRowFirstTool;
    // Waited for even when the tool is not chosen here: a caller that passes false for
    // chooseTheTool must have pressed the button already. The button's position is the frame's, to
    // match the screenshot.
    WaitForPicture(frame, [&button](const wxImage& shot) { return ViewerTest::ShowsPressed(shot, button); });
    const wxPoint middle = frame.GetPosition() + wxPoint(view.x + view.width / 2, view.y + view.height / 2);
    const double unit = view.width / 2.0;
    // Into the view first: the view the pointer entered is the one that takes the clicks.
    PointerTo(middle);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto at = [&middle, unit](const wxRealPoint& point) {
        return wxPoint(middle.x + static_cast<int>(point.x * unit), middle.y + static_cast<int>(point.y * unit));
    };
    // The views take the tool's creation mode when they next draw, which on a busy machine comes after
    // the button shows pressed: a first click before that is not taken, as a user's would not be. It is
    // clicked again until the rubber band from it follows the pointer to the next point (half-way there
    // the view's picture changes), a few seconds each time.
    if (points.size() > 1) {
        const wxPoint first = at(points[0]), next = at(points[1]);
        // Taken back to the frame's coordinates, since it is looked up in screenshots of the frame
        // while the clicks use screen points.
        const wxPoint half = (first + next) / 2 - frame.GetPosition();
        PointerTo(first);
        // Grabbed with the pointer already on the first point but before the click, as the picture
        // that the rubber band is compared with.
        const wxImage before = OrvaneTest::GrabScreen(frame);
        // Looks at a square of 9 x 9 pixels around the half-way point and asks for at least 3
        // pixels that changed by more than 90 over the three channels together. A black pixel
        // turned 40, 40, 40 counts with 120; one turned 25, 25, 25 does not, with 75.
        const auto banded = [&before, &half](const wxImage& shot) {
            int changed = 0;
            for (int y = half.y - 4; y <= half.y + 4; ++y)
                for (int x = half.x - 4; x <= half.x + 4; ++x) {
                    const int difference = std::abs(shot.GetRed(x, y) - before.GetRed(x, y)) +
                                           std::abs(shot.GetGreen(x, y) - before.GetGreen(x, y)) +
                                           std::abs(shot.GetBlue(x, y) - before.GetBlue(x, y));
                    changed += difference > 90 ? 1 : 0;
                }
            return changed >= 3;
        };
        bool taken = false;
        // Each attempt looks 25 times, 200 ms apart, so about five seconds pass before the first
        // point is clicked again.
        for (int attempt = 0; attempt < 5 && !taken; ++attempt) {
            ClickAt(first);
            PointerTo(next);
            for (int look = 0; look < 25 && !taken; ++look) {
                const wxImage shot = OrvaneTest::GrabScreen(frame);
                taken = shot.IsOk() && banded(shot);
                if (!taken)
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        }
        EXPECT_TRUE(taken) << "the first point's click was never taken";
        // Apart from the next click by more than the toolkit's double-click time (400 ms).
        std::this_thread::sleep_for(std::chrono::milliseconds(450));
    }
    // With several points the first was placed above and must not be clicked twice, so the loop
    // begins at the second. A single point has no next one to test a rubber band with and is
    // clicked here.
    for (std::size_t i = points.size() > 1 ? 1 : 0; i < points.size(); ++i) {
        if (i + 1 == points.size() && ending == Ending::DoubleClickOnTheLastPoint) {
            DoubleClickAt(at(points[i]));
        } else {
            ClickAt(at(points[i]));
            // Apart from the next click by more than the toolkit's double-click time (400 ms), so that
            // two points are never taken for a double click.
            if (i + 1 < points.size())
                std::this_thread::sleep_for(std::chrono::milliseconds(450));
        }
    }
    if (!pointerStays)
        PointerAway(frame);
}

// True for an empty list of views, as all_of is.
bool ShowCuts(const wxImage& shot, const std::vector<wxRect>& views) {
    return std::all_of(views.begin(), views.end(), [&shot](const wxRect& view) { return ShowsACut(shot, view); });
}

int RedLinePixels(const wxImage& shot, const wxRect& axial) {
    return ViewerTest::PixelsOf(shot, axial, ViewerTest::AxialLineRed);
}

wxRect Program::OpenTheSlicingDialogOverADrawnArch(const CurvedStart& start, const std::string& shotName) {
    const wxRect& frame = start.lit.frame;
    const wxRect notebook = start.lit.geometry.SizerRect();
    const CurvedViews& views = start.views;
    // Drawn in the axial view; the result is awaited in the panoramic one, since the dialog is
    // opened over a finished arch.
    DrawWithTheSecondRowTool(frame, notebook, views.axial, ArchAroundTheHead, Ending::DoubleClickOnTheLastPoint);
    const wxImage arch = WaitForPicture(frame, [&views](const wxImage& shot) { return ShowsACut(shot, views.panoramic); });
    OrvaneTest::SaveScreenshot(arch, shotName + "-arch");
    // The wait may have run out, so the picture is checked again. The empty rectangle tells the
    // caller to stop, and the failure is recorded here, once.
    if (!ShowsACut(arch, views.panoramic)) {
        ADD_FAILURE() << "no panoramic image along the drawn arch";
        return wxRect();
    }
    return ViewerTest::OpenTheSlicingDialog(frame, notebook, shotName);
}

bool Program::ReviewTheSlicesOfADrawnArch(const CurvedStart& start, const std::string& shotName) {
    const wxRect dialog = OpenTheSlicingDialogOverADrawnArch(start, shotName);
    if (dialog.IsEmpty())
        return false;
    ViewerTest::ReviewFromTheSlicingDialog(start.lit.frame, start.lit.geometry.SizerRect(), dialog);
    return true;
}

CurvedStart Program::StartToPrintOnTheCurvedSlicingTab(const std::string& printed, const std::string& shotName) {
    // Written before the program is started, so that it is in place when the viewer comes up.
    Put(true, "Tessaly/Application/Easy Mode", "0");
    // Lives until the return value has been made, so the working folder holds for the whole start
    // and ends with this method.
    const WorkingFolder in(printed);
    return StartOnTheCurvedSlicingTab(shotName);
}

Program::ReviewedAxialSnapshot Program::ReviewASnapshotToPrint(const std::string& printed,
                                                              const std::string& shotName) {
    // The start runs inside a lambda called on the spot, which limits the working folder to it:
    // the snapshot and the review below happen after that object is gone. The review stays empty
    // until the last step, so an early return is recognisable.
    ReviewedAxialSnapshot reviewed{[&] {
        const WorkingFolder in(printed);
        return StartOnTheAxialView(shotName);
    }(), {}};
    const LitPhantom& lit = reviewed.start.lit;
    if (lit.frame.IsEmpty()) {
        ADD_FAILURE() << "the program did not light the phantom";
        return reviewed;
    }
    const std::filesystem::path captures = Captures();
    if (ViewerTest::TakeSnapshot(lit.frame, lit.areas.Quarter(0, 0), captures).empty()) {
        ADD_FAILURE() << "no snapshot under " << captures;
        return reviewed;
    }
    reviewed.review = ViewerTest::ReviewTheFirstSnapshot(lit);
    return reviewed;
}

wxRect SegmentAxialView(const ViewAreas& areas) {
    return LayoutView(areas, 0.3, 0.0, 0.4, 0.5);
}

// A pixel counts once, however many of its channels differ by more than 50, so slight changes of
// shade are passed over.
double DifferentShare(const wxImage& one, const wxImage& other, const wxRect& area) {
    long different = 0;
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
            different += std::abs(one.GetRed(x, y) - other.GetRed(x, y)) > 50 ||
                                 std::abs(one.GetGreen(x, y) - other.GetGreen(x, y)) > 50 ||
                                 std::abs(one.GetBlue(x, y) - other.GetBlue(x, y)) > 50
                             ? 1
                             : 0;
    // The max keeps an empty area from dividing by zero; its share is 0.
    return static_cast<double>(different) / std::max(1, area.width * area.height);
}

wxImage Program::ShowTheCustomSlicingTab(const LitPhantom& lit) {
    ClickTab(lit.frame, lit.geometry.SizerRect(), 2);
    const wxRect axial = SegmentAxialView(lit.areas);
    // On a busy machine the tab's views can still be unlit once the screen has stopped changing for a
    // while: the axial view is waited for.
    const wxImage tab = WaitForPicture(lit.frame, [&axial](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(axial)).middleMean > 0.0;
    });
    // Checked on the returned picture, because the wait above also ends when the view stays unlit.
    EXPECT_GT(ViewerTest::ShownSlice(tab.GetSubImage(axial)).middleMean, 0.0) << "no axial view";
    return tab;
}

double MeanDifference(const wxImage& first, const wxImage& second, const wxRect& rect) {
    // 255 is the largest mean difference there can be, so missing pictures or pictures of
    // different sizes cannot pass for alike.
    if (!first.IsOk() || !second.IsOk() || first.GetSize() != second.GetSize())
        return 255.0;
    // The three channels are added up before the comparison, so this measures brightness and not
    // colour: a pixel of 30, 0, 0 against one of 0, 30, 0 adds nothing. The rectangle needs an
    // area, as the sum is divided by it.
    double sum = 0.0;
    for (int y = rect.y; y < rect.GetBottom() + 1; ++y)
        for (int x = rect.x; x < rect.GetRight() + 1; ++x)
            sum += std::abs(first.GetRed(x, y) + first.GetGreen(x, y) + first.GetBlue(x, y) - second.GetRed(x, y) -
                            second.GetGreen(x, y) - second.GetBlue(x, y)) /
                   3.0;
    return sum / (static_cast<double>(rect.width) * rect.height);
}

// Clicks two points on the view's middle row, at a quarter and at three quarters of the head's
// width. The head's rectangle counts from the view's corner, so the view's x is added.
LengthAcross MeasureAcrossTheHead(const wxRect& frame, const wxPoint& side, const wxRect& axial, const wxRect& head) {
    ChooseTool(frame, side, LengthMeasureTool);
    LengthAcross length;
    const int row = axial.y + axial.height / 2;
    // With the view at x = 100 and a head 200 wide at 40 in it, the ends are 190 and 290.
    length.from = axial.x + head.x + head.width / 4;
    length.to = axial.x + head.x + head.width * 3 / 4;
    ViewerTest::ClickThrough(frame, wxPoint(axial.x + axial.width / 2, row),
                             {wxPoint(length.from, row), wxPoint(length.to, row)});
    // Ten pixels are left off at each end, and three rows are taken on either side of the line.
    // For ends at 190 and 290 that is 80 pixels from x = 200, 7 rows high.
    length.alongTheLine = wxRect(length.from + 10, row - 3, length.to - length.from - 20, 7);
    return length;
}

// Goes through the rows of the middle slice and takes the widest span of voxels above 500. The
// span runs from the first such voxel to the last, so hollows inside the head do not shorten it:
// 20 to 99 gives 80. A slice without any gives 0.
int HeadWidthInVoxels(const PhantomVolume& phantom, int side) {
    int widest = 0;
    for (int y = 0; y < side; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < side; ++x)
            if (phantom.At(x, y, side / 2) > 500) {
                first = first < 0 ? x : first;
                last = x;
            }
        widest = std::max(widest, first < 0 ? 0 : last - first + 1);
    }
    return widest;
}

// Green and blue are judged relative to red, so that the shades at a letter's soft edges count as
// well. For a red of 200, green must be 100 to 144 and blue 24 to 80.
bool LetterOrange(const wxImage& shot, int x, int y) {
    const double r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
    return r > 90 && g >= 0.5 * r && g <= 0.72 * r && b >= 0.12 * r && b <= 0.4 * r;
}

int LetterPixels(const wxImage& shot, const wxRect& area) {
    int letters = 0;
    // Clipped to the image, since a box at the rim of a view may reach beyond it and reading
    // pixels there is not allowed.
    const wxRect inside = area.Intersect(wxRect(0, 0, shot.GetWidth(), shot.GetHeight()));
    for (int y = inside.y; y < inside.GetBottom(); ++y)
        for (int x = inside.x; x < inside.GetRight(); ++x)
            letters += LetterOrange(shot, x, y) ? 1 : 0;
    return letters;
}

// The order is left, right, bottom, top, and LettersAt relies on it. In a view of 400 x 300 at 0,
// 0 the right box runs from 363 to 399 and the bottom one from 269 to 299: the extra pixel in
// their size brings them to the view's last column and row.
std::array<wxRect, 4> LetterBoxes(const wxRect& view) {
    const int middleX = view.x + view.width / 2, middleY = view.y + view.height / 2;
    return {wxRect(view.x, middleY - 16, 36, 32), wxRect(view.GetRight() - 36, middleY - 16, 37, 32),
            wxRect(middleX - 18, view.GetBottom() - 30, 36, 31), wxRect(middleX - 18, view.y, 36, 30)};
}

SideLetters LettersAt(const wxImage& shot, const wxRect& view) {
    const std::array<wxRect, 4> boxes = LetterBoxes(view);
    return {LetterPixels(shot, boxes[0]), LetterPixels(shot, boxes[1]), LetterPixels(shot, boxes[2]),
            LetterPixels(shot, boxes[3])};
}

std::ostream& operator<<(std::ostream& out, const SideLetters& letters) {
    return out << "letter pixels left " << letters.left << ", right " << letters.right << ", bottom " << letters.bottom
               << ", top " << letters.top;
}

// Asks for more than 10 pixels on every side, so a few stray orange ones do not pass for a letter.
bool FourLetters(const SideLetters& letters) {
    return letters.left > 10 && letters.right > 10 && letters.bottom > 10 && letters.top > 10;
}

// An ASSERT that fails here ends this function alone; the calling test goes on unless it checks
// for it.
void ExpectTheScrolledFourViewsAxialSliceStored(const std::string& analysis) {
    const std::size_t layout = analysis.find("<VisuLayout id=\"Implantology - 4 Views\">");
    ASSERT_NE(layout, std::string::npos) << "no 4 Views layout in the analysis";
    // Searched from the layout's own position onwards, so that an axial position standing before
    // this layout is not picked up.
    const std::size_t axialAt = analysis.find("<AxialPosition pos=\"", layout);
    ASSERT_NE(axialAt, std::string::npos) << "no axial position of the 4 Views layout";
    // atoi stops at the closing quote: pos="41" gives 41, which passes, while 0 and 63 are refused
    // as slices that were not scrolled to.
    const int kept = std::atoi(analysis.c_str() + axialAt + std::strlen("<AxialPosition pos=\""));
    EXPECT_GT(kept, 0) << "the analysis keeps the first slice";
    EXPECT_LT(kept, 63) << "the analysis keeps the middle slice, not the one scrolled to";
}

ColourSpot ImplantBluePixels(const wxImage& shot, const wxRect& area) {
    ColourSpot spot;
    // The bounds are clamped to the image, so the area may reach over its edge.
    for (int y = std::max(area.y, 0); y < std::min(area.GetBottom() + 1, shot.GetHeight()); ++y)
        for (int x = std::max(area.x, 0); x < std::min(area.GetRight() + 1, shot.GetWidth()); ++x) {
            const int r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
            if (ImplantBlue(r, g, b)) {
                ++spot.count;
                spot.centre.x += x;
                spot.centre.y += y;
            }
        }
    // The sums turn into a mean: pixels at x = 10 and x = 14 give 12. Without a pixel the centre
    // stays as constructed, so count has to be looked at first.
    if (spot.count > 0)
        spot.centre = wxRealPoint(spot.centre.x / spot.count, spot.centre.y / spot.count);
    return spot;
}

// Goes over the area once and collects two things: the mean row of the green measure and the box
// around the bright grey of the head.
MeasureOnHead FindMeasureOnHead(const wxImage& picture, const wxRect& area) {
    MeasureOnHead found;
    double rows = 0.0;
    int green = 0;
    // The edges start the wrong way round, so that the first grey pixel sets all of them. If none
    // is found, right stays below left, and the skull is left empty.
    int left = area.GetRight(), right = area.x - 1, top = area.GetBottom(), bottom = area.y - 1;
    for (int y = std::max(area.y, 0); y <= std::min(area.GetBottom(), picture.GetHeight() - 1); ++y)
        for (int x = std::max(area.x, 0); x <= std::min(area.GetRight(), picture.GetWidth() - 1); ++x) {
            const int r = picture.GetRed(x, y), g = picture.GetGreen(x, y), b = picture.GetBlue(x, y);
            // Green is tested first, so a pixel of the measure does not widen the skull's box.
            if (ViewerTest::MeasureGreen(r, g, b)) {
                rows += y;
                ++green;
            } else if (r > 110 && std::abs(r - g) < 8 && std::abs(r - b) < 8) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    if (green > 0)
        found.greenRow = rows / green;
    if (right >= left)
        found.skull = wxRect(left, top, right - left + 1, bottom - top + 1);
    return found;
}

// The row with the most pixels whose red is above 200. Of equal rows the topmost wins, because
// only a larger count replaces it; -1 means that there is no such pixel.
int BrightestRow(const wxImage& picture) {
    int best = -1, most = 0;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        int count = 0;
        for (int x = 0; x < picture.GetWidth(); ++x)
            count += picture.GetRed(x, y) > 200 ? 1 : 0;
        if (count > most)
            best = y, most = count;
    }
    return best;
}

// Double-clicks the middle of the head until the review tab is drawn as selected. Nothing is
// clicked when it already is, and the last line looks once more, so the result tells what the
// screen shows at the end.
bool ReviewTheThumbnail(const wxRect& frame, const wxRect& notebook, const wxRect& head) {
    const wxPoint centre = frame.GetPosition() + wxPoint(head.x + head.width / 2, head.y + head.height / 2);
    const auto reviewShown = [&notebook](const wxImage& shot) {
        return ViewerTest::TabDrawnSelected(shot, notebook, 4);
    };
    for (int attempt = 0; attempt < 4 && !reviewShown(OrvaneTest::GrabScreen(frame)); ++attempt) {
        DoubleClickAt(centre);
        PointerTo(frame, wxPoint(frame.width - 10, notebook.y + 20));
        // Up to 75 looks, 200 ms apart, give each double click at least 15 seconds before the next
        // is tried.
        for (int look = 0; look < 75 && !reviewShown(OrvaneTest::GrabScreen(frame)); ++look)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return reviewShown(OrvaneTest::GrabScreen(frame));
}

// Begins 30 pixels below the canvas's top and ends 10 above the thumbnails. With the canvas at 100
// and the thumbnails at 800 it is 660 high, from 130 up to 790.
wxRect ReviewArea(const ViewAreas& areas, const wxRect& thumbnails) {
    return wxRect(areas.canvas.x, areas.canvas.y + 30, areas.canvas.width, thumbnails.y - 40 - areas.canvas.y);
}

LitPhantom Program::ReopenWithAnImplantByTheArch(const std::string& prefix, double z) {
    // Its model's name is longer than the side bar is wide.
    if (!CloseWithAnImplantInTheAnalysis(prefix, ImplantElement(58, 24, z, "Conical Bone-Level Narrow 3.3")))
        return LitPhantom();
    // Starts on the same phantom again, whose analysis now holds the implant. The screenshots of
    // the two runs differ by the ending of their names.
    return LightUp(StartAgainAndWaitForFrame(m_Phantom), prefix + "-reopened");
}

bool Program::CloseWithAnImplantInTheAnalysis(const std::string& prefix, const std::string& element) {
    const LitPhantom first = StartOnTheLitPhantom(prefix + "-first", ArchScanner());
    if (first.frame.IsEmpty())
        return false;
    const CurvedViews views = CurvedSlicingViews(first.areas);
    ClickTab(first.frame, first.geometry.SizerRect(), 1);
    WaitForPicture(first.frame,
                   [&views](const wxImage& shot) { return ShowCuts(shot, {views.panoramic, views.crossSection}); });
    // The program has to end before its analysis is edited, so that its own writing comes first
    // and cannot replace the added element.
    CloseAndExpectStatusZero(first.frame, first.geometry);
    const std::string analysis = CheckedAnalysis();
    std::string text = analysis.empty() ? std::string() : OrvaneTest::ReadFile(analysis);
    // Matched to the letter, version included; without this text nothing is written and the
    // failure is reported.
    const std::string section = "<Implants version=\"1.5\">";
    const std::size_t at = text.find(section);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no implants' section in the analysis";
        return false;
    }
    // Put right behind the opening tag, so the element becomes the first one in the section.
    text.insert(at + section.size(), element);
    OrvaneTest::WriteFile(analysis, text);
    return true;
}

void Program::GalleryAndReviewShowTheMeasureOnTheHead(const LitPhantom& lit, const std::string& name) {
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    // The gallery's arrow at the right end of its bar, under the side bar: the thumbnail at its left.
    ClickTheGalleryArrow(frame, notebook);
    // At the frame's lower left: in a frame 1000 high it covers the rows 820 to 979.
    const wxRect thumbnail(0, frame.height - 180, 140, 160);
    // The measure and the head once both show in the area, on the screenshot saved under the name.
    const auto measureShown = [&frame](const wxRect& area, int headHeight, const std::string& shotName) {
        // The measure alone is not enough: the head must also be taller than the given height, 30
        // for the thumbnail and 100 for the review, so that a half-drawn picture does not end the
        // wait.
        const wxImage shot = WaitForPicture(frame, [&area, headHeight](const wxImage& picture) {
            const MeasureOnHead found = FindMeasureOnHead(picture, area);
            return found.greenRow > 0 && found.skull.height > headHeight;
        });
        OrvaneTest::SaveScreenshot(shot, shotName);
        // Evaluated on the saved shot itself, so the file shows just what the checks judged.
        return FindMeasureOnHead(shot, area);
    };
    const MeasureOnHead small = measureShown(thumbnail, 30, name + "-gallery");
    ASSERT_GT(small.greenRow, 0.0) << "no thumbnail with its measure";
    // The measure belongs in the head's upper half. For a head 100 high from row 850 it must lie
    // above row 900; drawn upside down it would lie below.
    EXPECT_LT(small.greenRow, small.skull.y + small.skull.height / 2.0)
        << "the thumbnail draws the measure mirrored: at row " << small.greenRow << " of the head's "
        << small.skull.y << " to " << small.skull.GetBottom();

    // Reviewed by a double click: the review tab's view shows it as the sagittal view did.
    ASSERT_TRUE(ReviewTheThumbnail(frame, notebook, small.skull)) << "the double click opened no review";
    const wxRect review = ReviewArea(lit.areas, thumbnail);
    const MeasureOnHead large = measureShown(review, 100, name + "-reviewed");
    ASSERT_GT(large.greenRow, 0.0) << "the review shows no measure";
    EXPECT_LT(large.greenRow, large.skull.y + large.skull.height / 2.0)
        << "the review shows the measure at row " << large.greenRow << " of the head's " << large.skull.y
        << " to " << large.skull.GetBottom();
}

SagittalSeen SeenSagittal(const wxImage& shot, const wxRect& area) {
    SagittalSeen seen;
    seen.skull = FindMeasureOnHead(shot, area).skull;
    // Without a head there is nothing to cut out of the shot, and everything else stays as
    // constructed.
    if (seen.skull.IsEmpty())
        return seen;
    const wxImage picture = shot.GetSubImage(seen.skull);
    // The row was found in the cut-out picture; adding the skull's top makes it a row of the
    // screenshot.
    seen.dome = seen.skull.y + BrightestRow(picture);
    double sum = 0.0;
    int count = 0;
    // Just the lower half is read, which keeps bright pixels of the upper half out of the mean.
    for (int y = picture.GetHeight() / 2; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if (picture.GetRed(x, y) > 200)
                sum += x, ++count;
    // How far the bright pixels lie left of the middle, as a share of the width: in a picture 200
    // wide with their mean at 60 it is (100 - 60) / 200 = 0.2. A negative value means that they
    // lie to the right.
    if (count > 0)
        seen.blockLeft = (picture.GetWidth() / 2.0 - sum / count) / picture.GetWidth();
    return seen;
}

// Positions are given as shares of the head's box, so pictures of the head at different sizes can
// be compared.
DrawingsOnTheHead FindDrawingsOnTheHead(const wxImage& picture, const wxRect& area,
                                        const std::vector<wxRealPoint>& measureEnds) {
    DrawingsOnTheHead found;
    found.head = HeadBox(picture, area);
    if (found.head.IsEmpty())
        return found;
    double sums[2][2] = {}, counts[2] = {};
    for (int y = found.head.y; y <= found.head.GetBottom(); ++y)
        for (int x = found.head.x; x <= found.head.GetRight(); ++x) {
            const int r = picture.GetRed(x, y), g = picture.GetGreen(x, y), b = picture.GetBlue(x, y);
            // Kind 0 is the canal's orange, kind 1 a grey above 200; other pixels are skipped. The
            // number is also the index into the sums and counts.
            const int kind = CanalOrange(r, g, b) ? 0 : r > 200 && Grey(r, g, b) ? 1 : -1;
            if (kind < 0)
                continue;
            // The 0.5 stands for the pixel's middle: the column 10 pixels from the left of a head
            // 100 wide lies at 0.105.
            sums[kind][0] += (x - found.head.x + 0.5) / found.head.width;
            sums[kind][1] += (y - found.head.y + 0.5) / found.head.height;
            ++counts[kind];
        }
    // In the order of the kinds, so that each mean goes to its own field. A kind without pixels
    // leaves its field as it was.
    wxRealPoint* means[] = {&found.canal, &found.bright};
    for (int kind = 0; kind < 2; ++kind)
        if (counts[kind] > 0)
            *means[kind] = wxRealPoint(sums[kind][0] / counts[kind], sums[kind][1] / counts[kind]);
    // Around each end, a twentieth of the head's size each way.
    const int reach = std::max(2, found.head.height / 20);
    for (const wxRealPoint& end : measureEnds) {
        const wxPoint at(found.head.x + static_cast<int>(found.head.width * end.x),
                         found.head.y + static_cast<int>(found.head.height * end.y));
        // The comparison adds 1 or 0, so an end counts once however many green pixels lie around
        // it, and the total is at most the number of ends given.
        found.measureEnds +=
            ViewerTest::MeasureGreenPixels(picture, wxRect(at.x - reach, at.y - reach, 2 * reach + 2, 2 * reach + 2)) > 0;
    }
    return found;
}

// Red and green must both be strong and within 40 of each other, and blue weak: 220, 200, 60 is
// taken, while white fails on its blue.
bool NoteYellow(const wxImage& shot, int x, int y) {
    const int red = shot.GetRed(x, y), green = shot.GetGreen(x, y), blue = shot.GetBlue(x, y);
    return red > 150 && green > 150 && blue < 110 && std::abs(red - green) < 40;
}

YellowSpot NoteYellowSpot(const wxImage& shot, const wxRect& area) {
    YellowSpot spot;
    double sumX = 0.0, sumY = 0.0;
    // Limited to the part of the area that lies on the image; an area wholly outside it gives 0
    // pixels.
    for (int y = std::max(area.y, 0); y < std::min(area.GetBottom() + 1, shot.GetHeight()); ++y)
        for (int x = std::max(area.x, 0); x < std::min(area.GetRight() + 1, shot.GetWidth()); ++x)
            if (NoteYellow(shot, x, y))
                sumX += x, sumY += y, ++spot.pixels;
    if (spot.pixels > 0)
        spot.centre = wxRealPoint(sumX / spot.pixels, sumY / spot.pixels);
    return spot;
}

int NoteYellowPixels(const wxImage& shot, const wxRect& area) {
    return NoteYellowSpot(shot, area).pixels;
}

// Opens the gallery, double-clicks the head in its thumbnail and waits for the review. Failures
// are recorded without stopping, so the review's area is returned even when nothing shows in it.
wxRect ReviewTheFirstSnapshot(const LitPhantom& lit) {
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    ClickTheGalleryArrow(frame, notebook);
    const wxRect thumbnail(0, frame.height - 180, 140, 160);
    const wxImage gallery = WaitForPicture(frame, [&thumbnail](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(thumbnail)).box.height > 30;
    });
    const ViewerTest::GreyPicture small = ViewerTest::ShownSlice(gallery.GetSubImage(thumbnail));
    EXPECT_GT(small.box.height, 30) << "no thumbnail in the gallery";
    // The box was measured inside the thumbnail; with the thumbnail's corner added it is the
    // frame's, as ReviewTheThumbnail expects.
    const wxRect head(thumbnail.GetPosition() + small.box.GetPosition(), small.box.GetSize());
    EXPECT_TRUE(ReviewTheThumbnail(frame, notebook, head)) << "the double click opened no review";
    const wxRect review = ReviewArea(lit.areas, thumbnail);
    const wxImage shown = WaitForPicture(frame, [&review](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(review)).box.height > 100;
    });
    EXPECT_GT(ViewerTest::ShownSlice(shown.GetSubImage(review)).box.height, 100) << "the review shows no head";
    return review;
}

namespace {

// The caption dialog's box filled by `fill` once it has the focus.
void FillTheCaption(const wxRect& dialog, const std::function<void(const wxRect& dialog)>& fill) {
    // Its text box fills its middle. What is typed goes to the box once it has the focus, which draws
    // its caret (blinking) at the start of its first line, dark on the white: clicked until then, as a
    // click the dialog takes before it knows the pointer is over it is lost.
    const wxRect start(6, 78, 14, 22);
    // Five dark pixels in this corner pass for the caret, so the box has to be empty at this
    // point: a text already there would be taken for it.
    const auto caret = [&start](const wxImage& shot) {
        return PixelsOf(shot, start, [](int r, int g, int b) { return r < 100 && g < 100 && b < 100; }) >= 5;
    };
    ClickUntil(dialog.GetPosition() + wxPoint(dialog.width / 2, dialog.height / 2),
               [&] { return caret(OrvaneTest::GrabScreen(dialog)); });
    // The caret blinks and may be hidden again right after the last click, so it is waited for
    // once more before anything is typed.
    const wxImage focused = WaitForPicture(dialog, caret);
    ASSERT_TRUE(caret(focused)) << "the caption box takes no focus";
    fill(dialog);
}

} // namespace

void PlaceANoteOnTheReview(const wxRect& frame, const wxPoint& side, const wxPoint& arrow,
                           const std::string& text) {
    // Left empty for an empty text, which the other overload takes as leaving the caption box
    // alone. The lambda refers to the caller's text, which is still there because the call below
    // returns only when the dialog is done.
    std::function<void(const wxRect&)> type;
    if (!text.empty())
        type = [&text](const wxRect&) { XDoTool({"type", text}); };
    PlaceANoteOnTheReview(frame, side, arrow, type);
}

// Chooses the tool, places the note with two clicks, fills in the caption if asked and confirms
// the dialog. Each step needs the one before it, so a failure ends the function.
void PlaceANoteOnTheReview(const wxRect& frame, const wxPoint& side, const wxPoint& arrow,
                           const std::function<void(const wxRect& dialog)>& fill) {
    ChooseTool(frame, side, NoteTool);
    // The arrow's point comes first, then one 80 to the right and 60 above it: for an arrow at
    // 300, 200 that is 380, 140. Both, and the point 40 below the arrow, have to lie in the view.
    ClickThrough(frame, arrow + wxPoint(0, 40), {arrow, arrow + wxPoint(80, -60)});
    const wxRect dialog = WaitForWindow("^Annotation properties$");
    ASSERT_FALSE(dialog.IsEmpty()) << "no caption dialog once the note is placed";
    if (fill) {
        FillTheCaption(dialog, fill);
        // An ASSERT that fails in FillTheCaption leaves that function alone, so it has to be asked
        // for here before the dialog is confirmed.
        if (testing::Test::HasFatalFailure())
            return;
    }
    // The OK button is found from the dialog's size, 39 right of the middle and 21 above the
    // bottom: at 239, 279 in a dialog of 400 x 300.
    ASSERT_TRUE(
        ClickUntilGone("^Annotation properties$", dialog, wxPoint(dialog.width / 2 + 39, dialog.height - 21)))
        << "the caption dialog stays after OK";
    PointerAway(frame);
}

} // namespace ViewerTest
