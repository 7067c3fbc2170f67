/*
 * Defines the interface's virtual destructor out of line, with default behaviour.
 */
#include "Visualization/Processing/IIntersectorInfoPoints.h"

namespace Visualization::Processing {

IIntersectorInfoPoints::~IIntersectorInfoPoints() = default;

} // namespace Visualization::Processing
