// The real program's 3D view on the test's own X server, driven with xdotool, with the rendering
// catalogue the viewer is installed with: its default palette shows the phantom's skull and its teeth,
// a gradient chosen on the 3D panel keeps the volume drawn, each entry of the view's planes menu
// draws its planes, and its MPR planes show the slice as the plane views do.
#include "Windows/FrameGeometry.h"

#include "GuiTest.h"
#include "SpawnChild.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>

using VantelGUIFramework::Basics::FrameGeometry;
using ViewerTest::ClickAt;
using ViewerTest::DifferingShare;
using ViewerTest::LitPhantom;
using ViewerTest::PointerAway;
using ViewerTest::PointerTo;
using ViewerTest::Program;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

namespace {

constexpr int Side = 128;

class ThreeDView : public ViewerTest::ProgramInstallation {
protected:
    void SetUp() override {
        ProgramInstallation::SetUp();
        if (IsSkipped())
            return;
        // The catalogue as the viewer's installation gives it, in place of the test's empty one.
        const std::string folder = ConfigRoot() + "/Tessaly/RenderingParameters";
        std::filesystem::remove_all(folder);
        std::filesystem::copy(ORVANE_SHIPPED_RENDERING_PARAMETERS, folder,
                              std::filesystem::copy_options::recursive);
        // The advanced mode, whose 3D panel has the gradient slider.
        Put(true, "Tessaly/Application/Easy Mode", "0");
        OfferReformat(false);
        m_Phantom = WritePhantom(File("patient"), Side, Side, Side);
    }

    // Starts the program on the phantom and waits for its frame to show the volume whole.
    void Start(const std::string& shotName) {
        m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", m_Phantom}, -1, -1);
        ASSERT_GT(m_Child, 0);
        m_Frame = ViewerTest::WaitForLoadedFrame(m_Child);
        ASSERT_FALSE(m_Frame.IsEmpty());
        m_Geometry = ViewerTest::MaximisedGeometry(m_Frame);
        m_Areas = ViewerTest::FrameViews(m_Geometry);
        m_Shot = ViewerTest::ShootOnceTheVolumeShows(m_Frame, m_Areas, shotName);
    }

    // Picks the entry of the 3D view's planes menu (0 "No plane", 1 "WireFrame", 2 "MPR", 3 "Color"): the
    // arrow beside the strip's planes button, then the entry in the list that opens under it.
    void ChoosePlanes(int entry) {
        const wxPoint strip = ThreeDQuarter().GetPosition();
        ClickOnceShown(strip + wxPoint(179, 12), wxRect(strip + wxPoint(165, 28), wxSize(70, 90)));
        ClickAt(m_Frame, strip + wxPoint(193, 36 + 22 * entry));
        PointerAway(m_Frame);
    }
    // Clicks the point of the frame and waits for the area of the frame's picture to change (a list or a
    // panel opening there).
    void ClickOnceShown(const wxPoint& at, const wxRect& area) {
        const wxImage before = OrvaneTest::GrabScreen(m_Frame);
        ClickAt(m_Frame, at);
        const wxImage shown = WaitForPicture(
            m_Frame, [&](const wxImage& shot) { return DifferingShare(shot, before, area) > 0.2; });
        ASSERT_GT(DifferingShare(shown, before, area), 0.2) << "nothing opened at " << at.x << "," << at.y;
    }

    // The 3D view's quarter of the 4 Views tab, and the view under its strip, in the frame's picture.
    wxRect ThreeDQuarter() const { return m_Areas.Quarter(1, 0); }
    wxRect ThreeD() const { return ViewAreas::View(ThreeDQuarter()); }

    std::string m_Phantom;
    wxRect m_Frame;
    FrameGeometry m_Geometry;
    ViewAreas m_Areas;
    wxImage m_Shot;
};

// The 3D view's pixels, read off a picture of the frame: the background (the view's top right corner),
// what differs from it, the planes' strong colours, and the phantom's skull and teeth where the default
// camera shows them.
struct ThreeDPixels {
    // Pixels that differ from the background by more than a trace, the orientation cube's corner left
    // out.
    int drawn = 0;
    // The cut planes' frames and plain faces: strongly coloured pixels.
    int planeColoured = 0;
    // Light grey pixels below the view's middle: the teeth along the jaw, well above the bone's grey.
    int teeth = 0;
    // Bright grey pixels anywhere: the skull's ring on the MPR slices, the planes' white crossing lines.
    int brightGreys = 0;
    // The mean grey above the view's middle, where the skull's dome shows, lines left out, less the
    // background's.
    double skullOverBackground = 0.0;
};

ThreeDPixels Measure(const wxImage& shot, const wxRect& view) {
    ThreeDPixels pixels;
    const int br = shot.GetRed(view.GetRight() - 2, view.y + 2),
              bg = shot.GetGreen(view.GetRight() - 2, view.y + 2),
              bb = shot.GetBlue(view.GetRight() - 2, view.y + 2);
    const int background = (br + bg + bb) / 3;
    const wxPoint middle(view.x + view.width / 2, view.y + view.height / 2);
    double skull = 0.0;
    int skullCount = 0;
    for (int y = view.y; y <= view.GetBottom(); ++y)
        for (int x = view.x; x <= view.GetRight(); ++x) {
            if (ViewerTest::InOrientationCorner(view, x, y))
                continue;
            const int r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
            const int high = std::max({r, g, b}), low = std::min({r, g, b});
            if (std::abs(r - br) + std::abs(g - bg) + std::abs(b - bb) > 24)
                ++pixels.drawn;
            if (high - low > 100)
                ++pixels.planeColoured;
            if (y > middle.y && low > background + 60 && high - low < 30)
                ++pixels.teeth;
            if (low > 150 && high - low < 30)
                ++pixels.brightGreys;
            const bool overSkull = std::abs(x - middle.x) < view.width / 8 &&
                                   y < middle.y - view.height / 12 && y > middle.y - view.height / 5;
            if (overSkull && high < 150 && high - low < 60) {
                skull += (r + g + b) / 3.0;
                ++skullCount;
            }
        }
    pixels.skullOverBackground = skullCount > 0 ? skull / skullCount - background : 0.0;
    return pixels;
}

// The first picture of the frame that shows what is waited for and has stayed the same over that many
// looks, a fifth of a second apart (the view has finished drawing it); the last one after a minute.
wxImage SettledPicture(const wxRect& frame, const std::function<bool(const wxImage&)>& shown, int looks = 2) {
    wxImage last;
    int same = 0;
    return WaitForPicture(frame, [&](const wxImage& shot) {
        same = ViewerTest::SamePicture(shot, last) ? same + 1 : 0;
        last = shot;
        return same + 1 >= looks && shown(shot);
    });
}

// With the catalogue the viewer is installed with, the 3D view opens on the default palette: the
// phantom's skull shows above the middle of the view, where the built-in palette (the teeth alone)
// leaves the background, and once the planes are hidden the teeth show below it along the jaw.
TEST_F(ThreeDView, TheInstalledDefaultPaletteShowsTheSkullAndTheTeeth) {
    Start("viewer-3d-default-palette");
    ASSERT_FALSE(HasFatalFailure());
    const ThreeDPixels shown = Measure(m_Shot, ThreeD());
    EXPECT_GT(shown.skullOverBackground, 15.0) << "no skull above the middle of the 3D view";

    ChoosePlanes(0);
    const wxImage bare = SettledPicture(
        m_Frame, [&](const wxImage& shot) { return Measure(shot, ThreeD()).planeColoured == 0; });
    OrvaneTest::SaveScreenshot(bare, "viewer-3d-default-palette-no-plane");
    const ThreeDPixels volume = Measure(bare, ThreeD());
    EXPECT_EQ(volume.planeColoured, 0) << "the planes still show";
    EXPECT_GT(volume.skullOverBackground, 15.0) << "no skull above the middle of the 3D view";
    EXPECT_GT(volume.teeth, 400) << "no teeth below the middle of the 3D view";
}

// The 3D panel's gradient slider (advanced mode), dragged to 10 and then to 50: the gradient weighs the
// volume's edges and the volume stays drawn (it vanished at any gradient above 0 until the slider was
// set back).
TEST_F(ThreeDView, AGradientOfTenOrFiftyKeepsTheVolumeDrawn) {
    Start("viewer-3d-gradient-start");
    ASSERT_FALSE(HasFatalFailure());
    const int drawn = Measure(m_Shot, ThreeD()).drawn;
    ASSERT_GT(drawn, ThreeD().width * ThreeD().height / 10) << "no volume in the 3D view";

    // The Display panel's 3D section, then its first slider (the gradient), whose thumb starts at 0.
    const wxRect notebook = m_Geometry.SizerRect();
    const wxPoint side(notebook.x, notebook.y + 35);
    ClickOnceShown(side + wxPoint(103, 55), wxRect(side + wxPoint(10, 100), wxSize(180, 50)));
    PointerAway(m_Frame);
    const wxPoint slider = m_Frame.GetPosition() + side + wxPoint(40, 125);
    const auto drag = [&](int from, int to) {
        PointerTo(slider + wxPoint(from, 0));
        XDoTool({"mousedown", "1"});
        PointerTo(slider + wxPoint((from + to) / 2, 0));
        PointerTo(slider + wxPoint(to, 0));
        XDoTool({"mouseup", "1"});
        PointerAway(m_Frame);
    };
    int at = 0;
    // 10 and 50 on the slider's scale (about 1.25 pixels a step), as its value text then shows.
    for (const auto& [to, value] : {std::pair<int, const char*>{13, "0.1"}, {63, "0.5"}}) {
        drag(at, to);
        at = to;
        const std::string logged = std::string("<Gradient value=\"") + value + "\"/>";
        // Once the program has taken the value in, the view's picture after it has stayed for a second (the
        // gradient of 10 changes little of it).
        const wxImage weighed = SettledPicture(
            m_Frame, [&](const wxImage&) { return LogText(LogFolder()).find(logged) != std::string::npos; },
            5);
        OrvaneTest::SaveScreenshot(weighed, std::string("viewer-3d-gradient-") + value);
        EXPECT_NE(LogText(LogFolder()).find(logged), std::string::npos)
            << "the slider did not reach " << value;
        EXPECT_GT(Measure(weighed, ThreeD()).drawn, drawn / 2)
            << "the volume vanished at the gradient " << value;
    }
}

// Each entry of the 3D view's planes menu, picked in turn as the user picks it (the menu's arrow, then
// the entry): "No plane" hides the planes, "WireFrame" draws their frames as the 4 Views tab opens with
// them, "MPR" their slices of the volume, "Color" their faces in plain colours. (After "No plane",
// "WireFrame" drew plain coloured faces.)
TEST_F(ThreeDView, EachEntryOfThePlanesMenuDrawsItsPlanes) {
    Start("viewer-3d-planes-wireframe");
    ASSERT_FALSE(HasFatalFailure());
    const wxImage wireFrame = m_Shot;
    const ThreeDPixels wire = Measure(wireFrame, ThreeD());
    ASSERT_GT(wire.planeColoured, 500) << "no plane frames in the 3D view";

    ChoosePlanes(0);
    const wxImage none = SettledPicture(
        m_Frame, [&](const wxImage& shot) { return Measure(shot, ThreeD()).planeColoured == 0; });
    OrvaneTest::SaveScreenshot(none, "viewer-3d-planes-none");
    EXPECT_EQ(Measure(none, ThreeD()).planeColoured, 0) << "\"No plane\" still shows planes";

    ChoosePlanes(1);
    const auto asWireFrame = [&](const wxImage& shot) {
        return DifferingShare(shot, wireFrame, ThreeD()) < 0.002;
    };
    const wxImage frames = SettledPicture(m_Frame, asWireFrame);
    OrvaneTest::SaveScreenshot(frames, "viewer-3d-planes-wireframe-again");
    EXPECT_TRUE(asWireFrame(frames)) << DifferingShare(frames, wireFrame, ThreeD()) * 100
                                     << " % of the 3D view differ from the frames it opened with";

    ChoosePlanes(2);
    const auto slices = [&](const wxImage& shot) {
        return Measure(shot, ThreeD()).brightGreys > 4 * wire.brightGreys + 1000;
    };
    const wxImage mpr = SettledPicture(m_Frame, slices);
    OrvaneTest::SaveScreenshot(mpr, "viewer-3d-planes-mpr");
    EXPECT_TRUE(slices(mpr)) << "\"MPR\" shows no slices on the planes: "
                             << Measure(mpr, ThreeD()).brightGreys << " bright greys";

    ChoosePlanes(3);
    const auto faces = [&](const wxImage& shot) {
        return Measure(shot, ThreeD()).planeColoured > 10 * wire.planeColoured;
    };
    const wxImage colour = SettledPicture(m_Frame, faces);
    OrvaneTest::SaveScreenshot(colour, "viewer-3d-planes-colour");
    EXPECT_TRUE(faces(colour)) << "\"Color\" shows no coloured faces: "
                               << Measure(colour, ThreeD()).planeColoured;
}

} // namespace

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
