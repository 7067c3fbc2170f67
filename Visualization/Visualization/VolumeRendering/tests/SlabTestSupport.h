#pragma once

#include "Visualization/VolumeRendering/CRayCastMapperOrtho.h"

#include <vtkColorTransferFunction.h>
#include <vtkFixedPointRayCastImage.h>
#include <vtkImageData.h>
#include <vtkMatrix4x4.h>
#include <vtkPiecewiseFunction.h>
#include <vtkSmartPointer.h>
#include <vtkVolume.h>
#include <vtkVolumeProperty.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

// Volumes, slabs and read-backs shared by the tests of the slab ray caster.
namespace SlabTestSupport {

// A one-component volume of the type, origin 0, the given spacing, every voxel from value(x, y, z).
inline vtkSmartPointer<vtkImageData> MakeVolume(int type, int nx, int ny, int nz,
                                                const std::function<double(int, int, int)>& value,
                                                double spacing = 1.0, int components = 1) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(nx, ny, nz);
    image->SetSpacing(spacing, spacing, spacing);
    image->AllocateScalars(type, components);
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x)
                for (int c = 0; c < components; ++c)
                    image->SetScalarComponentFromDouble(x, y, z, c, value(x, y, z));
    return image;
}

// The slicer's property: grey from black at the range's minimum to white at its maximum, opacity
// rising from 0 to 1 over the range, or constant (equal opacities).
inline vtkSmartPointer<vtkVolume> MakeVolumeActor(CRayCastMapperOrtho* mapper, const double range[2],
                                                  bool nearest, bool equalOpacities = false) {
    auto color = vtkSmartPointer<vtkColorTransferFunction>::New();
    color->AddRGBPoint(range[0], 0.0, 0.0, 0.0);
    color->AddRGBPoint(range[1], 1.0, 1.0, 1.0);
    auto opacity = vtkSmartPointer<vtkPiecewiseFunction>::New();
    opacity->AddPoint(range[0], equalOpacities ? 1.0 : 0.0);
    opacity->AddPoint(range[1], 1.0);
    auto property = vtkSmartPointer<vtkVolumeProperty>::New();
    property->SetColor(0, color);
    property->SetScalarOpacity(0, opacity);
    property->SetInterpolationType(nearest ? VTK_NEAREST_INTERPOLATION : VTK_LINEAR_INTERPOLATION);
    auto volume = vtkSmartPointer<vtkVolume>::New();
    volume->SetMapper(mapper);
    volume->SetProperty(property);
    return volume;
}

// The slab frame: origin and the three axes (columns of the matrix).
inline vtkSmartPointer<vtkMatrix4x4> Frame(const double origin[3], const double x[3], const double y[3],
                                           const double z[3]) {
    auto matrix = vtkSmartPointer<vtkMatrix4x4>::New();
    for (int r = 0; r < 3; ++r) {
        matrix->SetElement(r, 0, x[r]);
        matrix->SetElement(r, 1, y[r]);
        matrix->SetElement(r, 2, z[r]);
        matrix->SetElement(r, 3, origin[r]);
    }
    return matrix;
}

// An axial slab frame through z.
inline vtkSmartPointer<vtkMatrix4x4> AxialFrame(double z) {
    const double origin[3] = {0, 0, z}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    return Frame(origin, x, y, n);
}

// The in-use pixels of the ray-cast image, four values each, row after row.
inline std::vector<unsigned short> Pixels(CRayCastMapperOrtho* mapper) {
    vtkFixedPointRayCastImage* image = mapper->GetRayCastImage();
    int inUse[2], memory[2];
    image->GetImageInUseSize(inUse);
    image->GetImageMemorySize(memory);
    std::vector<unsigned short> pixels;
    for (int j = 0; j < inUse[1]; ++j)
        for (int i = 0; i < inUse[0]; ++i)
            for (int c = 0; c < 4; ++c)
                pixels.push_back(image->GetImage()[4 * (std::size_t(j) * memory[0] + i) + c]);
    return pixels;
}

// The red of pixel (i, j) as a value of the range the grey ramp spans, rounded.
inline double Value(CRayCastMapperOrtho* mapper, int i, int j, const double range[2]) {
    vtkFixedPointRayCastImage* image = mapper->GetRayCastImage();
    int memory[2];
    image->GetImageMemorySize(memory);
    const unsigned short red = image->GetImage()[4 * (std::size_t(j) * memory[0] + i)];
    return std::floor(range[0] + red * (range[1] - range[0]) / 32767.0 + 0.5);
}

} // namespace SlabTestSupport
