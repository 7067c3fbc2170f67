#include "Visualization/Layouts/ImageMask.h"

#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"

#include <vtkImageData.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

namespace {

namespace GO = Visualization::GraphicObjects;
using P = PipelineType;

// A fresh document as the process's current one, with the surface being drawn as its current object.
class ImageMaskTest : public testing::Test {
protected:
    ImageMaskTest() { GO::GraphicObjectsSource::Instance().SetGraphicObjects(document); }
    ~ImageMaskTest() override { GO::GraphicObjectsSource::Instance().SetGraphicObjects(GO::VisuGraphicObjects()); }

    // The square 5..15 x 5..15 of a 2D surface in the first oblique view, open.
    GO::ClipSurface OpenSquare() {
        GO::ClipSurface surface(0);
        for (const Vector3d& point : {Vector3d(5, 5, 0), Vector3d(15, 5, 0), Vector3d(15, 15, 0), Vector3d(5, 15, 0)})
            surface.AddContourPoint(point, point, P::PL_O1);
        document.SetCurrentObject(GO::GraphicObjectRef(new GO::ClipSurface(surface)));
        return surface;
    }

    // The sample of the mask at a pixel, -1 without a mask.
    static int At(ImageMask& mask, int x, int y) {
        mask.Update();
        vtkImageData* image = mask.GetMaskImage();
        if (image->GetNumberOfPoints() == 0)
            return -1;
        return *static_cast<unsigned char*>(image->GetScalarPointer(x, y, 0));
    }

    GO::VisuGraphicObjects document;
    vtkSmartPointer<vtkRenderer> renderer = vtkSmartPointer<vtkRenderer>::New();
};

TEST_F(ImageMaskTest, AClosedContourDarkensWhatItCutsAwayAndAnOpenOneNothing) {
    GO::ClipSurface surface = OpenSquare();
    ImageMask mask(P::PL_O1);
    mask.SetRenderer(renderer);
    mask.SetSliceWidth(20);
    mask.SetSliceHeight(20);
    EXPECT_EQ(At(mask, 10, 10), -1);

    surface.CloseContour({0, 0, 1});
    ASSERT_EQ(At(mask, 10, 10), 255);
    int dims[3];
    mask.GetMaskImage()->GetDimensions(dims);
    EXPECT_EQ(dims[0], 20);
    EXPECT_EQ(dims[1], 20);
    EXPECT_EQ(At(mask, 2, 2), 0);
    EXPECT_EQ(At(mask, 18, 10), 0);

    // Removing the inside swaps the two regions.
    ASSERT_TRUE(surface.ToggleContourInside(P::PL_O1));
    EXPECT_EQ(At(mask, 10, 10), 0);
    EXPECT_EQ(At(mask, 2, 2), 255);
    EXPECT_EQ(At(mask, 18, 10), 255);
}

TEST_F(ImageMaskTest, AnotherViewsContourOrA3DSurfaceShowsNoMask) {
    GO::ClipSurface surface = OpenSquare();
    surface.CloseContour({0, 0, 1});
    ImageMask other(P::PL_O2);
    other.SetRenderer(renderer);
    other.SetSliceWidth(20);
    other.SetSliceHeight(20);
    EXPECT_EQ(At(other, 10, 10), -1);

    ImageMask mask(P::PL_O1);
    mask.SetRenderer(renderer);
    mask.SetSliceWidth(20);
    mask.SetSliceHeight(20);
    ASSERT_EQ(At(mask, 10, 10), 255);
    // A 3D surface made the active one removes the mask; the 2D one back shows it again.
    document.SetCurrentObject(GO::GraphicObjectRef(new GO::ClipSurface(1)));
    EXPECT_EQ(At(mask, 10, 10), -1);
    document.SetCurrentObject(GO::GraphicObjectRef(new GO::ClipSurface(surface)));
    EXPECT_EQ(At(mask, 10, 10), 255);
}

TEST_F(ImageMaskTest, NothingIsMaskedWithoutARendererOrASize) {
    GO::ClipSurface surface = OpenSquare();
    surface.CloseContour({0, 0, 1});
    ImageMask mask(P::PL_O1);
    mask.SetSliceWidth(20);
    mask.SetSliceHeight(20);
    EXPECT_EQ(At(mask, 10, 10), -1);
    mask.SetRenderer(renderer);
    mask.SetSliceHeight(0);
    EXPECT_EQ(At(mask, 10, 10), -1);
}

} // namespace
