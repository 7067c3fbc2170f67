/*
 * Shows three flat cut planes as rectangles in the 3D view and works out the lines where they
 * meet. Initialize colours the rectangles, connects to the planes' colour changes and makes the
 * line actors. Update then copies the geometry of the manager's planes into the pieces, slices the
 * volume where asked and computes the lines from the rectangles just placed. SetRenderer and
 * RemoveFromRenderer keep the actors in step with m_Renderer, the state they share. The orthogonal
 * and oriented kinds differ only in their manager, their pipeline types and when they slice.
 */
#include "Visualization/Rendering/CPlanesRepresentation3DThreePlanes.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Geometry/CollisionDetectionFilter.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/Volume/CVisuVolume.h"

#include <vtkActor.h>
#include <vtkPlaneSource.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkTriangleFilter.h>

namespace {

// Null while no visualisation manager exists; ShowPlane takes null as nothing to slice.
vtkImageData* VolumeImage() {
    return CVisuManager::Exists() ? CVisuManager::Instance()->GetVolume().GetImageData() : nullptr;
}

// The plane source gives one quad at its 1 by 1 resolution, which the filter splits into two
// triangles. The smart pointer takes its reference before the local filter is destroyed, so the
// result outlives it.
vtkSmartPointer<vtkPolyData> Triangulated(Visualization::Core::ImagePlaneRepresentation& plane) {
    auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
    triangles->SetInputConnection(plane.GetPlaneSource()->GetOutputPort());
    triangles->Update();
    vtkSmartPointer<vtkPolyData> result = triangles->GetOutput();
    return result;
}

} // namespace

CPlanesRepresentation3DFlatPlanes::CPlanesRepresentation3DFlatPlanes(int kind, const std::array<int, 3>& pipelineTypes,
                                                                     const std::array<int, 3>& colorRows,
                                                                     const std::array<int, 3>& pickIds)
    : CPlanesRepresentation3D(kind) {
    // Entry i of each array belongs to piece i. The slicer made here is used again by each
    // ShowPlane of that piece.
    for (std::size_t i = 0; i < m_Pieces.size(); ++i) {
        m_Pieces[i].slicer = std::make_unique<CutPlaneSlicer>();
        m_Pieces[i].pipelineType = pipelineTypes[i];
        m_Pieces[i].colorRow = colorRows[i];
        m_Pieces[i].pickId = pickIds[i];
        // The representation starts solid, as its mode says.
        m_Pieces[i].plane.SetDisplayMode(0);
    }
}

// Takes the actors out of the renderer before the pieces go. In a destructor the call can't reach
// an override in a derived class, whose part is already destroyed.
CPlanesRepresentation3DFlatPlanes::~CPlanesRepresentation3DFlatPlanes() {
    RemoveFromRenderer();
}

// The index must be 0 to 2; it is not wrapped as in GetPipelineType.
Visualization::Core::ImagePlaneRepresentation& CPlanesRepresentation3DFlatPlanes::GetPlaneRepresentation(int index) {
    return m_Pieces[static_cast<std::size_t>(index)].plane;
}

bool CPlanesRepresentation3DFlatPlanes::SetDisplayMode(int mode) {
    m_DisplayMode = mode;
    if (m_Renderer == nullptr || mode < 0 || mode > 2)
        return false;
    for (Piece& piece : m_Pieces)
        piece.plane.SetDisplayMode(mode);
    RemoveLineActors(m_Renderer);
    AddLineActors(m_Renderer);
    return true;
}

void CPlanesRepresentation3DFlatPlanes::SetVisibility(bool visible) {
    m_Visible = visible;
    for (Piece& piece : m_Pieces)
        piece.plane.SetVisible(visible);
    SetLinesVisible(visible);
}

// Keyed by the plane actors, so that a picked prop leads back to its piece. The outline actors are
// not pickable and need no entry.
void CPlanesRepresentation3DFlatPlanes::RegisterPickIds(std::map<vtkProp*, int>& ids) {
    for (Piece& piece : m_Pieces)
        ids[piece.plane.GetPlaneActor()] = piece.pickId;
}

int CPlanesRepresentation3DFlatPlanes::GetPipelineType(int index) const {
    // Wraps any index into 0 to 2, negative ones too: 4 gives 1, and -1 gives (-1 + 3) % 3 = 2.
    return m_Pieces[static_cast<std::size_t>(((index % 3) + 3) % 3)].pipelineType;
}

void CPlanesRepresentation3DFlatPlanes::SetRenderer(vtkRenderer* renderer) {
    if (renderer == m_Renderer)
        return;
    // Must come before the assignment: it needs the old renderer to detach from, and it leaves
    // m_Renderer null.
    RemoveFromRenderer();
    m_Renderer = renderer;
    if (renderer == nullptr)
        return;
    for (Piece& piece : m_Pieces)
        piece.plane.AddToRenderer(renderer);
    AddLineActors(renderer);
}

void CPlanesRepresentation3DFlatPlanes::RemoveFromRenderer() {
    if (m_Renderer != nullptr) {
        for (Piece& piece : m_Pieces)
            piece.plane.RemoveFromRenderer(m_Renderer);
        RemoveLineActors(m_Renderer);
    }
    m_Renderer = nullptr;
}

bool CPlanesRepresentation3DFlatPlanes::SetLookupTable(const Visualization::Core::LUTLevelWidth* table) {
    for (Piece& piece : m_Pieces) {
        // The flag goes first because the piece reads it while taking the table: with it set, the
        // table keeps its own range and is not fitted to the slice. Null leaves the present table
        // in place and only clears the flag.
        piece.plane.SetKeepTableRange(table != nullptr);
        if (table != nullptr)
            piece.plane.SetLookupTable(table->GetLookupTable());
    }
    return true;
}

void CPlanesRepresentation3DFlatPlanes::ShowPlane(int index, Visualization::Core::CutPlane& plane, bool slice) {
    Piece& piece = m_Pieces[static_cast<std::size_t>(index)];
    piece.plane.SetColor(plane.GetColor());
    piece.plane.SetPlane(plane.GetOrigin(), plane.GetAxis1(), plane.GetAxis2(), plane.GetWidth(), plane.GetHeight());
    // Colour and geometry are up to date from here on. Without a slice or a volume image the piece
    // keeps the image it had.
    if (!slice)
        return;
    vtkImageData* image = VolumeImage();
    if (image == nullptr)
        return;
    piece.slicer->SetInput(image);
    piece.slicer->SetPlane(&plane);
    piece.slicer->Update();
    piece.plane.SetImage(piece.slicer->GetOutput());
}

// Works on the rectangles as they stand in the pieces, so these must be placed first. The filter
// is new for each call and carries nothing over from another pair.
void CPlanesRepresentation3DFlatPlanes::ComputeLine(int line, int a, int b) {
    PlaneIntersection holder;
    holder.filter = vtkSmartPointer<Visualization::Core::CollisionDetectionFilter>::New();
    holder.filter->SetInput(0, Triangulated(m_Pieces[static_cast<std::size_t>(a)].plane));
    holder.filter->SetInput(1, Triangulated(m_Pieces[static_cast<std::size_t>(b)].plane));
    BuildPlaneIntersectionOutline(holder, GetLine(line));
}

void CPlanesRepresentation3DFlatPlanes::ComputeLines() {
    ComputeLine(0, 0, 1);
    ComputeLine(1, 1, 2);
    ComputeLine(2, 2, 0);
}

void CPlanesRepresentation3DFlatPlanes::ApplyPieceColors() {
    for (Piece& piece : m_Pieces)
        piece.plane.SetColor(Visualization::GetPipelineColor(piece.colorRow));
}

// The pipeline types serve as colour rows too, and the pick ids equal the piece indices.
CPlanesRepresentation3DThreePlanes::CPlanesRepresentation3DThreePlanes(int kind,
                                                                       const std::array<int, 3>& pipelineTypes,
                                                                       bool sliceInEveryMode)
    : CPlanesRepresentation3DFlatPlanes(kind, pipelineTypes, pipelineTypes, {0, 1, 2}),
      m_SliceInEveryMode(sliceInEveryMode) {}

void CPlanesRepresentation3DThreePlanes::UpdateColors() {
    ApplyPieceColors();
    // Emitted after the pieces have their colours, so that a listener finds the new ones.
    ColorsChanged.Emit(this);
}

bool CPlanesRepresentation3DThreePlanes::Initialize() {
    UpdateColors();
    CutPlanesManagerBase& manager = Manager();
    for (int i = 0; i < 3; ++i) {
        Visualization::Core::CutPlane* plane = manager.GetPlane(i);
        // A plane the manager doesn't have is skipped, and its piece keeps its former rectangle.
        if (plane == nullptr)
            continue;
        // A colour change of one plane recolours all three pieces and emits ColorsChanged once
        // more.
        plane->ColorChanged.Connect(this, &CPlanesRepresentation3DThreePlanes::UpdateColors);
        m_Pieces[static_cast<std::size_t>(i)].plane.SetPlane(plane->GetOrigin(), plane->GetAxis1(), plane->GetAxis2(),
                                                             plane->GetWidth(), plane->GetHeight());
    }
    MakeLineActors();
    return true;
}

bool CPlanesRepresentation3DThreePlanes::Update() {
    CutPlanesManagerBase& manager = Manager();
    for (int i = 0; i < 3; ++i) {
        Visualization::Core::CutPlane* plane = manager.GetPlane(i);
        if (plane == nullptr)
            continue;
        // SetDisplayMode does not slice, so for the orthogonal kind an Update after the switch to
        // mode 2 is what brings the image up to date.
        const bool textured = m_Pieces[static_cast<std::size_t>(i)].plane.GetDisplayMode() == 2;
        ShowPlane(i, *plane, m_SliceInEveryMode || textured);
    }
    // Only after the loop, since each line depends on two rectangles.
    ComputeLines();
    return true;
}

CPlanesRepresentation3DOrtho::CPlanesRepresentation3DOrtho()
    : CPlanesRepresentation3DThreePlanes(1, {PipelineType::PL_X, PipelineType::PL_Y, PipelineType::PL_Z}, false) {}

CutPlanesManagerBase& CPlanesRepresentation3DOrtho::Manager() const {
    return CutPlanes::Instance().GetOrthoManager();
}

CPlanesRepresentation3DOriented::CPlanesRepresentation3DOriented()
    : CPlanesRepresentation3DThreePlanes(3, {PipelineType::PL_O1, PipelineType::PL_O2, PipelineType::PL_O3}, true) {}

CutPlanesManagerBase& CPlanesRepresentation3DOriented::Manager() const {
    return CutPlanes::Instance().GetOrientedManager();
}
