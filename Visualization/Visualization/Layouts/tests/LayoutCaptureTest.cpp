/*
 * Checks the images a VisuLayout puts together from its views, using fake views of one flat colour
 * so that single pixels tell where a view landed. A test makes a window handler of a chosen size,
 * builds a layout on it from a description, colours the views through the factory and then
 * captures. Sizes and places are given as fractions, so the expected pixels follow from the
 * handler's size. The remaining tests cover captures that fail, the links between views after a
 * capture, and places far outside the window.
 */
#include "LayoutTestSupport.h"
#include "RenderingTestSupport.h"

#include "Image/NxImage.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Layouts/VisuLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace LayoutTestSupport;
using namespace RenderingTestSupport;
using P = PipelineType;

class LayoutCaptureTest : public ::testing::Test {
protected:
    // The layout gets the handler's address, so the tests declare the handler before the layout
    // and it is destroyed after it.
    std::unique_ptr<VisuLayout> Build(TestWindows& windowsOf, const std::string& description) {
        return std::make_unique<VisuLayout>(VisuLayoutOptions(), "", description, &windowsOf);
    }

    QueuedWindowSystem windows;
    FakeViewFactory factory;
    TestRecorders::RecordingNotification notes;
};

TEST_F(LayoutCaptureTest, ViewsSideBySideArePutTogetherAtTheirPlaces) {
    TestWindows handler(windows, 500, 100);
    // PL_X is 500 x 0.4 = 200 pixels wide and PL_Y 500 x 0.6 = 300, together the expected 500.
    // PL_Y starts at 250 and would reach 550, so its last 50 columns are lost.
    const auto layout = Build(
        handler, Description("LYT_3DACS", {{{"PL_X", 0.0, 0.0, 0.4, 1.0}}, {{"PL_Y", 0.5, 0.0, 0.6, 1.0}}}));
    factory.views2D[0]->SetColor(255, 0, 0);
    factory.views2D[1]->SetColor(0, 0, 255);
    NxImage image;
    EXPECT_EQ(layout->CaptureAllViewImages(image), 0);
    ASSERT_EQ(image.width, 500);
    ASSERT_EQ(image.height, 100);
    EXPECT_EQ(image.channels, 3u);
    EXPECT_EQ(image.bits, 8u);
    EXPECT_EQ(PixelAt(image, 0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(image, 199, 99), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(image, 200, 50), (Rgb{0, 0, 0})) << "the space between the images stays black";
    EXPECT_EQ(PixelAt(image, 249, 50), (Rgb{0, 0, 0}));
    EXPECT_EQ(PixelAt(image, 250, 0), (Rgb{0, 0, 255})) << "the second image starts at 500 x 0.5";
    EXPECT_EQ(PixelAt(image, 499, 99), (Rgb{0, 0, 255})) << "and is cut at the edge";
    EXPECT_EQ(notes.CallsOf("OnLayoutImage"),
              (std::vector<std::string>(2, "OnLayoutImage(" + std::to_string(LayoutType::LYT_3DACS) + ")")));
}

TEST_F(LayoutCaptureTest, GridOfViewsTakesTheWidestRowAndTheTallestColumn) {
    TestWindows handler(windows, 600, 400);
    const auto layout = Build(handler, FourViews());
    const Rgb colours[] = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
    // The 2D views come in the order PL_X, PL_Y, PL_Z, so colours[2] belongs to PL_Z.
    for (int i = 0; i < 3; ++i)
        factory.views2D[i]->SetColor(colours[i][0], colours[i][1], colours[i][2]);
    NxImage image;
    EXPECT_EQ(layout->CaptureAllViewImages(image), 0);
    ASSERT_EQ(image.width, 600);
    ASSERT_EQ(image.height, 400);
    EXPECT_EQ(PixelAt(image, 0, 0), (Rgb{0, 0, 0})) << "the 3D view at the top left renders black";
    EXPECT_EQ(PixelAt(image, 450, 100), colours[2]) << "PL_Z at the top right";
    EXPECT_EQ(PixelAt(image, 100, 300), colours[1]) << "PL_Y at the bottom left";
    EXPECT_EQ(PixelAt(image, 599, 399), colours[0]) << "PL_X at the bottom right";
}

TEST_F(LayoutCaptureTest, SingleViewCaptureNeedsTheViewAndItsWindow) {
    TestWindows handler(windows, 300, 200);
    const auto layout = Build(handler, FourViews());
    NxImage image;
    EXPECT_EQ(layout->CaptureViewImage(image, P::PL_Z), 0);
    EXPECT_EQ(image.width, 150);
    EXPECT_EQ(image.height, 100);
    EXPECT_EQ(layout->CaptureViewImage(image, P::PL_PANO), 7) << "no such view";

    const auto windowless = std::make_unique<VisuLayout>(VisuLayoutOptions(), "", FourViews(), nullptr);
    EXPECT_EQ(windowless->CaptureViewImage(image, P::PL_Z), 7) << "no window size to render at";
    // The view still exists here; only its window is gone, which is enough to fail.
    windows.CloseWindow(layout->GetView(P::PL_X)->GetViewInfo().GetWindowHandle());
    EXPECT_EQ(layout->CaptureViewImage(image, P::PL_X), 7);
}

TEST_F(LayoutCaptureTest, CaptureLeavesTheLinksAsTheyWere) {
    TestWindows handler(windows, 300, 200);
    const auto layout = Build(handler, FourViews());
    NxImage image;
    layout->CaptureViewImage(image, P::PL_Y);
    layout->CaptureAllViewImages(image);
    // Scaling one view must still reach the other two, so a capture may not leave the scale links
    // cut.
    factory.views2D[0]->SetScale(4.5);
    EXPECT_DOUBLE_EQ(factory.views2D[1]->GetScale(), 4.5);
    EXPECT_DOUBLE_EQ(factory.views2D[2]->GetScale(), 4.5);
}

TEST_F(LayoutCaptureTest, HostilePlacesGiveAnImageWithoutFault) {
    TestWindows handler(windows, 100, 100);
    // 1e30 times 100 pixels is far beyond the range of an int. The test asks only for the result 0
    // and leaves the image's size and pixels open.
    const auto layout =
        Build(handler,
              Description("LYT_3DACS", {{{"PL_X", 1e30, -1e30, 0.5, 0.5}}, {{"PL_Y", 0.0, 0.0, 0.5, 0.5}}}));
    NxImage image;
    EXPECT_EQ(layout->CaptureAllViewImages(image), 0);
}

} // namespace
