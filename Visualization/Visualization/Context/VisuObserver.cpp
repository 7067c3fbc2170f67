/*
 * Turns what happens in the views, the filters and the toolkit into calls on the application's
 * notifier. A report method first drops what the application must not see, then wraps one notifier
 * call in a lambda and hands it to Forward, which runs it before the method returns. The class
 * adds no data of its own. Toolkit events come in through OnEvent, which translates the event id
 * into a progress kind and a fraction and goes on through NotifyProgress, as a filter's report
 * does.
 */
#include "Visualization/Context/VisuObserver.h"

#include "VisuCore/Application/CVisuInterfaceNotification.h"
#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Enums/ProgressType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/Layouts/VisuViewInfo.h"

#include <vtkCommand.h>
#include <vtkRenderWindow.h>

namespace {

// Calls the report on the installed notifier, which stays installed meanwhile; nothing without one.
template <class Report> void Forward(Report&& report) {
    // The lambdas capture their method's parameters and locals by reference, so the report has to
    // run within this call; kept for later, it would read variables that no longer exist.
    Visualization::CoreServices::Notification().With(report);
}

bool IsGuide(int objectType) {
    return ObjectType::IsKindOf(objectType, ObjectType::e_Guide);
}

// A null description counts as no guide, so NotifyCreation and NotifyObjectLoaded pass it on and
// the notifier receives the null pointer.
bool IsGuide(const CGraphicObjectContainer* description) {
    return description != nullptr && IsGuide(description->objectType);
}

} // namespace

VisuObserver::VisuObserver() = default;

VisuObserver::~VisuObserver() = default;

void VisuObserver::NotifyProgress(int progressType, double fraction) {
    // The notifier takes the fraction first. An int and a double convert into each other silently,
    // so swapped arguments would still compile and report a wrong kind and fraction.
    Forward([&](CVisuInterfaceNotification& n) { n.OnProgress(fraction, progressType); });
}

void VisuObserver::NotifyProgress2DRendering(double fraction) {
    NotifyProgress(ProgressType::PROGRESS_2DRENDERING, fraction);
}

void VisuObserver::NotifyProgressVolumeClipping(double fraction) {
    NotifyProgress(ProgressType::PROGRESS_VOLUMECLIPPING, fraction);
}

void VisuObserver::NotifyCreation(int state, const CGraphicObjectContainer* description, int reason) {
    if (state < 0 || state > 3 || IsGuide(description))
        return;
    Forward([&](CVisuInterfaceNotification& n) {
        if (state == 3)
            n.OnReplacement(state, description, reason);
        else
            n.OnCreation(state, description, reason);
    });
}

void VisuObserver::NotifyDeletion(int objectType, int id) {
    if (id == -1 || IsGuide(objectType))
        return;
    Forward([&](CVisuInterfaceNotification& n) { n.OnDeletion(objectType, id); });
}

void VisuObserver::NotifySplitView(const VisuViewInfo& view) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnSplitView(view, view.GetSplitFormat()); });
}

void VisuObserver::NotifyVirtualSize(const VisuViewInfo& view) {
    // Compared by equality, not with IsKindOf as the guides are: a type that is merely of the
    // PL_STACK kind is not reported.
    if (view.GetPipelineType() != PipelineType::PL_STACK)
        return;
    Forward([&](CVisuInterfaceNotification& n) { n.OnVirtualSize(view); });
}

void VisuObserver::NotifyThickness(const VisuViewInfo& view) {
    // The view is asked for its values inside the lambda, so the getters run only while a notifier
    // is installed.
    Forward([&](CVisuInterfaceNotification& n) {
        n.OnThickness(view, view.GetSlabThickness(), view.GetIntegrationMode());
    });
}

void VisuObserver::NotifyPipelineViewStep(const VisuViewInfo& view) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnPipelineViewStep(view, view.GetSplitSpacing()); });
}

void VisuObserver::NotifyMeasureValue(int setTag, int objectType, int id, double value,
                                      const std::string& valueText) {
    Forward(
        [&](CVisuInterfaceNotification& n) { n.OnMeasureValue(setTag, objectType, id, value, valueText); });
}

// The two arrays travel as bare pointers without a length. NotifyLevelWidth passes two values in
// each, level before width, from its own locals, so a receiver that wants them after the call must
// copy them.
void VisuObserver::NotifyLut2D(int owner, const double* relative, const double* absolute, int cause,
                               const std::string& text) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnLut2D(owner, relative, absolute, cause, text); });
}

void VisuObserver::Notify3DPlanesVisibility(bool visible) {
    Forward([&](CVisuInterfaceNotification& n) { n.On3DPlanesVisibility(visible); });
}

void VisuObserver::NotifyCropToolVisibility(bool visible) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnCropToolVisibility(visible); });
}

void VisuObserver::Notify3DPlanesMode(int mode) {
    Forward([&](CVisuInterfaceNotification& n) { n.On3DPlanesMode(mode); });
}

void VisuObserver::NotifyPosition3D(int layoutType, int pipelineType, const std::string& position) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnPosition3D(layoutType, pipelineType, position); });
}

void VisuObserver::NotifyGraphicObjectsVisibility(int setTag, int objectType, bool visible) {
    Forward(
        [&](CVisuInterfaceNotification& n) { n.OnGraphicObjectsVisibility(setTag, objectType, visible); });
}

void VisuObserver::Notify3DAdjustment(const R3D::Container::Rendering& rendering, int flag) {
    Forward([&](CVisuInterfaceNotification& n) { n.On3DAdjustment(rendering, flag); });
}

void VisuObserver::NotifyManipulation(const double& value, const bool& grabbed) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnManipulation(value, grabbed); });
}

void VisuObserver::ForwardPixelValue(double value) {
    const bool shown = true;
    NotifyManipulation(value, shown);
}

// The 0.0 only fills the parameter. A pixel under the pointer can have the value 0 too, so the
// receiver must go by the flag and not by the number.
void VisuObserver::ForwardNoPixelValue() {
    const double none = 0.0;
    const bool shown = false;
    NotifyManipulation(none, shown);
}

void VisuObserver::NotifyPlanePosition(const int& pipelineType, const double& position) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnPlanePosition(pipelineType, position); });
}

void VisuObserver::NotifyNumberOfSlicesChanged(int pipelineType, int first, int second, int third) {
    Forward([&](CVisuInterfaceNotification& n) {
        // The last two counts change places: first 10, second 20, third 30 reach the notifier as
        // 10, 30, 20.
        n.OnNumberOfSlicesChanged(pipelineType, first, third, second);
    });
}

void VisuObserver::NotifyMPRFilter(const float& blend, int filterType, const std::string& parameters) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnMPRFilter(blend, parameters, filterType); });
}

void VisuObserver::NotifyZoom(int pipelineType, double factor) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnZoom(factor, pipelineType); });
}

void VisuObserver::NotifyObjectLoaded(int setTag, const CGraphicObjectContainer* description) {
    if (IsGuide(description))
        return;
    Forward([&](CVisuInterfaceNotification& n) { n.OnObjectLoaded(setTag, description); });
}

void VisuObserver::NotifyNoteClicked(int setTag, int objectType, int id) {
    if (IsGuide(objectType))
        return;
    Forward([&](CVisuInterfaceNotification& n) { n.OnNoteClicked(setTag, objectType, id); });
}

void VisuObserver::NotifyNoteActivated(int setTag, int objectType, int id) {
    if (IsGuide(objectType))
        return;
    Forward([&](CVisuInterfaceNotification& n) { n.OnNoteActivated(setTag, objectType, id); });
}

// Unlike the loaded and note reports above, this one lets guides through.
void VisuObserver::NotifyObjectInfo(int kind, const CGraphicObjectContainer* description) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnObjectInfo(kind, description); });
}

void VisuObserver::NotifySelectedVolumeMapper(int mapper) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnSelectedVolumeMapper(mapper); });
}

void VisuObserver::NotifyIncompatibleVolumeMapper(int mapper) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnIncompatibleVolumeMapper(mapper); });
}

void VisuObserver::NotifySynchronizationMode(int mode) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnSynchronizationMode(mode); });
}

void VisuObserver::NotifyLayoutImage(int layoutType, VisuImageContainer* image) {
    Forward([&](CVisuInterfaceNotification& n) { n.OnLayoutImage(layoutType, image); });
}

void VisuObserver::OnEvent(unsigned long eventId) {
    vtkObject* caller = GetCaller();
    // Handled before the call data is read, since this event asks a question and carries no
    // progress. The cast gives null for a caller that is not a render window, and the rendering
    // then simply goes on.
    if (eventId == vtkCommand::AbortCheckEvent) {
        vtkRenderWindow* window = vtkRenderWindow::SafeDownCast(caller);
        if (window != nullptr && window->GetEventPending() != 0) {
            window->SetAbortRender(1);
            AbortEvent();
        }
        return;
    }
    // Read ahead of the switch for whatever event arrives, so the observer may be attached only to
    // events whose call data is null or points to a double. Null gives 0.0.
    const auto* data = static_cast<const double*>(GetCallData());
    const double value = data != nullptr ? *data : 0.0;
    switch (eventId) {
    // Start and end report a fixed 0 and 1 instead of the call data, so the progress opens and
    // closes even when the mapper sends no steps in between.
    case vtkCommand::VolumeMapperRenderStartEvent:
        NotifyProgress(ProgressType::PROGRESS_RENDERING, 0.0);
        break;
    // IsA compares the name with the caller's base classes as well, and it needs a caller that is
    // not null.
    case vtkCommand::VolumeMapperRenderProgressEvent:
        // The thick-slice mapper of the 2D views is known by its class name alone.
        NotifyProgress(caller->IsA("CRayCastMapperOrtho") ? ProgressType::PROGRESS_2DRENDERING
                                                          : ProgressType::PROGRESS_RENDERING,
                       value);
        break;
    case vtkCommand::VolumeMapperRenderEndEvent:
        NotifyProgress(ProgressType::PROGRESS_RENDERING, 1.0);
        break;
    case vtkCommand::VolumeMapperComputeGradientsStartEvent:
        NotifyProgress(ProgressType::PROGRESS_GRADIENTDIR, 0.0);
        break;
    case vtkCommand::VolumeMapperComputeGradientsProgressEvent:
        NotifyProgress(ProgressType::PROGRESS_GRADIENTDIR, value);
        break;
    case vtkCommand::VolumeMapperComputeGradientsEndEvent:
        NotifyProgress(ProgressType::PROGRESS_GRADIENTDIR, 1.0);
        break;
    default:
        break;
    }
}

void VisuObserver::NotifyLevelWidth(int owner, double relativeLevel, double relativeWidth, double level,
                                    double width) {
    // Index 0 is the level and index 1 the width in both arrays, the order a receiver of OnLut2D
    // has to rely on.
    const double relative[2] = {relativeLevel, relativeWidth};
    const double absolute[2] = {level, width};
    NotifyLut2D(owner, relative, absolute, 2, std::string());
}
