// The real program on the test's own X server: started with a configuration root and a phantom, its
// frame shows the caption with the product's logo, the notebook strip with the five header buttons and
// the status strip with the version; a click on the about button opens the about box, a click on its
// close button ends it with status 0, its log holding the start and exit records.
#include "Art/ArtProvider.h"
#include "Windows/FrameGeometry.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "SpawnChild.h"
#include "ViewerTestSupport.h"

#include <algorithm>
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

    // Starts the program on a phantom and waits for its frame, once the patient dialog has loaded the
    // phantom and gone; the frame's place on the screen.
    wxRect StartAndWaitForFrame(std::string& phantom) {
        phantom = WritePhantom(File("patient"));
        EXPECT_FALSE(phantom.empty());
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", phantom}, -1, -1);
        EXPECT_GT(m_Child, 0);
        wxRect frame;
        int status = 0;
        for (int i = 0; i < 600 && m_Child > 0; ++i) {
            if (Ended(m_Child, status)) {
                ADD_FAILURE() << "the program ended at start with status " << status;
                m_Child = -1;
                break;
            }
            wxRect dialog;
            if (FindWindow("^Tessaly$", frame) && !FindWindow("^Patient$", dialog)) {
                PumpEvents(500);
                return frame;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ADD_FAILURE() << "no frame within a minute";
        return wxRect();
    }

    // The skinned frame's parts as the framework lays them out on a maximised frame at that place.
    static FrameGeometry MaximisedGeometry(const wxRect& frame) {
        if (wxArtProvider::GetBitmap("wxART_FRAMECLOSEN", "wxART_OTHER_C").IsNull()) {
            wxInitAllImageHandlers();
            wxArtProvider::Push(new VantelGUIFramework::Managers::ArtProvider());
        }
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
        return geometry;
    }

    void Click(const wxPoint& screen) {
        wxUIActionSimulator input;
        input.MouseMove(screen);
        PumpEvents(100);
        input.MouseClick();
        PumpEvents(100);
    }

    pid_t m_Child = -1;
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

} // namespace

TEST_F(Program, ShowsItsFrameAndEndsWithStatusZeroWhenItsCloseButtonIsClicked) {
    std::string first;
    const wxRect frame = StartAndWaitForFrame(first);
    ASSERT_FALSE(frame.IsEmpty());
    // A first run, with no stored geometry, opens maximised on the test's 1280 x 1024 screen.
    EXPECT_EQ(frame.GetSize(), wxSize(1280, 1024));

    const wxImage shot = OrvaneTest::GrabScreen(frame);
    OrvaneTest::SaveScreenshot(shot, "viewer-program");
    const auto pixel = [&shot](int x, int y) { return PixelOf(shot, x, y); };
    // The caption between the product's logo and the caption buttons.
    for (const wxPoint& probe : {wxPoint(250, 12), wxPoint(450, 22), wxPoint(700, 30)})
        EXPECT_EQ(pixel(probe.x, probe.y), *wxWHITE)
            << "the caption at " << probe.x << "," << probe.y << " is "
            << pixel(probe.x, probe.y).GetAsString().utf8_str();
    EXPECT_EQ(pixel(450, 350), *wxBLACK) << "the client area in the frame's background";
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
    // available) and help (no help file) are disabled: their glyphs are greyed.
    const wxRect notebook = geometry.SizerRect();
    EXPECT_EQ(pixel(notebook.x + 400, notebook.y + 34), wxColour(107, 107, 107)) << "the notebook's line";
    const int right = notebook.GetRight() + 1;
    EXPECT_EQ(Examine(shot, wxRect(right - 5 * 32 - 40, notebook.y + 12, 40, 22), *wxBLACK).brightestGrey, -1)
        << "nothing left of the buttons";
    EXPECT_EQ(Examine(shot, wxRect(right - 5 * 32, notebook.y, 5 * 32, 12), *wxBLACK).brightestGrey, -1)
        << "nothing above the buttons";
    for (int i = 0; i < 5; ++i) {
        const Cell button =
            Examine(shot, wxRect(right - 5 * 32 + 32 * i, notebook.y + 12, 32, 22), wxColour(128, 128, 128));
        const bool enabled = i >= 1 && i <= 3;
        EXPECT_EQ(button.hasColour, enabled) << "header button " << i;
        if (enabled)
            EXPECT_EQ(button.brightestGrey, 128) << "header button " << i;
        else
            EXPECT_GT(button.brightestGrey, 30) << "header button " << i << " shows no greyed glyph";
    }

    const wxRect close = geometry.GetButtonRect(FrameGeometry::Close);
    ASSERT_FALSE(close.IsEmpty());
    Click(frame.GetPosition() + close.GetPosition() + wxPoint(close.width / 2, close.height / 2));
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
    EXPECT_NE(log.find("[Critical] [MAIN] [] Entering application Lumetra Imaging v3.5.7"), std::string::npos)
        << log;
    EXPECT_NE(log.find("\targv[2]:" + first), std::string::npos) << log;
    EXPECT_NE(log.find("[Critical] [MAIN] [] Exiting application Lumetra Imaging"), std::string::npos) << log;
}

TEST_F(Program, AClickOnTheAboutHeaderButtonOpensTheAboutBox) {
    std::string phantom;
    const wxRect frame = StartAndWaitForFrame(phantom);
    ASSERT_FALSE(frame.IsEmpty());
    wxRect about;
    ASSERT_FALSE(FindWindow("^About ", about)) << "an about box before the click";
    // The third of the five header buttons at the right end of the notebook's strip.
    const wxRect notebook = MaximisedGeometry(frame).SizerRect();
    Click(frame.GetPosition() + wxPoint(notebook.GetRight() + 1 - 3 * 32 + 16, notebook.y + 12 + 11));
    bool shown = false;
    for (int i = 0; i < 100 && !shown; ++i) {
        shown = FindWindow("^About Lumetra Imaging$", about);
        if (!shown)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(shown) << "no about box within ten seconds of the click";
    PumpEvents(300);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(about), "viewer-about-box");
    EXPECT_GT(about.width, 100);
    EXPECT_GT(about.height, 100);
}
