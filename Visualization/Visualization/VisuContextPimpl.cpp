/*
 * Ties the volume data, the review window and the views of the layouts together through signals. A
 * view's change of planes or crop tool is first stored in the volume context and then reported to
 * the application's observer, and a view wired later starts from that stored state. In the other
 * direction, the relay signals carry requests to the connected 2D views. Positions from the pano
 * and segment managers reach the observer as a fraction of the manager's range.
 */
#include "Visualization/VisuContextPimpl.h"

#include "VisuCore/GlobalFunctions.h"
#include "VisuCore/LayoutImagesSource.h"
#include "VisuCore/PipelineType.h"
#include "Visualization/CVisuManager.h"
#include "Visualization/CVisuPreferences.h"
#include "Visualization/ContextVolume.h"
#include "Visualization/IGraphicObjectSet.h"
#include "Visualization/ILayoutCutPlanes.h"
#include "Visualization/ILayoutPlaneManager.h"
#include "Visualization/IntersectionCaches.h"
#include "Visualization/ReviewData.h"
#include "Visualization/View2D.h"
#include "Visualization/View3D.h"
#include "Visualization/VisuLayout.h"
#include "Visualization/VisuObserver.h"
#include "Visualization/VolumeData.h"
#include "Visualization/VolumeEvent.h"

#include <vtkObject.h>
#include <vtkOutputWindow.h>

#include <cmath>

namespace {

// The class of the library's own receiver of the toolkit's messages: while it is installed the
// messages reach the library's log, and the toolkit's warnings stay on.
bool IsToolkitLogRedirected() {
    vtkOutputWindow* window = vtkOutputWindow::GetInstance();
    return window != nullptr && window->IsA("LogCallback") != 0;
}

// A bound within 0.0001 of -1 counts as not set. The last test also refuses an empty range such as
// 5 to 5, which keeps the divisor in ReportPlanePosition above zero.
bool IsRangeSet(double lower, double upper) {
    return std::fabs(lower + 1.0) > 0.0001 && std::fabs(upper + 1.0) > 0.0001 && upper > lower;
}

} // namespace

VisuContextPimpl::VisuContextPimpl() : volumeData(std::make_unique<VolumeData>()) {
    volumeData->volume.GetEvent().Changing.Connect(this, &VisuContextPimpl::OnVolumeChanging);
    reviewData = std::make_unique<ReviewData>();
    // This switch is global to the toolkit, so it silences the warnings of its objects throughout
    // the process, not just those used here.
    if (!IsToolkitLogRedirected())
        vtkObject::GlobalWarningDisplayOff();

    Visualization::RemoveFromIntersectionCaches(-1);
    SetCurrentContextVolume(&volumeData->context);
    // The cut planes, either manager and its signal may each be absent; that position is then
    // simply not reported.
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
    // The layouts go while the volume data, the review data and the relays are still whole. The
    // members follow in reverse order of declaration, so moving a declaration in the header
    // changes the order of destruction.
    layouts.clear();
}

void VisuContextPimpl::OnVolumeChanging() {
    // ResetScout touches the scout range only once a manager exists, and this class creates one
    // only here, when the volume signals a change.
    CVisuManager::Create(volumeData->volume, volumeData->levelWidth);
}

void VisuContextPimpl::ReportPlanePosition(const ILayoutPlaneManager& manager, int position) {
    const double lower = manager.GetRangeMin();
    const double upper = manager.GetRangeMax();
    // With a range of 10 to 30, position 15 is reported as (15 - 10) / (30 - 10) = 0.25. A
    // position outside the range gives a value outside 0 to 1.
    if (IsRangeSet(lower, upper))
        VisuObserver::Instance().NotifyPlanePosition(PipelineType::PL_Z,
                                                     (position - lower) / (upper - lower));
}

void VisuContextPimpl::OnPanoPosition(int position) {
    // The signal carries only the position, so the manager is looked up again on each call and may
    // be gone by then.
    ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled();
    if (ILayoutPlaneManager* pano = cutPlanes != nullptr ? cutPlanes->GetPanoManager() : nullptr)
        ReportPlanePosition(*pano, position);
}

void VisuContextPimpl::OnSegmentPosition(int position) {
    ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled();
    if (ILayoutPlaneManager* segments = cutPlanes != nullptr ? cutPlanes->GetSegmentManager() : nullptr)
        ReportPlanePosition(*segments, position);
}

void VisuContextPimpl::ResetScout(int layoutType) {
    ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled();
    if (cutPlanes != nullptr && CVisuManager::Exists() && Visualization::HasScoutTool(layoutType)) {
        const ILayoutPlaneManager& manager = cutPlanes->GetManager(layoutType);
        const double lower = manager.GetRangeMin();
        const double upper = manager.GetRangeMax();
        // The bounds are compared with exactly -1 here, without the tolerance of IsRangeSet.
        if (lower != -1.0 && upper != -1.0)
            cutPlanes->SetScoutRange(lower, upper, manager.GetScoutValue());
    }
    // The relay is emitted even when no scout range was set above, so the 2D views reset for any
    // layout type.
    RelayScoutToolReset.Emit(this);
}

void VisuContextPimpl::PrepareReviewLevelWidth() {
    Visualization::Core::LUTLevelWidth& review = reviewData->levelWidth;
    // The handler stays disconnected while the review window is filled. Otherwise a signal from
    // Copy or SetLevelWidth would run OnReviewLevelWidth and write that window over the own window
    // of each layout image.
    review.GetSignals()->LevelWidthChanged.Disconnect(this, &VisuContextPimpl::OnReviewLevelWidth);
    review.Copy(volumeData->levelWidth);
    const VisuImageCollection images = LayoutImagesSource::Instance().GetImages();
    if (!images.empty()) {
        review.SetLevelWidth(images.front().GetWindowLevel(), images.front().GetWindowWidth());
        // The starting window becomes the snapshot's too, so that preparing it does not count as a
        // change in ChangedSinceSnapshot. It is read back from the review window, so both sides
        // hold the value actually stored there. Without images the snapshot keeps its former
        // window.
        reviewData->snapshotLevel = review.GetLevel();
        reviewData->snapshotWidth = review.GetWidth();
    }
    review.GetSignals()->LevelWidthChanged.Connect(this, &VisuContextPimpl::OnReviewLevelWidth);
}

// Only the absolute values are used. They arrive as level, then width, while SetWindow takes the
// width first.
void VisuContextPimpl::OnReviewLevelWidth(int, double, double, double level, double width) {
    for (VisuImageContainer& image : LayoutImagesSource::Instance().GetImages())
        image.SetWindow(width, level);
}

void VisuContextPimpl::OnViewAdded(View* view) {
    // The layout is known only as the sender of the signal; a call from any other sender, or
    // without a view, wires nothing.
    const auto* layout = dynamic_cast<const VisuLayout*>(GetSender());
    if (layout != nullptr && view != nullptr)
        WireView(*layout, *view);
}

void VisuContextPimpl::WireView(const VisuLayout& layout, View& view) {
    ContextVolume& context = volumeData->context;
    if (auto* view2D = dynamic_cast<View2D*>(&view)) {
        RelayManipulatorModeTwo.Connect(view2D, &View2D::SetManipulatorModeTwo);
        RelayManipulatorModeZero.Connect(view2D, &View2D::SetManipulatorModeZero);
        RelayInteraction.Connect(view2D, &View2D::SetPlaneInteraction);
        RelayScoutToolReset.Connect(view2D, &View2D::OnScoutToolReset);
        RelayManipulatorRefresh.Connect(view2D, &View2D::RefreshManipulators);
        RelayLayoutsChanged.Connect(view2D, &View2D::OnLayoutsChanged);
    } else if (auto* view3D = dynamic_cast<View3D*>(&view)) {
        // Both handlers are connected before the stored state is applied below, so a signal raised
        // by those setters is also written to the context and reported.
        view3D->PlanesModeChanged.Connect(this, &VisuContextPimpl::OnPlanesMode);
        view3D->PlanesVisibilityChanged.Connect(this, &VisuContextPimpl::OnPlanesVisibility);
        view3D->SetPlanesMode(static_cast<unsigned>(context.planes.planes3DMode));
        view3D->SetPlanesVisibility(context.planes.planes3D ? 1 : 0);
        const IGraphicObjectSet* objects = volumeData->objects.get();
        const bool clipping = layout.IsOptionValueSimple();
        // The cut of the clip surface appears only in a layout without the simple option, and only
        // if the volume's set has a shown clip surface.
        view3D->SetClipSurfaceCutShown(!clipping && objects != nullptr && objects->HasShownClipSurface());
        // A layout with the simple option is always parallel and turns about the centre; the
        // others follow the user's preference for the projection.
        if (clipping) {
            view3D->SetParallelProjection(true);
            view3D->SetRotationAtCenter(true);
        } else {
            view3D->SetParallelProjection(CVisuPreferences::Instance().GetParallelProjection());
            view3D->SetRotationAtCenter(false);
        }
    }
    // This part applies to a view of any kind, including one that is neither 2D nor 3D.
    view.CropToolVisibilityChanged.Connect(this, &VisuContextPimpl::OnCropToolVisibility);
    view.SetCropToolVisible(context.cropBox.enabled);
}

void VisuContextPimpl::OnPlanesMode(unsigned mode) {
    // The context is written before the observer is told, so an application that reads the context
    // during the notification finds the new mode.
    volumeData->context.planes.planes3DMode = static_cast<int>(mode);
    VisuObserver::Instance().Notify3DPlanesMode(static_cast<int>(mode));
}

void VisuContextPimpl::OnPlanesVisibility(int visibility) {
    ContextVolume::Planes& planes = volumeData->context.planes;
    planes.planes3D = visibility != 0;
    // Set when the planes are hidden as well as when they are shown.
    planes.active = 1;
    VisuObserver::Instance().Notify3DPlanesVisibility(visibility != 0);
}

void VisuContextPimpl::OnCropToolVisibility(bool visible) {
    // The flag belongs to the volume context, not to one view: WireView hands it to views added
    // later, while views already open are not updated from here.
    volumeData->context.cropBox.enabled = visible;
    VisuObserver::Instance().NotifyCropToolVisibility(visible);
}
