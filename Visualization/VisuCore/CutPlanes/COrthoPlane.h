#pragma once

#include "VisuCore/Geometry/CVisuPoint.h"

// The oriented plane of a segment tool as the volume context keeps it.
class COrthoPlane {
public:
    COrthoPlane() = default;
    COrthoPlane(const COrthoPlane&) = default;
    COrthoPlane& operator=(const COrthoPlane&) = default;
    virtual ~COrthoPlane();

    CVisuPoint point;
    CVisuPoint origin;
    CVisuPoint axis1{1.0, 0.0, 0.0};
    CVisuPoint axis2{0.0, 0.0, 1.0};
    CVisuPoint normal{0.0, 1.0, 0.0};
    double height = 0.0;
    double width = 10.0;
};
