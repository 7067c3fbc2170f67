#pragma once

#include "VisuCore/GraphicObjects/CPointsBasedObjectContainer.h"

// The description of a 2D measure: its points and the offset of its label.
class CMeasureObjectContainer : public CPointsBasedObjectContainer {
public:
    CMeasureObjectContainer() = default;
    CMeasureObjectContainer(const CMeasureObjectContainer&) = default;
    CMeasureObjectContainer& operator=(const CMeasureObjectContainer&) = default;
    ~CMeasureObjectContainer() override;

    int labelOffset = 0;
};

// Same fields: the colours and points within the library's tolerance, the rest exactly. The review
// images tell a changed annotation by it.
bool IsEqual(const CMeasureObjectContainer& a, const CMeasureObjectContainer& b);
