/*
 * Holds the volume image and converts points and vectors into the curve's frame. Both conversions
 * ask GetCurveTransform for the transform at a volume point and then apply it.
 */
#include "Visualization/CutPlanes/CutSlicesManagerBase.h"

#include <vtkTransform.h>

CutSlicesManagerBase::CutSlicesManagerBase() = default;

CutSlicesManagerBase::~CutSlicesManagerBase() = default;

bool CutSlicesManagerBase::HasVolume() const {
    return m_Volume != nullptr;
}

vtkImageData* CutSlicesManagerBase::GetVolume() const {
    return m_Volume;
}

// Compares pointers only, so setting the same image again after editing it in place does not call
// Modified; null leaves the manager without a volume.
void CutSlicesManagerBase::SetVolume(vtkImageData* image) {
    if (m_Volume != image) {
        m_Volume = image;
        Modified();
    }
}

vtkSmartPointer<vtkTransform> CutSlicesManagerBase::GetCurveTransformAt(const Vector3d& point) {
    return GetCurveTransform(point);
}

void CutSlicesManagerBase::TransformVector(int index, const double in[3], double out[3]) {
    // Index 5 becomes the curve position (5, 0, 0), taken to the volume first because
    // GetCurveTransform expects a volume point.
    const double sample[3] = {static_cast<double>(index), 0.0, 0.0};
    double at[3];
    CurveToVolume(sample, at);
    vtkSmartPointer<vtkTransform> transform = GetCurveTransform(Vector3d(at[0], at[1], at[2]));
    // VTK leaves the translation out for a vector, unlike TransformPoint in VolumeToCurve.
    transform->TransformVector(in, out);
}

void CutSlicesManagerBase::VolumeToCurve(const double in[3], double out[3]) {
    vtkSmartPointer<vtkTransform> transform = GetCurveTransform(Vector3d(in[0], in[1], in[2]));
    transform->TransformPoint(in, out);
}
