/*
 * Builds and checks cuts given as explicit sample points and normals. Copies of a request share
 * both VTK arrays, so a change through one shows in the other.
 */
#include "Visualization/Processing/IntersectorInfo_Points.h"

#include "VisuCore/CutPlanes/CurvedCutToVtk.h"

#include <vtkDoubleArray.h>
#include <vtkPoints.h>

namespace Visualization::Processing {

IntersectorInfo_Points::IntersectorInfo_Points() = default;
IntersectorInfo_Points::IntersectorInfo_Points(const IntersectorInfo_Points&) = default;
IntersectorInfo_Points& IntersectorInfo_Points::operator=(const IntersectorInfo_Points&) = default;
IntersectorInfo_Points::~IntersectorInfo_Points() = default;

bool IntersectorInfo_Points::IsValid() const {
    // Looks at the pointers alone; the counts are left to the intersector.
    return CurvePoints != nullptr && CurveNormals != nullptr;
}

IntersectorInfo_Points IntersectorInfo_Points::Along(const Visualization::Core::CurvedCut& curve, double height,
                                                     int method) {
    IntersectorInfo_Points request;
    request.Method = method;
    request.CurvePoints = Core::CurvedCutToVtk::BuildSamplePoints(curve, height);
    request.CurveNormals = Core::CurvedCutToVtk::BuildSampleNormals(curve);
    for (vtkIdType i = 0; i < request.CurveNormals->GetNumberOfTuples(); ++i) {
        double* n = request.CurveNormals->GetTuple3(i);
        // Negation turns right into left: a curve running along +x has the right normal (0, -1),
        // which becomes (0, 1, 0). The z of 0 keeps the normal in the plane.
        request.CurveNormals->SetTuple3(i, -n[0], -n[1], 0.0);
    }
    return request;
}

} // namespace Visualization::Processing
