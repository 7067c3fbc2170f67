#pragma once

#include "Common/ImageOrientation.h"

#include <array>

class VeloParamViewOrientation;

// Which row of a stored frame is the top of its picture. A DICOM image's first row is its top, and the
// viewer stores its slices so, their geometry turned with them; earlier builds stored the library's
// images as they came, first row at the bottom of the view. The review, the gallery's thumbnails and
// whatever else shows a stored frame tell the two apart by the one rule here. Any thread.
namespace VeloCore {

// The display geometry's preferences for the view orientation switches, with the horizontal mirroring
// given (the segment tools choose it by the image's own side).
Foundations::Common::OrientationPreferences DisplayPreferences(bool mirrorHorizontally,
                                                               const VeloParamViewOrientation& orientation);
// The acquisition side (0 none, 1 buccal, 2 lingual) of a row orientation code of the scan
// description (6 buccal, 7 lingual).
int SideOfRowOrientationCode(int code);
// Whether a stored frame holds its first row at the bottom of its picture, as earlier builds stored
// it. Told by its geometry (row x, y, z, column x, y, z): shown first row on top, the view orientation
// would turn it upside down. The side is the frame's acquisition side; a frame whose directions are
// not of unit length (none stored) is taken as a DICOM image is.
bool StoredBottomRowFirst(const std::array<double, 6>& directions, int side,
                          const VeloParamViewOrientation& orientation);

} // namespace VeloCore
