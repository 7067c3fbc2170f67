#pragma once

#include "Core/Notification/VeloVisuHandlerInterface.h"

#include <memory>

class VeloGraphicalObject;
class VeloNotificationHandler;
class VeloNotificationHandlerDefault;
class VeloParameter;

// The listener that turns the visualization library's reports into mediator requests, so that tool
// panels, views and the main frame learn of what changed inside the library (a zoom or split made with
// the mouse, a measure's value, an object created or deleted, a failed rendering technique).
//
// A request needs a requester, whose graphical object decides which graphical objects it reaches: the
// handler keeps two source slots (0 the primary, 1 the secondary), each holding a private copy of a
// tab's graphical object with a handler of its own attached to it; reports about one view are
// requested by that view's window instead (the program's view registry, VeloCoreServices.h). A report
// whose slot is empty goes out without a requester, so it reaches only objects that show no medical
// object. Log lines go to the application log at severity 3 unless told otherwise. Boxes and the
// creation status go through the application manager.
//
// One process-wide instance, made on first use; it joins the listeners of the program's notifier
// (VeloCoreServices.h) when made and leaves them when deleted. GUI thread, like the mediator.
class VeloVisuNotificationHandler : public VeloVisuHandlerInterface {
public:
    static VeloVisuNotificationHandler& GetInstance();
    // Deletes the instance with its slots; the next GetInstance makes a new one.
    static void DestroyInstance();
    ~VeloVisuNotificationHandler() override;

    // A fresh copy of the object, with a fresh requester attached to it, in slot 0 (primary) or 1; what
    // the slot held is deleted. Nothing for a null object.
    void AttachSource(const bool& primary, const VeloGraphicalObject* object);
    // The requester of the slot; null for an empty slot or another index.
    VeloNotificationHandlerDefault* GetRequester(int index) const;

    // Requests 48 (started), 51 (a step, or a failure, which also shows "Creation fails") or 49 (done,
    // followed by 37 for an implant) from the slot of the description's source, then the creation mode:
    // on while a creation starts, off otherwise.
    void OnCreation(int state, const CGraphicObjectContainer* description, int reason) override;
    void OnObjectLoaded(int sourceIndex, const CGraphicObjectContainer* description) override;
    void OnReplacement(int state, const CGraphicObjectContainer* description, int reason) override;
    void OnGraphicObjectEvent(int objectType, int id) override;
    void OnDeletion(int objectType, int id) override;
    void OnNoteClicked(int sourceIndex, int objectType, int id) override;
    void OnNoteActivated(int sourceIndex, int objectType, int id) override;
    void OnSplitView(const VisuViewInfo& view, int splitCode) override;
    void OnThickness(const VisuViewInfo& view, int thickness, int integrationMode) override;
    void OnMeasureValue(int sourceIndex, int objectType, int id, double value, const std::string& text) override;
    void OnPipelineViewStep(const VisuViewInfo& view, int step) override;
    void OnObjectInfo(int kind, const CGraphicObjectContainer* description) override;
    void OnLut2D(int sourceIndex, const double* relative, const double* absolute, int lutMode,
                 const std::string& name) override;
    // The rendering's colour set as a 3D adjustment, named after the scanner's favourite colour set
    // that holds the same colours; one that matches none becomes the rendering manager's context colour
    // set. A first report of a volume (flag 0) also leaves its anatomic classes with the manager. Then
    // requests 58 with the adjustment and 59 with its classes, both from slot 0.
    void On3DAdjustment(const R3D::Container::Rendering& rendering, int flag) override;
    void On2DPlanesVisibility(bool visible) override;
    void On3DPlanesVisibility(bool visible) override;
    void OnCropToolVisibility(bool visible) override;
    void On3DPlanesMode(int mode) override;
    void OnPosition3D(int layoutType, int pipeline, const std::string& position) override;
    void OnGraphicObjectsVisibility(int sourceIndex, int objectType, bool visible) override;
    void OnNumberOfSlicesChanged(int pipeline, int count, int slicingMode, int clamped) override;
    void OnPlanePosition(int pipeline, double position) override;
    void OnMPRFilter(float value) override;
    void OnVirtualSize(const VisuViewInfo& view) override;
    void OnZoom(int pipeline, double zoom) override;
    void OnSynchronizationMode(int mode) override;
    void OnSelectedVolumeMapper(int mapper) override;
    // The rendering failed with no mapper left: logged (severity 0), a box over the top window, the
    // standard hardware-accelerated mapper (1) stored as the preferred one, and the top window asked to
    // close (a close its handlers may veto).
    void OnIncompatibleVolumeMapper(int mapper) override;

private:
    VeloVisuNotificationHandler();

    struct Source {
        std::unique_ptr<VeloGraphicalObject> object;
        std::unique_ptr<VeloNotificationHandlerDefault> requester;
    };

    void ClearSource(Source& source);
    VeloNotificationHandler* ViewRequester(const VisuViewInfo& view) const;

    Source m_Sources[2];
};
