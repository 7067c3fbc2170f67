/*
 * Defines the virtual destructor out of line, with default behaviour.
 */
#include "VisuCore/Geometry/CVisuPoint.h"

CVisuPoint::~CVisuPoint() = default;
