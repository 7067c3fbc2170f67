/*
 * Turns a canvas's layout into page descriptions in two steps. ReadPrintLayout copies what is
 * needed from the canvas, the layout manager, the unit settings and the application into a plain
 * struct; BuildPrintPages then works from that struct alone and does not ask the canvas again. One
 * set of header tables is shared by the whole job: it starts with fixed columns, grows while the
 * frames are built, and is copied into the pages last. Texts are held as UTF-8.
 */
#include "App/Export/PrintPages.h"

#include "App/Views/IVeloCanvas3D.h"

#include "Core/Application/AppManager.h"
#include "Core/Layouts/LayoutManager.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Vocabulary/LengthUnits.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include <wx/intl.h>

#include <algorithm>

namespace VeloCore {
namespace {

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

std::string Translated(const char* text) {
    return Utf8(wxGetTranslation(text));
}

std::string Blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// The order of the two tables matters: AddViewColumn expects the information table at index 1 and
// appends to its rows 0 to 3. Those rows start with three cells each, blanks standing in where
// there is no value, so that an appended cell lands in the same column in all four.
std::vector<TextTable> HeaderTables() {
    TextTable patient = {{{"PatientName", 1}, {Blanks(1), 0}}};
    TextTable information = {
        {{Translated("Exposure"), 2}, {Translated("Dose"), 2}, {Translated("Exam date"), 2}},
        {{Blanks(2), 0}, {Blanks(2), 0}, {Blanks(2), 0}},
        {{"KV", 0}, {"DoseInformation", 0}, {"examDate", 0}},
        {{"mA", 0}, {Blanks(4), 0}, {Blanks(4), 0}},
        {{"ms", 0}, {Blanks(4), 0}, {Blanks(4), 0}},
        {{Blanks(20), 0}},
    };
    return {patient, information};
}

PrintLayoutValues::Counts CountsOf(const PrintLayoutValues& layout, int viewType) {
    const auto found = layout.counts.find(viewType);
    return found != layout.counts.end() ? found->second : PrintLayoutValues::Counts();
}

// The voxel spacing along the view's axis.
double AxisSpacing(const PrintLayoutValues& layout, int viewType) {
    // Axial takes the third component and sagittal the second; other types, panoramic and oblique
    // among them, fall to the first.
    return viewType == VeloViewType::Axial      ? layout.spacing[2]
           : viewType == VeloViewType::Sagittal ? layout.spacing[1]
                                                : layout.spacing[0];
}

// The slab thickness and, for a view of several images, the slice spacing of a 2D view, once per view.
void AddViewColumn(std::vector<TextTable>& tables, const PrintLayoutValues& layout, int viewType, int imageCount) {
    // The size tests protect the fixed indices below: table 1 and its rows 0 to 3 must exist.
    if ((viewType & VeloViewType::Family3D) != 0 || tables.size() < 2 || tables[1].size() <= 3)
        return;
    TextTable& table = tables[1];
    const std::string keyword = Utf8(ViewTypeToString(viewType));
    // The keyword in the heading row marks a view that already has its column, so a second call
    // for the same view type adds nothing.
    if (std::any_of(table[0].begin(), table[0].end(), [&](const TextCell& cell) { return cell.text == keyword; }))
        return;
    const PrintLayoutValues::Counts counts = CountsOf(layout, viewType);
    // The spacings are millimetres; the length text takes a length in the unit it is given.
    const double factor = layout.lengthUnit == VeloLengthUnit::Inch ? GetInchPerMillimetre() : 1.0;
    // With an axis spacing of 0.5 mm and a thickness count of 4, the thickness cell states 0.5 * 4
    // = 2 mm; for inches the factor converts the 0.5 first.
    const double axis = AxisSpacing(layout, viewType) * factor;
    table[0].push_back({keyword, 2});
    table[1].push_back({Blanks(2), 0});
    table[2].push_back(
        {Translated("thickness") + " = " + Utf8(FormatLength(layout.lengthUnit, axis * counts.thickness)), 0});
    // A single image has no neighbour to be spaced from. It still gets a blank cell, or the next
    // view's text in this row would slip one column to the left.
    if (imageCount >= 2)
        table[3].push_back(
            {Translated("spacing") + " = " + Utf8(FormatLength(layout.lengthUnit, axis * counts.spacing)), 0});
    else
        table[3].push_back({Blanks(1), 0});
}

PageFrame Frame(const PrintLayoutValues& layout, int viewType, double x, double y, double width, double height,
                bool flag) {
    const PrintLayoutValues::Counts counts = CountsOf(layout, viewType);
    PageFrame frame;
    frame.view = Utf8(ViewTypeToString(viewType));
    frame.x = x;
    frame.y = y;
    frame.width = width;
    frame.height = height;
    frame.flag = flag;
    frame.firstCount = counts.first;
    frame.secondCount = counts.second;
    return frame;
}

// A grid of 2 by 3 gives 6 images; a view type without counts gives 1.
int ImageCount(const PrintLayoutValues& layout, int viewType) {
    const PrintLayoutValues::Counts counts = CountsOf(layout, viewType);
    return counts.first * counts.second;
}

} // namespace

PrintLayoutValues ReadPrintLayout(IVeloCanvas3D& canvas) {
    PrintLayoutValues layout;
    layout.layoutMode = canvas.GetLayoutModeCode();
    CanvasLayout::ViewRectMap rects;
    CanvasLayout::LayoutManager::GetInstance().GetViewRects(layout.layoutMode, rects);
    for (const auto& [viewType, rect] : rects) {
        if (viewType == 0)
            continue;
        layout.views.push_back({viewType, rect.x, rect.y, rect.width, rect.height});
    }
    // Added after the views were copied, so these three get counts below without becoming slots of
    // the single page. The page pair needs their counts even when the layout does not show them.
    for (const int viewType : {VeloViewType::Panoramic, VeloViewType::Oblique, VeloViewType::Axial})
        if (rects.count(viewType) == 0)
            rects[viewType] = CanvasLayout::LayoutRect();
    for (const auto& [viewType, rect] : rects) {
        PrintLayoutValues::Counts counts;
        canvas.GetViewGridCounts(viewType, counts.first, counts.second);
        counts.thickness = canvas.GetViewThicknessCount(viewType);
        counts.spacing = canvas.GetViewSpacingCount(viewType);
        layout.counts[viewType] = counts;
    }
    canvas.GetVoxelSpacing(layout.spacing[0], layout.spacing[1], layout.spacing[2]);
    VeloParamUnits units;
    units.Load(wxString());
    layout.lengthUnit = units.m_LengthUnit;
    AppManager& manager = AppManager::GetInstance();
    layout.productLine = Utf8(manager.GetProductName() + " v " + manager.GetVersionString(3));
    return layout;
}

std::vector<PrintPage> BuildPrintPages(const PrintLayoutValues& layout, bool pagePair) {
    std::vector<TextTable> headers = HeaderTables();
    const TextTable footer = {{{layout.productLine, 1}}, {{"PageNumber", 1}}};
    std::vector<PrintPage> pages;
    if (!pagePair) {
        PrintPage page;
        for (const PrintLayoutValues::View& view : layout.views) {
            page.frames.push_back(Frame(layout, view.viewType, view.x, view.y, view.width, view.height, false));
            AddViewColumn(headers, layout, view.viewType, ImageCount(layout, view.viewType));
        }
        pages.push_back(page);
    } else if (layout.layoutMode == 4099 || layout.layoutMode == 4100) {
        // Both pages stack two full-width frames, each half the height (y 0.0 and 0.5). The
        // panoramic view is on both.
        PrintPage first, second;
        first.frames = {Frame(layout, VeloViewType::Panoramic, 0.0, 0.0, 1.0, 0.5, true),
                        Frame(layout, VeloViewType::Oblique, 0.0, 0.5, 1.0, 0.5, true)};
        second.frames = {Frame(layout, VeloViewType::Panoramic, 0.0, 0.0, 1.0, 0.5, false),
                         Frame(layout, VeloViewType::Axial, 0.0, 0.5, 1.0, 0.5, false)};
        for (PageFrame& frame : second.frames)
            frame.statesScale = true;
        for (const int viewType : {VeloViewType::Panoramic, VeloViewType::Oblique, VeloViewType::Axial})
            AddViewColumn(headers, layout, viewType, ImageCount(layout, viewType));
        pages = {first, second};
    }
    // Copied only now, when the view columns are complete. A page pair in another layout mode
    // arrives here with no pages and returns empty.
    for (PrintPage& page : pages) {
        page.headerTables = headers;
        page.footerTables = {footer};
    }
    return pages;
}

} // namespace VeloCore
