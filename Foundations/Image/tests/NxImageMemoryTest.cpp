/*
 * Pins down how images and raw memory blocks are allocated, kept, copied and released. Row pitch
 * follows from width, storage size and alignment, and the block size follows from the pitch. The
 * tests change geometry fields directly and then call Allocate, which must either produce a
 * matching block or leave the old one alone. Copies must own their pixels, even when source and
 * target share a block.
 */
#include "Image/NxImage.h"
#include "Image/NxImageSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

bool IsAligned(const void* p, uintptr_t alignment) {
    return reinterpret_cast<uintptr_t>(p) % alignment == 0;
}

TEST(ImageMemory, DefaultAllocationAlignsEveryRowTo32Bytes) {
    NxImage image;
    ASSERT_TRUE(image.Create(100, 10, 1, 12));
    // 100 samples of 12 bits take 2 bytes each, so 200 bytes, rounded up to 224, the next multiple
    // of 32. The 31 spare bytes in the block let the first row move up to an aligned address.
    EXPECT_EQ(image.GetPitch(), 224);
    EXPECT_EQ(image.GetMemory().GetSize(), 10u * 224 + 31);
    EXPECT_TRUE(IsAligned(image.GetPlane(0), 32));
    EXPECT_TRUE(image.IsValid());

    NxImage rgb;
    ASSERT_TRUE(rgb.Create(7, 3, 3, 8));
    EXPECT_EQ(rgb.GetPitch(), 32);
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(IsAligned(rgb.GetPlane(c), 32));
        // With 3 rows of 32 bytes, the planes lie 96 bytes apart.
        EXPECT_EQ(rgb.GetPlane(c), rgb.GetPlane(0) + c * 3 * 32); // planes follow in channel order
    }
    EXPECT_EQ(rgb.GetPlane(3), nullptr);
}

TEST(ImageMemory, AlignmentOfOneAndTheUnalignedSetting) {
    NxImage image;
    ASSERT_TRUE(image.Create(100, 10, 1, 12, 1));
    EXPECT_EQ(image.GetPitch(), 200);

    NxSetAlignedAllocation(false);
    NxImage unaligned;
    const bool created = unaligned.Create(101, 2, 1, 8);
    // The setting is global, so it is restored before the assertion, which would leave the
    // function on failure and keep alignment off for later tests.
    NxSetAlignedAllocation(true);
    ASSERT_TRUE(created);
    EXPECT_EQ(unaligned.GetPitch(), 101);
    EXPECT_EQ(NxGetDefaultAlignment(), 32);
}

TEST(ImageMemory, RefusedAllocationLeavesTheImageUnchanged) {
    NxImage image;
    ASSERT_TRUE(image.Create(4, 4, 1, 8));
    unsigned char* plane = image.GetPlane(0);
    const int pitch = image.GetPitch();

    EXPECT_FALSE(image.Allocate(24)); // not a power of two
    // Fields are spoiled one at a time and put back by hand, because a refused Allocate does not
    // repair them. The plane and pitch must survive all three refusals.
    image.channels = 5;
    EXPECT_FALSE(image.Allocate(0));
    image.channels = 1;
    image.width = 0;
    EXPECT_FALSE(image.Allocate(0));
    image.width = 4;
    EXPECT_EQ(image.GetPlane(0), plane);
    EXPECT_EQ(image.GetPitch(), pitch);
    EXPECT_TRUE(image.IsValid());

    NxImage other;
    EXPECT_FALSE(other.Create(0, 10, 1, 8));
    EXPECT_FALSE(other.IsValid());
}

TEST(ImageMemory, HugeGeometryIsRefusedInsteadOfWrappingTheBlockSize) {
    NxImage image;
    ASSERT_TRUE(image.Create(8, 8, 1, 8));
    image.width = 100000;
    image.height = 100000;
    image.channels = 4;
    image.bits = 16;
    EXPECT_FALSE(image.Allocate(0)); // 80 GB would wrap in the 32-bit block size
    // This is still the block of the 8 by 8 image, 287 bytes, so the size check comes before the
    // old block is let go.
    EXPECT_EQ(image.GetMemory().GetSize(), 8u * 32 + 31);
    EXPECT_NE(image.GetPlane(0), nullptr);
}

TEST(ImageMemory, SameGeometryKeepsTheBlockAndReleaseKeepsTheSize) {
    NxImage image;
    ASSERT_TRUE(image.Create(16, 4, 2, 8));
    const unsigned char* block = image.GetMemory().GetData();
    ASSERT_TRUE(image.Allocate(0));
    // Same geometry, same address: pointers into the planes stay good over a repeated Allocate.
    EXPECT_EQ(image.GetMemory().GetData(), block);

    image.Release();
    // Release clears the channel count but keeps width, height and bits, so setting the channels
    // again is enough to allocate anew. Reset clears the geometry as well.
    EXPECT_EQ(image.channels, 0u);
    EXPECT_EQ(image.width, 16);
    EXPECT_EQ(image.bits, 8u);
    EXPECT_EQ(image.GetPlane(0), nullptr);
    EXPECT_EQ(image.GetMemory().GetData(), nullptr);
    EXPECT_FALSE(image.Allocate(0)); // the channel count must come back first
    image.channels = 2;
    EXPECT_TRUE(image.Allocate(0));

    image.Reset();
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
    EXPECT_EQ(image.bits, 0u);
}

TEST(ImageMemory, CopyToMakesAnOwnedCopyEvenOfAViewIntoItself) {
    NxImage image;
    ASSERT_TRUE(image.Create(6, 5, 1, 8));
    // The value 10 * y + x tells the position of a pixel, so 34 means column 4 of row 3.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            image.GetPlane(0)[y * image.GetPitch() + x] = static_cast<unsigned char>(10 * y + x);

    NxImageMemory copy;
    ASSERT_TRUE(image.CopyTo(copy, 1));
    EXPECT_EQ(copy.GetPitch(), 6);
    EXPECT_NE(copy.GetPlane(0), image.GetPlane(0));
    // The pitches differ, 32 against 6, so equality goes by pixels and not by row padding.
    EXPECT_TRUE(copy.IsEqual(image));

    // The view's pixels lie in the target: they must be read before the target lets its block go.
    NxBuffer2D view;
    ASSERT_TRUE(image.SubBuffer(view, 2, 1, 3, 3));
    ASSERT_TRUE(view.CopyTo(image));
    EXPECT_EQ(image.width, 3);
    // The view starts at column 2 of row 1, hence 12 first; its last pixel, two further each way,
    // is 34.
    EXPECT_EQ(image.GetPlane(0)[0], 12);
    EXPECT_EQ(image.GetPlane(0)[2 * image.GetPitch() + 2], 34);

    ASSERT_TRUE(image.CopyTo(image));
    EXPECT_EQ(image.GetPlane(0)[2 * image.GetPitch() + 2], 34);

    NxBuffer2D empty;
    EXPECT_FALSE(empty.CopyTo(copy));
    // A failed copy from an empty source clears the target, so its former pixels are gone.
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.GetMemory().GetData(), nullptr);
}

TEST(Memory, KeepsABlockOfTheSameSizeAndCopiesBytes) {
    NxMemory memory;
    unsigned char* data = memory.Allocate(64);
    ASSERT_NE(data, nullptr);
    std::memset(data, 7, 64);
    EXPECT_EQ(memory.Allocate(64), data);
    // The old contents survive as well: a block that is kept is not cleared.
    EXPECT_EQ(data[63], 7);
    NxMemory other;
    ASSERT_TRUE(memory.CopyTo(other));
    EXPECT_EQ(other.GetSize(), 64u);
    EXPECT_EQ(std::memcmp(other.GetData(), data, 64), 0);
    // Asking for zero bytes gives up the block, so data must not be read after this line.
    EXPECT_EQ(memory.Allocate(0), nullptr);
    EXPECT_EQ(memory.GetSize(), 0u);
}

} // namespace
