/*
 * Converts the numbers of views, view modes, qualities, mouse actions and quadrants to stored keys
 * and back by searching constant keyword tables. Each enumeration has its own table, whose rows
 * pair a number with the address of a keyword defined above it. Numbers without a row fall back to
 * one shared "UnDef" keyword, except for mouse actions, and texts without a row fall back to a
 * number chosen per enumeration. The lists of all modes and types, the tab page mapping and the
 * bit test work on the same numbers.
 */
#include "Core/Vocabulary/ViewIdentifiers.h"

#include "Core/Vocabulary/KeywordTable.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

// Short name for the keywords whose label is "@" plus the key: Rule("3D") has the key "3D" and the
// label "@3D".
VeloKeyword Rule(const char* key) {
    return MakeRuleKeyword(key);
}

// Stands in no table, so it is written for unknown numbers but never found when read: the text
// "UnDef" gives the fallback number of the enumeration asked.
const VeloKeyword Undefined = Rule("UnDef");

const VeloKeyword Type3D = Rule("3D");
const VeloKeyword Type3DOrient = Rule("3DOrient");
const VeloKeyword Type3DPano = Rule("3DPano");
const VeloKeyword TypeAxial("Axial", "Axial");
const VeloKeyword TypeCoronal("Coronal", "Coronal");
const VeloKeyword TypeSagittal("Sagittal", "Sagittal");
const VeloKeyword TypePanoramic("Panoramic", "Panoramic");
const VeloKeyword TypeOblique("Oblique", "Oblique");
const VeloKeyword TypeOrient1("Orient1", "Orient1");
const VeloKeyword TypeOrient2("Orient2", "Orient2");
const VeloKeyword TypeOrient3("Orient3", "Orient3");
// Key and label differ here. Stored data holds "Segment1", so the label may be reworded freely
// while a changed key would no longer match what was saved.
const VeloKeyword TypeSegment1("Segment1", "PA Left");
const VeloKeyword TypeSegment2("Segment2", "PA Right");
const VeloKeyword TypeOblique1("Oblique1", "Left lateral");
const VeloKeyword TypeOblique2("Oblique2", "Right lateral");
const VeloKeyword Type3DSeg1 = Rule("3DSeg1");
const VeloKeyword Type3DSeg2 = Rule("3DSeg2");
const VeloKeyword TypeStack = Rule("Stack");
const VeloKeyword TypeLocalizer1 = Rule("Localizer1");
const VeloKeyword TypeLocalizer2 = Rule("Localizer2");

// Every view type but 0, in the order of the full table.
const KeywordRow ViewTypes[] = {{VeloViewType::View3D, &Type3D},
                                {VeloViewType::View3DOrient, &Type3DOrient},
                                {VeloViewType::View3DPano, &Type3DPano},
                                {VeloViewType::Axial, &TypeAxial},
                                {VeloViewType::Coronal, &TypeCoronal},
                                {VeloViewType::Sagittal, &TypeSagittal},
                                {VeloViewType::Panoramic, &TypePanoramic},
                                {VeloViewType::Oblique, &TypeOblique},
                                {VeloViewType::Orient1, &TypeOrient1},
                                {VeloViewType::Orient2, &TypeOrient2},
                                {VeloViewType::Orient3, &TypeOrient3},
                                {VeloViewType::Segment1, &TypeSegment1},
                                {VeloViewType::Segment2, &TypeSegment2},
                                {VeloViewType::Oblique1, &TypeOblique1},
                                {VeloViewType::Oblique2, &TypeOblique2},
                                {VeloViewType::View3DSeg1, &Type3DSeg1},
                                {VeloViewType::View3DSeg2, &Type3DSeg2},
                                {VeloViewType::Stack, &TypeStack},
                                {VeloViewType::Localizer1, &TypeLocalizer1},
                                {VeloViewType::Localizer2, &TypeLocalizer2}};

// Must be kept in step by hand with the view types: a new type cut along a curve is not recognised
// until it is added here.
const int CurveBasedViewTypes[] = {VeloViewType::Panoramic, VeloViewType::Oblique,  VeloViewType::Segment1,
                                   VeloViewType::Segment2,  VeloViewType::Oblique1, VeloViewType::Oblique2};

const VeloKeyword Mode4Views = Rule("4Views");
const VeloKeyword Mode3Views = Rule("3Views");
// The view type table has the key "Panoramic" too. The tables are searched separately, so the text
// means 4099 as a view mode and 0x200008 as a view type.
const VeloKeyword ModePanoramic = Rule("Panoramic");
const VeloKeyword ModePanoramic3D = Rule("Panoramic3D");
const VeloKeyword ModeImplant = Rule("Implant");
const VeloKeyword ModeOrient = Rule("Orient");
const VeloKeyword ModeOrientNo3D = Rule("OrientNo3D");
const VeloKeyword ModeSegment = Rule("Segment");
const VeloKeyword ModeSegmentNo3D = Rule("SegmentNo3D");
const VeloKeyword ModeReview = Rule("Review");
// Several single modes share one label, five of them "3D view", so a label cannot be turned back
// into a mode. The keys are what tells them apart.
const VeloKeyword ModeSingle3D("Single3D", "3D view");
const VeloKeyword ModeSingle3DOrient("Single3DOrient", "3D view");
const VeloKeyword ModeSingle3DPano("Single3DPano", "3D view");
const VeloKeyword ModeSingle3D1("Single3D1", "3D view");
const VeloKeyword ModeSingle3D2("Single3D2", "3D view");
const VeloKeyword ModeSingleAxial("SingleAxial", "Axial view");
const VeloKeyword ModeSingleCoronal("SingleCoronal", "Coronal view");
const VeloKeyword ModeSingleSagittal("SingleSagittal", "Sagittal view");
const VeloKeyword ModeSinglePanoramic("SinglePanoramic", "Curved view");
const VeloKeyword ModeSingleOblique("SingleOblique", "Oblique view");
const VeloKeyword ModeSingleOrient1("SingleOrient1", "Oblique view");
const VeloKeyword ModeSingleOrient2("SingleOrient2", "Oblique view");
const VeloKeyword ModeSingleOrient3("SingleOrient3", "Oblique view");
const VeloKeyword ModeSingleSegment1("SingleSegment1", "Oblique view");
const VeloKeyword ModeSingleSegment2("SingleSegment2", "Oblique view");
const VeloKeyword ModeSingleOblique1("SingleOblique1", "Oblique view");
const VeloKeyword ModeSingleOblique2("SingleOblique2", "Oblique view");
const VeloKeyword ModeSingleAxialPano("SingleAxialPano", "Axial view");
const VeloKeyword ModeSingleAxialSeg("SingleAxialSeg", "Axial view");
const VeloKeyword ModeMaxi3D = Rule("Maxi3D");
const VeloKeyword ModeMaxi3DOrient = Rule("Maxi3DOrient");
const VeloKeyword ModeMaxi3DPano = Rule("Maxi3DPano");
const VeloKeyword ModeMaxiAxial = Rule("MaxiAxial");
const VeloKeyword ModeMaxiAxialPano = Rule("MaxiAxialPano");
const VeloKeyword ModeMaxiCoronal = Rule("MaxiCoronal");
const VeloKeyword ModeMaxiSagittal = Rule("MaxiSagittal");
const VeloKeyword ModeMaxiPanoramic = Rule("MaxiPanoramic");
const VeloKeyword ModeMaxiOblique = Rule("MaxiOblique");
const VeloKeyword ModeMaxiOrient1 = Rule("MaxiOrient1");
const VeloKeyword ModeMaxiOrient2 = Rule("MaxiOrient2");
const VeloKeyword ModeMaxiOrient3 = Rule("MaxiOrient3");
const VeloKeyword ModeMaxiSeg1 = Rule("MaxiSeg1");
const VeloKeyword ModeMaxiSeg2 = Rule("MaxiSeg2");
const VeloKeyword ModeMaxiOblique1 = Rule("MaxiOblique1");
const VeloKeyword ModeMaxiOblique2 = Rule("MaxiOblique2");
const VeloKeyword ModeMaxi3D1 = Rule("Maxi3D1");
const VeloKeyword ModeMaxi3D2 = Rule("Maxi3D2");
const VeloKeyword ModeMaxiAxialSeg1 = Rule("MaxiAxialSeg1");
const VeloKeyword ModeMaxiAxialSeg2 = Rule("MaxiAxialSeg2");

// The single and maximised runs do not list the views in the same order: each number is written
// out rather than computed.
const KeywordRow ViewModes[] = {
    {4097, &Mode4Views},          {4098, &Mode3Views},         {4099, &ModePanoramic},
    {4100, &ModePanoramic3D},     {4101, &ModeImplant},        {4102, &ModeOrient},
    {4103, &ModeOrientNo3D},      {4104, &ModeSegment},        {4105, &ModeSegmentNo3D},
    {4106, &ModeReview},          {8193, &ModeSingle3D},       {8194, &ModeSingle3DOrient},
    {8195, &ModeSingle3DPano},    {8196, &ModeSingle3D1},      {8197, &ModeSingle3D2},
    {8198, &ModeSingleAxial},     {8199, &ModeSingleCoronal},  {8200, &ModeSingleSagittal},
    {8201, &ModeSinglePanoramic}, {8202, &ModeSingleOblique},  {8203, &ModeSingleOrient1},
    {8204, &ModeSingleOrient2},   {8205, &ModeSingleOrient3},  {8206, &ModeSingleSegment1},
    {8207, &ModeSingleSegment2},  {8208, &ModeSingleOblique1}, {8209, &ModeSingleOblique2},
    {8210, &ModeSingleAxialPano}, {8211, &ModeSingleAxialSeg}, {16385, &ModeMaxi3D},
    {16386, &ModeMaxi3DOrient},   {16387, &ModeMaxi3DPano},    {16388, &ModeMaxiAxial},
    {16389, &ModeMaxiAxialPano},  {16390, &ModeMaxiCoronal},   {16391, &ModeMaxiSagittal},
    {16392, &ModeMaxiPanoramic},  {16393, &ModeMaxiOblique},   {16394, &ModeMaxiOrient1},
    {16395, &ModeMaxiOrient2},    {16396, &ModeMaxiOrient3},   {16397, &ModeMaxiSeg1},
    {16398, &ModeMaxiSeg2},       {16399, &ModeMaxiOblique1},  {16400, &ModeMaxiOblique2},
    {16401, &ModeMaxi3D1},        {16402, &ModeMaxi3D2},       {16403, &ModeMaxiAxialSeg1},
    {16404, &ModeMaxiAxialSeg2}};

const VeloKeyword QualityLow = Rule("Low");
const VeloKeyword QualityMedium = Rule("Medium");
const VeloKeyword QualityHigh = Rule("High");
const KeywordRow Qualities[] = {{0, &QualityLow}, {1, &QualityMedium}, {2, &QualityHigh}};
// One past the last quality and absent from the table, so it survives a round trip: 3 is written
// as "UnDef", and "UnDef" is read back as 3.
constexpr int QualityUndefined = 3;

const VeloKeyword ActionLut = Rule("Lut");
const VeloKeyword ActionDefault = Rule("Default");
const VeloKeyword ActionSlice = Rule("Slice");
const VeloKeyword ActionZoom = Rule("Zoom");
const VeloKeyword ActionPan = Rule("Pan");
// In the order in which a key is looked for.
const KeywordRow MouseActions[] = {
    {0, &ActionLut}, {4096, &ActionPan}, {1, &ActionDefault}, {16, &ActionSlice}, {256, &ActionZoom}};
// Matches no row, so writing it gives an empty text. That it equals the number of the four-view
// mode has no bearing here, as the two enumerations are never searched together.
constexpr int MouseActionUnmatched = 4097;

const VeloKeyword QuadrantTopRight = Rule("3D Top Right");
const VeloKeyword QuadrantTopLeft = Rule("3D Top Left");
const VeloKeyword QuadrantBottomRight = Rule("3D Bottom Right");
const VeloKeyword QuadrantBottomLeft = Rule("3D Bottom Left");
const KeywordRow Quadrants[] = {
    {0, &QuadrantTopRight}, {1, &QuadrantTopLeft}, {2, &QuadrantBottomRight}, {3, &QuadrantBottomLeft}};
// Like the undefined quality, 4 has no row and goes out as "UnDef" and comes back as 4.
constexpr int QuadrantUndefined = 4;

// The row count is deduced from the array, so a table can grow without a change here. The
// reference returned is to a keyword with static storage in both cases and stays valid after the
// call.
template <std::size_t N> const VeloKeyword& KeywordOf(const KeywordRow (&rows)[N], int value) {
    const VeloKeyword* keyword = FindKeyword(rows, value);
    return keyword != nullptr ? *keyword : Undefined;
}

} // namespace

wxString ViewModeToString(int mode) {
    return KeywordOf(ViewModes, mode).GetKey();
}

wxString ViewModeToLabel(int mode) {
    return KeywordOf(ViewModes, mode).GetLabel();
}

// The fallback 0 agrees with ViewModeToString, which writes 0 as "UnDef"; an undefined mode
// therefore stays undefined after being stored and read.
int StringToViewMode(const wxString& key) {
    return FindKeywordValue(ViewModes, key, 0);
}

// The order is part of the result: 0, then 10 layouts, 8193 to 8198, 8210 and 8211, 8199 to 8209,
// and 14 maximised modes, which makes 1 + 10 + 6 + 2 + 11 + 14 = 44.
std::vector<int> GetAllViewModes() {
    std::vector<int> modes{0};
    // Both ends are included, so run(8210, 8211) adds two modes.
    const auto run = [&modes](int first, int last) {
        for (int mode = first; mode <= last; ++mode)
            modes.push_back(mode);
    };
    run(VeloViewMode::FourViews, VeloViewMode::Review);
    run(VeloViewMode::FirstSingle, 8198);
    run(8210, VeloViewMode::LastSingle);
    run(8199, 8209);
    // 16399 to 16404 are left out.
    run(VeloViewMode::FirstMaximised, 16398);
    return modes;
}

// The segment layout must be the first argument, since MaskContains asks whether the bits of its
// first argument are in the second. 4104 is 0x1008: 4105 (0x1009) and 4106 (0x100A) hold both
// bits, while 4102 (0x1006) lacks 0x8. Swapped, the test would accept 0.
bool IsSegmentViewMode(int mode) {
    return MaskContains(VeloViewMode::Segment, mode);
}

// The numbers of one tab are scattered over the runs, so the modes are listed rather than derived
// from their family bit. A new mode must be added to a list or it falls through to 4.
int LayoutModeToTabKind(int mode) {
    const auto in = [mode](std::initializer_list<int> modes) {
        return std::find(modes.begin(), modes.end(), mode) != modes.end();
    };
    if (in({4097, 4098, 16385, 16388, 16390, 16391}))
        return 0;
    if (in({4099, 4100, 4101, 16387, 16389, 16392, 16393}))
        return 1;
    if (in({4102, 4103, 16386, 16394, 16395, 16396}))
        return 3;
    // The segment modes are consecutive in both runs, 4104 to 4105 and 16397 to 16404, so two
    // ranges replace a list.
    if ((mode >= 4104 && mode <= 4105) || (mode >= 16397 && mode <= 16404))
        return 2;
    // Reached by the review layout 4106, by 0, and by the single view modes 8193 to 8211, which
    // none of the tests above names.
    return 4;
}

int TabKindToLayoutMode(int tabKind) {
    // Indexed by tab kind, so the order matters: kind 2 is 4104 and kind 3 is 4102.
    // LayoutModeToTabKind maps each of these five layouts back to its own index, and a change on
    // one side has to be made on the other.
    static constexpr int Layouts[] = {4097, 4100, 4104, 4102, 4106};
    // The range check comes before the indexing, so a negative kind or one from 5 up never reads
    // outside the array.
    return tabKind >= 0 && tabKind < 5 ? Layouts[tabKind] : 0;
}

wxString ViewTypeToString(int type) {
    return KeywordOf(ViewTypes, type).GetKey();
}

wxString ViewTypeToLabel(int type) {
    return KeywordOf(ViewTypes, type).GetLabel();
}

int StringToViewType(const wxString& key) {
    return FindKeywordValue(ViewTypes, key, VeloViewType::None);
}

std::vector<int> GetAllViewTypes() {
    std::vector<int> types;
    // One more than the rows, for the 0 that the table leaves out: 20 + 1 = 21.
    types.reserve(std::size(ViewTypes) + 1);
    types.push_back(VeloViewType::None);
    for (const KeywordRow& row : ViewTypes) {
        types.push_back(row.value);
    }
    return types;
}

// Compares whole numbers, not bits: the family bit alone (0x200000) or a combination of types is
// not curve based.
bool IsCurveBasedViewType(int type) {
    return std::find(std::begin(CurveBasedViewTypes), std::end(CurveBasedViewTypes), type) !=
           std::end(CurveBasedViewTypes);
}

wxString QualityToString(int quality) {
    return KeywordOf(Qualities, quality).GetKey();
}

int StringToQuality(const wxString& key) {
    return FindKeywordValue(Qualities, key, QualityUndefined);
}

// Goes around KeywordOf because an unknown action must give an empty text here, not "UnDef".
wxString MouseActionToString(int action) {
    const VeloKeyword* keyword = FindKeyword(MouseActions, action);
    return keyword != nullptr ? keyword->GetKey() : wxString();
}

int StringToMouseAction(const wxString& key) {
    return FindKeywordValue(MouseActions, key, MouseActionUnmatched);
}

wxString Quadrant3DToString(int quadrant) {
    return KeywordOf(Quadrants, quadrant).GetKey();
}

int StringTo3DQuadrant(const wxString& key) {
    return FindKeywordValue(Quadrants, key, QuadrantUndefined);
}

bool MaskContains(int flags, int value) {
    // With flags 0 the result is true for any value, since no bit is asked for. For example 0x1008
    // & 0x100A is 0x1008, so 4106 contains 4104, but 0x100A & 0x1008 is 0x1008, so 4104 does not
    // contain 4106.
    return (flags & value) == flags;
}
