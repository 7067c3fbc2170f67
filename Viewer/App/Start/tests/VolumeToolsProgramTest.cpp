// The real program on the test's own X server, driven with xdotool: the windowing presets offer the
// window that the volume's files carry; the scalpel hides the 3D view's crop tool and cut planes while
// it works and gives them back, and its dialog leaves the plane views' grey levels as they were; an
// analysis kept in the older parameter form reopens with its objects.
#include "Windows/FrameGeometry.h"

#include "PhantomVolume.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "GuiTest.h"
#include "SpawnChild.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

#include <wx/colour.h>

using VantelGUIFramework::Basics::FrameGeometry;
using ViewerTest::ClickAt;
using ViewerTest::GreyPicture;
using ViewerTest::LitPhantom;
using ViewerTest::PixelOf;
using ViewerTest::PointerAway;
using ViewerTest::Program;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

namespace {

constexpr int Side = 128;

using Lit = ViewerTest::ShownVolume;
using ViewerTest::BrightPixels;
using ViewerTest::ClickAt;
using ViewerTest::DifferingShare;
using ViewerTest::DoubleClickAt;
using ViewerTest::PixelsOf;
using ViewerTest::PointerAway;
using ViewerTest::Settled;

class VolumeTools : public ViewerTest::ProgramInstallation {
protected:
    // The 128^3 phantom (of the scanner's) written into the patient's folder; its first file.
    std::string Phantom(const PhantomVolume::Device& device = PhantomVolume::Device()) {
        m_Phantom = WritePhantom(File("patient"), Side, Side, Side, device);
        EXPECT_FALSE(m_Phantom.empty());
        return m_Phantom;
    }

    // Starts the program on the phantom written last and waits for the frame to show it whole, the
    // picture kept under the name.
    Lit Start(const std::string& shotName) {
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        // The phantom opens at once, without the reformat step.
        OfferReformat(false);
        return ViewerTest::StartOnTheVolume(ORVANE_VIEWER_PROGRAM, m_Phantom, m_Child, shotName);
    }

    // Clicks the frame's close button and expects the program to end with status 0 within half a
    // minute.
    void CloseAndExpectStatusZero(const Lit& lit) { ViewerTest::CloseAndExpectStatusZero(lit, m_Child); }

    // The top left corner of the tab page's side bar on the screen.
    static wxPoint SideBar(const Lit& lit) {
        const wxRect notebook = lit.geometry.SizerRect();
        return lit.frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    }

    std::string m_Phantom;
};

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
    // whose arrow drops the list down under it. The pointer leaves the toggle at once, as its tooltip
    // would come up over the list.
    const wxPoint side = SideBar(lit);
    ClickAt(side + ViewerTest::MprToggle);
    PointerAway(lit.frame);
    const wxPoint inShot = side - lit.frame.GetPosition();
    const wxRect combo = ViewerTest::MprPresetControl(inShot);
    WaitForPicture(lit.frame, [&](const wxImage& shot) { return BrightPixels(shot, combo) > 40; });
    const wxImage section = Settled(lit.frame);
    OrvaneTest::SaveScreenshot(section, "viewer-preset-from-file-section");
    ASSERT_GT(BrightPixels(section, combo), 40) << "no preset list in the MPR section";
    ClickAt(side + ViewerTest::MprPresetArrow);
    // The list's rows of 20 pixels under the control, drawn over the section: "Preset from File" first,
    // then the favourite "Bone", and nothing under them.
    const auto row = [&inShot](int index) { return ViewerTest::MprPresetRow(inShot, index); };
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
    EXPECT_GT(BrightPixels(list, row(0)), 30) << "the first entry has no text";
    EXPECT_GT(BrightPixels(list, row(1)), 30) << "the second entry has no text";

    // The first entry chosen: the axial view shows the slice through the files' window.
    ClickAt(lit.frame, row(0).GetPosition() + wxPoint(60, 9));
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

// What a 3D view shows besides the volume: the cut planes' frames in their strong colours, and white
// lines (where the planes cross, and the crop box's edges), counted outside the orientation cube in the
// lower left corner.
struct ThreeDMarks {
    int planePixels = 0;
    int whitePixels = 0;
};

ThreeDMarks MarksIn(const wxImage& shot, const wxRect& view) {
    ThreeDMarks marks;
    for (int y = view.y; y <= view.GetBottom(); ++y)
        for (int x = view.x; x <= view.GetRight(); ++x) {
            if (ViewerTest::InOrientationCorner(view, x, y))
                continue;
            const int r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
            const int high = std::max({r, g, b}), low = std::min({r, g, b});
            marks.planePixels += high - low > 150 ? 1 : 0;
            marks.whitePixels += low > 200 ? 1 : 0;
        }
    return marks;
}

// On the Oblique Slicing tab, its 3D view's cut planes shown as MPR slices and the crop tool switched on
// by its button: the scalpel's region-of-interest dialog shows its 3D view of the volume without either
// (the dialog's views take the library's shared display state), and once the dialog is cancelled the
// tab's 3D view shows both again, the planes as MPR slices, as it did before.
TEST_F(VolumeTools, TheScalpelHidesTheCropToolAndTheCutPlanesWhileItWorksAndGivesThemBack) {
    Phantom();
    const Lit lit = Start("viewer-scalpel-crop-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    ViewerTest::ClickTab(frame, lit.geometry.SizerRect(), 3);
    const wxRect threeDQuarter = lit.areas.Quarter(1, 0);
    const wxRect threeD = ViewAreas::View(threeDQuarter);
    const wxImage wire = Settled(frame);
    OrvaneTest::SaveScreenshot(wire, "viewer-scalpel-wire-planes");
    const ThreeDMarks wireMarks = MarksIn(wire, threeD);
    ASSERT_GT(wireMarks.planePixels, 500) << "no cut planes in the 3D view";

    // The cut-plane chooser of the 3D view's strip: its arrow, then its third mode, "MPR".
    const wxPoint strip = frame.GetPosition() + threeDQuarter.GetPosition();
    ClickAt(strip + wxPoint(179, 12));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ClickAt(strip + wxPoint(193, 80));
    PointerAway(frame);
    const wxImage mpr =
        WaitForPicture(frame, [&](const wxImage& shot) { return DifferingShare(shot, wire, threeD) > 0.05; });
    // The crop tool, the third tool of the Tools panel's second row.
    const wxPoint side = SideBar(lit);
    ClickAt(side + wxPoint(170, 217));
    PointerAway(frame);
    WaitForPicture(frame, [&](const wxImage& shot) {
        return MarksIn(shot, threeD).whitePixels > MarksIn(mpr, threeD).whitePixels + 300;
    });
    const wxImage before = Settled(frame);
    OrvaneTest::SaveScreenshot(before, "viewer-scalpel-before");
    const ThreeDMarks shown = MarksIn(before, threeD);
    EXPECT_GT(DifferingShare(before, wire, threeD), 0.05) << "the planes do not show as MPR slices";
    EXPECT_GT(shown.whitePixels, MarksIn(mpr, threeD).whitePixels + 300) << "no crop box in the 3D view";
    EXPECT_GT(shown.planePixels, 500);

    // The scalpel, the second tool of the Tools panel's second row: the dialog covers nine tenths of the
    // frame, centred, its 3D view the top right quarter of its views.
    ClickAt(side + wxPoint(105, 217));
    PointerAway(frame);
    const wxRect dialog(frame.width / 20, frame.height / 20, frame.width * 9 / 10, frame.height * 9 / 10);
    const wxRect dialogViews(dialog.x + 10, dialog.y + 60, dialog.width - 20, dialog.height - 140);
    const wxRect dialog3D(dialogViews.x + dialogViews.width / 2 + 30, dialogViews.y + 30, dialogViews.width / 2 - 60,
                          dialogViews.height / 2 - 60);
    // Drawn once the dialog's 3D view shows the volume over its background.
    const auto volumeIn = [](const wxImage& shot, const wxRect& view) {
        const wxColour background(shot.GetRed(view.GetRight(), view.y), shot.GetGreen(view.GetRight(), view.y),
                                  shot.GetBlue(view.GetRight(), view.y));
        int count = 0;
        for (int y = view.y; y <= view.GetBottom(); ++y)
            for (int x = view.x; x <= view.GetRight(); ++x)
                count += std::abs(shot.GetRed(x, y) - background.Red()) + std::abs(shot.GetGreen(x, y) - background.Green()) +
                                 std::abs(shot.GetBlue(x, y) - background.Blue()) >
                             60
                             ? 1
                             : 0;
        return count;
    };
    WaitForPicture(frame, [&](const wxImage& shot) { return DifferingShare(shot, before, dialogViews) > 0.25; });
    const wxImage during = Settled(frame);
    OrvaneTest::SaveScreenshot(during, "viewer-scalpel-during");
    ASSERT_GT(DifferingShare(during, before, dialogViews), 0.25) << "no region-of-interest dialog";
    EXPECT_GT(volumeIn(during, dialog3D), 200) << "the dialog's 3D view shows no volume";
    const ThreeDMarks hidden = MarksIn(during, dialog3D);
    EXPECT_LT(hidden.planePixels, 20) << "the dialog's 3D view shows the cut planes";
    EXPECT_LT(hidden.whitePixels, 50) << "the dialog's 3D view shows the crop box";

    // Cancel, the second of the buttons centred under the dialog's views.
    ClickAt(frame, wxPoint(dialog.x + dialog.width / 2 - 48, dialog.GetBottom() - 21));
    PointerAway(frame);
    const auto asBefore = [&](const wxImage& shot) { return DifferingShare(shot, before, threeD) < 0.01; };
    WaitForPicture(frame, asBefore);
    const wxImage after = Settled(frame);
    OrvaneTest::SaveScreenshot(after, "viewer-scalpel-after");
    // The strip's cut-plane chooser shows the MPR mode again, as before (it had kept the hidden planes'
    // choice).
    const wxRect strip3D = ViewAreas::Strip(threeDQuarter);
    OrvaneTest::SaveScreenshot(after.GetSubImage(strip3D).Scale(strip3D.width * 2, strip3D.height * 2,
                                                                  wxIMAGE_QUALITY_NEAREST),
                               "viewer-scalpel-after-strip");
    EXPECT_LT(DifferingShare(after, before, strip3D), 0.002) << "the 3D view's strip differs from what it showed before";
    EXPECT_TRUE(asBefore(after)) << DifferingShare(after, before, threeD) * 100
                                 << " % of the 3D view differ from what it showed before the scalpel";
    const ThreeDMarks back = MarksIn(after, threeD);
    EXPECT_GT(back.planePixels, shown.planePixels * 9 / 10) << "the cut planes are not shown again";
    EXPECT_GT(back.whitePixels, shown.whitePixels * 9 / 10) << "the crop box is not shown again";
    CloseAndExpectStatusZero(lit);
}

// The pixels of a picture's rectangle whose red, green and blue all pass the bound: white text.
int WhitePixels(const wxImage& shot, const wxRect& area, int bound = 180) {
    int count = 0;
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x)
            count += shot.GetRed(x, y) > bound && shot.GetGreen(x, y) > bound && shot.GetBlue(x, y) > bound ? 1 : 0;
    return count;
}

// Both scalpels driven to their OK on the 4 Views tab, with the Advanced preference that the cut kind
// needs. The traced kind: a square outline double-clicked to its end in the dialog's axial view, another
// in its coronal view, each drawn there, then OK. The cut kind, chosen from the scalpel's list: the
// inside clipping pressed, a polyline double-clicked to its end in the dialog's 3D scene, then OK. After
// each OK the window is given back as it was: the Tools panel lists the region under its name, the Tools
// and Export panels are enabled again, the plane views show the slices they showed before and the tabs
// switch. The analysis stored at the close keeps both regions. (The traced outlines were drawn nowhere
// and closed only on the first point, so that OK stayed disabled; a kept region was never announced, so
// that the panels stayed greyed and the list empty.)
TEST_F(VolumeTools, EachScalpelEndsWithItsOkListsItsRegionAndGivesTheWindowBack) {
    Put(true, "Tessaly/Application/Easy Mode", "0");
    Phantom();
    const Lit lit = Start("viewer-scalpels-start");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxPoint side = SideBar(lit);
    const wxPoint sideInShot = side - frame.GetPosition();
    const wxRect planes[] = {ViewAreas::View(lit.areas.Quarter(0, 0)), ViewAreas::View(lit.areas.Quarter(0, 1)),
                             ViewAreas::View(lit.areas.Quarter(1, 1))};
    const char* const planeNames[] = {"axial", "coronal", "sagittal"};
    PointerAway(frame);
    const wxImage before = Settled(frame);
    OrvaneTest::SaveScreenshot(before, "viewer-scalpels-before");

    // The dialog covers nine tenths of the frame, centred, its buttons centred under its views.
    const wxRect dialog(frame.width / 20, frame.height / 20, frame.width * 9 / 10, frame.height * 9 / 10);
    const wxRect dialogViews(dialog.x + 10, dialog.y + 60, dialog.width - 20, dialog.height - 140);
    // A polyline through the corners of the rectangle, the last one double-clicked.
    const auto trace = [&](const wxRect& inShot) {
        for (const wxPoint& corner : {inShot.GetTopLeft(), inShot.GetTopRight(), inShot.GetBottomRight()})
            ClickAt(frame, corner);
        DoubleClickAt(frame.GetPosition() + inShot.GetBottomLeft());
    };
    const auto opened = [&](const wxImage& shot) { return DifferingShare(shot, before, dialogViews) > 0.25; };
    const auto planesAsBefore = [&](const wxImage& shot) {
        for (const wxRect& plane : planes)
            if (DifferingShare(shot, before, plane) > 0.01)
                return false;
        return true;
    };
    // The window given back once the dialog has gone, with that many regions listed.
    const auto expectTheWindowBack = [&](const std::string& name, int regions) {
        SCOPED_TRACE(name);
        PointerAway(frame);
        WaitForPicture(frame, planesAsBefore);
        const wxImage after = Settled(frame);
        OrvaneTest::SaveScreenshot(after, "viewer-scalpels-" + name + "-after");
        for (int i = 0; i < 3; ++i)
            EXPECT_LT(DifferingShare(after, before, planes[i]), 0.01)
                << DifferingShare(after, before, planes[i]) * 100 << " % of the " << planeNames[i]
                << " view differ from what it showed before the scalpel";
        // The panels' titles in white, as an enabled panel draws them (a disabled one in grey).
        EXPECT_GT(WhitePixels(after, wxRect(sideInShot + wxPoint(4, 110), wxSize(50, 16))), 20)
            << "the Tools panel is disabled";
        EXPECT_GT(WhitePixels(after, wxRect(sideInShot + wxPoint(4, 481), wxSize(55, 16))), 20)
            << "the Export panel is disabled";
        // Each region's row under the list's title names it in white.
        for (int row = 0; row < 3; ++row) {
            const wxRect text(sideInShot + wxPoint(55, 347 + 23 * row), wxSize(90, 16));
            EXPECT_EQ(WhitePixels(after, text) > 15, row < regions) << "the list's row " << row + 1;
        }
        ViewerTest::ClickTab(frame, lit.geometry.SizerRect(), 1);
        ViewerTest::ClickTab(frame, lit.geometry.SizerRect(), 0);
    };

    // The traced kind, the scalpel's first mode. The dialog's views: the axial slab top left, the coronal
    // one under it.
    ClickAt(side + wxPoint(105, 217));
    PointerAway(frame);
    const wxImage traced = WaitForPicture(frame, opened);
    ASSERT_TRUE(opened(traced)) << "no region-of-interest dialog";
    const wxRect axialSlab(dialogViews.x, dialogViews.y, dialogViews.width / 2, dialogViews.height / 2);
    const wxRect coronalSlab(dialogViews.x, dialogViews.y + dialogViews.height / 2, dialogViews.width / 2,
                             dialogViews.height / 2);
    for (const wxRect& slab : {axialSlab, coronalSlab}) {
        const wxPoint centre(slab.x + slab.width / 2, slab.y + slab.height / 2);
        trace(wxRect(centre.x - 60, centre.y - 60, 120, 100));
        PointerAway(frame);
        const auto drawn = [&](const wxImage& shot) { return ViewerTest::MeasureGreenPixels(shot, slab) > 300; };
        const wxImage outlined = WaitForPicture(frame, drawn);
        EXPECT_TRUE(drawn(outlined)) << "the outline traced is not drawn, " << ViewerTest::MeasureGreenPixels(outlined, slab)
                                     << " pixels of it";
    }
    const wxImage outlines = Settled(frame);
    OrvaneTest::SaveScreenshot(outlines, "viewer-scalpels-traced");
    ClickAt(frame, wxPoint(dialog.x + dialog.width / 2 + 21, dialog.GetBottom() - 21));
    expectTheWindowBack("traced", 1);

    // The cut kind: the second entry of the list under the scalpel's button, which opens its dialog.
    const wxImage listClosed = Settled(frame);
    ClickAt(side + wxPoint(105, 246));
    const wxRect list(sideInShot + wxPoint(82, 254), wxSize(108, 106));
    const wxImage listShown =
        WaitForPicture(frame, [&](const wxImage& shot) { return DifferingShare(shot, listClosed, list) > 0.3; });
    OrvaneTest::SaveScreenshot(listShown, "viewer-scalpels-modes");
    ClickAt(side + wxPoint(140, 337));
    PointerAway(frame);
    const wxImage cutting = WaitForPicture(frame, opened);
    ASSERT_TRUE(opened(cutting)) << "no region-of-interest dialog of cuts";
    OrvaneTest::SaveScreenshot(cutting, "viewer-scalpels-cut-dialog");
    // The inside clipping, the first toggle of the second row of the tool column; Undo under it, enabled
    // once a cut is made.
    ClickAt(frame, dialog.GetPosition() + wxPoint(33, 126));
    const wxRect undo(dialog.x + 18, dialog.y + 166, 26, 26);
    const wxRect scene(dialog.x + 300, dialog.y + 45, dialog.width - 310, dialog.height - 110);
    const wxPoint middle(scene.x + scene.width / 2, scene.y + scene.height / 2);
    trace(wxRect(middle.x - 200, middle.y - 150, 400, 300));
    PointerAway(frame);
    const auto cut = [&](const wxImage& shot) { return DifferingShare(shot, cutting, undo) > 0.05; };
    const wxImage made = WaitForPicture(frame, cut);
    OrvaneTest::SaveScreenshot(made, "viewer-scalpels-cut");
    EXPECT_TRUE(cut(made)) << "no cut made (Undo stays disabled)";
    ClickAt(frame, wxPoint(dialog.x + dialog.width / 2 + 72, dialog.GetBottom() - 21));
    expectTheWindowBack("cut", 2);

    CloseAndExpectStatusZero(lit);
    const std::string folder = std::filesystem::path(m_Phantom).parent_path().string() + "/Analyses";
    const std::vector<std::string> names = OrvaneTest::FileNames(folder);
    ASSERT_EQ(names.size(), 1u);
    const std::string stored = OrvaneTest::ReadFile(folder + "/" + names.front());
    std::size_t count = 0;
    for (std::size_t at = stored.find("<ClipSurface "); at != std::string::npos; at = stored.find("<ClipSurface ", at + 1))
        ++count;
    EXPECT_EQ(count, 2u) << "the regions stored with the analysis";
}

// An analysis as an older version kept it: its version before 6.0.0.0, the 4 Views tab's state and the
// volume's objects in a parameter set of that tab, with the analysis's identity and the volume's
// reference. In voxels of the 128^3 phantom: a length across the middle axial slice, a root canal
// upright through it behind the head's middle, the resample curve along the jaw's arch and an upright
// implant through the middle slice left of the middle.
std::string OlderAnalysis(const std::string& uid, const std::string& reference, bool canal) {
    const auto points = [](std::initializer_list<std::array<double, 3>> list) {
        std::string text = "<Points>";
        for (const auto& p : list)
            text += "<Point x=\"" + std::to_string(p[0]) + "\" y=\"" + std::to_string(p[1]) + "\" z=\"" +
                    std::to_string(p[2]) + "\"/>";
        return text + "</Points>";
    };
    const auto measure = [](const char* type, const char* colour, const std::string& points) {
        return std::string("<Measure><Type>") + type + "</Type><ID>-1</ID><OwnerType>Axial</OwnerType><Value>0</Value>"
               "<Color>" + colour + "</Color><Visibility>1</Visibility><Label></Label>" + points + "</Measure>";
    };
    std::string parameters = measure("LengthSimple", "rgb(0, 255, 0)", points({{30, 64, 64}, {98, 64, 64}}));
    if (canal)
        parameters += measure("Canal", "rgb(255, 0, 0)", points({{64, 96, 20}, {64, 96, 64}, {64, 96, 108}}));
    parameters += measure("Resample", "rgb(255, 255, 0)",
                          points({{26, 54, 35}, {45, 33, 35}, {64, 29, 35}, {83, 33, 35}, {102, 54, 35}}));
    parameters += "<Implant><ID>-1</ID><Color>rgb(200, 200, 255)</Color><Visibility>1</Visibility><Label></Label>"
                  "<ManufacturerName></ManufacturerName><BrandName></BrandName><ModelName>stored</ModelName>"
                  "<ImpantVersion></ImpantVersion>"
                  "<Dimensions diameter=\"4.000000\" diameterApical=\"4.000000\" height=\"10.000000\" "
                  "cataloglength=\"10.000000\"/><Position>1;0;0;40;0;1;0;64;0;0;1;64;0;0;0;1</Position></Implant>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<vantel type=\"velocontext\" version=\"1.1.0.0\" description=\"Tessaly Software context file\" "
           "archived=\"0\">\n <vantelheader version=\"1.0.0.0\"><accesslog><creation datetime=\"2012-03-05T10:20:00+0000\" "
           "applicationname=\"Tessaly\" applicationversion=\"3.1.0.0\"/></accesslog></vantelheader>\n"
           " <VeloContext Uid=\"" + uid + "\" Version=\"3.1.0.0\">\n"
           "  <Header><Name>Analysis</Name><Comment/><Reference>" + reference + "</Reference></Header>\n"
           "  <Parameters id=\"Implantology - 4 Views\">" + parameters + "</Parameters>\n"
           " </VeloContext>\n</vantel>\n";
}

// The attribute or element text that follows the marker in the document, up to the next quote or
// angle bracket; empty when the marker is missing.
std::string TextAfter(const std::string& document, const std::string& marker) {
    const std::size_t at = document.find(marker);
    if (at == std::string::npos)
        return std::string();
    const std::size_t start = at + marker.size();
    return document.substr(start, document.find_first_of("\"<", start) - start);
}


bool CanalRed(int r, int g, int b) {
    return r > 200 && g < 80 && b < 80;
}

// The implants' lavender.
bool ImplantBlue(int r, int g, int b) {
    return b > r + 25 && b > g + 25 && r > 100 && g > 100;
}

// An analysis kept by an older version, holding a measure, a root canal (unless left out), the resample
// curve and an implant in the 4 Views tab's parameter set, written over the phantom's analysis: the
// volume opened again shows the length in the axial view, the canal and the implant crossing its slice,
// the Curved Slicing tab unrolls the jaw along the stored curve, and the Tools panel's objects list
// holds a row of each kind listed. The analysis written at the close keeps them all in the current form
// (judged by xmllint). A context without a root canal still shows the other three.
TEST_F(VolumeTools, AnAnalysisOfTheOlderParameterFormReopensWithItsObjectsInTheViewsAndTheObjectsList) {
    Phantom();
    const Lit first = Start("viewer-older-analysis-first");
    ASSERT_FALSE(first.frame.IsEmpty());
    CloseAndExpectStatusZero(first);
    const std::string folder = std::filesystem::path(m_Phantom).parent_path().string() + "/Analyses";
    const std::vector<std::string> names = OrvaneTest::FileNames(folder);
    ASSERT_EQ(names.size(), 1u);
    const std::string analysis = folder + "/" + names.front();
    const std::string made = OrvaneTest::ReadFile(analysis);
    const std::string uid = TextAfter(made, "<VeloContext Uid=\""), reference = TextAfter(made, "<Reference>");
    ASSERT_FALSE(uid.empty());
    ASSERT_FALSE(reference.empty());

    for (const bool canal : {true, false}) {
        SCOPED_TRACE(canal ? "with a root canal" : "without a root canal");
        const std::string shots = std::string("viewer-older-analysis") + (canal ? "" : "-no-canal");
        OrvaneTest::WriteFile(analysis, OlderAnalysis(uid, reference, canal));
        const Lit lit = Start(shots + "-reopened");
        ASSERT_FALSE(lit.frame.IsEmpty());
        const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
        const wxRect sagittal = ViewAreas::View(lit.areas.Quarter(1, 1));
        // The implant's cut in the axial view is drawn last.
        const wxImage views = WaitForPicture(lit.frame, [&](const wxImage& shot) {
            return PixelsOf(shot, axial, ImplantBlue) > 20 && ViewerTest::MeasureGreenPixels(shot, axial) > 100;
        });
        OrvaneTest::SaveScreenshot(views, shots + "-views");
        EXPECT_GT(ViewerTest::MeasureGreenPixels(views, axial), 100) << "no length in the axial view";
        EXPECT_GT(PixelsOf(views, axial, ImplantBlue), 20) << "no implant in the axial view";
        if (canal) {
            EXPECT_GT(PixelsOf(views, axial, CanalRed), 20) << "no root canal in the axial view";
            EXPECT_GT(PixelsOf(views, sagittal, CanalRed), 100) << "no root canal in the sagittal view";
        } else {
            EXPECT_EQ(PixelsOf(views, sagittal, CanalRed), 0) << "a root canal in the sagittal view";
        }

        // The objects list under the Tools panel (the length tool shows it, the selection tool keeps it),
        // one kind at a time through its title's chooser: Measurement, Implant, Canal. Each kind's first
        // row carries its object's colour swatch, each kind's colour its own; no second row (an implant's
        // row is a line taller: its model's name under its buttons). A busy program takes the clicks late:
        // the chooser's list is a window of its own, which a click sent before it shows misses (and hits
        // the row beneath), and the kind listed before shows meanwhile, still for longer than a settled
        // picture's looks. The objects list's title is waited for before its chooser is clicked (until
        // the tools' clicks are taken, the chooser's place is the panel's empty black), the chooser's list
        // before its entry is clicked, and the objects list then for the chosen kind's swatch, or for no
        // row at all (the kind before it has a row), and taken once settled.
        const wxPoint side = SideBar(lit);
        ClickAt(side + wxPoint(105, 158));
        ClickAt(side + wxPoint(38, 158));
        PointerAway(lit.frame);
        const wxPoint swatch = side - lit.frame.GetPosition() + wxPoint(45, 355);
        const auto bright = [](int r, int g, int b) { return r + g + b > 120; };
        // The kind's name in white in the title row.
        const auto titled = [&](const wxImage& shot) {
            const wxRect title(side.x - lit.frame.x + 28, side.y - lit.frame.y + 314, 100, 13);
            return PixelsOf(shot, title, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }) > 40;
        };
        const wxImage tools = WaitForPicture(lit.frame, titled);
        if (!titled(tools)) {
            OrvaneTest::SaveScreenshot(tools, shots + "-no-list");
            FAIL() << "no objects list under the tools";
        }
        // The chooser's list over the objects list: the left edge of its grey frame, a column or two
        // further right after an implant's row.
        const auto chooserShown = [&](const wxImage& shot) {
            for (int x = 32; x <= 38; ++x) {
                const wxRect edge(side.x - lit.frame.x + x, side.y - lit.frame.y + 326, 1, 68);
                if (PixelsOf(shot, edge,
                             [](int r, int g, int b) { return r == g && g == b && r > 110 && r < 150; }) > 60)
                    return true;
            }
            return false;
        };
        const struct {
            const char* kind;
            bool present;
            bool (*colour)(int, int, int);
            int nameLine;
        } kinds[] = {
            {"Measurement", true, [](int r, int g, int b) { return g > 200 && r < 80 && b < 80; }, 0},
            {"Implant", true, ImplantBlue, 25},
            {"Canal", canal, CanalRed, 0}};
        for (int index = 0; index < 3; ++index) {
            SCOPED_TRACE(kinds[index].kind);
            // A busy program now and then opens no chooser on the click, its objects list drawn: the
            // click is given again after ten seconds, four times at most.
            wxImage choosing = OrvaneTest::GrabScreen(lit.frame);
            for (int attempt = 0; attempt < 4 && !chooserShown(choosing); ++attempt) {
                ClickAt(side + wxPoint(163, 321));
                for (int look = 0; look < 50 && !chooserShown(choosing = OrvaneTest::GrabScreen(lit.frame)); ++look)
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            if (!chooserShown(choosing)) {
                OrvaneTest::SaveScreenshot(choosing, shots + "-no-chooser-" + kinds[index].kind);
                FAIL() << "the kind chooser does not open";
            }
            ClickAt(side + wxPoint(62, 342 + index * 15));
            PointerAway(lit.frame);
            const wxRect at(swatch.x - 3, swatch.y - 3, 7, 7);
            const wxRect firstRow(side.x - lit.frame.x + 12, side.y - lit.frame.y + 343, 180, 24);
            WaitForPicture(lit.frame, [&](const wxImage& shot) {
                return !chooserShown(shot) &&
                       (kinds[index].present ? PixelsOf(shot, at, kinds[index].colour) > 10
                                             : PixelsOf(shot, firstRow, bright) == 0);
            });
            const wxImage listed = Settled(lit.frame);
            OrvaneTest::SaveScreenshot(listed, shots + "-list-" + kinds[index].kind);
            EXPECT_EQ(PixelsOf(listed, at, kinds[index].colour) > 10, kinds[index].present)
                << "the list's first row";
            const wxRect secondRow(side.x - lit.frame.x + 12, side.y - lit.frame.y + 378 + kinds[index].nameLine,
                                   180, 16);
            EXPECT_EQ(PixelsOf(listed, secondRow, bright), 0) << "a second row";
        }

        // The Curved Slicing tab: its panoramic view, right of the axial one across the top half,
        // unrolls the jaw along the stored curve, the teeth crossing it.
        ViewerTest::ClickTab(lit.frame, lit.geometry.SizerRect(), 1);
        const wxRect& canvas = lit.areas.canvas;
        const wxRect panoramic = ViewAreas::View(
            wxRect(canvas.x + canvas.width * 3 / 10, canvas.y, canvas.width - canvas.width * 3 / 10, canvas.height / 2));
        const wxImage curved = WaitForPicture(lit.frame, [&](const wxImage& shot) {
            return ViewerTest::ShownSlice(shot.GetSubImage(panoramic)).box.width > panoramic.width / 3;
        });
        OrvaneTest::SaveScreenshot(curved, shots + "-curved");
        const GreyPicture unrolled = ViewerTest::ShownSlice(curved.GetSubImage(panoramic));
        EXPECT_GT(unrolled.box.width, panoramic.width / 3) << "the panoramic view shows no cut along the curve";
        CloseAndExpectStatusZero(lit);

        // Written at the close in the current form, every object kept.
        const std::string kept = OrvaneTest::ReadFile(analysis);
        if (OrvaneTest::HaveTool("xmllint")) {
            EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", analysis}).Succeeded()) << "a malformed analysis";
        }
        EXPECT_NE(kept.find("<Measure objecttype=\"e_Measure2D_Segment\""), std::string::npos);
        EXPECT_NE(kept.find("<Implant objecttype=\"e_Implant\""), std::string::npos);
        EXPECT_NE(kept.find("<Resample objecttype=\"e_Resample_Arch\""), std::string::npos);
        EXPECT_EQ(kept.find("<Canal objecttype=\"e_RootCanal\"") != std::string::npos, canal);
        EXPECT_EQ(kept.find("<Parameters"), std::string::npos) << "the older part is kept beside the current one";
    }
}

} // namespace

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
