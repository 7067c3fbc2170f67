// The series of slices and the prints as a clinician makes them while the viewer's temporary folder (the
// disk TMPDIR names, here a small file system of the test's own) has no room left: each is told with the
// folder and the system's reason, and leaves nothing behind, neither in the temporary folder nor among
// the volume's pictures. The slicing dialog's "Review" had closed without a series or a word (the
// localizers written left in the temporary folder), its "Print" and the Review tab's print had done
// nothing at all, an empty print folder left.
#include "ViewerProgram.h"

#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "ScopedVariable.h"
#include "SmallFileSystem.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using ViewerTest::ClickAt;
using ViewerTest::CurvedStart;
using ViewerTest::LitPhantom;

namespace {

// What is done while the temporary folder is full: the slicing dialog's "Review" or "Print" over an arch
// drawn on the Curved Slicing tab, or the Review tab's print of a reviewed snapshot; with how much room
// is left.
struct FullFolderWork {
    const char* name;
    enum Kind { SeriesForTheReview, SeriesPrinted, ReviewPrinted } kind;
    long spareBytes;
};

const FullFolderWork Works[] = {
    {"the series for the review, the folder nearly full", FullFolderWork::SeriesForTheReview, 96 * 1024},
    {"the series printed", FullFolderWork::SeriesPrinted, 0},
    {"the review printed", FullFolderWork::ReviewPrinted, 0},
};

class TemporaryFolderOfItsOwn : public ViewerTest::Program {
protected:
    void SetUp() override {
        Program::SetUp();
        if (IsSkipped())
            return;
        m_Temporary = File("tmp");
        std::filesystem::create_directories(m_Temporary);
        m_Small = std::make_unique<OrvaneTest::SmallFileSystem>(m_Temporary, "8m");
        if (!m_Small->IsMounted())
            GTEST_SKIP() << m_Small->Failure();
    }
    void TearDown() override {
        ViewerTest::StopProgram(m_Child);
        m_Small.reset();
        Program::TearDown();
    }

    // Fills the temporary folder's file system but for the bytes given.
    void Fill(long spare) { ASSERT_TRUE(m_Small->Fill(m_Temporary + "/filler", spare)); }
    // What the temporary folder holds but for the filler and the viewer's own folders (its private
    // folder with its mark, the screenshots' folder in it, a print folder): every file, and every other
    // folder, each by its path below the temporary folder.
    std::vector<std::string> Left() const {
        std::vector<std::string> left;
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator entry(m_Temporary, error), end; !error && entry != end;
             entry.increment(error)) {
            const std::filesystem::path below = std::filesystem::relative(entry->path(), m_Temporary);
            const std::string name = entry->path().filename().string();
            const bool own = entry->is_directory() && (below.parent_path().empty() || name == "Screenshots");
            if (below == "filler" || own || name == ".held")
                continue;
            left.push_back(below.string());
        }
        std::sort(left.begin(), left.end());
        return left;
    }
    // The print folders in the temporary folder.
    std::vector<std::string> PrintFolders() const {
        std::vector<std::string> folders;
        for (const std::string& name : OrvaneTest::FileNames(m_Temporary))
            if (name.rfind("orvane-print-", 0) == 0)
                folders.push_back(name);
        return folders;
    }

    std::string m_Temporary;
    std::unique_ptr<OrvaneTest::SmallFileSystem> m_Small;
};

class FullTemporaryFolder : public TemporaryFolderOfItsOwn, public ::testing::WithParamInterface<int> {};

// A tab's print into a file, over a file of that name or not.
class FullTemporaryFolderPrintIntoAFile : public TemporaryFolderOfItsOwn, public ::testing::WithParamInterface<bool> {};

} // namespace

TEST_P(FullTemporaryFolder, TheSeriesAndThePrintsAreToldWithTheFolderAndTheReasonAndLeaveNothing) {
    const FullFolderWork& work = Works[GetParam()];
    SCOPED_TRACE(work.name);
    const std::string printed = ReadyThePrintApplication();
    std::unique_ptr<CurvedStart> curved;
    std::unique_ptr<ReviewedAxialSnapshot> reviewed;
    {
        const OrvaneTest::ScopedVariable temporary("TMPDIR", m_Temporary.c_str());
        if (work.kind == FullFolderWork::ReviewPrinted)
            reviewed = std::make_unique<ReviewedAxialSnapshot>(ReviewASnapshotToPrint(printed, "full-temporary-review"));
        else
            curved = std::make_unique<CurvedStart>(StartToPrintOnTheCurvedSlicingTab(printed, "full-temporary-curved"));
    }
    const LitPhantom& lit = curved ? curved->lit : reviewed->start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    wxRect dialog;
    if (curved) {
        dialog = OpenTheSlicingDialogOverADrawnArch(*curved, "full-temporary-series");
        ASSERT_FALSE(dialog.IsEmpty());
    } else {
        ASSERT_FALSE(reviewed->review.IsEmpty()) << "no reviewed snapshot";
    }
    // The Review tab's print, the first of the Export panel's buttons, once the side bar shows it enabled.
    wxPoint print;
    if (reviewed) {
        const wxPoint side(lit.geometry.SizerRect().x, lit.geometry.SizerRect().y + 35);
        const auto enabled = [&](const wxImage& shot) {
            const std::vector<int> panels = ViewerTest::PanelTops(shot, side);
            print = panels.size() >= 3 ? wxPoint(side.x + 37, panels[2] + 46) : wxPoint();
            return print != wxPoint() && ViewerTest::ShowsButtonEnabled(shot, print);
        };
        const wxImage shown = ViewerTest::WaitForPicture(frame, enabled);
        OrvaneTest::SaveScreenshot(shown, "full-temporary-review-print");
        ASSERT_TRUE(enabled(shown)) << "no print button enabled";
    }
    const std::vector<std::string> pictures = OrvaneTest::FileNames(Captures().string());
    const std::string log = LogText(LogFolder());
    const std::vector<std::string> left = Left();
    Fill(work.spareBytes);

    if (work.kind == FullFolderWork::SeriesForTheReview) {
        ViewerTest::ReviewFromTheSlicingDialog(frame, lit.geometry.SizerRect(), dialog);
    } else if (work.kind == FullFolderWork::SeriesPrinted) {
        // "Print", the middle one of the three buttons centred under the dialog.
        ClickAt(dialog.GetPosition() + wxPoint(dialog.width / 2 + 3, dialog.height - 20));
    } else {
        ClickAt(frame, print);
    }
    // The series is told by the warning of what was not stored, the print by the viewer's box captioned
    // "Print" (the print application's dialog has the same title, and comes from another program).
    const bool series = work.kind != FullFolderWork::ReviewPrinted;
    const std::string title = series ? "^Warning$" : "^Print$";
    wxRect told;
    for (int i = 0; i < 600 && told.IsEmpty(); ++i) {
        const OrvaneTest::ToolResult found = OrvaneTest::RunTool(
            {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(m_Child), "--name", title});
        if (found.Succeeded() && !found.output.empty())
            OrvaneTest::FindShownWindow(title, told);
        if (told.IsEmpty())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const std::string shotName = std::string("full-temporary-told-") + std::to_string(GetParam());
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), shotName);
    ASSERT_FALSE(told.IsEmpty()) << "nothing tells the work that could not be done";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(told), shotName + "-box");
    const std::string after = LogText(LogFolder()).substr(log.size());
    const std::string heading =
        series ? "The series of slices was not stored." : "The print was not started: its files could not be written.";
    EXPECT_NE(after.find(heading), std::string::npos) << after;
    // The folder, under the temporary folder, and the system's reason.
    EXPECT_NE(after.find(m_Temporary + "/"), std::string::npos) << after;
    EXPECT_NE(after.find(": " + m_Small->FullWords()), std::string::npos) << after;
    EXPECT_EQ(after.find("wxExecute call:"), std::string::npos) << "the print application was started: " << after;
    // Its OK button fills its bottom row.
    EXPECT_TRUE(ViewerTest::ClickUntilGone(title, told, wxPoint(told.width / 2, told.height - 15)));

    EXPECT_EQ(Left(), left) << "left in the temporary folder";
    EXPECT_TRUE(PrintFolders().empty()) << "a print folder left in the temporary folder";
    EXPECT_EQ(OrvaneTest::FileNames(Captures().string()), pictures) << "pictures stored";
    if (series) {
        // The dialog stays for the clinician to try again or leave.
        wxRect still;
        EXPECT_TRUE(OrvaneTest::FindShownWindow("^Slicing Tool$", still)) << "the slicing dialog closed";
        // Its Cancel, the first of the three buttons centred under it.
        EXPECT_TRUE(ViewerTest::ClickUntilGone("^Slicing Tool$", dialog, wxPoint(dialog.width / 2 - 63, dialog.height - 20)))
            << "the slicing dialog stays after Cancel";
    }
    int status = 0;
    ASSERT_FALSE(ViewerTest::Ended(m_Child, status)) << "the program ended, status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
}

INSTANTIATE_TEST_SUITE_P(Work, FullTemporaryFolder, ::testing::Range(0, 3));

// The 4 Views tab's print (the views printed inside the viewer, through the toolkit's print dialog) into
// a file while the temporary folder, where the toolkit spools the pages, has no room left: the print is
// told in the box captioned "Print" with that folder and the system's reason, and the file chosen is left
// as it was: a file of that name byte for byte (the dialog's "Replace" answered), none where there was
// none. The box had said "The pages could not be printed." alone, and the toolkit had written what it
// had over the file: an empty "output.pdf", over the user's own too.
TEST_P(FullTemporaryFolderPrintIntoAFile, ATabsPrintIsToldWithTheFolderAndTheReasonAndLeavesTheChosenFileAsItWas) {
    const bool existing = GetParam();
    const std::string printed = File("printed");
    std::filesystem::create_directories(printed);
    const std::string pdf = printed + "/output.pdf";
    const std::string before = "%PDF-1.4\n% the views printed yesterday\n%%EOF\n";
    if (existing)
        OrvaneTest::WriteFile(pdf, before);
    const std::string shotName = std::string("full-temporary-tab-print-") + (existing ? "over-a-file" : "new-file");
    const LitPhantom lit = [&] {
        const OrvaneTest::ScopedVariable temporary("TMPDIR", m_Temporary.c_str());
        const ViewerTest::WorkingFolder in(printed);
        return StartOnTheLitPhantom(shotName + "-start");
    }();
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxPoint side(lit.geometry.SizerRect().x, lit.geometry.SizerRect().y + 35);
    const std::vector<int> panels = ViewerTest::PanelTops(ViewerTest::Settled(lit.frame), side);
    ASSERT_GE(panels.size(), 3u) << "the side bar shows " << panels.size() << " panels";
    const std::string log = LogText(LogFolder());
    const std::vector<std::string> left = Left();
    Fill(0);

    // Export > Print, the second of the Export panel's first row, then the toolkit's print dialog: its file
    // printer, the only printer there is, chosen by the first Down, and Return; over a file of that name,
    // the dialog's question whether to replace it answered by its "Replace", the default.
    ClickAt(lit.frame, wxPoint(side.x + 105, panels[2] + 46));
    std::string dialog;
    for (int i = 0; i < 600 && dialog.empty(); ++i) {
        const std::string found = OrvaneTest::ToolOutput({"xdotool", "search", "--onlyvisible", "--name", "^Print$"});
        dialog = found.substr(0, found.find('\n'));
        if (dialog.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(dialog.empty()) << "no print dialog";
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1600, 1200)), shotName + "-dialog");
    // The program's windows that show, by their ids.
    const auto windows = [this] {
        const std::string found = OrvaneTest::ToolOutput(
            {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(m_Child), "--class", "."});
        std::set<std::string> ids;
        std::istringstream lines(found);
        for (std::string id; std::getline(lines, id);)
            ids.insert(id);
        return ids;
    };
    const std::set<std::string> shown = windows();
    ViewerTest::XDoTool({"windowfocus", "--sync", dialog});
    ViewerTest::XDoTool({"key", "Down"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ViewerTest::XDoTool({"key", "Return"});
    if (existing) {
        // The question comes as a window of its own over the dialog.
        std::string question;
        for (int i = 0; i < 300 && question.empty(); ++i) {
            for (const std::string& id : windows())
                if (shown.count(id) == 0)
                    question = id;
            if (question.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_FALSE(question.empty()) << "no question whether to replace the file";
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1600, 1200)), shotName + "-replace");
        ViewerTest::XDoTool({"windowfocus", "--sync", question});
        ViewerTest::XDoTool({"key", "Return"});
    }
    const std::string failed = LogOnceItHolds("The print job failed");
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1600, 1200)), shotName + "-told");
    const std::string after = failed.substr(std::min(failed.size(), log.size()));
    ASSERT_NE(after.find("The print job failed"), std::string::npos) << "the print was not told as failed: " << after;
    // The folder with no room and the system's reason.
    EXPECT_NE(after.find(m_Temporary + ": " + m_Small->FullWords()), std::string::npos) << after;
    if (existing) {
        EXPECT_NE(after.find(pdf + " is left as it was."), std::string::npos) << after;
    }
    wxRect told;
    for (int i = 0; i < 600 && told.IsEmpty(); ++i)
        if (!OrvaneTest::FindShownWindow("^Print$", told))
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_FALSE(told.IsEmpty()) << "no box tells the print that failed";
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(told), shotName + "-box");
    EXPECT_TRUE(ViewerTest::ClickUntilGone("^Print$", told, wxPoint(told.width / 2, told.height - 15)));

    if (existing) {
        EXPECT_TRUE(OrvaneTest::ReadFile(pdf) == before)
            << "the chosen file holds " << OrvaneTest::ReadFile(pdf).size() << " bytes";
    } else {
        EXPECT_FALSE(std::filesystem::exists(pdf)) << "a file of " << OrvaneTest::ReadFile(pdf).size() << " bytes left";
    }
    // Nothing else in the file's folder, hidden or not, nor in the temporary folder.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(printed))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, existing ? std::vector<std::string>{"output.pdf"} : std::vector<std::string>{});
    EXPECT_EQ(Left(), left) << "left in the temporary folder";
    int status = 0;
    ASSERT_FALSE(ViewerTest::Ended(m_Child, status)) << "the program ended, status " << status;
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
}

INSTANTIATE_TEST_SUITE_P(ChosenFile, FullTemporaryFolderPrintIntoAFile, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OverAFileOfThatName" : "NewFile";
                         });
