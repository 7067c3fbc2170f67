// The cheek's side of a stored arch cross-section, told by the row letters of its Patient Orientation
// and the side of the head it lies on.
#include "Core/Images/StoredCrossSectionSide.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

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
    const std::array<double, 6> forwards{-0.1, -0.99, 0.0, 0.0, 0.0, -1.0};
    const std::array<double, 6> backwards{0.1, 0.99, 0.0, 0.0, 0.0, -1.0};
    const std::array<double, 6> leftwards{0.99, 0.1, 0.0, 0.0, 0.0, -1.0};
    const std::vector<std::array<double, 6>> one{backwards}, turning{forwards, backwards, backwards},
        toTheSide{leftwards}, threeToTheSide{leftwards, leftwards, leftwards};
    EXPECT_EQ(StoredCrossSectionSide(true, "A", 0, {forwards}, false, false), 2) << "the first frame";
    EXPECT_EQ(StoredCrossSectionSide(true, "A", 1, turning, false, false), 1) << "a later frame";
    EXPECT_EQ(StoredCrossSectionSide(true, "A", 1, {}, false, false), 0) << "no directions";
    EXPECT_EQ(StoredCrossSectionSide(true, "", 0, one, false, false), 0) << "a file without letters";
    EXPECT_EQ(StoredCrossSectionSide(false, "A", 0, one, false, false), 0) << "not a cross-section";
    EXPECT_EQ(StoredCrossSectionSide(true, "L", 0, toTheSide, true, false), 2) << "one frame on its side";
    EXPECT_EQ(StoredCrossSectionSide(true, "L", 2, threeToTheSide, true, false), 2) << "the last frame on its side";
    EXPECT_EQ(StoredCrossSectionSide(true, "L", 0, threeToTheSide, false, false), 0) << "three of no known side";
}

// A series of cross-sections cut along the arch from its front to the patient's left: the rows of the
// first slices run to the face, those of the later ones turn to the left, where a slice cannot name the
// side of the head it lies on; the first and the last frames tell their sides. Every frame shows the
// cheek on the side the first one does, as the cross-section view showed them all (the slices to the
// side had none, and were lettered left and right instead); a frame whose rows run against its
// neighbour's shows it on the other side.
TEST(StoredCrossSectionSide, EverySliceOfASeriesAlongTheArchTakesTheSideOfTheSlicesItTurnsFrom) {
    using VeloCore::StoredCrossSectionSide;
    std::vector<std::array<double, 6>> series;
    constexpr int Slices = 25;
    for (int i = 0; i < Slices; ++i) {
        // From the face (-y) turning to the patient's left (+x), the columns down the head.
        const double angle = 1.5 * i / (Slices - 1);
        series.push_back({std::sin(angle), -std::cos(angle), 0.0, 0.0, 0.0, -1.0});
    }
    for (const bool lastOnItsSide : {false, true})
        for (int frame = 0; frame < Slices; ++frame)
            EXPECT_EQ(StoredCrossSectionSide(true, "A", frame, series, lastOnItsSide, false), 2)
                << "frame " << frame << (lastOnItsSide ? " of a file on the left" : "");
    std::vector<std::array<double, 6>> turned = series;
    for (int i = 18; i < Slices; ++i)
        for (int c = 0; c < 3; ++c)
            turned[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)] *= -1.0;
    EXPECT_EQ(StoredCrossSectionSide(true, "A", 17, turned, false, false), 2);
    EXPECT_EQ(StoredCrossSectionSide(true, "A", 20, turned, false, false), 1) << "rows running against the last";
}

} // namespace
