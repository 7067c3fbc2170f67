#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <vector>

namespace Slicing {

// How a parallel grid lies on the image: radial series draw one line per slice instead.
struct OrientedGridParameters {
    bool radial = false;
    Vector3d position;
    Vector3d direction;
    Vector3d orientation;
};

// What the slicing tool knows of one position grid before it draws it, or reads back from an overlay.
class SliceGridDescription {
public:
    enum GridType { Parallel = 0, Curved = 1 };

    Visualization::Entities::Color color;
    int firstNumber = 1;
    bool showLabels = false;
    bool showLabelsBothSides = false;
    int count = 0;
    int labelStep = 1;
    double spacing = 0.0;
    double extent = 0.0;
    int gridType = Parallel;
    std::vector<Vector3d> points;

    bool IsOrientedGrid() const { return gridType == Parallel; }
    // The parallel grid's parameters; Visualization::CustomException "wrong GridType" for a curved grid.
    OrientedGridParameters& GetOrientedParameters();
    const OrientedGridParameters& GetOrientedParameters() const;

private:
    OrientedGridParameters m_Oriented;
};

} // namespace Slicing
