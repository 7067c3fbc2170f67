/*
 * Turns page layouts into a document of pages holding text frames and image frames, in whole
 * millimetres. For each page the header and footer tables are placed first, because their heights
 * decide the area left for the images. A table is measured in pixels on a screen context; the
 * pixel widths serve as proportions of the page width, while the row height is converted to
 * millimetres. The rectangles answered by the table functions carry those heights back up to
 * BuildPage.
 */
#include "FcLib/Printing/PageBuilder.h"

#include <algorithm>

#include <wx/dcscreen.h>
#include <wx/font.h>

#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageDataInfo.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Printing/DCStateSaver.h"

namespace FcLib {

namespace {

constexpr int PageMargin = 5;
constexpr int SmallestCellWidth = 10;
constexpr int FirstRowHeight = 5;

// One font serves both the measuring and the text frames; if the two differed, column shares and
// row heights would no longer suit the text shown.
wxFont TableFont() {
    return wxFont(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Verdana");
}

// The text a cell shows: the value of the text type it names, else its own text.
wxString CellText(const TextCell& cell, const ImageDataInfo& info) {
    const wxString text = wxString::FromUTF8(cell.text);
    const int type = TextTypeFromName(text);
    // The value is measured rather than the type's name, so that a column is as wide as what it
    // will show.
    return type == TextNone ? text : FormatInfoText(nullptr, info, type);
}

const char* AlignmentText(int code) {
    switch (code) {
    case 0:
        return "left";
    case 2:
        return "right";
    default:
        return "center";
    }
}

// Whether the column has a row r, and whether that cell is empty.
bool HasEmptyCell(const TextColumn& column, size_t row) {
    // A row beyond the column's end does not count as empty, so a cell to its left stops spanning
    // at a shorter column.
    return row < column.size() && column[row].text.empty();
}

// Under the frame's images, in its footer band, the scale at which they come out on the sheet: a frame
// that fits them gives them a scale of its own, and whoever lays a ruler on the sheet must know it.
void StateScale(ParameterFrameImage& frame) {
    if (frame.GetImageContainer() == nullptr || !frame.ToggleFooterItem(TextNone))
        return;
    // FromCDouble writes a decimal point whatever the locale: a zoom of 0.5 reads "Scale 0.50 : 1
    // (not true size)".
    if (ParameterFrameText* item = frame.FindFooterItem(TextNone))
        item->SetText("Scale " + wxString::FromCDouble(frame.GetZoom(), 2) + " : 1 (not true size)");
}

} // namespace

std::shared_ptr<ParameterRoot>
BuildParameterRoot(const wxSize& pageSize, const std::vector<PageLayout>& layouts, DataObjectPool* pool) {
    auto root = std::make_shared<ParameterRoot>(nullptr, pool, nullptr);
    for (const PageLayout& layout : layouts) {
        auto* page = new ParameterPage(root.get(), pool);
        BuildPage(pageSize, page, pool, layout.headerTables, layout.footerTables, layout.frames);
        root->AppendChild(page);
    }
    return root;
}

bool BuildPage(const wxSize& pageSize, ParameterPage* page, DataObjectPool* pool,
               const std::vector<TextTable>& header, const std::vector<TextTable>& footer,
               const std::vector<ImageSlot>& slots) {
    const int width = pageSize.GetWidth();
    const int height = pageSize.GetHeight();
    page->SetRectFields(0, 0, width, height);
    page->SetBackgroundColour(wxColour(255, 255, 255, 255));
    const wxColour white(255, 255, 255, 255);
    const int headerHeight =
        PlaceTextTables(page, header, PageMargin, PageMargin, width - 2 * PageMargin, pool, white, false)
            .height;
    // The y given here is the footer's bottom edge, not its top.
    const int footerHeight = PlaceTextTables(page, footer, PageMargin, height - PageMargin,
                                             width - 2 * PageMargin, pool, white, true)
                                 .height;
    // On a 210 x 297 sheet with a header of 10 and a footer of 5, the images share 200 x 272.
    const double areaWidth = width - 2 * PageMargin;
    const double areaHeight = height - 2 * PageMargin - headerHeight - footerHeight;
    for (const ImageSlot& slot : slots) {
        // A slot holds fractions of the area: in an area 200 wide, a slot at 0.5 starts at 200 *
        // 0.5 + 5 = 105. Fractions of a millimetre are cut off.
        const wxPoint position(static_cast<int>(areaWidth * slot.x + PageMargin),
                               static_cast<int>(areaHeight * slot.y + headerHeight + PageMargin));
        const wxSize size(static_cast<int>(areaWidth * slot.width),
                          static_cast<int>(areaHeight * slot.height));
        // Made without the pool, which would hand it an image of any type: the slot's image is the one
        // its name picks, or none.
        auto* frame = new ParameterFrameImage(position, size, pageSize, nullptr, page,
                                              slot.flag ? ParameterFrameImage::ScaleTrueSize
                                                        : ParameterFrameImage::ScaleFit);
        frame->SetBackgroundColour(white);
        const wxString name = wxString::FromUTF8(slot.view);
        frame->SetFilePath(name);
        frame->SetHorizontalAlignment(slot.reserved);
        frame->SetVerticalAlignment(slot.mode);
        // Only -1 in both counts leaves the grid free. With any other pair both counts are passed
        // on as a fixed grid, even if one of them is -1.
        if (slot.firstCount == -1 && slot.secondCount == -1) {
            frame->SetFixedGrid(false);
        } else {
            frame->SetFixedGrid(true);
            frame->SetColumns(slot.secondCount);
            frame->SetRows(slot.firstCount);
        }
        // An unknown or empty name is no error: the frame joins the page without images.
        if (pool != nullptr && !name.empty())
            if (std::shared_ptr<ImageContainer> container = pool->GetImageByPath(name))
                frame->SetImageContainer(container, {});
        frame->SetStartView(-1, -1);
        page->AppendChild(frame);
        // Comes last because the text states the frame's zoom, and the images, grid and scale mode
        // must be set by then.
        if (slot.statesScale)
            StateScale(*frame);
    }
    return true;
}

wxRect PlaceTextTables(ParameterPage* page, const std::vector<TextTable>& tables, int x, int y, int width,
                       DataObjectPool* pool, const wxColour& background, bool footer) {
    wxRect taken(x, y, width, 0);
    int at = y;
    for (const TextTable& table : tables) {
        const int height = PlaceTextTable(page, table, x, at, width, pool, background, footer).height;
        // With footer tables of 10 and 6 ending at 292, the first is placed with y 292 and the
        // second with y 282.
        taken.height += height;
        // Headers grow downwards; further footer tables stack above the first, which ends at y.
        at += footer ? -height : height;
    }
    return taken;
}

wxRect PlaceTextTable(ParameterPage* page, const TextTable& table, int x, int y, int width,
                      DataObjectPool* pool, const wxColour& background, bool footer) {
    const wxFont font = TableFont();
    wxScreenDC dc;
    DCStateSaver saved(dc);
    dc.SetFont(font);
    const ImageDataInfo info = pool != nullptr ? pool->GetDefaultInfo() : ImageDataInfo();

    int rowPixels = FirstRowHeight;
    const std::vector<int> widths = MeasureTextTable(table, dc, info, rowPixels);
    const int ppi = dc.GetPPI().y > 0 ? dc.GetPPI().y : 96;
    // The measured pixels become whole millimetres: 20 pixels at 96 per inch are 5.29 mm, cut to
    // 5.
    const int rowHeight = static_cast<int>(rowPixels * 25.4 / ppi);
    int sum = 0;
    for (int w : widths)
        sum += w;
    // The sum is zero for a table without any cell, since a cell counts at least
    // SmallestCellWidth; leaving here keeps share from dividing by zero.
    if (sum == 0)
        return wxRect(x, y, width, 0);

    // Whole-number division: natural widths of 30 and 60 in a width of 200 give 66 and 133, and
    // the last millimetre stays unused.
    const auto share = [&](size_t column) { return widths[column] * width / sum; };
    std::vector<ParameterFrameText*> made;
    int xOffset = 0;
    int tableHeight = 0;
    for (size_t t = 0; t < table.size(); ++t) {
        const TextColumn& column = table[t];
        const int columnWidth = share(t);
        int cellY = y;
        // The y moves on in the loop header, so that a skipped empty cell still takes up its row.
        for (size_t r = 0; r < column.size(); ++r, cellY += rowHeight) {
            const TextCell& cell = column[r];
            if (cell.text.empty())
                continue;
            auto* frame = new ParameterFrameText(nullptr, static_cast<DataObjectPool*>(nullptr), page);
            frame->SetAlignment(AlignmentText(cell.kind));
            frame->SetBackgroundColour(background);
            const wxString text = wxString::FromUTF8(cell.text);
            // Must come before GetTextType below, which then tells whether the text named a value
            // to fill in or is to be shown as it stands.
            frame->SetTextTypeByName(text);
            frame->SetFont(font);
            if (frame->GetTextType() == TextNone)
                frame->SetText(text);
            else
                frame->SetValueFromInfo(info);
            // The span grows over directly following columns until one has text in this row or no
            // such row. An empty cell with no text to its left stays blank.
            int spanWidth = columnWidth;
            for (size_t c = t + 1; c < table.size() && HasEmptyCell(table[c], r); ++c)
                spanWidth += share(c);
            frame->SetRectFields(x + xOffset, cellY, spanWidth, rowHeight);
            page->AppendChild(frame);
            made.push_back(frame);
        }
        xOffset += columnWidth;
        tableHeight = std::max(tableHeight, static_cast<int>(column.size()) * rowHeight);
    }
    // The rows were laid out downwards from y; only now is the height of the tallest column known,
    // by which a footer is lifted to end at y.
    if (footer)
        for (ParameterFrameText* frame : made) {
            const wxRect rect = frame->GetRect();
            frame->SetRectFields(rect.x, rect.y - tableHeight, rect.width, rect.height);
        }
    return wxRect(x, y, width, tableHeight);
}

std::vector<int> MeasureTextTable(const TextTable& table, wxDC& dc, const ImageDataInfo& info,
                                  int& rowHeight) {
    std::vector<int> widths;
    widths.reserve(table.size());
    for (const TextColumn& column : table) {
        const wxSize size = MeasureTextColumn(column, dc, info);
        widths.push_back(size.GetWidth());
        // The caller's starting value acts as the lower limit; the height is never reduced.
        rowHeight = std::max(rowHeight, size.GetHeight());
    }
    return widths;
}

wxSize MeasureTextColumn(const TextColumn& column, wxDC& dc, const ImageDataInfo& info) {
    wxSize largest(0, 0);
    for (const TextCell& cell : column) {
        wxCoord width = 0, height = 0, descent = 0;
        dc.GetTextExtent(CellText(cell, info), &width, &height, &descent);
        // The minimum holds for an empty cell too, so a column of nothing but empty cells keeps a
        // share of the width.
        largest.x = std::max(largest.x, std::max(static_cast<int>(width), SmallestCellWidth));
        largest.y = std::max(largest.y, static_cast<int>(height + descent));
    }
    return largest;
}

} // namespace FcLib
