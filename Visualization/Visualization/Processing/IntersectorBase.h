#pragma once

#include "VisuCore/Base/NotCopyable.h"

class vtkAlgorithmOutput;
class vtkDoubleArray;
class vtkImplicitFunction;
class vtkPlane;
class vtkPoints;
class vtkPolyData;
class vtkPolyDataMapper;

namespace Visualization::Processing {

class IntersectorInfo;

// Cuts the surface of one graphic object (the output port of its surface pipeline) by the cut of a 2D
// view and hands the cut lines to the mapper that draws them. The mode fixes the form of the result: 0
// polylines, 1 polylines carrying their label, 2 filled sections (triangles). Every operation answers
// whether it produced a non-empty cut; `id` is the object's, for the caller's bookkeeping only. GUI
// thread only.
class IntersectorBase : public Visualization::NotCopyable {
public:
    virtual bool IntersectFunction(vtkImplicitFunction* function, vtkAlgorithmOutput* object, int id,
                                   vtkPolyDataMapper* mapper) = 0;
    virtual bool IntersectPlane(vtkPlane* plane, vtkAlgorithmOutput* object, int id,
                                vtkPolyDataMapper* mapper) = 0;
    // The panoramic cut: the surface cut by the curve swept along z, in the unrolled view's coordinates
    // (x the fractional curve sample, y the height above the curve, z 0), into `output`.
    virtual bool IntersectCurve(vtkPoints* curvePoints, vtkDoubleArray* curveNormals,
                                vtkAlgorithmOutput* object, int id, vtkPolyData* output) = 0;
    // A point-set request (IntersectorInfo_Points) through IntersectCurve; the mapper then holds its result
    // whatever it is. Other or invalid requests: false, the mapper untouched.
    virtual bool IntersectPoints(const IntersectorInfo* request, vtkAlgorithmOutput* object, int id,
                                 vtkPolyDataMapper* mapper) = 0;
    // A plane or bounded-plane request through IntersectPlane. Other requests, or one without a plane:
    // false, the mapper untouched.
    virtual bool IntersectPlaneRequest(const IntersectorInfo* request, vtkAlgorithmOutput* object, int id,
                                       vtkPolyDataMapper* mapper) = 0;
    virtual void SetMode(int mode) = 0;
    virtual int GetMode() const = 0;

protected:
    int Mode = 0;
};

} // namespace Visualization::Processing
