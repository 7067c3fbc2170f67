/*
 * Draws a mesh with VTK in an off-screen window and turns the picture into a planar image.
 * MakeThumbnail reads the mesh from its text, renders it at the size ThumbnailRenderSize picks,
 * lets ReadPicture copy the window's pixels and resizes the result when the drawn size differs.
 * MakeCylinderThumbnail writes a generated cylinder as text first and so takes the same path.
 */
#include "Catalogue/ImplantThumbnail.h"

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkPointData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkUnsignedCharArray.h>
#include <vtkWindowToImageFilter.h>

#include "BufferTools/BufferToolsSingleton.h"
#include "Catalogue/ImplantPartShapes.h"
#include "Database/ImplantMeshText.h"
#include "Image/NxBuffer2DTools.h"
#include "Image/NxImage.h"

namespace ImplantLibrary {

namespace {

// Any kind of the buffer tools: the best one the processor runs.
constexpr BufferToolsKind BestBufferTools = 3;
constexpr int Bilinear = 1;
constexpr int SmallestDrawnSize = 100;

// The picture of the window's back buffer, first row at the top, into three planes.
bool ReadPicture(vtkRenderWindow* window, int width, int height, NxImage& image) {
    auto grab = vtkSmartPointer<vtkWindowToImageFilter>::New();
    grab->SetInput(window);
    grab->SetInputBufferTypeToRGB();
    grab->ReadFrontBufferOff();
    // The filter does not render again, so the window must have been rendered before this function
    // is called.
    grab->ShouldRerenderOff();
    grab->Update();
    vtkImageData* picture = grab->GetOutput();
    int dimensions[3] = {0, 0, 0};
    picture->GetDimensions(dimensions);
    auto* pixels = vtkUnsignedCharArray::SafeDownCast(picture->GetPointData()->GetScalars());
    // The size is compared first because the copy below computes its offsets from width and
    // height. The image is created only once the picture fits.
    if (pixels == nullptr || dimensions[0] != width || dimensions[1] != height ||
        pixels->GetNumberOfComponents() < 3 || !image.Create(width, height, 3, 8, 1)) {
        return false;
    }
    const int components = pixels->GetNumberOfComponents();
    const unsigned char* data = pixels->GetPointer(0);
    for (int y = 0; y < height; ++y) {
        // The toolkit's rows start at the bottom.
        const unsigned char* row = data + static_cast<size_t>(height - 1 - y) * width * components;
        for (int c = 0; c < 3; ++c) {
            unsigned char* plane = image.GetPlane(c) + static_cast<size_t>(y) * image.GetPitch();
            for (int x = 0; x < width; ++x) {
                plane[x] = row[x * components + c];
            }
        }
    }
    return true;
}

} // namespace

void ThumbnailRenderSize(int width, int height, int& renderWidth, int& renderHeight) {
    renderWidth = width;
    renderHeight = height;
    // Both sizes double together, which keeps the proportions: 40 x 30 becomes 80 x 60, then 160 x
    // 120, while 40 x 120 stays as it is. The sizes must be at least 1, since 0 x 0 would never
    // reach the limit; MakeThumbnail checks this first.
    while (renderWidth < SmallestDrawnSize && renderHeight < SmallestDrawnSize) {
        renderWidth *= 2;
        renderHeight *= 2;
    }
}

bool MakeThumbnail(const std::string& meshText, int width, int height, const double colour[3],
                   NxImage& image) {
    if (width < 1 || height < 1 || colour == nullptr) {
        return false;
    }
    int renderWidth = 0;
    int renderHeight = 0;
    ThumbnailRenderSize(width, height, renderWidth, renderHeight);
    vtkSmartPointer<vtkPolyData> mesh;
    if (!TextToScaledMesh(meshText, mesh) || mesh->GetNumberOfCells() == 0) {
        return false;
    }
    auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapper->SetInputData(mesh);
    // Otherwise scalars on the mesh's points could colour it in place of the given colour.
    mapper->ScalarVisibilityOff();
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapper);
    actor->GetProperty()->SetColor(colour[0], colour[1], colour[2]);
    // VTK's default camera looks along -z with y up, so this turn stands the z axis nearly upright
    // in the picture, with its upper end towards the viewer.
    actor->RotateX(-70.0);
    auto renderer = vtkSmartPointer<vtkRenderer>::New();
    renderer->AddActor(actor);
    double bounds[6];
    // The mesh's own bounds, before the actor's turn, so z is still its height. A mesh 10 high and
    // 4 wide is drawn in perspective, one 3 high and 4 wide in parallel.
    mesh->GetBounds(bounds);
    // A long implant is seen in perspective, a flat one in parallel.
    renderer->GetActiveCamera()->SetParallelProjection(bounds[5] - bounds[4] <= bounds[1] - bounds[0] ? 1
                                                                                                      : 0);
    renderer->ResetCamera();
    auto window = vtkSmartPointer<vtkRenderWindow>::New();
    window->SetOffScreenRendering(1);
    window->SetSize(renderWidth, renderHeight);
    window->AddRenderer(renderer);
    window->Render();
    NxImage drawn;
    const bool read = ReadPicture(window, renderWidth, renderHeight, drawn);
    // Comes after the pixels are read and before either return, so the window's graphics resources
    // are released on failure too.
    window->Finalize();
    if (!read) {
        return false;
    }
    if (renderWidth == width && renderHeight == height) {
        return drawn.CopyTo(image, 1);
    }
    NxImage resized;
    return resized.Create(NxBuffer2DInfo(width, height, drawn), 1) &&
           ResizeBuffer(BufferToolsSingleton::GetInstance(BestBufferTools), &drawn, &resized, Bilinear) &&
           resized.CopyTo(image, 1);
}

bool MakeCylinderThumbnail(double cylinderHeight, double diameter, bool capped, int width, int height,
                           const double colour[3], NxImage& image) {
    const PartShapes::Mesh cylinder = PartShapes::Cylinder(cylinderHeight, diameter, capped, nullptr, 0.0);
    std::string text;
    return cylinder != nullptr && MeshToText(text, IdentityPlacement, cylinder) &&
           MakeThumbnail(text, width, height, colour, image);
}

} // namespace ImplantLibrary
