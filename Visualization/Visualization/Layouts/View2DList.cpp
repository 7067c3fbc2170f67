/*
 * Shows the slices of a 2D view as a grid of items in one render window and reports changes of
 * zoom, pan, flips and size through signals. View2DList is the public face; View2DListPimpl, a VTK
 * list view that is also its own data provider, holds the state, the cameras and the input. The
 * setters that move the view share one path: take a Snapshot, change the base view, then let
 * Report emit what differs, so the snapshot has to come first. A scale is the zoom times
 * FitFactor, which follows from the cell size and from the bounds OnItemImage takes from the item
 * of offset 0.
 */
#include "Visualization/Layouts/View2DList.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/Layouts/RenderWindowProvider.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DListPimpl.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/VolumeRendering/VolumeRenderingSupport.h"

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkDataObject.h>
#include <vtkGenericRenderWindowInteractor.h>
#include <vtkHardwareSelector.h>
#include <vtkImageData.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>
#include <vtkWindowToImageFilter.h>

#include <algorithm>
#include <cmath>

namespace {

// The tolerance is relative to the larger value, so scales and pans of any size compare alike.
// Near 1.0 a difference of 1e-13 counts as equal; against exactly 0 every other number differs,
// and two zeros are equal.
bool Differ(double a, double b) {
    return std::abs(a - b) > std::max(std::abs(a), std::abs(b)) * 1e-12;
}

// Null for null data and for data of another type; the callers test for it.
View2DListItemPimpl* ItemData(VisuListItemData* data) {
    return dynamic_cast<View2DListItemPimpl*>(data);
}

// Each event here has its case in OnInputEvent. An event added only here would be observed and
// then dropped by the default branch.
constexpr unsigned long InputEvents[] = {
    vtkCommand::EnterEvent,
    vtkCommand::LeaveEvent,
    vtkCommand::MouseMoveEvent,
    vtkCommand::LeftButtonPressEvent,
    vtkCommand::LeftButtonReleaseEvent,
    vtkCommand::RightButtonPressEvent,
    vtkCommand::RightButtonReleaseEvent,
    vtkCommand::MiddleButtonPressEvent,
    vtkCommand::MiddleButtonReleaseEvent,
    vtkCommand::LeftButtonDoubleClickEvent,
    vtkCommand::RightButtonDoubleClickEvent,
    vtkCommand::MouseWheelBackwardEvent,
    vtkCommand::MouseWheelForwardEvent,
    vtkCommand::KeyPressEvent,
    vtkCommand::KeyReleaseEvent,
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Private part

View2DListPimpl::View2DListPimpl(View2DList& list, int listKind, bool withSlicingRange, bool isEditable,
                                 VisuUtils::WindowHandle nativeWindow)
    : owner(list), kind(listKind), editable(isEditable), window(nativeWindow) {
    // Without a range the pointer stays null, which the list's range setters take as "do nothing"
    // and its range getters answer with 0, false or null.
    if (withSlicingRange)
        range = std::make_unique<SlicingRange>();
    // Whether the view stands at its display scale depends on both values, so a change of either
    // one asks again.
    owner.ScaleChanged.Connect(this, &View2DListPimpl::OnAtDisplayScale);
    owner.DisplayScaleChanged.Connect(this, &View2DListPimpl::OnAtDisplayScale);

    vtkRenderWindow* provided = nullptr;
    vtkRenderWindowInteractor* providedInteractor = nullptr;
    if (nativeWindow != nullptr)
        if (auto provider = Visualization::Services::RenderWindows().Acquire())
            provider->GetRenderWindow(nativeWindow, provided, providedInteractor);
    // Both must be provided: the window is drawn in and the interactor brings its events. With
    // only one of them the list draws off the screen, with an interactor of its own.
    if (provided != nullptr && providedInteractor != nullptr) {
        SetRenderWindow(provided);
        interactor = providedInteractor;
        // Its samples are chosen for the display at its first frame.
        samplesChosen = false;
    } else {
        // No window of the toolkit to draw in: off the screen.
        GetRenderWindow()->SetOffScreenRendering(1);
        interactor = vtkSmartPointer<vtkGenericRenderWindowInteractor>::New();
        interactor->SetRenderWindow(GetRenderWindow());
    }

    SetStretch(true, true);
    SetRowCount(1);
    SetColumnCount(1);
    SetMinimumSize(1, 1);
    // The same three kinds as in IsStackKind. They scroll vertically, and it is this overflow that
    // lets SetLayout work out the row height when it is given -1 rows.
    if (kind == View2DList::StackKind || kind == View2DList::Localizer1Kind || kind == View2DList::Localizer2Kind) {
        SetAlignment(12, 1);
        SetOverflowY(true);
    }
    SetViewport(0, 0, 100, 100);
    SetDataProvider(this);

    command = vtkSmartPointer<vtkCallbackCommand>::New();
    command->SetClientData(this);
    command->SetCallback(&View2DListPimpl::OnInputEvent);
    // Without a style VTK's own mouse handling does not move the cameras beside the list's
    // handlers.
    interactor->SetInteractorStyle(nullptr);
    for (const unsigned long event : InputEvents)
        interactor->AddObserver(event, command, 0.0f);
    // This event comes from the render window, not from the interactor, and so needs an observer
    // of its own.
    GetRenderWindow()->AddObserver(vtkCommand::CursorChangedEvent, command, 0.0f);
}

View2DListPimpl::~View2DListPimpl() {
    // The command carries this object as a bare pointer, and a provided interactor or window can
    // outlive the list. An observer left behind would call into a freed object.
    if (interactor != nullptr)
        interactor->RemoveObserver(command);
    GetRenderWindow()->RemoveObserver(command);
    // The items go while this object is whole: their layers and slicers listen to their destruction.
    SetDataProvider(nullptr);
}

int View2DListPimpl::GetCount() {
    return itemCount;
}

VisuListItemData* View2DListPimpl::GetItemData(int index) {
    // Made anew at each call; the base view holds the data until it gives it back through
    // ReleaseItemData, which deletes it.
    return new View2DListItemPimpl(this, index);
}

void View2DListPimpl::ReleaseItemData(VisuListItemData* data) {
    delete data;
}

void View2DListPimpl::OnItemCreated(int index, VisuListItemData* data) {
    VisuVTKListView::OnItemCreated(index, data);
    if (View2DListItemPimpl* item = ItemData(data)) {
        // Connected before ItemShown is emitted, so that an image set by a listener of that signal
        // already reaches OnItemImage.
        item->item->ImageChanged.Connect(this, &View2DListPimpl::OnItemImage);
        owner.ItemShown.Emit(&owner, item->item);
    }
}

void View2DListPimpl::OnItemPlaced(int index, VisuListItemData* data, int x, int y, int width, int height) {
    VisuVTKListView::OnItemPlaced(index, data, x, y, width, height);
    if (View2DListItemPimpl* item = ItemData(data)) {
        item->rectX = x;
        // The stored y counts from the opposite edge of the view, as the y of GetItemAtPoint does:
        // in a view 600 pixels high, a y of 450 becomes 150.
        item->rectY = GetHeight() - y;
        item->rectWidth = width;
        item->rectHeight = height;
        item->item->RectChanged.Emit(item->item, x, item->rectY, width, height);
        item->item->CellSizeChanged.Emit(item->item, width, height);
    }
}

void View2DListPimpl::OnItemUnchanged(int, VisuListItemData*) {
    InvalidateCells();
}

void View2DListPimpl::OnLayoutDone() {}

void View2DListPimpl::PlaceCamera(int index, VisuListItemData* data, vtkRenderer* renderer) {
    View2DListItemPimpl* item = ItemData(data);
    if (item != nullptr && renderer->GetLayer() > 0 && !item->renderers.empty() &&
        renderer != item->renderers.front()) {
        // The upper layers look through the base layer's camera.
        vtkCamera* from = item->renderers.front()->GetActiveCamera();
        // The values are copied, not shared, so the base layer has to be placed before the layers
        // above it; otherwise they keep its former view.
        vtkCamera* to = renderer->GetActiveCamera();
        to->ParallelProjectionOn();
        to->SetParallelScale(from->GetParallelScale());
        to->SetPosition(from->GetPosition());
        to->SetFocalPoint(from->GetFocalPoint());
        to->SetViewUp(from->GetViewUp());
        to->SetClippingRange(from->GetClippingRange());
        return;
    }
    VisuVTKListView::PlaceCamera(index, data, renderer);
}

void View2DListPimpl::GetCameraBounds(int, VisuListItemData*, vtkRenderer*, double bounds[6]) {
    // Each item gets the same bounds, whatever its own image, so that all cells of the list show
    // one scale.
    CurrentBounds(bounds);
}

vtkProp* View2DListPimpl::PickProp(vtkRenderer* renderer) {
    if (renderer == nullptr || renderer->GetRenderWindow() == nullptr)
        return nullptr;
    const int* size = renderer->GetRenderWindow()->GetSize();
    // The window's size and the pointer are both in pixels. A square that lies wholly outside the
    // window is refused here, before any drawing.
    const int x = GetX(), y = GetY(), r = pickTolerance;
    if (size[0] <= 0 || size[1] <= 0 || x + r < 0 || y + r < 0 || x - r >= size[0] || y - r >= size[1])
        return nullptr;
    // One drawing of the props' identities over the square round the pointer, read pixel by pixel in
    // the order a pick at each pixel took (its columns, each from the bottom): a pick of its own at
    // every pixel drew the window twice each, eighteen frames for every handler's look at each move of
    // the pointer, and the view fell behind the pointer while it moved.
    auto selector = vtkSmartPointer<vtkHardwareSelector>::New();
    selector->SetRenderer(renderer);
    selector->SetFieldAssociation(vtkDataObject::FIELD_ASSOCIATION_CELLS);
    // Only the pass that tells the props apart is drawn; the result needs no cell or point ids.
    selector->SetActorPassOnly(true);
    // Cut to the window before the cast: a pixel at -1 would turn into a huge unsigned number.
    selector->SetArea(static_cast<unsigned>(std::max(0, x - r)), static_cast<unsigned>(std::max(0, y - r)),
                      static_cast<unsigned>(std::min(size[0] - 1, x + r)),
                      static_cast<unsigned>(std::min(size[1] - 1, y + r)));
    vtkProp* picked = nullptr;
    if (selector->CaptureBuffers()) {
        // The first hit in scan order wins, not the one nearest the pointer. With a tolerance of 1
        // and the pointer at (10, 20) the scan runs (9, 19), (9, 20), (9, 21), (10, 19) and so on,
        // so a prop in the left column is returned before one right under the pointer.
        for (int i = -r; i <= r && picked == nullptr; ++i)
            for (int j = -r; j <= r && picked == nullptr; ++j) {
                if (x + i < 0 || y + j < 0 || x + i >= size[0] || y + j >= size[1])
                    continue;
                const unsigned at[2] = {static_cast<unsigned>(x + i), static_cast<unsigned>(y + j)};
                const vtkHardwareSelector::PixelInformation pixel = selector->GetPixelInformation(at);
                if (pixel.Valid && pixel.Prop != nullptr)
                    picked = pixel.Prop;
            }
    }
    // Frees the captured buffers. The returned prop is borrowed from the renderer, not owned by
    // the caller.
    selector->ClearBuffers();
    return picked;
}

int View2DListPimpl::GetModifierKeys() {
    if (interactor == nullptr)
        return 0;
    return (interactor->GetShiftKey() ? ShiftKey : 0) | (interactor->GetControlKey() ? ControlKey : 0) |
           (interactor->GetAltKey() ? AltKey : 0);
}

// The one entry for VTK events: static, as the callback needs a plain function, with the list
// passed as client data. It translates the event into the dispatcher's button, pointer, key or
// wheel call, then tells VTK whether a handler consumed it.
void View2DListPimpl::OnInputEvent(vtkObject* caller, unsigned long event, void* clientData, void*) {
    auto* self = static_cast<View2DListPimpl*>(clientData);
    vtkCommand* command = self->command;
    if (event == vtkCommand::CursorChangedEvent) {
        // The no-entry cursor is the system's own: the toolkit's window shows its standard form.
        if (self->GetCursorShape() == 1000) {
            self->GetRenderWindow()->SetCurrentCursor(VTK_CURSOR_DEFAULT);
            command->SetAbortFlag(1);
        }
        return;
    }
    if (caller != self->interactor)
        return;
    vtkRenderWindowInteractor* in = self->interactor;
    const int x = in->GetEventPosition()[0], y = in->GetEventPosition()[1];
    // A repeat count of 1 marks the second press of a quick pair, which is passed on as a double
    // click instead of a button down; a third press counts 2 and is a plain one again. Windows
    // that send separate double click events are served by their own cases below.
    const bool repeat = in->GetRepeatCount() == 1;
    switch (event) {
    case vtkCommand::LeftButtonPressEvent:
        self->ButtonEvent(repeat ? DoubleClick : ButtonDown, LeftButton, x, y);
        break;
    case vtkCommand::LeftButtonReleaseEvent:
        self->ButtonEvent(ButtonUp, LeftButton, x, y);
        break;
    case vtkCommand::MiddleButtonPressEvent:
        self->ButtonEvent(repeat ? DoubleClick : ButtonDown, MiddleButton, x, y);
        break;
    case vtkCommand::MiddleButtonReleaseEvent:
        self->ButtonEvent(ButtonUp, MiddleButton, x, y);
        break;
    case vtkCommand::RightButtonPressEvent:
        self->ButtonEvent(repeat ? DoubleClick : ButtonDown, RightButton, x, y);
        break;
    case vtkCommand::RightButtonReleaseEvent:
        self->ButtonEvent(ButtonUp, RightButton, x, y);
        break;
    case vtkCommand::LeftButtonDoubleClickEvent:
        self->ButtonEvent(DoubleClick, LeftButton, x, y);
        break;
    case vtkCommand::RightButtonDoubleClickEvent:
        self->ButtonEvent(DoubleClick, RightButton, x, y);
        break;
    case vtkCommand::EnterEvent:
        self->PointerEvent(PointerEnter, x, y);
        break;
    case vtkCommand::LeaveEvent:
        self->PointerEvent(PointerLeave, x, y);
        break;
    case vtkCommand::MouseMoveEvent:
        self->PointerEvent(PointerMove, x, y);
        break;
    case vtkCommand::KeyPressEvent:
        self->KeyEvent(KeyDown, in->GetKeyCode());
        break;
    case vtkCommand::KeyReleaseEvent:
        self->KeyEvent(KeyUp, in->GetKeyCode());
        break;
    case vtkCommand::MouseWheelForwardEvent:
        // The wheel is reported at the pointer position stored by the view, not at the event
        // position read above.
        self->WheelEvent(self->GetX(), self->GetY(), 1);
        break;
    case vtkCommand::MouseWheelBackwardEvent:
        self->WheelEvent(self->GetX(), self->GetY(), -1);
        break;
    default:
        return;
    }
    // The abort flag keeps observers of lower priority from handling an event that a handler has
    // consumed.
    if (self->IsEventConsumed())
        command->SetAbortFlag(1);
    // Set after the handlers have run, since any of them may have changed the cursor shape.
    self->GetRenderWindow()->SetCurrentCursor(self->GetCursorShape());
}

View2DListItem* View2DListPimpl::ItemAt(int index) {
    // The qualified call asks the base view for the data it already holds. The unqualified
    // GetItemData is the provider's own and would create a new object each time.
    View2DListItemPimpl* item = ItemData(VisuListView::GetItemData(index));
    return item != nullptr ? item->item : nullptr;
}

// The world rectangle the cameras frame. For most kinds it is the image's own. An oblique view
// takes the size of one of the three planes and centres it on the image. With planes of 100 x 80,
// 120 x 60 and 120 x 80 the widest and tallest give an aspect of 1.5, which the third has; an
// image reaching to 100 and 60 is then framed from -10 to 110 and from -10 to 70.
void View2DListPimpl::CurrentBounds(double bounds[6]) const {
    std::copy(imageBounds, imageBounds + 6, bounds);
    // Relies on the three oblique kinds having consecutive values.
    if (kind < View2DList::Oblique1Kind || kind > View2DList::Oblique3Kind)
        return;
    // The three oblique views frame the same world rectangle, so that they show the same scale.
    if (bounds[1] <= 0.0 || bounds[3] <= 0.0 || bounds[5] <= 0.0)
        return;
    CutPlanesOrientedManager& oblique = CutPlanes::Instance().GetOrientedManager();
    Visualization::Core::CutPlane* planes[3];
    double widest = 0.0, tallest = 0.0;
    for (int i = 0; i < 3; ++i) {
        planes[i] = oblique.GetPlane(i);
        // A single missing or empty plane leaves the image's own bounds, as there is then no
        // common size to compare; this also keeps the divisions below away from a height of 0.
        if (planes[i] == nullptr || planes[i]->GetHeight() <= 0.0 || planes[i]->GetWidth() / planes[i]->GetHeight() <= 0.0)
            return;
        widest = std::max(widest, planes[i]->GetWidth());
        tallest = std::max(tallest, planes[i]->GetHeight());
    }
    const double aspect = tallest > 0.0 ? widest / tallest : 0.0;
    const auto aspectOf = [](const Visualization::Core::CutPlane* plane) { return plane->GetWidth() / plane->GetHeight(); };
    // The third plane is the fallback when neither of the others comes within 0.005 of the common
    // aspect.
    const Visualization::Core::CutPlane* chosen = planes[2];
    if (std::abs(aspectOf(planes[0]) - aspect) <= 0.005)
        chosen = planes[0];
    else if (std::abs(aspectOf(planes[1]) - aspect) <= 0.005)
        chosen = planes[1];
    const double pw = chosen->GetWidth(), ph = chosen->GetHeight();
    const double xmax = bounds[1], ymax = bounds[3];
    bounds[0] = (xmax - pw) * 0.5;
    bounds[1] = bounds[0] + pw;
    bounds[2] = (ymax - ph) * 0.5;
    bounds[3] = bounds[2] + ph;
}

// Screen pixels per world unit at a zoom of 1, the smaller of both directions so that the whole
// image fits. Bounds of 0 to 511 by 0 to 255 count as 512 x 256; in a cell of 256 x 256 that gives
// min(1, 0.5) = 0.5. The inverted bounds of a missing image yield 0, which callers must take as
// "no scale" and never divide by.
double View2DListPimpl::FitFactor() const {
    double b[6];
    CurrentBounds(b);
    const double w = b[1] - b[0] + 1.0, h = b[3] - b[2] + 1.0;
    if (!(w > 1.0 && h > 1.0))
        return 0.0;
    return std::min(GetCellHeight() / h, GetCellWidth() / w);
}

// Asked before each change of zoom, and with the current zoom before each pan. A panoramic or path
// view without a valid range accepts only a zoom of 1; a segment view accepts nothing until its
// segment exists and is active. A missing manager, or one of another type, counts as not ready.
bool View2DListPimpl::IsZoomPermitted(double zoom) const {
    switch (kind) {
    case View2DList::PanoramicKind:
    case View2DList::PathKind: {
        auto* pano = dynamic_cast<CutPlanesPanoManager*>(manager);
        if (pano != nullptr && pano->IsRangeValid())
            return true;
        return !Differ(zoom, 1.0);
    }
    case View2DList::Segment1Kind:
    case View2DList::Path1Kind:
    case View2DList::Segment2Kind:
    case View2DList::Path2Kind: {
        auto* segments = dynamic_cast<CutPlanesSegmentManager*>(manager);
        const int segment = (kind == View2DList::Segment1Kind || kind == View2DList::Path1Kind) ? 0 : 1;
        return segments != nullptr && segments->GetSegmentCount() > segment && segments->IsSegmentActive(segment);
    }
    default:
        return true;
    }
}

// The view's state for a later Report. The scale is the stored one, the last that was reported,
// not the present one; the pans are in pixels, with y reversed. A base pan of 0.25 both ways in a
// 400 x 400 cell reads as 100 and -100.
View2DListPimpl::ViewState View2DListPimpl::Snapshot() const {
    ViewState state;
    state.scale = scale;
    const double f = FitFactor();
    state.fitScale = f > 0.0 ? f : 1.0;
    state.panX = GetPanX() * GetCellWidth();
    state.panY = -(VisuVTKListView::GetPanY() * GetCellHeight());
    state.rotation = GetRotation();
    state.mirror = IsMirrored();
    state.flipHorizontal = flipHorizontal;
    state.flipVertical = flipVertical;
    return state;
}

// Compares the present state with an earlier Snapshot, emits a signal for each part that differs,
// then one ViewChanged for them all. Returns whether anything differed. Nothing is emitted for an
// unchanged part, which lets linked views set each other's values without going round in circles.
bool View2DListPimpl::Report(const ViewState& before) {
    ViewState now = Snapshot();
    // Snapshot fills in the last reported scale, so the real one is put in its place before
    // comparing.
    now.scale = owner.GetScale();
    bool changed = false;
    if (Differ(now.scale, before.scale)) {
        scale = now.scale;
        owner.ScaleChanged.Emit(&owner, now.scale);
        changed = true;
    }
    if (Differ(now.fitScale, before.fitScale)) {
        owner.FitScaleChanged.Emit(&owner, now.fitScale);
        // A negative display scale means that it follows the fit, so a new fit is a new display
        // scale too.
        if (displayScale < 0.0)
            owner.DisplayScaleChanged.Emit(&owner, now.fitScale);
        changed = true;
    }
    const bool panX = Differ(now.panX, before.panX), panY = Differ(now.panY, before.panY);
    if (panX)
        owner.PanXChanged.Emit(&owner, now.panX);
    if (panY)
        owner.PanYChanged.Emit(&owner, now.panY);
    if (panX || panY) {
        owner.PanChanged.Emit(&owner, now.panX, now.panY);
        changed = true;
    }
    if (now.flipHorizontal != before.flipHorizontal) {
        owner.FlipHorizontalChanged.Emit(&owner, now.flipHorizontal);
        changed = true;
    }
    if (now.flipVertical != before.flipVertical) {
        owner.FlipVerticalChanged.Emit(&owner, now.flipVertical);
        changed = true;
    }
    // Rotation and mirror have no signal of their own; they only cause the common ViewChanged.
    if (Differ(now.rotation, before.rotation) || now.mirror != before.mirror)
        changed = true;
    if (!changed)
        return false;
    owner.ViewChanged.Emit(&owner);
    MarkModified();
    return true;
}

void View2DListPimpl::MarkModified() {
    owner.Modified();
    owner.RenderModified();
}

// Runs for each item's new image. The physical size is set on every item, but only the item of
// offset 0 decides the bounds of the whole list, so that its neighbours cannot rescale the view.
void View2DListPimpl::OnItemImage(vtkImageData* image) {
    auto* item = dynamic_cast<View2DListItem*>(GetSender());
    if (item == nullptr)
        return;
    double bounds[6];
    if (image != nullptr) {
        int e[6];
        double s[3];
        image->GetExtent(e);
        image->GetSpacing(s);
        // The size counts whole pixels while the bounds below run between pixel centres: an extent
        // of 0 to 511 at a spacing of 0.2 is 102.4 wide, with bounds of 0 to 102.2.
        item->SetPhysicalSize((e[1] - e[0] + 1) * s[0], (e[3] - e[2] + 1) * s[1]);
        if (item->GetOffset() != 0)
            return;
        const double b[6] = {e[0] * s[0], e[1] * s[0], e[2] * s[1], e[3] * s[1], -1000.0, 1000.0};
        std::copy(b, b + 6, bounds);
    } else {
        item->SetPhysicalSize(0.0, 0.0);
        if (item->GetOffset() != 0)
            return;
        // Ends below their starts mark "no image"; FitFactor turns them into 0 and the scale then
        // reads as 1.
        const double b[6] = {0.0, -1.0, 0.0, -1.0, 0.0, -1.0};
        std::copy(b, b + 6, bounds);
    }
    // Slices of equal geometry, as when scrolling through a stack, end here without a report.
    if (std::equal(bounds, bounds + 6, imageBounds))
        return;
    // Taken before the bounds are replaced, because the fit scale in it is computed from them.
    ViewState before = Snapshot();
    std::copy(bounds, bounds + 6, imageBounds);
    InvalidateCells();
    // With the present scale as the old one Report sees no difference and emits no ScaleChanged
    // for this image. Fit and pan are still compared, and the flag holds for one change of bounds
    // only.
    if (suppressNextScaleReport)
        before.scale = owner.GetScale();
    Report(before);
    suppressNextScaleReport = false;
    MarkModified();
}

void View2DListPimpl::OnAtDisplayScale() {
    // Emitted at each change of either scale, not only when the answer turns. A scale of 0.502
    // counts as at a display scale of 0.5.
    owner.AtDisplayScaleChanged.Emit(&owner, std::abs(owner.GetDisplayScale() - owner.GetScale()) < 0.005);
}

void View2DListPimpl::OnSyncListDestroyed() {
    // The pointer is only compared and passed on. It is taken out of the vector before the signal,
    // so listeners that read GetSyncLists no longer find it.
    auto* gone = static_cast<View2DList*>(GetSender());
    auto it = std::find(syncLists.begin(), syncLists.end(), gone);
    if (it == syncLists.end())
        return;
    syncLists.erase(it);
    owner.SyncListRemoved.Emit(&owner, gone, 0);
}

// ---------------------------------------------------------------------------------------------------
// The list

View2DList::View2DList(int kind, bool withSlicingRange, bool editable, VisuUtils::WindowHandle window)
    : m_Pimpl(std::make_unique<View2DListPimpl>(*this, kind, withSlicingRange, editable, window)) {
    // A render asked for by a dependant (a slice's new level and width, a mask shown) draws the list's
    // window too: the list's own rendering is the only one that reaches the screen.
    RenderNeeded.Connect(this, &VisuUtils::Updatable::RenderModified);
    Modified();
}

View2DList::~View2DList() {
    // Announced while the private part is still there, so that listeners can still query the list.
    Destroyed.Emit(this);
    // Reset by hand, not left to the member's own destruction: the items and layers that go with
    // it can still reach the list and its signals.
    m_Pimpl.reset();
}

View2DListPimpl* View2DList::GetPimpl() const {
    return m_Pimpl.get();
}

void View2DList::DoUpdate() {
    m_Pimpl->Update();
}

void View2DList::DoRender() {
    // Lays out and places the cameras first, so that the frame shows the current state even if no
    // update ran before.
    m_Pimpl->Update();
    vtkRenderWindow* window = m_Pimpl->GetRenderWindow();
    // As in the 3D view: on a software rasterizer every sample of a multisampled frame is cleared and
    // resolved on the processor, each frame, and the first frame of each context waits for the resolve
    // to be compiled. Only the rims of the round markers lose their smoothing; slices and straight lines
    // draw the same. On graphics hardware the samples cost nothing and stay. Asked at the first frame,
    // not before: a list that never draws asks nothing of the display; a list drawing off the screen
    // (without a window of the program's) keeps the toolkit's samples.
    if (!m_Pimpl->samplesChosen) {
        m_Pimpl->samplesChosen = true;
        if (Visualization::VolumeRenderingSupport::SoftwareRendering(window))
            window->SetMultiSamples(0);
    }
    window->Render();
    Rendered.Emit(this);
}

int View2DList::GetKind() const {
    return m_Pimpl->kind;
}

bool View2DList::IsStackKind() const {
    return m_Pimpl->kind == StackKind || m_Pimpl->kind == Localizer1Kind || m_Pimpl->kind == Localizer2Kind;
}

VisuUtils::WindowHandle View2DList::GetParentWindow() const {
    return m_Pimpl->window;
}

vtkRenderWindow* View2DList::GetRenderWindow() const {
    return m_Pimpl->GetRenderWindow();
}

int View2DList::GetItemCount() const {
    return m_Pimpl->itemCount;
}

View2DListItem* View2DList::GetItem(int index) const {
    return m_Pimpl->ItemAt(index);
}

View2DListItem* View2DList::GetItemFromCenter(int offset) const {
    // Offset 0 is the middle item: index 2 of 5 items, and also index 2 of 4. Offsets beyond
    // either end lead to an index without an item.
    return GetItem(offset + m_Pimpl->itemCount / 2);
}

View2DListItem* View2DList::GetItemAtPoint(int x, int y) const {
    // HitTest counts y from the opposite edge. A negative index means that no item lies under the
    // point.
    const int index = m_Pimpl->HitTest(x, m_Pimpl->GetHeight() - y);
    return index >= 0 ? GetItem(index) : nullptr;
}

int View2DList::GetRowCount() const {
    return m_Pimpl->VisuListView::GetRowCount();
}

int View2DList::GetColumnCount() const {
    return m_Pimpl->VisuListView::GetColumnCount();
}

void View2DList::GetItemRect(int index, int& x, int& y, int& width, int& height) const {
    // Stays at -1 for an index without an item.
    x = y = width = height = -1;
    if (View2DListItem* item = GetItem(index))
        item->GetRect(x, y, width, height);
}

int View2DList::GetViewHeight() const {
    return m_Pimpl->GetHeight();
}

int View2DList::GetContentHeight() const {
    // The height is only known after a layout, so this getter may run one.
    if (m_Pimpl->NeedsLayout())
        m_Pimpl->Update();
    return m_Pimpl->GetContentHeight();
}

int View2DList::GetScrollPosition() const {
    return m_Pimpl->GetScrollY();
}

// Sets the grid and the number of items. With -1 rows in a scrolling view the row height is
// computed first; then the items are made anew if anything changed, and the effect on scale and
// pan is reported.
void View2DList::SetLayout(int rows, int columns, int itemCount) {
    View2DListPimpl& p = *m_Pimpl;
    const View2DListPimpl::ViewState before = p.Snapshot();
    if (rows == -1 && p.IsOverflowY()) {
        // As many rows of at least 100 pixels as fit, filling the view's height.
        const int spacing = 1, minimum = 100, height = p.GetHeight();
        const int cols = std::max(columns, 1);
        // Example: a height of 351, 3 columns and 10 items. 352 / 101 lets 3 rows fit, 4 are
        // needed, and the number of columns is a limit as well, so t is 3. The cell is 349 / 3 =
        // 116, rounded up to 117, so that the rows leave no uncovered strip at the edge.
        const int fit = (height + spacing) / (spacing + minimum);
        const int needed = (itemCount + cols - 1) / cols;
        const int t = std::max(1, std::min({cols, fit, needed}));
        int cell = (height - (t - 1) * spacing) / t;
        if ((height - (t - 1) * spacing) % t != 0)
            ++cell;
        p.SetSpacingY(spacing);
        p.SetMinimumSizeY(cell);
        p.SetPreferredSizeY(cell);
        p.SetMaximumSize(-1, cell);
    }
    if (!(rows == p.VisuListView::GetRowCount() && columns == p.VisuListView::GetColumnCount() &&
          itemCount == p.itemCount)) {
        p.SetRowCount(std::max(rows, 0));
        p.SetColumnCount(std::max(columns, 0));
        // The count is announced as 0 and then as the new number, so that no item of the old grid
        // is carried over into the new one.
        p.itemCount = 0;
        p.NotifyCountChanged();
        p.itemCount = std::max(itemCount, 0);
        p.NotifyCountChanged();
        // Carries rows and columns as they were passed, -1 included, while the view itself stores
        // no negative number.
        LayoutChanged.Emit(this, rows, columns);
    }
    // Laid out before the report, because the fit scale and the pans in pixels depend on the new
    // cell size.
    if (p.NeedsLayout())
        p.Update();
    if (p.Report(before))
        p.MarkModified();
    p.MarkModified();
}

// The index of the item in a given corner of the grid. The layout's directions are combined with
// the corner by XOR, so a reversed direction swaps the ends; a set left or top bit then means the
// last column or row. With 2 rows and 3 columns and only the left bit set, the index is 2 when
// filled row by row and 0 + 2 x 2 = 4 when filled column by column (order 1).
int View2DList::GetCornerIndex(int corner) const {
    View2DListPimpl& p = *m_Pimpl;
    if (p.itemCount <= 1)
        return 0;
    if (p.NeedsLayout())
        p.Update();
    const int rows = std::max(1, p.GetRows()), columns = std::max(1, p.GetColumns());
    const int x = corner ^ p.GetDirections();
    const int b = (x & VisuListView::AlignLeft) ? columns - 1 : 0;
    const int c = (x & VisuListView::AlignTop) ? rows - 1 : 0;
    return p.GetOrder() == 1 ? c + b * rows : b + c * columns;
}

void View2DList::SetSideCodes(int a, int b, int c, int d) {
    for (int i = 0; i < m_Pimpl->itemCount; ++i)
        if (View2DListItem* item = GetItem(i))
            item->SetSideCodes(a, b, c, d);
}

int View2DList::GetItemSideCode(int side, int index) const {
    View2DListItem* item = GetItem(index);
    if (item == nullptr)
        return -1;
    switch (side) {
    case 0:
        return item->GetSideCode1();
    case 1:
        return item->GetSideCode2();
    case 2:
        return item->GetSideCode3();
    case 3:
        return item->GetSideCode4();
    default:
        return -1;
    }
}

double View2DList::GetScrollFraction() const {
    const int content = std::max(GetContentHeight(), 1);
    // A content height of 0 or 1 would make the division useless, so 1 stands in for it. Scrolled
    // by 300 in a content of 1200 the fraction is 0.25.
    const double c = content < 2 ? 1.0 : content;
    return std::clamp(GetScrollPosition() / c, 0.0, 1.0);
}

double View2DList::GetVisibleFraction() const {
    const int content = GetContentHeight();
    const double c = content < 2 ? 1.0 : content;
    return std::clamp(GetViewHeight() / c, 0.0, 1.0);
}

void View2DList::SetScrollFraction(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    const double content = GetContentHeight();
    // Compared in whole pixels: in a content of 1000, going from 0.2501 to 0.2504 is 250 both
    // times and emits nothing, which keeps a scroll bar and the list from answering each other.
    const int current = static_cast<int>(GetScrollFraction() * content);
    const int wanted = static_cast<int>(fraction * content);
    if (current == wanted)
        return;
    m_Pimpl->SetScrollY(wanted);
    Scrolled.Emit(this);
    m_Pimpl->MarkModified();
}

void View2DList::SetScrollPosition(int position) {
    position = std::clamp(position, 0, std::max(0, GetContentHeight()));
    if (position == GetScrollPosition())
        return;
    m_Pimpl->SetScrollY(position);
    Scrolled.Emit(this);
    m_Pimpl->MarkModified();
}

double View2DList::GetZoomFactor() const {
    return m_Pimpl->GetZoom();
}

void View2DList::SetZoomFactor(double factor) {
    View2DListPimpl& p = *m_Pimpl;
    if (!p.IsZoomPermitted(factor))
        return;
    const View2DListPimpl::ViewState before = p.Snapshot();
    // Only a zoom that the base view has taken as a change is reported.
    if (p.SetZoom(factor))
        p.Report(before);
}

// Screen pixels per world unit: a zoom of 2 at a fit of 0.5 is a scale of 1. Without an image or a
// cell there is no fit, and 1 is returned.
double View2DList::GetScale() const {
    const double f = m_Pimpl->FitFactor();
    return f > 0.0 ? m_Pimpl->GetZoom() * f : 1.0;
}

void View2DList::SetScale(double scale) {
    const double f = m_Pimpl->FitFactor();
    // Without a fit the scale cannot be turned into a zoom, so the request is dropped and not kept
    // for a later image.
    if (!(f > 0.0))
        return;
    SetZoomFactor(scale / f);
}

double View2DList::GetFitScale() const {
    const double f = m_Pimpl->FitFactor();
    return f > 0.0 ? f : 1.0;
}

double View2DList::GetDisplayScale() const {
    return m_Pimpl->displayScale > 0.0 ? m_Pimpl->displayScale : GetFitScale();
}

// A negative scale goes back to following the fit. Changes below 0.005 are ignored, and the signal
// carries the scale now in force, which need not be the argument.
void View2DList::SetDisplayScale(double scale) {
    View2DListPimpl& p = *m_Pimpl;
    if (!p.IsZoomPermitted(scale) || std::abs(scale - p.displayScale) < 0.005)
        return;
    p.displayScale = scale;
    if (DisplayScaleChanged.HasConnections())
        DisplayScaleChanged.Emit(this, GetDisplayScale());
}

// Zooms to a scale about a point given in pixels of the cell, with y from the top. The base view
// wants fractions with y upward: in a 400 x 300 cell the point (100, 75) becomes u 0.25 and v
// 0.75.
void View2DList::ZoomAt(double scale, int x, int y) {
    View2DListPimpl& p = *m_Pimpl;
    const double f = p.FitFactor();
    if (!(f > 0.0))
        return;
    const double zoom = scale / f;
    if (!p.IsZoomPermitted(zoom))
        return;
    const int w = p.GetCellWidth(), h = p.GetCellHeight();
    const double u = w != 0 ? static_cast<double>(x) / w : 0.0;
    const double v = h != 0 ? static_cast<double>(h - y) / h : 0.0;
    const View2DListPimpl::ViewState before = p.Snapshot();
    if (p.VisuVTKListView::ZoomAt(zoom, u, v))
        p.Report(before);
}

double View2DList::GetPanX() const {
    // The base view keeps the pan as a fraction of the cell, so the same pan gives other pixel
    // values once the cell is resized.
    return m_Pimpl->VisuVTKListView::GetPanX() * m_Pimpl->GetCellWidth();
}

double View2DList::GetPanY() const {
    return -(m_Pimpl->VisuVTKListView::GetPanY() * m_Pimpl->GetCellHeight());
}

void View2DList::SetPanXNormalized(double pan) {
    View2DListPimpl& p = *m_Pimpl;
    // Asked with the zoom in force: a view that may not be zoomed, such as a segment view without
    // its active segment, may not be panned either.
    if (!p.IsZoomPermitted(p.GetZoom()))
        return;
    const View2DListPimpl::ViewState before = p.Snapshot();
    if (p.VisuVTKListView::SetPanX(pan))
        p.Report(before);
}

void View2DList::SetPanYNormalized(double pan) {
    View2DListPimpl& p = *m_Pimpl;
    if (!p.IsZoomPermitted(p.GetZoom()))
        return;
    const View2DListPimpl::ViewState before = p.Snapshot();
    if (p.VisuVTKListView::SetPanY(pan))
        p.Report(before);
}

double View2DList::GetPanXNormalized() const {
    return m_Pimpl->VisuVTKListView::GetPanX();
}

double View2DList::GetPanYNormalized() const {
    return m_Pimpl->VisuVTKListView::GetPanY();
}

void View2DList::SetPanX(double pan) {
    const int w = m_Pimpl->GetCellWidth();
    // Pixels become a fraction of the cell; without a cell the pan is set to 0 instead of dividing
    // by zero.
    SetPanXNormalized(w != 0 ? pan / w : 0.0);
}

void View2DList::SetPanY(double pan) {
    const int h = m_Pimpl->GetCellHeight();
    SetPanYNormalized(h != 0 ? -pan / h : 0.0);
}

void View2DList::SetPan(double panX, double panY) {
    View2DListPimpl& p = *m_Pimpl;
    if (!p.IsZoomPermitted(p.GetZoom()))
        return;
    const int w = p.GetCellWidth(), h = p.GetCellHeight();
    const double x = w != 0 ? panX / w : 0.0, y = h != 0 ? -panY / h : 0.0;
    if (std::abs(x - p.VisuVTKListView::GetPanX()) < 0.00001 && std::abs(y - p.VisuVTKListView::GetPanY()) < 0.00001)
        return;
    const View2DListPimpl::ViewState before = p.Snapshot();
    if (p.VisuVTKListView::SetPan(x, y))
        p.Report(before);
}

bool View2DList::IsFlippedHorizontally() const {
    return m_Pimpl->flipHorizontal;
}

bool View2DList::IsFlippedVertically() const {
    return m_Pimpl->flipVertical;
}

// The base view knows only a mirror and a rotation, so the flips are built from these: horizontal
// alone is the mirror, vertical alone is the mirror turned by 180 degrees, and both together are
// the 180 degrees without a mirror.
void View2DList::SetFlips(bool horizontal, bool vertical) {
    View2DListPimpl& p = *m_Pimpl;
    if (horizontal == p.flipHorizontal && vertical == p.flipVertical)
        return;
    const View2DListPimpl::ViewState before = p.Snapshot();
    p.flipHorizontal = horizontal;
    p.flipVertical = vertical;
    p.SetMirror(horizontal != vertical);
    p.SetRotation(vertical ? 180.0 : 0.0);
    p.Report(before);
}

void View2DList::SetArchSide(int side) {
    m_Pimpl->archSide = side;
}

int View2DList::GetArchSide() const {
    return m_Pimpl->archSide;
}

bool View2DList::IsMirrored() const {
    return m_Pimpl->VisuVTKListView::IsMirrored();
}

double View2DList::GetRotation() const {
    return m_Pimpl->VisuVTKListView::GetRotation();
}

void View2DList::GetFocusPoint(double& x, double& y) const {
    x = m_Pimpl->focusX;
    y = m_Pimpl->focusY;
}

void View2DList::SetFocusPoint(double x, double y) {
    if (x == m_Pimpl->focusX && y == m_Pimpl->focusY)
        return;
    m_Pimpl->focusX = x;
    m_Pimpl->focusY = y;
    FocusPointChanged.Emit(this, x, y);
}

void View2DList::CenterOnFocusPoint() {
    View2DListItem* centre = GetItemFromCenter(0);
    if (centre == nullptr)
        return;
    // Moves the pan by the distance of the focus point from the item's middle: a focus at x 250 in
    // an item 400 wide adds 50.
    SetPan(GetPanX() + m_Pimpl->focusX - centre->GetWidth() / 2, GetPanY() + m_Pimpl->focusY - centre->GetHeight() / 2);
}

void View2DList::ResetView() {
    // The fit scale is a zoom of 1. The pan is cleared afterwards, because zooming about a corner
    // can move it.
    ZoomAt(GetFitScale(), 0, 0);
    SetPan(0.0, 0.0);
}

void View2DList::SetViewport(int x, int y, int width, int height) {
    View2DListPimpl& p = *m_Pimpl;
    const View2DListPimpl::ViewState before = p.Snapshot();
    const bool changed = p.SetViewport(x, y, width, height);
    if (!changed)
        return;
    // The new cell sizes have to exist before Report compares the fit scale and the pans in
    // pixels.
    p.Update();
    ViewportChanged.Emit(this, x, y, width, height);
    p.Report(before);
    p.MarkModified();
}

void View2DList::SetBackground(double r, double g, double b) {
    View2DListPimpl& p = *m_Pimpl;
    double current[3];
    p.GetRenderer()->GetBackground(current);
    if (current[0] == r && current[1] == g && current[2] == b)
        return;
    // Only the base layer of each item gets the colour; the upper layers are drawn over it.
    for (int i = 0; i < p.itemCount; ++i)
        if (View2DListItem* item = GetItem(i))
            item->GetBaseRenderer()->SetBackground(r, g, b);
    p.GetRenderer()->SetBackground(r, g, b);
    BackgroundChanged.Emit(this, r, g, b);
    p.MarkModified();
}

// Draws the view at another size without disturbing the visible window: its renderers are lent to
// an off-screen window, the list is laid out and zoomed for the new size, and afterwards
// renderers, size, zoom and pan are put back. Null for a size below 1, for a list without a middle
// item and for a grab without pixels.
vtkSmartPointer<vtkImageData> View2DList::CaptureImage(int width, int height) {
    View2DListPimpl& p = *m_Pimpl;
    if (width < 1 || height < 1 || GetItemFromCenter(0) == nullptr)
        return nullptr;
    vtkRenderWindow* window = p.GetRenderWindow();
    auto offscreen = vtkSmartPointer<vtkRenderWindow>::New();
    offscreen->SetOffScreenRendering(1);
    offscreen->SetNumberOfLayers(window->GetNumberOfLayers());
    offscreen->SetSize(width, height);
    // The renderers are collected first, since removing them while traversing the window's own
    // collection would upset the traversal. The smart pointers keep each one alive between leaving
    // one window and joining the other.
    const auto moveRenderers = [](vtkRenderWindow* from, vtkRenderWindow* to) {
        std::vector<vtkSmartPointer<vtkRenderer>> renderers;
        vtkRendererCollection* collection = from->GetRenderers();
        collection->InitTraversal();
        while (vtkRenderer* renderer = collection->GetNextItem())
            renderers.emplace_back(renderer);
        for (vtkRenderer* renderer : renderers) {
            from->RemoveRenderer(renderer);
            to->AddRenderer(renderer);
        }
    };
    moveRenderers(window, offscreen);

    const int oldWidth = p.GetWidth(), oldHeight = p.GetHeight();
    const double oldZoom = p.GetZoom(), oldPanX = p.VisuVTKListView::GetPanX(), oldPanY = p.VisuVTKListView::GetPanY();
    // Tells listeners that a picture is being taken; the mode is set to 0 once the renderers are
    // back.
    SetDisplayMode(1);
    double b[6];
    p.CurrentBounds(b);
    const double dx = b[1] - b[0], dy = b[3] - b[2];
    // Half the world height a cell shows at a zoom of 1. Bounds of 200 x 100 in a 400 x 400 cell
    // are limited by their width and show 100 either way; in an 800 x 400 cell the height limits
    // and it is 50.
    const auto halfHeight = [&]() {
        const double cw = p.GetCellWidth(), ch = p.GetCellHeight();
        if (cw <= 0.0)
            return 0.0;
        return (ch * dx) <= (cw * dy) ? dy * 0.5 : ch * dx * 0.5 / cw;
    };
    p.Update();
    const double before = halfHeight();
    const View2DListPimpl::ViewState state = p.Snapshot();
    p.SetSize(width, height);
    p.Update();
    const double after = halfHeight();
    // Keeps the shown world height the same: going from 100 to 50 as above, a zoom of 2 becomes 1.
    // Without usable bounds or cells there is nothing to divide by, and the zoom stays.
    if (before >= 0.0001 && p.IsZoomPermitted(oldZoom * after / before))
        p.SetZoom(oldZoom * after / before);
    p.Report(state);
    p.InvalidateCells();
    // The layers of the items follow the new size before the picture is taken.
    for (int pass = 0; pass < 16 && IsUpdatePending(); ++pass)
        Update();
    p.Update();
    offscreen->Render();

    vtkSmartPointer<vtkImageData> result;
    auto grab = vtkSmartPointer<vtkWindowToImageFilter>::New();
    grab->SetInput(offscreen);
    grab->SetInputBufferTypeToRGB();
    // The frame just drawn is read as it is, from the back buffer, without drawing it again.
    grab->ShouldRerenderOff();
    grab->ReadFrontBufferOff();
    grab->Update();
    if (grab->GetOutput()->GetNumberOfPoints() > 0) {
        result = vtkSmartPointer<vtkImageData>::New();
        // A copy of its own, independent of the filter that goes at the end of this method.
        result->DeepCopy(grab->GetOutput());
    }

    moveRenderers(offscreen, window);
    SetDisplayMode(0);
    // Taken before the old size returns, so that listeners told of the picture's scale are now
    // told of the restored one.
    const View2DListPimpl::ViewState restored = p.Snapshot();
    p.SetSize(oldWidth, oldHeight);
    if (p.IsZoomPermitted(oldZoom))
        p.SetZoom(oldZoom);
    if (p.IsZoomPermitted(p.GetZoom()))
        p.VisuVTKListView::SetPan(oldPanX, oldPanY);
    p.InvalidateCells();
    p.Update();
    p.Report(restored);
    p.MarkModified();
    return result;
}

void View2DList::GetImageBounds(double bounds[6]) const {
    std::copy(m_Pimpl->imageBounds, m_Pimpl->imageBounds + 6, bounds);
}

CutPlanesManagerBase* View2DList::GetCutPlanesManager() const {
    return m_Pimpl->manager;
}

void View2DList::SetCutPlanesManager(CutPlanesManagerBase* manager) {
    // A plain pointer, not owned. IsZoomPermitted and GetDirectionCode cast it to the type their
    // kind needs, and treat any other type like a missing manager.
    m_Pimpl->manager = manager;
}

int View2DList::GetPlaneId() const {
    return m_Pimpl->planeId;
}

void View2DList::SetPlaneId(int id) {
    m_Pimpl->planeId = id;
}

double View2DList::GetSliceStep() const {
    return m_Pimpl->sliceStep;
}

void View2DList::SetSliceStep(double step) {
    // Small changes are dropped, not gathered: from 1.0 a step of 1.004 is ignored and 1.0 stays
    // stored.
    if (std::abs(step - m_Pimpl->sliceStep) < 0.005)
        return;
    m_Pimpl->sliceStep = step;
    SliceStepChanged.Emit(this, step);
}

int View2DList::GetSliceMode() const {
    return m_Pimpl->sliceMode;
}

void View2DList::SetSliceMode(int mode) {
    if (mode == m_Pimpl->sliceMode)
        return;
    m_Pimpl->sliceMode = mode;
    SliceModeChanged.Emit(this, mode);
}

int View2DList::GetFormat() const {
    return m_Pimpl->format;
}

void View2DList::SetFormat(int format) {
    if (format == m_Pimpl->format)
        return;
    m_Pimpl->format = format;
    FormatChanged.Emit(this, format);
}

bool View2DList::HasSlicingRange() const {
    return m_Pimpl->range != nullptr;
}

View2DList* View2DList::GetLinkedView(int index) const {
    if (m_Pimpl->range == nullptr || index < 0 || index > 1)
        return nullptr;
    return m_Pimpl->range->linkedViews[index];
}

void View2DList::SetLinkedView(View2DList* list, int index) {
    // Two slots, 0 and 1; null is accepted and clears a slot. The linked list is not owned.
    if (m_Pimpl->range == nullptr || index < 0 || index > 1 || m_Pimpl->range->linkedViews[index] == list)
        return;
    m_Pimpl->range->linkedViews[index] = list;
    LinkedViewChanged.Emit(this, list, index);
}

double View2DList::GetRangeStart() const {
    return m_Pimpl->range != nullptr ? m_Pimpl->range->start : 0.0;
}

void View2DList::SetRangeStart(double start) {
    if (m_Pimpl->range == nullptr || m_Pimpl->range->start == start)
        return;
    m_Pimpl->range->start = start;
    RangeStartChanged.Emit(this, start);
}

double View2DList::GetRangeEnd() const {
    return m_Pimpl->range != nullptr ? m_Pimpl->range->end : 0.0;
}

void View2DList::SetRangeEnd(double end) {
    if (m_Pimpl->range == nullptr || m_Pimpl->range->end == end)
        return;
    m_Pimpl->range->end = end;
    RangeEndChanged.Emit(this, end);
}

int View2DList::GetRangeState() const {
    return m_Pimpl->range != nullptr ? m_Pimpl->range->state : 0;
}

void View2DList::SetRangeState(int state) {
    if (m_Pimpl->range == nullptr || m_Pimpl->range->state == state)
        return;
    m_Pimpl->range->state = state;
    RangeStateChanged.Emit(this, state);
}

int View2DList::GetRangeCount() const {
    return m_Pimpl->range != nullptr ? m_Pimpl->range->count : 0;
}

// At least 1. With forced the signal is emitted even for the same count, and the flag is passed on
// so that listeners can tell such a repeat.
void View2DList::SetRangeCount(int count, bool forced) {
    if (m_Pimpl->range == nullptr)
        return;
    count = std::max(count, 1);
    if (m_Pimpl->range->count == count && !forced)
        return;
    m_Pimpl->range->count = count;
    RangeCountChanged.Emit(this, count, forced);
}

void View2DList::SetRangeCountQuiet(int count) {
    // A changed count is still emitted; only the forced repeat is left out.
    SetRangeCount(count, false);
}

int View2DList::GetRangeMode() const {
    return m_Pimpl->range != nullptr ? m_Pimpl->range->mode : 0;
}

void View2DList::SetRangeMode(int mode) {
    // Modes outside 0 to 3 are ignored, not clamped.
    if (m_Pimpl->range == nullptr || mode < 0 || mode > 3 || m_Pimpl->range->mode == mode)
        return;
    m_Pimpl->range->mode = mode;
    RangeModeChanged.Emit(this, mode);
}

bool View2DList::IsRangeLocked() const {
    return m_Pimpl->range != nullptr && m_Pimpl->range->locked;
}

void View2DList::SetRangeLocked(bool locked) {
    if (m_Pimpl->range == nullptr || m_Pimpl->range->locked == locked)
        return;
    m_Pimpl->range->locked = locked;
    RangeLockChanged.Emit(this, locked);
}

double View2DList::GetSliceSpacing() const {
    return m_Pimpl->range != nullptr ? m_Pimpl->range->spacing : 0.0;
}

void View2DList::SetSliceSpacing(double spacing) {
    if (m_Pimpl->range == nullptr)
        return;
    // Zero and negative spacings become a tiny positive one, so the stored value can be divided
    // by. It is raised before the comparison, so setting 0 twice emits once.
    spacing = std::max(spacing, 1e-12);
    if (m_Pimpl->range->spacing == spacing)
        return;
    m_Pimpl->range->spacing = spacing;
    SliceSpacingChanged.Emit(this, spacing);
}

double View2DList::GetRangeAngleStep() const {
    return m_Pimpl->range != nullptr ? m_Pimpl->range->angleStep : 0.0;
}

void View2DList::SetRangeAngleStep(double step) {
    if (m_Pimpl->range == nullptr)
        return;
    // Kept above zero in the same way as the slice spacing.
    step = std::max(step, 1e-12);
    if (m_Pimpl->range->angleStep == step)
        return;
    m_Pimpl->range->angleStep = step;
    RangeAngleStepChanged.Emit(this, step);
}

double View2DList::GetRangeOffset() const {
    return m_Pimpl->range != nullptr ? m_Pimpl->range->offset : 0.0;
}

void View2DList::SetRangeOffset(double offset) {
    if (m_Pimpl->range == nullptr || m_Pimpl->range->offset == offset)
        return;
    m_Pimpl->range->offset = offset;
    RangeOffsetChanged.Emit(this, offset);
}

bool View2DList::GetManipulationFlag() const {
    return m_Pimpl->manipulationFlag;
}

void View2DList::SetManipulationFlag(bool flag) {
    if (m_Pimpl->manipulationFlag == flag)
        return;
    m_Pimpl->manipulationFlag = flag;
    ManipulationFlagChanged.Emit(this, flag);
}

int View2DList::GetInteractionState() const {
    return m_Pimpl->interactionState;
}

void View2DList::SetInteractionState(int state) {
    // The filters of View2DFilterManager drop their filtered image at each emission, so an
    // unchanged state must not be emitted again.
    if (m_Pimpl->interactionState == state)
        return;
    m_Pimpl->interactionState = state;
    InteractionStateChanged.Emit(this, state);
}

int View2DList::GetDisplayMode() const {
    return m_Pimpl->displayMode;
}

void View2DList::SetDisplayMode(int mode) {
    if (m_Pimpl->displayMode == mode)
        return;
    m_Pimpl->displayMode = mode;
    DisplayModeChanged.Emit(this, mode);
}

bool View2DList::IsEditable() const {
    return m_Pimpl->editable;
}

bool View2DList::IsClipDrawing() const {
    return m_Pimpl->clipDrawing;
}

void View2DList::SetClipDrawing(bool drawing) {
    m_Pimpl->clipDrawing = drawing;
}

bool View2DList::GetClipDrawingOption() const {
    return m_Pimpl->clipDrawingOption;
}

void View2DList::SetClipDrawingOption(bool option) {
    m_Pimpl->clipDrawingOption = option;
}

int View2DList::GetPickTolerance() const {
    return m_Pimpl->pickTolerance;
}

// The code of the axis a vector mostly points along: twice the axis number, plus 1 for the
// positive direction. (0.1, -0.9, 0.3) gives axis 1, negative, so 2. On a tie the earlier axis
// wins, so (1, -1, 0) gives 1; the zero vector gives -1.
int View2DList::DominantAxisCode(double x, double y, double z) {
    if (x == 0.0 && y == 0.0 && z == 0.0)
        return -1;
    int axis = std::abs(y) > std::abs(x) ? 1 : 0;
    double value = axis == 1 ? y : x;
    if (std::abs(z) > std::abs(value)) {
        axis = 2;
        value = z;
    }
    return axis * 2 + (value > 0.0 ? 1 : 0);
}

int View2DList::OppositeDirection(int code) {
    if (code < 0 || code > 9)
        return -1;
    // The two directions of an axis are neighbouring codes, even for the negative one: 2 and 3
    // swap. Codes 6 to 9 pair up as well, although DirectionVector has no vector for them.
    return code % 2 == 0 ? code + 1 : code - 1;
}

// The unit vector of a code from DominantAxisCode; any other code, -1 included, gives the zero
// vector.
Vector3d View2DList::DirectionVector(int code) {
    switch (code) {
    case 0:
        return Vector3d(-1.0, 0.0, 0.0);
    case 1:
        return Vector3d(1.0, 0.0, 0.0);
    case 2:
        return Vector3d(0.0, -1.0, 0.0);
    case 3:
        return Vector3d(0.0, 1.0, 0.0);
    case 4:
        return Vector3d(0.0, 0.0, -1.0);
    case 5:
        return Vector3d(0.0, 0.0, 1.0);
    default:
        return Vector3d(0.0, 0.0, 0.0);
    }
}

// The direction code in which the slices advance, chosen by the view's kind and turned round by
// the matching inversion preference. -1 for other kinds, and for a segment view whose manager or
// plane is missing.
int View2DList::GetDirectionCode() const {
    const VisuPreferencesSlidingDirections& flags = CVisuPreferences::Instance().GetSlidingDirections();
    switch (m_Pimpl->kind) {
    case CoronalKind:
    case Oblique2Kind:
        return flags.IsInverted(1) ? 2 : 3;
    case SagittalKind:
    case Oblique1Kind:
        return flags.IsInverted(2) ? 0 : 1;
    case PanoramicKind:
        return flags.IsInverted(3) ? 2 : 3;
    case PathKind:
        return flags.IsInverted(4) ? 0 : 1;
    case Segment1Kind:
    case Segment2Kind:
    case Path1Kind:
    case Path2Kind: {
        auto* segments = dynamic_cast<CutPlanesSegmentManager*>(m_Pimpl->manager);
        if (segments == nullptr)
            return -1;
        Visualization::Core::CutPlane* plane = segments->GetPlane(m_Pimpl->planeId);
        if (plane == nullptr)
            return -1;
        const Vector3d n = plane->GetNormal();
        const int code = DominantAxisCode(n.x, n.y, n.z);
        // Both codes are the y axis: only the axis of the plane's normal counts here, not its
        // sign. The other segment planes take their direction from the segment's side.
        if (code == 2 || code == 3)
            return flags.IsInverted(5) ? 3 : 2;
        if (segments->GetSegmentSide(m_Pimpl->planeId) == 1)
            return flags.IsInverted(6) ? 1 : 0;
        return flags.IsInverted(6) ? 0 : 1;
    }
    case AxialKind:
    case PanoramicAxialKind:
    case SegmentAxialKind:
    case Oblique3Kind:
        return flags.IsInverted(0) ? 5 : 4;
    default:
        return -1;
    }
}

Vector3d View2DList::GetDirection(bool flag) const {
    const int code = GetDirectionCode();
    // An unknown direction stays -1 through OppositeDirection and ends as the zero vector,
    // whatever the flag.
    return DirectionVector(flag ? code : OppositeDirection(code));
}

Vector3d View2DList::GetScrollDirection() const {
    if (m_Pimpl->itemCount <= 1)
        return Vector3d(0.0, 0.0, 0.0);
    Vector3d direction = GetDirection(true);
    // Turned round when the list starts at the top left: of 9 items, index 0 in that corner is
    // below 4 and reverses the direction, index 8 keeps it. A list of one item has no direction.
    if (GetCornerIndex(TopLeft) < m_Pimpl->itemCount / 2)
        direction = Vector3d(-direction.x, -direction.y, -direction.z);
    return direction;
}

void View2DList::AddSyncList(View2DList* other) {
    View2DListPimpl& p = *m_Pimpl;
    // Null, the list itself, a list already added and lists of the review kind on either side are
    // refused without a signal.
    if (other == nullptr || other == this || GetKind() == ReviewKind || other->GetKind() == ReviewKind ||
        std::find(p.syncLists.begin(), p.syncLists.end(), other) != p.syncLists.end())
        return;
    p.syncLists.push_back(other);
    // The lists are not owned, so a destroyed one has to be taken out or its pointer would dangle.
    // The link goes one way: the other list gets no entry for this one.
    other->Destroyed.Connect(&p, &View2DListPimpl::OnSyncListDestroyed);
    SyncListAdded.Emit(this, other, 0);
}

const std::vector<View2DList*>& View2DList::GetSyncLists() const {
    return m_Pimpl->syncLists;
}

// The next list of a kind after the previous one; pass null to begin and the last result to go on,
// until null comes back. A previous list that is not among the sync lists also yields null, as the
// search then starts at the end.
View2DList* View2DList::FindSyncList(int kind, View2DList* previous) const {
    const auto& lists = m_Pimpl->syncLists;
    auto it = lists.begin();
    if (previous != nullptr) {
        it = std::find(lists.begin(), lists.end(), previous);
        if (it != lists.end())
            ++it;
    }
    for (; it != lists.end(); ++it)
        if ((*it)->GetKind() == kind)
            return *it;
    return nullptr;
}

// Steps through the lists as FindSyncList does, but matches the plane id; several lists can share
// one.
View2DList* View2DList::FindSyncListByPlane(int planeId, View2DList* previous) const {
    const auto& lists = m_Pimpl->syncLists;
    auto it = lists.begin();
    if (previous != nullptr) {
        it = std::find(lists.begin(), lists.end(), previous);
        if (it != lists.end())
            ++it;
    }
    for (; it != lists.end(); ++it)
        if ((*it)->GetPlaneId() == planeId)
            return *it;
    return nullptr;
}

void View2DList::AddInputHandler(Visualization::Core::InputEventHandler* handler, int priority) {
    m_Pimpl->AddHandler(handler, priority);
}

void View2DList::RemoveInputHandler(Visualization::Core::InputEventHandler* handler) {
    m_Pimpl->RemoveHandler(handler);
}
