#pragma once

// A point of a list exchanged with the application (control points, slice positions): world
// coordinates of the volume.
class CVisuPoint {
public:
    CVisuPoint() = default;
    CVisuPoint(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    CVisuPoint(const CVisuPoint&) = default;
    CVisuPoint& operator=(const CVisuPoint&) = default;
    virtual ~CVisuPoint();

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
