/*
 * Keeps one table of drawing colours, indexed by Item, in a body that copied handles share, next
 * to one change signal per item. The calls by pipeline, object or cut-tool type translate a row of
 * their enum into an Item through ItemOf and then go through GetColor or SetColor, so range check,
 * comparison and signalling sit in one place. A row that its table does not list becomes
 * ItemCount, which reads as black and is ignored on writing.
 */
#include "VisuCore/Display/VisuPreferencesColor.h"

#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"

using Visualization::Entities::Color;

namespace {

// Rows follow the order of the Item enum, because Body copies row i to item i. A new item needs
// its row at the same position: with too few initialisers the remaining rows are zero, so the last
// items would turn black without a compile error. Counting from 0, row 7 {1, 0.65, 0.3} is
// Segment1 and row 9 {0.45, 0.85, 0.43} is Path1.
constexpr double Defaults[VisuPreferencesColor::ItemCount][3] = {
    {0, 0, 0},     {0, 0, 0},      {0, 0.5, 1},   {1, 0, 0},          {1, 1, 0},   {1, 0.3, 0.3},
    {0.3, 0.3, 1}, {1, 0.65, 0.3}, {1, 0.25, 0},  {0.45, 0.85, 0.43}, {0, 0.5, 0}, {1, 0, 0},
    {0, 1, 0},     {0, 0, 1},      {0.5, 0, 0.5}, {0, 1, 0},          {0, 1, 0},   {1, 0.62, 0.25},
    {1, 0, 0},     {1, 1, 0},      {0, 1, 0},     {1, 0.5, 0},        {1, 1, 0},   {0, 1, 0},
    {1, 0, 0},     {0, 1, 0},      {1, 0, 0},
};

// ItemCount itself is left out: it is what ItemOf returns for a miss, so a miss fails this test in
// GetColor and SetColor.
bool IsItem(int item) {
    return item >= 0 && item < VisuPreferencesColor::ItemCount;
}

struct RowItem {
    int row;
    VisuPreferencesColor::Item item;
};

// The rows of the three tables that have a colour; the left and right rows share the numbered ones'.
constexpr RowItem PipelineItems[] = {
    {PipelineType::PL_X, VisuPreferencesColor::PlaneX},
    {PipelineType::PL_Y, VisuPreferencesColor::PlaneY},
    {PipelineType::PL_Z, VisuPreferencesColor::PlaneZ},
    {PipelineType::PL_PANO, VisuPreferencesColor::Panoramic},
    {PipelineType::PL_PATH, VisuPreferencesColor::Path},
    {PipelineType::PL_PATH1, VisuPreferencesColor::Path1},
    {PipelineType::PL_PATH2, VisuPreferencesColor::Path2},
    {PipelineType::PL_PATH_LEFT, VisuPreferencesColor::Path1},
    {PipelineType::PL_PATH_RIGHT, VisuPreferencesColor::Path2},
    {PipelineType::PL_O1, VisuPreferencesColor::Oblique1},
    {PipelineType::PL_O2, VisuPreferencesColor::Oblique2},
    {PipelineType::PL_O3, VisuPreferencesColor::Oblique3},
    {PipelineType::PL_SEG1, VisuPreferencesColor::Segment1},
    {PipelineType::PL_SEG2, VisuPreferencesColor::Segment2},
    {PipelineType::PL_SEG_LEFT, VisuPreferencesColor::Segment1},
    {PipelineType::PL_SEG_RIGHT, VisuPreferencesColor::Segment2},
};
constexpr RowItem ObjectItems[] = {
    {ObjectType::e_Measure2D, VisuPreferencesColor::Measure2DObject},
    {ObjectType::e_RootCanal, VisuPreferencesColor::RootCanalObject},
    {ObjectType::e_Guide, VisuPreferencesColor::GuideObject},
    {ObjectType::e_Note, VisuPreferencesColor::NoteObject},
};
constexpr RowItem CutToolItems[] = {
    {CutToolType::e_None, VisuPreferencesColor::NoneCutTool},
    {CutToolType::e_Resample, VisuPreferencesColor::ResampleCutTool},
    {CutToolType::e_Arch, VisuPreferencesColor::ArchCutTool},
    {CutToolType::e_TemporalBone, VisuPreferencesColor::TemporalBoneCutTool},
    {CutToolType::e_Segment, VisuPreferencesColor::SegmentCutTool},
    {CutToolType::e_Tmj, VisuPreferencesColor::TmjCutTool},
    {CutToolType::e_Ear, VisuPreferencesColor::EarCutTool},
};

// The item of a row, or ItemCount for a row without colour.
template <size_t N> VisuPreferencesColor::Item ItemOf(const RowItem (&table)[N], int row) {
    for (const RowItem& entry : table)
        if (entry.row == row)
            return entry.item;
    return VisuPreferencesColor::ItemCount;
}

} // namespace

struct VisuPreferencesColor::Body {
    Body() {
        for (int i = 0; i < ItemCount; ++i)
            colors[size_t(i)] = Color(Defaults[i][0], Defaults[i][1], Defaults[i][2]);
    }

    std::array<Color, ItemCount> colors;
    ClassSignals signals;
};

VisuPreferencesColor::ClassSignals::~ClassSignals() = default;

VisuSignal<Color>& VisuPreferencesColor::ClassSignals::ColorChanged(Item item) {
    // A reference has to be returned, so a bad item falls back to slot 0. SetColor does not reach
    // this fallback, since it has checked the item before.
    return m_Signals[IsItem(item) ? size_t(item) : 0];
}

VisuPreferencesColor::VisuPreferencesColor() : m_Body(std::make_shared<Body>()) {}

VisuPreferencesColor::VisuPreferencesColor(const VisuPreferencesColor& other) = default;

// Assignment moves this handle to the other's body. Receivers connected through this handle
// earlier stay with the signals of the old body.
VisuPreferencesColor& VisuPreferencesColor::operator=(const VisuPreferencesColor& other) = default;

VisuPreferencesColor::~VisuPreferencesColor() = default;

Color VisuPreferencesColor::GetColor(Item item) const {
    return IsItem(item) ? m_Body->colors[size_t(item)] : Color();
}

void VisuPreferencesColor::SetColor(Item item, const Color& color) {
    // Color's equality has a tolerance of 0.0001 per channel, so a smaller step, such as red from
    // 0.5 to 0.50005, is neither stored nor announced.
    if (!IsItem(item) || m_Body->colors[size_t(item)] == color)
        return;
    // Colours never change once made, so handles given out before keep the colour they had.
    m_Body->colors[size_t(item)] = color;
    // The table already holds the new colour here, so a receiver that calls GetColor sees the
    // value it is passed.
    m_Body->signals.ColorChanged(item).Emit(&m_Body->signals, m_Body->colors[size_t(item)]);
}

Color VisuPreferencesColor::GetColorByPipelineType(int pipelineType) const {
    return GetColor(ItemOf(PipelineItems, pipelineType));
}

void VisuPreferencesColor::SetColorByPipelineType(int pipelineType, const Color& color) {
    SetColor(ItemOf(PipelineItems, pipelineType), color);
}

Color VisuPreferencesColor::GetColorByObjectType(int objectType) const {
    // The mask comes before the search: 284 (256 + 28) finds the e_Note row 28.
    return GetColor(ItemOf(ObjectItems, objectType & 0xFF));
}

void VisuPreferencesColor::SetColorByObjectType(int objectType, const Color& color) {
    SetColor(ItemOf(ObjectItems, objectType & 0xFF), color);
}

Color VisuPreferencesColor::GetColorByCutToolType(int cutToolType) const {
    return GetColor(ItemOf(CutToolItems, cutToolType));
}

void VisuPreferencesColor::SetColorByCutToolType(int cutToolType, const Color& color) {
    SetColor(ItemOf(CutToolItems, cutToolType), color);
}

VisuPreferencesColor::ClassSignals* VisuPreferencesColor::GetClassSignals() const {
    // The pointer leads into the shared body, which owns the object: it must not be deleted, and
    // it is valid as long as some handle holds that body.
    return &m_Body->signals;
}
