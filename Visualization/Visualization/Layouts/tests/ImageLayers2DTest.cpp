#include "Visualization/Layouts/Annotations2D.h"
#include "Visualization/Layouts/ColorTriangle2D.h"
#include "Visualization/Layouts/Mask2D.h"
#include "Visualization/Layouts/Orientations2D.h"
#include "Visualization/Layouts/Slice2D.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DListPimpl.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include "RenderingTestSupport.h"

#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkImageActor.h>
#include <vtkImageData.h>
#include <vtkImageMapper3D.h>
#include <vtkLookupTable.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty2D.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>
#include <vtkUnsignedCharArray.h>
#include <vtkWindowToImageFilter.h>

#include <vtkOpenGLRenderWindow.h>
#include <vtkOpenGLState.h>
#include <vtk_glew.h>

#include <gtest/gtest.h>

namespace {

// An off-screen window of one renderer looking straight at a w x h image at the origin.
struct Scene {
    vtkSmartPointer<vtkRenderWindow> window = vtkSmartPointer<vtkRenderWindow>::New();
    vtkSmartPointer<vtkRenderer> renderer = vtkSmartPointer<vtkRenderer>::New();
    Scene(int width, int height) {
        window->SetOffScreenRendering(1);
        window->SetSize(width, height);
        window->AddRenderer(renderer);
    }
    // The red, green and blue of a window pixel (from the bottom left) after a render.
    std::array<int, 3> Pixel(int x, int y) {
        window->Render();
        // The driver is loaded by the first render.
        RenderingTestSupport::PinGraphicsDriver();
        auto grab = vtkSmartPointer<vtkWindowToImageFilter>::New();
        grab->SetInput(window);
        grab->SetInputBufferTypeToRGB();
        grab->ReadFrontBufferOff();
        grab->Update();
        auto* rgb = static_cast<unsigned char*>(grab->GetOutput()->GetScalarPointer(x, y, 0));
        return {rgb[0], rgb[1], rgb[2]};
    }
};

vtkSmartPointer<vtkImageData> Uniform(int components, int value) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(8, 8, 1);
    image->AllocateScalars(VTK_UNSIGNED_CHAR, components);
    auto* samples = static_cast<unsigned char*>(image->GetScalarPointer());
    std::fill(samples, samples + 64 * components, static_cast<unsigned char>(value));
    return image;
}

vtkSmartPointer<vtkLookupTable> Ramp(double r, double g, double b) {
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetRange(0.0, 255.0);
    table->SetNumberOfTableValues(256);
    for (int i = 0; i < 256; ++i)
        table->SetTableValue(i, r * i / 255.0, g * i / 255.0, b * i / 255.0, 1.0);
    table->Build();
    for (int i = 0; i < 256; ++i)
        table->SetTableValue(i, r * i / 255.0, g * i / 255.0, b * i / 255.0, 1.0);
    return table;
}

TEST(ColorTriangle2D, FillsTheTopRightCornerAndIgnoresAnUnchangedSize) {
    ColorTriangle2D triangle;
    triangle.SetSize(300, 200);
    EXPECT_DOUBLE_EQ(triangle.GetActor()->GetPosition()[0], 276.0);
    EXPECT_DOUBLE_EQ(triangle.GetActor()->GetPosition()[1], 176.0);
    triangle.Render();
    triangle.SetSize(300, 200);
    EXPECT_FALSE(triangle.IsRenderPending());
}

TEST(TextLayers2D, TakeTheirFontSizeFromTheViewWidthWithTheirOwnFloors) {
    Orientations2D letters;
    Annotations2D texts;
    for (const auto& [width, letterSize, textSize] :
         {std::tuple{100, 8, 6}, std::tuple{199, 12, 12}, std::tuple{200, 14, 14}, std::tuple{300, 16, 16}}) {
        letters.SetSize(width, 100);
        texts.SetSize(width, 100);
        EXPECT_EQ(letters.GetActor(0)->GetTextProperty()->GetFontSize(), letterSize) << width;
        EXPECT_EQ(texts.GetActor(0)->GetTextProperty()->GetFontSize(), textSize) << width;
    }
}

TEST(TextLayers2D, AMissingLetterHidesOnlyItsOwnSide) {
    Orientations2D letters;
    static const char* const r = "R";
    static const char* const l = "L";
    static const char* const a = "A";
    letters.SetLabels(r, l, nullptr, a);
    EXPECT_TRUE(letters.GetActor(0)->GetVisibility());
    EXPECT_FALSE(letters.GetActor(2)->GetVisibility());
    EXPECT_STREQ(letters.GetActor(3)->GetInput(), "A");
    letters.SetVisible(false);
    EXPECT_FALSE(letters.GetActor(0)->GetVisibility());
}

TEST(TextLayers2D, WriteTheZoomAndTheSlicePositionInTheUsersUnit) {
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    preferences.SetVoxelSpacing(0.3, 0.3, 0.3);
    preferences.SetLengthUnit(CVisuPreferences::UnitMillimetre);
    Annotations2D texts;
    texts.SetZoom(1.5);
    EXPECT_EQ(texts.GetText(0), "zoom: 1.50");
    texts.SetSlice(42.0, 0.3);
    EXPECT_EQ(texts.GetText(1), "12.6 mm");
    texts.SetSlice(42.0, -1.0);
    EXPECT_EQ(texts.GetText(1), "42 pxl");
    texts.SetUnitsShown(false);
    texts.SetSlice(7.0, -1.0);
    EXPECT_EQ(texts.GetText(1), "7 ");
    EXPECT_TRUE(texts.GetActor(1)->GetTextProperty()->GetBold());
    preferences.SetVoxelSpacing(-1.0, -1.0, -1.0);
}

TEST(Mask2D, FramesTheImageQuadOnePixelOutsideIt) {
    auto renderer = vtkSmartPointer<vtkRenderer>::New();
    Mask2D mask;
    mask.SetRenderer(renderer);
    mask.SetSize(100, 80);
    const double inside[4][2] = {{10, 10}, {90, 10}, {90, 70}, {10, 70}};
    mask.SetQuad(inside);
    mask.Update();
    double bounds[6];
    mask.GetRing()->GetBounds(bounds);
    EXPECT_EQ(std::vector<double>(bounds, bounds + 4), (std::vector<double>{0, 100, 0, 80}));
    EXPECT_GT(mask.GetRing()->GetNumberOfPolys(), 0);
    // No triangle of the ring covers the image: its centre lies in none of them.
    for (vtkIdType cell = 0; cell < mask.GetRing()->GetNumberOfCells(); ++cell) {
        double cb[6];
        mask.GetRing()->GetCell(cell)->GetBounds(cb);
        EXPECT_FALSE(cb[0] > 9.0 && cb[1] < 91.0 && cb[2] > 9.0 && cb[3] < 71.0) << "a triangle inside the image";
    }

    // A corner past the view on both axes grows both sides of the frame.
    const double past[4][2] = {{-20, -30}, {90, 10}, {90, 70}, {10, 70}};
    mask.SetQuad(past);
    mask.Update();
    mask.GetRing()->GetBounds(bounds);
    EXPECT_DOUBLE_EQ(bounds[0], -21.5);
    EXPECT_DOUBLE_EQ(bounds[2], -31.5);
}

TEST(Slice2D, ShowsAnImageOnlyWhileItHasOne) {
    Slice2D slice;
    auto image = Uniform(1, 100);
    slice.SetImage(image);
    EXPECT_TRUE(slice.GetActor()->GetVisibility());
    slice.SetImage(nullptr);
    EXPECT_FALSE(slice.GetActor()->GetVisibility());
}

// The toolkit takes any image of four components for translucent; the translucent pass's buffers and
// blending cost every frame. A slice mapped through an opaque table draws in the opaque pass, one whose
// table has a translucent entry, even one set after the table, in the translucent pass; an RGB slice is
// opaque.
TEST(Slice2D, DrawsInTheOpaquePassUnlessItsTableOrImageIsTranslucent) {
    Slice2D slice;
    vtkSmartPointer<vtkLookupTable> table = Ramp(1.0, 1.0, 1.0);
    slice.SetLookupTable(table);
    slice.SetImage(Uniform(1, 100));
    EXPECT_FALSE(slice.GetActor()->HasTranslucentPolygonalGeometry());
    table->SetTableValue(100, 1.0, 1.0, 1.0, 0.5);
    EXPECT_TRUE(slice.GetActor()->HasTranslucentPolygonalGeometry());
    table->SetTableValue(100, 1.0, 1.0, 1.0, 1.0);
    EXPECT_FALSE(slice.GetActor()->HasTranslucentPolygonalGeometry());
    // An RGB image shows as it is: opaque, whatever the table.
    table->SetTableValue(100, 1.0, 1.0, 1.0, 0.5);
    slice.SetImage(Uniform(3, 100));
    EXPECT_FALSE(slice.GetActor()->HasTranslucentPolygonalGeometry());
}

class Slice2DDrawing : public testing::Test {
protected:
    void SetUp() override {
        if (!RenderingTestSupport::HasDisplay())
            GTEST_SKIP() << "drawing needs an X display";
    }
};

TEST_F(Slice2DDrawing, AnRgbImageBypassesTheLookupTable) {
    Scene scene(64, 64);
    Slice2D slice;
    slice.SetRenderer(scene.renderer);
    slice.SetLookupTable(Ramp(1.0, 0.0, 0.0));
    auto image = Uniform(3, 0);
    auto* rgb = static_cast<unsigned char*>(image->GetScalarPointer());
    for (int i = 0; i < 64; ++i)
        rgb[3 * i + 1] = 200;
    slice.SetImage(image);
    scene.renderer->ResetCamera();
    EXPECT_EQ(scene.Pixel(32, 32), (std::array<int, 3>{0, 200, 0}));
    slice.SetLookupTable(Ramp(0.0, 0.0, 1.0));
    EXPECT_EQ(scene.Pixel(32, 32), (std::array<int, 3>{0, 200, 0}));
    // Back to one component: the lookup table colours it again.
    slice.SetImage(Uniform(1, 255));
    EXPECT_EQ(scene.Pixel(32, 32), (std::array<int, 3>{0, 0, 255}));
}

TEST_F(Slice2DDrawing, NewSamplesInTheSameImageShowOnTheNextRender) {
    Scene scene(64, 64);
    Slice2D slice;
    slice.SetRenderer(scene.renderer);
    slice.SetLookupTable(Ramp(1.0, 1.0, 1.0));
    auto image = Uniform(1, 50);
    slice.SetImage(image);
    scene.renderer->ResetCamera();
    EXPECT_EQ(scene.Pixel(32, 32), (std::array<int, 3>{50, 50, 50}));
    auto* samples = static_cast<unsigned char*>(image->GetScalarPointer());
    std::fill(samples, samples + 64, static_cast<unsigned char>(180));
    image->Modified();
    EXPECT_EQ(scene.Pixel(32, 32), (std::array<int, 3>{180, 180, 180}));
}

TEST_F(Slice2DDrawing, TextLayersDrawTheirLetters) {
    Scene scene(200, 200);
    Orientations2D letters;
    letters.SetRenderer(scene.renderer);
    letters.SetSize(200, 200);
    static const char* const h = "H";
    letters.SetLabels(h, h, h, h);
    int lit = 0;
    scene.Pixel(0, 0);
    auto grab = vtkSmartPointer<vtkWindowToImageFilter>::New();
    grab->SetInput(scene.window);
    grab->SetInputBufferTypeToRGB();
    grab->ReadFrontBufferOff();
    grab->Update();
    for (int y = 90; y < 110; ++y)
        for (int x = 0; x < 20; ++x)
            lit += static_cast<unsigned char*>(grab->GetOutput()->GetScalarPointer(x, y, 0))[0] > 64 ? 1 : 0;
    EXPECT_GT(lit, 5) << "the left letter is blank";
}

// A thick line across the middle of a 64 x 64 window, level or upright, in one colour, drawn by one 2D
// actor.
vtkSmartPointer<vtkActor2D> Band(bool horizontal, double r, double g, double b) {
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->InsertNextPoint(horizontal ? 0.0 : 32.0, horizontal ? 32.0 : 0.0, 0.0);
    points->InsertNextPoint(horizontal ? 64.0 : 32.0, horizontal ? 32.0 : 64.0, 0.0);
    auto line = vtkSmartPointer<vtkCellArray>::New();
    line->InsertNextCell(2);
    line->InsertCellPoint(0);
    line->InsertCellPoint(1);
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetLines(line);
    auto mapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    mapper->SetInputData(data);
    auto actor = vtkSmartPointer<vtkActor2D>::New();
    actor->SetMapper(mapper);
    actor->GetProperty()->SetColor(r, g, b);
    actor->GetProperty()->SetLineWidth(9.0);
    return actor;
}

// The 2D actors of an item's layer lie at one depth: each is drawn over those added before it, as the
// plane lines over the orientation letters' boxes, whatever depth test the window's last drawing left
// (the toolkit leaves one that admits equal depths after a translucent pass only; the program's
// canvases start with a strict one).
TEST_F(Slice2DDrawing, TheTwoDActorsOfALayerDrawInTheOrderAdded) {
    Scene scene(64, 64);
    View2DListItemPimpl item(nullptr, 0);
    // The item's slice, opaque, on its base layer below.
    scene.window->RemoveRenderer(scene.renderer);
    scene.window->AddRenderer(item.item->GetLayerRenderer(0));
    Slice2D slice;
    slice.SetRenderer(item.item->GetLayerRenderer(0));
    slice.SetLookupTable(Ramp(0.0, 1.0, 0.0));
    slice.SetImage(Uniform(1, 255));
    item.item->GetLayerRenderer(0)->ResetCamera();
    vtkRenderer* layer = item.item->GetLayerRenderer(3);
    scene.window->SetNumberOfLayers(4);
    scene.window->AddRenderer(layer);
    layer->AddViewProp(Band(true, 1.0, 0.0, 0.0));
    layer->AddViewProp(Band(false, 0.0, 0.0, 1.0));
    EXPECT_EQ(scene.Pixel(32, 32), (std::array<int, 3>{0, 0, 255}));
    vtkOpenGLState* state = vtkOpenGLRenderWindow::SafeDownCast(scene.window)->GetState();
    state->vtkglDepthFunc(GL_LESS);
    EXPECT_EQ(scene.Pixel(32, 32), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(scene.Pixel(10, 32), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(scene.Pixel(32, 10), (std::array<int, 3>{0, 0, 255}));
}

} // namespace
