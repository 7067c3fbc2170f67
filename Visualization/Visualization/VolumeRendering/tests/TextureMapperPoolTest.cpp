// The pool of 3D-texture mappers that the 3D views share.
#include "Visualization/VolumeRendering/VolumeTextureMapper3DProvider.h"
#include "Visualization/VolumeRendering/vtkOpenGLVolumeTextureMapper3DEx.h"

#include <vtkFixedPointVolumeRayCastMapper.h>
#include <vtkOpenGLGPUVolumeRayCastMapper.h>
#include <vtkSmartPointer.h>
#include <vtkVolumeMapper.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Visualization::VolumeTextureMapper3DProvider;

// Each call goes to the same provider instance, so mappers one test leaves idle are still there
// for the next. The tests therefore give back whatever they acquired and compare mappers with each
// other, not with a pool assumed to be empty.
VolumeTextureMapper3DProvider& Pool() {
    return VolumeTextureMapper3DProvider::Instance();
}

TEST(TextureMapperPool, HandsOutTheLibrarysTextureMapper) {
    vtkSmartPointer<vtkVolumeMapper> mapper = Pool().Acquire();
    ASSERT_NE(mapper, nullptr);
    EXPECT_TRUE(mapper->IsA("vtkVolumeTextureMapper3D"));
    EXPECT_STREQ(mapper->GetClassName(), "vtkOpenGLVolumeTextureMapper3DEx");
    Pool().Release(mapper);
}

TEST(TextureMapperPool, AMapperGivenBackIsHandedOutAgain) {
    vtkSmartPointer<vtkVolumeMapper> first = Pool().Acquire();
    Pool().Release(first);
    // The smart pointer first still holds a reference after the release, so its address cannot
    // pass to a new object and equal pointers mean the same mapper.
    vtkSmartPointer<vtkVolumeMapper> again = Pool().Acquire();
    EXPECT_EQ(again, first);
    Pool().Release(again);
}

TEST(TextureMapperPool, MappersInUseAtOnceDifferAndTheLowerAddressComesBackFirst) {
    vtkSmartPointer<vtkVolumeMapper> a = Pool().Acquire();
    vtkSmartPointer<vtkVolumeMapper> b = Pool().Acquire();
    EXPECT_NE(a, b);
    Pool().Release(a);
    Pool().Release(b);
    vtkSmartPointer<vtkVolumeMapper> c = Pool().Acquire();
    // std::less orders unrelated pointers reliably, which the built-in comparison does not
    // promise. If b lies below a, c must be b although a was released first.
    EXPECT_EQ(c.Get(), std::less<vtkVolumeMapper*>()(a, b) ? a.Get() : b.Get());
    Pool().Release(c);
}

TEST(TextureMapperPool, ReleasingWhatItDidNotHandOutChangesNothing) {
    vtkSmartPointer<vtkVolumeMapper> held = Pool().Acquire();
    // The third entry has the very class the pool hands out, so a check by class alone would let
    // it in. The array keeps the objects alive, so no new mapper can take one of their addresses.
    const vtkSmartPointer<vtkObject> foreign[] = {
        vtkSmartPointer<vtkFixedPointVolumeRayCastMapper>::New(),
        vtkSmartPointer<vtkOpenGLGPUVolumeRayCastMapper>::New(),
        vtkSmartPointer<vtkOpenGLVolumeTextureMapper3DEx>::New(),
        nullptr,
    };
    for (const auto& object : foreign)
        Pool().Release(object);
    // The held mapper was not freed by any of them.
    vtkSmartPointer<vtkVolumeMapper> other = Pool().Acquire();
    EXPECT_NE(other, held);
    for (const auto& object : foreign)
        EXPECT_NE(other.Get(), object.Get());
    Pool().Release(other);
    Pool().Release(held);
}

TEST(TextureMapperPool, AMapperReleasedTwiceIsHandedOutOnce) {
    vtkSmartPointer<vtkVolumeMapper> a = Pool().Acquire();
    Pool().Release(a);
    Pool().Release(a);
    vtkSmartPointer<vtkVolumeMapper> first = Pool().Acquire();
    vtkSmartPointer<vtkVolumeMapper> second = Pool().Acquire();
    // Had the second release stored the mapper again, both acquisitions would return the same
    // pointer and two views would share one mapper.
    EXPECT_NE(first, second);
    Pool().Release(first);
    Pool().Release(second);
}

} // namespace
