#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Geometry/Vector3d.h"

// One segment cut of the segment layouts: a line segment drawn on the axial view turned into two cut
// planes, the segment plane standing on the line (axis 1 along the segment, axis 2 upwards, width the
// segment's length) and the cross plane perpendicular to it at a whole position along the segment
// (axis 1 the segment plane's normal; width the cross width, the range of the segment plane's shift).
// The segment plane can be shifted parallel to itself by a whole offset within half the cross width;
// the base point of the segment line is the segment plane's origin without that shift. A record is
// inactive until initialised, and every operation but Initialise, the colours and the accessors fails
// (false, nothing changed) on an inactive record. GUI thread only.
class CutPlanesSegment : public Visualization::NotCopyable {
public:
    CutPlanesSegment();
    ~CutPlanesSegment() override;

    bool IsActive() const;
    int GetCrossPosition() const;
    int GetOffset() const;
    Visualization::Core::CutPlane& GetSegmentPlane();
    const Visualization::Core::CutPlane& GetSegmentPlane() const;
    Visualization::Core::CutPlane& GetCrossPlane();
    const Visualization::Core::CutPlane& GetCrossPlane() const;
    // The segment plane's origin without the offset.
    Vector3d GetBaseOrigin() const;
    // Segment plane origin + cross position * axis 1, with and without the offset.
    Vector3d GetCrossPoint() const;
    Vector3d GetCrossBase() const;

    // Index 0 the segment plane's colour, 1 the cross plane's; white for any other index, which the
    // setter refuses.
    Visualization::Entities::Color GetColor(int index) const;
    bool SetColor(int index, const Visualization::Entities::Color& color);

    // The segment from the origin along axis 1 (length `width`), standing `height` high along axis 2,
    // with the cross plane of width `crossWidth` at the middle; refused on an active record.
    bool Initialise(const Vector3d& origin, const Vector3d& axis1, const Vector3d& axis2, double width,
                    double height, double crossWidth);
    // Limited to 0 .. the segment's length.
    bool SetCrossPosition(int position);
    bool MoveCrossPosition(int delta);
    bool SetCrossWidth(double width);
    bool SetCrossHeight(double height);
    // Limited to half the cross width either side (rounded half up); the cross plane stays.
    bool SetOffset(int offset);
    bool IncrementOffset();
    bool DecrementOffset();
    // End 1 (the first end) or, for any other value, the second end to (x, y) at its height; ends that
    // would meet leave the moved end one voxel to +x.
    bool MoveEnd(int end, double x, double y);
    bool Translate(double dx, double dy);
    bool SetOrigin(const Vector3d& point);
    // The segment plane's and the cross plane's height.
    bool SetHeight(double height);
    // Offset 0 and the cross plane at the middle.
    bool Recentre();
    // Inactive again, every axis zero; false when already inactive.
    bool Reset();
    // Values below 1 become 0, values above the length (the cross width) that length truncated; true
    // when the value was already inside. False on an inactive record.
    bool ClampToSegmentLength(int& value) const;
    bool ClampToCrossWidth(int& value) const;

private:
    // The cross plane rebuilt at `position` (the middle when beyond the segment) with that size,
    // centred on the unshifted segment line.
    bool RebuildCross(int position, double width, double height);
    Vector3d SegmentNormal() const;

    Visualization::Core::CutPlane m_SegmentPlane;
    Visualization::Core::CutPlane m_CrossPlane;
    bool m_Active = false;
    int m_CrossPosition = 0;
    int m_Offset = 0;
};
