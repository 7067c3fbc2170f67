#pragma once

#include "VisuCore/Application/CVisuInterfaceNotification.h"
#include "VisuCore/Base/Singleton.h"
#include "VisuCore/Events/VisuObject.h"
#include "Visualization/Rendering/VisuCallback.h"

#include <string>

// The one caller of the application's notifier (Visualization::SetNotification): one method per
// report, each dropping the report while no notifier is installed, filtering what the application
// must not see and calling the notifier's slot on the calling thread. Its methods can be connected to
// signals of views and filters, and it turns the rendering toolkit's progress events into progress
// reports when it observes toolkit objects (Observe). Made on first use, destroyed at exit.
class VisuObserver : public VisuObject, public Visualization::Singleton<VisuObserver>, public VisuCallback {
public:
    ~VisuObserver() override;

    // fraction 0 to 1 of a ProgressType row.
    void NotifyProgress(int progressType, double fraction);
    // Slots of the 2D views' and the clipper's progress signals.
    void NotifyProgress2DRendering(double fraction);
    void NotifyProgressVolumeClipping(double fraction);
    // States 0 to 2 reach OnCreation, 3 OnReplacement; other states and guides are not reported.
    void NotifyCreation(int state, const CGraphicObjectContainer* description, int reason = 0);
    // Neither guides nor the id -1 are reported.
    void NotifyDeletion(int objectType, int id);
    // The view's split format, PL_STACK views' virtual size, slab thickness and mode, split spacing.
    void NotifySplitView(const VisuViewInfo& view);
    void NotifyVirtualSize(const VisuViewInfo& view);
    void NotifyThickness(const VisuViewInfo& view);
    void NotifyPipelineViewStep(const VisuViewInfo& view);
    void NotifyMeasureValue(int setTag, int objectType, int id, double value, const std::string& valueText);
    void NotifyLut2D(int owner, const double* relative, const double* absolute, int cause,
                     const std::string& text);
    void Notify3DPlanesVisibility(bool visible);
    void NotifyCropToolVisibility(bool visible);
    void Notify3DPlanesMode(int mode);
    void NotifyPosition3D(int layoutType, int pipelineType, const std::string& position);
    void NotifyGraphicObjectsVisibility(int setTag, int objectType, bool visible);
    void Notify3DAdjustment(const R3D::Container::Rendering& rendering, int flag);
    void NotifyManipulation(const double& value, const bool& grabbed);
    // The slots of a 2D view's pixel value under the pointer: NotifyManipulation with the value and true,
    // or with 0 and false once the pointer left the image.
    void ForwardPixelValue(double value);
    void ForwardNoPixelValue();
    void NotifyPlanePosition(const int& pipelineType, const double& position);
    // The notifier gets (pipelineType, first, third, second).
    void NotifyNumberOfSlicesChanged(int pipelineType, int first, int second, int third);
    // The notifier gets (blend, parameters, filterType).
    void NotifyMPRFilter(const float& blend, int filterType, const std::string& parameters);
    // The notifier gets (factor, pipelineType).
    void NotifyZoom(int pipelineType, double factor);
    // Guides are not reported by the next three.
    void NotifyObjectLoaded(int setTag, const CGraphicObjectContainer* description);
    void NotifyNoteClicked(int setTag, int objectType, int id);
    void NotifyNoteActivated(int setTag, int objectType, int id);
    void NotifyObjectInfo(int kind, const CGraphicObjectContainer* description);
    void NotifySelectedVolumeMapper(int mapper);
    void NotifyIncompatibleVolumeMapper(int mapper);
    void NotifySynchronizationMode(int mode);
    void NotifyLayoutImage(int layoutType, VisuImageContainer* image);
    // The slot of a window/level state's change signal: OnLut2D with cause 2 and an empty text.
    void NotifyLevelWidth(int owner, double relativeLevel, double relativeWidth, double level, double width);

protected:
    // A render window with events pending aborts its rendering; the volume mappers' render and
    // gradient events become progress reports (a thick-slice mapper's render progress counts as 2D
    // rendering).
    void OnEvent(unsigned long eventId) override;

private:
    friend class Visualization::Singleton<VisuObserver>;
    VisuObserver();
};
