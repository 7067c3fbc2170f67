/*
 * Checks how report boxes, lists of boxes and whole pages decide that they are null, what text
 * they write and what a copy carries over. The tests build their data by indexing, since naming a
 * position in a list is enough to create the entry there. Lists are sparse: positions that were
 * not named stay absent but still count when separators are written.
 */
#include <gtest/gtest.h>

#include "DataTypes/ReportPageDataType.h"

using namespace Orvane::DataModule;

TEST(ReportBoxes, KindsOfNewAndClearedBoxes) {
    EXPECT_EQ(PageBoxDataType().GetKind(), 0u);
    EXPECT_EQ(ImageBoxDataType().GetKind(), 1u);
    EXPECT_EQ(TextBoxDataType().GetKind(), 2u);
    EXPECT_FALSE(ImageBoxDataType().GetFlag());
    EXPECT_EQ(TextBoxDataType().GetNumbers().Count(), 0u);

    ImageBoxDataType box;
    box.SetFlag(true);
    box.GetNumbers()[0].SetValue(5);
    box.Clear();
    EXPECT_EQ(box.GetKind(), 0u);
    EXPECT_FALSE(box.GetFlag());
    // Copying takes the kind from the source, here the cleared 0, rather than giving the new image
    // box the 1 it would start with.
    EXPECT_EQ(ImageBoxDataType(box).GetKind(), 0u);
    ImageBoxDataType assigned;
    assigned = box;
    EXPECT_EQ(assigned.GetKind(), 0u);
    // Image and text boxes are never null; a plain box is null without a set integer.
    EXPECT_FALSE(box.IsNull());
    EXPECT_TRUE(PageBoxDataType().IsNull());
    PageBoxDataType plain;
    plain.GetNumbers()[2];
    // The entry at position 2 exists but holds no value, so it does not count; a set 0 does.
    EXPECT_TRUE(plain.IsNull());
    plain.GetNumbers()[2].SetValue(0);
    EXPECT_FALSE(plain.IsNull());
    EXPECT_EQ(plain.ToString(), "...");
}

TEST(ReportBoxLists, TextHoldsOneSeparatorPerPositionStep) {
    ReportPageDataType::ImageBoxList boxes;
    EXPECT_EQ(boxes.ToString("\\"), "");
    EXPECT_TRUE(boxes.IsNull());
    boxes[0];
    boxes[3];
    EXPECT_FALSE(boxes.IsNull());
    // Positions 0 and 3 are three steps apart, so three separators stand between the two box
    // texts.
    EXPECT_EQ(boxes.ToString("\\"), "...\\\\\\...");
    ReportPageDataType::TextBoxList single;
    single[2];
    EXPECT_EQ(single.ToString("\\"), "\\\\...");
}

TEST(ReportPages, APageIsNullExactlyWhenItHasNoBox) {
    ReportPageDataType page;
    EXPECT_TRUE(page.IsNull());
    page.TextBoxes[7];
    EXPECT_FALSE(page.IsNull());
    page.Clear();
    EXPECT_TRUE(page.IsNull());
    // Clearing a box resets its content but leaves it in the list, so the page still has a box.
    page.ImageBoxes[0].Clear();
    EXPECT_FALSE(page.IsNull());
    EXPECT_EQ(page.ToString(), "...");

    // In a list of pages an empty page adds nothing but keeps its position.
    ReportPageList pages;
    pages[0].ImageBoxes[0];
    pages[1];
    pages[2].TextBoxes[0];
    EXPECT_EQ(pages.ToString("\\"), "...\\\\...");
}

TEST(ReportPages, AssignmentReplacesEveryBoxAndCopiesTheFlag) {
    ReportPageDataType source;
    source.SetFlag(true);
    source.ImageBoxes[1].GetNumbers()[0].SetValue(42);
    ReportPageDataType target;
    // These boxes have no counterpart in the source, so they show that assignment replaces the
    // lists and does not merge them.
    target.ImageBoxes[5];
    target.TextBoxes[0];
    target = source;
    EXPECT_TRUE(target.GetFlag());
    EXPECT_FALSE(target.ImageBoxes.Contains(5));
    EXPECT_EQ(target.TextBoxes.Count(), 0u);
    ASSERT_TRUE(target.ImageBoxes.Contains(1));
    EXPECT_EQ(target.ImageBoxes.GetValue(1).GetNumbers().GetValue(0).GetValue(), 42);
    EXPECT_EQ(target.ImageBoxes.GetValue(1).GetKind(), 1u);
    const ReportPageDataType copy(source);
    EXPECT_TRUE(copy.GetFlag());
    EXPECT_EQ(copy.ImageBoxes.Count(), 1u);
}
