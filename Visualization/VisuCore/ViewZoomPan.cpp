/*
 * Defines the destructor out of line, with nothing beyond the default.
 */
#include "VisuCore/ViewZoomPan.h"

ViewZoomPan::~ViewZoomPan() = default;
