// The views' snapshots in the real program on the test's own X server, driven with xdotool: the 3D
// view's and the slices' snapshots are stored as the views show them, their measures, canals and burned
// copies where the views drew them, and so the gallery and the review show them, whichever way a file
// stores its rows; a cross-section's shows the cheek where its view did; the first snapshot of a session
// leaves no complaint of the toolkit.
#include "App/Containers/VeloViewColours.h"

#include "DicomDump.h"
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
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using OrvaneTest::PumpEvents;
using ViewerTest::ArchScanner;
using ViewerTest::BrightestRow;
using ViewerTest::CanalTool;
using ViewerTest::ChooseTool;
using ViewerTest::ClickAt;
using ViewerTest::ClickTheGalleryArrow;
using ViewerTest::CurvedSlicingViews;
using ViewerTest::CurvedViews;
using ViewerTest::DrawingsOnTheHead;
using ViewerTest::FindDrawingsOnTheHead;
using ViewerTest::FindMeasureOnHead;
using ViewerTest::FourLetters;
using ViewerTest::GreyPicture;
using ViewerTest::LengthMeasureTool;
using ViewerTest::LettersAt;
using ViewerTest::LitPhantom;
using ViewerTest::PointerAway;
using ViewerTest::PointerTo;
using ViewerTest::Program;
using ViewerTest::ReviewArea;
using ViewerTest::ReviewTheThumbnail;
using ViewerTest::SagittalSeen;
using ViewerTest::SeenSagittal;
using ViewerTest::ShowsACut;
using ViewerTest::ShowsToolPressed;
using ViewerTest::SideLetters;
using ViewerTest::TakeSnapshot;
using ViewerTest::ViewAreas;
using ViewerTest::WaitForPicture;
using ViewerTest::XDoTool;

// The 3D view's snapshot, taken by its strip's camera button and its description dialog's OK, is stored
// as the view shows it: read back by DCMTK's dcmj2pnm, the orientation cube stands in the picture's lower
// left corner, as on the screen, and nothing but the background lies in its upper left one (the
// picture had been stored bottom row first: upside down, in the gallery too); dciodvfy finds no error
// in the stored secondary capture.
TEST_F(Program, TheSnapshotOfThe3DViewIsStoredTheRightWayUp) {
    if (!OrvaneTest::HaveTool("dcmj2pnm"))
        GTEST_SKIP() << "dcmj2pnm (DCMTK) is not installed";
    const LitPhantom lit = StartOnTheLitPhantom("viewer-3d-snapshot-before");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect quarter = lit.areas.Quarter(1, 0);
    const std::filesystem::path captures = Captures();

    const std::string stored = TakeSnapshot(frame, quarter, captures);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame), "viewer-3d-snapshot-taken");
    ASSERT_FALSE(stored.empty()) << "no snapshot under " << captures;
    const std::string png = File("snapshot.png");
    ASSERT_TRUE(OrvaneTest::RunTool({"dcmj2pnm", "+on", stored, png}).Succeeded()) << stored;
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG)) << png;
    OrvaneTest::SaveScreenshot(picture, "viewer-3d-snapshot-stored");

    const wxColour background = VeloViewColours::Load().Background3D();
    const auto offBackground = [&](const wxRect& box) {
        int count = 0;
        for (int y = box.y; y <= box.GetBottom(); ++y)
            for (int x = box.x; x <= box.GetRight(); ++x)
                count += std::abs(picture.GetRed(x, y) - background.Red()) + std::abs(picture.GetGreen(x, y) - background.Green()) +
                                     std::abs(picture.GetBlue(x, y) - background.Blue()) > 30
                             ? 1
                             : 0;
        return count;
    };
    const int width = picture.GetWidth(), height = picture.GetHeight();
    const int lowerLeft = offBackground(wxRect(0, height * 2 / 3, width / 4, height - height * 2 / 3));
    const int upperLeft = offBackground(wxRect(0, 0, width / 4, height / 3));
    EXPECT_GT(lowerLeft, 200) << "no orientation cube in the stored picture's lower left corner";
    EXPECT_LT(upperLeft, 50) << "the stored picture's upper left corner is not the background";
    // A secondary capture that dciodvfy accepts (its icon had been RGB, which DICOM does not allow).
    if (OrvaneTest::HaveTool("dciodvfy"))
        EXPECT_EQ(OrvaneTest::DciodvfyErrors(stored), "");
    else
        std::printf("dciodvfy is not installed: the stored capture is not checked by it\n");
    CloseAndExpectStatusZero(frame, lit.geometry);
}

// The first snapshot of a session, taken by the view's camera button: its description dialog comes
// and goes, the gallery takes the picture, and the toolkit writes no complaint on the standard error
// (the dialog's one-line field had a vertical scroll bar, which the toolkit, given less than no room
// for it, complained of at each of its layouts).
TEST_F(Program, TheFirstSnapshotLeavesNoToolkitComplaintOnTheStandardError) {
    const std::string errors = File("standard-error.txt");
    m_Errors = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(m_Errors, 0);
    const LitPhantom lit = StartOnTheLitPhantom("viewer-first-snapshot-before");
    ::close(m_Errors);
    m_Errors = -1;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const std::filesystem::path captures = Captures();
    const std::string stored =
        TakeSnapshot(lit.frame, lit.areas.Quarter(1, 0), captures, "viewer-first-snapshot-description");
    EXPECT_FALSE(stored.empty()) << "no snapshot under " << captures;
    PumpEvents(1000);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(lit.frame), "viewer-first-snapshot-taken");
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
    const std::string written = OrvaneTest::ReadFile(errors);
    EXPECT_EQ(written.find("Gtk-CRITICAL"), std::string::npos) << written;
}

// A description typed past the 64 characters the stored Series Description (a long string) holds, with
// a line break (Shift+Return), which it may not hold: the field keeps the first 64 characters in the
// order typed, the break as a space, and says it holds no more, and so the stored file says (read by
// dcmdump). From the 65th character on, each had gone in at the field's start, the text reversed there
// and its end lost; the break had been stored as such.
TEST_F(Program, ADescriptionTypedPastItsLimitIsStoredAsTheFieldShowsIt) {
    if (!OrvaneTest::HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (DCMTK) is not installed";
    const LitPhantom lit = StartOnTheLitPhantom("viewer-snapshot-description-before");
    ASSERT_FALSE(lit.frame.IsEmpty());
    const std::string first = "ABCDEFGHIJ0123456789abcdefghij0123456789", second = "KLMNOPQRST9876543210uvwxyzUVWX";
    const std::string stored = TakeSnapshot(lit.frame, lit.areas.Quarter(0, 0), Captures(),
                                            "viewer-snapshot-description-typed", [&] {
                                                XDoTool({"type", "--delay", "40", first});
                                                XDoTool({"key", "shift+Return"});
                                                XDoTool({"type", "--delay", "40", second});
                                            });
    ASSERT_FALSE(stored.empty()) << "no snapshot under " << Captures();
    const std::string dump = OrvaneTest::ToolOutput({"dcmdump", "+P", "0008,103e", stored});
    const std::size_t open = dump.find('['), close = dump.rfind(']');
    ASSERT_TRUE(open != std::string::npos && close != std::string::npos && close > open) << dump;
    EXPECT_EQ(dump.substr(open + 1, close - open - 1), (first + " " + second).substr(0, 64)) << dump;
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
}

namespace {

std::string RewriteStoredSlice(const std::string& stored, const std::string& folder, bool rows);

} // namespace

// A length measured near the top of the head in the sagittal view, then the view's snapshot taken by
// its strip's camera button: the stored slice, read by DCMTK's dcmj2pnm, shows the skull's dome at its
// top, as the view does (it had been stored first row at the bottom, upside down); the gallery's
// thumbnail and the review tab show the measure in the upper part of the head (the thumbnail had drawn
// it mirrored, near the head's bottom); and so they do once the slice is stored as earlier builds
// stored it, bottom row first, and the volume opened again.
TEST_F(Program, ASliceSnapshotHoldsItsMeasureWhereTheViewShowsItInTheFileTheGalleryAndTheReview) {
    if (!OrvaneTest::HaveTool("dcmj2pnm"))
        GTEST_SKIP() << "dcmj2pnm (DCMTK) is not installed";
    const AxialStart start = StartOnTheAxialView("viewer-slice-snapshot-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect quarter = lit.areas.Quarter(1, 1);
    const wxRect sagittal = ViewAreas::View(quarter);
    const GreyPicture head = ViewerTest::ShownSlice(lit.shot.GetSubImage(sagittal));
    ASSERT_GT(head.box.height, 40) << "no sagittal view";

    ChooseTool(frame, start.side, LengthMeasureTool);
    const int row = sagittal.y + head.box.y + head.box.height / 5;
    const int from = sagittal.x + head.box.x + head.box.width / 3;
    const int to = sagittal.x + head.box.x + head.box.width * 2 / 3;
    ViewerTest::ClickThrough(frame, wxPoint(sagittal.x + sagittal.width / 2, sagittal.y + sagittal.height / 2),
                             {wxPoint(from, row), wxPoint(to, row)});
    const wxRect alongTheLine(from + 10, row - 3, to - from - 20, 7);
    const wxImage measured = WaitForPicture(frame, [&alongTheLine](const wxImage& shot) {
        return ViewerTest::MeasureGreenPixels(shot, alongTheLine) > alongTheLine.width / 2;
    });
    OrvaneTest::SaveScreenshot(measured, "viewer-slice-snapshot-measured");
    ASSERT_GT(ViewerTest::MeasureGreenPixels(measured, alongTheLine), alongTheLine.width / 2) << "no measure drawn";

    const std::filesystem::path captures = Captures();
    const std::string stored = TakeSnapshot(frame, quarter, captures);
    ASSERT_FALSE(stored.empty()) << "no snapshot under " << captures;
    const std::string png = File("slice.png");
    ASSERT_TRUE(OrvaneTest::RunTool({"dcmj2pnm", "+on", "+Wm", stored, png}).Succeeded()) << stored;
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG)) << png;
    OrvaneTest::SaveScreenshot(picture, "viewer-slice-snapshot-stored");
    const int dome = BrightestRow(picture);
    EXPECT_LT(dome, picture.GetHeight() / 4) << "the stored slice is upside down: the skull's dome at row "
                                             << dome << " of " << picture.GetHeight();

    GalleryAndReviewShowTheMeasureOnTheHead(lit, "viewer-slice-snapshot");
    if (HasFatalFailure())
        return;
    CloseAndExpectStatusZero(frame, lit.geometry);

    // The same slice as earlier builds stored it, first row at the bottom: opened again, the thumbnail
    // and the review show it as before (the thumbnail had turned the picture upright by its geometry and
    // drawn the measure mirrored, near the head's bottom).
    ASSERT_EQ(RewriteStoredSlice(stored, File("earlier"), true), "");
    ASSERT_TRUE(OrvaneTest::RunTool({"dcmj2pnm", "+on", "+Wm", stored, png}).Succeeded()) << stored;
    ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG)) << png;
    ASSERT_GT(BrightestRow(picture), picture.GetHeight() * 3 / 4) << "not stored as earlier builds stored it";
    const LitPhantom again = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-earlier-slice-before");
    ASSERT_FALSE(again.frame.IsEmpty());
    GalleryAndReviewShowTheMeasureOnTheHead(again, "viewer-earlier-slice");
    if (HasFatalFailure())
        return;
    CloseAndExpectStatusZero(again.frame, again.geometry);
}

namespace {

// The numbers of the first value of the element (a tag such as "0020,0032") that dcmdump finds in the
// file, sequences searched too.
std::vector<double> DumpedValues(const std::string& path, const std::string& tag) {
    // "(0028,0010) US 128   # ..." or "(0020,0032) DS [-0.1\-12.7\12.7]   # ...", long values in full.
    const std::string line = OrvaneTest::ToolOutput({"dcmdump", "+L", "-s", "+P", tag, path});
    std::vector<double> values;
    const std::size_t vr = line.find(") ");
    const std::size_t end = line.find('#');
    if (vr == std::string::npos || end == std::string::npos || end < vr + 5)
        return values;
    std::string value = line.substr(vr + 5, end - vr - 5);
    value.erase(std::remove_if(value.begin(), value.end(), [](char c) { return c == '[' || c == ']' || c == ' '; }),
                value.end());
    std::istringstream text(value);
    while (std::getline(text, value, '\\'))
        values.push_back(std::atof(value.c_str()));
    return values;
}

// The viewer's stored slice (one frame) rewritten in place as another writer stores the same plane: its
// rows (or its columns) in the other order, its first pixel's position and the direction along them
// turned with them. DCMTK's dcmdjpeg decodes the frame, dcmdump writes its pixels out, dcmodify puts them
// back with the new geometry. What failed, or "" when it worked.
std::string RewriteStoredSlice(const std::string& stored, const std::string& folder, bool rows) {
    const std::string native = folder + "/native.dcm";
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    if (!OrvaneTest::RunTool({"dcmdjpeg", stored, native}).Succeeded())
        return "dcmdjpeg failed";
    if (!OrvaneTest::RunTool({"dcmdump", "-q", "+W", folder, native}).Succeeded())
        return "dcmdump +W failed";
    std::string raw;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".raw")
            raw = entry.path().string();
    const std::vector<double> size = DumpedValues(native, "0028,0010"), columns = DumpedValues(native, "0028,0011");
    std::vector<double> position = DumpedValues(native, "0020,0032");
    std::vector<double> directions = DumpedValues(native, "0020,0037");
    const std::vector<double> spacing = DumpedValues(native, "0028,0030");
    if (raw.empty() || size.size() != 1 || columns.size() != 1 || position.size() != 3 || directions.size() != 6 ||
        spacing.size() != 2)
        return "no pixels or geometry in " + OrvaneTest::ToolOutput({"dcmdump", native});
    const int height = static_cast<int>(size[0]), width = static_cast<int>(columns[0]);
    const std::string pixels = OrvaneTest::ReadFile(raw);
    if (pixels.size() != static_cast<std::size_t>(width) * height * 2)
        return "not one frame of 16-bit words";
    std::string turned = pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int from = rows ? (height - 1 - y) * width + x : y * width + (width - 1 - x);
            turned.replace(static_cast<std::size_t>(y * width + x) * 2, 2, pixels, static_cast<std::size_t>(from) * 2, 2);
        }
    OrvaneTest::WriteFile(raw, turned);
    // The first pixel moves to the old last row (column), the direction along the rows (columns) turns.
    const int along = rows ? 3 : 0;
    const double step = rows ? (height - 1) * spacing[0] : (width - 1) * spacing[1];
    std::string placed, oriented;
    for (int c = 0; c < 3; ++c) {
        position[c] += step * directions[along + c];
        directions[along + c] = -directions[along + c];
    }
    for (int c = 0; c < 6; ++c) {
        if (c < 3)
            placed += (c == 0 ? "" : "\\") + std::to_string(position[c]);
        oriented += (c == 0 ? "" : "\\") + std::to_string(directions[c] == 0.0 ? 0.0 : directions[c]);
    }
    if (!OrvaneTest::RunTool({"dcmodify", "-nb", "-mf", "PixelData=" + raw, "-m",
                              "(5200,9230)[0].(0020,9113)[0].(0020,0032)=" + placed, "-m",
                              "(5200,9230)[0].(0020,9116)[0].(0020,0037)=" + oriented, native})
             .Succeeded())
        return "dcmodify failed";
    std::filesystem::copy_file(native, stored, std::filesystem::copy_options::overwrite_existing, error);
    return error ? "the slice could not be put back: " + error.message() : std::string();
}

std::string PlaceText(const wxRealPoint& point) {
    std::ostringstream text;
    text << "(" << point.x << ", " << point.y << ")";
    return text.str();
}

// The drawings of `seen` where the view had them on the head: the measure's green at both its ends, the
// canal where `shown` has it, in parts of the head's box.
void ExpectTheDrawingsWhereTheViewShowedThem(const DrawingsOnTheHead& seen, const DrawingsOnTheHead& shown,
                                             const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_GT(seen.head.height, 20) << "no head";
    EXPECT_EQ(seen.measureEnds, 2) << "the measure's green lies not at its ends";
    const std::string why = "the canal lies at " + PlaceText(seen.canal) + " of the head, the view showed it at " +
                            PlaceText(shown.canal);
    EXPECT_NEAR(seen.canal.x, shown.canal.x, 0.06) << why;
    EXPECT_NEAR(seen.canal.y, shown.canal.y, 0.06) << why;
}

// The DICOM files of the snapshot's burned copies: those in the sub-folders of the captures folder.
std::vector<std::string> BurnedCopies(const std::filesystem::path& captures) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& folder : std::filesystem::directory_iterator(captures, error))
        if (folder.is_directory())
            for (const auto& entry : std::filesystem::directory_iterator(folder.path(), error))
                if (entry.path().extension() == ".dcm")
                    files.push_back(entry.path().string());
    return files;
}

} // namespace

// An axial slice at the teeth with a measure from the teeth on the picture's left into the middle and a
// nerve canal across the back, then the view's snapshot, taken with the burned copies on: the stored slice
// (read by DCMTK's dcmj2pnm) holds the teeth in its upper rows as the view shows them; the burned copy, the
// gallery's thumbnail and the review tab show the measure and the canal where the view showed them on the
// head, the burned copy the measure's end points on the pixels of the points clicked. The slice had been
// stored turned against the view with its drawings as drawn: the thumbnail and the review, turning the
// picture upright by its geometry, showed the drawings mirrored, the measure across the back. The same
// file rewritten as the earlier builds stored it (first row at the back) shows upright as before.
TEST_F(Program, AnAxialSnapshotShowsItsMeasureAndCanalOverTheAnatomyTheyWereDrawnOn) {
    for (const char* tool : {"dcmj2pnm", "dcmdjpeg", "dcmdump", "dcmodify"})
        if (!OrvaneTest::HaveTool(tool))
            GTEST_SKIP() << tool << " (DCMTK) is not installed";
    Put(true, "Tessaly/Advance/Cross Section Additional Output", "sc");
    const AxialStart start = StartOnTheAxialView("viewer-axial-snapshot-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxRect& axial = start.axial;
    // Down to the teeth.
    PointerTo(frame, wxPoint(axial.x + axial.width / 2, axial.y + axial.height / 2));
    XDoTool({"click", "--repeat", "24", "--delay", "30", "5"});
    PointerAway(frame);
    const wxImage teeth = GrabSettled(frame, notebook);
    OrvaneTest::SaveScreenshot(teeth, "viewer-axial-snapshot-teeth");
    const wxRect head = FindDrawingsOnTheHead(teeth, axial).head;
    ASSERT_GT(head.height, 100) << "no head in the axial view";
    const auto at = [&head](double x, double y) {
        return wxPoint(head.x + static_cast<int>(head.width * x), head.y + static_cast<int>(head.height * y));
    };
    const wxRealPoint ends[] = {{0.2, 0.22}, {0.5, 0.45}};
    ChooseTool(frame, start.side, LengthMeasureTool);
    ViewerTest::ClickThrough(frame, at(0.5, 0.5), {at(ends[0].x, ends[0].y), at(ends[1].x, ends[1].y)}, 300);
    // The first click on the panel after a drawing may only give it the focus: once more when the button
    // does not show pressed within ten seconds.
    const auto canalChosen = [&] { return ShowsToolPressed(OrvaneTest::GrabScreen(frame), frame, start.side, CanalTool); };
    const wxPoint canalButton = start.side + CanalTool;
    ClickAt(canalButton);
    for (int i = 0; i < 100 && !canalChosen(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!canalChosen())
        ChooseTool(frame, start.side, CanalTool);
    ViewerTest::ClickThrough(frame, at(0.5, 0.5), {at(0.45, 0.7), at(0.6, 0.8), at(0.75, 0.7)}, 300,
                             ViewerTest::LastClick::Double);
    const std::vector<wxRealPoint> measureEnds(std::begin(ends), std::end(ends));
    // The canal whole, through its three points: the middle of its pixels right of 0.56 of the head, where
    // the canal still in creation, through its first two points only, lies about 0.52.
    const auto bothDrawn = [](const DrawingsOnTheHead& found) {
        return found.measureEnds == 2 && found.canal.x > 0.56;
    };
    const wxImage drawn = WaitForPicture(frame, [&](const wxImage& shot) {
        return bothDrawn(FindDrawingsOnTheHead(shot, axial, measureEnds));
    });
    OrvaneTest::SaveScreenshot(drawn, "viewer-axial-snapshot-drawn");
    const DrawingsOnTheHead shown = FindDrawingsOnTheHead(drawn, axial, measureEnds);
    ASSERT_TRUE(bothDrawn(shown)) << "no measure or no canal in the axial view";
    ASSERT_GT(shown.canal.y, 0.6);

    const std::filesystem::path captures = Captures();
    const std::string stored = TakeSnapshot(frame, lit.areas.Quarter(0, 0), captures);
    ASSERT_FALSE(stored.empty()) << "no snapshot under " << captures;
    const auto read = [this](const std::string& file, const std::string& name) {
        const std::string png = File(name + ".png");
        wxImage picture;
        EXPECT_TRUE(OrvaneTest::RunTool({"dcmj2pnm", "+on", "+Wm", file, png}).Succeeded()) << file;
        EXPECT_TRUE(picture.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG)) << png;
        OrvaneTest::SaveScreenshot(picture, "viewer-axial-snapshot-" + name);
        return picture;
    };
    const wxImage slice = read(stored, "stored");
    const DrawingsOnTheHead plain = FindDrawingsOnTheHead(slice, wxRect(wxPoint(), slice.GetSize()));
    EXPECT_LT(plain.bright.y, 0.5) << "the stored slice holds the teeth at " << PlaceText(plain.bright) << " of the head";
    std::vector<std::string> copies;
    for (int i = 0; i < 100 && copies.empty(); ++i) {
        copies = BurnedCopies(captures);
        if (copies.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(copies.size(), 1u) << "no burned copy beside the snapshot";
    const wxImage burned = read(copies.front(), "burned");
    ExpectTheDrawingsWhereTheViewShowedThem(
        FindDrawingsOnTheHead(burned, wxRect(wxPoint(), burned.GetSize()), measureEnds), shown, "the burned copy");

    // The gallery opened by its bar's arrow under the side bar, then the review by a double click.
    ClickTheGalleryArrow(frame, notebook);
    // The first thumbnail's picture, inside its cell's frame and under its bar; the review's view left of
    // its scroll bar.
    const wxRect thumbnail(4, frame.height - 152, 128, 118);
    wxRect review = ReviewArea(lit.areas, wxRect(0, frame.height - 180, 140, 160));
    review.width -= 20;
    const auto drawingsShown = [&](const wxRect& area, const std::string& name) {
        const wxImage shot = WaitForPicture(frame, [&](const wxImage& picture) {
            return FindDrawingsOnTheHead(picture, area, measureEnds).canal.x > 0.0;
        });
        OrvaneTest::SaveScreenshot(shot, "viewer-axial-snapshot-" + name);
        return FindDrawingsOnTheHead(shot, area, measureEnds);
    };
    const DrawingsOnTheHead small = drawingsShown(thumbnail, "gallery");
    ExpectTheDrawingsWhereTheViewShowedThem(small, shown, "the thumbnail");
    ASSERT_TRUE(ReviewTheThumbnail(frame, notebook, small.head)) << "the double click opened no review";
    ExpectTheDrawingsWhereTheViewShowedThem(drawingsShown(review, "reviewed"), shown, "the review");
    if (HasFatalFailure())
        return;
    CloseAndExpectStatusZero(frame, lit.geometry);

    // The slice rewritten as the earlier builds stored it, first row at the back, its geometry turned with
    // it: the thumbnail and the review show it upright, the teeth in front.
    ASSERT_EQ(RewriteStoredSlice(stored, File("earlier"), true), "");
    EXPECT_GT(FindDrawingsOnTheHead(read(stored, "earlier"), wxRect(wxPoint(), slice.GetSize())).bright.y, 0.5)
        << "not stored as the earlier builds stored it";
    const LitPhantom again = LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-axial-snapshot-earlier-start");
    ASSERT_FALSE(again.frame.IsEmpty());
    const auto teethIn = [](const wxImage& picture, const wxRect& area) {
        return FindDrawingsOnTheHead(picture, area).bright.y > 0.0;
    };
    // The gallery, open at the close, opens again with the volume.
    if (!teethIn(OrvaneTest::GrabScreen(again.frame), thumbnail)) {
        ClickTheGalleryArrow(again.frame, notebook);
    }
    const auto teethShown = [&](const wxRect& area, const std::string& name) {
        const wxImage shot =
            WaitForPicture(again.frame, [&](const wxImage& picture) { return teethIn(picture, area); });
        OrvaneTest::SaveScreenshot(shot, "viewer-axial-snapshot-earlier-" + name);
        return FindDrawingsOnTheHead(shot, area);
    };
    const DrawingsOnTheHead earlier = teethShown(thumbnail, "gallery");
    EXPECT_LT(earlier.bright.y, 0.5) << "the thumbnail shows the teeth at " << PlaceText(earlier.bright) << " of the head";
    ASSERT_TRUE(ReviewTheThumbnail(again.frame, notebook, earlier.head)) << "the double click opened no review";
    const DrawingsOnTheHead reviewed = teethShown(review, "reviewed");
    EXPECT_LT(reviewed.bright.y, 0.5) << "the review shows the teeth at " << PlaceText(reviewed.bright) << " of the head";
    CloseAndExpectStatusZero(again.frame, again.geometry);
}

// The sagittal view's snapshot reviewed from the gallery as the viewer stores it now (first row on top,
// as every DICOM image), as it stored it before (first row at the bottom, its columns going up) and as
// another system might store the same plane (first row on top, the picture seen from the other side,
// its rows going to the patient's front): each shows the head upright in the review tab, its dome on top,
// the block of the jaw's front on the left, with the sagittal view's letters ("A" left, "H" on top). A
// picture stored top row first showed upside down: reversed for the library, it was turned again by its
// file's column direction.
TEST_F(Program, TheReviewShowsASliceUprightWhicheverWayItsFileStoresItsRows) {
    for (const char* tool : {"dcmdjpeg", "dcmdump", "dcmodify"})
        if (!OrvaneTest::HaveTool(tool))
            GTEST_SKIP() << tool << " (DCMTK) is not installed";
    const AxialStart start = StartOnTheAxialView("viewer-review-rows-before");
    ASSERT_FALSE(start.lit.frame.IsEmpty());
    const std::filesystem::path captures = Captures();
    const std::string stored = TakeSnapshot(start.lit.frame, start.lit.areas.Quarter(1, 1), captures);
    ASSERT_FALSE(stored.empty()) << "no snapshot under " << captures;
    const std::string original = File("stored-now.dcm");
    std::filesystem::copy_file(stored, original);

    const struct {
        const char* name;
        bool rows;
        bool rewritten;
    } files[] = {{"stored-now", false, false}, {"stored-bottom-row-first", true, true},
                 {"another-systems", false, true}};
    std::optional<SideLetters> firstLetters;
    LitPhantom lit = start.lit;
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        if (file.rewritten) {
            CloseAndExpectStatusZero(lit.frame, lit.geometry);
            std::filesystem::copy_file(original, stored, std::filesystem::copy_options::overwrite_existing);
            const std::string failed = RewriteStoredSlice(stored, File("rewrite"), file.rows);
            ASSERT_EQ(failed, "");
            // Its columns now go up to the head, or its rows to the patient's front.
            const std::vector<double> directions = DumpedValues(stored, "0020,0037");
            ASSERT_EQ(directions.size(), 6u);
            ASSERT_GT(file.rows ? directions[5] : -directions[1], 0.99) << "the slice was not rewritten";
            lit = LightUp(StartAgainAndWaitForFrame(m_Phantom), std::string("viewer-review-rows-") + file.name + "-start");
            ASSERT_FALSE(lit.frame.IsEmpty());
        }
        const wxRect& frame = lit.frame;
        const wxRect notebook = lit.geometry.SizerRect();
        // The gallery opened by its bar's arrow under the side bar unless it shows the thumbnail already.
        const wxRect thumbnail(0, frame.height - 180, 140, 160);
        const auto thumbnailShown = [&thumbnail](const wxImage& shot) {
            return FindMeasureOnHead(shot, thumbnail).skull.height > 30;
        };
        if (!thumbnailShown(OrvaneTest::GrabScreen(frame))) {
            ClickTheGalleryArrow(frame, notebook);
        }
        const wxImage gallery = WaitForPicture(frame, thumbnailShown);
        ASSERT_TRUE(thumbnailShown(gallery)) << "no thumbnail in the gallery";
        ASSERT_TRUE(ReviewTheThumbnail(frame, notebook, FindMeasureOnHead(gallery, thumbnail).skull))
            << "the double click opened no review";
        // The review's view under its zoom line, left of its scroll bar, over the gallery; the picture
        // inside its letters.
        const wxRect lettered(lit.areas.canvas.x, lit.areas.canvas.y + 22, lit.areas.canvas.width - 14,
                              thumbnail.y - 6 - lit.areas.canvas.y - 22);
        const wxRect review = wxRect(lettered).Deflate(40);
        const wxImage shot = WaitForPicture(frame, [&](const wxImage& picture) {
            return SeenSagittal(picture, review).skull.height > 100 && FourLetters(LettersAt(picture, lettered));
        });
        OrvaneTest::SaveScreenshot(shot, std::string("viewer-review-rows-") + file.name);
        const SagittalSeen seen = SeenSagittal(shot, review);
        ASSERT_GT(seen.skull.height, 100) << "the review shows no head";
        EXPECT_LT(seen.dome, seen.skull.y + seen.skull.height / 4)
            << "the head is upside down: its dome at row " << seen.dome << " of " << seen.skull.y << " to "
            << seen.skull.GetBottom();
        EXPECT_GT(seen.blockLeft, 0.05) << "the head faces right: the jaw's block lies at " << seen.blockLeft
                                        << " of the skull's width left of its middle";
        const SideLetters letters = LettersAt(shot, lettered);
        ASSERT_TRUE(FourLetters(letters)) << letters;
        if (!firstLetters) {
            firstLetters = letters;
            continue;
        }
        for (const auto& [now, then] : {std::make_pair(letters.left, firstLetters->left),
                                        std::make_pair(letters.right, firstLetters->right),
                                        std::make_pair(letters.bottom, firstLetters->bottom),
                                        std::make_pair(letters.top, firstLetters->top)})
            EXPECT_NEAR(now, then, 3) << "not the letters of the slice stored now: " << letters << " against "
                                      << *firstLetters;
    }
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
}

namespace {

// The mean grey of the right half of an area less that of its left half, a tenth of its width left out at
// each side: a cross-section of the phantom's arch shows the air in front of the cheek dark, so that the
// cheek's side is the darker one.
double RightHalfLighter(const wxImage& picture, const wxRect& area) {
    const int margin = area.width / 10;
    double sums[2] = {0.0, 0.0};
    long counts[2] = {0, 0};
    for (int y = std::max(area.y, 0); y <= std::min(area.GetBottom(), picture.GetHeight() - 1); ++y)
        for (int x = std::max(area.x + margin, 0); x <= std::min(area.GetRight() - margin, picture.GetWidth() - 1); ++x) {
            const int half = x < area.x + area.width / 2 ? 0 : 1;
            sums[half] += picture.GetRed(x, y);
            ++counts[half];
        }
    return counts[0] > 0 && counts[1] > 0 ? sums[1] / counts[1] - sums[0] / counts[0] : 0.0;
}

// The box of the head's grey (levels above 30) inside the area of a picture; empty without any.
wxRect GreyBox(const wxImage& picture, const wxRect& area) {
    int left = area.GetRight() + 1, right = area.x - 1, top = area.GetBottom() + 1, bottom = area.y - 1;
    for (int y = std::max(area.y, 0); y <= std::min(area.GetBottom(), picture.GetHeight() - 1); ++y)
        for (int x = std::max(area.x, 0); x <= std::min(area.GetRight(), picture.GetWidth() - 1); ++x) {
            const int r = picture.GetRed(x, y), g = picture.GetGreen(x, y), b = picture.GetBlue(x, y);
            if (r > 30 && std::abs(r - g) < 8 && std::abs(r - b) < 8)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    return right >= left ? wxRect(left, top, right - left + 1, bottom - top + 1) : wxRect();
}

} // namespace

// A cross-section of the phantom's automatic arch stored by its view's snapshot button, as the stored
// view orientation shows it (buccal to lingual, the default, or lingual to buccal): its own picture, read
// by dcmj2pnm, the gallery's thumbnail and the review show the cheek's side where the cross-section view
// showed it (with lingual to buccal the thumbnail and the review showed it mirrored, and with buccal to
// lingual the file itself: it was stored the same way for both). The file, which dciodvfy accepts, states
// its row and column directions as Patient Orientation, its row to the side of the patient the cheek lies
// on in its picture ("P" on its left, "A" on its right). Files written before, without the letters, keep
// the rule they were shown by (the thumbnail's and the review's own tests).
class ProgramStoredCrossSection : public Program, public ::testing::WithParamInterface<bool> {};

TEST_P(ProgramStoredCrossSection, TheGalleryAndTheReviewShowTheCheekWhereTheCrossSectionViewShowedIt) {
    for (const char* tool : {"dcmj2pnm", "dcmdump"})
        if (!OrvaneTest::HaveTool(tool))
            GTEST_SKIP() << tool << " (DCMTK) is not installed";
    const bool lingualToBuccal = GetParam();
    if (lingualToBuccal) {
        Put(true, "Tessaly/ViewOrientation/FrontToBack", "1");
        Put(true, "Tessaly/ViewOrientation/HeadToFeet", "0");
        Put(true, "Tessaly/ViewOrientation/LeftToRight", "1");
        Put(true, "Tessaly/ViewOrientation/BuccalToLingual", "0");
    }
    const std::string name = lingualToBuccal ? "viewer-stored-cross-lingual" : "viewer-stored-cross-buccal";
    const LitPhantom lit = StartOnTheLitPhantom(name + "-four-views", ArchScanner());
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const CurvedViews views = CurvedSlicingViews(lit.areas);
    ClickTab(frame, lit.geometry.SizerRect(), 1);
    const wxImage shown = WaitForPicture(frame, [&views](const wxImage& shot) {
        return ShowsACut(shot, views.crossSection) && FourLetters(LettersAt(shot, views.crossSection));
    });
    OrvaneTest::SaveScreenshot(shown, name + "-view");
    ASSERT_TRUE(ShowsACut(shown, views.crossSection)) << "no cross-section of the automatic arch";
    const double inTheView = RightHalfLighter(shown, views.crossSection);
    ASSERT_GT(std::abs(inTheView), 10.0) << "no side of the view's cross-section is plainly the cheek's";
    const bool cheekRight = inTheView < 0.0;
    ASSERT_EQ(cheekRight, lingualToBuccal) << "the view shows the cheek on the other side";

    // The view's snapshot: its strip's camera button over the cross-section.
    const wxRect& canvas = lit.areas.canvas;
    const wxRect cell(canvas.x + static_cast<int>(canvas.width * 0.3), canvas.y + static_cast<int>(canvas.height * 0.5),
                      static_cast<int>(canvas.width * 0.7), static_cast<int>(canvas.height * 0.5));
    const std::filesystem::path captures = Captures();
    const std::string stored = TakeSnapshot(frame, cell, captures);
    ASSERT_FALSE(stored.empty()) << "no stored cross-section under " << captures;
    const std::string letters = cheekRight ? "[A\\F]" : "[P\\F]";
    EXPECT_NE(OrvaneTest::ToolOutput({"dcmdump", "+P", "0020,0020", stored}).find(letters), std::string::npos)
        << "the file does not state its rows and columns as " << letters << ": "
        << OrvaneTest::ToolOutput({"dcmdump", "+P", "0020,0020", stored});
    if (OrvaneTest::HaveTool("dciodvfy"))
        EXPECT_EQ(OrvaneTest::DciodvfyErrors(stored), "");
    else
        std::printf("dciodvfy is not installed: the stored cross-section is not checked by it\n");
    const std::string png = File("cross.png");
    ASSERT_TRUE(OrvaneTest::RunTool({"dcmj2pnm", "+on", "+Wm", stored, png}).Succeeded()) << stored;
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG)) << png;
    OrvaneTest::SaveScreenshot(picture, name + "-file");
    const double inTheFile = RightHalfLighter(picture, wxRect(0, 0, picture.GetWidth(), picture.GetHeight()));
    EXPECT_GT(std::abs(inTheFile), 5.0) << "no side of the stored picture is plainly the cheek's";
    EXPECT_EQ(inTheFile < 0.0, cheekRight) << "the stored picture shows the cheek on the "
                                           << (inTheFile < 0.0 ? "right" : "left");

    // The thumbnail (the gallery opened by its bar's arrow) and its review.
    const LitPhantom& now = lit;
    {
        const std::string& shots = name;
        const wxRect& at = now.frame;
        const wxRect notebook = now.geometry.SizerRect();
        const wxRect thumbnail(0, at.height - 180, 140, 160);
        const auto thumbnailShown = [&thumbnail](const wxImage& shot) { return GreyBox(shot, thumbnail).height > 60; };
        if (!thumbnailShown(OrvaneTest::GrabScreen(at))) {
            ClickTheGalleryArrow(at, notebook);
        }
        const wxImage gallery = WaitForPicture(at, thumbnailShown);
        OrvaneTest::SaveScreenshot(gallery, shots + "-gallery");
        ASSERT_TRUE(thumbnailShown(gallery)) << "no thumbnail in the gallery";
        // The thumbnail's cell, 128 pixels wide at the gallery's left, over the rows of the head.
        const wxRect small = GreyBox(gallery, thumbnail);
        const wxRect cell(thumbnail.x + 1, small.y, 127, small.height);
        const bool expectRight = cheekRight;
        const double inTheThumbnail = RightHalfLighter(gallery, cell);
        EXPECT_EQ(inTheThumbnail < 0.0, expectRight)
            << "the thumbnail shows the cheek on the " << (inTheThumbnail < 0.0 ? "right" : "left") << " ("
            << inTheThumbnail << ")";
        ASSERT_TRUE(ReviewTheThumbnail(at, notebook, small)) << "the double click opened no review";
        const wxRect review = ReviewArea(now.areas, thumbnail);
        const wxImage reviewed =
            WaitForPicture(at, [&review](const wxImage& shot) { return GreyBox(shot, review).height > 200; });
        OrvaneTest::SaveScreenshot(reviewed, shots + "-review");
        ASSERT_GT(GreyBox(reviewed, review).height, 200) << "the review shows no cross-section";
        // The picture stands in the middle of the review's view.
        const double inTheReview = RightHalfLighter(reviewed, review);
        EXPECT_EQ(inTheReview < 0.0, expectRight)
            << "the review shows the cheek on the " << (inTheReview < 0.0 ? "right" : "left") << " (" << inTheReview
            << ")";
    }
    CloseAndExpectStatusZero(now.frame, now.geometry);
}

INSTANTIATE_TEST_SUITE_P(ByCrossSectionDirection, ProgramStoredCrossSection, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "LingualToBuccal" : "BuccalToLingual";
                         });
