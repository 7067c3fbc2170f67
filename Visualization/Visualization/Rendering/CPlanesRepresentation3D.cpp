/*
 * Keeps what the kinds of cut-plane representation share: the display mode, the renderer and three
 * lines for where planes meet. The lines are built on demand, and the kinds fill, show and clear
 * them. The factory at the end picks a kind and hands it out only once it has initialised, and a
 * separate function turns the contact points of two surfaces into an outline. The renderer is a
 * plain pointer that is not owned, so it must be taken back before the renderer goes away.
 */
#include "Visualization/Rendering/CPlanesRepresentation3D.h"

#include "VisuCore/Geometry/CollisionDetectionFilter.h"
#include "Visualization/Rendering/CPlanesRepresentation3DCurved.h"
#include "Visualization/Rendering/CPlanesRepresentation3DSegment.h"
#include "Visualization/Rendering/CPlanesRepresentation3DThreePlanes.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkMapper.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <new>

CPlanesRepresentation3D::CPlanesRepresentation3D(int kind) : m_Kind(kind) {}

CPlanesRepresentation3D::~CPlanesRepresentation3D() = default;

int CPlanesRepresentation3D::GetDisplayMode() const {
    return m_DisplayMode;
}

int CPlanesRepresentation3D::GetPipelineType(int /*index*/) const {
    return 0;
}

void CPlanesRepresentation3D::SetRenderer(vtkRenderer* renderer) {
    m_Renderer = renderer;
}

void CPlanesRepresentation3D::RemoveFromRenderer() {
    // Only forgets the pointer. A kind that has put props into the renderer must take them out
    // before this runs, while the pointer is still set.
    m_Renderer = nullptr;
}

bool CPlanesRepresentation3D::SetLookupTable(const Visualization::Core::LUTLevelWidth* /*table*/) {
    return false;
}

bool CPlanesRepresentation3D::Initialize() {
    return true;
}

int CPlanesRepresentation3D::GetKind() const {
    return m_Kind;
}

vtkRenderer* CPlanesRepresentation3D::GetRenderer() const {
    return m_Renderer;
}

void CPlanesRepresentation3D::MakeLineActors() {
    for (Line& line : m_Lines) {
        // A line that exists is kept, so this can be called before each use, and pointers handed
        // out earlier stay valid.
        if (line.actor)
            continue;
        line.data = vtkSmartPointer<vtkPolyData>::New();
        auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
        mapper->SetInputData(line.data);
        vtkMapper::SetResolveCoincidentTopologyToPolygonOffset();
        line.actor = vtkSmartPointer<vtkActor>::New();
        line.actor->SetMapper(mapper);
        // Picks must reach the planes behind the lines, not the lines.
        line.actor->PickableOff();
        // Full ambient without diffuse or specular shows a line in its plain colour, whatever the
        // lights and the view angle.
        line.actor->GetProperty()->SetAmbient(1.0);
        line.actor->GetProperty()->SetDiffuse(0.0);
        line.actor->GetProperty()->SetSpecular(0.0);
    }
}

vtkPolyData* CPlanesRepresentation3D::GetLine(int index) {
    MakeLineActors();
    // The index must be 0, 1 or 2; it is not checked.
    return m_Lines[index].data;
}

vtkActor* CPlanesRepresentation3D::GetLineActor(int index) {
    MakeLineActors();
    return m_Lines[index].actor;
}

void CPlanesRepresentation3D::AddLineActors(vtkRenderer* renderer) {
    MakeLineActors();
    for (Line& line : m_Lines)
        if (renderer != nullptr && !renderer->HasViewProp(line.actor))
            renderer->AddActor(line.actor);
}

void CPlanesRepresentation3D::RemoveLineActors(vtkRenderer* renderer) {
    if (renderer == nullptr)
        return;
    // Lines not made yet are skipped and not created, since they cannot be in the renderer.
    for (Line& line : m_Lines)
        if (line.actor)
            renderer->RemoveActor(line.actor);
}

void CPlanesRepresentation3D::SetLinesVisible(bool visible) {
    MakeLineActors();
    for (Line& line : m_Lines)
        line.actor->SetVisibility(visible ? 1 : 0);
}

void CPlanesRepresentation3D::ClearLines() {
    MakeLineActors();
    for (Line& line : m_Lines) {
        // Emptied in place, because the mappers hold these same objects; a new poly data would not
        // be drawn.
        line.data->Initialize();
        line.data->Modified();
    }
}

std::shared_ptr<CPlanesRepresentation3D> CreatePlanesRepresentation3D(unsigned kind, int subKind) {
    std::shared_ptr<CPlanesRepresentation3D> representation;
    switch (kind) {
    case 1:
        representation = std::make_shared<CPlanesRepresentation3DOrtho>();
        break;
    case 2:
        representation = std::make_shared<CPlanesRepresentation3DCurved>();
        break;
    case 3:
        representation = std::make_shared<CPlanesRepresentation3DOriented>();
        break;
    case 4:
        // The sub kind matters for this kind alone.
        representation = std::make_shared<CPlanesRepresentation3DSegment>(subKind == 3);
        break;
    default:
        break;
    }
    // Initialize is separate from the constructor so that a failure can be answered with an empty
    // pointer. An unknown kind is already empty and skips the call.
    if (representation && !representation->Initialize())
        representation.reset();
    return representation;
}

int BuildPlaneIntersectionOutline(PlaneIntersection& holder, vtkPolyData* outline) {
    if (!holder.filter)
        holder.filter = vtkSmartPointer<Visualization::Core::CollisionDetectionFilter>::New();
    // Emptied first, so that each path that finds or allocates nothing leaves an empty outline and
    // answers 0.
    outline->Initialize();
    holder.filter->Update();
    vtkPolyData* contact = vtkPolyData::SafeDownCast(holder.filter->GetOutputDataObject(2));
    vtkPoints* found = contact != nullptr ? contact->GetPoints() : nullptr;
    const vtkIdType n = found != nullptr ? found->GetNumberOfPoints() : 0;
    if (n >= 2) {
        auto lines = vtkSmartPointer<vtkCellArray>::New();
        bool allocated = false;
        try {
            // n points make n - 1 segments of two ids each: 5 points need 4 cells and 8 ids. A
            // failed allocation, by answer or by exception, ends in an empty outline.
            allocated = lines->AllocateExact(n - 1, 2 * (n - 1)) != 0;
        } catch (const std::bad_alloc&) {
            allocated = false;
        }
        if (allocated) {
            for (vtkIdType i = 0; i + 1 < n; ++i) {
                const vtkIdType cell[2] = {i, i + 1};
                lines->InsertNextCell(2, cell);
            }
            auto points = vtkSmartPointer<vtkPoints>::New();
            // Copied because the filter reuses its output: the next Update would otherwise change
            // an outline already handed out.
            points->DeepCopy(found);
            outline->SetPoints(points);
            outline->SetLines(lines);
        }
    }
    outline->Modified();
    return static_cast<int>(outline->GetNumberOfPoints());
}
