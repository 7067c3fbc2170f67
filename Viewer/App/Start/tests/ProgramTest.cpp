// The real program on the test's own X server: started with a configuration root and a phantom, its
// frame shows the caption with the product's logo, the notebook strip with the five header buttons and
// the status strip with the version; a click on the about button opens the about box, a click on its
// close button ends it with status 0, its log holding the start and exit records. On a larger phantom its
// four views show the volume: the plane views as the toolkit cuts the middle slices, the 3D view over its
// background.
#include "Art/ArtProvider.h"
#include "Windows/FrameGeometry.h"

#include "App/Containers/VeloViewColours.h"
#include "App/Manager/AppManager.h"
#include "Catalogue/ImplantCatalogSerializer.h"
#include "Core/Application/AppManager.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Manager/CImplantManager.h"
#include "Mesh/ImplantModelDescription.h"
#include "PhantomVolume.h"
#include "SQLite/ImplantDatabaseKey.h"
#include "Settings/Settings.h"
#include "Win32/FileVersionInfo.h"
#include "XmlCodec/VantelTiXmlDocument.h"

#include "DicomDump.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "SpawnChild.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>


#include <wx/artprov.h>
#include <wx/log.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using VantelGUIFramework::Basics::FrameGeometry;
using ViewerTest::ArchScanner;
using ViewerTest::ChooseTool;
using ViewerTest::ClickAt;
using ViewerTest::ClickTheGalleryArrow;
using ViewerTest::ClickUntilGone;
using ViewerTest::CanalOrange;
using ViewerTest::CanalOrangePixels;
using ViewerTest::DotRows;
using ViewerTest::DoubleClickAt;
using ViewerTest::DenseGreyBox;
using ViewerTest::DragIn;
using ViewerTest::Grey;
using ViewerTest::ImplantBlue;
using ViewerTest::ImplantElement;
using ViewerTest::HeadBox;
using ViewerTest::LayoutView;
using ViewerTest::LengthMeasureTool;
using ViewerTest::MeasureDownTheHead;
using ViewerTest::PrintedPage;
using ViewerTest::PrintIntoTheFile;
using ViewerTest::PrintTheReview;
using ViewerTest::ShowsACut;
using ViewerTest::ShowsButtonEnabled;
using ViewerTest::ShowsToolPressed;
using ViewerTest::SlicingTool;
using ViewerTest::SlicingToolUnderTheArchList;
using ViewerTest::StoredPicturesWithOverlays;
using ViewerTest::WorkingFolder;
using ViewerTest::PointerAway;
using ViewerTest::PointerTo;
using ViewerTest::ShootOnceTheVolumeShows;
using ViewerTest::TakeSnapshot;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

namespace {

bool FindWindow(const std::string& name, wxRect& rect) {
    return OrvaneTest::FindShownWindow(name, rect);
}

// Whether the child ended (its status then in `status`).
bool Ended(pid_t child, int& status) {
    return ::waitpid(child, &status, WNOHANG) == child;
}

int TabsRightEnd(const wxImage& shot, const wxRect& notebook);

// The program started on a phantom as the tests over its views find it.
using LitPhantom = ViewerTest::ShownVolume;

struct CurvedStart;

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
    // standard error to m_Errors when that is not.
    wxRect StartAgainAndWaitForFrame(const std::string& phantom, int output = -1) {
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        // The phantom opens at once, without the reformat step.
        OfferReformat(false);
        m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", phantom}, output, m_Errors);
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
            PumpEvents(200);
            wxImage next = OrvaneTest::GrabScreen(frame);
            equalLooks = ViewerTest::SamePicture(next, last) && TabsRightEnd(next, notebook) > notebook.x
                             ? equalLooks + 1
                             : 0;
            last = next;
        }
        return last;
    }

    static FrameGeometry MaximisedGeometry(const wxRect& frame) { return ViewerTest::MaximisedGeometry(frame); }

    // Starts the program on a 128^3 phantom (of the scanner's) and waits for the frame to show it whole,
    // the picture kept under the name.
    LitPhantom StartOnTheLitPhantom(const std::string& shotName,
                                    const PhantomVolume::Device& device = PhantomVolume::Device());
    // The same once the phantom is written.
    LitPhantom LightUp(const wxRect& frame, const std::string& shotName);
    // Started as StartOnTheLitPhantom, then on the Curved Slicing tab.
    CurvedStart StartOnTheCurvedSlicingTab(const std::string& shotName);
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
        PumpEvents(500);
        // The seventh page button (view orientation), then the radio button and OK.
        ClickAt(dialog, wxPoint(33 + 6 * 58, 56));
        PumpEvents(500);
        ClickAt(dialog, radio);
        PumpEvents(300);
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
    void CloseAndExpectStatusZero(const wxRect& frame, const FrameGeometry& geometry) {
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

wxColour PixelOf(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The brightest grey of the rectangle (-1 when it holds no grey but black) and whether a pixel has the
// exact colour.
struct Cell {
    int brightestGrey = -1;
    bool hasColour = false;
};

Cell Examine(const wxImage& image, const wxRect& rect, const wxColour& colour) {
    Cell cell;
    for (int y = rect.y; y < rect.GetBottom() + 1; ++y)
        for (int x = rect.x; x < rect.GetRight() + 1; ++x) {
            const wxColour pixel = PixelOf(image, x, y);
            cell.hasColour = cell.hasColour || pixel == colour;
            if (pixel.Red() == pixel.Green() && pixel.Green() == pixel.Blue() && pixel.Red() > 0)
                cell.brightestGrey = std::max(cell.brightestGrey, static_cast<int>(pixel.Red()));
        }
    return cell;
}

// The pixels of the rectangle that differ between the two pictures.
int ChangedPixels(const wxImage& one, const wxImage& other, const wxRect& rect) {
    return ViewerTest::DifferingPixels(one, other, rect, 0);
}

// The right end of the tabs in the notebook's strip: the last pixel that is not black along the middle of
// the tab row, left of the header buttons; -1 when the row is black.
int TabsRightEnd(const wxImage& shot, const wxRect& notebook) {
    const int y = notebook.y + 20;
    int end = -1;
    for (int x = notebook.x; x < notebook.GetRight() + 1 - 5 * 32 - 60; ++x) {
        const wxColour pixel = PixelOf(shot, x, y);
        if (pixel.Red() > 20 || pixel.Green() > 20 || pixel.Blue() > 20)
            end = x;
    }
    return end;
}

} // namespace

TEST_F(Program, ShowsItsFrameAndEndsWithStatusZeroWhenItsCloseButtonIsClicked) {
    std::string first;
    const wxRect frame = StartAndWaitForFrame(first);
    ASSERT_FALSE(frame.IsEmpty());
    // A first run, with no stored geometry, opens maximised on the test's 1280 x 1024 screen.
    EXPECT_EQ(frame.GetSize(), wxSize(1280, 1024));

    const wxImage shot = GrabSettled(frame, MaximisedGeometry(frame).SizerRect());
    OrvaneTest::SaveScreenshot(shot, "viewer-program");
    const auto pixel = [&shot](int x, int y) { return PixelOf(shot, x, y); };
    // The caption between the product's logo and the caption buttons.
    for (const wxPoint& probe : {wxPoint(250, 12), wxPoint(450, 22), wxPoint(700, 30)})
        EXPECT_EQ(pixel(probe.x, probe.y), *wxWHITE)
            << "the caption at " << probe.x << "," << probe.y << " is "
            << pixel(probe.x, probe.y).GetAsString().utf8_str();
    EXPECT_EQ(pixel(450, frame.height - 10), wxColour(170, 170, 170)) << "the status strip";

    const FrameGeometry geometry = MaximisedGeometry(frame);
    // The product's logo at the left of the caption: its blue crescent.
    const wxRect logo = geometry.GetButtonRect(FrameGeometry::Icon);
    ASSERT_FALSE(logo.IsEmpty());
    bool blue = false;
    for (int y = logo.y; y <= logo.GetBottom() && !blue; ++y)
        for (int x = logo.x; x <= logo.GetRight() && !blue; ++x)
            blue = pixel(x, y).Blue() > pixel(x, y).Red() + 60;
    EXPECT_TRUE(blue) << "no logo in the caption";
    // The version at the left of the status strip, in its dark grey text.
    const wxRect strip = geometry.StripRect();
    const Cell version = Examine(shot, wxRect(strip.x, strip.y, 60, strip.height), wxColour(88, 88, 88));
    EXPECT_TRUE(version.hasColour) << "no version in the status strip";
    EXPECT_EQ(pixel(strip.x + 300, strip.y + strip.height / 2), wxColour(170, 170, 170));

    // The notebook fills the frame above the status strip: its grey line 34 pixels down, and above it
    // at the right the five header buttons, 32 x 22 each, ending on the line. Implant updates (none
    // available) are disabled: its glyph is greyed; help is enabled, the build placing its page beside
    // the program.
    const wxRect notebook = geometry.SizerRect();
    const int right = notebook.GetRight() + 1;
    // Right of the volume's tabs.
    EXPECT_EQ(pixel(right - 5 * 32 - 60, notebook.y + 34), wxColour(107, 107, 107)) << "the notebook's line";
    // The five tabs of a dental installation, side by side.
    EXPECT_GT(TabsRightEnd(shot, notebook), notebook.x + 4 * 190);
    EXPECT_EQ(Examine(shot, wxRect(right - 5 * 32 - 40, notebook.y + 12, 40, 22), *wxBLACK).brightestGrey, -1)
        << "nothing left of the buttons";
    EXPECT_EQ(Examine(shot, wxRect(right - 5 * 32, notebook.y, 5 * 32, 12), *wxBLACK).brightestGrey, -1)
        << "nothing above the buttons";
    for (int i = 0; i < 5; ++i) {
        const Cell button =
            Examine(shot, wxRect(right - 5 * 32 + 32 * i, notebook.y + 12, 32, 22), wxColour(128, 128, 128));
        const bool enabled = i >= 1;
        EXPECT_EQ(button.hasColour, enabled) << "header button " << i;
        if (enabled)
            EXPECT_EQ(button.brightestGrey, 128) << "header button " << i;
        else
            EXPECT_GT(button.brightestGrey, 30) << "header button " << i << " shows no greyed glyph";
    }

    const wxRect close = geometry.GetButtonRect(FrameGeometry::Close);
    ASSERT_FALSE(close.IsEmpty());
    ClickAt(frame, close.GetPosition() + wxPoint(close.width / 2, close.height / 2));
    int status = 0;

    bool ended = false;
    for (int i = 0; i < 300 && !ended; ++i) {
        ended = Ended(m_Child, status);
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(ended) << "the program still runs after the click";
    m_Child = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const std::string log = LogText(LogFolder());
    EXPECT_NE(log.find("[Information] [MAIN] [] Entering application Lumetra Imaging v3.5.7"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("\targv[2]:" + first), std::string::npos) << log;
    EXPECT_NE(log.find("[Information] [MAIN] [] Exiting application Lumetra Imaging"), std::string::npos)
        << log;
}

// The first start on a machine makes the implant database in the library folder of the configuration
// root: the database's reports of failed statements, on the standard output, are for real failures, so
// a start that made the file whole prints none; the file reads with its tables and first rows.
TEST_F(Program, AFirstStartMakesTheImplantDatabaseWithoutAReportOfAFailedStatement) {
    const std::string database = ConfigRoot() + "/Implant Library/implantLibrary.db";
    ASSERT_FALSE(std::filesystem::exists(database));
    const std::string printed = File("standard-output.txt");
    const int output = ::open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(output, 0);
    m_Phantom = WritePhantom(File("patient"));
    const wxRect frame = StartAgainAndWaitForFrame(m_Phantom, output);
    ::close(output);
    ASSERT_FALSE(frame.IsEmpty());
    CloseAndExpectStatusZero(frame, MaximisedGeometry(frame));
    EXPECT_EQ(OrvaneTest::ReadFile(printed), "");
    if (!OrvaneTest::HaveTool("sqlcipher"))
        GTEST_SKIP() << "sqlcipher is not installed: the implant database is not read";
    // The key the program took: the installation's setting, else the factory key.
    const Vantel::Settings machine("Classes/VANTEL", "com.bellmoor", true, Vantel::Settings::RegistryFormat);
    std::string key = Orvane::DataModule::SQLiteModule::ImplantDatabaseKey::Read(machine);
    for (std::size_t quote = key.find('\''); quote != std::string::npos; quote = key.find('\'', quote + 2))
        key.insert(quote, 1, '\'');
    const OrvaneTest::ToolResult read = OrvaneTest::RunTool(
        {"sqlcipher", "-batch", "-cmd", "PRAGMA key = '" + key + "';", database,
         "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name; SELECT user_name FROM user; "
         "SELECT count(*) FROM model;"},
        OrvaneTest::ToolErrors::Capture);
    ASSERT_TRUE(read.Succeeded()) << read.output;
    EXPECT_EQ(read.output, "abutment_implant\nbrand\nmanufacturer\nmodel\nselection\nstatus\nuser\nanonymous\n0\n");
}

TEST_F(Program, AnApplicationTypeWithoutToolAccessShowsTheReviewTabAlone) {
    // Compared exactly: a type written in other letters is no type.
    Put(false, "Tessaly/Application/Business Mode", "dental");
    std::string phantom;
    const wxRect frame = StartAndWaitForFrame(phantom);
    ASSERT_FALSE(frame.IsEmpty());
    const wxImage shot = GrabSettled(frame, MaximisedGeometry(frame).SizerRect());
    OrvaneTest::SaveScreenshot(shot, "viewer-review-tab-only");
    const wxRect notebook = MaximisedGeometry(frame).SizerRect();
    // One tab: a lone tab is drawn as its label alone, white in the first tab's place, and the row is
    // black where the other tabs would be.
    const int end = TabsRightEnd(shot, notebook);
    EXPECT_GT(end, notebook.x + 60);
    EXPECT_LT(end, notebook.x + 200);
    const Cell label = Examine(shot, wxRect(notebook.x, notebook.y + 8, 200, 26), *wxWHITE);
    EXPECT_TRUE(label.hasColour) << "no label in the first tab's place";
    // Its header buttons are there all the same.
    const int right = notebook.GetRight() + 1;
    EXPECT_EQ(
        Examine(shot, wxRect(right - 4 * 32, notebook.y + 12, 32, 22), wxColour(128, 128, 128)).brightestGrey,
        128);
}

TEST_F(Program, AClickOnTheAboutHeaderButtonOpensTheAboutBox) {
    std::string phantom;
    const wxRect frame = StartAndWaitForFrame(phantom);
    ASSERT_FALSE(frame.IsEmpty());
    wxRect about;
    ASSERT_FALSE(FindWindow("^About ", about)) << "an about box before the click";
    // The third of the five header buttons at the right end of the notebook's strip.
    const wxRect notebook = MaximisedGeometry(frame).SizerRect();
    ClickAt(frame, wxPoint(notebook.GetRight() + 1 - 3 * 32 + 16, notebook.y + 12 + 11));
    about = ViewerTest::WaitForWindow("^About Lumetra Imaging$", 10);
    ASSERT_FALSE(about.IsEmpty()) << "no about box within ten seconds of the click";
    PumpEvents(300);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(about), "viewer-about-box");
    EXPECT_GT(about.width, 100);
    EXPECT_GT(about.height, 100);
}

namespace {

using ViewerTest::ExpectedSlice;
using ViewerTest::FrameViews;
using ViewerTest::GreyPicture;
using ViewerTest::MeasurePicture;
using ViewerTest::ViewAreas;

LitPhantom Program::StartOnTheLitPhantom(const std::string& shotName, const PhantomVolume::Device& device) {
    std::string first;
    return LightUp(StartAndWaitForFrame(first, 128, device), shotName);
}

Program::AxialStart Program::StartOnTheAxialView(const std::string& shotName) {
    AxialStart start;
    start.lit = StartOnTheLitPhantom(shotName);
    if (start.lit.frame.IsEmpty())
        return start;
    const wxRect notebook = start.lit.geometry.SizerRect();
    start.axial = ViewAreas::View(start.lit.areas.Quarter(0, 0));
    start.head = ViewerTest::ShownSlice(start.lit.shot.GetSubImage(start.axial));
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
    return WaitForPicture(lit.frame, [&](const wxImage& shot) {
        return ChangedPixels(lit.shot, shot, section) > section.width * section.height / 4 &&
               Examine(shot, section, *wxBLACK).brightestGrey > 200;
    });
}

} // namespace

TEST_F(Program, ShowsThePhantomInItsFourViewsAndEndsWithStatusZeroFromItsCloseButton) {
    constexpr int Side = 128;
    // The volume shows whole in the frame.
    const LitPhantom lit = StartOnTheLitPhantom("viewer-phantom-four-views");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const FrameGeometry& geometry = lit.geometry;
    const ViewAreas& areas = lit.areas;
    const wxImage& shot = lit.shot;

    // Each toolbar strip carries its view's colour: the 2D views' marks, the 3D view's background.
    const VeloViewColours colours = VeloViewColours::Load();
    const struct {
        int column, row;
        wxColour colour;
        const char* name;
    } strips[] = {{1, 0, colours.Background3D(), "3D"},
                  {0, 0, colours.ViewColour(VeloViewType::Axial), "axial"},
                  {0, 1, colours.ViewColour(VeloViewType::Coronal), "coronal"},
                  {1, 1, colours.ViewColour(VeloViewType::Sagittal), "sagittal"}};
    for (const auto& strip : strips)
        EXPECT_TRUE(
            Examine(shot, ViewAreas::Strip(areas.Quarter(strip.column, strip.row)), strip.colour).hasColour)
            << "the " << strip.name << " strip has no pixel of its colour";

    // The plane views against the toolkit's reslice of the phantom's middle slices, through the window
    // of the installation's default windowing preset (centre 500, width 2000).
    const PhantomVolume phantom(Side, Side, Side);
    const struct {
        int column, row, axis;
        const char* name;
    } planes[] = {{0, 0, 2, "axial"}, {0, 1, 1, "coronal"}, {1, 1, 0, "sagittal"}};
    for (const auto& plane : planes) {
        const wxImage view = shot.GetSubImage(ViewAreas::View(areas.Quarter(plane.column, plane.row)));
        const GreyPicture shown = ViewerTest::ShownSlice(view);
        const GreyPicture expected = ExpectedSlice(phantom, Side, plane.axis, 500.0, 2000.0);
        ASSERT_GT(shown.middleMean, 0.0) << "the " << plane.name << " view shows nothing";
        EXPECT_NEAR(shown.middleMean, expected.middleMean, 0.03 * expected.middleMean)
            << plane.name << ": the slice shows at " << shown.box.x << "," << shown.box.y << " "
            << shown.box.width << " x " << shown.box.height << " of the view's " << view.GetWidth() << " x "
            << view.GetHeight();
        // The slice fills its view across one side at least.
        EXPECT_TRUE(shown.box.width > view.GetWidth() * 0.9 || shown.box.height > view.GetHeight() * 0.9)
            << plane.name;
    }

    // The 3D view renders the volume (the dental arch of the phantom, shaded) over the stored
    // background: pixels off the background and off the colours of the cut-plane frames, outside the
    // orientation cube in the lower left corner.
    const wxImage threeD = shot.GetSubImage(ViewAreas::View(areas.Quarter(1, 0)));
    const wxColour background = colours.Background3D();
    const wxColour lines[] = {colours.ViewColour(VeloViewType::Axial), colours.ViewColour(VeloViewType::Coronal),
                              colours.ViewColour(VeloViewType::Sagittal), *wxWHITE, background};
    const auto distance = [](const wxImage& image, int x, int y, const wxColour& colour) {
        return std::abs(image.GetRed(x, y) - colour.Red()) + std::abs(image.GetGreen(x, y) - colour.Green()) +
               std::abs(image.GetBlue(x, y) - colour.Blue());
    };
    int volumePixels = 0;
    for (int y = 0; y < threeD.GetHeight(); ++y)
        for (int x = 0; x < threeD.GetWidth(); ++x) {
            if (x < threeD.GetWidth() / 4 && y > threeD.GetHeight() * 2 / 3)
                continue;
            bool off = true;
            for (const wxColour& line : lines)
                off = off && distance(threeD, x, y, line) > 60;
            volumePixels += off ? 1 : 0;
        }
    EXPECT_GT(volumePixels, 2000) << "the 3D view shows no volume";

    CloseAndExpectStatusZero(frame, geometry);
}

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

// The Tools panel's scalpel opens the region-of-interest dialog over the layout: its own views of the
// volume show the phantom, and once it is cancelled the layout's plane views show their slices through
// the grey levels they had before (the dialog's fresh state had windowed the shared volume anew, at
// the default adjustment, and left every plane view darker for good).
TEST_F(Program, TheScalpelDialogLeavesThePlaneViewsGreyLevelsAsTheyWere) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-scalpel-before");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxRect planes[] = {ViewAreas::View(lit.areas.Quarter(0, 0)), ViewAreas::View(lit.areas.Quarter(0, 1)),
                             ViewAreas::View(lit.areas.Quarter(1, 1))};
    const char* const names[] = {"axial", "coronal", "sagittal"};
    std::vector<GreyPicture> before;
    for (const wxRect& plane : planes)
        before.push_back(ViewerTest::ShownSlice(lit.shot.GetSubImage(plane)));
    for (std::size_t i = 0; i < before.size(); ++i)
        ASSERT_GT(before[i].middleMean, 20.0) << "no lit " << names[i] << " view";
    const auto sameGrey = [](const GreyPicture& slice, const GreyPicture& reference) {
        return std::abs(slice.middleMean - reference.middleMean) <= 3.0 + 0.03 * reference.middleMean;
    };

    // The scalpel, the second tool of the Tools panel's second row.
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    const wxPoint scalpel = side + wxPoint(105, 215);
    ClickAt(scalpel);
    // The dialog covers nine tenths of the frame, centred; its four views of the volume change a quarter
    // of the picture there at least.
    const wxRect dialog(frame.width / 20, frame.height / 20, frame.width * 9 / 10, frame.height * 9 / 10);
    const wxRect dialogViews(dialog.x + 10, dialog.y + 60, dialog.width - 20, dialog.height - 140);
    const auto dialogDrawn = [&](const wxImage& shot) {
        int changed = 0;
        for (int y = dialogViews.y; y < dialogViews.GetBottom(); y += 4)
            for (int x = dialogViews.x; x < dialogViews.GetRight(); x += 4)
                changed += PixelOf(shot, x, y) != PixelOf(lit.shot, x, y) ? 1 : 0;
        return changed > dialogViews.width * dialogViews.height / 64;
    };
    const wxImage opened = WaitForPicture(frame, dialogDrawn);
    OrvaneTest::SaveScreenshot(opened, "viewer-scalpel-dialog");
    ASSERT_TRUE(dialogDrawn(opened)) << "no region-of-interest dialog showing the volume";

    // Cancel, the second of the buttons centred under the dialog's views.
    const wxPoint cancel = frame.GetPosition() + wxPoint(dialog.x + dialog.width / 2 - 48, dialog.GetBottom() - 21);
    ClickAt(cancel);
    PointerAway(frame);
    const auto planesShown = [&](const wxImage& shot) {
        for (std::size_t i = 0; i < before.size(); ++i)
            if (!sameGrey(ViewerTest::ShownSlice(shot.GetSubImage(planes[i])), before[i]))
                return false;
        return true;
    };
    const wxImage closed = WaitForPicture(frame, planesShown);
    OrvaneTest::SaveScreenshot(closed, "viewer-scalpel-cancelled");
    for (std::size_t i = 0; i < before.size(); ++i) {
        const GreyPicture again = ViewerTest::ShownSlice(closed.GetSubImage(planes[i]));
        EXPECT_TRUE(sameGrey(again, before[i])) << "the " << names[i] << " view after the scalpel dialog: mean "
                                                << again.middleMean << " against " << before[i].middleMean;
    }
    CloseAndExpectStatusZero(frame, lit.geometry);
}

// The 3D view turned to its sagittal orientation by its strip's button, its cut planes switched to MPR
// by the strip's cut-plane chooser: the sagittal plane, facing the viewer, shows the middle sagittal
// slice through the grey levels of the sagittal view beside it (its texture's grey ramp had kept the range
// of no image, every sample above 1 white, and the headlight lit the slice up to twice as bright).
TEST_F(Program, TheMprPlanesOfThe3DViewShowTheSliceAsThePlaneViewsDo) {
    const LitPhantom lit = StartOnTheLitPhantom("viewer-mpr-planes-before");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect threeDQuarter = lit.areas.Quarter(1, 0);
    const wxRect threeD = ViewAreas::View(threeDQuarter);
    const wxRect sagittal = ViewAreas::View(lit.areas.Quarter(1, 1));
    // A box of soft tissue beside the middle of a view, off the lines where the planes cross there.
    const auto softTissue = [](const wxImage& shot, const wxRect& view) {
        const wxPoint centre(view.x + view.width / 2 + view.width / 10, view.y + view.height / 2 - view.height / 10);
        double sum = 0;
        for (int y = centre.y - 8; y < centre.y + 8; ++y)
            for (int x = centre.x - 8; x < centre.x + 8; ++x)
                sum += (shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y)) / 3.0;
        return sum / 256.0;
    };
    const double slice = softTissue(lit.shot, sagittal);
    ASSERT_GT(slice, 20.0) << "no lit sagittal view";

    const wxPoint strip = frame.GetPosition() + threeDQuarter.GetPosition();
    // The sagittal orientation, the fourth control of the strip; then the cut-plane chooser's arrow and
    // its third mode, "MPR".
    for (const wxPoint& at : {wxPoint(83, 12), wxPoint(179, 12), wxPoint(193, 80)}) {
        ClickAt(strip + at);
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }
    PointerAway(frame);
    const auto sameGrey = [&](const wxImage& shot) { return std::abs(softTissue(shot, threeD) - slice) <= 6.0; };
    const wxImage shown = WaitForPicture(frame, sameGrey);
    OrvaneTest::SaveScreenshot(shown, "viewer-mpr-planes");
    EXPECT_TRUE(sameGrey(shown)) << "the 3D view's sagittal plane shows soft tissue at grey " << softTissue(shown, threeD)
                                 << ", the sagittal view at " << slice;
    CloseAndExpectStatusZero(frame, lit.geometry);
}

// The 3D view's snapshot, taken by its strip's camera button and its description dialog's OK, is stored
// as the view shows it: read back by DCMTK's dcmj2pnm, the orientation cube stands in the picture's lower
// left corner, as on the screen, and nothing but the background lies in its upper left one (the
// picture had been stored bottom row first: upside down, in the gallery too); dciodvfy finds no error
// in the stored secondary capture.
TEST_F(Program, TheSnapshotOfThe3DViewIsStoredTheRightWayUp) {
    if (!OrvaneTest::HaveTool("dcmj2pnm"))
        GTEST_SKIP() << "dcmj2pnm (DCMTK) is not installed";
    const LitPhantom lit = StartOnTheLitPhantom("viewer-3d-snapshot-before");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect quarter = lit.areas.Quarter(1, 0);
    const std::filesystem::path captures = Captures();

    const std::string stored = TakeSnapshot(frame, quarter, captures);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame), "viewer-3d-snapshot-taken");
    ASSERT_FALSE(stored.empty()) << "no snapshot under " << captures;
    const std::string png = File("snapshot.png");
    ASSERT_TRUE(OrvaneTest::RunTool({"dcmj2pnm", "+on", stored, png}).Succeeded()) << stored;
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG)) << png;
    OrvaneTest::SaveScreenshot(picture, "viewer-3d-snapshot-stored");

    const wxColour background = VeloViewColours::Load().Background3D();
    const auto offBackground = [&](const wxRect& box) {
        int count = 0;
        for (int y = box.y; y <= box.GetBottom(); ++y)
            for (int x = box.x; x <= box.GetRight(); ++x)
                count += std::abs(picture.GetRed(x, y) - background.Red()) + std::abs(picture.GetGreen(x, y) - background.Green()) +
                                     std::abs(picture.GetBlue(x, y) - background.Blue()) > 30
                             ? 1
                             : 0;
        return count;
    };
    const int width = picture.GetWidth(), height = picture.GetHeight();
    const int lowerLeft = offBackground(wxRect(0, height * 2 / 3, width / 4, height - height * 2 / 3));
    const int upperLeft = offBackground(wxRect(0, 0, width / 4, height / 3));
    EXPECT_GT(lowerLeft, 200) << "no orientation cube in the stored picture's lower left corner";
    EXPECT_LT(upperLeft, 50) << "the stored picture's upper left corner is not the background";
    // A secondary capture that dciodvfy accepts (its icon had been RGB, which DICOM does not allow).
    if (OrvaneTest::HaveTool("dciodvfy"))
        EXPECT_EQ(OrvaneTest::DciodvfyErrors(stored), "");
    else
        std::printf("dciodvfy is not installed: the stored capture is not checked by it\n");
    CloseAndExpectStatusZero(frame, lit.geometry);
}

// The first snapshot of a session, taken by the view's camera button: its description dialog comes
// and goes, the gallery takes the picture, and the toolkit writes no complaint on the standard error
// (the dialog's one-line field had a vertical scroll bar, which the toolkit, given less than no room
// for it, complained of at each of its layouts).
TEST_F(Program, TheFirstSnapshotLeavesNoToolkitComplaintOnTheStandardError) {
    const std::string errors = File("standard-error.txt");
    m_Errors = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(m_Errors, 0);
    const LitPhantom lit = StartOnTheLitPhantom("viewer-first-snapshot-before");
    ::close(m_Errors);
    m_Errors = -1;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const std::filesystem::path captures = Captures();
    const std::string stored =
        TakeSnapshot(lit.frame, lit.areas.Quarter(1, 0), captures, "viewer-first-snapshot-description");
    EXPECT_FALSE(stored.empty()) << "no snapshot under " << captures;
    PumpEvents(1000);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(lit.frame), "viewer-first-snapshot-taken");
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
    const std::string written = OrvaneTest::ReadFile(errors);
    EXPECT_EQ(written.find("Gtk-CRITICAL"), std::string::npos) << written;
}

namespace {

// The views of the Curved Slicing tab's layout in the frame's picture, each under its strip: the axial
// view at the top left, the panoramic view beside it, the 3D view under the axial one and the
// cross-sections under the panoramic view.
struct CurvedViews {
    wxRect axial, panoramic, crossSection;
};


CurvedViews CurvedSlicingViews(const ViewAreas& areas) {
    return {LayoutView(areas, 0.0, 0.0, 0.3, 0.5), LayoutView(areas, 0.3, 0.0, 0.7, 0.5),
            LayoutView(areas, 0.3, 0.5, 0.7, 0.5)};
}

// The program on its Curved Slicing tab: its frame as StartOnTheLitPhantom found it, the tab's views and
// the tab's picture once settled.
struct CurvedStart {
    LitPhantom lit;
    CurvedViews views;
    wxImage tab;
};

} // namespace

CurvedStart Program::StartOnTheCurvedSlicingTab(const std::string& shotName) {
    CurvedStart start;
    start.lit = StartOnTheLitPhantom(shotName);
    if (start.lit.frame.IsEmpty())
        return start;
    start.views = CurvedSlicingViews(start.lit.areas);
    ClickTab(start.lit.frame, start.lit.geometry.SizerRect(), 1);
    start.tab = GrabSettled(start.lit.frame, start.lit.geometry.SizerRect());
    return start;
}

namespace {

// Where the Tools panel's second row starts on the slicing tabs, from the side bar's top left corner:
// the arch button on the Curved Slicing tab, the TMJ button on the Custom Slicing tab.
const wxPoint SecondRowFirstTool(39, 284);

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
                              bool chooseTheTool = true) {
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    if (chooseTheTool) {
        ClickAt(side + SecondRowFirstTool);
    }
    // The button shows pressed once the tool took the click: its blue square around the icon, a minute at
    // most.
    const wxPoint button = side - frame.GetPosition() + SecondRowFirstTool;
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
        const wxPoint half = (first + next) / 2 - frame.GetPosition();
        PointerTo(first);
        const wxImage before = OrvaneTest::GrabScreen(frame);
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

// An arch around the head, in front of the axial view's middle (in units of half the view's width).
const std::vector<wxRealPoint> ArchAroundTheHead = {{-0.66, 0.08}, {-0.47, -0.55}, {0.0, -0.8}, {0.47, -0.55},
                                                    {0.66, 0.08}};


// Whether every view shows a cut.
bool ShowCuts(const wxImage& shot, const std::vector<wxRect>& views) {
    return std::all_of(views.begin(), views.end(), [&shot](const wxRect& view) { return ShowsACut(shot, view); });
}

// The pixels of the red line the axial view draws for an arch or for the first TMJ segment.
int RedLinePixels(const wxImage& shot, const wxRect& axial) {
    return ViewerTest::PixelsOf(shot, axial, ViewerTest::AxialLineRed);
}

// The pixels of the green line the axial view draws for the mirror of the first TMJ segment, and for
// the one segment of a layout of one joint.
int GreenLinePixels(const wxImage& shot, const wxRect& axial) {
    return ViewerTest::PixelsOf(shot, axial, [](int r, int g, int b) { return g > 150 && r < 90 && b < 90; });
}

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
namespace {






} // namespace

wxRect Program::OpenTheSlicingDialogOverADrawnArch(const CurvedStart& start, const std::string& shotName) {
    const wxRect& frame = start.lit.frame;
    const wxRect notebook = start.lit.geometry.SizerRect();
    const CurvedViews& views = start.views;
    DrawWithTheSecondRowTool(frame, notebook, views.axial, ArchAroundTheHead, Ending::DoubleClickOnTheLastPoint);
    const wxImage arch = WaitForPicture(frame, [&views](const wxImage& shot) { return ShowsACut(shot, views.panoramic); });
    OrvaneTest::SaveScreenshot(arch, shotName + "-arch");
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




// In the advanced mode, an arch drawn on the Curved Slicing tab, then the slices made by the slicing
// tool's dialog and its "Review" button: the review tab opens on the new cross sections, and the program
// goes on (the dialog stored them and nothing showed them; opening the review then ended the program
// with an error of the X server, a context being made current again on a gone window).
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
}

namespace {

// The frame numbers the stored series' overlay file gives its slices, frame by frame: the text of each
// frame's "index" layer.
std::vector<std::string> StoredSliceNumbers(const std::string& overlays) {
    std::vector<std::string> numbers;
    const std::string layer = "name=\"index\"", value = "value=\"";
    for (std::size_t at = overlays.find(layer); at != std::string::npos; at = overlays.find(layer, at + 1)) {
        const std::size_t end = overlays.find("</Layer>", at);
        const std::size_t text = overlays.find(value, at);
        if (text == std::string::npos || text > end)
            continue;
        const std::size_t start = text + value.size();
        numbers.push_back(overlays.substr(start, overlays.find('"', start) - start));
    }
    return numbers;
}

// The overlay file of the stored series among the captures: the one that gives most slices their
// numbers; empty when none does.
std::string StoredSeriesOverlays(const std::filesystem::path& captures) {
    std::string series;
    std::size_t most = 0;
    for (const auto& entry : std::filesystem::directory_iterator(captures))
        if (entry.path().extension() == ".xml") {
            std::string text = OrvaneTest::ReadFile(entry.path().string());
            const std::size_t numbered = StoredSliceNumbers(text).size();
            if (numbered > most)
                most = numbered, series = std::move(text);
        }
    return series;
}

// Whether the tools that read a printed document are there (pdfinfo, pdftoppm and pdftotext).
bool HavePdfTools() {
    return OrvaneTest::HaveTool("pdfinfo") && OrvaneTest::HaveTool("pdftoppm") && OrvaneTest::HaveTool("pdftotext");
}

// A printed word with its box, in points.
struct PrintedWord {
    std::string text;
    double xMin = 0.0, yMin = 0.0;
};

// The words of the document's page, the rulers' labels ("10 mm") left out.
std::vector<PrintedWord> PrintedWords(const std::string& pdf, int page);

// The top of the slices' frame on the sheets of the Curved Slicing tab's and the review's templates,
// under the localizers: 84 mm down the A4 sheet, in points.
constexpr double SlicesFrameTop = 84.0 * 72.0 / 25.4;

// That frame on the picture of a sheet: 10 to 200 mm across, 84 to 282 mm down (the notes' legend comes
// under it).
wxRect PrintedSlicesFrame(const wxImage& sheet) {
    return wxRect(sheet.GetWidth() * 10 / 210, sheet.GetHeight() * 84 / 297, sheet.GetWidth() * 190 / 210,
                  sheet.GetHeight() * 198 / 297);
}

} // namespace

CurvedStart Program::StartToPrintOnTheCurvedSlicingTab(const std::string& printed, const std::string& shotName) {
    Put(true, "Tessaly/Application/Easy Mode", "0");
    const WorkingFolder in(printed);
    return StartOnTheCurvedSlicingTab(shotName);
}

// The series of slices across the arch printed as a new user prints it on a build: the advanced mode,
// an arch drawn on the Curved Slicing tab, the slicing tool's dialog and its "Print", with the print
// application and the templates the build installs beside the viewer. The print application prints the
// series through its print dialog (its file printer writes "output.pdf" into its working folder, the
// viewer's): the Curved Slicing tab's template lays the slices out at true size under the two
// localizers, every slice with the number its overlay gives it, on as many sheets as they need. The
// template list had been empty and Print disabled: no print application, no template.
TEST_F(Program, TheSlicingDialogsPrintPrintsTheSeriesThroughThePrintApplicationTheBuildInstalls) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo, pdftoppm and pdftotext (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    const CurvedStart start = StartToPrintOnTheCurvedSlicingTab(printed, "viewer-series-print-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect dialog = OpenTheSlicingDialogOverADrawnArch(start, "viewer-series-print");
    ASSERT_FALSE(dialog.IsEmpty());
    // "Print", the middle one of the three buttons centred under the dialog.
    const wxPoint print = dialog.GetPosition() + wxPoint(dialog.width / 2 + 3, dialog.height - 20);
    ClickAt(print);
    // The print application's print dialog.
    const std::string info = PrintIntoTheFile(printed, "viewer-series-print-print-dialog");
    ASSERT_FALSE(info.empty());
    const std::string pdf = printed + "/output.pdf";
    int pages = 0;
    ASSERT_EQ(std::sscanf(info.substr(info.find("Pages:")).c_str(), "Pages: %d", &pages), 1) << info;
    EXPECT_GE(pages, 1);

    // The stored series: the file whose overlay file holds most frames.
    const std::filesystem::path captures = Captures();
    const std::vector<std::string> numbers = StoredSliceNumbers(StoredSeriesOverlays(captures));
    ASSERT_GE(numbers.size(), 10u) << "the series stored under " << captures;

    // Every slice's number printed in the slices' frame (below the localizers, 84 mm from the top of
    // the sheet), and the slices' grey on every sheet.
    std::multiset<std::string> printedNumbers;
    for (int page = 1; page <= pages; ++page) {
        // Less the rulers' labels ("10 mm").
        for (const PrintedWord& word : PrintedWords(pdf, page))
            if (word.yMin > SlicesFrameTop)
                printedNumbers.insert(word.text);
        const wxImage sheet = PrintedPage(pdf, page, 40, printed, "viewer-series-print-page-" + std::to_string(page));
        ASSERT_TRUE(sheet.IsOk());
        const int top = PrintedSlicesFrame(sheet).y;
        int grey = 0, samples = 0;
        for (int y = top; y < sheet.GetHeight(); ++y)
            for (int x = 0; x < sheet.GetWidth(); ++x) {
                const int r = sheet.GetRed(x, y), g = sheet.GetGreen(x, y), b = sheet.GetBlue(x, y);
                ++samples;
                grey += r > 30 && r < 220 && std::abs(r - g) < 8 && std::abs(r - b) < 8;
            }
        EXPECT_GT(grey, samples / 50) << "the slices' grey on sheet " << page;
    }
    for (const std::string& number : numbers)
        EXPECT_EQ(printedNumbers.count(number), static_cast<std::size_t>(std::count(numbers.begin(), numbers.end(), number)))
            << "slice " << number << " printed with its number";
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
}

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

namespace {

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

wxRect SegmentAxialView(const ViewAreas& areas) {
    return LayoutView(areas, 0.3, 0.0, 0.4, 0.5);
}

// The share of the area's pixels that two pictures show differently (a channel apart by more than a
// fifth of its range: the software rasterizer draws the same scene to within a few levels).
double DifferentShare(const wxImage& one, const wxImage& other, const wxRect& area) {
    long different = 0;
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
            different += std::abs(one.GetRed(x, y) - other.GetRed(x, y)) > 50 ||
                                 std::abs(one.GetGreen(x, y) - other.GetGreen(x, y)) > 50 ||
                                 std::abs(one.GetBlue(x, y) - other.GetBlue(x, y)) > 50
                             ? 1
                             : 0;
    return static_cast<double>(different) / std::max(1, area.width * area.height);
}

} // namespace

wxImage Program::ShowTheCustomSlicingTab(const LitPhantom& lit) {
    ClickTab(lit.frame, lit.geometry.SizerRect(), 2);
    const wxRect axial = SegmentAxialView(lit.areas);
    // On a busy machine the tab's views can still be unlit once the screen has stopped changing for a
    // while: the axial view is waited for.
    const wxImage tab = WaitForPicture(lit.frame, [&axial](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(axial)).middleMean > 0.0;
    });
    EXPECT_GT(ViewerTest::ShownSlice(tab.GetSubImage(axial)).middleMean, 0.0) << "no axial view";
    return tab;
}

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

} // namespace

namespace {

// The Export panel's slicing tool button on the Custom Slicing tab once a TMJ segment is drawn (its list
// shown in the Tools panel above), from the side bar's top left corner.
const wxPoint TmjSlicingTool(170, 649);

// What the slicing tool stored of one sliced image file: its image type, the slice numbers its overlays
// show (one per frame) and the first numbers of the labelled position grids of its localizer frames,
// frame by frame.
struct StoredSlices {
    std::string imageType;
    std::vector<int> labels;
    std::vector<std::vector<std::pair<int, int>>> grids; // per frame: first number and count
};

int IntAttribute(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(" " + name + "=\"");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + name.size() + 3);
}


StoredSlices ReadStoredSlices(const std::string& dicom) {
    StoredSlices stored;
    const std::string dump = OrvaneTest::ToolOutput({"dcmdump", "+L", "+P", "0008,0008", dicom});
    const std::size_t open = dump.find('['), close = dump.find(']');
    if (open != std::string::npos && close != std::string::npos && close > open)
        stored.imageType = dump.substr(open + 1, close - open - 1);
    const std::string overlays =
        OrvaneTest::ReadFile(std::filesystem::path(dicom).replace_extension(".xml").string());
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

// The mean difference of the grey levels of two pictures over the rectangle, 0 to 255.
double MeanDifference(const wxImage& first, const wxImage& second, const wxRect& rect) {
    if (!first.IsOk() || !second.IsOk() || first.GetSize() != second.GetSize())
        return 255.0;
    double sum = 0.0;
    for (int y = rect.y; y < rect.GetBottom() + 1; ++y)
        for (int x = rect.x; x < rect.GetRight() + 1; ++x)
            sum += std::abs(first.GetRed(x, y) + first.GetGreen(x, y) + first.GetBlue(x, y) - second.GetRed(x, y) -
                            second.GetGreen(x, y) - second.GetBlue(x, y)) /
                   3.0;
    return sum / (static_cast<double>(rect.width) * rect.height);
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
    };
    // The screenshots go under the name followed by "-before" and "-segment"; an empty dialog (with a
    // failure) when it did not open.
    Opened OpenTheSlicingDialog(const std::string& shotName, const TmjPhantom& phantom = BothJoints()) {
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
        if (line(cut) <= 20) {
            ADD_FAILURE() << "no segment in the axial view";
            return opened;
        }
        const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
        ClickAt(side + TmjSlicingTool);
        opened.dialog = ViewerTest::WaitForWindow("^Slicing Tool$", 60);
        if (opened.dialog.IsEmpty())
            ADD_FAILURE() << "no slicing dialog";
        return opened;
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
// as 15 to 20 on the localizers).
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
        // Each segment's own localizer places its side's slices: the first side's from 1, the second's
        // from the number after the first side's last.
        if (localizer.imageType.find("AXIAL") == std::string::npos) {
            ASSERT_EQ(localizer.grids.size(), 2u) << localizer.imageType;
            ASSERT_EQ(localizer.grids[0].size(), 1u);
            ASSERT_EQ(localizer.grids[1].size(), 1u);
            EXPECT_EQ(localizer.grids[0].front(), std::make_pair(1, count / 2));
            EXPECT_EQ(localizer.grids[1].front(), std::make_pair(count / 2 + 1, count / 2));
        }
    }
    CloseAndExpectStatusZero(frame, opened.lit.geometry);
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

// The Custom Slicing tab's print button with a TMJ segment drawn straight across the axial view: the
// segment's mirror is then parallel to it, and the position grid of the one view drawn on the other's
// image had no direction across it, which ended the collection of the layout's images: the print did
// nothing at all, no print dialog and no word. The dialog now opens and prints the layout into a file
// (its file printer writes "output.pdf" into the program's working folder), its cells holding the cuts.
TEST_F(Program, TheCustomSlicingLayoutWithASegmentDrawnStraightAcrossPrintsThroughThePrintDialog) {
    if (!OrvaneTest::HaveTool("pdfinfo") || !OrvaneTest::HaveTool("pdftoppm"))
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are not installed";
    const std::string printed = File("printed");
    std::filesystem::create_directories(printed);
    const std::filesystem::path kept = std::filesystem::current_path();
    std::filesystem::current_path(printed);
    const LitPhantom lit = StartOnTheLitPhantom("viewer-custom-print-before-segment");
    std::filesystem::current_path(kept);
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxRect axial = LayoutView(lit.areas, 0.3, 0.0, 0.4, 0.5);
    ClickTab(frame, notebook, 2);
    WaitForPicture(frame, [&axial](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(axial)).middleMean > 0.0;
    });
    // Both points on one row of the view.
    DrawWithTheSecondRowTool(frame, notebook, axial, {{-0.5, -0.31}, {-0.22, -0.31}}, Ending::SecondClick);
    const wxImage cut =
        WaitForPicture(frame, [&](const wxImage& shot) { return RedLinePixels(shot, axial) > 20; });
    ASSERT_GT(RedLinePixels(cut, axial), 20) << "no segment in the axial view";
    PumpEvents(2000);

    // The Export panel's print button, below the Tools panel and its list of the segment.
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    ClickAt(side + wxPoint(105, 587));
    const std::string info = PrintIntoTheFile(printed, "viewer-custom-print-dialog");
    ASSERT_FALSE(info.empty()) << "the print button printed nothing";
    const std::string pdf = printed + "/output.pdf";
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    ASSERT_TRUE(OrvaneTest::RunTool({"pdftoppm", "-r", "40", "-singlefile", "-png", pdf, printed + "/page"})
                    .Succeeded());
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxImage page;
    ASSERT_TRUE(page.LoadFile(wxString::FromUTF8(printed + "/page.png"), wxBITMAP_TYPE_PNG));
    OrvaneTest::SaveScreenshot(page, "viewer-custom-print-page");
    // The cuts' grey tissue on the sheet.
    int grey = 0, samples = 0;
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x) {
            const int r = page.GetRed(x, y), g = page.GetGreen(x, y), b = page.GetBlue(x, y);
            ++samples;
            grey += r > 40 && r < 200 && std::abs(r - g) < 8 && std::abs(r - b) < 8;
        }
    EXPECT_GT(grey, samples / 20) << grey << " grey pixels of " << samples;
    // The layout's two cross views sit in the cells below the segment views, left and right of the 3D
    // views: each of their images had been taken for its segment view's, which left those cells blank.
    for (const double left : {0.03, 0.72}) {
        const wxRect cell(static_cast<int>(left * page.GetWidth()), static_cast<int>(0.62 * page.GetHeight()),
                          page.GetWidth() / 4, page.GetHeight() / 8);
        const int tissue = ViewerTest::PixelsOf(page, cell, [](int r, int, int) { return r < 200; });
        EXPECT_GT(tissue, cell.width * cell.height / 2) << "the cross view's cell at " << left << " of the page is blank";
    }
    CloseAndExpectStatusZero(frame, lit.geometry);
}

// The reformat step of the real program: the patient dialog shows the phantom's preview, takes a
// coarser voxel size from its choice and a name typed into its field, and OK stores the new volume
// beside the phantom and opens it: the frame's views show it.
TEST_F(Program, AReformatThroughThePatientDialogStoresTheNewVolumeAndTheViewsShowIt) {
    constexpr int Side = 64;
    const std::string phantom = WritePhantom(File("patient"), Side, Side, Side);
    ASSERT_FALSE(phantom.empty());
    OfferReformat(true);
    m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", phantom}, -1, -1);
    ASSERT_GT(m_Child, 0);
    wxRect dialog;
    bool shown = false;
    // The patient dialog is larger than its other steps at the reformat step.
    for (int i = 0; i < 600 && !shown; ++i) {
        shown = FindWindow("^Patient$", dialog) && dialog.width > 432;
        if (!shown)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(shown) << "no reformat step within a minute";
    // The preview draws its three slices after the step shows.
    wxImage step;
    for (int i = 0; i < 100; ++i) {
        PumpEvents(200);
        step = OrvaneTest::GrabScreen(dialog);
        if (Examine(step, wxRect(dialog.width / 6, dialog.height / 4, dialog.width / 6, dialog.height / 4), *wxBLACK)
                .brightestGrey > 60)
            break;
    }
    OrvaneTest::SaveScreenshot(step, "viewer-reformat-step");
    // 90 % of the maximised frame, at 16:9.
    EXPECT_EQ(dialog.GetSize(), wxSize(1152, 648));
    EXPECT_GT(Examine(step, wxRect(dialog.width / 6, dialog.height / 4, dialog.width / 6, dialog.height / 4), *wxBLACK)
                  .brightestGrey,
              60)
        << "the preview shows no slice";

    // The panel's rows lie above the button row, at the dialog's left: the voxel size choice, the
    // volume name. 400 µm is the third size (200, 300, 400...).
    wxUIActionSimulator input;
    ClickAt(dialog, wxPoint(110, dialog.height - 119));
    PumpEvents(300);
    for (int key : {WXK_DOWN, WXK_DOWN, WXK_RETURN}) {
        input.Char(key);
        PumpEvents(150);
    }
    ClickAt(dialog, wxPoint(160, dialog.height - 91));
    input.Text("Half");
    PumpEvents(300);
    const wxImage filled = OrvaneTest::GrabScreen(dialog);
    OrvaneTest::SaveScreenshot(filled, "viewer-reformat-filled");
    // OK, the third of the four buttons centred in the last row.
    ClickAt(dialog, wxPoint(dialog.width / 2 + 29, dialog.height - 28));

    // The new volume's folder beside the phantom's series folder, its slices at 0.4 mm.
    const std::string folder = std::filesystem::path(File("patient")).parent_path().string() + "/VOL_Half";
    int slices = 0;
    for (int i = 0; i < 600; ++i) {
        slices = 0;
        if (std::filesystem::is_directory(folder))
            for (const std::string& name : OrvaneTest::FileNames(folder))
                slices += name.size() > 4 && name.compare(name.size() - 4, 4, ".dcm") == 0 ? 1 : 0;
        wxRect gone;
        if (slices > 0 && !FindWindow("^Patient$", gone))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(slices, Side / 2) << "the new volume is stored at the chosen size";
    wxRect frame;
    ASSERT_TRUE(FindWindow("^Tessaly$", frame));
    const ViewAreas areas = FrameViews(MaximisedGeometry(frame));
    const wxRect axialView = ViewAreas::View(areas.Quarter(0, 0));
    // The head's section in grey, smaller than the view: the new volume's 32 voxels a side at the
    // layout's zoom.
    const auto greyIn = [&axialView](const wxImage& shot) {
        const wxImage view = shot.GetSubImage(axialView);
        int grey = 0;
        for (int y = 0; y < view.GetHeight(); ++y)
            for (int x = 0; x < view.GetWidth(); ++x) {
                const int r = view.GetRed(x, y), g = view.GetGreen(x, y), b = view.GetBlue(x, y);
                grey += r == g && g == b && r > 40 ? 1 : 0;
            }
        return grey;
    };
    const int viewArea = axialView.width * axialView.height;
    const wxImage shot = WaitForPicture(frame, [&](const wxImage& shown) {
        const int grey = greyIn(shown);
        return grey > 2000 && grey < viewArea / 3;
    });
    OrvaneTest::SaveScreenshot(shot, "viewer-reformatted-volume");
    const int grey = greyIn(shot);
    EXPECT_GT(grey, 2000) << "no section of the head in the axial view";
    EXPECT_LT(grey, viewArea / 3);
    const std::string log = LogText(LogFolder());
    EXPECT_EQ(log.find("OnReformatVolume"), std::string::npos) << "the reformat failed:\n" << log;
}

TEST(ProgramVersion, TheBuiltViewerCarriesTheVersionTheManagerReports) {
    Platform::Win32::VersionResource resource;
    ASSERT_TRUE(Platform::Win32::GetFileVersionInfo(ORVANE_VIEWER_PROGRAM, resource));
    const std::u16string text = resource.strings["\\StringFileInfo\\040904b0\\FileVersion"];
    EXPECT_EQ(wxString::FromUTF8(std::string(text.begin(), text.end())),
              Velo::AppManager::GetInstance().GetVersionString(4));
    Velo::AppManager::DeleteInstance();
    VeloCore::AppManager::DeleteInstance();
}

namespace {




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
LengthAcross MeasureAcrossTheHead(const wxRect& frame, const wxPoint& side, const wxRect& axial, const wxRect& head) {
    ChooseTool(frame, side, LengthMeasureTool);
    LengthAcross length;
    const int row = axial.y + axial.height / 2;
    length.from = axial.x + head.x + head.width / 4;
    length.to = axial.x + head.x + head.width * 3 / 4;
    ViewerTest::ClickThrough(frame, wxPoint(axial.x + axial.width / 2, row),
                             {wxPoint(length.from, row), wxPoint(length.to, row)});
    length.alongTheLine = wxRect(length.from + 10, row - 3, length.to - length.from - 20, 7);
    return length;
}

// The widest run of the head across a row of the phantom's middle axial slice, in voxels: what the
// axial view shows as the head's width.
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

// The Tools panel's selection and nerve canal tools on the 4 Views tab, from the side bar's top left
// corner: the first button of its first and of its second row.
const wxPoint SelectionTool(38, 158);
const wxPoint CanalTool(38, 215);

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

// The pixels of the orientation letters' orange (255, 158, 63), smoothed edges included, in the
// rectangle: not the plane markers' yellow, the lines' red and blue or the picture's greys.
bool LetterOrange(const wxImage& shot, int x, int y) {
    const double r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
    return r > 90 && g >= 0.5 * r && g <= 0.72 * r && b >= 0.12 * r && b <= 0.4 * r;
}

int LetterPixels(const wxImage& shot, const wxRect& area) {
    int letters = 0;
    const wxRect inside = area.Intersect(wxRect(0, 0, shot.GetWidth(), shot.GetHeight()));
    for (int y = inside.y; y < inside.GetBottom(); ++y)
        for (int x = inside.x; x < inside.GetRight(); ++x)
            letters += LetterOrange(shot, x, y) ? 1 : 0;
    return letters;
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

// The letters' pixels at the middle of a view's four sides. An "R" or a "B" has about 1.7 times the
// pixels of an "L".
struct SideLetters {
    int left, right, bottom, top;
};

// Where a view's letters stand: at the middle of its left, right, bottom and top sides.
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

bool FourLetters(const SideLetters& letters) {
    return letters.left > 10 && letters.right > 10 && letters.bottom > 10 && letters.top > 10;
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

// The analysis keeps the 4 Views layout's axial slice, the one scrolled to below the middle one of the
// 128 (neither 0 nor the middle one the layout would open on without it).
void ExpectTheScrolledFourViewsAxialSliceStored(const std::string& analysis) {
    const std::size_t layout = analysis.find("<VisuLayout id=\"Implantology - 4 Views\">");
    ASSERT_NE(layout, std::string::npos) << "no 4 Views layout in the analysis";
    const std::size_t axialAt = analysis.find("<AxialPosition pos=\"", layout);
    ASSERT_NE(axialAt, std::string::npos) << "no axial position of the 4 Views layout";
    const int kept = std::atoi(analysis.c_str() + axialAt + std::strlen("<AxialPosition pos=\""));
    EXPECT_GT(kept, 0) << "the analysis keeps the first slice";
    EXPECT_LT(kept, 63) << "the analysis keeps the middle slice, not the one scrolled to";
}

} // namespace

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

namespace {

// The mean place of the pixels of an implant's default pale blue (0.78, 0.78, 1) in the rectangle of
// the picture, with their count.
struct ColourSpot {
    int count = 0;
    wxRealPoint centre;
};

ColourSpot ImplantBluePixels(const wxImage& shot, const wxRect& area) {
    ColourSpot spot;
    for (int y = std::max(area.y, 0); y < std::min(area.GetBottom() + 1, shot.GetHeight()); ++y)
        for (int x = std::max(area.x, 0); x < std::min(area.GetRight() + 1, shot.GetWidth()); ++x) {
            const int r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
            if (ImplantBlue(r, g, b)) {
                ++spot.count;
                spot.centre.x += x;
                spot.centre.y += y;
            }
        }
    if (spot.count > 0)
        spot.centre = wxRealPoint(spot.centre.x / spot.count, spot.centre.y / spot.count);
    return spot;
}

// The pixels of a light text (white on the dark rows of the side bar) in the rectangle of the picture:
// their count and the first and last columns they lie in (-1 without any).
struct LightSpan {
    int count = 0;
    int left = -1;
    int right = -1;
};

LightSpan LightPixels(const wxImage& shot, const wxRect& area) {
    LightSpan span;
    for (int y = std::max(area.y, 0); y < std::min(area.GetBottom() + 1, shot.GetHeight()); ++y)
        for (int x = std::max(area.x, 0); x < std::min(area.GetRight() + 1, shot.GetWidth()); ++x)
            if (shot.GetRed(x, y) > 200 && shot.GetGreen(x, y) > 200 && shot.GetBlue(x, y) > 200) {
                ++span.count;
                span.left = span.left < 0 ? x : std::min(span.left, x);
                span.right = std::max(span.right, x);
            }
    return span;
}

// The first column right of the side bar's panels where the splitter's sash shows its bright edge along
// the row of the picture; -1 when none does.
int SashColumn(const wxImage& shot, const wxRect& notebook, int row) {
    for (int x = notebook.x + 150; x < shot.GetWidth() / 2; ++x)
        if (shot.GetRed(x, row) > 150 && shot.GetRed(x, row) == shot.GetBlue(x, row))
            return x;
    return -1;
}

// On the Curved Slicing tab, from the side bar's top left corner: the objects list's family box and the
// "Implant" entry of its list.
const wxPoint FamilyBox(162, 380);
const wxPoint ImplantFamily(60, 415);

// The translation (mat3, mat7, mat11) of each implant of an analysis document.
std::vector<std::array<double, 3>> StoredImplantPositions(const std::string& document) {
    std::vector<std::array<double, 3>> positions;
    std::size_t at = 0;
    while ((at = document.find("<Implant ", at)) != std::string::npos) {
        const std::string element = document.substr(at, document.find('>', at) - at);
        std::array<double, 3> position{};
        const char* names[] = {" mat3=\"", " mat7=\"", " mat11=\""};
        for (int k = 0; k < 3; ++k) {
            const std::size_t value = element.find(names[k]);
            position[k] = value == std::string::npos ? -1.0 : std::atof(element.c_str() + value + std::strlen(names[k]));
        }
        positions.push_back(position);
        ++at;
    }
    return positions;
}

// Where the picture's plainly green pixels (a measure) lie against its grey ones brighter than the
// head's inside (the skull): the mean row of each, or -1 without any, in the rectangle.
struct MeasureOnHead {
    double greenRow = -1.0;
    wxRect skull;
};

MeasureOnHead FindMeasureOnHead(const wxImage& picture, const wxRect& area) {
    MeasureOnHead found;
    double rows = 0.0;
    int green = 0;
    int left = area.GetRight(), right = area.x - 1, top = area.GetBottom(), bottom = area.y - 1;
    for (int y = std::max(area.y, 0); y <= std::min(area.GetBottom(), picture.GetHeight() - 1); ++y)
        for (int x = std::max(area.x, 0); x <= std::min(area.GetRight(), picture.GetWidth() - 1); ++x) {
            const int r = picture.GetRed(x, y), g = picture.GetGreen(x, y), b = picture.GetBlue(x, y);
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

// The row of a grey picture with the most bright pixels: on a sagittal slice of the phantom the top of
// the skull's dome, which runs across the head (the block inside it is narrow, and the skull is open
// below).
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


// The review of a thumbnail of the gallery (its head's rectangle in the frame), opened by a double click
// on it: whether the review tab then shows as the selected one, blue beside its label. A double click
// that a busy program took as two clicks, or that came while the gallery still opened, is given again
// after a quarter of a minute, four times at most.
bool ReviewTheThumbnail(const wxRect& frame, const wxRect& notebook, const wxRect& head) {
    const wxPoint centre = frame.GetPosition() + wxPoint(head.x + head.width / 2, head.y + head.height / 2);
    const auto reviewShown = [&notebook](const wxImage& shot) {
        return ViewerTest::TabDrawnSelected(shot, notebook, 4);
    };
    for (int attempt = 0; attempt < 4 && !reviewShown(OrvaneTest::GrabScreen(frame)); ++attempt) {
        DoubleClickAt(centre);
        PointerTo(frame, wxPoint(frame.width - 10, notebook.y + 20));
        for (int look = 0; look < 75 && !reviewShown(OrvaneTest::GrabScreen(frame)); ++look)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return reviewShown(OrvaneTest::GrabScreen(frame));
}

// The review tab's view above the open gallery, whose thumbnails lie in the rectangle.
wxRect ReviewArea(const ViewAreas& areas, const wxRect& thumbnails) {
    return wxRect(areas.canvas.x, areas.canvas.y + 30, areas.canvas.width, thumbnails.y - 40 - areas.canvas.y);
}

} // namespace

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

LitPhantom Program::ReopenWithAnImplantByTheArch(const std::string& prefix, double z) {
    // Its model's name is longer than the side bar is wide.
    if (!CloseWithAnImplantInTheAnalysis(prefix, ImplantElement(58, 24, z, "Conical Bone-Level Narrow 3.3")))
        return LitPhantom();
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
    CloseAndExpectStatusZero(first.frame, first.geometry);
    const std::string analysis = CheckedAnalysis();
    std::string text = analysis.empty() ? std::string() : OrvaneTest::ReadFile(analysis);
    const std::string section = "<Implants version=\"1.5\">";
    const std::size_t at = text.find(section);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no implants' section in the analysis";
        return false;
    }
    text.insert(at + section.size(), element);
    OrvaneTest::WriteFile(analysis, text);
    return true;
}

// An implant library cut to half (a copy that stopped part way) is told as soon as the viewer starts: a
// box "Implant Library" says that the data base cannot be opened, with its file and why, and the log
// holds it as an error, where it had only said at the load that the analysis's implant was no longer in
// the library, with reports of failed statements on the standard output. The implant is not told as
// gone, the volume opens once the box is answered, nothing is printed and the file stays as it was.
TEST_F(Program, ADamagedImplantLibraryIsToldAtTheStartAndLoggedWithoutTellingTheImplantGone) {
    // An implant whose head is measured: the load looks it up in the library.
    std::string element = ImplantElement(58, 24, 64, "Mine 4.0");
    const std::string unmeasured = "headdiameter=\"-1\"";
    ASSERT_NE(element.find(unmeasured), std::string::npos);
    element.replace(element.find(unmeasured), unmeasured.size(), "headdiameter=\"4\"");
    ASSERT_TRUE(CloseWithAnImplantInTheAnalysis("viewer-damaged-library", element));
    const std::string database = ConfigRoot() + "/Implant Library/implantLibrary.db";
    const std::string whole = OrvaneTest::ReadFile(database);
    ASSERT_GT(whole.size(), 2048u) << "no implant library after the first start";
    const std::string half = whole.substr(0, whole.size() / 2);
    OrvaneTest::WriteFile(database, half);

    const std::string printed = File("standard-output.txt");
    const int output = ::open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(output, 0);
    m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", m_Phantom}, output, m_Errors);
    ::close(output);
    ASSERT_GT(m_Child, 0);
    wxRect box;
    for (int i = 0; i < 600 && !FindWindow("^Implant Library$", box); ++i) {
        int status = 0;
        ASSERT_FALSE(Ended(m_Child, status)) << "the program ended at start with status " << status;
        ASSERT_FALSE(FindWindow("^Message$", box)) << "a box of the implant before the library's";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(box.IsEmpty()) << "no word of the damaged library within a minute";
    // The box's lines: dark text on its light ground, as wide as the file's path needs.
    const auto darkText = [](const wxImage& shot) {
        int dark = 0, right = 0;
        for (int y = 0; y < shot.GetHeight(); ++y)
            for (int x = 0; x < shot.GetWidth(); ++x)
                if (shot.GetRed(x, y) < 90 && shot.GetGreen(x, y) < 90 && shot.GetBlue(x, y) < 90) {
                    ++dark;
                    right = std::max(right, x);
                }
        return std::make_pair(dark, right);
    };
    wxImage shown = OrvaneTest::GrabScreen(box);
    for (int i = 0; i < 100 && darkText(shown).first < 300; ++i) {
        PumpEvents(100);
        shown = OrvaneTest::GrabScreen(box);
    }
    OrvaneTest::SaveScreenshot(shown, "viewer-damaged-library");
    EXPECT_GT(darkText(shown).first, 300) << "the box shows no text";
    EXPECT_GT(darkText(shown).second, 250) << "the box's text is too short to name the file";
    const std::string logged = "[Error] [] [VELO] MANAGER::DATABASE::cannot open data base " + database +
                               ": database disk image is malformed";
    EXPECT_NE(LogText(LogFolder()).find(logged), std::string::npos) << LogText(LogFolder());

    // Answered by its OK button, along its foot; the volume opens, its implant untold.
    ClickAt(box, wxPoint(box.width / 2, box.height - 14));
    const LitPhantom lit = LightUp(ViewerTest::WaitForLoadedFrame(m_Child), "viewer-damaged-library-opened");
    ASSERT_FALSE(lit.frame.IsEmpty());
    wxRect gone;
    EXPECT_FALSE(FindWindow("^Message$", gone)) << "the implant was told as gone from the library";
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
    const std::string log = LogText(LogFolder());
    EXPECT_EQ(log.find("The Implant loaded from context is not present in the database"), std::string::npos);
    EXPECT_NE(log.find("The Implant loaded from context is not checked"), std::string::npos);
    EXPECT_EQ(OrvaneTest::ReadFile(printed), "");
    EXPECT_TRUE(OrvaneTest::ReadFile(database) == half) << "the damaged library was written";
}

// An implant of the analysis, on the phantom's arch, grabbed by its position mark in the Curved Slicing
// tab's axial view and dragged away in two quick steps: it lands where the button is released, as its
// drawing there and its place in the analysis written at the close show. It stayed where it was grabbed
// (a step moved it only while a prop of an object lay under the pointer, and the mark was drawn where the
// implant had been, away from the pointer), and then one step short of the release (the toolkit passed
// the release on at a place where no motion event had brought the pointer). Its row in the objects list
// names its model.
TEST_F(Program, AnImplantDraggedQuicklyInTheCurvedSlicingAxialViewLandsWhereItIsReleasedAndIsStoredThere) {
    constexpr int Side = 128;
    // An upright implant on the arch, in front, through the slice the axial view shows.
    const LitPhantom lit = ReopenWithAnImplantByTheArch("viewer-implant", 64);
    ASSERT_FALSE(lit.frame.IsEmpty());
    const CurvedViews views = CurvedSlicingViews(lit.areas);
    const wxRect& frame = lit.frame;
    const wxRect& axial = views.axial;
    ClickTab(frame, lit.geometry.SizerRect(), 1);
    // The Display panel's fourth button pushes the Tools panel down on this tab. In the selection mode
    // the implant shows its position mark in the middle of its cut.
    const wxPoint side = frame.GetPosition() + wxPoint(lit.geometry.SizerRect().x, lit.geometry.SizerRect().y + 35);
    ChooseTool(frame, side, SelectionTool + wxPoint(0, 58));
    const wxImage placed =
        WaitForPicture(frame, [&](const wxImage& shot) { return ImplantBluePixels(shot, axial).count > 20; });
    OrvaneTest::SaveScreenshot(placed, "viewer-implant-placed");
    const ColourSpot before = ImplantBluePixels(placed, axial);
    ASSERT_GT(before.count, 20) << "the implant is not drawn in the axial view";
    const GreyPicture head = ViewerTest::ShownSlice(placed.GetSubImage(axial));
    ASSERT_GT(head.box.width, 0) << "no head in the axial view";

    const wxPoint grabbed(static_cast<int>(before.centre.x + 0.5), static_cast<int>(before.centre.y + 0.5));
    const wxPoint travel(40, 30);
    PointerTo(frame, grabbed);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    XDoTool({"mousedown", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    PointerTo(frame, grabbed + wxPoint(travel.x / 2, travel.y / 2));
    PointerTo(frame, grabbed + travel);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XDoTool({"mouseup", "1"});
    PointerAway(frame);
    const auto landed = [&](const wxImage& shot) {
        const ColourSpot spot = ImplantBluePixels(shot, axial);
        return spot.count > 20 && std::hypot(spot.centre.x - before.centre.x - travel.x,
                                             spot.centre.y - before.centre.y - travel.y) < 4.0;
    };
    const wxImage moved = WaitForPicture(frame, landed);
    OrvaneTest::SaveScreenshot(moved, "viewer-implant-dragged");
    const ColourSpot after = ImplantBluePixels(moved, axial);
    EXPECT_TRUE(landed(moved)) << "the implant is drawn at (" << after.centre.x << ", " << after.centre.y
                               << "), the release at (" << before.centre.x + travel.x << ", "
                               << before.centre.y + travel.y << ")";

    // The objects list, which the selection mode of the reopened analysis folded out, its implants chosen
    // in its family box: the implant's row names its model on its second line, under its icons and
    // buttons, shortened to the side bar, which keeps its width (the name beside the buttons had widened
    // the side bar over the views, by its whole length).
    const wxRect notebook = lit.geometry.SizerRect();
    const wxImage unlisted = OrvaneTest::GrabScreen(frame);
    for (const wxPoint& at : {FamilyBox, ImplantFamily}) {
        ClickAt(side + at);
        PointerAway(frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }
    // Under the row's icon and buttons: its light text, from the row's left past its icon.
    const wxRect rowText(notebook.x + 10, notebook.y + 35 + ImplantFamily.y + 16, 190, 14);
    const auto named = [&rowText](const wxImage& shot) { return LightPixels(shot, rowText).count > 40; };
    const wxImage listed = WaitForPicture(frame, named);
    OrvaneTest::SaveScreenshot(listed, "viewer-implant-listed");
    const LightSpan text = LightPixels(listed, rowText);
    EXPECT_GT(text.count, 40) << "no model's name in the implant's row";
    EXPECT_LT(text.left, notebook.x + 60) << "the row's text does not start under its icon";
    EXPECT_GT(text.right, notebook.x + 120) << "the row's text is not shown along the row";
    // The sash beside the side bar about where it was before the list showed: the row's icons and
    // buttons alone leave it 3 pixels wider, the name beside them had moved it by over a hundred.
    const int row = notebook.GetBottom() - 150;
    EXPECT_LT(SashColumn(listed, notebook, row) - SashColumn(unlisted, notebook, row), 10)
        << "the side bar widened for the implant's row";
    CloseAndExpectStatusZero(frame, lit.geometry);

    // Moved in the analysis by the pixels dragged, in voxels (the axial view's columns and rows run
    // along the image's), at its depth.
    const std::vector<std::array<double, 3>> stored = StoredImplantPositions(OrvaneTest::ReadFile(CheckedAnalysis()));
    ASSERT_EQ(stored.size(), 1u) << "not one implant in the analysis";
    const PhantomVolume phantom(Side, Side, Side);
    const double pixelsPerVoxel = static_cast<double>(head.box.width) / HeadWidthInVoxels(phantom, Side);
    EXPECT_NEAR(stored[0][0] - 58, travel.x / pixelsPerVoxel, 0.1 * travel.x / pixelsPerVoxel) << "voxels across";
    EXPECT_NEAR(stored[0][1] - 24, travel.y / pixelsPerVoxel, 0.1 * travel.y / pixelsPerVoxel) << "voxels down";
    EXPECT_NEAR(stored[0][2], 64, 1e-6) << "the implant left its depth";
}

namespace {

// The lines of the log at the error or the critical level.
std::string ErrorLines(const std::string& log) {
    std::istringstream lines(log);
    std::string line, found;
    while (std::getline(lines, line))
        if (line.find("[Error]") != std::string::npos || line.find("[Critical]") != std::string::npos)
            found += line + "\n";
    return found;
}

// A personal implant of the maker "Own" in the implant library of the configuration root, as the library's
// import of a personal catalogue puts it there; the program that reads the library is not running.
void ImportAPersonalImplant(const std::string& configRoot, const std::string& folder) {
    std::filesystem::create_directories(configRoot + "/Implant Library");
    std::filesystem::create_directories(folder);
    ImplantLibrary::ImplantCatalogItem item;
    item.m_Description = Orvane::DataModule::ImplantModelDescription(
        "Own", "Straight", "Own 4 x 10", "1", "1", "new", "own.impl", 10.0, 3.5, 4.0, 200, 200, 255, false,
        false, false, 10.0, 4.5, 1.5);
    ImplantLibrary::ImplantCatalogList items{item};
    Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument document;
    ImplantLibrary::ImplantCatalogSerializer::Serialize(document, items);
    OrvaneTest::WriteFile(folder + "/personal.xml", document.PrintedText());
    // The library's own complaints (no update server is configured here) go to no window of the test's.
    const wxLogNull quiet;
    ImplantLibrary::CImplantManager manager;
    EXPECT_TRUE(manager.ImportPersonalImplants(folder)) << "the personal implant was not imported";
}

// The Tools panel's implant button on the Curved Slicing tab, from the side bar's top left corner: the
// third of its second row.
const wxPoint ImplantTool(170, 280);

} // namespace

// A clinician's session that goes well, logged (-v): the arch scanner's phantom opened, its arch
// computed on the Curved Slicing tab and the viewer closed; opened again, an implant of the library placed
// through Tools > Implant (the library's dialog, its model chosen, OK) and moved in the Curved Slicing
// tab's axial view, a length measured in the 4 Views tab's axial view, the viewer closed. Nothing is logged
// at the error or the critical level, and the placement is logged: every start had logged "Cannot open
// volume" at the critical level for the volume it then opened.
TEST_F(Program, AStartALoadAMeasureAnImplantPlacedAndACloseThatSucceedLogNoErrors) {
    const LitPhantom first = StartOnTheLitPhantom("viewer-quiet-log-first", ArchScanner());
    ASSERT_FALSE(first.frame.IsEmpty());
    {
        const CurvedViews views = CurvedSlicingViews(first.areas);
        ClickTab(first.frame, first.geometry.SizerRect(), 1);
        WaitForPicture(first.frame, [&views](const wxImage& shot) {
            return ShowCuts(shot, {views.panoramic, views.crossSection});
        });
        CloseAndExpectStatusZero(first.frame, first.geometry);
    }
    ImportAPersonalImplant(ConfigRoot(), File("personal-implants"));
    const LitPhantom lit = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-quiet-log-reopened");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    const CurvedViews views = CurvedSlicingViews(lit.areas);
    ClickTab(frame, notebook, 1);
    const wxImage curved = WaitForPicture(
        frame, [&views](const wxImage& shot) { return ShowCuts(shot, {views.panoramic, views.crossSection}); });
    OrvaneTest::SaveScreenshot(curved, "viewer-quiet-log-curved");

    // Tools > Implant: the library's dialog, its one model chosen in its catalogue, and OK.
    ClickAt(side + ImplantTool);
    const wxRect dialog = ViewerTest::WaitForWindow("^Implant Library$");
    ASSERT_FALSE(dialog.IsEmpty()) << "no implant library within half a minute";
    // The catalogue's first row, under its header, then OK, right of the middle under the pages.
    const wxPoint model = dialog.GetPosition() + wxPoint(122, 218);
    ClickAt(model);
    const wxImage chosen = ViewerTest::Settled(dialog);
    OrvaneTest::SaveScreenshot(chosen, "viewer-quiet-log-library");
    ASSERT_TRUE(ClickUntilGone("^Implant Library$", dialog, wxPoint(dialog.width / 2 + 32, dialog.height - 28)))
        << "the implant library stays open after OK";
    PointerAway(frame);
    // Placed on the arch where the cross-section cuts it, drawn in its pale blue there.
    const wxImage placedShot = WaitForPicture(frame, [&](const wxImage& shot) {
        return ImplantBluePixels(shot, views.crossSection).count > 20;
    });
    OrvaneTest::SaveScreenshot(placedShot, "viewer-quiet-log-placed");
    ASSERT_GT(ImplantBluePixels(placedShot, views.crossSection).count, 20) << "no implant placed";

    // The implant grabbed by its position mark and moved, in the selection mode (which the placement may
    // have chosen already).
    if (!ShowsToolPressed(OrvaneTest::GrabScreen(frame), frame, side, SelectionTool + wxPoint(0, 58)))
        ChooseTool(frame, side, SelectionTool + wxPoint(0, 58));
    const wxImage placed = WaitForPicture(
        frame, [&](const wxImage& shot) { return ImplantBluePixels(shot, views.axial).count > 20; });
    const ColourSpot before = ImplantBluePixels(placed, views.axial);
    ASSERT_GT(before.count, 20) << "the implant is not drawn in the axial view";
    const wxPoint grabbed(static_cast<int>(before.centre.x + 0.5), static_cast<int>(before.centre.y + 0.5));
    PointerTo(frame, grabbed);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    XDoTool({"mousedown", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    PointerTo(frame, grabbed + wxPoint(15, 10));
    PointerTo(frame, grabbed + wxPoint(30, 20));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XDoTool({"mouseup", "1"});
    PointerAway(frame);
    const wxImage moved = WaitForPicture(frame, [&](const wxImage& shot) {
        const ColourSpot spot = ImplantBluePixels(shot, views.axial);
        return spot.count > 20 &&
               std::hypot(spot.centre.x - before.centre.x, spot.centre.y - before.centre.y) > 10;
    });
    OrvaneTest::SaveScreenshot(moved, "viewer-quiet-log-moved");
    const ColourSpot after = ImplantBluePixels(moved, views.axial);
    EXPECT_GT(std::hypot(after.centre.x - before.centre.x, after.centre.y - before.centre.y), 10)
        << "the implant was not moved";

    // Back on the 4 Views tab, a length across the middle of the head in the axial view.
    ClickTab(frame, notebook, 0);
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    const GreyPicture head = ViewerTest::ShownSlice(GrabSettled(frame, notebook).GetSubImage(axial));
    ASSERT_GT(head.box.width, 0) << "no head in the axial view";
    const LengthAcross length = MeasureAcrossTheHead(frame, side, axial, head.box);
    const wxImage measured = WaitForPicture(frame, [&length](const wxImage& shot) { return length.DrawnIn(shot); });
    OrvaneTest::SaveScreenshot(measured, "viewer-quiet-log-measured");
    EXPECT_TRUE(length.DrawnIn(measured)) << "no measure drawn";
    CloseAndExpectStatusZero(frame, lit.geometry);

    const std::string log = LogText(LogFolder());
    EXPECT_NE(log.find("Entering application"), std::string::npos) << "no log was written";
    EXPECT_NE(log.find("VisuContext::CreateImplant : returned true"), std::string::npos)
        << "the implant's placement is not logged";
    EXPECT_EQ(ErrorLines(log), "");
}

namespace {

std::string RewriteStoredSlice(const std::string& stored, const std::string& folder, bool rows);

} // namespace

void Program::GalleryAndReviewShowTheMeasureOnTheHead(const LitPhantom& lit, const std::string& name) {
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    // The gallery's arrow at the right end of its bar, under the side bar: the thumbnail at its left.
    ClickTheGalleryArrow(frame, notebook);
    const wxRect thumbnail(0, frame.height - 180, 140, 160);
    // The measure and the head once both show in the area, on the screenshot saved under the name.
    const auto measureShown = [&frame](const wxRect& area, int headHeight, const std::string& shotName) {
        const wxImage shot = WaitForPicture(frame, [&area, headHeight](const wxImage& picture) {
            const MeasureOnHead found = FindMeasureOnHead(picture, area);
            return found.greenRow > 0 && found.skull.height > headHeight;
        });
        OrvaneTest::SaveScreenshot(shot, shotName);
        return FindMeasureOnHead(shot, area);
    };
    const MeasureOnHead small = measureShown(thumbnail, 30, name + "-gallery");
    ASSERT_GT(small.greenRow, 0.0) << "no thumbnail with its measure";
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

namespace {

// The value of an XPath expression over the document, as xmllint reads it; NaN when it cannot.
double XPathNumber(const std::string& document, const std::string& expression) {
    const OrvaneTest::ToolResult read = OrvaneTest::RunTool({"xmllint", "--xpath", "number(" + expression + ")", document});
    return read.Succeeded() ? std::atof(read.output.c_str()) : std::nan("");
}

// The middle of the first mark of that colour in a strip along a view's edge, column after column (or
// row after row): the middle of the first run of columns (rows) holding that colour; -1 without one.
int FirstMatch(const wxImage& shot, const wxRect& strip, bool byColumns,
               const std::function<bool(int, int, int)>& matches) {
    const int outer = byColumns ? strip.width : strip.height, inner = byColumns ? strip.height : strip.width;
    const auto holds = [&](int i) {
        for (int j = 0; j < inner; ++j) {
            const int x = strip.x + (byColumns ? i : j), y = strip.y + (byColumns ? j : i);
            if (matches(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y)))
                return true;
        }
        return false;
    };
    int first = 0;
    while (first < outer && !holds(first))
        ++first;
    if (first == outer)
        return -1;
    int last = first;
    while (last + 1 < outer && holds(last + 1))
        ++last;
    return (byColumns ? strip.x : strip.y) + (first + last) / 2;
}

} // namespace

// The Curved Slicing tab's panoramic view unrolls the head along the arch: an implant of the analysis
// standing by the arch shows there, in the selection mode, its handles (its position and the ends of its
// axis, in the middle of its outline, the axis' ends 3 mm above and below), and a nerve canal traced in
// the cross-section along the arch's surface shows its markers in the column where the cross-section
// crosses the panoramic view, at the heights clicked. Each is grabbed there and dragged down: the
// implant and the canal's point move down in the analysis written at the close, and nowhere else. None
// showed (they were placed through one transform of the curve's start, inverted, far off the image), so
// nothing could be grabbed there either.
TEST_F(Program, TheCurvedSlicingPanoramicViewShowsAnImplantsHandlesAndACanalsMarkersThatMoveThem) {
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed: the analysis cannot be read";
    // An upright implant by the arch, in front, above the slice the axial view shows.
    constexpr double ImplantZ = 90;
    const LitPhantom lit = ReopenWithAnImplantByTheArch("viewer-pano", ImplantZ);
    ASSERT_FALSE(lit.frame.IsEmpty());
    const CurvedViews views = CurvedSlicingViews(lit.areas);
    const wxRect& frame = lit.frame;
    const wxRect& pano = views.panoramic;
    const wxRect& cross = views.crossSection;
    ClickTab(frame, lit.geometry.SizerRect(), 1);
    const wxPoint side = frame.GetPosition() + wxPoint(lit.geometry.SizerRect().x, lit.geometry.SizerRect().y + 35);
    // The Display panel's fourth button pushes the Tools panel down on this tab; the canal's tool is the
    // second of the second row.
    const wxPoint down(0, 58);
    const wxPoint canalTool = SecondRowFirstTool + wxPoint(66, 0);

    // Where the panoramic surface crosses the cross-section: the red marks over and under it.
    const wxImage opened = WaitForPicture(frame, [&](const wxImage& shot) {
        return ShowCuts(shot, {pano, cross}) && ImplantBluePixels(shot, pano).count > 20;
    });
    OrvaneTest::SaveScreenshot(opened, "viewer-pano-opened");
    const int surfaceColumn =
        FirstMatch(opened, wxRect(cross.x, cross.y, cross.width, 12), true, [](int r, int g, int b) {
            return r > 200 && g < 60 && b < 60;
        });
    ASSERT_GE(surfaceColumn, 0) << "no mark of the panoramic surface over the cross-section";
    // And where the cross-section crosses the panoramic view: its blue marks.
    const int crossColumn =
        FirstMatch(opened, wxRect(pano.x, pano.y, pano.width, 12), true, [](int r, int g, int b) {
            return b > 200 && r < 60 && g < 170;
        });
    ASSERT_GE(crossColumn, 0) << "no mark of the cross-section over the panoramic view";

    // A canal traced down the cross-section along the panoramic surface, below the implant.
    ChooseTool(frame, side, canalTool);
    const int clickRows[] = {cross.y + cross.height * 3 / 4 - 40, cross.y + cross.height * 3 / 4,
                             cross.y + cross.height * 3 / 4 + 40};
    // Beside the panoramic surface's line by 3 voxels, which a click on it would take hold of.
    std::vector<wxPoint> clicks;
    for (const int clickRow : clickRows)
        clicks.emplace_back(surfaceColumn - 10, clickRow);
    ViewerTest::ClickThrough(frame, wxPoint(cross.x + cross.width / 2, cross.y + cross.height / 2), clicks, 300,
                             ViewerTest::LastClick::Double);

    // The implant's handles: three dots down the middle of its outline, the position between the axis'
    // ends, each end 3 mm (15 voxels) from it.
    const ColourSpot outline = ImplantBluePixels(opened, pano);
    const int middle = static_cast<int>(outline.centre.x + 0.5);
    const auto handleRows = [&](const wxImage& shot) { return DotRows(shot, middle + 2, pano.y, pano.GetBottom(), ImplantBlue); };
    // The canal's end gives the selection mode back, in which the objects show their handles; the canal's
    // cut shows in the cross-section's column (away from the view's orange labels).
    const wxRect canalColumn(crossColumn - 40, pano.y + 30, 80, pano.height - 60);
    const wxImage shown = WaitForPicture(frame, [&](const wxImage& shot) {
        return ShowsToolPressed(shot, frame, side, SelectionTool + down) && handleRows(shot).size() == 3u &&
               CanalOrangePixels(shot, canalColumn) > 100;
    });
    OrvaneTest::SaveScreenshot(shown, "viewer-pano-handles");
    const std::vector<int> handles = handleRows(shown);
    ASSERT_EQ(handles.size(), 3u) << "not three handles of the implant in the panoramic view";
    const double voxelRows = (handles[2] - handles[0]) / 30.0;
    EXPECT_NEAR(handles[1] - handles[0], handles[2] - handles[1], 2) << "the position off the axis' middle";
    EXPECT_GT(voxelRows, 1.0) << "the axis' ends too close";

    // The canal's middle marker: in the column where the cross-section crosses the panoramic view, as far
    // below the axial slice (64) as it was clicked below the cross-section's orange marks of that slice
    // (both views at one zoom), the implant's position (90) giving the panoramic view's row of the slice.
    const int axialRow =
        FirstMatch(shown, wxRect(cross.x, cross.y, 12, cross.height), false, [](int r, int g, int b) {
            return r > 200 && g > 120 && g < 220 && b < 60;
        });
    ASSERT_GE(axialRow, 0) << "no mark of the axial slice beside the cross-section";
    const double row64 = handles[1] + (ImplantZ - 64) * voxelRows;
    const int markerRow = static_cast<int>(row64 + (clickRows[1] - axialRow) + 0.5);
    // The marker, about 7 by 6 pixels, within two pixels of its place (the marks it is placed by are
    // drawn to the pixel, the marker too).
    const wxRect marker(crossColumn - 5, markerRow - 5, 11, 11);
    EXPECT_GT(CanalOrangePixels(shown, marker), 30) << "no canal where its middle point lies in the panoramic view";

    // The canal's middle marker dragged down 30 rows, then the implant's position.
    const wxPoint drag(0, 30);
    DragIn(frame, wxPoint(crossColumn, markerRow), wxPoint(crossColumn, markerRow) + drag);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    DragIn(frame, wxPoint(middle, handles[1]), wxPoint(middle, handles[1]) + drag);
    const wxImage moved = WaitForPicture(frame, [&](const wxImage& shot) {
        const std::vector<int> rows = handleRows(shot);
        return rows.size() == 3u && std::abs(rows[1] - handles[1] - drag.y) <= 3;
    });
    OrvaneTest::SaveScreenshot(moved, "viewer-pano-dragged");
    const std::vector<int> after = handleRows(moved);
    ASSERT_EQ(after.size(), 3u) << "not three handles of the implant once dragged";
    EXPECT_NEAR(after[1] - handles[1], drag.y, 3) << "the implant's position is not where it was dropped";
    CloseAndExpectStatusZero(frame, lit.geometry);

    // Moved down by the rows dragged, in voxels; the implant not across (a canal's point dragged in a
    // view lands on the view's surface, as in any slice).
    const std::string stored = CheckedAnalysis();
    ASSERT_FALSE(stored.empty());
    const double voxels = drag.y / voxelRows;
    EXPECT_NEAR(XPathNumber(stored, "//Implant/@mat11"), ImplantZ - voxels, 0.15 * voxels) << "the implant's height";
    EXPECT_NEAR(XPathNumber(stored, "//Implant/@mat3"), 58, 1.0);
    EXPECT_NEAR(XPathNumber(stored, "//Implant/@mat7"), 24, 1.0);
    EXPECT_EQ(XPathNumber(stored, "count(//Canal)"), 1.0);
    const double z[] = {XPathNumber(stored, "//Canal/Point[1]/@z"), XPathNumber(stored, "//Canal/Point[2]/@z"),
                        XPathNumber(stored, "//Canal/Point[3]/@z")};
    const double step = (clickRows[1] - clickRows[0]) / voxelRows;
    EXPECT_NEAR(z[0] - z[2], 2 * step, 0.1 * step) << "the canal's ends moved";
    EXPECT_NEAR(z[0] - z[1], step + voxels, 0.15 * voxels) << "the canal's middle point is not where it was dropped";
}

// A length measured near the top of the head in the sagittal view, then the view's snapshot taken by
// its strip's camera button: the stored slice, read by DCMTK's dcmj2pnm, shows the skull's dome at its
// top, as the view does (it had been stored first row at the bottom, upside down); the gallery's
// thumbnail and the review tab show the measure in the upper part of the head (the thumbnail had drawn
// it mirrored, near the head's bottom); and so they do once the slice is stored as earlier builds
// stored it, bottom row first, and the volume opened again.
TEST_F(Program, ASliceSnapshotHoldsItsMeasureWhereTheViewShowsItInTheFileTheGalleryAndTheReview) {
    if (!OrvaneTest::HaveTool("dcmj2pnm"))
        GTEST_SKIP() << "dcmj2pnm (DCMTK) is not installed";
    const AxialStart start = StartOnTheAxialView("viewer-slice-snapshot-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect quarter = lit.areas.Quarter(1, 1);
    const wxRect sagittal = ViewAreas::View(quarter);
    const GreyPicture head = ViewerTest::ShownSlice(lit.shot.GetSubImage(sagittal));
    ASSERT_GT(head.box.height, 40) << "no sagittal view";

    ChooseTool(frame, start.side, LengthMeasureTool);
    const int row = sagittal.y + head.box.y + head.box.height / 5;
    const int from = sagittal.x + head.box.x + head.box.width / 3;
    const int to = sagittal.x + head.box.x + head.box.width * 2 / 3;
    ViewerTest::ClickThrough(frame, wxPoint(sagittal.x + sagittal.width / 2, sagittal.y + sagittal.height / 2),
                             {wxPoint(from, row), wxPoint(to, row)});
    const wxRect alongTheLine(from + 10, row - 3, to - from - 20, 7);
    const wxImage measured = WaitForPicture(frame, [&alongTheLine](const wxImage& shot) {
        return ViewerTest::MeasureGreenPixels(shot, alongTheLine) > alongTheLine.width / 2;
    });
    OrvaneTest::SaveScreenshot(measured, "viewer-slice-snapshot-measured");
    ASSERT_GT(ViewerTest::MeasureGreenPixels(measured, alongTheLine), alongTheLine.width / 2) << "no measure drawn";

    const std::filesystem::path captures = Captures();
    const std::string stored = TakeSnapshot(frame, quarter, captures);
    ASSERT_FALSE(stored.empty()) << "no snapshot under " << captures;
    const std::string png = File("slice.png");
    ASSERT_TRUE(OrvaneTest::RunTool({"dcmj2pnm", "+on", "+Wm", stored, png}).Succeeded()) << stored;
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG)) << png;
    OrvaneTest::SaveScreenshot(picture, "viewer-slice-snapshot-stored");
    const int dome = BrightestRow(picture);
    EXPECT_LT(dome, picture.GetHeight() / 4) << "the stored slice is upside down: the skull's dome at row "
                                             << dome << " of " << picture.GetHeight();

    GalleryAndReviewShowTheMeasureOnTheHead(lit, "viewer-slice-snapshot");
    if (HasFatalFailure())
        return;
    CloseAndExpectStatusZero(frame, lit.geometry);

    // The same slice as earlier builds stored it, first row at the bottom: opened again, the thumbnail
    // and the review show it as before (the thumbnail had turned the picture upright by its geometry and
    // drawn the measure mirrored, near the head's bottom).
    ASSERT_EQ(RewriteStoredSlice(stored, File("earlier"), true), "");
    ASSERT_TRUE(OrvaneTest::RunTool({"dcmj2pnm", "+on", "+Wm", stored, png}).Succeeded()) << stored;
    ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG)) << png;
    ASSERT_GT(BrightestRow(picture), picture.GetHeight() * 3 / 4) << "not stored as earlier builds stored it";
    const LitPhantom again = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-earlier-slice-before");
    ASSERT_FALSE(again.frame.IsEmpty());
    GalleryAndReviewShowTheMeasureOnTheHead(again, "viewer-earlier-slice");
    if (HasFatalFailure())
        return;
    CloseAndExpectStatusZero(again.frame, again.geometry);
}

namespace {

// The numbers of the first value of the element (a tag such as "0020,0032") that dcmdump finds in the
// file, sequences searched too.
std::vector<double> DumpedValues(const std::string& path, const std::string& tag) {
    // "(0028,0010) US 128   # ..." or "(0020,0032) DS [-0.1\-12.7\12.7]   # ...", long values in full.
    const std::string line = OrvaneTest::ToolOutput({"dcmdump", "+L", "-s", "+P", tag, path});
    std::vector<double> values;
    const std::size_t vr = line.find(") ");
    const std::size_t end = line.find('#');
    if (vr == std::string::npos || end == std::string::npos || end < vr + 5)
        return values;
    std::string value = line.substr(vr + 5, end - vr - 5);
    value.erase(std::remove_if(value.begin(), value.end(), [](char c) { return c == '[' || c == ']' || c == ' '; }),
                value.end());
    std::istringstream text(value);
    while (std::getline(text, value, '\\'))
        values.push_back(std::atof(value.c_str()));
    return values;
}

// The viewer's stored slice (one frame) rewritten in place as another writer stores the same plane: its
// rows (or its columns) in the other order, its first pixel's position and the direction along them
// turned with them. DCMTK's dcmdjpeg decodes the frame, dcmdump writes its pixels out, dcmodify puts them
// back with the new geometry. What failed, or "" when it worked.
std::string RewriteStoredSlice(const std::string& stored, const std::string& folder, bool rows) {
    const std::string native = folder + "/native.dcm";
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    if (!OrvaneTest::RunTool({"dcmdjpeg", stored, native}).Succeeded())
        return "dcmdjpeg failed";
    if (!OrvaneTest::RunTool({"dcmdump", "-q", "+W", folder, native}).Succeeded())
        return "dcmdump +W failed";
    std::string raw;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".raw")
            raw = entry.path().string();
    const std::vector<double> size = DumpedValues(native, "0028,0010"), columns = DumpedValues(native, "0028,0011");
    std::vector<double> position = DumpedValues(native, "0020,0032");
    std::vector<double> directions = DumpedValues(native, "0020,0037");
    const std::vector<double> spacing = DumpedValues(native, "0028,0030");
    if (raw.empty() || size.size() != 1 || columns.size() != 1 || position.size() != 3 || directions.size() != 6 ||
        spacing.size() != 2)
        return "no pixels or geometry in " + OrvaneTest::ToolOutput({"dcmdump", native});
    const int height = static_cast<int>(size[0]), width = static_cast<int>(columns[0]);
    const std::string pixels = OrvaneTest::ReadFile(raw);
    if (pixels.size() != static_cast<std::size_t>(width) * height * 2)
        return "not one frame of 16-bit words";
    std::string turned = pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int from = rows ? (height - 1 - y) * width + x : y * width + (width - 1 - x);
            turned.replace(static_cast<std::size_t>(y * width + x) * 2, 2, pixels, static_cast<std::size_t>(from) * 2, 2);
        }
    OrvaneTest::WriteFile(raw, turned);
    // The first pixel moves to the old last row (column), the direction along the rows (columns) turns.
    const int along = rows ? 3 : 0;
    const double step = rows ? (height - 1) * spacing[0] : (width - 1) * spacing[1];
    std::string placed, oriented;
    for (int c = 0; c < 3; ++c) {
        position[c] += step * directions[along + c];
        directions[along + c] = -directions[along + c];
    }
    for (int c = 0; c < 6; ++c) {
        if (c < 3)
            placed += (c == 0 ? "" : "\\") + std::to_string(position[c]);
        oriented += (c == 0 ? "" : "\\") + std::to_string(directions[c] == 0.0 ? 0.0 : directions[c]);
    }
    if (!OrvaneTest::RunTool({"dcmodify", "-nb", "-mf", "PixelData=" + raw, "-m",
                              "(5200,9230)[0].(0020,9113)[0].(0020,0032)=" + placed, "-m",
                              "(5200,9230)[0].(0020,9116)[0].(0020,0037)=" + oriented, native})
             .Succeeded())
        return "dcmodify failed";
    std::filesystem::copy_file(native, stored, std::filesystem::copy_options::overwrite_existing, error);
    return error ? "the slice could not be put back: " + error.message() : std::string();
}

// How a sagittal slice of the phantom shows in the rectangle: the row of its skull's dome (the row with
// the most bright pixels) against the skull's box, and how far the block in front of the jaw, inside the
// lower half of the skull, lies left of the skull's middle (the bright pixels' mean place there; the
// skull's walls are even about it), in parts of the skull's width.
struct SagittalSeen {
    wxRect skull;
    int dome = -1;
    double blockLeft = 0.0;
};

SagittalSeen SeenSagittal(const wxImage& shot, const wxRect& area) {
    SagittalSeen seen;
    seen.skull = FindMeasureOnHead(shot, area).skull;
    if (seen.skull.IsEmpty())
        return seen;
    const wxImage picture = shot.GetSubImage(seen.skull);
    seen.dome = seen.skull.y + BrightestRow(picture);
    double sum = 0.0;
    int count = 0;
    for (int y = picture.GetHeight() / 2; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if (picture.GetRed(x, y) > 200)
                sum += x, ++count;
    if (count > 0)
        seen.blockLeft = (picture.GetWidth() / 2.0 - sum / count) / picture.GetWidth();
    return seen;
}

} // namespace

namespace {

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
                                        const std::vector<wxRealPoint>& measureEnds = {}) {
    DrawingsOnTheHead found;
    found.head = HeadBox(picture, area);
    if (found.head.IsEmpty())
        return found;
    double sums[2][2] = {}, counts[2] = {};
    for (int y = found.head.y; y <= found.head.GetBottom(); ++y)
        for (int x = found.head.x; x <= found.head.GetRight(); ++x) {
            const int r = picture.GetRed(x, y), g = picture.GetGreen(x, y), b = picture.GetBlue(x, y);
            const int kind = CanalOrange(r, g, b) ? 0 : r > 200 && Grey(r, g, b) ? 1 : -1;
            if (kind < 0)
                continue;
            sums[kind][0] += (x - found.head.x + 0.5) / found.head.width;
            sums[kind][1] += (y - found.head.y + 0.5) / found.head.height;
            ++counts[kind];
        }
    wxRealPoint* means[] = {&found.canal, &found.bright};
    for (int kind = 0; kind < 2; ++kind)
        if (counts[kind] > 0)
            *means[kind] = wxRealPoint(sums[kind][0] / counts[kind], sums[kind][1] / counts[kind]);
    // Around each end, a twentieth of the head's size each way.
    const int reach = std::max(2, found.head.height / 20);
    for (const wxRealPoint& end : measureEnds) {
        const wxPoint at(found.head.x + static_cast<int>(found.head.width * end.x),
                         found.head.y + static_cast<int>(found.head.height * end.y));
        found.measureEnds +=
            ViewerTest::MeasureGreenPixels(picture, wxRect(at.x - reach, at.y - reach, 2 * reach + 2, 2 * reach + 2)) > 0;
    }
    return found;
}


std::string PlaceText(const wxRealPoint& point) {
    std::ostringstream text;
    text << "(" << point.x << ", " << point.y << ")";
    return text.str();
}

// The drawings of `seen` where the view had them on the head: the measure's green at both its ends, the
// canal where `shown` has it, in parts of the head's box.
void ExpectTheDrawingsWhereTheViewShowedThem(const DrawingsOnTheHead& seen, const DrawingsOnTheHead& shown,
                                             const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_GT(seen.head.height, 20) << "no head";
    EXPECT_EQ(seen.measureEnds, 2) << "the measure's green lies not at its ends";
    const std::string why = "the canal lies at " + PlaceText(seen.canal) + " of the head, the view showed it at " +
                            PlaceText(shown.canal);
    EXPECT_NEAR(seen.canal.x, shown.canal.x, 0.06) << why;
    EXPECT_NEAR(seen.canal.y, shown.canal.y, 0.06) << why;
}

// The DICOM files of the snapshot's burned copies: those in the sub-folders of the captures folder.
std::vector<std::string> BurnedCopies(const std::filesystem::path& captures) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& folder : std::filesystem::directory_iterator(captures, error))
        if (folder.is_directory())
            for (const auto& entry : std::filesystem::directory_iterator(folder.path(), error))
                if (entry.path().extension() == ".dcm")
                    files.push_back(entry.path().string());
    return files;
}

} // namespace

// An axial slice at the teeth with a measure from the teeth on the picture's left into the middle and a
// nerve canal across the back, then the view's snapshot, taken with the burned copies on: the stored slice
// (read by DCMTK's dcmj2pnm) holds the teeth in its upper rows as the view shows them; the burned copy, the
// gallery's thumbnail and the review tab show the measure and the canal where the view showed them on the
// head, the burned copy the measure's end points on the pixels of the points clicked. The slice had been
// stored turned against the view with its drawings as drawn: the thumbnail and the review, turning the
// picture upright by its geometry, showed the drawings mirrored, the measure across the back. The same
// file rewritten as the earlier builds stored it (first row at the back) shows upright as before.
TEST_F(Program, AnAxialSnapshotShowsItsMeasureAndCanalOverTheAnatomyTheyWereDrawnOn) {
    for (const char* tool : {"dcmj2pnm", "dcmdjpeg", "dcmdump", "dcmodify"})
        if (!OrvaneTest::HaveTool(tool))
            GTEST_SKIP() << tool << " (DCMTK) is not installed";
    Put(true, "Tessaly/Advance/Cross Section Additional Output", "sc");
    const AxialStart start = StartOnTheAxialView("viewer-axial-snapshot-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxRect& axial = start.axial;
    // Down to the teeth.
    PointerTo(frame, wxPoint(axial.x + axial.width / 2, axial.y + axial.height / 2));
    XDoTool({"click", "--repeat", "24", "--delay", "30", "5"});
    PointerAway(frame);
    const wxImage teeth = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(teeth, "viewer-axial-snapshot-teeth");
    const wxRect head = FindDrawingsOnTheHead(teeth, axial).head;
    ASSERT_GT(head.height, 100) << "no head in the axial view";
    const auto at = [&head](double x, double y) {
        return wxPoint(head.x + static_cast<int>(head.width * x), head.y + static_cast<int>(head.height * y));
    };
    const wxRealPoint ends[] = {{0.2, 0.22}, {0.5, 0.45}};
    ChooseTool(frame, start.side, LengthMeasureTool);
    ViewerTest::ClickThrough(frame, at(0.5, 0.5), {at(ends[0].x, ends[0].y), at(ends[1].x, ends[1].y)}, 300);
    // The first click on the panel after a drawing may only give it the focus: once more when the button
    // does not show pressed within ten seconds.
    const auto canalChosen = [&] { return ShowsToolPressed(OrvaneTest::GrabScreen(frame), frame, start.side, CanalTool); };
    const wxPoint canalButton = start.side + CanalTool;
    ClickAt(canalButton);
    for (int i = 0; i < 100 && !canalChosen(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!canalChosen())
        ChooseTool(frame, start.side, CanalTool);
    ViewerTest::ClickThrough(frame, at(0.5, 0.5), {at(0.45, 0.7), at(0.6, 0.8), at(0.75, 0.7)}, 300,
                             ViewerTest::LastClick::Double);
    const std::vector<wxRealPoint> measureEnds(std::begin(ends), std::end(ends));
    // The canal whole, through its three points: the middle of its pixels right of 0.56 of the head, where
    // the canal still in creation, through its first two points only, lies about 0.52.
    const auto bothDrawn = [](const DrawingsOnTheHead& found) {
        return found.measureEnds == 2 && found.canal.x > 0.56;
    };
    const wxImage drawn = WaitForPicture(frame, [&](const wxImage& shot) {
        return bothDrawn(FindDrawingsOnTheHead(shot, axial, measureEnds));
    });
    OrvaneTest::SaveScreenshot(drawn, "viewer-axial-snapshot-drawn");
    const DrawingsOnTheHead shown = FindDrawingsOnTheHead(drawn, axial, measureEnds);
    ASSERT_TRUE(bothDrawn(shown)) << "no measure or no canal in the axial view";
    ASSERT_GT(shown.canal.y, 0.6);

    const std::filesystem::path captures = Captures();
    const std::string stored = TakeSnapshot(frame, lit.areas.Quarter(0, 0), captures);
    ASSERT_FALSE(stored.empty()) << "no snapshot under " << captures;
    const auto read = [this](const std::string& file, const std::string& name) {
        const std::string png = File(name + ".png");
        wxImage picture;
        EXPECT_TRUE(OrvaneTest::RunTool({"dcmj2pnm", "+on", "+Wm", file, png}).Succeeded()) << file;
        EXPECT_TRUE(picture.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG)) << png;
        OrvaneTest::SaveScreenshot(picture, "viewer-axial-snapshot-" + name);
        return picture;
    };
    const wxImage slice = read(stored, "stored");
    const DrawingsOnTheHead plain = FindDrawingsOnTheHead(slice, wxRect(wxPoint(), slice.GetSize()));
    EXPECT_LT(plain.bright.y, 0.5) << "the stored slice holds the teeth at " << PlaceText(plain.bright) << " of the head";
    std::vector<std::string> copies;
    for (int i = 0; i < 100 && copies.empty(); ++i) {
        copies = BurnedCopies(captures);
        if (copies.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(copies.size(), 1u) << "no burned copy beside the snapshot";
    const wxImage burned = read(copies.front(), "burned");
    ExpectTheDrawingsWhereTheViewShowedThem(
        FindDrawingsOnTheHead(burned, wxRect(wxPoint(), burned.GetSize()), measureEnds), shown, "the burned copy");

    // The gallery opened by its bar's arrow under the side bar, then the review by a double click.
    ClickTheGalleryArrow(frame, notebook);
    // The first thumbnail's picture, inside its cell's frame and under its bar; the review's view left of
    // its scroll bar.
    const wxRect thumbnail(4, frame.height - 152, 128, 118);
    wxRect review = ReviewArea(lit.areas, wxRect(0, frame.height - 180, 140, 160));
    review.width -= 20;
    const auto drawingsShown = [&](const wxRect& area, const std::string& name) {
        const wxImage shot = WaitForPicture(frame, [&](const wxImage& picture) {
            return FindDrawingsOnTheHead(picture, area, measureEnds).canal.x > 0.0;
        });
        OrvaneTest::SaveScreenshot(shot, "viewer-axial-snapshot-" + name);
        return FindDrawingsOnTheHead(shot, area, measureEnds);
    };
    const DrawingsOnTheHead small = drawingsShown(thumbnail, "gallery");
    ExpectTheDrawingsWhereTheViewShowedThem(small, shown, "the thumbnail");
    ASSERT_TRUE(ReviewTheThumbnail(frame, notebook, small.head)) << "the double click opened no review";
    ExpectTheDrawingsWhereTheViewShowedThem(drawingsShown(review, "reviewed"), shown, "the review");
    if (HasFatalFailure())
        return;
    CloseAndExpectStatusZero(frame, lit.geometry);

    // The slice rewritten as the earlier builds stored it, first row at the back, its geometry turned with
    // it: the thumbnail and the review show it upright, the teeth in front.
    ASSERT_EQ(RewriteStoredSlice(stored, File("earlier"), true), "");
    EXPECT_GT(FindDrawingsOnTheHead(read(stored, "earlier"), wxRect(wxPoint(), slice.GetSize())).bright.y, 0.5)
        << "not stored as the earlier builds stored it";
    const LitPhantom again = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-axial-snapshot-earlier-start");
    ASSERT_FALSE(again.frame.IsEmpty());
    const auto teethIn = [](const wxImage& picture, const wxRect& area) {
        return FindDrawingsOnTheHead(picture, area).bright.y > 0.0;
    };
    // The gallery, open at the close, opens again with the volume.
    if (!teethIn(OrvaneTest::GrabScreen(again.frame), thumbnail)) {
        ClickTheGalleryArrow(again.frame, notebook);
    }
    const auto teethShown = [&](const wxRect& area, const std::string& name) {
        const wxImage shot =
            WaitForPicture(again.frame, [&](const wxImage& picture) { return teethIn(picture, area); });
        OrvaneTest::SaveScreenshot(shot, "viewer-axial-snapshot-earlier-" + name);
        return FindDrawingsOnTheHead(shot, area);
    };
    const DrawingsOnTheHead earlier = teethShown(thumbnail, "gallery");
    EXPECT_LT(earlier.bright.y, 0.5) << "the thumbnail shows the teeth at " << PlaceText(earlier.bright) << " of the head";
    ASSERT_TRUE(ReviewTheThumbnail(again.frame, notebook, earlier.head)) << "the double click opened no review";
    const DrawingsOnTheHead reviewed = teethShown(review, "reviewed");
    EXPECT_LT(reviewed.bright.y, 0.5) << "the review shows the teeth at " << PlaceText(reviewed.bright) << " of the head";
    CloseAndExpectStatusZero(again.frame, again.geometry);
}

// The sagittal view's snapshot reviewed from the gallery as the viewer stores it now (first row on top,
// as every DICOM image), as it stored it before (first row at the bottom, its columns going up) and as
// another system might store the same plane (first row on top, the picture seen from the other side,
// its rows going to the patient's front): each shows the head upright in the review tab, its dome on top,
// the block of the jaw's front on the left, with the sagittal view's letters ("A" left, "H" on top). A
// picture stored top row first showed upside down: reversed for the library, it was turned again by its
// file's column direction.
TEST_F(Program, TheReviewShowsASliceUprightWhicheverWayItsFileStoresItsRows) {
    for (const char* tool : {"dcmdjpeg", "dcmdump", "dcmodify"})
        if (!OrvaneTest::HaveTool(tool))
            GTEST_SKIP() << tool << " (DCMTK) is not installed";
    const AxialStart start = StartOnTheAxialView("viewer-review-rows-before");
    ASSERT_FALSE(start.lit.frame.IsEmpty());
    const std::filesystem::path captures = Captures();
    const std::string stored = TakeSnapshot(start.lit.frame, start.lit.areas.Quarter(1, 1), captures);
    ASSERT_FALSE(stored.empty()) << "no snapshot under " << captures;
    const std::string original = File("stored-now.dcm");
    std::filesystem::copy_file(stored, original);

    const struct {
        const char* name;
        bool rows;
        bool rewritten;
    } files[] = {{"stored-now", false, false}, {"stored-bottom-row-first", true, true},
                 {"another-systems", false, true}};
    std::optional<SideLetters> firstLetters;
    LitPhantom lit = start.lit;
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        if (file.rewritten) {
            CloseAndExpectStatusZero(lit.frame, lit.geometry);
            std::filesystem::copy_file(original, stored, std::filesystem::copy_options::overwrite_existing);
            const std::string failed = RewriteStoredSlice(stored, File("rewrite"), file.rows);
            ASSERT_EQ(failed, "");
            // Its columns now go up to the head, or its rows to the patient's front.
            const std::vector<double> directions = DumpedValues(stored, "0020,0037");
            ASSERT_EQ(directions.size(), 6u);
            ASSERT_GT(file.rows ? directions[5] : -directions[1], 0.99) << "the slice was not rewritten";
            lit = LightUp(StartAgainAndWaitForFrame(m_Phantom), std::string("viewer-review-rows-") + file.name + "-start");
            ASSERT_FALSE(lit.frame.IsEmpty());
        }
        const wxRect& frame = lit.frame;
        const wxRect notebook = lit.geometry.SizerRect();
        // The gallery opened by its bar's arrow under the side bar unless it shows the thumbnail already.
        const wxRect thumbnail(0, frame.height - 180, 140, 160);
        const auto thumbnailShown = [&thumbnail](const wxImage& shot) {
            return FindMeasureOnHead(shot, thumbnail).skull.height > 30;
        };
        if (!thumbnailShown(OrvaneTest::GrabScreen(frame))) {
            ClickTheGalleryArrow(frame, notebook);
        }
        const wxImage gallery = WaitForPicture(frame, thumbnailShown);
        ASSERT_TRUE(thumbnailShown(gallery)) << "no thumbnail in the gallery";
        ASSERT_TRUE(ReviewTheThumbnail(frame, notebook, FindMeasureOnHead(gallery, thumbnail).skull))
            << "the double click opened no review";
        // The review's view under its zoom line, left of its scroll bar, over the gallery; the picture
        // inside its letters.
        const wxRect lettered(lit.areas.canvas.x, lit.areas.canvas.y + 22, lit.areas.canvas.width - 14,
                              thumbnail.y - 6 - lit.areas.canvas.y - 22);
        const wxRect review = wxRect(lettered).Deflate(40);
        const wxImage shot = WaitForPicture(frame, [&](const wxImage& picture) {
            return SeenSagittal(picture, review).skull.height > 100 && FourLetters(LettersAt(picture, lettered));
        });
        OrvaneTest::SaveScreenshot(shot, std::string("viewer-review-rows-") + file.name);
        const SagittalSeen seen = SeenSagittal(shot, review);
        ASSERT_GT(seen.skull.height, 100) << "the review shows no head";
        EXPECT_LT(seen.dome, seen.skull.y + seen.skull.height / 4)
            << "the head is upside down: its dome at row " << seen.dome << " of " << seen.skull.y << " to "
            << seen.skull.GetBottom();
        EXPECT_GT(seen.blockLeft, 0.05) << "the head faces right: the jaw's block lies at " << seen.blockLeft
                                        << " of the skull's width left of its middle";
        const SideLetters letters = LettersAt(shot, lettered);
        ASSERT_TRUE(FourLetters(letters)) << letters;
        if (!firstLetters) {
            firstLetters = letters;
            continue;
        }
        for (const auto& [now, then] : {std::make_pair(letters.left, firstLetters->left),
                                        std::make_pair(letters.right, firstLetters->right),
                                        std::make_pair(letters.bottom, firstLetters->bottom),
                                        std::make_pair(letters.top, firstLetters->top)})
            EXPECT_NEAR(now, then, 3) << "not the letters of the slice stored now: " << letters << " against "
                                      << *firstLetters;
    }
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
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
    const std::array<wxRect, 4> axialBoxes = boxes(axial);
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

namespace {

// The mean grey of the right half of an area less that of its left half, a tenth of its width left out at
// each side: a cross-section of the phantom's arch shows the air in front of the cheek dark, so that the
// cheek's side is the darker one.
double RightHalfLighter(const wxImage& picture, const wxRect& area) {
    const int margin = area.width / 10;
    double sums[2] = {0.0, 0.0};
    long counts[2] = {0, 0};
    for (int y = std::max(area.y, 0); y <= std::min(area.GetBottom(), picture.GetHeight() - 1); ++y)
        for (int x = std::max(area.x + margin, 0); x <= std::min(area.GetRight() - margin, picture.GetWidth() - 1); ++x) {
            const int half = x < area.x + area.width / 2 ? 0 : 1;
            sums[half] += picture.GetRed(x, y);
            ++counts[half];
        }
    return counts[0] > 0 && counts[1] > 0 ? sums[1] / counts[1] - sums[0] / counts[0] : 0.0;
}

// The box of the head's grey (levels above 30) inside the area of a picture; empty without any.
wxRect GreyBox(const wxImage& picture, const wxRect& area) {
    int left = area.GetRight() + 1, right = area.x - 1, top = area.GetBottom() + 1, bottom = area.y - 1;
    for (int y = std::max(area.y, 0); y <= std::min(area.GetBottom(), picture.GetHeight() - 1); ++y)
        for (int x = std::max(area.x, 0); x <= std::min(area.GetRight(), picture.GetWidth() - 1); ++x) {
            const int r = picture.GetRed(x, y), g = picture.GetGreen(x, y), b = picture.GetBlue(x, y);
            if (r > 30 && std::abs(r - g) < 8 && std::abs(r - b) < 8)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    return right >= left ? wxRect(left, top, right - left + 1, bottom - top + 1) : wxRect();
}

} // namespace

// A cross-section of the phantom's automatic arch stored by its view's snapshot button, as the stored
// view orientation shows it (buccal to lingual, the default, or lingual to buccal): its own picture, read
// by dcmj2pnm, the gallery's thumbnail and the review show the cheek's side where the cross-section view
// showed it (with lingual to buccal the thumbnail and the review showed it mirrored, and with buccal to
// lingual the file itself: it was stored the same way for both). The file, which dciodvfy accepts, states
// its row and column directions as Patient Orientation, its row to the side of the patient the cheek lies
// on in its picture ("P" on its left, "A" on its right). Files written before, without the letters, keep
// the rule they were shown by (the thumbnail's and the review's own tests).
class ProgramStoredCrossSection : public Program, public ::testing::WithParamInterface<bool> {};

TEST_P(ProgramStoredCrossSection, TheGalleryAndTheReviewShowTheCheekWhereTheCrossSectionViewShowedIt) {
    for (const char* tool : {"dcmj2pnm", "dcmdump"})
        if (!OrvaneTest::HaveTool(tool))
            GTEST_SKIP() << tool << " (DCMTK) is not installed";
    const bool lingualToBuccal = GetParam();
    if (lingualToBuccal) {
        Put(true, "Tessaly/ViewOrientation/FrontToBack", "1");
        Put(true, "Tessaly/ViewOrientation/HeadToFeet", "0");
        Put(true, "Tessaly/ViewOrientation/LeftToRight", "1");
        Put(true, "Tessaly/ViewOrientation/BuccalToLingual", "0");
    }
    const std::string name = lingualToBuccal ? "viewer-stored-cross-lingual" : "viewer-stored-cross-buccal";
    const LitPhantom lit = StartOnTheLitPhantom(name + "-four-views", ArchScanner());
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const CurvedViews views = CurvedSlicingViews(lit.areas);
    ClickTab(frame, lit.geometry.SizerRect(), 1);
    const wxImage shown = WaitForPicture(frame, [&views](const wxImage& shot) {
        return ShowsACut(shot, views.crossSection) && FourLetters(LettersAt(shot, views.crossSection));
    });
    OrvaneTest::SaveScreenshot(shown, name + "-view");
    ASSERT_TRUE(ShowsACut(shown, views.crossSection)) << "no cross-section of the automatic arch";
    const double inTheView = RightHalfLighter(shown, views.crossSection);
    ASSERT_GT(std::abs(inTheView), 10.0) << "no side of the view's cross-section is plainly the cheek's";
    const bool cheekRight = inTheView < 0.0;
    ASSERT_EQ(cheekRight, lingualToBuccal) << "the view shows the cheek on the other side";

    // The view's snapshot: its strip's camera button over the cross-section.
    const wxRect& canvas = lit.areas.canvas;
    const wxRect cell(canvas.x + static_cast<int>(canvas.width * 0.3), canvas.y + static_cast<int>(canvas.height * 0.5),
                      static_cast<int>(canvas.width * 0.7), static_cast<int>(canvas.height * 0.5));
    const std::filesystem::path captures = Captures();
    const std::string stored = TakeSnapshot(frame, cell, captures);
    ASSERT_FALSE(stored.empty()) << "no stored cross-section under " << captures;
    const std::string letters = cheekRight ? "[A\\F]" : "[P\\F]";
    EXPECT_NE(OrvaneTest::ToolOutput({"dcmdump", "+P", "0020,0020", stored}).find(letters), std::string::npos)
        << "the file does not state its rows and columns as " << letters << ": "
        << OrvaneTest::ToolOutput({"dcmdump", "+P", "0020,0020", stored});
    if (OrvaneTest::HaveTool("dciodvfy"))
        EXPECT_EQ(OrvaneTest::DciodvfyErrors(stored), "");
    else
        std::printf("dciodvfy is not installed: the stored cross-section is not checked by it\n");
    const std::string png = File("cross.png");
    ASSERT_TRUE(OrvaneTest::RunTool({"dcmj2pnm", "+on", "+Wm", stored, png}).Succeeded()) << stored;
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG)) << png;
    OrvaneTest::SaveScreenshot(picture, name + "-file");
    const double inTheFile = RightHalfLighter(picture, wxRect(0, 0, picture.GetWidth(), picture.GetHeight()));
    EXPECT_GT(std::abs(inTheFile), 5.0) << "no side of the stored picture is plainly the cheek's";
    EXPECT_EQ(inTheFile < 0.0, cheekRight) << "the stored picture shows the cheek on the "
                                           << (inTheFile < 0.0 ? "right" : "left");

    // The thumbnail (the gallery opened by its bar's arrow) and its review.
    const LitPhantom& now = lit;
    {
        const std::string& shots = name;
        const wxRect& at = now.frame;
        const wxRect notebook = now.geometry.SizerRect();
        const wxRect thumbnail(0, at.height - 180, 140, 160);
        const auto thumbnailShown = [&thumbnail](const wxImage& shot) { return GreyBox(shot, thumbnail).height > 60; };
        if (!thumbnailShown(OrvaneTest::GrabScreen(at))) {
            ClickTheGalleryArrow(at, notebook);
        }
        const wxImage gallery = WaitForPicture(at, thumbnailShown);
        OrvaneTest::SaveScreenshot(gallery, shots + "-gallery");
        ASSERT_TRUE(thumbnailShown(gallery)) << "no thumbnail in the gallery";
        // The thumbnail's cell, 128 pixels wide at the gallery's left, over the rows of the head.
        const wxRect small = GreyBox(gallery, thumbnail);
        const wxRect cell(thumbnail.x + 1, small.y, 127, small.height);
        const bool expectRight = cheekRight;
        const double inTheThumbnail = RightHalfLighter(gallery, cell);
        EXPECT_EQ(inTheThumbnail < 0.0, expectRight)
            << "the thumbnail shows the cheek on the " << (inTheThumbnail < 0.0 ? "right" : "left") << " ("
            << inTheThumbnail << ")";
        ASSERT_TRUE(ReviewTheThumbnail(at, notebook, small)) << "the double click opened no review";
        const wxRect review = ReviewArea(now.areas, thumbnail);
        const wxImage reviewed =
            WaitForPicture(at, [&review](const wxImage& shot) { return GreyBox(shot, review).height > 200; });
        OrvaneTest::SaveScreenshot(reviewed, shots + "-review");
        ASSERT_GT(GreyBox(reviewed, review).height, 200) << "the review shows no cross-section";
        // The picture stands in the middle of the review's view.
        const double inTheReview = RightHalfLighter(reviewed, review);
        EXPECT_EQ(inTheReview < 0.0, expectRight)
            << "the review shows the cheek on the " << (inTheReview < 0.0 ? "right" : "left") << " (" << inTheReview
            << ")";
    }
    CloseAndExpectStatusZero(now.frame, now.geometry);
}

INSTANTIATE_TEST_SUITE_P(ByCrossSectionDirection, ProgramStoredCrossSection, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "LingualToBuccal" : "BuccalToLingual";
                         });

namespace {

// The Tools panel's note tool on the Review tab, from the side bar's top left corner: the first button
// of its second row.
const wxPoint NoteTool(38, 215);

// Whether the pixel has the notes' default yellow, smoothed edges included: not the greys of the image.
bool NoteYellow(const wxImage& shot, int x, int y) {
    const int red = shot.GetRed(x, y), green = shot.GetGreen(x, y), blue = shot.GetBlue(x, y);
    return red > 150 && green > 150 && blue < 110 && std::abs(red - green) < 40;
}

// The notes' yellow in the rectangle, as far as it lies in the picture: how many pixels show it, and
// their mean place ((-1, -1) without any).
struct YellowSpot {
    int pixels = 0;
    wxRealPoint centre{-1.0, -1.0};
};

YellowSpot NoteYellowSpot(const wxImage& shot, const wxRect& area) {
    YellowSpot spot;
    double sumX = 0.0, sumY = 0.0;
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

// The first thumbnail of the gallery, opened by its bar's arrow, reviewed by a double click: the review
// tab's view once it shows the head (a failure when it does not).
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
    const wxRect head(thumbnail.GetPosition() + small.box.GetPosition(), small.box.GetSize());
    EXPECT_TRUE(ReviewTheThumbnail(frame, notebook, head)) << "the double click opened no review";
    const wxRect review = ReviewArea(lit.areas, thumbnail);
    const wxImage shown = WaitForPicture(frame, [&review](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(review)).box.height > 100;
    });
    EXPECT_GT(ViewerTest::ShownSlice(shown.GetSubImage(review)).box.height, 100) << "the review shows no head";
    return review;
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

namespace {

// The cells of the review's list of a series, read off its picture: each cell's rectangle from the
// yellow number at its top left (the slice's stack position), in row order, the last row and column
// ending where the list does.
std::vector<wxRect> ReviewCells(const wxImage& shot, const wxRect& list) {
    std::vector<int> rowStarts, columnStarts;
    std::vector<int> perRow(static_cast<std::size_t>(list.height), 0), perColumn(static_cast<std::size_t>(list.width), 0);
    for (int y = list.y; y < list.GetBottom(); ++y)
        for (int x = list.x; x < list.GetRight(); ++x)
            if (NoteYellow(shot, x, y)) {
                ++perRow[static_cast<std::size_t>(y - list.y)];
                ++perColumn[static_cast<std::size_t>(x - list.x)];
            }
    // A band of numbers starts after at least 40 pixels without any.
    const auto starts = [](const std::vector<int>& counts, std::vector<int>& found) {
        int gap = 40;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (counts[i] > 0 && gap >= 40)
                found.push_back(static_cast<int>(i));
            gap = counts[i] > 0 ? 0 : gap + 1;
        }
    };
    starts(perRow, rowStarts);
    starts(perColumn, columnStarts);
    std::vector<wxRect> cells;
    if (rowStarts.size() < 2 || columnStarts.size() < 2)
        return cells;
    const int width = columnStarts[1] - columnStarts[0], height = rowStarts[1] - rowStarts[0];
    for (const int row : rowStarts)
        for (const int column : columnStarts)
            cells.emplace_back(list.x + column - 4, list.y + row - 4, width, height);
    return cells;
}

std::vector<PrintedWord> PrintedWords(const std::string& pdf, int page) {
    const std::string words = OrvaneTest::ToolOutput(
        {"pdftotext", "-f", std::to_string(page), "-l", std::to_string(page), "-bbox", pdf, "-"});
    std::vector<PrintedWord> found;
    for (std::size_t at = words.find("<word "); at != std::string::npos; at = words.find("<word ", at + 1)) {
        PrintedWord word;
        word.xMin = std::atof(words.c_str() + words.find("xMin=\"", at) + 6);
        word.yMin = std::atof(words.c_str() + words.find("yMin=\"", at) + 6);
        const std::size_t text = words.find('>', at) + 1;
        word.text = words.substr(text, words.find('<', text) - text);
        if (word.text == "mm" && !found.empty())
            found.pop_back();
        else
            found.push_back(word);
    }
    return found;
}

} // namespace

// The series across the arch reviewed, a note drawn on one of its slices there and the review printed
// through the print application: the note's yellow prints in the cell of that same slice, as far down
// the slice as the review shows it (the print, which stores the review first, had mirrored it within its
// slice), and the series' stored overlay file holds it in that slice's frame alone. The review numbers the slices by
// their stack position (centred on 0), the print and the localizers from 1: the note's slice prints
// under its position plus half the series, plus 1.
TEST_F(Program, ANoteDrawnOnASliceOfAReviewedSeriesPrintsOnThatSameSlice) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo, pdftoppm and pdftotext (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    const CurvedStart start = StartToPrintOnTheCurvedSlicingTab(printed, "viewer-review-note-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    ASSERT_TRUE(ReviewTheSlicesOfADrawnArch(start, "viewer-review-note"));

    // The review's list of the slices, left of its two localizers.
    const wxRect canvas = lit.areas.canvas;
    const wxRect list(canvas.x, canvas.y, canvas.width * 67 / 100, canvas.height);
    std::vector<wxRect> cells;
    const wxImage shown = WaitForPicture(frame, [&](const wxImage& shot) {
        cells = ReviewCells(shot, list);
        return cells.size() >= 10 && ShowsACut(shot, cells[cells.size() / 2]);
    });
    OrvaneTest::SaveScreenshot(shown, "viewer-review-note-series");
    const std::filesystem::path captures = Captures();
    const std::size_t slices = StoredSliceNumbers(StoredSeriesOverlays(captures)).size();
    ASSERT_GE(slices, 12u) << "the series stored under " << captures;
    ASSERT_GE(cells.size(), slices) << "the review's cells";
    cells.resize(slices);

    // The note on the slice at stack position 3, in the upper half of its cell.
    const int noted = static_cast<int>(slices / 2) + 3;
    const wxRect cell = cells[static_cast<std::size_t>(noted)];
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    ChooseTool(frame, side, NoteTool);
    const wxPoint arrow(cell.x + cell.width * 3 / 5, cell.y + cell.height / 3);
    const wxPoint caption = arrow + wxPoint(cell.width / 6, -cell.height / 8);
    ViewerTest::ClickThrough(frame, arrow + wxPoint(0, 20), {arrow, caption});
    const wxRect properties = ViewerTest::WaitForWindow("^Annotation properties$");
    ASSERT_FALSE(properties.IsEmpty()) << "no caption dialog once the note is placed";
    ASSERT_TRUE(ClickUntilGone("^Annotation properties$", properties,
                               wxPoint(properties.width / 2 + 39, properties.height - 21)))
        << "the caption dialog stays after OK";
    PointerAway(frame);

    // The Export panel's print, under the Tools panel and the note's row, once the panels are enabled
    // again after the note's creation.
    const wxRect noteArea(cell.x + cell.width / 3, cell.y + 20, cell.width * 2 / 3, cell.height / 2);
    const wxImage drawn =
        WaitForPicture(frame, [&](const wxImage& shot) { return NoteYellowPixels(shot, noteArea) > 30; });
    OrvaneTest::SaveScreenshot(drawn, "viewer-review-note-drawn");
    ASSERT_GT(NoteYellowPixels(drawn, noteArea), 30) << "no note on the slice";
    // How far down its slice the note shows: its yellow's mean row, in parts of the slice's grey box.
    const wxRect shownSlice = DenseGreyBox(drawn, cell);
    ASSERT_FALSE(shownSlice.IsEmpty()) << "no slice in the noted cell";
    const double shownDown = (NoteYellowSpot(drawn, noteArea).centre.y - shownSlice.y) / shownSlice.height;
    const std::string info = PrintTheReview(frame, side, printed, "viewer-review-note-print");
    ASSERT_FALSE(info.empty());
    const std::string pdf = printed + "/output.pdf";
    int pages = 0;
    ASSERT_EQ(std::sscanf(info.substr(info.find("Pages:")).c_str(), "Pages: %d", &pages), 1) << info;

    // Each printed slice's cell from its number, 1 onwards, at its top left, below the localizers; the
    // note's cell the one whose number is the nearest above and left of its yellow.
    constexpr int dpi = 60;
    const double pixelsPerPoint = dpi / 72.0;
    int printedNumber = 0;
    double printedDown = -1.0;
    for (int page = 1; page <= pages; ++page) {
        const wxImage sheet =
            PrintedPage(pdf, page, dpi, printed, "viewer-review-note-page-" + std::to_string(page));
        ASSERT_TRUE(sheet.IsOk());
        std::map<int, wxPoint> numbers;
        for (const PrintedWord& word : PrintedWords(pdf, page)) {
            char* end = nullptr;
            const long number = std::strtol(word.text.c_str(), &end, 10);
            if (end != word.text.c_str() && *end == '\0' && number >= 1 && number <= static_cast<long>(slices) &&
                word.yMin > SlicesFrameTop)
                numbers[static_cast<int>(number)] =
                    wxPoint(static_cast<int>(word.xMin * pixelsPerPoint), static_cast<int>(word.yMin * pixelsPerPoint));
        }
        if (numbers.size() < 2)
            continue;
        // The pitch of the cells: the first two numbers of a row, and the first of the next row.
        int width = 0, height = 0;
        for (const auto& [number, at] : numbers) {
            const auto next = numbers.find(number + 1);
            if (next != numbers.end() && std::abs(next->second.y - at.y) < 5 && width == 0)
                width = next->second.x - at.x;
            if (next != numbers.end() && next->second.y - at.y > 20 && height == 0)
                height = next->second.y - at.y;
        }
        if (width <= 0)
            continue;
        if (height <= 0)
            height = width * 3 / 2;
        const wxRect slicesFrame = PrintedSlicesFrame(sheet);
        const YellowSpot yellow = NoteYellowSpot(sheet, slicesFrame);
        for (const auto& [number, at] : numbers) {
            const wxRect printedCell = wxRect(at.x - 2, at.y - 2, width, height).Intersect(slicesFrame);
            if (yellow.pixels > 20 &&
                printedCell.Contains(static_cast<int>(yellow.centre.x), static_cast<int>(yellow.centre.y))) {
                printedNumber = number;
                const wxRect printedSlice = DenseGreyBox(sheet, printedCell);
                if (!printedSlice.IsEmpty())
                    printedDown = (yellow.centre.y - printedSlice.y) / printedSlice.height;
            }
        }
    }
    ASSERT_NE(printedNumber, 0) << "no note on the printed slices";
    EXPECT_EQ(printedNumber, noted + 1) << "the note printed on another slice's number";
    // As far down its printed slice as the review shows it: the review's save had counted the note's
    // rows from the slice's other edge, and it printed mirrored, near the slice's bottom.
    EXPECT_NEAR(printedDown, shownDown, 0.1)
        << "the note prints " << printedDown << " of its slice down, the review shows it " << shownDown << " down";
    // Stored with that slice: the series' overlay file holds the note in the slice's frame.
    const std::string overlays = StoredSeriesOverlays(captures);
    ASSERT_FALSE(overlays.empty()) << "the series' overlay file";
    std::vector<std::size_t> frames;
    for (std::size_t at = overlays.find("<overlay "); at != std::string::npos; at = overlays.find("<overlay ", at + 1))
        frames.push_back(at);
    ASSERT_EQ(frames.size(), slices);
    for (std::size_t i = 0; i < slices; ++i) {
        const std::size_t end = i + 1 < slices ? frames[i + 1] : overlays.size();
        const std::string frame = overlays.substr(frames[i], end - frames[i]);
        const std::size_t notes = frame.find("name=\"notes\"");
        const bool noteHere = notes != std::string::npos &&
                              frame.find("<GraphicObject ", notes) < frame.find("</Layer>", notes);
        EXPECT_EQ(noteHere, static_cast<int>(i) == noted) << "the note stored with frame " << i + 1;
    }
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
}

namespace {

// The points of the "measures" layer of each frame of a stored overlay file, in file order.
std::vector<wxRealPoint> StoredMeasurePoints(const std::string& overlays) {
    std::vector<wxRealPoint> points;
    for (std::size_t layer = overlays.find("name=\"measures\""); layer != std::string::npos;
         layer = overlays.find("name=\"measures\"", layer + 1)) {
        const std::size_t end = overlays.find("</Layer>", layer);
        for (std::size_t at = overlays.find("<Point ", layer); at != std::string::npos && at < end;
             at = overlays.find("<Point ", at + 1)) {
            const std::size_t x = overlays.find("x=\"", at), y = overlays.find("y=\"", at);
            if (x == std::string::npos || y == std::string::npos)
                break;
            points.emplace_back(std::atof(overlays.c_str() + x + 3), std::atof(overlays.c_str() + y + 3));
        }
    }
    return points;
}

// The overlay file beside a stored picture.
std::string OverlayFileOf(const std::string& stored) {
    return std::filesystem::path(stored).replace_extension(".xml").string();
}

// A note placed on the review with the Review tab's note tool (its arrow's point, then its caption box's
// up and right of it) and its caption dialog closed by OK; a failure when no dialog came.
void PlaceANoteOnTheReview(const wxRect& frame, const wxPoint& side, const wxPoint& arrow) {
    ChooseTool(frame, side, NoteTool);
    ViewerTest::ClickThrough(frame, arrow + wxPoint(0, 40), {arrow, arrow + wxPoint(80, -60)});
    const wxRect dialog = ViewerTest::WaitForWindow("^Annotation properties$");
    ASSERT_FALSE(dialog.IsEmpty()) << "no caption dialog once the note is placed";
    ASSERT_TRUE(ClickUntilGone("^Annotation properties$", dialog, wxPoint(dialog.width / 2 + 39, dialog.height - 21)))
        << "the caption dialog stays after OK";
    PointerAway(frame);
}

} // namespace

// A measure drawn near the front of the head in the axial view, the view's snapshot reviewed from the
// gallery and printed through the print application, then a note added on the review and another tab
// chosen (which stores the review), and the volume closed and opened again: the snapshot's overlay file
// keeps the measure on the points its first save gave it, and the gallery's thumbnail shows it where the
// view showed it, near the front, before the note, after it and once reopened; the review printed again
// then shows it on the rows of the printed head the first print had it on, near the front as the view.
// The review's save had counted the drawings' rows from the other edge of the picture: the file held the
// measure at 400 - y, and the thumbnail and the print showed it across the back.
TEST_F(Program, ANoteAddedOnTheReviewLeavesTheSnapshotsMeasureOnTheRowsItWasStoredOn) {
    const bool printing = OrvaneTest::HaveTool("pdfinfo") && OrvaneTest::HaveTool("pdftoppm");
    if (!printing)
        std::printf("pdfinfo and pdftoppm (poppler-utils) are not installed: the prints are not checked\n");
    const std::string printed = ReadyThePrintApplication();
    const AxialStart start = [&] {
        const WorkingFolder in(printed);
        return StartOnTheAxialView("viewer-review-rows-kept-before");
    }();
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxRect head = FindDrawingsOnTheHead(lit.shot, start.axial).head;
    ASSERT_GT(head.height, 100) << "no head in the axial view";
    const auto at = [&head](const wxRealPoint& point) {
        return wxPoint(head.x + static_cast<int>(head.width * point.x), head.y + static_cast<int>(head.height * point.y));
    };
    const std::vector<wxRealPoint> ends = {{0.3, 0.22}, {0.6, 0.22}};
    ChooseTool(frame, start.side, LengthMeasureTool);
    ViewerTest::ClickThrough(frame, at({0.5, 0.5}), {at(ends[0]), at(ends[1])}, 300);
    const wxImage drawn = WaitForPicture(frame, [&](const wxImage& shot) {
        return FindDrawingsOnTheHead(shot, start.axial, ends).measureEnds == 2;
    });
    OrvaneTest::SaveScreenshot(drawn, "viewer-review-rows-kept-drawn");
    ASSERT_EQ(FindDrawingsOnTheHead(drawn, start.axial, ends).measureEnds, 2) << "no measure in the axial view";

    const std::filesystem::path captures = Captures();
    const std::string stored = TakeSnapshot(frame, lit.areas.Quarter(0, 0), captures);
    ASSERT_FALSE(stored.empty()) << "no snapshot under " << captures;
    const std::string overlays = OverlayFileOf(stored);
    const std::vector<wxRealPoint> first = StoredMeasurePoints(OrvaneTest::ReadFile(overlays));
    ASSERT_GE(first.size(), 2u) << "no measure in " << overlays;
    const auto expectTheFirstPoints = [&first, &overlays](const std::string& when) {
        SCOPED_TRACE(when);
        const std::vector<wxRealPoint> now = StoredMeasurePoints(OrvaneTest::ReadFile(overlays));
        ASSERT_EQ(now.size(), first.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_NEAR(now[i].x, first[i].x, 1.0) << "point " << i;
            EXPECT_NEAR(now[i].y, first[i].y, 1.0) << "point " << i << " mirrored from " << first[i].y;
        }
    };
    const wxRect thumbnail(4, frame.height - 152, 128, 118);
    const auto thumbnailShowsTheMeasure = [&](const wxRect& on, const std::string& name) {
        const wxImage shot = WaitForPicture(on, [&](const wxImage& picture) {
            return FindDrawingsOnTheHead(picture, thumbnail, ends).measureEnds == 2;
        });
        OrvaneTest::SaveScreenshot(shot, "viewer-review-rows-kept-" + name);
        EXPECT_EQ(FindDrawingsOnTheHead(shot, thumbnail, ends).measureEnds, 2)
            << "the thumbnail " << name << " shows no measure near the front of the head";
    };

    // The reviewed snapshot printed through the print application: the page's row of the measure's
    // green and how far down the printed head that lies, in the slices' frame (10 to 200 mm across, 84
    // to 282 mm down), where the snapshot prints at true size.
    constexpr int dpi = 150;
    struct PrintedMeasure {
        double row = -1.0, down = -1.0;
    };
    const auto printTheReview = [&](const wxRect& on, const wxPoint& side, const std::string& name) {
        PrintedMeasure found;
        if (PrintTheReview(on, side, printed, name).empty())
            return found;
        const wxImage sheet = PrintedPage(printed + "/output.pdf", 1, dpi, printed, name + "-page");
        if (!sheet.IsOk())
            return found;
        wxRect head;
        found.down = MeasureDownTheHead(sheet, PrintedSlicesFrame(sheet), head);
        found.row = head.y + found.down * head.height;
        EXPECT_GT(found.down, 0.0) << "no measure on a printed head in " << name;
        return found;
    };

    const wxRect review = ReviewTheFirstSnapshot(lit);
    if (HasFailure())
        return;
    thumbnailShowsTheMeasure(frame, "gallery");
    PrintedMeasure firstPrint;
    if (printing) {
        firstPrint = printTheReview(frame, start.side, "viewer-review-rows-kept-print");
        EXPECT_NEAR(firstPrint.down, ends.front().y, 0.08)
            << "the print shows the measure elsewhere on the head than the view";
    }
    PlaceANoteOnTheReview(frame, start.side, wxPoint(review.x + review.width / 2, review.y + review.height / 2));
    if (HasFatalFailure())
        return;
    ClickTab(frame, notebook, 0);
    for (int i = 0; i < 300 && OrvaneTest::ReadFile(overlays).find("label=\"1\"") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_NE(OrvaneTest::ReadFile(overlays).find("label=\"1\""), std::string::npos) << "the note was not stored";
    expectTheFirstPoints("after the note");
    thumbnailShowsTheMeasure(frame, "after-the-note");
    CloseAndExpectStatusZero(frame, lit.geometry);
    expectTheFirstPoints("after the close");

    const LitPhantom again = [&] {
        const WorkingFolder in(printed);
        return LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-review-rows-kept-reopened");
    }();
    ASSERT_FALSE(again.frame.IsEmpty());
    if (FindDrawingsOnTheHead(OrvaneTest::GrabScreen(again.frame), thumbnail).head.IsEmpty())
        ClickTheGalleryArrow(again.frame, again.geometry.SizerRect());
    thumbnailShowsTheMeasure(again.frame, "reopened");
    expectTheFirstPoints("once reopened");
    // Reviewed and printed again: the measure prints on the rows of the page, over the anatomy, the
    // first print had it on.
    if (printing && ReviewTheFirstSnapshot(again).height > 0 && !HasFatalFailure()) {
        const wxRect notebook = again.geometry.SizerRect();
        const PrintedMeasure reopened =
            printTheReview(again.frame, again.frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35),
                           "viewer-review-rows-kept-print-reopened");
        EXPECT_NEAR(reopened.row, firstPrint.row, 2.0)
            << "the measure prints " << reopened.down << " of the head down, the first print had it "
            << firstPrint.down << " down";
    }
    CloseAndExpectStatusZero(again.frame, again.geometry);
}

// The series across the arch reviewed, a measure drawn behind the arch on its axial localizer, another tab
// chosen (which stores the review) and the Review tab again, then the review printed through the print
// application: the printed axial localizer shows the measure as far down its head as the review shows it.
// The review's save had counted the localizers' drawings' rows from the other edge of their pictures: the
// print showed the measure across the front of the head, over the slices' grid.
TEST_F(Program, AMeasureOnTheAxialLocalizerOfAReviewedSeriesPrintsWhereTheReviewShowsIt) {
    if (!OrvaneTest::HaveTool("pdfinfo") || !OrvaneTest::HaveTool("pdftoppm"))
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    const CurvedStart start = StartToPrintOnTheCurvedSlicingTab(printed, "viewer-localizer-measure-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    ASSERT_TRUE(ReviewTheSlicesOfADrawnArch(start, "viewer-localizer-measure"));

    // The axial localizer, under the other one right of the slices' list.
    const wxRect localizer = LayoutView(lit.areas, 0.67, 0.5, 0.33, 0.5);
    const wxImage reviewed = WaitForPicture(frame, [&](const wxImage& shot) {
        return HeadBox(shot, localizer).height > 60;
    });
    OrvaneTest::SaveScreenshot(reviewed, "viewer-localizer-measure-reviewed");
    const wxRect head = HeadBox(reviewed, localizer);
    ASSERT_GT(head.height, 60) << "no head in the review's axial localizer";
    // The measure across the back of the head, three quarters of it down, away from the arch and the grid.
    ChooseTool(frame, side, LengthMeasureTool);
    const auto across = [&head](double part) {
        return head.GetPosition() + wxPoint(static_cast<int>(head.width * part), head.height * 3 / 4);
    };
    ViewerTest::ClickThrough(frame, head.GetPosition() + wxPoint(head.width / 2, head.height / 2),
                             {across(0.35), across(0.65)}, 300);
    wxRect shownHead;
    const wxImage drawn = WaitForPicture(frame, [&](const wxImage& shot) {
        return MeasureDownTheHead(shot, localizer, shownHead) > 0.5;
    });
    OrvaneTest::SaveScreenshot(drawn, "viewer-localizer-measure-drawn");
    const double shownDown = MeasureDownTheHead(drawn, localizer, shownHead);
    ASSERT_GT(shownDown, 0.5) << "no measure behind the arch on the axial localizer";

    // Another tab, which stores the review: the localizers' overlay files then hold the measure.
    ClickTab(frame, notebook, 0);
    const std::filesystem::path captures = Captures();
    const auto stored = [&captures] {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(captures, error))
            if (entry.path().extension() == ".xml" &&
                StoredMeasurePoints(OrvaneTest::ReadFile(entry.path().string())).size() >= 2)
                return true;
        return false;
    };
    for (int i = 0; i < 300 && !stored(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(stored()) << "the measure was not stored with the localizer";
    ClickTab(frame, notebook, 4);
    // The localizers' frames across the top of the sheet, 20 to 82 mm down, the axial one on a side.
    const wxImage sheet = ViewerTest::PrintTheReviewsFirstSheet(frame, side, printed, "viewer-localizer-measure");
    ASSERT_TRUE(sheet.IsOk());
    double printedDown = -1.0;
    wxRect printedHead;
    for (const wxRect& half : ViewerTest::PrintedLocalizerHalves(sheet)) {
        wxRect found;
        const double down = MeasureDownTheHead(sheet, half, found);
        if (!found.IsEmpty() && printedHead.IsEmpty())
            printedHead = found, printedDown = down;
    }
    ASSERT_FALSE(printedHead.IsEmpty()) << "no head on the printed axial localizer";
    EXPECT_NEAR(printedDown, shownDown, 0.06)
        << "the measure prints " << printedDown << " of the head down, the review shows it " << shownDown << " down";
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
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
    DrawWithTheSecondRowTool(frame, notebook, views.axial, ArchAroundTheHead, Ending::DoubleClickOnTheLastPoint);
    const wxImage cut = WaitForPicture(frame, [&](const wxImage& shot) { return ShowsACut(shot, views.crossSection); });
    ASSERT_TRUE(ShowsACut(cut, views.crossSection)) << "no cross-section once the arch is drawn";
    // The split button of the cross-section view's strip, then "1x5", the sixth item of its menu. The
    // strip's controls are greyed while the arch is drawn and enabled a moment after its end: the button
    // is clicked until its menu shows under it.
    const wxPoint split = frame.GetPosition() + wxPoint(views.crossSection.x + 111, views.crossSection.y - 14);
    const wxRect menu(views.crossSection.x + 81, views.crossSection.y + 6, 60, 120);
    const wxImage closed = OrvaneTest::GrabScreen(frame);
    ViewerTest::ClickUntil(split, [&] { return ChangedPixels(OrvaneTest::GrabScreen(frame), closed, menu) > 100; });
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    ClickAt(split + wxPoint(0, 117));
    PointerAway(frame);
    // Five cells: the cuts' grey in each fifth of the view.
    const auto fiveCuts = [&views](const wxImage& shot) {
        for (int i = 0; i < 5; ++i) {
            const wxRect cell(views.crossSection.x + views.crossSection.width * i / 5, views.crossSection.y, views.crossSection.width / 5,
                              views.crossSection.height);
            if (ViewerTest::ShownSlice(shot.GetSubImage(cell)).box.height < 30)
                return false;
        }
        return true;
    };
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
