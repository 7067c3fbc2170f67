// The page builder: the viewer's page layouts laid out for a sheet, texts measured on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Data/ImageDataInfo.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Printing/DCStateSaver.h"
#include "FcLib/Printing/PageBuilder.h"
#include "FcTesting.h"

using namespace FcLib;

namespace {

// Sheet sizes and the rectangles checked below are in millimetres, upright here; the first test
// passes the two sides swapped for a landscape sheet.
const wxSize A4(210, 297);

// Every cell of the column gets the same kind. An empty string still becomes a cell, which the
// tests of spans and of tiny texts rely on.
TextColumn Column(const std::vector<std::string>& texts, int kind = 0) {
    TextColumn column;
    for (const std::string& text : texts)
        column.push_back(TextCell{text, kind});
    return column;
}

// Position and size are shares of the area left for images, from 0 to 1, not millimetres. The row
// and column counts default to -1, which leaves the frame's grid free; a slot given 1 and 2 comes
// out as a fixed grid of one row and two columns.
ImageSlot Slot(const std::string& name, double x, double y, double width, double height, int rows = -1,
               int columns = -1) {
    ImageSlot slot;
    slot.view = name;
    slot.x = x;
    slot.y = y;
    slot.width = width;
    slot.height = height;
    slot.firstCount = rows;
    slot.secondCount = columns;
    slot.reserved = 0;
    slot.mode = 3;
    return slot;
}

// Looks at the page's direct children only and keeps their order, so the indices used in the tests
// follow the order in which the builder added the frames. The pointers are plain ones into the
// page, so each test holds the root in a variable while it uses them.
template <class T> std::vector<T*> FramesOf(const ParameterPage* page) {
    std::vector<T*> found;
    for (ParameterFrame* child : page->GetChildren())
        if (auto* frame = dynamic_cast<T*>(child))
            found.push_back(frame);
    return found;
}

// The row height the builder takes for one line of the table font on this screen.
int RowHeightMm() {
    wxScreenDC dc;
    dc.SetFont(wxFont(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Verdana"));
    wxCoord w = 0, h = 0, d = 0;
    dc.GetTextExtent("Patient", &w, &h, &d);
    // The pixel height has a floor of 5 and is cut to whole millimetres only after the conversion:
    // 19 pixels at 96 dpi are 5.03 mm, so a row of 5. The result depends on the screen's font and
    // resolution, which is why the tests compute it and hold no fixed number.
    return static_cast<int>(std::max(5, static_cast<int>(h + d)) * 25.4 / dc.GetPPI().y);
}

std::shared_ptr<ParameterRoot> BuildOne(const PageLayout& layout, DataObjectPool* pool = nullptr) {
    return BuildParameterRoot(A4, {layout}, pool);
}

} // namespace

TEST(PageBuilder, EmptyLayoutGivesWhitePageWithoutFrames) {
    const auto root = BuildParameterRoot(wxSize(297, 210), {PageLayout{}, PageLayout{}}, nullptr);
    // Each layout gives one page, even when it holds nothing.
    ASSERT_EQ(root->GetChildren().size(), 2u);
    for (ParameterPage* page : root->GetChildren()) {
        EXPECT_EQ(page->GetPageRect(), wxRect(0, 0, 297, 210));
        EXPECT_EQ(page->GetBackgroundColour(), wxColour(255, 255, 255, 255));
        EXPECT_TRUE(page->GetChildren().empty());
        EXPECT_EQ(page->GetParent(), root.get());
    }
}

TEST(PageBuilder, SlotOfA4WithoutHeaderOrFooterTakesItsShareOfTheAreaInsideTheMargins) {
    PageLayout layout;
    // A4 less 5 mm on each side leaves 200 x 287 mm. Half of that is 100 x 143.5, and the height
    // is cut to 143.
    layout.frames = {Slot("", 0, 0, 0.5, 0.5), Slot("", 0.5, 0.5, 0.5, 0.5)};
    const auto root = BuildOne(layout);
    const auto images = FramesOf<ParameterFrameImage>(root->GetChildren().front());
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->GetRect(), wxRect(5, 5, 100, 143));
    // 200 x 0.5 + 5 and 287 x 0.5 + 5 cut toward zero.
    EXPECT_EQ(images[1]->GetRect(), wxRect(105, 148, 100, 143));
    EXPECT_EQ(images[0]->GetScaleMode(), ParameterFrameImage::ScaleFit);
    EXPECT_EQ(images[0]->GetVerticalAlignment(), ParameterFrameImage::Top);
    EXPECT_FALSE(images[0]->IsFixedGrid());
}

TEST(PageBuilder, HeaderAndFooterKeepFiveMillimetresFromTheEdgesAndTheImagesLieBetween) {
    const int row = RowHeightMm();
    // With a row of 0 the header and footer would take no height, and the position checks below
    // could no longer tell the rows apart.
    ASSERT_GT(row, 0);
    PageLayout layout;
    // The outer braces list tables, the next ones the columns of a table, and Column() the cells
    // from top to bottom. So the header has two tables of one column each, and the footer one
    // table of two columns.
    layout.headerTables = {{Column({"Name", "Second line"})}, {Column({"Another table"})}};
    layout.footerTables = {{Column({"Product v 1.2.3"}, 1), Column({"PageNumber"}, 1)}};
    layout.frames = {Slot("", 0, 0, 1, 1)};
    const auto root = BuildOne(layout);
    const ParameterPage* page = root->GetChildren().front();
    const auto texts = FramesOf<ParameterFrameText>(page);
    // Two cells and one in the header, then two in the footer; the header's frames come first.
    ASSERT_EQ(texts.size(), 5u);
    // The header: two rows of the first table, then the second table under them.
    EXPECT_EQ(texts[0]->GetRect(), wxRect(5, 5, 200, row));
    EXPECT_EQ(texts[1]->GetRect().y, 5 + row);
    EXPECT_EQ(texts[2]->GetRect(), wxRect(5, 5 + 2 * row, 200, row));
    // The footer's one row ends 5 mm above the bottom; its two columns share the width.
    EXPECT_EQ(texts[3]->GetRect().GetBottom() + 1, 297 - 5);
    // GetBottom() is the last position inside the rectangle, y + height - 1, so 1 is added to get
    // the edge, here 292. GetRight() below works the same way.
    EXPECT_EQ(texts[4]->GetRect().GetBottom() + 1, 297 - 5);
    EXPECT_EQ(texts[3]->GetRect().x, 5);
    EXPECT_EQ(texts[4]->GetRect().x, 5 + texts[3]->GetRect().width);
    // Column widths are cut to whole millimetres, so together they may fall short of the 200 mm
    // but must not pass the right margin at 205.
    EXPECT_LE(texts[4]->GetRect().GetRight() + 1, 205);
    EXPECT_EQ(texts[3]->GetAlignment(), "center");
    // The cell text "PageNumber" is a keyword that becomes a page number item with its own
    // placeholder text, while the product text beside it is passed on unchanged.
    EXPECT_EQ(texts[4]->GetTextType(), TextPageNumber);
    EXPECT_EQ(texts[4]->GetText(), "Page ###");
    EXPECT_EQ(texts[3]->GetText(), "Product v 1.2.3");
    const auto images = FramesOf<ParameterFrameImage>(page);
    ASSERT_EQ(images.size(), 1u);
    // With a row of 5 mm, three header rows put the top at 20, and the height is 297 - 10 - 15 - 5
    // = 267, which ends at 287 where the footer row starts.
    EXPECT_EQ(images[0]->GetRect(), wxRect(5, 5 + 3 * row, 200, 297 - 10 - 3 * row - row));
}

TEST(PageBuilder, CellSpansItsEmptyRightNeighboursUpToAFilledCellOrAShorterColumn) {
    const int row = RowHeightMm();
    PageLayout layout;
    // Row 0: "wide" spans the two empty cells after it. Row 1: "left" stops at "stop". Row 2: the
    // third column has no row 2, which ends the span of "tall".
    layout.headerTables = {{Column({"wide", "left", "tall"}), Column({"", "stop", ""}), Column({"", "x"})}};
    const auto root = BuildOne(layout);
    const auto texts = FramesOf<ParameterFrameText>(root->GetChildren().front());
    // Eight cells give five frames, since the three empty ones make none. The frames come column
    // by column: "wide", "left", "tall", "stop", "x".
    ASSERT_EQ(texts.size(), 5u);
    const int first = texts[1]->GetRect().width;  // "left": its own column only
    const int second = texts[3]->GetRect().width; // "stop"
    const int third = texts[4]->GetRect().width;  // "x"
    EXPECT_EQ(texts[0]->GetText(), "wide");
    // The span is the sum of the column widths already cut to millimetres, so it ends exactly
    // where the third column's own frame ends.
    EXPECT_EQ(texts[0]->GetRect(), wxRect(5, 5, first + second + third, row));
    EXPECT_EQ(texts[2]->GetText(), "tall");
    EXPECT_EQ(texts[2]->GetRect(), wxRect(5, 5 + 2 * row, first + second, row));
    // Empty cells keep their rows: "x" is the second row of its column.
    EXPECT_EQ(texts[4]->GetRect().y, 5 + row);
    EXPECT_EQ(texts[3]->GetRect().x, 5 + first);
}

TEST(PageBuilder, TextNarrowerThanTenPixelsCountsTen) {
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxFont(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Verdana"));
    const ImageDataInfo info;
    EXPECT_EQ(MeasureTextColumn(Column({".", "", "'"}), dc, info).GetWidth(), 10);
    // The floor of ten applies to cells, even empty ones, but not to a column that has no cells.
    EXPECT_EQ(MeasureTextColumn(TextColumn{}, dc, info), wxSize(0, 0));
    wxCoord w = 0, h = 0, d = 0;
    dc.GetTextExtent("Exposure", &w, &h, &d);
    const wxSize measured = MeasureTextColumn(Column({".", "Exposure"}), dc, info);
    // The width is that of the widest cell, while the height is that of one row and not the sum of
    // both.
    EXPECT_EQ(measured, wxSize(w, h + d));
    // The row height goes in as the minimum and comes back raised to the tallest text of the
    // table.
    int rowHeight = 5;
    const std::vector<int> widths =
        MeasureTextTable({Column({"."}), Column({"Exposure"})}, dc, info, rowHeight);
    EXPECT_EQ(widths, (std::vector<int>{10, w}));
    EXPECT_EQ(rowHeight, h + d);

    // On the page the tiny column keeps its share of the width.
    PageLayout layout;
    layout.headerTables = {{Column({"."}), Column({"Exposure"})}};
    const auto root = BuildOne(layout);
    const auto texts = FramesOf<ParameterFrameText>(root->GetChildren().front());
    ASSERT_EQ(texts.size(), 2u);
    // The builder measures on the screen, whose resolution may differ from the memory context's,
    // so the width is taken again here before it is compared with the page.
    wxScreenDC screen;
    screen.SetFont(dc.GetFont());
    screen.GetTextExtent("Exposure", &w, &h, &d);
    // The 200 mm are shared in proportion to the measured widths, in whole numbers: with
    // "Exposure" 55 pixels wide, 2000 / 65 gives 30 mm.
    EXPECT_EQ(texts[0]->GetRect().width, 10 * 200 / (10 + w));
}

TEST(PageBuilder, TableWithoutCellsMakesNoFramesAndTakesNoHeight) {
    PageLayout layout;
    // Both columns measure 0, so there is no width to share out and no row to reserve.
    layout.headerTables = {{TextColumn{}, TextColumn{}}};
    layout.frames = {Slot("", 0, 0, 1, 1)};
    const auto root = BuildOne(layout);
    const ParameterPage* page = root->GetChildren().front();
    EXPECT_TRUE(FramesOf<ParameterFrameText>(page).empty());
    EXPECT_EQ(FramesOf<ParameterFrameImage>(page).at(0)->GetRect(), wxRect(5, 5, 200, 287));
}

TEST(PageBuilder, SlotTakesThePoolsImageOfItsNameAndStaysEmptyWithoutOne) {
    auto frame = FcTest::Frame(100, 50, 0.1, 0.1);
    // This name is what a slot's view is matched against. Only the first frame carries it, yet the
    // slot receives the whole container with both frames.
    frame->GetInfo().SetSourceName("1.2.840.7");
    DataObjectPool pool;
    pool.Add(FcTest::Container({frame, FcTest::Frame(100, 50, 0.1, 0.1)}));
    PageLayout layout;
    // Three cases: a name the pool knows, one it does not, and an empty name with no size. Each
    // still gives a frame, so the frames keep the slots' indices.
    layout.frames = {Slot("1.2.840.7", 0, 0, 0.5, 1, 1, 2), Slot("1.2.840.8", 0.5, 0, 0.5, 1),
                     Slot("", 0, 0, 0, 0)};
    const auto root = BuildOne(layout, &pool);
    const auto images = FramesOf<ParameterFrameImage>(root->GetChildren().front());
    ASSERT_EQ(images.size(), 3u);
    ASSERT_NE(images[0]->GetImageContainer(), nullptr);
    EXPECT_EQ(images[0]->GetImageContainer()->GetFrameCount(), 2);
    EXPECT_EQ(images[0]->GetFilePath(), "1.2.840.7");
    EXPECT_TRUE(images[0]->IsFixedGrid());
    EXPECT_EQ(images[0]->GetColumns(), 2);
    EXPECT_EQ(images[0]->GetRows(), 1);
    EXPECT_EQ(images[1]->GetImageContainer(), nullptr);
    EXPECT_EQ(images[2]->GetImageContainer(), nullptr);
}

// A slot that states its scale prints, in its frame's footer band, the zoom its images came out at once
// the band took its room (a picture of 100 mm square in a frame of 143 mm height: 1.43 without the band,
// less with it); a slot without says nothing and has no band.
TEST(PageBuilder, ASlotThatStatesItsScaleWritesTheZoomOfItsImagesUnderThem) {
    auto frame = FcTest::Frame(1000, 1000, 0.1, 0.1);
    frame->GetInfo().SetSourceName("1.2.840.9");
    DataObjectPool pool;
    pool.Add(FcTest::Container({frame}));
    PageLayout layout;
    // Both slots show the same image at the same size, so a difference in zoom can only come from
    // the band.
    layout.frames = {Slot("1.2.840.9", 0, 0, 1, 0.5), Slot("1.2.840.9", 0, 0.5, 1, 0.5)};
    layout.frames[1].statesScale = true;
    const auto root = BuildOne(layout, &pool);
    const auto images = FramesOf<ParameterFrameImage>(root->GetChildren().front());
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->GetFooterBand(), nullptr);
    // The scale is written as a plain text item without a type of its own, hence the search for
    // TextNone.
    const ParameterFrameText* stated = images[1]->FindFooterItem(TextNone);
    ASSERT_NE(stated, nullptr);
    const double zoom = images[1]->GetZoom();
    EXPECT_LT(zoom, images[0]->GetZoom()) << "the band took room from the images";
    // FromCDouble writes a decimal point whatever the locale, so the expected text does not change
    // with the machine's settings.
    EXPECT_EQ(stated->GetText(), "Scale " + wxString::FromCDouble(zoom, 2) + " : 1 (not true size)");
    // The band's place is the frame's own, the image area's the page's.
    EXPECT_EQ(images[1]->GetFooterBand()->GetRect().y, images[1]->GetImageArea().height) << "under the images";
}

TEST(PageBuilder, StateSaverPutsTheContextsDrawingStateBack) {
    wxBitmap bitmap(20, 20);
    wxMemoryDC dc(bitmap);
    // Each value set here differs from the one set inside the block, so one that is not put back
    // shows. The two scales differ from each other, as do the two origins, so swapped axes would
    // show too.
    dc.SetPen(*wxRED_PEN);
    dc.SetBrush(*wxBLUE_BRUSH);
    dc.SetTextForeground(*wxGREEN);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetUserScale(2.0, 3.0);
    dc.SetDeviceOrigin(4, 5);
    {
        // The state is put back when this object is destroyed at the end of the block, so it needs
        // a name; an unnamed temporary would end on this very line.
        DCStateSaver saved(dc);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetTextForeground(*wxBLACK);
        dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        dc.SetUserScale(1.0, 1.0);
        dc.SetDeviceOrigin(0, 0);
        dc.SetLogicalFunction(wxXOR);
    }
    EXPECT_EQ(dc.GetPen().GetColour(), *wxRED);
    EXPECT_EQ(dc.GetBrush().GetColour(), *wxBLUE);
    EXPECT_EQ(dc.GetTextForeground(), *wxGREEN);
    EXPECT_EQ(dc.GetBackgroundMode(), wxBRUSHSTYLE_TRANSPARENT);
    double sx = 0, sy = 0;
    dc.GetUserScale(&sx, &sy);
    EXPECT_EQ(sx, 2.0);
    EXPECT_EQ(sy, 3.0);
    EXPECT_EQ(dc.GetDeviceOrigin(), wxPoint(4, 5));
    // The logical function was not set before the block, so this checks that the context's default
    // comes back as well.
    EXPECT_EQ(dc.GetLogicalFunction(), wxCOPY);
}
