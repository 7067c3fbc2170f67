/*
 * Moves pixels between VTK images and NxImage planes, and scales a VTK image onto a canvas of
 * fixed size. Both exports run a vtkImageExport, create the output from the dimensions it reports,
 * and let FitsPlane compare sizes before the raw copy into a plane. Their failures go through
 * Refuse, so a false answer comes with a released output. ResampleToCanvas stays within VTK and
 * leaves its target alone until the canvas is complete.
 */
#include "Visualization/Processing/ImageExport.h"

#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"

#include <vtkImageCanvasSource2D.h>
#include <vtkImageData.h>
#include <vtkImageExport.h>
#include <vtkImageExtractComponents.h>
#include <vtkImageFlip.h>
#include <vtkImageResample.h>
#include <vtkSmartPointer.h>
#include <vtkType.h>

#include <cstdint>

namespace Visualization {
namespace {

// Rows of one sample per pixel, exactly as the exporter writes them.
constexpr int RowAlignment = 1;

// Releasing here means a failed export leaves neither an earlier picture nor a half-filled one
// behind.
bool Refuse(NxImage& out) {
    out.Release();
    return false;
}

// The exporter's data fits a plane of `out` byte for byte: one slice of one component.
bool FitsPlane(vtkImageExport* exporter, const NxImage& out) {
    int dimensions[3];
    exporter->GetDataDimensions(dimensions);
    // Export writes without knowing the size of its destination, so the byte counts must agree. A
    // 100 x 50 image of 16-bit samples gives 10000 bytes, matching a pitch of 200 times 50 rows;
    // 8-bit samples would give 5000 and be refused. The cast comes before the product so that it
    // is computed in vtkIdType.
    return exporter->GetDataNumberOfScalarComponents() == 1 && dimensions[0] == out.width &&
           dimensions[1] == out.height && dimensions[2] == 1 &&
           exporter->GetDataMemorySize() == static_cast<vtkIdType>(out.GetPitch()) * out.height;
}

} // namespace

bool IsUnsignedScalarType(vtkImageData* image) {
    if (image == nullptr)
        return false;
    switch (image->GetScalarType()) {
    case VTK_UNSIGNED_CHAR:
    case VTK_UNSIGNED_SHORT:
    case VTK_UNSIGNED_INT:
    case VTK_UNSIGNED_LONG:
    case VTK_UNSIGNED_LONG_LONG:
        return true;
    default:
        return false;
    }
}

bool Is16BitScalarType(vtkImageData* image) {
    return image != nullptr && (image->GetScalarType() == VTK_SHORT || image->GetScalarType() == VTK_UNSIGNED_SHORT);
}

bool ExportGrayImage(vtkImageData* image, unsigned bits, NxImage& out) {
    if (image == nullptr)
        return Refuse(out);
    auto exporter = vtkSmartPointer<vtkImageExport>::New();
    exporter->SetInputData(image);
    exporter->Update();
    int dimensions[3];
    exporter->GetDataDimensions(dimensions);
    const NxBuffer2DInfo geometry(dimensions[0], dimensions[1], 1, bits, IsUnsignedScalarType(image));
    if (!out.Create(geometry, RowAlignment) || out.GetPlane(0) == nullptr)
        return Refuse(out);
    // The exporter writes all the image's scalars: they must fill the plane exactly.
    if (!FitsPlane(exporter, out))
        return Refuse(out);
    exporter->Export(out.GetPlane(0));
    if (image->GetScalarType() == VTK_UNSIGNED_SHORT && bits < 16) {
        // With 12 bits the top is 4095, and a sample of 5000 becomes 4095. FitsPlane has already
        // shown that the plane has room for two bytes per sample, which the access as uint16_t
        // relies on.
        const uint16_t top = static_cast<uint16_t>((1u << bits) - 1u);
        for (int y = 0; y < out.height; ++y) {
            auto* row = reinterpret_cast<uint16_t*>(out.GetPlane(0) + static_cast<size_t>(y) * out.GetPitch());
            for (int x = 0; x < out.width; ++x)
                if (row[x] > top)
                    row[x] = top;
        }
    }
    return true;
}

bool ExportColorImage(vtkImageData* image, NxImage& out) {
    // A fourth component, such as alpha, is accepted and ignored.
    if (image == nullptr || image->GetNumberOfScalarComponents() < 3 || image->GetScalarSize() != 1)
        return Refuse(out);
    auto flip = vtkSmartPointer<vtkImageFlip>::New();
    flip->SetInputData(image);
    // Axis 1 is y: VTK stores the bottom row first, and the flip puts the top row first.
    flip->SetFilteredAxis(1);
    auto extract = vtkSmartPointer<vtkImageExtractComponents>::New();
    extract->SetInputConnection(flip->GetOutputPort());
    extract->SetComponents(0);
    auto exporter = vtkSmartPointer<vtkImageExport>::New();
    exporter->SetInputConnection(extract->GetOutputPort());
    exporter->Update();
    int dimensions[3];
    exporter->GetDataDimensions(dimensions);
    const NxBuffer2DInfo geometry(dimensions[0], dimensions[1], 3, 8, IsUnsignedScalarType(image));
    if (!out.Create(geometry, RowAlignment))
        return Refuse(out);
    for (int component = 0; component < 3; ++component) {
        // Changing the component marks the extractor as modified, so the next Update runs it again
        // and the exporter then holds that one component as a single plane.
        extract->SetComponents(component);
        exporter->Update();
        if (out.GetPlane(component) == nullptr || !FitsPlane(exporter, out))
            return Refuse(out);
        exporter->Export(out.GetPlane(component));
    }
    return true;
}

bool ResampleToCanvas(int width, int height, vtkImageData* image, vtkImageData* target) {
    if (width <= 0 || height <= 0 || image == nullptr || target == nullptr)
        return false;
    int extent[6];
    image->GetExtent(extent);
    // An extent of 0 to 511 on a width of 256 gives 511 / 256, about 1.996. An image one sample
    // wide gives 0 and is refused below, as a spacing of 0 could not be resampled.
    const double sx = static_cast<double>(extent[1] - extent[0]) / width;
    const double sy = static_cast<double>(extent[3] - extent[2]) / height;
    if (!(sx > 0.0) || !(sy > 0.0))
        return false;
    auto resample = vtkSmartPointer<vtkImageResample>::New();
    resample->SetInputData(image);
    resample->SetDimensionality(2);
    resample->SetAxisOutputSpacing(0, sx);
    resample->SetAxisOutputSpacing(1, sy);
    // The canvas's own size: the whole image lands on it, enlarged or reduced.
    resample->SetOutputExtent(0, width - 1, 0, height - 1, 0, 0);
    // DrawImage takes finished image data and not a pipeline connection, so the resampling has to
    // run first.
    resample->Update();
    vtkImageData* resampled = resample->GetOutput();
    if (resampled == nullptr || resampled->GetNumberOfPoints() == 0)
        return false;
    auto canvas = vtkSmartPointer<vtkImageCanvasSource2D>::New();
    canvas->SetScalarTypeToUnsignedChar();
    canvas->SetNumberOfScalarComponents(3);
    canvas->SetExtent(0, width - 1, 0, height - 1, 0, 0);
    canvas->FillBox(0, width - 1, 0, height - 1);
    canvas->DrawImage(0, 0, resampled);
    canvas->Update();
    // The shallow copy shares the pixel arrays by reference count, so they outlive the canvas,
    // which is destroyed on return.
    target->ShallowCopy(canvas->GetOutput());
    return true;
}

} // namespace Visualization
