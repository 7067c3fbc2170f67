/*
 * Adds no state or behaviour to the base class, which does the switching.
 */
#include "Visualization/VolumeRendering/CVisuExtensions.h"

namespace VisuExtensionsAPI {

CVisuExtensions::CVisuExtensions() = default;

CVisuExtensions::~CVisuExtensions() = default;

} // namespace VisuExtensionsAPI
