// The cheek's side of a stored arch cross-section, told by the row letters of its Patient Orientation
// and the side of the head it lies on.
#include "Core/Images/StoredCrossSectionSide.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* rows;
    bool left, right;
    int side;
};

// At the front an outward row points to the face, at the sides to that side of the head; a row to one
// side of a picture of no known side, a head-to-feet row or no letters say nothing.
TEST(StoredCrossSectionSide, TheRowLettersTellOnWhichSideTheCheekLies) {
    const Case cases[] = {
        {"A", false, false, 2}, {"A", true, false, 2},  {"AL", false, true, 2}, {"P", false, false, 1},
        {"PR", true, false, 1}, {"L", true, false, 2},  {"R", true, false, 1},  {"R", false, true, 2},
        {"L", false, true, 1},  {"L", false, false, 0}, {"R", true, true, 0},   {"H", false, false, 0},
        {"F", true, false, 0},  {"", false, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VeloCore::CheekSideOfRowLetters(c.rows, c.left, c.right), c.side)
            << "rows \"" << c.rows << "\", left " << c.left << ", right " << c.right;
}

// Only a transversal picture with letters is told; its further frames by their own directions, and the
// file's side of the head only for the last frame, whose side it is.
TEST(StoredCrossSectionSide, OnlyAnArchCrossSectionThatStatesItsDirectionsIsTold) {
    using VeloCore::StoredCrossSectionSide;
    const std::array<double, 6> backwards{0.1, 0.99, 0.0, 0.0, 0.0, -1.0};
    const std::array<double, 6> leftwards{0.99, 0.1, 0.0, 0.0, 0.0, -1.0};
    EXPECT_EQ(StoredCrossSectionSide(true, "A", 0, 1, &backwards, false, false), 2) << "the first frame";
    EXPECT_EQ(StoredCrossSectionSide(true, "A", 1, 3, &backwards, false, false), 1) << "a later frame";
    EXPECT_EQ(StoredCrossSectionSide(true, "A", 1, 3, nullptr, false, false), 0) << "no directions";
    EXPECT_EQ(StoredCrossSectionSide(true, "", 0, 1, &backwards, false, false), 0) << "a file without letters";
    EXPECT_EQ(StoredCrossSectionSide(false, "A", 0, 1, &backwards, false, false), 0) << "not a cross-section";
    EXPECT_EQ(StoredCrossSectionSide(true, "L", 0, 1, &leftwards, true, false), 2) << "one frame on its side";
    EXPECT_EQ(StoredCrossSectionSide(true, "L", 2, 3, &leftwards, true, false), 2) << "the last frame on its side";
    EXPECT_EQ(StoredCrossSectionSide(true, "L", 0, 3, &leftwards, true, false), 0) << "the first of three";
    EXPECT_EQ(StoredCrossSectionSide(true, "A", 1, 3, &leftwards, true, false), 0) << "a middle frame to the side";
}

} // namespace
