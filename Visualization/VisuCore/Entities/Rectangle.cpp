/*
 * Stores a location and a size in a shared body and derives the centre, corners and hit tests from
 * them on request. The test for a contained rectangle relies on the corner order of GetCorners,
 * and Intersects applies the point test to corners in both directions. Setters write to the shared
 * body; Read fills a new one and moves just this handle to it.
 */
#include "VisuCore/Entities/Rectangle.h"

#include "VisuCore/Entities/EntityXml.h"

#include <cmath>

namespace Visualization::Entities {

namespace {

constexpr double Tolerance = 0.0001;

} // namespace

struct Rectangle::Body {
    Vector2d location;
    double width = 0.0;
    double height = 0.0;
};

Rectangle::Rectangle() : m_Body(std::make_shared<Body>()) {}

Rectangle::Rectangle(double x, double y, double width, double height)
    : m_Body(std::make_shared<Body>(Body{{x, y}, width, height})) {}

Rectangle::Rectangle(const Rectangle& other) = default;

Rectangle& Rectangle::operator=(const Rectangle& other) = default;

Rectangle::~Rectangle() = default;

// Centre (5, 5) with size 4 by 2 gives the location (3, 4); GetCenter is the inverse.
Rectangle Rectangle::FromCenter(const Vector2d& center, double width, double height) {
    return Rectangle(center.x - width / 2.0, center.y - height / 2.0, width, height);
}

void Rectangle::SetLocation(double x, double y) {
    // Moves the rectangle: the size stays, so the opposite corner shifts along.
    m_Body->location = {x, y};
}

Vector2d Rectangle::GetLocation() const {
    return m_Body->location;
}

void Rectangle::SetSize(double width, double height) {
    m_Body->width = width;
    m_Body->height = height;
}

Vector2d Rectangle::GetSize() const {
    return {m_Body->width, m_Body->height};
}

void Rectangle::SetWidth(double width) {
    m_Body->width = width;
}

void Rectangle::SetHeight(double height) {
    m_Body->height = height;
}

double Rectangle::GetWidth() const {
    return m_Body->width;
}

double Rectangle::GetHeight() const {
    return m_Body->height;
}

Vector2d Rectangle::GetCenter() const {
    return m_Body->location + Vector2d(m_Body->width / 2.0, m_Body->height / 2.0);
}

std::array<Vector2d, 4> Rectangle::GetCorners() const {
    const Vector2d& p = m_Body->location;
    const double w = m_Body->width;
    const double h = m_Body->height;
    // Index 2 must stay the corner opposite the location, because Contains takes it from there.
    return {Vector2d(p.x, p.y), Vector2d(p.x + w, p.y), Vector2d(p.x + w, p.y + h), Vector2d(p.x, p.y + h)};
}

bool Rectangle::Contains(double x, double y) const {
    const Vector2d& p = m_Body->location;
    // A negative width or height leaves an empty range: from x = 0 with width -2, no x is both >=
    // 0 and <= -2.
    return x >= p.x && x <= p.x + m_Body->width && y >= p.y && y <= p.y + m_Body->height;
}

bool Rectangle::Contains(const Rectangle& other) const {
    const Vector2d corner = other.GetCorners()[2];
    // Two opposite corners are enough, since the other's remaining points lie between them on both
    // axes.
    return Contains(other.m_Body->location.x, other.m_Body->location.y) && Contains(corner.x, corner.y);
}

bool Rectangle::Intersects(const Rectangle& other) const {
    // A rectangle with a negative size does not contain even its own corners, so equality is what
    // makes it intersect itself.
    if (*this == other)
        return true;
    const auto mine = GetCorners();
    const auto theirs = other.GetCorners();
    // Both directions are needed: when this rectangle lies strictly inside the other, none of the
    // other's corners is inside this one. Bounds count, so squares sharing just an edge intersect.
    for (int i = 0; i < 4; ++i)
        if (Contains(theirs[i].x, theirs[i].y) || other.Contains(mine[i].x, mine[i].y))
            return true;
    return false;
}

bool Rectangle::operator==(const Rectangle& other) const {
    const Body& a = *m_Body;
    const Body& b = *other.m_Body;
    return m_Body == other.m_Body ||
           (std::fabs(a.location.x - b.location.x) < Tolerance &&
            std::fabs(a.location.y - b.location.y) < Tolerance && std::fabs(a.width - b.width) < Tolerance &&
            std::fabs(a.height - b.height) < Tolerance);
}

bool Rectangle::operator!=(const Rectangle& other) const {
    return !(*this == other);
}

void Rectangle::Read(const std::string& text) {
    Xml::ConvertFailures([&] {
        // Starts at zeros, and a missing element or attribute leaves them; the handle moves over
        // after reading, so a failure keeps the old value.
        auto read = std::make_shared<Body>();
        Xml::ReadSelected(text, "//Rectangle", [&](pugi::xml_node rectangle) {
            const pugi::xml_node location = rectangle.child("Location");
            Xml::ReadNumber(location, "x", read->location.x);
            Xml::ReadNumber(location, "y", read->location.y);
            const pugi::xml_node size = rectangle.child("Size");
            Xml::ReadNumber(size, "width", read->width);
            Xml::ReadNumber(size, "height", read->height);
        });
        m_Body = read;
    });
}

std::string Rectangle::Write() const {
    std::string text;
    Xml::ConvertFailures([&] {
        text = Xml::WriteUnderRoot("Rectangle", [&](pugi::xml_node rectangle) {
            pugi::xml_node location = rectangle.append_child("Location");
            Xml::SetNumber(location, "x", m_Body->location.x);
            Xml::SetNumber(location, "y", m_Body->location.y);
            pugi::xml_node size = rectangle.append_child("Size");
            Xml::SetNumber(size, "width", m_Body->width);
            Xml::SetNumber(size, "height", m_Body->height);
        });
    });
    return text;
}

} // namespace Visualization::Entities
