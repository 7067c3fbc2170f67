#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <vtkOrientationMarkerWidget.h>

// The toolkit's orientation marker widget, opened to the library's OrientationWidget: the renderer the
// marker is drawn in, the end of the widget's own camera following, and the marker's outline.
class OrientationMarkerWidgetEx : public vtkOrientationMarkerWidget, public Visualization::NotCopyable {
public:
    // An override registered with the toolkit's object factory first.
    static OrientationMarkerWidgetEx* New();
    vtkTypeMacro(OrientationMarkerWidgetEx, vtkOrientationMarkerWidget);

    // The widget's own small renderer, in which the marker is drawn.
    vtkRenderer* GetMarkerRenderer() const;
    // Removes the widget's observer of the current renderer's start event (which makes the marker
    // follow the main camera the toolkit's way), when it has one.
    void StopOwnCameraFollowing();
    // Redraws the outline around the marker's viewport.
    void UpdateMarkerOutline();

protected:
    OrientationMarkerWidgetEx();
    ~OrientationMarkerWidgetEx() override;
};
