/*
 * Sets up search criteria with all ignore flags alike.
 */
#include "Database/ImplantSearchCriteria.h"

namespace ImplantLibrary {

// The header gives these flags no initial value, so a new ignore flag needs its entry here, or it
// stays indeterminate.
ImplantSearchCriteria::ImplantSearchCriteria(bool ignoreAll)
    : ignoreManufacturer(ignoreAll), ignoreBrand(ignoreAll), ignoreModel(ignoreAll), ignoreLength(ignoreAll),
      ignoreApicalDiameter(ignoreAll), ignoreDiameter(ignoreAll), ignoreIsSystem(ignoreAll),
      ignoreCatalogLength(ignoreAll), ignoreHeadDiameter(ignoreAll), ignoreHeadLength(ignoreAll),
      ignoreWithAbutment(ignoreAll) {}

} // namespace ImplantLibrary
