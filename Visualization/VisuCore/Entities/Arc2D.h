#pragma once

#include "VisuCore/Entities/Entity.h"
#include "VisuCore/Geometry/Vector2d.h"

#include <memory>

namespace Visualization::Entities {

class Line;

// The arc of an angle measurement: a centre, two arms (vectors from the centre) and a radius, in the
// plane z = 0. Changes go to the shared body.
class Arc2D : public Entity {
public:
    // Everything 0.
    Arc2D();
    Arc2D(const Arc2D& other);
    Arc2D& operator=(const Arc2D& other);
    ~Arc2D() override;

    void SetCenter(double x, double y);
    Vector2d GetCenter() const;
    // The two arms as vectors from the centre.
    void SetAxes(double x1, double y1, double x2, double y2);
    Vector2d GetAxis(int index) const;
    // The end of arm 0 or 1 moves to (x, y); another index changes nothing.
    void SetPoint(int index, double x, double y);
    void SetPoints(double x1, double y1, double x2, double y2);
    // Centre + arm; (0, 0) for another index.
    Vector2d GetPoint(int index) const;
    Vector2d GetPoint1() const;
    Vector2d GetPoint2() const;
    void GetPoints(Vector2d& point1, Vector2d& point2) const;
    // A radius not above 0 is stored as 0.
    void SetRadius(double radius);
    // The stored radius, never longer than either arm: the arc stays between them.
    double GetRadius() const;
    // The unsigned angle between the arms; 0 when an arm has no length.
    double GetAngle() const;

    // The arc from arm 1 towards arm 2 the shorter way, with about `density` points per unit of arc
    // length (density limited to [0.01, 100]), at least two points and at most MaximumSampleCount; an
    // empty line without radius or sweep.
    void Sample(Line& out, double density) const;
    void Sample(Line& out) const;

    // One body, or centre, arms and radius within 0.0001.
    static constexpr int MaximumSampleCount = 100000;

    bool operator==(const Arc2D& other) const;
    bool operator!=(const Arc2D& other) const;

    // <Root><Arc2D radius=""><Origin x="" y=""/><Axis1 .../><Axis2 .../></Arc2D></Root>
    void Read(const std::string& text) override;
    std::string Write() const override;

private:
    struct Body;
    std::shared_ptr<Body> m_Body;
};

} // namespace Visualization::Entities
