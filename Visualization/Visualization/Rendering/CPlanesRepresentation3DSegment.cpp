/*
 * Draws one of the two segments in 3D: its two upright planes and a horizontal one fitted to them
 * at the axial plane's height. Placement is worked out in one method that both Initialize and
 * Update run; Update then shows the pieces again with the last argument on and renews the meeting
 * lines. An inactive segment has its two planes reset and shows the manager's whole axial plane
 * instead.
 */
#include "Visualization/Rendering/CPlanesRepresentation3DSegment.h"

#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"

namespace {

CutPlanesSegmentManager& Manager() {
    return *CutPlanes::Instance().GetSegmentManager();
}

// The segment manager's axial plane.
constexpr int AxialPlaneId = 4;

} // namespace

// The flag picks the pipelines and the ids together: the first segment takes 0, 2 and 4, the
// second 1, 3 and 4. Id 4, the axial plane, is common to both.
CPlanesRepresentation3DSegment::CPlanesRepresentation3DSegment(bool second)
    : CPlanesRepresentation3DFlatPlanes(
          4,
          {second ? PipelineType::PL_SEG2 : PipelineType::PL_SEG1, second ? PipelineType::PL_PATH2 : PipelineType::PL_PATH1,
           PipelineType::PL_Z},
          {second ? PipelineType::PL_SEG_RIGHT : PipelineType::PL_SEG_LEFT,
           second ? PipelineType::PL_PATH_RIGHT : PipelineType::PL_PATH_LEFT, PipelineType::PL_Z},
          {second ? 1 : 0, second ? 3 : 2, 4}),
      m_Segment(second ? 1 : 0) {}

bool CPlanesRepresentation3DSegment::IsSecondSegment() const {
    return m_Segment == 1;
}

void CPlanesRepresentation3DSegment::UpdateColors() {
    ApplyPieceColors();
    ColorsChanged.Emit(this);
}

bool CPlanesRepresentation3DSegment::Initialize() {
    UpdateColors();
    CutPlanesSegmentManager& manager = Manager();
    if (VisuSignal<>* changed = manager.GetChangeSignal(0))
        changed->Connect(this, &CPlanesRepresentation3DSegment::UpdateColors);
    // Connects both planes of each record, not just this segment's, so a colour change in the
    // other segment refreshes this one too.
    for (int index = 0; index < manager.GetRecordCount(); ++index)
        for (int which = 0; which < 2; ++which)
            manager.GetPlaneOfSegment(which, index)
                .ColorChanged.Connect(this, &CPlanesRepresentation3DSegment::UpdateColors);
    PlacePlanes();
    MakeLineActors();
    return true;
}

void CPlanesRepresentation3DSegment::PlacePlanes() {
    CutPlanesSegmentManager& manager = Manager();
    // The count is tested first, so the manager is never asked about a segment it has no record
    // of.
    const bool active = m_Segment < manager.GetRecordCount() && manager.IsSegmentActive(m_Segment);
    Visualization::Core::CutPlane* axial = manager.GetPlane(AxialPlaneId);
    double w0 = 0.0, w1 = 0.0;
    Vector3d a0, a1, p;
    if (active) {
        Visualization::Core::CutPlane& first = manager.GetPlaneOfSegment(0, m_Segment);
        Visualization::Core::CutPlane& second = manager.GetPlaneOfSegment(1, m_Segment);
        ShowPlane(0, first, false);
        ShowPlane(1, second, false);
        w0 = first.GetWidth();
        w1 = second.GetWidth();
        a0 = first.GetAxis1();
        a1 = second.GetAxis1();
        // From the first plane's origin, along its normal by the segment offset, then half the
        // second plane's width along that plane's axis. Origin (10, 20, 30), normal (0, 1, 0),
        // offset 4, a1 (0, 1, 0) and w1 = 60 give (10, 54, 30); z is then replaced by the axial
        // plane's.
        p = first.GetOrigin() + static_cast<double>(manager.GetSegmentOffset(m_Segment)) * first.GetNormal() +
            (w1 / 2.0) * a1;
    } else {
        m_Pieces[0].plane.Reset();
        m_Pieces[1].plane.Reset();
    }
    if (axial == nullptr)
        return;
    m_Pieces[2].plane.SetColor(axial->GetColor());
    // The widths are still 0 when the segment is inactive, so that case and a plane without width
    // both take the axial plane as it is.
    if (w0 != 0.0 && w1 != 0.0) {
        // A plane of its own is fitted, so the manager's axial plane keeps its size and position.
        m_Horizontal.SetOrigin(Vector3d(p.x, p.y, axial->GetOrigin().z));
        m_Horizontal.SetAxes(a0, a1, axial->GetNormal());
        m_Horizontal.SetSize(w0, w1);
        m_Horizontal.SetColor(axial->GetColor());
    } else {
        m_Horizontal.Copy(*axial);
    }
    ShowPlane(2, m_Horizontal, false);
}

bool CPlanesRepresentation3DSegment::Update() {
    // Comes first because it sets the horizontal plane that is shown below.
    PlacePlanes();
    CutPlanesSegmentManager& manager = Manager();
    const bool active = m_Segment < manager.GetRecordCount() && manager.IsSegmentActive(m_Segment);
    if (active) {
        ShowPlane(0, manager.GetPlaneOfSegment(0, m_Segment), true);
        ShowPlane(1, manager.GetPlaneOfSegment(1, m_Segment), true);
    }
    ShowPlane(2, m_Horizontal, true);
    // Without an active segment the lines of the last one would otherwise stay in view.
    if (active)
        ComputeLines();
    else
        ClearLines();
    return true;
}
