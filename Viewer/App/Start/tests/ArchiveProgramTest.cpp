// The real program opening a volume from the practice's archive server (the loopback stand-in with its
// small archive), on the test's own X server: the volume's slices are the files the archive names, the
// analysis made at the close goes back to the archive.
#include "Windows/FrameGeometry.h"

#include "ExportTestSupport.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "ScopedVariable.h"
#include "SpawnChild.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include "TarvosServer/FakeArchive.h"
#include "TarvosServer/LoopbackServer.h"
#include "TarvosServer/ScriptedReply.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <cstdio>
#include <map>
#include <memory>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>


using OrvaneTest::PumpEvents;
using VantelGUIFramework::Basics::FrameGeometry;
using ViewerTest::ClickAt;

namespace {

bool Ended(pid_t child, int& status) {
    return ::waitpid(child, &status, WNOHANG) == child;
}

// A volume document as the archive keeps it: its description and the paths of its slices.
std::string VolumeDocument(const std::vector<std::string>& slices) {
    std::string text = "<vantel type=\"request\" version=\"1.0\"><volume>"
                       "<parameter key=\"name\" value=\"Jaw\"/>"
                       "<parameter key=\"sop_class_uid\" value=\"1.2.840.10008.5.1.4.1.1.2\"/>"
                       "</volume><slices_path_list>";
    for (const std::string& slice : slices)
        text += "<parameter key=\"slice_path\" value=\"" + slice + "\"/>";
    return text + "</slices_path_list></vantel>";
}

class ArchiveProgram : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        ViewerInstallation::SetUp();
        std::filesystem::create_directories(ConfigRoot() + "/Tarvos");
        OrvaneTest::WriteFile(ConfigRoot() + "/Tarvos/keldon.config.xml",
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vantel>\n  <local>\n"
                              "    <property key=\"httpPort\" value=\"" +
                                  std::to_string(m_Server.Port()) + "\"/>\n  </local>\n</vantel>\n");
        const std::string first = WritePhantom(File("archive"), 32, 32, 8);
        ASSERT_FALSE(first.empty());
        std::vector<std::string> slices;
        for (int i = 1; i <= 8; ++i)
            slices.push_back(File("archive") + "/ct" + std::to_string(i) + ".dcm");
        m_Patient = m_Archive.AddPatient();
        m_Study = m_Archive.AddStudy(m_Patient);
        m_Volume = m_Archive.AddVolume(m_Study, VolumeDocument(slices));
    }
    void TearDown() override {
        ViewerTest::StopProgram(m_Child);
        ViewerInstallation::TearDown();
    }

    void Start(const std::string& reference) {
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        OfferReformat(false);
        m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", "-p", reference}, -1, -1);
        ASSERT_GT(m_Child, 0);
    }

    // Waits for the frame, once no patient dialog shows; an empty rectangle when the program ended or
    // no frame showed within a minute.
    wxRect WaitForFrame() {
        wxRect frame;
        int looks = 0;
        for (int i = 0; i < 600; ++i) {
            int status = 0;
            if (Ended(m_Child, status)) {
                m_Child = -1;
                m_Status = status;
                return wxRect();
            }
            wxRect dialog;
            if (OrvaneTest::FindShownWindow("^Patient$", dialog))
                looks = 0;
            else if (OrvaneTest::FindShownWindow("^Tessaly$", frame) && ++looks >= 20) {
                PumpEvents(500);
                return frame;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return wxRect();
    }

    // Waits half a minute at most for the start's own warning box (true) or the patient dialog that
    // loads the volume with its warning (false); `window` empty when neither showed.
    static bool WaitForWarning(wxRect& window) {
        bool box = false;
        for (int i = 0; i < 300 && !box && !OrvaneTest::FindShownWindow("^Patient$", window); ++i) {
            box = OrvaneTest::FindShownWindow("^Warning$", window);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return box;
    }

    // Starts the program on the archived volume and waits for its frame and for the phantom's head in
    // the axial view (its picture in `shot`); an empty rectangle when no frame showed.
    wxRect StartAndWaitForTheHead(wxImage& shot);

    // The archived volume shown whole, a length drawn across the head in its axial view; the start's waits
    // for the server bounded to 5 s when asked. An empty frame, with a failure, when something did not come.
    struct Measured {
        ViewerTest::ShownVolume lit;
        ViewerTest::LengthAcross length;
    };
    Measured StartAndMeasureTheHead(bool shortWaits, const std::string& shotName);

    // Clicks the frame's close button; the exit status (-1 when it did not end within half a minute).
    int Close(const wxRect& frame) {
        ClickAt(ViewerTest::CloseButtonOnScreen(frame));
        int status = 0;
        if (!ViewerTest::WaitForProgramEnd(m_Child, status, 30))
            return -1;
        m_Child = -1;
        return status;
    }

    std::string CallLog() const {
        std::string text;
        for (const std::string& call : m_Archive.CallLog())
            text += call + " ";
        return text;
    }

    Platform::TarvosServer::LoopbackServer m_Server;
    Platform::TarvosServer::FakeArchive m_Archive{m_Server};
    std::string m_Patient;
    std::string m_Study;
    std::string m_Volume;
    pid_t m_Child = -1;
    int m_Status = 0;
};

// Grey pixels of the phantom's head in the axial view's part of the frame (the upper left views' quarter,
// right of the side bar): none while the views are empty.
int HeadPixels(const wxImage& shot) {
    int grey = 0;
    for (int y = 100; y < std::min(500, shot.GetHeight()); ++y)
        for (int x = 220; x < std::min(740, shot.GetWidth()); ++x) {
            const int r = shot.GetRed(x, y);
            if (r == shot.GetGreen(x, y) && r == shot.GetBlue(x, y) && r > 40 && r < 200)
                ++grey;
        }
    return grey;
}

wxRect ArchiveProgram::StartAndWaitForTheHead(wxImage& shot) {
    Start(m_Volume);
    const wxRect frame = WaitForFrame();
    if (frame.IsEmpty())
        return frame;
    for (int i = 0; i < 100 && HeadPixels(shot = OrvaneTest::GrabScreen(frame)) < 500; ++i)
        PumpEvents(200);
    return frame;
}

ArchiveProgram::Measured ArchiveProgram::StartAndMeasureTheHead(bool shortWaits, const std::string& shotName) {
    Measured start;
    wxImage first;
    wxRect frame;
    {
        const OrvaneTest::ScopedVariable wait("ORVANE_ARCHIVE_SERVER_WAIT", shortWaits ? "5" : nullptr);
        frame = StartAndWaitForTheHead(first);
    }
    if (frame.IsEmpty()) {
        ADD_FAILURE() << "no frame; the program ended with status " << m_Status;
        return start;
    }
    ViewerTest::ShownVolume lit = ViewerTest::ShowTheVolume(frame, shotName);
    if (lit.frame.IsEmpty())
        return start;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    const wxRect axial = ViewerTest::ViewAreas::View(lit.areas.Quarter(0, 0));
    const wxRect head = ViewerTest::ShownSlice(lit.shot.GetSubImage(axial)).box;
    if (head.IsEmpty()) {
        ADD_FAILURE() << "no head in the axial view";
        return start;
    }
    start.length = ViewerTest::MeasureAcrossTheHead(frame, side, axial, head);
    const auto measured = [&start](const wxImage& shot) { return start.length.DrawnIn(shot); };
    if (!measured(ViewerTest::WaitForPicture(frame, measured))) {
        ADD_FAILURE() << "no measure drawn";
        return start;
    }
    start.lit = lit;
    return start;
}

TEST_F(ArchiveProgram, ShowsTheArchivedVolumeStoresItsAnalysisBackAndReusesItWhenOpenedAgain) {
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn == 0 ? "first opening" : "opened again");
        wxImage shot;
        const wxRect frame = StartAndWaitForTheHead(shot);
        ASSERT_FALSE(frame.IsEmpty()) << "no frame; the program ended with status " << m_Status;
        OrvaneTest::SaveScreenshot(shot, turn == 0 ? "archive-opened" : "archive-opened-again");
        EXPECT_GE(HeadPixels(shot), 500) << "the axial view does not show the archived phantom";
        const int status = Close(frame);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    // One analysis, made at the first opening, current, written back at the first close with the views'
    // state and opened again; closed again with nothing changed, it is not written a second time.
    EXPECT_EQ(m_Archive.Calls("createAnalysis3D"), 1) << CallLog();
    EXPECT_EQ(m_Archive.Calls("setAnalysis3DInfo"), 1) << CallLog();
    const std::vector<std::string> children = m_Archive.Children(m_Volume);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(m_Archive.KindOf(children.front()), "Analysis3D");
    const std::string analysis = m_Archive.Value(children.front(), "analysis3d", "analysis3D_xml");
    ASSERT_FALSE(analysis.empty());
    OrvaneTest::WriteFile(File("analysis.xml"), analysis);
    if (OrvaneTest::HaveTool("xmllint"))
        EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", File("analysis.xml")}).Succeeded())
            << "a malformed analysis";
    else
        std::printf("xmllint is not installed: the stored analysis is not checked by it\n");
}

// A server that takes the connection and never answers: the viewer shows at once that it is fetching the
// volume from that server, and the clinician's Cancel ends the fetch, and with it the start, before the
// receive time-out of a minute; nothing more goes to the server, no volume or analysis is made.
TEST_F(ArchiveProgram, AServerThatNeverAnswersIsShownFetchingAndCancelEndsTheFetchCreatingNothing) {
    m_Server.Script(Platform::TarvosServer::ScriptedReply::Silence());
    const std::vector<std::string> files = OrvaneTest::FileNames(File("archive"));
    Start(m_Volume);
    ASSERT_TRUE(m_Server.WaitForRequests(1, std::chrono::seconds(60))) << "no request reached the server";
    const wxRect dialog = ViewerTest::WaitForWindow("^Archive server$");
    ASSERT_FALSE(dialog.IsEmpty()) << "nothing shows the fetch";
    EXPECT_EQ(m_Server.Requests().size(), 1u);
    // Its white text, once drawn.
    const auto whiteText = [&dialog](const wxImage& shot) { return ViewerTest::WhitePixels(shot, dialog); };
    wxImage shot;
    for (int i = 0; i < 100 && whiteText(shot = OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024))) <= 200; ++i)
        PumpEvents(100);
    OrvaneTest::SaveScreenshot(shot, "archive-silent-fetch");
    EXPECT_GT(whiteText(shot), 200) << "the dialog shows no text";
    // Shown, by the program's own clock, within a second of the request.
    const std::string log = LogText(LogFolder());
    const std::string shown = "Waiting for the archive server localhost:" + std::to_string(m_Server.Port()) +
                              " (urn:getInstanceInfo): shown after ";
    const std::string::size_type at = log.find(shown);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_LT(std::atoi(log.c_str() + at + shown.size()), 1000) << log.substr(at, 120);

    // Cancel, the one button at the bottom.
    ClickAt(dialog, wxPoint(dialog.width / 2, dialog.height - 16));
    int status = 0;
    ASSERT_TRUE(ViewerTest::WaitForProgramEnd(m_Child, status, 30)) << "Cancel did not end the fetch";
    m_Child = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_NE(WEXITSTATUS(status), 0) << "a start that opened nothing ends as a success";
    EXPECT_EQ(m_Server.Requests().size(), 1u) << "requests went out after the cancel: " << CallLog();
    EXPECT_EQ(m_Archive.Calls("createVolume"), 0) << CallLog();
    EXPECT_EQ(m_Archive.Calls("createAnalysis3D"), 0) << CallLog();
    EXPECT_TRUE(m_Archive.Children(m_Volume).empty());
    EXPECT_EQ(OrvaneTest::FileNames(File("archive")), files) << "files made beside the volume's slices";
}

// No archive server at the port its configuration gives: the start's warning keeps "Invalid input data,
// aborting." and says under it which server and why ("Connection refused"), the log holds the same, and
// the warning's OK ends the program with status 1, the log's record of the run's end written. Both had
// held no reason at all, and the log no end of the run.
TEST_F(ArchiveProgram, AServerThatCannotBeReachedIsToldByItsNameAndTheReason) {
    int gonePort = 0;
    {
        const Platform::TarvosServer::LoopbackServer gone;
        gonePort = gone.Port();
    }
    OrvaneTest::WriteFile(ConfigRoot() + "/Tarvos/keldon.config.xml",
                          "<vantel><local><property key=\"httpPort\" value=\"" + std::to_string(gonePort) +
                              "\"/></local></vantel>\n");
    Start(m_Volume);
    const wxRect box = ViewerTest::WaitForWindow("^Warning$");
    ASSERT_FALSE(box.IsEmpty()) << "no warning within half a minute";
    const std::string told = "Invalid input data, aborting.\nArchive server localhost:" + std::to_string(gonePort) +
                             ": Connection refused";
    std::string log;
    for (int i = 0; i < 50 && (log = LogText(LogFolder())).find(told) == std::string::npos; ++i)
        PumpEvents(100);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), "archive-unreachable");
    EXPECT_NE(log.find(told), std::string::npos) << log;
    EXPECT_NE(log.find("isAnalysis3D error : Archive server localhost:" + std::to_string(gonePort) +
                       ": Connection refused"),
              std::string::npos)
        << log;
    // Its OK button fills its bottom row.
    ClickAt(box, wxPoint(box.width / 2, box.height - 18));
    int status = 0;
    ASSERT_TRUE(ViewerTest::WaitForProgramEnd(m_Child, status, 30)) << "the program still runs after the OK";
    m_Child = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(m_Server.Requests().empty());
    // The run that ended at its warning is closed in the log as every run is.
    EXPECT_NE(LogText(LogFolder()).find("Exiting application"), std::string::npos) << LogText(LogFolder());
}

// An archive that cannot give the volume: the program says so in a warning and the clinician's OK ends
// or leaves it without a crash; the archive and the volume's files keep what they held.
struct ArchiveFailure {
    const char* name;
    std::function<void(ArchiveProgram&)> arrange;
};

class ArchiveProgramFailure : public ArchiveProgram, public ::testing::WithParamInterface<int> {
public:
    void StopAnswering() { m_Archive.StopAnswering(0); }
    void Refuse(const std::string& operation) { m_Archive.Refuse(operation, 401, "Access refused"); }
    void Overwrite(const std::string& bytes) { OrvaneTest::WriteFile(Slice(), bytes); }
    std::string Slice() const { return File("archive") + "/ct5.dcm"; }
    std::string SliceBytes() const { return OrvaneTest::ReadFile(Slice()); }
};

const ArchiveFailure Failures[] = {
    {"server down", [](ArchiveProgram& test) { static_cast<ArchiveProgramFailure&>(test).StopAnswering(); }},
    {"refused instance", [](ArchiveProgram& test) { static_cast<ArchiveProgramFailure&>(test).Refuse("getInstanceInfo"); }},
    {"refused volume", [](ArchiveProgram& test) { static_cast<ArchiveProgramFailure&>(test).Refuse("getVolumeInfo"); }},
    {"truncated slice",
     [](ArchiveProgram& test) {
         auto& failure = static_cast<ArchiveProgramFailure&>(test);
         const std::string bytes = failure.SliceBytes();
         failure.Overwrite(bytes.substr(0, bytes.size() / 2));
     }},
    {"not a DICOM file", [](ArchiveProgram& test) { static_cast<ArchiveProgramFailure&>(test).Overwrite("not DICOM"); }},
};

TEST_P(ArchiveProgramFailure, SaysTheVolumeCannotBeOpenedWithoutCrashingOrStoringAnything) {
    const ArchiveFailure& failure = Failures[GetParam()];
    SCOPED_TRACE(failure.name);
    failure.arrange(*this);
    const std::string slice = SliceBytes();
    Start(m_Volume);
    // Before the frame the program's own warning box; a volume that does not read is told by the
    // patient dialog that loads it, which stays with its warning and OK button.
    wxRect warning;
    const bool box = WaitForWarning(warning);
    ASSERT_FALSE(warning.IsEmpty()) << "no warning within half a minute";
    PumpEvents(3000);
    const wxImage shot = OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024));
    OrvaneTest::SaveScreenshot(shot, std::string("archive-failure-") + std::to_string(GetParam()));
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended under its warning, status " << status;
    if (box) {
        // Its OK button fills its bottom row.
        ClickAt(warning, wxPoint(warning.width / 2, warning.height - 18));
    } else {
        // The warning text in red in the middle of the dialog, its OK button at the bottom.
        EXPECT_GT(ViewerTest::WarningRedPixels(shot, warning), 100) << "the patient dialog shows no warning";
        ClickAt(warning, wxPoint(warning.width / 2, warning.height - 27));
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    if (Ended(m_Child, status)) {
        m_Child = -1;
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    } else {
        EXPECT_FALSE(OrvaneTest::FindShownWindow(box ? "^Warning$" : "^Patient$", warning)) << "the warning stays";
    }
    EXPECT_EQ(m_Archive.Calls("createAnalysis3D"), 0) << CallLog();
    EXPECT_EQ(m_Archive.Calls("setAnalysis3DInfo"), 0) << CallLog();
    EXPECT_EQ(m_Archive.Children(m_Volume).size(), 0u);
    EXPECT_EQ(SliceBytes(), slice) << "the volume's file was changed";
}

INSTANTIATE_TEST_SUITE_P(Archive, ArchiveProgramFailure, ::testing::Range(0, 5));

// The archive server gone when the viewer closes: the analysis cannot be stored and the clinician is told
// why before the window goes, in the suite's dialog with the server's answer. Cancel keeps the program
// open with nothing lost; then either the server is back and "Try again" stores the analysis, or "Close
// without storing" ends the program with a failure status and the server's analysis as it was.
class ArchiveProgramClose : public ArchiveProgram, public ::testing::WithParamInterface<bool> {
protected:
    // Waits up to half a minute for the dialog; its place on the screen, empty when none showed.
    wxRect WaitForUnstoredWorkDialog() { return ViewerTest::WaitForWindow("^Unable to save analysis$"); }
    // The dialog's buttons share its bottom row in thirds: 0 "Try again", 1 "Close without storing",
    // 2 "Cancel"; the middle of one from the dialog's top left corner.
    static wxPoint Button(const wxRect& dialog, int index) {
        return wxPoint(dialog.width * (2 * index + 1) / 6, dialog.height - 16);
    }
    void ClickButton(const wxRect& dialog, int index) { ClickAt(dialog, Button(dialog, index)); }
};

TEST_P(ArchiveProgramClose, AnAnalysisTheServerCannotTakeAtTheCloseIsToldAndKeptUntilTheClinicianChooses) {
    const bool tryAgain = GetParam();
    wxImage shot;
    const wxRect frame = StartAndWaitForTheHead(shot);
    ASSERT_FALSE(frame.IsEmpty()) << "no frame; the program ended with status " << m_Status;
    ASSERT_GE(HeadPixels(shot), 500) << "the axial view does not show the archived phantom";
    const std::vector<std::string> analyses = m_Archive.Children(m_Volume);
    ASSERT_EQ(analyses.size(), 1u);
    const std::string analysis = analyses.front();
    const std::string before = m_Archive.Value(analysis, "analysis3d", "analysis3D_xml");
    ASSERT_FALSE(before.empty());
    const int storesBefore = m_Archive.Calls("setAnalysis3DInfo");

    m_Archive.StopAnswering(0);
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn == 0 ? "the first close, cancelled" : "the close again");
        ClickAt(ViewerTest::CloseButtonOnScreen(frame));
        const wxRect dialog = WaitForUnstoredWorkDialog();
        ASSERT_FALSE(dialog.IsEmpty()) << "no word of the analysis that could not be stored";
        const wxRect whole(dialog.GetSize());
        wxImage asked;
        for (int i = 0; i < 100 && ViewerTest::WarningRedPixels(asked = OrvaneTest::GrabScreen(dialog), whole) <= 100;
             ++i)
            PumpEvents(100);
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame), turn == 0 ? "archive-close-unstored"
                                                                            : "archive-close-unstored-again");
        EXPECT_GT(ViewerTest::WarningRedPixels(asked, whole), 100) << "the dialog shows no answer of the server";
        int status = 0;
        ASSERT_FALSE(Ended(m_Child, status)) << "the program ended under its question, status " << status;
        if (turn == 1)
            break;
        // Cancel: the question goes, the program stays with its frame.
        EXPECT_TRUE(ViewerTest::ClickUntilGone("^Unable to save analysis$", dialog, Button(dialog, 2)))
            << "Cancel leaves the question";
        wxRect still;
        ASSERT_FALSE(Ended(m_Child, status)) << "Cancel ended the program, status " << status;
        EXPECT_TRUE(OrvaneTest::FindShownWindow("^Tessaly$", still)) << "Cancel hid the frame";
    }
    // The server's answer, as the dialog told it, in the log.
    const std::string server = "Archive server localhost:" + std::to_string(m_Server.Port()) + ": ";
    EXPECT_NE(LogText(LogFolder()).find("Unable to save analysis " + analysis + ": " + server +
                                        "End of file or no input: message transfer interrupted or timed out"),
              std::string::npos)
        << LogText(LogFolder());

    const wxRect dialog = WaitForUnstoredWorkDialog();
    ASSERT_FALSE(dialog.IsEmpty());
    if (tryAgain) {
        m_Archive.ResumeAnswering();
        ClickButton(dialog, 0);
    } else {
        ClickButton(dialog, 1);
    }
    int status = 0;
    ASSERT_TRUE(ViewerTest::WaitForProgramEnd(m_Child, status, 30)) << "the program still runs after the choice";
    m_Child = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    const std::string after = m_Archive.Value(analysis, "analysis3d", "analysis3D_xml");
    if (tryAgain) {
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(m_Archive.Calls("setAnalysis3DInfo"), storesBefore + 1) << CallLog();
        EXPECT_NE(after, before) << "the tabs' state did not reach the server";
        OrvaneTest::WriteFile(File("analysis.xml"), after);
        if (OrvaneTest::HaveTool("xmllint"))
            EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", File("analysis.xml")}).Succeeded())
                << "a malformed analysis";
        else
            std::printf("xmllint is not installed: the stored analysis is not checked by it\n");
    } else {
        EXPECT_NE(WEXITSTATUS(status), 0) << "work lost at the close ends the program as a success";
        EXPECT_EQ(after, before) << "the server's analysis changed";
    }
    EXPECT_EQ(m_Archive.Children(m_Volume).size(), 1u) << "an analysis made or lost at the close";
}

INSTANTIATE_TEST_SUITE_P(Archive, ArchiveProgramClose, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "TryAgainOnceTheServerIsBack" : "CloseWithoutStoring";
                         });

// A measure drawn, then the server stores the analysis at the close but its answer never comes: the
// viewer tells the store that failed, and "Try again" finds on the server the analysis this viewer sent,
// its own store, and ends with status 0 without a question. It had asked "Analysis changed in another
// viewer", told that another viewer on another workstation or of another user had stored it.
TEST_F(ArchiveProgram, AStoreOfItsOwnThatTheServerAnsweredTooLateIsNoOtherViewers) {
    const Measured started = StartAndMeasureTheHead(false, "archive-own-store-opened");
    const wxRect& frame = started.lit.frame;
    ASSERT_FALSE(frame.IsEmpty());
    const std::vector<std::string> analyses = m_Archive.Children(m_Volume);
    ASSERT_EQ(analyses.size(), 1u);
    const std::string before = m_Archive.Value(analyses.front(), "analysis3d", "analysis3D_xml");
    m_Archive.CarryOutUnanswered("setAnalysis3DInfo");

    ClickAt(ViewerTest::CloseButtonOnScreen(frame));
    const wxRect dialog = ViewerTest::WaitForWindow("^Unable to save analysis$", 60);
    ASSERT_FALSE(dialog.IsEmpty()) << "no word of the store whose answer never came";
    ASSERT_NE(m_Archive.Value(analyses.front(), "analysis3d", "analysis3D_xml"), before)
        << "the server did not take the store";
    // "Try again", the first third of the bottom row.
    EXPECT_TRUE(ViewerTest::ClickUntilGone("^Unable to save analysis$", dialog,
                                           wxPoint(dialog.width / 6, dialog.height - 16)));
    int status = 0;
    wxRect asked;
    for (int i = 0; i < 300 && !Ended(m_Child, status); ++i) {
        if (OrvaneTest::FindShownWindow("^Analysis changed in another viewer$", asked))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!asked.IsEmpty()) {
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)),
                                   "archive-own-store-asked");
        ADD_FAILURE() << "its own store is asked about as another viewer's";
        ViewerTest::ClickUntilGone("^Analysis changed in another viewer$", asked,
                                   wxPoint(asked.width * 5 / 6, asked.height - 16));
        return;
    }
    m_Child = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(LogText(LogFolder()).find("Asked: "), std::string::npos) << LogText(LogFolder());
    EXPECT_EQ(m_Archive.Children(m_Volume).size(), 1u) << "another analysis made";
}

// Counts the times `part` stands in `text`.
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A server that goes silent while the volume is open: the close waits for it once (the wait bounded
// short for the test), saying that the analysis is being stored, and then tells the analysis that could
// not be stored with the server and what met the call; the log's line of the failed fetch carries that
// reason. The close had waited twice, a minute each, both times saying the analysis was being fetched.
TEST_F(ArchiveProgram, ASilentServerAtTheCloseIsWaitedForOnceWhileTheAnalysisIsBeingStored) {
    wxImage shot;
    wxRect frame;
    {
        const OrvaneTest::ScopedVariable wait("ORVANE_ARCHIVE_SERVER_WAIT", "5");
        frame = StartAndWaitForTheHead(shot);
    }
    ASSERT_FALSE(frame.IsEmpty()) << "no frame; the program ended with status " << m_Status;
    ASSERT_GE(HeadPixels(shot), 500) << "the axial view does not show the archived phantom";
    const std::string server = "localhost:" + std::to_string(m_Server.Port());
    const std::string waiting = "Waiting for the archive server " + server + " (";
    const int waitsBefore = Occurrences(LogText(LogFolder()), waiting);
    const std::size_t requestsBefore = m_Server.Requests().size();
    // Silent for the close's requests, a second one included.
    for (int i = 0; i < 2; ++i)
        m_Server.Script(Platform::TarvosServer::ScriptedReply::Silence());

    ClickAt(ViewerTest::CloseButtonOnScreen(frame));
    const wxRect wait = ViewerTest::WaitForWindow("^Archive server$");
    ASSERT_FALSE(wait.IsEmpty()) << "nothing shows the wait at the close";
    // Its white text, once drawn, while the wait lasts.
    wxImage told;
    for (int i = 0; i < 40 && ViewerTest::WhitePixels(told = OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)),
                                                      wait) <= 200;
         ++i)
        PumpEvents(50);
    OrvaneTest::SaveScreenshot(told, "archive-close-silent");
    EXPECT_GT(ViewerTest::WhitePixels(told, wait), 200) << "the wait shows no text";
    wxRect dialog = ViewerTest::WaitForWindow("^Unable to save analysis$", 60);
    ASSERT_FALSE(dialog.IsEmpty()) << "no word of the analysis that could not be stored";
    // The server's answer in red, once drawn where the dialog settled.
    wxImage asked;
    for (int i = 0; i < 100 && ViewerTest::WarningRedPixels(asked = OrvaneTest::GrabScreen(dialog),
                                                            wxRect(dialog.GetSize())) <= 100;
         ++i) {
        PumpEvents(100);
        OrvaneTest::FindShownWindow("^Unable to save analysis$", dialog);
    }
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), "archive-close-silent-unstored");
    EXPECT_GT(ViewerTest::WarningRedPixels(asked, wxRect(dialog.GetSize())), 100)
        << "the dialog shows no answer of the server";
    const std::string log = LogText(LogFolder());
    EXPECT_EQ(Occurrences(log, waiting), waitsBefore + 1) << log;
    EXPECT_EQ(m_Server.Requests().size(), requestsBefore + 1) << "requests after the first that met silence";
    EXPECT_NE(log.find("saying \"Storing the analysis on the archive server " + server + "...\""),
              std::string::npos)
        << log;
    const std::string reason = "Archive server " + server + ": No answer within 5 s";
    EXPECT_NE(log.find("getAnalysis3D error : " + reason), std::string::npos) << log;
    EXPECT_NE(log.find("Unable to save analysis"), std::string::npos) << log;

    // Close without storing, the middle of the dialog's three buttons.
    EXPECT_TRUE(ViewerTest::ClickUntilGone("^Unable to save analysis$", dialog,
                                           wxPoint(dialog.width / 2, dialog.height - 16)));
    int status = 0;
    ASSERT_TRUE(ViewerTest::WaitForProgramEnd(m_Child, status, 30)) << "the program still runs after the choice";
    m_Child = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_NE(WEXITSTATUS(status), 0);
}

// A measure drawn, the server silent at the close: once the clinician has cancelled the question of the
// analysis that could not be stored, the viewer asks the server nothing more and the window takes the
// next input (a tab chosen, a second measure drawn on it) with the measure kept. The cancel had been
// followed at once by two fetches of the volume, each a full wait under "Fetching the volume from the
// archive server", which the views taking the canvas again had asked for.
TEST_F(ArchiveProgram, ACancelAfterASilentServerAtTheCloseAsksTheServerNothingMoreAndGivesTheWindowBack) {
    const Measured start = StartAndMeasureTheHead(true, "archive-cancel-opened");
    const ViewerTest::ShownVolume& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const ViewerTest::LengthAcross& length = start.length;
    const auto measured = [&length](const wxImage& shot) { return length.DrawnIn(shot); };

    // Silent from the close on, for as many requests as come.
    for (int i = 0; i < 4; ++i)
        m_Server.Script(Platform::TarvosServer::ScriptedReply::Silence());
    const std::string server = "localhost:" + std::to_string(m_Server.Port());
    const std::string waiting = "Waiting for the archive server " + server + " (";
    ClickAt(ViewerTest::CloseButtonOnScreen(frame));
    wxRect dialog = ViewerTest::WaitForWindow("^Unable to save analysis$", 60);
    ASSERT_FALSE(dialog.IsEmpty()) << "no word of the analysis that could not be stored";
    // The server's answer in red, once drawn where the dialog settled.
    for (int i = 0; i < 100 && ViewerTest::WarningRedPixels(OrvaneTest::GrabScreen(dialog),
                                                            wxRect(dialog.GetSize())) <= 100;
         ++i) {
        PumpEvents(100);
        OrvaneTest::FindShownWindow("^Unable to save analysis$", dialog);
    }
    const std::size_t requests = m_Server.Requests().size();
    const int waits = Occurrences(LogText(LogFolder()), waiting);
    ASSERT_TRUE(ViewerTest::ClickUntilGone("^Unable to save analysis$", dialog,
                                           wxPoint(dialog.width * 5 / 6, dialog.height - 16)))
        << "Cancel leaves the question";

    // The next input is taken: the Custom Slicing tab, then a measure across its axial view's head.
    ViewerTest::ClickTab(frame, notebook, 2);
    EXPECT_FALSE(OrvaneTest::FindShownWindow("^Archive server$", dialog)) << "a wait shows after the cancel";
    ViewerTest::ClickTab(frame, notebook, 0);
    const wxImage back = ViewerTest::WaitForPicture(frame, measured);
    OrvaneTest::SaveScreenshot(back, "archive-cancel-kept");
    EXPECT_TRUE(measured(back)) << "the measure is gone after the cancel";
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended after the cancel, status " << status;
    const std::string log = LogText(LogFolder());
    EXPECT_EQ(m_Server.Requests().size(), requests) << "requests after the cancel: " << CallLog();
    EXPECT_EQ(Occurrences(log, waiting), waits) << log;
    EXPECT_EQ(log.find("GetTarvosVolumeFileNames"), std::string::npos) << log;
}

// A reference the archive holds that is no volume (a study's): the viewer tells it as it tells the other
// failures of the archive, with the server and its answer, in the window shown and in the log; the log's
// line of the failed request carries the same reason, and the server is asked for the volume once. It
// had read only "Invalid DICOM file : Can't load the volume.", the server's answer in the log alone, and
// then that line first, blaming a file that was never read.
TEST_F(ArchiveProgram, AReferenceOfAStudyIsToldWithTheServerAndItsAnswer) {
    Start(m_Study);
    wxRect shown;
    const bool box = WaitForWarning(shown);
    ASSERT_FALSE(shown.IsEmpty()) << "no warning within half a minute";
    const std::string told = "Archive server localhost:" + std::to_string(m_Server.Port()) + ": No Volume " + m_Study;
    std::string log;
    for (int i = 0; i < 50 && (log = LogText(LogFolder())).find(told) == std::string::npos; ++i)
        PumpEvents(100);
    wxImage shot;
    for (int i = 0; i < 50 && !box && ViewerTest::WarningRedPixels(shot = OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)),
                                                                  shown) <= 100;
         ++i)
        PumpEvents(100);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), "archive-study-reference");
    // The window's text, as the log gives it, is the server's answer alone.
    EXPECT_NE(log.find(box ? "aborting.\n" + told : "PatientDialog: " + told), std::string::npos)
        << "the window's text is not the server's answer: " << log;
    EXPECT_EQ(log.find("Invalid DICOM file"), std::string::npos) << log;
    EXPECT_EQ(m_Archive.Calls("getVolumeInfo"), 1) << CallLog();
    // The failed request's line, with the server's answer.
    const std::string::size_type line = log.find("getVolumeInfo error :");
    ASSERT_NE(line, std::string::npos) << log;
    EXPECT_LT(log.find("No Volume " + m_Study, line), log.find('\n', line)) << log.substr(line, 200);
    if (!box) {
        EXPECT_GT(ViewerTest::WarningRedPixels(shot, shown), 100) << "the patient dialog shows no warning";
    }
    EXPECT_EQ(m_Archive.Calls("createAnalysis3D"), 0) << CallLog();
    EXPECT_TRUE(m_Archive.Children(m_Study).size() <= 1u) << CallLog();
}

// The USB export of an archived volume with a length drawn, the archive failing at one of the export's
// requests: silent (the wait bounded short for the test), refusing, answering HTTP 500, or silent until the
// clinician's Cancel in the wait's dialog; or a slice of the volume cut short on the disk since the open.
// Each silent request is waited for once; the export then tells the failure, first that the export was
// not made, then the server and its answer (a store that failed, its reading back of the analysis stored
// among it, by the close's own question), or the slice by its file and the cause, or, after a Cancel, is
// given up without a word; the key holds what it held, no folder half written on it. With nothing
// failing, the key's analysis holds the length. The export had gone on over every failure, waiting a
// minute at each request, and had told either success (the key without the analyses or without the
// newest length, or a slice of half its bytes; after a store whose reading back failed, without a word
// of it) or "Error while copying data, please retry." before the server and its answer, as a fault of
// the key, and "HTTP 500" without its reason; Cancel had not stopped it; a server's failure and a cut
// slice had been told as the open volume's data that could not be read, never as an export not made.
struct ArchiveExportFailure {
    const char* name;
    // The operation that fails, and how many of its calls from the export's start go before.
    const char* operation;
    int skip;
    // SliceCut: no request fails, a slice of the volume is cut short on the disk after the open.
    enum Kind { Nothing, Silent, Refused, HttpError, SliceCut, Cancelled } kind;
    // Whether the export fails before the folder is chosen (the store, the volume's own request), and
    // whether the store's question tells it.
    bool beforeTheFolder;
    bool asked;
};

using Failing = ArchiveExportFailure;
const ArchiveExportFailure ExportFailures[] = {
    {"nothing fails", "", 0, Failing::Nothing, false, false},
    {"silent at the store's fetch", "getAnalysis3DInfo", 0, Failing::Silent, true, true},
    {"refusing the store's write", "setAnalysis3DInfo", 0, Failing::Refused, true, true},
    {"silent at the volume", "getVolumeInfo", 0, Failing::Silent, true, false},
    {"silent at the copy's volume", "getVolumeInfo", 1, Failing::Silent, false, false},
    {"silent at the default analysis", "listAnalyses3DOfVolume", 0, Failing::Silent, false, false},
    {"refusing the list of analyses", "listAnalyses3DOfVolume", 1, Failing::Refused, false, false},
    {"silent at the copy's analysis", "getAnalysis3DInfo", 2, Failing::Silent, false, false},
    {"refusing the list of cross sections", "listCrossSectionsOfAnalysis3D", 0, Failing::Refused, false, false},
    {"silent at the list of cross sections", "listCrossSectionsOfAnalysis3D", 0, Failing::Silent, false,
     false},
    {"HTTP 500 at the list of cross sections", "listCrossSectionsOfAnalysis3D", 0, Failing::HttpError, false,
     false},
    {"a slice cut short since the open", "", 0, Failing::SliceCut, false, false},
    {"refusing the list of snapshots", "listImagesOfAnalysis3D", 0, Failing::Refused, false, false},
    {"cancelled at the store", "getAnalysis3DInfo", 0, Failing::Cancelled, true, false},
    {"cancelled at the volume", "getVolumeInfo", 0, Failing::Cancelled, true, false},
    {"cancelled at the list of analyses", "listAnalyses3DOfVolume", 1, Failing::Cancelled, false, false},
    {"silent at the store's reading back", "getAnalysis3DInfo", 1, Failing::Silent, true, true},
    {"refusing the store's reading back", "getAnalysis3DInfo", 1, Failing::Refused, true, true},
    {"HTTP 500 at the store's reading back", "getAnalysis3DInfo", 1, Failing::HttpError, true, true},
};

class ArchiveProgramExport : public ArchiveProgram, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ArchiveProgram::SetUp();
        if (IsSkipped())
            return;
        m_Key = File("usb-key");
        m_Drives = std::make_unique<ViewerTest::RemovableDrives>(m_Key);
    }
    void TearDown() override {
        ArchiveProgram::TearDown();
        m_Drives.reset();
    }

    std::string m_Key;
    std::unique_ptr<ViewerTest::RemovableDrives> m_Drives;
};

TEST_P(ArchiveProgramExport, TellsTheServersFailureAtEachRequestOrGivesTheExportUpAtCancelLeavingTheKeyAsItWas) {
    const ArchiveExportFailure& failure = ExportFailures[GetParam()];
    SCOPED_TRACE(failure.name);
    const bool cancelled = failure.kind == ArchiveExportFailure::Cancelled;
    const Measured start = StartAndMeasureTheHead(!cancelled, "archive-export-opened");
    const ViewerTest::ShownVolume& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxPoint side(notebook.x, notebook.y + 35);
    ViewerTest::PointerAway(frame);
    const std::vector<int> panels = ViewerTest::PanelTops(ViewerTest::Settled(frame), side);
    ASSERT_GE(panels.size(), 3u) << "the side bar shows " << panels.size() << " panels";
    // The USB button, the first of the Export panel's second row: an archived volume has no folder of
    // snapshots to open.
    const wxPoint usb = frame.GetPosition() + wxPoint(side.x + 37, panels[2] + 46 + 57);

    const std::string server = "localhost:" + std::to_string(m_Server.Port());
    const std::string waiting = "Waiting for the archive server " + server + " (";
    const int waitsBefore = Occurrences(LogText(LogFolder()), waiting);
    if (failure.kind == ArchiveExportFailure::Refused)
        m_Archive.Refuse(failure.operation, 401, "Access refused", failure.skip);
    else if (failure.kind == ArchiveExportFailure::HttpError)
        m_Archive.AnswerHttpError(failure.operation, 500, failure.skip);
    else if (failure.kind == ArchiveExportFailure::Silent || cancelled)
        m_Archive.FallSilent(failure.operation, failure.skip);
    const std::string slice = File("archive") + "/ct4.dcm";
    if (failure.kind == ArchiveExportFailure::SliceCut)
        std::filesystem::resize_file(slice, std::filesystem::file_size(slice) / 2);
    ClickAt(usb);

    // What the export shows first: a wait, the store's question, the folder dialog, or its end.
    const std::vector<std::string> steps = {"^Archive server$", "^Unable to save analysis$",
                                            "^Select a folder$", "^Information$", "^Error$"};
    const auto next = [&steps](wxRect& shown, int seconds) {
        return ViewerTest::WaitForOneOf(steps, shown, seconds);
    };
    wxRect shown;
    std::string came = next(shown, 60);
    if (came == "^Select a folder$" && !failure.beforeTheFolder) {
        // Its OK button, the last of its bottom row.
        ASSERT_TRUE(ViewerTest::ClickUntilGone("^Select a folder$", shown,
                                               wxPoint(shown.width - 120, shown.height - 25)))
            << "the folder dialog stays after OK";
        came = next(shown, 60);
    }
    std::size_t requestsAtTheCancel = 0;
    if (cancelled) {
        ASSERT_EQ(came, "^Archive server$") << "no wait shows the silent server";
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)),
                                   std::string("archive-export-wait-") + std::to_string(GetParam()));
        requestsAtTheCancel = m_Server.Requests().size();
        // Cancel, the one button at the bottom.
        ASSERT_TRUE(ViewerTest::ClickUntilGone("^Archive server$", shown, wxPoint(shown.width / 2, shown.height - 16)))
            << "Cancel leaves the wait";
        came = next(shown, 5);
        EXPECT_EQ(came, "") << "the export went on after the wait's Cancel";
    } else {
        // A silent request's wait shows until the server's time runs out; then what the export says.
        for (int i = 0; i < 30 && came == "^Archive server$"; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            came = next(shown, 1);
        }
        if (came.empty() || came == "^Archive server$")
            came = next(shown, 10);
        const char* expected = failure.kind == ArchiveExportFailure::Nothing ? "^Information$"
                               : failure.asked                                 ? "^Unable to save analysis$"
                                                                               : "^Error$";
        EXPECT_EQ(came, expected) << "the export's end";
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (!came.empty()) {
            OrvaneTest::FindShownWindow(came, shown);
            OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)),
                                       std::string("archive-export-told-") + std::to_string(GetParam()));
        }
        if (came == "^Unable to save analysis$") {
            EXPECT_GT(ViewerTest::WarningRedPixels(OrvaneTest::GrabScreen(shown), wxRect(shown.GetSize())), 100)
                << "the question shows no answer of the server";
            // "Try again" and "Cancel" share its bottom row: Cancel gives the export up.
            EXPECT_TRUE(ViewerTest::ClickUntilGone(came, shown, wxPoint(shown.width * 3 / 4, shown.height - 16)));
            EXPECT_EQ(next(shown, 5), "") << "the export went on after the question's Cancel";
        } else if (!came.empty()) {
            // Its OK button fills its bottom row.
            EXPECT_TRUE(ViewerTest::ClickUntilGone(came, shown, wxPoint(shown.width / 2, shown.height - 15)));
        }
    }
    const std::string log = LogText(LogFolder());
    if (failure.kind == ArchiveExportFailure::Silent || cancelled)
        EXPECT_EQ(Occurrences(log, waiting), waitsBefore + 1) << "not one wait for the silent request: " << log;
    else
        EXPECT_EQ(Occurrences(log, waiting), waitsBefore) << log;
    const std::string answer =
        failure.kind == ArchiveExportFailure::SliceCut
            ? "The export was not made: a file of the open volume cannot be read.\n\nThe pixel data of " + slice +
                  " are cut short: "
            : "Archive server " + server + ": " +
                  (failure.kind == ArchiveExportFailure::Silent      ? "No answer within 5 s"
                   : failure.kind == ArchiveExportFailure::HttpError ? "HTTP 500 Internal Server Error"
                                                                     : "Access refused");
    if (failure.kind == ArchiveExportFailure::Nothing) {
        const std::map<std::string, std::string> onTheKey =
            ViewerTest::StoredAnalyses(m_Key + "/Data/archive/ct1.dcm");
        ASSERT_EQ(onTheKey.size(), 1u) << "not the one analysis on the key: " << CallLog();
        EXPECT_EQ(ViewerTest::Count(onTheKey.begin()->second, "objecttype=\"e_Measure2D_Segment\""), 1)
            << "the key's analysis lacks the length";
    } else {
        EXPECT_TRUE(OrvaneTest::FileNames(m_Key).empty()) << "the failed export left on the key:\n"
                                                          << OrvaneTest::FolderTree(m_Key);
        if (cancelled) {
            EXPECT_EQ(m_Server.Requests().size(), requestsAtTheCancel) << "requests after the cancel: " << CallLog();
        } else if (failure.asked) {
            EXPECT_NE(log.find("Unable to save analysis"), std::string::npos) << log;
            EXPECT_NE(log.find(answer), std::string::npos) << log;
        } else {
            // The box's text, as the failure's record gives it up to the next record: first that the
            // export was not made, then the server and its answer, the retry last; a slice cut short by
            // its file and the cause.
            const std::string failed = "The USB export failed: ";
            const std::string::size_type at = log.find(failed);
            ASSERT_NE(at, std::string::npos) << log;
            const std::string::size_type end = log.find("\n[", at);
            std::string told =
                log.substr(at + failed.size(), end == std::string::npos ? end : end - at - failed.size());
            told.erase(told.find_last_not_of('\n') + 1);
            if (failure.kind == ArchiveExportFailure::SliceCut) {
                EXPECT_EQ(told.find(answer), 0u) << told;
            } else {
                EXPECT_EQ(told, "The export was not made.\n\n" + answer + "\n\nPlease retry.");
            }
        }
    }
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended, status " << status;
    std::printf("%s: %s\n", failure.name, CallLog().c_str());
}

INSTANTIATE_TEST_SUITE_P(Archive, ArchiveProgramExport,
                         ::testing::Range(0, static_cast<int>(std::size(ExportFailures))));

} // namespace
