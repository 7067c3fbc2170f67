#pragma once

#include "VisuCore/CutPlanes/CurvedCut.h"

#include <vtkSmartPointer.h>

#include <memory>

class vtkDoubleArray;
class vtkPoints;

namespace Visualization::Core {

// A curve's samples, control points and sample normals as toolkit point sets and arrays, each kept
// until the next curve arrives. The cached objects stay the same objects for the life of the body, so
// consumers holding one see each rebuild. A handle on a shared body: copies share the curve and the
// caches. GUI thread only.
class CurvedCutToVtk {
public:
    // Without a curve: every output is empty.
    CurvedCutToVtk();
    // Shares the curve's body.
    explicit CurvedCutToVtk(const CurvedCut& curve);
    CurvedCutToVtk(const CurvedCutToVtk& other);
    CurvedCutToVtk& operator=(const CurvedCutToVtk& other);
    virtual ~CurvedCutToVtk();

    // Shares the curve's body and marks the three outputs stale.
    void SetCurvedCut(const CurvedCut& curve);
    const CurvedCut& GetCurvedCut() const;

    // The samples (control points) at height z, rebuilt only when stale: asked again at another height
    // before the next curve, they keep the earlier height.
    vtkPoints* GetSamplePoints(double z);
    vtkPoints* GetControlPoints(double z);
    // One tuple (nx, ny, 0) per sample.
    vtkDoubleArray* GetSampleNormals();

    // New objects, one entry per sample (control point) in order: (x, y, z) points and the curve's unit
    // normals (nx, ny, 0) in a 3-component array (empty without samples). Normals throw like
    // CurvedCut::GetNormal for coincident samples.
    static vtkSmartPointer<vtkPoints> BuildSamplePoints(const CurvedCut& curve, double z);
    static vtkSmartPointer<vtkPoints> BuildControlPoints(const CurvedCut& curve, double z);
    static vtkSmartPointer<vtkDoubleArray> BuildSampleNormals(const CurvedCut& curve);

private:
    struct Body;
    std::shared_ptr<Body> m_Body;
};

} // namespace Visualization::Core
