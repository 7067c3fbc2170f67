// The choice of the 3D view's volume mapper over a context that answers from a table: the requested
// kind, its fallbacks, the settings each kind gets, and the texture mappers it takes from the pool
// and gives back. Nothing renders here.
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/Layouts/View3D.h"
#include "Visualization/Layouts/VolumeMapper.h"
#include "Visualization/VolumeRendering/CVtkExtensions.h"
#include "Visualization/VolumeRendering/VolumeRenderingSupport.h"
#include "Visualization/VolumeRendering/VolumeTextureMapper3DProvider.h"
#include "Visualization/VolumeRendering/vtkOpenGLVolumeTextureMapper3DEx.h"

#include <vtkFixedPointVolumeRayCastMapper.h>
#include <vtkGPUVolumeRayCastMapper.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkVolume.h>
#include <vtkVolumeCollection.h>
#include <vtkVolumeProperty.h>

#include "RenderingTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Visualization::VolumeMapper;
using Visualization::VolumeMapperSettings;
using Visualization::VolumeTextureMapper3DProvider;

// These numbers are what SetKind takes and GetVolumeMapperKind returns, with -1 for no kind. The
// 3D view's own codes swap the last two, so a value must not pass between the two numberings
// untranslated.
enum Kind { Gpu = 0, FixedPoint = 1, Texture = 2 };

// A context that runs the GPU and the texture mappers as told, and remembers what it was asked about.
class TableContext : public Visualization::VolumeRenderingSupport {
public:
    // The token is the last member, so the context is installed once its answers and lists are
    // ready, and the token is the first member to go when the context is destroyed.
    TableContext(bool gpu, bool texture)
        : gpu(gpu), texture(texture), m_Token(Visualization::Services::RenderingSupport().Install(this)) {}
    // The class of the mapper picks the answer: a 3D texture mapper gets the texture flag and any
    // other mapper the gpu flag. The three lists grow together, so one index describes one
    // question in all of them.
    bool IsRenderSupported(vtkVolumeMapper* mapper, vtkRenderWindow* window,
                           vtkVolumeProperty* property) override {
        asked.push_back(mapper);
        windows.push_back(window);
        properties.push_back(property);
        return mapper->IsA("vtkVolumeTextureMapper3D") ? texture : gpu;
    }
    // Size is never a ground for refusal here, which leaves the two flags and the software switch
    // to decide the outcome.
    bool IsTextureSizeSupported(vtkRenderWindow*, const int*, int) override { return true; }
    // The field is read at each call, so a test can flip it between two attaches.
    bool RendersInSoftware(vtkRenderWindow*) override { return software; }

    bool gpu;
    bool texture;
    bool software = false;
    // Strong references keep a refused mapper alive after the chooser drops it, so a test can
    // still inspect it and compare its address.
    std::vector<vtkSmartPointer<vtkVolumeMapper>> asked;
    std::vector<vtkRenderWindow*> windows;
    std::vector<vtkVolumeProperty*> properties;

private:
    Orvane::ServiceToken m_Token;
};

// The volume starts without a mapper and outside the renderer, so finding it there later is the
// work of AttachMapper. The 8 x 8 x 8 points make 7 x 7 x 7 = 343 cells, enough for the input to
// count as non-empty.
class VolumeMapperChoice : public testing::Test {
protected:
    VolumeMapperChoice() {
        window->AddRenderer(renderer);
        volume->SetProperty(property);
        input->SetDimensions(8, 8, 8);
        input->AllocateScalars(VTK_UNSIGNED_SHORT, 1);
    }

    // There is one pool for the whole process, so a test that acquires a mapper directly has to
    // release it, or later tests find the pool changed.
    VolumeTextureMapper3DProvider& Pool() { return VolumeTextureMapper3DProvider::Instance(); }

    // Whether the pool would hand the mapper out: every free mapper is taken, then given back.
    bool FreeInPool(vtkVolumeMapper* mapper) {
        // Holding on to what was acquired stops the pool from offering the same mapper twice, so
        // each round reaches a further one.
        std::vector<vtkSmartPointer<vtkVolumeMapper>> taken;
        bool found = false;
        // The bound ends the search for a mapper that is in use and never comes out: a false
        // answer costs 64 acquisitions, a true one stops at the match.
        for (int i = 0; i < 64 && !found; ++i) {
            taken.push_back(Pool().Acquire());
            found = taken.back() == mapper;
        }
        // Everything goes back whether or not the mapper was found, so asking does not use up the
        // pool.
        for (const auto& each : taken)
            Pool().Release(each);
        return found;
    }

    // The library's mappers are handed out while this lives.
    VtkExtensionsAPI::CVtkExtensions extensions;
    // Members are destroyed in reverse order, so the window, the renderer and the volume with its
    // mapper go before the extensions declared above them.
    vtkNew<vtkRenderWindow> window;
    vtkNew<vtkRenderer> renderer;
    vtkNew<vtkVolume> volume;
    vtkNew<vtkVolumeProperty> property;
    vtkNew<vtkImageData> input;
};

// Both ways of having no mapper read the same: a new chooser reports -1, and an attach without an
// input leaves it at -1.
TEST_F(VolumeMapperChoice, NoKindIsInstalledBeforeTheFirstAttach) {
    VolumeMapper chooser;
    EXPECT_EQ(chooser.GetVolumeMapperKind(), -1);
    EXPECT_EQ(chooser.GetMapper(), nullptr);
    chooser.AttachMapper(volume, renderer);
    EXPECT_EQ(chooser.GetVolumeMapperKind(), -1) << "no input";
}

// A newly made image has no cells, and the attach has to stop before any side effect: the volume
// keeps its earlier mapper, the renderer keeps its other volume and does not gain this one, and
// the context is not asked.
TEST_F(VolumeMapperChoice, AnInputWithoutCellsChangesNothing) {
    TableContext context(true, true);
    vtkNew<vtkFixedPointVolumeRayCastMapper> before;
    volume->SetMapper(before);
    vtkNew<vtkVolume> other;
    renderer->AddVolume(other);
    vtkNew<vtkImageData> empty;
    VolumeMapper chooser;
    chooser.SetInput(empty);
    chooser.AttachMapper(volume, renderer);
    EXPECT_EQ(volume->GetMapper(), before.Get());
    EXPECT_EQ(renderer->GetVolumes()->GetNumberOfItems(), 1);
    EXPECT_FALSE(renderer->GetVolumes()->IsItemPresent(volume));
    EXPECT_EQ(chooser.GetVolumeMapperKind(), -1);
    EXPECT_TRUE(context.asked.empty());
}

// A GPU request tries the texture mapper next and then fixed point, while a texture request goes
// straight to fixed point even where the GPU mapper would run. Fixed point is installed without
// asking the context.
TEST_F(VolumeMapperChoice, EachKindFallsBackInItsOrderAndKeepsTheRequest) {
    struct Row {
        int requested;
        bool gpu;
        bool texture;
        int installed;
        // The number of questions shows the path taken: with the GPU refused and texture accepted
        // there are 2, and a software rasterizer settles the matter with 0.
        int asked;
        bool software = false;
    };
    const Row rows[] = {
        {Gpu, true, true, Gpu, 1},
        {Gpu, false, true, Texture, 2},
        {Gpu, false, false, FixedPoint, 2},
        {Texture, true, true, Texture, 1},
        {Texture, true, false, FixedPoint, 1},
        {FixedPoint, true, true, FixedPoint, 0},
        // A software rasterizer runs both OpenGL kinds on the processor: its own ray caster is faster.
        {Gpu, true, true, FixedPoint, 0, true},
        {Texture, true, true, FixedPoint, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("requested " + std::to_string(row.requested) + ", GPU " + std::to_string(row.gpu) +
                     ", texture " + std::to_string(row.texture) + ", software " + std::to_string(row.software));
        // Each row installs its own context, declared before the chooser so that it outlives it.
        TableContext context(row.gpu, row.texture);
        context.software = row.software;
        VolumeMapper chooser;
        chooser.SetInput(input);
        chooser.SetKind(row.requested);
        chooser.AttachMapper(volume, renderer);
        EXPECT_EQ(chooser.GetVolumeMapperKind(), row.installed);
        EXPECT_EQ(volume->GetMapper(), chooser.GetMapper());
        EXPECT_EQ(chooser.GetMapper()->GetInput(), input.Get());
        EXPECT_TRUE(renderer->GetVolumes()->IsItemPresent(volume));
        // The volume and the renderer are shared by all rows, so a count of 1 also shows that
        // repeated attaches do not pile up entries.
        EXPECT_EQ(renderer->GetVolumes()->GetNumberOfItems(), 1);
        // This has to come before the second attach below, which may add questions of its own.
        EXPECT_EQ(static_cast<int>(context.asked.size()), row.asked);
        for (size_t i = 0; i < context.asked.size(); ++i) {
            EXPECT_EQ(context.windows[i], window.Get());
            EXPECT_EQ(context.properties[i], property.Get());
        }

        // The request stands: once the context runs everything, the requested kind is installed.
        context.gpu = context.texture = true;
        // Software rendering overrules both flags, so without this reset the last two rows would
        // stay on fixed point.
        context.software = false;
        chooser.AttachMapper(volume, renderer);
        EXPECT_EQ(chooser.GetVolumeMapperKind(), row.requested);
    }
}

// The chooser has to take a mapper from the pool before it can ask about it, so a refusal must
// also hand it back, or each failed attempt would keep one.
TEST_F(VolumeMapperChoice, ATextureMapperTheContextCannotRunIsFreeInThePoolAgain) {
    TableContext context(true, false);
    VolumeMapper chooser;
    chooser.SetInput(input);
    chooser.SetKind(Texture);
    chooser.AttachMapper(volume, renderer);
    ASSERT_EQ(chooser.GetVolumeMapperKind(), FixedPoint);
    // A texture request does not try the GPU first, so the single entry must be the pooled mapper.
    // The assertion also guards the index below.
    ASSERT_EQ(context.asked.size(), 1u);
    vtkSmartPointer<vtkVolumeMapper> refused = context.asked[0];
    ASSERT_TRUE(refused->IsA("vtkVolumeTextureMapper3D"));
    vtkSmartPointer<vtkVolumeMapper> next = Pool().Acquire();
    EXPECT_EQ(next, refused);
    Pool().Release(next);
}

// -1 is what the view passes on for a preferred code that has no kind, so it must leave the
// earlier texture request standing.
TEST_F(VolumeMapperChoice, MinusOneKeepsTheRequestedKind) {
    TableContext context(true, true);
    VolumeMapper chooser;
    chooser.SetInput(input);
    chooser.SetKind(Texture);
    chooser.SetKind(-1);
    chooser.AttachMapper(volume, renderer);
    EXPECT_EQ(chooser.GetVolumeMapperKind(), Texture);
}

TEST_F(VolumeMapperChoice, ARepeatedTextureAttachKeepsItsMapperAndTheMapperGoesBackWhenLeft) {
    TableContext context(true, true);
    // Declared outside the block so that it outlives the chooser, and a strong reference so that
    // the address cannot be reused by another mapper before the last check.
    vtkSmartPointer<vtkVolumeMapper> installed;
    {
        VolumeMapper chooser;
        chooser.SetInput(input);
        chooser.SetKind(Texture);
        chooser.AttachMapper(volume, renderer);
        installed = chooser.GetMapper();
        // A second attach of the same kind must not swap the mapper for another one from the pool.
        chooser.AttachMapper(volume, renderer);
        EXPECT_EQ(chooser.GetMapper(), installed.Get());
        EXPECT_FALSE(FreeInPool(installed));

        // Leaving the texture kind gives the mapper back.
        chooser.SetKind(FixedPoint);
        chooser.AttachMapper(volume, renderer);
        EXPECT_TRUE(FreeInPool(installed));

        chooser.SetKind(Texture);
        chooser.AttachMapper(volume, renderer);
        // Read again because the pool may hand out a different mapper this time.
        installed = chooser.GetMapper();
        EXPECT_FALSE(FreeInPool(installed));
    }
    // The chooser is gone: its mapper is free for the next view.
    EXPECT_TRUE(FreeInPool(installed));
}

// Settings are stored per kind and reach the toolkit mapper when that kind is attached, so one
// chooser can be switched through all three without their values mixing.
TEST_F(VolumeMapperChoice, EachKindGetsItsOwnSettingsAndUnsetOnesReachTheToolkitAsZeros) {
    TableContext context(true, true);
    VolumeMapper chooser;
    chooser.SetInput(input);
    VolumeMapperSettings gpu = VolumeMapper::GetDefaultSettings();
    gpu.ImageSampleDistance = 2.0;
    gpu.SampleDistance = 0.5;
    gpu.AutoAdjustSampleDistances = true;
    gpu.MinimumImageSampleDistance = 1.5;
    gpu.MaximumImageSampleDistance = 4.0;
    chooser.SetSettings(Gpu, gpu);
    VolumeMapperSettings texture;
    texture.LimitTextureSize = true;
    texture.MaximumTextureVoxels = 4096;
    chooser.SetSettings(Texture, texture);

    // No kind was requested, so this attach also shows that a new chooser starts with the GPU
    // kind.
    chooser.AttachMapper(volume, renderer);
    // SafeDownCast gives null for another class, so the assertion after it also checks which
    // mapper was installed.
    auto* ray = vtkGPUVolumeRayCastMapper::SafeDownCast(chooser.GetMapper());
    ASSERT_NE(ray, nullptr);
    EXPECT_FLOAT_EQ(ray->GetImageSampleDistance(), 2.0f);
    EXPECT_FLOAT_EQ(ray->GetSampleDistance(), 0.5f);
    EXPECT_EQ(ray->GetAutoAdjustSampleDistances(), 1);
    EXPECT_FLOAT_EQ(ray->GetMinimumImageSampleDistance(), 1.5f);
    EXPECT_FLOAT_EQ(ray->GetMaximumImageSampleDistance(), 4.0f);

    chooser.SetKind(Texture);
    chooser.AttachMapper(volume, renderer);
    auto* limited = vtkOpenGLVolumeTextureMapper3DEx::SafeDownCast(chooser.GetMapper());
    ASSERT_NE(limited, nullptr);
    EXPECT_TRUE(limited->GetLimitTextureSize());
    EXPECT_EQ(limited->GetMaximumTextureVoxels(), 4096);

    // The fixed-point entry was never set: zeros, which the toolkit clamps.
    chooser.SetKind(FixedPoint);
    chooser.AttachMapper(volume, renderer);
    auto* fixed = vtkFixedPointVolumeRayCastMapper::SafeDownCast(chooser.GetMapper());
    ASSERT_NE(fixed, nullptr);
    // The toolkit holds image sample distances at 0.1 or more, so a zero reads back as 0.1, while
    // the plain sample distance has no such limit and stays 0.
    EXPECT_FLOAT_EQ(fixed->GetImageSampleDistance(), 0.1f);
    EXPECT_FLOAT_EQ(fixed->GetSampleDistance(), 0.0f);
    EXPECT_EQ(fixed->GetAutoAdjustSampleDistances(), 0);
    EXPECT_FLOAT_EQ(fixed->GetMinimumImageSampleDistance(), 0.1f);
}

// Kinds 1 and 2 swap places between the two numberings. An unknown kind such as 7 becomes 3, none,
// and 3 turns back into -1 and not into a kind.
TEST(View3DMapperCodes, TheViewTranslatesTheChoicesKinds) {
    // Installed kind -> the view's code: 0 GPU, 1 3D texture, 2 fixed point, 3 none.
    const int installed[][2] = {{0, 0}, {1, 2}, {2, 1}, {-1, 3}, {7, 3}};
    for (const auto& row : installed)
        EXPECT_EQ(View3D::SelectedMapperOfKind(row[0]), row[1]) << row[0];
    // A preferred mapper code -> the requested kind; anything else keeps the request.
    const int preferred[][2] = {{0, 0}, {1, 2}, {2, 1}, {3, -1}, {-1, -1}};
    for (const auto& row : preferred)
        EXPECT_EQ(View3D::KindOfPreferredMapper(row[0]), row[1]) << row[0];
}

// No table context is installed here, so the real support answers and the expected kind depends on
// the machine: fixed point on a software rasterizer, GPU elsewhere.
TEST_F(VolumeMapperChoice, OnTheToolkitsAnswerTheDisplaysRasterizerDecidesTheGpuKind) {
    window->SetOffScreenRendering(1);
    window->SetSize(8, 8);
    // Rendering once creates the OpenGL context that the capabilities report below reads from.
    window->Render();
    // The driver stays loaded when the choice's own probe window closes its display.
    RenderingTestSupport::PinGraphicsDriver();
    const bool software =
        Visualization::VolumeRenderingSupport::NamesSoftwareRasterizer(window->ReportCapabilities());
    VolumeMapper chooser;
    chooser.SetInput(input);
    chooser.SetKind(Gpu);
    chooser.AttachMapper(volume, renderer);
    EXPECT_EQ(chooser.GetVolumeMapperKind(), software ? FixedPoint : Gpu);
}

// Only the renderer line counts: a vendor line that mentions llvmpipe does not make a GPU a
// software one, and text without a renderer line is not taken for software either.
TEST(SoftwareRasterizer, TheRendererStringOfTheCapabilitiesDecides) {
    struct Row {
        const char* capabilities;
        bool software;
    };
    const Row rows[] = {
        {"OpenGL vendor string:  Mesa\nOpenGL renderer string:  llvmpipe (LLVM 15.0.6, 256 bits)\n", true},
        {"OpenGL renderer string:  softpipe\n", true},
        {"OpenGL renderer string:  Software Rasterizer\n", true},
        {"OpenGL vendor string:  llvmpipe fans\nOpenGL renderer string:  Some GPU 4000/PCIe\n", false},
        {"Not Implemented", false},
        {"", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Visualization::VolumeRenderingSupport::NamesSoftwareRasterizer(row.capabilities), row.software)
            << row.capabilities;
}

} // namespace
