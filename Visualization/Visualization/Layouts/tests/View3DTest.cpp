#include "Visualization/Layouts/RenderingView3D.h"

#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/VolumeClipper.h"
#include "Visualization/Layouts/ViewPimpl.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/VolumeRendering/vtkFixedPointVolumeRayCastMapperEx.h"
#include "Volume/CVolumeBuffer.h"

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkFixedPointVolumeRayCastMapper.h>
#include <vtkImageData.h>
#include <vtkPNGWriter.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkVolume.h>

#include "QueuedWindowSystem.h"
#include "SignalRecorder.h"
#include "View3DTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using View3DTestSupport::HasDisplay;
using View3DTestSupport::LeakCheckPause;
using View3DTestSupport::SoftwareRendering;

class Counter : public VisuObject {
public:
    void On() { ++count; }
    int count = 0;
};

class CameraRecorder : public SignalRecorder<View3D::Camera> {
public:
    void On(const View3D::Camera& camera) { Record(camera); }
};

// A 64 x 64 x 48 volume, a ball of 1000 of radius 16 around (32, 32, 24) in 0, published.
bool PublishBall(CVisuVolume& volume) {
    CVolumeBuffer* buffer = volume.ResetBuffer();
    if (!volume.AllocateBuffer(buffer, 64, 64, 48, 2, 12, false))
        return false;
    for (int z = 0; z < buffer->depth; ++z)
        for (int y = 0; y < buffer->height; ++y) {
            auto* row = reinterpret_cast<std::uint16_t*>(buffer->GetSlicePointer(z) +
                                                         static_cast<std::size_t>(y) * buffer->rowPitch);
            for (int x = 0; x < buffer->width; ++x)
                row[x] = std::hypot(x - 32.0, y - 32.0, z - 24.0) < 16.0 ? 1000 : 0;
        }
    return volume.PublishBuffer(buffer);
}

// The ball as the loaded volume with its manager.
class PhantomVolume {
public:
    PhantomVolume() {
        EXPECT_TRUE(PublishBall(volume));
        CVisuManager::Create(volume, window);
    }
    ~PhantomVolume() { CVisuManager::Release(); }

    CVisuVolume volume;
    Visualization::Core::LUTLevelWidth window;
};

class View3DRendering : public testing::Test {
protected:
    void SetUp() override {
        if (!HasDisplay())
            GTEST_SKIP() << "no X display: the 3D view is not tested";
        supportInstallation = Visualization::Services::RenderingSupport().Install(&support);
        phantom = std::make_unique<PhantomVolume>();
        VisuViewInfo info(PipelineType::PL_3D, 0, false, 0, 0, 1, 1);
        info.SetWindowWidth(200);
        info.SetWindowHeight(150);
        view = std::make_unique<RenderingView3D>(info, nullptr);
    }
    void TearDown() override {
        view.reset();
        phantom.reset();
    }

    SoftwareRendering support;
    Orvane::ServiceToken supportInstallation;
    std::unique_ptr<PhantomVolume> phantom;
    std::unique_ptr<RenderingView3D> view;
};

TEST_F(View3DRendering, CapturesThePhantomAtTheAskedSizeAndNothingForAnEmptySize) {
    EXPECT_EQ(view->CaptureImage(0, 480), nullptr);
    EXPECT_EQ(view->CaptureImage(640, -1), nullptr);
    vtkSmartPointer<vtkImageData> image;
    {
        // Mesa's software rasterizer keeps 112 bytes of state of a second context that renders while the
        // first exists, reachable only from its compiled code: not ours to free.
        LeakCheckPause pause;
        image = view->CaptureImage(640, 480);
    }
    ASSERT_NE(image, nullptr);
    int dimensions[3];
    image->GetDimensions(dimensions);
    EXPECT_EQ(dimensions[0], 640);
    EXPECT_EQ(dimensions[1], 480);
    EXPECT_EQ(image->GetNumberOfScalarComponents(), 3);
    EXPECT_EQ(image->GetScalarType(), VTK_UNSIGNED_CHAR);
    if (const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR")) {
        auto writer = vtkSmartPointer<vtkPNGWriter>::New();
        writer->SetInputData(image);
        writer->SetFileName((std::string(folder) + "/view3d-capture.png").c_str());
        writer->Write();
    }
    const auto* corner = static_cast<unsigned char*>(image->GetScalarPointer(5, 5, 0));
    double background[3];
    view->GetRenderer()->GetBackground(background);
    EXPECT_NEAR(corner[0], background[0] * 255, 2);
    // The ball shows bright in the middle of the picture, and nowhere near its edges.
    const auto brightest = [&](int x0, int x1, int y0, int y1) {
        int most = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto* p = static_cast<unsigned char*>(image->GetScalarPointer(x, y, 0));
                most = std::max(most, p[0] + p[1] + p[2]);
            }
        return most;
    };
    EXPECT_GT(brightest(220, 420, 140, 340), corner[0] + corner[1] + corner[2] + 300);
    EXPECT_LT(brightest(100, 180, 140, 340), corner[0] + corner[1] + corner[2] + 30);
    // The view's own window is as it was.
    EXPECT_EQ(view->GetRenderWindow()->GetSize()[0], 200);
}

TEST_F(View3DRendering, CameraAnglesTurnTheCameraAsTheToolkitTurnsABareOne) {
    CameraRecorder changes;
    view->CameraChanged.Connect(&changes, &CameraRecorder::On);
    view->SetCameraAngles(-40, 60, 290);
    ASSERT_EQ(changes.Take().size(), 1u);

    auto renderer = vtkSmartPointer<vtkRenderer>::New();
    auto mapper = vtkSmartPointer<vtkFixedPointVolumeRayCastMapper>::New();
    mapper->SetInputData(phantom->volume.GetImageData());
    auto volume = vtkSmartPointer<vtkVolume>::New();
    volume->SetMapper(mapper);
    renderer->AddVolume(volume);
    vtkCamera* bare = renderer->GetActiveCamera();
    bare->SetPosition(0, 0, 1);
    bare->SetFocalPoint(0, 0, 0);
    bare->SetViewUp(0, 1, 0);
    renderer->ResetCamera();
    bare->Azimuth(60);
    bare->Elevation(-40);
    bare->Roll(290);
    bare->OrthogonalizeViewUp();

    const View3D::Camera camera = view->GetCamera();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(camera.position[i], bare->GetPosition()[i], 1e-6) << i;
        EXPECT_NEAR(camera.focalPoint[i], bare->GetFocalPoint()[i], 1e-6) << i;
        EXPECT_NEAR(camera.viewUp[i], bare->GetViewUp()[i], 1e-9) << i;
    }
}

TEST_F(View3DRendering, AnEmptyClipMaskLeavesTheCameraOnTheInputBounds) {
    Visualization::GraphicObjects::VolumeClipper clipper;
    clipper.SetInput(phantom->volume.GetImageData());
    view->SetClipper(clipper);
    double bounds[6], input[6];
    view->GetVisibleBounds(bounds);
    phantom->volume.GetImageData()->GetBounds(input);
    EXPECT_EQ(std::vector<double>(bounds, bounds + 6), std::vector<double>(input, input + 6));
    view->ResetCameraToScene();
    const View3D::Camera camera = view->GetCamera();
    EXPECT_NEAR(camera.focalPoint[0], (input[0] + input[1]) / 2, 1e-9);
    EXPECT_NEAR(camera.focalPoint[2], (input[4] + input[5]) / 2, 1e-9);
}

TEST(ClippedBounds, AreTheWorldBoundsOfTheNonZeroSamplesOfASixteenBitMask) {
    auto mask = vtkSmartPointer<vtkImageData>::New();
    mask->SetDimensions(10, 8, 6);
    mask->SetOrigin(1, 2, 3);
    mask->SetSpacing(0.5, 2, 1);
    mask->AllocateScalars(VTK_UNSIGNED_SHORT, 1);
    std::memset(mask->GetScalarPointer(), 0, 10 * 8 * 6 * sizeof(std::uint16_t));
    double bounds[6];
    EXPECT_FALSE(RenderingView3D::ComputeClippedBounds(mask, bounds));
    EXPECT_EQ(std::vector<double>(bounds, bounds + 6), (std::vector<double>{1, -1, 1, -1, 1, -1}));
    *static_cast<std::uint16_t*>(mask->GetScalarPointer(2, 3, 4)) = 7;
    *static_cast<std::uint16_t*>(mask->GetScalarPointer(6, 1, 4)) = 1;
    ASSERT_TRUE(RenderingView3D::ComputeClippedBounds(mask, bounds));
    EXPECT_EQ(std::vector<double>(bounds, bounds + 6), (std::vector<double>{2, 4, 4, 8, 7, 7}));
    auto bytes = vtkSmartPointer<vtkImageData>::New();
    bytes->SetDimensions(2, 2, 2);
    bytes->AllocateScalars(VTK_UNSIGNED_CHAR, 1);
    std::memset(bytes->GetScalarPointer(), 1, 8);
    EXPECT_FALSE(RenderingView3D::ComputeClippedBounds(bytes, bounds));
    EXPECT_FALSE(RenderingView3D::ComputeClippedBounds(nullptr, bounds));
}

// Sends the interactor's events as a window would.
void Click(vtkRenderWindowInteractor* interactor, int x, int y, int repeat = 0) {
    interactor->SetEventInformation(x, y, 0, 0, 0, repeat);
    interactor->InvokeEvent(vtkCommand::LeftButtonPressEvent);
    if (repeat == 0)
        interactor->InvokeEvent(vtkCommand::LeftButtonReleaseEvent);
}

TEST_F(View3DRendering, APolylineCutAddsACutStepToTheActiveClipSurface) {
    Visualization::GraphicObjects::VisuGraphicObjects document;
    Visualization::GraphicObjects::GraphicObjectsSource::Instance().SetGraphicObjects(document);
    Counter applied;
    view->ClipCutApplied.Connect(&applied, &Counter::On);
    vtkRenderWindowInteractor* interactor = view->GetInteractor();
    // Without a cut started, clicks draw nothing.
    Click(interactor, 50, 50);
    EXPECT_FALSE(document.HasActiveClipSurface());

    view->StartClipCut(1);
    Click(interactor, 50, 40);
    ASSERT_TRUE(document.HasActiveClipSurface());
    Click(interactor, 150, 40);
    Click(interactor, 150, 110);
    Click(interactor, 50, 110);
    // A repeated press is the double click that closes the line.
    Click(interactor, 50, 110, 1);
    EXPECT_EQ(applied.count, 1);
    Visualization::GraphicObjects::ClipSurface surface = document.GetActiveClipSurface();
    EXPECT_TRUE(surface.CanUndoCut());
    EXPECT_TRUE(surface.UndoCut());
    EXPECT_FALSE(surface.CanUndoCut());
    // The cut ended: clicks draw nothing again.
    Click(interactor, 60, 60);
    Click(interactor, 60, 60, 1);
    EXPECT_EQ(applied.count, 1);
    Visualization::GraphicObjects::GraphicObjectsSource::Instance().SetGraphicObjects(
        Visualization::GraphicObjects::VisuGraphicObjects());
}

// The switches of the 3D charge, on and synchronous while the object lives.
struct SynchronousCharging {
    SynchronousCharging() {
        Visualization::SetVolumeChargingOff(false);
        Visualization::SetAsynchronousCharging(false);
    }
    ~SynchronousCharging() {
        Visualization::SetVolumeChargingOff(true);
        Visualization::SetAsynchronousCharging(true);
    }
};

TEST(View3DInput, IsTheChargersImageOfTheVolumeWhenThereIsOne) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: the 3D view is not tested";
    SoftwareRendering support;
    const Orvane::ServiceToken installation = Visualization::Services::RenderingSupport().Install(&support);
    SynchronousCharging charging;
    CVisuVolume volume;
    CVolumeBuffer* buffer = volume.ResetBuffer();
    ASSERT_TRUE(volume.AllocateBuffer(buffer, 48, 40, 32, 2, 12, false));
    for (int z = 0; z < buffer->depth; ++z)
        std::memset(buffer->GetSlicePointer(z), 0,
                    static_cast<std::size_t>(buffer->rowPitch) * buffer->height);
    ASSERT_TRUE(volume.PublishBuffer(buffer));
    VolumeSetup setup;
    setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = 0.25;
    ASSERT_TRUE(volume.Setup(setup));
    ASSERT_NE(volume.GetChargedImageData(), nullptr);
    ASSERT_NE(volume.GetChargedImageData(), volume.GetImageData());
    Visualization::Core::LUTLevelWidth window;
    CVisuManager::Create(volume, window);
    VisuViewInfo info(PipelineType::PL_3D, 0, false, 0, 0, 1, 1);
    info.SetWindowWidth(64);
    info.SetWindowHeight(64);
    {
        RenderingView3D view(info, nullptr);
        EXPECT_EQ(view.GetVolumeProp()->GetMapper()->GetInputDataObject(0, 0), volume.GetChargedImageData());
    }
    CVisuManager::Release();
}

// The ball charged in the background, with the display's software rendering for the views and a window
// system whose queue the test delivers, published as the loaded volume with its manager; the views it
// makes draw into the queue's one window.
class ChargingBall {
public:
    // Shaded: the charge makes the processor ray caster's gradient tables too.
    explicit ChargingBall(bool shaded) {
        windows.SetClientRect(&window, 0, 0, 64, 64);
        Visualization::SetVolumeChargingOff(false);
        Visualization::SetRayCastGradientsMade(shaded);
        CVisuPreferences::Instance().SetShading(shaded);
        EXPECT_TRUE(PublishBall(volume));
        VolumeSetup setup;
        setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = 0.25;
        EXPECT_TRUE(volume.Setup(setup));
        CVisuManager::Create(volume, levels);
    }
    ~ChargingBall() {
        windows.DeliverPending();
        CVisuManager::Release();
        CVisuPreferences::Instance().SetShading(false);
        Visualization::SetVolumeChargingOff(true);
    }
    VisuViewInfo ViewInfo() {
        VisuViewInfo info(PipelineType::PL_3D, 0, false, 0, 0, 1, 1);
        info.SetWindowHandle(&window);
        info.SetWindowWidth(64);
        info.SetWindowHeight(64);
        return info;
    }

    SoftwareRendering support;
    const Orvane::ServiceToken installation = Visualization::Services::RenderingSupport().Install(&support);
    QueuedWindowSystem windows;
    int window = 0;
    CVisuVolume volume;
    Visualization::Core::LUTLevelWidth levels;
};

// While the background charge runs the view draws none of the volume (its first render would otherwise
// make the toolkit's gradient tables of the full volume on the GUI thread); the hand-over's message
// binds the charge's image, and the ray caster takes the tables made with it instead of making its own.
TEST(View3DInput, DrawsTheVolumeOnceItsBackgroundChargeIsHandedOverWithItsGradientTables) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: the 3D view is not tested";
    ChargingBall ball(true);
    {
        RenderingView3D view(ball.ViewInfo(), nullptr);
        if (ball.volume.GetRenderedImageData() == nullptr) {
            EXPECT_EQ(view.GetVolumeProp()->GetMapper(), nullptr) << "a volume drawn while it charges";
            // The view is fitted to the volume it will draw all the same.
            double bounds[6];
            view.GetVisibleBounds(bounds);
            EXPECT_DOUBLE_EQ(bounds[1], 63.0);
        }
        // The hand-over, its message to the view's window, and the view's deferred render (Mesa's
        // software rasterizer keeps state of its compiled code, not ours to free).
        LeakCheckPause pause;
        ASSERT_TRUE(ball.windows.WaitForPending(1, std::chrono::seconds(60)));
        while (ball.windows.PendingCount() > 0)
            ball.windows.DeliverPending();
        ASSERT_NE(ball.volume.GetRenderedImageData(), nullptr);
        ASSERT_NE(ball.volume.GetRenderedImageData(), ball.volume.GetImageData());
        auto* mapper = vtkFixedPointVolumeRayCastMapperEx::SafeDownCast(view.GetVolumeProp()->GetMapper());
        ASSERT_NE(mapper, nullptr);
        EXPECT_EQ(mapper->GetInputDataObject(0, 0), ball.volume.GetRenderedImageData());
        EXPECT_TRUE(mapper->TookPrecomputedGradients());
    }
}

// The render window of a view window, off the screen, counting the frames it starts.
class CountingWindows : public View3DTestSupport::ProvidedWindow<vtkRenderWindow> {
public:
    CountingWindows() {
        window->SetOffScreenRendering(1);
        window->SetSize(64, 64);
        counter->SetClientData(&frames);
        counter->SetCallback([](vtkObject*, unsigned long, void* frames, void*) { ++*static_cast<int*>(frames); });
        window->AddObserver(vtkCommand::StartEvent, counter);
    }

    vtkSmartPointer<vtkCallbackCommand> counter = vtkSmartPointer<vtkCallbackCommand>::New();
    int frames = 0;
};

// A new view draws nothing before its first deferred update (the orientation cube's widget renders the
// window when an enabled one is changed); a charge handed over before that update, while the message
// that announces it to the view still waits, is drawn in the update's one frame: the view's first frame
// shows the volume, and the message costs no frame more.
TEST(View3DInput, DrawsAChargeHandedOverBeforeItsFirstUpdateInThatUpdatesOneFrame) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: the 3D view is not tested";
    CountingWindows provided;
    ChargingBall ball(false);
    // The charge has ended; its hand-over waits in the queue.
    LeakCheckPause pause;
    ASSERT_TRUE(ball.windows.WaitForPending(1, std::chrono::seconds(60)));
    {
        RenderingView3D view(ball.ViewInfo(), nullptr);
        EXPECT_EQ(provided.frames, 0) << "a frame drawn while the view was made";
        EXPECT_EQ(view.GetVolumeProp()->GetMapper(), nullptr);
        // The hand-over, then the view's first update and render; the charge's message to the view waits.
        ball.windows.DeliverPending();
        ASSERT_NE(ball.volume.GetRenderedImageData(), nullptr);
        ASSERT_NE(view.GetVolumeProp()->GetMapper(), nullptr) << "the volume left out of the first frame";
        EXPECT_EQ(view.GetVolumeProp()->GetMapper()->GetInputDataObject(0, 0), ball.volume.GetRenderedImageData());
        EXPECT_EQ(provided.frames, 1);
        ASSERT_GT(ball.windows.PendingCount(), 0u);
        while (ball.windows.PendingCount() > 0)
            ball.windows.DeliverPending();
        EXPECT_EQ(provided.frames, 1) << "the charge's message drew the same volume again";
    }
}

// The crop tool shown or hidden draws an oblique view again at once: its box had waited for a frame the
// view drew for another reason (a plane moved), so the tool's button seemed to do nothing.
TEST(View3DInput, ShowingOrHidingTheCropToolDrawsAnObliqueViewAgain) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: the 3D view is not tested";
    CountingWindows provided;
    LeakCheckPause pause;
    CutPlanesOrientedManager& oblique = CutPlanes::Instance().GetOrientedManager();
    ASSERT_TRUE(oblique.SetVolumeExtent({0, 31, 0, 31, 0, 23}));
    {
        VisuViewInfo info(PipelineType::PL_3D, LayoutType::LYT_ORIENTED, false, 0, 0, 1, 1);
        RenderingView3D view(info, nullptr);
        VisuUtils::Updatable& root = ViewPimpl::GetUpdatableRoot();
        const auto drawPending = [&root] {
            for (int pass = 0; pass < 5 && (root.IsUpdatePending() || root.IsRenderPending()); ++pass) {
                root.Update();
                root.Render();
            }
        };
        drawPending();
        for (const bool shown : {true, false}) {
            SCOPED_TRACE(shown);
            const int before = provided.frames;
            view.SetCropToolVisible(shown);
            drawPending();
            EXPECT_GT(provided.frames, before) << "no frame drawn for the crop tool";
        }
    }
    oblique.SetVolumeExtent({0, 0, 0, 0, 0, 0});
}

} // namespace
