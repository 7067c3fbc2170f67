/*
 * Pins down how a level/width window behaves: its state before Init, which input Init refuses, how
 * level and width relate to their relative forms and to the lookup table, and what copies share.
 * Each test builds its own window, and most attach a recorder so that announcements can be counted
 * apart from the values. Many expected numbers rest on the ramp image's span of 0 to 1000, so
 * changing the image changes them.
 */
#include "VisuCore/Display/LUTLevelWidth.h"

#include <vtkImageData.h>
#include <vtkLookupTable.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using Visualization::Core::LUTLevelWidth;

// Keeps every announced window.
class WindowRecorder : public VisuObject {
public:
    // Connects on construction, so whatever the window announced before the recorder existed is
    // not counted.
    explicit WindowRecorder(const LUTLevelWidth& window) {
        window.GetSignals()->LevelWidthChanged.Connect(this, &WindowRecorder::OnChanged);
    }
    // The tuple keeps the order of the arguments; the tests rely on it, for instance when they
    // read the owner as element 0.
    void OnChanged(int owner, double relativeLevel, double relativeWidth, double level, double width) {
        changes.emplace_back(owner, relativeLevel, relativeWidth, level, width);
    }
    std::vector<std::tuple<int, double, double, double, double>> changes;
};

// A 4 x 4 x 1 image of stored values 0 .. 1000.
vtkSmartPointer<vtkImageData> RampImage() {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(4, 4, 1);
    // Allocation uses the dimensions set above, and VTK_SHORT must match the cast to short below.
    image->AllocateScalars(VTK_SHORT, 1);
    auto* samples = static_cast<short*>(image->GetScalarPointer());
    // 4 x 4 x 1 gives the 16 samples. The division is in integers: sample 1 is 1000 / 15 = 66, and
    // sample 15 is exactly 1000.
    for (int i = 0; i < 16; ++i)
        samples[i] = short(i * 1000 / 15);
    return image;
}

TEST(LUTLevelWidth, ANewWindowAnswersItsDefaultsAndStillAnnouncesEverySetting) {
    LUTLevelWidth window;
    WindowRecorder recorder(window);
    EXPECT_DOUBLE_EQ(window.GetLevel(), 127.5);
    EXPECT_DOUBLE_EQ(window.GetWidth(), 256.0);
    EXPECT_DOUBLE_EQ(window.GetRelativeLevel(), 0.5);
    EXPECT_DOUBLE_EQ(window.GetRelativeWidth(), 0.5);
    EXPECT_DOUBLE_EQ(window.GetSlope(), 1.0);
    EXPECT_DOUBLE_EQ(window.GetIntercept(), 0.0);
    EXPECT_DOUBLE_EQ(window.GetMinimum(), 0.0);
    EXPECT_DOUBLE_EQ(window.GetMaximum(), 4095.0);
    EXPECT_DOUBLE_EQ(window.RawToValue(1000), 0.5);
    EXPECT_EQ(window.GetOwnerId(), -1);

    // Before a successful Init a setting does not take: the announcement goes out, but with the
    // defaults 127.5 and 256 instead of 40 and 400.
    window.SetLevelWidth(40, 400);
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.changes[0], std::make_tuple(-1, 0.5, 0.5, 127.5, 256.0));
    EXPECT_DOUBLE_EQ(window.GetLevel(), 127.5);
}

TEST(LUTLevelWidth, ADegenerateSlopeOrAnInvertedRangeIsRefusedSilently) {
    LUTLevelWidth window;
    WindowRecorder recorder(window);
    // The arguments after the image are slope, intercept, level and width. Slopes of 0 and 1e-17
    // and a null image must each give false, with no announcement and the default level kept.
    EXPECT_FALSE(window.Init(RampImage(), 0.0, 0.0, 100, 200));
    EXPECT_FALSE(window.Init(RampImage(), 1e-17, 0.0, 100, 200));
    EXPECT_FALSE(window.Init(nullptr, 1.0, 0.0, 100, 200));
    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_DOUBLE_EQ(window.GetLevel(), 127.5);

    ASSERT_TRUE(window.Init(RampImage(), 1.0, -1024.0, 0, 800));
    EXPECT_FALSE(window.Init(RampImage(), 0.0, 0.0, 100, 200));
    // A failed Init leaves an initialised window as it was.
    EXPECT_DOUBLE_EQ(window.GetIntercept(), -1024.0);
}

TEST(LUTLevelWidth, InitTakesTheRescaledRangeAndShapesTheTableAsTheWindow) {
    LUTLevelWidth window;
    // Set before Init, so that the single announcement Init makes carries owner 0 and not the
    // default -1.
    window.SetOwnerId(0);
    WindowRecorder recorder(window);
    ASSERT_TRUE(window.Init(RampImage(), 2.0, -1000.0, 0.0, 801.0));
    EXPECT_DOUBLE_EQ(window.GetMinimum(), 0.0);
    EXPECT_DOUBLE_EQ(window.GetMaximum(), 1000.0);
    // Slope times stored value plus intercept: 2 * 500 - 1000 = 0.
    EXPECT_DOUBLE_EQ(window.RawToValue(500), 0.0);
    EXPECT_DOUBLE_EQ(window.GetLevel(), 0.0);
    EXPECT_DOUBLE_EQ(window.GetWidth(), 801.0);
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(std::get<0>(recorder.changes[0]), 0);

    // The table spans the window in stored values: (2 (level - intercept) -/+ (width - 1)) / (2 slope).
    double range[2];
    window.GetLookupTable()->GetTableRange(range);
    // With level 0, intercept -1000, width 801 and slope 2 the ends are (2 * 1000 - 800) / 4 = 300
    // and (2 * 1000 + 800) / 4 = 700.
    EXPECT_DOUBLE_EQ(range[0], 300.0);
    EXPECT_DOUBLE_EQ(range[1], 700.0);
    double below[3];
    double above[3];
    // 299 and 701 lie one stored value beyond the ends and must get the end colours, red 0 below
    // and red 1 above.
    window.GetLookupTable()->GetColor(299.0, below);
    window.GetLookupTable()->GetColor(701.0, above);
    EXPECT_DOUBLE_EQ(below[0], 0.0);
    EXPECT_DOUBLE_EQ(above[0], 1.0);
    EXPECT_DOUBLE_EQ(above[1], above[2]);
}

TEST(LUTLevelWidth, RelativeValuesOutsideTheirRangeAreRefusedOneByOne) {
    LUTLevelWidth window;
    ASSERT_TRUE(window.Init(RampImage(), 1.0, 0.0, 500.0, 1001.0));
    WindowRecorder recorder(window);
    const double level = window.GetLevel();
    // The level 1.5 is refused and the old one stays, while the width 0.25 is still taken; both
    // outcomes share one announcement.
    window.SetRelativeLevelWidth(1.5, 0.25);
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_DOUBLE_EQ(window.GetLevel(), level);
    EXPECT_DOUBLE_EQ(window.GetRelativeWidth(), 0.25);
    // Below the middle the window widens beyond the value range.
    EXPECT_DOUBLE_EQ(window.GetWidth(), 1001.0 / 0.5);
    EXPECT_EQ(recorder.changes[0], std::make_tuple(-1, window.GetRelativeLevel(), 0.25, level, 2002.0));
}

TEST(LUTLevelWidth, SingleSettersKeepTheOtherValue) {
    LUTLevelWidth window;
    ASSERT_TRUE(window.Init(RampImage(), 1.0, 0.0, 500.0, 1001.0));
    window.SetWidth(300);
    EXPECT_DOUBLE_EQ(window.GetLevel(), 500.0);
    window.SetLevel(250);
    EXPECT_DOUBLE_EQ(window.GetWidth(), 300.0);
    // A relative width of 1.0 is the narrow end: the width falls to 1, and the level set before
    // stays.
    window.SetRelativeWidth(1.0);
    EXPECT_DOUBLE_EQ(window.GetLevel(), 250.0);
    EXPECT_DOUBLE_EQ(window.GetWidth(), 1.0);
    const double relativeWidth = window.GetRelativeWidth();
    window.SetRelativeLevel(0.3);
    EXPECT_DOUBLE_EQ(window.GetRelativeWidth(), relativeWidth);
    EXPECT_DOUBLE_EQ(window.GetRelativeLevel(), 0.3);
}

TEST(LUTLevelWidth, CopiesShareTheWindowAndCopyTakesValuesWithoutAnnouncing) {
    LUTLevelWidth source;
    ASSERT_TRUE(source.Init(RampImage(), 1.0, 0.0, 600.0, 200.0));
    LUTLevelWidth shared = source;
    EXPECT_EQ(shared, source);
    // Both names are handles on one window, so the level set through one is read through the
    // other.
    shared.SetLevel(650);
    EXPECT_DOUBLE_EQ(source.GetLevel(), 650.0);

    LUTLevelWidth other;
    WindowRecorder recorder(other);
    other.Copy(source);
    // Equality asks for the same window, not for equal values: after Copy both have level 650 and
    // width 200 and still differ.
    EXPECT_NE(other, source);
    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_DOUBLE_EQ(other.GetLevel(), 650.0);
    EXPECT_DOUBLE_EQ(other.GetWidth(), 200.0);
    double range[2];
    other.GetLookupTable()->GetTableRange(range);
    // Copy must bring other's table into line as well, though other never had an Init: (2 * 650 -
    // 199) / 2 = 550.5.
    EXPECT_DOUBLE_EQ(range[0], 550.5);
}

TEST(LUTLevelWidth, ALegacyRelativeLevelMovesToTheCurrentScale) {
    double relative = 0.0;
    // Both expected results lie on 0.1 + 0.9 x: 0.5 gives 0.1 + 0.45 = 0.55, and 0 gives 0.1.
    LUTLevelWidth::ConvertLegacyRelativeLevel(0.5, relative);
    EXPECT_DOUBLE_EQ(relative, 0.55);
    LUTLevelWidth::ConvertLegacyRelativeLevel(0.0, relative);
    EXPECT_DOUBLE_EQ(relative, 0.1);
}

} // namespace
