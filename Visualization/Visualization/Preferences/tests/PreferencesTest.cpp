/*
 * Checks the preferences object and the free functions that read it, using receivers that record
 * what the signals emit. All tests in the process share the one CVisuPreferences instance, so a
 * value left changed by one test would reach the next. TearDown puts back the settings changed
 * most often; a test that changes anything else, such as a colour or the largest column count, has
 * to restore it itself.
 */
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/FilterType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Enums/SynchronizationMode.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Preferences/GlobalColorFunctions.h"
#include "Visualization/Preferences/PreferencesFunctions.h"
#include "Visualization/Processing/ImageFilter.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Visualization::Entities::Color;

// Stores the value and the sender of each emission at the same index of two vectors, so a test can
// check how often a signal fired, with what, and from which object.
template <class T> class Recorder : public VisuObject {
public:
    void On(T value) {
        values.push_back(value);
        senders.push_back(GetSender());
    }
    std::vector<T> values;
    std::vector<VisuObject*> senders;
};

// Turns the three arguments of an emission into one text such as "0/0/off", so a whole sequence of
// changes can be compared in one expectation.
class MaskRecorder : public VisuObject {
public:
    void On(int bit, int mask, bool on) {
        changes.push_back(std::to_string(bit) + "/" + std::to_string(mask) + "/" + (on ? "on" : "off"));
    }
    std::vector<std::string> changes;
};

// Every test starts from the defaults and gives back what it changed.
class Preferences : public ::testing::Test {
protected:
    void TearDown() override {
        CVisuPreferences& p = CVisuPreferences::Instance();
        // Negative components make the spacing not valid again, which the pixel tests expect at
        // their start.
        p.SetVoxelSpacing(-1, -1, -1);
        p.SetLengthUnit(CVisuPreferences::UnitMillimetre);
        p.SetReviewColumnCount(5);
        p.SetLeftToRight(true);
        p.SetAutoClippingThreshold(30);
        p.SetLateralityParameter(2.0);
        p.SetDecorationBit(0, 0, true);
        // Clears the bits 0 to 6, the whole range that SetInverted accepts.
        for (int bit = 0; bit < 7; ++bit)
            p.GetSlidingDirections().SetInverted(bit, false);
        // Removes the hook but does not empty g_Traced.
        Visualization::SetTraceHook(nullptr);
    }
    CVisuPreferences& preferences = CVisuPreferences::Instance();
};

TEST_F(Preferences, WithoutAVoxelSpacingLengthsAreInPixelsAndCutToolsHaveNoExtents) {
    EXPECT_FALSE(preferences.IsVoxelSpacingValid());
    const Vector3d spacing = preferences.GetVoxelSpacing();
    EXPECT_EQ(std::vector<double>({spacing.x, spacing.y, spacing.z}), std::vector<double>({1, 1, 1}));
    // The stored spacing shows the raw -1 that GetVoxelSpacing hides behind its 1.
    EXPECT_EQ(preferences.GetStoredVoxelSpacing().x, -1);
    EXPECT_EQ(Visualization::GetLengthUnitLabel(), "pxl");
    EXPECT_EQ(Visualization::GetLengthUnitFactor(CVisuPreferences::UnitMils), 1.0);
    EXPECT_EQ(Visualization::GetLengthDecimals(), 0);
    // The same three variables go through every call of the loop, so a single write by any
    // function would show in the comparison after it.
    double a = -7, b = -7, c = -7;
    for (int type = CutToolType::e_None; type <= CutToolType::e_Ear; ++type) {
        EXPECT_FALSE(Visualization::GetCutToolDefaultExtents(type, a, b, c));
        EXPECT_FALSE(Visualization::GetCutToolMinimumExtents(type, a, b, c));
        EXPECT_FALSE(Visualization::GetCutToolDefaultThickness(type, a));
    }
    EXPECT_EQ(std::vector<double>({a, b, c}), std::vector<double>({-7, -7, -7}));
    // A spacing with a component not above 0 is no spacing.
    preferences.SetVoxelSpacing(0.2, 0.0, 0.25);
    EXPECT_FALSE(preferences.IsVoxelSpacingValid());
    // One component of 0 invalidates the whole spacing, so y reads as 1 from the triple (1, 1, 1),
    // although x and z were above 0.
    EXPECT_EQ(preferences.GetVoxelSpacing().y, 1.0);
}

TEST_F(Preferences, CutToolExtentsAreMillimetresInVoxelsOfTheSpacing) {
    // x and z differ so that a division by the wrong component shows: 30 mm are 150 voxels along x
    // but 120 along z.
    preferences.SetVoxelSpacing(0.2, 0.2, 0.25);
    // Empty defaults mean that the row is refused, and -1 in minimum marks an output the function
    // must leave as it was.
    struct Case {
        int type;
        std::vector<double> defaults;
        bool hasMinimum;
        std::vector<double> minimum;
        double thickness;
    };
    // For e_Tmj the defaults are 20 / 0.25 = 80, 40 / 0.25 = 160 and 30 / 0.2 = 150, and the
    // minimum is 30 / 0.25 = 120, 10 / 0.2 = 50 and 50 / 0.2 = 250. The e_Resample row has no
    // extents but still gets a thickness of 30 / 0.25 = 120.
    const Case cases[] = {
        {CutToolType::e_Arch, {180, 180, 150}, true, {120, -1, -1}, 120},
        {CutToolType::e_TemporalBone, {80, 80, 180}, true, {120, -1, -1}, 120},
        {CutToolType::e_Tmj, {80, 160, 150}, true, {120, 50, 250}, 120},
        {CutToolType::e_Ear, {80, 80, 225}, true, {120, 150, 300}, 120},
        {CutToolType::e_Resample, {}, false, {120, -1, -1}, 120},
    };
    for (const Case& c : cases) {
        // Names the row in the message of a failure inside the loop.
        SCOPED_TRACE(CutToolType::ToString(c.type));
        double d[3] = {-1, -1, -1};
        ASSERT_EQ(Visualization::GetCutToolDefaultExtents(c.type, d[0], d[1], d[2]), !c.defaults.empty());
        if (!c.defaults.empty()) {
            // Vectors compare their doubles exactly, so another spacing may need a comparison with
            // a tolerance.
            EXPECT_EQ(std::vector<double>(d, d + 3), c.defaults);
        }
        double m[3] = {-1, -1, -1};
        EXPECT_EQ(Visualization::GetCutToolMinimumExtents(c.type, m[0], m[1], m[2]), c.hasMinimum);
        EXPECT_EQ(std::vector<double>(m, m + 3), c.minimum);
        double thickness = 0;
        ASSERT_TRUE(Visualization::GetCutToolDefaultThickness(c.type, thickness));
        EXPECT_DOUBLE_EQ(thickness, c.thickness);
    }
    // The arch tool's thickness follows the automatic clipping threshold, the others stay at 30 mm.
    preferences.SetAutoClippingThreshold(20);
    double arch = 0, ear = 0;
    ASSERT_TRUE(Visualization::GetCutToolDefaultThickness(CutToolType::e_Arch, arch));
    ASSERT_TRUE(Visualization::GetCutToolDefaultThickness(CutToolType::e_Ear, ear));
    // 20 mm / 0.25 = 80 voxels, against 30 / 0.25 = 120 for the ear.
    EXPECT_DOUBLE_EQ(arch, 80);
    EXPECT_DOUBLE_EQ(ear, 120);
}

TEST_F(Preferences, TheSpacingSignalFiresOnlyOnAChange) {
    Recorder<Vector3d> recorder;
    preferences.VoxelSpacingChanged.Connect(&recorder, &Recorder<Vector3d>::On);
    preferences.SetVoxelSpacing(0.2, 0.2, 0.25);
    preferences.SetVoxelSpacing(0.2, 0.2, 0.25);
    // Only y differs from the call before, which is enough for a second emission.
    preferences.SetVoxelSpacing(0.2, 0.3, 0.25);
    // An ASSERT, because the next lines index into the vectors and must not run when they are
    // shorter.
    ASSERT_EQ(recorder.values.size(), 2u);
    EXPECT_DOUBLE_EQ(recorder.values[1].y, 0.3);
    EXPECT_EQ(recorder.senders[0], &preferences);
}

TEST_F(Preferences, SettersSignalChangesOnlyExceptTheLengthUnit) {
    Recorder<bool> leftToRight;
    Recorder<int> columns;
    Recorder<int> units;
    Recorder<double> laterality;
    preferences.LeftToRightChanged.Connect(&leftToRight, &Recorder<bool>::On);
    preferences.ReviewColumnCountChanged.Connect(&columns, &Recorder<int>::On);
    preferences.LengthUnitChanged.Connect(&units, &Recorder<int>::On);
    preferences.LateralityParameterChanged.Connect(&laterality, &Recorder<double>::On);

    // True is already the value at this point, so this call is silent and only the false below is
    // recorded.
    preferences.SetLeftToRight(true);
    preferences.SetLeftToRight(false);
    EXPECT_EQ(leftToRight.values, std::vector<bool>{false});

    // Both values are raised to 1 before the comparison with the stored count: the first call
    // moves it from 5 to 1 and emits, the second finds 1 already there and stays silent.
    preferences.SetReviewColumnCount(0);
    preferences.SetReviewColumnCount(-3);
    EXPECT_EQ(preferences.GetReviewColumnCount(), 1);
    EXPECT_EQ(columns.values, std::vector<int>{1});
    preferences.SetReviewMaxColumnCount(0);
    EXPECT_EQ(preferences.GetReviewMaxColumnCount(), 1);
    // TearDown does not restore this count, and the test of the defaults expects 8.
    preferences.SetReviewMaxColumnCount(8);

    // Millimetres are already set, yet both calls emit.
    preferences.SetLengthUnit(CVisuPreferences::UnitMillimetre);
    preferences.SetLengthUnit(CVisuPreferences::UnitMillimetre);
    EXPECT_EQ(units.values.size(), 2u);

    // A move of 0.00005 is below the step of 0.0001, so the value is neither emitted nor stored.
    // The next call is measured from 2.0 and moves it by 0.0002.
    preferences.SetLateralityParameter(2.00005);
    EXPECT_TRUE(laterality.values.empty());
    EXPECT_EQ(preferences.GetLateralityParameter(), 2.0);
    preferences.SetLateralityParameter(2.0002);
    EXPECT_EQ(laterality.values, std::vector<double>{2.0002});
}

TEST_F(Preferences, DecorationBitsAndSlidingDirectionsSignalTheirChanges) {
    EXPECT_EQ(preferences.GetDecorationMask(0), 29u);
    EXPECT_EQ(preferences.GetDecorationMask(1), 27u);
    // 27 is 16 + 8 + 2 + 1, so bit 4 is set.
    EXPECT_TRUE(preferences.IsDecorationBitSet(4, 1));
    MaskRecorder masks;
    preferences.DecorationMaskChanged.Connect(&masks, &MaskRecorder::On);
    // Of these four calls only the second changes something: bit 0 is already on in the first,
    // mask 2 does not exist, and bit 32 is past the word. The mask goes from 29 to 28.
    preferences.SetDecorationBit(0, 0, true);
    preferences.SetDecorationBit(0, 0, false);
    preferences.SetDecorationBit(0, 2, false);
    preferences.SetDecorationBit(32, 0, true);
    EXPECT_EQ(masks.changes, std::vector<std::string>{"0/0/off"});
    EXPECT_EQ(preferences.GetDecorationMask(0), 28u);

    VisuPreferencesSlidingDirections& directions = preferences.GetSlidingDirections();
    // Changed carries no value, so neither recorder above fits its signature.
    class Counter : public VisuObject {
    public:
        void On() { ++count; }
        int count = 0;
    } changed;
    directions.Changed.Connect(&changed, &Counter::On);
    directions.SetInverted(3, true);
    directions.SetInverted(3, true);
    // 7 and -1 are the nearest bits on either side of the valid range; both must leave the word at
    // 8, which is bit 3 alone.
    directions.SetInverted(7, true);
    directions.SetInverted(-1, true);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(directions.GetFlags(), 8u);
    EXPECT_TRUE(directions.IsInverted(3));
    EXPECT_FALSE(directions.IsInverted(7));
}

TEST_F(Preferences, LengthUnitsNeedAValidSpacing) {
    // Any spacing with three positive components would do, since the unit functions test its
    // validity and do not use its size.
    preferences.SetVoxelSpacing(0.1, 0.1, 0.1);
    struct Case {
        int unit;
        const char* label;
        double factor;
        int decimals;
    };
    // Unit 7 is no LengthUnit value; the setter stores it as it is, and each function falls to its
    // default case.
    const Case cases[] = {{CVisuPreferences::UnitMillimetre, "mm", 1.0, 1},
                          {CVisuPreferences::UnitMils, "mi", 39.4, 0},
                          {CVisuPreferences::UnitInch, "in", 0.0394, 2},
                          {7, "pxl", 1.0, 0}};
    for (const Case& c : cases) {
        preferences.SetLengthUnit(c.unit);
        EXPECT_EQ(Visualization::GetLengthUnitLabel(), c.label);
        // Exact comparison works here because the factors are returned as literals, without
        // arithmetic.
        EXPECT_EQ(Visualization::GetLengthUnitFactor(), c.factor);
        EXPECT_EQ(Visualization::GetLengthDecimals(), c.decimals);
    }
}

TEST_F(Preferences, ValueDecimalsAndOrientationFontSizes) {
    struct Case {
        int unit;
        double value;
        int decimals;
    };
    // The values lie at and on both sides of the limits 0 and 0.1. No spacing is set, because
    // GetValueDecimals looks at the unit alone; unit 5 stands for any unknown one.
    const Case cases[] = {
        {CVisuPreferences::UnitMillimetre, 0.0, 0},  {CVisuPreferences::UnitMils, -1.0, 0},
        {CVisuPreferences::UnitInch, 0.0, 0},        {CVisuPreferences::UnitMillimetre, 0.1, 1},
        {CVisuPreferences::UnitMillimetre, 0.05, 2}, {CVisuPreferences::UnitMils, 12.0, 0},
        {CVisuPreferences::UnitMils, 0.05, 1},       {CVisuPreferences::UnitInch, 0.5, 2},
        {CVisuPreferences::UnitInch, 0.05, 3},       {5, 3.0, 0},
    };
    for (const Case& c : cases) {
        preferences.SetLengthUnit(c.unit);
        EXPECT_EQ(Visualization::GetValueDecimals(c.value), c.decimals) << c.unit << " " << c.value;
    }
    // Each limit appears with the last size below it and the first size at it.
    const std::vector<std::pair<int, int>> sizes = {{0, 6},    {124, 6},  {125, 8},  {149, 8},
                                                    {150, 10}, {174, 10}, {175, 12}, {199, 12},
                                                    {200, 14}, {249, 14}, {250, 16}, {4000, 16}};
    for (const auto& size : sizes)
        EXPECT_EQ(Visualization::GetOrientationFontSize(size.first), size.second) << size.first;
    EXPECT_EQ(Visualization::GetDegreeSymbol(true), "\xC2\xB0");
    EXPECT_EQ(Visualization::GetDegreeSymbol(false), "\xB0");
}

// Reads without setting anything first, so it also fails when an earlier test in the same process
// left one of these values changed.
TEST_F(Preferences, TheViewsStartWithTheDocumentedDefaults) {
    EXPECT_EQ(preferences.GetReviewMaxColumnCount(), 8);
    EXPECT_EQ(preferences.GetReviewColumnCount(), 5);
    EXPECT_EQ(preferences.GetDefaultSegmentSyncMode(), SynchronizationMode::SM_NO);
    EXPECT_EQ(preferences.GetDepthResample(), 0.9381443298969072);
    EXPECT_EQ(preferences.GetListImageResample(), 3.0);
    EXPECT_EQ(preferences.GetRenderingQuality(), 1u);
    EXPECT_EQ(preferences.GetMeshDecimationThreshold(), 50000);
    EXPECT_EQ(preferences.GetViewListFactor(1), 2.0);
    EXPECT_EQ(preferences.GetCurrentFilterType(), FilterType::FILTER_ANTIGAUSSIAN);
    EXPECT_EQ(preferences.GetCurrentFilterParameters(),
              ImageFilter::GetDefaultParameters(FilterType::FILTER_ANTIGAUSSIAN));
    // Guards the comparison above, which would also hold if both texts were empty.
    EXPECT_NE(preferences.GetCurrentFilterParameters().find("<Params"), std::string::npos);
    EXPECT_EQ(preferences.GetCurrentFilterBlend(), 0.0f);
}

TEST_F(Preferences, TheVolumeWrapperPublishesItsSpacing) {
    Visualization::SetVolumeChargingOff(true);
    {
        CVisuVolume volume;
        ASSERT_TRUE(volume.SetSpacing(0.3, 0.3, 0.4));
        EXPECT_TRUE(preferences.IsVoxelSpacingValid());
        EXPECT_DOUBLE_EQ(preferences.GetVoxelSpacing().z, 0.4);
        // A refused spacing must not reach the preferences, which keep the 0.3 of the call before.
        EXPECT_FALSE(volume.SetSpacing(0.3, 0.0, 0.4));
        EXPECT_DOUBLE_EQ(preferences.GetVoxelSpacing().y, 0.3);
    }
    Visualization::SetVolumeChargingOff(false);
}

TEST_F(Preferences, GlobalColourFunctionsActOnThePreferencesColours) {
    VisuPreferencesColor& colors = preferences.GetColors();
    Recorder<Color> itemColour;
    colors.GetClassSignals()
        ->ColorChanged(VisuPreferencesColor::NoneCutTool)
        .Connect(&itemColour, &Recorder<Color>::On);
    // TearDown does not cover colours, so this test saves each one, or knows its start value, and
    // puts it back.
    const Color previous = Visualization::GetDefaultItemColor();
    Visualization::SetDefaultItemColor(Color(0.5, 0.5, 0.5));
    // Counted before the restoring call below, which changes the colour once more.
    EXPECT_EQ(itemColour.values.size(), 1u);
    EXPECT_EQ(colors.GetColorByCutToolType(CutToolType::e_None), Color(0.5, 0.5, 0.5));
    Visualization::SetDefaultItemColor(previous);

    const Color note = Visualization::GetObjectTypeColor(ObjectType::e_Note);
    Visualization::SetObjectTypeColor(ObjectType::e_Note, Color(0, 0, 1));
    EXPECT_EQ(colors.GetColorByObjectType(ObjectType::e_Note), Color(0, 0, 1));
    Visualization::SetObjectTypeColor(ObjectType::e_Note, note);
    // e_Implant is not among the four shared object types, so the blue is dropped and the getter
    // answers the default Color.
    Visualization::SetObjectTypeColor(ObjectType::e_Implant, Color(0, 0, 1));
    EXPECT_EQ(Visualization::GetObjectTypeColor(ObjectType::e_Implant), Color());

    EXPECT_EQ(Visualization::GetCutToolColor(CutToolType::e_TemporalBone), Color(1, 0.62, 0.25));
    EXPECT_EQ(Visualization::GetCutToolColor(CutToolType::e_Tmj), Color());
    Visualization::SetCutToolColor(CutToolType::e_Tmj, Color(1, 1, 1));
    // The preferences do hold a colour for e_Tmj: the getter above hid it, and the white passed to
    // the setter did not replace it.
    EXPECT_EQ(colors.GetColorByCutToolType(CutToolType::e_Tmj), Color(0, 1, 0));

    Visualization::SetBackground3DColor(Color(0.1, 0.2, 0.3));
    EXPECT_EQ(colors.GetColor(VisuPreferencesColor::Background3D), Color(0.1, 0.2, 0.3));
    Visualization::SetBackground3DColor(Color());
    Visualization::SetColorByPipelineType(PipelineType::PL_SEG_LEFT, Color(0.2, 0.2, 0.2));
    // PL_SEG_LEFT and PL_SEG1 share one colour, so writing through the first shows in the second,
    // and restoring through PL_SEG1 resets both.
    EXPECT_EQ(colors.GetColorByPipelineType(PipelineType::PL_SEG1), Color(0.2, 0.2, 0.2));
    Visualization::SetColorByPipelineType(PipelineType::PL_SEG1, Color(1, 0.65, 0.3));
}

// Global because a TraceHook is a plain function pointer and cannot carry an object to write to.
// Nothing empties it, so another test that traces would have to clear it first.
std::vector<std::string> g_Traced;
void Trace(const std::string& record) {
    g_Traced.push_back(record);
}

TEST_F(Preferences, TheTraceHookGetsOnlyRecordsWithText) {
    // No hook is installed yet, so this record is dropped rather than kept for the hook set next.
    Visualization::TraceRecord("before any hook");
    Visualization::SetTraceHook(&Trace);
    Visualization::TraceRecord("");
    Visualization::TraceRecord("layout created");
    EXPECT_EQ(g_Traced, std::vector<std::string>{"layout created"});
}

} // namespace
