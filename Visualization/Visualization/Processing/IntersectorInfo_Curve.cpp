/*
 * Reports a curve request as valid whatever its offset and direction.
 */
#include "Visualization/Processing/IntersectorInfo_Curve.h"

namespace Visualization::Processing {

bool IntersectorInfo_Curve::IsValid() const {
    return true;
}

} // namespace Visualization::Processing
