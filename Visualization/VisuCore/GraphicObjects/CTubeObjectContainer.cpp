/*
 * Gives the tube description's virtual destructor its single out-of-line definition.
 */
#include "VisuCore/GraphicObjects/CTubeObjectContainer.h"

CTubeObjectContainer::~CTubeObjectContainer() = default;
