/*
 * Holds the outlines of a clip surface, which are contours drawn on the 2D slices or a sequence of
 * 3D cuts, in one map. For the 2D kind the map's key is a pipeline type and currentContour names
 * the contour still being drawn, or is 0. For the 3D kind the key is the position of the cut and
 * undoneCuts lists the positions taken back. A contour grows through AddContourPoint and ends with
 * CloseContour; ConvertTo3D then turns contours into cuts, after which the methods that require
 * the 2D kind throw. Contours keep a line in plane coordinates for editing beside the line in
 * world coordinates.
 */
#include "Visualization/GraphicObjects/ClipSurface.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Entities/Primitives.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"
#include "Visualization/GraphicObjects/ClipSurfacePimpl.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/TypeState.h"

#include <vtkMatrix4x4.h>
#include <vtkPolyData.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

namespace Visualization::GraphicObjects {

namespace {

using Visualization::Entities::Line;

constexpr int Kind2D = 0;
constexpr int Kind3D = 1;
// Closer points than this (plane units) are not added to a contour.
constexpr double PointSpacing = 0.5;

// The first three components of the matrix times (x, y, z, 1).
Vector3d Transformed(const ClipSurface::Matrix& m, const Vector3d& p) {
    // The matrix is stored row by row, with the translation at indices 3, 7 and 11. The last row
    // is not used, so only affine matrices are handled.
    return Vector3d(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
                    m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]);
}

// The borders count as inside: x equal to width passes. The exact test of z fits contour points,
// which are stored with z set to 0.
bool InImage(const Vector3d& p, int width, int height) {
    return p.x >= 0.0 && p.x <= width && p.y >= 0.0 && p.y <= height && p.z == 0.0;
}

// Gives the place of a pipeline's matrix in the planes block. Any other pipeline type throws, so
// no offset outside the three matrices is ever formed.
int PlaneIndexOf(int pipelineType) {
    switch (pipelineType) {
    case PipelineType::PL_O1:
        return 0;
    case PipelineType::PL_O2:
        return 1;
    case PipelineType::PL_O3:
        return 2;
    default:
        throw Visualization::VisuException();
    }
}

} // namespace

// ---- implementation ----------------------------------------------------------------------------------

ClipSurface::Pimpl::Pimpl()
    : GraphicObjectPimpl("ClipSurface"), handleGlyph(vtkSmartPointer<vtkPolyData>::New()) {
    Visualization::Entities::CreatePrimitive(handleGlyph, 1, 7.0);
}

ClipSurface::Pimpl::~Pimpl() = default;

TypeState& ClipSurface::Pimpl::GetTypeState() const {
    return KindTypeState(GraphicObjectKind::ClipSurface);
}

const ClipOutline* ClipSurface::Pimpl::OutlineAt(unsigned index) const {
    // The index counts outlines in key order and is not a pipeline type. The pointer leads into
    // the map and is valid until that outline is erased.
    if (index >= outlines.size())
        return nullptr;
    return &std::next(outlines.begin(), static_cast<std::ptrdiff_t>(index))->second;
}

ClipOutline* ClipSurface::Pimpl::ContourOf(int pipelineType) {
    const auto found = outlines.find(pipelineType);
    return found != outlines.end() ? &found->second : nullptr;
}

const ClipOutline* ClipSurface::Pimpl::ContourOf(int pipelineType) const {
    const auto found = outlines.find(pipelineType);
    return found != outlines.end() ? &found->second : nullptr;
}

// Guards the methods that make sense for one kind only, since the same map key means a pipeline in
// one kind and a position in the other.
void ClipSurface::Pimpl::Require(int wanted) const {
    if (kind != wanted)
        throw Visualization::VisuException();
}

// Skips the centre and the matrices before the wanted one: with 8-byte doubles, PL_O2 starts at 24
// + 128 = 152. The bytes are copied because the block is raw storage and not an array of doubles.
ClipSurface::Matrix ClipSurface::Pimpl::StoredMatrixOf(int pipelineType) const {
    Matrix matrix{};
    std::memcpy(matrix.data(),
                planes.data() + 3 * sizeof(double) + PlaneIndexOf(pipelineType) * sizeof(Matrix),
                sizeof(Matrix));
    return matrix;
}

// Rebuilds the plane lines from the world lines with the inverse of the stored matrices, the
// opposite direction of UpdateContourFromPlane. It fits the 2D kind only, because StoredMatrixOf
// throws for a key that is not one of the three slice pipelines.
void ClipSurface::Pimpl::RecomputePlaneLines() {
    for (auto& entry : outlines) {
        const Matrix planeToWorld = StoredMatrixOf(entry.first);
        ClipOutline& outline = entry.second;
        // The line is emptied before the matrix is examined, so an outline without a usable matrix
        // ends with no plane line instead of an outdated one.
        outline.planeLine = Line();
        // A block never written (a document without planes) holds no matrix to go back through.
        const double determinant = vtkMatrix4x4::Determinant(planeToWorld.data());
        if (!std::isfinite(determinant) || determinant == 0.0)
            continue;
        Matrix worldToPlane{};
        vtkMatrix4x4::Invert(planeToWorld.data(), worldToPlane.data());
        for (const Vector3d& point : outline.worldLine.GetPoints()) {
            Vector3d inPlane = Transformed(worldToPlane, point);
            // Rounding in the inverse can leave a tiny z, which the exact comparison in InImage
            // would reject.
            inPlane.z = 0.0;
            outline.planeLine.AddPoint(inPlane);
        }
    }
}

// ---- handle ------------------------------------------------------------------------------------------

ClipSurface::ClipSurface() : m_Pimpl(new Pimpl) {}

// The kind is stored unchecked; a value other than the two known ones shows up later, when
// GetObjectInfo throws.
ClipSurface::ClipSurface(int kind) : m_Pimpl(new Pimpl) {
    m_Pimpl->kind = kind;
    m_Pimpl->GetState().SetVisible(true);
    m_Pimpl->GetState().SetSelected(true);
}

ClipSurface::ClipSurface(const ClipSurface& other) = default;

ClipSurface& ClipSurface::operator=(const ClipSurface& other) = default;

ClipSurface::~ClipSurface() = default;

GraphicObjectPimpl& ClipSurface::GetPimpl() const {
    return *m_Pimpl;
}

ObjectInfo ClipSurface::GetObjectInfo() const {
    const Pimpl& pimpl = *m_Pimpl;
    // The kind is tested before the record is allocated, so throwing here leaves nothing to free.
    if (pimpl.kind != Kind2D && pimpl.kind != Kind3D)
        throw Visualization::VisuException();
    auto* record = new ClipSurfaceContainer;
    ObjectInfo info(record);
    record->id = GetId();
    record->objectType = pimpl.kind == Kind2D ? ObjectType::e_ClipSurface_2D : ObjectType::e_ClipSurface_3D;
    record->visible = pimpl.GetState().IsVisible();
    record->name = pimpl.name;
    record->valid = IsValid();
    record->volume = pimpl.volumeMeasure;
    return info;
}

// The colour is ignored, so the call has no effect on a clip surface.
void ClipSurface::SetColor(Visualization::Entities::Color) {}

bool ClipSurface::HasActorsIn(vtkRenderer* renderer) const {
    return m_Pimpl->HasActorsIn(renderer);
}

void ClipSurface::RemoveActor(vtkRenderer* renderer, vtkProp* prop) {
    // Only a prop that carries this object's id is removed; a prop of another object is left
    // alone.
    if (m_Pimpl->GetPropObjectId(prop) == GetId())
        m_Pimpl->RemovePropIfOwned(renderer, prop);
}

int ClipSurface::GetPropItemId(vtkProp* prop) const {
    return m_Pimpl->GetPropItemId(prop);
}

int ClipSurface::GetPropItemType(vtkProp* prop) const {
    return m_Pimpl->GetPropItemType(prop);
}

int ClipSurface::GetSurfaceKind() const {
    return m_Pimpl->kind;
}

void ClipSurface::SetName(const std::string& name) {
    m_Pimpl->name = name;
}

std::string ClipSurface::GetName() const {
    return m_Pimpl->name;
}

void ClipSurface::SetVolumeMeasure(double volume) {
    m_Pimpl->volumeMeasure = volume;
}

double ClipSurface::GetVolumeMeasure() const {
    return m_Pimpl->volumeMeasure;
}

unsigned ClipSurface::GetOutlineCount() const {
    return static_cast<unsigned>(m_Pimpl->outlines.size());
}

Line ClipSurface::GetOutline(unsigned index) const {
    const ClipOutline* outline = m_Pimpl->OutlineAt(index);
    // The caller gets a clone, so editing it does not change the stored outline. An index past the
    // end gives an empty line.
    return outline != nullptr ? outline->worldLine.Clone() : Line();
}

Vector3d ClipSurface::GetOutlineNormal(unsigned index) const {
    const ClipOutline* outline = m_Pimpl->OutlineAt(index);
    return outline != nullptr ? outline->normal : Vector3d();
}

bool ClipSurface::IsOutlineInside(unsigned index) const {
    const ClipOutline* outline = m_Pimpl->OutlineAt(index);
    // An outline that does not exist counts as inside.
    return outline == nullptr || outline->inside;
}

int ClipSurface::GetOutlinePipelineType(unsigned index) const {
    const Pimpl& pimpl = *m_Pimpl;
    // The 3D kind answers before the index is checked, as its keys are positions and say nothing
    // about a pipeline.
    if (pimpl.kind == Kind3D)
        return PipelineType::PL_3D;
    if (index >= pimpl.outlines.size())
        return PipelineType::PL_NONE;
    return std::next(pimpl.outlines.begin(), static_cast<std::ptrdiff_t>(index))->first;
}

// The 2D kind is valid once it has a contour and none is still being drawn. The 3D kind needs at
// least one cut that is not undone: with 3 cuts of which 3 are undone, 3 < 3 is false.
bool ClipSurface::IsValid() const {
    const Pimpl& pimpl = *m_Pimpl;
    if (pimpl.outlines.empty())
        return false;
    if (pimpl.kind == Kind2D)
        return pimpl.currentContour == 0;
    return pimpl.undoneCuts.size() < pimpl.outlines.size();
}

// Removes the outlines and the drawing state but keeps the kind, the name, the planes and the
// volume measure.
void ClipSurface::Clear() {
    Pimpl& pimpl = *m_Pimpl;
    pimpl.outlines.clear();
    pimpl.undoneCuts.clear();
    pimpl.currentContour = 0;
    pimpl.rubberBandVisible = false;
    pimpl.OnStateChanged();
}

void ClipSurface::Complete() {
    // A surface with an open contour, or with all its cuts undone, cannot be completed, and the
    // call then changes nothing and emits no signal.
    if (!IsValid())
        return;
    Pimpl& pimpl = *m_Pimpl;
    TypeState& kind = pimpl.GetTypeState();
    // This is the state of the object type and not of this one surface; its visibility is kept
    // while the other two flags are cleared.
    kind.SetState(kind.IsVisible(), false, false);
    pimpl.GetState().SetManipulated(false);
    pimpl.GetSignals().Completed.Emit(&pimpl, GetId());
    pimpl.OnStateChanged();
}

bool ClipSurface::ConvertTo3D(int kind) {
    Pimpl& pimpl = *m_Pimpl;
    // Only the step from 2D to 3D exists. Any other combination returns false and leaves the
    // surface untouched.
    if (pimpl.kind != Kind2D || kind != Kind3D)
        return false;
    std::map<std::int32_t, ClipOutline> steps;
    std::int32_t step = 0;
    // The pipeline keys are replaced by 0, 1, 2 in key order, because undo and redo treat a key as
    // a position. Contours on two pipelines become the cuts 0 and 1.
    for (const auto& entry : pimpl.outlines)
        steps.emplace(step++, entry.second);
    pimpl.kind = Kind3D;
    pimpl.outlines.swap(steps);
    pimpl.undoneCuts.clear();
    pimpl.rubberBandVisible = false;
    pimpl.currentContour = 0;
    pimpl.dragPipeline = 0;
    return true;
}

// ---- 3D cut steps ------------------------------------------------------------------------------------

void ClipSurface::AddCut(const Line& line, const Vector3d& normal, bool inside) {
    m_Pimpl->Require(Kind3D);
    // The undone cuts go first, so a new cut ends the chance to redo them. Purging also makes the
    // size the next free key: of the cuts 0, 1 and 2 with 2 undone, 0 and 1 remain and the new cut
    // becomes 2.
    PurgeUndoneCuts();
    Pimpl& pimpl = *m_Pimpl;
    ClipOutline step;
    // The clone keeps the step independent of later changes to the caller's line.
    step.worldLine = line.Clone();
    step.normal = normal;
    step.inside = inside;
    pimpl.outlines[static_cast<std::int32_t>(pimpl.outlines.size())] = step;
}

bool ClipSurface::IsCutUndone(unsigned position) const {
    const Pimpl& pimpl = *m_Pimpl;
    // For the 2D kind this answers false instead of throwing as the other cut methods do.
    return pimpl.kind == Kind3D && pimpl.undoneCuts.count(static_cast<std::int32_t>(position)) != 0;
}

bool ClipSurface::UndoCut() {
    Pimpl& pimpl = *m_Pimpl;
    pimpl.Require(Kind3D);
    // The size is made signed before 1 is subtracted, so a surface without cuts gives -1 and ends
    // below. The search then runs down from the last cut: of three cuts with 2 undone, it takes
    // back 1.
    auto position = static_cast<std::int32_t>(pimpl.outlines.size()) - 1;
    while (position >= 0 && pimpl.undoneCuts.count(position) != 0)
        --position;
    if (position < 0)
        return false;
    pimpl.undoneCuts.insert(position);
    return true;
}

bool ClipSurface::RedoCut() {
    Pimpl& pimpl = *m_Pimpl;
    pimpl.Require(Kind3D);
    const auto count = static_cast<std::int32_t>(pimpl.outlines.size());
    // Undoing works from the end and redoing from the lowest undone position, so the undone cuts
    // always form the tail. With 1 and 2 undone, the first redo restores 1, the cut taken back
    // last.
    for (std::int32_t position = 0; position < count; ++position) {
        if (pimpl.undoneCuts.erase(position) != 0)
            return true;
    }
    return false;
}

bool ClipSurface::CanUndoCut() const {
    m_Pimpl->Require(Kind3D);
    // The undone positions all belong to existing cuts, so equal sizes mean that nothing is left
    // to undo. Without cuts both sizes are 0 and the answer is false.
    return m_Pimpl->undoneCuts.size() != m_Pimpl->outlines.size();
}

bool ClipSurface::CanRedoCut() const {
    m_Pimpl->Require(Kind3D);
    return !m_Pimpl->undoneCuts.empty();
}

void ClipSurface::PurgeUndoneCuts() {
    Pimpl& pimpl = *m_Pimpl;
    pimpl.Require(Kind3D);
    // As the undone cuts are the tail, the cuts that remain keep their numbers without a gap.
    for (const std::int32_t key : pimpl.undoneCuts)
        pimpl.outlines.erase(key);
    pimpl.undoneCuts.clear();
}

// ---- 2D contours -------------------------------------------------------------------------------------

void ClipSurface::AddContourPoint(const Vector3d& planePoint, const Vector3d& worldPoint, int pipelineType) {
    Pimpl& pimpl = *m_Pimpl;
    pimpl.Require(Kind2D);
    // One contour is drawn at a time: while it is open, points for any other pipeline are ignored.
    if (pimpl.currentContour != 0 && pimpl.currentContour != pipelineType)
        return;
    const Vector3d inPlane(planePoint.x, planePoint.y, 0.0);
    ClipOutline* contour = pimpl.ContourOf(pipelineType);
    if (contour == nullptr) {
        ClipOutline started;
        started.planeLine.AddPoint(inPlane);
        started.worldLine.AddPoint(worldPoint);
        pimpl.outlines[pipelineType] = started;
        // Marking the pipeline as current makes the surface invalid until CloseContour resets it
        // to 0.
        pimpl.currentContour = pipelineType;
        pimpl.OnStateChanged();
        return;
    }
    // A closed contour takes no more points; it has to be removed before another can be drawn on
    // that pipeline.
    if (contour->planeLine.IsClosed())
        return;
    const std::vector<Vector3d>& points = contour->planeLine.GetPoints();
    // After a point at (10, 10), a point at (10.3, 10.3) is about 0.42 away and is dropped, while
    // (10.5, 10) lies exactly at the limit and is added. Both lines grow together, so equal
    // indices mean the same point.
    if (points.empty() || Norm(inPlane - points.back()) >= PointSpacing) {
        contour->planeLine.AddPoint(inPlane);
        contour->worldLine.AddPoint(worldPoint);
    }
    pimpl.OnStateChanged();
}

void ClipSurface::RemoveLastContourPoint(int pipelineType) {
    Pimpl& pimpl = *m_Pimpl;
    pimpl.Require(Kind2D);
    ClipOutline* contour = pimpl.ContourOf(pipelineType);
    // The last remaining point is never taken away here; RemoveContour deletes the contour as a
    // whole.
    if (contour == nullptr || contour->planeLine.GetNumberOfPoints() < 2)
        return;
    const int count = contour->planeLine.GetNumberOfPoints();
    contour->planeLine.RemovePoint(count - 1);
    // The world point is removed only when both lines have the same length, as only then does the
    // last one belong to the plane point just removed.
    if (contour->worldLine.GetNumberOfPoints() == count)
        contour->worldLine.RemovePoint(count - 1);
    pimpl.OnStateChanged();
}

bool ClipSurface::CanCloseContour() const {
    const Pimpl& pimpl = *m_Pimpl;
    pimpl.Require(Kind2D);
    const ClipOutline* contour = pimpl.ContourOf(pimpl.currentContour);
    // Three points are the least that enclose an area.
    return contour != nullptr && contour->planeLine.GetNumberOfPoints() >= 3;
}

void ClipSurface::CloseContour(const Vector3d& normal) {
    if (!CanCloseContour())
        return;
    Pimpl& pimpl = *m_Pimpl;
    ClipOutline& contour = *pimpl.ContourOf(pimpl.currentContour);
    // Closing repeats the first point at the end, so a triangle is stored with four points. The
    // world line gets its own first point again, which keeps the two lines in step.
    contour.planeLine.AddPoint(contour.planeLine.GetPoint(0));
    contour.normal = normal;
    if (!contour.worldLine.IsEmpty())
        contour.worldLine.AddPoint(contour.worldLine.GetPoint(0));
    // With no contour open any more, IsValid can hold and a contour may be started on another
    // pipeline.
    pimpl.currentContour = 0;
    pimpl.rubberBandVisible = false;
    pimpl.OnStateChanged();
}

Line ClipSurface::GetContour(int pipelineType) const {
    m_Pimpl->Require(Kind2D);
    const ClipOutline* contour = m_Pimpl->ContourOf(pipelineType);
    return contour != nullptr ? contour->planeLine.Clone() : Line();
}

void ClipSurface::SetContourInside(int pipelineType, bool inside) {
    m_Pimpl->Require(Kind2D);
    // Sets the flag without reporting a state change, which ToggleContourInside does.
    if (ClipOutline* contour = m_Pimpl->ContourOf(pipelineType))
        contour->inside = inside;
}

bool ClipSurface::IsContourInside(int pipelineType) const {
    m_Pimpl->Require(Kind2D);
    const ClipOutline* contour = m_Pimpl->ContourOf(pipelineType);
    return contour == nullptr || contour->inside;
}

bool ClipSurface::ToggleContourInside(int pipelineType) {
    Pimpl& pimpl = *m_Pimpl;
    pimpl.Require(Kind2D);
    ClipOutline* contour = pimpl.ContourOf(pipelineType);
    // An open contour has no inside to switch, so the call answers false.
    if (contour == nullptr || !contour->planeLine.IsClosed())
        return false;
    contour->inside = !contour->inside;
    pimpl.OnStateChanged();
    return true;
}

bool ClipSurface::RemoveContour(int pipelineType) {
    Pimpl& pimpl = *m_Pimpl;
    pimpl.Require(Kind2D);
    if (pimpl.outlines.erase(pipelineType) == 0)
        return false;
    // If the drawn contour was the one removed, leaving its pipeline as current would block new
    // contours on the others.
    pimpl.currentContour = 0;
    pimpl.rubberBandVisible = false;
    pimpl.OnStateChanged();
    return true;
}

void ClipSurface::UpdateContourFromPlane(int pipelineType, const Matrix& planeToWorld) {
    m_Pimpl->Require(Kind2D);
    ClipOutline* contour = m_Pimpl->ContourOf(pipelineType);
    if (contour == nullptr || contour->planeLine.IsEmpty())
        return;
    // The world line is rebuilt from scratch, because dragging changes the plane line alone.
    // Without this step GetOutline would still give the position before the drag.
    Line world;
    for (const Vector3d& point : contour->planeLine.GetPoints())
        world.AddPoint(Transformed(planeToWorld, point));
    contour->worldLine = world;
    // The third column of the matrix is the plane's z axis in world coordinates, which is its
    // normal. It is taken without normalising.
    contour->normal = Vector3d(planeToWorld[2], planeToWorld[6], planeToWorld[10]);
}

void ClipSurface::SetRubberBandPoint(const Vector3d& point, int pipelineType) {
    Pimpl& pimpl = *m_Pimpl;
    pimpl.Require(Kind2D);
    // The rubber band belongs to the contour being drawn, so a point on another pipeline is
    // ignored.
    if (pipelineType != pimpl.currentContour)
        return;
    pimpl.rubberBandPoint = Vector3d(point.x, point.y, 0.0);
    pimpl.rubberBandVisible = true;
    pimpl.OnStateChanged();
}

void ClipSurface::SetDragPipeline(int pipelineType) {
    m_Pimpl->Require(Kind2D);
    m_Pimpl->dragPipeline = pipelineType;
}

// The result is meant to be passed back to MoveContourElement as its offset, so that a dragged
// contour does not jump to the cursor. Item type 0 is the whole line; for others the offset is
// zero.
Vector3d ClipSurface::GetDragOffset(int itemType, int pipelineType, const Vector3d& planePoint) const {
    m_Pimpl->Require(Kind2D);
    const ClipOutline* contour = m_Pimpl->ContourOf(pipelineType);
    if (itemType != 0 || contour == nullptr || contour->planeLine.GetNumberOfPoints() < 2)
        return Vector3d();
    return contour->planeLine.GetPoint(0) - planePoint;
}

void ClipSurface::MoveContourElement(int itemId, int itemType, int pipelineType, const Vector3d& planePoint,
                                     const Vector3d& offset, int width, int height) {
    Pimpl& pimpl = *m_Pimpl;
    pimpl.Require(Kind2D);
    ClipOutline* contour = pimpl.ContourOf(pipelineType);
    if (contour == nullptr || contour->planeLine.GetNumberOfPoints() < 2)
        return;
    Line& line = contour->planeLine;
    const int count = line.GetNumberOfPoints();
    const Vector3d position(planePoint.x, planePoint.y, 0.0);
    if (itemType == 0) {
        // With the first point at (10, 10) and the contour grabbed at (30, 10), the offset is
        // (-20, 0). Moving the cursor to (35, 12) then gives a delta of (5, 2).
        const Vector3d delta = position + offset - line.GetPoint(0);
        // All points are tested before one is moved, so a drag that would leave the image is
        // dropped whole and the shape is never bent.
        for (const Vector3d& point : line.GetPoints()) {
            if (!InImage(point + delta, width, height))
                return;
        }
        for (int i = 0; i < count; ++i)
            line.PointAt(i) += delta;
        pimpl.OnStateChanged();
    } else if (itemType == 1) {
        // Item ids count from 1, so id 1 is the point at index 0, and an id of 0 is rejected.
        const int index = itemId - 1;
        if (index < 0 || index >= count || !InImage(position, width, height))
            return;
        line.PointAt(index) = position;
        // A closed contour stays closed: its first and last points are one handle.
        if (index == 0 || index == count - 1)
            line.PointAt(count - 1 - index) = position;
        pimpl.OnStateChanged();
    }
}

void ClipSurface::SetPlanes(const std::array<double, 3>& centre, const PlaneMatrices& matrices) {
    m_Pimpl->Require(Kind2D);
    // The block holds the centre first and then the three matrices, the layout that StoredMatrixOf
    // relies on. The lines are not recomputed here.
    unsigned char* block = m_Pimpl->planes.data();
    std::memcpy(block, centre.data(), sizeof(centre));
    std::memcpy(block + sizeof(centre), matrices.data(), sizeof(matrices));
}

void ClipSurface::GetPlanes(std::array<double, 3>& centre, PlaneMatrices& matrices) const {
    m_Pimpl->Require(Kind2D);
    const unsigned char* block = m_Pimpl->planes.data();
    std::memcpy(centre.data(), block, sizeof(centre));
    std::memcpy(matrices.data(), block + sizeof(centre), sizeof(matrices));
}

// The copies above work on raw bytes, so a change in the size of these types has to stop the build
// and not shift the matrices unnoticed. With 8-byte doubles the sum is 24 + 3 * 128 = 408 bytes.
static_assert(sizeof(std::array<double, 3>) + sizeof(ClipSurface::PlaneMatrices) ==
                  ClipSurface::PlanesBlockSize,
              "the planes block holds the centre and the three matrices without padding");

} // namespace Visualization::GraphicObjects
