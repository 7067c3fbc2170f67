// The 3D view's mouse: the style on a real interactor of an off-screen window (needs an X display),
// driven by the interactor's own button, wheel and motion events.
#include "Visualization/Layouts/CVisuInteractorStyle3D.h"

#include "VolumeSceneSupport.h"

#include <vtkCamera.h>
#include <vtkGenericRenderWindowInteractor.h>
#include <vtkMath.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Point = std::array<double, 3>;

// Receives InteractionEnded and counts how often the style emits it. Tests read the count to tell
// one finished interaction from none or from several; a fresh fixture starts it at 0.
class EndCounter : public VisuObject {
public:
    void Ended() { ++ends; }
    int ends = 0;
};

// Puts the style on an interactor whose events the tests fire themselves, so no event loop runs.
// Every test starts with the camera 100 in front of the origin, looking along (0, 0, -1) with y
// up; the expected distances and directions are measured from that pose.
class InteractorStyle3D : public testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once, so no window is opened without a display, and the
        // test body does not run either.
        if (!RenderingTestSupport::HasDisplay())
            GTEST_SKIP() << "the interactor renders: it needs an X display (run under xvfb-run)";
        VolumeSceneSupport::KeepServerUp();
        window->SetOffScreenRendering(1);
        window->SetSize(300, 200);
        window->AddRenderer(renderer);
        interactor->SetRenderWindow(window);
        interactor->SetInteractorStyle(style);
        interactor->Initialize();
        // Has to follow Initialize, whose render loads the driver.
        RenderingTestSupport::PinGraphicsDriver();
        vtkCamera* camera = renderer->GetActiveCamera();
        camera->SetFocalPoint(0, 0, 0);
        camera->SetPosition(0, 0, 100);
        camera->SetViewUp(0, 1, 0);
        style->InteractionEnded.Connect(&counter, &EndCounter::Ended);
    }

    vtkCamera* Camera() { return renderer->GetActiveCamera(); }

    // Only stores the pointer position and keys for the next event call; it fires nothing itself.
    // The position stored before becomes the interactor's last position, from which a motion is
    // measured.
    void At(int x, int y, bool control = false, bool shift = false) {
        interactor->SetEventInformation(x, y, control ? 1 : 0, shift ? 1 : 0);
    }
    // A left drag from one point to another with those keys held.
    void LeftDrag(int x0, int y0, int x1, int y1, bool control = false, bool shift = false) {
        At(x0, y0, control, shift);
        interactor->LeftButtonPressEvent();
        At(x1, y1, control, shift);
        // A single motion event covers the whole drag, since the last position is still the press
        // point.
        interactor->MouseMoveEvent();
        interactor->LeftButtonReleaseEvent();
    }

    static double Distance(const double* a, const double* b) {
        return std::sqrt(vtkMath::Distance2BetweenPoints(a, b));
    }
    // The camera returns a pointer to its own storage, which later moves overwrite. Without a
    // copy, a comparison of before and after would compare the camera with itself.
    static Point Copy(const double* p) { return {p[0], p[1], p[2]}; }

    vtkNew<vtkRenderWindow> window;
    vtkNew<vtkRenderer> renderer;
    vtkNew<vtkGenericRenderWindowInteractor> interactor;
    // New hands over one reference and Take adopts it. Plain construction from the pointer would
    // add a second reference that nobody releases.
    vtkSmartPointer<CVisuInteractorStyle3D> style =
        vtkSmartPointer<CVisuInteractorStyle3D>::Take(CVisuInteractorStyle3D::New());
    EndCounter counter;
};

TEST_F(InteractorStyle3D, AWheelStepForwardThenBackRestoresTheDistance) {
    // The parallel scale is set as well because a step scales both it and the distance by 1.1: 100
    // to 110 and 40 to 44, then back by the same factor.
    Camera()->SetParallelScale(40);
    At(150, 100);
    interactor->MouseWheelForwardEvent();
    EXPECT_NEAR(Camera()->GetDistance(), 110.0, 1e-9) << "forward moves away: the picture gets smaller";
    EXPECT_NEAR(Camera()->GetParallelScale(), 44.0, 1e-9);
    interactor->MouseWheelBackwardEvent();
    EXPECT_NEAR(Camera()->GetDistance(), 100.0, 1e-9);
    EXPECT_NEAR(Camera()->GetParallelScale(), 40.0, 1e-9);
    EXPECT_EQ(counter.ends, 2);
}

TEST_F(InteractorStyle3D, TheLeftButtonMovesTheCameraByTheKeysHeld) {
    struct Row {
        const char* motion;
        bool control;
        bool shift;
        bool turns; // the direction of projection changes
        bool spins; // the view-up turns about the direction of projection
        bool moves; // the focal point moves
        bool zooms; // the distance changes
    };
    const Row rows[] = {
        {"rotate", false, false, true, false, false, false},
        {"spin", true, false, false, true, false, false},
        {"pan", false, true, false, false, true, false},
        {"dolly", true, true, false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.motion);
        // Each row starts from the same pose, or the previous row's motion would show up in this
        // row's checks.
        Camera()->SetFocalPoint(0, 0, 0);
        Camera()->SetPosition(0, 0, 100);
        Camera()->SetViewUp(0, 1, 0);
        const int ends = counter.ends;
        // Seen from the window's centre (150, 100), the pointer goes from 45 to about 41 degrees,
        // so the drag holds a turn as well as 30 pixels across and 20 up. Each motion thus has
        // something to act on.
        LeftDrag(200, 150, 230, 170, row.control, row.shift);
        const double* direction = Camera()->GetDirectionOfProjection();
        // The z component starts at -1, so the sum stays 0 until the direction turns.
        EXPECT_EQ(std::abs(direction[2] + 1) > 1e-6, row.turns);
        // Rotating may tilt the view-up too, so a changed view-up counts as a spin only in rows
        // where the direction stays.
        EXPECT_EQ(!row.turns && std::abs(Camera()->GetViewUp()[1] - 1) > 1e-6, row.spins);
        const double origin[3] = {0, 0, 0};
        EXPECT_EQ(Distance(Camera()->GetFocalPoint(), origin) > 1e-6, row.moves);
        EXPECT_EQ(std::abs(Camera()->GetDistance() - 100) > 1e-6, row.zooms);
        // The counter runs on through the rows, so each drag is checked for adding exactly one
        // end.
        EXPECT_EQ(counter.ends, ends + 1);
    }
    // Dragging up enlarges the picture.
    LeftDrag(150, 100, 150, 140, true, true);
    EXPECT_LT(Camera()->GetDistance(), 100);
}

TEST_F(InteractorStyle3D, WithoutItsBitTheLeftButtonDoesNothingWhileTheOthersStillWork) {
    // The buttons are a bit mask: 6 clears bit 1, the left button, and keeps bit 2, the right one.
    // The 5 used in the next test does the reverse.
    style->SetEnabledButtons(6);
    const Point position = Copy(Camera()->GetPosition());
    LeftDrag(150, 100, 200, 120);
    EXPECT_EQ(Copy(Camera()->GetPosition()), position);
    EXPECT_EQ(counter.ends, 0) << "no end of interaction either";

    At(150, 100);
    interactor->RightButtonPressEvent();
    At(180, 100);
    interactor->MouseMoveEvent();
    interactor->RightButtonReleaseEvent();
    // The pointer went 30 pixels right, so the camera and its focal point move left, to negative
    // x.
    EXPECT_LT(Camera()->GetFocalPoint()[0], -1) << "the right button pans: the scene follows the pointer";
    EXPECT_EQ(counter.ends, 1);

    interactor->MouseWheelBackwardEvent();
    EXPECT_EQ(counter.ends, 2);
    // The pan shifted position and focal point alike, so the distance was still 100 before this
    // step.
    EXPECT_NEAR(Camera()->GetDistance(), 100 / 1.1, 1e-9);
}

TEST_F(InteractorStyle3D, ARightReleaseEndsAnInteractionEvenWithNothingInProgress) {
    At(150, 100);
    interactor->RightButtonReleaseEvent();
    EXPECT_EQ(counter.ends, 1);
    style->SetEnabledButtons(5);
    interactor->RightButtonReleaseEvent();
    EXPECT_EQ(counter.ends, 1) << "not with the right button switched off";
}

TEST_F(InteractorStyle3D, TheMiddleButtonDoesNothing) {
    const Point position = Copy(Camera()->GetPosition());
    At(150, 100);
    interactor->MiddleButtonPressEvent();
    At(200, 150);
    interactor->MouseMoveEvent();
    interactor->MiddleButtonReleaseEvent();
    EXPECT_EQ(Copy(Camera()->GetPosition()), position);
    EXPECT_EQ(counter.ends, 0);
}

TEST_F(InteractorStyle3D, RotationTurnsAboutTheSetCentreInsteadOfTheFocalPoint) {
    const double centre[3] = {30, 0, 0};
    style->SetRotationCenter(centre);
    style->SetUseRotationCenter(true);
    // A turn about the centre keeps both distances, here about 104.4 for the position and 30 for
    // the focal point, while both points move.
    const double positionToCentre = Distance(Camera()->GetPosition(), centre);
    const double focalToCentre = Distance(Camera()->GetFocalPoint(), centre);
    LeftDrag(150, 100, 170, 100);
    const double origin[3] = {0, 0, 0};
    EXPECT_GT(Distance(Camera()->GetFocalPoint(), origin), 1.0) << "the focal point orbits the centre";
    EXPECT_NEAR(Distance(Camera()->GetPosition(), centre), positionToCentre, 1e-6);
    EXPECT_NEAR(Distance(Camera()->GetFocalPoint(), centre), focalToCentre, 1e-6);

    // Without the centre the camera orbits its focal point, which stays.
    Camera()->SetFocalPoint(0, 0, 0);
    Camera()->SetPosition(0, 0, 100);
    Camera()->SetViewUp(0, 1, 0);
    style->SetUseRotationCenter(false);
    LeftDrag(150, 100, 170, 100);
    EXPECT_NEAR(Distance(Camera()->GetFocalPoint(), origin), 0.0, 1e-9);
    EXPECT_GT(std::abs(Camera()->GetPosition()[0]), 1.0);
    EXPECT_NEAR(Camera()->GetPosition()[1], 0.0, 1e-9) << "a horizontal drag leaves the elevation";
}

} // namespace
