/*
 * Gives the container's destructor its single, out-of-line definition.
 */
#include "VisuCore/ClipSurfaceContainer.h"

ClipSurfaceContainer::~ClipSurfaceContainer() = default;
