/*
 * Builds the views of one layout from a description, restores their saved state from a context,
 * and keeps zoom and pan in step between linked 2D views. Build fills the context first, then
 * creates and sets up views; from then on view signals land in slots that identify their view
 * through GetSender, write its state to the context, report to the observer or recompute links.
 * GetLinks decides what two views share, and the link, pull, push and reference-zoom methods all
 * rest on it. Restored zooms and pans wait in zoomPan until a SizeUpdate that finds no new 2D view
 * applies them.
 */
#include "Visualization/Layouts/VisuLayoutPimpl.h"

#include "VisuCore/Application/CVisuLayoutCallbackHandler.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Enums/SynchronizationMode.h"
#include "VisuCore/Layouts/LayoutDescription.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/Documents/CContextLayout.h"
#include "Visualization/Layouts/View2D.h"
#include "Visualization/Layouts/ViewFactory.h"
#include "Visualization/Layouts/VisuLayout.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/CVisuVolume.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Tolerance for treating a zoom as 1, a pan as 0, or two fit scales as equal. SizeUpdate relies on
// it to tell whether zoomPan still holds a value to apply.
constexpr double Threshold = 0.0001;

// Order-free match, which keeps GetLinks symmetric: LinkView asks once per pair and wires both
// directions from the answer.
bool IsPair(int a, int b, int first, int second) {
    return (a == first && b == second) || (a == second && b == first);
}

// The layout types that follow a cut-plane manager.
bool HasCutPlaneManager(int layoutType) {
    return layoutType == LayoutType::LYT_3DACS || layoutType == LayoutType::LYT_PANORAMIC ||
           layoutType == LayoutType::LYT_ORIENTED || layoutType == LayoutType::LYT_SEGMENT;
}

// Without a manager the code is 0, a value that IsSegmentWithFixedSide accepts.
int VolumeSideCode() {
    return CVisuManager::Exists() ? CVisuManager::Instance()->GetVolume().GetSideCode() : 0;
}

// The part of a view's zoom that a resize keeps: reference zoom over zoom, 1 for a view not yet sized.
double KeptRatio(double reference, double zoom) {
    // With a reference of 2 and a zoom of 4 the ratio is 0.5; if the reference then becomes 3,
    // SizeUpdate sets 3 / 0.5 = 6, still twice the reference. A zoom of 0 gives infinity or NaN,
    // which falls back to 1.
    const double ratio = reference / zoom;
    return std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0;
}

// Brings one connection to the wanted state whatever it was before, so relinking needs no record
// of earlier links. The connection has to be unique because RelinkAll visits a pair of views
// twice, once from either end.
template <class Signal, class Slot>
void SetConnection(bool connected, Signal& signal, View2D& receiver, Slot slot) {
    if (connected)
        signal.ConnectUnique(&receiver, slot);
    else
        signal.Disconnect(&receiver, slot);
}

} // namespace

// A single emitter shared by all layouts, so a layout's OnViewCreated also hears of views that
// another layout creates.
VisuLayoutPimpl::ViewEmitterObject& VisuLayoutPimpl::ViewEmitterObject::Instance() {
    static ViewEmitterObject emitter;
    return emitter;
}

VisuLayoutPimpl::VisuLayoutPimpl(VisuLayout& layout, const VisuLayoutOptions& layoutOptions)
    : owner(layout), options(layoutOptions) {}

// The views go before the context because the recording slots use the context without a null
// check.
VisuLayoutPimpl::~VisuLayoutPimpl() {
    DestroyViews();
    context.reset();
}

// The list holds owning raw pointers, so clearing it without the deletes would leak the views, and
// keeping it afterwards would leave dangling entries for Get2DViews.
void VisuLayoutPimpl::DestroyViews() {
    for (View* view : views)
        delete view;
    views.clear();
}

// Until Build has made a context the type is LYT_NONE, so callers may ask at any time.
int VisuLayoutPimpl::GetLayoutType() const {
    return context != nullptr ? context->GetLayoutType() : LayoutType::LYT_NONE;
}

bool VisuLayoutPimpl::IsReview() const {
    return LayoutType::IsKindOf(GetLayoutType(), LayoutType::LYT_REVIEW);
}

// With one of these flags set, SetSynchronizationMode refuses a change and OnSynchronizationMode
// neither resets views nor notifies the observer.
bool VisuLayoutPimpl::IsModeFixed() const {
    return options.sliceMakerFlag || options.layoutFlag || options.copyOnceFlag;
}

// Builds a new list on each call, in creation order, so callers can loop over it while signals
// run. The pointers stay owned by views.
std::vector<View2D*> VisuLayoutPimpl::Get2DViews() const {
    std::vector<View2D*> result;
    for (View* view : views) {
        if (auto* view2D = dynamic_cast<View2D*>(view))
            result.push_back(view2D);
    }
    return result;
}

// Construction.

void VisuLayoutPimpl::Build(const std::string& contextText, const std::string& descriptionText,
                            CVisuLayoutCallbackHandler* handler) {
    // Connected before the first view is made, since CreateView announces a view through this
    // signal and OnViewCreated is what ties it to the earlier ones.
    ViewEmitterObject::Instance().ViewCreated.Connect(this, &VisuLayoutPimpl::OnViewCreated);

    const LayoutDescription description(descriptionText);
    const int layoutType = description.GetLayoutType();
    context = std::make_unique<CContextLayout>();
    context->Read(contextText);
    // The description decides the type, whatever the context says.
    context->SetLayoutType(layoutType);
    // A segment layout whose context leaves the mode undefined takes the preference. The layout
    // type must be set by now because SetSynchronizationMode ignores other types. It also does
    // nothing when the mode is fixed, and the mode then stays undefined.
    if (layoutType == LayoutType::LYT_SEGMENT &&
        context->GetSynchronizationMode() == SynchronizationMode::SM_UNDEF)
        SetSynchronizationMode(CVisuPreferences::Instance().GetDefaultSegmentSyncMode());
    // Whether context text was given decides the direction: a given context moves the planes, an
    // empty one takes over their current position.
    ConnectCutPlanes(!contextText.empty());

    if (CVisuManager::Exists()) {
        const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
        // Two steps on a zoom reset: the first moves the views, the second resets zoom and pan in
        // the context, which must also happen when the option flags keep the views' changes from
        // being recorded.
        manager->ZoomReset.Connect(this, &VisuLayoutPimpl::ResetAll2DViews);
        manager->ZoomReset.Connect(this, &VisuLayoutPimpl::ResetSegmentZoom);
    }
    SynchronizationModeChanged.Connect(this, &VisuLayoutPimpl::RelinkAll);
    SynchronizationModeChanged.Connect(this, &VisuLayoutPimpl::OnSynchronizationMode);
    CVisuPreferences::Instance().DefaultSegmentSyncModeChanged.Connect(
        this, &VisuLayoutPimpl::SetSynchronizationMode);
    // The mode was settled before this object's slots were connected, so it is announced once
    // here. There are no views to relink yet; what counts is the notification to the observer.
    SynchronizationModeChanged.Emit(this, context->GetSynchronizationMode());

    const std::vector<LayoutDescription::Group>& groups = description.GetGroups();
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (const LayoutDescription::ViewEntry& entry : groups[group]) {
            const VisuViewInfo info(entry.pipelineType, layoutType, options.layoutFlag, entry.positionX,
                                    entry.positionY, entry.sizeX, entry.sizeY);
            // The window is requested before the view, and also for an entry whose view then
            // cannot be made and is skipped.
            if (handler != nullptr)
                handler->RecreateViewWindow(info);
            View* view = CreateView(info);
            if (view == nullptr)
                continue;
            // The position of the group in the description becomes the view's index, and GetLinks
            // fully links views of equal index. The clamp keeps the conversion to int within
            // range.
            view->SetIndex(static_cast<int>(std::min<std::size_t>(group, std::numeric_limits<int>::max())));
            if (auto* view2D = dynamic_cast<View2D*>(view))
                Setup2D(*view2D);
            else if (auto* view3D = dynamic_cast<View3D*>(view))
                Setup3D(*view3D);
            owner.ViewAdded.Emit(&owner, view);
        }
    }
}

void VisuLayoutPimpl::ConnectCutPlanes(bool contextGiven) {
    ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled();
    // Done ahead of the review exit below, so review layouts also react to segment changes. Either
    // signal may be absent, hence the null checks.
    if (ILayoutPlaneManager* segments = ILayoutCutPlanes::GetInstalledSegmentManager()) {
        if (VisuSignal<>* reset = segments->GetSegmentReset())
            reset->Connect(this, &VisuLayoutPimpl::ResetSegmentZoom);
        if (VisuSignal<int>* changed = segments->GetSegmentChanged())
            changed->Connect(this, &VisuLayoutPimpl::ResetAll2DViews);
    }
    if (IsReview())
        return;
    // The type is checked before the installed planes are, so an unsupported type throws even when
    // no cut planes are installed.
    const int layoutType = GetLayoutType();
    if (!HasCutPlaneManager(layoutType))
        throw Visualization::CustomException("Invalid layout type");
    if (cutPlanes == nullptr)
        return;
    ILayoutPlaneManager& manager = cutPlanes->GetManager(layoutType);
    // With a context, its saved axial position is pushed to the manager. Without one, the
    // manager's current position is copied into the context and reported.
    if (contextGiven) {
        manager.SetAxialPosition(context->GetAxialPosition());
    } else {
        const std::int32_t position = manager.GetAxialPosition();
        context->SetAxialPosition(position);
        ReportPlanePosition(manager, position);
    }
    // Connected last, so the position exchanged above is not echoed back into the context; later
    // moves of the plane are then recorded there.
    manager.GetAxialPositionChanged().ConnectUnique(context.get(), &CContextLayout::SetAxialPosition);
}

// Returns the view already registered for this info, or makes one, wires it and adds it to views,
// which then owns it. Null means that no factory is installed or that the factory declined; Build
// skips such an entry.
View* VisuLayoutPimpl::CreateView(const VisuViewInfo& info) {
    if (View* existing = info.GetView())
        return existing;
    ViewFactory* factory = ViewFactory::GetInstalled();
    if (factory == nullptr)
        return nullptr;
    std::unique_ptr<View> made;
    if (PipelineType::IsKindOf(info.GetPipelineType(), PipelineType::PL_3D)) {
        std::unique_ptr<View3D> view = factory->CreateView3D(info, owner);
        if (view == nullptr)
            return nullptr;
        UpdateViews.Connect(view.get(), &View::UpdateSize);
        view->FlagChanged.Connect(this, &VisuLayoutPimpl::On3DExclusionChanged);
        made = std::move(view);
    } else {
        std::unique_ptr<View2D> view = factory->CreateView2D(info, owner);
        if (view == nullptr)
            return nullptr;
        UpdateViews.Connect(view.get(), &View::UpdateSize);
        view->IndexChanged.Connect(this, &VisuLayoutPimpl::On2DGroupChanged);
        view->FlagChanged.Connect(this, &VisuLayoutPimpl::On2DExclusionChanged);
        view->SplitChanged.Connect(this, &VisuLayoutPimpl::On2DFormatChanged);
        view->FitScaleChanged.Connect(this, &VisuLayoutPimpl::On2DFitScaleChanged);
        if (info.GetPipelineType() == PipelineType::PL_STACK)
            view->VirtualSizeChanged.Connect(this, &VisuLayoutPimpl::OnVirtualSize);
        view->SlicerManipulationStarted.Connect(this, &VisuLayoutPimpl::OnSlicerManipulationStarted);
        view->SlicerManipulationEnded.Connect(this, &VisuLayoutPimpl::OnSlicerManipulationEnded);
        // The new view is not in the list yet, so this covers the earlier views alone. LinkView
        // and PullInto get it as an argument for the same reason: they connect it to its linked
        // partners and let it start with their zoom and pan.
        PropagateMinimumZoom();
        LinkView(*view);
        PullInto(*view);
        // Makes the next SizeUpdate take its short path, which sizes the views and shows them at
        // their reference zoom. Restored zooms and pans wait for the call after that.
        newView2D = true;
        made = std::move(view);
    }
    View* view = made.get();
    // The smart pointer lets go only after the list has taken the pointer: if push_back throws,
    // the view is still freed.
    views.push_back(view);
    made.release();
    ViewEmitterObject& emitter = ViewEmitterObject::Instance();
    // Emitted once the view is in the list; OnViewCreated skips the entry that equals the created
    // view.
    emitter.ViewCreated.Emit(&emitter, view);
    return view;
}

// Applies the saved format, step, slab and mode, then connects the recording slots, then leaves
// zoom and pan pending. Keeping this order stops the restored values from being written back as if
// they were changes.
void VisuLayoutPimpl::Setup2D(View2D& view) {
    VisuViewInfo info = view.GetViewInfo();
    const int pipelineType = info.GetPipelineType();
    VisuViewInfo::Settings settings = info.GetSettings();
    settings.splitFormat = context->GetFormat(pipelineType);
    settings.splitSpacing = context->GetStep(pipelineType);
    settings.integrationMode = context->GetThicknessMode(pipelineType);
    // The context stores an unsigned thickness. A value such as 3000000000 does not fit an int and
    // becomes 2147483647 instead of turning negative.
    settings.slabThickness = static_cast<int>(
        std::min<std::uint32_t>(context->GetThickness(pipelineType), std::numeric_limits<int>::max()));
    info.SetSettings(settings);

    // A review layout overrides the saved format: stacks become a list with the saved column
    // count, other views a single cell. The format chosen is written back so that the context
    // matches what is shown.
    if (IsReview()) {
        if (pipelineType == PipelineType::PL_STACK) {
            info.SetSplitFormat(LayoutFormat::LYT_FMT_LIST);
            owner.ApplyReviewColumns(info, context->GetColumnCount(pipelineType));
        } else {
            info.SetSplitFormat(LayoutFormat::LYT_FMT_1x1);
            view.Split(1, 1);
        }
        context->SetFormat(pipelineType, info.GetSplitFormat());
    } else {
        int first = 0;
        int second = 0;
        LayoutFormat::GetGrid(info.GetSplitFormat(), first, second);
        view.Split(first, second);
    }
    view.SetSliceStep(info.GetSplitSpacing());
    view.SetIntegrationMode(info.GetIntegrationMode());
    view.SetSlabThickness(info.GetSlabThickness());

    // From here on changes in the view reach the context. These slots use the context unchecked,
    // which holds because Build creates it before any setup.
    view.ScaleChanged.Connect(this, &VisuLayoutPimpl::RecordZoom);
    view.PanXChanged.Connect(this, &VisuLayoutPimpl::RecordPanX);
    view.PanYChanged.Connect(this, &VisuLayoutPimpl::RecordPanY);
    view.PanChanged.Connect(this, &VisuLayoutPimpl::RecordPan);
    view.SplitChanged.Connect(this, &VisuLayoutPimpl::RecordFormat);
    view.SliceStepChanged.Connect(this, &VisuLayoutPimpl::RecordStep);
    view.SlabThicknessChanged.Connect(this, &VisuLayoutPimpl::RecordThickness);
    view.IntegrationModeChanged.Connect(this, &VisuLayoutPimpl::RecordThicknessMode);
    view.SplitChanged.Connect(this, &VisuLayoutPimpl::RecordListState);
    view.ListPositionChanged.Connect(this, &VisuLayoutPimpl::RecordListState);

    VisuObserver& observer = VisuObserver::Instance();
    // The initial values were applied before the reporting slots below are connected, so the
    // observer is told of them explicitly.
    observer.NotifySplitView(info);
    observer.NotifyPipelineViewStep(info);
    observer.NotifyThickness(info);
    view.SplitChanged.Connect(this, &VisuLayoutPimpl::ReportSplit);
    view.SliceStepChanged.Connect(this, &VisuLayoutPimpl::ReportStep);
    view.SlabThicknessChanged.Connect(this, &VisuLayoutPimpl::ReportThickness);
    view.IntegrationModeChanged.Connect(this, &VisuLayoutPimpl::ReportThickness);

    // Kept in zoomPan rather than applied, since the view may have no real size yet. Resets that
    // happen meanwhile are recorded in the context and leave this copy alone. The set marks the
    // type as restored, which SizeUpdate needs to treat a zoom of 1 properly.
    zoomPan.SetZoom(pipelineType, context->GetZoom(pipelineType));
    zoomsRestored.insert(pipelineType);
    zoomPan.SetPanX(pipelineType, context->GetPanX(pipelineType));
    zoomPan.SetPanY(pipelineType, context->GetPanY(pipelineType));
}

void VisuLayoutPimpl::Setup3D(View3D& view) {
    // The context keeps cameras by number: 1 for PL_3D2 and 0 for other 3D views. RecordCamera
    // must use the same mapping, or a camera would come back in the wrong view.
    const int number = view.GetPipelineType() == PipelineType::PL_3D2 ? 1 : 0;
    View3D::Camera camera;
    if (context->GetCamera(number, camera.position, camera.focalPoint, camera.viewUp, camera.parallelScale,
                           camera.parallelProjection)) {
        view.SetCamera(camera);
    } else {
        double elevation = 0.0;
        double azimuth = 0.0;
        double roll = 0.0;
        VisuLayout::GetDefault3DViewAngles(elevation, azimuth, roll);
        view.SetCameraAngles(elevation, azimuth, roll);
    }
    // Connected after the camera is placed, so neither the restored camera nor the default angles
    // are recorded as a change.
    view.CameraChanged.Connect(this, &VisuLayoutPimpl::RecordCamera);
    ReportMapper(view.GetSelectedMapper());
    view.MapperSelected.Connect(this, &VisuLayoutPimpl::ReportMapper);
}

// Links.

VisuLayoutPimpl::Links VisuLayoutPimpl::GetLinks(const View2D* a, const View2D* b) const {
    Links links;
    // Excluded and split views, and a view paired with itself, link to nothing. LinkView turns
    // this empty result into disconnections.
    if (a == nullptr || b == nullptr || a == b || a->GetFlag() || b->GetFlag() || a->IsSplit() ||
        b->IsSplit())
        return links;
    using P = PipelineType;
    const int pa = a->GetPipelineType();
    const int pb = b->GetPipelineType();
    // In a segment layout the mode can link zooms across groups. With SM_TMJ_BYSIDE, PL_SEG1 and
    // PL_PATH1 share zoom even when their indexes differ; pan still needs equal indexes.
    if (GetLayoutType() == LayoutType::LYT_SEGMENT) {
        switch (context->GetSynchronizationMode()) {
        case SynchronizationMode::SM_TMJ_BYSIDE:
            links.zoom = IsPair(pa, pb, P::PL_SEG1, P::PL_PATH1) || IsPair(pa, pb, P::PL_SEG2, P::PL_PATH2);
            break;
        case SynchronizationMode::SM_TMJ_BYTYPE:
            links.zoom = IsPair(pa, pb, P::PL_PATH1, P::PL_PATH2) || IsPair(pa, pb, P::PL_SEG1, P::PL_SEG2);
            break;
        case SynchronizationMode::SM_ALL:
            links.zoom = pa != P::PL_Z && pb != P::PL_Z;
            break;
        default:
            break;
        }
    }
    if (a->GetIndex() != b->GetIndex())
        return links;
    // Within a group zoom is shared whatever the mode. Views of one type share both pans;
    // otherwise PL_X and PL_Y share pan Y, PL_Y and PL_Z share pan X, and PL_X and PL_Z share zoom
    // alone.
    links.zoom = true;
    if (pa == pb) {
        links.panX = true;
        links.panY = true;
        return links;
    }
    links.panY = IsPair(pa, pb, P::PL_X, P::PL_Y) || IsPair(pa, pb, P::PL_O1, P::PL_O2);
    links.panX = IsPair(pa, pb, P::PL_Y, P::PL_Z) || IsPair(pa, pb, P::PL_O2, P::PL_O3);
    return links;
}

// Connects or disconnects both directions towards the other views according to GetLinks. It moves
// no values, so a caller that wants the views to agree at once also needs PullInto or PushFrom.
void VisuLayoutPimpl::LinkView(View2D& view) {
    for (View2D* other : Get2DViews()) {
        if (other == &view)
            continue;
        const Links links = GetLinks(&view, other);
        SetConnection(links.zoom, view.ScaleChanged, *other, &View2D::SetLinkedScale);
        SetConnection(links.zoom, other->ScaleChanged, view, &View2D::SetLinkedScale);
        SetConnection(links.panX, view.PanXChanged, *other, &View2D::SetPanX);
        SetConnection(links.panX, other->PanXChanged, view, &View2D::SetPanX);
        SetConnection(links.panY, view.PanYChanged, *other, &View2D::SetPanY);
        SetConnection(links.panY, other->PanYChanged, view, &View2D::SetPanY);
    }
}

void VisuLayoutPimpl::RelinkAll() {
    for (View2D* view : Get2DViews())
        LinkView(*view);
}

// Runs over ordered pairs, so both directions are cut without asking GetLinks, whatever rule had
// made the links.
void VisuLayoutPimpl::UnlinkAll() {
    const std::vector<View2D*> all = Get2DViews();
    for (View2D* view : all) {
        for (View2D* other : all) {
            view->ScaleChanged.Disconnect(other, &View2D::SetLinkedScale);
            view->PanXChanged.Disconnect(other, &View2D::SetPanX);
            view->PanYChanged.Disconnect(other, &View2D::SetPanY);
            view->PanChanged.Disconnect(other, &View2D::SetPan);
        }
    }
}

// Copies zoom and pan from linked views into this one. If several are linked, the last in creation
// order has the final word.
void VisuLayoutPimpl::PullInto(View2D& view) {
    for (View2D* other : Get2DViews()) {
        if (other == &view)
            continue;
        const Links links = GetLinks(&view, other);
        if (links.zoom)
            view.SetScale(other->GetScale());
        if (links.panX)
            view.SetPanX(other->GetPanX());
        if (links.panY)
            view.SetPanY(other->GetPanY());
    }
}

void VisuLayoutPimpl::PullIntoAll() {
    for (View2D* view : Get2DViews())
        PullInto(*view);
}

// Spreads this view's values to its linked views. A split view has no links to push through, so
// the remaining views are aligned among themselves instead.
void VisuLayoutPimpl::PushFrom(View2D& view) {
    if (view.GetFlag())
        return;
    if (view.IsSplit()) {
        PullIntoAll();
        return;
    }
    for (View2D* other : Get2DViews()) {
        if (other == &view)
            continue;
        const Links links = GetLinks(&view, other);
        if (links.zoom)
            other->SetScale(view.GetScale());
        if (links.panX)
            other->SetPanX(view.GetPanX());
        if (links.panY)
            other->SetPanY(view.GetPanY());
    }
}

// Gives each 2D view the smallest fit scale among itself and its zoom-linked views as its
// reference. Fits of 2.0 and 1.5 that are linked and a separate 3.0 give 1.5, 1.5 and 3.0.
// References are collected before the first is set, so setting one cannot influence another.
void VisuLayoutPimpl::PropagateMinimumZoom() {
    const std::vector<View2D*> all = Get2DViews();
    std::vector<double> references;
    references.reserve(all.size());
    for (View2D* view : all) {
        double smallest = view->GetFitScale();
        for (View2D* other : all) {
            if (GetLinks(view, other).zoom)
                smallest = std::min(smallest, other->GetFitScale());
        }
        references.push_back(smallest);
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i]->SetDisplayScale(references[i]);
}

// Cheaper form for one changed fit. If the view's fit is 2.0 and a linked one has 1.5, just this
// view is set to 1.5. If its fit drops to 1.2, it and its linked views all get 1.2.
void VisuLayoutPimpl::PropagateMinimumZoomFrom(View2D& view) {
    std::vector<View2D*> linked;
    double smallest = view.GetFitScale();
    for (View2D* other : Get2DViews()) {
        if (GetLinks(&view, other).zoom) {
            linked.push_back(other);
            smallest = std::min(smallest, other->GetFitScale());
        }
    }
    view.SetDisplayScale(smallest);
    // A view whose own fit zoom is not the smallest follows the others and changes nothing of theirs.
    if (std::fabs(smallest - view.GetFitScale()) >= Threshold)
        return;
    for (View2D* other : linked)
        other->SetDisplayScale(smallest);
}

// Returns to the reference zoom, not to 1, with no pan. Pans are cleared in a second pass, after
// the zooms have been set and passed along the links.
void VisuLayoutPimpl::ResetAll2DViews() {
    const std::vector<View2D*> all = Get2DViews();
    for (View2D* view : all)
        view->SetScale(view->GetDisplayScale());
    for (View2D* view : all)
        view->SetPan(0.0, 0.0);
}

// Milder reset for a new synchronization mode: split, excluded and PL_Z views keep their zoom and
// pan.
void VisuLayoutPimpl::ResetSingleViews() {
    for (View2D* view : Get2DViews()) {
        if (view->IsSplit() || view->GetFlag() || view->GetPipelineType() == PipelineType::PL_Z)
            continue;
        view->SetScale(view->GetDisplayScale());
        view->SetPan(0.0, 0.0);
    }
}

// Resizes the views while keeping what the user sees. It notes the zoom ratios, cuts the links,
// resizes, recomputes the references, restores review lists, then applies pending or kept zooms
// and pans with the links back in place.
void VisuLayoutPimpl::SizeUpdate() {
    if (newView2D) {
        UpdateViews.Emit(this);
        ResetAll2DViews();
        newView2D = false;
        return;
    }
    // Once every view has applied the zoom the context gave it, a size update only refits: the coronal
    // and sagittal views, zoomed with the axial one, show at another part of their own fit once the
    // views' shape changes (the gallery shown), which is no zoom of the user's to record.
    struct Refit {
        // While the flag is on, ZoomPanRecordingSender returns null and zoom and pan are not
        // recorded. The destructor puts the earlier value back on leaving, and a nested update
        // cannot switch off a flag that an outer one set.
        bool& flag;
        const bool was;
        Refit(bool& refitting, bool on) : flag(refitting), was(refitting) { flag = was || on; }
        ~Refit() { flag = was; }
    } const refit(refitting, zoomsRestored.empty());
    // Ratios are stored in the order of this list and read by the same position below, and they
    // must be taken before the resize changes scales and references.
    const std::vector<View2D*> all = Get2DViews();
    std::vector<double> ratios;
    ratios.reserve(all.size());
    for (View2D* view : all)
        ratios.push_back(KeptRatio(view->GetDisplayScale(), view->GetScale()));

    // With links in place, one view's change of scale during the resize would overwrite the scale
    // of its partners.
    UnlinkAll();
    UpdateViews.Emit(this);
    PropagateMinimumZoom();

    if (context != nullptr) {
        // The pending zooms and pans are put back after the lists are laid out, so nothing that
        // layout does to them survives.
        const ZoomPanState kept = zoomPan;
        for (View2D* view : all) {
            const int pipelineType = view->GetPipelineType();
            if (!PipelineType::IsKindOf(pipelineType, PipelineType::PL_REVIEW))
                continue;
            VisuViewInfo info = view->GetViewInfo();
            VisuViewInfo::ListState list = info.GetListState();
            // Both values are read before the columns are applied: the new layout scrolls the
            // list, and RecordListState may then overwrite the position held in the context.
            list.columns = context->GetColumnCount(pipelineType);
            list.position = context->GetViewPosition(pipelineType);
            info.SetListState(list);
            // The columns first: laying the list out again scrolls it back to its first image, which
            // the position then undoes (a series read in one column had gone back to its first frame
            // as the gallery was opened or closed).
            owner.ApplyReviewColumns(info, list.columns);
            view->SetScrollFraction(list.position);
        }
        zoomPan = kept;
    }

    // The restored marks serve for one pass. A moved-from set has unspecified contents, so the
    // explicit clear guarantees that later updates count as refits.
    const std::set<int> restored = std::move(zoomsRestored);
    zoomsRestored.clear();
    for (std::size_t i = 0; i < all.size(); ++i) {
        View2D& view = *all[i];
        const int pipelineType = view.GetPipelineType();
        VisuViewInfo info = view.GetViewInfo();
        // A value near 1 means that no zoom is pending for this type. Otherwise the pending zoom
        // is applied once and set back to 1, so the next update goes by the ratio.
        if (std::fabs(zoomPan.GetZoom(pipelineType) - 1.0) < Threshold) {
            // A view the context gives back unzoomed shows at its reference zoom: the ratio it held before
            // its first real size is no zoom of the user's (a split view's cells, laid out before the
            // view had its size, had left it at several times its reference, magnified on every reopen).
            view.SetScale(restored.count(pipelineType) != 0 ? view.GetDisplayScale()
                                                             : view.GetDisplayScale() / ratios[i]);
        } else {
            info.SetZoom(zoomPan.GetZoom(pipelineType));
            zoomPan.SetZoom(pipelineType, 1.0);
        }
        // From the first view on the links stand again, so the pans below and the zooms of later
        // views reach their partners.
        RelinkAll();
        if (std::fabs(zoomPan.GetPanX(pipelineType)) >= Threshold) {
            info.SetPanX(zoomPan.GetPanX(pipelineType));
            zoomPan.SetPanX(pipelineType, 0.0);
        }
        if (std::fabs(zoomPan.GetPanY(pipelineType)) >= Threshold) {
            info.SetPanY(zoomPan.GetPanY(pipelineType));
            zoomPan.SetPanY(pipelineType, 0.0);
        }
    }
}

// Synchronisation of the segment layout.

void VisuLayoutPimpl::SetSynchronizationMode(int mode) {
    if (context == nullptr || GetLayoutType() != LayoutType::LYT_SEGMENT || IsModeFixed() ||
        mode == context->GetSynchronizationMode())
        return;
    context->SetSynchronizationMode(mode);
    SynchronizationModeChanged.Emit(this, mode);
}

void VisuLayoutPimpl::OnSynchronizationMode(int mode) {
    if (GetLayoutType() != LayoutType::LYT_SEGMENT || IsModeFixed())
        return;
    // Switching synchronization off leaves the views at their current zoom, since nothing has to
    // be aligned; the observer is told in either case.
    if (mode != SynchronizationMode::SM_NO)
        ResetSingleViews();
    VisuObserver::Instance().NotifySynchronizationMode(mode);
}

bool VisuLayoutPimpl::IsSegmentWithFixedSide() const {
    const int side = VolumeSideCode();
    return GetLayoutType() == LayoutType::LYT_SEGMENT && (side == 0 || side == 17);
}

// Changes the saved state, not the views; moving them is the task of ResetAll2DViews.
void VisuLayoutPimpl::ResetContextZoomPan(int pipelineType) {
    context->SetZoom(pipelineType, 1.0);
    context->SetPan(pipelineType, 0.0, 0.0);
}

// Panoramic types need a curve and segment types an active segment. A manager that is not
// installed counts as no slice, so ResetSegmentZoom leaves the saved zoom of those types alone.
bool VisuLayoutPimpl::SliceExists(int pipelineType) const {
    using P = PipelineType;
    if (pipelineType == P::PL_PANO || pipelineType == P::PL_PATH) {
        ILayoutPlaneManager* pano = ILayoutCutPlanes::GetInstalledPanoManager();
        return pano != nullptr && pano->HasCurve();
    }
    if (pipelineType == P::PL_PATH1 || pipelineType == P::PL_PATH2 || pipelineType == P::PL_SEG1 ||
        pipelineType == P::PL_SEG2) {
        ILayoutPlaneManager* segments = ILayoutCutPlanes::GetInstalledSegmentManager();
        return segments != nullptr && segments->IsSegmentActive(0);
    }
    return true;
}

void VisuLayoutPimpl::ResetSegmentZoom() {
    if (context == nullptr)
        return;
    using P = PipelineType;
    // Here the reset goes by side: segment 0 covers PL_SEG1 and PL_PATH1, segment 1 covers PL_SEG2
    // and PL_PATH2, and an inactive side keeps its saved values. PL_Z is reset in either case.
    if (IsSegmentWithFixedSide()) {
        ILayoutPlaneManager* segments = ILayoutCutPlanes::GetInstalledSegmentManager();
        if (segments != nullptr && segments->IsSegmentActive(0)) {
            ResetContextZoomPan(P::PL_SEG1);
            ResetContextZoomPan(P::PL_PATH1);
        }
        if (segments != nullptr && segments->IsSegmentActive(1)) {
            ResetContextZoomPan(P::PL_SEG2);
            ResetContextZoomPan(P::PL_PATH2);
        }
        ResetContextZoomPan(P::PL_Z);
        return;
    }
    for (View2D* view : Get2DViews()) {
        if (SliceExists(view->GetPipelineType()))
            ResetContextZoomPan(view->GetPipelineType());
    }
}

// Copies pending zooms in zoomPan between the segment types, starting from the type given; a later
// SizeUpdate applies them. An excluded view, 2D or 3D, yields true with nothing copied. False
// means that synchronization does not apply.
bool VisuLayoutPimpl::PropagateSegmentZoom(int from) {
    for (View* view : views) {
        if (view->GetFlag())
            return true;
    }
    if (from == PipelineType::PL_NONE || !IsSegmentWithFixedSide() ||
        context->GetSynchronizationMode() == SynchronizationMode::SM_NO)
        return false;
    using P = PipelineType;
    const auto single = [this](int pipelineType) {
        return context->GetFormat(pipelineType) == LayoutFormat::LYT_FMT_1x1;
    };
    // A split format on either end blocks the copy, in line with GetLinks, which gives split views
    // no links.
    const auto copy = [this, &single](int source, int target) {
        if (single(source) && single(target))
            zoomPan.SetZoom(target, zoomPan.GetZoom(source));
    };
    const int s1 = P::PL_SEG1;
    const int p1 = P::PL_PATH1;
    const int s2 = P::PL_SEG2;
    const int p2 = P::PL_PATH2;
    switch (context->GetSynchronizationMode()) {
    case SynchronizationMode::SM_ALL:
        if (from == P::PL_3D1 || from == P::PL_Z) {
            copy(s1, s2), copy(p1, p2);
        } else if (from == P::PL_3D2) {
            copy(s2, s1), copy(p2, p1);
        } else if (from == s1) {
            // If PL_SEG1 is unsplit with zoom 1.5, the other three unsplit types become 1.5. If it
            // is split, its partner PL_PATH1 supplies the value for side two instead. The branches
            // below mirror this for the other types.
            if (single(s1))
                copy(s1, p1), copy(s1, s2), copy(s1, p2);
            else
                copy(p1, s2), copy(p1, p2);
        } else if (from == p1) {
            if (single(p1))
                copy(p1, s1), copy(p1, s2), copy(p1, p2);
            else
                copy(s1, s2), copy(s1, p2);
        } else if (from == s2) {
            if (single(s2))
                copy(s2, p1), copy(s2, s1), copy(s2, p2);
            else
                copy(p2, p1), copy(p2, s1);
        } else if (single(p2)) {
            copy(p2, s1), copy(p2, s2), copy(p2, p1);
        } else {
            copy(s2, s1), copy(s2, p1);
        }
        break;
    case SynchronizationMode::SM_TMJ_BYTYPE:
        // Types pair up across the sides, so the direction is all that varies: side one is the
        // source for PL_3D1, PL_Z and its own types, side two for the rest.
        if (from == P::PL_3D1 || from == P::PL_Z || from == s1 || from == p1)
            copy(s1, s2), copy(p1, p2);
        else
            copy(s2, s1), copy(p2, p1);
        break;
    case SynchronizationMode::SM_TMJ_BYSIDE:
        // Zoom stays within a side here. The starting type leads on its own side, and on the
        // opposite side the PL_SEG type leads its PL_PATH partner.
        if (from == P::PL_3D1 || from == P::PL_Z)
            copy(s2, p2);
        else if (from == P::PL_3D2)
            copy(s1, p1);
        else if (from == s1)
            copy(s1, p1), copy(s2, p2);
        else if (from == p1)
            copy(p1, s1), copy(s2, p2);
        else if (from == s2)
            copy(s2, p2), copy(s1, p1);
        else
            copy(p2, s2), copy(s1, p1);
        break;
    default:
        break;
    }
    return true;
}

// Reactions to the views.

View2D* VisuLayoutPimpl::Sender2D() const {
    return dynamic_cast<View2D*>(GetSender());
}

// The gate for zoom and pan recording. The conditional applies to the whole chain of flags, so one
// set flag is enough to give null.
View2D* VisuLayoutPimpl::ZoomPanRecordingSender() const {
    return options.sliceMakerFlag || options.layoutFlag || refitting ? nullptr : Sender2D();
}

// Ties a new view to the ones this layout holds: two 2D views are linked both ways, and a 2D and a
// 3D view exchange the start and end of plane and slicer manipulation. Two 3D views are not
// connected.
void VisuLayoutPimpl::OnViewCreated(View* created) {
    auto* created2D = dynamic_cast<View2D*>(created);
    auto* created3D = dynamic_cast<View3D*>(created);
    const auto linkPlanes = [](View2D& view2D, View3D& view3D) {
        view3D.PlaneManipulationStarted.ConnectUnique(&view2D, &View2D::OnPlaneInteractionStart);
        view3D.PlaneManipulationEnded.ConnectUnique(&view2D, &View2D::OnPlaneInteractionEnd);
        view2D.SlicerManipulationStarted.ConnectUnique(&view3D, &View3D::OnSlicerManipulationStarted);
        view2D.SlicerManipulationEnded.ConnectUnique(&view3D, &View3D::OnSlicerManipulationEnded);
    };
    for (View* view : views) {
        if (view == created)
            continue;
        auto* view2D = dynamic_cast<View2D*>(view);
        auto* view3D = dynamic_cast<View3D*>(view);
        if (created2D != nullptr && view2D != nullptr) {
            created2D->LinkWith(*view2D);
            view2D->LinkWith(*created2D);
        } else if (created2D != nullptr && view3D != nullptr) {
            linkPlanes(*created2D, *view3D);
        } else if (created3D != nullptr && view2D != nullptr) {
            linkPlanes(*view2D, *created3D);
        }
    }
}

// A new index changes which views are linked, so sizes, resets and references are redone before
// the view is wired to its new partners and takes their zoom and pan.
void VisuLayoutPimpl::On2DGroupChanged() {
    View2D* view = Sender2D();
    if (view == nullptr)
        return;
    SizeUpdate();
    ResetAll2DViews();
    PropagateMinimumZoom();
    LinkView(*view);
    PullInto(*view);
}

// References and links are refreshed first because GetLinks depends on the flag that just changed.
// An excluded view leaves the others to align among themselves; a view coming back imposes its
// zoom and pan on its partners.
void VisuLayoutPimpl::On2DExclusionChanged(bool excluded) {
    View2D* view = Sender2D();
    if (view == nullptr)
        return;
    if (IsSegmentWithFixedSide())
        SizeUpdate();
    PropagateMinimumZoom();
    RelinkAll();
    if (excluded)
        PullIntoAll();
    else
        PushFrom(*view);
}

void VisuLayoutPimpl::On3DExclusionChanged() {
    PropagateMinimumZoom();
    RelinkAll();
    PullIntoAll();
}

void VisuLayoutPimpl::On2DFormatChanged() {
    View2D* view = Sender2D();
    if (view == nullptr)
        return;
    const bool stack = view->GetPipelineType() == PipelineType::PL_STACK;
    // Back to one cell, the view takes its partners' zoom and pan before links are rebuilt, so it
    // follows them rather than the reverse. Once split, GetLinks gives it no links, and LinkView
    // merely disconnects it.
    if (!view->IsSplit()) {
        PullInto(*view);
        if (stack)
            PropagateMinimumZoom();
        RelinkAll();
    } else {
        if (stack)
            PropagateMinimumZoom();
        LinkView(*view);
    }
}

void VisuLayoutPimpl::On2DFitScaleChanged() {
    if (View2D* view = Sender2D())
        PropagateMinimumZoomFrom(*view);
}

void VisuLayoutPimpl::OnVirtualSize() {
    if (View2D* view = Sender2D())
        VisuObserver::Instance().NotifyVirtualSize(view->GetViewInfo());
}

// Passes one view's manipulation on as a manager-wide signal. The local shared pointer keeps the
// manager alive while the signal is emitted.
void VisuLayoutPimpl::OnSlicerManipulationStarted() {
    if (CVisuManager::Exists()) {
        const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
        manager->InteractionStarted.Emit(manager.get());
    }
}

void VisuLayoutPimpl::OnSlicerManipulationEnded() {
    if (CVisuManager::Exists()) {
        const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
        manager->InteractionEnded.Emit(manager.get());
    }
}

// Recording into the context: zoom and pan only while neither the slice-maker nor the layout flag is
// set and no size update refits the views; split, step and slab whatever the flags.

void VisuLayoutPimpl::RecordZoom() {
    View2D* view = ZoomPanRecordingSender();
    if (view == nullptr)
        return;
    context->SetZoom(view->GetPipelineType(), view->GetViewInfo().GetZoom());
}

void VisuLayoutPimpl::RecordPanX() {
    View2D* view = ZoomPanRecordingSender();
    if (view == nullptr)
        return;
    context->SetPanX(view->GetPipelineType(), view->GetViewInfo().GetPanX());
}

void VisuLayoutPimpl::RecordPanY() {
    View2D* view = ZoomPanRecordingSender();
    if (view == nullptr)
        return;
    context->SetPanY(view->GetPipelineType(), view->GetViewInfo().GetPanY());
}

void VisuLayoutPimpl::RecordPan() {
    View2D* view = ZoomPanRecordingSender();
    if (view == nullptr)
        return;
    const VisuViewInfo info = view->GetViewInfo();
    context->SetPan(view->GetPipelineType(), info.GetPanX(), info.GetPanY());
}

void VisuLayoutPimpl::RecordFormat() {
    if (View2D* view = Sender2D())
        context->SetFormat(view->GetPipelineType(), view->GetViewInfo().GetSplitFormat());
}

void VisuLayoutPimpl::RecordStep() {
    if (View2D* view = Sender2D())
        context->SetStep(view->GetPipelineType(), view->GetViewInfo().GetSplitSpacing());
}

void VisuLayoutPimpl::RecordThickness() {
    if (View2D* view = Sender2D())
        context->SetThickness(view->GetPipelineType(),
                              static_cast<std::uint32_t>(view->GetViewInfo().GetSlabThickness()));
}

void VisuLayoutPimpl::RecordThicknessMode() {
    if (View2D* view = Sender2D())
        context->SetThicknessMode(view->GetPipelineType(), view->GetViewInfo().GetIntegrationMode());
}

// Requires exactly LYT_REVIEW, whereas IsReview also accepts kinds of it. The two values saved
// here are the ones SizeUpdate puts back after a resize.
void VisuLayoutPimpl::RecordListState() {
    View2D* view = Sender2D();
    if (view == nullptr || context->GetLayoutType() != LayoutType::LYT_REVIEW)
        return;
    context->SetColumnCount(view->GetPipelineType(), view->GetColumnCount());
    context->SetViewPosition(view->GetPipelineType(), view->GetScrollFraction());
}

void VisuLayoutPimpl::ReportSplit() {
    if (View2D* view = Sender2D())
        VisuObserver::Instance().NotifySplitView(view->GetViewInfo());
}

void VisuLayoutPimpl::ReportStep() {
    if (View2D* view = Sender2D())
        VisuObserver::Instance().NotifyPipelineViewStep(view->GetViewInfo());
}

void VisuLayoutPimpl::ReportThickness() {
    if (View2D* view = Sender2D())
        VisuObserver::Instance().NotifyThickness(view->GetViewInfo());
}

// Stores the camera under the number Setup3D reads it by, so each of the two slots returns to its
// own view.
void VisuLayoutPimpl::RecordCamera(View3D::Camera camera) {
    const auto* view = dynamic_cast<View3D*>(GetSender());
    if (view == nullptr)
        return;
    const int number = view->GetPipelineType() == PipelineType::PL_3D2 ? 1 : 0;
    context->SetCamera(number, camera.position, camera.focalPoint, camera.viewUp, camera.parallelScale,
                       camera.parallelProjection);
}

void VisuLayoutPimpl::ReportMapper(int mapper) {
    VisuObserver::Instance().NotifySelectedVolumeMapper(mapper);
}
