#pragma once

#include <array>
#include <string>
#include <vector>

// Which side of a stored picture of an arch cross-section is the cheek's. The view shows a cross-section
// with the cheek on the side the view orientation asks; a stored one must then be turned by its own
// directions, which the viewer writes as Patient Orientation (the row and column letters of its first
// frame). A cross-section stands across the arch, so its rows run outwards (to the cheek) or inwards:
// at the front an outward row points to the patient's front, at the sides to the side of the head the
// picture lies on. Files written before the letters keep the rule they were shown by. Any thread.
namespace VeloCore {

// The side code of a cross-section whose rows run along the letters' first (main) direction, on the
// patient's left or right side (neither: across the middle): 1 when the picture shows the cheek (buccal)
// side on its left, 2 when it shows it on its right, 0 when the letters do not tell (no letters, a head-
// to-feet row, or a row to one side of the head on a picture of no known side).
int CheekSideOfRowLetters(const std::string& rowLetters, bool left, bool right);

// The side code of one frame of a stored picture: told only for an arch cross-section (a transversal
// picture) whose file holds Patient Orientation, by that value's row letters for the first frame and by
// the letters of its own directions (row x, y, z, column x, y, z; one set per frame) for the others; 0
// otherwise, and the picture keeps its earlier rule. The file's one side of the head (left, right) is its
// last frame's: the other frames of a picture of many are taken as of no known side. The slices of one
// series are cut the same way across the arch, their rows turning little from one to the next: a frame
// whose rows run to a side of the head it cannot name takes the side of the nearest frame that tells its
// own, the other side wherever the rows of two neighbours between them run against each other.
int StoredCrossSectionSide(bool transversal, const std::string& patientOrientationRow, int frame,
                           const std::vector<std::array<double, 6>>& directions, bool left, bool right);

} // namespace VeloCore
