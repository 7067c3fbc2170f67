/*
 * Holds an arc as a centre, two arm vectors and a radius, and turns it into points or XML. End
 * points are not stored: SetPoint subtracts the centre and GetPoint adds it back, so the centre
 * has to be set before the points. Copies share one body that the setters write into, so a change
 * shows in each copy; Read instead gives its own arc a new body. Sample works with the limited
 * radius of GetRadius, while Write and the comparison use the stored one.
 */
#include "VisuCore/Entities/Arc2D.h"

#include "VisuCore/Entities/EntityXml.h"
#include "VisuCore/Entities/Line.h"
#include "VisuCore/Geometry/GeometryUtils.h"

#include <algorithm>
#include <cmath>

namespace Visualization::Entities {

namespace {

// Serves both as a distance in comparisons and as an angle in radians for the sweep in Sample.
constexpr double Tolerance = 0.0001;

// Compares each coordinate by itself, not the distance; a difference of exactly the tolerance, or
// a NaN, counts as not near.
bool Near(const Vector2d& a, const Vector2d& b) {
    return std::fabs(a.x - b.x) < Tolerance && std::fabs(a.y - b.y) < Tolerance;
}

void WriteVector(pugi::xml_node parent, const char* name, const Vector2d& v) {
    pugi::xml_node element = parent.append_child(name);
    Xml::SetNumber(element, "x", v.x);
    Xml::SetNumber(element, "y", v.y);
}

void ReadVector(const pugi::xml_node& parent, const char* name, Vector2d& v) {
    const pugi::xml_node element = parent.child(name);
    Xml::ReadNumber(element, "x", v.x);
    Xml::ReadNumber(element, "y", v.y);
}

} // namespace

struct Arc2D::Body {
    Vector2d origin;
    Vector2d axes[2];
    double radius = 0.0;
};

Arc2D::Arc2D() : m_Body(std::make_shared<Body>()) {}

Arc2D::Arc2D(const Arc2D& other) = default;

Arc2D& Arc2D::operator=(const Arc2D& other) = default;

Arc2D::~Arc2D() = default;

// The arms stay as they are, so both end points move along. With centre (10, 0), SetPoint(0, 13,
// 4) stores the arm (3, 4); moving the centre to (20, 0) then puts that end at (23, 4).
void Arc2D::SetCenter(double x, double y) {
    m_Body->origin = {x, y};
}

Vector2d Arc2D::GetCenter() const {
    return m_Body->origin;
}

void Arc2D::SetAxes(double x1, double y1, double x2, double y2) {
    m_Body->axes[0] = {x1, y1};
    m_Body->axes[1] = {x2, y2};
}

Vector2d Arc2D::GetAxis(int index) const {
    return index == 0 || index == 1 ? m_Body->axes[index] : Vector2d();
}

void Arc2D::SetPoint(int index, double x, double y) {
    if (index == 0 || index == 1)
        m_Body->axes[index] = Vector2d(x, y) - m_Body->origin;
}

void Arc2D::SetPoints(double x1, double y1, double x2, double y2) {
    SetPoint(0, x1, y1);
    SetPoint(1, x2, y2);
}

Vector2d Arc2D::GetPoint(int index) const {
    return index == 0 || index == 1 ? m_Body->origin + m_Body->axes[index] : Vector2d();
}

Vector2d Arc2D::GetPoint1() const {
    return GetPoint(0);
}

Vector2d Arc2D::GetPoint2() const {
    return GetPoint(1);
}

void Arc2D::GetPoints(Vector2d& point1, Vector2d& point2) const {
    point1 = GetPoint(0);
    point2 = GetPoint(1);
}

void Arc2D::SetRadius(double radius) {
    // Testing for > 0 also stores a NaN as 0, since a comparison with NaN is false.
    m_Body->radius = radius > 0.0 ? radius : 0.0;
}

double Arc2D::GetRadius() const {
    // A stored radius of 10 with arms of length 5 and 8 answers 5. The stored value is kept, so
    // the arc grows again when the arm does. An arm without length gives 0, and Sample then yields
    // nothing.
    return std::min({m_Body->radius, Norm(m_Body->axes[0]), Norm(m_Body->axes[1])});
}

double Arc2D::GetAngle() const {
    return AngleBetween(Vector3d(m_Body->axes[0], 0.0), Vector3d(m_Body->axes[1], 0.0));
}

void Arc2D::Sample(Line& out, double density) const {
    // Emptied first, so that the early returns below do not leave the caller's old points.
    out = Line();
    density = std::clamp(density, 0.01, 100.0);
    const double radius = GetRadius();
    if (radius <= 0.0)
        return;
    double start = 0.0;
    double end = 0.0;
    const Vector2d& a = m_Body->axes[0];
    const Vector2d& b = m_Body->axes[1];
    // The sign of the sweep gives the direction of turn, and start receives the angle the points
    // are counted from.
    const double sweep = ArcSweep(a.x, a.y, b.x, b.y, start, end);
    if (std::fabs(sweep) < Tolerance)
        return;
    // A short arc at a low density still has both its ends; an arc of a stored document can be
    // absurdly long, and gets no more points than a screen could show.
    const double wanted = std::fabs(std::floor(sweep * radius * density + 0.5)) + 1.0;
    // A quarter turn of radius 10 at density 1 is 15.7 long, rounds to 16 steps and gives 17
    // points. The cap is applied while the number is still a double, because converting one too
    // large for an int is undefined.
    const int count = wanted > 2.0 ? int(std::min(wanted, double(MaximumSampleCount))) : 2;
    // count is at least 2, so the divisor is never 0; copysign makes the steps follow the
    // direction of the sweep.
    const double step = std::copysign(std::min(std::fabs(sweep / (count - 1)), std::fabs(sweep)), sweep);
    for (int i = 0; i < count; ++i) {
        // Computed from i instead of adding up steps, so rounding errors do not build up towards
        // the last point at start + sweep.
        const double angle = i * step + start;
        out.AddPoint(
            {m_Body->origin.x + radius * std::cos(angle), m_Body->origin.y + radius * std::sin(angle), 0.0});
    }
}

void Arc2D::Sample(Line& out) const {
    Sample(out, 1.0);
}

// Compares stored radii, so two arcs that sample alike can differ: with arms of length 5, stored
// radii of 10 and 20 both draw with 5.
bool Arc2D::operator==(const Arc2D& other) const {
    return m_Body == other.m_Body ||
           (Near(m_Body->origin, other.m_Body->origin) && Near(m_Body->axes[0], other.m_Body->axes[0]) &&
            Near(m_Body->axes[1], other.m_Body->axes[1]) &&
            std::fabs(m_Body->radius - other.m_Body->radius) < Tolerance);
}

bool Arc2D::operator!=(const Arc2D& other) const {
    return !(*this == other);
}

void Arc2D::Read(const std::string& text) {
    Xml::ConvertFailures([&] {
        // Values go into a separate arc that is assigned at the end, so an exception on the way
        // leaves this one unchanged. The assignment switches to the new body; copies made earlier
        // keep the old one and its values.
        Arc2D read;
        Xml::ReadSelected(text, "//Arc2D", [&](pugi::xml_node arc) {
            ReadVector(arc, "Axis1", read.m_Body->axes[0]);
            ReadVector(arc, "Axis2", read.m_Body->axes[1]);
            ReadVector(arc, "Origin", read.m_Body->origin);
            double radius = 0.0;
            Xml::ReadNumber(arc, "radius", radius);
            read.SetRadius(radius);
        });
        *this = read;
    });
}

std::string Arc2D::Write() const {
    std::string text;
    Xml::ConvertFailures([&] {
        text = Xml::WriteUnderRoot("Arc2D", [&](pugi::xml_node arc) {
            // Writes the stored radius, not the one limited by the arms, so the limit does not
            // become permanent by saving.
            Xml::SetNumber(arc, "radius", m_Body->radius);
            WriteVector(arc, "Origin", m_Body->origin);
            WriteVector(arc, "Axis1", m_Body->axes[0]);
            WriteVector(arc, "Axis2", m_Body->axes[1]);
        });
    });
    return text;
}

} // namespace Visualization::Entities
