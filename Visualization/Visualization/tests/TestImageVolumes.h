#pragma once

#include <vtkImageData.h>
#include <vtkSmartPointer.h>

#include <functional>
#include <vector>

// Toolkit image volumes the tests of slices and curved cuts build themselves.
namespace TestVolumes {

// A one-component volume of nx x ny x nz samples of the scalar type (VTK_SHORT, VTK_FLOAT...), each
// sample f(x, y, z) as the type takes it.
inline vtkSmartPointer<vtkImageData> ImageVolume(int type, int nx, int ny, int nz,
                                                 const std::function<double(int, int, int)>& f) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(nx, ny, nz);
    image->AllocateScalars(type, 1);
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x)
                image->SetScalarComponentFromDouble(x, y, z, 0, f(x, y, z));
    return image;
}

// The first component of every pixel of a 2D image, row after row.
inline std::vector<double> SliceValues(vtkImageData* image) {
    std::vector<double> values;
    int dimensions[3];
    image->GetDimensions(dimensions);
    for (int j = 0; j < dimensions[1]; ++j)
        for (int i = 0; i < dimensions[0]; ++i)
            values.push_back(image->GetScalarComponentAsDouble(i, j, 0, 0));
    return values;
}

} // namespace TestVolumes
