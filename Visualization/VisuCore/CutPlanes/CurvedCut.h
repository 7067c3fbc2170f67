#pragma once

#include "VisuCore/Geometry/Vector2d.h"

#include <memory>
#include <vector>

namespace Visualization::Core {

// A curve drawn in the axial plane (the dental arch of the panoramic cuts): the user's control points
// and, derived from them, the curve resampled at unit arc-length spacing, with the sample nearest to
// each control point. Coordinates are the volume's world units.
//
// A handle on a shared body: copies share it, writing through one handle changes every handle of that
// body, and Clone makes an independent curve. Curves are handed around between the surfaces, the
// toolkit geometry and the slicers without copying points. GUI thread only; no locking.
class CurvedCut {
public:
    // A new empty curve.
    CurvedCut();
    CurvedCut(const CurvedCut& other);
    CurvedCut& operator=(const CurvedCut& other);
    virtual ~CurvedCut();

    // Equal when both share one body (Equals compares the contents).
    bool operator==(const CurvedCut& other) const;
    bool operator!=(const CurvedCut& other) const;

    int GetNumberOfPoints() const;
    int GetNumberOfSamples() const;
    // No control point.
    bool IsEmpty() const;
    // Both throw VisuOutOfBoundException for an index outside their list.
    Vector2d GetPoint(int index) const;
    Vector2d GetSample(int index) const;
    std::vector<Vector2d> GetPoints() const;
    std::vector<Vector2d> GetSamples() const;
    // The index of the sample nearest to control point `index` (the first of equally near ones; 0 while
    // there is no sample). Throws VisuOutOfBoundException for a bad index.
    int GetControlIndex(int index) const;

    // Each resamples the curve. SetPoint throws VisuOutOfBoundException for a bad index.
    void SetPoint(int index, const Vector2d& point);
    void SetPoints(const std::vector<Vector2d>& points);
    // Appends the point, unless it is exactly the first control point of a curve that has points (a
    // closing click adds nothing). Answers the index of the last control point, -1 for none.
    int AddPoint(const Vector2d& point);

    // ProjectOnPolyline on the samples or on the control polygon: the nearest sample (vertex) index and
    // the signed fraction from it; the curvilinear position is their sum. A curve without points
    // answers 0 and 0.
    int ProjectPoint(const Vector2d& point, double& abscissa) const;
    int ProjectOnControlPoints(const Vector2d& point, double& abscissa) const;

    // The point at fractional sample position x: interpolated between the samples around it,
    // extrapolated along the first interval before the start, the last sample from the last one on.
    // Throws CustomException (index message) when there is no sample.
    Vector2d GetPointAt(double x) const;
    // The unit tangent at sample `index` (forward difference at the start, central inside, backward at
    // the end) and the normal (t.y, -t.x). CustomException "Index out of range in <this source file>"
    // for a bad index or fewer than two samples, "can not normalize vector 0" for coincident samples.
    Vector2d GetTangent(int index) const;
    Vector2d GetNormal(int index) const;
    // The unit normal at fractional sample position x, interpolated between the normals of the samples
    // around it; the last sample's from the last one on. Throws like GetNormal.
    Vector2d GetNormalAt(double x) const;
    // GetTangent and GetNormal at the control point's sample (GetControlIndex).
    Vector2d GetTangentAtPoint(int index) const;
    Vector2d GetNormalAtPoint(int index) const;

    // Shifts every sample by `distance` along its normal and resamples the shifted samples: the
    // parallel curve. Control points and control indices stay as they are. Nothing on a curve of fewer
    // than two samples (it has no normal). Throws like GetNormal for coincident samples.
    void Offset(double distance);

    // A new body with copies of the three lists.
    CurvedCut Clone() const;
    // Lists of equal lengths with every element exactly equal.
    bool Equals(const CurvedCut& other) const;

private:
    struct Body;
    void Update();

    std::shared_ptr<Body> m_Body;
};

// The index of the vertex of `points` nearest to the projection of p on the polyline, and the signed
// fraction of a segment from that vertex (below 0 before it, above 0 after it; unbounded before the
// first and after the last vertex). The first segment wins ties; one point answers 0 and 0, none 0 and 0.
int ProjectOnPolyline(const std::vector<Vector2d>& points, const Vector2d& p, double& abscissa);
// ProjectOnPolyline after refusing fewer than two points with CustomException "Can not project on a
// curve that have less than 2 points".
int ProjectOnCurve(const std::vector<Vector2d>& points, const Vector2d& p, double& abscissa);

} // namespace Visualization::Core
