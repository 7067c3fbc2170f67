// What the toolkit hands out for the volume mappers before, while and after the library's extensions
// are on, and the type information of the library's mappers.
#include "Visualization/VolumeRendering/VolumeRenderingFactory.h"
#include "Visualization/VolumeRendering/CVtkExtensions.h"
#include "Visualization/VolumeRendering/VolumeTextureMapper3DProvider.h"
#include "Visualization/VolumeRendering/vtkOpenGLGPUVolumeRayCastMapperEx.h"
#include "Visualization/VolumeRendering/vtkOpenGLVolumeTextureMapper3DEx.h"

#include <vtkCollectionIterator.h>
#include <vtkGPUVolumeRayCastMapper.h>
#include <vtkObjectFactory.h>
#include <vtkObjectFactoryCollection.h>
#include <vtkSmartPointer.h>
#include <vtkVersionMacros.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Creation goes through the toolkit's New(), which asks the registered object factories for an
// override first, so the class name shows whether the library's factory is serving at that moment.
// Take() adopts the reference New() returns instead of adding one, so the mapper is freed on
// return.
std::string GpuMapperClass() {
    auto mapper = vtkSmartPointer<vtkGPUVolumeRayCastMapper>::Take(vtkGPUVolumeRayCastMapper::New());
    return mapper != nullptr ? mapper->GetClassName() : "none";
}

std::string TextureMapperClass() {
    vtkSmartPointer<vtkVolumeMapper> mapper =
        Visualization::VolumeTextureMapper3DProvider::Instance().Acquire();
    // The mapper goes back before its name is read, so repeated calls leave nothing in use. The
    // local smart pointer keeps it alive for the last line.
    Visualization::VolumeTextureMapper3DProvider::Instance().Release(mapper);
    return mapper->GetClassName();
}

int RegisteredFactories(const std::string& description) {
    int count = 0;
    vtkObjectFactoryCollection* factories = vtkObjectFactory::GetRegisteredFactories();
    // The collection belongs to the toolkit and keeps its own traversal position, so each walk has
    // to rewind it first; GetNextItem() then returns null at the end.
    factories->InitTraversal();
    while (vtkObjectFactory* factory = factories->GetNextItem())
        if (description == factory->GetDescription())
            ++count;
    return count;
}

// The number of live extension objects goes 0, 1, 2, 1, 0, 1 through this test. The GPU mapper's
// class follows whether that number is above zero, while the texture mapper's class is the same at
// each point where it is checked. The first expectation needs no extensions alive elsewhere in the
// process.
TEST(VolumeRenderingFactory, TheLibrarysGpuMapperServesOnlyWhileExtensionsLive) {
    EXPECT_EQ(GpuMapperClass(), "vtkOpenGLGPUVolumeRayCastMapper") << "before any extensions";
    EXPECT_EQ(TextureMapperClass(), "vtkOpenGLVolumeTextureMapper3DEx") << "the only texture mapper there is";
    {
        auto one = std::make_unique<VtkExtensionsAPI::CVtkExtensions>();
        EXPECT_EQ(GpuMapperClass(), "vtkOpenGLGPUVolumeRayCastMapperEx") << "with one";
        EXPECT_EQ(TextureMapperClass(), "vtkOpenGLVolumeTextureMapper3DEx");
        auto two = std::make_unique<VtkExtensionsAPI::CVtkExtensions>();
        // The first object goes while the second lives, so the override must not be tied to the
        // object that switched it on.
        one.reset();
        EXPECT_EQ(GpuMapperClass(), "vtkOpenGLGPUVolumeRayCastMapperEx") << "the second still lives";
    }
    EXPECT_EQ(GpuMapperClass(), "vtkOpenGLGPUVolumeRayCastMapper") << "after the last";
    EXPECT_EQ(TextureMapperClass(), "vtkOpenGLVolumeTextureMapper3DEx");
    {
        // A new object after the count fell to zero must register the factory afresh.
        VtkExtensionsAPI::CVtkExtensions again;
        EXPECT_EQ(GpuMapperClass(), "vtkOpenGLGPUVolumeRayCastMapperEx") << "on again";
    }
}

TEST(VolumeRenderingFactory, IsRegisteredOnceWhateverTheNumberOfExtensions) {
    // Both objects die at the end of each round. A factory left registered by round one would make
    // the count 2 in round two if another were added.
    for (int i = 0; i < 3; ++i) {
        VtkExtensionsAPI::CVtkExtensions a;
        VtkExtensionsAPI::CVtkExtensions b;
        EXPECT_EQ(RegisteredFactories("vtkextensions Volume Rendering Support Factory"), 1);
        EXPECT_EQ(RegisteredFactories("vtkextensions VTK workarounds Factory"), 1);
    }
}

TEST(VolumeRenderingFactory, DescribesItselfWithTheToolkitVersionItIsBuiltWith) {
    VtkExtensionsAPI::CVtkExtensions extensions;
    vtkObjectFactoryCollection* factories = vtkObjectFactory::GetRegisteredFactories();
    factories->InitTraversal();
    int found = 0;
    while (vtkObjectFactory* factory = factories->GetNextItem()) {
        // The cast gives null for factories of other classes, so only the library's own is
        // examined.
        if (auto* ours = VtkExtensionsAPI::VolumeRenderingFactory::SafeDownCast(factory)) {
            ++found;
            EXPECT_STREQ(ours->GetVTKSourceVersion(), VTK_SOURCE_VERSION);
            EXPECT_TRUE(ours->HasOverride("vtkGPUVolumeRayCastMapper", "vtkOpenGLGPUVolumeRayCastMapperEx"));
            EXPECT_TRUE(ours->HasOverride("vtkVolumeTextureMapper3D", "vtkOpenGLVolumeTextureMapper3DEx"));
        }
    }
    // Without this count the test would pass when the factory is not registered at all, since the
    // checks inside the loop would never run.
    EXPECT_EQ(found, 1);
}

TEST(VolumeRenderingFactory, TheLibrarysMappersAnswerForTheNamesTheyStandFor) {
    auto texture = vtkSmartPointer<vtkOpenGLVolumeTextureMapper3DEx>::New();
    auto gpu = vtkSmartPointer<vtkOpenGLGPUVolumeRayCastMapperEx>::New();
    struct Row {
        const char* name;
        bool texture;
        bool gpu;
    };
    // The texture mapper also answers to the GPU ray caster's toolkit names, so a test for
    // vtkGPUVolumeRayCastMapper accepts both mappers. Only the first four names tell them apart.
    const Row rows[] = {
        {"vtkOpenGLVolumeTextureMapper3DEx", true, false},
        {"vtkOpenGLVolumeTextureMapper3D", true, false},
        {"vtkVolumeTextureMapper3D", true, false},
        {"vtkOpenGLGPUVolumeRayCastMapperEx", false, true},
        {"vtkOpenGLGPUVolumeRayCastMapper", true, true},
        {"vtkGPUVolumeRayCastMapper", true, true},
        {"vtkVolumeMapper", true, true},
        {"vtkFixedPointVolumeRayCastMapper", false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(texture->IsA(row.name) != 0, row.texture) << row.name;
        EXPECT_EQ(gpu->IsA(row.name) != 0, row.gpu) << row.name;
    }
    // The shared base classes are not enough for the cast: the GPU mapper does not answer to the
    // texture mapper's name, so the result is null.
    EXPECT_EQ(vtkOpenGLVolumeTextureMapper3DEx::SafeDownCast(gpu), nullptr);
    EXPECT_EQ(vtkOpenGLVolumeTextureMapper3DEx::SafeDownCast(texture), texture.Get());
    // NewInstance() returns a reference the caller owns, which Take() adopts. The copy must have
    // the library's class, not that of a base.
    auto copy = vtkSmartPointer<vtkOpenGLVolumeTextureMapper3DEx>::Take(texture->NewInstance());
    EXPECT_STREQ(copy->GetClassName(), "vtkOpenGLVolumeTextureMapper3DEx");
}

} // namespace
