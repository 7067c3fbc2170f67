#include "Visualization/CutPlanes/CurvedSurfaceToVtk.h"
#include "Visualization/VolumeRendering/CurvedSurfaceMesh.h"
#include "Visualization/Rendering/CurvedSurfaceRepresentation.h"
#include "Visualization/Rendering/ImagePlaneRepresentation.h"

#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkLookupTable.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkUnsignedCharArray.h>

#include "RenderingTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

using Visualization::Core::CurvedSurfaceRepresentation;
using Visualization::Core::ImagePlaneRepresentation;
using Visualization::Entities::Color;

using namespace RenderingTestSupport;

constexpr int Size = 100;
const Rgb Background{51, 51, 128};

// A small window looking at the scene without perspective; colours compared with a tolerance of about
// one per cent.
class Scene {
public:
    Scene() {
        window->SetOffScreenRendering(1);
        // Without multisampling a line lands on whole pixels.
        window->SetMultiSamples(0);
        window->SetSize(Size, Size);
        window->AddRenderer(renderer);
        renderer->SetBackground(Background[0] / 255.0, Background[1] / 255.0, Background[2] / 255.0);
        renderer->GetActiveCamera()->ParallelProjectionOn();
    }

    void Look(const double position[3], const double focus[3], const double up[3], double scale) {
        vtkCamera* camera = renderer->GetActiveCamera();
        camera->SetPosition(position);
        camera->SetFocalPoint(focus);
        camera->SetViewUp(up);
        camera->SetParallelScale(scale);
        renderer->ResetCameraClippingRange();
    }

    void Render() {
        window->Render();
        PinGraphicsDriver();
        pixels->Reset();
        window->GetRGBACharPixelData(0, 0, Size - 1, Size - 1, 0, pixels);
    }

    // Column and row from the bottom left corner.
    Rgb At(int column, int row) const {
        const unsigned char* p = pixels->GetPointer(4 * (row * Size + column));
        return Rgb{p[0], p[1], p[2]};
    }

    // Whether a pixel of the square of half-width 2 around (column, row) has that colour.
    bool Near(int column, int row, const Rgb& colour) const {
        for (int c = column - 2; c <= column + 2; ++c)
            for (int r = row - 2; r <= row + 2; ++r)
                if (Same(At(c, r), colour))
                    return true;
        return false;
    }

    static bool Same(const Rgb& a, const Rgb& b) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 3)
                return false;
        return true;
    }

    vtkNew<vtkRenderWindow> window;
    vtkNew<vtkRenderer> renderer;
    vtkNew<vtkUnsignedCharArray> pixels;
};

#define EXPECT_COLOUR(scene, column, row, colour)                                                                    \
    EXPECT_PRED2(Scene::Same, (scene).At(column, row), colour) << "at " << (column) << ", " << (row)

TEST(RepresentationDrawing, APlaneIsDrawnTexturedFlatOrAsItsEdges) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: drawing is not tested";
    Scene scene;
    const double position[3] = {0, 0, 10};
    const double focus[3] = {0, 0, 0};
    const double up[3] = {0, 1, 0};
    scene.Look(position, focus, up, 1.0);

    // The plane covers the middle 80 % of the view, columns 10 to 90.
    ImagePlaneRepresentation plane;
    plane.SetPlane(Vector3d(-0.8, -0.8, 0), Vector3d(1, 0, 0), Vector3d(0, 1, 0), 1.6, 1.6);
    ASSERT_TRUE(plane.AddToRenderer(scene.renderer));
    // Drawn before any image: the plain plane, no complaint.
    scene.Render();

    // A dark left half and a bright right half.
    vtkNew<vtkImageData> image;
    image->SetDimensions(4, 1, 1);
    image->AllocateScalars(VTK_UNSIGNED_CHAR, 1);
    for (int i = 0; i < 4; ++i)
        image->SetScalarComponentFromDouble(i, 0, 0, 0, i < 2 ? 0 : 200);
    plane.SetImage(image);
    vtkNew<vtkLookupTable> grey;
    grey->SetHueRange(0, 0);
    grey->SetSaturationRange(0, 0);
    grey->SetValueRange(0, 1);
    plane.SetLookupTable(grey);
    scene.Render();
    EXPECT_COLOUR(scene, 20, 50, (Rgb{0, 0, 0}));
    EXPECT_COLOUR(scene, 80, 50, (Rgb{255, 255, 255}));
    EXPECT_COLOUR(scene, 95, 50, Background);
    // Through a window twice as wide as the image's range, kept, the bright half is mid grey: the slice's
    // grey level itself, not lit up by the headlight on top of the full ambient light.
    vtkNew<vtkLookupTable> window;
    window->SetHueRange(0, 0);
    window->SetSaturationRange(0, 0);
    window->SetValueRange(0, 1);
    window->SetTableRange(0, 400);
    window->Build();
    plane.SetKeepTableRange(true);
    plane.SetLookupTable(window);
    scene.Render();
    EXPECT_TRUE(scene.Near(80, 50, Rgb{127, 127, 127})) << "the bright half through the wide window";
    EXPECT_COLOUR(scene, 20, 50, (Rgb{0, 0, 0}));
    plane.SetKeepTableRange(false);
    plane.SetLookupTable(grey);

    plane.SetColor(Color(1, 0, 0));
    plane.SetDisplayMode(0);
    scene.Render();
    EXPECT_COLOUR(scene, 20, 50, (Rgb{255, 0, 0}));
    EXPECT_COLOUR(scene, 80, 80, (Rgb{255, 0, 0}));
    EXPECT_COLOUR(scene, 5, 50, Background);

    plane.SetColor(Color(0, 1, 0));
    plane.SetDisplayMode(1);
    scene.Render();
    EXPECT_COLOUR(scene, 50, 50, Background);
    EXPECT_TRUE(scene.Near(10, 50, Rgb{0, 255, 0}));
    EXPECT_TRUE(scene.Near(50, 90, Rgb{0, 255, 0}));

    plane.SetVisible(false);
    scene.Render();
    EXPECT_FALSE(scene.Near(10, 50, Rgb{0, 255, 0}));
}

TEST(RepresentationDrawing, ACurvedSurfaceIsDrawnFilledOrAsItsBoundary) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: drawing is not tested";
    VtkExtensionsAPI::ClearCurvedSurfaceMeshCache();
    Visualization::Core::CurvedSurfaceRef surface;
    Visualization::Core::CurvedCut curve;
    curve.SetPoints({{0, 0}, {40, 0}});
    surface->SetCurvedCut(curve);
    surface->SetExtent(20);
    Visualization::Core::CurvedSurfaceToVtk geometry(surface);
    ASSERT_NE(geometry.GetBaseBand(), nullptr);

    // Looking along +y at the band standing on x 0 to 40, z 0 to 20: view x -5 to 45, z -15 to 35, so the
    // band spans columns 10 to 90 and rows 30 to 70.
    Scene scene;
    const double position[3] = {20, -100, 10};
    const double focus[3] = {20, 0, 10};
    const double up[3] = {0, 0, 1};
    scene.Look(position, focus, up, 25.0);
    CurvedSurfaceRepresentation representation;
    representation.SetSurface(geometry.GetBaseBand());
    representation.SetColor(Color(1, 1, 0));
    ASSERT_TRUE(representation.AddToRenderer(scene.renderer));
    scene.Render();
    EXPECT_COLOUR(scene, 50, 50, (Rgb{255, 255, 0}));
    EXPECT_COLOUR(scene, 50, 20, Background);

    representation.SetDisplayMode(1);
    scene.Render();
    EXPECT_COLOUR(scene, 50, 50, Background);
    EXPECT_TRUE(scene.Near(50, 30, Rgb{255, 255, 0}));
    EXPECT_TRUE(scene.Near(10, 50, Rgb{255, 255, 0}));

    representation.SetVisible(false);
    representation.SetVisible(true);
    scene.Render();
    EXPECT_COLOUR(scene, 50, 50, Background);
    representation.SetDisplayMode(0);
    scene.Render();
    EXPECT_COLOUR(scene, 50, 50, (Rgb{255, 255, 0}));
    EXPECT_TRUE(scene.Near(50, 30, Rgb{255, 255, 0}));
    VtkExtensionsAPI::ClearCurvedSurfaceMeshCache();
}

} // namespace
