// The real program on the test's own X server where its work meets a failure: a volume named on the
// command line that cannot be read is told with the file and what is wrong with it, and the program ends
// with a failure status.
#include "ExternalTool.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "SpawnChild.h"
#include "ViewerTestSupport.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

using OrvaneTest::PumpEvents;

namespace {

bool Ended(pid_t child, int& status) {
    return ::waitpid(child, &status, WNOHANG) == child;
}

class ProgramFailure : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        if (!OrvaneTest::HaveTool("xdotool"))
            GTEST_SKIP() << "xdotool is not installed";
        ViewerInstallation::SetUp();
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        OfferReformat(false);
    }
    void TearDown() override {
        ViewerTest::StopProgram(m_Child);
        ViewerInstallation::TearDown();
    }

    // Waits up to a minute for a shown window whose title matches; false when the program ended first
    // (its status then in m_Status) or none showed.
    bool WaitForWindow(const std::string& title, wxRect& window) {
        for (int i = 0; i < 600; ++i) {
            int status = 0;
            if (Ended(m_Child, status)) {
                m_Child = -1;
                m_Status = status;
                return false;
            }
            if (OrvaneTest::FindShownWindow(title, window))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    void Click(const wxPoint& screen) { ViewerTest::ClickOnScreen(screen.x, screen.y); }

    // The exit status of the program once it ended; -1 when it still runs after half a minute.
    int WaitForEnd() {
        int status = 0;
        if (m_Child > 0 && !ViewerTest::WaitForProgramEnd(m_Child, status, 30))
            return -1;
        if (m_Child <= 0)
            return m_Status;
        m_Child = -1;
        return status;
    }

    pid_t m_Child = -1;
    int m_Status = 0;
};

// Red pixels of the patient dialog's warning text.
int RedPixels(const wxImage& shot, const wxRect& area) {
    int red = 0;
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
            red += shot.GetRed(x, y) > 200 && shot.GetGreen(x, y) < 60 && shot.GetBlue(x, y) < 60;
    return red;
}

TEST_F(ProgramFailure, ASeriesWithASliceCutShortIsToldByItsFileAndWhatIsWrongAndTheProgramEndsWithAFailureStatus) {
    const std::string first = WritePhantom(File("patient"), 32, 32, 8);
    ASSERT_FALSE(first.empty());
    const std::string cut = File("patient") + "/ct5.dcm";
    const std::string bytes = OrvaneTest::ReadFile(cut);
    OrvaneTest::WriteFile(cut, bytes.substr(0, bytes.size() - bytes.size() / 4));
    m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", first}, -1, -1);
    ASSERT_GT(m_Child, 0);

    // The patient dialog that loads the series stays with its warning in red and its OK button.
    wxRect dialog;
    ASSERT_TRUE(WaitForWindow("^Patient$", dialog)) << "no patient dialog; the program ended with status " << m_Status;
    wxImage shot;
    for (int i = 0; i < 150 && RedPixels(shot = OrvaneTest::GrabScreen(dialog), wxRect(dialog.GetSize())) <= 100; ++i)
        PumpEvents(200);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), "program-slice-cut-short");
    EXPECT_GT(RedPixels(shot, wxRect(dialog.GetSize())), 100) << "the patient dialog shows no warning";
    // The warning the clinician reads (logged as shown) names the file cut short and what it lacks.
    const std::string log = LogText(LogFolder());
    EXPECT_NE(log.find("Can't load the volume.\nThe pixel data of " + cut + " are cut short: frame 0 lacks"),
              std::string::npos)
        << log;

    Click(dialog.GetPosition() + wxPoint(dialog.width / 2, dialog.height - 27));
    const int status = WaitForEnd();
    ASSERT_NE(status, -1) << "the program still runs after its warning's OK";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_NE(WEXITSTATUS(status), 0) << "a volume that could not be opened ends the program as a success";
}

} // namespace
