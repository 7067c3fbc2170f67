#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <vtkSmartPointer.h>

class vtkImageData;
class vtkTransform;

// What views and list views ask of a manager of curved-cut images: the panoramic image unrolled along
// a curve and its slab, and the conversions between the volume and the unrolled image, whose x runs
// along the curve in samples, y up from the surface's bottom and z along the curve's normal. GUI thread.
class ICutSlicesManager : public Visualization::NotCopyable {
public:
    ~ICutSlicesManager() override;

    virtual bool HasVolume() const = 0;
    virtual vtkImageData* GetVolume() const = 0;
    virtual void SetVolume(vtkImageData* image) = 0;
    // The unrolled image, or null when the manager cannot make it.
    virtual vtkImageData* GetPanoramicImage(int mode, bool flag) = 0;
    // The slab of `count` samples across the curve (made odd), `parameter` its projection (1 maximum,
    // otherwise the intensity-weighted mean); null when the manager cannot make it.
    virtual vtkImageData* GetSlabImage(int mode, int count, int parameter) = 0;
    // The transform into the unrolled frame that serves the volume point.
    virtual vtkSmartPointer<vtkTransform> GetCurveTransformAt(const Vector3d& point) = 0;
    virtual vtkSmartPointer<vtkTransform> GetCurveTransform(const Vector3d& point) = 0;
    // The vector turned by the transform that serves the curve's sample `index`.
    virtual void TransformVector(int index, const double in[3], double out[3]) = 0;
    virtual void VolumeToCurve(const double in[3], double out[3]) = 0;
    virtual void CurveToVolume(const double in[3], double out[3]) = 0;
};
