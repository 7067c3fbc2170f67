// The library's GPU ray caster as it shows: the gradient-opacity weighting of composite samples, the
// sample distance it keeps, and a render after its graphics resources were released. Rendered
// off-screen (needs an X display); pixels compared within about one per cent.
#include "Visualization/VolumeRendering/CVtkExtensions.h"
#include "Visualization/VolumeRendering/vtkOpenGLGPUVolumeRayCastMapperEx.h"

#include "VolumeSceneSupport.h"

#include <vtkCamera.h>
#include <vtkGPUVolumeRayCastMapper.h>
#include <vtkOpenGLGPUVolumeRayCastMapper.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace VolumeSceneSupport;

constexpr int Side = 100;
// Colour samples may differ by this much between two renders of the same picture.
constexpr int Tolerance = 3;

// A 64-voxel cube volume seen straight along -z without perspective, filling the window; a bright cube
// (voxels 20 to 43, value 200) in its middle covers columns and rows 31 to 67.
class CubeView : public Scene {
public:
    CubeView() : Scene(Side, Side) {
        const int low[3] = {20, 20, 20};
        const int high[3] = {43, 43, 43};
        image = BoxVolume(64, 64, 64, low, high, 200);
        volume->SetProperty(GreyProperty(0.05));
        renderer->AddVolume(volume);
        vtkCamera* camera = renderer->GetActiveCamera();
        camera->ParallelProjectionOn();
        camera->SetFocalPoint(31.5, 31.5, 31.5);
        camera->SetPosition(31.5, 31.5, 200);
        camera->SetViewUp(0, 1, 0);
        camera->SetParallelScale(32);
        renderer->ResetCameraClippingRange();
    }

    // A GPU ray caster as the toolkit hands it out (the library's while the extensions are on).
    vtkSmartPointer<vtkGPUVolumeRayCastMapper> Mapper(int blend) {
        auto mapper = vtkSmartPointer<vtkGPUVolumeRayCastMapper>::Take(vtkGPUVolumeRayCastMapper::New());
        mapper->SetInputData(image);
        mapper->SetBlendMode(blend);
        mapper->SetAutoAdjustSampleDistances(0);
        mapper->SetSampleDistance(0.5);
        return mapper;
    }

    void Show(vtkVolumeMapper* mapper) {
        volume->SetMapper(mapper);
        Render();
    }

    vtkSmartPointer<vtkImageData> image;
    vtkNew<vtkVolume> volume;
};

// Gradient opacity 0 where the volume is flat, rising to 1 at a gradient of 20.
vtkSmartPointer<vtkPiecewiseFunction> Ramp() {
    auto ramp = vtkSmartPointer<vtkPiecewiseFunction>::New();
    ramp->AddPoint(0, 0);
    ramp->AddPoint(20, 1);
    ramp->AddPoint(255, 1);
    return ramp;
}

class GpuMapperImages : public testing::Test {
protected:
    void SetUp() override {
        if (!RenderingTestSupport::HasDisplay())
            GTEST_SKIP() << "rendering needs an X display (run under xvfb-run)";
    }
    // The library's mappers are handed out while this lives.
    VtkExtensionsAPI::CVtkExtensions extensions;
};

TEST_F(GpuMapperImages, AGradientOpacityOfOneEverywhereLeavesTheCompositePictureAsItWas) {
    for (const bool shaded : {false, true}) {
        SCOPED_TRACE(shaded ? "shaded" : "not shaded");
        CubeView plain;
        plain.volume->GetProperty()->SetShade(shaded);
        auto mapper = plain.Mapper(vtkVolumeMapper::COMPOSITE_BLEND);
        ASSERT_TRUE(mapper->IsA("vtkOpenGLGPUVolumeRayCastMapperEx"));
        plain.Show(mapper);
        ASSERT_GT(plain.Grey(50, 50), 20) << "the cube shows";

        CubeView weighted;
        weighted.volume->GetProperty()->SetShade(shaded);
        vtkNew<vtkPiecewiseFunction> one;
        one->AddPoint(0, 1);
        one->AddPoint(255, 1);
        weighted.volume->GetProperty()->SetGradientOpacity(one);
        weighted.Show(weighted.Mapper(vtkVolumeMapper::COMPOSITE_BLEND));
        EXPECT_LE(weighted.LargestDifference(plain), Tolerance);
    }
}

TEST_F(GpuMapperImages, AGradientOpacityRampKeepsOnlyTheShellOfABrightCube) {
    CubeView plain;
    plain.Show(plain.Mapper(vtkVolumeMapper::COMPOSITE_BLEND));
    CubeView shell;
    shell.volume->GetProperty()->SetGradientOpacity(Ramp());
    shell.Show(shell.Mapper(vtkVolumeMapper::COMPOSITE_BLEND));
    shell.SaveScreenshot("gpu-mapper-cube-shell");

    // Through the middle a ray crosses the flat inside, which no longer counts: only the front and back
    // faces are left. Along a side face a ray stays in the boundary the whole depth of the cube.
    const int middle = shell.Grey(50, 50);
    EXPECT_LT(middle, plain.Grey(50, 50) / 2) << "plain " << plain.Grey(50, 50);
    EXPECT_GT(middle, 0) << "the front and back faces still show";
    for (const auto& [column, row] :
         {std::pair{32, 50}, std::pair{66, 50}, std::pair{50, 32}, std::pair{50, 66}})
        EXPECT_GT(shell.Grey(column, row), 2 * middle) << "side face at " << column << ", " << row;
    EXPECT_EQ(shell.Grey(10, 10), 0) << "outside the cube";
}

TEST_F(GpuMapperImages, OnlyCompositeBlendingIsWeightedByTheGradientOpacity) {
    CubeView plain;
    plain.volume->SetProperty(GreyProperty(1.0));
    plain.Show(plain.Mapper(vtkVolumeMapper::MAXIMUM_INTENSITY_BLEND));
    ASSERT_GT(plain.Grey(50, 50), 150);

    CubeView ramped;
    ramped.volume->SetProperty(GreyProperty(1.0));
    vtkVolumeProperty* property = ramped.volume->GetProperty();
    property->SetGradientOpacity(Ramp());
    auto mapper = ramped.Mapper(vtkVolumeMapper::MAXIMUM_INTENSITY_BLEND);
    ramped.Show(mapper);
    EXPECT_LE(ramped.LargestDifference(plain), Tolerance) << "the maximum intensity ignores it";
    property->DisableGradientOpacityOff();
    ramped.Render();
    EXPECT_LE(ramped.LargestDifference(plain), Tolerance) << "switched on again meanwhile";

    // The same mapper back in composite blending weighs by it again.
    CubeView shell;
    shell.volume->SetProperty(GreyProperty(1.0));
    shell.volume->GetProperty()->SetGradientOpacity(Ramp());
    shell.Show(shell.Mapper(vtkVolumeMapper::COMPOSITE_BLEND));
    ASSERT_GT(ramped.LargestDifference(shell), 50);
    mapper->SetBlendMode(vtkVolumeMapper::COMPOSITE_BLEND);
    ramped.Render();
    EXPECT_LE(ramped.LargestDifference(shell), Tolerance);
    EXPECT_EQ(property->GetDisableGradientOpacity(), 0);

    // A gradient opacity its owner switched off stays off through both blendings.
    property->DisableGradientOpacityOn();
    mapper->SetBlendMode(vtkVolumeMapper::MAXIMUM_INTENSITY_BLEND);
    ramped.Render();
    mapper->SetBlendMode(vtkVolumeMapper::COMPOSITE_BLEND);
    ramped.Render();
    EXPECT_EQ(property->GetDisableGradientOpacity(), 1);
}

TEST_F(GpuMapperImages, RendersTheSamePictureAfterItsGraphicsResourcesWereReleased) {
    CubeView view;
    view.volume->GetProperty()->SetGradientOpacity(Ramp());
    auto mapper = view.Mapper(vtkVolumeMapper::COMPOSITE_BLEND);
    view.Show(mapper);
    CubeView before;
    before.pixels->DeepCopy(view.pixels);

    mapper->ReleaseGraphicsResources(view.window);
    view.Render();
    EXPECT_LE(view.LargestDifference(before), Tolerance);
    EXPECT_GT(view.Grey(32, 50), 0);
}

// A one-voxel sheet tilted across the view: rays that sample it far apart miss its brightest part at
// some places and not at others.
class SheetView : public Scene {
public:
    SheetView() : Scene(Side, Side) {
        image = vtkSmartPointer<vtkImageData>::New();
        image->SetDimensions(64, 64, 64);
        image->AllocateScalars(VTK_UNSIGNED_CHAR, 1);
        auto* samples = static_cast<unsigned char*>(image->GetScalarPointer());
        for (int z = 0; z < 64; ++z)
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x, ++samples)
                    *samples = z == 16 + (x * 2) / 5 ? 255 : 0;
        volume->SetProperty(GreyProperty(1.0));
        renderer->AddVolume(volume);
        vtkCamera* camera = renderer->GetActiveCamera();
        camera->ParallelProjectionOn();
        camera->SetFocalPoint(31.5, 31.5, 31.5);
        camera->SetPosition(31.5, 31.5, 200);
        camera->SetParallelScale(32);
        renderer->ResetCameraClippingRange();
    }

    void Show(vtkGPUVolumeRayCastMapper* mapper, bool autoAdjust) {
        mapper->SetInputData(image);
        mapper->SetBlendMode(vtkVolumeMapper::MAXIMUM_INTENSITY_BLEND);
        mapper->SetAutoAdjustSampleDistances(autoAdjust ? 1 : 0);
        mapper->SetSampleDistance(5.3f);
        volume->SetMapper(mapper);
        Render();
    }

    vtkSmartPointer<vtkImageData> image;
    vtkNew<vtkVolume> volume;
};

TEST_F(GpuMapperImages, SamplesStayTheSetDistanceApartWhileAutomaticAdjustmentIsOn) {
    SheetView kept;
    auto ours = vtkSmartPointer<vtkGPUVolumeRayCastMapper>::Take(vtkGPUVolumeRayCastMapper::New());
    kept.Show(ours, true);
    EXPECT_EQ(ours->GetAutoAdjustSampleDistances(), 1) << "still reported on";
    kept.SaveScreenshot("gpu-mapper-sheet-far-samples");

    SheetView set;
    set.Show(vtkSmartPointer<vtkGPUVolumeRayCastMapper>::Take(vtkGPUVolumeRayCastMapper::New()), false);
    EXPECT_LE(kept.LargestDifference(set), Tolerance) << "as with the adjustment off";

    // The toolkit's own mapper samples by the voxel spacing instead: the whole sheet shows bright.
    SheetView adjusted;
    adjusted.Show(vtkSmartPointer<vtkOpenGLGPUVolumeRayCastMapper>::New(), true);
    EXPECT_GT(kept.LargestDifference(adjusted), 40);
}

TEST_F(GpuMapperImages, TheImageSampleDistanceStillFollowsTheAllottedTime) {
    // Frames that take far longer than allotted: the image distance grows to its maximum.
    CubeView adapted;
    adapted.window->SetDesiredUpdateRate(1e6);
    auto mapper = adapted.Mapper(vtkVolumeMapper::COMPOSITE_BLEND);
    mapper->SetAutoAdjustSampleDistances(1);
    mapper->SetMinimumImageSampleDistance(1);
    mapper->SetMaximumImageSampleDistance(4);
    adapted.volume->SetMapper(mapper);
    for (int frame = 0; frame < 3; ++frame)
        adapted.Render();
    adapted.SaveScreenshot("gpu-mapper-coarse-frame");
    EXPECT_FLOAT_EQ(mapper->GetImageSampleDistance(), 1.0f) << "the setting itself stays";

    CubeView coarse;
    auto fixed = coarse.Mapper(vtkVolumeMapper::COMPOSITE_BLEND);
    fixed->SetImageSampleDistance(4);
    coarse.Show(fixed);
    CubeView fine;
    fine.Show(fine.Mapper(vtkVolumeMapper::COMPOSITE_BLEND));
    ASSERT_GT(coarse.LargestDifference(fine), 20);
    EXPECT_LE(adapted.LargestDifference(coarse), Tolerance);

    // With all the time it needs, a frame is drawn at the smallest distance.
    adapted.window->SetDesiredUpdateRate(0.0001);
    for (int frame = 0; frame < 3; ++frame)
        adapted.Render();
    EXPECT_LE(adapted.LargestDifference(fine), Tolerance);
}

} // namespace
