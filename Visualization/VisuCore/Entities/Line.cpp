/*
 * Keeps a polyline in a body held by shared pointer, which the constructors create or share, so
 * the pointer is never null. Mutators write into that body and so reach the handles sharing it,
 * while Read builds a new body and moves this handle over. The length queries go through
 * GetLength, whose index check also answers for empty lines.
 */
#include "VisuCore/Entities/Line.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/EntityXml.h"
#include "VisuCore/Geometry/GeometryUtils.h"
#include "VisuCore/Geometry/Tolerances.h"

#include <algorithm>
#include <cmath>

namespace Visualization::Entities {

namespace {

constexpr double Tolerance = 0.0001;

// Strict per coordinate: a difference equal to the tolerance, or a NaN, is not near.
bool Near(const Vector3d& a, const Vector3d& b) {
    return std::fabs(a.x - b.x) < Tolerance && std::fabs(a.y - b.y) < Tolerance &&
           std::fabs(a.z - b.z) < Tolerance;
}

} // namespace

struct Line::Body {
    std::vector<Vector3d> points;
};

Line::Line() : m_Body(std::make_shared<Body>()) {}

Line::Line(const std::vector<Vector3d>& points) : m_Body(std::make_shared<Body>(Body{points})) {}

Line::Line(const Line& other) = default;

Line& Line::operator=(const Line& other) = default;

Line::~Line() = default;

bool Line::IsEmpty() const {
    return m_Body->points.empty();
}

int Line::GetNumberOfPoints() const {
    return static_cast<int>(m_Body->points.size());
}

int Line::GetNumberOfSegments() const {
    // An empty line would give -1, hence the limit.
    return std::max(GetNumberOfPoints() - 1, 0);
}

const std::vector<Vector3d>& Line::GetPoints() const {
    return m_Body->points;
}

// The reference points into the vector, so adding or removing points can invalidate it; writing
// through it changes the shared body.
Vector3d& Line::PointAt(int index) {
    if (index < 0 || index >= GetNumberOfPoints())
        throw VisuOutOfBoundException();
    return m_Body->points[size_t(index)];
}

const Vector3d& Line::PointAt(int index) const {
    if (index < 0 || index >= GetNumberOfPoints())
        throw VisuOutOfBoundException();
    return m_Body->points[size_t(index)];
}

Vector3d Line::GetPoint(int index) const {
    return PointAt(index);
}

void Line::AddPoint(const Vector3d& point) {
    m_Body->points.push_back(point);
}

void Line::AddPoints(const std::vector<Vector3d>& points) {
    // The range must not come from this line's own vector, which insert does not allow.
    m_Body->points.insert(m_Body->points.end(), points.begin(), points.end());
}

void Line::RemovePoint(int index) {
    if (index < 0 || index >= GetNumberOfPoints())
        throw VisuOutOfBoundException();
    m_Body->points.erase(m_Body->points.begin() + index);
}

void Line::Clear() {
    m_Body->points.clear();
}

void Line::Translate(const Vector3d& offset) {
    for (Vector3d& point : m_Body->points)
        point += offset;
}

double Line::GetLength(int a, int b) const {
    const int count = GetNumberOfPoints();
    if (a < 0 || b < 0 || a >= count || b >= count)
        return 0.0;
    double length = 0.0;
    // Indices 3 and 1 add the segments 1-2 and 2-3; equal indices add nothing.
    for (int i = std::min(a, b); i < std::max(a, b); ++i)
        length += Distance(m_Body->points[size_t(i)], m_Body->points[size_t(i) + 1]);
    return length;
}

double Line::GetSegmentLength(int index) const {
    return GetLength(index, index + 1);
}

double Line::GetTotalLength() const {
    // On an empty line the end index is -1, which GetLength answers with 0.
    return GetLength(0, GetNumberOfPoints() - 1);
}

bool Line::IsClosed() const {
    // The count is tested first because front and back need a non-empty vector.
    return GetNumberOfPoints() >= 3 && Distance(m_Body->points.front(), m_Body->points.back()) < Epsilon;
}

Line Line::Clone() const {
    return Line(m_Body->points);
}

bool Line::operator==(const Line& other) const {
    if (m_Body == other.m_Body)
        return true;
    const auto& mine = m_Body->points;
    const auto& theirs = other.m_Body->points;
    // Sizes come first: the three-iterator equal would otherwise run past a shorter other list.
    return mine.size() == theirs.size() && std::equal(mine.begin(), mine.end(), theirs.begin(), Near);
}

bool Line::operator!=(const Line& other) const {
    return !(*this == other);
}

void Line::Read(const std::string& text) {
    Xml::ConvertFailures([&] {
        auto read = std::make_shared<Body>();
        Xml::ReadSelected(text, "//Line", [&](pugi::xml_node line) { read->points = Xml::ReadPoints(line); });
        // Assigned last, so a failure while parsing leaves the old points; a text without a match
        // gives an empty line.
        m_Body = read;
    });
}

std::string Line::Write() const {
    std::string text;
    Xml::ConvertFailures([&] {
        text =
            Xml::WriteUnderRoot("Line", [&](pugi::xml_node line) { Xml::WritePoints(line, m_Body->points); });
    });
    return text;
}

} // namespace Visualization::Entities
