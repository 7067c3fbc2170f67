// Where the images of a multi-image frame go: the cells of the grid by the alignments, and the grid of
// images shown at their true size.
#include <gtest/gtest.h>

#include <vector>

#include "FcLib/Document/ParamImage.h"
#include "FcTesting.h"

using namespace FcLib;
using namespace FcTest;

namespace {

struct Cell {
    wxRect rect;
    int index;
};

std::vector<Cell> Cells(const ParameterFrameImage& frame, double scale, int count) {
    std::vector<Cell> cells;
    frame.LayoutCells([&](const wxRect& rect, int index) { cells.push_back({rect, index}); }, scale, count);
    return cells;
}

// 2 columns and 3 rows of 100 by 80 in a 300 by 300 frame, gaps of 10 (columns) and 5 (rows).
void SetGrid(ParameterFrameImage& frame, int horizontal, int vertical) {
    frame.SetRectFields(0, 0, 300, 300);
    frame.SetColumns(2);
    frame.SetRows(3);
    frame.SetCellWidth(100);
    frame.SetCellHeight(80);
    frame.SetColumnGap(10);
    frame.SetRowGap(5);
    frame.SetHorizontalAlignment(horizontal);
    frame.SetVerticalAlignment(vertical);
}

} // namespace

TEST(FrameGrid, CellsFollowTheAlignments) {
    struct Case {
        int horizontal, vertical;
        int x[2];
        int y[3];
    };
    const Case cases[] = {
        // Spread columns (the gap before and between them), centred rows: (300 - 240) / 2 = 30.
        {ParameterFrameImage::AutoFit, ParameterFrameImage::Center, {10, 120}, {30, 110, 190}},
        {ParameterFrameImage::Center, ParameterFrameImage::Top, {50, 150}, {0, 80, 160}},
        {ParameterFrameImage::Right, ParameterFrameImage::Bottom, {100, 200}, {60, 140, 220}},
        {ParameterFrameImage::Left, ParameterFrameImage::AutoFit, {0, 100}, {5, 90, 175}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horizontal * 10 + c.vertical);
        ParameterFrameImage frame;
        SetGrid(frame, c.horizontal, c.vertical);
        const std::vector<Cell> cells = Cells(frame, 1.0, 5);
        ASSERT_EQ(cells.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(cells[i].index, i);
            // Row by row: the fifth image goes to column 0 of row 2.
            EXPECT_EQ(cells[i].rect, wxRect(c.x[i % 2], c.y[i / 2], 100, 80)) << i;
        }
    }
}

TEST(FrameGrid, CellsAreScaledAndNoImageGetsNoCell) {
    ParameterFrameImage frame;
    SetGrid(frame, ParameterFrameImage::AutoFit, ParameterFrameImage::Center);
    const std::vector<Cell> cells = Cells(frame, 0.35, 2);
    ASSERT_EQ(cells.size(), 2u);
    // Positions cut toward zero, sizes floored: 120 x 0.35 = 42, 30 x 0.35 = 10.5, 80 x 0.35 = 28.
    EXPECT_EQ(cells[1].rect, wxRect(42, 10, 35, 28));
    EXPECT_TRUE(Cells(frame, 1.0, 0).empty());
}

TEST(FrameGrid, TrueSizeGridsFitAsManyColumnsAsTheWidthTakes) {
    struct Case {
        const char* name;
        int count;
        double zoom;
        wxSize area;
        int columns, rows, cellWidth, cellHeight;
        bool rowsCut;
    };
    // Images of 100 by 80 pixels of 1.2 mm: 120 by 96 mm at zoom 1.
    const Case cases[] = {
        {"one image takes the whole frame", 1, 1.0, {300, 200}, 1, 1, 300, 200, false},
        {"two side by side, two rows fit", 3, 1.0, {300, 200}, 2, 2, 150, 100, false},
        {"three rows do not fit: cut to two", 5, 1.0, {300, 200}, 2, 2, 150, 100, true},
        {"at zoom 2 one column, one row", 3, 2.0, {300, 200}, 1, 1, 300, 200, true},
        // Wider than the frame: one cell of the whole frame, the other image goes to the next page.
        {"wider than the frame", 2, 3.0, {300, 1000}, 1, 1, 300, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<ImageData>> frames;
        for (int i = 0; i < c.count; ++i)
            frames.push_back(Frame(100, 80, 1.2, 1.2, c.zoom));
        ParameterFrameImage frame;
        frame.SetRectFields(0, 0, c.area.x, c.area.y);
        frame.SetImageContainer(Container(frames), {});
        EXPECT_EQ(frame.ArrangeTrueSize(), c.rowsCut);
        EXPECT_EQ(frame.GetColumns(), c.columns);
        EXPECT_EQ(frame.GetRows(), c.rows);
        EXPECT_EQ(frame.GetCellWidth(), c.cellWidth);
        EXPECT_EQ(frame.GetCellHeight(), c.cellHeight);
        // The cells take the whole frame: less than a pixel per gap is left.
        EXPECT_EQ(frame.GetColumnGap(), 0);
        EXPECT_EQ(frame.GetRowGap(), 0);
    }
}

TEST(FrameGrid, TrueSizeWithoutImagesChangesNothing) {
    ParameterFrameImage frame;
    SetGrid(frame, ParameterFrameImage::Center, ParameterFrameImage::Center);
    EXPECT_FALSE(frame.ArrangeTrueSize());
    EXPECT_EQ(frame.GetColumns(), 2);
    EXPECT_EQ(frame.GetCellWidth(), 100);
}

TEST(FrameGrid, TrueSizeOfImagesUnderAMillimetreInAFlatFrameKeepsOneRow) {
    // The rows are cut by the frame's height over the images' whole millimetres, which are none here.
    ParameterFrameImage frame;
    frame.SetRectFields(0, 0, 300, 0);
    frame.SetImageContainer(Container({Frame(1, 1, 0.5, 0.5), Frame(1, 1, 0.5, 0.5)}), {});
    EXPECT_TRUE(frame.ArrangeTrueSize());
    EXPECT_EQ(frame.GetRows(), 1);
    EXPECT_EQ(frame.GetColumns(), 2);
}
