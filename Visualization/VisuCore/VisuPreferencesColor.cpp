/*
 * Holds one colour per item and emits a signal when a colour changes. Three lookup functions turn
 * a pipeline, object or cut tool type into an item, and the getters and setters by type pass that
 * item on to GetColor and SetColor, where the range check stands. ItemCount is the mark for no
 * item: reading it gives a default Color and writing it does nothing. Copies share one Body
 * through a shared pointer, so a colour set through one copy shows in the others and is announced
 * by the same signals.
 */
#include "VisuCore/VisuPreferencesColor.h"

#include "VisuCore/CutToolType.h"
#include "VisuCore/ObjectType.h"
#include "VisuCore/PipelineType.h"

using Visualization::Entities::Color;

namespace {

// Indexed by the numeric value of Item, so a new or moved enumerator needs its row at the same
// place. Rows missing at the end would be filled with zeros without a compile error, while surplus
// rows would not compile.
constexpr double Defaults[VisuPreferencesColor::ItemCount][3] = {
    {0, 0, 0},          {0, 0, 0},       {0, 0.5, 1},      {1, 0, 0},    {1, 1, 0},       {1, 0.3, 0.3}, {0.3, 0.3, 1},
    {1, 0.65, 0.3},     {1, 0.25, 0},    {0.45, 0.85, 0.43}, {0, 0.5, 0}, {1, 0, 0},       {0, 1, 0},     {0, 0, 1},
    {0.5, 0, 0.5},      {0, 1, 0},       {0, 1, 0},        {1, 0.62, 0.25}, {1, 0, 0},    {1, 1, 0},     {0, 1, 0},
    {1, 0.5, 0},        {1, 1, 0},       {0, 1, 0},        {1, 0, 0},
};

bool IsItem(int item) {
    return item >= 0 && item < VisuPreferencesColor::ItemCount;
}

// The item of a row, or ItemCount for a row without colour.
VisuPreferencesColor::Item PipelineItem(int pipelineType) {
    // Types that share a case share one stored colour: setting it for PL_PATH_LEFT also changes
    // what PL_PATH1 reads.
    switch (pipelineType) {
    case PipelineType::PL_X:
        return VisuPreferencesColor::PlaneX;
    case PipelineType::PL_Y:
        return VisuPreferencesColor::PlaneY;
    case PipelineType::PL_Z:
        return VisuPreferencesColor::PlaneZ;
    case PipelineType::PL_PANO:
        return VisuPreferencesColor::Panoramic;
    case PipelineType::PL_PATH:
        return VisuPreferencesColor::Path;
    case PipelineType::PL_PATH1:
    case PipelineType::PL_PATH_LEFT:
        return VisuPreferencesColor::Path1;
    case PipelineType::PL_PATH2:
    case PipelineType::PL_PATH_RIGHT:
        return VisuPreferencesColor::Path2;
    case PipelineType::PL_O1:
        return VisuPreferencesColor::Oblique1;
    case PipelineType::PL_O2:
        return VisuPreferencesColor::Oblique2;
    case PipelineType::PL_O3:
        return VisuPreferencesColor::Oblique3;
    case PipelineType::PL_SEG1:
    case PipelineType::PL_SEG_LEFT:
        return VisuPreferencesColor::Segment1;
    case PipelineType::PL_SEG2:
    case PipelineType::PL_SEG_RIGHT:
        return VisuPreferencesColor::Segment2;
    default:
        return VisuPreferencesColor::ItemCount;
    }
}

VisuPreferencesColor::Item ObjectItem(int objectType) {
    // Only the low byte picks the item, so higher bits make no difference: 0x0105 is looked up as
    // 0x05.
    switch (objectType & 0xFF) {
    case ObjectType::e_Measure2D:
        return VisuPreferencesColor::Measure2DObject;
    case ObjectType::e_RootCanal:
        return VisuPreferencesColor::RootCanalObject;
    case ObjectType::e_Guide:
        return VisuPreferencesColor::GuideObject;
    case ObjectType::e_Note:
        return VisuPreferencesColor::NoteObject;
    default:
        return VisuPreferencesColor::ItemCount;
    }
}

VisuPreferencesColor::Item CutToolItem(int cutToolType) {
    switch (cutToolType) {
    // e_None has a colour of its own, unlike a value without a case, which ends at ItemCount.
    case CutToolType::e_None:
        return VisuPreferencesColor::NoneCutTool;
    case CutToolType::e_Resample:
        return VisuPreferencesColor::ResampleCutTool;
    case CutToolType::e_Arch:
        return VisuPreferencesColor::ArchCutTool;
    case CutToolType::e_TemporalBone:
        return VisuPreferencesColor::TemporalBoneCutTool;
    case CutToolType::e_Segment:
        return VisuPreferencesColor::SegmentCutTool;
    case CutToolType::e_Tmj:
        return VisuPreferencesColor::TmjCutTool;
    case CutToolType::e_Ear:
        return VisuPreferencesColor::EarCutTool;
    default:
        return VisuPreferencesColor::ItemCount;
    }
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
    // A reference has to be returned whatever item comes in, so one out of range gets the signal
    // of item 0.
    return m_Signals[IsItem(item) ? size_t(item) : 0];
}

VisuPreferencesColor::VisuPreferencesColor() : m_Body(std::make_shared<Body>()) {}

// Copies the pointer, not the colours: both objects then work on the same Body.
VisuPreferencesColor::VisuPreferencesColor(const VisuPreferencesColor& other) = default;

VisuPreferencesColor& VisuPreferencesColor::operator=(const VisuPreferencesColor& other) = default;

VisuPreferencesColor::~VisuPreferencesColor() = default;

Color VisuPreferencesColor::GetColor(Item item) const {
    return IsItem(item) ? m_Body->colors[size_t(item)] : Color();
}

void VisuPreferencesColor::SetColor(Item item, const Color& color) {
    // Setting the colour an item already has emits nothing, so a handler that sets the same colour
    // again does not start another round.
    if (!IsItem(item) || m_Body->colors[size_t(item)] == color)
        return;
    // Colours never change once made, so handles given out before keep the colour they had.
    m_Body->colors[size_t(item)] = color;
    // Emitted after the store, so a handler that calls GetColor already reads the new colour.
    m_Body->signals.ColorChanged(item).Emit(&m_Body->signals, m_Body->colors[size_t(item)]);
}

Color VisuPreferencesColor::GetColorByPipelineType(int pipelineType) const {
    return GetColor(PipelineItem(pipelineType));
}

void VisuPreferencesColor::SetColorByPipelineType(int pipelineType, const Color& color) {
    SetColor(PipelineItem(pipelineType), color);
}

Color VisuPreferencesColor::GetColorByObjectType(int objectType) const {
    return GetColor(ObjectItem(objectType));
}

void VisuPreferencesColor::SetColorByObjectType(int objectType, const Color& color) {
    SetColor(ObjectItem(objectType), color);
}

Color VisuPreferencesColor::GetColorByCutToolType(int cutToolType) const {
    return GetColor(CutToolItem(cutToolType));
}

void VisuPreferencesColor::SetColorByCutToolType(int cutToolType, const Color& color) {
    SetColor(CutToolItem(cutToolType), color);
}

VisuPreferencesColor::ClassSignals* VisuPreferencesColor::GetClassSignals() const {
    // The signals live in the shared Body, so the pointer is valid only while some object still
    // holds that Body.
    return &m_Body->signals;
}
