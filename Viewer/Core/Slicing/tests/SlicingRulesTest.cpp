/*
 * Pins the choices that the slicing tool offers and the way it snaps a value to them. Each test is
 * a table of rows with a label, the computed answer and the expected one, and the label is printed
 * when a row fails. Lists of choices are compared as text, single values as numbers.
 */
#include "Core/Slicing/SlicingRules.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using namespace VeloCore::SlicingTool;

namespace {

// A set iterates in ascending order without duplicates, so the text is the same for equal choices.
// The stream's default of six significant digits prints 0.3004 in full.
template <typename T> std::string Text(const std::set<T>& values) {
    std::ostringstream text;
    for (const T& value : values)
        text << value << " ";
    return text.str();
}

// The voxel size is itself the first spacing, and finer steps drop out: 0.3004 removes 0.3. Counts
// end at the volume's slices made odd, so 100 ends at 101 and 4 at 5.
TEST(SlicingRules, TheChoicesFitTheVoxelAndTheVolume) {
    const struct {
        const char* rule;
        std::string answer;
        std::string expected;
    } cases[] = {
        {"spacings from a quarter millimetre", Text(SpacingChoices(0.25)), "0.25 0.3 0.4 0.5 1 2 3 4 "},
        {"spacings from 0.3, which is offered once", Text(SpacingChoices(0.3)), "0.3 0.4 0.5 1 2 3 4 "},
        {"spacings from a voxel a hair above 0.3", Text(SpacingChoices(0.3004)), "0.3004 0.4 0.5 1 2 3 4 "},
        {"no spacing without a voxel size", Text(SpacingChoices(0.0)), ""},
        {"axial counts of 100 slices", Text(SliceCountChoices(1, 100)), "1 3 5 7 11 13 15 17 21 23 25 51 101 "},
        {"panoramic counts of 100 slices", Text(SliceCountChoices(4, 100)), "1 3 5 7 9 11 21 31 41 61 81 101 "},
        {"counts of an empty volume", Text(SliceCountChoices(1, 0)), "1 "},
        {"counts of four slices", Text(SliceCountChoices(8, 4)), "1 3 5 "},
        {"angle steps", Text(AngleStepChoices()), "1 5 10 20 30 "},
        {"integration modes", Text(IntegrationModeChoices()), "0 1 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.answer, c.expected) << c.rule;
}

// A slab is compared by thickness: 7 slices make 1.75 mm, 0.25 from the wanted 2, while 11 make
// 2.75. The counts are cast to double to share the table's column.
TEST(SlicingRules, TheNearestValueWinsAndATieGoesToTheLarger) {
    const struct {
        const char* rule;
        double answer;
        double expected;
    } cases[] = {
        {"0.4 and 0.5 are as near to 0.45", NearestSpacing(0.25, 0.45), 0.5},
        {"a spacing finer than the voxel is the voxel", NearestSpacing(0.25, 0.1), 0.25},
        {"no voxel size, no spacing", NearestSpacing(0.0, 0.5), -1.0},
        {"7 x 0.25 is nearer to 2 than 11 x 0.25", double(NearestSliceCount(2.0, 0.25, 1, 100)), 7},
        {"a slab wider than the volume is the whole volume", double(NearestSliceCount(80.0, 0.25, 1, 100)), 101},
        {"4.9 rounds up to odd", double(RoundUpToOdd(4.9)), 5},
        {"5.2 stays 5", double(RoundUpToOdd(5.2)), 5},
        {"6 becomes 7", double(RoundUpToOdd(6.0)), 7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.answer, c.expected) << c.rule;
}

} // namespace
