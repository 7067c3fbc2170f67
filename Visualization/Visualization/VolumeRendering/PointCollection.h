#pragma once

#include <vector>

// The point and list types of the toolkit extensions: polylines and point clouds in single precision.
namespace VtkExtensionsAPI::Geometry {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// A growable array; copies copy the elements.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    virtual ~List() = default;
};

// A polyline or a point cloud.
class PointCollection : public List<Point> {
public:
    using List<Point>::List;
};

} // namespace VtkExtensionsAPI::Geometry
