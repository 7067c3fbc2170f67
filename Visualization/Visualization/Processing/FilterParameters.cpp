/*
 * Defines the destructor of the abstract filter parameters out of line.
 */
#include "Visualization/Processing/FilterParameters.h"

namespace Visualization::Processing {

FilterParameters::~FilterParameters() = default;

} // namespace Visualization::Processing
