#pragma once

#include "VisuCore/Geometry/Vector3d.h"

namespace Visualization::GraphicObjects {

// The place a label of a 2D measure keeps after the user dragged it. A record made for a drag or read
// from a document starts custom and carried, with its anchor at the origin.
struct LabelPositioner {
    // The label key.
    int itemId = 0;
    // The label keeps a user-chosen place (only such records are written).
    bool custom = true;
    // The label moves with the measure when the whole measure is dragged.
    bool carried = true;
    // Where the label's leader line starts, as last computed.
    Vector3d anchor;
    // The label's centre, world coordinates of the view.
    Vector3d position;
};

} // namespace Visualization::GraphicObjects
