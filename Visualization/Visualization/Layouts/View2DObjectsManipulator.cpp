/*
 * Turns mouse and key input on a 2D list into the creation, dragging and finishing of graphic
 * objects, and keeps the objects' representation driver informed about the list and its cells.
 * Each input handler first checks that the document is in edit or create mode, then finds what
 * lies under the pointer where it needs that, and branches to clip contours, creation or editing.
 * A press fills the shared grab, moves read it, and a release, a finished object, Escape or the
 * loss of the cell empties it. An unfinished object stays the document's current object until
 * Finish moves it into its collection. Handlers answer true to keep an event from the handlers
 * below them.
 */
#include "Visualization/Layouts/View2DObjectsManipulator.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Line.h"
#include "VisuCore/Events/InputEventDispatcher.h"
#include "VisuCore/Events/InputEventHandler.h"
#include "VisuCore/Geometry/Vector2d.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/SlicerBase.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/Note.h"
#include "Visualization/GraphicObjects/NoteCollection.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectManipulator2D.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/ObjectView2D.h"
#include "Visualization/GraphicObjects/ObjectsRepresentationDriver.h"
#include "Visualization/GraphicObjects/PropTags.h"
#include "Visualization/GraphicObjects/RootCanal.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectSet.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "Visualization/Layouts/LayoutObjectsSource.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"

#include <vtkImageData.h>
#include <vtkMatrix4x4.h>
#include <vtkProp.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTransform.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace GO = Visualization::GraphicObjects;
using Visualization::Core::InputEventDispatcher;

namespace {

constexpr int HandlerPriority = 15;
constexpr signed char EscapeKey = 27;
constexpr int GrabCursor = 1;
constexpr int HoverCursor = 9;
// A double click closes a contour whose ends lie closer than this on the screen.
constexpr double CloseDistancePixels = 10.0;

// The kinds of object a click creates.
enum class Creation { None, Measure, RootCanal, Note };

// One item of the list as the graphic objects see a 2D view.
class ItemView : public GO::ObjectView2D {
public:
    // The item is borrowed. The view cannot outlast it in the map, since OnItemDestroyed erases
    // the view when the item announces its end.
    explicit ItemView(View2DListItem* item) : m_Item(item) {}

    vtkRenderer* GetLayerRenderer(int layer) const override {
        // Only the two layers that FindHit picks in are offered. The test comes first because
        // asking the item for another layer would make that renderer.
        return layer == 1 || layer == 4 ? m_Item->GetLayerRenderer(layer) : nullptr;
    }
    // The item's place from the list's middle: what measures and notes record as their view.
    int GetIndex() const override { return m_Item->GetOffset(); }
    // Gives the size of the whole render window, not of the cell. On false both outputs keep the
    // caller's values.
    bool GetWindowSize(int& width, int& height) const override {
        View2DList* list = m_Item->GetList();
        vtkRenderWindow* window = list != nullptr ? list->GetRenderWindow() : nullptr;
        if (window == nullptr)
            return false;
        const int* size = window->GetSize();
        width = size[0];
        height = size[1];
        return true;
    }
    Vector3d ConvertVector(int fromLevel, int toLevel, const Vector3d& vector) const override {
        const double in[3] = {vector.x, vector.y, vector.z};
        double out[3];
        m_Item->ConvertVector(fromLevel, toLevel, in, out);
        return Vector3d(out[0], out[1], out[2]);
    }

    // The three Announce methods let the Pimpl raise this view's signals from outside; each hands
    // the view along.
    void AnnounceCamera() { CameraChanged.Emit(this); }
    void AnnounceSlice() { SliceChanged.Emit(this); }
    void AnnounceRemoval() { Removed.Emit(this); }

private:
    View2DListItem* m_Item;
};

// What lies under the pointer: the item, its layer renderer holding the pointer, the prop picked there
// and the graphic object tagged on that prop (-1 for none). The prop and the renderer are held, so that
// a grab keeps its tags when the object's props are built again during a drag.
struct Hit {
    // A plain pointer, unlike the renderer and prop below: OnItemDestroyed empties the grab when
    // this item goes.
    View2DListItem* item = nullptr;
    vtkSmartPointer<vtkRenderer> renderer;
    vtkSmartPointer<vtkProp> prop;
    int objectId = -1;
};

// Takes window pixels and gives a place in the slice plane, with z set to 0. The result may lie
// outside the image or be negative; IsOnImage and KeptOnImage deal with that.
Vector3d SlicePoint(View2DListItem* item, int x, int y) {
    double sliceX = 0.0, sliceY = 0.0;
    item->Convert(View2DConversion::DisplaySpace, View2DConversion::SliceSpace, x, y, 0.0, &sliceX, &sliceY,
                  nullptr);
    return Vector3d(sliceX, sliceY, 0.0);
}

// Uses only x and y of the given point: the conversion starts from z = 0, on the slice itself.
Vector3d VolumePoint(View2DListItem* item, const Vector3d& slice) {
    Vector3d volume;
    item->Convert(View2DConversion::SliceSpace, View2DConversion::VolumeSpace, slice.x, slice.y, 0.0,
                  &volume.x, &volume.y, &volume.z);
    return volume;
}

// The pointer lies on a pixel of the item's image (taken to the nearest pixel); without the check, the
// item only needs an image.
bool IsOnImage(View2DListItem* item, int x, int y, bool check = true) {
    // A null item counts as having no image, so callers may pass the item of an empty hit.
    vtkImageData* image = item != nullptr ? item->GetImage() : nullptr;
    if (image == nullptr)
        return false;
    if (!check)
        return true;
    const Vector3d point = SlicePoint(item, x, y);
    const double* spacing = image->GetSpacing();
    const int* dimensions = image->GetDimensions();
    // Pixel centres lie at multiples of the spacing, so half a pixel beyond the outer centres
    // still counts. With spacing 0.5, x = 10.3 gives floor(20.6 + 0.5) = 21; x = -0.2 gives column
    // 0, but x = -0.3 gives -1 and is off the image. A spacing that is not positive is taken as 1.
    const double column = std::floor(point.x / (spacing[0] > 0.0 ? spacing[0] : 1.0) + 0.5);
    const double row = std::floor(point.y / (spacing[1] > 0.0 ? spacing[1] : 1.0) + 0.5);
    return column >= 0.0 && row >= 0.0 && column < dimensions[0] && row < dimensions[1];
}

// The point of the item's slice moved onto the nearest pixel of its image that it lies beside (a point
// on the image stays); the point as it is without an image.
Vector3d KeptOnImage(View2DListItem* item, const Vector3d& point) {
    vtkImageData* image = item != nullptr ? item->GetImage() : nullptr;
    if (image == nullptr)
        return point;
    const double* spacing = image->GetSpacing();
    const int* dimensions = image->GetDimensions();
    // The distance between the first and last pixel centres, hence one less than the count: 101
    // columns at spacing 0.5 give 50, so x = 63 is moved to 50 and x = -4 to 0.
    const double width = (dimensions[0] - 1) * (spacing[0] > 0.0 ? spacing[0] : 1.0);
    const double height = (dimensions[1] - 1) * (spacing[1] > 0.0 ? spacing[1] : 1.0);
    // An image without columns or rows would give a negative extent; std::max raises it to 0,
    // because std::clamp requires an upper bound that is not below the lower one.
    return Vector3d(std::clamp(point.x, 0.0, std::max(width, 0.0)), std::clamp(point.y, 0.0, std::max(height, 0.0)),
                    point.z);
}

// The normal of the item's slice in the volume.
Vector3d SliceNormal(View2DListItem* item) {
    const double at[3] = {0.0, 0.0, 0.0};
    const double up[3] = {0.0, 0.0, 1.0};
    double normal[3];
    // Converts a step of one unit along z as a direction, so the slice's position does not enter
    // the result.
    item->ConvertDelta(View2DConversion::SliceSpace, View2DConversion::VolumeSpace, at, up, normal);
    const Vector3d vector(normal[0], normal[1], normal[2]);
    // The conversion may change the length, so the result is normalised. A length of practically
    // zero has no direction, and the volume's z axis is used instead.
    return Norm(vector) > 1e-12 ? Normalized(vector) : Vector3d(0.0, 0.0, 1.0);
}

// A measure drawn on a plane slice of the volume keeps that slice's place, as the item's slice transform
// gives it (the transform the objects' cuts and markers are placed by).
void RecordSlice(GO::Measure2D& measure, View2DListItem* item) {
    // The cast gives null for a missing slicer and for one that is not a plane slicer; the measure
    // then simply gets no slice.
    auto* plane = dynamic_cast<CutPlaneSlicer*>(item->GetSlicer());
    vtkSmartPointer<vtkTransform> transform =
        plane != nullptr ? plane->GetSliceTransform(item->GetOffset()) : nullptr;
    if (transform == nullptr)
        return;
    const auto toVolume = [&transform](double x, double y) {
        double point[3] = {x, y, 0.0};
        transform->TransformPoint(point, point);
        return Vector3d(point[0], point[1], point[2]);
    };
    const Vector3d origin = toVolume(0.0, 0.0);
    // Subtracting the transformed origin removes the translation and leaves the directions of the
    // slice's axes. With a pure shift by (5, 0, 20), the origin is (5, 0, 20) and the axes are (1,
    // 0, 0) and (0, 1, 0).
    measure.SetSlice(origin, toVolume(1.0, 0.0) - origin, toVolume(0.0, 1.0) - origin);
}

// Null when the object is of another kind, which the handlers use as their test of the kind. The
// pointer is lent by the object behind the reference.
template <class Kind> Kind* As(const GO::GraphicObjectRef& object) {
    return dynamic_cast<Kind*>(&object.Get());
}

bool IsClipSurface(const GO::GraphicObject& object) {
    // Compares addresses: the kind is recognised by the one type state object registered for it,
    // not by its contents.
    return &object.GetTypeState() == &GO::KindTypeState(GO::GraphicObjectKind::ClipSurface);
}

// The part of a measure a prop draws, as its moves know it: a point (0), a label (2) or the whole
// measure (3).
int MeasurePartType(vtkProp* prop) {
    const int type = Visualization::Core::GetGraphicItemType(prop);
    // A tag other than 0 or 2 means the whole measure: type 1, for instance, becomes 3.
    return type == 0 || type == 2 ? type : 3;
}

} // namespace

// Keeps what must survive from one event to the next: the grab, and the offsets between the
// pointer and a held note or contour part. Each input handler calls IsInteractive before it uses
// the list, which is null once the list has been destroyed.
class View2DObjectsManipulator::Pimpl : public VisuObject, public Visualization::Core::InputEventHandler {
public:
    Pimpl(View2DObjectsManipulator& o, View2DList* l, int pipeline, int layout)
        : owner(o), list(l), pipelineType(pipeline), layoutType(layout), driver(pipeline, layout) {}
    ~Pimpl() override = default;

    // Set-up.
    void SetUpItem(View2DListItem* item) {
        // A cell that is already known is left alone, so the constructor's loop and the ItemShown
        // signal may both report it.
        if (item == nullptr || views.count(item) != 0)
            return;
        auto made = std::make_unique<ItemView>(item);
        ItemView* view = made.get();
        views.emplace(item, std::move(made));
        item->ItemDestroyed.Connect(this, &Pimpl::OnItemDestroyed);
        // The item's slicer gives it a new image whenever the slice it shows moves or turns.
        item->ImageChanged.Connect(view, &ItemView::AnnounceSlice);
        // The driver is told the cell's offset from the middle, the same number the view answers
        // as its index.
        driver.AttachView(view, item->GetSlicer(), item->GetOffset());
    }
    void OnItemDestroyed() {
        // The signal carries no argument, so the item is found through its sender.
        auto* item = dynamic_cast<View2DListItem*>(GetSender());
        const auto found = views.find(item);
        if (found == views.end())
            return;
        // Emptied before the item goes, or the next move would convert points through a deleted
        // cell.
        if (grab.item == item)
            grab = Hit();
        // Comes before the erase, which deletes the view: the receivers of the signal still get a
        // live one.
        found->second->AnnounceRemoval();
        views.erase(found);
    }
    void OnListDestroyed() {
        // From here on IsInteractive is false, so any further input is passed on untouched.
        list = nullptr;
        grab = Hit();
    }
    void OnFormatChanged() {
        // The list's format serves as the driver's number of slab slices; the constructor sends
        // the first value, this slot the later ones.
        if (list != nullptr)
            driver.SetListSlabSliceCount(list->GetFormat());
    }
    void OnSliceStepChanged() {
        if (list != nullptr)
            driver.GetRepresentation().OnListValueChanged(list->GetSliceStep());
    }
    void OnScaleChanged() { driver.OnListZoomChanged(); }
    void OnViewChanged() {
        // The list has one signal for all its cells, so each view has to announce the change for
        // itself.
        for (const auto& entry : views)
            entry.second->AnnounceCamera();
    }
    void OnInteractionState() {
        if (list != nullptr)
            driver.SetListInteractionMode(list->GetInteractionState());
    }

    // Input.
    bool OnPointerMove(int x, int y) override;
    bool OnButtonDown(int button, int x, int y) override;
    bool OnButtonUp(int button, int x, int y) override;
    bool OnDoubleClick(int button, int x, int y) override;
    bool OnKeyDown(signed char key) override;

    View2DObjectsManipulator& owner;
    View2DList* list;
    const int pipelineType;
    const int layoutType;
    // Declared before the driver, which goes first: its representations still reach the views while
    // they go.
    std::map<View2DListItem*, std::unique_ptr<ItemView>> views;
    GO::ObjectsRepresentationDriver driver;
    // Its item is null while nothing is held. In create mode it is the hit of the latest click
    // that left an unfinished object.
    Hit grab;
    // Measured once when the note is pressed and sent with each drag request, so the held part can
    // keep its distance from the pointer.
    Vector3d noteOffset;
    // The part of the active clip surface that is dragged: its item type and the offset kept to the
    // pointer.
    int clipItemType = -1;
    Vector3d clipOffset;

private:
    // Handlers that change the document work on a copy, as this reference is const. Copies act on
    // the same document: CreateOnClick relies on it when it asks here for the current object that
    // a Click method has set through its own copy.
    const GO::VisuGraphicObjects& Document() const { return driver.GetDocument(); }
    bool IsInteractive() const {
        // The list is tested first, which also covers IsClipMode: that method uses the list
        // without a test, so it may be called only after this one has answered true.
        return list != nullptr && (Document().IsEditMode() || Document().IsCreateMode());
    }
    bool IsClipMode() const { return list->IsEditable() && Document().IsClipSurfaceTypeActive(); }
    Creation CreationKind() const;
    // The ids -1 (no tagged object) and 0 are turned down before the document is asked. A true
    // answer also means that GetObjectById may be called with the id.
    bool IsEditable(int id) const { return id != -1 && id != 0 && Document().Contains(id); }
    // The measure or note belongs to this list's pipeline and to the item.
    template <class Kind> bool BelongsHere(const Kind& object, View2DListItem* item) const {
        // An object drawn in the cell at offset -2 is therefore edited or continued only in the
        // cell at offset -2, even if the pointer passes over its neighbours.
        return object.GetPipelineType() == pipelineType && object.GetViewIndex() == item->GetOffset();
    }
    ItemView* ViewOf(View2DListItem* item) const {
        // Null for an item that was never set up or has already gone.
        const auto found = views.find(item);
        return found != views.end() ? found->second.get() : nullptr;
    }

    Hit FindHit();
    Hit FindHitIn(int layer);
    bool CreateOnClick(const Hit& hit, int x, int y);
    bool ClickMeasure(const Hit& hit, int x, int y);
    bool ClickRootCanal(const Hit& hit, int x, int y);
    bool ClickNote(const Hit& hit, int x, int y);
    void Finish(const GO::GraphicObjectRef& object, GO::GraphicObjectKind kind);
    bool DragGrabbedObject(const Hit& hit, int x, int y);
    // Whether a measure's point or label is held.
    bool MoveHeldMeasurePoint(int x, int y);
    void Release(GO::GraphicObject& object);

    bool ClipButtonDown(const Hit& hit, int x, int y);
    bool ClipDrag(const Hit& hit, int x, int y);
    bool ClipButtonUp();
    bool ClipDoubleClick(const Hit& hit, int x, int y);
    bool ClipEscape();
    void StoreContour(GO::ClipSurface& surface, View2DListItem* item);
    void ReportClipSurface(int kind, const GO::ClipSurface& surface) const;
};

// None also covers create mode with a type that the Click methods do not make. Clip contours are
// such a case: they have their own path through the Clip methods.
Creation View2DObjectsManipulator::Pimpl::CreationKind() const {
    const GO::VisuGraphicObjects& document = Document();
    if (!document.IsCreateMode())
        return Creation::None;
    if (document.IsMeasure2DTypeActive())
        return Creation::Measure;
    if (document.IsRootCanalTypeActive())
        return Creation::RootCanal;
    if (document.IsNoteTypeActive())
        return Creation::Note;
    return Creation::None;
}

Hit View2DObjectsManipulator::Pimpl::FindHit() {
    if (Document().IsEditMode()) {
        // Layer 4 wins over layer 1 where both have a prop under the pointer. If neither has one,
        // the result of layer 1 still names the cell.
        Hit hit = FindHitIn(4);
        return hit.prop != nullptr ? hit : FindHitIn(1);
    }
    if (Document().IsCreateMode())
        return FindHitIn(CreationKind() == Creation::Measure ? 4 : 1);
    return Hit();
}

Hit View2DObjectsManipulator::Pimpl::FindHitIn(int layer) {
    Hit hit;
    // The cells do not overlap: the item whose cell holds the pointer is the one whose renderers do.
    View2DListItem* item = list->GetItemAtPoint(GetX(), GetY());
    // Outside every cell the hit stays empty. Inside a cell the item is set even if no prop was
    // picked, and clicks that place points depend on that.
    if (item == nullptr)
        return hit;
    hit.item = item;
    hit.renderer = item->GetLayerRenderer(layer);
    hit.prop = PickProp(hit.renderer);
    hit.objectId = Visualization::Core::GetGraphicObjectId(hit.prop);
    return hit;
}

bool View2DObjectsManipulator::Pimpl::OnButtonDown(int button, int x, int y) {
    if (button != InputEventDispatcher::LeftButton || !IsInteractive())
        return false;
    const Hit hit = FindHit();
    // Past this test the Click and Clip methods may use the item and renderer without checking
    // them again.
    if (hit.item == nullptr || hit.renderer == nullptr)
        return false;
    if (IsClipMode())
        return ClipButtonDown(hit, x, y);
    if (Document().IsCreateMode())
        return CreateOnClick(hit, x, y);

    // Dropped before anything can return, so that a press beside the objects cannot go on with an
    // earlier grab.
    grab = Hit();
    if (!IsEditable(hit.objectId))
        return false;
    const GO::GraphicObjectRef object = Document().GetObjectById(hit.objectId);
    GO::GraphicObject& target = object.Get();
    // The tagged part, the manipulated mark and interaction state 1 belong together; Release takes
    // back all three when the button comes up.
    target.GetState().SetItemId(Visualization::Core::GetGraphicItemId(hit.prop));
    target.GetState().SetManipulated(true);
    target.GetPimpl().SetInteractionState(1);
    grab = hit;
    if (auto* note = As<GO::Note>(object))
        noteOffset =
            note->GetGrabOffset(note->GetPropItemId(hit.prop), SlicePoint(hit.item, x, y), hit.renderer);
    // Not undone by Release: the object stays selected after the drag.
    target.GetState().SetSelected(true);
    SetCursorShape(GrabCursor);
    return true;
}

// A click that finishes its object leaves no current object, so the grab that Finish emptied stays
// empty.
bool View2DObjectsManipulator::Pimpl::CreateOnClick(const Hit& hit, int x, int y) {
    bool consumed = false;
    switch (CreationKind()) {
    case Creation::Measure:
        consumed = ClickMeasure(hit, x, y);
        break;
    case Creation::RootCanal:
        consumed = ClickRootCanal(hit, x, y);
        break;
    case Creation::Note:
        consumed = ClickNote(hit, x, y);
        break;
    case Creation::None:
        break;
    }
    // Holds for any click while an object is unfinished, even one that added no point.
    if (Document().HasCurrentObject())
        grab = hit;
    return consumed;
}

bool View2DObjectsManipulator::Pimpl::ClickMeasure(const Hit& hit, int x, int y) {
    GO::VisuGraphicObjects document = Document();
    const bool onImage = IsOnImage(hit.item, x, y);
    // The first click does two things: it makes the measure here and then runs on to add the first
    // point below.
    if (!document.HasCurrentObject() && onImage) {
        GO::Measure2D made =
            GO::Measure2D::Create(document.GetMeasureVariant(), pipelineType, hit.item->GetOffset());
        // A new measure is shown, even while its kind is hidden, and is stored as shown: created
        // invisible it would be drawn nowhere, though listed with its value.
        made.GetState().SetVisible(true);
        made.GetState().SetSelected(true);
        // Done at creation, while the clicked cell shows the slice the measure is drawn on.
        RecordSlice(made, hit.item);
        // The local object ends with this block, so the reference gets a copy on the heap.
        document.SetCurrentObject(GO::GraphicObjectRef(new GO::Measure2D(made)));
    }
    if (!document.HasCurrentObject() || !onImage)
        return false;
    const GO::GraphicObjectRef current = document.GetCurrentObject();
    GO::Measure2D* measure = As<GO::Measure2D>(current);
    // A measure begun in one cell takes no points from another; such a click is left to other
    // handlers.
    if (measure == nullptr || !BelongsHere(*measure, hit.item))
        return false;
    // AddPoint reports nothing back, so the count before and after tells whether the point was
    // taken. A refused point leaves the click unused.
    const std::size_t before = measure->GetPoints().size();
    measure->AddPoint(SlicePoint(hit.item, x, y));
    if (measure->GetPoints().size() == before)
        return false;
    // Reached by variants that are complete with a certain number of points; the others wait for
    // the double click.
    if (measure->IsComplete())
        Finish(current, GO::GraphicObjectKind::Measure2D);
    return true;
}

// Unlike a measure or a note, the canal is not tied to a cell: each click on any cell's image may
// add a point. It is not finished here but by a double click.
bool View2DObjectsManipulator::Pimpl::ClickRootCanal(const Hit& hit, int x, int y) {
    GO::VisuGraphicObjects document = Document();
    const bool onImage = IsOnImage(hit.item, x, y);
    if (!document.HasCurrentObject() && onImage)
        document.SetCurrentObject(GO::GraphicObjectRef(new GO::RootCanal(GO::RootCanal::Create())));
    if (!document.HasCurrentObject() || !onImage)
        return false;
    const GO::GraphicObjectRef current = document.GetCurrentObject();
    GO::RootCanal* canal = As<GO::RootCanal>(current);
    if (canal == nullptr)
        return false;
    const Vector3d slice = SlicePoint(hit.item, x, y);
    const Vector3d volume = VolumePoint(hit.item, slice);
    const int before = canal->GetNumberOfPoints();
    // The point is passed both as a place in the volume and as a place in this slice, together
    // with the renderer it was clicked in.
    canal->AddPointInView(hit.renderer, volume.x, volume.y, volume.z, slice.x, slice.y);
    return canal->GetNumberOfPoints() != before;
}

// A note takes two clicks. The first, on the image, makes it and sets the arrow point; the second
// places the caption and normally completes it.
bool View2DObjectsManipulator::Pimpl::ClickNote(const Hit& hit, int x, int y) {
    GO::VisuGraphicObjects document = Document();
    const bool onImage = IsOnImage(hit.item, x, y);
    if (!document.HasCurrentObject() && onImage)
        document.SetCurrentObject(GO::GraphicObjectRef(new GO::Note(
            GO::Note::Create(document.GetNoteVariant(), pipelineType, hit.item->GetOffset(), layoutType))));
    // The caption may be placed beside the image, so from here the cell only needs to have one.
    // The arrow point has its own, stricter test below.
    if (!document.HasCurrentObject() || !IsOnImage(hit.item, x, y, false))
        return false;
    const GO::GraphicObjectRef current = document.GetCurrentObject();
    GO::Note* note = As<GO::Note>(current);
    if (note == nullptr || !BelongsHere(*note, hit.item))
        return false;
    // Returning after the arrow point keeps one click from setting both points at the same place.
    if (!note->HasArrowPoint()) {
        if (!onImage)
            return false;
        const Vector3d point = SlicePoint(hit.item, x, y);
        note->SetArrowPoint(point.x, point.y, point.z);
        return true;
    }
    // The text's box placed beside the image goes to the image's edge nearest the click, where it is
    // stored and printed with the image: the click had been ignored without a word, the note left
    // unfinished under the pointer.
    const Vector3d point = KeptOnImage(hit.item, SlicePoint(hit.item, x, y));
    note->SetCaptionPoint(point.x, point.y, point.z);
    if (note->IsComplete())
        Finish(current, GO::GraphicObjectKind::Note);
    return true;
}

// Turns the current object into a stored one. The order matters: the drag state is taken off
// before the object is stored, and its completion is called last, when it is already listed and
// attached.
void View2DObjectsManipulator::Pimpl::Finish(const GO::GraphicObjectRef& object, GO::GraphicObjectKind kind) {
    GO::VisuGraphicObjects document = Document();
    // The object outlives this because the caller's reference still holds it.
    document.ClearCurrentObject();
    Release(object.Get());
    // Notes have a collection of their own; the other kinds go into the general collection of
    // their kind.
    if (kind == GO::GraphicObjectKind::Note)
        document.GetNotes().Add(*As<GO::Note>(object));
    else
        document.GetCollection(kind).GetList().Append(object);
    document.AttachObject(object);
    if (auto* measure = As<GO::Measure2D>(object))
        measure->Complete();
    else if (auto* note = As<GO::Note>(object))
        note->Complete();
    else if (auto* canal = As<GO::RootCanal>(object))
        canal->EndCreation();
    grab = Hit();
}

// Undoes what a press set on the object and marks no part as held (-1). The selection is left as
// it is.
void View2DObjectsManipulator::Pimpl::Release(GO::GraphicObject& object) {
    object.GetState().SetItemId(-1);
    object.GetState().SetManipulated(false);
    object.GetPimpl().SetInteractionState(0);
}

bool View2DObjectsManipulator::Pimpl::OnPointerMove(int x, int y) {
    if (!IsInteractive())
        return false;
    const Hit hit = FindHit();
    if (IsClipMode())
        return ClipDrag(hit, x, y);
    GO::VisuGraphicObjects document = Document();
    if (document.IsEditMode()) {
        // The step is tried before the hover test, so that a running drag is not mistaken for a
        // pointer resting on an object.
        const bool dragged = DragGrabbedObject(hit, x, y);
        // Without a button, an editable object under the pointer only changes the cursor, and the
        // move stops here.
        if (!dragged && GetButtons() == 0 && IsEditable(hit.objectId)) {
            SetCursorShape(HoverCursor);
            return true;
        }
        bool moved = false;
        // Also runs after a successful drag step. That step passed on the pointer's movement; this
        // call puts a measure's point or label at the pointer's own position.
        if (GetButtons() == InputEventDispatcher::LeftButton && IsEditable(grab.objectId)) {
            document.GetObjectById(grab.objectId)->GetState().SetManipulated(true);
            moved = MoveHeldMeasurePoint(x, y);
        }
        // A handle that follows the pointer keeps the move from the handlers below (the left-button
        // window drag).
        return dragged || moved;
    }

    // Creation: the object's last point follows the pointer over the image.
    if (!document.HasCurrentObject())
        return false;
    // Off the image the last point stays where it was. A move with a button down is still
    // consumed, so the handlers below do not start a drag while an object is being made; a plain
    // move is passed on.
    if (hit.item == nullptr || !IsOnImage(hit.item, x, y))
        return GetButtons() != 0;
    const GO::GraphicObjectRef current = document.GetCurrentObject();
    const Vector3d point = SlicePoint(hit.item, x, y);
    bool updated = false;
    if (auto* measure = As<GO::Measure2D>(current)) {
        if (BelongsHere(*measure, hit.item)) {
            measure->SetRubberBandEnd(point);
            updated = true;
        }
    } else if (auto* canal = As<GO::RootCanal>(current)) {
        canal->MoveRubberBand(hit.renderer, point.x, point.y);
        updated = true;
    } else if (auto* note = As<GO::Note>(current)) {
        // Before the arrow point is set there is nothing for the pointer to draw the note from.
        if (note->HasArrowPoint() && BelongsHere(*note, hit.item)) {
            note->UpdateCreation(point);
            updated = true;
        }
    }
    return updated || GetButtons() != 0;
}

bool View2DObjectsManipulator::Pimpl::DragGrabbedObject(const Hit& hit, int x, int y) {
    if (grab.item == nullptr || !IsEditable(grab.objectId))
        return false;
    // While the button is held the grabbed object follows the pointer, wherever a quick step took the
    // pointer: an implant's handle, a canal's hidden marker or a measure's line lie under it only in
    // slow drags.
    if (!IsEditable(hit.objectId) && GetButtons() != InputEventDispatcher::LeftButton)
        return false;
    // Looked up by its id at each step, since the grab holds only the prop and the id, not the
    // object.
    const GO::GraphicObjectRef object = Document().GetObjectById(grab.objectId);
    // Clip contours are moved by ClipDrag.
    if (IsClipSurface(object.Get()))
        return false;
    const Vector3d current = SlicePoint(grab.item, x, y);
    // Both places are taken in the grabbed cell, even when the pointer is already over its
    // neighbour, so the step stays within one slice.
    const Vector3d previous = SlicePoint(grab.item, GetPreviousX(), GetPreviousY());
    const GO::PointerStep scene{current, previous};
    // The same step as scene, in volume coordinates; the manipulator gets both.
    const GO::PointerStep model{VolumePoint(grab.item, current), VolumePoint(grab.item, previous)};
    const Vector2d imageSize(grab.item->GetPhysicalWidth(), grab.item->GetPhysicalHeight());
    try {
        GO::ObjectManipulator2D manipulator(object, grab.item, grab.prop, pipelineType);
        if (auto* measure = As<GO::Measure2D>(object)) {
            const int type = MeasurePartType(grab.prop);
            const int part = Visualization::Core::GetGraphicItemId(grab.prop);
            // A move from (10, 4) to (12, 5) gives the step (2, 1, 0), which the check of the
            // permitted move and the carried labels use.
            const Vector3d step = current - previous;
            if (BelongsHere(*measure, grab.item) &&
                measure->IsMoveAllowed(type, part, current, step, imageSize)) {
                // Only a move of the whole measure takes its labels along; a dragged point or
                // label leaves the others to themselves. The labels are updated before the measure
                // is moved.
                if (type == 3)
                    measure->UpdateCarriedLabels(ViewOf(grab.item), true,
                                                 measure->GetVariant() != GO::Measure2D::Angle, step);
                manipulator.Manipulate(scene, model);
            }
        } else if (auto* note = As<GO::Note>(object)) {
            // Notes do not go through the manipulator. They get the pointer's absolute place and
            // the offset measured at the press instead of a step.
            GO::NoteDragRequest request;
            request.item = note->GetPropItemId(grab.prop);
            request.position = current;
            request.offset = noteOffset;
            // The cast drops the fraction: a width of 511.7 becomes 511.
            request.width = static_cast<int>(imageSize.x);
            request.height = static_cast<int>(imageSize.y);
            request.renderer = grab.renderer;
            if (note->IsMoveAllowed(request))
                note->MoveItem(request);
        } else {
            manipulator.Manipulate(scene, model);
        }
    } catch (const Visualization::Exception&) {
        // A kind that has no 2D drag (an overlay, a guide...) stays where it is.
    }
    // A refused move counts as handled too, so the held object keeps the event.
    return true;
}

// Expects a grabbed id that the document contains, which OnPointerMove has checked. With the
// Control key down the part is not set to the pointer.
bool View2DObjectsManipulator::Pimpl::MoveHeldMeasurePoint(int x, int y) {
    if (grab.item == nullptr || (GetModifierKeys() & InputEventDispatcher::ControlKey) != 0)
        return false;
    const GO::GraphicObjectRef object = Document().GetObjectById(grab.objectId);
    GO::Measure2D* measure = As<GO::Measure2D>(object);
    const int type = MeasurePartType(grab.prop);
    if (measure == nullptr || type == 3 || !BelongsHere(*measure, grab.item))
        return false;
    // The pointer may have left the grabbed handle in a quick drag: the handle catches up with it.
    const Vector3d current = SlicePoint(grab.item, x, y);
    // Only needed for the step that IsMoveAllowed judges; the move itself uses the current place.
    const Vector3d previous = SlicePoint(grab.item, GetPreviousX(), GetPreviousY());
    const int part = Visualization::Core::GetGraphicItemId(grab.prop);
    const Vector2d imageSize(grab.item->GetPhysicalWidth(), grab.item->GetPhysicalHeight());
    if (measure->IsMoveAllowed(type, part, current, current - previous, imageSize))
        measure->MoveItem(part, current, type);
    // Answers true even if the place was not permitted: the handle is held, it just does not
    // follow there.
    return true;
}

bool View2DObjectsManipulator::Pimpl::OnButtonUp(int button, int, int) {
    if (button != InputEventDispatcher::LeftButton || !IsInteractive())
        return false;
    if (IsClipMode())
        return ClipButtonUp();
    if (!Document().IsEditMode() || grab.objectId <= 0)
        return false;
    // The object may have been removed while it was held. Then there is no state to reset and only
    // the grab is emptied.
    if (Document().Contains(grab.objectId)) {
        const GO::GraphicObjectRef object = Document().GetObjectById(grab.objectId);
        Release(object.Get());
        auto* measure = As<GO::Measure2D>(object);
        // A dropped label needs the prop, renderer and view of the grab, so this has to come
        // before the grab is emptied.
        if (measure != nullptr && MeasurePartType(grab.prop) == 2)
            measure->ReleaseLabel(grab.prop, grab.renderer, ViewOf(grab.item));
    }
    grab = Hit();
    return true;
}

bool View2DObjectsManipulator::Pimpl::OnDoubleClick(int button, int x, int y) {
    if (button != InputEventDispatcher::LeftButton || !IsInteractive())
        return false;
    const Hit hit = FindHit();
    if (IsClipMode())
        return ClipDoubleClick(hit, x, y);
    GO::VisuGraphicObjects document = Document();
    if (document.IsEditMode()) {
        // In edit mode a double click means something for notes only; over any other object it is
        // passed on.
        if (!IsEditable(hit.objectId) || As<GO::Note>(document.GetObjectById(hit.objectId)) == nullptr)
            return false;
        document.NotifyNoteActivated(hit.objectId);
        return true;
    }
    // From here the document is in create mode, and the double click ends the current object
    // without adding a point itself.
    if (!document.HasCurrentObject() || hit.item == nullptr || !IsOnImage(hit.item, x, y))
        return false;
    const GO::GraphicObjectRef current = document.GetCurrentObject();
    // A polyline ends only so; a canal once it has a segment.
    if (auto* measure = As<GO::Measure2D>(current)) {
        // With a single point there is no segment yet, so the measure stays unfinished.
        if (!BelongsHere(*measure, hit.item) || measure->GetPoints().size() < 2)
            return false;
        Finish(current, GO::GraphicObjectKind::Measure2D);
        return true;
    }
    if (auto* canal = As<GO::RootCanal>(current)) {
        if (canal->GetNumberOfPoints() < 2)
            return false;
        Finish(current, GO::GraphicObjectKind::RootCanal);
        return true;
    }
    // A note arrives here: its second click finishes it, not a double click.
    return false;
}

bool View2DObjectsManipulator::Pimpl::OnKeyDown(signed char key) {
    if (key != EscapeKey || !IsInteractive())
        return false;
    if (IsClipMode())
        return ClipEscape();
    GO::VisuGraphicObjects document = Document();
    if (!document.IsCreateMode() || !document.HasCurrentObject())
        return false;
    const GO::GraphicObjectRef current = document.GetCurrentObject();
    if (As<GO::Measure2D>(current) == nullptr && As<GO::RootCanal>(current) == nullptr &&
        As<GO::Note>(current) == nullptr)
        return false;
    // Taken while the object is still the document's current one; the description is sent after it
    // has been dropped.
    const GO::ObjectInfo description = current->GetObjectInfo();
    // The document's key goes into the description, so that the receiver can tell whose creation
    // was given up.
    description.GetContainer()->objectSet = document.GetOwnerKey();
    Release(current.Get());
    document.ClearCurrentObject();
    grab = Hit();
    // Sent last, when the document no longer has the unfinished object.
    VisuObserver::Instance().NotifyCreation(1, description.GetContainer());
    return true;
}

// Clip contours.

void View2DObjectsManipulator::Pimpl::ReportClipSurface(int kind, const GO::ClipSurface& surface) const {
    // The description has to stay in a variable during the call, because only a pointer to its
    // container is passed. The kinds used here are 0 for a contour's first point, 1 for a contour
    // ended by a double click and 2 for Escape.
    const GO::ObjectInfo description = surface.GetObjectInfo();
    VisuObserver::Instance().NotifyObjectInfo(kind, description.GetContainer());
}

bool View2DObjectsManipulator::Pimpl::ClipButtonDown(const Hit& hit, int x, int y) {
    GO::VisuGraphicObjects document = Document();
    // A press on the existing contour takes hold of it; only a press that misses it may add a
    // point further down.
    if (document.HasActiveClipSurface()) {
        GO::ClipSurface surface = document.GetActiveClipSurface();
        // Only surfaces of kind 0 are drawn and edited as contours here, a test the drag and
        // double click repeat.
        if (surface.GetSurfaceKind() != 0)
            return false;
        // A handle or the line of the contour drawn here: its point, or the whole contour, is taken.
        const int item = surface.GetPropItemId(hit.prop);
        if (hit.objectId == surface.GetId() && item >= 0) {
            clipItemType = surface.GetPropItemType(hit.prop);
            surface.GetState().SetItemId(item);
            surface.GetState().SetManipulated(true);
            // Names the contour being dragged by this list's pipeline type; ClipButtonUp sets it
            // back to 0.
            surface.SetDragPipeline(pipelineType);
            // The distance between the pointer and the held part, reused at every step of the
            // drag.
            clipOffset = surface.GetDragOffset(clipItemType, pipelineType, SlicePoint(hit.item, x, y));
            grab = hit;
            SetCursorShape(GrabCursor);
            return true;
        }
    }
    if (!list->IsClipDrawing() || !IsOnImage(hit.item, x, y))
        return false;
    // The first point also makes the surface, of kind 0, and it is then fetched again as the
    // active one.
    if (!document.HasActiveClipSurface())
        document.SetCurrentObject(GO::GraphicObjectRef(new GO::ClipSurface(0)));
    GO::ClipSurface surface = document.GetActiveClipSurface();
    if (surface.GetSurfaceKind() != 0)
        return false;
    // Repeated with each point, so the contour gets the option the list has at that moment.
    surface.SetContourInside(pipelineType, list->GetClipDrawingOption());
    const Vector3d plane = SlicePoint(hit.item, x, y);
    // The point is given both in the slice plane and in the volume.
    surface.AddContourPoint(plane, VolumePoint(hit.item, plane), pipelineType);
    // True for the first point alone, so the start of a contour is reported once and not again at
    // the second or third click.
    if (surface.GetContour(pipelineType).GetNumberOfPoints() == 1)
        ReportClipSurface(0, surface);
    return true;
}

bool View2DObjectsManipulator::Pimpl::ClipDrag(const Hit& hit, int x, int y) {
    GO::VisuGraphicObjects document = Document();
    if (!document.HasActiveClipSurface())
        return false;
    // Acts on the document's surface, not on a separate one: the manipulated mark that
    // ClipButtonDown set through its own variable is read back through this one.
    GO::ClipSurface surface = document.GetActiveClipSurface();
    if (surface.GetSurfaceKind() != 0)
        return false;
    if (grab.item != nullptr && grab.objectId == surface.GetId() && surface.GetState().IsManipulated()) {
        // Off the image the held part waits at its last place, while the move is still consumed.
        if (IsOnImage(grab.item, x, y))
            surface.MoveContourElement(surface.GetState().GetItemId(), clipItemType, pipelineType,
                                       SlicePoint(grab.item, x, y), clipOffset,
                                       static_cast<int>(grab.item->GetPhysicalWidth()),
                                       static_cast<int>(grab.item->GetPhysicalHeight()));
        return true;
    }
    const int buttons = GetButtons();
    if (buttons == 0 && hit.prop != nullptr && hit.objectId == surface.GetId()) {
        SetCursorShape(HoverCursor);
        return true;
    }
    const Visualization::Entities::Line contour = surface.GetContour(pipelineType);
    // Begun but not yet closed: only such a contour has a line that follows the pointer.
    const bool drawing = !contour.IsEmpty() && !contour.IsClosed();
    if (drawing && (buttons == 0 || buttons == InputEventDispatcher::LeftButton) &&
        IsOnImage(hit.item, x, y)) {
        surface.SetRubberBandPoint(SlicePoint(hit.item, x, y), pipelineType);
        SetCursorShape(GrabCursor);
        return true;
    }
    return false;
}

void View2DObjectsManipulator::Pimpl::StoreContour(GO::ClipSurface& surface, View2DListItem* item) {
    SlicerBase* slicer = item != nullptr ? item->GetSlicer() : nullptr;
    // Any slicer that gives a slice transform will do here. Without a transform the contour is
    // left as it is.
    vtkSmartPointer<vtkTransform> transform =
        slicer != nullptr ? slicer->GetSliceTransform(item->GetOffset()) : nullptr;
    if (transform == nullptr)
        return;
    vtkMatrix4x4* matrix = transform->GetMatrix();
    GO::ClipSurface::Matrix planeToWorld;
    // Written row by row: the element in row 1, column 3 lands at 1 * 4 + 3 = 7.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            planeToWorld[static_cast<std::size_t>(row * 4 + column)] = matrix->GetElement(row, column);
    surface.UpdateContourFromPlane(pipelineType, planeToWorld);
}

bool View2DObjectsManipulator::Pimpl::ClipButtonUp() {
    GO::VisuGraphicObjects document = Document();
    if (!document.HasActiveClipSurface())
        return false;
    GO::ClipSurface surface = document.GetActiveClipSurface();
    // Only a drag begun by ClipButtonDown ends here; the release after a click that added a point
    // is passed on.
    if (grab.item == nullptr || grab.objectId != surface.GetId() || !surface.GetState().IsManipulated())
        return false;
    surface.GetState().SetItemId(-1);
    surface.GetState().SetManipulated(false);
    surface.SetDragPipeline(0);
    // Needs the grabbed cell for its slice transform, so it comes before the grab is emptied.
    StoreContour(surface, grab.item);
    grab = Hit();
    clipItemType = -1;
    GO::GraphicObjectsSignals& signals = document.GetSignals();
    // Emitted after the contour is stored, so that a receiver reading the surface gets the dragged
    // shape.
    signals.ClipSurfaceCleared.Emit(&signals);
    return true;
}

bool View2DObjectsManipulator::Pimpl::ClipDoubleClick(const Hit& hit, int x, int y) {
    GO::VisuGraphicObjects document = Document();
    if (!document.HasActiveClipSurface() || hit.item == nullptr)
        return false;
    GO::ClipSurface surface = document.GetActiveClipSurface();
    if (surface.GetSurfaceKind() != 0)
        return false;
    const Visualization::Entities::Line contour = surface.GetContour(pipelineType);
    const int count = contour.GetNumberOfPoints();
    // More than three points, so that at least three remain if the last one is removed. With four
    // points whose ends lie 6 pixels apart, 6 is below 10 and the fourth goes.
    if (count > 3 && !contour.IsClosed()) {
        const Vector3d first = contour.GetPoint(0), last = contour.GetPoint(count - 1);
        double firstX, firstY, lastX, lastY;
        // The ends are compared in window pixels, which keeps the limit equally wide for the user
        // at each zoom.
        hit.item->Convert(View2DConversion::SliceSpace, View2DConversion::DisplaySpace, first.x, first.y, 0.0,
                          &firstX, &firstY, nullptr);
        hit.item->Convert(View2DConversion::SliceSpace, View2DConversion::DisplaySpace, last.x, last.y, 0.0,
                          &lastX, &lastY, nullptr);
        // The first click of the double click put a point beside the first one: the contour closes
        // on the first point instead.
        if (std::hypot(lastX - firstX, lastY - firstY) < CloseDistancePixels)
            surface.RemoveLastContourPoint(pipelineType);
    }
    // A double click ends the contour wherever it is, as it ends a polyline: the contour closes back
    // to its first point.
    if (!contour.IsEmpty() && !contour.IsClosed() && surface.CanCloseContour())
        surface.CloseContour(SliceNormal(hit.item));
    if (!surface.IsValid() || !IsOnImage(hit.item, x, y))
        return false;
    // The contour is stored before the signal and the report, which both tell others to look at
    // it.
    StoreContour(surface, hit.item);
    GO::GraphicObjectsSignals& signals = document.GetSignals();
    signals.ClipSurfaceCleared.Emit(&signals);
    ReportClipSurface(1, surface);
    return true;
}

bool View2DObjectsManipulator::Pimpl::ClipEscape() {
    GO::VisuGraphicObjects document = Document();
    if (!document.HasActiveClipSurface())
        return false;
    GO::ClipSurface surface = document.GetActiveClipSurface();
    // Escape gives up only a contour that is still open; a closed one stays. In either case, and
    // for other surface kinds too, the key is reported and consumed.
    if (surface.GetSurfaceKind() == 0) {
        const Visualization::Entities::Line contour = surface.GetContour(pipelineType);
        if (!contour.IsEmpty() && !contour.IsClosed())
            surface.RemoveContour(pipelineType);
    }
    ReportClipSurface(2, surface);
    return true;
}

// The manipulator.

View2DObjectsManipulator::View2DObjectsManipulator(View2DList* list, int pipelineType, int layoutType)
    : m_Pimpl(std::make_unique<Pimpl>(*this, list, pipelineType, layoutType)) {
    // The private part exists even without a list, so the destructor and OnInteractionStateChanged
    // may use it untested.
    if (list == nullptr)
        return;
    Pimpl& p = *m_Pimpl;
    list->AddInputHandler(&p, HandlerPriority);
    list->ItemShown.Connect(&p, &Pimpl::SetUpItem);
    list->Destroyed.Connect(&p, &Pimpl::OnListDestroyed);
    list->FormatChanged.Connect(&p, &Pimpl::OnFormatChanged);
    list->SliceStepChanged.Connect(&p, &Pimpl::OnSliceStepChanged);
    list->ScaleChanged.Connect(&p, &Pimpl::OnScaleChanged);
    list->ViewChanged.Connect(&p, &Pimpl::OnViewChanged);
    // Together with the last line of this constructor this forms a chain: the list depends on this
    // manipulator, which depends on the representation.
    AddDependency(&p.driver.GetRepresentation());
    // The clip contours traced in the lists of the scalpel's layout show there, and nowhere else.
    p.driver.GetRepresentation().SetClipSurfaceFlag(list->IsEditable());

    // The image lists edit the review layout's objects, the slice lists the loaded volume's.
    GO::VisuGraphicObjects document = GO::GraphicObjectsSource::Instance().GetGraphicObjects();
    if (list->IsStackKind()) {
        auto* reviewSet =
            dynamic_cast<GO::VisuGraphicObjectSet*>(LayoutObjectsSource::Instance().GetObjects());
        // If the review layout's objects are not of the expected set type, a default document is
        // used, never the volume's.
        document = reviewSet != nullptr ? reviewSet->GetDocument() : GO::VisuGraphicObjects();
    }
    p.driver.SetDocument(document);
    p.driver.SetListSlabSliceCount(list->GetFormat());
    // Cells already in view were shown before the connection to ItemShown was made, so they are
    // set up here. SetUpItem ignores a null item.
    for (int index = 0; index < list->GetItemCount(); ++index)
        p.SetUpItem(list->GetItem(index));
    Modified();
    list->AddDependency(this);
}

// The handler is taken from its dispatcher while it still exists, or the dispatcher could go on
// calling a deleted one. Without a list there is no dispatcher to ask.
View2DObjectsManipulator::~View2DObjectsManipulator() {
    if (Visualization::Core::InputEventDispatcher* dispatcher = m_Pimpl->GetDispatcher())
        dispatcher->RemoveHandler(m_Pimpl.get());
}

void View2DObjectsManipulator::OnInteractionStateChanged() {
    m_Pimpl->OnInteractionState();
}

// Nothing of its own to bring up to date: the manipulator only links the list with the
// representation.
void View2DObjectsManipulator::DoUpdate() {}
