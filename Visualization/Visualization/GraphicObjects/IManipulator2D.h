#pragma once

#include "VisuCore/Geometry/Vector3d.h"

namespace Visualization::GraphicObjects {

// The pointer's position at one step of a drag and at the step before, in one coordinate space.
struct PointerStep {
    Vector3d current;
    Vector3d previous;
};

// Moves one graphic object by one pointer step of a drag in a 2D view: the step is given in scene
// coordinates of the view item (its renderer's world, where its slice lies) and in model coordinates
// (the volume's); each manipulator uses the one that suits its object. GUI thread only.
class IManipulator2D {
public:
    virtual ~IManipulator2D();
    virtual void Manipulate(const PointerStep& scene, const PointerStep& model) = 0;
};

} // namespace Visualization::GraphicObjects
