#pragma once

#include "VisuCore/GraphicObjects/CPointsBasedObjectContainer.h"

// The description of a root canal: its control points and the radius of its tube (millimetres).
class CTubeObjectContainer : public CPointsBasedObjectContainer {
public:
    CTubeObjectContainer() = default;
    CTubeObjectContainer(const CTubeObjectContainer&) = default;
    CTubeObjectContainer& operator=(const CTubeObjectContainer&) = default;
    ~CTubeObjectContainer() override;

    double radius = 1.0;
};
