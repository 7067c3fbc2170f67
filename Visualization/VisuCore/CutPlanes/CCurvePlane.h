#pragma once

#include "VisuCore/Geometry/CVisuPoint.h"

#include <vector>

// The curved surface of a resample tool as the volume context keeps it: the arch curve's points, its
// origin and the surface's height and bottom.
class CCurvePlane {
public:
    CCurvePlane() = default;
    CCurvePlane(const CCurvePlane&) = default;
    CCurvePlane& operator=(const CCurvePlane&) = default;
    virtual ~CCurvePlane();

    CVisuPoint origin;
    std::vector<CVisuPoint> points;
    double height = 0.0;
    double bottom = 0.0;
};
