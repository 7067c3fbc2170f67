/*
 * Runs the one or two segment cuts of a volume and gives their planes out under ids: 0 and 1 the
 * segment planes, 2 and 3 the cross planes of the same records, 4 the axial plane. BuildSegments
 * makes inactive records and wires their plane signals to this manager, CreateSegments or
 * RestoreSegmentFromTool fills them, and ClearSegments empties them while the records stay. An
 * edit goes to the record first, then to its crop box if the box depends on it, then through
 * SaveSegmentTool into the attached context. The records share one vertical span, set by
 * ApplyRange and read back from record 0.
 */
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CCutPlaneSegmentsTool.h"
#include "VisuCore/CutPlanes/CutPlaneGeometry.h"
#include "VisuCore/CutPlanes/CutPlaneToolFactory.h"
#include "VisuCore/CutPlanes/CutPlaneToolList.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/CutPlanes/CutToolObjects.h"
#include "Visualization/CutPlanes/PlaneColors.h"
#include "Visualization/CutPlanes/RestoredValues.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Preferences/PreferencesFunctions.h"
#include "Visualization/Volume/CVisuVolume.h"

#include <algorithm>
#include <cmath>

using Visualization::Core::CutPlane;

namespace {

const char* const InvalidSegment = "invalid segment ID";
constexpr int AxialPlaneId = 4;
// The record's tool id of segment tools in the volume context.
constexpr int SegmentToolId = 2;

// A segment plane's id is also its record index.
bool IsSegmentPlaneId(int id) {
    return id == 0 || id == 1;
}

// Subtracting 2 from a cross plane's id gives its record index.
bool IsCrossPlaneId(int id) {
    return id == 2 || id == 3;
}

} // namespace

CutPlanesSegmentManager::CutPlanesSegmentManager() : CutPlanesCutToolManager(CutToolType::e_Segment) {
    // Virtual calls made during construction reach this class's own overrides, so a derived class
    // cannot change what is built here.
    ResetPlanes();
    ApplyColors();
    m_AxialPlane.ColorChanged.Connect(this, &CutPlanesSegmentManager::OnColorChanged);
}

CutPlanesSegmentManager::~CutPlanesSegmentManager() {
    // The planes are disconnected before the members go, so that none of them reports to a manager
    // that is being destroyed.
    for (const auto& segment : m_Segments)
        Unwire(*segment);
}

void CutPlanesSegmentManager::SetContextVolume(ContextVolume* context) {
    // Taken before the null check: a null context only detaches, and the segments shown stay.
    m_Context = context;
    if (context == nullptr)
        return;
    const CutPlaneToolVector stored = context->GetToolList().GetToolsOfKind(CutToolType::e_Segment);
    try {
        // Two stored segments need two records, so a layout with one is widened first;
        // SetSegmentCount likewise counts 17 as two.
        if (stored.size() == 2 && m_SegmentCount == 1) {
            m_SideSelection = 17;
            m_SegmentCount = 2;
            // Unlinked: clearing the segments shown so far must not mark the stored ones inactive
            // before they are restored.
            m_Context = nullptr;
            Rebuild();
            m_Context = context;
        }
        bool restored = false;
        int restoredIndex = -1;
        for (const CutPlaneToolPtr& tool : stored) {
            // Tools stored as inactive are skipped. The index of the last one restored is kept for
            // the mirroring below.
            if (tool->active && RestoreSegmentFromTool(tool.get())) {
                restored = true;
                restoredIndex = tool->id;
            }
        }
        if (stored.size() == 1 && restored && m_SegmentCount == 2) {
            // The side not stored is rebuilt as the mirror of the stored one, from the line it was
            // drawn on (its offset aside), when that line can be drawn again; otherwise the stored
            // segment stays alone rather than being cleared.
            const CutPlane& plane = GetSegmentPlaneAt(restoredIndex);
            const Vector3d first = GetSegment(restoredIndex).GetBaseOrigin();
            const Vector3d second = first + plane.GetWidth() * plane.GetAxis1();
            if (InsideExtent(first) && InsideExtent(second) && SquaredNorm(second - first) > 0.0) {
                // Initialise refuses an active record, so the restored one is cleared before both
                // sides are made. The reference height is the axial position, which the restore
                // has just put in the middle of the span.
                ClearSegments();
                CreateSegments(first, second, GetAxialPosition());
            }
        }
    } catch (...) {
        Visualization::LogCaughtException("CutPlanesSegmentManager::SetContextVolume");
        // The stored segments stay as they are in the context; the planes go back to their defaults.
        m_Context = nullptr;
        ResetPlanes();
        m_Context = context;
    }
}

bool CutPlanesSegmentManager::SetRange(double lower, double upper) {
    // An inactive record makes ApplyRange return false, and then neither crop boxes nor stored
    // tools are touched here, although the axial plane may have moved.
    const bool applied = ApplyRange(lower, upper);
    if (applied) {
        for (int index = 0; index < GetRecordCount(); ++index) {
            UpdateCropBox(index);
            SaveSegmentTool(index);
        }
    }
    return applied;
}

void CutPlanesSegmentManager::Reset() {
    for (const auto& segment : m_Segments)
        segment->Recentre();
    // Truncated to a whole slice: a span from 10 to 45 gives 27.
    SetAxialPosition(static_cast<std::int32_t>((GetRangeMin() + GetRangeMax()) / 2.0));
    ResetAxialPlaneShape();
    SaveToContext();
}

double CutPlanesSegmentManager::GetRangeMin() const {
    // Without an active record 0 the span is the volume's whole z extent, in GetRangeMax as well.
    if (IsRangeValid())
        return m_Segments[0]->GetBaseOrigin().z;
    return m_Extent[4];
}

double CutPlanesSegmentManager::GetRangeMax() const {
    if (IsRangeValid())
        return m_Segments[0]->GetBaseOrigin().z + m_Segments[0]->GetSegmentPlane().GetHeight();
    return m_Extent[5];
}

bool CutPlanesSegmentManager::IsRangeValid() const {
    return !m_Segments.empty() && m_Segments[0]->IsActive();
}

CutPlane* CutPlanesSegmentManager::GetPlane(int id) {
    if (id == AxialPlaneId)
        return &m_AxialPlane;
    if (!IsSegmentPlaneId(id) && !IsCrossPlaneId(id))
        return nullptr;
    // Ids 0 and 2 belong to record 0, ids 1 and 3 to record 1.
    const int index = id % 2;
    if (index >= GetRecordCount() || !m_Segments[index]->IsActive())
        return nullptr;
    if (index == 1 && m_SegmentCount < 2)
        return nullptr;
    return IsSegmentPlaneId(id) ? &m_Segments[index]->GetSegmentPlane() : &m_Segments[index]->GetCrossPlane();
}

bool CutPlanesSegmentManager::StepPlane(int id, const Vector3d& direction) {
    // A direction at right angles to the normal counts as forward. GetPlaneNormal throws for a
    // segment or cross id without a record, so such an id does not reach the false at the end.
    const int step = Dot(direction, GetPlaneNormal(id)) >= 0.0 ? 1 : -1;
    if (IsSegmentPlaneId(id))
        return step > 0 ? IncrementSegmentOffset(id) : DecrementSegmentOffset(id);
    if (IsCrossPlaneId(id))
        return StepCrossPosition(id - 2, step);
    if (id == AxialPlaneId)
        return SetAxialPosition(SnapToInt(GetAxialPosition() + step));
    return false;
}

bool CutPlanesSegmentManager::MovePlaneThrough(int id, const Vector3d& point) {
    const CutPlane* plane = GetPlane(id);
    if (plane == nullptr)
        return false;
    // The distance counts along the plane's own normal, which for a cross plane runs against its
    // position. With the cross plane at 12 and the point 3 voxels further along the segment, the
    // distance is -3; negated, it gives the new position 15.
    double distance = Visualization::Core::SignedDistance(point, *plane);
    if (IsCrossPlaneId(id))
        distance = -distance;
    return SetPlanePosition(id, GetPlanePosition(id) + distance);
}

double CutPlanesSegmentManager::GetPlanePosition(int id) const {
    if (IsSegmentPlaneId(id))
        return GetSegmentOffset(id);
    if (IsCrossPlaneId(id))
        return GetCrossPositionAt(id - 2);
    if (id == AxialPlaneId)
        return GetAxialPosition();
    return 0.0;
}

double CutPlanesSegmentManager::GetPlanePositionAt(int id, double spacing, int index) const {
    if (IsSegmentPlaneId(id))
        return GetSegmentOffset(id) + index * spacing;
    // Slices are counted along the cross plane's own normal, as in GetCrossSliceGeometry, so the
    // positions fall: from 20 with spacing 2, slice 3 is at 14.
    if (IsCrossPlaneId(id))
        return GetCrossPositionAt(id - 2) - index * spacing;
    if (id == AxialPlaneId)
        return GetAxialPosition() + index * spacing;
    return 0.0;
}

void CutPlanesSegmentManager::GetPlaneRange(int id, double& minimum, double& maximum) const {
    // Set first so that an unknown id, or one without a record, yields 0 to 0 instead of throwing.
    minimum = maximum = 0.0;
    if (id == AxialPlaneId) {
        minimum = m_Extent[4];
        maximum = m_Extent[5];
    } else if (IsSegmentPlaneId(id) && id < GetRecordCount()) {
        // The shift may use half the cross width either side: a width of 30 gives -15 to 15.
        maximum = m_Segments[id]->GetCrossPlane().GetWidth() / 2.0;
        minimum = -maximum;
    } else if (IsCrossPlaneId(id) && id - 2 < GetRecordCount()) {
        maximum = m_Segments[id - 2]->GetSegmentPlane().GetWidth();
    }
}

bool CutPlanesSegmentManager::SetPlanePosition(int id, double position) {
    // Offsets and cross positions are whole voxels, so a fractional position is snapped here; the
    // record then limits it to its own range.
    if (IsSegmentPlaneId(id))
        return SetSegmentOffset(id, SnapToInt(position));
    if (IsCrossPlaneId(id))
        return SetCrossPositionAt(id - 2, SnapToInt(position));
    if (id == AxialPlaneId)
        return SetAxialPosition(SnapToInt(position));
    return false;
}

Vector3d CutPlanesSegmentManager::GetPlaneNormal(int id) const {
    if (IsSegmentPlaneId(id))
        return GetSegment(id).GetSegmentPlane().GetNormal();
    // The reversal makes the direction follow growing positions, which StepPlane relies on to turn
    // a forward direction into a step of +1.
    if (IsCrossPlaneId(id))
        return -GetSegment(id - 2).GetCrossPlane().GetNormal();
    if (id == AxialPlaneId)
        return m_AxialPlane.GetNormal();
    return Vector3d();
}

bool CutPlanesSegmentManager::SaveToContext() {
    if (m_Context == nullptr)
        return false;
    // Without records the stored tools of this kind are removed. Inactive records behave
    // differently: SaveSegmentTool keeps their stored tools and marks them inactive.
    if (m_Segments.empty()) {
        m_Context->GetToolList().RemoveToolsOfKind(CutToolType::e_Segment);
        return false;
    }
    bool saved = true;
    // The save stands before the && so that each record is saved even after an earlier one has
    // failed.
    for (int index = 0; index < GetRecordCount(); ++index)
        saved = SaveSegmentTool(index) && saved;
    return saved;
}

bool CutPlanesSegmentManager::IsSegmentActive(int index) const {
    return index >= 0 && index < GetRecordCount() && m_Segments[index]->IsActive();
}

VisuSignal<>* CutPlanesSegmentManager::GetSegmentReset() {
    // Emitted at the end of a CreateSegments that succeeded, after the context has been updated.
    return &SegmentsCreated;
}

VisuSignal<int>* CutPlanesSegmentManager::GetSegmentChanged() {
    return &SegmentMoved;
}

int CutPlanesSegmentManager::GetPairedPipelineType(int pipelineType) const {
    // A view without a counterpart on the other side gives -1 here instead of PL_NONE.
    const int other = GetOtherSideView(pipelineType);
    return other != PipelineType::PL_NONE ? other : -1;
}

VisuSignal<>* CutPlanesSegmentManager::GetChangeSignal(int index) {
    switch (index) {
    case 0:
        return &SegmentsChanged;
    case 1:
        return &RangeChanging;
    case 2:
        return &CrossWidthChanged;
    default:
        return nullptr;
    }
}

void CutPlanesSegmentManager::ResetSegments() {
    Rebuild();
}

bool CutPlanesSegmentManager::GetViewPoint(int pipelineType, std::array<double, 3>& point) const {
    // The index stays -1 for other views, which IsSegmentActive refuses.
    int index = -1;
    if (pipelineType == PipelineType::PL_SEG1 || pipelineType == PipelineType::PL_PATH1)
        index = 0;
    else if (pipelineType == PipelineType::PL_SEG2 || pipelineType == PipelineType::PL_PATH2)
        index = 1;
    if (!IsSegmentActive(index))
        return false;
    const CutPlanesSegment& segment = *m_Segments[index];
    // The point is built on the unshifted line, so shifting the segment plane does not move it; it
    // follows the cross position and stands at half the height.
    const Vector3d centre = segment.GetCrossBase() + (segment.GetSegmentPlane().GetHeight() * 0.5) *
                                                         segment.GetSegmentPlane().GetAxis2();
    point = {{centre.x, centre.y, centre.z}};
    return true;
}

CutPlanesSegment& CutPlanesSegmentManager::GetSegment(int index) {
    // Only a missing record throws. An inactive one is returned, and its own operations then
    // report false.
    if (index < 0 || index >= GetRecordCount())
        throw Visualization::CustomException(InvalidSegment);
    return *m_Segments[index];
}

const CutPlanesSegment& CutPlanesSegmentManager::GetSegment(int index) const {
    if (index < 0 || index >= GetRecordCount())
        throw Visualization::CustomException(InvalidSegment);
    return *m_Segments[index];
}

int CutPlanesSegmentManager::GetSegmentCount() const {
    return m_SegmentCount;
}

int CutPlanesSegmentManager::GetRecordCount() const {
    return static_cast<int>(m_Segments.size());
}

CutPlane& CutPlanesSegmentManager::GetSegmentPlaneAt(int index) {
    return GetSegment(index).GetSegmentPlane();
}

CutPlane& CutPlanesSegmentManager::GetCrossPlaneAt(int index) {
    return GetSegment(index).GetCrossPlane();
}

CutPlane& CutPlanesSegmentManager::GetPlaneOfSegment(int which, int index) {
    if (which == 0)
        return GetSegmentPlaneAt(index);
    if (which == 1)
        return GetCrossPlaneAt(index);
    throw Visualization::CustomException(InvalidSegment);
}

int CutPlanesSegmentManager::GetSegmentOffset(int index) const {
    return GetSegment(index).GetOffset();
}

int CutPlanesSegmentManager::GetCrossPositionAt(int index) const {
    return GetSegment(index).GetCrossPosition();
}

CropBoxData& CutPlanesSegmentManager::GetCropBox(int index) {
    if (index < 0 || index >= static_cast<int>(m_CropBoxes.size()))
        throw Visualization::CustomException(InvalidSegment);
    return *m_CropBoxes[index];
}

int CutPlanesSegmentManager::GetSideSelection() const {
    return m_SideSelection;
}

void CutPlanesSegmentManager::GetCrossLimits(double& minimumHeight, double& minimumWidth,
                                             double& maximumWidth) const {
    // The parameters carry the caller's defaults in and are overwritten only where a limit is
    // known, so the caller has to set them beforehand.
    double height = minimumHeight, smallest = minimumWidth, largest = maximumWidth;
    // With a known spacing every kind has its minimum height; only TMJ and ear give widths.
    if (!CVisuPreferences::Instance().IsVoxelSpacingValid())
        return;
    Visualization::GetCutToolMinimumExtents(CutToolType::e_Arch, height, smallest, largest);
    minimumHeight = height;
    if (m_ToolKind == CutToolType::e_Tmj || m_ToolKind == CutToolType::e_Ear) {
        // Only the widths are taken from this call; the minimum height was already copied from the
        // e_Arch call and applies to each kind.
        Visualization::GetCutToolMinimumExtents(m_ToolKind, height, smallest, largest);
        minimumWidth = smallest;
        maximumWidth = largest;
    }
}

int CutPlanesSegmentManager::GetSegmentSide(int id) const {
    // 0 stands for no known side: no context, an inactive record, or a lookup that throws.
    if (!IsRangeValid() || m_Context == nullptr)
        return 0;
    if (IsCrossPlaneId(id))
        id -= 2;
    if (!IsSegmentActive(id) || (id == 1 && m_SegmentCount < 2))
        return 0;
    try {
        // The side is judged by the x of the segment plane's centre, offset included.
        return m_Context->GetOwner().GetSideOfIndex(m_Segments[id]->GetSegmentPlane().GetCenter().x);
    } catch (...) {
        return 0;
    }
}

bool CutPlanesSegmentManager::SetCrossPositionAt(int index, int position) {
    // Cross position and offset changes are saved without updating the crop box, which is built
    // around the unshifted line and does not depend on either.
    const bool set = GetSegment(index).SetCrossPosition(position);
    if (set)
        SaveSegmentTool(index);
    return set;
}

bool CutPlanesSegmentManager::StepCrossPosition(int index, int delta) {
    const bool set = GetSegment(index).MoveCrossPosition(delta);
    if (set)
        SaveSegmentTool(index);
    return set;
}

bool CutPlanesSegmentManager::SetSegmentOffset(int index, int offset) {
    const bool set = GetSegment(index).SetOffset(offset);
    if (set)
        SaveSegmentTool(index);
    return set;
}

bool CutPlanesSegmentManager::IncrementSegmentOffset(int index) {
    const bool set = GetSegment(index).IncrementOffset();
    if (set)
        SaveSegmentTool(index);
    return set;
}

bool CutPlanesSegmentManager::DecrementSegmentOffset(int index) {
    const bool set = GetSegment(index).DecrementOffset();
    if (set)
        SaveSegmentTool(index);
    return set;
}

bool CutPlanesSegmentManager::SetCrossWidths(double width) {
    if (!std::isfinite(width))
        return false;
    bool all = true;
    for (int index = 0; index < GetRecordCount(); ++index) {
        // These values hold unless GetCrossLimits replaces them; the widest cross plane is then as
        // wide as the volume's x extent.
        double minimumHeight = 0.0;
        double minimumWidth = 10.0;
        double maximumWidth = double(m_Extent[1]) - m_Extent[0];
        GetCrossLimits(minimumHeight, minimumWidth, maximumWidth);
        // The limited width also serves the following segments.
        if (width < minimumWidth)
            width = minimumWidth;
        else if (width > maximumWidth)
            width = maximumWidth;
        CutPlanesSegment& segment = *m_Segments[index];
        // The width goes in first because SetOffset limits against it. Narrowing to 14 with an
        // offset of 12 then brings the offset down to 7.
        bool done = segment.SetCrossWidth(width);
        const int half = static_cast<int>(width / 2.0 + 0.5);
        if (segment.GetOffset() > half)
            done = SetSegmentOffset(index, half) && done;
        else if (segment.GetOffset() < -half)
            done = SetSegmentOffset(index, -half) && done;
        // After a first failure the flag stays false: later records still take the width, but
        // their crop boxes are not updated and CrossWidthChanged is not sent.
        all = all && done;
        if (all) {
            UpdateCropBox(index);
            SaveSegmentTool(index);
        }
    }
    if (all)
        CrossWidthChanged.Emit(this);
    return all;
}

bool CutPlanesSegmentManager::MoveSegmentEnd(int index, int end, const Vector2d& point) {
    if (index < 0 || index >= GetRecordCount() || !std::isfinite(point.x) || !std::isfinite(point.y))
        return false;
    // Only the dragged end is limited; a point outside the volume is brought to its edge instead
    // of being refused.
    const double x = std::clamp(point.x, double(m_Extent[0]), double(m_Extent[1]));
    const double y = std::clamp(point.y, double(m_Extent[2]), double(m_Extent[3]));
    const bool moved = m_Segments[index]->MoveEnd(end, x, y);
    if (moved) {
        UpdateCropBox(index);
        SaveSegmentTool(index);
        SegmentMoved.Emit(this, index);
    }
    return moved;
}

bool CutPlanesSegmentManager::TranslateSegment(int index, const Vector2d& delta) {
    if (index < 0 || index >= GetRecordCount() || !std::isfinite(delta.x) || !std::isfinite(delta.y))
        return false;
    CutPlanesSegment& segment = *m_Segments[index];
    const Vector3d first = segment.GetBaseOrigin();
    // The second end is not stored; it follows from the first end, the length and axis 1.
    const Vector3d second =
        first + segment.GetSegmentPlane().GetWidth() * segment.GetSegmentPlane().GetAxis1();
    Vector2d move = delta;
    // Each end in turn keeps the move inside the volume, axis by axis.
    for (const Vector3d& end : {first, second}) {
        // With an x extent of 0 to 100 and ends at 20 and 90, a move of 30 passes the first end
        // and is cut to 10 by the second. Both ends take the same move, so length and direction
        // stay.
        if (end.x + move.x < m_Extent[0])
            move.x = m_Extent[0] - end.x;
        else if (end.x + move.x > m_Extent[1])
            move.x = m_Extent[1] - end.x;
        if (end.y + move.y < m_Extent[2])
            move.y = m_Extent[2] - end.y;
        else if (end.y + move.y > m_Extent[3])
            move.y = m_Extent[3] - end.y;
    }
    const Vector3d shift(move.x, move.y, 0.0);
    // Limiting for the second end can push the first one out when the segment is longer than the
    // extent, so both are checked again before anything changes.
    if (!InsideExtent(first + shift) || !InsideExtent(second + shift) || !segment.Translate(move.x, move.y))
        return false;
    UpdateCropBox(index);
    SaveSegmentTool(index);
    SegmentMoved.Emit(this, index);
    return true;
}

bool CutPlanesSegmentManager::GetCrossSliceGeometry(int index, int n, double spacing, Vector3d& origin,
                                                    Vector3d& axis1, Vector3d& axis2, Vector3d& normal,
                                                    double& width, double& height) const {
    if (!IsSegmentActive(index))
        return false;
    const CutPlane& cross = m_Segments[index]->GetCrossPlane();
    axis1 = cross.GetAxis1();
    axis2 = cross.GetAxis2();
    normal = cross.GetNormal();
    width = cross.GetWidth();
    height = cross.GetHeight();
    // The normal points back along the segment: n = 2 with spacing 1.5 lies 3 voxels towards its
    // first end. The record itself is not changed.
    origin = cross.GetOrigin() + (n * spacing) * normal;
    return true;
}

bool CutPlanesSegmentManager::CreateSegments(const Vector3d& first, const Vector3d& second,
                                             double referenceHeight) {
    // Rebuild must have made the records for the current count; right after SetSegmentCount there
    // are none and the line is refused.
    if (GetRecordCount() != m_SegmentCount)
        return false;
    m_ReferenceHeight = referenceHeight;
    // Both ends are put at the reference height, so the line is level and the up axis is
    // perpendicular to it.
    const Vector3d p1(first.x, first.y, referenceHeight);
    const Vector3d p2(second.x, second.y, referenceHeight);
    if (!InsideExtent(p1) || !InsideExtent(p2))
        return false;
    const Vector3d direction = Normalized(p2 - p1);
    const Vector3d up(0.0, 0.0, 1.0);
    const double length = Norm(p2 - p1);
    double width = 0.0, above = 0.0, below = 0.0;
    ComputeDefaultExtent(m_ToolKind, referenceHeight, width, above, below);
    const double height = above + below;
    // The segment plane starts at the bottom of the span: with reference height 50, 20 below and
    // 30 above, the base is at z 30 and the height is 50.
    const Vector3d base(p1.x, p1.y, referenceHeight - below);
    bool initialised = true;
    if (m_SegmentCount == 1) {
        initialised = m_Segments[0]->Initialise(base, direction, up, length, height, width);
        UpdateCropBox(0);
    } else if (m_SegmentCount == 2) {
        // The partner is mirrored in x: with an extent up to 511 a start at x 100 gives 411, and
        // the drawn line becomes record 1 because 100 is less than 411. Length, height and cross
        // width are the same for both.
        const Vector3d mirroredBase(m_Extent[1] - p1.x, p1.y, referenceHeight - below);
        // Only x changes sign. For a line along +x the segment normals are (0, -1, 0) for the
        // drawn plane and (0, 1, 0) for the mirrored one, so equal offsets shift the two in
        // opposite y directions.
        const Vector3d mirroredDirection(-direction.x, direction.y, direction.z);
        // Segment 0 lies in the half of larger x.
        const int drawn = p1.x < m_Extent[1] - p1.x ? 1 : 0;
        const int mirrored = 1 - drawn;
        const bool drawnDone = m_Segments[drawn]->Initialise(base, direction, up, length, height, width);
        UpdateCropBox(drawn);
        const bool mirroredDone =
            m_Segments[mirrored]->Initialise(mirroredBase, mirroredDirection, up, length, height, width);
        UpdateCropBox(mirrored);
        initialised = drawnDone && mirroredDone;
    }
    // GetPlane gives null for a record that is not active, and ClearSegments sends null as well,
    // so listeners have to accept a null plane.
    if (m_SegmentCount >= 1) {
        PlaneReplaced.Emit(this, 0, GetPlane(0));
        PlaneReplaced.Emit(this, 2, GetPlane(2));
    }
    if (m_SegmentCount >= 2) {
        PlaneReplaced.Emit(this, 1, GetPlane(1));
        PlaneReplaced.Emit(this, 3, GetPlane(3));
    }
    // Newly initialised records already have this span, so the call mainly brings the axial plane
    // into it.
    ApplyRange(referenceHeight - below, referenceHeight + above);
    SegmentsChanged.Emit(this);
    SegmentPlaneChanged.Emit(this);
    CrossPlaneChanged.Emit(this);
    Changed.Emit(this);
    // Stored before SegmentsCreated is sent, so its listeners find the new segments in the
    // context.
    SaveToContext();
    if (initialised)
        SegmentsCreated.Emit(this);
    return initialised;
}

bool CutPlanesSegmentManager::CreateSegmentsAndNotify(const Vector3d& first, const Vector3d& second,
                                                      double referenceHeight) {
    // The segments drawn before, their object and the measures of their views, go only once the new
    // ones can be made: a line off the volume, or of no length, leaves them.
    const Vector3d p1(first.x, first.y, referenceHeight), p2(second.x, second.y, referenceHeight);
    // The negated comparison also refuses a length that is not a number, such as the one an
    // infinite reference height produces.
    if (!InsideExtent(p1) || !InsideExtent(p2) || !(Norm(p2 - p1) > 0.0))
        return false;
    CutToolObjects* objects = GetCutToolObjects();
    if (objects != nullptr)
        objects->RemoveSegmentObjects();
    // Initialise refuses active records, so those still active once the objects are gone are
    // cleared here. The same call makes the records missing after SetSegmentCount.
    if (GetRecordCount() != m_SegmentCount || IsSegmentActive(0) || IsSegmentActive(1))
        Rebuild();
    const bool created = CreateSegments(first, second, referenceHeight);
    if (created && objects != nullptr)
        objects->CreateSegmentObject();
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    // Sent with the unchanged setting, and also when the creation failed, so listeners of this
    // preference run after each attempt that passed the checks above.
    preferences.LeftToRightChanged.Emit(&preferences, preferences.GetLeftToRight());
    return created;
}

bool CutPlanesSegmentManager::ApplyRange(double lower, double upper) {
    // Equal bounds are accepted; RebuildCross then gives the cross plane height 1 while the
    // segment plane keeps height 0.
    if (!std::isfinite(lower) || !std::isfinite(upper) || upper < lower)
        return false;
    // Sent before anything moves, so listeners can still read the old span, and left out when the
    // span stays the same.
    if (GetRangeMin() != lower || GetRangeMax() != upper)
        RangeChanging.Emit(this);
    bool applied = true;
    for (const auto& segment : m_Segments) {
        // SetOrigin expects the shifted origin, so x and y come from the plane itself and the
        // offset is preserved. An inactive record refuses, which makes the result false although
        // the other records and the axial plane are still updated.
        const Vector3d origin = segment->GetSegmentPlane().GetOrigin();
        applied = segment->SetOrigin(Vector3d(origin.x, origin.y, lower)) && applied;
        applied = segment->SetHeight(upper - lower) && applied;
    }
    // The axial plane comes after the segments, because the valid range is read from record 0.
    const Vector3d axial = m_AxialPlane.GetOrigin();
    m_AxialPlane.SetOrigin(Vector3d(axial.x, axial.y, ClampToRangeOrCentre(axial.z)));
    return applied;
}

void CutPlanesSegmentManager::UpdateCropBox(int index) {
    if (index < 0 || index >= static_cast<int>(m_CropBoxes.size()) || index >= GetRecordCount())
        return;
    const CutPlanesSegment& segment = *m_Segments[index];
    const CutPlane& plane = segment.GetSegmentPlane();
    const Vector3d axis1 = plane.GetAxis1();
    const Vector3d axis2 = plane.GetAxis2();
    const Vector3d normal = plane.GetNormal();
    const double length = plane.GetWidth();
    const double height = plane.GetHeight();
    const double crossWidth = segment.GetCrossPlane().GetWidth();
    // The middle of the unshifted segment plane.
    const Vector3d centre = segment.GetBaseOrigin() + (length / 2.0) * axis1 + (height / 2.0) * axis2;
    // The six points are face centres, in pairs along axis 1, the normal and axis 2. The depth is
    // the cross width, so the box spans the range through which the segment plane can be shifted.
    m_CropBoxes[index]->SetPoints({centre - (length / 2.0) * axis1, centre + (length / 2.0) * axis1,
                                   centre - (crossWidth / 2.0) * normal, centre + (crossWidth / 2.0) * normal,
                                   centre - (height / 2.0) * axis2, centre + (height / 2.0) * axis2});
    CropBoxChanged.Emit(this, index);
}

int CutPlanesSegmentManager::SetSegmentCount(int sideSelection) {
    for (const auto& segment : m_Segments)
        Unwire(*segment);
    // Sent while the records still exist, so that holders of their planes can let go before the
    // planes are destroyed.
    SegmentsReleased.Emit(this);
    m_Segments.clear();
    m_CropBoxes.clear();
    m_SideSelection = sideSelection;
    // The selections 1 and 16 show one segment, others two. The lists are left empty, so Rebuild
    // has to follow before CreateSegments accepts a line.
    m_SegmentCount = sideSelection == 1 || sideSelection == 16 ? 1 : 2;
    return m_SegmentCount;
}

void CutPlanesSegmentManager::Rebuild() {
    // Records come first: BuildCropBoxes adds no more boxes than there are records.
    BuildSegments();
    BuildCropBoxes();
}

void CutPlanesSegmentManager::ClearSegments() {
    // The records are emptied, not destroyed, so references to them and their planes stay valid.
    for (const auto& segment : m_Segments)
        segment->Reset();
    // With a context attached this marks the stored tools inactive; callers that must leave the
    // stored tools alone detach the context first.
    SaveToContext();
    for (int id = 0; id < 4; ++id)
        PlaneReplaced.Emit(this, id, nullptr);
    SegmentsCleared.Emit(this);
}

bool CutPlanesSegmentManager::SetEditMode(int mode, int objectTypeRow) {
    // The rebuild uses the kind current before the call. Segments drawn before stay until new ones are
    // drawn (CreateSegmentsAndNotify).
    if (mode == 1 && !IsSegmentActive(0) && !IsSegmentActive(1))
        Rebuild();
    if (mode != m_EditMode) {
        m_EditMode = mode;
        Changed.Emit(this);
    }
    // A row of another kind leaves the tool kind as it is.
    if (ObjectType::IsKindOf(objectTypeRow, ObjectType::e_Segment))
        m_ToolKind = ToToolKind(objectTypeRow);
    // Sent even when the mode is unchanged, unlike Changed above.
    EditModeChanged.Emit(this, m_EditMode);
    return true;
}

bool CutPlanesSegmentManager::SaveSegmentTool(int index) {
    if (m_Context == nullptr || index < 0 || index >= GetRecordCount())
        return false;
    const CutPlanesSegment& segment = *m_Segments[index];
    CCutPlaneSegmentsTool tool;
    // A stored tool is loaded first so that fields not set below keep their stored values.
    const bool stored = FindStoredTool(index, tool);
    if (segment.IsActive()) {
        if (!stored)
            tool.id = index;
        const CutPlane& plane = segment.GetSegmentPlane();
        // The unshifted base is written and the offset kept apart, so that a restore can call
        // Initialise and then SetOffset without adding the shift twice.
        const Vector3d base = segment.GetBaseOrigin();
        tool.type = m_ToolKind;
        tool.active = true;
        tool.offset = segment.GetOffset();
        // The point carries the reference height, the origin the bottom of the span; both lie on
        // the same unshifted base in x and y.
        tool.plane.point = CVisuPoint(base.x, base.y, m_ReferenceHeight);
        tool.plane.origin = CVisuPoint(base.x, base.y, base.z);
        tool.plane.axis1 = CVisuPoint(plane.GetAxis1().x, plane.GetAxis1().y, plane.GetAxis1().z);
        tool.plane.axis2 = CVisuPoint(plane.GetAxis2().x, plane.GetAxis2().y, plane.GetAxis2().z);
        tool.plane.height = plane.GetHeight();
        tool.plane.width = plane.GetWidth();
        tool.pathPlane.width = segment.GetCrossPlane().GetWidth();
        tool.pathPlane.position = segment.GetCrossPosition();
        StoreSegmentRecord(tool);
    } else if (stored) {
        // The stored tool is kept but marked inactive, so SetContextVolume skips it later. A
        // segment neither active nor stored needs no writing and counts as saved.
        tool.active = false;
        StoreSegmentRecord(tool);
    }
    return true;
}

bool CutPlanesSegmentManager::RestoreSegmentFromTool(const CCutPlaneTool* tool) {
    // The cast gives null both for a null tool and for a tool of another type, so both are refused
    // here.
    const auto* record = dynamic_cast<const CCutPlaneSegmentsTool*>(tool);
    if (record == nullptr)
        return false;
    const COrthoPlane& plane = record->plane;
    // A record of a document that holds no voxel geometry is not taken.
    using Visualization::IsVoxelValue;
    if (!IsVoxelValue(plane.origin) || !IsVoxelValue(plane.axis1) || !IsVoxelValue(plane.axis2) ||
        !IsVoxelValue(plane.point.z) || !IsVoxelValue(plane.width) || !IsVoxelValue(plane.height) ||
        !IsVoxelValue(record->pathPlane.width))
        return false;
    // Taken before the default height is worked out, which depends on the kind.
    m_ToolKind = record->type;
    const int index = record->id;
    if (index < 0 || index >= GetRecordCount())
        return false;
    double height = plane.height;
    // A height of 0 is treated as not given and replaced by the default extent around the stored
    // reference height: 20 below and 30 above give 50.
    if (height == 0.0) {
        double width = 0.0, above = 0.0, below = 0.0;
        ComputeDefaultExtent(m_ToolKind, plane.point.z, width, above, below);
        height = above + below;
    }
    CutPlanesSegment& segment = *m_Segments[index];
    const bool initialised = segment.Initialise(Vector3d(plane.origin.x, plane.origin.y, plane.origin.z),
                                                Vector3d(plane.axis1.x, plane.axis1.y, plane.axis1.z),
                                                Vector3d(plane.axis2.x, plane.axis2.y, plane.axis2.z),
                                                plane.width, height, record->pathPlane.width);
    // Initialise sets offset 0 and the middle position, so the stored values have to follow it;
    // they are limited to half the cross width and to the segment's length.
    segment.SetOffset(record->offset);
    segment.SetCrossPosition(record->pathPlane.position);
    UpdateCropBox(index);
    SetAxialPosition(static_cast<std::int32_t>((GetRangeMin() + GetRangeMax()) / 2.0));
    return initialised;
}

int CutPlanesSegmentManager::ToObjectType(int toolKind) {
    // Kinds other than e_Ear become e_Segment_Tmj, whereas ToToolKind turns rows other than
    // e_Segment_Tmj into e_Ear, so the two are inverse only for these two kinds.
    return toolKind == CutToolType::e_Ear ? ObjectType::e_Segment_Ear : ObjectType::e_Segment_Tmj;
}

int CutPlanesSegmentManager::ToToolKind(int objectTypeRow) {
    return objectTypeRow == ObjectType::e_Segment_Tmj ? CutToolType::e_Tmj : CutToolType::e_Ear;
}

// Gives the other view of the same segment, so PL_SEG1 pairs with PL_PATH1.
int CutPlanesSegmentManager::GetPartnerView(int pipelineType) {
    switch (pipelineType) {
    case PipelineType::PL_PATH1:
        return PipelineType::PL_SEG1;
    case PipelineType::PL_SEG1:
        return PipelineType::PL_PATH1;
    case PipelineType::PL_PATH2:
        return PipelineType::PL_SEG2;
    case PipelineType::PL_SEG2:
        return PipelineType::PL_PATH2;
    default:
        return PipelineType::PL_NONE;
    }
}

// Gives the same view of the other segment, so PL_SEG1 pairs with PL_SEG2.
int CutPlanesSegmentManager::GetOtherSideView(int pipelineType) {
    switch (pipelineType) {
    case PipelineType::PL_PATH1:
        return PipelineType::PL_PATH2;
    case PipelineType::PL_PATH2:
        return PipelineType::PL_PATH1;
    case PipelineType::PL_SEG1:
        return PipelineType::PL_SEG2;
    case PipelineType::PL_SEG2:
        return PipelineType::PL_SEG1;
    default:
        return PipelineType::PL_NONE;
    }
}

void CutPlanesSegmentManager::ApplyColors() {
    Visualization::FollowPreferredColor(m_AxialPlane, VisuPreferencesColor::PlaneZ);
    // With side selection 1 the only segment has index 0 but takes the second set of colours;
    // otherwise the index decides.
    const bool swapped = m_SideSelection == 1;
    for (int index = 0; index < GetRecordCount(); ++index) {
        const bool secondColours = index == 1 || swapped;
        CutPlanesSegment& segment = *m_Segments[index];
        Visualization::FollowPreferredColor(segment.GetSegmentPlane(), secondColours
                                                                           ? VisuPreferencesColor::Segment2
                                                                           : VisuPreferencesColor::Segment1);
        Visualization::FollowPreferredColor(segment.GetCrossPlane(), secondColours
                                                                         ? VisuPreferencesColor::Path2
                                                                         : VisuPreferencesColor::Path1);
    }
}

void CutPlanesSegmentManager::ResetPlanes() {
    Rebuild();
    // The rebuild leaves the records inactive, so this is the middle of the volume's z extent.
    SetAxialPosition(static_cast<std::int32_t>((GetRangeMin() + GetRangeMax()) / 2.0));
}

bool CutPlanesSegmentManager::BuildSegments() {
    // Existing records are emptied and reused, and only missing ones are added, as when
    // SetContextVolume goes from one segment to two.
    if (!m_Segments.empty())
        ClearSegments();
    while (GetRecordCount() < m_SegmentCount)
        m_Segments.push_back(std::make_unique<CutPlanesSegment>());
    // Reused records are wired already; ConnectUnique keeps them from being connected twice, which
    // would send each signal twice.
    for (const auto& segment : m_Segments)
        Wire(*segment);
    ApplyColors();
    SegmentsChanged.Emit(this);
    SegmentPlaneChanged.Emit(this);
    CrossPlaneChanged.Emit(this);
    Changed.Emit(this);
    ResetAxialPlaneShape();
    double width = 0.0, above = 0.0, below = 0.0;
    ComputeDefaultExtent(m_ToolKind, m_ReferenceHeight, width, above, below);
    // The records are inactive at this point, so the call only adjusts the axial plane and returns
    // false. Rebuild does not use the result.
    return ApplyRange(m_ReferenceHeight - below, m_ReferenceHeight + above);
}

void CutPlanesSegmentManager::BuildCropBoxes() {
    const std::array<Vector3d, 3> unitAxes = {
        {Vector3d(1.0, 0.0, 0.0), Vector3d(0.0, 1.0, 0.0), Vector3d(0.0, 0.0, 1.0)}};
    // Boxes already there go back to the whole volume until UpdateCropBox fits them to a segment
    // again.
    for (std::size_t index = 0; index < m_CropBoxes.size(); ++index) {
        m_CropBoxes[index]->Initialise(m_Extent, unitAxes);
        CropBoxChanged.Emit(this, static_cast<int>(index));
    }
    // Only the missing boxes are appended, so the earlier ones keep their identity for whoever
    // shares them.
    for (int index = static_cast<int>(m_CropBoxes.size()); index < m_SegmentCount && index < GetRecordCount();
         ++index) {
        auto box = std::make_shared<CropBoxData>();
        box->Initialise(m_Extent, unitAxes);
        m_CropBoxes.push_back(std::move(box));
        if (m_Segments[index]->IsActive())
            UpdateCropBox(index);
    }
}

void CutPlanesSegmentManager::Wire(CutPlanesSegment& segment) {
    CutPlane& plane = segment.GetSegmentPlane();
    // Origin, axes and size of the segment plane share one handler. The cross plane's origin has
    // its own, because a move of it also announces the axial position.
    plane.OriginChanged.ConnectUnique(this, &CutPlanesSegmentManager::OnSegmentPlaneChanged);
    plane.AxesChanged.ConnectUnique(this, &CutPlanesSegmentManager::OnSegmentPlaneChanged);
    plane.SizeChanged.ConnectUnique(this, &CutPlanesSegmentManager::OnSegmentPlaneChanged);
    plane.ColorChanged.ConnectUnique(this, &CutPlanesSegmentManager::OnColorChanged);
    CutPlane& cross = segment.GetCrossPlane();
    cross.OriginChanged.ConnectUnique(this, &CutPlanesSegmentManager::OnCrossOriginChanged);
    cross.AxesChanged.ConnectUnique(this, &CutPlanesSegmentManager::OnCrossShapeChanged);
    cross.SizeChanged.ConnectUnique(this, &CutPlanesSegmentManager::OnCrossShapeChanged);
    cross.ColorChanged.ConnectUnique(this, &CutPlanesSegmentManager::OnColorChanged);
}

// Has to match Wire: each connection made there needs its disconnect here, or a released plane
// could still call this manager.
void CutPlanesSegmentManager::Unwire(CutPlanesSegment& segment) {
    CutPlane& plane = segment.GetSegmentPlane();
    plane.OriginChanged.Disconnect(this, &CutPlanesSegmentManager::OnSegmentPlaneChanged);
    plane.AxesChanged.Disconnect(this, &CutPlanesSegmentManager::OnSegmentPlaneChanged);
    plane.SizeChanged.Disconnect(this, &CutPlanesSegmentManager::OnSegmentPlaneChanged);
    plane.ColorChanged.Disconnect(this, &CutPlanesSegmentManager::OnColorChanged);
    CutPlane& cross = segment.GetCrossPlane();
    cross.OriginChanged.Disconnect(this, &CutPlanesSegmentManager::OnCrossOriginChanged);
    cross.AxesChanged.Disconnect(this, &CutPlanesSegmentManager::OnCrossShapeChanged);
    cross.SizeChanged.Disconnect(this, &CutPlanesSegmentManager::OnCrossShapeChanged);
    cross.ColorChanged.Disconnect(this, &CutPlanesSegmentManager::OnColorChanged);
}

void CutPlanesSegmentManager::StoreSegmentRecord(const CCutPlaneSegmentsTool& tool) {
    // A segment is kept once, under its index, whatever kind of segment it was stored as before.
    CutPlaneToolList& list = m_Context->GetToolList();
    for (const CutPlaneToolPtr& held : list.GetRecords()) {
        if (dynamic_cast<const CCutPlaneSegmentsTool*>(held.get()) != nullptr &&
            held->toolId == tool.toolId && held->id == tool.id) {
            // The values are copied into the held tool instead of replacing it, so other holders
            // of the same pointer see the update. The caller has checked that a context is
            // attached.
            Visualization::CopyToolValues(tool, *held);
            return;
        }
    }
    list.AddTool(tool);
}

bool CutPlanesSegmentManager::FindStoredTool(int index, CCutPlaneSegmentsTool& tool) const {
    return m_Context != nullptr && m_Context->GetToolList().GetSegmentTool(SegmentToolId, index, tool);
}

bool CutPlanesSegmentManager::InsideExtent(const Vector3d& point) const {
    // The z coordinate is not checked. The bounds count as inside, and an x or y that is no number
    // fails the comparisons and so counts as outside.
    return point.x >= m_Extent[0] && point.x <= m_Extent[1] && point.y >= m_Extent[2] &&
           point.y <= m_Extent[3];
}

void CutPlanesSegmentManager::OnSegmentPlaneChanged() {
    SegmentPlaneChanged.Emit(this);
    Changed.Emit(this);
}

void CutPlanesSegmentManager::OnCrossOriginChanged() {
    // Sent on a cross plane move even if the axial plane itself has not moved, so listeners must
    // accept a repeated position.
    AxialPositionChanged.Emit(this, SnapToInt(m_AxialPlane.GetOrigin().z));
    CrossPlaneChanged.Emit(this);
    Changed.Emit(this);
}

void CutPlanesSegmentManager::OnCrossShapeChanged() {
    CrossPlaneChanged.Emit(this);
    Changed.Emit(this);
}

std::int32_t CutPlanesSegmentManager::AnnouncedAxialPosition() const {
    // The floor comes first, so a plane at z 27.8 is announced as 27.
    return SnapToInt(std::floor(m_AxialPlane.GetOrigin().z));
}

void CutPlanesSegmentManager::OnColorChanged() {
    Changed.Emit(this);
}
