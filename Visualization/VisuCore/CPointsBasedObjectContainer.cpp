/*
 * Gives the container's destructor its single, out-of-line definition.
 */
#include "VisuCore/CPointsBasedObjectContainer.h"

CPointsBasedObjectContainer::~CPointsBasedObjectContainer() = default;
