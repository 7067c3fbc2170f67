/*
 * Colours a plane or a curved surface from the preferences and subscribes its SetColor to the
 * item's change signal, through one template for both types.
 */
#include "Visualization/CutPlanes/PlaneColors.h"

#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "Visualization/Preferences/CVisuPreferences.h"

namespace Visualization {

namespace {

template <class Target> void Follow(Target& target, VisuPreferencesColor::Item item) {
    VisuPreferencesColor& colors = CVisuPreferences::Instance().GetColors();
    target.SetColor(colors.GetColor(item));
    // The signal reports later changes, so the present colour is set separately above.
    colors.GetClassSignals()->ColorChanged(item).ConnectUnique(&target, &Target::SetColor);
}

} // namespace

void FollowPreferredColor(Core::CutPlane& plane, VisuPreferencesColor::Item item) {
    Follow(plane, item);
}

void FollowPreferredColor(Core::CurvedSurface& surface, VisuPreferencesColor::Item item) {
    Follow(surface, item);
}

} // namespace Visualization
