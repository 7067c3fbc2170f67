#pragma once

#include "Visualization/Processing/IntersectorInfo.h"

namespace Visualization::Processing {

// A cut along one curve of the panoramic arch, given by its offset from the arch; always valid. The
// graphic objects turn it into explicit points (IntersectorInfo_Points) through the process-wide curve
// cache before it reaches an intersector.
class IntersectorInfo_Curve : public IntersectorInfo {
public:
    bool IsValid() const override;

    // The offset of the curve from the panoramic arch, as the panoramic manager builds it.
    std::int32_t CurveOffset = 0;
    // +1 or -1: the side of the curve that counts as front, and the sign of the offset step between
    // the slices of a thick cut.
    std::int32_t Direction = 1;
};

} // namespace Visualization::Processing
