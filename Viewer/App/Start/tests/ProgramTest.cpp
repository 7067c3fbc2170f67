// The real program on the test's own X server: started with a configuration root and a phantom, its
// frame shows with the white caption; a click on its close button ends it with status 0, its log
// holding the start and exit records.
#include "Art/ArtProvider.h"
#include "Windows/FrameGeometry.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "SpawnChild.h"
#include "ViewerTestSupport.h"

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include <sys/wait.h>

#include <wx/artprov.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using VantelGUIFramework::Basics::FrameGeometry;

namespace {

// The place on the screen of the first shown window whose name matches, asked of the X server.
bool FindWindow(const std::string& name, wxRect& rect) {
    const std::string id = OrvaneTest::ToolOutput({"xdotool", "search", "--onlyvisible", "--name", name});
    if (id.empty())
        return false;
    const std::string first = id.substr(0, id.find('\n'));
    std::istringstream geometry(OrvaneTest::ToolOutput({"xdotool", "getwindowgeometry", "--shell", first}));
    std::string line;
    int values = 0;
    while (std::getline(geometry, line)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const int value = std::atoi(line.c_str() + equals + 1);
        if (key == "X")
            rect.x = value, ++values;
        else if (key == "Y")
            rect.y = value, ++values;
        else if (key == "WIDTH")
            rect.width = value, ++values;
        else if (key == "HEIGHT")
            rect.height = value, ++values;
    }
    return values == 4;
}

// Whether the child ended (its status then in `status`).
bool Ended(pid_t child, int& status) {
    return ::waitpid(child, &status, WNOHANG) == child;
}

class Program : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        if (!OrvaneTest::HaveTool("xdotool"))
            GTEST_SKIP() << "xdotool is not installed";
        ViewerInstallation::SetUp();
    }
    void TearDown() override {
        if (m_Child > 0) {
            int status = 0;
            if (!Ended(m_Child, status)) {
                ::kill(m_Child, SIGKILL);
                ::waitpid(m_Child, &status, 0);
            }
        }
        ViewerInstallation::TearDown();
    }

    pid_t m_Child = -1;
};

} // namespace

TEST_F(Program, ShowsItsFrameAndEndsWithStatusZeroWhenItsCloseButtonIsClicked) {
    const std::string first = WritePhantom(File("patient"));
    ASSERT_FALSE(first.empty());
    Put(true, "Tessaly/Advance/Unique Instance", "1");
    m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", first}, -1, -1);
    ASSERT_GT(m_Child, 0);

    // The frame, once the patient dialog has loaded the phantom and gone.
    wxRect frame;
    int status = 0;
    bool shown = false;
    for (int i = 0; i < 600 && !shown; ++i) {
        ASSERT_FALSE(Ended(m_Child, status)) << "the program ended at start with status " << status;
        wxRect dialog;
        shown = FindWindow("^Tessaly$", frame) && !FindWindow("^Patient$", dialog);
        if (!shown)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(shown) << "no frame within a minute";
    // A first run, with no stored geometry, opens maximised on the test's 1280 x 1024 screen.
    EXPECT_EQ(frame.GetSize(), wxSize(1280, 1024));
    PumpEvents(500);

    const wxImage shot = OrvaneTest::GrabScreen(frame);
    OrvaneTest::SaveScreenshot(shot, "viewer-program");
    const auto pixel = [&shot](int x, int y) {
        return wxColour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y));
    };
    // The caption between the product's logo and the caption buttons.
    for (const wxPoint& probe : {wxPoint(250, 12), wxPoint(450, 22), wxPoint(700, 30)})
        EXPECT_EQ(pixel(probe.x, probe.y), *wxWHITE)
            << "the caption at " << probe.x << "," << probe.y << " is "
            << pixel(probe.x, probe.y).GetAsString().utf8_str();
    EXPECT_EQ(pixel(450, 350), *wxBLACK) << "the client area in the frame's background";
    EXPECT_EQ(pixel(450, frame.height - 10), wxColour(170, 170, 170)) << "the status strip";

    // Where the frame's own close button lies, as the framework lays out its caption.
    wxArtProvider::Push(new VantelGUIFramework::Managers::ArtProvider());
    FrameGeometry geometry;
    geometry.SetCustomFrame(true);
    geometry.SetStatusStripShown(true);
    geometry.SetMaximised(true);
    geometry.SetWorkArea(frame);
    geometry.SetWindowRect(frame);
    const auto picture = [](const char* art) {
        return wxArtProvider::GetBitmap(art, "wxART_OTHER_C").GetSize();
    };
    geometry.SetButtonPicture(FrameGeometry::Icon, picture("wxART_BELLMOORLOGOMAINFRAME"));
    geometry.SetButtonPicture(FrameGeometry::Close, picture("wxART_FRAMECLOSEN"));
    geometry.SetButtonPicture(FrameGeometry::MaximiseRestore, picture("wxART_FRAMEMAXIMIZEN"));
    geometry.SetButtonPicture(FrameGeometry::Minimise, picture("wxART_FRAMEICONIZEN"));
    const wxRect close = geometry.GetButtonRect(FrameGeometry::Close);
    ASSERT_FALSE(close.IsEmpty());
    wxUIActionSimulator input;
    input.MouseMove(frame.GetPosition() + close.GetPosition() + wxPoint(close.width / 2, close.height / 2));
    PumpEvents(100);
    input.MouseClick();
    PumpEvents(100);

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
    EXPECT_NE(log.find("[Critical] [MAIN] [] Entering application Lumetra Imaging v3.5.7"), std::string::npos)
        << log;
    EXPECT_NE(log.find("\targv[2]:" + first), std::string::npos) << log;
    EXPECT_NE(log.find("[Critical] [MAIN] [] Exiting application Lumetra Imaging"), std::string::npos) << log;
}
