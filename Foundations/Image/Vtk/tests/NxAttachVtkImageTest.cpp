/*
 * Checks that a VTK image can be viewed in place: geometry, sample type and plane address must
 * match the image, and refusals must leave an existing view alone. Each image is declared before
 * its view and so outlives it, as the view uses the image's scalars.
 */
#include "Image/Vtk/NxAttachVtkImage.h"

#include "Image/NxImageMemory.h"

#include <gtest/gtest.h>
#include <vtkImageData.h>
#include <vtkNew.h>

namespace {

TEST(AttachVtkImage, ShowsTheFirstSliceOfAnUnsignedShortVolumeWithoutCopying) {
    vtkNew<vtkImageData> volume;
    volume->SetDimensions(512, 400, 3);
    volume->AllocateScalars(VTK_UNSIGNED_SHORT, 1);
    auto* scalars = static_cast<uint16_t*>(volume->GetScalarPointer());
    scalars[0] = 7;
    // Row 1, column 3 of the first slice, as a row has 512 samples.
    scalars[512 + 3] = 4000;

    NxImageMemory view;
    ASSERT_TRUE(NxAttachVtkImage(volume, &view));
    EXPECT_EQ(view.channels, 1u);
    EXPECT_EQ(view.bits, 16u);
    EXPECT_TRUE(view.isUnsigned);
    EXPECT_EQ(view.width, 512);
    EXPECT_EQ(view.height, 400);
    EXPECT_EQ(view.GetPitch(), 1024);
    EXPECT_EQ(view.GetPlane(0), reinterpret_cast<unsigned char*>(scalars));
    // The pitch is in bytes (512 * 2 = 1024), so it is added before the cast and the column after
    // it.
    EXPECT_EQ(reinterpret_cast<uint16_t*>(view.GetPlane(0) + view.GetPitch())[3], 4000);
}

TEST(AttachVtkImage, MapsIntegerScalarTypesToBitsAndSignedness) {
    struct Case {
        int vtkType;
        unsigned bits;
        bool isUnsigned;
    };
    const Case cases[] = {{VTK_CHAR, 8, false},
                          {VTK_UNSIGNED_CHAR, 8, true},
                          {VTK_SHORT, 16, false},
                          {VTK_INT, 32, false},
                          {VTK_UNSIGNED_INT, 32, true}};
    for (const Case& c : cases) {
        vtkNew<vtkImageData> image;
        image->SetDimensions(5, 4, 1);
        image->AllocateScalars(c.vtkType, 1);
        NxImageMemory view;
        ASSERT_TRUE(NxAttachVtkImage(image, &view)) << c.vtkType;
        EXPECT_EQ(view.bits, c.bits) << c.vtkType;
        EXPECT_EQ(view.isUnsigned, c.isUnsigned) << c.vtkType;
        // Five samples take 5, 10 or 20 bytes. The odd width would expose row padding, which would
        // shift every row after the first.
        EXPECT_EQ(view.GetPitch(), int(5 * c.bits / 8)) << c.vtkType;
    }
}

TEST(AttachVtkImage, RefusesFloatScalarsAndLeavesTheViewUntouched) {
    vtkNew<vtkImageData> image;
    image->SetDimensions(8, 8, 1);
    image->AllocateScalars(VTK_FLOAT, 1);
    NxImageMemory view;
    // The view gets memory of its own first, so that a refused attach has a size, depth and
    // address it could wrongly change.
    ASSERT_TRUE(view.Create(NxBuffer2DInfo(3, 2, 1, 8, true)));
    unsigned char* before = view.GetPlane(0);
    EXPECT_FALSE(NxAttachVtkImage(image, &view));
    EXPECT_EQ(view.width, 3);
    EXPECT_EQ(view.bits, 8u);
    EXPECT_EQ(view.GetPlane(0), before);
    EXPECT_FALSE(NxAttachVtkImage(nullptr, &view));
    EXPECT_FALSE(NxAttachVtkImage(image, nullptr));
}

} // namespace
