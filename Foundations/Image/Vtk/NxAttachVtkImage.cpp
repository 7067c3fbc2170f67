/*
 * Checks the scalar type, describes the first slice as a one-channel buffer and then points that
 * buffer at VTK's own memory. The checks on type and scalars come before Create, so those refusals
 * leave `out` as it was.
 */
#include "Image/Vtk/NxAttachVtkImage.h"

#include "Image/NxImageMemory.h"

#include <vtkImageData.h>
#include <vtkType.h>

bool NxAttachVtkImage(vtkImageData* image, NxImageMemory* out) {
    if (image == nullptr || out == nullptr)
        return false;
    unsigned bits = 0;
    bool isUnsigned = false;
    switch (image->GetScalarType()) {
    case VTK_CHAR:
    case VTK_UNSIGNED_CHAR:
        bits = 8;
        break;
    case VTK_SHORT:
    case VTK_UNSIGNED_SHORT:
        bits = 16;
        break;
    case VTK_INT:
    case VTK_UNSIGNED_INT:
        bits = 32;
        break;
    // Floating-point types end here, and so do VTK_SIGNED_CHAR and the long types.
    default:
        return false;
    }
    const int type = image->GetScalarType();
    isUnsigned = type == VTK_UNSIGNED_CHAR || type == VTK_UNSIGNED_SHORT || type == VTK_UNSIGNED_INT;
    // The scalars of the whole extent; an image without scalars has nothing to show.
    void* scalars = image->GetScalarPointer();
    if (scalars == nullptr)
        return false;
    int dimensions[3] = {0, 0, 0};
    image->GetDimensions(dimensions);
    if (!out->Create(NxBuffer2DInfo(dimensions[0], dimensions[1], 1, bits, isUnsigned), 1))
        return false;
    // VTK keeps rows without padding, so the plane's pitch has to be exactly width times sample
    // size.
    return out->SetPlane(scalars, 0);
}
