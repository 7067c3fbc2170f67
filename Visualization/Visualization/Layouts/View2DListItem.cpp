/*
 * Keeps what one grid cell shows (image, slice position, sizes, codes, layer renderers) and
 * converts points between volume, slice and screen. The state sits in a private part that owns the
 * public item, and that part belongs to a list or stands alone with a null list. Most setters
 * compare first, store, then emit, so handlers read the new value and an unchanged one causes no
 * signal. Upper layers are made on demand and enter the window only while the cell has an image;
 * the cell's rectangle is worked out from the list when its layout is stale.
 */
#include "Visualization/Layouts/View2DListItem.h"

#include "Visualization/CutPlanes/ICutSlicesManager.h"
#include "Visualization/CutPlanes/SlicerBase.h"
#include "Visualization/Layouts/View2DListPimpl.h"

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkLookupTable.h>
#include <vtkOpenGLRenderWindow.h>
#include <vtkOpenGLState.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTransform.h>
#include <vtk_glew.h>

namespace {

// The 2D actors of a layer (texts, plane lines, markers) lie at one depth, and each one is drawn over
// those before it, as added: a text's box, clear around its letters, hides nothing drawn after it. The
// toolkit's depth test keeps the first fragment at a depth unless the depth function admits equal
// depths, which it leaves so only after a translucent pass; the layer sets it at its start.
void DrawInOrderAtEqualDepths(vtkObject* caller, unsigned long, void*, void*) {
    auto* renderer = vtkRenderer::SafeDownCast(caller);
    // The cast gives null for a window that is not an OpenGL one, and the depth function is then
    // left alone.
    auto* window = renderer != nullptr ? vtkOpenGLRenderWindow::SafeDownCast(renderer->GetRenderWindow()) : nullptr;
    if (window != nullptr && window->GetState() != nullptr)
        window->GetState()->vtkglDepthFunc(GL_LEQUAL);
}

vtkSmartPointer<vtkRenderer> NewLayerRenderer(int layer) {
    auto renderer = vtkSmartPointer<vtkRenderer>::New();
    renderer->SetLayer(layer);
    auto order = vtkSmartPointer<vtkCallbackCommand>::New();
    order->SetCallback(&DrawInOrderAtEqualDepths);
    // The renderer holds its own reference to the command, so the local pointer may go. The start
    // event comes with each render of this renderer, so the setting is renewed even after
    // something else changed the depth function.
    renderer->AddObserver(vtkCommand::StartEvent, order);
    return renderer;
}

} // namespace

View2DListItemPimpl::View2DListItemPimpl(View2DListPimpl* owningList, int itemIndex)
    : list(owningList), index(itemIndex) {
    // The private part creates the item and later deletes it, the reverse of the usual
    // arrangement. The signal comes last, so that its handlers find an item that already has its
    // base renderer.
    item = new View2DListItem(this);
    renderers.push_back(NewLayerRenderer(0));
    if (list != nullptr)
        list->owner.ItemCreated.Emit(&list->owner, item);
}

View2DListItemPimpl::~View2DListItemPimpl() {
    // Emitted before anything is released: handlers can still reach the item, its image and its
    // renderers.
    item->ItemDestroyed.Emit(item);
    delete item;
    image = nullptr;
    renderers.clear();
}

View2DListItem::View2DListItem(View2DListItemPimpl* pimpl) : m_Pimpl(pimpl) {}

View2DListItem::~View2DListItem() = default;

int View2DListItem::GetIndex() const {
    return m_Pimpl->index;
}

int View2DListItem::GetOffset() const {
    const int count = m_Pimpl->list != nullptr ? m_Pimpl->list->itemCount : 1;
    // Integer division puts the centre at count / 2: five items give offsets -2 to 2, four give -2
    // to 1. Without a list the offset equals the index.
    return m_Pimpl->index - count / 2;
}

View2DList* View2DListItem::GetList() const {
    return m_Pimpl->list != nullptr ? &m_Pimpl->list->owner : nullptr;
}

void View2DListItem::GetRect(int& x, int& y, int& width, int& height) const {
    View2DListPimpl* list = m_Pimpl->list;
    // While the layout is stale the rectangle is computed anew and stored, even from this const
    // method; otherwise the stored one is answered.
    if (list != nullptr && list->NeedsLayout()) {
        int ex, ey, ew, eh;
        list->GetCellRect(m_Pimpl->index, ex, ey, ew, eh);
        m_Pimpl->rectX = ex;
        // The list counts the cell's top from the window's top, the item from its bottom: in a
        // window 600 high, a cell starting at 200 gets 400.
        m_Pimpl->rectY = list->GetHeight() - ey;
        m_Pimpl->rectWidth = ew;
        m_Pimpl->rectHeight = eh;
    }
    x = m_Pimpl->rectX;
    y = m_Pimpl->rectY;
    width = m_Pimpl->rectWidth;
    height = m_Pimpl->rectHeight;
}

int View2DListItem::GetX() const {
    int x, y, w, h;
    GetRect(x, y, w, h);
    return x;
}
int View2DListItem::GetY() const {
    int x, y, w, h;
    GetRect(x, y, w, h);
    return y;
}
int View2DListItem::GetWidth() const {
    int x, y, w, h;
    GetRect(x, y, w, h);
    return w;
}
int View2DListItem::GetHeight() const {
    int x, y, w, h;
    GetRect(x, y, w, h);
    return h;
}

vtkImageData* View2DListItem::GetImage() const {
    return m_Pimpl->image;
}

void View2DListItem::SetImage(vtkImageData* image) {
    // Compared by pointer: pixels changed inside the same image object are not announced here.
    if (image == m_Pimpl->image)
        return;
    View2DListPimpl* list = m_Pimpl->list;
    const bool had = m_Pimpl->image != nullptr;
    // Only a change between no image and some image touches the window; replacing one image by
    // another leaves the layers as they are.
    if (list != nullptr && had != (image != nullptr)) {
        // The upper layers join the window only with an image to draw over.
        vtkRenderWindow* window = list->GetRenderWindow();
        // Starts at 1 because the first renderer is the base layer, which stays whether or not
        // there is an image.
        for (std::size_t i = 1; i < m_Pimpl->renderers.size(); ++i) {
            if (image != nullptr && !window->HasRenderer(m_Pimpl->renderers[i]))
                window->AddRenderer(m_Pimpl->renderers[i]);
            else if (image == nullptr)
                window->RemoveRenderer(m_Pimpl->renderers[i]);
        }
    }
    m_Pimpl->image = image;
    ImageChanged.Emit(this, image);
}

SlicerBase* View2DListItem::GetSlicer() const {
    return m_Pimpl->slicer;
}

// Unlike the other setters, this one emits nothing.
void View2DListItem::SetSlicer(SlicerBase* slicer) {
    m_Pimpl->slicer = slicer;
}

double View2DListItem::GetSlicePosition() const {
    return m_Pimpl->slicePosition;
}

double View2DListItem::GetSecondSliceValue() const {
    return m_Pimpl->secondSliceValue;
}

void View2DListItem::SetSlicePosition(double position, double secondValue) {
    if (position == m_Pimpl->slicePosition && secondValue == m_Pimpl->secondSliceValue)
        return;
    m_Pimpl->slicePosition = position;
    m_Pimpl->secondSliceValue = secondValue;
    SlicePositionChanged.Emit(this, position, secondValue);
}

double View2DListItem::GetPhysicalWidth() const {
    return m_Pimpl->physicalWidth;
}

double View2DListItem::GetPhysicalHeight() const {
    return m_Pimpl->physicalHeight;
}

void View2DListItem::SetPhysicalSize(double width, double height) {
    if (width == m_Pimpl->physicalWidth && height == m_Pimpl->physicalHeight)
        return;
    m_Pimpl->physicalWidth = width;
    m_Pimpl->physicalHeight = height;
    PhysicalSizeChanged.Emit(this, width, height);
}

vtkLookupTable* View2DListItem::GetLevelWidthObject() const {
    return m_Pimpl->levelWidthObject;
}

void View2DListItem::SetLevelWidthObject(vtkLookupTable* object) {
    if (object == m_Pimpl->levelWidthObject)
        return;
    m_Pimpl->levelWidthObject = object;
    LevelWidthObjectChanged.Emit(this, object);
}

const Visualization::Core::LUTLevelWidth* View2DListItem::GetLevelWidthState() const {
    return m_Pimpl->levelWidthState.get();
}

void View2DListItem::SetLevelWidthState(const Visualization::Core::LUTLevelWidth* state) {
    const auto& current = m_Pimpl->levelWidthState;
    // Compared by content, two nulls being equal, so a different object with equal values changes
    // nothing.
    if (state == nullptr ? current == nullptr : (current != nullptr && *current == *state))
        return;
    // The item keeps its own copy and the caller keeps its object. A pointer got from
    // GetLevelWidthState is valid only until the next differing state replaces this copy.
    m_Pimpl->levelWidthState =
        state != nullptr ? std::make_unique<Visualization::Core::LUTLevelWidth>(*state) : nullptr;
    LevelWidthStateChanged.Emit(this, m_Pimpl->levelWidthState.get());
}

void View2DListItem::SetSideCodes(int a, int b, int c, int d) {
    int* codes = m_Pimpl->sideCodes;
    if (codes[0] == a && codes[1] == b && codes[2] == c && codes[3] == d)
        return;
    codes[0] = a;
    codes[1] = b;
    codes[2] = c;
    codes[3] = d;
    SideCodesChanged.Emit(this, a, b, c, d, m_Pimpl->index);
}

int View2DListItem::GetSideCode1() const {
    return m_Pimpl->sideCodes[0];
}
int View2DListItem::GetSideCode2() const {
    return m_Pimpl->sideCodes[1];
}
// The last two codes are answered crosswise: after SetSideCodes(0, 1, 2, 3) the four getters give
// 0, 1, 3, 2.
int View2DListItem::GetSideCode3() const {
    return m_Pimpl->sideCodes[3];
}
int View2DListItem::GetSideCode4() const {
    return m_Pimpl->sideCodes[2];
}

vtkRenderer* View2DListItem::GetBaseRenderer() const {
    // The constructor adds layer 0 first and later layers go to the back, so the front is the
    // base.
    return m_Pimpl->renderers.empty() ? nullptr : m_Pimpl->renderers.front().GetPointer();
}

vtkRenderer* View2DListItem::GetLayerRenderer(int layer) {
    // Searched by layer number, since the renderers stand in order of creation and layers may be
    // asked for in any order.
    for (vtkRenderer* renderer : m_Pimpl->renderers)
        if (renderer->GetLayer() == layer)
            return renderer;
    vtkSmartPointer<vtkRenderer> renderer = NewLayerRenderer(layer);
    m_Pimpl->renderers.push_back(renderer);
    if (View2DListPimpl* list = m_Pimpl->list) {
        vtkRenderWindow* window = list->GetRenderWindow();
        // Without an image the renderer just waits in the vector until SetImage adds it to the
        // window.
        if (m_Pimpl->image != nullptr)
            window->AddRenderer(renderer);
        // The window draws only layers below its layer count, so layer 3 needs a count of 4. The
        // count is never lowered here.
        if (layer >= window->GetNumberOfLayers())
            window->SetNumberOfLayers(layer + 1);
        // The new renderer still has the toolkit's default viewport, the whole window, as nothing
        // here gives it the cell's.
        list->InvalidateCells();
        list->MarkModified();
    }
    return renderer;
}

// Converts the point in place by one step. Steps 0, 1, 2 lead from volume to slice, to viewport
// pixels, to window pixels; 3, 4, 5 lead back. A whole conversion calls them in that order,
// keeping z throughout: steps 2 and 3 do not touch it, and step 4 needs the depth that step 1
// left. An unknown step changes nothing.
void View2DListItem::ConvertStep(int step, double& x, double& y, double& z) {
    vtkRenderer* renderer = GetBaseRenderer();
    if (renderer == nullptr || renderer->GetActiveCamera() == nullptr)
        return;
    vtkCamera* camera = renderer->GetActiveCamera();
    // World z of the near clipping plane for a camera looking down the z axis: position 100 and
    // near distance 1 give 99. Slice depth is counted from there, so step 1 takes z = -5 to 94 and
    // step 4 subtracts the same 99. The camera must not change between the two.
    const double nearPlane = camera->GetPosition()[2] - camera->GetClippingRange()[0];
    const int offset = GetOffset();
    switch (step) {
    case 0:
        // A curved cut unrolls the point at its own place on the arch (position along the curve,
        // height, distance along the curve's normal there), as the objects drawn over it are placed.
        if (auto* curved = dynamic_cast<ICutSlicesManager*>(m_Pimpl->slicer)) {
            const double point[3] = {x, y, z};
            double unrolled[3];
            curved->VolumeToCurve(point, unrolled);
            x = unrolled[0];
            y = unrolled[1];
            z = unrolled[2];
        } else if (m_Pimpl->slicer != nullptr) {
            // A plane slicer's point transform maps slice to volume: the volume point goes back through
            // its inverse.
            vtkSmartPointer<vtkTransform> transform = m_Pimpl->slicer->GetPointTransform(offset, x, y, z);
            // With no transform the point stays as it is.
            if (transform != nullptr) {
                double point[3] = {x, y, z};
                // GetLinearInverse leaves the slicer's transform unchanged, whereas Inverse would
                // turn the transform itself round.
                transform->GetLinearInverse()->TransformPoint(point, point);
                x = point[0];
                y = point[1];
                z = point[2];
            }
        }
        break;
    case 1:
        z += nearPlane;
        renderer->WorldToView(x, y, z);
        renderer->ViewToNormalizedViewport(x, y, z);
        renderer->NormalizedViewportToViewport(x, y);
        break;
    case 2:
        renderer->ViewportToNormalizedDisplay(x, y);
        renderer->NormalizedDisplayToDisplay(x, y);
        break;
    case 3:
        renderer->DisplayToNormalizedDisplay(x, y);
        renderer->NormalizedDisplayToViewport(x, y);
        break;
    case 4:
        renderer->ViewportToNormalizedViewport(x, y);
        renderer->NormalizedViewportToView(x, y, z);
        renderer->ViewToWorld(x, y, z);
        z -= nearPlane;
        break;
    case 5:
        if (m_Pimpl->slicer != nullptr)
            m_Pimpl->slicer->SliceToVolume(offset, x, y, z);
        break;
    default:
        break;
    }
}
