#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class IVeloCanvas3D;

namespace VeloCore {

// A cell of a page's text table: its text (n blanks reserve the width of n characters) and its kind
// (0 plain text, 1 an entry the film composer fills: patient name, product, page number, 2 a
// translated column heading).
struct TextCell {
    std::string text;
    int kind = 0;
};
using TextRow = std::vector<TextCell>;
using TextTable = std::vector<TextRow>;

// One image slot of a page: the keyword of its view type (the UID of its image once bound, empty when
// none was found), its rectangle as fractions of the page's image area, and the view's grid. A slot
// that states its scale prints, under its images, the scale at which they came out on the sheet.
struct PageFrame {
    std::string view;
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    bool flag = false;
    double scale = 1.0;
    int32_t firstCount = 1;
    int32_t secondCount = 1;
    int32_t reserved = 0;
    int32_t mode = 3;
    bool statesScale = false;
};

struct PrintPage {
    std::vector<TextTable> headerTables;
    std::vector<TextTable> footerTables;
    std::vector<PageFrame> frames;
};

// What the pages are built from, read from a canvas by ReadPrintLayout.
struct PrintLayoutValues {
    struct View {
        int viewType = 0;
        double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    };
    struct Counts {
        int first = 1, second = 1, thickness = 1, spacing = 1;
    };
    int layoutMode = 0;
    // The layout's views in the layout manager's order.
    std::vector<View> views;
    // Per view type; a missing type counts 1 each.
    std::map<int, Counts> counts;
    double spacing[3] = {-1.0, -1.0, -1.0};
    int lengthUnit = 0;
    // The footer's first row: product name, " v " and the three-part version.
    std::string productLine;
};

// The canvas's layout mode, the layout manager's views of it, each view's counts, the voxel spacing,
// the measurement unit and the product's name and version.
PrintLayoutValues ReadPrintLayout(IVeloCanvas3D& canvas);
// The pages of an in-process print: without the page pair one page laid out like the layout; with it
// the two fixed pages in layout modes 4099 and 4100 (the first at true size, the second fitted to its
// frames, each of which states its scale, since the sheet is measured with a ruler), and none in any
// other mode. Every page gets the
// information tables (with a column per 2D view) and the footer. GUI thread (translations).
std::vector<PrintPage> BuildPrintPages(const PrintLayoutValues& layout, bool pagePair);

} // namespace VeloCore
