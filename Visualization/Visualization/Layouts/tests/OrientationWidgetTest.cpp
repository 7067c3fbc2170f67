// The orientation marker of the 3D view as it shows in off-screen windows of two sizes (needs an X
// display), and how its camera follows the view's.
#include "Visualization/Layouts/OrientationWidget.h"

#include "VolumeSceneSupport.h"

#include <vtkCamera.h>
#include <vtkGenericRenderWindowInteractor.h>
#include <vtkRendererCollection.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace VolumeSceneSupport;

// The smallest rectangle around the pixels that are not black.
struct Extent {
    // The start values describe an empty rectangle: any first pixel replaces all four, and with
    // nothing drawn right stays at -1, below left.
    int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
};

// Scans the whole window and treats a grey value up to 8 as background. Rows count upwards from
// the bottom edge, so the smallest row found is the bottom of the drawing.
Extent Drawn(const Scene& scene) {
    Extent extent;
    for (int row = 0; row < scene.Height(); ++row)
        for (int column = 0; column < scene.Width(); ++column)
            if (scene.Grey(column, row) > 8) {
                extent.left = std::min(extent.left, column);
                extent.right = std::max(extent.right, column);
                extent.bottom = std::min(extent.bottom, row);
                extent.top = std::max(extent.top, row);
            }
    return extent;
}

class MarkedView : public Scene {
public:
    MarkedView(int width, int height) : Scene(width, height) {
        interactor->SetRenderWindow(window);
        interactor->Initialize();
        RenderingTestSupport::PinGraphicsDriver();
        // A VTK widget can be enabled only once it has an interactor, so this comes before
        // SetEnabled.
        marker.SetInteractor(interactor);
        marker.SetEnabled(true);
        marker.SetInteractive(false);
        marker.SetFaceLabels("R", "L", "A", "P", "F", "H");
    }

    // The widget's own renderer, drawn over the view's.
    vtkRenderer* MarkerRenderer() {
        // Takes the first renderer that is not the view's, which is the marker's only as long as
        // the window has no further renderers.
        vtkRendererCollection* renderers = window->GetRenderers();
        for (int i = 0; i < renderers->GetNumberOfItems(); ++i) {
            auto* each = vtkRenderer::SafeDownCast(renderers->GetItemAsObject(i));
            if (each != renderer.Get())
                return each;
        }
        // Reached when the view's renderer is the only one. The tests use the result unchecked, so
        // they call this only while the marker is enabled.
        return nullptr;
    }

    // Declared before the marker and so destroyed after it: the marker never outlives the
    // interactor it was given.
    vtkNew<vtkGenericRenderWindowInteractor> interactor;
    OrientationWidget marker;
};

class OrientationMarker : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test's body from running, so no window is opened without a
        // display.
        if (!RenderingTestSupport::HasDisplay())
            GTEST_SKIP() << "rendering needs an X display (run under xvfb-run)";
    }
};

TEST_F(OrientationMarker, AFixedSizeMarkerSitsFifteenPixelsInAtMostAFifthOfTheWindow) {
    struct Row {
        int width, height;
        int end; // the last pixel the marker may cover in either direction
    };
    // In the 200 pixel high window the side is 55 - 15 = 40, a fifth of the height. In the 800
    // pixel high one a fifth would be 160, but the marker ends at 115, so its side is held at 100.
    const Row rows[] = {{300, 200, 55}, {1200, 800, 115}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + " x " + std::to_string(row.height));
        MarkedView view(row.width, row.height);
        view.marker.SetFixedSize(true);
        view.Render();
        view.SaveScreenshot("orientation-marker-" + std::to_string(row.width));

        const Extent drawn = Drawn(view);
        const int side = row.end - 15;
        EXPECT_GE(drawn.left, 15);
        EXPECT_GE(drawn.bottom, 15);
        EXPECT_LE(drawn.right, row.end);
        EXPECT_LE(drawn.top, row.end);
        // Guards against an empty or tiny drawing, which would pass the four limits above: at
        // least 20 pixels in the small window and 50 in the large one.
        EXPECT_GE(drawn.right - drawn.left, side / 2) << "the cube fills much of its square";
        EXPECT_GE(drawn.top - drawn.bottom, side / 2);
        const double* viewport = view.MarkerRenderer()->GetViewport();
        // The viewport is given in fractions of the window, so it is multiplied back to pixels: 15
        // of 300 is 0.05 across, 15 of 200 is 0.075 upwards.
        EXPECT_NEAR(viewport[0] * row.width, 15, 1);
        EXPECT_NEAR(viewport[1] * row.height, 15, 1);
        EXPECT_NEAR(viewport[2] * row.width, row.end, 1);
        EXPECT_NEAR(viewport[3] * row.height, row.end, 1);
    }
}

TEST_F(OrientationMarker, WithoutTheFixedSizeOrWhileInteractiveTheToolkitPlacesTheMarker) {
    for (const bool interactive : {false, true}) {
        SCOPED_TRACE(interactive ? "interactive" : "not fixed");
        MarkedView view(300, 200);
        // One flag drives both settings. The first pass has neither; the second has both, and so
        // shows that interactive wins over the fixed size.
        view.marker.SetFixedSize(interactive);
        view.marker.SetInteractive(interactive);
        view.Render();
        const double* viewport = view.MarkerRenderer()->GetViewport();
        // The toolkit's own place: the lower-left fifth of the window, from its corner.
        EXPECT_NEAR(viewport[0], 0.0, 1e-6);
        EXPECT_NEAR(viewport[1], 0.0, 1e-6);
        EXPECT_NEAR(viewport[2], 0.2, 1e-6);
        EXPECT_NEAR(viewport[3], 0.2, 1e-6);
        EXPECT_LT(Drawn(view).bottom, 15) << "not lifted off the bottom edge";
    }
}

TEST_F(OrientationMarker, TheMarkerCameraFollowsTheViewThroughTheOrientation) {
    MarkedView view(300, 200);
    vtkCamera* main = view.renderer->GetActiveCamera();
    main->SetPosition(10, -80, 30);
    main->SetFocalPoint(0, 0, 0);
    main->SetViewUp(0, 0, 1);
    view.Render();
    // Fetched once and kept, so that the last check can still read this camera after the marker
    // has been disabled.
    vtkCamera* camera = view.MarkerRenderer()->GetActiveCamera();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(camera->GetDirectionOfProjection()[i], main->GetDirectionOfProjection()[i], 1e-9) << i;
        EXPECT_NEAR(camera->GetViewUp()[i], main->GetViewUp()[i], 1e-6) << i;
    }

    // Turned by 90 degrees about z: columns (0, 1, 0), (-1, 0, 0), (0, 0, 1).
    const double quarter[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    // The position is the sum of the columns times its coordinates: 10 * (0, 1, 0) - 80 * (-1, 0,
    // 0) + 30 * (0, 0, 1) = (80, 10, 30).
    view.marker.SetOrientation(quarter);
    view.Render();
    // The position (10, -80, 30) turns to (80, 10, 30); the camera looks from there at the origin.
    const double length = std::sqrt(80.0 * 80 + 10 * 10 + 30 * 30);
    // The direction from (80, 10, 30) to the origin in unit length: the length is sqrt(7400),
    // about 86.02, which gives about (-0.930, -0.116, -0.349).
    const double expected[3] = {-80 / length, -10 / length, -30 / length};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(camera->GetDirectionOfProjection()[i], expected[i], 1e-9) << i;

    // Disabled, it stops following.
    view.marker.SetEnabled(false);
    // From here the view looks straight down z. A marker that still followed would have an x
    // component of 0 and not about -0.930.
    main->SetPosition(0, 0, 100);
    view.Render();
    EXPECT_NEAR(camera->GetDirectionOfProjection()[0], expected[0], 1e-9);
}

TEST_F(OrientationMarker, DisablingBeforeAnyRendererIsAttachedOnlyDisablesTheWidget) {
    OrientationWidget marker;
    // This marker was never given an interactor, so the call has to manage without a window or a
    // renderer.
    marker.SetEnabled(false);
    EXPECT_FALSE(marker.GetEnabled());
}

} // namespace
