/*
 * Checks a pool of scalar arrays that one image gives up and a later image takes over. Arrays go
 * in through GiveScalars and come out through Take or AllocateScalars, matched by scalar type and
 * number of values. The pool is state shared by the tests, so the fixture empties it around each
 * one.
 */
#include "Visualization/VolumeRendering/ImageArrayPool.h"

#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkPointData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

namespace {

vtkSmartPointer<vtkImageData> MakeImage(int type, int width, int height) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(width, height, 1);
    image->AllocateScalars(type, 1);
    return image;
}

struct SliceArrayPool : ::testing::Test {
    void SetUp() override { ImageArrayPool::Clear(); }
    void TearDown() override { ImageArrayPool::Clear(); }
};

} // namespace

TEST_F(SliceArrayPool, AGivenArrayServesTheNextImageOfItsTypeAndSizeOnly) {
    auto image = MakeImage(VTK_SHORT, 8, 6);
    vtkDataArray* array = image->GetPointData()->GetScalars();
    ImageArrayPool::GiveScalars(image);
    EXPECT_EQ(image->GetPointData()->GetScalars(), nullptr);
    EXPECT_EQ(ImageArrayPool::Take(VTK_UNSIGNED_SHORT, 48), nullptr);
    EXPECT_EQ(ImageArrayPool::Take(VTK_SHORT, 49), nullptr);

    // 6 by 8 holds the same 48 values as 8 by 6: the match goes by the number of values, not by
    // width and height.
    auto next = vtkSmartPointer<vtkImageData>::New();
    next->SetDimensions(6, 8, 1);
    ImageArrayPool::AllocateScalars(next, VTK_SHORT);
    EXPECT_EQ(next->GetPointData()->GetScalars(), array);
    EXPECT_EQ(next->GetScalarType(), VTK_SHORT);
    EXPECT_EQ(ImageArrayPool::GetCount(), 0);
}

// An image a view still shows, or samples another image shares, keep their pixels.
TEST_F(SliceArrayPool, PixelsStillShownAreNeverTaken) {
    auto shown = MakeImage(VTK_SHORT, 8, 6);
    // The second reference stands for the view: the image now has two owners, so its array must
    // stay.
    vtkSmartPointer<vtkImageData> view = shown;
    ImageArrayPool::GiveScalars(shown);
    EXPECT_NE(shown->GetPointData()->GetScalars(), nullptr);

    auto image = MakeImage(VTK_SHORT, 8, 6);
    // Here the image has one owner but its scalar array has two, which must be refused as well.
    auto sharing = vtkSmartPointer<vtkImageData>::New();
    sharing->ShallowCopy(image);
    ImageArrayPool::GiveScalars(image);
    EXPECT_NE(image->GetPointData()->GetScalars(), nullptr);

    EXPECT_EQ(ImageArrayPool::GetCount(), 0);
    EXPECT_EQ(ImageArrayPool::Take(VTK_SHORT, 48), nullptr);
}

TEST_F(SliceArrayPool, ThePoolKeepsTheLatestFewArrays) {
    vtkDataArray* last = nullptr;
    for (int i = 0; i < 10; ++i) {
        auto image = MakeImage(VTK_SHORT, 8, 6);
        last = image->GetPointData()->GetScalars();
        ImageArrayPool::GiveScalars(image);
    }
    EXPECT_LE(ImageArrayPool::GetCount(), 4);
    bool found = false;
    // Take returns null once no array fits, which ends the loop.
    while (vtkSmartPointer<vtkDataArray> array = ImageArrayPool::Take(VTK_SHORT, 48))
        found = found || array == last;
    EXPECT_TRUE(found);
}
