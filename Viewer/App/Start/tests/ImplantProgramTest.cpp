// Implants in the real program on the test's own X server, driven with xdotool: the first start makes the
// implant database whole, a library held by another program at the start opens once free without a box
// of the toolkit's log, and a damaged implant library is told at the start; an implant dragged quickly
// in the Curved Slicing tab's axial view lands where it is released, and the panoramic view shows an
// implant's handles and a canal's markers that move them; the library's management waits for a silent
// update server without holding the window, and tells an update it cannot take with the version, the file
// asked for and the server's answer.
#include "PhantomVolume.h"
#include "SQLite/ImplantDatabaseKey.h"
#include "Settings/Settings.h"

#include "BackgroundTool.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "ScopedVariable.h"
#include "SpawnChild.h"
#include "UpdateServerTesting.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using OrvaneTest::PumpEvents;
using ViewerTest::CanalOrangePixels;
using ViewerTest::ChooseTool;
using ViewerTest::ClickAt;
using ViewerTest::ColourSpot;
using ViewerTest::CurvedSlicingViews;
using ViewerTest::CurvedStart;
using ViewerTest::CurvedViews;
using ViewerTest::DotRows;
using ViewerTest::DragIn;
using ViewerTest::Ended;
using ViewerTest::FindWindow;
using ViewerTest::GreyPicture;
using ViewerTest::HeadWidthInVoxels;
using ViewerTest::ImplantBlue;
using ViewerTest::ImplantBluePixels;
using ViewerTest::ImplantElement;
using ViewerTest::LitPhantom;
using ViewerTest::PointerAway;
using ViewerTest::PointerTo;
using ViewerTest::Program;
using ViewerTest::SecondRowFirstTool;
using ViewerTest::SelectionTool;
using ViewerTest::ShowCuts;
using ViewerTest::ShowsToolPressed;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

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

namespace {

// Whether the process has the file open (one of its descriptors leads to it).
bool HasOpen(pid_t process, const std::string& file) {
    std::error_code error;
    const std::filesystem::path wanted = std::filesystem::canonical(file, error);
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
        std::error_code unreadable;
        if (!error && std::filesystem::read_symlink(entry.path(), unreadable) == wanted)
            return true;
    }
    return false;
}

// The title of a box of the toolkit's own log ("<program> Information", "... Warning", "... Error").
const char* const LogBox = "(Information|Warning|Error)$";

} // namespace

// Another program holds the library write-locked while the viewer starts without its log ("-v" not
// given): the volume opens meanwhile, the library opens once free and checks for updates then, with an
// update server that has no list. The library's records of its worker threads (the wait's, the warning
// of the check) show no box of the toolkit's log and are not written on the standard error either: the
// log is off for every thread.
TEST_F(Program, ALibraryHeldAtTheStartOpensOnceFreeWithoutABoxOfTheToolkitsLog) {
    UpdateServerTest::HttpUpdateServer server{UpdateServerTest::ServerTree()};
    std::string configuration = "[CONFIG]\n";
    for (const auto& [name, value] : server.Configuration())
        configuration += name + "=" + value + "\n";
    std::filesystem::create_directories(ConfigRoot() + "/Implant Library");
    OrvaneTest::WriteFile(ConfigRoot() + "/Implant Library/.config", configuration);
    const wxRect first = StartAndWaitForFrame(m_Phantom);
    ASSERT_FALSE(first.IsEmpty());
    CloseAndExpectStatusZero(first, MaximisedGeometry(first));
    const std::string database = ConfigRoot() + "/Implant Library/implantLibrary.db";
    ASSERT_TRUE(std::filesystem::exists(database)) << "no implant library after the first start";

    // The implant manager's tests' other program, holding the viewer's library with the viewer's key.
    const Vantel::Settings machine("Classes/VANTEL", "com.bellmoor", true, Vantel::Settings::RegistryFormat);
    const std::string key = Orvane::DataModule::SQLiteModule::ImplantDatabaseKey::Read(machine);
    const std::string release = File("release");
    const std::string holding = File("holder.txt");
    pid_t holder = -1;
    {
        const int output = ::open(holding.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(output, 0);
        const OrvaneTest::ScopedVariable library("ORVANE_TEST_HOLD_LIBRARY", database.c_str());
        const OrvaneTest::ScopedVariable released("ORVANE_TEST_RELEASE_LIBRARY", release.c_str());
        const OrvaneTest::ScopedVariable itsKey("ORVANE_TEST_HOLD_KEY", key.c_str());
        holder = OrvaneTest::SpawnChild({ORVANE_LIBRARY_HOLDER, "--gtest_filter=HoldingProgram.*"}, output, output);
        ::close(output);
    }
    ASSERT_GT(holder, 0);
    const bool held = OrvaneTest::PumpEventsUntil(
        [&] { return OrvaneTest::ReadFile(holding).find("holding") != std::string::npos; }, 120000);
    if (!held)
        ViewerTest::StopProgram(holder);
    ASSERT_TRUE(held) << OrvaneTest::ReadFile(holding);

    const std::string errors = File("standard-error.txt");
    m_Errors = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(m_Errors, 0);
    const wxRect frame = StartAgainAndWaitForFrame(m_Phantom, -1, false);
    ::close(m_Errors);
    m_Errors = -1;
    wxRect box;
    EXPECT_FALSE(FindWindow(LogBox, box)) << "a box of the toolkit's log while the library is held";
    const std::size_t asked = server.Requested().size();
    OrvaneTest::WriteFile(release, "\n");
    int status = -1;
    const bool released = OrvaneTest::PumpEventsUntil([&] { return Ended(holder, status); }, 60000);
    if (!released)
        ViewerTest::StopProgram(holder);
    EXPECT_TRUE(released && status == 0) << OrvaneTest::ReadFile(holding);
    ASSERT_FALSE(frame.IsEmpty());
    EXPECT_TRUE(OrvaneTest::PumpEventsUntil([&] { return HasOpen(m_Child, database); }, 120000))
        << "the library did not open once free";
    EXPECT_TRUE(OrvaneTest::PumpEventsUntil([&] { return server.Requested().size() > asked; }, 60000))
        << "no update check once the library opened";
    EXPECT_FALSE(FindWindow(LogBox, box)) << "a box of the toolkit's log once the library opened";
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), "viewer-library-held-at-start");
    // A box still to come would hold the close.
    CloseAndExpectStatusZero(frame, MaximisedGeometry(frame));
    const std::string told = OrvaneTest::ReadFile(errors);
    EXPECT_EQ(told.find("MANAGER::"), std::string::npos) << "the library's records written without -v:\n" << told;
}

namespace {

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

} // namespace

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

namespace {

// The implant library's "Manage Library", second of the buttons under its catalogue (which takes the left
// two thirds of the dialog), from the dialog's top left corner.
wxPoint ManageLibraryButton(const wxRect& library) {
    return wxPoint(library.width * 367 / 1024, library.height - 69);
}

// Tools > Implant (the side bar's top left corner on the screen), then the library's Manage Library once
// the library shows: whether it showed, its picture kept under the name followed by "-library".
bool ManageTheLibrary(const wxPoint& side, const std::string& shotName) {
    ClickAt(side + ViewerTest::ImplantTool);
    const wxRect library = ViewerTest::WaitForWindow("^Implant Library$");
    if (library.IsEmpty()) {
        ADD_FAILURE() << "no implant library within half a minute";
        return false;
    }
    OrvaneTest::SaveScreenshot(ViewerTest::Settled(library), shotName + "-library");
    ClickAt(library.GetPosition() + ManageLibraryButton(library));
    return true;
}

// The pixels of the picture in the red the library wizard tells a problem in.
int RedPixels(const wxImage& shot) {
    int red = 0;
    for (int y = 0; y < shot.GetHeight(); ++y)
        for (int x = 0; x < shot.GetWidth(); ++x)
            red += shot.GetRed(x, y) > 150 && shot.GetGreen(x, y) < 110 && shot.GetBlue(x, y) < 110;
    return red;
}

} // namespace

// Manage Library, with an update server that takes the connection and never answers: the wait shows,
// long before the transfer's own limits (30 s to connect, a minute without data) could end it, in a
// dialog that names the server, the viewer drawing it and taking its clicks while it waits, and its
// Cancel gives the wait up well before the server's silence would; the library wizard then opens, its
// "Add Implant Manufacturer" greyed with what the server failed with under it. (The whole window froze for a
// minute without a word and took no click; the wizard came then with the option greyed and no word why.)
TEST_F(Program, ManageLibraryWaitsForASilentUpdateServerWithoutHoldingTheWindow) {
    OrvaneTest::SilentPeer server;
    ASSERT_NE(server.Port(), 0) << "no silent server";
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
    std::filesystem::create_directories(ConfigRoot() + "/Implant Library");
    OrvaneTest::WriteFile(ConfigRoot() + "/Implant Library/.config",
                          "[CONFIG]\nserver=" + address + "\nusername=maker\npassword=secret\n");
    // The arch computed as the Curved Slicing tab opens.
    const CurvedStart start = StartOnTheCurvedSlicingTab("viewer-silent-server", ViewerTest::ArchScanner());
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);

    // Tools > Implant, then the library's Manage Library, second of the buttons under its catalogue.
    using Clock = std::chrono::steady_clock;
    ASSERT_TRUE(ManageTheLibrary(side, "viewer-silent-server"));
    const Clock::time_point managed = Clock::now();
    wxRect wait;
    while (!FindWindow("^Implant library update server$", wait) &&
           Clock::now() < managed + std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const Clock::time_point shown = Clock::now();
    ASSERT_FALSE(wait.IsEmpty()) << "no dialog showed the wait for the server";
    // The transfer gives up on its own after 30 s without a connection or a minute without data: a
    // window held until then would show its wait no sooner.
    EXPECT_LT(shown - managed, std::chrono::seconds(20))
        << "Manage Library was not answered before the transfer ended";
    // Drawn while it waits (its gauge moves), and naming the server.
    const wxImage first = OrvaneTest::GrabScreen(wait);
    wxImage later = first;
    for (int i = 0; i < 30 && ViewerTest::SamePicture(later, first); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        later = OrvaneTest::GrabScreen(wait);
    }
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame), "viewer-silent-server-wait");
    EXPECT_FALSE(ViewerTest::SamePicture(later, first)) << "the wait is not drawn while it lasts";
    EXPECT_NE(LogText(LogFolder()).find("Waiting for the implant library update server " + address),
              std::string::npos);
    // Its Cancel, at the right of its foot: the wait ends well before the minute of the server's silence.
    ClickAt(wait.GetPosition() + wxPoint(wait.width - 63, wait.height - 24));
    const Clock::time_point cancelled = Clock::now();
    const wxRect wizard = ViewerTest::WaitForWindow("^Implants Library Update$", 30);
    ASSERT_FALSE(wizard.IsEmpty()) << "no library wizard after the wait";
    EXPECT_LT(Clock::now() - cancelled, std::chrono::seconds(30)) << "Cancel did not give the wait up";
    wxRect gone;
    EXPECT_FALSE(FindWindow("^Implant library update server$", gone)) << "the wait's dialog stays";
    // The options page: the greyed add option, what the server failed with in red under it.
    const wxImage options = ViewerTest::Settled(wizard);
    OrvaneTest::SaveScreenshot(options, "viewer-silent-server-wizard");
    EXPECT_GT(RedPixels(options.GetSubImage(wxRect(0, 30, options.GetWidth(), 100))), 100)
        << "no word of the server under the add option";
    // The wizard's Cancel, third of its buttons along its foot.
    EXPECT_TRUE(ViewerTest::ClickUntilGone("^Implants Library Update$", wizard,
                                           wxPoint(wizard.width / 2 + 62, wizard.height - 35)))
        << "the wizard stays open after Cancel";
    CloseAndExpectStatusZero(frame, lit.geometry);
}

namespace {

// A manufacturer the update list names at a version the library cannot take: none of its version files
// are on the server.
class UpdateItCannotTake : public Program, public ::testing::WithParamInterface<const char*> {};

} // namespace

// Manage Library with an update server whose list names "Acme", not installed, at a version none of
// whose files the server has ("abc", which reads as version 0, or "3"): the wizard offers Acme, and once
// it is added its last page tells that Acme cannot be updated, with the version, the file asked for and
// the server's answer (404), which the log holds too. It had said "Cannot update : Acme." alone, the log
// nothing.
TEST_P(UpdateItCannotTake, TheWizardTellsTheVersionTheFileAskedForAndTheServersAnswer) {
    const std::string version = GetParam();
    UpdateServerTest::ServerTree tree;
    tree.Document("update.xml", "<vantel><manufacturer name=\"Acme\" version=\"" + version + "\" size=\"1\"/></vantel>");
    UpdateServerTest::HttpUpdateServer server(tree);
    std::filesystem::create_directories(ConfigRoot() + "/Implant Library");
    std::string configuration = "[CONFIG]\n";
    for (const auto& [key, value] : server.Configuration())
        configuration += key + "=" + value + "\n";
    OrvaneTest::WriteFile(ConfigRoot() + "/Implant Library/.config", configuration);
    const std::string address = server.Configuration().at("server");
    const std::string shotName = std::string("viewer-update-it-cannot-take-") + (version == "abc" ? "abc" : version);
    const CurvedStart start = StartOnTheCurvedSlicingTab(shotName, ViewerTest::ArchScanner());
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);

    // Tools > Implant, then the library's Manage Library: the wizard, Acme to add.
    ASSERT_TRUE(ManageTheLibrary(side, shotName));
    const wxRect wizard = ViewerTest::WaitForWindow("^Implants Library Update$", 30);
    ASSERT_FALSE(wizard.IsEmpty()) << "no library wizard";
    OrvaneTest::SaveScreenshot(ViewerTest::Settled(wizard), shotName + "-options");
    const std::string log = LogText(LogFolder());
    // Next, the second of the wizard's buttons along its foot, on the options page (Add chosen) and on
    // the add page (Acme checked).
    const wxPoint next = wizard.GetPosition() + wxPoint(wizard.width / 2 - 20, wizard.height - 35);
    ClickAt(next);
    OrvaneTest::SaveScreenshot(ViewerTest::Settled(wizard), shotName + "-add");
    ClickAt(next);
    const std::string said = LogOnceItHolds("Acme/Acme_V_0.xml");
    const wxImage told = ViewerTest::Settled(wizard);
    OrvaneTest::SaveScreenshot(told, shotName + "-told");
    const std::string after = said.substr(std::min(said.size(), log.size()));
    for (const std::string& piece : {std::string("Acme"), "version " + version, std::string("Acme/Acme_V_0.xml"),
                                     address, std::string("404")})
        EXPECT_NE(after.find(piece), std::string::npos) << "the log lacks " << piece << ": " << after;
    // The start's update check and the wizard's listing, then the first version's catalogue.
    EXPECT_EQ(server.Requested(), (std::vector<std::string>{"update.xml", "update.xml", "Acme/Acme_V_0.xml"}));
    // The page's words, white on its black: the heading and the cause under it.
    int lines = 0;
    for (int y = 40, run = 0; y < told.GetHeight() - 60; ++y) {
        bool white = false;
        for (int x = 10; x < told.GetWidth() - 10 && !white; ++x)
            white = told.GetRed(x, y) > 200 && told.GetGreen(x, y) > 200 && told.GetBlue(x, y) > 200;
        run = white ? run + 1 : 0;
        lines += run == 3;
    }
    EXPECT_GE(lines, 2) << "the page shows " << lines << " lines of words";
    // The wizard's Cancel, third of its buttons along its foot, once the work is done: OK, the fourth.
    EXPECT_TRUE(ViewerTest::ClickUntilGone("^Implants Library Update$", wizard,
                                           wxPoint(wizard.width / 2 + 126, wizard.height - 35)))
        << "the wizard stays open after OK";
    CloseAndExpectStatusZero(frame, lit.geometry);
}

INSTANTIATE_TEST_SUITE_P(Version, UpdateItCannotTake, ::testing::Values("abc", "3"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "abc" ? std::string("NoNumber") : std::string("Three");
                         });
