#pragma once

#include "Windows/FrameGeometry.h"

#include "PhantomVolume.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "SpawnChild.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <ostream>

#include <sys/types.h>

// The real viewer program as the program tests of every road drive it on the test's own X server: the
// fixture that starts it on a phantom (of the scanner's, lit, on a slicing tab, ready to print) and
// closes it, and what those tests read off its frame, its views, the review and the stored files.
namespace ViewerTest {

// Whether a window of that name shows (its place then in `rect`).
bool FindWindow(const std::string& name, wxRect& rect);

// Whether the child ended (its status then in `status`).
bool Ended(pid_t child, int& status);

// The right end of the tabs in the notebook's strip: the last pixel that is not black along the middle of
// the tab row, left of the header buttons; -1 when the row is black.
int TabsRightEnd(const wxImage& shot, const wxRect& notebook);

// The program started on a phantom as the tests over its views find it.
using LitPhantom = ViewerTest::ShownVolume;

struct CurvedStart;

// The installation of a program test, from which the test starts the real program on a phantom it
// writes, finds its frame and views on the screen as its road needs them, and closes it.
class Program : public ViewerTest::ProgramInstallation {
protected:
    // Starts the program on a phantom (of the scanner's) and waits for its frame, once the patient dialog
    // has loaded the phantom and gone; the frame's place on the screen.
    wxRect StartAndWaitForFrame(std::string& phantom, int side = 0,
                                const PhantomVolume::Device& device = PhantomVolume::Device()) {
        phantom = side > 0 ? WritePhantom(File("patient"), side, side, side, device)
                           : WritePhantom(File("patient"), 32, 32, 8, device);
        EXPECT_FALSE(phantom.empty());
        m_Phantom = phantom;
        return StartAgainAndWaitForFrame(phantom);
    }

    // Starts the program on a phantom already written (as a clinician opens the same volume again) and
    // waits for its frame as above; its standard output goes to `output` when that is not negative, its
    // standard error to m_Errors when that is not. With "-v" (its log file kept) unless `logged` is false.
    wxRect StartAgainAndWaitForFrame(const std::string& phantom, int output = -1, bool logged = true) {
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        // The phantom opens at once, without the reformat step.
        OfferReformat(false);
        m_Child = OrvaneTest::SpawnChild(logged ? std::vector<std::string>{ORVANE_VIEWER_PROGRAM, "-v", phantom}
                                                : std::vector<std::string>{ORVANE_VIEWER_PROGRAM, phantom},
                                         output, m_Errors);
        EXPECT_GT(m_Child, 0);
        return ViewerTest::WaitForLoadedFrame(m_Child);
    }

    // The frame's picture once its tab row shows (the tabs come with the loaded volume) and the picture
    // has stopped changing over several looks: after the load the views draw one after the other and the
    // frame repaints what the dialog covered, both later on a busy machine, where a GUI thread held up
    // for a moment gives two equal looks before the tabs are drawn.
    static wxImage GrabSettled(const wxRect& frame, const wxRect& notebook) {
        wxImage last = OrvaneTest::GrabScreen(frame);
        int equalLooks = 0;
        for (int i = 0; i < 300 && equalLooks < 4; ++i) {
            OrvaneTest::PumpEvents(200);
            wxImage next = OrvaneTest::GrabScreen(frame);
            equalLooks = ViewerTest::SamePicture(next, last) && TabsRightEnd(next, notebook) > notebook.x
                             ? equalLooks + 1
                             : 0;
            last = next;
        }
        return last;
    }

    static VantelGUIFramework::Basics::FrameGeometry MaximisedGeometry(const wxRect& frame) {
        return ViewerTest::MaximisedGeometry(frame);
    }

    // Starts the program on a 128^3 phantom (of the scanner's) and waits for the frame to show it whole,
    // the picture kept under the name.
    LitPhantom StartOnTheLitPhantom(const std::string& shotName,
                                    const PhantomVolume::Device& device = PhantomVolume::Device());
    // The same once the phantom is written.
    LitPhantom LightUp(const wxRect& frame, const std::string& shotName);
    // Started as StartOnTheLitPhantom, then on the Curved Slicing tab.
    CurvedStart StartOnTheCurvedSlicingTab(const std::string& shotName,
                                           const PhantomVolume::Device& device = PhantomVolume::Device());
    // Started as StartOnTheCurvedSlicingTab in the advanced mode, its working folder (where the print
    // application's file printer writes) the folder ReadyThePrintApplication made.
    CurvedStart StartToPrintOnTheCurvedSlicingTab(const std::string& printed, const std::string& shotName);
    // Started as StartOnTheLitPhantom, the axial view's area, the head's picture in it and the side bar's
    // top left corner on the screen, for the tests that draw objects on the head.
    struct AxialStart {
        LitPhantom lit;
        wxRect axial;
        ViewerTest::GreyPicture head;
        wxPoint side;
    };
    AxialStart StartOnTheAxialView(const std::string& shotName);
    // Started as StartOnTheAxialView, its working folder the one ReadyThePrintApplication made, then a
    // snapshot of the axial view taken and reviewed: the start, and the review's view (empty, with a
    // failure, when something did not come).
    struct ReviewedAxialSnapshot {
        AxialStart start;
        wxRect review;
    };
    ReviewedAxialSnapshot ReviewASnapshotToPrint(const std::string& printed, const std::string& shotName);
    // Shows the Custom Slicing tab of the lit phantom once its axial view is lit (a failure when it does
    // not light); its picture.
    wxImage ShowTheCustomSlicingTab(const LitPhantom& lit);
    // On the program started on the Curved Slicing tab in the advanced mode: an arch drawn around the
    // head, then the Export panel's slicing tool once the views took the arch in; the slicing dialog's
    // place, once it shows (empty, with a failure, when something did not come). The pictures go under
    // the name followed by "-arch", "-tool" and "-dialog".
    wxRect OpenTheSlicingDialogOverADrawnArch(const CurvedStart& start, const std::string& shotName);
    // As OpenTheSlicingDialogOverADrawnArch, then the dialog's "Review", the last of the three buttons
    // centred under it, clicked and the pointer moved off the views, over the tabs' row; false when no
    // dialog came (with the failure of the opening).
    bool ReviewTheSlicesOfADrawnArch(const CurvedStart& start, const std::string& shotName);
    // The print application and the templates the build installs beside the viewer (ReadyThePrintApplication
    // of the installation).
    std::string ReadyThePrintApplication() { return ProgramInstallation::ReadyThePrintApplication(ORVANE_VIEWER_PROGRAM); }

    // The radio buttons of the preferences' view orientation page, from the dialog's top left corner.
    static wxPoint BackToFace() { return {256, 252}; }
    static wxPoint RightToLeft() { return {479, 276}; }

    // Opens the preferences from the header's fourth button, chooses a radio button of the view
    // orientation page (its picture kept under the name) and clicks OK; expects the dialog gone.
    void ChooseTheViewOrientation(const wxRect& frame, const wxPoint& radio, const std::string& shotName) {
        const wxRect notebook = MaximisedGeometry(frame).SizerRect();
        ClickAt(frame, wxPoint(notebook.GetRight() + 1 - 2 * 32 + 16, notebook.y + 12 + 11));
        const wxRect dialog = ViewerTest::WaitForWindow("^Preferences$", 10);
        ASSERT_FALSE(dialog.IsEmpty()) << "no preferences dialog within ten seconds";
        OrvaneTest::PumpEvents(500);
        // The seventh page button (view orientation), then the radio button and OK.
        ClickAt(dialog, wxPoint(33 + 6 * 58, 56));
        OrvaneTest::PumpEvents(500);
        ClickAt(dialog, radio);
        OrvaneTest::PumpEvents(300);
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(dialog), shotName);
        // OK; a click that reaches the button before it knows the pointer is over it is lost, so once
        // more while the dialog stays.
        EXPECT_TRUE(ClickUntilGone("^Preferences$", dialog, wxPoint(372, 659))) << "the preferences stay open after OK";
    }
    // On the program started as `lit`, with a slice snapshot of a measure near the top of the head as
    // the first thumbnail: the gallery opened by its bar's arrow shows the measure in the upper part of
    // the head on the thumbnail, and so does the review tab that a double click on it opens; the
    // screenshots saved under the name with "-gallery" and "-reviewed".
    void GalleryAndReviewShowTheMeasureOnTheHead(const LitPhantom& lit, const std::string& name);
    // The program started again on the arch scanner's 128^3 phantom, whose analysis holds the phantom's
    // arch (computed as the Curved Slicing tab opens, kept at the close) and an upright implant of 10 mm
    // at the voxel (58, 24, z), in front by the arch; the shots named after the prefix. An empty frame,
    // with a failure, when a start or the analysis failed.
    LitPhantom ReopenWithAnImplantByTheArch(const std::string& prefix, double z);
    // The first start of ReopenWithAnImplantByTheArch, its analysis then given the implant element;
    // false, with a failure, when the start or the analysis failed.
    bool CloseWithAnImplantInTheAnalysis(const std::string& prefix, const std::string& element);

    // Clicks the frame's close button and expects the program to end with status 0 within half a
    // minute.
    void CloseAndExpectStatusZero(const wxRect& frame, const VantelGUIFramework::Basics::FrameGeometry& geometry) {
        ViewerTest::CloseAndExpectStatusZero(LitPhantom{frame, geometry, {}, {}}, m_Child);
    }

    static void ClickTab(const wxRect& frame, const wxRect& notebook, int index) {
        ViewerTest::ClickTab(frame, notebook, index);
    }

    // Where the Display panel's MPR section opens: under the panel's row, over the Tools panel.
    static wxRect MprSection(const wxRect& notebook) { return wxRect(notebook.x + 8, notebook.y + 35 + 95, 190, 160); }
    // Opens the MPR section with its toggle, the first of the Display panel's row, on the program started
    // as `lit`; the frame's picture once the section shows there (its rows changed over a quarter of it,
    // its texts and sliders bright), else after a minute.
    wxImage OpenTheMprSection(const LitPhantom& lit);

    // The one analysis of the phantom last written, once xmllint found it well formed; empty (with a
    // failure) when there is not exactly one.
    std::string CheckedAnalysis() {
        const std::string analyses = std::filesystem::path(m_Phantom).parent_path().string() + "/Analyses";
        const std::vector<std::string> names = OrvaneTest::FileNames(analyses);
        EXPECT_EQ(names.size(), 1u) << "one analysis of the volume";
        if (names.size() != 1u)
            return std::string();
        const std::string analysis = analyses + "/" + names.front();
        if (OrvaneTest::HaveTool("xmllint"))
            EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", analysis}).Succeeded()) << "a malformed analysis";
        else
            std::printf("xmllint is not installed: the analysis is not checked by it\n");
        return analysis;
    }

    // The folder beside the phantom last written where the program keeps its snapshots and the series it
    // stores.
    std::filesystem::path Captures() const { return std::filesystem::path(m_Phantom).parent_path() / "Captures"; }

    // The first file of the phantom last written.
    std::string m_Phantom;
    // Where the program started next writes its standard error: the test's own when negative.
    int m_Errors = -1;
};

wxColour PixelOf(const wxImage& image, int x, int y);

// The brightest grey of the rectangle (-1 when it holds no grey but black) and whether a pixel has the
// exact colour.
struct Cell {
    int brightestGrey = -1;
    bool hasColour = false;
};

Cell Examine(const wxImage& image, const wxRect& rect, const wxColour& colour);

// The pixels of the rectangle that differ between the two pictures.
int ChangedPixels(const wxImage& one, const wxImage& other, const wxRect& rect);

// The views of the Curved Slicing tab's layout in the frame's picture, each under its strip: the axial
// view at the top left, the panoramic view beside it, the 3D view under the axial one and the
// cross-sections under the panoramic view.
struct CurvedViews {
    wxRect axial, panoramic, crossSection;
};

CurvedViews CurvedSlicingViews(const ViewAreas& areas);

// The program on its Curved Slicing tab: its frame as StartOnTheLitPhantom found it, the tab's views and
// the tab's picture once settled.
struct CurvedStart {
    LitPhantom lit;
    CurvedViews views;
    wxImage tab;
};

// Where the Tools panel's second row starts on the slicing tabs, from the side bar's top left corner:
// the arch button on the Curved Slicing tab, the TMJ button on the Custom Slicing tab.
inline const wxPoint SecondRowFirstTool(39, 284);

// How the object the second-row tool draws is ended, as its user ends it: an arch (a curve) by a double
// click on its last point, whose first click places that point; a TMJ segment by its second click.
// Nothing is clicked after that end.
enum class Ending { DoubleClickOnTheLastPoint, SecondClick };

// Chooses the Tools panel's first tool of the second row and draws its object in the view with
// xdotool: a click at each point (from the view's middle, in units of half its width), the last one
// as the object ends, then the pointer moved off the views unless it is to stay there. Without choosing
// the tool, the tool chosen already draws.
void DrawWithTheSecondRowTool(const wxRect& frame, const wxRect& notebook, const wxRect& view,
                              const std::vector<wxRealPoint>& points, Ending ending, bool pointerStays = false,
                              bool chooseTheTool = true);

// An arch around the head, in front of the axial view's middle (in units of half the view's width).
inline const std::vector<wxRealPoint> ArchAroundTheHead = {{-0.66, 0.08}, {-0.47, -0.55}, {0.0, -0.8},
                                                           {0.47, -0.55}, {0.66, 0.08}};

// Whether every view shows a cut.
bool ShowCuts(const wxImage& shot, const std::vector<wxRect>& views);

// The pixels of the red line the axial view draws for an arch or for the first TMJ segment.
int RedLinePixels(const wxImage& shot, const wxRect& axial);

wxRect SegmentAxialView(const ViewAreas& areas);

// The share of the area's pixels that two pictures show differently (a channel apart by more than a
// fifth of its range: the software rasterizer draws the same scene to within a few levels).
double DifferentShare(const wxImage& one, const wxImage& other, const wxRect& area);

// The mean difference of the grey levels of two pictures over the rectangle, 0 to 255.
double MeanDifference(const wxImage& first, const wxImage& second, const wxRect& rect);

// A length measured across the middle half of the head along the axial view's middle row: the columns
// of its two points and the band along the line between them (in the frame), which the measure's green
// fills more than half of once it is drawn.
struct LengthAcross {
    int from = 0, to = 0;
    wxRect alongTheLine;
    bool DrawnIn(const wxImage& shot) const {
        return ViewerTest::MeasureGreenPixels(shot, alongTheLine) > alongTheLine.width / 2;
    }
};

// That length drawn with the Tools panel's tool (the side bar's top left corner on the screen) in the
// axial view whose head's picture has the box.
LengthAcross MeasureAcrossTheHead(const wxRect& frame, const wxPoint& side, const wxRect& axial, const wxRect& head);

// The widest run of the head across a row of the phantom's middle axial slice, in voxels: what the
// axial view shows as the head's width.
int HeadWidthInVoxels(const PhantomVolume& phantom, int side);

// The Tools panel's selection and nerve canal tools on the 4 Views tab, from the side bar's top left
// corner: the first button of its first and of its second row.
inline const wxPoint SelectionTool(38, 158);
inline const wxPoint CanalTool(38, 215);
// The Tools panel's implant button on the Curved Slicing tab, from the side bar's top left corner: the
// third of its second row.
inline const wxPoint ImplantTool(170, 280);

// The pixels of the orientation letters' orange (255, 158, 63), smoothed edges included, in the
// rectangle: not the plane markers' yellow, the lines' red and blue or the picture's greys.
bool LetterOrange(const wxImage& shot, int x, int y);

int LetterPixels(const wxImage& shot, const wxRect& area);

// The letters' pixels at the middle of a view's four sides. An "R" or a "B" has about 1.7 times the
// pixels of an "L".
struct SideLetters {
    int left, right, bottom, top;
};

// Where a view's letters stand: at the middle of its left, right, bottom and top sides.
std::array<wxRect, 4> LetterBoxes(const wxRect& view);

SideLetters LettersAt(const wxImage& shot, const wxRect& view);

std::ostream& operator<<(std::ostream& out, const SideLetters& letters);

bool FourLetters(const SideLetters& letters);

// The analysis keeps the 4 Views layout's axial slice, the one scrolled to below the middle one of the
// 128 (neither 0 nor the middle one the layout would open on without it).
void ExpectTheScrolledFourViewsAxialSliceStored(const std::string& analysis);

// The mean place of the pixels of an implant's default pale blue (0.78, 0.78, 1) in the rectangle of
// the picture, with their count.
struct ColourSpot {
    int count = 0;
    wxRealPoint centre;
};

ColourSpot ImplantBluePixels(const wxImage& shot, const wxRect& area);

// Where the picture's plainly green pixels (a measure) lie against its grey ones brighter than the
// head's inside (the skull): the mean row of each, or -1 without any, in the rectangle.
struct MeasureOnHead {
    double greenRow = -1.0;
    wxRect skull;
};

MeasureOnHead FindMeasureOnHead(const wxImage& picture, const wxRect& area);

// The row of a grey picture with the most bright pixels: on a sagittal slice of the phantom the top of
// the skull's dome, which runs across the head (the block inside it is narrow, and the skull is open
// below).
int BrightestRow(const wxImage& picture);

// The viewer program started on the file as another user of this workstation (StartAsAnotherUser, its
// folders in `folder`) beside a viewer that has the volume open: its word that the volume is open in
// another viewer dismissed (the picture kept under the name followed by "-told"), then its frame once it
// shows the volume whole (ShowTheVolume, under the name); `child` the program. An empty frame, with a
// failure, when it did not start or say so.
ShownVolume StartAlongsideAsAnotherUser(const std::string& file, const std::string& folder, pid_t& child,
                                        const std::string& shotName);

// Where the side bar's panels (Display, Tools, Export) begin in the frame's picture, from the top: each
// title bar starts with a line of (84, 84, 84) over its darker gradient. Their places follow the tab
// (the slicing tabs' Display panel has a second row) and the objects list the Tools panel shows.
std::vector<int> PanelTops(const wxImage& shot, const wxPoint& side);
// The Export panel's USB button on the screen, the second of its second row, where the panels lie in the
// frame's settled picture now (lower while the Tools panel lists objects); a failure when the side bar
// shows fewer than three panels.
wxPoint UsbButtonWhereThePanelsLie(const ShownVolume& shown);

// The analyses of the volume as the data source reads them (the viewer's own reader, not its files'
// names): each document by the name in its header.
std::map<std::string, std::string> StoredAnalyses(const std::string& volumeFile);

// The pictures (snapshots and cross sections' images) the data source lists under each analysis of the
// volume, by the analysis's name, each list sorted.
std::map<std::string, std::vector<std::string>> StoredPictures(const std::string& volumeFile);

// The review of a thumbnail of the gallery (its head's rectangle in the frame), opened by a double click
// on it: whether the review tab then shows as the selected one, blue beside its label. A double click
// that a busy program took as two clicks, or that came while the gallery still opened, is given again
// after a quarter of a minute, four times at most.
bool ReviewTheThumbnail(const wxRect& frame, const wxRect& notebook, const wxRect& head);

// The review tab's view above the open gallery, whose thumbnails lie in the rectangle.
wxRect ReviewArea(const ViewAreas& areas, const wxRect& thumbnails);

// How a sagittal slice of the phantom shows in the rectangle: the row of its skull's dome (the row with
// the most bright pixels) against the skull's box, and how far the block in front of the jaw, inside the
// lower half of the skull, lies left of the skull's middle (the bright pixels' mean place there; the
// skull's walls are even about it), in parts of the skull's width.
struct SagittalSeen {
    wxRect skull;
    int dome = -1;
    double blockLeft = 0.0;
};

SagittalSeen SeenSagittal(const wxImage& shot, const wxRect& area);

// Where the drawings lie on the head in a picture: the head's box (the rows and the columns of the
// rectangle that hold a tenth of the most grey pixels one of them holds, so that labels beside it do not
// count) and, inside it, the mean place of the canal's orange pixels and of the bright grey ones (the
// teeth), in parts of the box's width and height from its top left corner ((-1, -1) without such
// pixels), and whether the measure's green lies around each of two places given in the same parts.
struct DrawingsOnTheHead {
    wxRect head;
    wxRealPoint canal{-1.0, -1.0}, bright{-1.0, -1.0};
    int measureEnds = 0;
};

DrawingsOnTheHead FindDrawingsOnTheHead(const wxImage& picture, const wxRect& area,
                                        const std::vector<wxRealPoint>& measureEnds = {});

// The Tools panel's note tool on the Review tab, from the side bar's top left corner: the first button
// of its second row.
inline const wxPoint NoteTool(38, 215);

// Whether the pixel has the notes' default yellow, smoothed edges included: not the greys of the image.
bool NoteYellow(const wxImage& shot, int x, int y);

// The notes' yellow in the rectangle, as far as it lies in the picture: how many pixels show it, and
// their mean place ((-1, -1) without any).
struct YellowSpot {
    int pixels = 0;
    wxRealPoint centre{-1.0, -1.0};
};

YellowSpot NoteYellowSpot(const wxImage& shot, const wxRect& area);

int NoteYellowPixels(const wxImage& shot, const wxRect& area);

// The first thumbnail of the gallery, opened by its bar's arrow, reviewed by a double click: the review
// tab's view once it shows the head (a failure when it does not).
wxRect ReviewTheFirstSnapshot(const LitPhantom& lit);

// A note placed on the review with the Review tab's note tool (its arrow's point, then its caption box's
// corner 80 pixels right of it and 60 up), its text typed into its caption dialog when one is given, and
// the dialog closed by OK; a failure when no dialog came.
void PlaceANoteOnTheReview(const wxRect& frame, const wxPoint& side, const wxPoint& arrow,
                           const std::string& text = std::string());
// The same, the caption dialog's box filled by `fill` once it has the focus (the dialog's place given).
void PlaceANoteOnTheReview(const wxRect& frame, const wxPoint& side, const wxPoint& arrow,
                           const std::function<void(const wxRect& dialog)>& fill);

} // namespace ViewerTest
