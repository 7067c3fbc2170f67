/*
 * Holds the clip surface description's defaulted virtual destructor, outside the header.
 */
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"

ClipSurfaceContainer::~ClipSurfaceContainer() = default;
