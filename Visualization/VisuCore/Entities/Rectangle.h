#pragma once

#include "VisuCore/Entities/Entity.h"
#include "VisuCore/Geometry/Vector2d.h"

#include <array>
#include <memory>

namespace Visualization::Entities {

// An axis-aligned 2D rectangle: the corner with the smallest coordinates, a width and a height, stored
// as given (negative sizes too). Changes go to the shared body.
class Rectangle : public Entity {
public:
    // All 0.
    Rectangle();
    Rectangle(double x, double y, double width, double height);
    Rectangle(const Rectangle& other);
    Rectangle& operator=(const Rectangle& other);
    ~Rectangle() override;

    // The rectangle of that size centred on the point.
    static Rectangle FromCenter(const Vector2d& center, double width, double height);

    void SetLocation(double x, double y);
    Vector2d GetLocation() const;
    void SetSize(double width, double height);
    Vector2d GetSize() const;
    void SetWidth(double width);
    void SetHeight(double height);
    double GetWidth() const;
    double GetHeight() const;
    Vector2d GetCenter() const;
    // (x, y), (x + w, y), (x + w, y + h), (x, y + h).
    std::array<Vector2d, 4> GetCorners() const;

    // Bounds included.
    bool Contains(double x, double y) const;
    // Both the other's location and its opposite corner.
    bool Contains(const Rectangle& other) const;
    // Equal, or a corner of one inside the other: two rectangles crossing like a plus sign, with no
    // corner inside the other, do not intersect.
    bool Intersects(const Rectangle& other) const;

    // One body, or location and size within 0.0001.
    bool operator==(const Rectangle& other) const;
    bool operator!=(const Rectangle& other) const;

    // <Root><Rectangle><Location x="" y=""/><Size width="" height=""/></Rectangle></Root>
    void Read(const std::string& text) override;
    std::string Write() const override;

private:
    struct Body;
    std::shared_ptr<Body> m_Body;
};

} // namespace Visualization::Entities
