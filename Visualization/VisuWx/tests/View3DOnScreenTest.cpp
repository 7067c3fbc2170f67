// The 3D view in a window of the toolkit, as a user meets it: the head phantom drawn in a frame on an X
// server of the test's own, turned by a real drag of the mouse (xdotool); what the screen shows before
// and after is compared with reference renders of the same camera by ImageMagick's compare.
#include "VisuWx/VisuGLCanvas.h"
#include "VisuWx/WxRenderWindows.h"
#include "VisuWx/WxWindowSystem.h"

#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/Layouts/RenderingModel.h"
#include "Visualization/Layouts/RenderingView3D.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Volume/CVolumeBuffer.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "OnScreenPhantom.h"
#include "PhantomVolume.h"
#include "SignalRecorder.h"

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

// Gives the view's camera signal a handler of its exact signature, so that a test can ask
// afterwards whether a turn was reported.
class CameraRecorder : public SignalRecorder<View3D::Camera> {
public:
    void On(const View3D::Camera& camera) { Record(camera); }
};

// The head phantom, published as the loaded volume with its manager.
class LoadedPhantom {
public:
    // A constructor returns nothing to test, so a failed publish is recorded as a non-fatal
    // failure and the manager is created all the same.
    LoadedPhantom(int columns, int rows, int slices) {
        EXPECT_TRUE(PublishPhantom(volume, columns, rows, slices));
        CVisuManager::Create(volume, window);
    }
    // The manager is released in the destructor's body, which runs before the members are
    // destroyed, so the volume and window it was created with still exist then.
    ~LoadedPhantom() { CVisuManager::Release(); }

    CVisuVolume volume;
    Visualization::Core::LUTLevelWidth window;
};

// The toolkit's picture (rows bottom up) as the screen's (rows top down).
wxImage ToScreenImage(vtkImageData* picture) {
    // The picture must hold three one-byte components per pixel, since the copy below assumes the
    // packed RGB layout of wxImage.
    int dimensions[3];
    picture->GetDimensions(dimensions);
    wxImage image(dimensions[0], dimensions[1]);
    // Each row is copied whole to its mirrored place: in a picture 300 rows high, row 0 goes to
    // row 299 and row 299 to row 0.
    for (int y = 0; y < dimensions[1]; ++y)
        std::memcpy(image.GetData() + static_cast<std::size_t>(dimensions[1] - 1 - y) * dimensions[0] * 3,
                    picture->GetScalarPointer(0, y, 0), static_cast<std::size_t>(dimensions[0]) * 3);
    return image;
}

class View3DOnScreen : public testing::Test {
protected:
    void SetUp() override {
        // A skip returns from here at once and the test body does not run, but TearDown still
        // does, so it has to cope with members that were never set.
        if (!g_GuiAvailable || !OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        if (!OrvaneTest::HaveTool("xdotool") || !OrvaneTest::HaveTool("compare"))
            GTEST_SKIP() << "xdotool or ImageMagick's compare is not installed";
        // The services are installed before the phantom, the canvas and the view are made, so
        // these are created with all three in place.
        tokens.Add(Visualization::CoreServices::WindowSystem().Install(&windowSystem));
        tokens.Add(Visualization::Services::RenderWindows().Install(&renderWindows));
        tokens.Add(Visualization::Services::RenderingModels().Install(&model));
        phantom = std::make_unique<LoadedPhantom>(128, 128, 96);

        frame = new wxFrame(nullptr, wxID_ANY, "3D view", wxPoint(0, 0), wxDefaultSize, wxBORDER_NONE);
        canvas = new VisuWx::VisuGLCanvas(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        // Proportion 1 with wxEXPAND makes the canvas fill the frame's client area, so it gets the
        // 360 by 300 pixels that the drag test checks.
        sizer->Add(canvas, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->SetClientSize(wxSize(360, 300));
        frame->Show();
        ASSERT_TRUE(PumpEventsUntil([this] { return canvas->IsShownOnScreen(); }));
        PumpEvents(100);
    }
    void TearDown() override {
        // The view goes first, while the canvas whose window it was given still exists; the
        // phantom goes last, after everything that shows it.
        view.reset();
        if (frame != nullptr)
            frame->Destroy();
        // Destroy only schedules the deletion of a top-level window, so events are pumped to let
        // it happen, and the canvas goes with the frame as its child.
        PumpEvents(50);
        phantom.reset();
    }

    // The view as the layout makes it for the canvas, at the program's default angles.
    void ShowView() {
        VisuViewInfo info(PipelineType::PL_3D, 0, false, 0, 0, 1, 1);
        info.SetWindowHandle(static_cast<wxWindow*>(canvas));
        info.SetWindowWidth(canvas->GetClientSize().x);
        info.SetWindowHeight(canvas->GetClientSize().y);
        view = std::make_unique<RenderingView3D>(info, nullptr);
        view->UpdateSize();
        view->SetCameraAngles(-40, 60, 290);
        PumpEvents(300);
    }

    // The screen's picture of the canvas beside the view's own render of it off the screen, both kept;
    // their difference.
    double ScreenAgainstReference(const std::string& name, std::string& screenPath) {
        // A repaint is requested and the events pumped, so that the grab finds the current
        // picture. The grab comes before the view's own capture, which therefore cannot affect
        // what was on the screen.
        canvas->Refresh(false);
        PumpEvents(200);
        screenPath = OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(canvas->GetScreenRect()), name);
        // Without a capture the result is -1, outside the range of a real difference; callers
        // check for at least 0 first, as -1 would pass the upper limit alone.
        const vtkSmartPointer<vtkImageData> reference = view->CaptureWindowImage();
        if (reference == nullptr)
            return -1.0;
        const std::string referencePath =
            OrvaneTest::SaveScreenshot(ToScreenImage(reference), name + "-reference");
        return OrvaneTest::PictureDifference(screenPath, referencePath);
    }

    VisuWx::WxWindowSystem windowSystem;
    VisuWx::WxRenderWindows renderWindows;
    BoneModel model;
    // Declared after the three services, so it is destroyed before them.
    Orvane::ServiceTokens tokens;
    std::unique_ptr<LoadedPhantom> phantom;
    wxFrame* frame = nullptr;
    VisuWx::VisuGLCanvas* canvas = nullptr;
    std::unique_ptr<RenderingView3D> view;
};

// The reference comes from the same view, so matching pictures alone would not reveal a wrong
// turn. The camera is therefore also checked against a copy turned by calculation.
TEST_F(View3DOnScreen, ThePhantomTurnedByADragShowsAsTheReferenceRendersOfItsCamera) {
    ShowView();
    ASSERT_EQ(view->GetRenderWindow(), canvas->GetRenderWindow());
    ASSERT_EQ(view->GetInteractor(), canvas->GetInteractor());
    const int* size = view->GetRenderWindow()->GetSize();
    EXPECT_EQ(size[0], 360);
    EXPECT_EQ(size[1], 300);

    std::string before;
    const double beforeDifference = ScreenAgainstReference("view3d-before-drag", before);
    EXPECT_GE(beforeDifference, 0.0);
    EXPECT_LT(beforeDifference, 0.01);

    CameraRecorder cameras;
    // Connected only after ShowView, so the camera angles set there are not taken for a report of
    // the drag.
    view->CameraChanged.Connect(&cameras, &CameraRecorder::On);
    auto expected = vtkSmartPointer<vtkCamera>::New();
    // A deep copy keeps the camera as it was before the drag; the view's own camera will be moved
    // by it.
    expected->DeepCopy(view->GetRenderer()->GetActiveCamera());

    // A horizontal drag of 90 pixels with the left button, from the middle of the view.
    const wxPoint start = canvas->GetScreenPosition() + wxPoint(130, 150);
    // Each call runs the tool once and then pumps events, so the canvas can handle one input step
    // before the next is sent.
    const auto xdotool = [](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        EXPECT_TRUE(OrvaneTest::RunTool(arguments).Succeeded());
        PumpEvents(30);
    };
    xdotool({"mousemove", std::to_string(start.x), std::to_string(start.y)});
    xdotool({"mousedown", "1"});
    // Nine steps of 10 pixels take the pointer from x 130 to 220 in the canvas, so the whole drag
    // stays inside its 360 pixels.
    for (int step = 1; step <= 9; ++step)
        xdotool({"mousemove", std::to_string(start.x + 10 * step), std::to_string(start.y)});
    xdotool({"mouseup", "1"});
    PumpEvents(200);

    // The style's turn: 20 degrees per window width and motion factor, about the view's up direction.
    expected->Azimuth(-20.0 / 360 * 90 * 10);
    // The azimuth above comes to -20 / 360 * 90 * 10 = -50 degrees. It moves only the position, so
    // the view up is made perpendicular to the new line of sight before it is compared.
    expected->OrthogonalizeViewUp();
    ASSERT_FALSE(cameras.Take().empty()) << "the drag did not report the camera";
    const View3D::Camera camera = view->GetCamera();
    for (int i = 0; i < 3; ++i) {
        // The position's tolerance scales with the distance to the focal point, while the view up
        // is a unit vector and takes a fixed one.
        EXPECT_NEAR(camera.position[i], expected->GetPosition()[i], 1e-6 * expected->GetDistance()) << i;
        EXPECT_NEAR(camera.viewUp[i], expected->GetViewUp()[i], 1e-6) << i;
    }

    std::string after;
    // The screen must again match within 0.01, while the pictures before and after must differ by
    // more than 0.03, so the tolerated difference cannot pass for a turn.
    const double afterDifference = ScreenAgainstReference("view3d-after-drag", after);
    EXPECT_GE(afterDifference, 0.0);
    EXPECT_LT(afterDifference, 0.01);
    // The turn shows.
    EXPECT_GT(OrvaneTest::PictureDifference(before, after), 0.03);
}

TEST_F(View3DOnScreen, ADoubleClickReachesTheInteractorAsAPressRepeatedOnce) {
    ShowView();
    std::vector<int> presses;
    auto observer = vtkSmartPointer<vtkCallbackCommand>::New();
    observer->SetClientData(&presses);
    // VTK takes a plain function pointer here, so the lambda captures nothing and reaches the
    // vector through the client data.
    observer->SetCallback([](vtkObject* caller, unsigned long, void* clientData, void*) {
        static_cast<std::vector<int>*>(clientData)
            ->push_back(static_cast<vtkRenderWindowInteractor*>(caller)->GetRepeatCount());
    });
    canvas->GetInteractor()->AddObserver(vtkCommand::LeftButtonPressEvent, observer);
    const wxPoint at = canvas->GetScreenPosition() + wxPoint(40, 40);
    ASSERT_TRUE(OrvaneTest::RunTool({"xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y)})
                    .Succeeded());
    PumpEvents(30);
    // The toolkit reports the second press of a double click as a double-click event instead of
    // another button-down, so the canvas has to pass on both kinds for two presses to arrive.
    ASSERT_TRUE(OrvaneTest::RunTool({"xdotool", "click", "--repeat", "2", "--delay", "40", "1"}).Succeeded());
    EXPECT_TRUE(PumpEventsUntil([&] { return presses.size() >= 2; }));
    // The repeat count is 0 for the first press and 1 for the second; two separate clicks would
    // give 0 and 0.
    EXPECT_EQ(presses, (std::vector<int>{0, 1}));
    // The observer points at the local vector, and the interactor outlives this function until
    // TearDown, so it is removed before the vector goes.
    canvas->GetInteractor()->RemoveObserver(observer);
}

} // namespace
