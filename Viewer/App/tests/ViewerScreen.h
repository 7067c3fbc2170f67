#pragma once

#include "Windows/FrameGeometry.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

class PhantomVolume;

// What the tests of the real viewer program read off its screen: where the skinned frame's parts and
// the canvas's views lie, and the grey picture a plane view shows against the toolkit's own cut of the
// phantom; and the program started until its frame shows the volume, and closed by its button.
namespace ViewerTest {

// The skinned frame's parts as the framework lays them out on a maximised frame at that place (the
// suite's art provider pushed when the process has none).
VantelGUIFramework::Basics::FrameGeometry MaximisedGeometry(const wxRect& frame);

// Where the canvas's four views show in the frame's screenshot: the client area under the notebook's
// tab strip, in quarters (the built-in four views: axial top left, 3D top right, coronal bottom left,
// sagittal bottom right), each under its 24-pixel toolbar strip. Without 3D, the axial view takes the
// top half.
struct ViewAreas {
    wxRect canvas;
    wxRect Quarter(int column, int row) const {
        const int width = canvas.width / 2, height = canvas.height / 2;
        return wxRect(canvas.x + column * width, canvas.y + row * height, width, height);
    }
    wxRect TopHalf() const { return wxRect(canvas.x, canvas.y, canvas.width, canvas.height / 2); }
    static wxRect Strip(const wxRect& quarter) { return wxRect(quarter.x, quarter.y, quarter.width, 24); }
    static wxRect View(const wxRect& quarter) {
        return wxRect(quarter.x + 2, quarter.y + 26, quarter.width - 4, quarter.height - 28);
    }
};

// The views of the viewer's maximised frame of that geometry: under the notebook's tab strip, right of
// the page's side bar (210 pixels and the splitter's sash, as the toolkit gives it on this display).
ViewAreas FrameViews(const VantelGUIFramework::Basics::FrameGeometry& geometry);

// The grey picture in a rectangle: the box of its pixels brighter than a trace, and the mean grey of the
// middle half of that box (flips and quarter turns of a square picture keep it).
struct GreyPicture {
    wxRect box;
    double middleMean = -1.0;
};

template <typename Grey> GreyPicture MeasurePicture(int width, int height, Grey grey) {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (grey(x, y) > 12) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    GreyPicture picture;
    if (right < left)
        return picture;
    picture.box = wxRect(left, top, right - left + 1, bottom - top + 1);
    const int x0 = left + picture.box.width / 4, x1 = left + picture.box.width * 3 / 4;
    const int y0 = top + picture.box.height / 4, y1 = top + picture.box.height * 3 / 4;
    double sum = 0.0;
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++count)
            sum += grey(x, y);
    picture.middleMean = count > 0 ? sum / count : -1.0;
    return picture;
}

// The slice a plane view shows: its grey pixels only, since the view's texts (the zoom, the slab) and
// marks are coloured.
GreyPicture ShownSlice(const wxImage& view);

// The phantom's middle slice across an axis (0 x sagittal, 1 y coronal, 2 z axial) as the toolkit's
// reslice cuts it, through the grey-level window the viewer shows the volume with.
GreyPicture ExpectedSlice(const PhantomVolume& phantom, int side, int axis, double centre, double width);

// The pixels of the rectangle, as far as it lies in the picture, whose red, green and blue pass the test.
template <class Colour> int PixelsOf(const wxImage& shot, const wxRect& area, Colour colour) {
    const wxRect within = area.Intersect(wxRect(0, 0, shot.GetWidth(), shot.GetHeight()));
    int count = 0;
    for (int y = within.y; y < within.y + within.height; ++y)
        for (int x = within.x; x < within.x + within.width; ++x)
            count += colour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y)) ? 1 : 0;
    return count;
}

// Whether a pixel shows the measures' default green.
bool MeasureGreen(int r, int g, int b);
// The pixels of the measures' default green in the rectangle.
int MeasureGreenPixels(const wxImage& shot, const wxRect& area);
// The mean place of the measures' green in the rectangle (as far as it lies in the picture); (-1, -1)
// when fewer of its pixels than `least` show there.
wxRealPoint MeasureGreenPlace(const wxImage& shot, const wxRect& area, int least = 1);
// Whether a pixel shows the red the axial view draws an arch or the first TMJ segment with.
bool AxialLineRed(int r, int g, int b);
// Whether a pixel shows the canals' default orange (1, 0.5, 0) as the views, the gallery and the stored
// pictures draw it, smoothed and scaled edges included (blue below 25), and not the orange of the
// orientation letters and texts (255, 158, 63) nor their smoothed edges (blue from 50 on).
bool CanalOrange(int r, int g, int b);
// The pixels of the canals' orange in the rectangle.
int CanalOrangePixels(const wxImage& shot, const wxRect& area);
// Whether a pixel shows the pale blue an implant is drawn in.
bool ImplantBlue(int r, int g, int b);
// The pixels of the warnings' red text (the patient dialog's, a failure's answer) in the rectangle.
int WarningRedPixels(const wxImage& shot, const wxRect& area);
// The middle of the close button of the frame at that place with those parts, or of the maximised
// frame there, on the screen.
wxPoint CloseButtonOnScreen(const wxRect& frame, const VantelGUIFramework::Basics::FrameGeometry& geometry);
wxPoint CloseButtonOnScreen(const wxRect& frame);

// Runs xdotool with the arguments and gives the program a moment to take the input.
void XDoTool(std::vector<std::string> arguments);

// The pointer moved with xdotool to a point of the screen, or of the frame (from its top left corner).
void PointerTo(const wxPoint& screen);
void PointerTo(const wxRect& frame, const wxPoint& at);
// The pointer off the frame's views, near its lower right corner, so that no tooltip covers them.
void PointerAway(const wxRect& frame);
// A left click with xdotool at a point of the screen, or of the frame (from its top left corner), the
// pointer moved there first.
void ClickAt(const wxPoint& screen);
void ClickAt(const wxRect& frame, const wxPoint& at);
// Two left clicks there within the toolkit's double-click time, the pointer moved there first.
void DoubleClickAt(const wxPoint& screen);
// How the last point of an object drawn through its points is clicked: once, or twice as a canal ends.
enum class LastClick { Single, Double };
// Clicks the points of the frame (from its top left corner) one after the other, each followed by a
// pause of 0.3 s, as a user draws an object through them: the pointer first into the view at `into` for
// half a second (the view the pointer entered is the one that takes the clicks), resting on each point
// that long before its click, at last off the views.
void ClickThrough(const wxRect& frame, const wxPoint& into, const std::vector<wxPoint>& points, int restMs = 0,
                  LastClick last = LastClick::Single);
// Drags with the left button from one point of the frame to another in that many steps, a tenth of a
// second apart, held a moment at each end, then moves the pointer off the views.
void DragIn(const wxRect& frame, const wxPoint& from, const wxPoint& to, int steps = 12);

// Asks the view in the quarter (frame-relative) for its snapshot as the user does: the strip's first
// control, then what `type` types into the description dialog that asks for the snapshot's text (its
// field has the focus, its text selected), then OK, the dialog's picture kept under `dialogShot` when
// that is not empty. False, with a failure, when no description dialog came or its text is not drawn selected.
bool AskForSnapshot(const wxRect& frame, const wxRect& quarter, const std::string& dialogShot = std::string(),
                    const std::function<void()>& type = {});

// The pixels of the rectangle whose colours differ between the two pictures by more than the threshold,
// the differences of the three channels added.
int DifferingPixels(const wxImage& one, const wxImage& other, const wxRect& area, int threshold);
// The share of the rectangle's pixels that differ by more than a trace (24) between the two pictures.
double DifferingShare(const wxImage& one, const wxImage& other, const wxRect& area);
// Whether the point of a 3D view lies in its lower left corner, where the orientation cube is drawn.
bool InOrientationCorner(const wxRect& view, int x, int y);

// The pixels of the rectangle brighter than 150 in each channel, as the side bar's white texts are.
int BrightPixels(const wxImage& shot, const wxRect& area);
// The pixels of the rectangle whiter than 200 in each channel, as an
// enabled button's icon and the dialogs' texts are drawn.
int WhitePixels(const wxImage& shot, const wxRect& area);

// The Display panel's MPR section on the 4 Views tab, from the side bar's top left corner: the toggle
// that opens it (the first of the panel's row), its preset list's control and the control's arrow, and
// a row (0 the first) of the list that the arrow drops under the control, 20 pixels apart.
inline const wxPoint MprToggle{38, 55};
inline const wxPoint MprPresetArrow{100, 122};
wxRect MprPresetControl(const wxPoint& side);
wxRect MprPresetRow(const wxPoint& side, int index);

// The frame's first picture that shows what is waited for, else its last after a minute: the program
// draws a new object over several passes, and late on a busy machine.
wxImage WaitForPicture(const wxRect& frame, const std::function<bool(const wxImage&)>& shown);

// Whether both pictures are there and alike to the last pixel.
bool SamePicture(const wxImage& one, const wxImage& other);

// Clicks at the point of the screen until `done` tells the click was taken, as a busy program may take
// its first click before the window under the pointer takes input: two seconds for it after each click,
// five clicks at most; whether it was taken.
bool ClickUntil(const wxPoint& screen, const std::function<bool()>& done);
// Clicks at the point of the dialog (from its top left corner) until no window of that title shows
// (ClickUntil); false when it still shows after five clicks.
bool ClickUntilGone(const std::string& title, const wxRect& dialog, const wxPoint& button);

// The frame's picture once it shows the volume whole (a minute at most): the 4 Views tab drawn selected,
// each view's strip in its colour, the plane views lit, the 3D view drawing the volume, and the same
// picture at the next look; kept under the name.
wxImage ShootOnceTheVolumeShows(const wxRect& frame, const ViewAreas& areas, const std::string& name);

// The real program as the tests over its views find it once its frame shows the volume whole: the
// frame's place, its parts, the views' areas and the frame's picture then; an empty frame when none
// showed.
struct ShownVolume {
    wxRect frame;
    VantelGUIFramework::Basics::FrameGeometry geometry;
    ViewAreas areas;
    wxImage shot;
};

// The program's frame found at that place, once it shows the volume whole (ShootOnceTheVolumeShows, the
// picture kept under the name); nothing more for an empty frame.
ShownVolume ShowTheVolume(const wxRect& frame, const std::string& shotName);
// Starts the viewer program (its path) on the file as `child`, with the settings the caller's
// installation gives, and waits until its frame shows the volume whole (ShowTheVolume); the words of
// `prefix` go before the program's (UnreadableFile::ProgramPrefix, for one that may read only what
// the modes let it).
ShownVolume StartOnTheVolume(const std::string& program, const std::string& file, pid_t& child,
                             const std::string& shotName, const std::vector<std::string>& prefix = {});
// Clicks the close button of the frame with its parts and expects the program to end with status 0
// within half a minute; `child` is -1 once it has ended.
void CloseAndExpectStatusZero(const ShownVolume& shown, pid_t& child);
// The band of the 4 Views tab's axial view that a length DrawAxialLength draws fills: across the middle
// fifth of the view, a third of the way down.
wxRect AxialLengthLine(const ShownVolume& shown);
// A length across the upper part of the axial view of the 4 Views tab, drawn with the Tools panel's tool
// (the button drawn pressed once the views took its mode); the frame's picture once drawn goes under
// the name. False, with a failure, when it is not drawn.
bool DrawAxialLength(const ShownVolume& shown, const std::string& shotName);
// The USB export from the viewer's frame: the Export panel's USB button (on the screen where given: the
// panel lies lower while the Tools panel lists objects), OK in the folder dialog (the key, the one
// removable drive, selected), then the message that ends it, answered; the message's title
// ("Information" or "Error"), its picture kept under the name.
std::string ExportToTheKey(const wxRect& frame, const std::string& shotName,
                           const wxPoint& usbButton = wxDefaultPosition);
// The rest of the USB export once its button was clicked: OK in the folder dialog (a minute at most for
// it), then the message that ends it, answered; its title, as ExportToTheKey gives it.
std::string ChooseTheKeyAndAnswerTheEnd(const std::string& shotName);
// The USB export from the viewer's frame up to OK in the folder dialog, the export then on its way; false,
// with a failure, when no folder dialog came.
bool StartTheExportToTheKey(const wxRect& frame);

// The centres of the dots drawn across a column of the picture, as the handles of an object are: runs of
// at least four rows in which the pixel matches, within the rows given.
std::vector<int> DotRows(const wxImage& shot, int column, int top, int bottom,
                         const std::function<bool(int, int, int)>& matches);

// The frame's picture once it has stopped changing over three looks (a minute at most).
wxImage Settled(const wxRect& frame);

// The snapshot of the view in the quarter (frame-relative), taken as the user does: the strip's first
// control, then OK in the description dialog that asks for the snapshot's text; the stored file that
// then comes into the folder (one it did not hold before) with its overlay file beside it, empty when
// none came within a minute. The viewer renames each file into the folder once written, so it is whole
// as soon as it is there; the overlay comes after the image, so a test that read it as soon as the image
// was there could find none. The dialog's picture is kept under `dialogShot` when that is not empty;
// `type` types the description.
std::string TakeSnapshot(const wxRect& frame, const wxRect& quarter, const std::filesystem::path& captures,
                         const std::string& dialogShot = std::string(), const std::function<void()>& type = {});

// Whether the header's tab of that index (0 the 4 Views tab) is drawn as the selected one: blue beside
// its label.
bool TabDrawnSelected(const wxImage& shot, const wxRect& notebook, int index);

// Whether the side bar's button around the point of the picture is drawn pressed, as it is once the
// views took its mode: blue at its square's corner around the icon.
bool ShowsPressed(const wxImage& shot, const wxPoint& button);

// Clicks the header's tab of that index (0 the 4 Views tab, about 200 pixels apart) with xdotool and
// moves the pointer off the tabs, so that no tooltip covers the views; a failure when the tab is not
// drawn selected within a minute.
void ClickTab(const wxRect& frame, const wxRect& notebook, int index);

// What the review, slicing and print tests read off the screen and the printed sheets.

// The Export panel's slicing tool on the Curved Slicing tab of the advanced mode, from the side bar's
// top left corner: the third button of its second row, lower while the Tools panel lists the arch.
inline const wxPoint SlicingTool{168, 493};
inline const wxPoint SlicingToolUnderTheArchList{168, 653};

// The working folder of the test's process changed for the object's lifetime: a program started
// meanwhile works in that folder, as the print dialog's file printer writes into it.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& folder) : m_Kept(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(m_Kept); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path m_Kept;
};

// The Tools panel's length measure on the 4 Views tab, from the side bar's top left corner: the second
// button of its first row; on the slicing tabs, where the Display panel's fourth button pushes the row
// 58 pixels down.
inline const wxPoint LengthMeasureTool{105, 158};
inline const wxPoint SlicingLengthMeasureTool{105, 216};

// A length measured with the Tools panel's tool (the side bar's top left corner on the screen) across the
// middle half of the slice the view shows, at that height (a fraction of the slice's); the frame's
// picture once the view draws it, a minute at most.
wxImage MeasureAcrossTheView(const wxRect& frame, const wxPoint& side, const wxRect& view, double height,
                             const wxPoint& tool = SlicingLengthMeasureTool);

// The question the Tools panel asks in a box without a title as the tool (on the screen) is chosen over
// the object it replaces, answered by its button: No at the left of its bottom row, Yes at the right. Its
// picture goes under the name. False, with a failure, when no box came or it stayed.
bool AnswerTheQuestion(const wxPoint& tool, bool yes, const std::string& shotName);

// The view at fractions of the canvas, as the layout descriptions place them, under its strip.
wxRect LayoutView(const ViewAreas& areas, double x, double y, double width, double height);

// Whether a view shows a cut of the volume: grey pixels over an eighth of it at least (the panoramic
// view unrolls the head along the arch, a cross-section cuts it across, a segment view cuts it along
// its segment) with tissue in their middle.
bool ShowsACut(const wxImage& shot, const wxRect& view);

// Whether the button around the point of the picture is drawn enabled: its icon's lines white.
bool ShowsButtonEnabled(const wxImage& shot, const wxPoint& at);

// The Review tab's print, the Export panel's button under the Tools panel and the rows it lists, from
// the side bar's top left corner (in the picture): the place along the side bar's first column, between
// those heights, where most white shows (the button's icon is drawn white once the panels are enabled,
// grey while an object is made); how many white pixels it shows there.
int ReviewPrintButton(const wxImage& shot, const wxPoint& side, wxPoint& print);

// A page of a printed document at that resolution, rendered by pdftoppm into the folder and kept under
// the name; an invalid picture, with a failure, when it could not be rendered.
wxImage PrintedPage(const std::string& pdf, int page, int dpi, const std::string& folder, const std::string& name);

// A printed word with its box, in points.
struct PrintedWord {
    std::string text;
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
};

// The words of the document's page (by pdftotext), the rulers' labels ("10 mm") left out.
std::vector<PrintedWord> PrintedWords(const std::string& pdf, int page);

// The top of the slices' frame on the sheets of the slicing tabs' and the review's templates, under the
// localizers: 84 mm down the A4 sheet, in points.
constexpr double SlicesFrameTop = 84.0 * 72.0 / 25.4;

// The pictures stored in that folder with their overlays beside them, waited for until there are that
// many (a minute at the most): the slicing dialog stores a series' files one after the other.
std::vector<std::string> StoredPicturesWithOverlays(const std::filesystem::path& captures, std::size_t count);

// Whether the frame's picture shows the Tools panel's button (from the side bar's top left corner on the
// screen) drawn pressed, as it is once the views took its mode.
bool ShowsToolPressed(const wxImage& shot, const wxRect& frame, const wxPoint& side, const wxPoint& tool);

// Clicks the Tools panel's button and waits (a minute at most) until it is drawn pressed.
void ChooseTool(const wxRect& frame, const wxPoint& side, const wxPoint& tool);

// The arrow at the right end of the Gallery bar, under the side bar, clicked: it opens (or closes) the
// gallery.
void ClickTheGalleryArrow(const wxRect& frame, const wxRect& notebook);

// Whether a pixel is grey: its three channels within a trace of each other.
bool Grey(int r, int g, int b);

// The box of a picture's grey in the rectangle, as HeadBox finds it without asking it to be round (the
// rows and the columns that hold a tenth of the most grey pixels one of them holds): empty without grey.
wxRect DenseGreyBox(const wxImage& picture, const wxRect& area);

// The box of the phantom's head in the rectangle (DenseGreyBox), empty when the grey there is not about
// round, as a bar of the window is.
wxRect HeadBox(const wxImage& picture, const wxRect& area);

// How far down the head's box (HeadBox) in the rectangle a level measure's line lies: the row that holds
// most of the measure's green (not its value, written in green beside it), in parts of the box's height
// from its top; -1 without a head or without green on it. The box goes to `head`.
double MeasureDownTheHead(const wxImage& picture, const wxRect& area, wxRect& head);

// The review printed (PrintTheReview, its screens under the name followed by "-print") and the first sheet
// of the document rendered at 100 dots per inch (PrintedPage, kept under the name followed by "-page");
// an invalid picture, with a failure, when nothing was printed.
wxImage PrintTheReviewsFirstSheet(const wxRect& frame, const wxPoint& side, const std::string& folder,
                                  const std::string& shotName);

// The two halves of a printed review sheet's top, 20 to 82 mm down the A4 sheet, where the review's
// template prints its two localizers side by side.
std::vector<wxRect> PrintedLocalizerHalves(const wxImage& sheet);

// Answers the print dialog that shows (a minute at most) as a user prints into a file: the dialog's
// file printer, the only printer there is without a print system, chosen by the first Down in its
// list, then Return; the printer writes "output.pdf" into the working folder of the program that
// shows the dialog, the folder given. What pdfinfo tells of the document once it reads whole; empty,
// with a failure, when no dialog showed or nothing was printed. The screen goes under the name.
std::string PrintIntoTheFile(const std::string& folder, const std::string& shotName);

// The review printed through the print application into the folder, from the Export panel's print
// once the side bar (its top left corner on the screen) shows it enabled; what pdfinfo tells of the
// document, empty with a failure when nothing was printed. A document printed before is removed first.
// The screens go under the name followed by "-button" and "-dialog".
std::string PrintTheReview(const wxRect& frame, const wxPoint& side, const std::string& folder,
                           const std::string& shotName);

// On the Curved Slicing tab of the advanced mode once its views took an arch in: the Export panel's
// slicing tool clicked once it shows enabled, and the slicing dialog's place once it shows (empty, with
// a failure, when the tool or the dialog did not come). The pictures go under the name followed by
// "-tool" and "-dialog".
wxRect OpenTheSlicingDialog(const wxRect& frame, const wxRect& notebook, const std::string& shotName);
// The slicing dialog's "Review", the last of the three buttons centred under it, clicked and the pointer
// moved off the views, over the tabs' row.
void ReviewFromTheSlicingDialog(const wxRect& frame, const wxRect& notebook, const wxRect& dialog);

// Raises the frame of the program started as `child` over another program's frame at the same place.
void RaiseFrameOf(pid_t child);

// Tells a failure when no window of that title shows within a minute (while the program started as
// `child` runs), else keeps its picture under the name and dismisses it by the button (from its top left
// corner, or from its lower right where negative).
void ExpectShownAndDismiss(const std::string& title, const wxPoint& button, const std::string& shotName,
                           const char* failure, pid_t child);

} // namespace ViewerTest
