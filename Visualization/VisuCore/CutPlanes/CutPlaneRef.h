#pragma once

#include "VisuCore/Base/SharedRef.h"
#include "VisuCore/CutPlanes/CutPlane.h"

namespace Visualization::Core {

// How the cut-plane managers own their planes and hand them to views and representations.
using CutPlaneRef = SharedRef<CutPlane>;

} // namespace Visualization::Core
