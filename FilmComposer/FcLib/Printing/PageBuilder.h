#pragma once

#include <memory>
#include <vector>

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include "App/Export/PrintPages.h"

class wxDC;

namespace FcLib {

class DataObjectPool;
class ImageDataInfo;
class ParameterPage;
class ParameterRoot;

// The page layouts are the viewer's print page descriptions, taken as they are: a table's rows are the
// builder's columns (row r of every column is one line of the table), a cell's kind its alignment
// (0 left, 2 right, any other centred) and a page frame an image slot (its view is the image's name,
// its first and second counts the grid's rows and columns, its last two numbers the horizontal and
// vertical alignments; one that states its scale writes it into the frame's footer band).
using PageLayout = VeloCore::PrintPage;
using TextTable = VeloCore::TextTable;
using TextColumn = VeloCore::TextRow;
using TextCell = VeloCore::TextCell;
using ImageSlot = VeloCore::PageFrame;

// The document of one print job: one page per layout, laid out for a sheet of that size (whole
// millimetres), its header and footer texts measured on the screen and its image frames showing the
// pool's images by name. GUI thread only (the screen's device context).
std::shared_ptr<ParameterRoot>
BuildParameterRoot(const wxSize& pageSize, const std::vector<PageLayout>& layouts, DataObjectPool* pool);
// Fills the page: white, (0, 0, W, H), the header tables from 5 mm below the top, the footer tables
// ending 5 mm above the bottom, the slots placed in the area between them within 5 mm side margins.
bool BuildPage(const wxSize& pageSize, ParameterPage* page, DataObjectPool* pool,
               const std::vector<TextTable>& header, const std::vector<TextTable>& footer,
               const std::vector<ImageSlot>& slots);
// The tables one under another from y (the footer's: one above another, the first ending at y);
// answers (x, y, width, the tables' total height).
wxRect PlaceTextTables(ParameterPage* page, const std::vector<TextTable>& tables, int x, int y, int width,
                       DataObjectPool* pool, const wxColour& background, bool footer);
// One table's text frames, each column a share of the width by its natural width, a cell spanning the
// empty cells to its right; answers (x, y, width, its height). A footer table ends at y.
wxRect PlaceTextTable(ParameterPage* page, const TextTable& table, int x, int y, int width,
                      DataObjectPool* pool, const wxColour& background, bool footer);
// The natural width of every column in pixels; the row height is raised to the tallest cell.
std::vector<int> MeasureTextTable(const TextTable& table, wxDC& dc, const ImageDataInfo& info,
                                  int& rowHeight);
// (widest cell, tallest cell) in pixels, a cell at least 10 wide and as high as its text with descent;
// (0, 0) for a column without cells.
wxSize MeasureTextColumn(const TextColumn& column, wxDC& dc, const ImageDataInfo& info);

} // namespace FcLib
