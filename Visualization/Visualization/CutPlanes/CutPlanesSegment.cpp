/*
 * Keeps a segment plane and the cross plane standing across it consistent while either is edited.
 * The segment plane, a whole offset and a whole cross position are the state; an edit of the line
 * changes the segment plane first and then calls RebuildCross, which derives the cross plane from
 * it. SetOffset skips that step, because the cross plane is placed on the unshifted line.
 * Initialise has to come before the geometry can be edited, and Reset before another Initialise.
 */
#include "Visualization/CutPlanes/CutPlanesSegment.h"

#include <cmath>

using Visualization::Core::CutPlane;
using Visualization::Entities::Color;

namespace {

// int(v + 0.5): the rounding of lengths to whole voxels.
int RoundLength(double value) {
    // The cast truncates, so adding a half rounds lengths half up: 2.4 gives 2 and 2.5 gives 3.
    return static_cast<int>(value + 0.5);
}

} // namespace

CutPlanesSegment::CutPlanesSegment() = default;

CutPlanesSegment::~CutPlanesSegment() = default;

bool CutPlanesSegment::IsActive() const {
    return m_Active;
}

int CutPlanesSegment::GetCrossPosition() const {
    return m_CrossPosition;
}

int CutPlanesSegment::GetOffset() const {
    return m_Offset;
}

CutPlane& CutPlanesSegment::GetSegmentPlane() {
    return m_SegmentPlane;
}

const CutPlane& CutPlanesSegment::GetSegmentPlane() const {
    return m_SegmentPlane;
}

CutPlane& CutPlanesSegment::GetCrossPlane() {
    return m_CrossPlane;
}

const CutPlane& CutPlanesSegment::GetCrossPlane() const {
    return m_CrossPlane;
}

Vector3d CutPlanesSegment::GetBaseOrigin() const {
    // Subtracting the offset along the normal undoes what SetOffset added, so the drawn line is
    // recovered without being stored.
    return m_SegmentPlane.GetOrigin() - double(m_Offset) * SegmentNormal();
}

Vector3d CutPlanesSegment::GetCrossPoint() const {
    return m_SegmentPlane.GetOrigin() + double(m_CrossPosition) * m_SegmentPlane.GetAxis1();
}

Vector3d CutPlanesSegment::GetCrossBase() const {
    return GetBaseOrigin() + double(m_CrossPosition) * m_SegmentPlane.GetAxis1();
}

Color CutPlanesSegment::GetColor(int index) const {
    if (index == 0)
        return m_SegmentPlane.GetColor();
    if (index == 1)
        return m_CrossPlane.GetColor();
    return Color(1.0, 1.0, 1.0);
}

bool CutPlanesSegment::SetColor(int index, const Color& color) {
    if (index == 0)
        m_SegmentPlane.SetColor(color);
    else if (index == 1)
        m_CrossPlane.SetColor(color);
    else
        return false;
    return true;
}

bool CutPlanesSegment::Initialise(const Vector3d& origin, const Vector3d& axis1, const Vector3d& axis2,
                                  double width, double height, double crossWidth) {
    if (m_Active)
        return false;
    // Cleared before RebuildCross, which subtracts the offset; Reset leaves the old value behind.
    m_Offset = 0;
    m_SegmentPlane.SetOrigin(origin);
    m_SegmentPlane.SetAxes(axis1, axis2, Cross(axis1, axis2));
    m_SegmentPlane.SetSize(width, height);
    // The segment plane must be complete here, since RebuildCross reads its origin, axes and
    // width. A length of 41 puts the cross plane at 21.
    RebuildCross(RoundLength(width * 0.5), crossWidth, height);
    m_Active = true;
    return true;
}

bool CutPlanesSegment::SetCrossPosition(int position) {
    if (!m_Active)
        return false;
    if (position > 0) {
        // Truncated, so the position stays on the segment: a length of 40.7 allows at most 40.
        // Without this limit RebuildCross would send a position beyond the end to the middle.
        const int length = static_cast<int>(m_SegmentPlane.GetWidth());
        if (position > length)
            position = length;
    } else {
        position = 0;
    }
    return RebuildCross(position, m_CrossPlane.GetWidth(), m_CrossPlane.GetHeight());
}

bool CutPlanesSegment::MoveCrossPosition(int delta) {
    if (!m_Active)
        return false;
    return SetCrossPosition(m_CrossPosition + delta);
}

bool CutPlanesSegment::SetCrossWidth(double width) {
    if (!m_Active)
        return false;
    return RebuildCross(m_CrossPosition, width, m_CrossPlane.GetHeight());
}

bool CutPlanesSegment::SetCrossHeight(double height) {
    if (!m_Active)
        return false;
    return RebuildCross(m_CrossPosition, m_CrossPlane.GetWidth(), height);
}

bool CutPlanesSegment::SetOffset(int offset) {
    if (!m_Active)
        return false;
    // With a cross width of 15 the half is 7.5, so 9 becomes floor(8.0) = 8 and -9 becomes
    // floor(-7.0) = -7.
    const double half = m_CrossPlane.GetWidth() / 2.0;
    if (offset > half)
        offset = static_cast<int>(std::floor(half + 0.5));
    else if (offset < -half)
        offset = static_cast<int>(std::floor(-half + 0.5));
    // Only the difference is applied, as the origin already contains the old offset: going from 3
    // to 5 moves the plane by 2 along its normal.
    m_SegmentPlane.SetOrigin(m_SegmentPlane.GetOrigin() + double(offset - m_Offset) * SegmentNormal());
    m_Offset = offset;
    return true;
}

bool CutPlanesSegment::IncrementOffset() {
    return m_Active && SetOffset(m_Offset + 1);
}

bool CutPlanesSegment::DecrementOffset() {
    return m_Active && SetOffset(m_Offset - 1);
}

bool CutPlanesSegment::MoveEnd(int end, double x, double y) {
    if (!m_Active)
        return false;
    const Vector3d axis2 = m_SegmentPlane.GetAxis2();
    // Both ends are taken from the unshifted line, so the offset does not distort the new
    // direction; it is added back along the new normal below.
    Vector3d first = GetBaseOrigin();
    Vector3d second = first + m_SegmentPlane.GetWidth() * m_SegmentPlane.GetAxis1();
    Vector3d& moved = end == 1 ? first : second;
    moved.x = x;
    moved.y = y;
    // Ends less than half a voxel apart would give length 0 and no usable direction; one voxel
    // along x leaves a length of at least 1.
    if (RoundLength(Norm(second - first)) == 0)
        moved.x = x + 1.0;
    const Vector3d difference = second - first;
    const Vector3d direction = Normalized(difference);
    // The length becomes whole while the first end and the direction stay exact, so the second end
    // can slide by up to half a voxel: ends (0, 0) and (3, 4.2) are 5.16 apart and give 5.
    const int length = RoundLength(Norm(difference));
    const Vector3d normal = Cross(direction, axis2);
    const int height = RoundLength(m_SegmentPlane.GetHeight());
    m_SegmentPlane.SetOrigin(first + double(m_Offset) * normal);
    m_SegmentPlane.SetAxes(direction, axis2, normal);
    m_SegmentPlane.SetSize(length, height);
    // The cross position is kept if it still fits; position 30 on a segment shortened to 20 falls
    // back to the middle, 10.
    return RebuildCross(m_CrossPosition, m_CrossPlane.GetWidth(), m_CrossPlane.GetHeight());
}

bool CutPlanesSegment::Translate(double dx, double dy) {
    if (!m_Active)
        return false;
    m_SegmentPlane.SetOrigin(m_SegmentPlane.GetOrigin() + Vector3d(dx, dy, 0.0));
    return RebuildCross(m_CrossPosition, m_CrossPlane.GetWidth(), m_CrossPlane.GetHeight());
}

bool CutPlanesSegment::SetOrigin(const Vector3d& point) {
    if (!m_Active)
        return false;
    // The point compared and stored is the shifted origin, offset included, unlike GetBaseOrigin.
    const Vector3d origin = m_SegmentPlane.GetOrigin();
    if (point.x == origin.x && point.y == origin.y && point.z == origin.z)
        return true;
    m_SegmentPlane.SetOrigin(point);
    return RebuildCross(m_CrossPosition, m_CrossPlane.GetWidth(), m_CrossPlane.GetHeight());
}

bool CutPlanesSegment::SetHeight(double height) {
    if (!m_Active)
        return false;
    if (height == m_SegmentPlane.GetHeight())
        return true;
    m_SegmentPlane.SetHeight(height);
    return RebuildCross(m_CrossPosition, m_CrossPlane.GetWidth(), height);
}

bool CutPlanesSegment::Recentre() {
    if (!m_Active)
        return false;
    const bool centred = SetOffset(0);
    return SetCrossPosition(RoundLength(m_SegmentPlane.GetWidth() * 0.5)) && centred;
}

bool CutPlanesSegment::Reset() {
    if (!m_Active)
        return false;
    const Vector3d zero;
    // Zero axes make the computed normal zero too. Sizes, colours, offset and cross position stay
    // as they were until the next Initialise.
    m_SegmentPlane.SetAxes(zero, zero, zero);
    m_CrossPlane.SetAxes(zero, zero, zero);
    m_Active = false;
    return true;
}

bool CutPlanesSegment::ClampToSegmentLength(int& value) const {
    if (!m_Active)
        return false;
    // With a length of 20.6 a value of 21 becomes 20 and gives false, while 20 passes unchanged
    // and gives true.
    const int original = value;
    if (value < 1)
        value = 0;
    else if (value > m_SegmentPlane.GetWidth())
        value = static_cast<int>(m_SegmentPlane.GetWidth());
    return value == original;
}

bool CutPlanesSegment::ClampToCrossWidth(int& value) const {
    if (!m_Active)
        return false;
    const int original = value;
    if (value < 1)
        value = 0;
    else if (value > m_CrossPlane.GetWidth())
        value = static_cast<int>(m_CrossPlane.GetWidth());
    return value == original;
}

bool CutPlanesSegment::RebuildCross(int position, double width, double height) {
    const double length = m_SegmentPlane.GetWidth();
    // A negative position counts as beyond the segment.
    if (position < 0 || length < position)
        position = RoundLength(length * 0.5);
    // A zero size would leave a plane without area, so it becomes 1; the height can be zero when a
    // span has equal bounds.
    if (width == 0.0)
        width = 1.0;
    if (height == 0.0)
        height = 1.0;
    // With axis 1 = (1, 0, 0) and axis 2 = (0, 0, 1) the segment normal is (0, -1, 0) and the
    // cross plane's own normal comes out as (-1, 0, 0): it points back along the segment, against
    // growing positions.
    const Vector3d normal = SegmentNormal();
    const Vector3d axis2 = m_SegmentPlane.GetAxis2();
    m_CrossPlane.SetAxes(normal, axis2, Cross(normal, axis2));
    m_CrossPlane.SetSize(width, height);
    // Half the width is taken off so that the cross plane is centred on the unshifted line: at
    // width 10 it reaches 5 voxels to either side.
    m_CrossPlane.SetOrigin(m_SegmentPlane.GetOrigin() - double(m_Offset) * normal +
                           double(position) * m_SegmentPlane.GetAxis1() - (width / 2.0) * normal);
    m_CrossPosition = position;
    return true;
}

Vector3d CutPlanesSegment::SegmentNormal() const {
    return Cross(m_SegmentPlane.GetAxis1(), m_SegmentPlane.GetAxis2());
}
