/*
 * Defines the signal holder's constructor and destructor out of line, both defaulted.
 */
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"

namespace Visualization::GraphicObjects {

GraphicObjectsSignals::GraphicObjectsSignals() = default;

GraphicObjectsSignals::~GraphicObjectsSignals() = default;

} // namespace Visualization::GraphicObjects
