/*
 * Renders real VTK images for two views and checks that the layout puts them together the right
 * way up. VTK counts image rows from the bottom while the captured image is read from the top, so
 * each view has a lower and an upper half in different colours and a flipped image would show.
 * RenderedViews installs itself as the view factory, and the layout then gets its RenderedView2D
 * objects from it; the test changes their colours through the made pointers before it captures.
 */
#include "LayoutTestSupport.h"
#include "RenderingTestSupport.h"

#include "Image/NxImage.h"
#include "Visualization/Layouts/VisuLayout.h"

#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkWindowToImageFilter.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

using namespace LayoutTestSupport;
using namespace RenderingTestSupport;

// A 2D view that renders off-screen: its lower half in one colour, its upper half in another.
class RenderedView2D : public FakeView2D {
public:
    using FakeView2D::FakeView2D;

    vtkSmartPointer<vtkImageData> CaptureImage(int width, int height) override {
        vtkNew<vtkRenderWindow> window;
        window->SetOffScreenRendering(1);
        window->SetMultiSamples(0);
        window->SetSize(width, height);
        // Viewports are xmin, ymin, xmax, ymax with y going up, so the first is the lower half and
        // takes colours[0].
        const std::array<double, 4> halves[] = {{0.0, 0.0, 1.0, 0.5}, {0.0, 0.5, 1.0, 1.0}};
        for (int i = 0; i < 2; ++i) {
            vtkNew<vtkRenderer> renderer;
            renderer->SetViewport(halves[i].data());
            renderer->SetBackground(colours[i][0] / 255.0, colours[i][1] / 255.0, colours[i][2] / 255.0);
            window->AddRenderer(renderer);
        }
        window->Render();
        PinGraphicsDriver();
        vtkNew<vtkWindowToImageFilter> grab;
        grab->SetInput(window);
        grab->SetInputBufferTypeToRGB();
        grab->ReadFrontBufferOff();
        grab->Update();
        auto image = vtkSmartPointer<vtkImageData>::New();
        // A deep copy keeps the pixels independent of the filter and the window, which are
        // released on return.
        image->DeepCopy(grab->GetOutput());
        return image;
    }

    // Lower half, upper half.
    Rgb colours[2] = {{200, 40, 40}, {40, 40, 200}};
};

class RenderedViews : public ViewFactory {
public:
    RenderedViews() : m_Installation(Visualization::Services::Views().Install(this)) {}
    ~RenderedViews() override { m_Installation.Release(); }
    std::unique_ptr<View2D> CreateView2D(const VisuViewInfo& info, VisuLayout& layout) override {
        auto view = std::make_unique<RenderedView2D>(info, &layout);
        // The plain pointer stays usable only while the layout keeps the view it is given.
        made.push_back(view.get());
        return view;
    }
    std::unique_ptr<View3D> CreateView3D(const VisuViewInfo&, VisuLayout&) override { return nullptr; }
    std::vector<RenderedView2D*> made;

private:
    // Declared after made, so the list exists before the constructor installs the factory.
    Orvane::ServiceToken m_Installation;
};

// Software rendering of a flat colour may differ by a unit or two.
void ExpectColour(const Rgb& actual, const Rgb& expected, const std::string& where) {
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(actual[c], expected[c], 3) << where << " component " << c;
}

TEST(LayoutRenderingTest, RenderedViewsArePutTogetherUprightAtTheirPlaces) {
    if (!HasDisplay())
        GTEST_SKIP() << "rendering needs an X display (run under xvfb-run)";
    QueuedWindowSystem windows;
    RenderedViews factory;
    TestWindows handler(windows, 160, 60);
    // The views are 160 x 0.25 = 40 and 160 x 0.5 = 80 pixels wide, so the image is 120 wide, not
    // 160. The second view starts at 120 x 0.5 = 60, which leaves columns 40 to 59 black and cuts
    // the view at the right edge.
    VisuLayout layout(
        VisuLayoutOptions(), "",
        Description("LYT_3DACS", {{{"PL_X", 0.0, 0.0, 0.25, 1.0}}, {{"PL_Y", 0.5, 0.0, 0.5, 1.0}}}),
        &handler);
    ASSERT_EQ(factory.made.size(), 2u);
    factory.made[1]->colours[0] = {30, 160, 30};
    factory.made[1]->colours[1] = {220, 220, 30};
    NxImage image;
    EXPECT_EQ(layout.CaptureAllViewImages(image), 0);
    ASSERT_EQ(image.width, 120);
    ASSERT_EQ(image.height, 60);
    ExpectColour(PixelAt(image, 5, 5), {40, 40, 200}, "top of the first view");
    ExpectColour(PixelAt(image, 35, 55), {200, 40, 40}, "bottom of the first view");
    ExpectColour(PixelAt(image, 50, 30), {0, 0, 0}, "between the views");
    ExpectColour(PixelAt(image, 60, 5), {220, 220, 30}, "top of the second view");
    ExpectColour(PixelAt(image, 119, 55), {30, 160, 30}, "bottom of the second view");
}

} // namespace
