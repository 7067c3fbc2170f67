#pragma once

#include "VisuCore/Base/SharedRef.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"

namespace Visualization::Core {

// One curved surface shared between the panoramic cut-plane manager, the slicers, the toolkit geometry
// and the representations.
using CurvedSurfaceRef = SharedRef<CurvedSurface>;

} // namespace Visualization::Core
