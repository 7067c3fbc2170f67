#pragma once

#include <string>

class CGraphicObjectContainer;
class VisuViewInfo;

namespace R3D::Container {
class Rendering;
}

// A listener of the visualization library's reports, as the application's notifier forwards them.
// Every callback does nothing unless overridden. Descriptions passed by pointer or reference are
// borrowed for the call. Library values (view, layout, object type, split, integration, slicing and
// look-up-table modes, mappers) are the rows of the library's tables; source indices name the object
// set a report concerns (0 the volume's, 1 the review's). OnGraphicObjectEvent, OnReserved14 and
// OnReserved15 come from the notifier itself, never from the library.
class VeloVisuHandlerInterface {
public:
    virtual void OnReserved2(int) {}
    // State 0 creation started, 1 a step, 2 done; a non-zero reason is a failure.
    virtual void OnCreation(int, const CGraphicObjectContainer*, int) {}
    virtual void OnObjectLoaded(int, const CGraphicObjectContainer*) {}
    // State 3 the object was replaced; a non-zero reason is a failure.
    virtual void OnReplacement(int, const CGraphicObjectContainer*, int) {}
    virtual void OnGraphicObjectEvent(int, int) {}
    // Object type, identity.
    virtual void OnDeletion(int, int) {}
    // Source index, object type, identity.
    virtual void OnNoteClicked(int, int, int) {}
    virtual void OnNoteActivated(int, int, int) {}
    // The view and its split (LayoutFormat row).
    virtual void OnSplitView(const VisuViewInfo&, int) {}
    // The view, its slab thickness and integration mode.
    virtual void OnThickness(const VisuViewInfo&, int, int) {}
    // Source index, object type, identity, value and its text.
    virtual void OnMeasureValue(int, int, int, double, const std::string&) {}
    virtual void OnPipelineViewStep(const VisuViewInfo&, int) {}
    // The kind of change (0 to 6) of the described object.
    virtual void OnObjectInfo(int, const CGraphicObjectContainer*) {}
    // Source index, the relative level and width, the absolute ones (or none), the look-up-table mode
    // and the preset's name.
    virtual void OnLut2D(int, const double*, const double*, int, const std::string&) {}
    virtual void OnReserved14(int) {}
    virtual void OnReserved15(int) {}
    virtual void On3DAdjustment(const R3D::Container::Rendering&, int) {}
    virtual void On2DPlanesVisibility(bool) {}
    virtual void On3DPlanesVisibility(bool) {}
    virtual void OnCropToolVisibility(bool) {}
    virtual void On3DPlanesMode(int) {}
    // The layout, the view showing the object, the camera's text.
    virtual void OnPosition3D(int, int, const std::string&) {}
    // Source index, object type, shown.
    virtual void OnGraphicObjectsVisibility(int, int, bool) {}
    // The view, its slice count, whether the count was clamped, the slicing mode.
    virtual void OnNumberOfSlicesChanged(int, int, int, int) {}
    // The view and the plane's relative position.
    virtual void OnPlanePosition(int, double) {}
    virtual void OnMPRFilter(float) {}
    virtual void OnVirtualSize(const VisuViewInfo&) {}
    // The view and its zoom factor.
    virtual void OnZoom(int, double) {}
    virtual void OnSynchronizationMode(int) {}
    virtual void OnSelectedVolumeMapper(int) {}
    virtual void OnIncompatibleVolumeMapper(int) {}
    virtual ~VeloVisuHandlerInterface() = default;
};
