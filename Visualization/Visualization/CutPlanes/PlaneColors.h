#pragma once

#include "VisuCore/Display/VisuPreferencesColor.h"

namespace Visualization::Core {
class CurvedSurface;
class CutPlane;
} // namespace Visualization::Core

// How the cut-plane managers colour what they own from the colour preferences.
namespace Visualization {

// The preferred colour of the item now, and every later change of it (the connection is made once).
void FollowPreferredColor(Core::CutPlane& plane, VisuPreferencesColor::Item item);
void FollowPreferredColor(Core::CurvedSurface& surface, VisuPreferencesColor::Item item);

} // namespace Visualization
