/*
 * Opens protected members of the toolkit's marker widget (its renderer, start-event observer and
 * outline), so that a caller can steer the marker's camera itself.
 */
#include "Visualization/Layouts/OrientationMarkerWidgetEx.h"

#include <vtkObjectFactory.h>
#include <vtkRenderer.h>

vtkObjectFactoryNewMacro(OrientationMarkerWidgetEx);

OrientationMarkerWidgetEx::OrientationMarkerWidgetEx() = default;

OrientationMarkerWidgetEx::~OrientationMarkerWidgetEx() = default;

vtkRenderer* OrientationMarkerWidgetEx::GetMarkerRenderer() const {
    return Renderer;
}

void OrientationMarkerWidgetEx::StopOwnCameraFollowing() {
    if (StartEventObserverId == 0)
        return;
    if (CurrentRenderer != nullptr)
        CurrentRenderer->RemoveObserver(StartEventObserverId);
    // Zero means no observer is held, so a second call returns at once.
    StartEventObserverId = 0;
}

void OrientationMarkerWidgetEx::UpdateMarkerOutline() {
    UpdateOutline();
}
