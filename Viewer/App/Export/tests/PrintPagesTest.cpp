// The pages of an in-process print laid out from a layout's values, and their slots bound to the
// layout's images by view type.
#include "App/Export/FcWrapper.h"
#include "App/Export/PrintPages.h"

#include <gtest/gtest.h>

using VeloCore::BuildPrintPages;
using VeloCore::FcWrapper;
using VeloCore::PrintLayoutValues;
using VeloCore::PrintPage;

namespace {

constexpr int Axial = 0x200001, Panoramic = 0x200008, Oblique = 0x200010, View3D = 0x100001, Pano3D = 0x100004;

// Views are placed side by side, each 0.5 wide, so a third one starts at 1.0. The counts and the
// length unit keep their defaults unless a test sets them.
PrintLayoutValues Layout(int mode, const std::vector<int>& viewTypes) {
    PrintLayoutValues layout;
    layout.layoutMode = mode;
    double x = 0.0;
    for (const int viewType : viewTypes) {
        layout.views.push_back({viewType, x, 0.0, 0.5, 0.5});
        x += 0.5;
    }
    layout.spacing[0] = layout.spacing[1] = 0.2;
    layout.spacing[2] = 0.3;
    layout.productLine = "Product v 1.2.3";
    return layout;
}

// The column headings are the first row of the second header table. The at() calls throw when that
// table or row is missing, which fails the test instead of reading out of bounds.
std::vector<std::string> Headings(const PrintPage& page) {
    std::vector<std::string> texts;
    for (const auto& cell : page.headerTables.at(1).at(0))
        texts.push_back(cell.text);
    return texts;
}

// A frame's view holds the name of a view type until the page is bound; afterwards it holds the
// bound image's identifier, or nothing.
std::vector<std::string> Slots(const PrintPage& page) {
    std::vector<std::string> views;
    for (const auto& frame : page.frames)
        views.push_back(frame.view);
    return views;
}

TEST(PrintPages, AThreeDOnlyLayoutAddsNoViewColumn) {
    const std::vector<PrintPage> pages = BuildPrintPages(Layout(8193, {View3D, Pano3D}), false);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Slots(pages[0]), (std::vector<std::string>{"3D", "3DPano"}));
    EXPECT_EQ(Headings(pages[0]), (std::vector<std::string>{"Exposure", "Dose", "Exam date"}));
    ASSERT_EQ(pages[0].footerTables.size(), 1u);
    EXPECT_EQ(pages[0].footerTables[0][0][0].text, "Product v 1.2.3");
    EXPECT_EQ(pages[0].footerTables[0][1][0].text, "PageNumber");
}

TEST(PrintPages, ATwoDViewGetsOneColumnWithItsThicknessAndASpacingOnlyForSeveralImages) {
    // Axial is listed twice on purpose: it takes two slots but must get a single column.
    PrintLayoutValues layout = Layout(4097, {Axial, Panoramic, Axial});
    layout.counts[Axial] = {2, 3, 4, 2};
    const std::vector<PrintPage> pages = BuildPrintPages(layout, false);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Headings(pages[0]), (std::vector<std::string>{"Exposure", "Dose", "Exam date", "Axial", "Panoramic"}));
    const auto& table = pages[0].headerTables[1];
    // Axial: 4 slices of 0.3 mm thick, 2 apart; the panoramic view shows one image.
    EXPECT_EQ(table[2][3].text, "thickness = 1.2 mm") << table[2][3].text;
    // 2 steps of 0.3 mm are 0.6 mm, which is below a millimetre and so printed as 600 µm. The
    // column index is 3 because three fixed headings come before the views.
    EXPECT_EQ(table[3][3].text, "spacing = 600 µm") << table[3][3].text;
    // The cell without a spacing holds one blank and not an empty string.
    EXPECT_EQ(table[3][4].text, " ");
    EXPECT_EQ(pages[0].frames[0].firstCount, 2);
    EXPECT_EQ(pages[0].frames[0].secondCount, 3);
}

TEST(PrintPages, TheThicknessAndSpacingOfAUserWhoMeasuresInInchesAreTheMillimetresInInches) {
    // 1.2 mm and 0.6 mm are 0.047 and 0.024 in: they print in mils, not as if the millimetres were inches.
    PrintLayoutValues layout = Layout(4097, {Axial});
    layout.counts[Axial] = {2, 3, 4, 2};
    layout.lengthUnit = 2;
    const std::vector<PrintPage> pages = BuildPrintPages(layout, false);
    ASSERT_EQ(pages.size(), 1u);
    const auto& table = pages[0].headerTables[1];
    // 1.2 / 25.4 is 0.0472 in, so 47 mil, and 0.6 / 25.4 is 0.0236 in, so 24 mil: the value is
    // rounded, since cutting it off would give 23.
    EXPECT_EQ(table[2][3].text, "thickness = 47 mil") << table[2][3].text;
    EXPECT_EQ(table[3][3].text, "spacing = 24 mil") << table[3][3].text;
}

TEST(PrintPages, ThePagePairGivesTheTwoFixedPagesOnlyInModes4099And4100) {
    for (const int mode : {4099, 4100}) {
        SCOPED_TRACE(mode);
        // The layout's one view is a 3D view, yet no 3D slot is expected: the pair's slots do not
        // come from the layout's views.
        const std::vector<PrintPage> pages = BuildPrintPages(Layout(mode, {View3D}), true);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(Slots(pages[0]), (std::vector<std::string>{"Panoramic", "Oblique"}));
        EXPECT_EQ(Slots(pages[1]), (std::vector<std::string>{"Panoramic", "Axial"}));
        EXPECT_TRUE(pages[0].frames[0].flag);
        EXPECT_FALSE(pages[1].frames[1].flag);
        // The true-size page says nothing of its scale; the fitted page states it under each image.
        for (const VeloCore::PageFrame& frame : pages[0].frames)
            EXPECT_FALSE(frame.statesScale);
        for (const VeloCore::PageFrame& frame : pages[1].frames)
            EXPECT_TRUE(frame.statesScale);
        EXPECT_DOUBLE_EQ(pages[1].frames[1].y, 0.5);
        // The headings cover the types of both pages, so Oblique has a column here although this
        // page has no oblique slot.
        EXPECT_EQ(Headings(pages[1]),
                  (std::vector<std::string>{"Exposure", "Dose", "Exam date", "Panoramic", "Oblique", "Axial"}));
    }
    // The other modes give no pages at all when the pair is asked for, even with a view to show.
    for (const int mode : {4097, 4098, 4101, 8193})
        EXPECT_TRUE(BuildPrintPages(Layout(mode, {Axial}), true).empty()) << mode;
}

TEST(PrintPages, ASlotOfAMissingTypeIsLeftEmptyWhileTheOthersAreBound) {
    std::vector<PrintPage> pages = BuildPrintPages(Layout(4099, {}), true);
    ASSERT_EQ(pages.size(), 2u);
    // Two panoramic images: the last one is printed.
    const FcWrapper::TypeToImageMap types = {{"Panoramic", "1.2.2"}, {"Axial", "1.2.3"}};
    // One slot without an image, the oblique one, makes the result false, but binding does not
    // stop there: the second page is still filled.
    EXPECT_FALSE(FcWrapper::BindDicomDataAndPagesTemplates(pages, types));
    EXPECT_EQ(Slots(pages[0]), (std::vector<std::string>{"1.2.2", ""}));
    EXPECT_EQ(Slots(pages[1]), (std::vector<std::string>{"1.2.2", "1.2.3"}));
    std::vector<PrintPage> single = BuildPrintPages(Layout(4097, {Axial}), false);
    // Types that no slot asks for do no harm: this page needs just the axial image, and the
    // panoramic ones go unused.
    EXPECT_TRUE(FcWrapper::BindDicomDataAndPagesTemplates(single, types));
}

} // namespace
