#pragma once

#include "VisuCore/Geometry/Vector3d.h"

#include <vtkWeakPointer.h>
#include <vtkType.h>

class vtkImageData;

// The complete description of one computed slice image, and the key of the image cache: the input
// (the image itself and its modification time: an image changed since gives other slices), the slice's
// corner and axes, the pixel spacing, the last pixel index per axis, and for slabs the samples across,
// their spacing, the projection and the interpolation. The input is held weakly: a cached slice keeps
// no volume alive, and a key whose input is gone equals no other.
struct SliceKey {
    vtkWeakPointer<vtkImageData> image;
    vtkMTimeType imageTime = 0;
    Vector3d origin;
    Vector3d axis1;
    Vector3d axis2;
    Vector3d normal;
    double spacingX = 1.0;
    double spacingY = 1.0;
    double spacingZ = 1.0;
    int columns = -1;
    int rows = -1;
    int slabSliceCount = 1;
    bool interpolate = false;
    int blendMode = 0;
    bool checkInsideVolume = false;

    // Equal inputs (present), origin, axes and spacings within a relative 1e-12 (|a - b| <= 1e-12 x
    // min(|a|, |b|): a 0 on one side wants an exact 0 on the other), the same pixel counts, slab count and
    // check flag; for slabs (count other than 1) also spacing z, blend mode and interpolation. The normal
    // follows from the axes and is not compared.
    bool operator==(const SliceKey& other) const;
    bool operator!=(const SliceKey& other) const { return !(*this == other); }
};
