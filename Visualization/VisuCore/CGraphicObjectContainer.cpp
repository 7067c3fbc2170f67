/*
 * Gives the container's destructor its single, out-of-line definition.
 */
#include "VisuCore/CGraphicObjectContainer.h"

CGraphicObjectContainer::~CGraphicObjectContainer() = default;
