/*
 * Gives the class's destructor its single, out-of-line definition.
 */
#include "VisuCore/CVisuPoint.h"

CVisuPoint::~CVisuPoint() = default;
