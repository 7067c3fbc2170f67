/*
 * Gives the base request an invalid answer that derived requests override.
 */
#include "Visualization/Processing/IntersectorInfo.h"

namespace Visualization::Processing {

IntersectorInfo::~IntersectorInfo() = default;

bool IntersectorInfo::IsValid() const {
    return false;
}

} // namespace Visualization::Processing
