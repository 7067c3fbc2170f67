/*
 * Checks the geometry that turns an image's row and column directions into display flips and side
 * codes. The tests start with the building blocks, snapping to an axis, direction codes and small
 * matrices, and go on to the display transform, the reference frames and the side codes built on
 * directions and transforms. Inputs are mostly unit vectors along patient axes, so the expected
 * values can be worked out by hand.
 */
#include "Common/ImageOrientation.h"

#include <gtest/gtest.h>

using namespace Foundations::Common;

namespace Foundations::Common {
// Declared in the vector's own namespace so that argument-dependent lookup finds it when the test
// library streams a vector into a trace message. In the unnamed namespace below it would not be
// found.
std::ostream& operator<<(std::ostream& os, const OrientationVector& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
} // namespace Foundations::Common

namespace {

using V = OrientationVector;

// Axial reference: +z normal (byte 2) and +x row (byte 1).
const OrientationPreferences kAxialPrefs = MakeOrientationPreferences(0, 1, 1, 0);

void ExpectFlips(const DisplayFlips& f, int quarter, int horizontal, int vertical) {
    EXPECT_EQ(f.quarterTurn, quarter);
    EXPECT_EQ(f.horizontalFlip, horizontal);
    EXPECT_EQ(f.verticalFlip, vertical);
}

} // namespace

TEST(ImageOrientation, SnapsADirectionToItsMainAxis) {
    struct Case {
        V in, out;
    };
    // The component of largest magnitude wins and keeps its sign. Ties go to x before y before z:
    // (0.5, 0.5, 0) gives +x and (-0.7, 0.1, 0.7) gives -x. A vector as short as 0.00005 counts as
    // having no direction and gives zero.
    const Case cases[] = {
        {{0.6, -0.8, 0}, {0, -1, 0}}, {{0.5, 0.5, 0}, {1, 0, 0}},     {{0.00005, 0, 0}, {0, 0, 0}},
        {{0, 0.5, 0.5}, {0, 1, 0}},   {{0.1, 0.2, -0.9}, {0, 0, -1}}, {{-0.7, 0.1, 0.7}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in);
        const V s = SnapToAxis(c.in);
        EXPECT_DOUBLE_EQ(s.x, c.out.x);
        EXPECT_DOUBLE_EQ(s.y, c.out.y);
        EXPECT_DOUBLE_EQ(s.z, c.out.z);
    }
}

TEST(ImageOrientation, DirectionCodesAndPlanesOfPatientAxes) {
    // The first code belongs to the direction itself and the second to its opposite, so a negative
    // direction swaps the pair: +y gives (3, 4), -z gives (6, 5). Length does not matter, except
    // that a zero vector gives (0, 0).
    EXPECT_EQ(DirectionCodes({0, 0, -2}), std::make_pair(6, 5));
    EXPECT_EQ(DirectionCodes({-0.9, 0.1, 0}), std::make_pair(2, 1));
    EXPECT_EQ(DirectionCodes({0, 0.3, 0}), std::make_pair(3, 4));
    EXPECT_EQ(DirectionCodes({0, 0, 0}), std::make_pair(0, 0));
    // The sign of the normal is ignored. Plane 3 is the answer when there is no normal to judge
    // by.
    EXPECT_EQ(PlaneOfNormal({0, 0, -1}), 0);
    EXPECT_EQ(PlaneOfNormal({0.1, 0.9, 0}), 1);
    EXPECT_EQ(PlaneOfNormal({-1, 0, 0}), 2);
    EXPECT_EQ(PlaneOfNormal({0, 0, 0}), 3);
}

TEST(ImageOrientation, MatrixInverseAndNearSingularMatrices) {
    const OrientationMatrix2 a(2, 1, 1, 1);
    EXPECT_TRUE(NearlyEqual(a * a.Inverse(), OrientationMatrix2::Identity()));
    const OrientationMatrix2 nearlySingular(0.00005, 0, 0, 1); // determinant 0.00005
    // A matrix this close to singular is handed back unchanged, so callers get no error and no
    // huge values.
    EXPECT_TRUE(NearlyEqual(nearlySingular.Inverse(), nearlySingular));

    OrientationMatrix3 b;
    b.m = {2, 0, 1, 1, 3, 0, 0, 1, 4};
    // Along the first row: 2 * (3 * 4 - 0 * 1) + 1 * (1 * 1 - 3 * 0) = 25.
    EXPECT_DOUBLE_EQ(b.Determinant(), 25.0);
    const OrientationMatrix3 product = b * b.Inverse();
    // Dividing by 25 leaves rounding errors, hence a tolerance instead of an exact comparison.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(product(i, j), i == j ? 1.0 : 0.0, 1e-12);
    OrientationMatrix3 singular;
    // The second row is twice the first, so the determinant is zero and the inverse is again the
    // matrix itself.
    singular.m = {1, 2, 3, 2, 4, 6, 0, 0, 1};
    EXPECT_EQ(singular.Inverse().m, singular.m);
    // Leaving out row 1 and column 0 of b keeps 0, 1 from the first row and 1, 4 from the last.
    EXPECT_TRUE(NearlyEqual(b.Minor(1, 0), OrientationMatrix2(0, 1, 1, 4)));
    // Opposite directions count as parallel; a zero vector is parallel to nothing here.
    EXPECT_TRUE(IsParallel({0, 0, 2}, {0, 0, -1}));
    EXPECT_FALSE(IsParallel({0, 0, 0}, {0, 0, 1}));
    // Both lengths are close to 1, but the dot product of 0.1 is too far from perpendicular.
    EXPECT_FALSE(IsOrthonormalPair({1, 0, 0}, {0.1, 1, 0}));
}

TEST(ImageOrientation, DisplayFlipsOfAxialImages) {
    struct Case {
        V row, column;
        int quarter, horizontal, vertical;
    };
    // Against the +x row and +y column of the reference, a reversed row needs a horizontal flip
    // and a reversed column a vertical one. Exchanged row and column need a quarter turn together
    // with a horizontal flip.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 0, 0, 0},
        {{-1, 0, 0}, {0, 1, 0}, 0, 1, 0},
        {{0, 1, 0}, {1, 0, 0}, 1, 1, 0},
        {{1, 0, 0}, {0, -1, 0}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column);
        ExpectFlips(DisplayFlipsFor(c.row, c.column, 0, kAxialPrefs, OriginTop | OriginLeft), c.quarter,
                    c.horizontal, c.vertical);
        // Composing the flips again gives back the transform they came from.
        const OrientationMatrix2 t = DisplayTransform(c.row, c.column, 0, kAxialPrefs, 5);
        EXPECT_TRUE(NearlyEqual(ComposeFlips(DecomposeFlips(t)), t));
    }
    EXPECT_TRUE(NearlyEqual(DisplayTransform({1, 0, 0}, {0, 1, 0}, 0, kAxialPrefs, 5), OrientationMatrix2()));
}

TEST(ImageOrientation, NonOrthonormalDirectionsKeepOnlyTheOriginFlip) {
    // The dot product is 1, so these two directions cannot describe an image plane and the
    // preferences have no effect.
    const V row(1, 0, 0), column(1, 0.1, 0);
    EXPECT_TRUE(NearlyEqual(DisplayTransform(row, column, 0, kAxialPrefs, 5), OrientationMatrix2()));
    EXPECT_TRUE(NearlyEqual(DisplayTransform(row, column, 0, kAxialPrefs, OriginBottom | OriginLeft),
                            OrientationMatrix2(1, 0, 0, -1)));
}

TEST(ImageOrientation, ReferenceFramesFollowThePreferences) {
    // Coronal with +y normal: column -z, row = column x normal = +x.
    const OrientationMatrix3 coronal = ReferenceFrame(1, MakeOrientationPreferences(0, 1, 0, 0));
    // Read row by row, the matrix holds the row direction in its first column, the column
    // direction in its second and the normal in its third: here (1, 0, 0), (0, 0, -1) and (0, 1,
    // 0).
    EXPECT_EQ(coronal.m, (std::array<double, 9>{1, 0, 0, 0, 0, 1, 0, -1, 0}));
    // Axial with -z normal and -x row.
    const OrientationMatrix3 axial = ReferenceFrame(0, 0);
    EXPECT_EQ(axial.m, (std::array<double, 9>{-1, 0, 0, 0, 1, 0, 0, 0, -1}));
}

TEST(ImageOrientation, SideCodesOfTheFourImageSides) {
    // The first two codes are the pair of the row direction, for left and right; the last two are
    // the pair of the column direction. Row +x gives 1, 2 and column +y gives 3, 4.
    EXPECT_EQ(SideCodes({1, 0, 0}, {0, 1, 0}, 0, OrientationMatrix2(), 5), (std::array<int, 4>{1, 2, 3, 4}));
    // A horizontal flip swaps left and right.
    DisplayFlips flip;
    flip.horizontalFlip = 1;
    EXPECT_EQ(SideCodesForFlips({1, 0, 0}, {0, 1, 0}, 0, kAxialPrefs, flip, 5),
              (std::array<int, 4>{2, 1, 3, 4}));
    // Bottom-left origin: the transform is taken back to top-left first.
    EXPECT_EQ(SideCodes({1, 0, 0}, {0, 1, 0}, 0, OrientationMatrix2(1, 0, 0, -1), 6),
              (std::array<int, 4>{1, 2, 3, 4}));
    // Fixed placements with a column along z name the sides 7 and 8.
    EXPECT_EQ(SideCodes({0.9, 0.1, 0}, {0, 0, -1}, 1, OrientationMatrix2(), 5),
              (std::array<int, 4>{7, 8, 6, 5}));
    // Placement 2 exchanges 7 and 8, as does a horizontal flip under placement 1. The codes 6, 5
    // still come from the -z column.
    EXPECT_EQ(SideCodes({0.9, 0.1, 0}, {0, 0, -1}, 2, OrientationMatrix2(), 5),
              (std::array<int, 4>{8, 7, 6, 5}));
    EXPECT_EQ(SideCodes({0.9, 0.1, 0}, {0, 0, -1}, 1, OrientationMatrix2(-1, 0, 0, 1), 5),
              (std::array<int, 4>{8, 7, 6, 5}));
}

TEST(ImageOrientation, FixedPlacementsFlipByPreferenceAndColumnDirection) {
    const OrientationPreferences byte3Set = MakeOrientationPreferences(0, 0, 0, 1);
    // With the column along -z, placement 1 needs no flip and placement 2 a horizontal one. A
    // column along +z adds the vertical flip.
    ExpectFlips(DisplayFlipsFor({1, 0, 0}, {0, 0, -1}, 1, byte3Set, 5), 0, 0, 0);
    ExpectFlips(DisplayFlipsFor({1, 0, 0}, {0, 0, -1}, 2, byte3Set, 5), 0, 1, 0);
    ExpectFlips(DisplayFlipsFor({1, 0, 0}, {0, 0, 1}, 1, byte3Set, 5), 0, 0, 1);
}

TEST(ImageOrientation, CompareDirectionAgainstAnExpectedSide) {
    // The answer is 1 for the expected side, 2 for its opposite and 0 for neither. These side
    // numbers are not the direction codes: +y matches side 0 here, but has code 3 in
    // DirectionCodes.
    EXPECT_EQ(CompareDirection({0, 0.9, 0.1}, 0), 1);
    EXPECT_EQ(CompareDirection({0, -0.9, 0.1}, 0), 2);
    EXPECT_EQ(CompareDirection({-1, 0, 0}, 2), 1);
    EXPECT_EQ(CompareDirection({-1, 0, 0}, 1), 2);
    EXPECT_EQ(CompareDirection({-1, 0, 0}, 5), 0);
    EXPECT_EQ(CompareDirection({0, 0, 1}, 1), 0);
}
