#pragma once

#include "VisuCore/Entities/Entity.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <memory>
#include <vector>

namespace Visualization::Entities {

// An ordered list of 3D points (a polyline). Changes go to the shared body: every handle of it sees
// them; Clone makes an independent line.
class Line : public Entity {
public:
    Line();
    explicit Line(const std::vector<Vector3d>& points);
    Line(const Line& other);
    Line& operator=(const Line& other);
    ~Line() override;

    bool IsEmpty() const;
    int GetNumberOfPoints() const;
    // Points - 1; 0 below two points.
    int GetNumberOfSegments() const;
    const std::vector<Vector3d>& GetPoints() const;
    // VisuOutOfBoundException for an index outside the list.
    Vector3d& PointAt(int index);
    const Vector3d& PointAt(int index) const;
    Vector3d GetPoint(int index) const;

    void AddPoint(const Vector3d& point);
    void AddPoints(const std::vector<Vector3d>& points);
    // VisuOutOfBoundException for an index outside the list.
    void RemovePoint(int index);
    void Clear();
    // Adds the offset to every point.
    virtual void Translate(const Vector3d& offset);

    // The summed lengths of the segments between points a and b, in either order; 0 when an index is
    // outside the list.
    double GetLength(int a, int b) const;
    double GetSegmentLength(int index) const;
    double GetTotalLength() const;
    // At least three points, the last one on the first (within 2^-52).
    bool IsClosed() const;
    Line Clone() const;

    // One body, or as many points with every coordinate within 0.0001.
    bool operator==(const Line& other) const;
    bool operator!=(const Line& other) const;

    // <Root><Line><Point x="" y="" z=""/>...</Line></Root>; reading takes the first "Line" element
    // anywhere and one point per "Point" child in order (an absent or unreadable coordinate reads 0).
    void Read(const std::string& text) override;
    std::string Write() const override;

private:
    struct Body;
    std::shared_ptr<Body> m_Body;
};

} // namespace Visualization::Entities
