#pragma once

#include "Visualization/Processing/IntersectorInfo.h"

#include <vtkSmartPointer.h>

class vtkDoubleArray;
class vtkPoints;

namespace Visualization::Core {
class CurvedCut;
}

namespace Visualization::Processing {

// A panoramic cut given explicitly: the curve's samples in order (all at the cut's height) and, one
// tuple of three per sample, its unit in-plane normal pointing to the left of increasing sample index.
// Valid when both are set; the intersector also wants as many normals as points, and at least two.
class IntersectorInfo_Points : public IntersectorInfo {
public:
    IntersectorInfo_Points();
    IntersectorInfo_Points(const IntersectorInfo_Points&);
    IntersectorInfo_Points& operator=(const IntersectorInfo_Points&);
    ~IntersectorInfo_Points() override;

    bool IsValid() const override;

    // The cut along the curve's samples at the height, by the method: the curve's own normals point to
    // the right of increasing sample index, the request's are turned to the left. Any thread: it reads
    // the curve alone.
    static IntersectorInfo_Points Along(const Visualization::Core::CurvedCut& curve, double height, int method);

    vtkSmartPointer<vtkPoints> CurvePoints;
    vtkSmartPointer<vtkDoubleArray> CurveNormals;
};

} // namespace Visualization::Processing
