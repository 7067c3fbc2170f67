#include "SurfaceManipulatorTestSupport.h"

#include "BentArchPanorama.h"
#include "RenderingTestSupport.h"
#include "TestImageVolumes.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"

#include <vtkImageData.h>
#include <vtkRenderWindow.h>
#include <vtkUnsignedCharArray.h>
#include <vtkPNGWriter.h>
#include <vtkWindowToImageFilter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace SurfaceManipulatorTestSupport;

namespace {

// The manipulator over the one item of a real 2D list: its actors in the item's layer-3 renderer, its
// scene the item's slice plane (no slicer: the volume and the slice coincide). The item's 101 x 101
// image only lays out the cell: without representations the list draws no slice, only its black.
class SurfaceManipulatorInView : public testing::Test {
protected:
    void SetUp() override {
        if (!RenderingTestSupport::HasDisplay())
            GTEST_SKIP() << "drawing needs an X display";
        list.SetViewport(0, 0, 300, 300);
        list.SetBackground(0.0, 0.0, 0.0);
        list.Update();
        item = list.GetItem(0);
        ASSERT_NE(item, nullptr);
        auto image = vtkSmartPointer<vtkImageData>::New();
        image->SetDimensions(101, 101, 1);
        image->AllocateScalars(VTK_UNSIGNED_CHAR, 1);
        std::fill_n(static_cast<unsigned char*>(image->GetScalarPointer()), 101 * 101, 60);
        item->SetImage(image);
        list.Update();
        manipulator = std::make_unique<SlicerManipulator2DSurface>(0, &manager, 0, 7.0);
        manipulator->SetRenderer(item->GetLayerRenderer(3));
        manipulator->Update();
    }

    // The pixel of the window at which a scene point is drawn.
    void PixelOf(double x, double y, int& px, int& py) {
        double dx = 0.0, dy = 0.0;
        item->Convert(View2DConversion::SliceSpace, View2DConversion::DisplaySpace, x, y, 0.0, &dx, &dy, nullptr);
        px = static_cast<int>(std::lround(dx));
        py = static_cast<int>(std::lround(dy));
    }

    RenderingTestSupport::Rgb At(int x, int y) {
        const unsigned char* p = pixels->GetPointer(4 * (y * 300 + x));
        return {p[0], p[1], p[2]};
    }

    // Whether a pixel of that hue lies within one pixel of the point: a line falling between two rows
    // of pixels is drawn on both at part intensity, so each full channel of the colour shows at least
    // 100 and each empty one at most 50.
    bool NearColour(int x, int y, RenderingTestSupport::Rgb colour) {
        for (int j = y - 1; j <= y + 1; ++j)
            for (int i = x - 1; i <= x + 1; ++i) {
                const RenderingTestSupport::Rgb p = At(i, j);
                bool matches = true;
                for (int c = 0; c < 3; ++c)
                    matches = matches && (colour[c] > 0 ? p[c] >= 100 : p[c] <= 50);
                if (matches)
                    return true;
            }
        return false;
    }

    // The view updates and renders its manipulators through the binding that owns them; here the test
    // does.
    void Draw(const char* name) {
        manipulator->Update();
        list.Update();
        list.GetRenderWindow()->Render();
        RenderingTestSupport::PinGraphicsDriver();
        list.GetRenderWindow()->GetRGBACharPixelData(0, 0, 299, 299, 0, pixels);
        if (const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR")) {
            auto grab = vtkSmartPointer<vtkWindowToImageFilter>::New();
            grab->SetInput(list.GetRenderWindow());
            grab->ReadFrontBufferOff();
            auto writer = vtkSmartPointer<vtkPNGWriter>::New();
            writer->SetInputConnection(grab->GetOutputPort());
            writer->SetFileName((std::string(folder) + "/" + name + ".png").c_str());
            writer->Write();
        }
    }

    View2DList list{View2DList::PanoramicAxialKind, false, true, nullptr};
    View2DListItem* item = nullptr;
    FakeManager manager;
    std::unique_ptr<SlicerManipulator2DSurface> manipulator;
    vtkSmartPointer<vtkUnsignedCharArray> pixels = vtkSmartPointer<vtkUnsignedCharArray>::New();
};

const RenderingTestSupport::Rgb kRed{255, 0, 0};
const RenderingTestSupport::Rgb kGreen{0, 255, 0};
const RenderingTestSupport::Rgb kWhite{255, 255, 255};
const RenderingTestSupport::Rgb kBlack{0, 0, 0};

} // namespace

TEST_F(SurfaceManipulatorInView, TheArchItsHandlesAndTheCrossSectionAreDrawnOverTheSlice) {
    Draw("surface-manipulator-arch");
    int x = 0, y = 0;
    // The curve, in the surface's colour, along y = 50; the list's black away from it.
    PixelOf(30.0, 50.0, x, y);
    EXPECT_TRUE(NearColour(x, y, kRed));
    EXPECT_TRUE(NearColour(x, y + 12, kBlack));
    // A handle is a disc of 7 pixels: filled 2 pixels off the curve, where the bare line is not.
    PixelOf(90.0, 50.0, x, y);
    EXPECT_EQ(At(x, y + 2), kRed);
    PixelOf(30.0, 50.0, x, y);
    EXPECT_EQ(At(x, y + 2), kBlack);
    // The cross-section, green, across the curve at sample 40.
    PixelOf(50.0, 44.0, x, y);
    EXPECT_TRUE(NearColour(x, y, kGreen));

    // Zoomed in twice, the geometry spreads and the handles keep their size on the screen: the middle
    // handle (on the cross-section) covers the pixel diagonally next to its centre, not the one 5 away.
    int centreX = 0, centreY = 0, endX = 0, endY = 0;
    PixelOf(50.0, 50.0, centreX, centreY);
    PixelOf(50.0, 60.0, endX, endY);
    const int reachBefore = endY - centreY;
    EXPECT_EQ(At(centreX + 1, centreY + 1), kRed);
    EXPECT_EQ(At(centreX + 5, centreY + 5), kBlack);
    list.SetZoomFactor(2.0 * list.GetZoomFactor());
    Draw("surface-manipulator-zoomed");
    PixelOf(50.0, 50.0, centreX, centreY);
    PixelOf(50.0, 60.0, endX, endY);
    EXPECT_NEAR(endY - centreY, 2 * reachBefore, 2);
    EXPECT_EQ(At(centreX + 1, centreY + 1), kRed);
    EXPECT_EQ(At(centreX + 5, centreY + 5), kBlack);
    list.SetZoomFactor(list.GetZoomFactor() / 2.0);

    // Displaced by two units: the drawn curve turns white, the displaced one takes the red.
    manager.surface.SetOffset(2.0);
    Draw("surface-manipulator-displaced");
    PixelOf(30.0, 50.0, x, y);
    EXPECT_TRUE(NearColour(x, y, kWhite));
    PixelOf(30.0, 48.0, x, y);
    EXPECT_TRUE(NearColour(x, y, kRed));
}

// An item of the panoramic view over a curved cut of a bent arch: a volume point goes to its place in the
// unrolled image (the curve's sample it projects onto, its height above the surface's bottom, its
// distance along the curve's normal there) and back. Through the inverse of the curve's transform the
// point went elsewhere, so that an implant dragged there by its position jumped away from the arch.
TEST_F(SurfaceManipulatorInView, APanoramicItemTakesAVolumePointToItsPlaceAlongTheArchAndBack) {
    const vtkSmartPointer<vtkImageData> volume =
        TestVolumes::ImageVolume(VTK_SHORT, 40, 36, 32, [](int, int, int) { return 100.0; });
    BentArchPanorama arch(volume);
    item->SetSlicer(&arch.manager);
    const int samples = arch.Samples();
    ASSERT_GT(samples, 30);
    const struct {
        int sample;
        double height, aside;
    } points[] = {{5, 12, 0.0}, {samples / 2 - 10, 16, 2.5}, {samples - 6, 20, -4.0}};
    for (const auto& point : points) {
        SCOPED_TRACE(point.sample);
        const Vector2d at = arch.Beside(point.sample, point.aside);
        double unrolled[3];
        item->Convert(View2DConversion::VolumeSpace, View2DConversion::SliceSpace, at.x, at.y, point.height,
                      &unrolled[0], &unrolled[1], &unrolled[2]);
        EXPECT_NEAR(unrolled[0], point.sample, 0.05) << "along the arch";
        EXPECT_NEAR(unrolled[1], point.height - BentArchPanorama::Bottom, 1e-6) << "above the surface's bottom";
        EXPECT_NEAR(unrolled[2], point.aside, 0.05) << "along the curve's normal";
        double back[3];
        item->Convert(View2DConversion::SliceSpace, View2DConversion::VolumeSpace, unrolled[0], unrolled[1],
                      unrolled[2], &back[0], &back[1], &back[2]);
        EXPECT_NEAR(back[0], at.x, 0.05);
        EXPECT_NEAR(back[1], at.y, 0.05);
        EXPECT_NEAR(back[2], point.height, 1e-6);
    }
    item->SetSlicer(nullptr);
}
