/*
 * Supplies the defaults by which a slicer carries points of a slice into the volume. MapPoint asks
 * GetPointTransform, which falls back on the transform of the whole slice, so a subclass can vary
 * the mapping from point to point by overriding that one step.
 */
#include "Visualization/CutPlanes/SlicerBase.h"

#include <vtkTransform.h>

SlicerBase::SlicerBase() = default;

SlicerBase::~SlicerBase() = default;

vtkSmartPointer<vtkTransform> SlicerBase::GetPointTransform(int offset, double, double, double) {
    return GetSliceTransform(offset);
}

void SlicerBase::SliceToVolume(int offset, double& x, double& y, double& z) {
    vtkSmartPointer<vtkTransform> transform = GetSliceTransform(offset);
    // Without a transform the coordinates stay as given, and the caller gets no sign of it.
    if (transform == nullptr)
        return;
    double point[3] = {x, y, z};
    transform->TransformPoint(point, point);
    x = point[0];
    y = point[1];
    z = point[2];
}

void SlicerBase::MapPoint(int offset, double& x, double& y, double& z) {
    vtkSmartPointer<vtkTransform> transform = GetPointTransform(offset, x, y, z);
    if (transform == nullptr)
        return;
    double point[3] = {x, y, z};
    transform->TransformPoint(point, point);
    x = point[0];
    y = point[1];
    z = point[2];
}

int SlicerBase::GetImageWidth() {
    return 0;
}

int SlicerBase::GetImageHeight() {
    return 0;
}

Vector2d SlicerBase::GetImageExtent() {
    // Both counts are virtual, so a subclass that overrides them gets a matching extent here.
    return Vector2d(GetImageWidth(), GetImageHeight());
}
