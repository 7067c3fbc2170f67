// The 3D-texture mapper's texture size: the voxel bound, the halving of the largest axis until the
// context holds the texture, and the picture rendered from the smaller texture. The renders need an X
// display.
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/VolumeRendering/VolumeRenderingSupport.h"
#include "Visualization/VolumeRendering/vtkOpenGLGPUVolumeRayCastMapperEx.h"
#include "Visualization/VolumeRendering/vtkOpenGLVolumeTextureMapper3DEx.h"

#include "VolumeSceneSupport.h"

#include <vtkCamera.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace VolumeSceneSupport;
using Size = std::array<int, 3>;

int Supported(vtkOpenGLVolumeTextureMapper3DEx& mapper, Size size) {
    return mapper.IsTextureSizeSupported(size.data(), 1);
}

TEST(TextureVoxelLimit, TheBoundRefusesOnlyProductsAboveTheLimit) {
    struct Row {
        bool limit;
        int voxels;
        Size size;
        int supported;
    };
    const Row rows[] = {
        {false, 16777216, {512, 256, 256}, 1}, // the bound off: the context alone decides
        {false, 1, {512, 512, 512}, 1},
        {true, 16777216, {256, 256, 256}, 1},
        {true, 16777216, {512, 256, 256}, 0},
        {true, 1000, {10, 10, 10}, 1}, // equal to the limit
        {true, 1000, {10, 10, 11}, 0},
        {true, 2147483647, {2048, 2048, 1024}, 0}, // above what 32 bits hold
    };
    auto mapper = vtkSmartPointer<vtkOpenGLVolumeTextureMapper3DEx>::New();
    EXPECT_FALSE(mapper->GetLimitTextureSize());
    EXPECT_EQ(mapper->GetMaximumTextureVoxels(), 16777216);
    for (const Row& row : rows) {
        mapper->SetLimitTextureSize(row.limit);
        mapper->SetMaximumTextureVoxels(row.voxels);
        EXPECT_EQ(Supported(*mapper, row.size), row.supported)
            << row.size[0] << " x " << row.size[1] << " x " << row.size[2] << ", limit " << row.limit << " "
            << row.voxels;
    }
}

TEST(TextureVoxelLimit, SettingAnOptionToItsValueLeavesTheMapperUnmodified) {
    auto mapper = vtkSmartPointer<vtkOpenGLVolumeTextureMapper3DEx>::New();
    vtkMTimeType time = mapper->GetMTime();
    mapper->SetLimitTextureSize(false);
    mapper->SetMaximumTextureVoxels(16777216);
    EXPECT_EQ(mapper->GetMTime(), time);
    mapper->SetLimitTextureSize(true);
    EXPECT_GT(mapper->GetMTime(), time);
    time = mapper->GetMTime();
    mapper->SetMaximumTextureVoxels(5);
    EXPECT_GT(mapper->GetMTime(), time);
}

// A context that holds 3D textures of at most `side` voxels per axis.
class SmallContext : public Visualization::VolumeRenderingSupport {
public:
    explicit SmallContext(int side)
        : m_Side(side), m_Token(Visualization::Services::RenderingSupport().Install(this)) {}
    bool IsRenderSupported(vtkVolumeMapper* mapper, vtkRenderWindow* window,
                           vtkVolumeProperty* property) override {
        return Toolkit().IsRenderSupported(mapper, window, property);
    }
    bool IsTextureSizeSupported(vtkRenderWindow* window, const int size[3], int) override {
        if (window != nullptr)
            askedWithWindow = true;
        return size[0] <= m_Side && size[1] <= m_Side && size[2] <= m_Side;
    }
    bool askedWithWindow = false;

private:
    int m_Side;
    Orvane::ServiceToken m_Token;
};

// A box of value 200 in a volume of that size, seen along -z, the volume filling the window.
class BoxView : public Scene {
public:
    explicit BoxView(Size size) : Scene(100, 100) {
        const int low[3] = {size[0] / 4, size[1] / 4, size[2] / 4};
        const int high[3] = {3 * size[0] / 4, 3 * size[1] / 4, 3 * size[2] / 4};
        image = BoxVolume(size[0], size[1], size[2], low, high, 200);
        volume->SetProperty(GreyProperty(0.05));
        renderer->AddVolume(volume);
        vtkCamera* camera = renderer->GetActiveCamera();
        camera->ParallelProjectionOn();
        const double centre[3] = {(size[0] - 1) / 2.0, (size[1] - 1) / 2.0, (size[2] - 1) / 2.0};
        camera->SetFocalPoint(centre);
        camera->SetPosition(centre[0], centre[1], centre[2] + 4 * size[2]);
        camera->SetParallelScale(std::max(size[0], size[1]) / 2.0);
        renderer->ResetCameraClippingRange();
    }

    void Show(vtkGPUVolumeRayCastMapper* mapper) {
        mapper->SetInputData(image);
        mapper->SetAutoAdjustSampleDistances(0);
        mapper->SetSampleDistance(1.0);
        volume->SetMapper(mapper);
        Render();
    }

    vtkSmartPointer<vtkImageData> image;
    vtkNew<vtkVolume> volume;
};

Size Dimensions(vtkOpenGLVolumeTextureMapper3DEx& mapper) {
    Size size{};
    mapper.GetVolumeDimensions(size.data());
    return size;
}

class TextureRendering : public testing::Test {
protected:
    void SetUp() override {
        if (!RenderingTestSupport::HasDisplay())
            GTEST_SKIP() << "rendering needs an X display (run under xvfb-run)";
    }
};

TEST_F(TextureRendering, AVolumeAboveTheBoundRendersFromAHalvedTextureAtItsPlace) {
    const Size size{512, 256, 256};
    BoxView full(size);
    full.Show(vtkSmartPointer<vtkOpenGLGPUVolumeRayCastMapperEx>::New());

    BoxView halved(size);
    auto mapper = vtkSmartPointer<vtkOpenGLVolumeTextureMapper3DEx>::New();
    mapper->SetLimitTextureSize(true);
    halved.Show(mapper);
    halved.SaveScreenshot("texture-mapper-halved-box");
    EXPECT_EQ(Dimensions(*mapper), (Size{256, 256, 256}));

    // The box covers the middle half of the window either way; the coarser texture only blurs its edges.
    ASSERT_GT(full.Grey(50, 50), 60);
    for (const auto& [column, row] : {std::pair{50, 50}, std::pair{30, 40}, std::pair{70, 60},
                                      std::pair{10, 50}, std::pair{90, 50}, std::pair{50, 45}})
        EXPECT_NEAR(halved.Grey(column, row), full.Grey(column, row), 3) << column << ", " << row;

    // Without the bound the volume is loaded as it is.
    mapper->SetLimitTextureSize(false);
    halved.Render();
    EXPECT_EQ(Dimensions(*mapper), size);
}

TEST_F(TextureRendering, TheLargestAxisIsHalvedFirstAndXThenYWinATie) {
    struct Row {
        Size volume;
        int side;        // of the context's largest texture
        int boundVoxels; // 0: no bound
        Size texture;
    };
    const Row rows[] = {
        {{48, 24, 24}, 64, 0, {48, 24, 24}},
        {{100, 60, 60}, 50, 0, {50, 30, 30}},           // x, then y before z on their tie, then z
        {{32, 32, 32}, 64, 32 * 32 * 16, {16, 32, 32}}, // a three-way tie halves x
        {{16, 32, 32}, 64, 16 * 32 * 16, {16, 16, 32}}, // y before z
        {{20, 20, 40}, 64, 20 * 20 * 20, {20, 20, 20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.volume[0]) + " x " + std::to_string(row.volume[1]) + " x " +
                     std::to_string(row.volume[2]));
        SmallContext context(row.side);
        BoxView view(row.volume);
        auto mapper = vtkSmartPointer<vtkOpenGLVolumeTextureMapper3DEx>::New();
        mapper->SetLimitTextureSize(row.boundVoxels > 0);
        if (row.boundVoxels > 0)
            mapper->SetMaximumTextureVoxels(row.boundVoxels);
        view.Show(mapper);
        EXPECT_EQ(Dimensions(*mapper), row.texture);
        EXPECT_TRUE(context.askedWithWindow) << "the context of the window being rendered";
        EXPECT_GT(view.Grey(50, 50), 30) << "the box shows";
    }
}

} // namespace
