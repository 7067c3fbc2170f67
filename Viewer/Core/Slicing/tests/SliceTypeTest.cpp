/*
 * Checks the slice type record by itself, with records built in the tests and no file or settings
 * store involved. Covered are how a value is stored by mode, how slice counts survive a change of
 * mode, what counts as equal, the key text and the active flag. Where a test runs through a table,
 * each message names the failing case. The key text test changes the numeric locale of the process
 * and sets it again at its end.
 */
#include "Core/Slicing/SliceType.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

using VeloCore::SlicingTool::SliceType;

namespace {

TEST(SliceTypeValue, AWholeModeRoundsToTheNearestStepHalvesUp) {
    const struct {
        double value;
        double stored;
    } cases[] = {
        {2.5, 3.0},
        {2.49, 2.0},
        {0.0, 0.0},
        {10.0, 10.0},
        {-0.4, 0.0},
        // Below zero or beyond the step's range there is no unsigned step: the ends of the range.
        {-7.0, 0.0},
        {1e12, 2147483647.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.0},
    };
    for (const auto& c : cases) {
        SliceType type;
        // The mode has to be set before the value, because SetValue chooses by it between angle
        // step and spacing.
        type.SetMode(2);
        type.SetValue(c.value);
        EXPECT_EQ(type.GetValue(), c.stored) << c.value;
        // The step must not leak into the spacing, which keeps its initial zero.
        EXPECT_EQ(type.m_Spacing, 0.0) << c.value;
    }
}

TEST(SliceTypeValue, ParallelSlicingKeepsTheSpacingAsItIs) {
    SliceType type;
    type.SetValue(2.49);
    EXPECT_EQ(type.GetValue(), 2.49);
    // The angle step keeps its initial 10, and the negative spacing below is stored without the
    // clamping that whole steps get.
    EXPECT_EQ(type.m_AngleStep, 10);
    type.SetValue(-0.5);
    EXPECT_EQ(type.GetValue(), -0.5);
}

TEST(SliceTypeMode, EachModeGetsBackTheCountItHadWhenLastLeft) {
    SliceType type;
    ASSERT_EQ(type.m_SliceCount, 25);
    ASSERT_EQ(type.m_OtherModeCount, 0);
    type.SetMode(1);
    EXPECT_EQ(type.GetMode(), 1);
    // The remembered count was 0, meaning none yet, so the new mode starts with the current 25,
    // which is remembered as well.
    EXPECT_EQ(type.m_SliceCount, 25);
    EXPECT_EQ(type.m_OtherModeCount, 25);
    type.m_SliceCount = 40;
    type.SetMode(0);
    // Going back swaps the two counts: 25 returns and 40 is put aside. Setting the same mode
    // again, as below, must not swap.
    EXPECT_EQ(type.m_SliceCount, 25);
    EXPECT_EQ(type.m_OtherModeCount, 40);
    type.SetMode(0);
    EXPECT_EQ(type.m_SliceCount, 25);
    EXPECT_EQ(type.m_OtherModeCount, 40);
    type.SetMode(2);
    // The 40 was set in mode 1 and shows up in mode 2: there is a single remembered count, shared
    // by the modes other than 0.
    EXPECT_EQ(type.m_SliceCount, 40);
    EXPECT_EQ(type.m_OtherModeCount, 25);
}

TEST(SliceTypeEntries, IntegrationsAgreeWithinAThousandthAndTheSameMode) {
    const struct {
        SliceType::Integration a;
        SliceType::Integration b;
        bool equal;
    } cases[] = {
        {{1.0005, 3}, {1.0, 3}, true},
        {{1.002, 3}, {1.0, 3}, false},
        {{1.0, 3}, {1.0, 4}, false},
        {{0.9995, 0}, {1.0, 0}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SliceType::IsSameIntegration(c.a, c.b), c.equal) << c.a.thickness << " " << c.a.mode;
        // Tested in both orders, as the comparison has to be symmetric.
        EXPECT_EQ(SliceType::IsSameIntegration(c.b, c.a), c.equal) << c.a.thickness << " " << c.a.mode;
    }
}

TEST(SliceTypeComparison, APresetComparesWhatTheUserChoseNotWhatTheVolumeAllows) {
    SliceType a(1, true, false, false, true, 0.3, 100, 0, 0.5, 11, {0.9, 0}, {{0x200002, {1.5, 1}}},
                wxFileName("/templates/Axial.rpt"), 16, 1, false);
    SliceType b = a;
    // What the volume allows, the other mode's values and the message are not compared.
    b.m_AngularAllowed = true;
    b.m_CountLocked = true;
    b.m_CountLockAllowed = false;
    b.m_UnitThickness = 0.2;
    b.m_MaximumCount = 7;
    b.m_AngleStep = 30;
    b.m_OtherModeCount = 3;
    b.m_Message = "adapted";
    // Off by 0.0004, and the thickness by 0.0009: both stay within the thousandth that counts as
    // equal, whereas the 0.502 in the table does not.
    b.m_Spacing = 0.5004;
    b.m_Integration.thickness = 0.9009;
    // Another spelling of the same place, so the template has to be compared as a file and not as
    // text.
    b.m_PrintTemplate = wxFileName("/templates/../templates/Axial.rpt");
    EXPECT_TRUE(a == b);
    const struct {
        const char* change;
        void (*apply)(SliceType&);
    } changes[] = {
        {"selection", [](SliceType& t) { t.m_Selected = false; }},
        {"count", [](SliceType& t) { t.m_SliceCount = 13; }},
        {"spacing", [](SliceType& t) { t.m_Spacing = 0.502; }},
        {"wheel", [](SliceType& t) { t.m_WheelAction = 256; }},
        {"virtualized", [](SliceType& t) { t.m_Virtualized = true; }},
        {"integration mode", [](SliceType& t) { t.m_Integration.mode = 1; }},
        {"localiser view", [](SliceType& t) { t.m_Localisers = {{0x200004, {1.5, 1}}}; }},
        {"localiser thickness", [](SliceType& t) { t.SetLocaliser(0x200002, {1.6, 1}); }},
        {"template", [](SliceType& t) { t.m_PrintTemplate = wxFileName("/templates/Other.rpt"); }},
        {"mode", [](SliceType& t) { t.SetMode(2); }},
    };
    for (const auto& c : changes) {
        // A new copy for each change, so that a failure points to that one value.
        SliceType changed = a;
        c.apply(changed);
        EXPECT_FALSE(a == changed) << c.change;
    }
}

TEST(SliceTypeKeyText, TheKeyTextJoinsTheValuesWithPointsWhateverTheLocale) {
    SliceType type(4, true, false, false, true, 0.25, 200, 0, 0.5, 21, {1.25, 1}, {}, wxFileName(), 16, 1, false);
    type.SetLocaliser(0x200001, {0.75, 0});
    type.SetLocaliser(0, {9.0, 1});
    EXPECT_EQ(type.GetLocalisers().size(), 1u) << "view type 0 takes no localiser";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // The values run together without separators: 0.5, 21, 1.25 and 1 give "0.5211.251". The
    // localiser follows as its view type in decimal, then 0.75 and 0.
    EXPECT_EQ(type.GetKeyText(), wxString::Format("4100.5211.251%d0.750", 0x200001));
    // The locale belongs to the whole process, so later tests would otherwise format numbers with
    // a comma.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(SliceTypeActivity, OnlyARealSliceTypeThatIsNotVirtualizedIsActive) {
    SliceType type;
    // A new record has no real slice type yet.
    EXPECT_FALSE(type.IsActive());
    type.m_SliceType = 1;
    EXPECT_TRUE(type.IsActive());
    type.m_Virtualized = true;
    EXPECT_FALSE(type.IsActive());
}

} // namespace
