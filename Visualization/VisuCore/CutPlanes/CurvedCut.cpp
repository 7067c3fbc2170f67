/*
 * Keeps a curve as control points and derives from them samples about one unit apart, so that a
 * sample index serves as a position along the curve. Setting or adding points runs Update, which
 * resamples the curve through splines and finds the sample nearest to each point. Positions,
 * tangents and normals are then read from the samples. Copies of a CurvedCut share one Body, so a
 * change through one shows in the others, while Clone gives a separate curve. Too few points or
 * too short a curve leave no samples, and asking for a position or direction then throws.
 */
#include "VisuCore/CutPlanes/CurvedCut.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Geometry/GeometryUtils.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <vtkCardinalSpline.h>
#include <vtkNew.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace Visualization::Core {

namespace {

// The relative change of length below which resampling stops, and the length up to which a curve has
// no samples at all.
constexpr double ResampleTolerance = 0.1;

[[noreturn]] void ThrowIndexOutOfRange() {
    throw CustomException(std::string("Index out of range in ") + __FILE__);
}

void CheckIndex(int index, std::size_t size) {
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw VisuOutOfBoundException();
}

double ChordLength(const std::vector<Vector2d>& points) {
    double length = 0.0;
    for (std::size_t k = 1; k < points.size(); ++k)
        length += Norm(points[k] - points[k - 1]);
    return length;
}

Vector2d Unit(const Vector2d& v) {
    const Vector3d unit = Normalized(Vector3d(v, 0.0));
    return Vector2d(unit.x, unit.y);
}

// The points taken again at unit arc-length spacing along a chord-length parametrised cardinal spline
// (zero slope at both open ends), pass after pass until the curve's length changes by less than the
// tolerance from one pass to the next. The first pass is given half the chord length as the previous
// length, so at least two passes run.
std::vector<Vector2d> ResampleWithSplines(std::vector<Vector2d> points, double tolerance, double previousLength) {
    for (;;) {
        if (points.size() < 2)
            return {};
        vtkNew<vtkCardinalSpline> splineX;
        vtkNew<vtkCardinalSpline> splineY;
        double length = 0.0;
        // The spline parameter is the chord length walked so far, so Evaluate(t) gives the point
        // about t units along the curve.
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (k > 0)
                length += Norm(points[k] - points[k - 1]);
            splineX->AddPoint(length, points[k].x);
            splineY->AddPoint(length, points[k].y);
        }
        // A length that is no number (coordinates beyond the doubles' range) has no samples either.
        if (!(length > tolerance) || !std::isfinite(length))
            return {};
        // Sample indices are ints throughout; a longer curve is no drawing but damaged coordinates.
        if (length >= static_cast<double>(std::numeric_limits<int>::max() - 1))
            throw CustomException("Can not resample a curve of this length");
        splineX->Compute();
        splineY->Compute();
        // A length of 10.4 gives 10 intervals and 11 samples, at 0 to 10. A length of 0.4 gives a
        // single sample, which fails the size test of the next pass, so the curve ends without
        // samples.
        const auto intervals = static_cast<std::size_t>(Visualization::NearestInteger(length));
        std::vector<Vector2d> samples;
        samples.reserve(intervals + 1);
        for (std::size_t i = 0; i <= intervals; ++i) {
            const double t = static_cast<double>(i);
            samples.emplace_back(splineX->Evaluate(t), splineY->Evaluate(t));
        }
        // With a length of 100 in the first pass and 104 in the second, the change is 4 / 100,
        // below 0.1, and the second pass's samples are returned.
        if (std::fabs(previousLength - length) / previousLength < tolerance)
            return samples;
        points = std::move(samples);
        previousLength = length;
    }
}

std::vector<Vector2d> Resample(const std::vector<Vector2d>& points) {
    if (points.size() < 2)
        return {};
    return ResampleWithSplines(points, ResampleTolerance, ChordLength(points) * 0.5);
}

} // namespace

// Callers set points; samples and controlIndices are derived from it, so code that changes points
// has to call Update. There is one control index for each point.
struct CurvedCut::Body {
    std::vector<Vector2d> points;
    std::vector<Vector2d> samples;
    std::vector<int> controlIndices;
};

CurvedCut::CurvedCut() : m_Body(std::make_shared<Body>()) {}

CurvedCut::CurvedCut(const CurvedCut& other) = default;

CurvedCut& CurvedCut::operator=(const CurvedCut& other) = default;

CurvedCut::~CurvedCut() = default;

// Compares identity: equal curves built separately differ here, while Equals compares their
// contents.
bool CurvedCut::operator==(const CurvedCut& other) const {
    return m_Body == other.m_Body;
}

bool CurvedCut::operator!=(const CurvedCut& other) const {
    return !(*this == other);
}

int CurvedCut::GetNumberOfPoints() const {
    return static_cast<int>(m_Body->points.size());
}

int CurvedCut::GetNumberOfSamples() const {
    return static_cast<int>(m_Body->samples.size());
}

bool CurvedCut::IsEmpty() const {
    return m_Body->points.empty();
}

Vector2d CurvedCut::GetPoint(int index) const {
    CheckIndex(index, m_Body->points.size());
    return m_Body->points[static_cast<std::size_t>(index)];
}

Vector2d CurvedCut::GetSample(int index) const {
    CheckIndex(index, m_Body->samples.size());
    return m_Body->samples[static_cast<std::size_t>(index)];
}

std::vector<Vector2d> CurvedCut::GetPoints() const {
    return m_Body->points;
}

std::vector<Vector2d> CurvedCut::GetSamples() const {
    return m_Body->samples;
}

int CurvedCut::GetControlIndex(int index) const {
    CheckIndex(index, m_Body->controlIndices.size());
    return m_Body->controlIndices[static_cast<std::size_t>(index)];
}

void CurvedCut::SetPoint(int index, const Vector2d& point) {
    CheckIndex(index, m_Body->points.size());
    m_Body->points[static_cast<std::size_t>(index)] = point;
    Update();
}

void CurvedCut::SetPoints(const std::vector<Vector2d>& points) {
    m_Body->points = points;
    Update();
}

// A point equal to the first in both coordinates counts as closing the curve and is not stored:
// with four points the call then returns 3, the last existing index, and the samples stay as they
// are.
int CurvedCut::AddPoint(const Vector2d& point) {
    std::vector<Vector2d>& points = m_Body->points;
    const bool closesCurve = !points.empty() && points.front().x == point.x && points.front().y == point.y;
    if (!closesCurve) {
        points.push_back(point);
        Update();
    }
    return static_cast<int>(points.size()) - 1;
}

void CurvedCut::Update() {
    Body& body = *m_Body;
    body.samples = Resample(body.points);
    // Without samples the search below finds nothing and the indices stay 0, which GetTangent then
    // rejects.
    body.controlIndices.assign(body.points.size(), 0);
    for (std::size_t i = 0; i < body.points.size(); ++i) {
        double best = std::numeric_limits<double>::max();
        for (std::size_t j = 0; j < body.samples.size(); ++j) {
            const double distance = Norm(body.samples[j] - body.points[i]);
            if (distance < best) {
                best = distance;
                body.controlIndices[i] = static_cast<int>(j);
            }
        }
    }
}

// Index plus abscissa is a position in sample intervals, the unit GetPointAt takes.
int CurvedCut::ProjectPoint(const Vector2d& point, double& abscissa) const {
    return ProjectOnPolyline(m_Body->samples, point, abscissa);
}

int CurvedCut::ProjectOnControlPoints(const Vector2d& point, double& abscissa) const {
    return ProjectOnPolyline(m_Body->points, point, abscissa);
}

// The whole part of x picks the interval and the rest interpolates in it: 2.25 lies a quarter of
// the way from sample 2 to sample 3. From the last sample on, that sample is returned. Only an x
// above 0 is cast, because converting -2 or NaN to an unsigned integer is undefined.
Vector2d CurvedCut::GetPointAt(double x) const {
    const std::vector<Vector2d>& samples = m_Body->samples;
    if (samples.empty())
        ThrowIndexOutOfRange();
    const std::size_t last = samples.size() - 1;
    if (last == 0 || x >= static_cast<double>(last))
        return samples[last];
    // Before the start the first interval extends the curve (a position of -2 lies two units before
    // the first sample, not at the last one); a position that is no number stays no number.
    const std::size_t i = x > 0.0 ? static_cast<std::size_t>(x) : 0;
    return samples[i] + (x - static_cast<double>(i)) * (samples[i + 1] - samples[i]);
}

// An end has one neighbour and uses the difference to it; an inner sample uses the difference
// across both neighbours.
Vector2d CurvedCut::GetTangent(int index) const {
    const std::vector<Vector2d>& samples = m_Body->samples;
    const int count = static_cast<int>(samples.size());
    if (count < 2 || index < 0 || index >= count)
        ThrowIndexOutOfRange();
    const auto i = static_cast<std::size_t>(index);
    Vector2d direction;
    if (index == 0)
        direction = samples[1] - samples[0];
    else if (index == count - 1)
        direction = samples[i] - samples[i - 1];
    else
        direction = samples[i + 1] - samples[i - 1];
    return Unit(direction);
}

// The tangent turned by a quarter: (1, 0) gives (0, -1).
Vector2d CurvedCut::GetNormal(int index) const {
    const Vector2d tangent = GetTangent(index);
    return Vector2d(tangent.y, -tangent.x);
}

Vector2d CurvedCut::GetNormalAt(double x) const {
    const int count = GetNumberOfSamples();
    if (count < 2)
        ThrowIndexOutOfRange();
    const int last = count - 1;
    if (x >= static_cast<double>(last))
        return GetNormal(last);
    const int i = x > 0.0 ? static_cast<int>(x) : 0;
    const Vector2d normal = GetNormal(i);
    // Here i is below last, so i + 1 exists. Opposite normals cancel halfway, as (0, 1) and (0,
    // -1) do at 0.5; the normal at i is then used, since a zero vector has no direction.
    Vector2d v = normal + (x - i) * (GetNormal(i + 1) - normal);
    if (v.x == 0.0 && v.y == 0.0)
        v = normal;
    return Unit(v);
}

Vector2d CurvedCut::GetTangentAtPoint(int index) const {
    return GetTangent(GetControlIndex(index));
}

Vector2d CurvedCut::GetNormalAtPoint(int index) const {
    return GetNormal(GetControlIndex(index));
}

// Moves the samples and leaves the control points, so the next Update rebuilds the samples without
// the offset.
void CurvedCut::Offset(double distance) {
    std::vector<Vector2d>& samples = m_Body->samples;
    if (samples.size() < 2)
        return;
    std::vector<Vector2d> normals;
    normals.reserve(samples.size());
    // The normals are all taken before a sample moves, because GetNormal reads neighbouring
    // samples and would otherwise mix moved and unmoved ones.
    for (int i = 0; i < GetNumberOfSamples(); ++i)
        normals.push_back(GetNormal(i));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += distance * normals[i];
    // On a bend the offset stretches or squeezes the spacing, so the samples are taken again at
    // unit steps. Half the sample count stands for half the length, as the samples were about one
    // unit apart.
    samples = ResampleWithSplines(samples, ResampleTolerance, static_cast<double>(samples.size()) * 0.5);
}

CurvedCut CurvedCut::Clone() const {
    CurvedCut copy;
    *copy.m_Body = *m_Body;
    return copy;
}

// Coordinates must match exactly, so a curve with a NaN coordinate does not even equal itself.
bool CurvedCut::Equals(const CurvedCut& other) const {
    const Body& a = *m_Body;
    const Body& b = *other.m_Body;
    const auto same = [](const std::vector<Vector2d>& u, const std::vector<Vector2d>& v) {
        if (u.size() != v.size())
            return false;
        for (std::size_t i = 0; i < u.size(); ++i)
            if (u[i].x != v[i].x || u[i].y != v[i].y)
                return false;
        return true;
    };
    return same(a.points, b.points) && same(a.samples, b.samples) && a.controlIndices == b.controlIndices;
}

// The result is the closer end of the nearest segment, and abscissa is the signed rest as a
// fraction of that segment: on (0, 0) to (10, 0) the point (7, 3) has w 0.7 and gives 1 with -0.3.
// Fewer than two points give 0 and 0.
int ProjectOnPolyline(const std::vector<Vector2d>& points, const Vector2d& p, double& abscissa) {
    abscissa = 0.0;
    int result = 0;
    double best = 1e299;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2d& a = points[i];
        const Vector2d& b = points[i + 1];
        const Vector2d d = b - a;
        const double t = Dot(p - a, d);
        const double m = SquaredNorm(d);
        // A segment too short against the projection gives no fraction.
        const double limit = std::fabs(t * 0.00001);
        // Two equal points make t, m and limit all 0, which passes the comparison with limit; the
        // test of m against 0 keeps this from dividing 0 by 0.
        const double w = (m <= -limit || m >= limit) && m != 0.0 ? t / m : 0.0;
        // The nearest point is clamped to the segment but w is not, so (14, 0) on the same segment
        // gives 1 with 0.4, past its end.
        const Vector2d nearest = w < 0.0 ? a : (w > 1.0 ? b : a + w * d);
        const double distance = SquaredNorm(p - nearest);
        if (distance < best) {
            best = distance;
            if (w >= 0.5) {
                result = static_cast<int>(i) + 1;
                abscissa = w - 1.0;
            } else {
                result = static_cast<int>(i);
                abscissa = w;
            }
        }
    }
    return result;
}

// Throws where ProjectOnPolyline would quietly answer 0 and 0.
int ProjectOnCurve(const std::vector<Vector2d>& points, const Vector2d& p, double& abscissa) {
    if (points.size() < 2)
        throw CustomException("Can not project on a curve that have less than 2 points");
    return ProjectOnPolyline(points, p, abscissa);
}

} // namespace Visualization::Core
