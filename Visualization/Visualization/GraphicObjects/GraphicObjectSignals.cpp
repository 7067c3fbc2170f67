/*
 * Only the defaulted constructor and destructor, defined out of line; neither adds behaviour.
 */
#include "Visualization/GraphicObjects/GraphicObjectSignals.h"

namespace Visualization::GraphicObjects {

GraphicObjectSignals::GraphicObjectSignals() = default;

GraphicObjectSignals::~GraphicObjectSignals() = default;

} // namespace Visualization::GraphicObjects
