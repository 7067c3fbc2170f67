/*
 * Defines the virtual destructor of an otherwise purely abstract interface.
 */
#include "VisuCore/Layouts/ViewZoomPan.h"

ViewZoomPan::~ViewZoomPan() = default;
