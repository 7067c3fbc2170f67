/*
 * Presents a View2DList as a view. The constructor chooses the list's kind from the view's
 * description, creates the list, connects its signals and then builds the tools that work on it.
 * Most public calls go straight down to the list, and its changes come back through the Pimpl's
 * handlers, which emit the view's own signals or notify VisuObserver. Scrolling, splitting and
 * resizing also set a flag that makes OnRendered bring the stored list state up to date after a
 * render. Destroying the list takes the tools with it.
 */
#include "Visualization/Layouts/RenderingView2D.h"

#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Events/WindowSystem.h"
#include "VisuCore/Layouts/ViewZoomPan.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/CutPlanes/CutPlanesManagerBase.h"
#include "Visualization/Layouts/View2DFilterManager.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DManipulators.h"
#include "Visualization/Layouts/View2DRepresentations.h"
#include "Visualization/Layouts/View2DSlicer.h"
#include "Visualization/Layouts/View2DSlicerManipulators.h"
#include "Visualization/Layouts/ViewPimpl.h"
#include "Visualization/Layouts/VisuLayout.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <vtkImageData.h>

#include <algorithm>

namespace {

// Floor for spacings and angle steps: zero or negative input becomes this tiny positive number, so
// the list is not handed a step of zero.
constexpr double SmallestSpacing = 1e-12;

} // namespace

class RenderingView2D::Pimpl : public ViewPimpl {
public:
    // The zoom and pans of the list relative to its cell, for the description.
    class RelativeZoomPan : public ViewZoomPan {
    public:
        // Keeps the Pimpl and looks up the list at each call, because this object is built
        // together with the Pimpl, before there is a list. Its functions may be called only once
        // the list exists.
        explicit RelativeZoomPan(Pimpl& pimpl) : m_Pimpl(pimpl) {}
        double GetZoom() const override { return m_Pimpl.list->GetZoomFactor(); }
        void SetZoom(double zoom) override { m_Pimpl.list->SetZoomFactor(zoom); }
        double GetPanX() const override { return m_Pimpl.list->GetPanXNormalized(); }
        void SetPanX(double pan) override { m_Pimpl.list->SetPanXNormalized(pan); }
        double GetPanY() const override { return m_Pimpl.list->GetPanYNormalized(); }
        void SetPanY(double pan) override { m_Pimpl.list->SetPanYNormalized(pan); }

    private:
        Pimpl& m_Pimpl;
    };

    Pimpl(RenderingView2D& o, const VisuViewInfo& info, VisuLayout* layout)
        : ViewPimpl(info, layout), owner(o), relative(*this) {}

    // Relies on the order of the kind constants: a kind placed between StackKind and
    // Localizer2Kind would count as an image list and get no slicer.
    bool IsImageList() const { return kind >= View2DList::StackKind && kind <= View2DList::Localizer2Kind; }

    // The list's signals as the view's.
    void OnLayoutChanged(int rows, int columns) { owner.SplitChanged.Emit(&owner, rows, columns); }
    // The signal goes out at once, while the stored list state waits for the next render.
    void OnScrolled() {
        infoRefreshPending = true;
        owner.ListPositionChanged.Emit(&owner, list->GetScrollFraction());
    }
    void OnScaleChanged(double scale) {
        owner.ScaleChanged.Emit(&owner, scale);
        // The stack's zoom is shown by the application.
        if (kind == View2DList::StackKind)
            VisuObserver::Instance().NotifyZoom(PipelineType::PL_STACK, scale);
    }
    void OnFitScaleChanged(double scale) { owner.FitScaleChanged.Emit(&owner, scale); }
    void OnPanXChanged(double pan) { owner.PanXChanged.Emit(&owner, pan); }
    void OnPanYChanged(double pan) { owner.PanYChanged.Emit(&owner, pan); }
    void OnPanChanged(double x, double y) { owner.PanChanged.Emit(&owner, x, y); }
    void OnSliceStepChanged(double step) { owner.SliceStepChanged.Emit(&owner, step); }
    void OnSliceModeChanged(int mode) { owner.IntegrationModeChanged.Emit(&owner, mode); }
    void OnFormatChanged(int thickness) { owner.SlabThicknessChanged.Emit(&owner, thickness); }
    void OnSlicerManipulationStarted() { owner.SlicerManipulationStarted.Emit(&owner); }
    void OnSlicerManipulationEnded() { owner.SlicerManipulationEnded.Emit(&owner); }
    void OnCutPlaneChanged() { owner.CutPlaneChanged.Emit(&owner); }
    void OnRangeCountChanged(int count, bool forced) {
        // The observer hands its last two values over crosswise: the application gets the count, the
        // range mode and the flag.
        VisuObserver::Instance().NotifyNumberOfSlicesChanged(GetViewInfo().GetPipelineType(), count, forced ? 1 : 0,
                                                             list->GetRangeMode());
    }
    // Brings the list state up to date once after a scroll, a new layout or a resize, however many
    // of them came before the render. For kinds that are not image lists it returns early and the
    // flag simply stays set.
    void OnRendered() {
        if (!infoRefreshPending || !IsImageList())
            return;
        infoRefreshPending = false;
        VisuViewInfo info = GetViewInfo();
        VisuViewInfo::ListState state = info.GetListState();
        // A visible fraction of 1.3 is stored as 1.0 with the at-least-one flag set; 0.25 is
        // stored as it is with the flag cleared.
        const double visible = std::clamp(list->GetVisibleFraction(), 0.0, 1.0);
        const double position = std::clamp(list->GetScrollFraction(), 0.0, 1.0);
        const bool whole = list->GetVisibleFraction() >= 1.0;
        // Has to be worked out before the fields are overwritten below, or old and new would
        // always look equal.
        const bool changed =
            state.virtualSize != visible || state.position != position || state.virtualSizeAtLeastOne != whole;
        state.virtualSize = visible;
        state.position = position;
        state.virtualSizeAtLeastOne = whole;
        info.SetListState(state);
        if (changed)
            owner.VirtualSizeChanged.Emit(&owner);
    }
    // Runs once from the constructor and again on each change of the 2D background colour in the
    // preferences.
    void ApplyBackground() {
        double red = 0.0, green = 0.0, blue = 0.0;
        CVisuPreferences::Instance().GetColors().GetColor(VisuPreferencesColor::Background2D).GetRGB(red, green, blue);
        list->SetBackground(red, green, blue);
    }
    void OnActiveChanged(bool active) {
        // The parameter hides the member of the same name, hence the explicit this.
        this->active = active;
        ShowCropBox();
    }
    // An oblique view shows the crop box's cut while it is the active view and while the crop tool is
    // shown: the reformat preview has no 3D view, its planes' views are where the box is drawn and moved.
    void ShowCropBox() {
        // The manipulators are null before the constructor makes them and after the list's
        // destruction has removed them.
        if (manipulators != nullptr)
            manipulators->OnViewActiveChanged(active || cropToolVisible);
    }

    // The list's tools go when it announces its destruction, in the order they were made.
    void DeleteSlicer() { slicer.reset(); }
    void DeleteRepresentations() { representations.reset(); }
    void DeleteManipulators() { manipulators.reset(); }
    void DeleteFilterManager() { filterManager.reset(); }
    // Tells the view's destructor that there is no manager left to disconnect from.
    void OnListDestroyed() { managerWatched = nullptr; }

    RenderingView2D& owner;
    RelativeZoomPan relative;
    int kind = View2DList::NoKind;
    std::unique_ptr<View2DList> list;
    std::unique_ptr<View2DSlicer> slicer;
    std::unique_ptr<View2DRepresentations> representations;
    std::unique_ptr<View2DManipulators> manipulators;
    std::unique_ptr<View2DFilterManager> filterManager;
    // Not owned. Null when the list has no cut planes manager, and again once the list is
    // destroyed.
    CutPlanesManagerBase* managerWatched = nullptr;
    bool infoRefreshPending = false;
    // Becomes true with the first size taken, after which UpdateSize ignores empty rectangles.
    bool sized = false;
    bool active = false;
    bool cropToolVisible = false;
};

// The layout flag wins over everything else. After it the pipeline type alone decides, except for
// PL_Z, whose kind also depends on the layout: in a panoramic layout it gives PanoramicAxialKind,
// and in a layout that is none of the three tested it gives NoKind. PL_Y gives CoronalKind in any
// layout.
int RenderingView2D::ListKindOf(const VisuViewInfo& info) {
    if (info.GetLayoutFlag())
        return View2DList::ReviewKind;
    using P = PipelineType;
    // The variants of a layout type (without the 3D view, one to four 3D views) show the same planes.
    const int layoutType = LayoutType::GetMainKind(info.GetLayoutType());
    switch (info.GetPipelineType()) {
    case P::PL_Z:
        if (layoutType == LayoutType::LYT_3DACS)
            return View2DList::AxialKind;
        if (layoutType == LayoutType::LYT_PANORAMIC)
            return View2DList::PanoramicAxialKind;
        if (layoutType == LayoutType::LYT_SEGMENT)
            return View2DList::SegmentAxialKind;
        return View2DList::NoKind;
    case P::PL_Y:
        return View2DList::CoronalKind;
    case P::PL_X:
        return View2DList::SagittalKind;
    case P::PL_PANO:
        return View2DList::PanoramicKind;
    case P::PL_PATH:
        return View2DList::PathKind;
    case P::PL_SEG1:
        return View2DList::Segment1Kind;
    case P::PL_SEG2:
        return View2DList::Segment2Kind;
    case P::PL_PATH1:
        return View2DList::Path1Kind;
    case P::PL_PATH2:
        return View2DList::Path2Kind;
    case P::PL_O1:
        return View2DList::Oblique1Kind;
    case P::PL_O2:
        return View2DList::Oblique2Kind;
    case P::PL_O3:
        return View2DList::Oblique3Kind;
    case P::PL_STACK:
        return View2DList::StackKind;
    case P::PL_LOCALIZER1:
        return View2DList::Localizer1Kind;
    case P::PL_LOCALIZER2:
        return View2DList::Localizer2Kind;
    default:
        return View2DList::NoKind;
    }
}

RenderingView2D::RenderingView2D(const VisuViewInfo& info, VisuLayout* layout)
    : View2D(info, layout), m_Pimpl(std::make_unique<Pimpl>(*this, info, layout)) {
    Pimpl& p = *m_Pimpl;
    p.SetOwner(this);
    GetViewInfo().SetView(this, &p.relative);

    p.kind = ListKindOf(info);
    // Without a layout the view is editable and not in slicing-range mode. With one, an option
    // value other than 0 makes it not editable.
    const bool slicingRange = layout != nullptr && layout->IsSliceMakerMode();
    const bool editable = layout == nullptr || layout->GetOptionValue() == 0;
    p.list = std::make_unique<View2DList>(p.kind, slicingRange, editable, info.GetWindowHandle());
    View2DList* list = p.list.get();
    p.AddDependency(list);

    // Connected before the tools are made, so a change that a tool makes to the list while it is
    // being built already reaches the handlers.
    list->LayoutChanged.Connect(&p, &Pimpl::OnLayoutChanged);
    list->Scrolled.Connect(&p, &Pimpl::OnScrolled);
    list->ScaleChanged.Connect(&p, &Pimpl::OnScaleChanged);
    list->FitScaleChanged.Connect(&p, &Pimpl::OnFitScaleChanged);
    list->PanXChanged.Connect(&p, &Pimpl::OnPanXChanged);
    list->PanYChanged.Connect(&p, &Pimpl::OnPanYChanged);
    list->PanChanged.Connect(&p, &Pimpl::OnPanChanged);
    list->SliceStepChanged.Connect(&p, &Pimpl::OnSliceStepChanged);
    list->SliceModeChanged.Connect(&p, &Pimpl::OnSliceModeChanged);
    list->FormatChanged.Connect(&p, &Pimpl::OnFormatChanged);
    list->SlicerManipulationStarted.Connect(&p, &Pimpl::OnSlicerManipulationStarted);
    list->SlicerManipulationEnded.Connect(&p, &Pimpl::OnSlicerManipulationEnded);
    list->RangeCountChanged.Connect(&p, &Pimpl::OnRangeCountChanged);
    list->Rendered.Connect(&p, &Pimpl::OnRendered);
    list->Destroyed.Connect(&p, &Pimpl::OnListDestroyed);

    // Image lists get no slicer here and, further down, no filter manager and no link to the
    // active state.
    if (!p.IsImageList()) {
        p.slicer = std::make_unique<View2DSlicer>(list);
        // Each tool's deletion is connected right after the tool is made, so the order of these
        // connections follows the order of creation.
        list->Destroyed.Connect(&p, &Pimpl::DeleteSlicer);
        p.slicer->Progress.Connect(&VisuObserver::Instance(), &VisuObserver::NotifyProgress2DRendering);
    }
    p.representations = std::make_unique<View2DRepresentations>(list, info.GetPipelineType());
    list->Destroyed.Connect(&p, &Pimpl::DeleteRepresentations);
    p.manipulators = std::make_unique<View2DManipulators>(list, info.GetPipelineType(), info.GetLayoutType());
    list->Destroyed.Connect(&p, &Pimpl::DeleteManipulators);
    if (!p.IsImageList()) {
        // SetActive only emits this signal, and the handler is what stores the state. For image
        // lists it is not connected, so their active flag stays false and the crop box depends on
        // the crop tool alone.
        ActiveChanged.Connect(&p, &Pimpl::OnActiveChanged);
        p.filterManager = std::make_unique<View2DFilterManager>(list);
        list->Destroyed.Connect(&p, &Pimpl::DeleteFilterManager);
    }

    // The cut plane the view shows is its manager's, which the slicer manipulators chose.
    p.managerWatched = list->GetCutPlanesManager();
    if (p.managerWatched != nullptr)
        p.managerWatched->Changed.Connect(&p, &Pimpl::OnCutPlaneChanged);

    // Applied once by hand, because the signal connected below reports only later changes.
    p.ApplyBackground();
    CVisuPreferences::Instance()
        .GetColors()
        .GetClassSignals()
        ->ColorChanged(VisuPreferencesColor::Background2D)
        .Connect(&p, &Pimpl::ApplyBackground);
    p.Modified();
}

RenderingView2D::~RenderingView2D() {
    // Has to come before the list is destroyed: that clears managerWatched, and the disconnect
    // would then be skipped.
    if (m_Pimpl->managerWatched != nullptr)
        m_Pimpl->managerWatched->Changed.Disconnect(m_Pimpl.get(), &Pimpl::OnCutPlaneChanged);
    // Destroyed explicitly while the rest of the Pimpl is still whole, because the list's
    // announcement runs handlers that reset the other members. The pointer is already null while
    // they run, so those handlers must not go through it.
    m_Pimpl->list.reset();
}

View2DList* RenderingView2D::GetList() const {
    return m_Pimpl->list.get();
}

View2DManipulators* RenderingView2D::GetManipulators() const {
    return m_Pimpl->manipulators.get();
}

int RenderingView2D::GetListKind() const {
    return m_Pimpl->kind;
}

// Reads the size from the list's parent window. The very first call takes even an empty rectangle;
// after that 0 x 0 is ignored and 800 x 600 is taken.
void RenderingView2D::UpdateSize() {
    Pimpl& p = *m_Pimpl;
    int left = 0, top = 0, width = 0, height = 0;
    VisuUtils::GetWindowClientRect(p.list->GetParentWindow(), left, top, width, height);
    // A minimised window keeps the last size; only a view never sized takes it.
    if ((width < 1 || height < 1) && p.sized)
        return;
    // A new size can change how much of the list is visible, so the list state is due for a
    // refresh.
    p.infoRefreshPending = true;
    p.sized = true;
    VisuViewInfo info = GetViewInfo();
    info.SetWindowWidth(width);
    info.SetWindowHeight(height);
    p.list->SetViewport(left, top, width, height);
}

void RenderingView2D::SetActive(bool active) {
    ActiveChanged.Emit(this, active);
}

// Null for a width or height below 1.
vtkSmartPointer<vtkImageData> RenderingView2D::CaptureImage(int width, int height) {
    if (width < 1 || height < 1)
        return nullptr;
    return m_Pimpl->list->CaptureImage(width, height);
}

// The flag is stored first because ShowCropBox reads it. Turning the tool off in the active view
// leaves the box shown, while in an inactive one it hides it.
void RenderingView2D::SetCropToolVisible(bool visible) {
    m_Pimpl->cropToolVisible = visible;
    m_Pimpl->ShowCropBox();
    CropToolVisibilityChanged.Emit(this, visible);
}

double RenderingView2D::GetScale() const {
    return m_Pimpl->list->GetScale();
}

void RenderingView2D::SetScale(double scale) {
    m_Pimpl->list->SetScale(scale);
}

void RenderingView2D::SetLinkedScale(double scale) {
    m_Pimpl->list->SetScale(scale);
}

double RenderingView2D::GetFitScale() const {
    return m_Pimpl->list->GetFitScale();
}

double RenderingView2D::GetDisplayScale() const {
    return m_Pimpl->list->GetDisplayScale();
}

void RenderingView2D::SetDisplayScale(double scale) {
    m_Pimpl->list->SetDisplayScale(scale);
}

double RenderingView2D::GetPanX() const {
    return m_Pimpl->list->GetPanX();
}

double RenderingView2D::GetPanY() const {
    return m_Pimpl->list->GetPanY();
}

void RenderingView2D::SetPanX(double pan) {
    m_Pimpl->list->SetPanX(pan);
}

void RenderingView2D::SetPanY(double pan) {
    m_Pimpl->list->SetPanY(pan);
}

void RenderingView2D::SetPan(double panX, double panY) {
    m_Pimpl->list->SetPan(panX, panY);
}

// Asks for exactly as many images as there are cells: 2 rows and 3 columns give a count of 6.
// SetLayout lets the count differ from that.
void RenderingView2D::Split(int rows, int columns) {
    SetLayout(rows, columns, rows * columns);
}

void RenderingView2D::SetLayout(int rows, int columns, int count) {
    m_Pimpl->infoRefreshPending = true;
    m_Pimpl->list->SetLayout(rows, columns, count);
}

bool RenderingView2D::IsSplit() const {
    return m_Pimpl->list->GetRowCount() > 1 || m_Pimpl->list->GetColumnCount() > 1;
}

int RenderingView2D::GetColumnCount() const {
    return m_Pimpl->list->GetColumnCount();
}

double RenderingView2D::GetScrollFraction() const {
    return m_Pimpl->list->GetScrollFraction();
}

void RenderingView2D::SetScrollFraction(double fraction) {
    // Keeps the position within the list: 1.2 becomes 1 and -0.5 becomes 0.
    m_Pimpl->list->SetScrollFraction(std::clamp(fraction, 0.0, 1.0));
}

double RenderingView2D::GetSliceStep() const {
    return m_Pimpl->list->GetSliceStep();
}

void RenderingView2D::SetSliceStep(double step) {
    m_Pimpl->list->SetSliceStep(step);
}

// The list calls this value its format. OnFormatChanged reports its changes as
// SlabThicknessChanged.
int RenderingView2D::GetSlabThickness() const {
    return m_Pimpl->list->GetFormat();
}

void RenderingView2D::SetSlabThickness(int thickness) {
    m_Pimpl->list->SetFormat(thickness);
}

// The list's slice mode under the view's name; OnSliceModeChanged reports its changes as
// IntegrationModeChanged.
int RenderingView2D::GetIntegrationMode() const {
    return m_Pimpl->list->GetSliceMode();
}

void RenderingView2D::SetIntegrationMode(int mode) {
    m_Pimpl->list->SetSliceMode(mode);
}

// A view of another class is passed over, as it offers no View2DList to synchronise with.
void RenderingView2D::LinkWith(View2D& other) {
    if (auto* rendering = dynamic_cast<RenderingView2D*>(&other))
        m_Pimpl->list->AddSyncList(rendering->GetList());
}

// The id is compared with the plane this view shows, so a call meant for another plane has no
// effect. The matching view stays in interaction state 2 until the end call for the same plane
// puts it back to 0.
void RenderingView2D::OnPlaneInteractionStart(int planeId) {
    if (planeId == m_Pimpl->list->GetPlaneId())
        SetPlaneInteraction(true);
}

void RenderingView2D::OnPlaneInteractionEnd(int planeId) {
    if (planeId == m_Pimpl->list->GetPlaneId())
        SetPlaneInteraction(false);
}

void RenderingView2D::SetManipulatorModeTwo() {
    m_Pimpl->list->SetInteractionState(2);
}

void RenderingView2D::SetManipulatorModeZero() {
    m_Pimpl->list->SetInteractionState(0);
}

void RenderingView2D::SetPlaneInteraction(bool interacting) {
    m_Pimpl->list->SetInteractionState(interacting ? 2 : 0);
}

void RenderingView2D::OnScoutToolReset() {
    if (m_Pimpl->manipulators != nullptr)
        m_Pimpl->manipulators->CopySharedRangeToLocalizer();
}

// Both the manipulators and their slicer part can be absent, so each is checked before the update
// is requested.
void RenderingView2D::RefreshManipulators() {
    if (m_Pimpl->manipulators != nullptr)
        if (View2DSlicerManipulators* slicerManipulators = m_Pimpl->manipulators->GetSlicerManipulators())
            slicerManipulators->Modified();
}

void RenderingView2D::OnLayoutsChanged() {}

// Copies the zoom factor and the normalised pans, which are relative to the cell and so carry over
// between views of different sizes. The scroll position, the split and the slice settings stay as
// they are.
void RenderingView2D::CopyDisplayStateFrom(const View2D& other) {
    const auto* rendering = dynamic_cast<const RenderingView2D*>(&other);
    if (rendering == nullptr || rendering->GetList() == nullptr)
        return;
    const View2DList& from = *rendering->GetList();
    View2DList& to = *m_Pimpl->list;
    to.SetZoomFactor(from.GetZoomFactor());
    to.SetPanXNormalized(from.GetPanXNormalized());
    to.SetPanYNormalized(from.GetPanYNormalized());
}

void RenderingView2D::SetContourDrawing(bool drawing) {
    m_Pimpl->list->SetClipDrawing(drawing);
}

// Any value other than 0 switches the option on.
void RenderingView2D::SetContourDrawingParameter(int parameter) {
    m_Pimpl->list->SetClipDrawingOption(parameter != 0);
}

// A range mode of the list outside 1 to 3 is reported as 0. The setter below ignores values
// outside 0 to 3 and does not clamp them, so passing 5 leaves the mode unchanged.
int RenderingView2D::GetSlicingMode() const {
    const int mode = m_Pimpl->list->GetRangeMode();
    return mode >= 1 && mode <= 3 ? mode : 0;
}

void RenderingView2D::SetSlicingMode(int mode) {
    if (mode >= 0 && mode <= 3)
        m_Pimpl->list->SetRangeMode(mode);
}

void RenderingView2D::SetSlicingFlag(bool flag) {
    m_Pimpl->list->SetRangeLocked(flag);
}

// At least one image is requested: 0 and -3 both become 1.
void RenderingView2D::SetSlicedImageCount(int count) {
    m_Pimpl->list->SetRangeCount(std::max(1, count), false);
}

void RenderingView2D::SetSlicingSpacing(double voxels) {
    m_Pimpl->list->SetSliceSpacing(std::max(SmallestSpacing, voxels));
}

// The conversion to double is needed for std::max, which takes two values of one type. 15 passes
// as 15.0, and 0 becomes the smallest spacing.
void RenderingView2D::SetAngularStep(int degrees) {
    m_Pimpl->list->SetRangeAngleStep(std::max(SmallestSpacing, static_cast<double>(degrees)));
}

// Fills one of two slots, 0 or 1, and ignores other numbers. A null view, or one of another class,
// clears the slot.
void RenderingView2D::SetLocalizer(int slot, View2D* view) {
    if (slot != 0 && slot != 1)
        return;
    auto* rendering = dynamic_cast<RenderingView2D*>(view);
    m_Pimpl->list->SetLinkedView(rendering != nullptr ? rendering->GetList() : nullptr, slot);
}

int RenderingView2D::Query(int, int) const {
    return 0;
}
