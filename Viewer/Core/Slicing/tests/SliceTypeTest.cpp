#include "Core/Slicing/SliceType.h"

#include <gtest/gtest.h>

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
        {1e12, 4294967295.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.0},
    };
    for (const auto& c : cases) {
        SliceType type;
        type.SetMode(2);
        type.SetValue(c.value);
        EXPECT_EQ(type.GetValue(), c.stored) << c.value;
        EXPECT_EQ(type.m_Spacing, 0.0) << c.value;
    }
}

TEST(SliceTypeValue, ParallelSlicingKeepsTheSpacingAsItIs) {
    SliceType type;
    type.SetValue(2.49);
    EXPECT_EQ(type.GetValue(), 2.49);
    EXPECT_EQ(type.m_AngleStep, 10u);
    type.SetValue(-0.5);
    EXPECT_EQ(type.GetValue(), -0.5);
}

TEST(SliceTypeMode, EachModeGetsBackTheCountItHadWhenLastLeft) {
    SliceType type;
    ASSERT_EQ(type.m_SliceCount, 25);
    ASSERT_EQ(type.m_OtherModeCount, 0);
    type.SetMode(1);
    EXPECT_EQ(type.GetMode(), 1);
    EXPECT_EQ(type.m_SliceCount, 25);
    EXPECT_EQ(type.m_OtherModeCount, 25);
    type.m_SliceCount = 40;
    type.SetMode(0);
    EXPECT_EQ(type.m_SliceCount, 25);
    EXPECT_EQ(type.m_OtherModeCount, 40);
    type.SetMode(0);
    EXPECT_EQ(type.m_SliceCount, 25);
    EXPECT_EQ(type.m_OtherModeCount, 40);
    type.SetMode(2);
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
        EXPECT_EQ(SliceType::IsEqualEntry(c.a, c.b), c.equal) << c.a.thickness << " " << c.a.mode;
        EXPECT_EQ(SliceType::IsEqualEntry(c.b, c.a), c.equal) << c.a.thickness << " " << c.a.mode;
    }
}

TEST(SliceTypeTemplate, TheFileNameIsACopy) {
    SliceType type;
    type.m_PrintTemplate = wxFileName(wxS("/templates/axial.rpt"));
    wxFileName copy = type.GetFileName();
    copy.SetExt(wxS("xml"));
    EXPECT_EQ(type.GetFileName().GetFullName(), wxS("axial.rpt"));
}

} // namespace
