#pragma once

#include "VisuCore/Geometry/CVisuPoint.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"

#include <vector>

// The description of an object drawn through points (a 2D measure, a root canal's centre line, a
// resample curve): the points in the object's order.
class CPointsBasedObjectContainer : public CGraphicObjectContainer {
public:
    CPointsBasedObjectContainer() = default;
    CPointsBasedObjectContainer(const CPointsBasedObjectContainer&) = default;
    CPointsBasedObjectContainer& operator=(const CPointsBasedObjectContainer&) = default;
    ~CPointsBasedObjectContainer() override;

    std::vector<CVisuPoint> points;
};
