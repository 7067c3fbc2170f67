/*
 * Defines the constructor and destructor out of line, both defaulted.
 */
#include "Visualization/CVisuExtensions.h"

namespace VisuExtensionsAPI {

CVisuExtensions::CVisuExtensions() = default;

CVisuExtensions::~CVisuExtensions() = default;

} // namespace VisuExtensionsAPI
