// The real browser program on the test's own X server, started from an export medium written by the
// viewer's export and used with real input (xdotool): the configuration beside the program, start-ups
// that end without a window, the home page as it shows, the exported viewer started on the one volume
// by Next (a recording stand-in here), the volume page's Ok that waits for a selection, a report
// handed to the desktop's opener as one argument, and the installation's destination dialog.
#include "Browser/BrowserConfiguration.h"

#include "BrowserTestSupport.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "PhantomVolume.h"
#include "ScopedTempDir.h"
#include "ScopedVariable.h"
#include "SmallFileSystem.h"
#include "SpawnChild.h"
#include "UnwritablePath.h"
#include "ViewerScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A program that writes the arguments of its run, its own path first, NUL-separated, into a file.
class RecordingProgram {
public:
    RecordingProgram(const std::string& folder, const std::string& name)
        : m_Path(folder + "/" + name), m_Log(folder + "/" + name + ".run") {
        fs::create_directories(folder);
        OrvaneTest::WriteFile(m_Path, "#!/bin/sh\nprintf '%s\\000' \"$0\" \"$@\" > '" + m_Log + "'\n");
        ::chmod(m_Path.c_str(), 0755);
    }
    const std::string& Path() const { return m_Path; }
    // The arguments of the last run; empty before one.
    std::vector<std::string> Run() const {
        std::vector<std::string> arguments;
        if (!fs::exists(m_Log))
            return arguments;
        const std::string bytes = OrvaneTest::ReadFile(m_Log);
        for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
            arguments.push_back(bytes.substr(start, end - start));
        return arguments;
    }
    bool HasRun() const { return fs::exists(m_Log); }

private:
    std::string m_Path;
    std::string m_Log;
};

class BrowserProgram : public BrowserTest::ExportedMedium {
protected:
    void SetUp() override {
        if (const std::string missing = OrvaneTest::MissingForRealInput(); !missing.empty())
            GTEST_SKIP() << missing;
        m_Viewer = std::make_unique<RecordingProgram>(m_Own.File("viewer"), "velo2-bellmoor");
        m_Programs.viewer = RealViewer() ? ORVANE_VIEWER_PROGRAM : m_Viewer->Path();
        m_Programs.browser = ORVANE_BROWSER_PROGRAM;
        m_Programs.language = "en";
        m_Programs.helpLanguage = "en";
        ExportedMedium::SetUp();
    }
    void TearDown() override {
        if (m_Child > 0) {
            int status = 0;
            if (::waitpid(m_Child, &status, WNOHANG) != m_Child) {
                ::kill(m_Child, SIGKILL);
                ::waitpid(m_Child, &status, 0);
            }
        }
        ExportedMedium::TearDown();
    }

    // Whether the medium gets the build's own viewer rather than a recording stand-in.
    virtual bool RealViewer() const { return false; }
    std::string Browser() const { return OnMedium(fs::path(ORVANE_BROWSER_PROGRAM).filename().string()); }

    // Starts the program with the arguments from the folder, with the environment's PATH led by the
    // folder given.
    void Start(const std::vector<std::string>& arguments, const std::string& from, const std::string& path = {},
               int errors = -1) {
        char* old = ::getcwd(nullptr, 0);
        const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
        if (!path.empty())
            ::setenv("PATH", (path + ":" + oldPath).c_str(), 1);
        EXPECT_EQ(::chdir(from.c_str()), 0);
        m_Child = OrvaneTest::SpawnChild(arguments, -1, errors);
        EXPECT_EQ(::chdir(old), 0);
        std::free(old);
        ::setenv("PATH", oldPath.c_str(), 1);
        ASSERT_GT(m_Child, 0);
    }
    // Waits at most the time for the program's end; its exit status, -1 when it still runs or ended
    // by a signal.
    int WaitForEnd(int seconds = 30) {
        for (int i = 0; i <= seconds * 10 && m_Child > 0; ++i) {
            int status = 0;
            if (::waitpid(m_Child, &status, WNOHANG) == m_Child) {
                m_Child = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return -1;
    }
    bool Running() {
        int status = 0;
        return m_Child > 0 && ::waitpid(m_Child, &status, WNOHANG) == 0;
    }
    // The frame's place on the screen once it shows its home page (the scan over), its picture settled.
    wxRect WaitForHomePage(wxImage& shot) {
        wxRect frame;
        for (int i = 0; i < 600 && Running(); ++i) {
            if (OrvaneTest::FindShownWindow("^Glimmer$", frame))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (frame.IsEmpty())
            return frame;
        // The Close button shows with the home page.
        for (int i = 0; i < 600 && Running(); ++i) {
            OrvaneTest::PumpEvents(100);
            shot = OrvaneTest::GrabScreen(frame);
            if (!FindButtons(shot).empty())
                break;
        }
        OrvaneTest::PumpEvents(500);
        shot = OrvaneTest::GrabScreen(frame);
        return frame;
    }

    // The home page's install choice (its third option) taken with Ok, once the page shows (its place
    // in `frame`): the window whose title matches that then shows, empty when none within the seconds.
    wxRect InstallAndWaitFor(const std::string& title, int seconds, wxRect& frame) {
        wxImage shot;
        frame = WaitForHomePage(shot);
        if (frame.IsEmpty() || !ChooseOption(frame, shot, 3)) {
            ADD_FAILURE() << (frame.IsEmpty() ? "no frame" : "no install choice");
            return wxRect();
        }
        wxRect window;
        for (int i = 0; i < seconds * 10 && Running() && !OrvaneTest::FindShownWindow(title, window); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return window;
    }

    // The buttons of the bar, left to right: the runs of lit pixels across the row of the bar, in the
    // lower part of the frame above its status bar.
    static std::vector<wxRect> FindButtons(const wxImage& shot) {
        const int bar = BarRow(shot);
        return bar < 0 ? std::vector<wxRect>() : LitRuns(shot, bar);
    }
    // The runs of at least 30 lit pixels along a row, left to right, each 20 pixels high about it.
    static std::vector<wxRect> LitRuns(const wxImage& shot, int y) {
        std::vector<wxRect> runs;
        int start = -1;
        for (int x = 0; x <= shot.GetWidth(); ++x) {
            const bool lit = x < shot.GetWidth() && Brightness(shot, x, y) > 40;
            if (lit && start < 0)
                start = x;
            if (!lit && start >= 0) {
                if (x - start >= 30)
                    runs.emplace_back(start, y - 10, x - start, 20);
                start = -1;
            }
        }
        return runs;
    }
    // A row through the home page's option of the number given (1 the first), found by the radio
    // buttons' lit rows at the left; -1 when there are fewer.
    static int OptionRow(const wxImage& shot, int option) {
        int rows = 0;
        bool inRow = false;
        for (int y = 0; y < shot.GetHeight() * 2 / 3; ++y) {
            bool lit = false;
            for (int x = 0; x < 28 && !lit; ++x)
                lit = Brightness(shot, x, y) > 40;
            if (lit && !inRow && ++rows == option)
                return y + 6;
            inRow = lit;
        }
        return -1;
    }
    // Chooses the home page's option of the number given and presses the bar's first button (Ok); false
    // when the option or the bar's two buttons are not there.
    static bool ChooseOption(const wxRect& frame, const wxImage& shot, int option) {
        const int row = OptionRow(shot, option);
        if (row <= 0)
            return false;
        Click(frame, wxPoint(40, row));
        const std::vector<wxRect> buttons = FindButtons(OrvaneTest::GrabScreen(frame));
        if (buttons.size() != 2u)
            return false;
        Click(frame, Middle(buttons[0]));
        return true;
    }
    // The row through the middle of the button bar: the lowest row of the frame's lower third, above
    // the status bar, with a run of at least 30 lit pixels; -1 when there is none.
    static int BarRow(const wxImage& shot) {
        for (int y = shot.GetHeight() - 30; y > shot.GetHeight() * 2 / 3; --y) {
            int run = 0, longest = 0;
            for (int x = 0; x < shot.GetWidth(); ++x) {
                run = Brightness(shot, x, y) > 40 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            if (longest >= 30)
                return y - 5;
        }
        return -1;
    }
    static int Brightness(const wxImage& shot, int x, int y) {
        return std::max({shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y)});
    }
    static void Click(const wxRect& frame, const wxPoint& at) {
        OrvaneTest::ToolOutput({"xdotool", "mousemove", std::to_string(frame.x + at.x), std::to_string(frame.y + at.y)});
        OrvaneTest::PumpEvents(150);
        OrvaneTest::ToolOutput({"xdotool", "click", "1"});
        OrvaneTest::PumpEvents(300);
    }
    static wxPoint Middle(const wxRect& rect) { return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2); }
    // The frame's picture once it answers `shown` (a page changed by a click, on a busy machine a while
    // after it), or the last taken after ten seconds.
    template <typename Shown> static wxImage WaitForPicture(const wxRect& frame, Shown shown) {
        wxImage shot = OrvaneTest::GrabScreen(frame);
        for (int i = 0; i < 100 && !shown(shot); ++i) {
            OrvaneTest::PumpEvents(100);
            shot = OrvaneTest::GrabScreen(frame);
        }
        return shot;
    }

    OrvaneTest::ScopedTempDir m_Own;
    std::unique_ptr<RecordingProgram> m_Viewer;
    pid_t m_Child = -1;
};

TEST_F(BrowserProgram, ShowsItsHomePageAndNextStartsTheExportedViewerOnTheOneVolume) {
    const std::string volume = ExportPatient("Doe", {});
    ASSERT_FALSE(volume.empty());
    // Started by its bare path from another folder, whose own "Glimmer.xml" is not the one read.
    fs::create_directories(File("elsewhere"));
    OrvaneTest::WriteFile(File("elsewhere/Glimmer.xml"), "<vantel type=\"Glimmer\"><Glimmer/></vantel>");
    Start({Browser()}, File("elsewhere"));
    wxImage shot;
    const wxRect frame = WaitForHomePage(shot);
    ASSERT_FALSE(frame.IsEmpty()) << "no frame";
    OrvaneTest::SaveScreenshot(shot, "browser-home-page");
    EXPECT_EQ(frame.GetSize(), wxSize(400, 300));
    // A black frame: its top left corner, its middle right, and between the rows and the buttons.
    for (const wxPoint& probe : {wxPoint(3, 3), wxPoint(390, 120), wxPoint(200, 200)})
        EXPECT_LT(Brightness(shot, probe.x, probe.y), 10) << probe.x << "," << probe.y;
    // Three option rows: each a radio button's label and, below it, its description, indented.
    EXPECT_GT(OptionRow(shot, 3), 0) << "the three radio buttons at the left";
    EXPECT_EQ(OptionRow(shot, 4), -1) << "the three radio buttons at the left, no fourth";
    const std::vector<wxRect> buttons = FindButtons(shot);
    ASSERT_EQ(buttons.size(), 2u) << "Next and Close";

    Click(frame, Middle(buttons[0]));
    EXPECT_EQ(WaitForEnd(), 0) << "the browser ends once the viewer started";
    for (int i = 0; i < 50 && !m_Viewer->HasRun(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::vector<std::string> run = m_Viewer->Run();
    ASSERT_EQ(run.size(), 4u);
    EXPECT_EQ(run[0], OnMedium("Lumetra/velo2-bellmoor"));
    EXPECT_EQ(run[1], "-l:en");
    EXPECT_EQ(run[2], "-hl:en");
    EXPECT_EQ(fs::path(run[3]).parent_path().string(), volume);
    EXPECT_EQ(fs::path(run[3]).extension().string(), ".dcm");
}

TEST_F(BrowserProgram, TheInstallDescriptionGoesOnOverASecondLineInsteadOfEndingCut) {
    ASSERT_FALSE(ExportPatient("Doe", {}).empty());
    Start({Browser(), OnMedium("Glimmer.xml")}, File("."));
    wxImage shot;
    const wxRect frame = WaitForHomePage(shot);
    ASSERT_FALSE(frame.IsEmpty()) << "no frame";
    OrvaneTest::SaveScreenshot(shot, "browser-home-page-descriptions");
    ASSERT_EQ(frame.GetSize(), wxSize(400, 300));
    const int bar = BarRow(shot);
    ASSERT_GT(bar, 0) << "no button bar";
    // The lines of text right of the radio buttons, top to bottom, above the button bar: a label is
    // white (or dark grey, disabled), a description light grey (192).
    struct Line {
        int brightest, left, right;
        bool Description() const { return brightest >= 150 && brightest <= 215; }
    };
    std::vector<Line> lines;
    bool inLine = false;
    for (int y = 0; y < bar - 12; ++y) {
        int brightest = 0, left = -1, right = -1;
        for (int x = 29; x < shot.GetWidth(); ++x) {
            const int brightness = Brightness(shot, x, y);
            if (brightness > 40) {
                brightest = std::max(brightest, brightness);
                right = x;
                if (left < 0)
                    left = x;
            }
        }
        if (brightest > 40 && !inLine)
            lines.push_back(Line{brightest, left, right});
        else if (brightest > 40)
            lines.back() = Line{std::max(lines.back().brightest, brightest), std::min(lines.back().left, left),
                                std::max(lines.back().right, right)};
        inLine = brightest > 40;
    }
    // Label, description; label, description; label and the install description on two lines.
    ASSERT_EQ(lines.size(), 7u);
    const bool kinds[] = {false, true, false, true, false, true, true};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].Description(), kinds[i]) << "line " << i << ", brightness " << lines[i].brightest;
    // Both lines start at the descriptions' indent and keep off the frame's right edge; the second
    // holds only the rest of the text.
    EXPECT_NEAR(lines[6].left, lines[5].left, 2);
    EXPECT_LT(lines[5].right, frame.width - 8);
    EXPECT_LT(lines[6].right, lines[5].right);
}

TEST_F(BrowserProgram, WithTwoVolumesOkWaitsForTheVolumeChosenInTheList) {
    const std::string doe = ExportPatient("Doe", {});
    const std::string roe = ExportPatient("Roe", {});
    ASSERT_FALSE(doe.empty());
    ASSERT_FALSE(roe.empty());
    Start({Browser(), OnMedium("Glimmer.xml")}, File("."));
    wxImage shot;
    const wxRect frame = WaitForHomePage(shot);
    ASSERT_FALSE(frame.IsEmpty()) << "no frame";
    std::vector<wxRect> buttons = FindButtons(shot);
    ASSERT_EQ(buttons.size(), 2u);
    Click(frame, Middle(buttons[0]));
    shot = WaitForPicture(frame, [](const wxImage& picture) { return FindButtons(picture).size() == 3u; });
    OrvaneTest::SaveScreenshot(shot, "browser-volume-page");
    // Previous, Close and Ok; Ok greyed until a volume is chosen: a click on it does nothing.
    buttons = FindButtons(shot);
    ASSERT_EQ(buttons.size(), 3u);
    Click(frame, Middle(buttons[2]));
    OrvaneTest::PumpEvents(500);
    EXPECT_TRUE(Running());
    EXPECT_FALSE(m_Viewer->HasRun());
    // The second row of the list, below the page's title: the rows are dark grey, with a black gap
    // between them (looked for right of the texts).
    const auto rowGrey = [&shot](int y) {
        return shot.GetRed(380, y) == 38 && shot.GetGreen(380, y) == 38 && shot.GetBlue(380, y) == 38;
    };
    int firstRow = -1, secondRow = -1;
    for (int y = 30; y < shot.GetHeight() - 60 && secondRow < 0; ++y) {
        if (firstRow < 0 && rowGrey(y))
            firstRow = y;
        else if (firstRow >= 0 && !rowGrey(y - 1) && rowGrey(y))
            secondRow = y;
    }
    ASSERT_GT(secondRow, 0) << "no second row in the list";
    Click(frame, wxPoint(100, secondRow + 10));
    const wxImage chosen =
        WaitForPicture(frame, [&](const wxImage& picture) { return picture.GetRed(380, secondRow + 10) != 38; });
    OrvaneTest::SaveScreenshot(chosen, "browser-volume-chosen");
    // The row chosen is highlighted, the other not; Ok is lit.
    EXPECT_NE(chosen.GetRed(380, secondRow + 10), 38);
    EXPECT_EQ(chosen.GetRed(380, firstRow + 10), 38);
    Click(frame, Middle(buttons[2]));
    EXPECT_EQ(WaitForEnd(), 0);
    for (int i = 0; i < 50 && !m_Viewer->HasRun(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::vector<std::string> run = m_Viewer->Run();
    ASSERT_EQ(run.size(), 4u);
    const std::string folder = fs::path(run[3]).parent_path().string();
    // The list holds the volumes in the order the file system lists the Data folder.
    std::vector<std::string> listed;
    for (const fs::directory_entry& entry : fs::directory_iterator(OnMedium("Data")))
        listed.push_back(entry.path().string());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(folder, listed[1]);
}

TEST_F(BrowserProgram, AReportReachesTheDesktopsOpenerAsOneArgument) {
    if (!BrowserTest::HavePdfMaker())
        GTEST_SKIP() << "ps2pdf is not installed";
    ASSERT_FALSE(ExportPatient("Doe", {}).empty());
    ASSERT_TRUE(BrowserTest::WritePdf(OnMedium("Documents/Report \"of\" Doe.pdf"), "The report"));
    // The desktop's opener, found first on the browser's PATH.
    RecordingProgram opener(m_Own.File("desktop"), "xdg-open");
    Start({Browser()}, File("."), m_Own.File("desktop"));
    wxImage shot;
    const wxRect frame = WaitForHomePage(shot);
    ASSERT_FALSE(frame.IsEmpty()) << "no frame";
    // The second row: the report choice, below the volume choice.
    const int reportRow = OptionRow(shot, 2);
    ASSERT_GT(reportRow, 0);
    Click(frame, wxPoint(40, reportRow));
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame), "browser-report-chosen");
    const std::vector<wxRect> buttons = FindButtons(OrvaneTest::GrabScreen(frame));
    ASSERT_EQ(buttons.size(), 2u);
    Click(frame, Middle(buttons[0]));
    EXPECT_EQ(WaitForEnd(), 0);
    for (int i = 0; i < 50 && !opener.HasRun(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::vector<std::string> run = opener.Run();
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run[1], OnMedium("Documents/Report \"of\" Doe.pdf"));
    EXPECT_FALSE(m_Viewer->HasRun());
}

// The desktop's opener that finds no program for the report (xdg-open's status 3, its words on its
// standard error): the browser says so in a box with the opener's words and stays open, on its home
// page, for another choice.
TEST_F(BrowserProgram, AReportTheDesktopCannotOpenIsToldWithTheOpenersWordsAndTheBrowserStays) {
    if (!BrowserTest::HavePdfMaker())
        GTEST_SKIP() << "ps2pdf is not installed";
    ASSERT_FALSE(ExportPatient("Doe", {}).empty());
    const std::string report = OnMedium("Documents/Report.pdf");
    ASSERT_TRUE(BrowserTest::WritePdf(report, "The report"));
    const std::string desktop = m_Own.File("desktop");
    fs::create_directories(desktop);
    const std::string words = "xdg-open: no method available for opening '" + report + "'";
    OrvaneTest::WriteFile(desktop + "/xdg-open", "#!/bin/sh\necho \"" + words + "\" >&2\nexit 3\n");
    ::chmod((desktop + "/xdg-open").c_str(), 0755);
    Start({Browser()}, File("."), desktop);
    wxImage shot;
    const wxRect frame = WaitForHomePage(shot);
    ASSERT_FALSE(frame.IsEmpty()) << "no frame";
    ASSERT_TRUE(ChooseOption(frame, shot, 2)) << "no report choice";
    // The box, a second window of the browser's name over its frame.
    wxRect box;
    for (int i = 0; i < 300 && box.IsEmpty() && Running(); ++i) {
        std::istringstream ids(
            OrvaneTest::ToolOutput({"xdotool", "search", "--onlyvisible", "--name", "^Glimmer$"}));
        for (std::string id; std::getline(ids, id);) {
            std::istringstream geometry(
                OrvaneTest::ToolOutput({"xdotool", "getwindowgeometry", "--shell", id}));
            std::map<std::string, int> values;
            for (std::string line; std::getline(geometry, line);)
                if (line.find('=') != std::string::npos)
                    values[line.substr(0, line.find('='))] =
                        std::atoi(line.substr(line.find('=') + 1).c_str());
            const wxRect window(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
            if (window != frame && window.width > 0)
                box = window;
        }
        if (box.IsEmpty())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(box.IsEmpty()) << "the failed opener is not told; the browser "
                                << (Running() ? "runs" : "ended");
    OrvaneTest::PumpEvents(500);
    const wxImage told = OrvaneTest::GrabScreen(box);
    OrvaneTest::SaveScreenshot(told, "browser-report-not-opened");
    // A light box with its dark lines of text.
    int dark = 0;
    for (int y = 0; y < told.GetHeight(); ++y)
        for (int x = 0; x < told.GetWidth(); ++x)
            dark += Brightness(told, x, y) < 80;
    EXPECT_GT(dark, 200) << "the box shows no text";
    OrvaneTest::ToolOutput({"xdotool", "key", "Return"});
    for (int i = 0; i < 50 && Running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(Running()) << "the browser ended after a report it could not open";
    wxRect still;
    EXPECT_TRUE(OrvaneTest::FindShownWindow("^Glimmer$", still)) << "the browser's frame is gone";
}

// With two reports the report page lists them; its download link is drawn in white on the black page,
// as everything else on it, not in the desktop theme's link blue.
TEST_F(BrowserProgram, TheReportPagesDownloadLinkIsWhiteOnBlack) {
    ASSERT_FALSE(ExportPatient("Doe", {}).empty());
    fs::create_directories(OnMedium("Documents"));
    for (const char* name : {"Documents/First.pdf", "Documents/Second.pdf"})
        OrvaneTest::WriteFile(OnMedium(name), "%PDF-1.1\n%%EOF\n");
    RecordingProgram opener(m_Own.File("desktop"), "xdg-open");
    Start({Browser()}, File("."), m_Own.File("desktop"));
    wxImage shot;
    const wxRect frame = WaitForHomePage(shot);
    ASSERT_FALSE(frame.IsEmpty()) << "no frame";
    ASSERT_TRUE(ChooseOption(frame, shot, 2)) << "no report choice";
    const wxImage page =
        WaitForPicture(frame, [](const wxImage& picture) { return FindButtons(picture).size() == 3u; });
    OrvaneTest::SaveScreenshot(page, "browser-report-page");
    ASSERT_EQ(FindButtons(page).size(), 3u) << "no report page";
    // The download line, between the list's last row and the button bar: its text and its link.
    const int bar = BarRow(page);
    int white = 0, coloured = 0, linkRight = -1, linkRow = -1;
    for (int y = bar - 75; y < bar - 15; ++y)
        for (int x = 0; x < page.GetWidth(); ++x) {
            const int r = page.GetRed(x, y), g = page.GetGreen(x, y), b = page.GetBlue(x, y);
            white += r > 200 && g > 200 && b > 200;
            coloured += std::max({r, g, b}) - std::min({r, g, b}) > 60;
            if (std::max({r, g, b}) > 120 && x > linkRight) {
                linkRight = x;
                linkRow = y;
            }
        }
    EXPECT_GT(white, 100) << "no download line";
    EXPECT_EQ(coloured, 0) << "pixels of another colour than grey on the download line";
    // The link, the line's rightmost text, still opens its page through the desktop's opener.
    ASSERT_GT(linkRight, 0);
    Click(frame, wxPoint(linkRight - 8, linkRow));
    for (int i = 0; i < 50 && !opener.HasRun(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::vector<std::string> run = opener.Run();
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run[1].rfind("https://", 0), 0u) << run[1];
}

// The install choice runs the medium's setup program, then asks for the data's destination in a dialog
// whose folder tree shows rows enough to choose from; Escape ends it and the browser with it.
TEST_F(BrowserProgram, TheDestinationDialogAfterTheSetupShowsTheFolderTreeOverManyRows) {
    ASSERT_FALSE(ExportPatient("Doe", {}).empty());
    const std::string setup = OnMedium("Lumetra/LumetraSetup.exe");
    OrvaneTest::WriteFile(setup, "#!/bin/sh\nexit 0\n");
    ASSERT_EQ(::chmod(setup.c_str(), 0755), 0);
    Start({Browser()}, File("."));
    wxRect frame;
    const wxRect dialog = InstallAndWaitFor("^Choose Destination", 30, frame);
    ASSERT_FALSE(dialog.IsEmpty()) << "no destination dialog";
    OrvaneTest::PumpEvents(500);
    const wxImage picture = OrvaneTest::GrabScreen(dialog);
    OrvaneTest::SaveScreenshot(picture, "browser-destination-dialog");
    // The tree's white ground down the dialog's middle column: eight rows of folders at least.
    int longest = 0, run = 0;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        const int x = picture.GetWidth() / 2;
        const bool white = picture.GetRed(x, y) > 240 && picture.GetGreen(x, y) > 240 && picture.GetBlue(x, y) > 240;
        run = white ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GE(longest, 120) << "the tree is " << longest << " pixels high in a dialog of " << dialog.width << " x "
                            << dialog.height;
    // Cancel: the second of the buttons along the dialog's lowest lit row.
    std::vector<wxRect> dialogButtons;
    for (int y = picture.GetHeight() - 5; y > picture.GetHeight() - 40 && dialogButtons.size() != 2u; --y)
        dialogButtons = LitRuns(picture, y);
    ASSERT_EQ(dialogButtons.size(), 2u) << "Ok and Cancel";
    Click(dialog, Middle(dialogButtons[1]));
    EXPECT_EQ(WaitForEnd(), 0) << "the browser ends when the destination is not chosen";
}

// The build's setup program on the medium, run by "Install application" with the user's application
// data on a file system too small for the medium's application (where none may be mounted, with no file
// over 256 KiB allowed to the browser and its setup): a box over the browser says what failed, the
// setup program's words naming the file, where it went and why; its Return leaves the browser on its
// home page, and the folder holds nothing of the installation.
TEST_F(BrowserProgram, TheSetupOnAFullFileSystemIsToldInTheBrowsersWindowAndLeavesNothing) {
    ASSERT_FALSE(ExportPatient("Doe", {}).empty());
    const std::string setup = OnMedium("Lumetra/LumetraSetup.exe");
    fs::remove(setup);
    fs::copy_file(ORVANE_SETUP_PROGRAM_FILE, setup);
    const std::string manual = OnMedium("Lumetra/Help/en/manual.pdf");
    fs::create_directories(fs::path(manual).parent_path());
    OrvaneTest::WriteFile(manual, std::string(1024 * 1024, 'm'));
    const std::string appData = m_Own.File("appdata");
    fs::create_directories(appData);
    const OrvaneTest::SmallFileSystem small(appData, "512k");
    const OrvaneTest::ScopedVariable variable("ORVANE_APPDATA_DIR", appData.c_str());
    const std::string errorsFile = m_Own.File("browser.err");
    const int errors = ::open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(errors, 0);
    if (small.IsMounted()) {
        Start({Browser()}, File("."), {}, errors);
    } else {
        std::printf("%s: no file over 256 KiB may be written instead\n", small.Failure().c_str());
        Start({"sh", "-c", OrvaneTest::LimitedFileSizeScript(256 * 1024), Browser()}, File("."), {}, errors);
    }
    ::close(errors);
    wxRect frame;
    const wxRect box = InstallAndWaitFor("^Installation$", 60, frame);
    ASSERT_FALSE(box.IsEmpty()) << "the failed setup is not told; the browser " << (Running() ? "runs" : "ended");
    OrvaneTest::PumpEvents(500);
    const wxImage told = OrvaneTest::GrabScreen(box);
    OrvaneTest::SaveScreenshot(told, "browser-setup-failed");
    // A light box with its dark lines of text: what failed, and the setup program's words under it.
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < told.GetHeight(); ++y) {
        int dark = 0;
        for (int x = 0; x < told.GetWidth(); ++x)
            dark += Brightness(told, x, y) < 80;
        const bool text = dark > 0 && dark < told.GetWidth() / 2;
        lines += text && !inLine;
        inLine = text;
    }
    EXPECT_GE(lines, 2) << "the box shows no words under its first line";
    EXPECT_GT(box.width, 400) << "a box too narrow for the file's path";
    EXPECT_NE(OrvaneTest::ReadFile(errorsFile).find("Cannot copy " + manual + " to " + appData +
                                                    "/Lumetra/Help/en/manual.pdf: " + small.FullWords()),
              std::string::npos)
        << OrvaneTest::ReadFile(errorsFile);
    OrvaneTest::ToolOutput({"xdotool", "key", "Return"});
    wxRect gone;
    for (int i = 0; i < 100 && OrvaneTest::FindShownWindow("^Installation$", gone); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(OrvaneTest::FindShownWindow("^Installation$", gone)) << "the box stays";
    EXPECT_TRUE(Running()) << "the browser ended after a failed setup";
    const wxImage home = WaitForPicture(frame, [](const wxImage& picture) { return FindButtons(picture).size() == 2u; });
    OrvaneTest::SaveScreenshot(home, "browser-setup-failed-home-page");
    EXPECT_EQ(FindButtons(home).size(), 2u) << "the home page's Next and Close";
    EXPECT_EQ(OrvaneTest::FolderTree(appData), "") << "what the failed setup left";
}

// A configuration that is missing or of another kind ends the browser without a window, with status 1
// and one line on its standard error naming the file and what is wrong with it.
TEST_F(BrowserProgram, AConfigurationThatIsMissingOrOfAnotherKindEndsItWithoutAWindowAndSaysWhy) {
    const struct Case {
        const char* what;
        const char* document;
        const char* problem;
    } cases[] = {
        {"missing", nullptr, "No such file or directory"},
        {"a folder", "", "it is a folder, not a file"},
        {"empty", "-", "the file is empty"},
        {"no XML", "<vantel type=\"Glimmer\"><Glimmer>", "the file is no well-formed XML document"},
        {"another root", "<export type=\"Glimmer\"><Glimmer/></export>",
         "its root element is \"export\", not \"vantel\""},
        {"type in other letters", "<vantel type=\"glimmer\"><Glimmer><Data FilePath=\"./Data/\"/></Glimmer></vantel>",
         "the type of its root is \"glimmer\", not \"Glimmer\""},
        {"a comment first", "<vantel type=\"Glimmer\"><!-- note --><Glimmer><Data FilePath=\"./Data/\"/></Glimmer></vantel>",
         "the first child of its root is not the element \"Glimmer\""},
    };
    for (const Case& c : cases) {
        const std::string file = File(std::string("configuration ") + c.what + ".xml");
        if (c.document != nullptr && *c.document == '\0')
            fs::create_directories(file);
        else if (c.document != nullptr)
            OrvaneTest::WriteFile(file, std::string(c.document) == "-" ? std::string() : c.document);
        const std::string errors = File(std::string("errors ") + c.what);
        const int descriptor = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(descriptor, 0);
        Start({ORVANE_BROWSER_PROGRAM, file}, File("."), {}, descriptor);
        ::close(descriptor);
        bool shown = false;
        int status = -1;
        for (int i = 0; i < 300 && m_Child > 0; ++i) {
            wxRect frame;
            shown = shown || OrvaneTest::FindShownWindow("^Glimmer$", frame);
            status = WaitForEnd(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_EQ(m_Child, -1) << c.what << ": the program still runs";
        EXPECT_FALSE(shown) << c.what;
        EXPECT_EQ(status, 1) << c.what;
        EXPECT_EQ(OrvaneTest::ReadFile(errors), fs::path(ORVANE_BROWSER_PROGRAM).filename().string() + ": the configuration " +
                                                    file + " cannot be used: " + c.problem + "\n")
            << c.what;
        if (m_Child > 0) {
            ::kill(m_Child, SIGKILL);
            ::waitpid(m_Child, nullptr, 0);
            m_Child = -1;
        }
    }
}

} // namespace

namespace {

// The medium as the export writes it with the build's own programs: the real viewer beside the real
// browser.
class ExportedPrograms : public BrowserProgram {
protected:
    bool RealViewer() const override { return true; }

    // The frame of a viewer started on a volume, once it shows it: the frame shows before the patient
    // dialog that loads the volume and takes its place on the screen only then, so it is measured once
    // that dialog has come and gone, or when none has shown for three seconds after the frame (a load
    // quicker than one look). Empty when none showed within a minute.
    static wxRect WaitForViewerFrame() {
        wxRect viewer;
        bool dialogSeen = false;
        int looksWithoutDialog = 0;
        for (int i = 0; i < 600; ++i) {
            wxRect dialog;
            if (OrvaneTest::FindShownWindow("^Patient$", dialog)) {
                dialogSeen = true;
                looksWithoutDialog = 0;
            } else if (OrvaneTest::FindShownWindow("^Tessaly$", viewer) &&
                       (dialogSeen || ++looksWithoutDialog >= 30)) {
                break;
            } else {
                viewer = wxRect();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        OrvaneTest::FindShownWindow("^Tessaly$", viewer);
        return viewer;
    }

    // Starts the browser from the folder, takes its home page's first choice (Next: the one volume) and
    // waits until it has ended, starting the medium's viewer; that viewer's frame once it shows the
    // volume, empty when there was none (with a failure when the browser did not get that far). The home
    // page's picture is kept under the name.
    wxRect StartTheMediumsViewer(const std::string& browser, const std::string& from, const std::string& shotName) {
        Start({browser}, from);
        wxImage shot;
        const wxRect frame = WaitForHomePage(shot);
        if (frame.IsEmpty()) {
            ADD_FAILURE() << "no browser frame";
            return wxRect();
        }
        OrvaneTest::SaveScreenshot(shot, shotName);
        const std::vector<wxRect> buttons = FindButtons(shot);
        if (buttons.size() != 2u) {
            ADD_FAILURE() << "the home page shows " << buttons.size() << " buttons instead of Next and Close";
            return wxRect();
        }
        Click(frame, Middle(buttons[0]));
        EXPECT_EQ(WaitForEnd(), 0) << "the browser ends once the viewer started";
        return WaitForViewerFrame();
    }

    // The medium's viewer, without 3D, shows the phantom of that side: the axial view over the top half
    // of its canvas, the coronal and the sagittal views below, each against the toolkit's reslice of the
    // phantom's middle slice through the window of the installation's default windowing preset (centre
    // 500, width 2000) that the export copied. The frame's picture, kept under the name.
    static wxImage ExpectThePhantomShown(const wxRect& viewer, int side, const std::string& shotName) {
        const ViewerTest::ViewAreas areas = ViewerTest::FrameViews(ViewerTest::MaximisedGeometry(viewer));
        // The pointer, left where the browser was clicked, off the viewer's side bar: a button's tooltip
        // there would cover part of the axial view.
        const wxPoint rest = Middle(areas.Quarter(1, 1));
        OrvaneTest::ToolOutput(
            {"xdotool", "mousemove", std::to_string(viewer.x + rest.x), std::to_string(viewer.y + rest.y)});
        const struct {
            wxRect area;
            int axis;
            const char* name;
        } planes[] = {{areas.TopHalf(), 2, "axial"}, {areas.Quarter(0, 1), 1, "coronal"}, {areas.Quarter(1, 1), 0, "sagittal"}};
        const PhantomVolume phantom(side, side, side);
        double expected[3];
        for (int i = 0; i < 3; ++i)
            expected[i] = ViewerTest::ExpectedSlice(phantom, side, planes[i].axis, 500.0, 2000.0).middleMean;
        const auto sliceShown = [&](const wxImage& shot, int i) {
            return ViewerTest::ShownSlice(shot.GetSubImage(ViewerTest::ViewAreas::View(planes[i].area)));
        };
        // The views draw one after the other once the viewer's frame shows, later on a busy machine: the
        // first picture where each shows its slice, else the last after a minute.
        wxImage shot;
        for (int i = 0; i < 600; ++i) {
            shot = OrvaneTest::GrabScreen(viewer);
            bool all = shot.IsOk();
            for (int plane = 0; plane < 3 && all; ++plane)
                all = std::abs(sliceShown(shot, plane).middleMean - expected[plane]) <= 0.03 * expected[plane];
            if (all)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        OrvaneTest::SaveScreenshot(shot, shotName);
        for (int i = 0; i < 3; ++i) {
            const auto& plane = planes[i];
            const wxImage view = shot.GetSubImage(ViewerTest::ViewAreas::View(plane.area));
            const ViewerTest::GreyPicture shown = ViewerTest::ShownSlice(view);
            EXPECT_GT(shown.middleMean, 0.0) << "the " << plane.name << " view shows nothing";
            EXPECT_NEAR(shown.middleMean, expected[i], 0.03 * expected[i])
                << plane.name << ": the slice shows at " << shown.box.x << "," << shown.box.y << " " << shown.box.width
                << " x " << shown.box.height << " of the view's " << view.GetWidth() << " x " << view.GetHeight();
        }
        return shot;
    }

    // Ends the viewer of that frame by its close button and waits until its frame is gone.
    static void CloseViewer(const wxRect& viewer) {
        const wxRect close = ViewerTest::MaximisedGeometry(viewer).GetButtonRect(
            VantelGUIFramework::Basics::FrameGeometry::Close);
        Click(viewer, Middle(close));
        wxRect still;
        for (int i = 0; i < 300 && OrvaneTest::FindShownWindow("^Tessaly$", still); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(OrvaneTest::FindShownWindow("^Tessaly$", still)) << "the viewer still shows";
    }
};

// A length measure of the exported analysis, across the middle half of the axial slice's middle row
// (the points in voxels), in the measures' default green.
const char* const MeasuredContext =
    "<VolumeContext version=\"2\"><GraphicObjects version=\"2\"><Measures version=\"1.1\">"
    "<Global visibility=\"1\"/><Measure objecttype=\"e_Measure2D_Segment\" pipelinetype=\"PL_Z\" active=\"1\" "
    "visibility=\"1\" R=\"0\" G=\"1\" B=\"0\" viewindex=\"0\"><Point x=\"32\" y=\"64\" z=\"0\"/>"
    "<Point x=\"96\" y=\"64\" z=\"0\"/></Measure></Measures></GraphicObjects></VolumeContext>";

// The phantom exported with an analysis holding a length measure: the browser starts the medium's
// viewer on it, which shows the volume and draws the measure over its axial view.
TEST_F(ExportedPrograms, TheBrowserStartsTheMediumsViewerOnThePhantomAndEnds) {
    constexpr int Side = 128;
    // The settings the export copies offer no reformat step for the phantom's device family: the
    // medium's patient dialog opens the volume at once.
    OfferReformat(false);
    const std::string volume = ExportPatient("Phantom", {{"Planning", "", MeasuredContext}}, Side);
    ASSERT_FALSE(volume.empty());
    ASSERT_TRUE(fs::exists(OnMedium("Lumetra/velo2-bellmoor")));
    // Started with no argument, as the medium's autorun entry starts it.
    const wxRect viewer = StartTheMediumsViewer(Browser(), File("."), "browser-exported-home-page");
    ASSERT_FALSE(viewer.IsEmpty()) << "no viewer within a minute";
    const wxImage shot = ExpectThePhantomShown(viewer, Side, "browser-exported-viewer");
    // The analysis's measure over the axial view, along its middle row.
    const ViewerTest::ViewAreas areas = ViewerTest::FrameViews(ViewerTest::MaximisedGeometry(viewer));
    const wxRect axial = ViewerTest::ViewAreas::View(areas.TopHalf());
    const wxRect middleRow(axial.x, axial.y + axial.height / 2 - 8, axial.width, 16);
    EXPECT_GT(ViewerTest::MeasureGreenPixels(shot, middleRow), axial.height / 8)
        << "the exported analysis's measure is not drawn";

    // The viewer ends by its close button.
    CloseViewer(viewer);
}

// The medium read-only, as a disc is (the exported medium bound read-only onto itself): the medium's
// viewer the browser starts, closed with nothing changed, stores nothing, asks nothing and ends with
// status 0; closed after a measure, it says that the medium cannot be written, and its "Close without
// storing" ends it with a failure status, the medium as it was.
TEST_F(ExportedPrograms, TheMediumsViewerClosesCleanlyFromAReadOnlyMediumAndSaysWhenItCannotStoreAChange) {
    constexpr int Side = 64;
    OfferReformat(false);
    const std::string volume = ExportPatient("Phantom", {{"Planning", "", ""}}, Side);
    ASSERT_FALSE(volume.empty());
    // The medium's viewer logs, so that what it told is read.
    std::string configuration = OrvaneTest::ReadFile(OnMedium("Glimmer.xml"));
    const std::size_t options = configuration.find("Options=\"");
    ASSERT_NE(options, std::string::npos) << configuration;
    configuration.insert(options + 9, "-v ");
    OrvaneTest::WriteFile(OnMedium("Glimmer.xml"), configuration);
    std::vector<std::string> analyses;
    for (const auto& entry : fs::directory_iterator(volume + "/Analyses"))
        analyses.push_back(entry.path().string());
    ASSERT_EQ(analyses.size(), 1u);
    // The viewer the browser starts outlives the browser: it is this process's to wait for.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const auto viewerProcess = [] {
        const std::string window =
            OrvaneTest::ToolOutput({"xdotool", "search", "--onlyvisible", "--name", "^Tessaly$"});
        return static_cast<pid_t>(
            std::atoi(OrvaneTest::ToolOutput({"xdotool", "getwindowpid", window.substr(0, window.find('\n'))})
                          .c_str()));
    };
    // A viewer a failure leaves running goes with the test.
    struct Viewers {
        ~Viewers() {
            for (const pid_t viewer : started)
                if (::waitpid(viewer, nullptr, WNOHANG) == 0) {
                    ::kill(viewer, SIGKILL);
                    ::waitpid(viewer, nullptr, 0);
                }
        }
        std::vector<pid_t> started;
    } viewers;
    const auto statusOf = [](pid_t viewer) {
        int status = -1;
        for (int i = 0; i < 600 && ::waitpid(viewer, &status, WNOHANG) != viewer; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return status;
    };

    // The analysis as the practice's viewer stores it, the views' state with it, before the medium is
    // taken away: the build's viewer opened on the medium's volume once.
    std::string slice;
    for (const auto& entry : fs::directory_iterator(volume))
        if (entry.path().extension() == ".dcm" && (slice.empty() || entry.path().string() < slice))
            slice = entry.path().string();
    const pid_t writer = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", slice}, -1, -1);
    ASSERT_GT(writer, 0);
    viewers.started.push_back(writer);
    const wxRect writable = WaitForViewerFrame();
    ASSERT_FALSE(writable.IsEmpty()) << "no viewer on the medium's volume";
    CloseViewer(writable);
    const int stored = statusOf(writer);
    ASSERT_TRUE(WIFEXITED(stored) && WEXITSTATUS(stored) == 0) << "status " << stored;
    const std::string before = OrvaneTest::ReadFile(analyses[0]);
    struct ReadOnly {
        explicit ReadOnly(const std::string& folder) : folder(folder) {
            bound = ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
            done = bound &&
                   ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        }
        ~ReadOnly() {
            if (bound)
                ::umount2(folder.c_str(), MNT_DETACH);
        }
        std::string folder;
        bool bound = false, done = false;
    } readOnly(Medium());
    // Where no mount can be made, the analyses' folder takes no new file (the immutable attribute): the
    // viewer cannot store there either, but tells the file system's words.
    std::unique_ptr<OrvaneTest::UnwritablePath> unwritable;
    if (!readOnly.done) {
        std::printf(
            "the medium cannot be bound read-only here (%s): its analyses' folder is made unwritable\n",
            std::strerror(errno));
        unwritable = std::make_unique<OrvaneTest::UnwritablePath>(volume + "/Analyses");
        ASSERT_TRUE(unwritable->IsSet()) << unwritable->Failure();
    }
    // Looked at and closed.
    const wxRect looked = StartTheMediumsViewer(Browser(), File("."), "browser-read-only-home-page");
    ASSERT_FALSE(looked.IsEmpty()) << "no viewer from the read-only medium";
    const pid_t first = viewerProcess();
    ASSERT_GT(first, 0);
    viewers.started.push_back(first);
    CloseViewer(looked);
    wxRect asked;
    EXPECT_FALSE(OrvaneTest::FindShownWindow("^Unable to save analysis$", asked))
        << "a question with nothing changed";
    const int closed = statusOf(first);
    EXPECT_TRUE(WIFEXITED(closed) && WEXITSTATUS(closed) == 0) << "status " << closed;

    // A measure drawn, then closed.
    const wxRect viewer = StartTheMediumsViewer(Browser(), File("."), "browser-read-only-home-page-again");
    ASSERT_FALSE(viewer.IsEmpty());
    const pid_t second = viewerProcess();
    ASSERT_GT(second, 0);
    viewers.started.push_back(second);
    const wxRect notebook = ViewerTest::MaximisedGeometry(viewer).SizerRect();
    // The Tools panel's measure, the second button of its first row, drawn pressed once the views took
    // the creation mode.
    const wxPoint tool(notebook.x + 104, notebook.y + 196);
    Click(viewer, tool);
    const auto pressed = [&tool](const wxImage& shot) {
        return shot.GetBlue(tool.x - 15, tool.y - 15) > shot.GetRed(tool.x - 15, tool.y - 15) + 40;
    };
    EXPECT_TRUE(pressed(WaitForPicture(viewer, pressed))) << "the measure tool is not taken";
    const wxRect axial =
        ViewerTest::ViewAreas::View(ViewerTest::FrameViews(ViewerTest::MaximisedGeometry(viewer)).TopHalf());
    const int row = axial.y + axial.height / 2;
    for (const int x : {axial.x + axial.width * 2 / 5, axial.x + axial.width * 3 / 5})
        Click(viewer, wxPoint(x, row));
    OrvaneTest::ToolOutput({"xdotool", "mousemove", std::to_string(viewer.x + viewer.width - 10),
                            std::to_string(viewer.y + viewer.height - 10)});
    const wxRect along(axial.x + axial.width * 2 / 5 + 10, row - 3, axial.width / 5 - 20, 7);
    const auto drawn = [&along](const wxImage& shot) {
        return ViewerTest::MeasureGreenPixels(shot, along) > along.width / 2;
    };
    const wxImage measured = WaitForPicture(viewer, drawn);
    OrvaneTest::SaveScreenshot(measured, "browser-read-only-measured");
    ASSERT_TRUE(drawn(measured)) << "the measure is not drawn";
    Click(viewer, Middle(ViewerTest::MaximisedGeometry(viewer).GetButtonRect(
                      VantelGUIFramework::Basics::FrameGeometry::Close)));
    for (int i = 0; i < 300 && !OrvaneTest::FindShownWindow("^Unable to save analysis$", asked); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(OrvaneTest::FindShownWindow("^Unable to save analysis$", asked))
        << "the change's loss is not told";
    OrvaneTest::PumpEvents(500);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(asked), "browser-read-only-not-stored");
    if (readOnly.done) {
        // The medium's viewer logs in the user's own folder: the medium names no root.
        EXPECT_NE(LogText(UserLogFolder()).find("(the volume's medium cannot be written)"), std::string::npos)
            << "the dialog does not say the medium cannot be written";
    }
    // "Close without storing", the middle third of its bottom row.
    Click(asked, wxPoint(asked.width / 2, asked.height - 16));
    const int left = statusOf(second);
    EXPECT_TRUE(WIFEXITED(left) && WEXITSTATUS(left) != 0)
        << "work lost at the close ends as a success: " << left;
    EXPECT_EQ(OrvaneTest::ReadFile(analyses[0]), before);
}

// The build's viewer exports the phantom onto a "disc" with the build's disc-burning program: the disc
// image of the test's own that stands for a blank disc in a writer (ORVANE_DISC_IMAGE).
class DiscExportedPrograms : public ExportedPrograms {
protected:
    void SetUp() override {
        ExportedPrograms::SetUp();
        if (IsSkipped())
            return;
        for (const char* tool : {"xorriso", "isoinfo"})
            if (!OrvaneTest::HaveTool(tool))
                GTEST_SKIP() << tool << " is not installed";
        fs::create_directories(m_Own.File("run"));
        m_Runtime.emplace("XDG_RUNTIME_DIR", m_Own.File("run").c_str());
        m_Image.emplace("ORVANE_DISC_IMAGE", Image().c_str());
        Put(false, "Ombrel/Target", ORVANE_DISC_BURNER);
    }
    void TearDown() override {
        ViewerTest::StopProgram(m_Exporter);
        // A viewer the browser started and a failure left open.
        wxRect left;
        if (OrvaneTest::FindShownWindow("^Tessaly$", left)) {
            const std::string window = OrvaneTest::ToolOutput({"xdotool", "search", "--onlyvisible", "--name", "^Tessaly$"});
            const std::string pid = OrvaneTest::ToolOutput({"xdotool", "getwindowpid", window.substr(0, window.find('\n'))});
            if (std::atoi(pid.c_str()) > 0)
                ::kill(std::atoi(pid.c_str()), SIGKILL);
        }
        m_Image.reset();
        m_Runtime.reset();
        ExportedPrograms::TearDown();
    }

    // The image stands for a disc only once its folder is there.
    std::string Image() const { return m_Own.File("discs/export.iso"); }
    std::string ProgramFolder() const { return fs::path(ORVANE_VIEWER_PROGRAM).parent_path().string(); }

    // The disc button of the 4 Views tab's Export panel, in the side bar of the viewer's frame: the
    // middle of its disc, whose hole is black in the white.
    static wxPoint DiscButton(const wxRect& frame) {
        const wxRect notebook = ViewerTest::MaximisedGeometry(frame).SizerRect();
        return wxPoint(notebook.x + 105, notebook.y + 470);
    }
    static bool ShowsTheDiscButton(const wxImage& shot, const wxPoint& disc) {
        return Brightness(shot, disc.x, disc.y) < 40 && Brightness(shot, disc.x - 10, disc.y) > 200 &&
               Brightness(shot, disc.x + 10, disc.y) > 200 && Brightness(shot, disc.x, disc.y - 13) > 200;
    }
    // The message box of that title once it shows, within a minute; an empty rectangle when none did.
    static wxRect WaitForMessageBox(const std::string& title) {
        wxRect box;
        for (int i = 0; i < 600 && !OrvaneTest::FindShownWindow("^" + title + "$", box); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return box;
    }
    // Return on the message box of that title, given again while it shows: a busy viewer may not have
    // had the box take the focus yet, and the key went elsewhere. Whether the box is gone.
    static bool AnswerMessageBox(const std::string& title) {
        const std::string pattern = "^" + title + "$";
        wxRect still;
        for (int attempt = 0; attempt < 3 && OrvaneTest::FindShownWindow(pattern, still); ++attempt) {
            const std::string window = OrvaneTest::ToolOutput({"xdotool", "search", "--onlyvisible", "--name", pattern});
            OrvaneTest::ToolOutput({"xdotool", "windowfocus", "--sync", window.substr(0, window.find('\n'))});
            OrvaneTest::ToolOutput({"xdotool", "key", "Return"});
            for (int i = 0; i < 100 && OrvaneTest::FindShownWindow(pattern, still); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return !OrvaneTest::FindShownWindow(pattern, still);
    }
    // The viewer's log lines of errors.
    std::string LoggedErrors() const {
        std::istringstream lines(LogText(LogFolder()));
        std::string errors;
        for (std::string line; std::getline(lines, line);)
            if (line.find("[Error]") != std::string::npos || line.find("ERROR") != std::string::npos)
                errors += line + "\n";
        return errors;
    }

    std::optional<OrvaneTest::ScopedVariable> m_Runtime;
    std::optional<OrvaneTest::ScopedVariable> m_Image;
    pid_t m_Exporter = -1;
};

// With the image's folder missing no disc can be written: the disc button tells so in its message box.
// Once the folder is there it writes the image: isoinfo reads back the browser, its configuration, the
// autorun file, the viewer's folder and the data, byte for byte what the copy list names; the browser run
// from the image's content starts the medium's viewer, which shows the volume.
TEST_F(DiscExportedPrograms, TheViewerWritesThePhantomOntoTheDiscWhoseBrowserOpensIt) {
    constexpr int Side = 64;
    OfferReformat(false);
    const std::string patient = File("patients/Phantom");
    const std::string first = BrowserTest::WriteVolume(patient, {}, Side);
    ASSERT_FALSE(first.empty());
    m_Exporter = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", first}, -1, -1);
    ASSERT_GT(m_Exporter, 0);
    const wxRect frame = WaitForViewerFrame();
    ASSERT_FALSE(frame.IsEmpty()) << "no viewer within a minute";
    // The frame drawn: its axial view lit, its side bar with the disc button.
    const ViewerTest::ViewAreas areas = ViewerTest::FrameViews(ViewerTest::MaximisedGeometry(frame));
    const wxPoint disc = DiscButton(frame);
    const auto drawn = [&](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(ViewerTest::ViewAreas::View(areas.Quarter(0, 0)))).middleMean > 0 &&
               ShowsTheDiscButton(shot, disc);
    };
    wxImage start = OrvaneTest::GrabScreen(frame);
    for (int i = 0; i < 600 && !drawn(start); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        start = OrvaneTest::GrabScreen(frame);
    }
    OrvaneTest::SaveScreenshot(start, "viewer-disc-export-start");
    ASSERT_TRUE(ShowsTheDiscButton(start, disc)) << "no disc button at " << disc.x << "," << disc.y;

    // No disc: the message, closed by its button.
    Click(frame, disc);
    const wxRect box = WaitForMessageBox("Disc export information");
    ASSERT_FALSE(box.IsEmpty()) << "the disc button showed no message box; " << LoggedErrors();
    // Its light ground and dark text, once drawn.
    int light = 0, dark = 0;
    const auto count = [&light, &dark](const wxImage& picture) {
        light = dark = 0;
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x) {
                const int grey = Brightness(picture, x, y);
                light += grey > 200;
                dark += grey < 80;
            }
        return light > picture.GetWidth() * picture.GetHeight() / 2 && dark > 100;
    };
    wxImage message = OrvaneTest::GrabScreen(box);
    for (int i = 0; i < 100 && !count(message); ++i) {
        OrvaneTest::PumpEvents(100);
        message = OrvaneTest::GrabScreen(box);
    }
    OrvaneTest::SaveScreenshot(message, "viewer-disc-export-not-available");
    EXPECT_GT(light, message.GetWidth() * message.GetHeight() / 2) << "the box's light ground";
    EXPECT_GT(dark, 100) << "its text";
    EXPECT_FALSE(fs::exists(Image()));
    ASSERT_TRUE(AnswerMessageBox("Disc export information")) << "the message box stays";

    // The disc: the image is there once the burning program has written it whole.
    fs::create_directories(m_Own.File("discs"));
    Click(frame, disc);
    // An export the viewer has given up (its log names what it missed) writes no image.
    for (int i = 0; i < 1800 && !fs::exists(Image()); ++i) {
        if (i % 10 == 9 && LoggedErrors().find("ExportCD: ") != std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(fs::exists(Image())) << "no disc image; the viewer's errors:\n" << LoggedErrors();
    // The job is over once the burning program is free again, the viewer's export with it.
    bool free = false;
    for (int i = 0; i < 600 && !free; ++i) {
        free = OrvaneTest::RunTool({ORVANE_DISC_BURNER, "-QueryAvailable"}).output.find("IsBuzzy=\"false\"") !=
               std::string::npos;
        if (!free)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(free) << "the burning program stays busy";
    // The end of the write is told.
    const wxRect written = WaitForMessageBox("Information");
    ASSERT_FALSE(written.IsEmpty()) << "the written disc is not told; " << LoggedErrors();
    wxImage end = OrvaneTest::GrabScreen(written);
    for (int i = 0; i < 100 && !count(end); ++i) {
        OrvaneTest::PumpEvents(100);
        end = OrvaneTest::GrabScreen(written);
    }
    OrvaneTest::SaveScreenshot(end, "viewer-disc-written");
    EXPECT_GT(dark, 100) << "its text";
    ASSERT_TRUE(AnswerMessageBox("Information")) << "the message box stays";
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame), "viewer-disc-exported");
    CloseViewer(frame);
    int status = 0;
    ASSERT_TRUE(ViewerTest::WaitForProgramEnd(m_Exporter, status, 30));
    m_Exporter = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    // The image as isoinfo reads it: every file of the copy list from its source, byte for byte; the
    // generated ones by their content; the data as the patient's folder holds it.
    std::istringstream listed(OrvaneTest::ToolOutput({"isoinfo", "-R", "-f", "-i", Image()}));
    std::vector<std::string> paths;
    for (std::string line; std::getline(listed, line);)
        paths.push_back(line);
    for (const char* expected : {"/glimmer-bellmoor", "/Glimmer.xml", "/Autorun.inf", "/Lumetra/velo2-bellmoor",
                                 "/Lumetra/LumetraSetup.exe", "/Lumetra/GlobalConfig.ini", "/Lumetra/LocalConfig.ini",
                                 "/Lumetra/RenderingParameters/RenderingConfigParameters.xml",
                                 "/Lumetra/WindowingPresets/WindowingPresetsConfig.xml", "/Data/Phantom/ct1.dcm"})
        EXPECT_NE(std::find(paths.begin(), paths.end(), expected), paths.end()) << expected;
    const auto fromImage = [this](const std::string& path) {
        return OrvaneTest::ToolOutput({"isoinfo", "-R", "-i", Image(), "-x", path});
    };
    const std::string below = "/Lumetra/";
    int compared = 0;
    for (const std::string& path : paths) {
        std::string source;
        if (path == "/glimmer-bellmoor")
            source = ProgramFolder() + path;
        else if (path.rfind("/Lumetra/RenderingParameters/", 0) == 0 || path.rfind("/Lumetra/WindowingPresets/", 0) == 0)
            source = ConfigRoot() + "/Tessaly/" + path.substr(below.size());
        else if (path.rfind("/Data/Phantom/", 0) == 0 && fs::path(path).extension() == ".dcm")
            source = patient + path.substr(std::string("/Data/Phantom").size());
        else if (path.rfind(below, 0) == 0 && path != "/Lumetra/GlobalConfig.ini" && path != "/Lumetra/LocalConfig.ini")
            source = ProgramFolder() + "/" + path.substr(below.size());
        if (source.empty() || fs::is_directory(source))
            continue;
        EXPECT_EQ(fromImage(path), OrvaneTest::ReadFile(source)) << path << " from " << source;
        ++compared;
    }
    EXPECT_GE(compared, 12) << "the programs, the configuration files and the phantom's slices";
    EXPECT_EQ(fromImage("/Autorun.inf"), "[autorun]\r\nopen=glimmer-bellmoor Glimmer.xml\r\nicon=glimmer-bellmoor,0\r\n"
                                          "action=Launch Glimmer application\r\n");
    const std::string browserConfig = fromImage("/Glimmer.xml");
    EXPECT_NE(browserConfig.find("<Application FilePath=\".\\Lumetra\\velo2-bellmoor\""), std::string::npos)
        << browserConfig;

    // The image's content, as a system that mounts the disc shows it: the browser from its root.
    const std::string medium = m_Own.File("medium");
    ASSERT_TRUE(OrvaneTest::RunTool({"xorriso", "-osirrox", "on", "-indev", "stdio:" + Image(), "-extract", "/", medium},
                                    OrvaneTest::ToolErrors::Capture)
                    .Succeeded());
    // Writable again, for the test's folder to go.
    for (const auto& entry : fs::recursive_directory_iterator(medium))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(medium, fs::perms::owner_write, fs::perm_options::add);
    const wxRect viewer = StartTheMediumsViewer(medium + "/glimmer-bellmoor", medium, "browser-disc-home-page");
    ASSERT_FALSE(viewer.IsEmpty()) << "no viewer from the disc within a minute";
    ExpectThePhantomShown(viewer, Side, "browser-disc-viewer");
    CloseViewer(viewer);
}

} // namespace

namespace {

// The browser runs from a medium beside the viewer but never carries the viewer's own tools: the
// libraries the dynamic linker loads for it name none of them, while the viewer's do.
TEST(BrowserLinks, LoadsNoneOfTheViewersToolsAsTheViewerDoes) {
    if (!OrvaneTest::HaveTool("ldd"))
        GTEST_SKIP() << "ldd is not installed";
    const OrvaneTest::ToolResult viewer = OrvaneTest::RunTool({"ldd", ORVANE_VIEWER_PROGRAM});
    ASSERT_TRUE(viewer.Succeeded());
    if (viewer.output.find("libVeloTools") == std::string::npos)
        GTEST_SKIP() << "the programs of this build link their libraries statically: ldd cannot tell";
    const OrvaneTest::ToolResult browser = OrvaneTest::RunTool({"ldd", ORVANE_BROWSER_PROGRAM});
    ASSERT_TRUE(browser.Succeeded());
    EXPECT_EQ(browser.output.find("VeloTools"), std::string::npos) << browser.output;
    EXPECT_NE(browser.output.find("libVeloApp"), std::string::npos) << "the browser's own libraries are listed";
}

} // namespace
