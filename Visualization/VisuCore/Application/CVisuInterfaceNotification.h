#pragma once

#include <string>

class CGraphicObjectContainer;
class VisuImageContainer;
class VisuViewInfo;

namespace R3D::Container {
class Rendering;
}

// The one interface through which the library reports to the application. The application derives
// its notifier from it, overrides what it needs, installs it (Visualization::SetNotification) and
// destroys it itself: the library never deletes a notifier, hence no virtual destructor. Every report
// is made through VisuObserver, on the thread of the reporting code (progress may come from worker
// threads). Integer kinds are row indices of the enumeration tables; descriptions passed by pointer
// are borrowed for the call.
class CVisuInterfaceNotification {
public:
    // Not called by the library.
    virtual bool OnQuery(int first, int second, int third);
    // fraction 0 to 1, ProgressType row.
    virtual void OnProgress(double fraction, int progressType);
    // Not called by the library.
    virtual void OnReserved2(int value);
    // state 0 an object became the one created or edited, 1 the previous one was released, 2 an object
    // was created or a creation ended; reason 0, or for the automatic arch 5 (computation failed) and
    // 6 (computation crashed), for a curve ended with every point clicked off the slice's image (or a
    // segment both of whose clicks fell off it) CurveOutsideVolume.
    virtual void OnCreation(int state, const CGraphicObjectContainer* description, int reason);
    static constexpr int CurveOutsideVolume = 7;
    // An object's model was replaced (state 3).
    virtual void OnReplacement(int state, const CGraphicObjectContainer* description, int reason);
    virtual void OnDeletion(int objectType, int id);
    virtual void OnSplitView(const VisuViewInfo& view, int layoutFormat);
    virtual void OnVirtualSize(const VisuViewInfo& view);
    // setTag 0 volume, 1 review, -1 neither.
    virtual void OnMeasureValue(int setTag, int objectType, int id, double value, std::string valueText);
    virtual void OnThickness(const VisuViewInfo& view, int slabThickness, int integrationMode);
    virtual void OnPipelineViewStep(const VisuViewInfo& view, int splitSpacing);
    // Not called by the library.
    virtual void OnReserved11(int first, int second);
    // owner 0 the volume's window, 1 the review's; relative and absolute point at (level, width).
    virtual void OnLut2D(int owner, const double* relative, const double* absolute, int cause,
                         std::string text);
    // Not called by the library.
    virtual void On2DPlanesVisibility(bool visible);
    virtual void On3DPlanesVisibility(bool visible);
    virtual void OnCropToolVisibility(bool visible);
    virtual void On3DPlanesMode(int mode);
    virtual void OnPosition3D(int layoutType, int pipelineType, const std::string& position);
    virtual void OnGraphicObjectsVisibility(int setTag, int objectType, bool visible);
    // Not called by the library.
    virtual void OnLoadPalette(std::string name, int value);
    // flag 0 the model's own parameters, 1 once the model is current with the volume context applied.
    virtual void On3DAdjustment(const R3D::Container::Rendering& rendering, int flag);
    // The pixel value under a grabbed 2D manipulator and true; 0 and false on release.
    virtual void OnManipulation(const double& value, const bool& grabbed);
    // Relative position 0 to 1 of the panoramic or segment plane.
    virtual void OnPlanePosition(const int& pipelineType, const double& position);
    virtual void OnNumberOfSlicesChanged(int pipelineType, int first, int second, int third);
    virtual void OnMPRFilter(const float& blend, const std::string& parameters, int filterType);
    virtual void OnZoom(double factor, int pipelineType);
    virtual void OnObjectLoaded(int setTag, const CGraphicObjectContainer* description);
    virtual void OnNoteClicked(int setTag, int objectType, int id);
    virtual void OnNoteActivated(int setTag, int objectType, int id);
    // kind 0 to 6 of the change (the senders give their meaning).
    virtual void OnObjectInfo(int kind, const CGraphicObjectContainer* description);
    // 0 GPU ray cast, 1 fixed-point ray cast, 2 3D texture.
    virtual void OnSelectedVolumeMapper(int mapper);
    // A 3D rendering crashed with no other mapper left (0).
    virtual void OnIncompatibleVolumeMapper(int mapper);
    virtual void OnSynchronizationMode(int mode);
    virtual void OnLayoutImage(int layoutType, VisuImageContainer* image);

protected:
    CVisuInterfaceNotification() = default;
    CVisuInterfaceNotification(const CVisuInterfaceNotification&) = default;
    CVisuInterfaceNotification& operator=(const CVisuInterfaceNotification&) = default;
    ~CVisuInterfaceNotification() = default;
};
