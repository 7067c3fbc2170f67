// The real program on the test's own X server, driven with xdotool: the windowing presets offer the
// window that the volume's files carry; the scalpel hides the 3D view's crop tool and cut planes while
// it works and gives them back; an analysis kept in the older parameter form reopens with its objects.
#include "Windows/FrameGeometry.h"

#include "PhantomVolume.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "SpawnChild.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

using VantelGUIFramework::Basics::FrameGeometry;
using ViewerTest::GreyPicture;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

namespace {

constexpr int Side = 128;

// The program as the tests find it once its axial view is lit: the frame's place, its parts, the views'
// areas and the frame's picture then; an empty frame when none showed.
struct Lit {
    wxRect frame;
    FrameGeometry geometry;
    ViewAreas areas;
    wxImage shot;
};

class VolumeTools : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        if (!OrvaneTest::HaveTool("xdotool"))
            GTEST_SKIP() << "xdotool is not installed";
        ViewerInstallation::SetUp();
    }
    void TearDown() override {
        ViewerTest::StopProgram(m_Child);
        ViewerInstallation::TearDown();
    }

    // The 128^3 phantom (of the scanner's) written into the patient's folder; its first file.
    std::string Phantom(const PhantomVolume::Device& device = PhantomVolume::Device()) {
        m_Phantom = WritePhantom(File("patient"), Side, Side, Side, device);
        EXPECT_FALSE(m_Phantom.empty());
        return m_Phantom;
    }

    // Starts the program on the phantom written last and waits for its axial view to be lit, the
    // picture kept under the name.
    Lit Start(const std::string& shotName) {
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        // The phantom opens at once, without the reformat step.
        OfferReformat(false);
        m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", m_Phantom}, -1, -1);
        EXPECT_GT(m_Child, 0);
        Lit lit;
        lit.frame = ViewerTest::WaitForLoadedFrame(m_Child);
        if (lit.frame.IsEmpty())
            return lit;
        lit.geometry = ViewerTest::MaximisedGeometry(lit.frame);
        lit.areas = ViewerTest::FrameViews(lit.geometry);
        lit.shot = ViewerTest::ShootOnceTheAxialViewIsLit(lit.frame, lit.areas, shotName);
        return lit;
    }

    // Clicks the frame's close button and expects the program to end with status 0 within half a
    // minute.
    void CloseAndExpectStatusZero(const Lit& lit) {
        const wxRect close = lit.geometry.GetButtonRect(FrameGeometry::Close);
        Click(lit.frame.GetPosition() + close.GetPosition() + wxPoint(close.width / 2, close.height / 2));
        int status = 0;
        ASSERT_TRUE(ViewerTest::WaitForProgramEnd(m_Child, status, 30)) << "the program still runs after the click";
        m_Child = -1;
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    static void Click(const wxPoint& screen) {
        XDoTool({"mousemove", std::to_string(screen.x), std::to_string(screen.y)});
        XDoTool({"click", "1"});
    }
    // The pointer off the views, so that no tooltip covers them.
    static void PointerAway(const wxRect& frame) {
        XDoTool({"mousemove", std::to_string(frame.x + frame.width - 10), std::to_string(frame.y + frame.height - 10)});
    }
    // The top left corner of the tab page's side bar on the screen.
    static wxPoint SideBar(const Lit& lit) {
        const wxRect notebook = lit.geometry.SizerRect();
        return lit.frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    }

    pid_t m_Child = -1;
    std::string m_Phantom;
};

// The frame's picture once it has stopped changing over three looks (a minute at most).
wxImage Settled(const wxRect& frame) {
    wxImage last = OrvaneTest::GrabScreen(frame);
    for (int i = 0, equal = 0; i < 300 && equal < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        wxImage next = OrvaneTest::GrabScreen(frame);
        const bool same = next.IsOk() && last.IsOk() && next.GetSize() == last.GetSize() &&
                          std::equal(next.GetData(), next.GetData() + 3 * next.GetWidth() * next.GetHeight(),
                                     last.GetData());
        equal = same ? equal + 1 : 0;
        last = next;
    }
    return last;
}

// The mean grey of the axial view's slice in the picture.
double AxialMean(const Lit& lit, const wxImage& shot) {
    return ViewerTest::ShownSlice(shot.GetSubImage(ViewAreas::View(lit.areas.Quarter(0, 0)))).middleMean;
}

// The phantom's files carry a soft-tissue window (centre 60, width 500 in CT numbers), the
// installation's default preset is "Bone" (500, 2000): the volume opens through the default, and the
// MPR section's preset list offers the files' window as "Preset from File" besides it; chosen, the axial
// view shows the slice through that window.
TEST_F(VolumeTools, TheWindowOfTheVolumesFilesIsOfferedAsPresetFromFile) {
    PhantomVolume::Device device;
    device.windowCentre = 60;
    device.windowWidth = 500;
    Phantom(device);
    const Lit lit = Start("viewer-preset-from-file-before");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const PhantomVolume phantom(Side, Side, Side);
    const double bone = ViewerTest::ExpectedSlice(phantom, Side, 2, 500.0, 2000.0).middleMean;
    const double softTissue = ViewerTest::ExpectedSlice(phantom, Side, 2, 60.0, 500.0).middleMean;
    std::printf("the axial slice's mean grey through the default preset %.1f, through the files' window %.1f\n",
                bone, softTissue);
    ASSERT_GT(std::abs(bone - softTissue), 20.0) << "the two windows show the slice alike";
    EXPECT_NEAR(AxialMean(lit, lit.shot), bone, 0.03 * bone) << "the volume opens through the default preset";

    // The MPR toggle, the first of the Display panel's row, opens the section with its preset list,
    // whose arrow drops the list down under it.
    const wxPoint side = SideBar(lit);
    Click(side + wxPoint(38, 55));
    const wxRect combo(side.x - lit.frame.x + 8, side.y - lit.frame.y + 112, 185, 20);
    const auto brightPixels = [](const wxImage& shot, const wxRect& area) {
        int count = 0;
        for (int y = area.y; y <= area.GetBottom(); ++y)
            for (int x = area.x; x <= area.GetRight(); ++x)
                count += shot.GetRed(x, y) > 150 && shot.GetGreen(x, y) > 150 && shot.GetBlue(x, y) > 150 ? 1 : 0;
        return count;
    };
    WaitForPicture(lit.frame, [&](const wxImage& shot) { return brightPixels(shot, combo) > 40; });
    const wxImage section = Settled(lit.frame);
    OrvaneTest::SaveScreenshot(section, "viewer-preset-from-file-section");
    ASSERT_GT(brightPixels(section, combo), 40) << "no preset list in the MPR section";
    Click(side + wxPoint(100, 122));
    // The list's rows of 20 pixels under the control, drawn over the section: "Preset from File" first,
    // then the favourite "Bone", and nothing under them.
    const auto row = [&](int index) {
        return wxRect(side.x - lit.frame.x + 40, side.y - lit.frame.y + 137 + 20 * index, 150, 18);
    };
    const auto changed = [&section](const wxImage& shot, const wxRect& area) {
        int count = 0;
        for (int y = area.y; y <= area.GetBottom(); ++y)
            for (int x = area.x; x <= area.GetRight(); ++x)
                count += shot.GetRed(x, y) != section.GetRed(x, y) || shot.GetGreen(x, y) != section.GetGreen(x, y)
                             ? 1
                             : 0;
        return count;
    };
    const wxImage list = WaitForPicture(lit.frame, [&](const wxImage& shot) { return changed(shot, row(0)) > 100; });
    OrvaneTest::SaveScreenshot(list, "viewer-preset-from-file-list");
    OrvaneTest::SaveScreenshot(list.GetSubImage(wxRect(side.x - lit.frame.x, side.y - lit.frame.y + 100, 210, 120))
                                   .Scale(630, 360, wxIMAGE_QUALITY_NEAREST),
                               "viewer-preset-from-file-list-zoom");
    EXPECT_GT(changed(list, row(0)), 100) << "no first entry";
    EXPECT_GT(changed(list, row(1)), 100) << "no second entry";
    EXPECT_EQ(changed(list, row(2)), 0) << "a third entry";
    EXPECT_GT(brightPixels(list, row(0)), 30) << "the first entry has no text";
    EXPECT_GT(brightPixels(list, row(1)), 30) << "the second entry has no text";

    // The first entry chosen: the axial view shows the slice through the files' window.
    Click(row(0).GetPosition() + lit.frame.GetPosition() + wxPoint(60, 9));
    PointerAway(lit.frame);
    const auto throughTheFilesWindow = [&](const wxImage& shot) {
        return std::abs(AxialMean(lit, shot) - softTissue) <= 0.03 * softTissue;
    };
    const wxImage chosen = WaitForPicture(lit.frame, throughTheFilesWindow);
    OrvaneTest::SaveScreenshot(chosen, "viewer-preset-from-file-chosen");
    EXPECT_TRUE(throughTheFilesWindow(chosen)) << "the axial slice's mean grey " << AxialMean(lit, chosen)
                                               << " after \"Preset from File\" was chosen";
    CloseAndExpectStatusZero(lit);
}

} // namespace
