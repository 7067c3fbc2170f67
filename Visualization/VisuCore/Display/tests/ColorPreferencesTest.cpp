/*
 * Checks the colour preferences through their public calls: default colours by row, which settings
 * emit a signal, and what copied handles share. The expected colours are literals, so a changed
 * default in the table has to be changed here too. ColorRecorder receives a signal and keeps what
 * arrives, so that a test can count emissions as well as compare values.
 */
#include "VisuCore/Display/VisuPreferencesColor.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Visualization::Entities::Color;

// Entry i of both lists comes from the same emission. The sender is asked for inside the slot,
// while the signal is being delivered.
class ColorRecorder : public VisuObject {
public:
    void OnColor(const Color& color) {
        colors.push_back(color);
        senders.push_back(GetSender());
    }
    std::vector<Color> colors;
    std::vector<VisuObject*> senders;
};

TEST(VisuPreferencesColor, RowsOfTheThreeTablesReachTheirDefaults) {
    const VisuPreferencesColor preferences;
    // Left and right rows must give the colours of the numbered ones: PL_PATH_RIGHT reads Path2's
    // {0, 0.5, 0} and PL_SEG_LEFT reads Segment1's {1, 0.65, 0.3}. The last four rows, -1 among
    // them, have no item and give black.
    const struct {
        int row;
        Color color;
    } pipelines[] = {{PipelineType::PL_X, {0, 0.5, 1}},
                     {PipelineType::PL_Y, {1, 0, 0}},
                     {PipelineType::PL_Z, {1, 1, 0}},
                     {PipelineType::PL_PANO, {1, 0.3, 0.3}},
                     {PipelineType::PL_PATH, {0.3, 0.3, 1}},
                     {PipelineType::PL_PATH1, {0.45, 0.85, 0.43}},
                     {PipelineType::PL_PATH_RIGHT, {0, 0.5, 0}},
                     {PipelineType::PL_O2, {0, 1, 0}},
                     {PipelineType::PL_SEG_LEFT, {1, 0.65, 0.3}},
                     {PipelineType::PL_SEG2, {1, 0.25, 0}},
                     {PipelineType::PL_NONE, {0, 0, 0}},
                     {PipelineType::PL_3D, {0, 0, 0}},
                     {PipelineType::PL_REVIEW, {0, 0, 0}},
                     {-1, {0, 0, 0}}};
    for (const auto& row : pipelines)
        EXPECT_EQ(preferences.GetColorByPipelineType(row.row), row.color) << row.row;

    // e_Note + 256 is 284, whose low 8 bits are 28 again, so it must give the note colour.
    // e_Implant has no item and gives black.
    const struct {
        int row;
        Color color;
    } objects[] = {{ObjectType::e_Measure2D, {0, 1, 0}},  {ObjectType::e_RootCanal, {1, 0.5, 0}},
                   {ObjectType::e_Guide, {0.5, 0, 0.5}},  {ObjectType::e_Note, {1, 1, 0}},
                   {ObjectType::e_Note + 256, {1, 1, 0}}, {ObjectType::e_Implant, {0, 0, 0}}};
    for (const auto& row : objects)
        EXPECT_EQ(preferences.GetColorByObjectType(row.row), row.color) << row.row;

    // Rows 0 to 6 have colours; 7 is the first one past them and gives black.
    const struct {
        int row;
        Color color;
    } tools[] = {{CutToolType::e_None, {1, 0, 0}},    {CutToolType::e_Resample, {0, 1, 0}},
                 {CutToolType::e_Arch, {0, 1, 0}},    {CutToolType::e_TemporalBone, {1, 0.62, 0.25}},
                 {CutToolType::e_Segment, {1, 1, 0}}, {CutToolType::e_Tmj, {0, 1, 0}},
                 {CutToolType::e_Ear, {1, 0, 0}},     {7, {0, 0, 0}}};
    for (const auto& row : tools)
        EXPECT_EQ(preferences.GetColorByCutToolType(row.row), row.color) << row.row;

    // Clip contours: green keeps, red removes.
    EXPECT_EQ(preferences.GetClipInsideColor(), Color(0, 1, 0));
    EXPECT_EQ(preferences.GetClipOutsideColor(), Color(1, 0, 0));
}

TEST(VisuPreferencesColor, EachColourAnnouncesOnlyItsOwnRealChanges) {
    VisuPreferencesColor preferences;
    ColorRecorder segment;
    ColorRecorder other;
    preferences.GetClassSignals()
        ->ColorChanged(VisuPreferencesColor::Segment1)
        .Connect(&segment, &ColorRecorder::OnColor);
    preferences.GetClassSignals()
        ->ColorChanged(VisuPreferencesColor::Segment2)
        .Connect(&other, &ColorRecorder::OnColor);

    // This equals Segment1's default, so nothing may be emitted.
    preferences.SetColorByPipelineType(PipelineType::PL_SEG1, Color(1, 0.65, 0.3));
    EXPECT_TRUE(segment.colors.empty());
    // PL_SEG_LEFT and PL_SEG1 share one item: setting the left row emits Segment1's signal, and
    // the new colour is then read back through the numbered row.
    preferences.SetColorByPipelineType(PipelineType::PL_SEG_LEFT, Color(0.2, 0.2, 0.2));
    // ASSERT ends the test on a wrong count, since the next lines index element 0.
    ASSERT_EQ(segment.colors.size(), 1u);
    EXPECT_EQ(segment.colors[0], Color(0.2, 0.2, 0.2));
    EXPECT_EQ(segment.senders[0], preferences.GetClassSignals());
    EXPECT_EQ(preferences.GetColorByPipelineType(PipelineType::PL_SEG1), Color(0.2, 0.2, 0.2));
    EXPECT_TRUE(other.colors.empty());

    // None of these three rows has an item, so the calls must neither store a colour nor emit; the
    // recorder's count stays at 1 from the change above.
    preferences.SetColorByPipelineType(PipelineType::PL_REVIEW, Color(0.7, 0.7, 0.7));
    preferences.SetColorByObjectType(ObjectType::e_Implant, Color(0.7, 0.7, 0.7));
    preferences.SetColorByCutToolType(9, Color(0.7, 0.7, 0.7));
    EXPECT_EQ(preferences.GetColorByPipelineType(PipelineType::PL_REVIEW), Color(0, 0, 0));
    EXPECT_EQ(segment.colors.size(), 1u);
}

TEST(VisuPreferencesColor, CopiesSeeEachOtherAndTheColoursGoWithTheLastHandle) {
    auto first = std::make_unique<VisuPreferencesColor>();
    VisuPreferencesColor second = *first;
    ColorRecorder recorder;
    // Connecting through one handle and setting through the other shows that copies share the
    // signals as well as the colours.
    second.GetClassSignals()
        ->ColorChanged(VisuPreferencesColor::Background3D)
        .Connect(&recorder, &ColorRecorder::OnColor);
    first->SetColor(VisuPreferencesColor::Background3D, Color(0.1, 0.1, 0.2));
    EXPECT_EQ(second.GetColor(VisuPreferencesColor::Background3D), Color(0.1, 0.1, 0.2));
    EXPECT_EQ(recorder.colors.size(), 1u);
    // The body must outlive the handle that created it, because second still holds it.
    first.reset();
    second.SetColorByCutToolType(CutToolType::e_Segment, Color(0, 0, 1));
    EXPECT_EQ(second.GetColor(VisuPreferencesColor::SegmentCutTool), Color(0, 0, 1));

    VisuPreferencesColor third;
    third = second;
    VisuPreferencesColor& same = third;
    // A self-assignment through a reference; third must still hold second's body afterwards.
    third = same;
    EXPECT_EQ(third.GetClassSignals(), second.GetClassSignals());
    // Nothing in this test has set PlaneX yet, so this is the default. SetColor puts another Color
    // into the table slot and leaves the values behind this handle alone.
    const Color before = third.GetColor(VisuPreferencesColor::PlaneX);
    third.SetColor(VisuPreferencesColor::PlaneX, Color(0.9, 0.9, 0.9));
    // A colour handed out earlier keeps its value.
    EXPECT_EQ(before, Color(0, 0.5, 1));
}

} // namespace
