#pragma once

#include "Visualization/Processing/IntersectorBase.h"

namespace Visualization::Processing {

// The cuts themselves. A plane (any implicit function) is tried on the eight corners of the object's
// bounds first, so objects it cannot meet cost no filter; the cut is then joined into polylines (mode
// 0), cleaned (points closer than 0.03 merged) and joined per label (mode 1), or also filled (mode 2).
// The panoramic cut approximates the curved surface by flat pieces, each the intersection of its
// samples' tangent planes, cuts the object once per piece between two caps and maps the result into
// the unrolled view.
class OriginalIntersector : public IntersectorBase {
public:
    bool IntersectFunction(vtkImplicitFunction* function, vtkAlgorithmOutput* object, int id,
                           vtkPolyDataMapper* mapper) override;
    bool IntersectPlane(vtkPlane* plane, vtkAlgorithmOutput* object, int id,
                        vtkPolyDataMapper* mapper) override;
    bool IntersectCurve(vtkPoints* curvePoints, vtkDoubleArray* curveNormals, vtkAlgorithmOutput* object,
                        int id, vtkPolyData* output) override;
    bool IntersectPoints(const IntersectorInfo* request, vtkAlgorithmOutput* object, int id,
                         vtkPolyDataMapper* mapper) override;
    bool IntersectPlaneRequest(const IntersectorInfo* request, vtkAlgorithmOutput* object, int id,
                               vtkPolyDataMapper* mapper) override;
    void SetMode(int mode) override;
    int GetMode() const override;
};

} // namespace Visualization::Processing
