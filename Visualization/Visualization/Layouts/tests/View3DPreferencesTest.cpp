// The 3D view's first render under the crash guard, and the volume mapper settings its preferences
// choose (needs an X display).
#include "Visualization/Layouts/RenderingView3D.h"

#include "VisuCore/Enums/LayoutType.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"

#include "Visualization/Layouts/CurrentRenderingModel.h"
#include "Visualization/Layouts/RenderingModel.h"
#include "Visualization/Volume/HandleRegistration.h"

#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/VolumeRendering/VolumeRenderingSupport.h"
#include "Volume/CVolumeBuffer.h"

#include "QueuedWindowSystem.h"
#include "TestRecorders.h"
#include "View3DTestSupport.h"

#include <vtkCallbackCommand.h>
#include <vtkFixedPointVolumeRayCastMapper.h>
#include <vtkGPUVolumeRayCastMapper.h>
#include <vtkImageData.h>
#include <vtkPiecewiseFunction.h>
#include <vtkPlane.h>
#include <vtkPlaneCollection.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkVolume.h>
#include <vtkVolumeMapper.h>
#include <vtkVolumeProperty.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using TestRecorders::RecordingNotification;
using View3DTestSupport::HardwareRendering;
using View3DTestSupport::HasDisplay;
using View3DTestSupport::LeakCheckPause;

// A 32 x 32 x 24 block of 1000 in 0, published as the loaded volume with its manager; the preferences
// as they were are restored at the end.
class LoadedBlock {
public:
    // The order matters: the buffer is filled before it is published, and the manager is created
    // once the volume has its data.
    LoadedBlock() {
        CVolumeBuffer* buffer = volume.ResetBuffer();
        EXPECT_TRUE(volume.AllocateBuffer(buffer, 32, 32, 24, 2, 12, false));
        for (int z = 0; z < buffer->depth; ++z)
            for (int y = 0; y < buffer->height; ++y) {
                // The row pitch is in bytes, so the address is worked out on the byte pointer and
                // cast afterwards.
                auto* row = reinterpret_cast<std::uint16_t*>(buffer->GetSlicePointer(z) +
                                                             static_cast<std::size_t>(y) * buffer->rowPitch);
                // The comparisons exclude their limits: 1000 fills x and y from 9 to 23 and z from
                // 7 to 17, and a border of zeros remains on all sides.
                for (int x = 0; x < buffer->width; ++x)
                    row[x] = (x > 8 && x < 24 && y > 8 && y < 24 && z > 6 && z < 18) ? 1000 : 0;
            }
        EXPECT_TRUE(volume.PublishBuffer(buffer));
        CVisuManager::Create(volume, window);
    }
    // The manager goes while the volume is still a living member.
    ~LoadedBlock() {
        CVisuManager::Release();
        preferences.SetRenderingQuality(quality);
        preferences.SetPreferredVolumeMapper(mapper);
    }

    // Has to stay above the two saved values, which are read through it when the object is built,
    // before a test changes them.
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    const std::uint32_t quality = preferences.GetRenderingQuality();
    const int mapper = preferences.GetPreferredVolumeMapper();
    CVisuVolume volume;
    Visualization::Core::LUTLevelWidth window;
};

class View3DWithPreferences : public testing::Test {
protected:
    void SetUp() override {
        if (!HasDisplay())
            GTEST_SKIP() << "no X display: the 3D view is not tested";
        supportInstallation = Visualization::Services::RenderingSupport().Install(&support);
        block = std::make_unique<LoadedBlock>();
    }
    // The view goes before the block, whose destructor releases the manager.
    void TearDown() override {
        view.reset();
        block.reset();
    }

    // Without a window handle the view serves to inspect the settings made while it is built. The
    // tests that need a render pass the address of a window known to their window system.
    std::unique_ptr<RenderingView3D> MakeView(VisuUtils::WindowHandle window = nullptr) {
        VisuViewInfo info(PipelineType::PL_3D, 0, false, 0, 0, 1, 1);
        info.SetWindowWidth(96);
        info.SetWindowHeight(80);
        info.SetWindowHandle(window);
        return std::make_unique<RenderingView3D>(info, nullptr);
    }

    // Declared before its token, so that the token is destroyed first.
    HardwareRendering support;
    Orvane::ServiceToken supportInstallation;
    std::unique_ptr<LoadedBlock> block;
    std::unique_ptr<RenderingView3D> view;
};

// Makes the mapper report a toolkit error each time its renderer starts to render.
void FailEveryRender(vtkRenderer* renderer, vtkVolume* volume) {
    // The renderer keeps its own reference to the command, so the command outlives this function.
    // The volume is passed as a bare pointer and has to live as long as the renderer renders.
    auto failure = vtkSmartPointer<vtkCallbackCommand>::New();
    failure->SetClientData(volume);
    // A lambda without captures turns into the plain function pointer the toolkit wants; what it
    // needs comes through the client data.
    failure->SetCallback([](vtkObject*, unsigned long, void* clientData, void*) {
        // Static and not const, because the event data is passed as a plain void pointer.
        static char text[] = "the driver gave up";
        // The mapper is looked up at each event, so the error comes from the one installed at that
        // moment, even if it was changed after the observer was added.
        static_cast<vtkVolume*>(clientData)->GetMapper()->InvokeEvent(vtkCommand::ErrorEvent, text);
    });
    renderer->AddObserver(vtkCommand::StartEvent, failure);
}

TEST_F(View3DWithPreferences, AToolkitErrorInTheFirstRenderWithTheGpuMapperIsReportedAsAnIncompatibleMapper) {
    RecordingNotification notification;
    QueuedWindowSystem windows;
    int window = 0;
    windows.SetClientRect(&window, 0, 0, 96, 80);
    // The view chooses its mapper from this preference, so it is set before the view is made; the
    // assertion below confirms the choice before anything is rendered.
    block->preferences.SetPreferredVolumeMapper(0);
    // Armed before the view exists, as the guard belongs to the class and not to one view.
    RenderingView3D::GuardNextRender();
    view = MakeView(&window);
    ASSERT_EQ(view->GetSelectedMapper(), 0);
    // Has to be added before the delivery, since the render under guard happens in it.
    FailEveryRender(view->GetRenderer(), view->GetVolumeProp());
    // The first render comes with the deferred update.
    LeakCheckPause pause;
    windows.DeliverPending();
    EXPECT_EQ(notification.CallsOf("OnIncompatibleVolumeMapper"),
              (std::vector<std::string>{"OnIncompatibleVolumeMapper(0)"}));
    // Only the first render of the program is guarded.
    view->SetActive(true);
    // The failing observer is still in place, so another render raises the same error again; the
    // count has to stay at one.
    windows.DeliverPending();
    EXPECT_EQ(notification.CallsOf("OnIncompatibleVolumeMapper").size(), 1u);
}

TEST_F(View3DWithPreferences, AToolkitErrorInTheFirstRenderWithAnotherMapperIsNotReported) {
    RecordingNotification notification;
    QueuedWindowSystem windows;
    int window = 0;
    windows.SetClientRect(&window, 0, 0, 96, 80);
    // The set-up is that of the test above except for the mapper, so the missing report comes down
    // to the choice of mapper alone.
    block->preferences.SetPreferredVolumeMapper(2);
    RenderingView3D::GuardNextRender();
    view = MakeView(&window);
    ASSERT_EQ(view->GetSelectedMapper(), 2);
    FailEveryRender(view->GetRenderer(), view->GetVolumeProp());
    LeakCheckPause pause;
    windows.DeliverPending();
    EXPECT_TRUE(notification.CallsOf("OnIncompatibleVolumeMapper").empty());
}

// One rendering quality with what it has to give under each of the two mappers.
struct QualityCase {
    std::uint32_t quality;
    int interpolation;
    // GPU ray casting: image sample distance, sample distance, largest image sample distance.
    double gpu[3];
    // Fixed point: image sample distance, smallest and largest.
    double fixedPoint[3];
};

TEST_F(View3DWithPreferences, TheRenderingQualityChoosesTheInterpolationAndEachMappersSampleDistances) {
    const QualityCase cases[] = {
        {0, VTK_NEAREST_INTERPOLATION, {2.0, 1.0, 2.5}, {2.0, 2.0, 5.0}},
        {1, VTK_LINEAR_INTERPOLATION, {1.0, 1.0, 2.5}, {2.0, 2.0, 5.0}},
        {2, VTK_LINEAR_INTERPOLATION, {1.0, 0.5, 1.5}, {1.0, 1.0, 2.0}},
        // Another quality keeps the defaults.
        {7, VTK_LINEAR_INTERPOLATION, {1.0, 1.0, 10.0}, {1.0, 1.0, 10.0}},
    };
    for (const QualityCase& c : cases) {
        // Names the quality in the message of a failure inside the loop.
        SCOPED_TRACE(c.quality);
        block->preferences.SetRenderingQuality(c.quality);
        block->preferences.SetPreferredVolumeMapper(0);
        // The new view is complete before the former one is destroyed, so for a moment two views
        // exist on the same volume.
        view = MakeView();
        EXPECT_EQ(view->GetVolumeProp()->GetProperty()->GetInterpolationType(), c.interpolation);
        // The cast gives null for a mapper of another kind, so the assertion below also checks
        // which one was chosen.
        auto* gpu = vtkGPUVolumeRayCastMapper::SafeDownCast(view->GetVolumeProp()->GetMapper());
        ASSERT_NE(gpu, nullptr);
        // With automatic adjustment on, the toolkit may move the image sample distance between its
        // smallest and largest value. For quality 2 that is from 1.0 to 1.5 here, and from 1.0 to
        // 2.0 with the fixed-point mapper.
        EXPECT_TRUE(gpu->GetAutoAdjustSampleDistances());
        EXPECT_FLOAT_EQ(gpu->GetImageSampleDistance(), c.gpu[0]);
        EXPECT_FLOAT_EQ(gpu->GetSampleDistance(), c.gpu[1]);
        EXPECT_FLOAT_EQ(gpu->GetMaximumImageSampleDistance(), c.gpu[2]);
        // The same for every quality, hence no column in the table. The smallest distance of the
        // fixed-point mapper does vary: it is 2.0 for qualities 0 and 1.
        EXPECT_FLOAT_EQ(gpu->GetMinimumImageSampleDistance(), 1.0);

        // The preferred mapper 2 asks for fixed-point ray casting.
        block->preferences.SetPreferredVolumeMapper(2);
        // Built anew, so that the view starts out with the other mapper.
        view = MakeView();
        EXPECT_EQ(view->GetSelectedMapper(), 2);
        auto* fixedPoint = vtkFixedPointVolumeRayCastMapper::SafeDownCast(view->GetVolumeProp()->GetMapper());
        ASSERT_NE(fixedPoint, nullptr);
        EXPECT_TRUE(fixedPoint->GetAutoAdjustSampleDistances());
        EXPECT_FLOAT_EQ(fixedPoint->GetImageSampleDistance(), c.fixedPoint[0]);
        EXPECT_FLOAT_EQ(fixedPoint->GetMinimumImageSampleDistance(), c.fixedPoint[1]);
        EXPECT_FLOAT_EQ(fixedPoint->GetMaximumImageSampleDistance(), c.fixedPoint[2]);
    }
}

TEST_F(View3DWithPreferences, AChangeOfTheRenderingQualityReachesTheInstalledMapper) {
    block->preferences.SetRenderingQuality(0);
    block->preferences.SetPreferredVolumeMapper(2);
    view = MakeView();
    // The view is neither built again nor updated by a delivery. The image sample distance has to
    // go from 2.0 to 1.0, its largest value from 5.0 to 2.0, and the interpolation from nearest to
    // linear.
    block->preferences.SetRenderingQuality(2);
    auto* fixedPoint = vtkFixedPointVolumeRayCastMapper::SafeDownCast(view->GetVolumeProp()->GetMapper());
    ASSERT_NE(fixedPoint, nullptr);
    EXPECT_FLOAT_EQ(fixedPoint->GetImageSampleDistance(), 1.0);
    EXPECT_FLOAT_EQ(fixedPoint->GetMaximumImageSampleDistance(), 2.0);
    EXPECT_EQ(view->GetVolumeProp()->GetProperty()->GetInterpolationType(), VTK_LINEAR_INTERPOLATION);
}

// Transfer functions the test sets.
class SetModel : public RenderingModel {
public:
    // The lists are returned by value, so a test may change the fields at any time; the view knows
    // nothing of it until it asks again.
    std::vector<std::array<double, 4>> GetColorPoints() const override { return colours; }
    std::vector<std::array<double, 2>> GetOpacityPoints() const override { return opacities; }
    std::vector<std::array<double, 2>> GetGradientOpacityPoints() const override { return {}; }
    // Reports that there is no such parameter and leaves the reference untouched.
    bool GetLightParameter(int, double&) const override { return false; }

    std::vector<std::array<double, 4>> colours{{{0, 1, 0, 0}}, {{1000, 0, 0, 1}}};
    // Three points, where the tests later set two, so a view that kept the former function is
    // found out.
    std::vector<std::array<double, 2>> opacities{{{0, 0}}, {{500, 0.25}}, {{1000, 0.5}}};
};

// Flattens the opacity function into value and opacity pairs, so that it can be compared in one
// go: the points (0, 0) and (1000, 1) give {0, 0, 1000, 1}. A node has four numbers; the last two,
// midpoint and sharpness, are left out.
std::vector<double> OpacityPoints(vtkVolume* volume) {
    vtkPiecewiseFunction* function = volume->GetProperty()->GetScalarOpacity(0);
    std::vector<double> points;
    for (int i = 0; i < function->GetSize(); ++i) {
        double node[4];
        function->GetNodeValue(i, node);
        points.push_back(node[0]);
        points.push_back(node[1]);
    }
    return points;
}

TEST(View3DModel, AManagerMadeAfterTheViewIsFollowedOnceItsVolumeIsReady) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: the 3D view is not tested";
    HardwareRendering support;
    const Orvane::ServiceToken supportInstallation =
        Visualization::Services::RenderingSupport().Install(&support);
    SetModel model;
    const Orvane::ServiceToken modelInstallation = Visualization::Services::RenderingModels().Install(&model);
    QueuedWindowSystem windows;
    int window = 0;
    windows.SetClientRect(&window, 0, 0, 64, 64);
    // Drops a manager that an earlier test may have left, so that the view is really built without
    // one.
    CVisuManager::Release();
    VisuViewInfo info(PipelineType::PL_3D, 0, false, 0, 0, 1, 1);
    info.SetWindowHandle(&window);
    LeakCheckPause pause;
    RenderingView3D view(info, nullptr);
    // The first update runs with no volume present and has to get through that.
    windows.DeliverPending();

    // The volume comes, with its manager; its image is ready.
    LoadedBlock block;
    // Changed after the view was built and before the broadcast, so these two points can only come
    // from a fresh reading of the model.
    model.opacities = {{{0, 0}}, {{1000, 1}}};
    HandleRegistration::Instance().Broadcast(2026);
    windows.DeliverPending();
    EXPECT_EQ(OpacityPoints(view.GetVolumeProp()), (std::vector<double>{0, 0, 1000, 1}));
    // The model's changes reach the view through that manager.
    model.opacities = {{{0, 0}}, {{200, 0.5}}};
    // Sent by the manager that was created after the view. The result is checked with no delivery
    // in between, so the view has to follow it directly.
    CVisuManager::Instance()->RenderingModelChanged.Emit(CVisuManager::Instance().get(), 3);
    EXPECT_EQ(OpacityPoints(view.GetVolumeProp()), (std::vector<double>{0, 0, 200, 0.5}));
}

TEST(View3DModel, WithoutACurrentRenderingModelTheViewShowsTheGreyRamp) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: the 3D view is not tested";
    HardwareRendering support;
    const Orvane::ServiceToken supportInstallation =
        Visualization::Services::RenderingSupport().Install(&support);
    CurrentRenderingModel current;
    const Orvane::ServiceToken modelInstallation =
        Visualization::Services::RenderingModels().Install(&current);
    LoadedBlock block;
    // Makes sure of the case under test: a model service is installed but has no model to offer.
    EXPECT_FALSE(current.IsAvailable());
    VisuViewInfo info(PipelineType::PL_3D, 0, false, 0, 0, 1, 1);
    RenderingView3D view(info, nullptr);
    // The ramp rises from opacity 0 at value 0 to 1 at value 1000, which are also the lowest and
    // highest values in the block.
    EXPECT_EQ(OpacityPoints(view.GetVolumeProp()), (std::vector<double>{0, 0, 1000, 1}));
}

// Puts the bounds in a vector, which compares and prints as a whole; the lower and upper limit of
// each axis stand side by side.
std::vector<double> Bounds(const RenderingView3D& view) {
    double bounds[6];
    view.GetVisibleBounds(bounds);
    return std::vector<double>(bounds, bounds + 6);
}

TEST_F(View3DWithPreferences, TheObliqueCropBoxLimitsTheActiveViewAndItsEndOfManipulationRecentresTheCamera) {
    // This manager is shared by the whole program, so what is set here outlasts the view unless it
    // is reset at the end.
    CutPlanesOrientedManager& oblique = CutPlanes::Instance().GetOrientedManager();
    // The extent holds the first and last voxel of each axis, which for the block of 32 x 32 x 24
    // is 0 to 31 twice and 0 to 23.
    ASSERT_TRUE(oblique.SetVolumeExtent({0, 31, 0, 31, 0, 23}));
    oblique.SetCropBox(Vector3d(10, 12, 8), {{8, 12, 6}});
    VisuViewInfo info(PipelineType::PL_3D, LayoutType::LYT_ORIENTED, false, 0, 0, 1, 1);
    // Made here and not by MakeView, because the oblique box applies to a view of the oriented
    // layout.
    view = std::make_unique<RenderingView3D>(info, nullptr);
    const std::vector<double> whole{0, 31, 0, 31, 0, 23};
    auto* mapper = vtkVolumeMapper::SafeDownCast(view->GetVolumeProp()->GetMapper());
    ASSERT_NE(mapper, nullptr);
    // Inactive, the view shows the whole volume.
    EXPECT_EQ(Bounds(*view), whole);
    // A mapper that was never cropped may have no collection at all, which counts as no planes.
    EXPECT_EQ(mapper->GetClippingPlanes() ? mapper->GetClippingPlanes()->GetNumberOfItems() : 0, 0);

    view->SetActive(true);
    // The box is given by its centre and its full size: 10 - 4 to 10 + 4, 12 - 6 to 12 + 6 and 8 -
    // 3 to 8 + 3.
    EXPECT_EQ(Bounds(*view), (std::vector<double>{6, 14, 6, 18, 5, 11}));
    ASSERT_NE(mapper->GetClippingPlanes(), nullptr);
    EXPECT_EQ(mapper->GetClippingPlanes()->GetNumberOfItems(), 6);

    // A change of the box reaches the view; the end of the manipulation brings the box into the middle.
    oblique.SetCropBox(Vector3d(20, 20, 12), {{4, 4, 4}});
    EXPECT_EQ(Bounds(*view), (std::vector<double>{18, 22, 18, 22, 10, 14}));
    // Taken after the box has changed, so that the comparison below measures the end of the
    // manipulation alone.
    const View3D::Camera before = view->GetCamera();
    view->OnSlicerManipulationEnded();
    const View3D::Camera after = view->GetCamera();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(after.focalPoint[i], (std::vector<double>{20, 20, 12})[i], 1e-9);
        // The offset from the focal point to the camera is unchanged: the camera is shifted to the
        // new centre, with its direction and distance kept.
        EXPECT_NEAR(after.position[i] - after.focalPoint[i], before.position[i] - before.focalPoint[i], 1e-9);
    }

    view->SetActive(false);
    EXPECT_EQ(Bounds(*view), whole);
    // This time the collection exists and has been emptied, so it can be asked directly.
    EXPECT_EQ(mapper->GetClippingPlanes()->GetNumberOfItems(), 0);
    // The view goes before the shared extent is reset, so it does not have to follow that change.
    view.reset();
    oblique.SetVolumeExtent({0, 0, 0, 0, 0, 0});
}

// Derived from VisuObject to serve as the receiver of a signal connection.
class CameraCounter : public VisuObject {
public:
    void On(const View3D::Camera&) { ++count; }
    int count = 0;
};

// The two 3D views of a segment layout (the first side's, then the second's), each with the count of
// its camera changes.
struct Segment3DViews {
    // The order of the members matters. The counters come first and so outlive the views that
    // signal to them, and each view is built from a description declared above it.
    CameraCounter oneCameras, twoCameras;
    VisuViewInfo first{PipelineType::PL_3D, LayoutType::LYT_SEGMENT, false, 0, 0, 1, 1};
    VisuViewInfo second{PipelineType::PL_3D2, LayoutType::LYT_SEGMENT, false, 0, 0, 1, 1};
    RenderingView3D one{first, nullptr}, two{second, nullptr};

    // Connected once both views are complete, so camera changes made while they are built are not
    // counted.
    Segment3DViews() {
        one.CameraChanged.Connect(&oneCameras, &CameraCounter::On);
        two.CameraChanged.Connect(&twoCameras, &CameraCounter::On);
    }
};

TEST_F(View3DWithPreferences, ASegmentChangeOfOneSideResetsOnlyTheViewOfThatSide) {
    CutPlanesSegmentManager* segments = CutPlanes::Instance().GetSegmentManager();
    ASSERT_NE(segments, nullptr);
    Segment3DViews views;
    // Side 1 belongs to the second view. The first view's count of 0 shows that it ignores a
    // change of the other side, and the emission for side 0 then checks the reverse.
    segments->GetSegmentChanged()->Emit(segments, 1);
    EXPECT_EQ(views.oneCameras.count, 0);
    EXPECT_EQ(views.twoCameras.count, 1);
    segments->GetSegmentChanged()->Emit(segments, 0);
    EXPECT_EQ(views.oneCameras.count, 1);
    EXPECT_EQ(views.twoCameras.count, 1);
}

// New segments frame each 3D view on the head's part within its side's crop box, and a later change of
// a box (the cross width) crops the view again: the views showed the whole volume until built again.
TEST_F(View3DWithPreferences, NewSegmentsAndTheirCropBoxChangesReachTheViewOfTheirSide) {
    CutPlanesSegmentManager* segments = CutPlanes::Instance().GetSegmentManager();
    ASSERT_NE(segments, nullptr);
    // The manager is shared, so the test starts from a count of its own and sets the same one
    // again at the end.
    segments->SetSegmentCount(17);
    ASSERT_TRUE(segments->SetVolumeExtent({0, 31, 0, 31, 0, 23}));
    Segment3DViews views;
    const RenderingView3D& one = views.one;
    const RenderingView3D& two = views.two;
    // Asks for the box at each call, so it follows later changes, and cuts it to the volume as the
    // view's bounds are cut. A box from -2 to 5 along x would give 0 to 5.
    const auto boxBounds = [segments](int side) {
        const std::array<double, 6> box = segments->GetCropBox(side).GetBounds();
        std::vector<double> bounds(box.begin(), box.end());
        for (int axis = 0; axis < 3; ++axis) {
            // The last voxel of the axis: the volume has 24 slices, but 32 voxels along x and y.
            const double high = axis == 2 ? 23.0 : 31.0;
            bounds[2 * axis] = std::max(bounds[2 * axis], 0.0);
            bounds[2 * axis + 1] = std::min(bounds[2 * axis + 1], high);
        }
        return bounds;
    };
    // Whether the mapper clips the volume to the faces of the side's crop box.
    const auto clipsToTheBox = [segments](const RenderingView3D& view, int side) {
        auto* mapper = vtkVolumeMapper::SafeDownCast(view.GetVolumeProp()->GetMapper());
        vtkPlaneCollection* planes = mapper != nullptr ? mapper->GetClippingPlanes() : nullptr;
        // One point for each face, in the same order as the mapper's planes, so the two can be
        // compared by index. Only the points are compared, not the directions of the planes.
        const std::array<Vector3d, 6> faces = segments->GetCropBox(side).GetPoints();
        // The counts have to agree before the loop, which uses one index for both.
        if (planes == nullptr || planes->GetNumberOfItems() != static_cast<int>(faces.size()))
            return false;
        for (int face = 0; face < planes->GetNumberOfItems(); ++face) {
            const double* origin = planes->GetItem(face)->GetOrigin();
            if (std::abs(origin[0] - faces[face].x) > 1e-9 || std::abs(origin[1] - faces[face].y) > 1e-9 ||
                std::abs(origin[2] - faces[face].z) > 1e-9)
                return false;
        }
        return true;
    };

    // Both views already exist here, so all that is checked below has to reach them through the
    // manager's signals.
    ASSERT_TRUE(segments->CreateSegments({4, 10, 0}, {10, 12, 0}, 12.0));
    EXPECT_EQ(Bounds(one), boxBounds(0));
    EXPECT_EQ(Bounds(two), boxBounds(1));
    EXPECT_TRUE(clipsToTheBox(one, 0)) << "the first view shows the volume outside its segment's box";
    EXPECT_TRUE(clipsToTheBox(two, 1)) << "the second view shows the volume outside its segment's box";
    // The number of camera changes is left open; it only matters that there was at least one for
    // each view.
    EXPECT_GE(views.oneCameras.count, 1) << "the first view's camera does not frame its new segment";
    EXPECT_GE(views.twoCameras.count, 1) << "the second view's camera does not frame its new segment";

    // Kept to show that the new width really changes the box. Without that, the comparisons with
    // the current box could pass although nothing had moved.
    const std::vector<double> narrow = Bounds(two);
    ASSERT_TRUE(segments->SetCrossWidths(20.0));
    EXPECT_NE(Bounds(two), narrow);
    EXPECT_EQ(Bounds(one), boxBounds(0));
    EXPECT_EQ(Bounds(two), boxBounds(1));
    EXPECT_TRUE(clipsToTheBox(one, 0)) << "the first view kept the box of the former cross width";
    EXPECT_TRUE(clipsToTheBox(two, 1)) << "the second view kept the box of the former cross width";
    segments->SetSegmentCount(17);
}

} // namespace
