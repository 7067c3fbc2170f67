#pragma once

#include "Common/ImageOrientation.h"

#include <array>

// The rules by which a 2D view list is mirrored and lettered: the axes of what it shows, in patient
// space, against the four display orientation settings. Pure computation, any thread.
namespace View2DOrientation {

using Foundations::Common::OrientationPreferences;
using Foundations::Common::OrientationVector;

// The settings packed as the orientation arithmetic reads them: not left-to-right, front-to-back, not
// head-to-feet, buccal-to-lingual.
OrientationPreferences Conventions(bool leftToRight, bool frontToBack, bool headToFeet, bool buccalToLingual);

// How a list is shown: mirrored across its vertical axis (x), its horizontal one (y), and the letter
// index of each side in the list's order (left, right, bottom, top), -1 for none.
struct Shown {
    bool flipX = false;
    bool flipY = false;
    std::array<int, 4> letters{-1, -1, -1, -1};
};

// The flips that bring a view whose screen axes run along flipHorizontal and flipVertical to the
// conventions; an arch side code (1 or 2, 0 for none) places it by buccal and lingual instead. An axis
// without a direction gives no flip.
Shown Flips(const OrientationVector& flipHorizontal, const OrientationVector& flipVertical, int archSide,
            OrientationPreferences conventions);
// The letters of a view whose screen axes run along horizontal and vertical, shown with those flips;
// with an arch side code the left and right letters are buccal and lingual.
std::array<int, 4> Letters(const OrientationVector& horizontal, const OrientationVector& vertical, int archSide,
                           OrientationPreferences conventions, bool flipX, bool flipY);

// The arch side code of a cross-section of an arch curve: 1 when the curve runs towards the patient's
// +x (its last point's x at least its first's), else 2.
int ArchSideOfCurve(double firstX, double lastX);
// The arch side code of a cross-section of an arch curve, whose screen axis runs along horizontal across
// the curve at a point where the curve runs along tangent (both in patient space): 1 when that axis
// points lingually (into the arch), so the picture shows buccal at its left, 2 when it points buccally.
// The inside of an arch lies behind its front teeth: to the patient's head-to-feet axis turned towards
// the tangent for a curve running towards the patient's +x, away from it for one running the other way
// (the code of ArchSideOfCurve). An axis along the curve says nothing: that code then.
int ArchSideOfCrossSection(double firstX, double lastX, const OrientationVector& horizontal,
                           const OrientationVector& tangent);
// The arch side code of a stored image by its panoramic code: 7 gives 1, 8 gives 2, others none (0).
int ArchSideOfImageCode(int code);
// A segment's plane seen from the patient's side it stands on: when its normal runs left-right, the
// volume's side test of the plane (1 or 16) chooses the sagittal convention; otherwise the conventions
// stay.
OrientationPreferences WithSegmentSide(OrientationPreferences conventions, const OrientationVector& normal,
                                       int sideTest);

} // namespace View2DOrientation
