/*
 * Holds the owned state behind the visualization facade and connects the signals that keep it
 * consistent. Volume and review data each have their own object set and window, and a layout's key
 * decides which pair an operation works on. Views are wired as layouts announce them: facade
 * relays lead down to the 2D views, while view signals come back up, update the volume context and
 * are passed on to the application through VisuObserver. Changes to clip surfaces or cut planes
 * end in RefreshClipping, and the clipper's result returns as a volume on the active clip surface.
 * Moved cut planes delete the measures and notes drawn on the views they affect.
 */
#include "Visualization/Context/VisuContextPimpl.h"

#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"
#include "VisuCore/GraphicObjects/ObjectTypeMask.h"
#include "VisuCore/Layouts/LayoutImagesSource.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/ReviewData.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/Context/VolumeData.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/Documents/CameraText.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Documents/ReviewInfo.h"
#include "Visualization/GraphicObjects/IGraphicObjectSet.h"
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "Visualization/GraphicObjects/VolumeClipper.h"
#include "Visualization/Layouts/View2D.h"
#include "Visualization/Layouts/View3D.h"
#include "Visualization/Layouts/VisuLayout.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/VolumeEvent.h"

#include <vtkObject.h>
#include <vtkOutputWindow.h>

#include <utility>
#include <vector>

namespace {

// The class of the library's own receiver of the toolkit's messages: while it is installed the
// messages reach the library's log, and the toolkit's warnings stay on.
bool IsToolkitLogRedirected() {
    // GetInstance makes a default window when none has been set, so a non-null result proves
    // nothing about redirection; the class name decides.
    vtkOutputWindow* window = vtkOutputWindow::GetInstance();
    return window != nullptr && window->IsA("LogCallback") != 0;
}

} // namespace

// The order matters: a reaction is connected only after the members it uses exist. OnVolumeLoaded
// needs the clipper and OnLengthUnitChanged reads reviewData, so both are connected after those
// are made; OnVolumeChanging needs volumeData alone and can come first.
VisuContextPimpl::VisuContextPimpl() : volumeData(std::make_unique<VolumeData>()) {
    volumeData->volume.GetEvent().Changing.Connect(this, &VisuContextPimpl::OnVolumeChanging);
    reviewData = std::make_unique<ReviewData>();
    clipper = std::make_unique<Visualization::GraphicObjects::VolumeClipper>();
    clipper->GetSignals().Progress.Connect(&VisuObserver::Instance(),
                                           &VisuObserver::NotifyProgressVolumeClipping);
    // The switch is global to the toolkit: it silences the warnings of every vtkObject in the
    // process, not just those used here.
    if (!IsToolkitLogRedirected())
        vtkObject::GlobalWarningDisplayOff();

    // Measure texts depend on the unit, so a change of the preference reports the existing
    // measures again.
    CVisuPreferences::Instance().LengthUnitChanged.Connect(this, &VisuContextPimpl::OnLengthUnitChanged);
    volumeData->volume.GetEvent().Loaded.Connect(this, &VisuContextPimpl::OnVolumeLoaded);
    clipper->GetSignals().OutputChanged.Connect(this, &VisuContextPimpl::OnClipperOutput);

    Visualization::RemoveFromIntersectionCaches(-1);
    // The address points into volumeData, so that object must not be replaced while the address is
    // in use.
    SetCurrentContextVolume(&volumeData->context);
    // The managers are looked up once, at construction. With no cut planes installed at that
    // moment the constructor makes neither position connection; a missing manager or a null signal
    // skips just its own.
    if (ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled()) {
        ILayoutPlaneManager* pano = cutPlanes->GetPanoManager();
        if (VisuSignal<int>* position = pano != nullptr ? pano->GetPositionChanged() : nullptr)
            position->ConnectUnique(this, &VisuContextPimpl::OnPanoPosition);
        ILayoutPlaneManager* segments = cutPlanes->GetSegmentManager();
        if (VisuSignal<int>* position = segments != nullptr ? segments->GetPositionChanged() : nullptr)
            position->ConnectUnique(this, &VisuContextPimpl::OnSegmentPosition);
    }
}

VisuContextPimpl::~VisuContextPimpl() {
    // Cleared in the body, while the other members are all still alive: the 3D views were given a
    // reference to the clipper, and view signals lead back into this object.
    layouts.clear();
}

// Call it only from within a catch handler, since the text is taken from the exception being
// handled. For the operation "Open" and the text "no data", lastError becomes "VisuContext::Open:
// no data" and the log entry is named "VisuContext::Open".
void VisuContextPimpl::RecordFailure(const char* operation) noexcept {
    try {
        const std::string where = std::string("VisuContext::") + operation;
        // Set before logging, so the last error is kept even when the logging itself throws.
        lastError = where + ": " + Visualization::DescribeCurrentException();
        Visualization::LogCaughtException(where);
    } catch (...) {
        // No memory for the texts: the operation still answers its failure.
    }
}

// Runs for each Changing event and hands the manager the volume together with the window held
// beside it in volumeData.
void VisuContextPimpl::OnVolumeChanging() {
    CVisuManager::Create(volumeData->volume, volumeData->levelWidth);
}

// The manager is looked up again for each signal instead of being kept from the constructor, so a
// position that arrives when none is installed is dropped.
void VisuContextPimpl::OnPanoPosition(int position) {
    if (ILayoutPlaneManager* pano = ILayoutCutPlanes::GetInstalledPanoManager())
        ReportPlanePosition(*pano, position);
}

void VisuContextPimpl::OnSegmentPosition(int position) {
    if (ILayoutPlaneManager* segments = ILayoutCutPlanes::GetInstalledSegmentManager())
        ReportPlanePosition(*segments, position);
}

// The scout range is restored only when cut planes are installed, the manager singleton exists and
// the layout type has a scout tool. The relay at the end is emitted in either case, so the 2D
// views reset their tool even when no range was set.
void VisuContextPimpl::ResetScout(int layoutType) {
    ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled();
    if (cutPlanes != nullptr && CVisuManager::Exists() && Visualization::HasScoutTool(layoutType)) {
        const ILayoutPlaneManager& manager = cutPlanes->GetManager(layoutType);
        const double lower = manager.GetRangeMin();
        const double upper = manager.GetRangeMax();
        // A bound of exactly -1.0 means that there is no range. One such bound is enough to leave
        // the scout range as it is: 0 to 40 is passed on, -1 to 40 is not.
        if (lower != -1.0 && upper != -1.0)
            cutPlanes->SetScoutRange(lower, upper, manager.GetScoutValue());
    }
    RelayScoutToolReset.Emit(this);
}

// Sets the review window in two steps: the volume's window as a base, then the first layout
// image's level and width over it. Without images the volume's values stay and no snapshot is
// taken.
void VisuContextPimpl::PrepareReviewLevelWidth() {
    Visualization::Core::LUTLevelWidth& review = reviewData->levelWidth;
    // Disconnected while the window is being filled. Otherwise a change signalled by the copy
    // would run OnReviewLevelWidth and write the volume's window into the layout images before the
    // first image's own window is read below.
    review.GetSignals()->LevelWidthChanged.Disconnect(this, &VisuContextPimpl::OnReviewLevelWidth);
    review.Copy(volumeData->levelWidth);
    const VisuImageCollection images = LayoutImagesSource::Instance().GetImages();
    if (!images.empty()) {
        review.SetLevelWidth(images.front().GetWindowLevel(), images.front().GetWindowWidth());
        reviewData->TakeSnapshot();
    }
    review.GetSignals()->LevelWidthChanged.Connect(this, &VisuContextPimpl::OnReviewLevelWidth);
}

// Uses just the absolute level and width; the owner and the relative values are ignored. Mind the
// argument order: SetWindow takes the width first, while SetLevelWidth takes the level first.
void VisuContextPimpl::OnReviewLevelWidth(int, double, double, double level, double width) {
    for (VisuImageContainer& image : LayoutImagesSource::Instance().GetImages())
        image.SetWindow(width, level);
}

// The signal carries only the view, so the layout is taken from the sender. This works only as a
// slot of a layout's signal: a direct call, or a sender of another type, wires nothing.
void VisuContextPimpl::OnViewAdded(View* view) {
    const auto* layout = dynamic_cast<const VisuLayout*>(GetSender());
    if (layout != nullptr && view != nullptr)
        WireView(*layout, *view);
}

// Meant to run once for each view, because only the camera connection uses ConnectUnique. The view
// then receives the state kept in the volume context, so a view made later starts with the same
// planes and crop box as those already open.
void VisuContextPimpl::WireView(const VisuLayout& layout, View& view) {
    ContextVolume& context = volumeData->context;
    if (auto* view2D = dynamic_cast<View2D*>(&view)) {
        RelayManipulatorModeTwo.Connect(view2D, &View2D::SetManipulatorModeTwo);
        RelayManipulatorModeZero.Connect(view2D, &View2D::SetManipulatorModeZero);
        RelayInteraction.Connect(view2D, &View2D::SetPlaneInteraction);
        RelayScoutToolReset.Connect(view2D, &View2D::OnScoutToolReset);
        RelayManipulatorRefresh.Connect(view2D, &View2D::RefreshManipulators);
        RelayLayoutsChanged.Connect(view2D, &View2D::OnLayoutsChanged);
        view2D->CutPlaneChanged.Connect(this, &VisuContextPimpl::OnViewCutPlaneChanged);
        view2D->ClipContourChanged.Connect(this, &VisuContextPimpl::OnObjectsChanged);
    } else if (auto* view3D = dynamic_cast<View3D*>(&view)) {
        view3D->SetClipper(*clipper);
        // The starting camera is reported directly, as CameraChanged is not yet connected and
        // tells only of later changes.
        ReportCamera(*view3D, view3D->GetCamera());
        view3D->CameraChanged.ConnectUnique(this, &VisuContextPimpl::OnCameraChanged);
        view3D->ClipCutApplied.Connect(this, &VisuContextPimpl::OnObjectsChanged);
        view3D->PlanesModeChanged.Connect(this, &VisuContextPimpl::OnPlanesMode);
        view3D->PlanesVisibilityChanged.Connect(this, &VisuContextPimpl::OnPlanesVisibility);
        // The stored planes state is pushed after connecting. Should the view signal the change,
        // the reactions write the same mode and visibility back into the context.
        view3D->SetPlanesMode(static_cast<unsigned>(context.planes.planes3DMode));
        view3D->SetPlanesVisibility(context.planes.planes3D ? 1 : 0);
        const IGraphicObjectSet* objects = volumeData->objects.get();
        const bool clipping = layout.IsOptionValueSimple();
        // The clip surface cut is shown only if the layout's option value is not simple and the
        // volume's objects contain a shown clip surface; with no object set it stays hidden.
        view3D->SetClipSurfaceCutShown(!clipping && objects != nullptr && objects->HasShownClipSurface());
        // A layout with the simple option value forces parallel projection and rotation about the
        // centre, whatever the preference says. In the others the projection follows the
        // preference and the rotation is not centred.
        if (clipping) {
            view3D->SetParallelProjection(true);
            view3D->SetRotationAtCenter(true);
        } else {
            view3D->SetParallelProjection(CVisuPreferences::Instance().GetParallelProjection());
            view3D->SetRotationAtCenter(false);
        }
    }
    // Applies to 2D and 3D views alike, and to a view that is neither.
    view.CropToolVisibilityChanged.Connect(this, &VisuContextPimpl::OnCropToolVisibility);
    view.SetCropToolVisible(context.cropBox.enabled);
}

// The mode is stored as well as reported, since WireView reads it back for the next 3D view.
void VisuContextPimpl::OnPlanesMode(unsigned mode) {
    volumeData->context.planes.planes3DMode = static_cast<int>(mode);
    VisuObserver::Instance().Notify3DPlanesMode(static_cast<int>(mode));
}

// The context keeps a bool, so any non-zero visibility becomes true; WireView turns it back into 1
// or 0. The planes record is also marked active, even when the planes are being hidden.
void VisuContextPimpl::OnPlanesVisibility(int visibility) {
    ContextVolume::Planes& planes = volumeData->context.planes;
    planes.planes3D = visibility != 0;
    planes.active = 1;
    VisuObserver::Instance().Notify3DPlanesVisibility(visibility != 0);
}

// The stored flag decides whether the crop tool is visible in views wired afterwards.
void VisuContextPimpl::OnCropToolVisibility(bool visible) {
    volumeData->context.cropBox.enabled = visible;
    VisuObserver::Instance().NotifyCropToolVisibility(visible);
}

VisuLayout* VisuContextPimpl::FindLayout(VisuLayoutKey key) {
    // Never inserts: an entry left for an unknown key would keep the last layout's clean-up from running.
    const auto found = layouts.find(key);
    return found != layouts.end() ? found->second.get() : nullptr;
}

IGraphicObjectSet& VisuContextPimpl::VolumeObjects() {
    if (volumeData->objects == nullptr)
        throw Visualization::VisuNullPointerException();
    return *volumeData->objects;
}

IGraphicObjectSet& VisuContextPimpl::ReviewObjects() {
    if (reviewData->objects == nullptr)
        throw Visualization::VisuNullPointerException();
    return *reviewData->objects;
}

// An unknown key counts as the volume's. A review layout without review objects throws and does
// not fall back to the volume's set.
IGraphicObjectSet& VisuContextPimpl::ObjectsOf(VisuLayoutKey key) {
    const VisuLayout* layout = FindLayout(key);
    return layout != nullptr && layout->IsReviewLayout() ? ReviewObjects() : VolumeObjects();
}

Visualization::Core::LUTLevelWidth& VisuContextPimpl::LevelWidthOf(VisuLayoutKey key) {
    const VisuLayout* layout = FindLayout(key);
    return layout != nullptr && layout->IsReviewLayout() ? reviewData->levelWidth : volumeData->levelWidth;
}

// An id present in both sets resolves to the volume's object, so the review's object with that id
// cannot be reached through here, nor through Describe or ReportMeasureValue.
IGraphicObjectSet* VisuContextPimpl::Holding(int id) {
    for (IGraphicObjectSet* objects : {volumeData->objects.get(), reviewData->objects.get()}) {
        if (objects != nullptr && objects->Contains(id))
            return objects;
    }
    return nullptr;
}

// Tags the description with 0 for the volume's set and 1 for the review's, the same numbers
// ReportMeasureValue passes to the observer.
std::shared_ptr<CGraphicObjectContainer> VisuContextPimpl::Describe(int id) {
    IGraphicObjectSet* objects = Holding(id);
    if (objects == nullptr)
        return nullptr;
    std::shared_ptr<CGraphicObjectContainer> description = objects->GetObjectDescription(id);
    if (description != nullptr)
        description->objectSet = objects == volumeData->objects.get() ? 0 : 1;
    return description;
}

// Views that the action adds to the current layout are not visited in this walk. The action must
// not delete views still to come, whose pointers are in the copy, nor remove the layout being
// walked.
void VisuContextPimpl::ForEachView(const std::function<void(VisuLayout&, View&)>& action) {
    for (auto& entry : layouts) {
        // A copy: an action may make views.
        const std::vector<View*> views = entry.second->GetViews();
        for (View* view : views)
            action(*entry.second, *view);
    }
}

void VisuContextPimpl::CopyModeToReview() {
    IGraphicObjectSet* volume = volumeData->objects.get();
    IGraphicObjectSet* review = reviewData->objects.get();
    if (volume == nullptr || review == nullptr)
        return;
    // The mask goes over first, under the review's old mode, and the mode second, with the mask
    // read back from the review. With the volume at mode 1, mask M and the review at mode 0, the
    // calls are (0, M) and then (1, the review's mask).
    review->SetModeAndMask(review->GetMode(), volume->GetMask());
    review->SetModeAndMask(volume->GetMode(), review->GetMask());
    // The variant is chosen by the review's mask as it stands after the copy. A measure bit wins
    // over a note bit, and with neither set no variant is copied.
    if ((review->GetMask() & ObjectTypeMask::Of(ObjectType::e_Measure2D)) != 0)
        review->SetMeasureVariant(volume->GetMeasureVariant());
    else if ((review->GetMask() & ObjectTypeMask::Of(ObjectType::e_Note)) != 0)
        review->SetNoteVariant(volume->GetNoteVariant());
}

// Turns the mode and mask of the volume's objects into a tool mode and a variant for the panoramic
// and segment managers. It throws when the volume has no object set, so callers need a guard or a
// loaded set.
void VisuContextPimpl::ApplyResliceTools() {
    IGraphicObjectSet& objects = VolumeObjects();
    const int mask = objects.GetMask();
    const int mode = objects.GetMode();
    const bool resamples = (mask & ObjectTypeMask::ResampleBits) != 0;
    const bool segments = (mask & ObjectTypeMask::SegmentBits) != 0;
    int variant = 0;
    int annotations = 0;
    for (const int kind : {ObjectType::e_ClipSurface, ObjectType::e_Note, ObjectType::e_Guide,
                           ObjectType::e_Implant, ObjectType::e_RootCanal, ObjectType::e_Measure2D})
        annotations |= ObjectTypeMask::Of(kind);
    const auto chosen = [mask](int objectType) { return (mask & ObjectTypeMask::Of(objectType)) != 0; };
    // With any annotation kind in the mask the variant stays 0, but the tool modes below still
    // follow the resample and segment bits.
    if ((mask & annotations) == 0) {
        if (resamples) {
            if (chosen(ObjectType::e_Resample_TemporalBone))
                variant = ObjectType::e_Resample_TemporalBone;
            else if (chosen(ObjectType::e_Resample_Arch))
                variant = ObjectType::e_Resample_Arch;
        }
        // Checked after the resample kinds, so a segment kind replaces a variant chosen above.
        // Both managers receive this one variant, including the one whose tool is off.
        if (segments) {
            if (chosen(ObjectType::e_Segment_Ear))
                variant = ObjectType::e_Segment_Ear;
            else if (chosen(ObjectType::e_Segment_Tmj))
                variant = ObjectType::e_Segment_Tmj;
        }
    }
    // The creation of an arch or a TMJ deletes nothing yet: the one there is, with the measures of its
    // views, goes only once the new one is drawn (the managers' replacement), and stays when none is.
    const auto toolMode = [mode](bool active) { return !active ? 0 : mode == 1 ? 2 : mode == 2 ? 1 : 0; };
    // Modes 1 and 2 change places on the way to the managers, and any other mode gives 0. With
    // mode 1 and only resample bits in the mask, the panoramic manager gets 2 and the segment
    // manager 0, which switches off a tool left on earlier.
    if (ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled()) {
        if (ILayoutPlaneManager* pano = cutPlanes->GetPanoManager())
            pano->SetToolMode(toolMode(resamples), variant);
        if (ILayoutPlaneManager* segment = cutPlanes->GetSegmentManager())
            segment->SetToolMode(toolMode(segments), variant);
    }
}

// Recomputes the state from the objects on each call, so it can be called after any change.
// Without an object set the views keep the clipping they have.
void VisuContextPimpl::RefreshClipping() {
    IGraphicObjectSet* objects = volumeData->objects.get();
    if (objects == nullptr)
        return;
    bool clipping = false;
    // While the mask selects clip surfaces, only the active one counts: if it has no step yet,
    // clipping is off even when other surfaces are shown. Otherwise one shown surface is enough.
    if ((objects->GetMask() & ObjectTypeMask::ClipSurfaceBit) != 0) {
        const IGraphicObjectSet::ClipSurface* active = objects->GetActiveClipSurface();
        clipping = active != nullptr && active->GetStepCount() > 0;
    } else {
        clipping = objects->HasShownClipSurface();
    }
    ForEachView([clipping](VisuLayout&, View& view) {
        if (auto* view3D = dynamic_cast<View3D*>(&view))
            view3D->SetClipping(clipping);
    });
    // Emitted after the views have been switched, and only when clipping is on; turning it off is
    // not announced by this signal.
    if (clipping)
        objects->ClippingChanged.Emit(objects);
}

// Does nothing for an id in neither set or one without a measure value. A kind other than 0, 1 or
// 2 throws, so signal reactions calling this must catch.
void VisuContextPimpl::ReportMeasureValue(int id) {
    IGraphicObjectSet* objects = Holding(id);
    double value = 0.0;
    std::string text;
    if (objects == nullptr || !objects->GetMeasureValue(id, value, text))
        return;
    int objectType = ObjectType::e_None;
    switch (objects->GetMeasureKind(id)) {
    case 0:
        objectType = ObjectType::e_Measure2D_Angle;
        break;
    case 1:
        objectType = ObjectType::e_Measure2D_Polyline;
        break;
    case 2:
        objectType = ObjectType::e_Measure2D_Segment;
        break;
    default:
        throw Visualization::VisuException();
    }
    VisuObserver::Instance().NotifyMeasureValue(objects == volumeData->objects.get() ? 0 : 1, objectType, id,
                                                value, text);
}

void VisuContextPimpl::OnObjectAdded(int id) {
    // The observer gets a raw pointer that is valid only during the call, as the description is
    // released right after it.
    if (const std::shared_ptr<CGraphicObjectContainer> description = Describe(id))
        VisuObserver::Instance().NotifyCreation(2, description.get());
}

void VisuContextPimpl::OnMeasureChanged(int id) {
    // A measure of a kind the application does not know is not reported; the signal's sender goes on.
    try {
        ReportMeasureValue(id);
    } catch (...) {
        Visualization::LogCaughtException("VisuContext, measure changed");
    }
}

void VisuContextPimpl::OnLengthUnitChanged(int) {
    // A measure of an unknown kind ends the reporting there.
    try {
        for (IGraphicObjectSet* objects : {volumeData->objects.get(), reviewData->objects.get()}) {
            if (objects == nullptr)
                continue;
            for (const int id : objects->GetObjectIds(ObjectType::e_Measure2D))
                ReportMeasureValue(id);
        }
    } catch (...) {
        Visualization::LogCaughtException("VisuContext, length unit changed");
    }
}

void VisuContextPimpl::OnObjectsChanged() {
    RefreshClipping();
}

void VisuContextPimpl::OnClipResult(double amount) {
    IGraphicObjectSet* objects = volumeData->objects.get();
    IGraphicObjectSet::ClipSurface* surface = objects != nullptr ? objects->GetActiveClipSurface() : nullptr;
    if (surface == nullptr)
        return;
    // The ones stay in place if the volume writes no spacing. For example, 200000 voxels of 0.2 mm
    // a side are 200000 * 0.008 = 1600 cubic millimetres, stored as 1.6 millilitres.
    double spacing[3] = {1.0, 1.0, 1.0};
    volumeData->volume.GetSpacing(spacing);
    // Cubic millimetres to millilitres.
    surface->SetVolume(amount * spacing[0] * spacing[1] * spacing[2] / 1000.0);
    const ClipSurfaceContainer description = surface->GetDescription();
    VisuObserver::Instance().NotifyObjectInfo(6, &description);
}

void VisuContextPimpl::OnClipperOutput() {
    OnClipResult(clipper->GetVolume());
}

// The clipper works on this image until the next load; its results come back through OutputChanged
// to OnClipperOutput.
void VisuContextPimpl::OnVolumeLoaded() {
    clipper->SetInput(volumeData->volume.GetChargedImageData());
}

// Keeps the contours of the active clip surface on the planes they were drawn in when a 2D view
// moves its cut plane. Only a surface of kind 0 with at least one step is followed.
void VisuContextPimpl::OnViewCutPlaneChanged() {
    IGraphicObjectSet* objects = volumeData->objects.get();
    IGraphicObjectSet::ClipSurface* surface = objects != nullptr ? objects->GetActiveClipSurface() : nullptr;
    if (surface == nullptr || surface->GetSurfaceKind() != 0 || surface->GetStepCount() < 1)
        return;
    if (ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled()) {
        for (const int pipelineType : surface->GetContourPipelineTypes()) {
            IGraphicObjectSet::Matrix matrix{};
            // A contour whose pipeline type has no cut plane matrix at present keeps its former
            // plane; the zeroed matrix is never applied to it.
            if (cutPlanes->GetCutPlaneMatrix(pipelineType, matrix))
                surface->SetContourPlane(pipelineType, matrix);
        }
    }
    RefreshClipping();
}

// Stores the camera in the volume context before notifying, so the context already holds the new
// position when the observer is told. Called directly for a new view and through OnCameraChanged
// afterwards.
void VisuContextPimpl::ReportCamera(const View3D& view, const View3D::Camera& camera) {
    ContextVolume::Camera& record = volumeData->context.camera;
    record.position = camera.position;
    record.focalPoint = camera.focalPoint;
    record.viewUp = camera.viewUp;
    record.active = 1;
    VisuObserver::Instance().NotifyPosition3D(view.GetViewInfo().GetLayoutType(), view.GetPipelineType(),
                                              CameraText::Write(camera));
}

void VisuContextPimpl::OnCameraChanged(View3D::Camera camera) {
    if (const auto* view = dynamic_cast<const View3D*>(GetSender()))
        ReportCamera(*view, camera);
}

namespace {

// Connects (once) or disconnects a reaction of the facade.
template <class Signal, class Slot>
void Link(Signal* signal, VisuContextPimpl* facade, Slot slot, bool connect) {
    // A manager may answer null for a signal; such a link is skipped in both directions.
    if (signal == nullptr)
        return;
    if (connect)
        signal->ConnectUnique(facade, slot);
    else
        signal->Disconnect(facade, slot);
}

} // namespace

// Connecting and disconnecting run through the same list of pairs, so a link added here is also
// undone here. ConnectUnique allows repeated calls with true without doubling a reaction.
void VisuContextPimpl::LinkCutPlaneReactions(bool connect) {
    ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled();
    if (cutPlanes == nullptr)
        return;
    if (ILayoutPlaneManager* pano = cutPlanes->GetPanoManager()) {
        Link(pano->GetChangeSignal(0), this, &VisuContextPimpl::OnPanoramicCurveChanged, connect);
        Link(pano->GetChangeSignal(1), this, &VisuContextPimpl::OnPanoramicCurveChanged, connect);
        Link(pano->GetChangeSignal(2), this, &VisuContextPimpl::OnPanoramicPathChanged, connect);
    }
    if (ILayoutPlaneManager* segment = cutPlanes->GetSegmentManager()) {
        Link(segment->GetChangeSignal(0), this, &VisuContextPimpl::OnSegmentsChanged, connect);
        Link(segment->GetChangeSignal(1), this, &VisuContextPimpl::OnSegmentsChanged, connect);
        Link(segment->GetSegmentChanged(), this, &VisuContextPimpl::OnSegmentSideChanged, connect);
        Link(segment->GetChangeSignal(2), this, &VisuContextPimpl::OnSegmentPathsChanged, connect);
    }
}

// Collects the ids and views before deleting anything, so the deletions cannot disturb the walk
// over the objects. Measures go before notes, and objects without a description are left alone.
// Given PL_PANO and PL_PATH, the order is measures on PL_PANO, measures on PL_PATH, then the notes
// likewise.
void VisuContextPimpl::DeleteAnnotationsOf(std::initializer_list<int> pipelineTypes) {
    IGraphicObjectSet* objects = volumeData->objects.get();
    if (objects == nullptr)
        return;
    for (const int kind : {ObjectType::e_Measure2D, ObjectType::e_Note}) {
        // Each object's view read once; the deletions go view type by view type, in the order given.
        std::vector<std::pair<int, int>> views;
        for (const int id : objects->GetObjectIds(kind)) {
            if (const std::shared_ptr<CGraphicObjectContainer> description =
                    objects->GetObjectDescription(id))
                views.emplace_back(id, description->view);
        }
        for (const int pipelineType : pipelineTypes) {
            for (const auto& [id, view] : views) {
                if (view == pipelineType)
                    objects->DeleteObject(id);
            }
        }
    }
}

void VisuContextPimpl::OnPanoramicCurveChanged() {
    // A curve shown as it is drawn changes no view's objects: they stand on the arch drawn before until
    // the new one is taken.
    if (ILayoutPlaneManager* pano = ILayoutCutPlanes::GetInstalledPanoManager(); pano != nullptr && pano->IsPreviewingCurve())
        return;
    // The path views are included because they depend on the curve too; a change of the path alone
    // leaves the annotations of PL_PANO in place.
    DeleteAnnotationsOf({PipelineType::PL_PANO, PipelineType::PL_PATH});
}

void VisuContextPimpl::OnPanoramicPathChanged() {
    DeleteAnnotationsOf({PipelineType::PL_PATH});
}

void VisuContextPimpl::OnSegmentsChanged() {
    DeleteAnnotationsOf(
        {PipelineType::PL_SEG1, PipelineType::PL_SEG2, PipelineType::PL_PATH1, PipelineType::PL_PATH2});
}

// Side 0 covers the first segment view and its path view, side 1 the second pair. Any other value
// deletes nothing.
void VisuContextPimpl::OnSegmentSideChanged(int side) {
    if (side == 0)
        DeleteAnnotationsOf({PipelineType::PL_SEG1, PipelineType::PL_PATH1});
    else if (side == 1)
        DeleteAnnotationsOf({PipelineType::PL_SEG2, PipelineType::PL_PATH2});
}

void VisuContextPimpl::OnSegmentPathsChanged() {
    DeleteAnnotationsOf({PipelineType::PL_PATH1, PipelineType::PL_PATH2});
}

// The window comes from the volume's data even when a review window exists. The
// withMeasuresAndNotes choice has an effect only if withObjects and the review-information flag
// are both set.
VisuImageContainer VisuContextPimpl::MakeImageContainer(ILayoutCutPlanes::SlicedImage& image, int groupOffset,
                                                        bool withObjects, bool withMeasuresAndNotes) {
    const ILayoutCutPlanes::SlicedImage::Description description = image.GetDescription();
    VisuImageContainer container;
    image.Render(*container.GetImage());
    container.SetPixelSpacing(description.pixelSpacingX, description.pixelSpacingY);
    container.SetScale(description.scale);
    container.SetIntegerA(description.integerA);
    container.SetViewType(description.viewType);
    // The plane-tool code stays at its default: the slicing tool has no such code, and its running image
    // count in that place typed a cross view's first image as a segment view's, a segment view's second as
    // a cross view's.
    container.SetIndex(description.index);
    container.SetMainImage(description.mainImage);
    container.SetGeometry(description.position, description.rowDirection, description.columnDirection);
    container.SetFramePair(description.frameFirst, description.frameSecond);
    container.SetIntegerPair(description.pairFirst, description.pairSecond);
    container.SetWindow(volumeData->levelWidth.GetWidth(), volumeData->levelWidth.GetLevel());
    // The offset keeps the groups of this series apart from earlier ones. The series number is
    // used unless it is 0, when the image's own number stands in: with offset 3, series 0 and
    // number 2, the group is 5.
    container.SetGroupNumber(groupOffset +
                             (description.seriesNumber != 0 ? description.seriesNumber : description.number));
    if (VisuContext::GetLayersFlag())
        container.SetSecondName(image.GetAnnotationDocument());
    if (withObjects && VisuContext::GetReviewInformationFlag())
        container.SetThirdName(ReviewInfo::Write(image.GetObjectsDocument(withMeasuresAndNotes)));
    return container;
}
