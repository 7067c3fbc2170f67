/*
 * Collects clicked world points in a line and draws them as two 2D overlays, the fixed segments
 * and a rubber band to the pointer. The input handlers change the line or the pointer and mark the
 * object modified; the update then refills both overlays from that state. A line begins with the
 * first left click and ends by a double click, Escape or Clear, after which the next click starts
 * another.
 */
#include "Visualization/Layouts/ManipulatorPolyline.h"

#include "Visualization/Context/CVisuManager.h"

#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkCoordinate.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty2D.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>

namespace {

// Clicks closer than this to the last point are dropped.
constexpr double MinimumSpacing = 1.0;
// Closing snaps a last point within this many pixels of the first onto it.
constexpr double ClosingPixels = 10.0;
constexpr signed char EscapeKey = 27;

struct Overlay {
    vtkSmartPointer<vtkPolyData> data = vtkSmartPointer<vtkPolyData>::New();
    vtkSmartPointer<vtkPolyDataMapper2D> mapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    vtkSmartPointer<vtkActor2D> actor = vtkSmartPointer<vtkActor2D>::New();

    Overlay(vtkCoordinate* world, const Visualization::Entities::Color& color) {
        mapper->SetInputData(data);
        // A 2D mapper would take the points for viewport pixels; with this coordinate it projects
        // world points at each render, so the overlay follows the camera.
        mapper->SetTransformCoordinate(world);
        actor->SetMapper(mapper);
        SetColor(color);
    }

    void SetColor(const Visualization::Entities::Color& color) {
        actor->GetProperty()->SetColor(color.GetRed(), color.GetGreen(), color.GetBlue());
    }
};

// Display depth 0 is the near plane. The result is homogeneous and has to be divided by its fourth
// component; when that is 0, the origin is returned.
Vector3d DisplayToWorld(vtkRenderer* renderer, int x, int y) {
    renderer->SetDisplayPoint(x, y, 0.0);
    renderer->DisplayToView();
    renderer->ViewToWorld();
    double world[4];
    renderer->GetWorldPoint(world);
    if (world[3] == 0.0)
        return Vector3d(0.0, 0.0, 0.0);
    return Vector3d(world[0] / world[3], world[1] / world[3], world[2] / world[3]);
}

// The depth is dropped, since the result serves to measure distances in pixels.
Vector3d WorldToDisplay(vtkRenderer* renderer, const Vector3d& point) {
    renderer->SetWorldPoint(point.x, point.y, point.z, 1.0);
    renderer->WorldToDisplay();
    const double* display = renderer->GetDisplayPoint();
    return Vector3d(display[0], display[1], 0.0);
}

void Fill(vtkPolyData* data, const std::vector<Vector3d>& points) {
    auto coordinates = vtkSmartPointer<vtkPoints>::New();
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    for (const Vector3d& p : points)
        coordinates->InsertNextPoint(p.x, p.y, p.z);
    // Joins neighbours by two-point cells: four points give three segments, while one point or
    // none gives no segment.
    for (vtkIdType i = 0; i + 1 < static_cast<vtkIdType>(points.size()); ++i) {
        const vtkIdType cell[2] = {i, i + 1};
        lines->InsertNextCell(2, cell);
    }
    data->SetPoints(coordinates);
    data->SetLines(lines);
}

} // namespace

struct ManipulatorPolyline::Pimpl {
    Visualization::Entities::Line line;
    bool closed = true;
    Vector3d pointer{0.0, 0.0, 0.0};
    // Must stay declared before both overlays, whose initialisers pass it to their mappers.
    vtkSmartPointer<vtkCoordinate> world = vtkSmartPointer<vtkCoordinate>::New();
    Overlay polyline{world, Visualization::Entities::Color(0.2, 0.8, 0.2)};
    vtkSmartPointer<vtkRenderer> renderer;
    Overlay rubberBand{world, Visualization::GetDefaultColor()};

    Pimpl() { world->SetCoordinateSystemToWorld(); }
};

ManipulatorPolyline::ManipulatorPolyline() : m_Pimpl(std::make_unique<Pimpl>()) {}

ManipulatorPolyline::~ManipulatorPolyline() {
    SetRenderer(nullptr);
}

void ManipulatorPolyline::SetRenderer(vtkRenderer* renderer) {
    if (renderer == m_Pimpl->renderer)
        return;
    if (m_Pimpl->renderer != nullptr) {
        m_Pimpl->renderer->RemoveActor2D(m_Pimpl->polyline.actor);
        m_Pimpl->renderer->RemoveActor2D(m_Pimpl->rubberBand.actor);
    }
    if (renderer != nullptr) {
        renderer->AddActor2D(m_Pimpl->polyline.actor);
        renderer->AddActor2D(m_Pimpl->rubberBand.actor);
    }
    m_Pimpl->renderer = renderer;
    RenderModified();
}

void ManipulatorPolyline::SetColor(const Visualization::Entities::Color& color) {
    m_Pimpl->polyline.SetColor(color);
    RenderModified();
}

void ManipulatorPolyline::SetClosed(bool closed) {
    // Takes effect when a double click finishes the line, so nothing needs redrawing here.
    m_Pimpl->closed = closed;
}

bool ManipulatorPolyline::IsClosed() const {
    return m_Pimpl->closed;
}

// Unlike Escape, this drops the points without emitting PolylineCancelled.
void ManipulatorPolyline::Clear() {
    m_Pimpl->line.Clear();
    Modified();
}

const Visualization::Entities::Line& ManipulatorPolyline::GetLine() const {
    return m_Pimpl->line;
}

bool ManipulatorPolyline::OnPointerMove(int x, int y) {
    if (m_Pimpl->renderer == nullptr)
        return false;
    // Recorded even before the first click, so that the rubber band has its free end as soon as a
    // point exists.
    m_Pimpl->pointer = DisplayToWorld(m_Pimpl->renderer, x, y);
    if (m_Pimpl->line.IsEmpty())
        return false;
    Modified();
    return true;
}

bool ManipulatorPolyline::OnButtonUp(int button, int x, int y) {
    if (button != 1 || m_Pimpl->renderer == nullptr)
        return false;
    const Vector3d point = DisplayToWorld(m_Pimpl->renderer, x, y);
    Visualization::Entities::Line& line = m_Pimpl->line;
    if (line.IsEmpty()) {
        // Emitted before the point is added: receivers still find an empty line.
        PolylineStarted.Emit(this);
    } else {
        const Vector3d last = line.GetPoint(line.GetNumberOfPoints() - 1);
        const double dx = point.x - last.x, dy = point.y - last.y, dz = point.z - last.z;
        // The distance is measured in world units, not pixels, so how far apart two clicks must be
        // on screen depends on the zoom.
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < MinimumSpacing)
            return false;
    }
    line.AddPoint(point);
    Modified();
    return true;
}

bool ManipulatorPolyline::OnDoubleClick(int button, int /*x*/, int /*y*/) {
    Visualization::Entities::Line& line = m_Pimpl->line;
    // Below these counts the double click is refused and the line stays open for more points.
    const int needed = m_Pimpl->closed ? 3 : 2;
    if (button != 1 || line.GetNumberOfPoints() < needed)
        return false;
    if (m_Pimpl->closed) {
        if (m_Pimpl->renderer != nullptr) {
            const Vector3d first = WorldToDisplay(m_Pimpl->renderer, line.GetPoint(0));
            const Vector3d last = WorldToDisplay(m_Pimpl->renderer, line.GetPoint(line.GetNumberOfPoints() - 1));
            // A last point meant to hit the first is replaced by it. With D 6 pixels from A, the
            // points A B C D become A B C A; with D 40 pixels away they become A B C D A. Without
            // a renderer there is no pixel distance, and the first point is simply appended.
            if (std::hypot(first.x - last.x, first.y - last.y) < ClosingPixels)
                line.RemovePoint(line.GetNumberOfPoints() - 1);
        }
        line.AddPoint(line.GetPoint(0));
    }
    // Receivers get a clone because the line is emptied right after. During the signal GetLine
    // still returns the finished points, whereas on Escape the line is already empty when the
    // signal goes out.
    PolylineFinished.Emit(this, line.Clone());
    m_Pimpl->line.Clear();
    Modified();
    return true;
}

bool ManipulatorPolyline::OnKeyDown(signed char key) {
    if (key != EscapeKey || m_Pimpl->line.IsEmpty())
        return false;
    m_Pimpl->line.Clear();
    PolylineCancelled.Emit(this);
    Modified();
    return true;
}

void ManipulatorPolyline::DoUpdate() {
    if (m_Pimpl->renderer == nullptr)
        return;
    // Both overlays are emptied first, so that a finished or cancelled line vanishes from the
    // screen.
    m_Pimpl->polyline.data->Initialize();
    m_Pimpl->rubberBand.data->Initialize();
    const Visualization::Entities::Line& line = m_Pimpl->line;
    if (line.IsEmpty())
        return;
    Fill(m_Pimpl->polyline.data, line.GetPoints());
    Fill(m_Pimpl->rubberBand.data, {line.GetPoint(line.GetNumberOfPoints() - 1), m_Pimpl->pointer});
}
