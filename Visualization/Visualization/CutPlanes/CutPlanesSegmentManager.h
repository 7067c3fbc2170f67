#pragma once

#include "Visualization/CutPlanes/CropBoxData.h"
#include "Visualization/CutPlanes/CutPlanesCutToolManager.h"
#include "Visualization/CutPlanes/CutPlanesSegment.h"

#include <memory>
#include <vector>

class CCutPlaneSegmentsTool;
class CCutPlaneTool;

// The cut planes of the segment layouts (LYT_SEGMENT family), for the temporomandibular joints and the
// ears: a straight line drawn on the axial view becomes a segment (a vertical segment plane on the line
// and a cross plane perpendicular to it) and, when both sides of the patient are shown, a second
// segment mirrored on the other half of the volume (segment 0 in the half of larger x, segment 1 in the
// half of smaller x). Plane ids: 0 and 1 the segment planes (PL_SEG1, PL_SEG2), 2 and 3 their cross
// planes (PL_PATH1, PL_PATH2), 4 the axial plane (PL_Z). A segment plane's position is its offset; a
// cross plane's is its cross position, which grows against the cross plane's normal (so the normal of
// ids 2 and 3 is reported negated); the axial plane's is its slice. One crop box per segment. Every
// segment is kept in the volume context as a segment tool record. Operations taking a segment index
// throw CustomException "invalid segment ID" for an index not below the number of records, unless said
// otherwise. Lengths in voxels; millimetre values come from the preferences. GUI thread only.
class CutPlanesSegmentManager : public CutPlanesCutToolManager {
public:
    // No segment, the axial plane, tool kind e_Segment, no edit mode.
    CutPlanesSegmentManager();
    ~CutPlanesSegmentManager() override;

    // The context's active segment tools restored; two stored while one side is shown selects both
    // sides; one stored while both are shown rebuilds the other as its mirror. A stored value that is
    // no finite number or beyond the voxel indices refuses its record.
    void SetContextVolume(ContextVolume* context) override;
    // ApplyRange, then every segment's crop box and record; false when refused.
    bool SetRange(double lower, double upper) override;
    // Every segment recentred, the axial plane in the middle of the range with its default axes, saved.
    void Reset() override;
    // The base z of segment 0 and that plus its height while it is active; z0 and z1 otherwise.
    double GetRangeMin() const override;
    double GetRangeMax() const override;
    bool IsRangeValid() const override;
    // Null for an inactive or missing segment.
    Visualization::Core::CutPlane* GetPlane(int id) override;
    bool StepPlane(int id, const Vector3d& direction) override;
    bool MovePlaneThrough(int id, const Vector3d& point) override;
    double GetPlanePosition(int id) const override;
    double GetPlanePositionAt(int id, double spacing, int index) const override;
    void GetPlaneRange(int id, double& minimum, double& maximum) const override;
    bool SetPlanePosition(int id, double position) override;
    Vector3d GetPlaneNormal(int id) const override;
    // Without a context false; without segments the stored segment tools are removed, false.
    bool SaveToContext() override;

    // ILayoutPlaneManager.
    bool IsSegmentActive(int index) const override;
    VisuSignal<>* GetSegmentReset() override;
    VisuSignal<int>* GetSegmentChanged() override;
    int GetPairedPipelineType(int pipelineType) const override;
    // 0 SegmentsChanged, 1 RangeChanging, 2 CrossWidthChanged.
    VisuSignal<>* GetChangeSignal(int index) override;
    // Rebuild: the deleted segment object's cut goes, the context stores its segments inactive.
    void ResetSegments() override;
    // PL_SEG1 and PL_PATH1 (segment 0), PL_SEG2 and PL_PATH2 (segment 1): the middle of the cross line.
    bool GetViewPoint(int pipelineType, std::array<double, 3>& point) const override;

    CutPlanesSegment& GetSegment(int index);
    const CutPlanesSegment& GetSegment(int index) const;
    int GetSegmentCount() const;
    int GetRecordCount() const;
    Visualization::Core::CutPlane& GetSegmentPlaneAt(int index);
    Visualization::Core::CutPlane& GetCrossPlaneAt(int index);
    // which 0 the segment plane, 1 the cross plane.
    Visualization::Core::CutPlane& GetPlaneOfSegment(int which, int index);
    int GetSegmentOffset(int index) const;
    int GetCrossPositionAt(int index) const;
    CropBoxData& GetCropBox(int index);
    int GetSideSelection() const;
    // The preference limits of the tool kind (heights by the z spacing, widths by the x spacing): the
    // minimum height, and the cross widths of TMJ and ear; nothing without a known spacing.
    void GetCrossLimits(double& minimumHeight, double& minimumWidth, double& maximumWidth) const;
    // The side code (1 or 16) of the segment plane's centre; 0 without a range, a patient geometry, or
    // for the axial plane and other ids.
    int GetSegmentSide(int id) const;

    bool SetCrossPositionAt(int index, int position);
    bool StepCrossPosition(int index, int delta);
    bool SetSegmentOffset(int index, int offset);
    bool IncrementSegmentOffset(int index);
    bool DecrementSegmentOffset(int index);
    // Every segment's cross width, limited to the tool's limits (10 voxels to the volume's x size
    // without them), offsets pulled in within half of it.
    bool SetCrossWidths(double width);
    // These three answer false for a missing segment instead of throwing.
    bool MoveSegmentEnd(int index, int end, const Vector2d& point);
    bool TranslateSegment(int index, const Vector2d& delta);
    bool GetCrossSliceGeometry(int index, int n, double spacing, Vector3d& origin, Vector3d& axis1,
                               Vector3d& axis2, Vector3d& normal, double& width, double& height) const;
    // The segment(s) of a line drawn at that height; false with a wrong number of records or an end
    // outside the volume (in x or y). Equal ends throw CustomException "can not normalize vector 0"
    // after the reference height is taken and before any segment changes.
    bool CreateSegments(const Vector3d& first, const Vector3d& second, double referenceHeight);
    // The same in place of the segments there are (their object deleted, their views' measures with it,
    // only once the line is known to make segments: both ends inside the volume, apart), then the
    // segment object of the graphic objects; the preferences then re-announce their third
    // display-orientation flag.
    bool CreateSegmentsAndNotify(const Vector3d& first, const Vector3d& second, double referenceHeight);
    // The vertical span of every segment; false when refused (a bound that is no number, or an upper
    // below the lower bound).
    bool ApplyRange(double lower, double upper) override;
    void UpdateCropBox(int index);
    // Every record and crop box goes; 1 segment for the side selection 1 or 16, else 2.
    int SetSegmentCount(int sideSelection);
    void Rebuild();
    void ClearSegments();
    // Mode 1 creating (makes the segments anew unless some are drawn: those stay until new ones are),
    // 2 editing, 0 none; an ObjectType row of the segment kind sets the tool kind.
    bool SetEditMode(int mode, int objectTypeRow) override;
    bool SaveSegmentTool(int index);
    bool RestoreSegmentFromTool(const CCutPlaneTool* tool);

    static int ToObjectType(int toolKind);
    static int ToToolKind(int objectTypeRow);
    static int GetPartnerView(int pipelineType);
    static int GetOtherSideView(int pipelineType);

    VisuSignal<int> EditModeChanged;
    VisuSignal<> SegmentsReleased;
    VisuSignal<> SegmentsCreated;
    VisuSignal<> SegmentsCleared;
    VisuSignal<> SegmentsChanged;
    VisuSignal<> SegmentPlaneChanged;
    VisuSignal<> CrossPlaneChanged;
    VisuSignal<int> SegmentMoved;
    VisuSignal<> CrossWidthChanged;
    VisuSignal<int> CropBoxChanged;

protected:
    // The colours of the preferences' Z plane, segment and path rows (the sides swapped for the side
    // selection 1), followed from then on.
    void ApplyColors() override;
    // Rebuild, the axial plane in the middle of the range.
    void ResetPlanes() override;
    // floor(z), without the half the other positions round with.
    std::int32_t AnnouncedAxialPosition() const override;

private:
    bool BuildSegments();
    void BuildCropBoxes();
    void Wire(CutPlanesSegment& segment);
    void Unwire(CutPlanesSegment& segment);
    void StoreSegmentRecord(const CCutPlaneSegmentsTool& tool);
    bool FindStoredTool(int index, CCutPlaneSegmentsTool& tool) const;
    bool InsideExtent(const Vector3d& point) const;
    void OnSegmentPlaneChanged();
    void OnCrossOriginChanged();
    void OnCrossShapeChanged();
    void OnColorChanged();

    std::vector<std::unique_ptr<CutPlanesSegment>> m_Segments;
    std::vector<std::shared_ptr<CropBoxData>> m_CropBoxes;
    int m_SegmentCount = 0;
    int m_SideSelection = 0;
};
