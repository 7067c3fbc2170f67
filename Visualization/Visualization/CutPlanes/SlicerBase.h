#pragma once

#include "VisuCore/Events/Updatable.h"
#include "VisuCore/Geometry/Vector2d.h"

#include <vtkSmartPointer.h>

class CVisuVolume;
class vtkTransform;

// What turns a cut of the volume into a 2D image: a plane (CutPlaneSlicer) or a curved surface
// (the cut-slices managers). An image is shown for one slice offset; the conversions answer for that
// offset only. Lazy like every updatable: setters flag, the work runs on the next update. GUI thread.
class SlicerBase : public VisuUtils::Updatable {
public:
    SlicerBase();
    ~SlicerBase() override;

    // From the slice's coordinates (x, y in the image plane, z along its normal) to the volume's.
    virtual vtkSmartPointer<vtkTransform> GetSliceTransform(int offset) = 0;
    // The transform that serves the point (x, y, z) of the slice; base: the slice transform.
    virtual vtkSmartPointer<vtkTransform> GetPointTransform(int offset, double x, double y, double z);
    // The point of the slice, in place, through GetSliceTransform.
    virtual void SliceToVolume(int offset, double& x, double& y, double& z);
    // The point, in place, through GetPointTransform.
    virtual void MapPoint(int offset, double& x, double& y, double& z);
    // The patient position of a pixel (negative coordinates count as 0 where the slicer says so) and
    // the patient directions of the image's rows and columns; the volume gives spacing, origin and
    // orientation. False when the directions cannot be given.
    virtual bool PixelToPatient(int offset, const CVisuVolume& volume, const int pixel[2], double point[3],
                                double rowDirection[3], double columnDirection[3]) = 0;
    // Base: 0.
    virtual int GetImageWidth();
    virtual int GetImageHeight();
    // The image's width and height in the slice's own coordinates (those of GetSliceTransform); base:
    // its pixel counts, one unit a pixel.
    virtual Vector2d GetImageExtent();
};
