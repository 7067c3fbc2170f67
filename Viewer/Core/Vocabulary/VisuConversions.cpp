/*
 * Translates between the application's numbers for views, modes, objects and actions and the
 * enumerations of the visualisation library. Most conversions search a constant table by one
 * column and answer with another, so both directions read the same rows; switches and extra tests
 * cover the values that several rows share. Questions about view modes go through FindMode to the
 * one row that lists the mode. An unknown input gives a fallback value rather than an error. Only
 * ViewModeToLayoutType reads stored data, for the four-view layout; the other functions depend on
 * their arguments and the tables alone.
 */
#include "Core/Vocabulary/VisuConversions.h"

#include "Core/Parameters/VeloParamTemplates.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Enums/SynchronizationMode.h"

#include <wx/string.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace {

using namespace VeloViewType;

// One view type with its counterparts. Only the viewType column is free of repeats, so a search by
// another column must deal with shared values or with 0 first.
struct ViewRow {
    int viewType;
    // The first three 3D rows share PL_3D, so this column cannot lead back to one view type;
    // PipelineTypeToViewType has a switch instead.
    int pipeline;
    // 0 means no slice type. The values 6 and 7 each stand in two rows and 8 in none, which is why
    // SliceTypeToViewTypes handles these three by itself.
    int sliceType;
    // The view's single-view and maximised modes; the axial view's depend on the layout (0 here).
    int singleMode;
    // 0 means no such mode, as for the stack and localizer views.
    int maximisedMode;
};

// Every view type with its library view, slice type and modes.
const ViewRow ViewRows[] = {
    {View3D, PipelineType::PL_3D, 0, 8193, 16385},
    {View3DOrient, PipelineType::PL_3D, 0, 8194, 16386},
    {View3DPano, PipelineType::PL_3D, 0, 8195, 16387},
    {View3DSeg1, PipelineType::PL_3D1, 0, 8196, 16401},
    {View3DSeg2, PipelineType::PL_3D2, 0, 8197, 16402},
    {Axial, PipelineType::PL_Z, 1, 0, 0},
    {Coronal, PipelineType::PL_Y, 2, 8199, 16390},
    {Sagittal, PipelineType::PL_X, 3, 8200, 16391},
    {Panoramic, PipelineType::PL_PANO, 4, 8201, 16392},
    {Oblique, PipelineType::PL_PATH, 5, 8202, 16393},
    {Orient1, PipelineType::PL_O1, 9, 8203, 16394},
    {Orient2, PipelineType::PL_O2, 10, 8204, 16395},
    {Orient3, PipelineType::PL_O3, 11, 8205, 16396},
    {Segment1, PipelineType::PL_SEG1, 7, 8206, 16397},
    {Segment2, PipelineType::PL_SEG2, 7, 8207, 16398},
    {Oblique1, PipelineType::PL_PATH1, 6, 8208, 16399},
    {Oblique2, PipelineType::PL_PATH2, 6, 8209, 16400},
    {Stack, PipelineType::PL_STACK, 0, 0, 0},
    {Localizer1, PipelineType::PL_LOCALIZER1, 0, 0, 0},
    {Localizer2, PipelineType::PL_LOCALIZER2, 0, 0, 0},
};

// Works on plain arrays and on vectors, as std::begin and std::end accept both.
template <class Values> bool Contains(const Values& values, int value) {
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

// A braced list such as {4104, 16397} cannot be deduced by the template, so this overload takes
// it. The explicit template argument matters: a plain Contains(values, value) would choose this
// overload again and never end.
bool Contains(std::initializer_list<int> values, int value) {
    return Contains<std::initializer_list<int>>(values, value);
}

// The view modes that show the same views, their single views and the library layout that builds
// them. A single-view mode's own single view is itself; the maximised modes show and own the views
// of the layout they were maximised from.
struct ModeRow {
    // A mode stands in one row only, so the search order of the rows does not affect the answer.
    // The 20 maximised modes are spread over the last five rows.
    std::vector<int> modes;
    // Empty for 4101, so IsViewTypeInViewMode is false for every type in that mode.
    std::vector<int> views;
    // Leaves out the row's own mode, which IsSingleViewOfViewMode accepts by comparing the numbers
    // first.
    std::vector<int> singles;
    // LayoutType row; the four-view layout's comes from the stored template.
    int layoutType;
};

// The table is built at the first call and never changed, so pointers to its rows stay valid for
// the rest of the run. As a local static its construction is also safe when threads call at once.
const std::vector<ModeRow>& ModeRows() {
    using L = LayoutType;
    static const std::vector<ModeRow> rows = {
        {{4097}, {View3D, Axial, Coronal, Sagittal}, {8193, 8198, 8199, 8200}, L::LYT_NONE},
        {{4098}, {Axial, Coronal, Sagittal}, {8198, 8199, 8200}, L::LYT_3DACS_NO3D},
        {{4099}, {Axial, Panoramic, Oblique}, {8201, 8202, 8210}, L::LYT_PANO_NO3D},
        {{4100}, {View3DPano, Axial, Panoramic, Oblique}, {8195, 8201, 8202, 8210}, L::LYT_PANORAMIC},
        {{4101}, {}, {}, L::LYT_OBLIQUE},
        {{4102}, {View3DOrient, Orient1, Orient2, Orient3}, {8194, 8203, 8204, 8205}, L::LYT_ORIENTED},
        {{4103}, {Orient1, Orient2, Orient3}, {8203, 8204, 8205}, L::LYT_ORIENT_NO3D},
        {{4104},
         {View3DSeg1, View3DSeg2, Axial, Segment1, Segment2, Oblique1, Oblique2},
         {8196, 8197, 8206, 8207, 8208, 8209, 8211},
         L::LYT_SEGMENT},
        {{4105}, {Axial, Segment1, Segment2, Oblique1, Oblique2}, {8206, 8207, 8208, 8209, 8211},
         L::LYT_SEGMENT_NO3D},
        {{4106}, {Stack, Localizer1, Localizer2}, {}, L::LYT_REVIEW},
        {{8193}, {View3D}, {}, L::LYT_3D_ORTHO},
        {{8194}, {View3DOrient}, {}, L::LYT_3D_ORIENT},
        {{8195}, {View3DPano}, {}, L::LYT_3D_PANO},
        {{8196}, {View3DSeg1}, {}, L::LYT_3D_SEG1},
        {{8197}, {View3DSeg2}, {}, L::LYT_3D_SEG2},
        {{8198}, {Axial}, {}, L::LYT_2DZ},
        {{8199}, {Coronal}, {}, L::LYT_2DY},
        {{8200}, {Sagittal}, {}, L::LYT_2DX},
        {{8201}, {Panoramic}, {}, L::LYT_PANO},
        {{8202}, {Oblique}, {}, L::LYT_PANO_OBL},
        {{8203}, {Orient1}, {}, L::LYT_2DO1},
        {{8204}, {Orient2}, {}, L::LYT_2DO2},
        {{8205}, {Orient3}, {}, L::LYT_2DO3},
        {{8206}, {Segment1}, {}, L::LYT_SEGMENT},
        {{8207}, {Segment2}, {}, L::LYT_SEGMENT},
        {{8208}, {Oblique1}, {}, L::LYT_SEGMENT},
        {{8209}, {Oblique2}, {}, L::LYT_SEGMENT},
        {{8210, 8211}, {Axial}, {}, L::LYT_NONE},
        {{16385, 16388, 16390, 16391}, {View3D, Axial, Coronal, Sagittal}, {8193, 8198, 8199, 8200},
         L::LYT_3DACS},
        {{16387, 16389, 16392, 16393}, {View3DPano, Axial, Panoramic, Oblique}, {8195, 8201, 8202, 8210},
         L::LYT_PANORAMIC},
        {{16386, 16394, 16395, 16396}, {View3DOrient, Orient1, Orient2, Orient3}, {8194, 8203, 8204, 8205},
         L::LYT_ORIENTED},
        {{16397, 16399, 16401, 16403}, {View3DSeg1, Axial, Segment1, Oblique1}, {8196, 8206, 8208, 8211},
         L::LYT_SEGMENT},
        {{16398, 16400, 16402, 16404}, {View3DSeg2, Axial, Segment2, Oblique2}, {8197, 8207, 8209, 8211},
         L::LYT_SEGMENT},
    };
    return rows;
}

// Null for a mode in no row, 0 among them; callers must test the result before they use it.
const ModeRow* FindMode(int viewMode) {
    for (const ModeRow& row : ModeRows())
        if (Contains(row.modes, viewMode))
            return &row;
    return nullptr;
}

// Pairs a library object type with the application's kind. The kind's high bits name the family
// and its low digit the member: 0x102 is member 2 of family 0x100, and a low digit of 0 is the
// family itself.
struct KindRow {
    int objectType;
    int kind;
};

// Each type and each kind occurs once, so the table can be searched from either side. A repeated
// value would hide the later row.
const KindRow KindRows[] = {
    {ObjectType::e_Measure2D, 0x100},         {ObjectType::e_Measure2D_Segment, 0x101},
    {ObjectType::e_Measure2D_Polyline, 0x102}, {ObjectType::e_Measure2D_Curved, 0x103},
    {ObjectType::e_Measure2D_Angle, 0x104},   {ObjectType::e_Measure3D, 0x200},
    {ObjectType::e_Measure3D_Segment, 0x201}, {ObjectType::e_Measure3D_Polyline, 0x202},
    {ObjectType::e_Measure3D_Curved, 0x203},  {ObjectType::e_Measure3D_Angle, 0x204},
    {ObjectType::e_Resample, 0x400},          {ObjectType::e_Resample_Arch, 0x401},
    {ObjectType::e_Resample_TemporalBone, 0x402}, {ObjectType::e_Implant, 0x800},
    {ObjectType::e_Implant_Cylinder, 0x801},  {ObjectType::e_RootCanal, 0x1000},
    {ObjectType::e_Segmentation, 0x2000},     {ObjectType::e_Segment, 0x8000},
    {ObjectType::e_Segment_Tmj, 0x8001},      {ObjectType::e_Segment_Ear, 0x8002},
    {ObjectType::e_Mesh, 0x10000},            {ObjectType::e_Note, 0x20000},
    {ObjectType::e_Note_SimpleArrow, 0x20001}, {ObjectType::e_Note_WithCaption, 0x20002},
    {ObjectType::e_ClipSurface, 0x40000},     {ObjectType::e_ClipSurface_2D, 0x40001},
    {ObjectType::e_ClipSurface_3D, 0x40002},
};

// The families that have a per-family display flag.
const int DisplayedFamilies[] = {0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000, 0x8000, 0x10000, 0x20000};

struct MeasureRow {
    int measureType;
    int objectType;
};

const MeasureRow MeasureRows[] = {{0, ObjectType::e_Measure2D_Angle},
                                  {1, ObjectType::e_Measure2D_Polyline},
                                  {2, ObjectType::e_Measure2D_Segment},
                                  {3, ObjectType::e_Resample},
                                  {4, ObjectType::e_RootCanal}};
// One past the last measure type, so it matches no row and MeasureTypeToObjectType turns it into
// e_None.
constexpr int MeasureTypeUndefined = 5;

// A grid format with its two counts, in the order of the format's name: LYT_FMT_1x3 has first 1
// and second 3.
struct SplitRow {
    int format;
    int first;
    int second;
};

const SplitRow SplitRows[] = {{LayoutFormat::LYT_FMT_1x1, 1, 1}, {LayoutFormat::LYT_FMT_1x3, 1, 3},
                              {LayoutFormat::LYT_FMT_3x1, 3, 1}, {LayoutFormat::LYT_FMT_1x5, 1, 5},
                              {LayoutFormat::LYT_FMT_5x1, 5, 1}, {LayoutFormat::LYT_FMT_3x3, 3, 3},
                              {LayoutFormat::LYT_FMT_5x5, 5, 5}};

// The library's interaction actions.
constexpr int ActionInactive = 0, ActionEdit = 1, ActionCreate = 2, ActionDeletePoint = 3,
              ActionInsertPoint = 4;

// The two sides number the same actions differently: the application's 0 is the library's 1, and
// its 4 is the library's 0. A number must therefore never be passed across unconverted.
struct ActionRow {
    int application;
    int library;
};

const ActionRow ActionRows[] = {
    {0, ActionEdit}, {1, ActionCreate}, {2, ActionInsertPoint}, {3, ActionDeletePoint}, {4, ActionInactive}};
constexpr int ActionUndefined = 5;

// The answer column of the first row whose key column holds the value; the fallback when none does.
template <class Row, std::size_t Count>
int Lookup(const Row (&rows)[Count], int Row::*key, int value, int Row::*answer, int fallback) {
    // The two member pointers choose the columns, so one function serves every table and
    // direction. With key sliceType, value 9 and answer viewType it returns Orient1. When a value
    // repeats, the rows after the first match are never reached.
    for (const Row& row : rows)
        if (row.*key == value)
            return row.*answer;
    return fallback;
}

// The value itself when it lies in first..last, else the fallback.
int WithinOr(int value, int first, int last, int fallback) {
    return value >= first && value <= last ? value : fallback;
}

} // namespace

// PL_3D serves View3D, View3DOrient and View3DPano, and gives View3D here. A caller that knows the
// view mode gets the exact type from GetTemplate3DViewType.
int PipelineTypeToViewType(int pipeline) {
    switch (pipeline) {
    case PipelineType::PL_3D: return View3D;
    case PipelineType::PL_3D1: return View3DSeg1;
    case PipelineType::PL_3D2: return View3DSeg2;
    case PipelineType::PL_X: return Sagittal;
    case PipelineType::PL_Y: return Coronal;
    case PipelineType::PL_Z: return Axial;
    case PipelineType::PL_PANO: return Panoramic;
    case PipelineType::PL_PATH: return Oblique;
    case PipelineType::PL_PATH1: return Oblique1;
    case PipelineType::PL_PATH2: return Oblique2;
    case PipelineType::PL_O1: return Orient1;
    case PipelineType::PL_O2: return Orient2;
    case PipelineType::PL_O3: return Orient3;
    case PipelineType::PL_SEG1: return Segment1;
    case PipelineType::PL_SEG2: return Segment2;
    case PipelineType::PL_STACK: return Stack;
    case PipelineType::PL_LOCALIZER1: return Localizer1;
    case PipelineType::PL_LOCALIZER2: return Localizer2;
    default: return None;
    }
}

int ViewTypeToPipelineType(int viewType) {
    return Lookup(ViewRows, &ViewRow::viewType, viewType, &ViewRow::pipeline, PipelineType::PL_NONE);
}

// The answer 0 covers both the views without a slice type and types that are not in the table.
int ViewTypeToSliceType(int viewType) {
    return Lookup(ViewRows, &ViewRow::viewType, viewType, &ViewRow::sliceType, 0);
}

// Asks the list from SliceTypeToViewTypes instead of comparing ViewTypeToSliceType, because a view
// can belong to more than one slice type: Oblique has 5 in its row but is accepted for 8 as well.
bool IsViewTypeOfSliceType(int viewType, int sliceType) {
    return Contains(SliceTypeToViewTypes(sliceType), viewType);
}

// The pairs are written out because Lookup would stop at the first of the two rows. Slice type 0
// must not reach Lookup, which would match the first 3D row and answer View3D.
std::vector<int> SliceTypeToViewTypes(int sliceType) {
    switch (sliceType) {
    case 6: return {Oblique1, Oblique2};
    case 7: return {Segment1, Segment2};
    // The second oblique type shows in the oblique view too.
    case 8: return {Oblique};
    default: break;
    }
    // The views without a slice type have 0 in its column.
    const int viewType = sliceType != 0 ? Lookup(ViewRows, &ViewRow::sliceType, sliceType, &ViewRow::viewType, None) : None;
    // A slice type that no row holds gives an empty list, not a list holding None; 4 gives
    // {Panoramic}.
    return viewType != None ? std::vector<int>{viewType} : std::vector<int>{};
}

// None and a mode without a row are both answered with false. For example 4099 shows Panoramic,
// but not View3DPano, which is in the row of 4100.
bool IsViewTypeInViewMode(int viewMode, int viewType) {
    const ModeRow* row = FindMode(viewMode);
    return viewType != None && row != nullptr && Contains(row->views, viewType);
}

bool IsSingleViewOfViewMode(int viewMode, int singleViewMode) {
    // Comes before the row search because the rows do not list a single view as its own. It also
    // makes any number, known or not, match itself.
    if (viewMode == singleViewMode)
        return true;
    const ModeRow* row = FindMode(viewMode);
    return row != nullptr && Contains(row->singles, singleViewMode);
}

// The axial view is the one type whose single mode depends on the layout, so it is settled before
// the table, where its row holds 0. A layout other than the three named gives 0 for it.
int ViewTypeToSingleViewMode(int viewType, int layoutMode) {
    if (viewType == Axial) {
        switch (layoutMode) {
        case 4097: return 8198;
        case 4100: return 8210;
        case 4104: return 8211;
        default: return 0;
        }
    }
    return Lookup(ViewRows, &ViewRow::viewType, viewType, &ViewRow::singleMode, 0);
}

// For the axial view the layout is tested first and the mode it is maximised from second. From
// 16398 in layout 4104 the first two tests fail and the third gives 16404. Other view types ignore
// both modes and take the number from their row.
int ViewTypeToMaximisedViewMode(int viewType, int sourceMode, int layoutMode) {
    if (viewType == Axial) {
        if (layoutMode == 4097)
            return 16388;
        if (Contains({4104, 16397, 16399, 16401}, sourceMode))
            return 16403;
        if (Contains({16398, 16400, 16402}, sourceMode))
            return 16404;
        return 16389;
    }
    return Lookup(ViewRows, &ViewRow::viewType, viewType, &ViewRow::maximisedMode, 0);
}

// Four modes lead to the axial view, and its row can hold none of them, so they are tested apart.
// Mode 0 is kept away from Lookup, since the axial row is the first with 0 in that column and
// would be taken as the answer.
int MaximisedViewModeToViewType(int viewMode) {
    if (Contains({16388, 16389, 16403, 16404}, viewMode))
        return Axial;
    // The views without a maximised mode have 0 in its column.
    return viewMode != 0 ? Lookup(ViewRows, &ViewRow::maximisedMode, viewMode, &ViewRow::viewType, None) : None;
}

int ViewModeToLayoutType(int viewMode) {
    // The four-view layout has variants by the place of the 3D view, so its type cannot come from
    // the mode's row. The template is loaded anew at each call, and a quadrant outside 0 to 3
    // gives LYT_NONE.
    if (viewMode == VeloViewMode::FourViews) {
        VeloParamTemplates templates;
        templates.Load(wxString());
        return Template4ViewsToLayoutType(templates.m_Quadrant3D);
    }
    const ModeRow* row = FindMode(viewMode);
    return row != nullptr ? row->layoutType : LayoutType::LYT_NONE;
}

// The numbering is crossed in pairs, 0 to _2, 1 to _1, 2 to _4 and 3 to _3, so it cannot be
// computed by adding one.
int Template4ViewsToLayoutType(int quadrant) {
    switch (quadrant) {
    case 0: return LayoutType::LYT_3DACS_2;
    case 1: return LayoutType::LYT_3DACS_1;
    case 2: return LayoutType::LYT_3DACS_4;
    case 3: return LayoutType::LYT_3DACS_3;
    default: return LayoutType::LYT_NONE;
    }
}

// Not an exact inverse of ViewModeToLayoutType, where several modes share a layout: 8206 gives
// LYT_SEGMENT, which comes back here as 4104, and 16385 gives LYT_3DACS, which comes back as 4097.
int LayoutTypeToViewMode(int layoutType) {
    switch (layoutType) {
    case LayoutType::LYT_3D_ORTHO: return 8193;
    case LayoutType::LYT_3D_ORIENT: return 8194;
    case LayoutType::LYT_3D_PANO: return 8195;
    case LayoutType::LYT_3D_SEG1: return 8196;
    case LayoutType::LYT_3D_SEG2: return 8197;
    // The axes run against the mode numbers: X is the sagittal view 8200, Y the coronal 8199 and Z
    // the axial 8198.
    case LayoutType::LYT_2DX: return 8200;
    case LayoutType::LYT_2DY: return 8199;
    case LayoutType::LYT_2DZ: return 8198;
    case LayoutType::LYT_2DO1: return 8203;
    case LayoutType::LYT_2DO2: return 8204;
    case LayoutType::LYT_2DO3: return 8205;
    case LayoutType::LYT_2DSEG1: return 8206;
    case LayoutType::LYT_2DSEG2: return 8207;
    case LayoutType::LYT_2DOBL1: return 8208;
    case LayoutType::LYT_2DOBL2: return 8209;
    // All variants of the four-view layout end in one mode, so the place of the 3D view is lost on
    // this way back.
    case LayoutType::LYT_3DACS:
    case LayoutType::LYT_3DACS_1:
    case LayoutType::LYT_3DACS_2:
    case LayoutType::LYT_3DACS_3:
    case LayoutType::LYT_3DACS_4: return 4097;
    case LayoutType::LYT_3DACS_NO3D: return 4098;
    case LayoutType::LYT_PANORAMIC: return 4100;
    case LayoutType::LYT_PANO: return 8201;
    case LayoutType::LYT_PANO_OBL: return 8202;
    case LayoutType::LYT_PANO_NO3D: return 4099;
    case LayoutType::LYT_OBLIQUE: return 4101;
    case LayoutType::LYT_ORIENTED: return 4102;
    case LayoutType::LYT_ORIENT_NO3D: return 4103;
    case LayoutType::LYT_SEGMENT: return 4104;
    case LayoutType::LYT_SEGMENT_NO3D: return 4105;
    case LayoutType::LYT_REVIEW: return 4106;
    default: return 0;
    }
}

// Finds which view type a pipeline stands for in a given mode. The plain conversion is tried first
// and kept if the mode shows that type; PL_3D in 4097 is settled there as View3D. In 4100 the same
// pipeline fails the test, since that mode shows View3DPano, and the lists below decide.
int GetTemplate3DViewType(int pipeline, int viewMode) {
    const int viewType = PipelineTypeToViewType(pipeline);
    if (IsViewTypeInViewMode(viewMode, viewType)) {
        return viewType;
    }
    // Only PL_3D stands for several view types, so for any other pipeline a failed first test is
    // final.
    if (pipeline != PipelineType::PL_3D) {
        return None;
    }
    // These are the modes whose ModeRows entry shows View3DPano, and the next list those with
    // View3DOrient. A mode added to such a row must be added here too.
    if (Contains({4100, 8195, 16387, 16389, 16392, 16393}, viewMode)) {
        return View3DPano;
    }
    if (Contains({4102, 8194, 16386, 16394, 16395, 16396}, viewMode)) {
        return View3DOrient;
    }
    if (viewMode == 8196) {
        return View3DSeg1;
    }
    if (viewMode == 8197) {
        return View3DSeg2;
    }
    return None;
}

// An unknown format gives 1 and 1, so a caller cannot tell it from LYT_FMT_1x1 but always receives
// counts above zero.
void LayoutFormatToSplit(int format, int& first, int& second) {
    first = Lookup(SplitRows, &SplitRow::format, format, &SplitRow::first, 1);
    second = Lookup(SplitRows, &SplitRow::format, format, &SplitRow::second, 1);
}

// Both counts must match in their order: 3 and 1 give LYT_FMT_3x1, 1 and 3 give LYT_FMT_1x3, and a
// pair without a row, such as 3 and 5, gives LYT_FMT_NONE.
int SplitToLayoutFormat(int first, int second) {
    for (const SplitRow& row : SplitRows)
        if (row.first == first && row.second == second)
            return row.format;
    return LayoutFormat::LYT_FMT_NONE;
}

int ObjectTypeToGraphicObjectKind(int objectType) {
    return Lookup(KindRows, &KindRow::objectType, objectType, &KindRow::kind, 0);
}

int GraphicObjectKindToObjectType(int kind) {
    return Lookup(KindRows, &KindRow::kind, kind, &KindRow::objectType, ObjectType::e_None);
}

// Narrower than GraphicObjectKindToObjectType: a member such as 0x101 gives e_None, and so does
// the family 0x40000, which has a type but is not among the displayed families.
int GraphicObjectFamilyToObjectType(int familyKind) {
    return Contains(DisplayedFamilies, familyKind) ? GraphicObjectKindToObjectType(familyKind) : ObjectType::e_None;
}

int ObjectTypeToMeasureType(int objectType) {
    return Lookup(MeasureRows, &MeasureRow::objectType, objectType, &MeasureRow::measureType, MeasureTypeUndefined);
}

int MeasureTypeToObjectType(int measureType) {
    return Lookup(MeasureRows, &MeasureRow::measureType, measureType, &MeasureRow::objectType, ObjectType::e_None);
}

// The modes in the range keep their number. Only the fallback differs between the two directions:
// SM_UNDEF towards the library, 0 on the way back.
int SynchronizationModeToVisu(int mode) {
    return WithinOr(mode, SynchronizationMode::SM_COMMON, SynchronizationMode::SM_ORIENT, SynchronizationMode::SM_UNDEF);
}

int SynchronizationModeFromVisu(int mode) {
    return WithinOr(mode, SynchronizationMode::SM_COMMON, SynchronizationMode::SM_ORIENT, 0);
}

int LengthUnitToVisu(int unit) {
    return WithinOr(unit, 1, 2, 0);
}

int CutPlanes3DModeToVisu(int mode) {
    return WithinOr(mode, 1, 2, 0);
}

int CutPlanes3DModeFromVisu(int mode) {
    return WithinOr(mode, 1, 2, 0);
}

// Values other than 0 and 2 become 1, the medium quality, so the undefined quality 3 never reaches
// the library.
int RenderingQualityToVisu(int quality) {
    return quality == 0 || quality == 2 ? quality : 1;
}

// The mappers 0 to 2 keep their number in both directions; the rest collapse to 3, which is itself
// kept by a further conversion.
int VolumeMapperToVisu(int mapper) {
    return WithinOr(mapper, 0, 2, 3);
}

int VolumeMapperFromVisu(int mapper) {
    return WithinOr(mapper, 0, 2, 3);
}

// An unknown action becomes inactive, so the undefined action 5 does not survive a round trip: it
// goes out as 0 and comes back as 4.
int InteractionActionToVisu(int action) {
    return Lookup(ActionRows, &ActionRow::application, action, &ActionRow::library, ActionInactive);
}

int InteractionActionFromVisu(int action) {
    return Lookup(ActionRows, &ActionRow::library, action, &ActionRow::application, ActionUndefined);
}
