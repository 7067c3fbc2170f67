// Prints through the print application the build installs, from the real program on the test's own X
// server, driven with xdotool: the slicing dialog's series and the Custom Slicing layout, and the review of
// a series or a snapshot with the notes and measures drawn on it, each printed where the review shows it,
// a note with its arrow and number, a value whole and readable, also after a drag.
#include "ExternalTool.h"
#include "GuiTest.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using OrvaneTest::PumpEvents;
using ViewerTest::ChooseTool;
using ViewerTest::ClickAt;
using ViewerTest::ClickTheGalleryArrow;
using ViewerTest::ClickUntilGone;
using ViewerTest::CurvedStart;
using ViewerTest::DenseGreyBox;
using ViewerTest::DrawWithTheSecondRowTool;
using ViewerTest::Ended;
using ViewerTest::Ending;
using ViewerTest::FindDrawingsOnTheHead;
using ViewerTest::HeadBox;
using ViewerTest::LayoutView;
using ViewerTest::LengthMeasureTool;
using ViewerTest::LitPhantom;
using ViewerTest::MeasureDownTheHead;
using ViewerTest::NoteTool;
using ViewerTest::NoteYellow;
using ViewerTest::NoteYellowPixels;
using ViewerTest::NoteYellowSpot;
using ViewerTest::PlaceANoteOnTheReview;
using ViewerTest::PointerAway;
using ViewerTest::PrintedPage;
using ViewerTest::PrintedWord;
using ViewerTest::PrintedWords;
using ViewerTest::PrintIntoTheFile;
using ViewerTest::PrintTheReview;
using ViewerTest::Program;
using ViewerTest::RedLinePixels;
using ViewerTest::ReviewTheFirstSnapshot;
using ViewerTest::ShowsACut;
using ViewerTest::TakeSnapshot;
using ViewerTest::WaitForPicture;
using ViewerTest::WorkingFolder;
using ViewerTest::YellowSpot;

namespace {

// The frame numbers the stored series' overlay file gives its slices, frame by frame: the text of each
// frame's "index" layer.
std::vector<std::string> StoredSliceNumbers(const std::string& overlays) {
    std::vector<std::string> numbers;
    const std::string layer = "name=\"index\"", value = "value=\"";
    for (std::size_t at = overlays.find(layer); at != std::string::npos; at = overlays.find(layer, at + 1)) {
        const std::size_t end = overlays.find("</Layer>", at);
        const std::size_t text = overlays.find(value, at);
        if (text == std::string::npos || text > end)
            continue;
        const std::size_t start = text + value.size();
        numbers.push_back(overlays.substr(start, overlays.find('"', start) - start));
    }
    return numbers;
}

// The overlay file of the stored series among the captures: the one that gives most slices their
// numbers; empty when none does.
std::string StoredSeriesOverlays(const std::filesystem::path& captures) {
    std::string series;
    std::size_t most = 0;
    for (const auto& entry : std::filesystem::directory_iterator(captures))
        if (entry.path().extension() == ".xml") {
            std::string text = OrvaneTest::ReadFile(entry.path().string());
            const std::size_t numbered = StoredSliceNumbers(text).size();
            if (numbered > most)
                most = numbered, series = std::move(text);
        }
    return series;
}

// Whether the tools that read a printed document are there (pdfinfo, pdftoppm and pdftotext).
bool HavePdfTools() {
    return OrvaneTest::HaveTool("pdfinfo") && OrvaneTest::HaveTool("pdftoppm") && OrvaneTest::HaveTool("pdftotext");
}

using ViewerTest::SlicesFrameTop;

// That frame on the picture of a sheet: 10 to 200 mm across, 84 to 282 mm down (the notes' legend comes
// under it).
wxRect PrintedSlicesFrame(const wxImage& sheet) {
    return wxRect(sheet.GetWidth() * 10 / 210, sheet.GetHeight() * 84 / 297, sheet.GetWidth() * 190 / 210,
                  sheet.GetHeight() * 198 / 297);
}

// The review printed through the print application and its first page read at 150 dpi, with its slices'
// frame; an empty sheet (with a failure) when nothing was printed.
struct PrintedReview {
    std::string pdf;
    wxImage sheet;
    wxRect slices;
    double pixelsPerPoint = 150 / 72.0;
};

PrintedReview PrintAndReadTheReview(const wxRect& frame, const wxPoint& side, const std::string& printed,
                                    const std::string& shotName) {
    PrintedReview review;
    if (ViewerTest::PrintTheReview(frame, side, printed, shotName + "-print").empty()) {
        ADD_FAILURE() << "nothing printed";
        return review;
    }
    review.pdf = printed + "/output.pdf";
    review.sheet = ViewerTest::PrintedPage(review.pdf, 1, 150, printed, shotName + "-page");
    if (!review.sheet.IsOk()) {
        ADD_FAILURE() << "no page read from " << review.pdf;
        return review;
    }
    review.slices = PrintedSlicesFrame(review.sheet);
    return review;
}

} // namespace

// The series of slices across the arch printed as a new user prints it on a build: the advanced mode,
// an arch drawn on the Curved Slicing tab, the slicing tool's dialog and its "Print", with the print
// application and the templates the build installs beside the viewer. The print application prints the
// series through its print dialog (its file printer writes "output.pdf" into its working folder, the
// viewer's): the Curved Slicing tab's template lays the slices out at true size under the two
// localizers, every slice with the number its overlay gives it, on as many sheets as they need. The
// template list had been empty and Print disabled: no print application, no template.
TEST_F(Program, TheSlicingDialogsPrintPrintsTheSeriesThroughThePrintApplicationTheBuildInstalls) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo, pdftoppm and pdftotext (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    const CurvedStart start = StartToPrintOnTheCurvedSlicingTab(printed, "viewer-series-print-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect dialog = OpenTheSlicingDialogOverADrawnArch(start, "viewer-series-print");
    ASSERT_FALSE(dialog.IsEmpty());
    // "Print", the middle one of the three buttons centred under the dialog.
    const wxPoint print = dialog.GetPosition() + wxPoint(dialog.width / 2 + 3, dialog.height - 20);
    ClickAt(print);
    // The print application's print dialog.
    const std::string info = PrintIntoTheFile(printed, "viewer-series-print-print-dialog");
    ASSERT_FALSE(info.empty());
    const std::string pdf = printed + "/output.pdf";
    int pages = 0;
    ASSERT_EQ(std::sscanf(info.substr(info.find("Pages:")).c_str(), "Pages: %d", &pages), 1) << info;
    EXPECT_GE(pages, 1);

    // The stored series: the file whose overlay file holds most frames.
    const std::filesystem::path captures = Captures();
    const std::vector<std::string> numbers = StoredSliceNumbers(StoredSeriesOverlays(captures));
    ASSERT_GE(numbers.size(), 10u) << "the series stored under " << captures;

    // Every slice's number printed in the slices' frame (below the localizers, 84 mm from the top of
    // the sheet), and the slices' grey on every sheet.
    std::multiset<std::string> printedNumbers;
    for (int page = 1; page <= pages; ++page) {
        // Less the rulers' labels ("10 mm").
        for (const PrintedWord& word : PrintedWords(pdf, page))
            if (word.yMin > SlicesFrameTop)
                printedNumbers.insert(word.text);
        const wxImage sheet = PrintedPage(pdf, page, 40, printed, "viewer-series-print-page-" + std::to_string(page));
        ASSERT_TRUE(sheet.IsOk());
        const int top = PrintedSlicesFrame(sheet).y;
        int grey = 0, samples = 0;
        for (int y = top; y < sheet.GetHeight(); ++y)
            for (int x = 0; x < sheet.GetWidth(); ++x) {
                const int r = sheet.GetRed(x, y), g = sheet.GetGreen(x, y), b = sheet.GetBlue(x, y);
                ++samples;
                grey += r > 30 && r < 220 && std::abs(r - g) < 8 && std::abs(r - b) < 8;
            }
        EXPECT_GT(grey, samples / 50) << "the slices' grey on sheet " << page;
    }
    for (const std::string& number : numbers)
        EXPECT_EQ(printedNumbers.count(number), static_cast<std::size_t>(std::count(numbers.begin(), numbers.end(), number)))
            << "slice " << number << " printed with its number";
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
}

// The Custom Slicing tab's print button with a TMJ segment drawn straight across the axial view: the
// segment's mirror is then parallel to it, and the position grid of the one view drawn on the other's
// image had no direction across it, which ended the collection of the layout's images: the print did
// nothing at all, no print dialog and no word. The dialog now opens and prints the layout into a file
// (its file printer writes "output.pdf" into the program's working folder), its cells holding the cuts,
// the axial view's with the segments the screen shows on it.
TEST_F(Program, TheCustomSlicingLayoutWithASegmentDrawnStraightAcrossPrintsThroughThePrintDialog) {
    if (!OrvaneTest::HaveTool("pdfinfo") || !OrvaneTest::HaveTool("pdftoppm"))
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are not installed";
    const std::string printed = File("printed");
    std::filesystem::create_directories(printed);
    const std::filesystem::path kept = std::filesystem::current_path();
    std::filesystem::current_path(printed);
    const LitPhantom lit = StartOnTheLitPhantom("viewer-custom-print-before-segment");
    std::filesystem::current_path(kept);
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxRect axial = LayoutView(lit.areas, 0.3, 0.0, 0.4, 0.5);
    ClickTab(frame, notebook, 2);
    WaitForPicture(frame, [&axial](const wxImage& shot) {
        return ViewerTest::ShownSlice(shot.GetSubImage(axial)).middleMean > 0.0;
    });
    // Both points on one row of the view.
    DrawWithTheSecondRowTool(frame, notebook, axial, {{-0.5, -0.31}, {-0.22, -0.31}}, Ending::SecondClick);
    const wxImage cut =
        WaitForPicture(frame, [&](const wxImage& shot) { return RedLinePixels(shot, axial) > 20; });
    ASSERT_GT(RedLinePixels(cut, axial), 20) << "no segment in the axial view";
    PumpEvents(2000);

    // The Export panel's print button, below the Tools panel and its list of the segment.
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    ClickAt(side + wxPoint(105, 587));
    const std::string info = PrintIntoTheFile(printed, "viewer-custom-print-dialog");
    ASSERT_FALSE(info.empty()) << "the print button printed nothing";
    const std::string pdf = printed + "/output.pdf";
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    ASSERT_TRUE(OrvaneTest::RunTool({"pdftoppm", "-r", "40", "-singlefile", "-png", pdf, printed + "/page"})
                    .Succeeded());
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxImage page;
    ASSERT_TRUE(page.LoadFile(wxString::FromUTF8(printed + "/page.png"), wxBITMAP_TYPE_PNG));
    OrvaneTest::SaveScreenshot(page, "viewer-custom-print-page");
    // The cuts' grey tissue on the sheet.
    int grey = 0, samples = 0;
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x) {
            const int r = page.GetRed(x, y), g = page.GetGreen(x, y), b = page.GetBlue(x, y);
            ++samples;
            grey += r > 40 && r < 200 && std::abs(r - g) < 8 && std::abs(r - b) < 8;
        }
    EXPECT_GT(grey, samples / 20) << grey << " grey pixels of " << samples;
    // The layout's two cross views sit in the cells below the segment views, left and right of the 3D
    // views: each of their images had been taken for its segment view's, which left those cells blank.
    for (const double left : {0.03, 0.72}) {
        const wxRect cell(static_cast<int>(left * page.GetWidth()), static_cast<int>(0.62 * page.GetHeight()),
                          page.GetWidth() / 4, page.GetHeight() / 8);
        const int tissue = ViewerTest::PixelsOf(page, cell, [](int r, int, int) { return r < 200; });
        EXPECT_GT(tissue, cell.width * cell.height / 2) << "the cross view's cell at " << left << " of the page is blank";
    }
    // The paper shows the axial view as the screen does: the segment's red line and its mirror's green
    // across the axial view's cell, at the top of the page's middle third. The lines had been left out.
    ASSERT_TRUE(OrvaneTest::RunTool({"pdftoppm", "-r", "100", "-singlefile", "-png", pdf, printed + "/fine"})
                    .Succeeded());
    wxImage fine;
    ASSERT_TRUE(fine.LoadFile(wxString::FromUTF8(printed + "/fine.png"), wxBITMAP_TYPE_PNG));
    OrvaneTest::SaveScreenshot(fine, "viewer-custom-print-page-fine");
    const wxRect axialCell(fine.GetWidth() / 3, fine.GetHeight() * 18 / 100, fine.GetWidth() / 3, fine.GetHeight() / 4);
    EXPECT_GT(ViewerTest::PixelsOf(fine, axialCell, [](int r, int g, int b) { return r > 180 && g < 110 && b < 110; }), 20)
        << "no segment in the printed axial view";
    EXPECT_GT(ViewerTest::PixelsOf(fine, axialCell, [](int r, int g, int b) { return g > 180 && r < 110 && b < 110; }), 20)
        << "no mirrored segment in the printed axial view";
    CloseAndExpectStatusZero(frame, lit.geometry);
}

namespace {

// The cells of the review's list of a series, read off its picture: each cell's rectangle from the
// yellow number at its top left (the slice's stack position), in row order, the last row and column
// ending where the list does.
std::vector<wxRect> ReviewCells(const wxImage& shot, const wxRect& list) {
    std::vector<int> rowStarts, columnStarts;
    std::vector<int> perRow(static_cast<std::size_t>(list.height), 0), perColumn(static_cast<std::size_t>(list.width), 0);
    for (int y = list.y; y < list.GetBottom(); ++y)
        for (int x = list.x; x < list.GetRight(); ++x)
            if (NoteYellow(shot, x, y)) {
                ++perRow[static_cast<std::size_t>(y - list.y)];
                ++perColumn[static_cast<std::size_t>(x - list.x)];
            }
    // A band of numbers starts after at least 40 pixels without any.
    const auto starts = [](const std::vector<int>& counts, std::vector<int>& found) {
        int gap = 40;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (counts[i] > 0 && gap >= 40)
                found.push_back(static_cast<int>(i));
            gap = counts[i] > 0 ? 0 : gap + 1;
        }
    };
    starts(perRow, rowStarts);
    starts(perColumn, columnStarts);
    std::vector<wxRect> cells;
    if (rowStarts.size() < 2 || columnStarts.size() < 2)
        return cells;
    const int width = columnStarts[1] - columnStarts[0], height = rowStarts[1] - rowStarts[0];
    for (const int row : rowStarts)
        for (const int column : columnStarts)
            cells.emplace_back(list.x + column - 4, list.y + row - 4, width, height);
    return cells;
}

// A word's box on the picture of its page.
wxRect WordBox(const PrintedWord& word, double pixelsPerPoint) {
    return wxRect(static_cast<int>(word.xMin * pixelsPerPoint), static_cast<int>(word.yMin * pixelsPerPoint),
                  static_cast<int>((word.xMax - word.xMin) * pixelsPerPoint) + 1,
                  static_cast<int>((word.yMax - word.yMin) * pixelsPerPoint) + 1);
}

} // namespace

// The series across the arch reviewed, a note drawn on one of its slices there and the review printed
// through the print application: the note's yellow prints in the cell of that same slice, as far down
// the slice as the review shows it (the print, which stores the review first, had mirrored it within its
// slice), and the series' stored overlay file holds it in that slice's frame alone. The review numbers the slices by
// their stack position (centred on 0), the print and the localizers from 1: the note's slice prints
// under its position plus half the series, plus 1.
TEST_F(Program, ANoteDrawnOnASliceOfAReviewedSeriesPrintsOnThatSameSlice) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo, pdftoppm and pdftotext (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    const CurvedStart start = StartToPrintOnTheCurvedSlicingTab(printed, "viewer-review-note-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    ASSERT_TRUE(ReviewTheSlicesOfADrawnArch(start, "viewer-review-note"));

    // The review's list of the slices, left of its two localizers.
    const wxRect canvas = lit.areas.canvas;
    const wxRect list(canvas.x, canvas.y, canvas.width * 67 / 100, canvas.height);
    std::vector<wxRect> cells;
    const wxImage shown = WaitForPicture(frame, [&](const wxImage& shot) {
        cells = ReviewCells(shot, list);
        return cells.size() >= 10 && ShowsACut(shot, cells[cells.size() / 2]);
    });
    OrvaneTest::SaveScreenshot(shown, "viewer-review-note-series");
    const std::filesystem::path captures = Captures();
    const std::size_t slices = StoredSliceNumbers(StoredSeriesOverlays(captures)).size();
    ASSERT_GE(slices, 12u) << "the series stored under " << captures;
    ASSERT_GE(cells.size(), slices) << "the review's cells";
    cells.resize(slices);

    // The note on the slice at stack position 3, in the upper half of its cell.
    const int noted = static_cast<int>(slices / 2) + 3;
    const wxRect cell = cells[static_cast<std::size_t>(noted)];
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    ChooseTool(frame, side, NoteTool);
    const wxPoint arrow(cell.x + cell.width * 3 / 5, cell.y + cell.height / 3);
    const wxPoint caption = arrow + wxPoint(cell.width / 6, -cell.height / 8);
    ViewerTest::ClickThrough(frame, arrow + wxPoint(0, 20), {arrow, caption});
    const wxRect properties = ViewerTest::WaitForWindow("^Annotation properties$");
    ASSERT_FALSE(properties.IsEmpty()) << "no caption dialog once the note is placed";
    ASSERT_TRUE(ClickUntilGone("^Annotation properties$", properties,
                               wxPoint(properties.width / 2 + 39, properties.height - 21)))
        << "the caption dialog stays after OK";
    PointerAway(frame);

    // The Export panel's print, under the Tools panel and the note's row, once the panels are enabled
    // again after the note's creation.
    const wxRect noteArea(cell.x + cell.width / 3, cell.y + 20, cell.width * 2 / 3, cell.height / 2);
    const wxImage drawn =
        WaitForPicture(frame, [&](const wxImage& shot) { return NoteYellowPixels(shot, noteArea) > 30; });
    OrvaneTest::SaveScreenshot(drawn, "viewer-review-note-drawn");
    ASSERT_GT(NoteYellowPixels(drawn, noteArea), 30) << "no note on the slice";
    // How far down its slice the note shows: its yellow's mean row, in parts of the slice's grey box.
    const wxRect shownSlice = DenseGreyBox(drawn, cell);
    ASSERT_FALSE(shownSlice.IsEmpty()) << "no slice in the noted cell";
    const double shownDown = (NoteYellowSpot(drawn, noteArea).centre.y - shownSlice.y) / shownSlice.height;
    const std::string info = PrintTheReview(frame, side, printed, "viewer-review-note-print");
    ASSERT_FALSE(info.empty());
    const std::string pdf = printed + "/output.pdf";
    int pages = 0;
    ASSERT_EQ(std::sscanf(info.substr(info.find("Pages:")).c_str(), "Pages: %d", &pages), 1) << info;

    // Each printed slice's cell from its number, 1 onwards, at its top left, below the localizers; the
    // note's cell the one whose number is the nearest above and left of its yellow.
    constexpr int dpi = 60;
    const double pixelsPerPoint = dpi / 72.0;
    int printedNumber = 0;
    double printedDown = -1.0;
    for (int page = 1; page <= pages; ++page) {
        const wxImage sheet =
            PrintedPage(pdf, page, dpi, printed, "viewer-review-note-page-" + std::to_string(page));
        ASSERT_TRUE(sheet.IsOk());
        std::map<int, wxPoint> numbers;
        for (const PrintedWord& word : PrintedWords(pdf, page)) {
            char* end = nullptr;
            const long number = std::strtol(word.text.c_str(), &end, 10);
            if (end != word.text.c_str() && *end == '\0' && number >= 1 && number <= static_cast<long>(slices) &&
                word.yMin > SlicesFrameTop)
                numbers[static_cast<int>(number)] =
                    wxPoint(static_cast<int>(word.xMin * pixelsPerPoint), static_cast<int>(word.yMin * pixelsPerPoint));
        }
        if (numbers.size() < 2)
            continue;
        // The pitch of the cells: the first two numbers of a row, and the first of the next row.
        int width = 0, height = 0;
        for (const auto& [number, at] : numbers) {
            const auto next = numbers.find(number + 1);
            if (next != numbers.end() && std::abs(next->second.y - at.y) < 5 && width == 0)
                width = next->second.x - at.x;
            if (next != numbers.end() && next->second.y - at.y > 20 && height == 0)
                height = next->second.y - at.y;
        }
        if (width <= 0)
            continue;
        if (height <= 0)
            height = width * 3 / 2;
        const wxRect slicesFrame = PrintedSlicesFrame(sheet);
        const YellowSpot yellow = NoteYellowSpot(sheet, slicesFrame);
        for (const auto& [number, at] : numbers) {
            const wxRect printedCell = wxRect(at.x - 2, at.y - 2, width, height).Intersect(slicesFrame);
            if (yellow.pixels > 20 &&
                printedCell.Contains(static_cast<int>(yellow.centre.x), static_cast<int>(yellow.centre.y))) {
                printedNumber = number;
                const wxRect printedSlice = DenseGreyBox(sheet, printedCell);
                if (!printedSlice.IsEmpty())
                    printedDown = (yellow.centre.y - printedSlice.y) / printedSlice.height;
            }
        }
    }
    ASSERT_NE(printedNumber, 0) << "no note on the printed slices";
    EXPECT_EQ(printedNumber, noted + 1) << "the note printed on another slice's number";
    // As far down its printed slice as the review shows it: the review's save had counted the note's
    // rows from the slice's other edge, and it printed mirrored, near the slice's bottom.
    EXPECT_NEAR(printedDown, shownDown, 0.1)
        << "the note prints " << printedDown << " of its slice down, the review shows it " << shownDown << " down";
    // Stored with that slice: the series' overlay file holds the note in the slice's frame.
    const std::string overlays = StoredSeriesOverlays(captures);
    ASSERT_FALSE(overlays.empty()) << "the series' overlay file";
    std::vector<std::size_t> frames;
    for (std::size_t at = overlays.find("<overlay "); at != std::string::npos; at = overlays.find("<overlay ", at + 1))
        frames.push_back(at);
    ASSERT_EQ(frames.size(), slices);
    for (std::size_t i = 0; i < slices; ++i) {
        const std::size_t end = i + 1 < slices ? frames[i + 1] : overlays.size();
        const std::string frame = overlays.substr(frames[i], end - frames[i]);
        const std::size_t notes = frame.find("name=\"notes\"");
        const bool noteHere = notes != std::string::npos &&
                              frame.find("<GraphicObject ", notes) < frame.find("</Layer>", notes);
        EXPECT_EQ(noteHere, static_cast<int>(i) == noted) << "the note stored with frame " << i + 1;
    }
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
}

namespace {

// The points of the "measures" layer of each frame of a stored overlay file, in file order.
std::vector<wxRealPoint> StoredMeasurePoints(const std::string& overlays) {
    std::vector<wxRealPoint> points;
    for (std::size_t layer = overlays.find("name=\"measures\""); layer != std::string::npos;
         layer = overlays.find("name=\"measures\"", layer + 1)) {
        const std::size_t end = overlays.find("</Layer>", layer);
        for (std::size_t at = overlays.find("<Point ", layer); at != std::string::npos && at < end;
             at = overlays.find("<Point ", at + 1)) {
            const std::size_t x = overlays.find("x=\"", at), y = overlays.find("y=\"", at);
            if (x == std::string::npos || y == std::string::npos)
                break;
            points.emplace_back(std::atof(overlays.c_str() + x + 3), std::atof(overlays.c_str() + y + 3));
        }
    }
    return points;
}

// The overlay file beside a stored picture.
std::string OverlayFileOf(const std::string& stored) {
    return std::filesystem::path(stored).replace_extension(".xml").string();
}

} // namespace

// A measure drawn near the front of the head in the axial view, the view's snapshot reviewed from the
// gallery and printed through the print application, then a note added on the review and another tab
// chosen (which stores the review), and the volume closed and opened again: the snapshot's overlay file
// keeps the measure on the points its first save gave it, and the gallery's thumbnail shows it where the
// view showed it, near the front, before the note, after it and once reopened; the review printed again
// then shows it on the rows of the printed head the first print had it on, near the front as the view.
// The review's save had counted the drawings' rows from the other edge of the picture: the file held the
// measure at 400 - y, and the thumbnail and the print showed it across the back.
TEST_F(Program, ANoteAddedOnTheReviewLeavesTheSnapshotsMeasureOnTheRowsItWasStoredOn) {
    const bool printing = OrvaneTest::HaveTool("pdfinfo") && OrvaneTest::HaveTool("pdftoppm");
    if (!printing)
        std::printf("pdfinfo and pdftoppm (poppler-utils) are not installed: the prints are not checked\n");
    const std::string printed = ReadyThePrintApplication();
    const AxialStart start = [&] {
        const WorkingFolder in(printed);
        return StartOnTheAxialView("viewer-review-rows-kept-before");
    }();
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxRect head = FindDrawingsOnTheHead(lit.shot, start.axial).head;
    ASSERT_GT(head.height, 100) << "no head in the axial view";
    const auto at = [&head](const wxRealPoint& point) {
        return wxPoint(head.x + static_cast<int>(head.width * point.x), head.y + static_cast<int>(head.height * point.y));
    };
    const std::vector<wxRealPoint> ends = {{0.3, 0.22}, {0.6, 0.22}};
    ChooseTool(frame, start.side, LengthMeasureTool);
    ViewerTest::ClickThrough(frame, at({0.5, 0.5}), {at(ends[0]), at(ends[1])}, 300);
    const wxImage drawn = WaitForPicture(frame, [&](const wxImage& shot) {
        return FindDrawingsOnTheHead(shot, start.axial, ends).measureEnds == 2;
    });
    OrvaneTest::SaveScreenshot(drawn, "viewer-review-rows-kept-drawn");
    ASSERT_EQ(FindDrawingsOnTheHead(drawn, start.axial, ends).measureEnds, 2) << "no measure in the axial view";

    const std::filesystem::path captures = Captures();
    const std::string stored = TakeSnapshot(frame, lit.areas.Quarter(0, 0), captures);
    ASSERT_FALSE(stored.empty()) << "no snapshot under " << captures;
    const std::string overlays = OverlayFileOf(stored);
    const std::vector<wxRealPoint> first = StoredMeasurePoints(OrvaneTest::ReadFile(overlays));
    ASSERT_GE(first.size(), 2u) << "no measure in " << overlays;
    const auto expectTheFirstPoints = [&first, &overlays](const std::string& when) {
        SCOPED_TRACE(when);
        const std::vector<wxRealPoint> now = StoredMeasurePoints(OrvaneTest::ReadFile(overlays));
        ASSERT_EQ(now.size(), first.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_NEAR(now[i].x, first[i].x, 1.0) << "point " << i;
            EXPECT_NEAR(now[i].y, first[i].y, 1.0) << "point " << i << " mirrored from " << first[i].y;
        }
    };
    const wxRect thumbnail(4, frame.height - 152, 128, 118);
    const auto thumbnailShowsTheMeasure = [&](const wxRect& on, const std::string& name) {
        const wxImage shot = WaitForPicture(on, [&](const wxImage& picture) {
            return FindDrawingsOnTheHead(picture, thumbnail, ends).measureEnds == 2;
        });
        OrvaneTest::SaveScreenshot(shot, "viewer-review-rows-kept-" + name);
        EXPECT_EQ(FindDrawingsOnTheHead(shot, thumbnail, ends).measureEnds, 2)
            << "the thumbnail " << name << " shows no measure near the front of the head";
    };

    // The reviewed snapshot printed through the print application: the page's row of the measure's
    // green and how far down the printed head that lies, in the slices' frame (10 to 200 mm across, 84
    // to 282 mm down), where the snapshot prints at true size.
    constexpr int dpi = 150;
    struct PrintedMeasure {
        double row = -1.0, down = -1.0;
    };
    const auto printTheReview = [&](const wxRect& on, const wxPoint& side, const std::string& name) {
        PrintedMeasure found;
        if (PrintTheReview(on, side, printed, name).empty())
            return found;
        const wxImage sheet = PrintedPage(printed + "/output.pdf", 1, dpi, printed, name + "-page");
        if (!sheet.IsOk())
            return found;
        wxRect head;
        found.down = MeasureDownTheHead(sheet, PrintedSlicesFrame(sheet), head);
        found.row = head.y + found.down * head.height;
        EXPECT_GT(found.down, 0.0) << "no measure on a printed head in " << name;
        return found;
    };

    const wxRect review = ReviewTheFirstSnapshot(lit);
    if (HasFailure())
        return;
    thumbnailShowsTheMeasure(frame, "gallery");
    PrintedMeasure firstPrint;
    if (printing) {
        firstPrint = printTheReview(frame, start.side, "viewer-review-rows-kept-print");
        EXPECT_NEAR(firstPrint.down, ends.front().y, 0.08)
            << "the print shows the measure elsewhere on the head than the view";
    }
    PlaceANoteOnTheReview(frame, start.side, wxPoint(review.x + review.width / 2, review.y + review.height / 2));
    if (HasFatalFailure())
        return;
    ClickTab(frame, notebook, 0);
    for (int i = 0; i < 300 && OrvaneTest::ReadFile(overlays).find("label=\"1\"") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_NE(OrvaneTest::ReadFile(overlays).find("label=\"1\""), std::string::npos) << "the note was not stored";
    expectTheFirstPoints("after the note");
    thumbnailShowsTheMeasure(frame, "after-the-note");
    CloseAndExpectStatusZero(frame, lit.geometry);
    expectTheFirstPoints("after the close");

    const LitPhantom again = [&] {
        const WorkingFolder in(printed);
        return LightUp(StartAgainAndWaitForFrame(m_Phantom), "viewer-review-rows-kept-reopened");
    }();
    ASSERT_FALSE(again.frame.IsEmpty());
    if (FindDrawingsOnTheHead(OrvaneTest::GrabScreen(again.frame), thumbnail).head.IsEmpty())
        ClickTheGalleryArrow(again.frame, again.geometry.SizerRect());
    thumbnailShowsTheMeasure(again.frame, "reopened");
    expectTheFirstPoints("once reopened");
    // Reviewed and printed again: the measure prints on the rows of the page, over the anatomy, the
    // first print had it on.
    if (printing && ReviewTheFirstSnapshot(again).height > 0 && !HasFatalFailure()) {
        const wxRect notebook = again.geometry.SizerRect();
        const PrintedMeasure reopened =
            printTheReview(again.frame, again.frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35),
                           "viewer-review-rows-kept-print-reopened");
        EXPECT_NEAR(reopened.row, firstPrint.row, 2.0)
            << "the measure prints " << reopened.down << " of the head down, the first print had it "
            << firstPrint.down << " down";
    }
    CloseAndExpectStatusZero(again.frame, again.geometry);
}

// The series across the arch reviewed, a measure drawn behind the arch on its axial localizer, another tab
// chosen (which stores the review) and the Review tab again, then the review printed through the print
// application: the printed axial localizer shows the measure as far down its head as the review shows it.
// The review's save had counted the localizers' drawings' rows from the other edge of their pictures: the
// print showed the measure across the front of the head, over the slices' grid.
TEST_F(Program, AMeasureOnTheAxialLocalizerOfAReviewedSeriesPrintsWhereTheReviewShowsIt) {
    if (!OrvaneTest::HaveTool("pdfinfo") || !OrvaneTest::HaveTool("pdftoppm"))
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    const CurvedStart start = StartToPrintOnTheCurvedSlicingTab(printed, "viewer-localizer-measure-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect notebook = lit.geometry.SizerRect();
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    ASSERT_TRUE(ReviewTheSlicesOfADrawnArch(start, "viewer-localizer-measure"));

    // The axial localizer, under the other one right of the slices' list.
    const wxRect localizer = LayoutView(lit.areas, 0.67, 0.5, 0.33, 0.5);
    const wxImage reviewed = WaitForPicture(frame, [&](const wxImage& shot) {
        return HeadBox(shot, localizer).height > 60;
    });
    OrvaneTest::SaveScreenshot(reviewed, "viewer-localizer-measure-reviewed");
    const wxRect head = HeadBox(reviewed, localizer);
    ASSERT_GT(head.height, 60) << "no head in the review's axial localizer";
    // The measure across the back of the head, three quarters of it down, away from the arch and the grid.
    ChooseTool(frame, side, LengthMeasureTool);
    const auto across = [&head](double part) {
        return head.GetPosition() + wxPoint(static_cast<int>(head.width * part), head.height * 3 / 4);
    };
    ViewerTest::ClickThrough(frame, head.GetPosition() + wxPoint(head.width / 2, head.height / 2),
                             {across(0.35), across(0.65)}, 300);
    wxRect shownHead;
    const wxImage drawn = WaitForPicture(frame, [&](const wxImage& shot) {
        return MeasureDownTheHead(shot, localizer, shownHead) > 0.5;
    });
    OrvaneTest::SaveScreenshot(drawn, "viewer-localizer-measure-drawn");
    const double shownDown = MeasureDownTheHead(drawn, localizer, shownHead);
    ASSERT_GT(shownDown, 0.5) << "no measure behind the arch on the axial localizer";

    // Another tab, which stores the review: the localizers' overlay files then hold the measure.
    ClickTab(frame, notebook, 0);
    const std::filesystem::path captures = Captures();
    const auto stored = [&captures] {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(captures, error))
            if (entry.path().extension() == ".xml" &&
                StoredMeasurePoints(OrvaneTest::ReadFile(entry.path().string())).size() >= 2)
                return true;
        return false;
    };
    for (int i = 0; i < 300 && !stored(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(stored()) << "the measure was not stored with the localizer";
    ClickTab(frame, notebook, 4);
    // The localizers' frames across the top of the sheet, 20 to 82 mm down, the axial one on a side.
    const wxImage sheet = ViewerTest::PrintTheReviewsFirstSheet(frame, side, printed, "viewer-localizer-measure");
    ASSERT_TRUE(sheet.IsOk());
    double printedDown = -1.0;
    wxRect printedHead;
    for (const wxRect& half : ViewerTest::PrintedLocalizerHalves(sheet)) {
        wxRect found;
        const double down = MeasureDownTheHead(sheet, half, found);
        if (!found.IsEmpty() && printedHead.IsEmpty())
            printedHead = found, printedDown = down;
    }
    ASSERT_FALSE(printedHead.IsEmpty()) << "no head on the printed axial localizer";
    EXPECT_NEAR(printedDown, shownDown, 0.06)
        << "the measure prints " << printedDown << " of the head down, the review shows it " << shownDown << " down";
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
}

// A snapshot of the axial view reviewed, a note placed on it and its caption box dragged off the picture,
// right of it, and the review printed through the print application: the note's number prints whole,
// its glyph drawn where the printed document has its text, inside the printed picture. The caption had
// been kept on the picture's edge and its box printed beyond it, cut off there with the number, though
// the legend under the picture listed the note.
TEST_F(Program, ANoteWhoseCaptionIsDraggedOffTheReviewedPicturePrintsItsNumberWhole) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo, pdftoppm and pdftotext (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    const ReviewedAxialSnapshot snapshot = ReviewASnapshotToPrint(printed, "viewer-note-off-the-picture-before");
    if (HasFailure())
        return;
    const AxialStart& start = snapshot.start;
    const LitPhantom& lit = start.lit;
    const wxRect& frame = lit.frame;
    const wxRect& review = snapshot.review;
    // The head's right side on the review's middle row: its skull's last bright pixel, short of the
    // view's scroll bar.
    const wxPoint arrow(review.x + review.width / 2, review.y + review.height / 2);
    const wxImage reviewed = OrvaneTest::GrabScreen(frame);
    int headRight = -1;
    for (int x = arrow.x; x < review.GetRight() - 30; ++x)
        if (reviewed.GetRed(x, arrow.y) > 150 && reviewed.GetGreen(x, arrow.y) > 150)
            headRight = x;
    ASSERT_GT(headRight, arrow.x + 50) << "no head on the review";
    // The note on the head's middle, then its caption box dragged off the picture, right of the head,
    // with the selection tool that placing a note leaves chosen (a click there while placing it places
    // nothing).
    PlaceANoteOnTheReview(frame, start.side, arrow);
    if (HasFatalFailure())
        return;
    // The caption's point, at the box's corner, is the handle that moves the box.
    const wxPoint box = arrow + wxPoint(80, -60);
    ASSERT_TRUE(ViewerTest::ShowsToolPressed(OrvaneTest::GrabScreen(frame), frame, start.side, ViewerTest::SelectionTool))
        << "no selection tool once the note is placed";
    ClickAt(frame, box);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ViewerTest::DragIn(frame, box, wxPoint(headRight + 120, box.y), 20);
    // The review keeps the caption's point on the picture's edge, the head's right side.
    const int edge = arrow.x + (headRight - arrow.x) * 9 / 10;
    const wxRect beyond(edge, review.y, review.GetRight() - edge, review.height);
    const wxImage drawn =
        WaitForPicture(frame, [&](const wxImage& shot) { return NoteYellowPixels(shot, beyond) > 15; });
    OrvaneTest::SaveScreenshot(drawn, "viewer-note-off-the-picture-drawn");
    ASSERT_GT(NoteYellowPixels(drawn, beyond), 15)
        << "the caption box not dragged off the head, right of x " << edge << " (the head's right side " << headRight << ", the review to " << review.GetRight() << ", the note's yellow about "
        << NoteYellowSpot(drawn, review).centre.x << ")";

    const PrintedReview page = PrintAndReadTheReview(frame, start.side, printed, "viewer-note-off-the-picture");
    ASSERT_TRUE(page.sheet.IsOk());
    const std::string& pdf = page.pdf;
    const wxImage& sheet = page.sheet;
    const double pixelsPerPoint = page.pixelsPerPoint;
    const wxRect& slices = page.slices;
    ASSERT_GT(NoteYellowPixels(sheet, slices), 20) << "no note on the printed picture";
    // The number's glyph where the document has the word "1" within the printed picture's frame: drawn
    // in its white, not cut away.
    int numbers = 0, inked = 0;
    for (const PrintedWord& word : PrintedWords(pdf, 1)) {
        if (word.text != "1" || word.yMin < SlicesFrameTop)
            continue;
        const wxRect box = WordBox(word, pixelsPerPoint);
        if (!slices.Contains(box))
            continue;
        ++numbers;
        inked = std::max(inked, ViewerTest::WhitePixels(sheet, box));
    }
    ASSERT_GE(numbers, 1) << "the note's number is not among the printed picture's words";
    EXPECT_GT(inked, 3) << "the note's number printed cut off";
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
}

// A snapshot of the axial view reviewed, a length measured across the head on the review and its value
// dragged well below the line, and the review printed through the print application: the value prints
// below the printed line, where it was dragged, joined to it by its leader. It had printed beside the
// line's start, on its row, as though it had not been moved.
TEST_F(Program, AMeasuresValueDraggedOnTheReviewPrintsWhereItWasDragged) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo, pdftoppm and pdftotext (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    const ReviewedAxialSnapshot snapshot = ReviewASnapshotToPrint(printed, "viewer-dragged-value-before");
    if (HasFailure())
        return;
    const AxialStart& start = snapshot.start;
    const LitPhantom& lit = start.lit;
    const wxRect& frame = lit.frame;
    const wxRect& review = snapshot.review;
    const wxPoint middle(review.x + review.width / 2, review.y + review.height / 2);
    const wxPoint from = middle + wxPoint(-60, -80), to = middle + wxPoint(120, -80);
    ChooseTool(frame, start.side, LengthMeasureTool);
    ViewerTest::ClickThrough(frame, middle, {from, to}, 300);
    const wxRect alongTheLine(from.x + 10, from.y - 4, to.x - from.x - 20, 9);
    const wxImage measured = WaitForPicture(frame, [&](const wxImage& shot) {
        return ViewerTest::MeasureGreenPixels(shot, alongTheLine) > alongTheLine.width / 2;
    });
    OrvaneTest::SaveScreenshot(measured, "viewer-dragged-value-measured");
    ASSERT_GT(ViewerTest::MeasureGreenPixels(measured, alongTheLine), alongTheLine.width / 2) << "no measure";
    // The value, left of the line's start and just above it, dragged 100 pixels down with the selection
    // tool.
    if (!ViewerTest::ShowsToolPressed(OrvaneTest::GrabScreen(frame), frame, start.side, ViewerTest::SelectionTool))
        ChooseTool(frame, start.side, ViewerTest::SelectionTool);
    const wxPoint value = from + wxPoint(-21, -8), dropped = value + wxPoint(0, 100);
    ViewerTest::DragIn(frame, value, dropped, 20);
    const wxRect droppedArea(dropped.x - 40, dropped.y - 15, 80, 30);
    const wxImage moved = WaitForPicture(frame, [&](const wxImage& shot) {
        return ViewerTest::MeasureGreenPixels(shot, droppedArea) > 20;
    });
    OrvaneTest::SaveScreenshot(moved, "viewer-dragged-value-moved");
    ASSERT_GT(ViewerTest::MeasureGreenPixels(moved, droppedArea), 20) << "the value not dragged";

    const PrintedReview page = PrintAndReadTheReview(frame, start.side, printed, "viewer-dragged-value");
    ASSERT_TRUE(page.sheet.IsOk());
    const std::string& pdf = page.pdf;
    const wxImage& sheet = page.sheet;
    const double pixelsPerPoint = page.pixelsPerPoint;
    const wxRect& slices = page.slices;
    // The printed line: the row that holds most of the measure's green.
    std::map<int, int> greenRows;
    for (int y = slices.y; y < slices.GetBottom(); ++y)
        greenRows[y] = ViewerTest::MeasureGreenPixels(sheet, wxRect(slices.x, y, slices.width, 1));
    const auto line = std::max_element(greenRows.begin(), greenRows.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    ASSERT_GT(line->second, 10) << "no measure on the printed picture";
    // The value's word: below the line, as far as the drag took it (about five millimetres on paper), not
    // on the line's row.
    int values = 0;
    for (const PrintedWord& word : PrintedWords(pdf, 1)) {
        if (word.text.size() < 3 || word.text.compare(word.text.size() - 2, 2, "mm") != 0 ||
            word.yMin < SlicesFrameTop)
            continue;
        ++values;
        const double top = word.yMin * pixelsPerPoint;
        EXPECT_GT(top, line->first + 10) << word.text << " printed at row " << top << ", the line at row "
                                         << line->first << ": not where it was dragged";
    }
    EXPECT_EQ(values, 1) << "the value printed once";
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
}

namespace {

// The box of the phantom's skull in the rectangle: its bright greys, not the white of the rulers, the
// texts and the drawings.
wxRect SkullBox(const wxImage& picture, const wxRect& area) {
    int left = area.GetRight(), right = area.x - 1, top = area.GetBottom(), bottom = area.y - 1;
    const wxRect inside = area.Intersect(wxRect(0, 0, picture.GetWidth(), picture.GetHeight()));
    for (int y = inside.y; y < inside.GetBottom() + 1; ++y)
        for (int x = inside.x; x < inside.GetRight() + 1; ++x) {
            const int r = picture.GetRed(x, y);
            if (r > 150 && r < 240 && std::abs(r - picture.GetGreen(x, y)) < 12 &&
                std::abs(r - picture.GetBlue(x, y)) < 12) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    return right - left < 30 || bottom - top < 30 ? wxRect()
                                                  : wxRect(left, top, right - left + 1, bottom - top + 1);
}

// A point of the picture as a share of the head's box across and down it.
wxRealPoint OnTheHead(const wxRect& head, const wxRealPoint& at) {
    return wxRealPoint((at.x + 0.5 - head.x) / head.width, (at.y + 0.5 - head.y) / head.height);
}

// A measure's value as the views and the paper write it ("6.2mm"): digits, a point, a digit and "mm".
bool IsLengthValue(const std::string& text) {
    const std::size_t dot = text.find('.');
    return text.size() >= 5 && dot != std::string::npos && dot > 0 &&
           text.compare(text.size() - 2, 2, "mm") == 0 && dot + 4 == text.size() &&
           std::isdigit(static_cast<unsigned char>(text[dot - 1])) != 0 &&
           std::isdigit(static_cast<unsigned char>(text[dot + 1])) != 0;
}

// What the printed page of a reviewed snapshot shows of a note and a short length on it, next to the
// screen: the skull's box; the note's yellow at its arrow's tip, half way along its leader and at its
// caption's point (the places the screen has them, as shares of the head); its number's word and how
// well it is inked; the value's word, its corners on the head, its glyphs in the measure's green and the
// dark ground under them.
struct PrintedDrawings {
    wxRect head;
    int yellowAtTheTip = 0;
    int yellowAlongTheLeader = 0;
    int yellowAtTheCaption = 0;
    int numbers = 0;
    int numberInk = 0;
    std::vector<std::string> values;
    // The value's word's corners, as shares of the head.
    std::vector<wxRealPoint> valueCorners;
    int valueGreen = 0;
    int valueGround = 0;
    int valueArea = 0;
};

PrintedDrawings ReadPrintedDrawings(const PrintedReview& page, const wxRealPoint& tip,
                                    const wxRealPoint& caption) {
    PrintedDrawings found;
    found.head = SkullBox(page.sheet, page.slices);
    if (found.head.IsEmpty())
        return found;
    const auto yellowAt = [&](const wxRealPoint& share) {
        const wxPoint at(found.head.x + static_cast<int>(share.x * found.head.width),
                         found.head.y + static_cast<int>(share.y * found.head.height));
        return NoteYellowPixels(page.sheet, wxRect(at - wxPoint(8, 8), wxSize(17, 17)));
    };
    found.yellowAtTheTip = yellowAt(tip);
    found.yellowAlongTheLeader = yellowAt(wxRealPoint((tip.x + caption.x) / 2, (tip.y + caption.y) / 2));
    found.yellowAtTheCaption = yellowAt(caption);
    for (const PrintedWord& word : PrintedWords(page.pdf, 1)) {
        const wxRect box = WordBox(word, page.pixelsPerPoint);
        if (!page.slices.Contains(box))
            continue;
        if (word.text == "1") {
            ++found.numbers;
            found.numberInk = std::max(found.numberInk, ViewerTest::WhitePixels(page.sheet, box));
        } else if (word.text.find("mm") != std::string::npos && word.text != "mm") {
            found.values.push_back(word.text);
            found.valueCorners.clear();
            for (const wxPoint& corner :
                 {box.GetTopLeft(), box.GetTopRight(), box.GetBottomLeft(), box.GetBottomRight()})
                found.valueCorners.push_back(OnTheHead(found.head, wxRealPoint(corner.x, corner.y)));
            found.valueGreen = ViewerTest::MeasureGreenPixels(page.sheet, box);
            found.valueArea = box.width * box.height;
            found.valueGround =
                ViewerTest::PixelsOf(page.sheet, box, [](int r, int g, int b) { return r + g + b < 60; });
        }
    }
    return found;
}

} // namespace

// A snapshot of the axial view reviewed, a short length measured on the review near the top of the head
// and a note placed on it with its text, then printed through the print application: the page shows the
// note's arrow at its tip, its number whole inside the picture, and the value whole ("2.3mm"), in the
// measure's green on a dark ground of its own and where the screen writes it on the head. Then another
// tab (which stores the review) and, as the only change after it, the note's caption and the value
// dragged elsewhere, and the review printed again: the page shows both where the screen shows them now.
// The print after the drags had shown the note at its old place, with its old arrow (the review found no
// change, which the descriptions of its objects do not show), and the value had printed in white beside
// the line's row, its digits lost over bright anatomy.
TEST_F(Program, AReviewedSnapshotsNoteAndShortLengthPrintAsTheScreenShowsThemBeforeAndAfterADrag) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo, pdftoppm and pdftotext (poppler-utils) are not installed";
    const std::string printed = ReadyThePrintApplication();
    const ReviewedAxialSnapshot snapshot = ReviewASnapshotToPrint(printed, "viewer-review-drawings-before");
    if (HasFailure())
        return;
    const AxialStart& start = snapshot.start;
    const LitPhantom& lit = start.lit;
    const wxRect& frame = lit.frame;
    const wxRect& review = snapshot.review;
    const wxImage before = ViewerTest::Settled(frame);
    // The view's scroll bars right of and under the picture are grey too.
    const wxRect head = SkullBox(before, wxRect(review.GetPosition(), review.GetSize() - wxSize(30, 30)));
    ASSERT_GT(head.height, 100) << "no head on the review";
    const auto at = [&head](double across, double down) {
        return wxPoint(head.x + static_cast<int>(head.width * across),
                       head.y + static_cast<int>(head.height * down));
    };
    // The length from right to left a little under the skull's top, falling, its value written right of
    // it and above.
    const wxPoint from = at(0.58, 0.2), to = at(0.5, 0.24);
    ChooseTool(frame, start.side, LengthMeasureTool);
    ViewerTest::ClickThrough(frame, at(0.5, 0.5), {from, to}, 300);
    const wxRect valueArea(from.x + 2, from.y - 30, 90, 30);
    const wxImage measured = WaitForPicture(
        frame, [&](const wxImage& shot) { return ViewerTest::MeasureGreenPixels(shot, valueArea) > 20; });
    ASSERT_GT(ViewerTest::MeasureGreenPixels(measured, valueArea), 20) << "no value right of the length";
    // The note: its arrow at the head's middle, its text typed into its dialog.
    const wxPoint tip = at(0.5, 0.55);
    PlaceANoteOnTheReview(frame, start.side, tip, "canal close");
    if (HasFatalFailure())
        return;
    const wxRect around = review.Intersect(head.Inflate(head.width / 2, head.height / 2));
    const wxImage noted =
        WaitForPicture(frame, [&](const wxImage& shot) { return NoteYellowPixels(shot, around) > 50; });
    OrvaneTest::SaveScreenshot(noted, "viewer-review-drawings-noted");
    const wxRealPoint tipOnTheHead = OnTheHead(head, wxRealPoint(tip.x, tip.y));

    // The page against the screen: the note, its arrow, leader and number where the screen shows them,
    // the value, whole and readable, where the screen writes it.
    // The value lies with a corner at its place: the line's first point where the view writes it, the
    // place it was dragged to.
    const auto expectAsTheScreen = [&](const wxImage& shown, const wxRect& valueOnScreen,
                                       const wxPoint& caption, const wxPoint& valuePlace,
                                       const std::string& name) {
        SCOPED_TRACE(name);
        const PrintedReview page =
            PrintAndReadTheReview(frame, start.side, printed, "viewer-review-drawings-" + name);
        ASSERT_TRUE(page.sheet.IsOk());
        const PrintedDrawings paper =
            ReadPrintedDrawings(page, tipOnTheHead, OnTheHead(head, wxRealPoint(caption.x, caption.y)));
        ASSERT_FALSE(paper.head.IsEmpty()) << "no head on the page";
        EXPECT_GT(paper.yellowAtTheTip, 3) << "no arrow at the note's tip on paper";
        EXPECT_GT(paper.yellowAlongTheLeader, 2)
            << "the note's leader prints elsewhere than the screen shows it";
        EXPECT_GT(paper.yellowAtTheCaption, 3)
            << "the note's caption prints elsewhere than the screen shows it";
        EXPECT_EQ(paper.numbers, 1) << "the note's number is not on the printed picture";
        EXPECT_GT(paper.numberInk, 3) << "the note's number printed cut off";
        ASSERT_EQ(paper.values.size(), 1u) << "the value printed " << paper.values.size() << " times";
        EXPECT_TRUE(IsLengthValue(paper.values.front()))
            << "the value prints as \"" << paper.values.front() << "\"";
        EXPECT_GT(paper.valueGreen, 10) << "the value's glyphs are not in the measure's green";
        EXPECT_GT(paper.valueGround * 2, paper.valueArea) << "no dark ground under the value";
        const wxRealPoint place = OnTheHead(head, wxRealPoint(valuePlace.x, valuePlace.y));
        double nearest = 1.0;
        for (const wxRealPoint& corner : paper.valueCorners)
            nearest = std::min(nearest, std::hypot(corner.x - place.x, corner.y - place.y));
        EXPECT_LT(nearest, 0.06) << "the value prints elsewhere on the head than the screen writes it";
        // At the line's start, on the side of its row the screen writes it (a value dragged away is centred
        // on its place on the screen, laid beyond the end of its leader on paper).
        if (valuePlace == from) {
            const wxRealPoint shownValue = OnTheHead(head, ViewerTest::MeasureGreenPlace(shown, valueOnScreen));
            ASSERT_FALSE(paper.valueCorners.empty());
            const double paperMiddle = (paper.valueCorners.front().y + paper.valueCorners.back().y) / 2;
            EXPECT_EQ(paperMiddle < place.y, shownValue.y < place.y)
                << "the value prints on the other side of its row";
        }
    };
    expectAsTheScreen(noted, valueArea, tip + wxPoint(80, -60), from, "first");

    // Stored by another tab; then the caption's point (the box's corner) dragged down the head's left,
    // and the value dragged below the length, as the only changes.
    const wxRect notebook = lit.geometry.SizerRect();
    ClickTab(frame, notebook, 0);
    ClickTab(frame, notebook, 4);
    const wxImage back =
        WaitForPicture(frame, [&](const wxImage& shot) { return NoteYellowPixels(shot, around) > 50; });
    ASSERT_GT(NoteYellowPixels(back, around), 50) << "the review does not show the note again";
    if (!ViewerTest::ShowsToolPressed(back, frame, start.side, ViewerTest::SelectionTool))
        ChooseTool(frame, start.side, ViewerTest::SelectionTool);
    ViewerTest::DragIn(frame, tip + wxPoint(80, -60), at(0.3, 0.7), 20);
    const wxRealPoint valueShown = ViewerTest::MeasureGreenPlace(back, valueArea);
    const wxPoint value(static_cast<int>(valueShown.x), static_cast<int>(valueShown.y));
    ViewerTest::DragIn(frame, value, value + wxPoint(0, 60), 20);
    const wxRect dropped(value.x - 45, value.y + 45, 90, 30);
    const wxImage moved = WaitForPicture(frame, [&](const wxImage& shot) {
        return ViewerTest::MeasureGreenPixels(shot, dropped) > 20 &&
               NoteYellowPixels(shot, wxRect(at(0.1, 0.6), at(0.4, 0.9))) > 15;
    });
    OrvaneTest::SaveScreenshot(moved, "viewer-review-drawings-moved");
    ASSERT_GT(NoteYellowPixels(moved, wxRect(at(0.1, 0.6), at(0.4, 0.9))), 15)
        << "the note's caption not dragged";
    ASSERT_GT(ViewerTest::MeasureGreenPixels(moved, dropped), 20) << "the value not dragged";
    const wxRealPoint droppedValue = ViewerTest::MeasureGreenPlace(moved, dropped);
    expectAsTheScreen(moved, dropped, at(0.3, 0.7),
                      wxPoint(static_cast<int>(droppedValue.x), static_cast<int>(droppedValue.y)), "moved");
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
}

namespace {

// How the print application the settings name cannot run.
enum class Unrunnable { Missing, NotExecutable };

class PrintApplicationThatCannotRun : public Program, public ::testing::WithParamInterface<Unrunnable> {
protected:
    // The build's print application copied into a folder of the test's, named in the settings as the
    // build names its own, with the build's templates; the copy's path.
    std::string InstallACopy() {
        const std::filesystem::path build = std::filesystem::path(ORVANE_VIEWER_PROGRAM).parent_path();
        const std::string folder = File("fc");
        std::filesystem::create_directories(folder);
        const std::string program = folder + "/film-composer";
        std::filesystem::copy_file(build / "film-composer", program, std::filesystem::copy_options::overwrite_existing);
        Put(false, "FilmComposer/InstallDir", folder + "/");
        Put(false, "FilmComposer/Target", "film-composer");
        Put(false, "Shared/TemplateDir", (build / "Templates").string());
        return program;
    }
    // The copy removed, or its execute bits taken away.
    void MakeItUnrunnable(const std::string& program) const {
        if (GetParam() == Unrunnable::Missing)
            std::filesystem::remove(program);
        else
            std::filesystem::permissions(program, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // The copy put back, or made executable again.
    void MakeItRunnable(const std::string& program) const {
        if (GetParam() == Unrunnable::Missing)
            std::filesystem::copy_file(std::filesystem::path(ORVANE_VIEWER_PROGRAM).parent_path() / "film-composer",
                                       program, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    // What the viewer tells of it.
    std::string Told(const std::string& program) const {
        return "No printing application available.\nThe print application " + program + " named in the settings is " +
               (GetParam() == Unrunnable::Missing ? "missing." : "not executable.");
    }
    std::string Name() const { return GetParam() == Unrunnable::Missing ? "missing" : "not-executable"; }
};

// The tooltip that shows once the pointer rests on the point of the screen: the window that came, its
// place; empty, with a failure, when none came within a minute.
wxRect ToolTipOver(const wxPoint& at) {
    ViewerTest::PointerTo(at + wxPoint(40, 40));
    const std::vector<std::string> before = OrvaneTest::ShownWindows();
    ViewerTest::PointerTo(at);
    wxRect tip;
    if (!OrvaneTest::FindNewShownWindow(before, tip))
        ADD_FAILURE() << "no tooltip over " << at.x << ", " << at.y;
    return tip;
}

} // namespace

// A print application the settings name that is missing, or not executable, as the viewer starts: the
// slicing dialog's Print and the Review tab's Print of its Export panel show greyed, and the pointer
// resting on either shows a tooltip of two lines, "No printing application available." and which
// program and why, as wide as the program's path. The program then put back, or made executable: the
// Review's Print the pointer rests on says no more why (its tooltip of one line, narrower). The dialog's Print had been greyed without a
// tooltip, the Review tab had had no Print at all, and then one that told why until the viewer was
// started again.
TEST_P(PrintApplicationThatCannotRun, AtTheStartTheGreyedPrintsSayWhichProgramAndWhyUntilItCanRun) {
    const std::string program = InstallACopy();
    MakeItUnrunnable(program);
    const std::string printed = File("printed");
    std::filesystem::create_directories(printed);
    const std::string shotName = "viewer-print-application-" + Name() + "-at-start";
    const CurvedStart start = StartToPrintOnTheCurvedSlicingTab(printed, shotName);
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const wxRect& frame = lit.frame;
    const wxRect dialog = OpenTheSlicingDialogOverADrawnArch(start, shotName);
    ASSERT_FALSE(dialog.IsEmpty());
    // "Print", the middle one of the three buttons centred under the dialog.
    const wxPoint print = dialog.GetPosition() + wxPoint(dialog.width / 2 + 3, dialog.height - 20);
    EXPECT_FALSE(ViewerTest::ShowsButtonEnabled(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), print));
    const wxRect tip = ToolTipOver(print);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), shotName + "-dialog-tooltip");
    EXPECT_GT(tip.width, 8 * static_cast<int>(program.size()) / 2) << "a tooltip too narrow for the program's path";
    EXPECT_GT(tip.height, 30) << "a tooltip of one line";
    // The dialog's Cancel, the first of its three buttons.
    EXPECT_TRUE(ClickUntilGone("^Slicing Tool$", dialog, wxPoint(dialog.width / 2 - 63, dialog.height - 20)));

    // The Review tab's Print, the first of its Export panel's buttons.
    const wxRect notebook = lit.geometry.SizerRect();
    ViewerTest::ClickTab(frame, notebook, 4);
    const wxPoint side(notebook.x, notebook.y + 35);
    const wxImage review = ViewerTest::Settled(frame);
    const std::vector<int> panels = ViewerTest::PanelTops(review, side);
    ASSERT_GE(panels.size(), 3u) << "the side bar shows " << panels.size() << " panels";
    const wxPoint reviewPrint(side.x + 37, panels[2] + 46);
    EXPECT_FALSE(ViewerTest::ShowsButtonEnabled(review, reviewPrint));
    const wxRect reviewTip = ToolTipOver(frame.GetPosition() + reviewPrint);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), shotName + "-review-tooltip");
    EXPECT_GT(reviewTip.width, 8 * static_cast<int>(program.size()) / 2) << "a tooltip too narrow for the program's path";
    EXPECT_GT(reviewTip.height, 30) << "a tooltip of one line";
    ViewerTest::PointerAway(frame);

    // Nothing reviewed yet, the Print stays greyed; its tooltip, one line, invites to print.
    MakeItRunnable(program);
    const wxRect runnableTip = ToolTipOver(frame.GetPosition() + reviewPrint);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), shotName + "-review-runnable-tooltip");
    EXPECT_LT(runnableTip.height, reviewTip.height) << "the tooltip still says why the program cannot run";
    EXPECT_LT(runnableTip.width, reviewTip.width / 2) << "the tooltip still names the program";
    ViewerTest::PointerAway(frame);
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
}

// The print application removed, or made not executable, after the viewer started with it: the Review
// tab's Print of a reviewed snapshot, which showed enabled, shows greyed once the pointer rests on it,
// with the tooltip of two lines that says which program and why, and a click on it starts nothing; the
// program put back, or made executable again, it shows enabled and prints. It had stayed enabled, and
// its click had told in a box what the greyed Print of a viewer started then says at once.
TEST_P(PrintApplicationThatCannotRun, MadeSoAfterTheStartTheReviewsPrintGreysAndSaysWhyUntilItCanRunAgain) {
    const std::string program = InstallACopy();
    const std::string printed = File("printed");
    std::filesystem::create_directories(printed);
    const std::string shotName = "viewer-print-application-" + Name() + "-after-start";
    const ReviewedAxialSnapshot reviewed = ReviewASnapshotToPrint(printed, shotName);
    const LitPhantom& lit = reviewed.start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    ASSERT_FALSE(reviewed.review.IsEmpty()) << "no reviewed snapshot";
    const wxRect& frame = lit.frame;
    const wxPoint side(lit.geometry.SizerRect().x, lit.geometry.SizerRect().y + 35);
    wxPoint print;
    const auto enabled = [&](const wxImage& shot) {
        const std::vector<int> panels = ViewerTest::PanelTops(shot, side);
        print = panels.size() >= 3 ? wxPoint(side.x + 37, panels[2] + 46) : wxPoint();
        return print != wxPoint() && ViewerTest::ShowsButtonEnabled(shot, print);
    };
    ASSERT_TRUE(enabled(WaitForPicture(frame, enabled))) << "no print button enabled";
    MakeItUnrunnable(program);
    const std::string log = LogText(LogFolder());

    const wxRect tip = ToolTipOver(frame.GetPosition() + print);
    const wxImage greyed = WaitForPicture(frame, [&print](const wxImage& shot) {
        return !ViewerTest::ShowsButtonEnabled(shot, print);
    });
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), shotName + "-tooltip");
    EXPECT_FALSE(ViewerTest::ShowsButtonEnabled(greyed, print)) << "the Review's Print stays enabled";
    EXPECT_GT(tip.width, 8 * static_cast<int>(program.size()) / 2) << "a tooltip too narrow for the program's path";
    EXPECT_GT(tip.height, 30) << "a tooltip of one line";
    ClickAt(frame, print);
    wxRect shown;
    EXPECT_EQ(ViewerTest::WaitForOneOf({"^Print$"}, shown, 3), "") << "the greyed Print told a box";
    const std::string after = LogText(LogFolder());
    EXPECT_EQ(after.find("wxExecute call:", log.size()), std::string::npos) << "the print application was started";

    MakeItRunnable(program);
    ViewerTest::PointerTo(frame, print + wxPoint(3, 3));
    const wxImage again = WaitForPicture(frame, [&print](const wxImage& shot) {
        return ViewerTest::ShowsButtonEnabled(shot, print);
    });
    OrvaneTest::SaveScreenshot(again, shotName + "-runnable-again");
    ASSERT_TRUE(ViewerTest::ShowsButtonEnabled(again, print)) << "the Review's Print stays greyed";
    ClickAt(frame, print);
    EXPECT_NE(ViewerTest::PrintIntoTheFile(printed, shotName + "-printed").find("Pages:"), std::string::npos)
        << "the print application printed nothing";
    int status = 0;
    ASSERT_FALSE(Ended(m_Child, status)) << "the program ended with status " << status;
    CloseAndExpectStatusZero(frame, lit.geometry);
}

INSTANTIATE_TEST_SUITE_P(PrintApplication, PrintApplicationThatCannotRun,
                         ::testing::Values(Unrunnable::Missing, Unrunnable::NotExecutable),
                         [](const ::testing::TestParamInfo<Unrunnable>& info) {
                             return info.param == Unrunnable::Missing ? "Missing" : "NotExecutable";
                         });
