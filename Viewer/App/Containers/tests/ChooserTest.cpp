// The slice choosers of the plane containers: their value lists, the texts in the user's unit, the
// default split spacing, what a pick sends and what the library's setters select.
#include "ContainerTestSupport.h"

#include "Controls/BlackComboBox.h"
#include "Core/Vocabulary/LengthUnits.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using Test = ContainerFixture;

TEST_F(Test, ThicknessListsFollowTheLargestSlab) {
    const struct {
        int type;
        // Every list holds odd values only and starts at 1. An even maximum ends one above itself,
        // 100 at 101 and 8 at 9, while a maximum of 1 leaves the single entry 1.
        int max;
        std::vector<int> values;
    } cases[] = {{VeloViewType::Axial, 100, {1, 3, 5, 7, 11, 13, 15, 17, 21, 23, 25, 51, 101}},
                 {VeloViewType::Oblique, 200, {1, 3, 5, 7, 9, 13, 17, 21, 41, 61, 81, 121, 161, 201}},
                 {VeloViewType::Axial, 8, {1, 3, 5, 7, 9}},
                 {VeloViewType::Sagittal, 1, {1}}};
    for (const auto& c : cases) {
        VeloViewContainer* container = Make(c.type, 0x10);
        int max = c.max;
        container->SetMaxThickness(max);
        EXPECT_EQ(container->GetThicknessValues(), c.values) << c.type << " " << c.max;
        EXPECT_EQ(container->GetThicknessChooser()->GetCount(), c.values.size());
    }
}

TEST_F(Test, DefaultSplitSpacingComesFromTheReformatSpacing) {
    const struct {
        const char* spacing;
        double pixel;
        int expected;
    } cases[] = {{"1000", 0.2, 5}, {"1000", 0.3, 3}, {"500", 0.25, 2}};
    for (const auto& c : cases) {
        Store("MPR", "MPRSpacing", c.spacing);
        VeloViewContainer* axial = Make(VeloViewType::Axial, 0x4);
        double pixel = c.pixel;
        axial->SetPixelSize(pixel);
        EXPECT_EQ(axial->GetSplitSpacingValues().size(), 14u);
        EXPECT_EQ(axial->GetSplitSpacing(), c.expected) << c.spacing << " " << c.pixel;
    }
}

TEST_F(Test, SplittingAnUnsplitSlabView) {
    VeloViewContainer* axial = Make(VeloViewType::Axial, 0x4 | 0x10 | 0x80);
    double pixel = 0.2;
    axial->SetPixelSize(pixel);
    int max = 100;
    axial->SetMaxThickness(max);
    int five = 5;
    axial->SetIntegration(five);
    // The slab must really be 5 thick first, or the drop to 1 below would prove nothing.
    ASSERT_EQ(axial->GetThickness(), 5);
    // Forgets whatever the setup sent, so that the comparison below sees the pick alone.
    m_Handler.calls.clear();

    Pick(axial->GetSplitChooser(), 1); // "3x3"
    EXPECT_EQ(axial->GetThickness(), 1);
    EXPECT_EQ(axial->GetThicknessChooser()->GetSelection(), 0);
    // The numbers after the view are the two of the split and then the spacing. Comparing the
    // whole list also shows that the thickness falling to 1 sends no call of its own.
    EXPECT_EQ(m_Handler.calls, std::vector<std::string>{"Split 2097153 3 3 5"});
    // Thickness and integration mode are locked while the view is split, and the spacing is open
    // instead.
    EXPECT_FALSE(axial->GetThicknessChooser()->IsEnabled());
    EXPECT_FALSE(axial->GetIntegrationModeChooser()->IsEnabled());
    EXPECT_TRUE(axial->GetSplitSpacingChooser()->IsEnabled());

    // From one split to another the user's spacing stays.
    Pick(axial->GetSplitSpacingChooser(), 9); // 10
    Pick(axial->GetSplitChooser(), 3);        // "1x3"
    EXPECT_EQ(m_Handler.calls.back(), "Split 2097153 1 3 10");
    // Back to one slice: the default spacing again.
    Pick(axial->GetSplitChooser(), 0);
    // The 10 picked above is dropped: leaving the split sends 5 again, the default for a pixel
    // size of 0.2.
    EXPECT_EQ(m_Handler.calls.back(), "Split 2097153 1 1 5");
    EXPECT_TRUE(axial->GetThicknessChooser()->IsEnabled());
}

TEST_F(Test, PicksSendTheirValues) {
    VeloViewContainer* coronal = Make(VeloViewType::Coronal, 0x10 | 0x20 | 0x80);
    double pixel = 0.3;
    coronal->SetPixelSize(pixel);
    int max = 100;
    coronal->SetMaxThickness(max);
    // The offset 0.0 stands first and reads "---" in the chooser; the next entry equals the pixel
    // size.
    EXPECT_EQ(coronal->GetSliceOffsetValues(), (std::vector<double>{0.0, 0.3, 0.4, 0.5, 1.0, 2.0}));
    EXPECT_EQ(coronal->GetSliceOffsetChooser()->GetString(0), "---");
    Pick(coronal->GetThicknessChooser(), 2);
    Pick(coronal->GetIntegrationModeChooser(), 1);
    Pick(coronal->GetSliceOffsetChooser(), 3);
    // Entry 2 of the thickness list 1, 3, 5 is 5. The mode call repeats that thickness, so each of
    // the two calls carries both values. Entry 3 of the offsets is 0.5.
    EXPECT_EQ(m_Handler.calls, (std::vector<std::string>{"Thickness 2097154 5 0", "IntegrationMode 2097154 5 1",
                                                         "Slicing 2 0.5 0 -1"}));
    EXPECT_EQ(coronal->GetIntegrationModeChooser()->GetString(1), "MIP");
}

TEST_F(Test, SettersSelectWithoutNotifying) {
    VeloViewContainer* axial = Make(VeloViewType::Axial, 0x4 | 0x10 | 0x80);
    int max = 100;
    axial->SetMaxThickness(max);
    int four = 4;
    // The list for 100 begins 1, 3, 5, 7, 11. A value missing from it selects the entry one above,
    // so 4 lands on index 2.
    axial->SetIntegration(four); // the entry for 5
    EXPECT_EQ(axial->GetThicknessChooser()->GetSelection(), 2);
    int six = 6;
    axial->SetIntegration(six); // 7 is the entry for 6
    EXPECT_EQ(axial->GetThicknessChooser()->GetSelection(), 3);
    int eight = 8;
    axial->SetIntegration(eight); // neither 8 nor 9 in the list
    EXPECT_EQ(axial->GetThicknessChooser()->GetSelection(), wxNOT_FOUND);
    // The chooser shows no selection, yet the container keeps the 8 it was given: the thickness is
    // not read back from the chooser.
    EXPECT_EQ(axial->GetThickness(), 8);
    int first = 1, second = 5;
    axial->SetSplit(first, second);
    EXPECT_EQ(axial->GetSplitChooser()->GetSelection(), 5);
    // A split set by the library locks the thickness chooser just as a user's pick does.
    EXPECT_FALSE(axial->GetThicknessChooser()->IsEnabled());
    int mip = 1;
    axial->SetIntegrationMode(mip);
    EXPECT_EQ(axial->GetIntegrationModeChooser()->GetSelection(), 1);
    // None of the setters above may reach the handler, or a change coming from the library would
    // be sent back to it.
    EXPECT_TRUE(m_Handler.calls.empty());
}

TEST_F(Test, TextsInPixelsUntilThePixelSizeIsKnownThenInTheUsersUnit) {
    VeloViewContainer* axial = Make(VeloViewType::Axial, 0x10 | 0x20);
    int max = 44;
    axial->SetMaxThickness(max);
    const auto& values = axial->GetThicknessValues();
    const auto eleven = std::find(values.begin(), values.end(), 11);
    ASSERT_NE(eleven, values.end());
    // No pixel size has been set yet, so the text gives the bare count of slices.
    EXPECT_EQ(axial->GetThicknessChooser()->GetString(eleven - values.begin()), "11 pxl");

    // The unit changes after the container was made; the texts checked below are those in place
    // once the pixel size is set.
    Store("Conventions", "LengthUnit", "in", true);
    double pixel = 0.2;
    axial->SetPixelSize(pixel);
    const auto five = std::find(values.begin(), values.end(), 5);
    ASSERT_NE(five, values.end());
    EXPECT_EQ(axial->GetThicknessChooser()->GetString(five - values.begin()), FormatLength(2, 5 * 0.2 * 0.0394));
    // 5 slices of 0.2 mm are 1 mm, or 0.0394 inch. Looking for the digits "39" checks the text
    // without relying on FormatLength, which the line above uses on both sides.
    EXPECT_NE(axial->GetThicknessChooser()->GetString(five - values.begin()).Find("39"), wxNOT_FOUND);
    const auto& offsets = axial->GetSliceOffsetValues();
    const auto half = std::find(offsets.begin(), offsets.end(), 0.5);
    ASSERT_NE(half, offsets.end());
    EXPECT_EQ(axial->GetSliceOffsetChooser()->GetString(half - offsets.begin()), FormatLength(2, 0.5 * 0.0394));
    // Half a millimetre is 0.0197 inch, which must show rounded up to "20".
    EXPECT_NE(axial->GetSliceOffsetChooser()->GetString(half - offsets.begin()).Find("20"), wxNOT_FOUND);
}

TEST_F(Test, PanoramicHasSplitChoosersOnlyForSegments) {
    // The mask asks for the split chooser in both cases, so the view type alone makes the
    // difference.
    EXPECT_EQ(Make(VeloViewType::Panoramic, 0x4)->GetSplitChooser(), nullptr);
    EXPECT_NE(Make(VeloViewType::Segment1, 0x4)->GetSplitChooser(), nullptr);
}

} // namespace
