#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "Common/OrientationMatrix2.h"
#include "Common/OrientationMatrix3.h"
#include "Common/OrientationVector.h"

namespace Foundations::Common {

// How an image is shown: a quarter turn, then a horizontal and a vertical flip (each 0 or 1).
struct DisplayFlips {
    std::uint8_t quarterTurn = 0;
    std::uint8_t horizontalFlip = 0;
    std::uint8_t verticalFlip = 0;
};

// Direction codes of the patient axes: 1 +x, 2 -x, 3 +y, 4 -y, 5 +z, 6 -z; 7 and 8 are the two side
// codes of the fixed placements (image kinds 1 and 2); 0 is no code.
// Plane kinds: 0 axial (normal along z), 1 coronal (y), 2 sagittal (x), 3 no normal.
// Origin flags of a screen convention: 1 first row at the top, 2 at the bottom, 4 first column at the
// left, 8 at the right.
enum OriginFlags : int { OriginTop = 1, OriginBottom = 2, OriginLeft = 4, OriginRight = 8 };

// Orientation preferences, one byte each: byte 0 +x (not 0) or -x as the sagittal normal; byte 1 +y or
// -y as the coronal normal and +x or -x as the axial row; byte 2 +z or -z as the axial normal; byte 3
// compared with the image kind when the geometry is not used.
using OrientationPreferences = std::uint32_t;
OrientationPreferences MakeOrientationPreferences(std::uint8_t byte0, std::uint8_t byte1, std::uint8_t byte2,
                                                  std::uint8_t byte3);
std::uint8_t PreferenceByte(OrientationPreferences preferences, int index);

// The main axis of v with its sign; (0,0,0) for a vector shorter than the tolerance. Ties go to x over
// y and to the earlier component over z.
OrientationVector SnapToAxis(const OrientationVector& v);
// (code, opposite code) of the snapped direction; (0, 0) for none.
std::pair<int, int> DirectionCodes(const OrientationVector& v);
int PlaneOfNormal(const OrientationVector& normal);

OrientationMatrix3 FlipMatrix(int originFlags);
OrientationMatrix2 ConvertOrigin(const OrientationMatrix2& m, int fromFlags, int toFlags);
OrientationMatrix2 ComposeFlips(const DisplayFlips& flips);
DisplayFlips DecomposeFlips(const OrientationMatrix2& m);

// The reference orientation of a plane kind: the columns are its row, column and normal directions.
OrientationMatrix3 ReferenceFrame(int planeKind, OrientationPreferences preferences);

// The 2 x 2 transform that brings an image with these row and column directions into the reference
// orientation of its plane, for the screen convention of originFlags.
OrientationMatrix2 DisplayTransform(const OrientationVector& row, const OrientationVector& column,
                                    int imageKind, OrientationPreferences preferences, int originFlags);
DisplayFlips DisplayFlipsFor(const OrientationVector& row, const OrientationVector& column, int imageKind,
                             OrientationPreferences preferences, int originFlags);

// Direction codes of the four image sides under a display transform: left, right, top, bottom.
std::array<int, 4> SideCodes(const OrientationVector& row, const OrientationVector& column, int imageKind,
                             const OrientationMatrix2& transform, int originFlags);
std::array<int, 4> SideCodesForFlips(const OrientationVector& row, const OrientationVector& column,
                                     int imageKind, OrientationPreferences preferences,
                                     const DisplayFlips& flips, int originFlags);

// 0 when v says nothing about the expected side, 1 when it points the expected way, 2 when it does not.
int CompareDirection(const OrientationVector& v, int expectedCode);

} // namespace Foundations::Common
