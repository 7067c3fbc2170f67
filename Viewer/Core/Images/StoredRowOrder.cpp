/*
 * Decides whether a stored frame has its bottom row first by asking the shared display geometry if
 * it would flip the frame vertically. The view orientation switches are first translated into that
 * geometry's preferences.
 */
#include "Core/Images/StoredRowOrder.h"

#include "Core/Parameters/VeloParamViewOrientation.h"

#include <cmath>

namespace VeloCore {

namespace Geometry = Foundations::Common;

Geometry::OrientationPreferences DisplayPreferences(bool mirrorHorizontally,
                                                    const VeloParamViewOrientation& orientation) {
    // The head-to-feet switch goes in inverted, 0 when set, unlike the other two.
    return Geometry::MakeOrientationPreferences(mirrorHorizontally ? 1 : 0, orientation.m_FrontToBack ? 1 : 0,
                                                orientation.m_HeadToFeet ? 0 : 1,
                                                orientation.m_BuccalToLingual ? 1 : 0);
}

int SideOfRowOrientationCode(int code) {
    return code == 6 ? 1 : code == 7 ? 2 : 0;
}

bool StoredBottomRowFirst(const std::array<double, 6>& d, int side, const VeloParamViewOrientation& orientation) {
    // Compares the squared length with 1. Directions left at zero miss it by 1, far over the
    // tolerance, and the frame then counts as top row first.
    const auto unit = [&d](std::size_t first) {
        return std::abs(d[first] * d[first] + d[first + 1] * d[first + 1] + d[first + 2] * d[first + 2] - 1.0) <
               1e-3;
    };
    if (!unit(0) || !unit(3))
        return false;
    const Geometry::DisplayFlips flips =
        Geometry::DisplayFlipsFor({d[0], d[1], d[2]}, {d[3], d[4], d[5]}, side,
                                  DisplayPreferences(!orientation.m_LeftToRight, orientation),
                                  Geometry::OriginTop | Geometry::OriginLeft);
    return flips.verticalFlip != 0;
}

} // namespace VeloCore
