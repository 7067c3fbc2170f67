#pragma once

#include "Visualization/CutPlanes/ICutSlicesManager.h"
#include "Visualization/CutPlanes/SlicerBase.h"

#include <vtkImageData.h>

// A slicer that makes curved-cut images: it holds the volume image (a reference, so that an image its
// volume has dropped stays valid until the next one comes) and converts through the curve transforms
// of its subclass.
class CutSlicesManagerBase : public SlicerBase, public ICutSlicesManager {
public:
    CutSlicesManagerBase();
    ~CutSlicesManagerBase() override;

    bool HasVolume() const override;
    vtkImageData* GetVolume() const override;
    // A different image is stored and flags the manager.
    void SetVolume(vtkImageData* image) override;
    vtkSmartPointer<vtkTransform> GetCurveTransformAt(const Vector3d& point) override;
    // The transform at the volume point of sample `index` on the curve.
    void TransformVector(int index, const double in[3], double out[3]) override;
    // The point through the curve transform that serves it.
    void VolumeToCurve(const double in[3], double out[3]) override;

private:
    vtkSmartPointer<vtkImageData> m_Volume;
};
