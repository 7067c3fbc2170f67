/*
 * Defines the virtual destructor out of line, in this one translation unit.
 */
#include "VisuCore/GraphicObjects/CPointsBasedObjectContainer.h"

CPointsBasedObjectContainer::~CPointsBasedObjectContainer() = default;
