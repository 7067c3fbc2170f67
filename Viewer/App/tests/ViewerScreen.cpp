/*
 * Drives the running viewer from outside, as a user would: xdotool moves and clicks the pointer,
 * and pictures grabbed from the screen show what came of it. Positions come from a frame geometry
 * rebuilt here and from fixed pixel offsets, and colour tests on the pictures tell whether a view,
 * button or line is drawn. Most steps act, then poll until a picture, window or file appears or a
 * time limit passes. Points come in two kinds, on the screen or relative to the frame, and a
 * grabbed frame picture uses the latter. Failures are mostly recorded without stopping the test,
 * so callers check the returned values.
 */
#include "ViewerScreen.h"

#include "App/Containers/VeloViewColours.h"
#include "Art/ArtProvider.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "PhantomVolume.h"
#include "SpawnChild.h"
#include "ViewerTestSupport.h"
#include "VisuCore/Display/LUTLevelWidth.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkLookupTable.h>
#include <vtkSmartPointer.h>

#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/splitter.h>

namespace ViewerTest {

using VantelGUIFramework::Basics::FrameGeometry;

// Rebuilds the layout of a frame maximised over the given rectangle, which serves as both work
// area and window rectangle. The geometry takes the sizes of the button pictures, so the art has
// to be registered before they are looked up.
FrameGeometry MaximisedGeometry(const wxRect& frame) {
    // Looking up one known picture tells whether the art provider is already registered, so
    // repeated calls do not push a second one. wxArtProvider owns the provider once it is pushed.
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
    const auto picture = [](const char* art) { return wxArtProvider::GetBitmap(art, "wxART_OTHER_C").GetSize(); };
    geometry.SetButtonPicture(FrameGeometry::Icon, picture("wxART_BELLMOORLOGOMAINFRAME"));
    geometry.SetButtonPicture(FrameGeometry::Close, picture("wxART_FRAMECLOSEN"));
    geometry.SetButtonPicture(FrameGeometry::MaximiseRestore, picture("wxART_FRAMEMAXIMIZEN"));
    geometry.SetButtonPicture(FrameGeometry::Minimise, picture("wxART_FRAMEICONIZEN"));
    return geometry;
}

// Measures the grey slice in a picture of a view. A pixel whose channels lie more than 3 apart
// counts as black, which keeps coloured lines and frames out of the measurement: (120, 118, 121)
// counts as 120, while (120, 116, 120) counts as 0.
GreyPicture ShownSlice(const wxImage& view) {
    return MeasurePicture(view.GetWidth(), view.GetHeight(), [&view](int x, int y) {
        const int r = view.GetRed(x, y), g = view.GetGreen(x, y), b = view.GetBlue(x, y);
        return std::max({r, g, b}) - std::min({r, g, b}) > 3 ? 0 : r;
    });
}

// Computes the middle cut of the phantom with VTK and measures it with the same MeasurePicture
// that ShownSlice uses, so the two results can be compared. The axis must be 0, 1 or 2, as it
// indexes the table of directions.
GreyPicture ExpectedSlice(const PhantomVolume& phantom, int side, int axis, double centre, double width) {
    // The viewer's grey-level window: the preset's centre and width in CT numbers over samples with a
    // rescale slope of 1 and an intercept of -1024.
    auto volume = vtkSmartPointer<vtkImageData>::New();
    volume->SetDimensions(side, side, side);
    volume->AllocateScalars(VTK_UNSIGNED_SHORT, 1);
    // The copy takes over all the phantom's voxels without a bound of its own, so side has to be
    // the phantom's edge length: the volume has room for side * side * side samples of 16 bits.
    std::copy(phantom.GetVoxels().begin(), phantom.GetVoxels().end(),
              static_cast<std::uint16_t*>(volume->GetScalarPointer()));
    // Each row holds the cut's x direction, its y direction and its normal, in volume axes. Row 0
    // shows y across and z up with x as the normal, row 1 shows x and z, and row 2 shows x and y.
    static const double axes[3][9] = {
        {0, 1, 0, 0, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 0, 1, 0, 1, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    auto reslice = vtkSmartPointer<vtkImageReslice>::New();
    reslice->SetInputData(volume);
    reslice->SetOutputDimensionality(2);
    reslice->SetResliceAxesDirectionCosines(axes[axis]);
    // With the default spacing of 1, a side of 64 puts the cut on slice 32, while a side of 65
    // puts it at 32.5, where linear interpolation mixes slices 32 and 33.
    reslice->SetResliceAxesOrigin(side / 2.0, side / 2.0, side / 2.0);
    reslice->SetInterpolationModeToLinear();
    reslice->Update();
    vtkImageData* cut = reslice->GetOutput();
    int dimensions[3];
    cut->GetDimensions(dimensions);
    Visualization::Core::LUTLevelWidth window;
    window.Init(volume, 1.0, -1024.0, centre, width);
    vtkLookupTable* table = window.GetLookupTable();
    const auto grey = [&](int x, int y) {
        // MapValue returns the colour as RGBA bytes. The first one, red, stands for the grey, just
        // as ShownSlice takes red from the screen.
        return table->MapValue(cut->GetScalarComponentAsDouble(x, y, 0, 0))[0] * 1.0;
    };
    return MeasurePicture(dimensions[0], dimensions[1], grey);
}

// Finds the area that the four views share: right of the side panel and its sash, and below the
// strip of tabs. With a sash of 5 pixels, the canvas starts 215 pixels right of the notebook's
// edge and 35 below its top. The result is relative to the frame, like the sizer's rectangle.
ViewAreas FrameViews(const FrameGeometry& geometry) {
    // The toolkit itself is asked for the sash's width, once per process, through a frame that is
    // never shown. This needs a running wxWidgets application. Destroying the frame takes the
    // splitter with it.
    static const int sash = [] {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "sash");
        // Style 0, as the page makes its splitter: the sash's width depends on the style.
        const int width =
            (new wxSplitterWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0))->GetSashSize();
        frame->Destroy();
        return width;
    }();
    ViewAreas areas;
    const wxRect notebook = geometry.SizerRect();
    const int left = 210 + sash;
    areas.canvas = wxRect(notebook.x + left, notebook.y + 35, notebook.width - left, notebook.height - 35);
    return areas;
}

// The limits leave room for blended edges: (80, 170, 80) still counts, while a grey or white pixel
// fails because its red and blue are as high as its green.
bool MeasureGreen(int r, int g, int b) {
    return g > 150 && r < 100 && b < 100;
}

int MeasureGreenPixels(const wxImage& shot, const wxRect& area) {
    return PixelsOf(shot, area, MeasureGreen);
}

// Returns the mean position of the green pixels in the picture's own coordinates, not relative to
// the area. Fewer than the asked number gives (-1, -1), and so does no pixel at all even when
// least is 0, which also keeps the division from a zero count.
wxRealPoint MeasureGreenPlace(const wxImage& shot, const wxRect& area, int least) {
    double x = 0.0, y = 0.0;
    int count = 0;
    // Clipping to the picture lets callers pass an area that reaches over its edge, since pixels
    // outside a wxImage must not be read.
    const wxRect inside = area.Intersect(wxRect(0, 0, shot.GetWidth(), shot.GetHeight()));
    for (int row = inside.y; row < inside.y + inside.height; ++row)
        for (int column = inside.x; column < inside.x + inside.width; ++column)
            if (MeasureGreen(shot.GetRed(column, row), shot.GetGreen(column, row), shot.GetBlue(column, row)))
                x += column, y += row, ++count;
    return count >= least && count > 0 ? wxRealPoint(x / count, y / count) : wxRealPoint(-1.0, -1.0);
}

bool AxialLineRed(int r, int g, int b) {
    return r > 150 && g < 90 && b < 90;
}

// Green has to lie between the limits, which tells orange from red below and yellow above: (255,
// 128, 0) passes, (255, 60, 0) and (255, 200, 0) do not.
bool CanalOrange(int r, int g, int b) {
    return r > 200 && g > 90 && g < 170 && b < 25;
}

int CanalOrangePixels(const wxImage& shot, const wxRect& area) {
    return PixelsOf(shot, area, CanalOrange);
}

// Looks for a light, bluish tint rather than pure blue: (130, 130, 200) passes, while (0, 0, 255)
// fails because red and green must both exceed 100.
bool ImplantBlue(int r, int g, int b) {
    return b > r + 25 && b > g + 25 && r > 100 && g > 100;
}

// Stricter than AxialLineRed, so the two are not interchangeable: (160, 80, 80) is red for the
// axial line but not for a warning.
int WarningRedPixels(const wxImage& shot, const wxRect& area) {
    return PixelsOf(shot, area, [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; });
}

// The button's rectangle is relative to the frame, so the frame's position is added to get a point
// on the screen, at the button's centre.
wxPoint CloseButtonOnScreen(const wxRect& frame, const FrameGeometry& geometry) {
    const wxRect close = geometry.GetButtonRect(FrameGeometry::Close);
    return frame.GetPosition() + close.GetPosition() + wxPoint(close.width / 2, close.height / 2);
}

wxPoint CloseButtonOnScreen(const wxRect& frame) {
    return CloseButtonOnScreen(frame, MaximisedGeometry(frame));
}

// Runs one xdotool command. A failing command is recorded and the test goes on, so a later check
// may fail as a consequence. The short pause gives the program time to take the event before the
// next command is sent.
void XDoTool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    EXPECT_TRUE(OrvaneTest::RunTool(arguments).Succeeded());
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

void PointerTo(const wxPoint& screen) {
    XDoTool({"mousemove", std::to_string(screen.x), std::to_string(screen.y)});
}

// With a frame as the first argument the point is relative to that frame, while the overload
// without one takes a point on the screen. ClickAt follows the same scheme; mixing the two up
// shifts the target by the frame's position.
void PointerTo(const wxRect& frame, const wxPoint& at) {
    PointerTo(frame.GetPosition() + at);
}

// Parks the pointer 10 pixels inside the bottom right corner, so that no hover effect or pointer
// shape over a view gets into the next picture.
void PointerAway(const wxRect& frame) {
    PointerTo(frame, wxPoint(frame.width - 10, frame.height - 10));
}

// The pointer has to be moved first, because xdotool clicks wherever the pointer happens to be.
void ClickAt(const wxPoint& screen) {
    PointerTo(screen);
    XDoTool({"click", "1"});
}

void ClickAt(const wxRect& frame, const wxPoint& at) {
    ClickAt(frame.GetPosition() + at);
}

// One xdotool run sends both clicks, 80 ms apart. Two separate runs would add the start of a
// process and the pause in XDoTool between them, which could be too slow for a double click.
void DoubleClickAt(const wxPoint& screen) {
    PointerTo(screen);
    XDoTool({"click", "--repeat", "2", "--delay", "80", "1"});
}

// Clicks the points in order, all relative to the frame. The pointer first rests at into, so that
// the view under it has noticed the pointer before the first click, and it is parked in the corner
// at the end. LastClick::Double changes the final point alone: of three points, the first two get
// single clicks and the third a double one.
void ClickThrough(const wxRect& frame, const wxPoint& into, const std::vector<wxPoint>& points, int restMs,
                  LastClick last) {
    PointerTo(frame, into);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (std::size_t i = 0; i < points.size(); ++i) {
        PointerTo(frame, points[i]);
        if (restMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(restMs));
        if (i + 1 == points.size() && last == LastClick::Double)
            DoubleClickAt(frame.GetPosition() + points[i]);
        else
            ClickAt(frame, points[i]);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    PointerAway(frame);
}

// Drags with the left button in small steps, so the program sees a movement and not one jump. The
// pauses around the press and before the release let it keep up. With steps at 0 the button is
// pressed and released at the start point without any movement.
void DragIn(const wxRect& frame, const wxPoint& from, const wxPoint& to, int steps) {
    PointerTo(frame, from);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    XDoTool({"mousedown", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the target in spite of
        // whole-number division: from 100 to 200 in 3 steps the pointer visits 133, 166 and 200.
        PointerTo(frame, from + wxPoint((to.x - from.x) * i / steps, (to.y - from.y) * i / steps));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XDoTool({"mouseup", "1"});
    // The drag ends when the program has handled the release: the next click would go to the view.
    EXPECT_TRUE(OrvaneTest::WaitUntilNoPointerGrab(60)) << "the program still holds the pointer after the drag";
    PointerAway(frame);
}

// Clicks the camera button of a quarter, waits for the description dialog and confirms it. The
// optional callback types into the field before that. True means that OK was clicked, not that a
// picture was stored; TakeSnapshot waits for the files.
bool AskForSnapshot(const wxRect& frame, const wxRect& quarter, const std::string& dialogShot,
                    const std::function<void()>& type) {
    const wxPoint camera = frame.GetPosition() + quarter.GetPosition() + wxPoint(11, 12);
    ClickAt(camera);
    wxRect dialog;
    // The rectangle stays empty until the dialog is found, which the check below relies on. The
    // wait lasts about 30 seconds.
    for (int i = 0; i < 300 && !OrvaneTest::FindShownWindow("^Description$", dialog); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (dialog.IsEmpty()) {
        ADD_FAILURE() << "no description dialog";
        return false;
    }
    // What is typed goes to the field once it has the focus: its text is drawn selected then, in the
    // toolkit's blue (grey while the dialog is not the active window).
    const auto selected = [](const wxImage& shot) {
        return PixelsOf(shot, wxRect(0, 24, shot.GetWidth(), 24), [](int r, int, int b) { return b > 150 && b > r + 60; }) > 100;
    };
    // WaitForPicture also returns a picture when its time is up, so the condition is asked once
    // more of the picture that came back.
    if (!selected(WaitForPicture(dialog, selected))) {
        ADD_FAILURE() << "the description's text is not drawn selected";
        return false;
    }
    if (type) {
        type();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    if (!dialogShot.empty())
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(dialog), dialogShot);
    // OK, the first of the two buttons under the dialog's text.
    const wxPoint ok = dialog.GetPosition() + wxPoint(dialog.width / 2 - 41, dialog.height - 19);
    ClickAt(ok);
    return true;
}

// Adds up the differences of the three channels and counts a pixel if the sum exceeds the
// threshold. (10, 10, 10) against (20, 18, 16) gives 24, which does not count at a threshold of
// 24. The area is not clipped, so it has to lie inside both pictures.
int DifferingPixels(const wxImage& one, const wxImage& other, const wxRect& area, int threshold) {
    int differing = 0;
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x)
            differing += std::abs(one.GetRed(x, y) - other.GetRed(x, y)) +
                                     std::abs(one.GetGreen(x, y) - other.GetGreen(x, y)) +
                                     std::abs(one.GetBlue(x, y) - other.GetBlue(x, y)) >
                                 threshold
                             ? 1
                             : 0;
    return differing;
}

// Returns a share from 0 to 1. The area must not be empty, since its size is the divisor.
double DifferingShare(const wxImage& one, const wxImage& other, const wxRect& area) {
    return static_cast<double>(DifferingPixels(one, other, area, 24)) / (area.width * area.height);
}

// The lower left corner of a view, a quarter of its width and a third of its height: in a view of
// 400 by 300 at the origin, x below 100 and y above 200.
bool InOrientationCorner(const wxRect& view, int x, int y) {
    return x < view.x + view.width / 4 && y > view.y + view.height * 2 / 3;
}

// The lower limit separates this from WhitePixels: a pixel of (180, 180, 180) counts here but not
// there.
int BrightPixels(const wxImage& shot, const wxRect& area) {
    return PixelsOf(shot, area, [](int r, int g, int b) { return r > 150 && g > 150 && b > 150; });
}

int WhitePixels(const wxImage& shot, const wxRect& area) {
    return PixelsOf(shot, area, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; });
}

wxRect MprPresetControl(const wxPoint& side) {
    return wxRect(side.x + 8, side.y + 112, 185, 20);
}

// Rows count from 0 and are 20 pixels apart, so row 2 starts 177 pixels below the side panel's
// top. The result is in whatever coordinates side is given in.
wxRect MprPresetRow(const wxPoint& side, int index) {
    return wxRect(side.x + 40, side.y + 137 + 20 * index, 150, 18);
}

// Grabs the frame until the condition holds, for 300 looks with 200 ms between them, about a
// minute. The last picture is returned either way, so a caller that needs to know the outcome must
// test it again. The condition may also store what it found through its captures, as the print and
// slicing steps do.
wxImage WaitForPicture(const wxRect& frame, const std::function<bool(const wxImage&)>& shown) {
    wxImage shot;
    for (int i = 0; i < 300; ++i) {
        shot = OrvaneTest::GrabScreen(frame);
        if (shot.IsOk() && shown(shot))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return shot;
}

// Clicks up to five times, looking for two seconds after each click. The condition is asked before
// the first click too, so nothing is clicked if it already holds, and no further click follows
// once it does.
bool ClickUntil(const wxPoint& screen, const std::function<bool()>& done) {
    for (int attempt = 0; attempt < 5 && !done(); ++attempt) {
        ClickAt(screen);
        for (int look = 0; look < 20 && !done(); ++look)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
}

// The button's position is relative to the dialog. The rectangle is not looked up again between
// clicks, so the dialog has to stay where it was found.
bool ClickUntilGone(const std::string& title, const wxRect& dialog, const wxPoint& button) {
    return ClickUntil(dialog.GetPosition() + button, [&title] {
        wxRect still;
        return !OrvaneTest::FindShownWindow(title, still);
    });
}

// Reads one pixel beside the tab's title and takes a clear surplus of blue as the mark of the
// selected tab. Tabs are 200 pixels apart: for index 1 the pixel lies 365 to the right of the
// notebook's edge. The notebook's rectangle has to be relative to the picture.
bool TabDrawnSelected(const wxImage& shot, const wxRect& notebook, int index) {
    const wxPoint beside(notebook.x + 105 + 200 * index + 60, notebook.y + 12);
    return shot.IsOk() && shot.GetBlue(beside.x, beside.y) > shot.GetRed(beside.x, beside.y) + 60;
}

// Looks 18 pixels up and left of the button's centre, away from its symbol, for the blue of a
// pressed button's background. The point is relative to the picture, not to the screen.
bool ShowsPressed(const wxImage& shot, const wxPoint& button) {
    const wxPoint corner = button - wxPoint(18, 18);
    return shot.IsOk() && shot.GetBlue(corner.x, corner.y) > shot.GetRed(corner.x, corner.y) + 60;
}

namespace {

// One pixel of exactly this colour is enough, so blended edges do not count. The area has to lie
// inside the picture.
bool HasColour(const wxImage& shot, const wxRect& area, const wxColour& colour) {
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            if (shot.GetRed(x, y) == colour.Red() && shot.GetGreen(x, y) == colour.Green() &&
                shot.GetBlue(x, y) == colour.Blue())
                return true;
    return false;
}

// Whether the frame's picture shows the volume whole: the frame around the views painted (the first tab
// drawn selected, each view's strip in its colour), the three plane views lit and the 3D view drawing
// the volume over its background (pixels off it and off the cut-plane frames' colours, outside the
// orientation cube). The frame paints its parts once the patient dialog has gone and each view draws on
// a window of its own, so none of these tells that the others are there.
bool ShowsTheVolumeWhole(const wxImage& shot, const wxRect& notebook, const ViewAreas& areas,
                         const VeloViewColours& colours) {
    if (!shot.IsOk() || !TabDrawnSelected(shot, notebook, 0))
        return false;
    // The quarters by column and row: axial top left, 3D top right, coronal bottom left, sagittal
    // bottom right.
    const struct {
        int column, row;
        wxColour colour;
    } strips[] = {{1, 0, colours.Background3D()},
                  {0, 0, colours.ViewColour(VeloViewType::Axial)},
                  {0, 1, colours.ViewColour(VeloViewType::Coronal)},
                  {1, 1, colours.ViewColour(VeloViewType::Sagittal)}};
    for (const auto& strip : strips) {
        if (!HasColour(shot, ViewAreas::Strip(areas.Quarter(strip.column, strip.row)), strip.colour))
            return false;
        // The 3D quarter is left out here because it shows no grey slice; the pixel count below
        // judges it. A plane view whose middle is still black has not drawn its slice.
        if ((strip.column != 1 || strip.row != 0) &&
            ShownSlice(shot.GetSubImage(ViewAreas::View(areas.Quarter(strip.column, strip.row)))).middleMean <= 0)
            return false;
    }
    const wxRect threeD = ViewAreas::View(areas.Quarter(1, 0));
    const wxColour background = colours.Background3D();
    // White and the background are in the list as well, so a pixel has to differ from all five
    // colours to count as volume.
    const wxColour lines[] = {colours.ViewColour(VeloViewType::Axial), colours.ViewColour(VeloViewType::Coronal),
                              colours.ViewColour(VeloViewType::Sagittal), *wxWHITE, background};
    int volumePixels = 0;
    for (int y = threeD.y; y < threeD.GetBottom() + 1; ++y)
        for (int x = threeD.x; x < threeD.GetRight() + 1; ++x) {
            if (InOrientationCorner(threeD, x, y))
                continue;
            // The distance is the sum over the three channels. Against a line of (200, 40, 40), a
            // blended pixel of (180, 60, 50) is only 50 away and still belongs to the line.
            bool off = true;
            for (const wxColour& line : lines)
                off = off && std::abs(shot.GetRed(x, y) - line.Red()) + std::abs(shot.GetGreen(x, y) - line.Green()) +
                                     std::abs(shot.GetBlue(x, y) - line.Blue()) >
                                 60;
            volumePixels += off ? 1 : 0;
        }
    // A floor well above zero, so that a few odd pixels beside the lines do not pass for a drawn
    // volume.
    return volumePixels > 1000;
}

} // namespace

// Compares the colour bytes, three per pixel. The sizes are compared first because std::equal
// reads as many bytes from the second picture as from the first. An invalid picture equals
// nothing, not even another invalid one.
bool SamePicture(const wxImage& one, const wxImage& other) {
    return one.IsOk() && other.IsOk() && one.GetSize() == other.GetSize() &&
           std::equal(one.GetData(), one.GetData() + 3 * one.GetWidth() * one.GetHeight(), other.GetData());
}

// Waits for two looks in a row that are both whole and alike, then saves and returns the last
// picture. For the looks "partial, whole A, whole B, whole B" it stops at the fourth. When time
// runs out it prints a note and still returns the last picture, so the caller's own checks decide.
wxImage ShootOnceTheVolumeShows(const wxRect& frame, const ViewAreas& areas, const std::string& name) {
    const wxRect notebook = MaximisedGeometry(frame).SizerRect();
    const VeloViewColours colours = VeloViewColours::Load();
    // The remembered picture starts invalid, so the first whole look cannot match it and at least
    // one more is needed.
    wxImage shot, shown;
    for (int i = 0; i < 600; ++i) {
        shot = OrvaneTest::GrabScreen(frame);
        // Once whole, the same at the next look: no view is still half-way through its drawing.
        if (ShowsTheVolumeWhole(shot, notebook, areas, colours)) {
            if (SamePicture(shot, shown))
                break;
            shown = shot;
        } else {
            // Forgets the earlier whole picture, so that two whole looks with a partial one
            // between them do not count as consecutive.
            shown = wxImage();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!shown.IsOk())
        std::printf("the frame did not show the volume whole within a minute\n");
    OrvaneTest::SaveScreenshot(shot, name);
    return shot;
}

// Gathers the frame, its geometry, the view areas and the first whole picture, which later steps
// take as one value. An empty frame comes back with nothing else filled in, so callers check the
// frame first.
ShownVolume ShowTheVolume(const wxRect& frame, const std::string& shotName) {
    ShownVolume shown;
    shown.frame = frame;
    if (shown.frame.IsEmpty())
        return shown;
    shown.geometry = MaximisedGeometry(shown.frame);
    shown.areas = FrameViews(shown.geometry);
    shown.shot = ShootOnceTheVolumeShows(shown.frame, shown.areas, shotName);
    return shown;
}

// Starts the program with the file and waits for its frame. The process id is handed out through
// child before the wait, so the caller can end the program even if no frame appears. The prefix
// goes in front of the program's name on the command line.
ShownVolume StartOnTheVolume(const std::string& program, const std::string& file, pid_t& child,
                             const std::string& shotName, const std::vector<std::string>& prefix) {
    std::vector<std::string> command = prefix;
    command.insert(command.end(), {program, "-v", file});
    child = OrvaneTest::SpawnChild(command, -1, -1);
    EXPECT_GT(child, 0);
    return ShowTheVolume(WaitForLoadedFrame(child), shotName);
}

// Ends the program through its close button and checks how it ended. The assertions return from
// this function alone, so the caller goes on after a failure.
void CloseAndExpectStatusZero(const ShownVolume& shown, pid_t& child) {
    ClickAt(CloseButtonOnScreen(shown.frame, shown.geometry));
    int status = 0;
    ASSERT_TRUE(WaitForProgramEnd(child, status, 30)) << "the program still runs after the click";
    // The process has been waited for by now, and its id may be given to another one. Setting -1
    // tells the caller that there is nothing left to end.
    child = -1;
    // The exit status has a meaning only after a normal exit, so this is settled before
    // WEXITSTATUS is read.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The middle fifth of the line that DrawAxialLength draws, in a band of 7 rows. In a view of 500
// by 300 at the origin the line runs from x 175 to 325 at row 100, and the band covers x 200 to
// 299 and rows 97 to 103. The two functions share these proportions and have to change together.
wxRect AxialLengthLine(const ShownVolume& shown) {
    const wxRect axial = ViewAreas::View(shown.areas.Quarter(0, 0));
    const int row = axial.y + axial.height / 3;
    return wxRect(axial.x + axial.width * 4 / 10, row - 3, axial.width / 5, 7);
}

// Picks the length tool, waits until it is drawn pressed, then clicks the two ends of a level line
// across the axial view. True means that the line was seen in the picture.
bool DrawAxialLength(const ShownVolume& shown, const std::string& shotName) {
    const wxRect notebook = shown.geometry.SizerRect();
    const wxPoint tool = shown.frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35) + LengthMeasureTool;
    ClickAt(tool);
    // Back from the screen to the frame, because the button is looked for in a picture that starts
    // at the frame's corner.
    const wxPoint pressed = tool - shown.frame.GetPosition();
    WaitForPicture(shown.frame, [&](const wxImage& shot) { return ShowsPressed(shot, pressed); });
    const wxRect axial = ViewAreas::View(shown.areas.Quarter(0, 0));
    const int row = axial.y + axial.height / 3;
    ClickThrough(shown.frame, wxPoint(axial.x + axial.width / 2, row),
                 {wxPoint(axial.x + axial.width * 35 / 100, row), wxPoint(axial.x + axial.width * 65 / 100, row)},
                 300);
    const wxRect line = AxialLengthLine(shown);
    // More than half the band's width has to be green, so a gap in the line is tolerated: a band
    // 100 pixels wide needs at least 51 green pixels.
    const auto drawn = [&](const wxImage& shot) { return MeasureGreenPixels(shot, line) > line.width / 2; };
    const wxImage shot = WaitForPicture(shown.frame, drawn);
    OrvaneTest::SaveScreenshot(shot, shotName);
    EXPECT_TRUE(drawn(shot)) << "no length drawn";
    return drawn(shot);
}

// Finds the middle rows of the dots along one column. A run of at least 4 matching rows is a dot,
// and shorter runs are dropped as noise.
std::vector<int> DotRows(const wxImage& shot, int column, int top, int bottom,
                         const std::function<bool(int, int, int)>& matches) {
    std::vector<int> rows;
    int run = 0;
    // Goes one row past the bottom, where the pixel is not read and counts as no match. Without
    // this extra row a dot that touches the bottom would never be closed and reported.
    for (int y = top; y <= bottom + 1; ++y) {
        const bool on =
            y <= bottom && matches(shot.GetRed(column, y), shot.GetGreen(column, y), shot.GetBlue(column, y));
        if (on) {
            ++run;
        } else {
            // At this point y is the first row after the run. Rows 10 to 14 end at y 15 with a run
            // of 5, which gives 15 - 3 = 12, the middle; rows 10 to 13 give 14 - 2 = 12, the lower
            // of the two middle rows.
            if (run >= 4)
                rows.push_back(y - (run + 1) / 2);
            run = 0;
        }
    }
    return rows;
}

// Returns the frame's picture once three looks in a row equal the one before, so it has stood
// still for about 0.6 seconds. A change starts the count again. After about a minute the latest
// picture is returned even if it is still changing.
wxImage Settled(const wxRect& frame) {
    wxImage last = OrvaneTest::GrabScreen(frame);
    for (int i = 0, equal = 0; i < 300 && equal < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        wxImage next = OrvaneTest::GrabScreen(frame);
        equal = SamePicture(next, last) ? equal + 1 : 0;
        last = next;
    }
    return last;
}

// Clicks a tab's title and waits until the tab is drawn selected. The pointer is then moved along
// the same row to the frame's right edge, so that hovering does not affect the colour that is
// checked. Index 1 is clicked 305 pixels right of the notebook's edge.
void ClickTab(const wxRect& frame, const wxRect& notebook, int index) {
    const wxPoint at = frame.GetPosition() + wxPoint(notebook.x + 105 + 200 * index, notebook.y + 20);
    ClickAt(at);
    PointerTo(wxPoint(frame.x + frame.width - 10, at.y));
    // A busy program takes the click late, and its frame's picture stays as it was meanwhile: the tab
    // drawn as the selected one, a minute at most.
    for (int i = 0; i < 600; ++i) {
        if (TabDrawnSelected(OrvaneTest::GrabScreen(frame), notebook, index))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "tab " << index << " not selected within a minute of the click";
}

// Takes a snapshot and returns the path of the new .dcm file, found by comparing the folder with
// its state before the click. An empty string means that none came; if only the wait for the file
// ran out, no failure is recorded here, so the caller has to check.
std::string TakeSnapshot(const wxRect& frame, const wxRect& quarter, const std::filesystem::path& captures,
                         const std::string& dialogShot, const std::function<void()>& type) {
    const auto stored = [&captures] {
        std::vector<std::string> files;
        std::error_code error;
        // The error code makes a folder that does not exist yet count as empty instead of
        // throwing.
        for (const auto& entry : std::filesystem::directory_iterator(captures, error))
            if (entry.path().extension() == ".dcm")
                files.push_back(entry.path().string());
        return files;
    };
    // Has to be read before the dialog is confirmed, or the new file would be taken for an old
    // one.
    const std::vector<std::string> before = stored();
    // A picture counts as complete once an .xml file of the same name lies beside it: a.dcm is
    // accepted when a.xml exists.
    const auto whole = [](const std::string& file) {
        return std::filesystem::exists(std::filesystem::path(file).replace_extension(".xml"));
    };
    if (!AskForSnapshot(frame, quarter, dialogShot, type))
        return std::string();
    for (int i = 0; i < 600; ++i) {
        for (const std::string& file : stored())
            if (std::find(before.begin(), before.end(), file) == before.end() && whole(file))
                return file;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::string();
}

// Takes the view's place as fractions of the canvas, for layouts other than the four quarters.
// Fractions of a pixel are cut off: half of a canvas 1001 pixels wide is 500.
wxRect LayoutView(const ViewAreas& areas, double x, double y, double width, double height) {
    const wxRect& canvas = areas.canvas;
    return ViewAreas::View(wxRect(canvas.x + static_cast<int>(canvas.width * x),
                                  canvas.y + static_cast<int>(canvas.height * y),
                                  static_cast<int>(canvas.width * width), static_cast<int>(canvas.height * height)));
}

// Requires a middle that is not dark and a slice whose box covers more than an eighth of the view.
// In a view of 400 by 300 the box needs more than 15000 pixels, so 150 by 101 is enough and 150 by
// 100 is not.
bool ShowsACut(const wxImage& shot, const wxRect& view) {
    const GreyPicture shown = ShownSlice(shot.GetSubImage(view));
    return shown.middleMean > 20.0 && shown.box.width * shown.box.height * 8 > view.width * view.height;
}

// An enabled button is told by the white of its symbol, more than 20 pixels of it in a box of 40
// by 30 around the button's centre.
bool ShowsButtonEnabled(const wxImage& shot, const wxPoint& at) {
    return WhitePixels(shot, wxRect(at.x - 20, at.y - 15, 40, 30)) > 20;
}

// Slides a box down the side panel in steps of 2 pixels and keeps the place with the most white
// pixels, the upper one on a tie. The count is returned so that the caller can decide whether it
// is a button at all. With no white found, print is left as it was. Both side and print are
// relative to the picture.
int ReviewPrintButton(const wxImage& shot, const wxPoint& side, wxPoint& print) {
    int brightest = 0;
    for (int y = 330; y < 700; y += 2) {
        const wxPoint at = side + wxPoint(37, y);
        const int white = WhitePixels(shot, wxRect(at.x - 16, at.y - 12, 33, 25));
        if (white > brightest)
            brightest = white, print = at;
    }
    return brightest;
}

// Reads the words of one page, counted from 1, with their boxes from the markup that pdftotext
// writes with -bbox. Lengths are left out: for "Width", "12.5", "mm" the list holds "Width" alone.
std::vector<PrintedWord> PrintedWords(const std::string& pdf, int page) {
    const std::string words = OrvaneTest::ToolOutput(
        {"pdftotext", "-f", std::to_string(page), "-l", std::to_string(page), "-bbox", pdf, "-"});
    std::vector<PrintedWord> found;
    for (std::size_t at = words.find("<word "); at != std::string::npos; at = words.find("<word ", at + 1)) {
        PrintedWord word;
        // The 6 skips the attribute's name, the equals sign and the opening quote, so atof starts
        // at the number and stops at the closing quote.
        word.xMin = std::atof(words.c_str() + words.find("xMin=\"", at) + 6);
        word.yMin = std::atof(words.c_str() + words.find("yMin=\"", at) + 6);
        word.xMax = std::atof(words.c_str() + words.find("xMax=\"", at) + 6);
        word.yMax = std::atof(words.c_str() + words.find("yMax=\"", at) + 6);
        const std::size_t text = words.find('>', at) + 1;
        word.text = words.substr(text, words.find('<', text) - text);
        // A unit removes the word before it, its number, and is not stored itself. An "mm" with no
        // word before it stays in the list.
        if (word.text == "mm" && !found.empty())
            found.pop_back();
        else
            found.push_back(word);
    }
    return found;
}

// Renders one page to a picture, with pages counted from 1. With -singlefile the file is named
// page.png without a number, so a later call with the same folder overwrites it. A failure is
// recorded and gives an invalid picture.
wxImage PrintedPage(const std::string& pdf, int page, int dpi, const std::string& folder, const std::string& name) {
    wxImage sheet;
    if (!OrvaneTest::RunTool({"pdftoppm", "-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                              std::to_string(page), "-singlefile", "-png", pdf, folder + "/page"})
             .Succeeded()) {
        ADD_FAILURE() << "pdftoppm could not render page " << page << " of " << pdf;
        return sheet;
    }
    // LoadFile needs the PNG handler, which is added just once; wxImage owns it afterwards.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    if (!sheet.LoadFile(wxString::FromUTF8(folder + "/page.png"), wxBITMAP_TYPE_PNG)) {
        ADD_FAILURE() << "the rendered page " << page << " of " << pdf << " does not load";
        return wxImage();
    }
    OrvaneTest::SaveScreenshot(sheet, name);
    return sheet;
}

// Waits until at least count complete pictures lie in the folder, each a .dcm file with its .xml.
// After about a minute the shorter list is returned, so callers check its size. The order is that
// of the directory, which is not defined.
std::vector<std::string> StoredPicturesWithOverlays(const std::filesystem::path& captures, std::size_t count) {
    std::vector<std::string> files;
    for (int i = 0; i < 600 && files.size() < count; ++i) {
        if (i > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The list is built anew on each look, otherwise files seen before would be counted twice.
        files.clear();
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(captures, error))
            if (entry.path().extension() == ".dcm" &&
                std::filesystem::exists(std::filesystem::path(entry.path()).replace_extension(".xml")))
                files.push_back(entry.path().string());
    }
    return files;
}

// Here side is a point on the screen, so the frame's position is taken off to get a point in the
// picture.
bool ShowsToolPressed(const wxImage& shot, const wxRect& frame, const wxPoint& side, const wxPoint& tool) {
    return ShowsPressed(shot, side + tool - frame.GetPosition());
}

// Draws a level length across the middle half of the slice shown in a view, at a given fraction of
// the slice's height from its top. View is relative to the frame, while side is on the screen. The
// picture may also be one from after the time limit, so callers check it for the line.
wxImage MeasureAcrossTheView(const wxRect& frame, const wxPoint& side, const wxRect& view, double height,
                             const wxPoint& tool) {
    const auto green = [&view](const wxImage& shot) { return MeasureGreenPixels(shot, view); };
    const wxImage shown = Settled(frame);
    // Lines drawn earlier are green too, so the new one is recognised by the increase. The frame
    // has to be settled first, or late drawing of old lines would pass for the new one.
    const int before = green(shown);
    wxRect slice = ShownSlice(shown.GetSubImage(view)).box;
    // The box was measured in a cut-out of the view, so the view's position is added to place it
    // in the frame.
    slice.Offset(view.GetPosition());
    ChooseTool(frame, side, tool);
    const int row = slice.y + static_cast<int>(slice.height * height);
    ClickThrough(frame, wxPoint(slice.x + slice.width / 2, row),
                 {wxPoint(slice.x + slice.width / 4, row), wxPoint(slice.x + slice.width * 3 / 4, row)}, 450);
    // The clicks lie half the slice's width apart and a quarter of it has to turn green: for a
    // slice 200 wide the line is 100 long and more than 50 new pixels are needed.
    return WaitForPicture(frame, [&](const wxImage& shot) { return green(shot) > before + slice.width / 4; });
}

// Clicks a tool that asks before it replaces its drawing, and answers the box that appears. Yes
// lies at three quarters of the box's width and no at one quarter: in a box 400 wide, at 300 and
// 100.
bool AnswerTheQuestion(const wxPoint& tool, bool yes, const std::string& shotName) {
    // Taken before the click, because the question is found as the window that was not there
    // before, and its end is seen when the number of windows is back to this one.
    const std::vector<std::string> before = OrvaneTest::ShownWindows();
    ClickAt(tool);
    wxRect box;
    if (!OrvaneTest::FindNewShownWindow(before, box)) {
        ADD_FAILURE() << "no question before the tool replaces what it drew";
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(box), shotName);
    const wxPoint button(box.x + box.width * (yes ? 3 : 1) / 4, box.GetBottom() - 15);
    // A click that reaches the button before it knows the pointer is over it is lost: again while the box
    // stays.
    for (int attempt = 0; attempt < 3; ++attempt) {
        ClickAt(button);
        for (int i = 0; i < 50; ++i) {
            if (OrvaneTest::ShownWindows().size() <= before.size())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ADD_FAILURE() << "the question stays after its answer";
    return false;
}

// Waits for the tool to be drawn pressed, about a minute at most, and reports nothing. A tool that
// stays unpressed shows up in the checks of the following steps.
void ChooseTool(const wxRect& frame, const wxPoint& side, const wxPoint& tool) {
    ClickAt(side + tool);
    WaitForPicture(frame, [&](const wxImage& shot) { return ShowsToolPressed(shot, frame, side, tool); });
}

void ClickTheGalleryArrow(const wxRect& frame, const wxRect& notebook) {
    ClickAt(frame, wxPoint(notebook.x + 190, frame.height - 46));
}

// Both differences are taken from red, so (100, 107, 93) still counts as grey although green and
// blue are 14 apart.
bool Grey(int r, int g, int b) {
    return std::abs(r - g) < 8 && std::abs(r - b) < 8;
}

// Finds the box around the dense part of the mid-grey pixels by counting them per row and per
// column. Without any such pixel the box is empty.
wxRect DenseGreyBox(const wxImage& picture, const wxRect& area) {
    const wxRect inside = area.Intersect(wxRect(0, 0, picture.GetWidth(), picture.GetHeight()));
    std::vector<int> rows(static_cast<std::size_t>(std::max(inside.height, 0))),
        columns(static_cast<std::size_t>(std::max(inside.width, 0)));
    for (int y = inside.y; y <= inside.GetBottom(); ++y)
        for (int x = inside.x; x <= inside.GetRight(); ++x) {
            const int r = picture.GetRed(x, y), g = picture.GetGreen(x, y), b = picture.GetBlue(x, y);
            if (r > 40 && r < 200 && Grey(r, g, b))
                ++rows[static_cast<std::size_t>(y - inside.y)], ++columns[static_cast<std::size_t>(x - inside.x)];
        }
    // Returns the first and last index whose count reaches a tenth of the highest, gaps between
    // them included. If the densest row has 200 grey pixels, a stray row with 5 is ignored and one
    // with 20 still belongs. Without any count both are -1.
    const auto span = [](const std::vector<int>& counts) {
        const int most = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
        int first = -1, last = -1;
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (most > 0 && counts[i] * 10 >= most)
                first = first < 0 ? static_cast<int>(i) : first, last = static_cast<int>(i);
        return std::make_pair(first, last);
    };
    const auto [top, bottom] = span(rows);
    const auto [left, right] = span(columns);
    if (top < 0 || left < 0)
        return wxRect();
    return wxRect(inside.x + left, inside.y + top, right - left + 1, bottom - top + 1);
}

// Accepts a box of at least 30 pixels each way whose shorter side is at least 0.7 of the longer:
// 100 by 70 passes, 100 by 69 does not.
wxRect HeadBox(const wxImage& picture, const wxRect& area) {
    const wxRect box = DenseGreyBox(picture, area);
    // The phantom's head is about round: anything else (a bar of the window) is none.
    if (box.width < 30 || box.height < 30 || box.width * 10 < box.height * 7 || box.height * 10 < box.width * 7)
        return wxRect();
    return box;
}

// Tells how far down the head a level green line lies, from 0 at the top to 1 at the bottom, or -1
// without a head or a line. The line is the row with the most green pixels, the upper one on a
// tie. The head's box is handed out as well.
double MeasureDownTheHead(const wxImage& picture, const wxRect& area, wxRect& head) {
    head = HeadBox(picture, area);
    if (head.IsEmpty())
        return -1.0;
    int line = -1, most = 0;
    for (int y = head.y; y <= head.GetBottom(); ++y) {
        int count = 0;
        for (int x = head.x; x <= head.GetRight(); ++x)
            if (MeasureGreen(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)))
                ++count;
        if (count > most)
            most = count, line = y;
    }
    // The half takes the middle of the row: a line at row 120 in a head that starts at 100 and is
    // 50 high gives 20.5 / 50 = 0.41.
    return line >= 0 ? (line + 0.5 - head.y) / head.height : -1.0;
}

wxImage PrintTheReviewsFirstSheet(const wxRect& frame, const wxPoint& side, const std::string& folder,
                                  const std::string& shotName) {
    if (PrintTheReview(frame, side, folder, shotName + "-print").empty())
        return wxImage();
    return PrintedPage(folder + "/output.pdf", 1, 100, folder, shotName + "-page");
}

// The left and right halves of a band across the sheet, as proportions of its size, so they fit a
// page rendered at another resolution too. On a sheet 1188 pixels high the band starts at 80 and
// is 248 high.
std::vector<wxRect> PrintedLocalizerHalves(const wxImage& sheet) {
    std::vector<wxRect> halves;
    for (const int column : {0, 1})
        halves.emplace_back(sheet.GetWidth() * column / 2, sheet.GetHeight() * 20 / 297, sheet.GetWidth() / 2,
                            sheet.GetHeight() * 62 / 297);
    return halves;
}

// Answers the open print dialog by keyboard so that the print goes into output.pdf, and returns
// what pdfinfo says about the file. The file must not exist beforehand, since its appearance is
// the sign of success; PrintTheReview removes an old one.
std::string PrintIntoTheFile(const std::string& folder, const std::string& shotName) {
    std::string dialog;
    for (int i = 0; i < 300 && dialog.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::string found = OrvaneTest::ToolOutput({"xdotool", "search", "--onlyvisible", "--name", "^Print$"});
        // xdotool lists one window id per line, and the first is taken. Empty output leaves the id
        // empty and the wait goes on.
        dialog = found.substr(0, found.find('\n'));
    }
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1600, 1200)), shotName);
    if (dialog.empty()) {
        ADD_FAILURE() << "no print dialog";
        return std::string();
    }
    const std::string pdf = folder + "/output.pdf";
    // The keys go to the window with the focus, so the dialog is focused again before each try. A
    // new try follows only if no file has appeared within about 30 seconds.
    for (int attempt = 0; attempt < 3 && !std::filesystem::exists(pdf); ++attempt) {
        XDoTool({"windowfocus", "--sync", dialog});
        XDoTool({"key", "Down"});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        XDoTool({"key", "Return"});
        for (int i = 0; i < 150 && !std::filesystem::exists(pdf); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (!std::filesystem::exists(pdf)) {
        ADD_FAILURE() << "nothing was printed";
        return std::string();
    }
    // The file is complete once the dialog has gone and the document reads whole (the printing program
    // may still be writing it).
    WaitForWindowGone("^Print$", 30);
    std::string info;
    // pdfinfo prints a "Pages:" line once it can read the document. If that never happens, the
    // last output is returned without it, so callers look for what they need in the text.
    for (int i = 0; i < 150 && info.find("Pages:") == std::string::npos; ++i) {
        if (i > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        info = OrvaneTest::ToolOutput({"pdfinfo", pdf});
    }
    return info;
}

// Finds the review's print button by its white symbol, clicks it and prints into the file. An
// empty result means that a step failed and was recorded.
std::string PrintTheReview(const wxRect& frame, const wxPoint& side, const std::string& folder,
                           const std::string& shotName) {
    std::error_code error;
    // A file from an earlier print would end the wait for the new one at once. With the error
    // code, a file that cannot be removed does not throw.
    std::filesystem::remove(folder + "/output.pdf", error);
    wxPoint print;
    const wxImage shown = WaitForPicture(frame, [&](const wxImage& shot) {
        return ReviewPrintButton(shot, side - frame.GetPosition(), print) > 20;
    });
    OrvaneTest::SaveScreenshot(shown, shotName + "-button");
    // Asked again of the returned picture, because the wait may have run out. This also sets print
    // from the very picture that was saved.
    if (ReviewPrintButton(shown, side - frame.GetPosition(), print) <= 20) {
        ADD_FAILURE() << "no print button";
        return std::string();
    }
    ClickAt(frame, print);
    return PrintIntoTheFile(folder, shotName + "-dialog");
}

// Opens the slicing dialog and returns its rectangle on the screen, or an empty one after a
// recorded failure. The notebook's rectangle is relative to the frame.
wxRect OpenTheSlicingDialog(const wxRect& frame, const wxRect& notebook, const std::string& shotName) {
    // The slicing tool, enabled once the views took the arch in.
    const wxPoint side(notebook.x, notebook.y + 35);
    // The point (0, 0) stands for "not found yet". The tool may sit in either of two places, so
    // both are tried on each picture.
    wxPoint slicing;
    const wxImage ready = WaitForPicture(frame, [&](const wxImage& shot) {
        for (const wxPoint& at : {SlicingTool, SlicingToolUnderTheArchList})
            if (ShowsButtonEnabled(shot, side + at))
                slicing = side + at;
        return slicing != wxPoint();
    });
    OrvaneTest::SaveScreenshot(ready, shotName + "-tool");
    if (slicing == wxPoint()) {
        ADD_FAILURE() << "no slicing tool enabled";
        return wxRect();
    }
    ClickAt(frame, slicing);
    const wxRect dialog = ViewerTest::WaitForWindow("^Slicing Tool$");
    if (dialog.IsEmpty()) {
        ADD_FAILURE() << "no slicing dialog";
        return wxRect();
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame), shotName + "-dialog");
    return dialog;
}

// Clicks the button 69 pixels right of the dialog's middle, near its bottom: (269, 280) in a
// dialog of 400 by 300. The pointer then waits at the frame's right edge, level with the tabs.
void ReviewFromTheSlicingDialog(const wxRect& frame, const wxRect& notebook, const wxRect& dialog) {
    ClickAt(dialog.GetPosition() + wxPoint(dialog.width / 2 + 69, dialog.height - 20));
    PointerTo(frame, wxPoint(frame.width - 10, notebook.y + 20));
}

// Searches by process id as well as by title, so that with two programs running the right frame is
// raised. The assertion leaves this function alone; the caller goes on.
void RaiseFrameOf(pid_t child) {
    const OrvaneTest::ToolResult found = OrvaneTest::RunTool(
        {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(child), "--name", "^Tessaly$"});
    const std::string window = found.output.substr(0, found.output.find('\n'));
    ASSERT_FALSE(window.empty()) << "no frame of the program " << child;
    XDoTool({"windowraise", window});
}

// Waits for a window, saves its picture and clicks it away. Negative button coordinates count from
// the right or bottom edge: (-50, -20) in a window of 300 by 200 means (250, 180). If the window
// never comes, the failure is recorded and nothing is clicked.
void ExpectShownAndDismiss(const std::string& title, const wxPoint& button, const std::string& shotName,
                           const char* failure, pid_t child) {
    const wxRect shown = WaitForWindow(title, 60, child);
    EXPECT_FALSE(shown.IsEmpty()) << failure;
    if (shown.IsEmpty())
        return;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(shown), shotName);
    const wxPoint at(button.x < 0 ? shown.width + button.x : button.x, button.y < 0 ? shown.height + button.y : button.y);
    EXPECT_TRUE(ClickUntilGone(title, shown, at)) << title << " stays after its button";
}

namespace {

// The USB button: the second of the Export panel's second row, where the Tools panel lists no object.
wxPoint UsbExportButton(const wxRect& frame) {
    const wxRect notebook = ViewerTest::MaximisedGeometry(frame).SizerRect();
    return frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35) + wxPoint(105, 435);
}

// OK in the folder dialog that the USB button brings (the key, the one removable drive, selected).
bool ChooseTheKey() {
    const wxRect dialog = WaitForWindow("^Select a folder$", 60);
    if (dialog.IsEmpty()) {
        ADD_FAILURE() << "no folder dialog after the USB button";
        return false;
    }
    // Its OK button, the last of its bottom row.
    ClickAt(dialog, wxPoint(dialog.width - 120, dialog.height - 25));
    return true;
}

} // namespace

// Runs a whole export and returns the title of the message at its end, "Information" or "Error",
// or an empty string if none came. The button is a point on the screen; wxDefaultPosition selects
// the usual place.
std::string ExportToTheKey(const wxRect& frame, const std::string& shotName, const wxPoint& usbButton) {
    ClickAt(usbButton != wxDefaultPosition ? usbButton : UsbExportButton(frame));
    return ChooseTheKeyAndAnswerTheEnd(shotName);
}

// Returns as soon as the folder dialog is confirmed, so the caller can act while the export is
// under way. The closing message is left for the caller, and ChooseTheKeyAndAnswerTheEnd does not
// fit afterwards, as it expects the folder dialog again.
bool StartTheExportToTheKey(const wxRect& frame) {
    ClickAt(UsbExportButton(frame));
    return ChooseTheKey();
}

std::string ChooseTheKeyAndAnswerTheEnd(const std::string& shotName) {
    if (!ChooseTheKey())
        return std::string();
    // Looks for either message in turn for at least two minutes. An "Error" is answered and
    // returned like the other title, without a recorded failure, so the caller decides which one
    // it expects.
    for (int i = 0; i < 1200; ++i) {
        for (const char* title : {"Information", "Error"}) {
            wxRect box;
            if (OrvaneTest::FindShownWindow(std::string("^") + title + "$", box)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(box), shotName);
                // Its OK button fills its bottom row.
                EXPECT_TRUE(ViewerTest::ClickUntilGone(std::string("^") + title + "$", box,
                                                       wxPoint(box.width / 2, box.height - 15)))
                    << "the message stays";
                return title;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "no message within two minutes of the folder dialog's OK";
    return std::string();
}

} // namespace ViewerTest
