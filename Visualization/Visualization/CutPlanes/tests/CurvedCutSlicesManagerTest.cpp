/*
 * Checks the images and point mappings that a slices manager derives from a curved surface and a
 * volume. The fixture fills the volume with a value linear in x, y and z, so that a pixel's value
 * can be worked out from the place it was sampled at. Changes go into the shared surface, and the
 * manager is then asked again, with no call to tell it of the change. The last test reaches the
 * manager through a whole volume object, with the surface supplied by an installed cut planes
 * service.
 */
#include "TestImageVolumes.h"
#include "TestRecorders.h"

#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/Enums/ProgressType.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CurvedCutSlicesManager.h"
#include "Visualization/CutPlanes/IVolumeCutPlanes.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/VolumeRendering/CVtkExtensions.h"
#include "Visualization/VolumeRendering/CurvedCutImage.h"
#include "Volume/CVolumeBuffer.h"

#include <vtkImageData.h>
#include <vtkPoints.h>
#include <vtkSmartPointer.h>
#include <vtkTransform.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using TestVolumes::ImageVolume;
using Visualization::Core::CurvedCut;
using Visualization::Core::CurvedSurfaceRef;
using Visualization::Core::CurvedSurfaceToVtkRef;

// Reads the first component in the image's only layer, z = 0.
double At(vtkImageData* image, int c, int r) {
    return image->GetScalarComponentAsDouble(c, r, 0, 0);
}

// A straight arch along x at y = 12 from x = 4 to 24, bottom 2, 8 rows high.
class CurvedSlices : public ::testing::Test {
protected:
    // The clean-up runs before and after each test, so that nothing held by the registered
    // functions passes from one test to the next.
    void SetUp() override {
        VtkExtensionsAPI::RunCleanupFunctions();
        CurvedCut curve;
        curve.SetPoints({Vector2d(4, 12), Vector2d(14, 12), Vector2d(24, 12)});
        surface->SetCurvedCut(curve);
        surface->SetElevation(2.0);
        surface->SetExtent(8);
        // Linear interpolation reproduces a linear field, so values between voxels are known too:
        // (4, 12, 2) holds 4 + 120 + 2000 = 2124. The largest value, 29 + 250 + 13000 = 13279,
        // still fits a short.
        volume =
            ImageVolume(VTK_SHORT, 30, 26, 14, [](int x, int y, int z) { return x + 10.0 * y + 1000.0 * z; });
        manager.SetVolume(volume);
    }
    void TearDown() override { VtkExtensionsAPI::RunCleanupFunctions(); }

    // The declaration order matters: members are initialised from top to bottom, the geometry
    // needs the surface, and the manager needs both.
    CurvedSurfaceRef surface;
    CurvedSurfaceToVtkRef geometry{surface};
    CurvedCutSlicesManager manager{surface, geometry};
    vtkSmartPointer<vtkImageData> volume;
};

TEST_F(CurvedSlices, ThePanoramicImageUnrollsTheOffsetCurveFromTheBottomUp) {
    const int samples = surface->GetOffsetCurve().GetNumberOfSamples();
    // The arch is 20 long and sampled about one apart, which makes 20 intervals and 21 samples.
    ASSERT_EQ(samples, 21);
    EXPECT_EQ(manager.GetImageWidth(), 21);
    EXPECT_EQ(manager.GetImageHeight(), 8);
    vtkImageData* image = manager.GetPanoramicImage(0, false);
    ASSERT_NE(image, nullptr);
    int dimensions[3];
    image->GetDimensions(dimensions);
    EXPECT_EQ(dimensions[0], 21);
    // One row more than GetImageHeight gives: rows 0 to 8 include both ends, so row r lies at z =
    // 2 + r and the top row at z = 10.
    EXPECT_EQ(dimensions[1], 9);
    // Interpolated between voxels (the samples lie about a unit apart) and truncated.
    const auto expectImage = [&](vtkImageData* cut) {
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 21; ++c) {
                const Vector2d sample = surface->GetOffsetCurve().GetSample(c);
                const double exact = sample.x + 10.0 * sample.y + 1000.0 * (2 + r);
                // Truncation leaves a value in (exact - 1, exact]; the small margin covers
                // rounding in the expected value itself.
                ASSERT_LE(At(cut, c, r), exact + 1e-9) << c << ", " << r;
                ASSERT_GT(At(cut, c, r), exact - 1.0) << c << ", " << r;
            }
    };
    expectImage(image);
    // The surface moves: the image follows.
    surface->SetOffset(-3.0);
    image = manager.GetPanoramicImage(0, false);
    ASSERT_NE(image, nullptr);
    // For a curve along +x a negative offset goes to larger y: 12 + 3 = 15.
    EXPECT_NEAR(surface->GetOffsetCurve().GetSample(0).y, 15.0, 1e-9);
    expectImage(image);
    // This surface has an image at index 0 only.
    EXPECT_EQ(manager.GetPanoramicImage(1, false), nullptr);
}

TEST_F(CurvedSlices, ASlabTakesAnOddNumberOfSamplesAcrossTheCurve) {
    // The samples run one voxel apart from half the count on the left of the curve's way (+y for a curve
    // along +x): the brightest of 5 lies at y = 12 + 2.5, of 3 at y = 12 + 1.5.
    const struct {
        int count;
        double farthestY;
    } cases[] = {{4, 14.5}, {5, 14.5}, {3, 13.5}};
    // An even count is raised to the next odd one, so 4 reaches as far as 5. Values grow by 10 per
    // voxel of y, which makes the farthest sample the brightest: at column 5, x = 9 and the value
    // is 9 + 145 + 2000 = 2154.
    for (const auto& c : cases) {
        vtkImageData* slab = manager.GetSlabImage(0, c.count, 1);
        ASSERT_NE(slab, nullptr);
        const double exact = surface->GetOffsetCurve().GetSample(5).x + 10.0 * c.farthestY + 2000.0;
        EXPECT_LE(At(slab, 5, 0), exact + 1e-9) << c.count;
        EXPECT_GT(At(slab, 5, 0), exact - 1.0) << c.count;
    }
    // The mean weighted toward the brighter samples (y = 10.5 to 14.5) is not below their plain mean.
    vtkImageData* mean = manager.GetSlabImage(0, 5, 0);
    ASSERT_NE(mean, nullptr);
    // The plain mean lies at y = 12.5, giving 2134; the upper limit is the brightest sample, 2154,
    // which a mean of differing samples cannot reach.
    EXPECT_GE(At(mean, 5, 0), 9.0 + 125.0 + 2000.0);
    EXPECT_LT(At(mean, 5, 0), 9.0 + 145.0 + 2000.0);
}

TEST_F(CurvedSlices, SlabProgressReachesTheApplicationAs2DRendering) {
    // The recorder has to exist before the slab is asked for, as the progress is reported during
    // that call.
    TestRecorders::RecordingNotification notification;
    ASSERT_NE(manager.GetSlabImage(0, 5, 1), nullptr);
    ASSERT_FALSE(notification.progress.empty());
    EXPECT_EQ(notification.progress.back(), (std::pair<double, int>{1.0, ProgressType::PROGRESS_2DRENDERING}));
}

TEST_F(CurvedSlices, InteractiveQualityThinsTheSlabAndFullQualityRestoresIt) {
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    // The widths below rest on this factor of 2: every second column of 21 leaves 20 / 2 + 1 = 11.
    ASSERT_EQ(preferences.GetViewListFactor(0), 2.0);
    // The slab is requested anew on every call, so the width reflects the quality set at that
    // moment.
    const auto width = [&] {
        int dimensions[3];
        manager.GetSlabImage(0, 5, 1)->GetDimensions(dimensions);
        return dimensions[0];
    };
    EXPECT_EQ(width(), 21);
    manager.RefreshQuality();
    EXPECT_FALSE(manager.IsFullQuality());
    EXPECT_EQ(width(), 11);
    manager.SetFullQuality();
    EXPECT_TRUE(manager.IsFullQuality());
    EXPECT_EQ(width(), 21);
}

// Curve coordinates are the position in samples, the height above the elevation and the distance
// across the curve. On this arch they map to x = 4 + in[0], y = 12 - in[2] and z = 2 + in[1]. A
// position before the start gives the first sample; one past the end gives the start of the last
// segment, 4 + 21 - 2 = 23, not the curve's end at 24.
TEST_F(CurvedSlices, CurvePositionsBeforeAndPastTheSamplesTakeTheEndSegments) {
    const int count = surface->GetOffsetCurve().GetNumberOfSamples();
    const struct {
        double in[3];
        double out[3];
    } cases[] = {
        {{-3, 1, 0}, {4, 12, 3}},
        {{2.5, 0, 0}, {6.5, 12, 2}},
        {{2.5, 0, 2}, {6.5, 10, 2}},
        {{double(count) + 5, 4, 0}, {4.0 + count - 2, 12, 6}},
    };
    for (const auto& c : cases) {
        double out[3];
        manager.CurveToVolume(c.in, out);
        for (int a = 0; a < 3; ++a)
            EXPECT_NEAR(out[a], c.out[a], 1e-3) << c.in[0] << ", axis " << a;
    }
    double x = 2.5, y = 0, z = 2;
    // The same mapping for slice 0, done in place: 2 across the curve takes y from 12 to 10.
    manager.SliceToVolume(0, x, y, z);
    EXPECT_NEAR(y, 10.0, 1e-9);
}

// The inverse mapping: (6.4, 10, 5) lies 2.4 along the curve, 3 above the elevation and 2 across
// it. Points on the larger y side get a negative distance, as y = 15 gives -3. Going back must
// restore the point far more closely than the 1e-4 allowed for the unrolled position.
TEST_F(CurvedSlices, VolumePointsUnrollToTheirPlaceAlongTheCurve) {
    const struct {
        double in[3];
        double out[3];
    } cases[] = {
        {{6.4, 12, 5}, {2.4, 3, 0}},
        {{6.4, 10, 5}, {2.4, 3, 2}},
        {{6.4, 15, 2}, {2.4, 0, -3}},
    };
    for (const auto& c : cases) {
        double out[3], back[3];
        manager.VolumeToCurve(c.in, out);
        for (int a = 0; a < 3; ++a)
            EXPECT_NEAR(out[a], c.out[a], 1e-4) << c.in[1] << ", axis " << a;
        manager.CurveToVolume(out, back);
        for (int a = 0; a < 3; ++a)
            EXPECT_NEAR(back[a], c.in[a], 1e-9);
    }
}

TEST_F(CurvedSlices, AnInvalidSurfaceGivesNoImagesAndLeavesPointsAlone) {
    surface->SetCurvedCut(CurvedCut());
    EXPECT_EQ(manager.GetPanoramicImage(0, false), nullptr);
    EXPECT_EQ(manager.GetSlabImage(0, 5, 1), nullptr);
    const double p[3] = {3, 4, 5};
    double out[3];
    // The two directions differ without a valid curve: VolumeToCurve copies the point, while
    // CurveToVolume writes zeros.
    manager.VolumeToCurve(p, out);
    EXPECT_EQ(std::vector<double>(out, out + 3), std::vector<double>(p, p + 3));
    manager.CurveToVolume(p, out);
    EXPECT_EQ(std::vector<double>(out, out + 3), (std::vector<double>{0, 0, 0}));
    double q[3] = {3, 4, 5};
    // The transform leaves the point where it is; q serves as both input and output.
    manager.GetCurveTransform(Vector3d(1, 2, 3))->TransformPoint(q, q);
    EXPECT_EQ(std::vector<double>(q, q + 3), std::vector<double>(p, p + 3));
}

// The cut planes as the volume sees them: the panoramic surface of the test.
class PanoramicCutPlanes : public IVolumeCutPlanes {
public:
    void Initialise(const double*, int) override {}
    void ResetManager(int) override {}
    void OnContextVolume(ContextVolume*) override {}
    void OnContextVolumeReleased() override {}
    bool GetPanoramicSurface(CurvedSurfaceToVtkRef& surfaceGeometry) override {
        // Copies of the reference share one geometry, so a curve set later through this member
        // also reaches the manager.
        surfaceGeometry = geometry;
        return true;
    }
    CurvedSurfaceToVtkRef geometry;
};

TEST(VolumeCurvedSlices, TheVolumesManagerFollowsEachNewImage) {
    // This setting is not tied to the volume, so it is put back at the end, after the inner block
    // has destroyed the volume.
    Visualization::SetVolumeChargingOff(true);
    {
        CVisuVolume volume;
        // A new image takes three steps in this order: get the buffer, allocate it, publish it.
        // The depth differs between the calls, so the second image has another size.
        const auto publish = [&](int depth) {
            CVolumeBuffer* buffer = volume.ResetBuffer();
            EXPECT_TRUE(volume.AllocateBuffer(buffer, 16, 16, depth, 2, 12, true));
            EXPECT_TRUE(volume.PublishBuffer(buffer));
        };
        EXPECT_EQ(volume.GetCurvedCutSlicesManager(), nullptr);
        publish(4);
        // An image alone is not enough: the manager appears only once the cut planes service can
        // supply a surface.
        EXPECT_EQ(volume.GetCurvedCutSlicesManager(), nullptr);
        PanoramicCutPlanes cutPlanes;
        // Declared after the cut planes, the token is destroyed before the object it was given
        // for.
        Orvane::ServiceToken token = Visualization::Services::VolumeCutPlanes().Install(&cutPlanes);
        CurvedCutSlicesManager* manager = volume.GetCurvedCutSlicesManager();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->GetVolume(), volume.GetImageData());
        EXPECT_EQ(volume.GetCurvedCutSlicesManager(), manager);
        vtkImageData* first = volume.GetImageData();
        CurvedCut curve;
        curve.SetPoints({Vector2d(2, 8), Vector2d(13, 8)});
        cutPlanes.geometry->GetSurface()->SetCurvedCut(curve);
        cutPlanes.geometry->GetSurface()->SetExtent(3);
        publish(6);
        ASSERT_NE(volume.GetImageData(), first);
        // Until the set-up hands over the new image, the manager cuts the one it has.
        EXPECT_NE(manager->GetPanoramicImage(0, false), nullptr);
        EXPECT_TRUE(volume.Setup(VolumeSetup()));
        EXPECT_EQ(manager->GetVolume(), volume.GetImageData());
        EXPECT_TRUE(volume.Clear());
        // The manager is fetched again after Clear instead of relying on the earlier pointer.
        manager = volume.GetCurvedCutSlicesManager();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->GetVolume(), volume.GetImageData());
    }
    Visualization::SetVolumeChargingOff(false);
}

} // namespace
