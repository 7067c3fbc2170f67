#include "Visualization/Layouts/View2DOrientation.h"

#include <cmath>

namespace View2DOrientation {

namespace Geometry = Foundations::Common;

namespace {

// Screen rows go up (first row at the bottom), columns to the right.
constexpr int Origin = Geometry::OriginBottom | Geometry::OriginLeft;

// The letter index of an orientation code (1 to 8), -1 for none.
int LetterIndex(int code) {
    switch (code) {
    case 1: case 2: case 3: case 4: case 5: case 6: return code - 1;
    case 7: return 8;
    case 8: return 9;
    default: return -1;
    }
}

} // namespace

OrientationPreferences Conventions(bool leftToRight, bool frontToBack, bool headToFeet, bool buccalToLingual) {
    return Geometry::MakeOrientationPreferences(leftToRight ? 0 : 1, frontToBack ? 1 : 0, headToFeet ? 0 : 1,
                                                buccalToLingual ? 1 : 0);
}

Shown Flips(const OrientationVector& flipHorizontal, const OrientationVector& flipVertical, int archSide,
            OrientationPreferences conventions) {
    Shown shown;
    const OrientationVector h = Geometry::SnapToAxis(flipHorizontal), v = Geometry::SnapToAxis(flipVertical);
    // Without two directions the arithmetic would answer the screen convention's own turn: such a view
    // (a panoramic view before its curve, an image without geometry) is shown as it is.
    if (h == OrientationVector() || v == OrientationVector() || (archSide == 0 && !Geometry::IsOrthonormalPair(h, v)))
        return shown;
    const Geometry::DisplayFlips flips =
        Geometry::DisplayFlipsFor(flipHorizontal, flipVertical, archSide, conventions, Origin);
    // The list mirrors and turns by half turns only: a quarter turn is never applied.
    shown.flipX = flips.horizontalFlip != 0;
    shown.flipY = flips.verticalFlip != 0;
    return shown;
}

std::array<int, 4> Letters(const OrientationVector& horizontal, const OrientationVector& vertical, int archSide,
                           OrientationPreferences conventions, bool flipX, bool flipY) {
    Geometry::DisplayFlips flips;
    flips.horizontalFlip = flipX ? 1 : 0;
    flips.verticalFlip = flipY ? 1 : 0;
    const std::array<int, 4> sides =
        Geometry::SideCodesForFlips(horizontal, vertical, archSide, conventions, flips, Origin);
    // The arithmetic gives left, right, top, bottom; the list takes left, right, bottom, top.
    return {LetterIndex(sides[0]), LetterIndex(sides[1]), LetterIndex(sides[3]), LetterIndex(sides[2])};
}

int ArchSideOfCurve(double firstX, double lastX) {
    return lastX >= firstX ? 1 : 2;
}

int ArchSideOfCrossSection(double firstX, double lastX, const OrientationVector& horizontal,
                           const OrientationVector& tangent) {
    const int traversal = ArchSideOfCurve(firstX, lastX);
    const OrientationVector towardsTheTongue =
        Geometry::Cross(OrientationVector::AxisZ(), tangent) * (traversal == 1 ? 1.0 : -1.0);
    const double along = Geometry::Dot(horizontal.Normalized(), towardsTheTongue.Normalized());
    if (std::fabs(along) < Geometry::OrientationTolerance)
        return traversal;
    return along > 0.0 ? 1 : 2;
}

int ArchSideOfImageCode(int code) {
    return code == 7 ? 1 : code == 8 ? 2 : 0;
}

OrientationPreferences WithSegmentSide(OrientationPreferences conventions, const OrientationVector& normal,
                                       int sideTest) {
    if (!Geometry::IsParallel(Geometry::SnapToAxis(normal), OrientationVector::AxisX()) ||
        (sideTest != 1 && sideTest != 16))
        return conventions;
    return (conventions & ~OrientationPreferences(0xFF)) | (sideTest == 1 ? 1u : 0u);
}

} // namespace View2DOrientation
