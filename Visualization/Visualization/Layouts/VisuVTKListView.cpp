/*
 * Draws list cells through their own VTK renderers, all inside one render window, with one set of
 * view values for the whole list. A created cell adds its renderers to the window, a placed cell
 * turns its pixel rectangle into a viewport and gets its camera from PlaceCamera, and a removed
 * cell takes its renderers out. The zoom, pan, mirror and rotation setters only store a value and
 * call InvalidateCells; cameras change at the next placement, and OnLayoutDone then renders.
 */
#include "Visualization/Layouts/VisuVTKListView.h"

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>

VisuVTKListItemData::~VisuVTKListItemData() = default;

struct VisuVTKListView::State {
    bool mirror = false;
    double zoom = 1.0;
    double panX = 0.0, panY = 0.0;
    double rotation = 0.0;
    vtkSmartPointer<vtkRenderer> renderer = vtkSmartPointer<vtkRenderer>::New();
    vtkSmartPointer<vtkRenderWindow> window = vtkSmartPointer<vtkRenderWindow>::New();
};

namespace {

const double Pi = 4.0 * std::atan2(1.0, 1.0);

// The derived class inherits its base virtually, which rules out a static_cast. Null data and
// other item types give null, and the callers skip the cell.
VisuVTKListItemData* CellRenderers(VisuListItemData* data) {
    return dynamic_cast<VisuVTKListItemData*>(data);
}

} // namespace

VisuVTKListView::VisuVTKListView() : m_VtkState(std::make_unique<State>()) {
    m_VtkState->renderer->SetBackground(0.0, 0.0, 0.0);
    m_VtkState->renderer->ResetCamera();
    m_VtkState->window->AddRenderer(m_VtkState->renderer);
}

VisuVTKListView::~VisuVTKListView() {
    // This cannot wait for the base destructor: by then virtual calls no longer reach
    // OnItemRemoved of this class, and m_VtkState is gone.
    SetDataProvider(nullptr);
    m_VtkState->window->RemoveRenderer(m_VtkState->renderer);
}

void VisuVTKListView::SetRenderWindow(vtkRenderWindow* window) {
    if (window == nullptr || window == m_VtkState->window)
        return;
    // The renderer leaves first, because the assignment below may drop the last reference to the
    // old window.
    m_VtkState->window->RemoveRenderer(m_VtkState->renderer);
    m_VtkState->window = window;
    window->AddRenderer(m_VtkState->renderer);
}

bool VisuVTKListView::SetViewport(int x, int y, int width, int height) {
    vtkRenderWindow* window = m_VtkState->window;
    const int* position = window->GetPosition();
    const int* size = window->GetSize();
    if (position[0] == x && position[1] == y && size[0] == width && size[1] == height)
        return SetSize(width, height);
    window->SetPosition(x, y);
    window->SetSize(width, height);
    SetSize(width, height);
    return true;
}

void VisuVTKListView::OnItemCreated(int /*index*/, VisuListItemData* data) {
    VisuVTKListItemData* cell = CellRenderers(data);
    if (cell == nullptr)
        return;
    vtkRenderWindow* window = m_VtkState->window;
    for (vtkRenderer* renderer : cell->renderers) {
        if (renderer == nullptr)
            continue;
        if (!window->HasRenderer(renderer))
            window->AddRenderer(renderer);
        // VTK draws only layers below the window's count, so a renderer on layer 2 raises a count
        // of 1 to 3.
        if (renderer->GetLayer() > window->GetNumberOfLayers() - 1)
            window->SetNumberOfLayers(renderer->GetLayer() + 1);
    }
}

void VisuVTKListView::OnItemPlaced(int index, VisuListItemData* data, int x, int y, int width, int height) {
    VisuVTKListItemData* cell = CellRenderers(data);
    if (cell == nullptr)
        return;
    const double w = std::max(1, GetWidth()), h = std::max(1, GetHeight());
    // List pixels count down from the top, VTK viewports up from the bottom. In a 400 x 200 list,
    // a 100 x 100 cell at (100, 0) gets {0.25, 0.5, 0.5, 1.0}.
    const double viewport[4] = {x / w, 1.0 - (y + height) / h, (x + width) / w, 1.0 - y / h};
    double drawn[4];
    for (int i = 0; i < 4; ++i)
        drawn[i] = std::clamp(viewport[i], 0.0, 1.0);
    const bool clamped = !std::equal(viewport, viewport + 4, drawn);
    for (std::size_t r = 0; r < cell->renderers.size(); ++r) {
        vtkRenderer* renderer = cell->renderers[r];
        if (renderer == nullptr)
            continue;
        renderer->SetViewport(drawn);
        renderer->GetActiveCamera()->ParallelProjectionOn();
        // PlaceCamera frames the whole cell from scratch, so the correction below does not add up
        // over repeated placements.
        PlaceCamera(index, data, renderer);
        if (!clamped || (renderer->GetLayer() != 0 && r != 0))
            continue;
        const double clampedWidth = drawn[2] - drawn[0], clampedHeight = drawn[3] - drawn[1];
        const double fullWidth = viewport[2] - viewport[0], fullHeight = viewport[3] - viewport[1];
        // A cell wholly outside the list would make the ratios below divide by zero.
        if (clampedWidth <= 0.0 || clampedHeight <= 0.0 || fullHeight <= 0.0)
            continue;
        // Keep the image where the whole viewport would show it: the camera frames the part cut off.
        vtkCamera* camera = renderer->GetActiveCamera();
        // Parallel scale is half the visible height in world units. With half the cell's height
        // cut off, 50 becomes 25 and the image keeps its size in pixels.
        camera->SetParallelScale(camera->GetParallelScale() * (clampedHeight / fullHeight));
        const double rx = fullWidth / clampedWidth, ry = fullHeight / clampedHeight;
        // Corner a is where the full viewport would end, b where the drawn one does; without
        // rotation their world difference is the size cut off. The conversion needs the viewport
        // and scale set above.
        double a[3] = {rx, ry, 0.0}, b[3] = {1.0, 1.0, 0.0};
        renderer->NormalizedViewportToView(a[0], a[1], a[2]);
        renderer->ViewToWorld(a[0], a[1], a[2]);
        renderer->NormalizedViewportToView(b[0], b[1], b[2]);
        renderer->ViewToWorld(b[0], b[1], b[2]);
        const double dl = drawn[0] - viewport[0], dr = viewport[2] - drawn[2];
        const double db = drawn[1] - viewport[1], dt = viewport[3] - drawn[3];
        // Shifts by half the cut-off size towards the part still drawn. For a strip lost only on
        // the left, (dr - dl) / (dl + dr) is -1; equal strips on both sides cancel out.
        const double dx = (dl + dr) != 0.0 ? (dr - dl) * (b[0] - a[0]) / (dl + dr) * 0.5 : 0.0;
        const double dy = (db + dt) != 0.0 ? (dt - db) * (b[1] - a[1]) / (db + dt) * 0.5 : 0.0;
        double focal[3], position[3];
        camera->GetFocalPoint(focal);
        camera->GetPosition(position);
        camera->SetFocalPoint(focal[0] + dx, focal[1] + dy, focal[2]);
        camera->SetPosition(position[0] + dx, position[1] + dy, position[2]);
    }
}

void VisuVTKListView::OnItemRemoved(int /*index*/, VisuListItemData* data) {
    VisuVTKListItemData* cell = CellRenderers(data);
    if (cell == nullptr)
        return;
    for (vtkRenderer* renderer : cell->renderers)
        if (renderer != nullptr)
            m_VtkState->window->RemoveRenderer(renderer);
}

void VisuVTKListView::OnLayoutDone() {
    m_VtkState->window->Render();
}

void VisuVTKListView::GetCameraBounds(int /*index*/, VisuListItemData* /*data*/, vtkRenderer* renderer,
                                      double bounds[6]) {
    std::fill(bounds, bounds + 6, 0.0);
    if (renderer != nullptr)
        renderer->ComputeVisiblePropBounds(bounds);
}

void VisuVTKListView::PlaceCamera(int index, VisuListItemData* data, vtkRenderer* renderer) {
    if (renderer == nullptr)
        return;
    double b[6];
    GetCameraBounds(index, data, renderer, b);
    const double cellW = std::max(1, GetCellWidth()), cellH = std::max(1, GetCellHeight());
    // Adding 1 counts an image with bounds 0 to 99 as 100 wide and gives flat bounds a size.
    const double width = b[1] - b[0] + 1.0, height = b[3] - b[2] + 1.0, depth = b[5] - b[4] + 1.0;
    const State& st = *m_VtkState;
    // Fits the tighter side at zoom 1. A 512 x 256 image in a 200 x 200 cell is limited by its
    // width and gets 256; zoom 2 halves that to 128.
    double scale = (height * cellW >= width * cellH ? height * 0.5 : cellH * width * 0.5 / cellW) / st.zoom;
    // A renderer without visible props yields inverted bounds of 1 to -1, hence a negative scale,
    // which becomes 1 here.
    if (scale < 0.0001)
        scale = 1.0;
    const double a = st.rotation * Pi / 180.0, c = std::cos(a), s = std::sin(a);
    // The visible width is 2 * scale * cellW / cellH, so without rotation a panX of 0.5 moves the
    // focal point by half of it.
    const double focalX =
        (b[0] + b[1]) / 2.0 + (st.panX * c - st.panY * s) * 2.0 * scale * cellW / cellH * (st.mirror ? -1.0 : 1.0);
    const double focalY = (b[2] + b[3]) / 2.0 - scale * 2.0 * (st.panX * s + st.panY * c);
    const double focalZ = (b[4] + b[5]) / 2.0;
    vtkCamera* camera = renderer->GetActiveCamera();
    camera->ParallelProjectionOn();
    camera->SetParallelScale(scale);
    camera->SetFocalPoint(focalX, focalY, focalZ);
    // Bounds flat at z 0 put the camera at -0.15, or at 0.15 when mirrored, to see the image from
    // the other side. Both lie beyond the near distance of 0.1.
    camera->SetPosition(focalX, focalY, st.mirror ? b[4] + 0.15 : b[5] - 0.15);
    camera->SetViewUp(0.0, 1.0, 0.0);
    camera->SetRoll(st.rotation);
    camera->SetClippingRange(0.1, depth + 0.2);
}

vtkRenderWindow* VisuVTKListView::GetRenderWindow() const {
    return m_VtkState->window;
}

vtkRenderer* VisuVTKListView::GetRenderer() const {
    return m_VtkState->renderer;
}

bool VisuVTKListView::SetZoom(double zoom) {
    // Zoom divides the scale in PlaceCamera, so zero and negative values are raised to 0.0001.
    zoom = std::max(zoom, 0.0001);
    if (std::abs(zoom - m_VtkState->zoom) < 0.00001)
        return false;
    m_VtkState->zoom = zoom;
    InvalidateCells();
    return true;
}

bool VisuVTKListView::ZoomAt(double zoom, double u, double v) {
    zoom = std::max(zoom, 0.0001);
    State& st = *m_VtkState;
    if (std::abs(zoom - st.zoom) < 0.00001)
        return false;
    const double l = u - 0.5 + st.panX;
    st.panX = st.panX + l * (zoom / st.zoom) - l;
    const double m = v - 0.5 + st.panY;
    st.panY = st.panY + m * (zoom / st.zoom) - m;
    // Stored last, since both pan steps above divide by the old zoom.
    st.zoom = zoom;
    InvalidateCells();
    return true;
}

double VisuVTKListView::GetZoom() const {
    return m_VtkState->zoom;
}

bool VisuVTKListView::SetPan(double x, double y) {
    if (x == m_VtkState->panX && y == m_VtkState->panY)
        return false;
    m_VtkState->panX = x;
    m_VtkState->panY = y;
    InvalidateCells();
    return true;
}

bool VisuVTKListView::SetPanX(double x) {
    if (std::abs(x - m_VtkState->panX) < 0.00001)
        return false;
    m_VtkState->panX = x;
    InvalidateCells();
    return true;
}

bool VisuVTKListView::SetPanY(double y) {
    if (std::abs(y - m_VtkState->panY) < 0.00001)
        return false;
    m_VtkState->panY = y;
    InvalidateCells();
    return true;
}

double VisuVTKListView::GetPanX() const {
    return m_VtkState->panX;
}

double VisuVTKListView::GetPanY() const {
    return m_VtkState->panY;
}

bool VisuVTKListView::SetMirror(bool mirror) {
    if (mirror == m_VtkState->mirror)
        return false;
    m_VtkState->mirror = mirror;
    InvalidateCells();
    return true;
}

bool VisuVTKListView::IsMirrored() const {
    return m_VtkState->mirror;
}

bool VisuVTKListView::SetRotation(double degrees) {
    if (std::abs(degrees - m_VtkState->rotation) < 0.00001)
        return false;
    m_VtkState->rotation = degrees;
    InvalidateCells();
    return true;
}

double VisuVTKListView::GetRotation() const {
    return m_VtkState->rotation;
}
