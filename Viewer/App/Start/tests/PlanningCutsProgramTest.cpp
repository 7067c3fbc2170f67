// The real program on the test's own X server, driven with xdotool, on a 128^3 phantom whose analysis
// holds a nerve canal and an implant: each 2D view draws the cuts of the slice it shows once its slice
// moves (a wheel step, a click in another view, the slider, a centring on the implant), as the same view
// shows them reached afresh through a tab switch, and so after a windowing preset change; a length
// measure shows on the slice it was drawn on only; a new arch asks naming the measures that go with the
// old one; and a thick panoramic slab of many implants is prepared in its view while the window answers.
#include "PhantomVolume.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

namespace {

constexpr int Side = 128;

using Lit = ViewerTest::ShownVolume;
using ViewerTest::CanalOrange;
using ViewerTest::ClickAt;
using ViewerTest::ImplantBlue;
using ViewerTest::PointerAway;
using ViewerTest::PointerTo;
using ViewerTest::Settled;
using ViewerTest::ShowsPressed;

// A nerve canal of the default diameter (2.5 mm: 6.25 voxels round its line) straight across the head
// along x at the row y and the height z.
std::string CanalAcross(double y, double z) {
    std::ostringstream element;
    element
        << "<Canal objecttype=\"e_RootCanal\" pipelinetype=\"PL_NONE\" active=\"1\" visibility=\"1\" R=\"1\" "
           "G=\"0.5\" B=\"0\" radius=\"1.25\">";
    for (const int x : {30, 64, 98})
        element << "<Point x=\"" << x << "\" y=\"" << y << "\" z=\"" << z << "\"/>";
    element << "</Canal>";
    return element.str();
}

// What a view draws of the two objects, away from its edges (the orientation letters and the plane
// marks): the pixels of the canal's orange and of the implant's pale blue, and the box of the latter.
struct Drawn {
    int canal = 0;
    int implant = 0;
    wxRect implantBox;
};

Drawn DrawnIn(const wxImage& shot, const wxRect& view) {
    Drawn drawn;
    const wxRect inner = wxRect(view).Deflate(30);
    int left = inner.GetRight(), right = inner.x - 1, top = inner.GetBottom(), bottom = inner.y - 1;
    for (int y = inner.y; y <= inner.GetBottom(); ++y)
        for (int x = inner.x; x <= inner.GetRight(); ++x) {
            const int r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
            drawn.canal += CanalOrange(r, g, b) ? 1 : 0;
            if (ImplantBlue(r, g, b)) {
                ++drawn.implant;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    if (right >= left)
        drawn.implantBox = wxRect(left, top, right - left + 1, bottom - top + 1);
    return drawn;
}

// Whether a view draws an object: a cut's outline is a few hundred pixels; nothing is a few at most
// (smoothed edges of other marks).
bool Shows(int pixels) {
    return pixels > 60;
}

bool SameCount(int one, int other) {
    return std::abs(one - other) <= 15 + std::max(one, other) / 10;
}

// A plane view of the picture, named.
struct NamedView {
    const char* name;
    wxRect view;
};

Drawn DrawnIn(const wxImage& shot, const NamedView& view) {
    return DrawnIn(shot, view.view);
}

// The 4 Views tab's plane views of the picture: the axial, the coronal and the sagittal one.
std::vector<NamedView> PlaneViews(const Lit& lit) {
    return {{"axial", ViewAreas::View(lit.areas.Quarter(0, 0))},
            {"coronal", ViewAreas::View(lit.areas.Quarter(0, 1))},
            {"sagittal", ViewAreas::View(lit.areas.Quarter(1, 1))}};
}

class PlanningCuts : public ViewerTest::ProgramInstallation {
protected:
    // Starts the program on the phantom written last and waits for the frame to show it whole, the
    // picture kept under the name.
    Lit Start(const std::string& shotName) {
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        // The phantom opens at once, without the reformat step.
        OfferReformat(false);
        return ViewerTest::StartOnTheVolume(ORVANE_VIEWER_PROGRAM, m_Phantom, m_Child, shotName);
    }

    // The phantom (of the scanner's) opened once, with the Curved Slicing tab shown when asked (which
    // computes the arch for an arch scanner), closed, its analysis given the objects, and opened again.
    Lit StartWithObjects(const std::string& prefix, const PhantomVolume::Device& device, bool curvedTab,
                         const std::string& canals, const std::string& implants) {
        m_Phantom = WritePhantom(File("patient"), Side, Side, Side, device);
        EXPECT_FALSE(m_Phantom.empty());
        const Lit first = Start(prefix + "-first");
        if (first.frame.IsEmpty())
            return first;
        if (curvedTab) {
            ViewerTest::ClickTab(first.frame, first.geometry.SizerRect(), 1);
            Settled(first.frame);
        }
        Close(first);
        const std::string analyses = std::filesystem::path(m_Phantom).parent_path().string() + "/Analyses";
        const std::vector<std::string> names = OrvaneTest::FileNames(analyses);
        if (names.size() != 1u) {
            ADD_FAILURE() << "not one analysis of the volume";
            return Lit();
        }
        std::string text = OrvaneTest::ReadFile(analyses + "/" + names.front());
        for (const auto& [section, objects] :
             {std::make_pair(std::string("<Canals version=\"1.1\">"), canals),
              std::make_pair(std::string("<Implants version=\"1.5\">"), implants)}) {
            const std::size_t at = text.find(section);
            if (at == std::string::npos) {
                ADD_FAILURE() << "no section " << section << " in the analysis";
                return Lit();
            }
            text.insert(at + section.size(), objects);
        }
        OrvaneTest::WriteFile(analyses + "/" + names.front(), text);
        return Start(prefix + "-reopened");
    }

    void Close(const Lit& lit) { ViewerTest::CloseAndExpectStatusZero(lit, m_Child); }

    // The views as the tab shows them afresh: another tab shown, then this one again. Each view of the
    // picture draws what it draws there, to the tenth of its pixels of each object.
    void ExpectDrawnAsAfresh(const Lit& lit, int tab, const wxImage& shot,
                             const std::vector<NamedView>& views, const std::string& name) {
        const wxRect notebook = lit.geometry.SizerRect();
        ViewerTest::ClickTab(lit.frame, notebook, tab == 0 ? 1 : 0);
        Settled(lit.frame);
        ViewerTest::ClickTab(lit.frame, notebook, tab);
        PointerAway(lit.frame);
        // A busy program draws the tab's views a while after its header shows it selected, and its
        // picture can stay still meanwhile: the views are waited for until they draw what the picture
        // does (a minute at most), then the still picture they come to is the one compared.
        const auto agrees = [&](const wxImage& afresh) {
            return std::all_of(views.begin(), views.end(), [&](const NamedView& view) {
                const Drawn now = DrawnIn(shot, view.view), then = DrawnIn(afresh, view.view);
                return SameCount(now.canal, then.canal) && SameCount(now.implant, then.implant);
            });
        };
        ViewerTest::WaitForPicture(lit.frame, agrees);
        const wxImage afresh = Settled(lit.frame);
        OrvaneTest::SaveScreenshot(afresh, name + "-afresh");
        for (const NamedView& view : views) {
            const Drawn now = DrawnIn(shot, view.view), then = DrawnIn(afresh, view.view);
            EXPECT_TRUE(SameCount(now.canal, then.canal))
                << "the " << view.name << " view draws " << now.canal << " pixels of the canal, "
                << then.canal << " afresh";
            EXPECT_TRUE(SameCount(now.implant, then.implant))
                << "the " << view.name << " view draws " << now.implant << " pixels of the implant, "
                << then.implant << " afresh";
        }
    }

    std::string m_Phantom;
};

// The Curved Slicing tab's views in the frame's picture, each under its strip.
wxRect CurvedView(const ViewAreas& areas, double x, double y, double width, double height) {
    const wxRect& canvas = areas.canvas;
    return ViewAreas::View(
        wxRect(canvas.x + static_cast<int>(canvas.width * x), canvas.y + static_cast<int>(canvas.height * y),
               static_cast<int>(canvas.width * width), static_cast<int>(canvas.height * height)));
}

} // namespace

// On 4 Views, a canal across the head at the axial slice the view opens on (z 64, at y 85) and an implant
// upright at (60, 40, 64), its body below that height: the axial view's wheel takes it 20 slices down,
// off the canal and still through the implant; a middle click in the sagittal view where the canal
// crosses it at the implant's column takes the axial view back through the canal and the coronal view
// through the implant; the Curved Slicing tab's axial view, moved off the canal by its slider. After
// each, every plane view draws the cuts of the slice it shows, as it draws them reached afresh. The cut of
// the slice left had stayed drawn (the canal's on the axial slice 20 below it), and a slice reached drew
// none, until a tab switch.
TEST_F(PlanningCuts, EachPlaneViewDrawsTheCutsOfTheSliceItShowsOnceItsSliceMoves) {
    const Lit lit = StartWithObjects("viewer-cuts", PhantomVolume::Device(), false, CanalAcross(85, 64),
                                     ViewerTest::ImplantElement(60, 40, 64));
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const std::vector<NamedView> planes = PlaneViews(lit);
    const NamedView &axial = planes[0], &coronal = planes[1], &sagittal = planes[2];

    // Opened on the middle slices: the axial view cuts both, the sagittal one (x 64) both, the coronal
    // one (y 64) neither.
    const wxImage opened = WaitForPicture(frame, [&](const wxImage& shot) {
        return Shows(DrawnIn(shot, axial).canal) && Shows(DrawnIn(shot, sagittal).implant);
    });
    OrvaneTest::SaveScreenshot(opened, "viewer-cuts-opened");
    ASSERT_TRUE(Shows(DrawnIn(opened, axial).canal)) << "no canal in the axial view";
    ASSERT_TRUE(Shows(DrawnIn(opened, axial).implant)) << "no implant in the axial view";
    ASSERT_TRUE(Shows(DrawnIn(opened, sagittal).canal)) << "no canal in the sagittal view";
    ASSERT_EQ(DrawnIn(opened, coronal).implant, 0) << "an implant in the coronal view of another slice";

    // Twenty wheel steps down in the axial view: 4 mm, three times the canal's radius, below it.
    PointerTo(frame, wxPoint(axial.view.x + axial.view.width / 2, axial.view.y + axial.view.height / 2));
    XDoTool({"click", "--repeat", "20", "--delay", "30", "5"});
    PointerAway(frame);
    // A busy program takes the steps late: the view off the canal is waited for (a minute at most, the
    // stale cut stays drawn for good), then its still picture is the one looked at.
    WaitForPicture(frame, [&](const wxImage& shot) { return DrawnIn(shot, axial).canal == 0; });
    const wxImage wheeled = Settled(frame);
    OrvaneTest::SaveScreenshot(wheeled, "viewer-cuts-wheeled");
    ASSERT_GT(std::abs(ViewerTest::ShownSlice(wheeled.GetSubImage(axial.view)).middleMean -
                       ViewerTest::ShownSlice(opened.GetSubImage(axial.view)).middleMean),
              1.0)
        << "the axial view did not move (the phantom's block shows on the slices below)";
    EXPECT_EQ(DrawnIn(wheeled, axial).canal, 0) << "the canal's cut stays drawn 4 mm off the canal";
    EXPECT_TRUE(Shows(DrawnIn(wheeled, axial).implant)) << "no cut of the implant's body";
    ExpectDrawnAsAfresh(lit, 0, wheeled, planes, "viewer-cuts-wheeled");

    // A middle click in the sagittal view, at the canal's height and the implant's column.
    const Drawn side = DrawnIn(wheeled, sagittal);
    ASSERT_TRUE(Shows(side.implant) && Shows(side.canal)) << "the sagittal view lost its cuts";
    int canalRow = 0, canalRows = 0;
    const wxRect inner = wxRect(sagittal.view).Deflate(30);
    for (int y = inner.y; y <= inner.GetBottom(); ++y)
        for (int x = inner.x; x <= inner.GetRight(); ++x)
            if (CanalOrange(wheeled.GetRed(x, y), wheeled.GetGreen(x, y), wheeled.GetBlue(x, y)))
                canalRow += y, ++canalRows;
    const wxPoint crossing(side.implantBox.x + side.implantBox.width / 2, canalRow / canalRows);
    PointerTo(frame, crossing);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XDoTool({"click", "2"});
    PointerAway(frame);
    WaitForPicture(frame, [&](const wxImage& shot) {
        return Shows(DrawnIn(shot, coronal).implant) || Shows(DrawnIn(shot, axial).canal);
    });
    const wxImage clickedSettled = Settled(frame);
    OrvaneTest::SaveScreenshot(clickedSettled, "viewer-cuts-clicked");
    EXPECT_TRUE(Shows(DrawnIn(clickedSettled, axial).canal)) << "no cut of the canal the axial view is back on";
    EXPECT_TRUE(Shows(DrawnIn(clickedSettled, coronal).implant))
        << "no cut of the implant the coronal view now crosses";
    EXPECT_EQ(DrawnIn(clickedSettled, coronal).canal, 0) << "a canal in the coronal view 9 mm off it";
    ExpectDrawnAsAfresh(lit, 0, clickedSettled, planes, "viewer-cuts-clicked");

    // The Curved Slicing tab (no arch): its axial view, on the canal, moved down by its slider's thumb,
    // a third of the slider to the left.
    const wxRect notebook = lit.geometry.SizerRect();
    ViewerTest::ClickTab(frame, notebook, 1);
    PointerAway(frame);
    const NamedView curvedAxial{"curved axial", CurvedView(lit.areas, 0.0, 0.0, 0.3, 0.5)};
    // The thumb: the brightest short run in the middle of the slider's row, under the view's slice; the
    // toolkit draws the slider a while after the view on a busy machine.
    const int middle = curvedAxial.view.x + curvedAxial.view.width / 2;
    const auto thumbRowIn = [&](const wxImage& shot) {
        for (int y = curvedAxial.view.GetBottom(); y > curvedAxial.view.GetBottom() - 40; --y)
            if (shot.GetRed(middle, y) > 150 && shot.GetGreen(middle, y) > 150 &&
                shot.GetBlue(middle, y) > 150)
                return y;
        return -1;
    };
    WaitForPicture(frame, [&](const wxImage& shot) {
        return Shows(DrawnIn(shot, curvedAxial).canal) && thumbRowIn(shot) >= 0;
    });
    const wxImage curved = Settled(frame);
    OrvaneTest::SaveScreenshot(curved, "viewer-cuts-curved");
    ASSERT_TRUE(Shows(DrawnIn(curved, curvedAxial).canal)) << "no canal in the Curved Slicing axial view";
    const int thumbRow = thumbRowIn(curved);
    ASSERT_GE(thumbRow, 0) << "no slider's thumb under the Curved Slicing axial view";
    const wxPoint thumb(middle, thumbRow - 2);
    const wxPoint dropped = thumb - wxPoint(curvedAxial.view.width / 3, 0);
    PointerTo(frame, thumb);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XDoTool({"mousedown", "1"});
    for (int i = 1; i <= 10; ++i) {
        PointerTo(frame, thumb + (dropped - thumb) * i / 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    XDoTool({"mouseup", "1"});
    PointerAway(frame);
    WaitForPicture(frame, [&](const wxImage& shot) { return DrawnIn(shot, curvedAxial).canal == 0; });
    const wxImage slid = Settled(frame);
    OrvaneTest::SaveScreenshot(slid, "viewer-cuts-slid");
    ASSERT_GT(ViewerTest::ShownSlice(slid.GetSubImage(curvedAxial.view)).box.width, 0)
        << "no slice after the slider";
    EXPECT_EQ(DrawnIn(slid, curvedAxial).canal, 0) << "the canal's cut stays drawn after the slider";
    ExpectDrawnAsAfresh(lit, 1, slid, {curvedAxial}, "viewer-cuts-slid");
    Close(lit);
}

// On 4 Views, the canal and the implant of the first test, on a phantom whose files carry a soft-tissue
// window (centre 60, width 500) besides the installation's default "Bone" (500, 2000): the MPR section's
// "Preset from File" chosen, the axial view shows its slice through that window, and every plane view
// draws the cuts of the slice it shows as it draws them reached afresh.
TEST_F(PlanningCuts, APresetChangeLeavesEachPlaneViewDrawingTheCutsOfItsSlice) {
    PhantomVolume::Device device;
    device.windowCentre = 60;
    device.windowWidth = 500;
    const Lit lit = StartWithObjects("viewer-cuts-preset", device, false, CanalAcross(85, 64),
                                     ViewerTest::ImplantElement(60, 40, 64));
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const std::vector<NamedView> planes = PlaneViews(lit);
    const NamedView &axial = planes[0], &sagittal = planes[2];
    const wxImage opened = WaitForPicture(frame, [&](const wxImage& shot) {
        return Shows(DrawnIn(shot, axial).canal) && Shows(DrawnIn(shot, sagittal).implant);
    });
    ASSERT_TRUE(Shows(DrawnIn(opened, axial).canal)) << "no canal in the axial view";
    ASSERT_TRUE(Shows(DrawnIn(opened, axial).implant)) << "no implant in the axial view";
    const PhantomVolume phantom(Side, Side, Side);
    const double softTissue = ViewerTest::ExpectedSlice(phantom, Side, 2, 60.0, 500.0).middleMean;
    const double bone = ViewerTest::ExpectedSlice(phantom, Side, 2, 500.0, 2000.0).middleMean;
    ASSERT_GT(std::abs(bone - softTissue), 20.0) << "the two windows show the slice alike";
    const auto axialMean = [&](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(axial.view)).middleMean;
    };

    // The MPR toggle, the first of the Display panel's row, opens the section; its preset list's arrow
    // drops the list, whose first row is "Preset from File". The pointer leaves the toggle at once: left
    // resting on it, the toggle's tooltip came up over the preset list once a busy program got to it.
    const wxPoint side(lit.geometry.SizerRect().x, lit.geometry.SizerRect().y + 35);
    ClickAt(frame, side + ViewerTest::MprToggle);
    PointerAway(frame);
    const wxRect combo = ViewerTest::MprPresetControl(side);
    WaitForPicture(frame, [&](const wxImage& shot) { return ViewerTest::BrightPixels(shot, combo) > 40; });
    const wxImage section = Settled(frame);
    ASSERT_GT(ViewerTest::BrightPixels(section, combo), 40) << "no preset list in the MPR section";
    ClickAt(frame, side + ViewerTest::MprPresetArrow);
    const wxRect firstRow = ViewerTest::MprPresetRow(side, 0);
    WaitForPicture(frame, [&](const wxImage& shot) { return ViewerTest::BrightPixels(shot, firstRow) > 30; });
    ClickAt(frame, firstRow.GetPosition() + wxPoint(60, 9));
    PointerAway(frame);
    WaitForPicture(frame, [&](const wxImage& shot) {
        return std::abs(axialMean(shot) - softTissue) <= 0.03 * softTissue;
    });
    const wxImage changed = Settled(frame);
    OrvaneTest::SaveScreenshot(changed, "viewer-cuts-preset-changed");
    ASSERT_LE(std::abs(axialMean(changed) - softTissue), 0.03 * softTissue)
        << "the axial view does not show the files' window";
    EXPECT_TRUE(Shows(DrawnIn(changed, axial).canal)) << "no cut of the canal after the preset change";
    EXPECT_TRUE(Shows(DrawnIn(changed, axial).implant)) << "no cut of the implant after the preset change";
    ExpectDrawnAsAfresh(lit, 0, changed, planes, "viewer-cuts-preset-changed");
    Close(lit);
}

namespace {

// The Tools panel's buttons, from the side bar's top left corner: the selection tool of the 4 Views tab
// (the Display panel's fourth button pushes it 58 pixels down on the Curved Slicing tab) and its length
// measure; on the Curved Slicing tab the objects list's family box, the "Implant" entry of its list and the
// first row's "Center at implant" button (the length measure's place is the screen support's).
const wxPoint SelectionTool(38, 158);
using ViewerTest::LengthMeasureTool;
const wxPoint CurvedDown(0, 58);
const wxPoint FamilyBox(162, 380);
const wxPoint ImplantFamily(60, 415);
const wxPoint CentreAtImplant(105, 417);

// The rows of the implant's handles drawn down a column of the view.
std::vector<int> HandleRows(const wxImage& shot, int column, const wxRect& view) {
    return ViewerTest::DotRows(shot, column, view.y, view.GetBottom(), ImplantBlue);
}

} // namespace

// On Curved Slicing, an implant by the phantom's arch (upright at (58, 24, 64), in front), grabbed by its
// position handle in the panoramic view and dragged along the arch, then centred by its row's "Center at
// implant": the cross-section, moved onto it, draws its cut through its axis, 4 mm wide (by its handles,
// the ends of its axis 6 mm apart), and the axial view draws it too, as both draw it afresh; once the
// selection mode is left, both still draw it. The cross-section at the implant had kept the cut of its
// place before the centring: a narrow piece off the implant's axis, or nothing where the implant no longer
// stood.
TEST_F(PlanningCuts, AnImplantDraggedAlongTheArchAndCentredIsDrawnInTheCrossSectionAndTheAxialView) {
    PhantomVolume::Device archScanner;
    archScanner.manufacturer = "Bellmoor";
    archScanner.model = "Cone 3D";
    const Lit lit = StartWithObjects("viewer-centred-implant", archScanner, true, "",
                                     ViewerTest::ImplantElement(58, 24, 64));
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxPoint side(notebook.x, notebook.y + 35);
    const NamedView axial{"axial", CurvedView(lit.areas, 0.0, 0.0, 0.3, 0.5)};
    const NamedView pano{"panoramic", CurvedView(lit.areas, 0.3, 0.0, 0.7, 0.5)};
    const NamedView cross{"cross-section", CurvedView(lit.areas, 0.3, 0.5, 0.7, 0.5)};
    ViewerTest::ClickTab(frame, notebook, 1);
    const wxPoint selection = side + SelectionTool + CurvedDown;
    ClickAt(frame, selection);
    PointerAway(frame);

    // The implant's three handles down the middle of its outline in the panoramic view; the middle one,
    // its position, dragged 60 pixels along the arch.
    const auto handles = [&](const wxImage& shot) {
        const Drawn drawn = DrawnIn(shot, pano.view);
        return HandleRows(shot, drawn.implantBox.x + drawn.implantBox.width / 2 + 2, pano.view);
    };
    const wxImage selecting = WaitForPicture(frame, [&](const wxImage& shot) {
        return ShowsPressed(shot, selection) && handles(shot).size() == 3u;
    });
    OrvaneTest::SaveScreenshot(selecting, "viewer-centred-implant-selecting");
    const std::vector<int> rows = handles(selecting);
    ASSERT_EQ(rows.size(), 3u) << "not three handles of the implant in the panoramic view";
    const Drawn before = DrawnIn(selecting, pano.view);
    const wxPoint grabbed(before.implantBox.x + before.implantBox.width / 2, rows[1]);
    const wxPoint travel(60, 0);
    ViewerTest::DragIn(frame, grabbed, grabbed + travel);
    const wxImage dragged = WaitForPicture(frame, [&](const wxImage& shot) {
        const Drawn drawn = DrawnIn(shot, pano.view);
        return Shows(drawn.implant) && std::abs(drawn.implantBox.x - before.implantBox.x - travel.x) <= 4;
    });
    OrvaneTest::SaveScreenshot(dragged, "viewer-centred-implant-dragged");
    ASSERT_LE(std::abs(DrawnIn(dragged, pano.view).implantBox.x - before.implantBox.x - travel.x), 4)
        << "the implant was not dragged along the arch";

    // The objects list, which the selection mode of the reopened analysis folded out, its implants shown,
    // the implant's row's centring button.
    ClickAt(frame, side + FamilyBox);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ClickAt(frame, side + ImplantFamily);
    PointerAway(frame);
    const wxImage listed = Settled(frame);
    OrvaneTest::SaveScreenshot(listed, "viewer-centred-implant-listed");
    // The row's colour swatch, in the implant's colour, left of its buttons.
    const wxRect swatch(side.x + 30, side.y + CentreAtImplant.y - 12, 30, 25);
    ASSERT_GT(DrawnIn(listed, wxRect(swatch).Inflate(30)).implant, 10)
        << "no implant's row in the objects list";
    ClickAt(frame, side + CentreAtImplant);
    PointerAway(frame);
    WaitForPicture(frame, [&](const wxImage& shot) { return Shows(DrawnIn(shot, cross.view).implant); });
    const wxImage centredSettled = Settled(frame);
    OrvaneTest::SaveScreenshot(centredSettled, "viewer-centred-implant-centred");
    const Drawn across = DrawnIn(centredSettled, cross.view);
    ASSERT_TRUE(Shows(across.implant)) << "the cross-section at the centred implant draws nothing of it";
    // Cut through its axis, 4 mm wide: 20 voxels, where the ends of its axis, 3 mm either side of its
    // position, are 30 voxels apart.
    const int middle = across.implantBox.x + across.implantBox.width / 2;
    const std::vector<int> axis = HandleRows(centredSettled, middle + 2, cross.view);
    ASSERT_EQ(axis.size(), 3u) << "not three handles of the implant in the cross-section";
    const double pixelsPerVoxel = (axis[2] - axis[0]) / 30.0;
    EXPECT_NEAR(across.implantBox.width, 20 * pixelsPerVoxel, 4.0)
        << "the cut across is not the implant's width";
    EXPECT_TRUE(Shows(DrawnIn(centredSettled, axial.view).implant)) << "no implant in the axial view";
    ExpectDrawnAsAfresh(lit, 1, centredSettled, {axial, pano, cross}, "viewer-centred-implant-centred");

    // The selection mode left: the views still draw the implant.
    ClickAt(frame, selection);
    PointerAway(frame);
    WaitForPicture(frame, [&](const wxImage& shot) { return !ShowsPressed(shot, selection); });
    const wxImage unselectedSettled = Settled(frame);
    OrvaneTest::SaveScreenshot(unselectedSettled, "viewer-centred-implant-unselected");
    ASSERT_FALSE(ShowsPressed(unselectedSettled, selection)) << "the selection mode is still on";
    EXPECT_TRUE(Shows(DrawnIn(unselectedSettled, axial.view).implant))
        << "the axial view draws nothing of the implant out of the selection mode";
    EXPECT_TRUE(Shows(DrawnIn(unselectedSettled, cross.view).implant))
        << "the cross-section draws nothing of the implant out of the selection mode";
    Close(lit);
}

// A length measured across the 4 Views axial view of the phantom's middle slice shows there; twenty-five
// wheel steps (5 mm of 0.2 mm slices) away it shows no more, and back on its slice it shows again. It had
// shown on every slice of the view.
TEST_F(PlanningCuts, ALengthMeasureShowsOnTheSliceItWasDrawnOnOnly) {
    m_Phantom = WritePhantom(File("patient"), Side, Side, Side);
    ASSERT_FALSE(m_Phantom.empty());
    const Lit lit = Start("viewer-measure-slice");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxPoint side(notebook.x, notebook.y + 35);
    const wxRect axial = ViewAreas::View(lit.areas.Quarter(0, 0));
    const auto green = [&axial](const wxImage& shot) { return ViewerTest::MeasureGreenPixels(shot, axial); };

    ClickAt(frame, side + LengthMeasureTool);
    WaitForPicture(frame, [&](const wxImage& shot) { return ShowsPressed(shot, side + LengthMeasureTool); });
    const int row = axial.y + axial.height / 2;
    ViewerTest::ClickThrough(frame, wxPoint(axial.x + axial.width / 2, row),
                             {wxPoint(axial.x + axial.width / 3, row), wxPoint(axial.x + axial.width * 2 / 3, row)}, 450);
    const wxImage measured =
        WaitForPicture(frame, [&](const wxImage& shot) { return green(shot) > axial.width / 4; });
    OrvaneTest::SaveScreenshot(measured, "viewer-measure-slice-drawn");
    ASSERT_GT(green(measured), axial.width / 4) << "the measure is not drawn";

    const auto wheel = [&](const char* button) {
        PointerTo(frame, wxPoint(axial.x + axial.width / 2, axial.y + axial.height / 4));
        XDoTool({"click", "--repeat", "25", "--delay", "30", button});
        PointerAway(frame);
        return Settled(frame);
    };
    const wxImage away = wheel("5");
    OrvaneTest::SaveScreenshot(away, "viewer-measure-slice-away");
    EXPECT_EQ(green(away), 0) << "the measure shows 5 mm off its slice";
    const wxImage back = wheel("4");
    OrvaneTest::SaveScreenshot(back, "viewer-measure-slice-back");
    EXPECT_GT(green(back), axial.width / 4) << "the measure does not show on its own slice again";
    Close(lit);
}

using ViewerTest::Program;

namespace {

// The measures an analysis stores, by the view each was drawn on (its "pipelinetype").
std::vector<std::string> StoredMeasureViews(const std::string& analysis) {
    std::vector<std::string> views;
    for (std::size_t at = analysis.find("<Measure "); at != std::string::npos; at = analysis.find("<Measure ", at + 1)) {
        const std::string tag = analysis.substr(at, analysis.find('>', at) - at);
        const std::size_t type = tag.find("pipelinetype=\"");
        views.push_back(type == std::string::npos ? std::string("?") : tag.substr(type + 14, tag.find('"', type + 14) - type - 14));
    }
    return views;
}

// An arch drawn around the head with the Curved Slicing tab's tool: whether the panoramic view then
// shows a cut along it (a failure when not).
bool DrawAnArchAroundTheHead(const wxRect& frame, const wxRect& notebook, const ViewerTest::CurvedViews& views) {
    ViewerTest::DrawWithTheSecondRowTool(frame, notebook, views.axial, ViewerTest::ArchAroundTheHead,
                                         ViewerTest::Ending::DoubleClickOnTheLastPoint);
    const wxImage arched = WaitForPicture(frame, [&](const wxImage& shot) { return ViewerTest::ShowsACut(shot, views.panoramic); });
    EXPECT_TRUE(ViewerTest::ShowsACut(arched, views.panoramic)) << "no panoramic image along the drawn arch";
    return ViewerTest::ShowsACut(arched, views.panoramic);
}

// On the Curved Slicing tab of the start, an arch drawn around the head and two lengths measured across
// its panoramic view; false, with a failure, when no arch is drawn.
bool DrawAnArchAndTwoPanoramicLengths(const ViewerTest::CurvedStart& start) {
    const wxRect& frame = start.lit.frame;
    const wxRect notebook = start.lit.geometry.SizerRect();
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    if (!DrawAnArchAroundTheHead(frame, notebook, start.views))
        return false;
    ViewerTest::MeasureAcrossTheView(frame, side, start.views.panoramic, 0.3);
    ViewerTest::MeasureAcrossTheView(frame, side, start.views.panoramic, 0.7);
    return true;
}

// An arch whose every point is clicked off the slice of the axial view (shown as `shot`): above the
// head's image, in the view's black band, its last point double clicked. False, with a failure, when the
// points lie on the slice.
bool ClickAnArchOffTheSlice(const wxRect& frame, const wxRect& axial, const wxImage& shot) {
    const wxPoint middle(axial.x + axial.width / 2, axial.y + axial.height / 2);
    const int unit = axial.width / 2;
    std::vector<wxPoint> outside;
    for (const wxRealPoint& p : {wxRealPoint(-0.6, -1.22), wxRealPoint(0.0, -1.25), wxRealPoint(0.6, -1.22)})
        outside.push_back(middle + wxPoint(static_cast<int>(p.x * unit), static_cast<int>(p.y * unit)));
    const bool off = ViewerTest::ShownSlice(shot.GetSubImage(wxRect(axial.x, outside[1].y - 5, axial.width, 10))).box.IsEmpty();
    EXPECT_TRUE(off) << "the points clicked lie on the slice";
    if (off)
        ViewerTest::ClickThrough(frame, middle, outside, 450, ViewerTest::LastClick::Double);
    return off;
}

} // namespace

// On the Curved Slicing tab, an arch drawn around the head with three lengths measured on the views that
// cut along it (two on the panoramic view, one on the cross-section) and one on the axial view: the arch
// tool chosen again asks whether the arch and the three measures may go (it had said "This will delete
// previous arch." alone, and took the three with it), the log keeping the question and its answer. No
// keeps the arch and the four measures. Yes takes nothing yet: an arch whose every point is clicked off
// the volume's slice is told as none drawn, an arch given up by Escape part way and another tool chosen
// leave the arch and the four measures; a new arch drawn over the head takes the old one's place and its
// three measures, the axial one stays, and the analysis keeps the axial measure alone with it. Yes had
// deleted the arch and the three measures at once, for good when no new arch was drawn.
TEST_F(Program, ANewArchAsksNamingTheMeasuresThatGoAndTakesThemOnlyOnceItIsDrawn) {
    const ViewerTest::CurvedStart start = StartOnTheCurvedSlicingTab("viewer-arch-question-start");
    ASSERT_FALSE(start.lit.frame.IsEmpty());
    const wxRect& frame = start.lit.frame;
    const wxRect notebook = start.lit.geometry.SizerRect();
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    const ViewerTest::CurvedViews& views = start.views;
    ASSERT_TRUE(DrawAnArchAndTwoPanoramicLengths(start));
    ViewerTest::MeasureAcrossTheView(frame, side, views.crossSection, 0.5);
    ViewerTest::MeasureAcrossTheView(frame, side, views.axial, 0.6);
    const wxImage measured = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(measured, "viewer-arch-question-measured");
    const auto green = [](const wxImage& shot, const wxRect& view) { return ViewerTest::MeasureGreenPixels(shot, view); };
    const int panoramicGreen = green(measured, views.panoramic), crossGreen = green(measured, views.crossSection),
              axialGreen = green(measured, views.axial);
    ASSERT_GT(panoramicGreen, 40) << "no measures on the panoramic view";
    ASSERT_GT(crossGreen, 20) << "no measure on the cross-section";
    ASSERT_GT(axialGreen, 20) << "no measure on the axial view";
    const int archLine = ViewerTest::RedLinePixels(measured, views.axial);
    ASSERT_GT(archLine, 20) << "no arch in the axial view";
    // The arch and its four measures as they were drawn (their handles, drawn in the selection mode,
    // left out of the count): while a new arch is being created the axial view draws none, and the
    // panoramic view still unrolls the old one.
    const auto expectAllKept = [&](const wxImage& shot, const char* after, bool creating) {
        EXPECT_GT(green(shot, views.panoramic), panoramicGreen / 2) << after << " took measures of the panoramic view";
        EXPECT_GT(green(shot, views.crossSection), crossGreen / 2) << after << " took the cross-section's measure";
        EXPECT_GT(green(shot, views.axial), axialGreen / 2) << after << " took the axial view's measure";
        EXPECT_LT(ViewerTest::DifferentShare(shot, measured, views.panoramic), 0.05)
            << after << " took the arch's panoramic view";
        if (!creating) {
            EXPECT_GT(ViewerTest::RedLinePixels(shot, views.axial), archLine / 2) << after << " took the arch";
        }
    };

    const std::string question =
        "This will delete previous arch and the 3 measures drawn on its panoramic view and cross-sections.";
    const wxPoint archTool = side + ViewerTest::SecondRowFirstTool;
    ASSERT_TRUE(ViewerTest::AnswerTheQuestion(archTool, false, "viewer-arch-question-asked"));
    PointerAway(frame);
    const wxImage kept = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(kept, "viewer-arch-question-no");
    expectAllKept(kept, "No", false);

    ASSERT_TRUE(ViewerTest::AnswerTheQuestion(archTool, true, "viewer-arch-question-asked-again"));
    PointerAway(frame);
    const wxImage yes = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(yes, "viewer-arch-question-yes");
    expectAllKept(yes, "Yes before a new arch", true);
    const std::string log = LogText(LogFolder());
    EXPECT_NE(log.find("Asked \"" + question + "\": No"), std::string::npos) << log;
    EXPECT_NE(log.find("Asked \"" + question + "\": Yes"), std::string::npos) << log;

    // Every point off the slice.
    ASSERT_TRUE(ClickAnArchOffTheSlice(frame, views.axial, yes));
    ViewerTest::ExpectShownAndDismiss("^Warning$", wxPoint(-60, -15), "viewer-arch-outside-told",
                                      "no word of an arch clicked off the volume", m_Child);
    PointerAway(frame);
    const wxImage refused = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(refused, "viewer-arch-outside-kept");
    expectAllKept(refused, "an arch off the volume", true);

    // Given up by Escape after two points on the head.
    ViewerTest::DrawWithTheSecondRowTool(frame, notebook, views.axial,
                                         {ViewerTest::ArchAroundTheHead[0], ViewerTest::ArchAroundTheHead[1]},
                                         ViewerTest::Ending::SecondClick, true, false);
    ViewerTest::XDoTool({"key", "Escape"});
    PointerAway(frame);
    // The views are drawn again once the drawing is given up, the cross-section after the panoramic
    // view: the picture waited for has both back.
    const wxImage escaped = WaitForPicture(frame, [&](const wxImage& shot) {
        return ViewerTest::DifferentShare(shot, measured, views.panoramic) < 0.05 &&
               green(shot, views.crossSection) > crossGreen / 2;
    });
    OrvaneTest::SaveScreenshot(escaped, "viewer-arch-escape-kept");
    expectAllKept(escaped, "Escape", true);

    // Another tool chosen: the length's.
    ViewerTest::ChooseTool(frame, side, ViewerTest::SlicingLengthMeasureTool);
    PointerAway(frame);
    const wxImage other = ViewerTest::Settled(frame);
    OrvaneTest::SaveScreenshot(other, "viewer-arch-other-tool-kept");
    expectAllKept(other, "another tool chosen", false);

    ASSERT_TRUE(ViewerTest::AnswerTheQuestion(archTool, true, "viewer-arch-question-asked-last"));
    ViewerTest::DrawWithTheSecondRowTool(frame, notebook, views.axial, ViewerTest::ArchAroundTheHead,
                                         ViewerTest::Ending::DoubleClickOnTheLastPoint, false, false);
    const wxImage replaced = WaitForPicture(frame, [&](const wxImage& shot) {
        return ViewerTest::ShowsACut(shot, views.panoramic) && green(shot, views.panoramic) == 0 &&
               green(shot, views.crossSection) == 0;
    });
    OrvaneTest::SaveScreenshot(replaced, "viewer-arch-question-redrawn");
    EXPECT_TRUE(ViewerTest::ShowsACut(replaced, views.panoramic)) << "no new arch";
    EXPECT_EQ(green(replaced, views.panoramic), 0) << "measures of the panoramic view stay with the new arch";
    EXPECT_EQ(green(replaced, views.crossSection), 0) << "the cross-section's measure stays with the new arch";
    EXPECT_GT(green(replaced, views.axial), axialGreen / 2) << "the new arch took the axial view's measure too";
    ViewerTest::CloseAndExpectStatusZero(start.lit, m_Child);
    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    EXPECT_EQ(StoredMeasureViews(OrvaneTest::ReadFile(analysis)), std::vector<std::string>{"PL_Z"});
}

// Yes to the new arch's question, then no arch drawn (every point off the volume's slice), and the
// viewer closed: the analysis keeps the arch and its two measures of the panoramic view, as they were
// stored. They had gone from it for good.
TEST_F(Program, YesToANewArchThenNoneDrawnKeepsTheArchAndItsMeasuresInTheAnalysis) {
    const ViewerTest::CurvedStart start = StartOnTheCurvedSlicingTab("viewer-arch-kept-start");
    ASSERT_FALSE(start.lit.frame.IsEmpty());
    ASSERT_TRUE(DrawAnArchAndTwoPanoramicLengths(start));
    ViewerTest::CloseAndExpectStatusZero(start.lit, m_Child);
    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    const std::string stored = OrvaneTest::ReadFile(analysis);
    ASSERT_EQ(StoredMeasureViews(stored), (std::vector<std::string>{"PL_PANO", "PL_PANO"}));
    const int arches = ViewerTest::Count(stored, "<Resample ");
    ASSERT_GT(arches, 0) << "no arch stored";

    const ViewerTest::LitPhantom lit = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-arch-kept-reopened");
    ASSERT_FALSE(lit.frame.IsEmpty());
    ViewerTest::ClickTab(lit.frame, lit.geometry.SizerRect(), 1);
    const ViewerTest::CurvedViews reopened = ViewerTest::CurvedSlicingViews(lit.areas);
    WaitForPicture(lit.frame, [&](const wxImage& shot) { return ViewerTest::ShowsACut(shot, reopened.panoramic); });
    const wxPoint reopenedSide = lit.frame.GetPosition() + wxPoint(lit.geometry.SizerRect().x, lit.geometry.SizerRect().y + 35);
    ASSERT_TRUE(ViewerTest::AnswerTheQuestion(reopenedSide + ViewerTest::SecondRowFirstTool, true, "viewer-arch-kept-asked"));
    PointerAway(lit.frame);
    ASSERT_TRUE(ClickAnArchOffTheSlice(lit.frame, reopened.axial, ViewerTest::Settled(lit.frame)));
    ViewerTest::ExpectShownAndDismiss("^Warning$", wxPoint(-60, -15), "viewer-arch-kept-told",
                                      "no word of an arch clicked off the volume", m_Child);
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
    const std::string after = OrvaneTest::ReadFile(CheckedAnalysis());
    EXPECT_EQ(StoredMeasureViews(after), (std::vector<std::string>{"PL_PANO", "PL_PANO"}))
        << "the close did not keep the measures of the arch no new one replaced";
    EXPECT_EQ(ViewerTest::Count(after, "<Resample "), arches) << "the close did not keep the arch";
}

namespace {

// The implants of a planning along the phantom's arch, at the height z: that many upright at even steps.
std::string ImplantsAlongTheArch(int count, double z) {
    std::string implants;
    for (int k = 0; k < count; ++k) {
        const double turn = std::acos(-1.0) * (k + 0.5) / count;
        implants += ViewerTest::ImplantElement(64 + 45 * std::cos(turn), 83 - 40 * std::sin(turn), z);
    }
    return implants;
}

// The text the panoramic view shows while the objects' cuts by its slab are prepared: the annotations'
// orange above the middle of the view's bottom, away from its letters and its zoom text.
int PreparationTextPixels(const wxImage& shot, const wxRect& panoramic) {
    return ViewerTest::LetterPixels(
        shot, wxRect(panoramic.x + panoramic.width / 2 - 120, panoramic.GetBottom() - 80, 240, 50));
}

} // namespace

// The analysis of the arch scanner's phantom reopened with forty implants along its arch and a panoramic
// slab of 101 slices (20.2 mm), its Curved Slicing tab shown: the panoramic view shows the slab's image
// and says that it prepares the objects' slab, with its progress, while the Tools panel takes a click
// meanwhile (the length measure, clicked while the text shows, drawn pressed); then the implants are drawn
// through the whole slab and the text goes. The tab had stayed black until every slice of every object
// was cut, the window answering nothing, the status bar alone saying "Processing Thick cut of objects".
TEST_F(Program, AThickPanoramicSlabIsPreparedInItsViewWhileTheWindowAnswers) {
    m_Phantom = WritePhantom(File("patient"), 128, 128, 128, ViewerTest::ArchScanner());
    ASSERT_FALSE(m_Phantom.empty());
    {
        const ViewerTest::LitPhantom first = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-slab-first");
        ASSERT_FALSE(first.frame.IsEmpty());
        const ViewerTest::CurvedViews views = ViewerTest::CurvedSlicingViews(first.areas);
        ClickTab(first.frame, first.geometry.SizerRect(), 1);
        WaitForPicture(first.frame, [&views](const wxImage& shot) { return ViewerTest::ShowsACut(shot, views.panoramic); });
        CloseAndExpectStatusZero(first.frame, first.geometry);
    }
    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    std::string text = OrvaneTest::ReadFile(analysis);
    const std::string implants = "<Implants version=\"1.5\">";
    const std::string thin = "<PLInfo pipeline=\"PL_PANO\" format=\"LYT_FMT_1x1\" step=\"1\" thickness=\"1\"";
    ASSERT_NE(text.find(implants), std::string::npos);
    ASSERT_NE(text.find(thin), std::string::npos) << "no panoramic view of one slice in the analysis";
    text.insert(text.find(implants) + implants.size(), ImplantsAlongTheArch(40, 64));
    text.replace(text.find(thin), thin.size(),
                 "<PLInfo pipeline=\"PL_PANO\" format=\"LYT_FMT_1x1\" step=\"1\" thickness=\"101\"");
    OrvaneTest::WriteFile(analysis, text);

    const ViewerTest::LitPhantom lit = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-slab-reopened");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    const ViewerTest::CurvedViews views = ViewerTest::CurvedSlicingViews(lit.areas);
    ClickTab(frame, notebook, 1);
    const auto preparing = [&](const wxImage& shot) {
        return ViewerTest::ShowsACut(shot, views.panoramic) && PreparationTextPixels(shot, views.panoramic) > 40;
    };
    const wxImage prepared = WaitForPicture(frame, preparing);
    OrvaneTest::SaveScreenshot(prepared, "viewer-slab-preparing");
    ASSERT_TRUE(preparing(prepared)) << "the panoramic view does not say that it prepares its slab";

    const wxPoint tool = side + ViewerTest::SlicingLengthMeasureTool;
    ClickAt(tool);
    const wxImage answered =
        WaitForPicture(frame, [&](const wxImage& shot) { return ViewerTest::ShowsToolPressed(shot, frame, side, ViewerTest::SlicingLengthMeasureTool); });
    OrvaneTest::SaveScreenshot(answered, "viewer-slab-answered");
    ASSERT_TRUE(ViewerTest::ShowsToolPressed(answered, frame, side, ViewerTest::SlicingLengthMeasureTool))
        << "the Tools panel took no click";
    // The click came while the view said it prepared its slab; a quick build may end the preparation before
    // the answer is drawn, the objects then drawn through the slab as below.
    RecordProperty("answered", preparing(answered) ? "while preparing" : "after the preparation");

    const auto done = [&](const wxImage& shot) {
        return PreparationTextPixels(shot, views.panoramic) == 0 &&
               ViewerTest::ImplantBluePixels(shot, views.panoramic).count > 2000;
    };
    wxImage drawn;
    for (int minute = 0; minute < 5 && !done(drawn = WaitForPicture(frame, done)); ++minute) {
    }
    OrvaneTest::SaveScreenshot(drawn, "viewer-slab-prepared");
    EXPECT_EQ(PreparationTextPixels(drawn, views.panoramic), 0) << "the preparation's text stays";
    EXPECT_GT(ViewerTest::ImplantBluePixels(drawn, views.panoramic).count, 2000) << "no implants through the slab";
    CloseAndExpectStatusZero(frame, lit.geometry);
}
